/*
 * Creates documents with their frames and views from runtime classes and keeps track of the open
 * ones. OpenDocumentFile drives the sequence: CreateNewDocument registers the object through
 * AddDocument, CreateNewFrame builds the window around it, the document loads or starts empty, and
 * InitialUpdateFrame shows the result. A document's destructor calls RemoveDocument, so a template
 * has to outlive its documents. LoadTemplate must run before GetDocString can find a field.
 */
#include "DocTemplate.h"

#include "AfxRes.h"
#include "Document.h"
#include "FrameWnd.h"
#include "MessageService.h"
#include "Resources.h"
#include "WinApp.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <strings.h>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {

// weakly_canonical resolves links and dot segments even where the tail of the path does not exist,
// so two spellings of one file compare equal. A document without a path name matches nothing.
bool SamePath(const CString& first, const char* second)
{
    if (first.IsEmpty() || !second) return false;
    std::error_code error;
    return std::filesystem::weakly_canonical(first.c_str(), error) == std::filesystem::weakly_canonical(second, error);
}

}  // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate()
{
    CMenu menu;
    menu.Attach(m_hMenuShared);
}

void CDocTemplate::LoadTemplate()
{
    AfxLoadString(m_nIDResource, m_strDocStrings);
    if (!m_hMenuShared) {
        CMenu menu;
        // Detach takes the handle out of the local CMenu, whose destructor would otherwise destroy
        // the menu.
        if (menu.LoadMenu(m_nIDResource)) m_hMenuShared = menu.Detach();
    }
    if (!m_hAccelTable) m_hAccelTable = LoadAccelerators(m_nIDResource);
}

// With "Main\nDoc\nNew", index 1 skips one separator (start becomes 5), finds the next at 8 and
// cuts "Doc"; index 3 runs out of separators and gives FALSE. An empty field still gives TRUE, so
// callers test the text as well.
BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    std::size_t start = 0;
    for (int field = 0; field < index; ++field) {
        const std::size_t end = m_strDocStrings.find('\n', start);
        if (end == CString::npos) {
            text.Empty();
            return FALSE;
        }
        start = end + 1;
    }
    const std::size_t end = m_strDocStrings.find('\n', start);
    text = m_strDocStrings.substr(start, end == CString::npos ? CString::npos : end - start);
    return TRUE;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(const char* path, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    for (POSITION position = GetFirstDocPosition(); position;) {
        CDocument* document = GetNextDoc(position);
        if (SamePath(document->GetPathName(), path)) {
            rpDocMatch = document;
            return yesAlreadyOpen;
        }
    }
    CString extension;
    if (path && GetDocString(extension, filterExt) && !extension.IsEmpty()) {
        // The comparison starts at the dot itself, so the extension field has to include it:
        // ".kir" accepts "a.KIR".
        const char* dot = std::strrchr(path, '.');
        if (dot && strcasecmp(dot, extension.c_str()) == 0) return yesAttemptNative;
    }
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* document = dynamic_cast<CDocument*>(object);
    if (!document) {
        delete object;
        return nullptr;
    }
    // The call is virtual, so CMultiDocTemplate also enters the document in its list here.
    AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // The context lives on this stack frame and reaches CFrameWnd::OnCreate as the creation
    // parameter; nothing may keep a pointer to it after LoadFrame returns.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        // A frame whose window came to be has deleted itself with it.
        if (!frame->m_hWnd) delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION position = GetFirstDocPosition(); position;)
        if (!GetNextDoc(position)->SaveModified()) return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing a document normally deletes it, which takes it out of the list being walked, so the
    // pointers are collected first.
    std::vector<CDocument*> documents;
    for (POSITION position = GetFirstDocPosition(); position;) documents.push_back(GetNextDoc(position));
    for (CDocument* document : documents) document->OnCloseDocument();
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* path, BOOL bMakeVisible)
{
    CDocument* document = CreateNewDocument();
    if (!document) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    const BOOL autoDelete = document->m_bAutoDelete;
    document->m_bAutoDelete = FALSE;   // a frame that fails must not take the document with it
    CFrameWnd* frame = CreateNewFrame(document, nullptr);
    // From here on, destroying the frame removes the last view and the document deletes itself, so
    // the failure paths below do not delete it.
    document->m_bAutoDelete = autoDelete;
    if (!frame) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        delete document;
        return nullptr;
    }
    if (!path) {
        SetDefaultTitle(document);
        if (!document->OnNewDocument()) {
            frame->DestroyWindow();
            return nullptr;
        }
        // Counted after success, so a refused new document does not use up a number.
        ++m_nUntitledCount;
    } else {
        if (!document->OnOpenDocument(path)) {
            frame->DestroyWindow();
            return nullptr;
        }
        document->SetPathName(path);
    }
    // Comes after loading, so that the views' initial update finds the contents in place.
    InitialUpdateFrame(frame, document, bMakeVisible);
    return document;
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    std::erase(m_docList, pDoc);
}

// A POSITION is the list index plus one, which leaves null free to mean the end. With two
// documents the values run 1, 2, null. Removing a document shifts the indexes, so the list must
// not change during a walk.
POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return m_docList.empty() ? nullptr : reinterpret_cast<POSITION>(std::size_t(1));
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& position) const
{
    const std::size_t index = reinterpret_cast<std::size_t>(position) - 1;
    position = index + 1 < m_docList.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_docList[index];
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    if (GetDocString(title, docName) && !title.IsEmpty()) title += FormatString("%u", m_nUntitledCount + 1);
    else AfxLoadString(AFX_IDS_UNTITLED, title);
    pDocument->SetTitle(title.c_str());
}
