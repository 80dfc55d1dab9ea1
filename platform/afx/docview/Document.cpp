/*
 * Holds a document's state and runs its life: loading, saving, the save question, its views and
 * its closing. Views enter and leave through AddView and RemoveView, and both end in
 * OnChangedViewList, which either renumbers the frames or closes a document left without views.
 * OnCloseDocument destroys the frames, which empties the view list, and then deletes the object if
 * m_bAutoDelete is set. Any call that can take away the last view may therefore end the document's
 * life, and its caller must not touch the document afterwards.
 */
#include "Document.h"

#include "AfxException.h"
#include "AfxRes.h"
#include "Archive.h"
#include "DocTemplate.h"
#include "FileReplace.h"
#include "FrameWnd.h"
#include "MemFile.h"
#include "MessageService.h"
#include "Resources.h"
#include "View.h"
#include "WinApp.h"

#include <algorithm>
#include <filesystem>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE, OnUpdateFileClose)
END_MESSAGE_MAP()

CDocument::~CDocument()
{
    // Leaving the template's list here covers each way a document can be deleted.
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char* title)
{
    m_strTitle = CString(title);
    UpdateFrameCounts();
}

void CDocument::SetPathName(const char* path, BOOL bAddToMRU)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path ? path : "", error);
    // If the absolute path cannot be formed, the path is kept as given. The title is then the last
    // component: "dir/a.kir" gives "a.kir".
    m_strPathName = error ? CString(path) : CString(full.string());
    SetTitle(std::filesystem::path(m_strPathName.c_str()).filename().string().c_str());
    if (bAddToMRU)
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName.c_str());
}

void CDocument::AddView(CView* pView)
{
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    auto found = std::find(m_viewList.begin(), m_viewList.end(), pView);
    // A view that is not in the list must not reach OnChangedViewList, which would close a
    // document that has no views yet.
    if (found == m_viewList.end()) return;
    m_viewList.erase(found);
    pView->m_pDocument = nullptr;
    // This may delete the document, so it has to stay the last statement.
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(std::size_t(1));
}

// Positions are the index plus one, as in CMultiDocTemplate; the caller must pass a position that
// is not null.
CView* CDocument::GetNextView(POSITION& position) const
{
    const std::size_t index = reinterpret_cast<std::size_t>(position) - 1;
    position = index + 1 < m_viewList.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_viewList[index];
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Walking a copy keeps the loop's iterators valid when an OnUpdate adds or removes views; a
    // view added meanwhile is not told in this pass.
    const std::vector<CView*> views = m_viewList;
    for (CView* view : views)
        if (view != pSender) view->OnUpdate(pSender, lHint, pHint);
}

void CDocument::OnChangedViewList()
{
    // A document without views goes when its last window closes.
    if (m_viewList.empty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

// Numbers the distinct frames with visible views: two frames get 1 and 2, while a single one gets
// 0, which puts no number in its title. Several views in one frame count once. Hidden views are
// passed over, so this has to run again after a frame is shown.
void CDocument::UpdateFrameCounts()
{
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_viewList) {
        if (!view->IsWindowVisible()) continue;
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
    }
    int number = frames.size() > 1 ? 1 : 0;
    for (CFrameWnd* frame : frames) {
        frame->m_nWindow = number ? number++ : 0;
        frame->DelayUpdateFrameTitle();
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // An empty path name makes the next DoFileSave ask where to save.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Closing the frames removes the views; keep the document until they are all gone.
    const BOOL autoDelete = m_bAutoDelete;
    // While this is FALSE, the removal of the last view does not call OnCloseDocument again from
    // OnChangedViewList.
    m_bAutoDelete = FALSE;
    while (!m_viewList.empty()) {
        CFrameWnd* frame = m_viewList.front()->GetParentFrame();
        if (frame) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        } else {
            // No window closes for this view, so it is taken out by hand; otherwise the loop would
            // not end.
            RemoveView(m_viewList.front());
        }
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    // After the delete just free functions are called, as no member can be read any more. The
    // destructor has already left the template's list, so the check below no longer meets this
    // document there.
    if (m_bAutoDelete) delete this;
    // A program a client started ends with its last document.
    if (!AfxOleGetUserCtrl() && !AfxHasOpenDocuments()) PostQuitMessage(0);
}

BOOL CDocument::IsLastFrame(const CFrameWnd* pFrame) const
{
    for (CView* view : m_viewList)
        if (CFrameWnd* frame = view->GetParentFrame(); frame && frame != pFrame) return FALSE;
    return TRUE;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // The question is asked just for the last frame, since the document stays open in the others.
    return !IsLastFrame(pFrame) || SaveModified();
}

BOOL CDocument::SaveModified()
{
    if (!IsModified()) return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : CString(std::filesystem::path(m_strPathName.c_str()).filename().string());
    CString format;
    AfxLoadString(AFX_IDP_ASK_TO_SAVE, format);
    CString prompt;
    prompt.Format(format.c_str(), name.c_str());
    switch (AfxMessageBox(prompt.c_str(), MB_YESNOCANCEL)) {
    case IDCANCEL: return FALSE;
    // A failed or abandoned save gives FALSE, which stops the closing as Cancel does. No leaves
    // the modified flag set, so a further call would ask again.
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName.c_str(), TRUE);
}

BOOL CDocument::OnOpenDocument(const char* path)
{
    CFileException error;
    CFile file;
    // A file that cannot be opened is reported before LoadContents runs, so the present contents
    // stay untouched.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(path, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    return LoadContents(file, path);
}

BOOL CDocument::LoadContents(CFile& file, const char* path)
{
    DeleteContents();
    // The flag stays set during the read and is cleared after complete success.
    SetModifiedFlag();
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        // Closing inside the try block brings errors at the end of the archive to the same handler
        // as those from Serialize.
        ar.Close();
    } catch (CException* e) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(path, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        // MFC exceptions caught by pointer belong to the handler; the report needs the object, so
        // Delete comes after it.
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path)
{
    try {
        // Serializing into memory first means that an exception from Serialize leaves the disk
        // untouched.
        CMemFile file;
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        // Close flushes the archive's buffer, so the length must be read after it. Detach then
        // passes the bytes to this method, which frees them before it throws.
        ar.Close();
        const ULONGLONG size = file.GetLength();
        BYTE* bytes = file.Detach();
        int osError = 0;
        const BOOL written = AfxWriteFileReplacing(path, bytes, std::size_t(size), &osError,
                                                   [this, path] { OnReplacingFile(path); });
        delete[] bytes;
        if (!written) AfxThrowFileException(CFileException::ErrnoToCause(osError), osError, path);
    } catch (CException* e) {
        ReportSaveLoadException(path, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(const char* path, CException* e, BOOL, UINT nIDPDefault)
{
    CString format;
    AfxLoadString(nIDPDefault, format);
    CString text = FormatString(format.c_str(), path ? path : "");
    if (const CString cause = e ? e->GetErrorText() : CString(); !cause.IsEmpty()) text += "\n" + cause;
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void CDocument::OnFileClose()
{
    if (SaveModified()) OnCloseDocument();
}

void CDocument::OnUpdateFileClose(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
