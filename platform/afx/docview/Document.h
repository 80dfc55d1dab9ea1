// CDocument: the data of one open file, shown in one or more views. The document template makes
// it, gives it a frame and views, and takes it back when its last frame closes.
#pragma once

#include "AfxString.h"
#include "CmdTarget.h"

#include <vector>

class CCmdUI;
class CDocTemplate;
class CException;
class CFile;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override;   // leaves its template's list

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* title);
    const CString& GetPathName() const { return m_strPathName; }
    // The full path becomes the path name, its file name the title; bAddToMRU enters it in the
    // application's recent-file list.
    virtual void SetPathName(const char* path, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    virtual void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;
    // Every view but the sender hears OnUpdate with the hints, in the order the views came.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
    // The frames of the views count their windows, so that titles carry ":1", ":2".
    void UpdateFrameCounts();

    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    // Reads the file through an archive into Serialize, the contents deleted first. On failure the
    // framework's report is shown, the contents are deleted again and the result is FALSE.
    virtual BOOL OnOpenDocument(const char* path);
    // Serializes the document into a new file that replaces the one at path in one step, so that a
    // failure leaves the old file as it was; the document is then no longer modified. On failure the
    // framework's report is shown and the result is FALSE.
    virtual BOOL OnSaveDocument(const char* path);
    // The new contents of path are complete and about to replace the file there.
    virtual void OnReplacingFile(const char*) {}
    // Shows that the file could not be read (bSaving FALSE) or written: the string nIDPDefault with
    // the path, then the exception's text on a line of its own.
    virtual void ReportSaveLoadException(const char* path, CException* e, BOOL bSaving, UINT nIDPDefault);
    // Closes every frame of the document and deletes it (unless m_bAutoDelete is cleared).
    virtual void OnCloseDocument();
    // Whether the frame may close: TRUE unless it is the document's last frame and SaveModified
    // refuses.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Whether no other frame shows one of the document's views, so that closing this one closes the document.
    BOOL IsLastFrame(const CFrameWnd* pFrame) const;
    // Asks "%sへの変更を保存しますか？" for a modified document: Yes saves (DoFileSave), No drops the
    // changes, Cancel keeps the document open (FALSE).
    virtual BOOL SaveModified();
    virtual void PreCloseFrame(CFrameWnd*) {}
    // Saves under the path, asking for one when it is empty; FALSE when nothing was saved.
    virtual BOOL DoSave(const char* path, BOOL bReplace = TRUE) = 0;
    BOOL DoFileSave();

    BOOL m_bAutoDelete = TRUE;

protected:
    // File Close (ID_FILE_CLOSE): the save question, then the document closes unless it was cancelled.
    void OnFileClose();
    void OnUpdateFileClose(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    virtual void OnChangedViewList();
    // Reads the document's contents from the file through Serialize, the old contents deleted first;
    // a failure is reported for path, leaves no contents and gives FALSE.
    BOOL LoadContents(CFile& file, const char* path);

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_viewList;

    friend class CDocTemplate;
};
