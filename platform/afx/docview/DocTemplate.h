// Document templates bind a document class to its frame and view classes and to a resource id:
// string nIDResource holds the document strings ("\n"-separated: window title, document name,
// new-file name, filter name, filter extension, file type id, file type name), menu and accelerator
// table nIDResource are shared by the template's frames. CMultiDocTemplate keeps any number of
// documents, each in frames of its own.
#pragma once

#include "AfxString.h"
#include "CmdTarget.h"
#include "Menu.h"

#include <vector>

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign, yesAttemptNative,
                      yesAlreadyOpen };

    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    ~CDocTemplate() override;   // deletes its shared menu

    // Loads the document strings, the shared menu and the accelerator table of the resource id.
    virtual void LoadTemplate();
    BOOL GetDocString(CString& text, DocStringIndex index) const;
    UINT GetResourceId() const { return m_nIDResource; }

    // How well the template takes the path: its own extension, an open document of the path, or
    // any other file as a last resort.
    virtual Confidence MatchDocType(const char* path, CDocument*& rpDocMatch);
    virtual CDocument* CreateNewDocument();
    // A frame for the document from the resource id, with the template's view class.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // A new document (null path) or the document of the file, in a new frame; null on failure.
    virtual CDocument* OpenDocumentFile(const char* path, BOOL bMakeVisible = TRUE) = 0;

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& position) const = 0;
    // Asks every modified document to save; FALSE when one refuses.
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);

    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    using CDocTemplate::CDocTemplate;

    CDocument* OpenDocumentFile(const char* path, BOOL bMakeVisible = TRUE) override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& position) const override;
    // A new document's title: the document name and a running number ("Kiravel1").
    void SetDefaultTitle(CDocument* pDocument);

protected:
    std::vector<CDocument*> m_docList;
    UINT m_nUntitledCount = 0;
};
