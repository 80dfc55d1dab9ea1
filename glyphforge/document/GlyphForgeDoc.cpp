#include "GlyphForgeDoc.h"

#include "AfxRes.h"
#include "FileDialog.h"
#include "FrameComposer.h"
#include "GlyphForgeApp.h"
#include "GlyphForgeResource.h"
#include "GlyphForgeView.h"
#include "MessageService.h"
#include "PictureFiles.h"
#include "Resources.h"

#include <sys/stat.h>

IMPLEMENT_DYNCREATE(CGlyphForgeDoc, CDocument)

BEGIN_MESSAGE_MAP(CGlyphForgeDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSaveFailed = "ﾌｧｲﾙの保存に失敗しました。";
constexpr const char* kSaveUnsupported = "対応していないファイル形式です。";
constexpr const char* kAskSave = "画像が変更されています。保存しますか？";
constexpr const char* kAskOverwrite = "上書きしてもよろしいですか？";
constexpr COLORREF kNewPicture = RGB(255, 255, 255);

}  // namespace

BOOL CGlyphForgeDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    const EditorSettings& settings = GlyphForgeApp().m_settings;
    m_nWidth = settings.imageWidth;
    m_nHeight = settings.imageHeight;
    m_image = SolidImage(m_nWidth, m_nHeight, kNewPicture);
    m_bFromFile = FALSE;
    return TRUE;
}

void CGlyphForgeDoc::TakePath(const char* path)
{
    SetPathName(path, TRUE);
}

BOOL CGlyphForgeDoc::OnOpenDocument(const char* path)
{
    CImageBitmap image;
    if (!LoadPicture(path, image)) {
        m_image = CImageBitmap();
        CString text;
        AfxLoadString(IDS_PICTURE_UNREADABLE, text);
        if (const size_t at = text.find("%s"); at != CString::npos) text.replace(at, 2, path);
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_image = std::move(image);
    m_nWidth = m_image.GetWidth();
    m_nHeight = m_image.GetHeight();
    TakePath(path);
    m_bFromFile = TRUE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CGlyphForgeDoc::OnSaveDocument(const char* path)
{
    CImageBitmap composed;
    POSITION position = GetFirstViewPosition();
    while (position && composed.IsEmpty()) {
        if (auto* view = dynamic_cast<CGlyphForgeView*>(GetNextView(position))) composed = view->ComposeFramesBitmap();
    }
    if (composed.IsEmpty()) {
        AfxMessageBox(kSaveFailed, MB_OK);
        return FALSE;
    }
    switch (SavePicture(composed, path)) {
    case SaveResult::unsupported: AfxMessageBox(kSaveUnsupported, MB_OK); return FALSE;
    case SaveResult::failed: AfxMessageBox(kSaveFailed, MB_OK); return FALSE;
    case SaveResult::saved: break;
    }
    TakePath(path);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CGlyphForgeDoc::SaveModified()
{
    if (!IsModified()) return TRUE;
    switch (AfxMessageBox(kAskSave, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;
    }
}

BOOL CGlyphForgeDoc::DoSave(const char* path, BOOL)
{
    if (path && *path) return OnSaveDocument(path);
    const BOOL bitmapsOnly = GlyphForgeApp().m_bBitmapsOnly;
    // The dialog starts in the current file's folder with its name without extension.
    const CString current = GetPathName();
    const size_t slash = current.find_last_of('/');
    CString name = slash == CString::npos ? current : CString(current.substr(slash + 1));
    if (const size_t dot = name.find_last_of('.'); dot != CString::npos) name.erase(dot);
    CFileDialog dialog(FALSE, "bmp", name.IsEmpty() ? nullptr : name.c_str(), OFN_HIDEREADONLY,
                       PictureFilter(bitmapsOnly));
    if (slash != CString::npos) dialog.m_ofn.lpstrInitialDir = current.substr(0, slash);
    if (!bitmapsOnly && PictureKindOf(current.c_str()) == PictureKind::jpeg) dialog.m_ofn.nFilterIndex = 2;
    if (dialog.DoModal() != IDOK) return FALSE;
    const CString chosen = dialog.GetPathName();
    struct stat info {};
    if (stat(chosen.c_str(), &info) == 0 && AfxMessageBox(kAskOverwrite, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    return OnSaveDocument(chosen.c_str());
}

void CGlyphForgeDoc::OnFileSave()
{
    DoFileSave();
}

void CGlyphForgeDoc::OnFileSaveAs()
{
    DoSave(nullptr);
}

void CGlyphForgeDoc::OnFileClose()
{
    if (SaveModified()) OnCloseDocument();
}
