/*
 * Shows a rendered perspective picture in a scrolling window and carries it on to the printer, the
 * clipboard and image files. The execute message has the source document render into the view's
 * own viewport; the done message then lets BuildPicture copy the render buffer, make m_picture
 * from it and keep a plain copy in a temporary file. A background photo is blended with the kept
 * render into a new m_picture, and restoring reads the plain copy back. Painting, printing and
 * export use the result of ComposePicture, while the source document's file receives m_picture
 * itself. While IsRenderOutputOpen holds, screen painting shows only grey, and clipboard copy, the
 * save dialog and background changes are refused.
 */
#include "LwRender/perspective/RenderScrollView.h"

#include "AfxRes.h"
#include "LwRender/perspective/ChildFrameRenderScroll.h"
#include "Clipboard.h"
#include "Printing.h"
#include "SceneryBitmap.h"
#include "shell/SystemSettings.h"
#include "TextFrame.h"
#include "shell/FileKinds.h"
#include "shell/FilePreviewImageDialog.h"
#include "Lib/GLViewport.h"
#include "Gdi.h"
#include "AfxException.h"
#include "Helper.h"
#include "ImageFiles.h"
#include "LwRender/LwRender.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "LwRender/RenderMessages.h"
#include "LwRender/RenderOutput.h"
#include "TempFile.h"

#include <unistd.h>

// Runtime creation goes through the default constructor, so the source document and the image size
// have to arrive later through setters.
IMPLEMENT_DYNCREATE(CRenderScrollView, CScrollView)

BEGIN_MESSAGE_MAP(CRenderScrollView, CScrollView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_REGISTERED_MESSAGE(g_nRenderDoExecute, OnRenderDoExecute)
    ON_REGISTERED_MESSAGE(g_nRenderingDone, OnRenderingDone)
    ON_COMMAND_RANGE(30058, 30060, OnSavePictureAs)
    ON_COMMAND_RANGE(30066, 30066, OnSavePictureAs)
    ON_COMMAND(37020, OnLoadBackground)
    ON_COMMAND(5137, OnLoadBackground)
    ON_COMMAND(37034, OnRestoreBackground)
    ON_UPDATE_COMMAND_UI_RANGE(30058, 30060, OnUpdateWhenIdle)
    ON_UPDATE_COMMAND_UI(30066, OnUpdateWhenIdle)
    ON_COMMAND(30067, OnCopyPicture)
    ON_UPDATE_COMMAND_UI(30067, OnUpdateWhenIdle)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateWhenIdle)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateWhenIdle)
    ON_UPDATE_COMMAND_UI(37020, OnUpdateWithSource)
    ON_UPDATE_COMMAND_UI(5137, OnUpdateWithSource)
    ON_UPDATE_COMMAND_UI(37034, OnUpdateWithSource)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_COMMAND_RANGE(37021, 37031, OnToolCommand)
    ON_COMMAND_RANGE(37035, 37041, OnToolCommand)
    ON_COMMAND_RANGE(57643, 57644, OnToolCommand)
    ON_COMMAND_RANGE(8233, 8235, OnBarButton)
    ON_UPDATE_COMMAND_UI_RANGE(37021, 37031, OnUpdateTool)
    ON_UPDATE_COMMAND_UI_RANGE(37035, 37041, OnUpdateTool)
    ON_UPDATE_COMMAND_UI_RANGE(57643, 57644, OnUpdateTool)
    ON_UPDATE_COMMAND_UI_RANGE(8233, 8235, OnUpdateTool)
END_MESSAGE_MAP()

namespace {

constexpr const char* kOutOfMemory = "メモリ不足のため、カラーパース画像の作成に失敗しました。";
constexpr const char* kConversionError = "ビットマップ変換エラー";
// Appended directly to the file path in the message, hence the leading space.
constexpr const char* kReadFailed = " の読込に失敗しました。";
constexpr const char* kNoPictureFile = "カラーパースの画像ファイルを作成できません。";

// Only the text is lowered, so the ending must be given in lower case. "Site.BMP" becomes
// "site.bmp", and its last 4 of 8 characters match ".bmp".
bool EndsWithNoCase(const CString& text, const char* ending)
{
    const std::string lower = [&] {
        std::string s = text.c_str();
        // Path bytes above 127 are negative in a signed char, and tolower is undefined for such
        // values; the cast keeps them in range.
        for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }();
    const std::string end = ending;
    // The length test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return lower.size() >= end.size() && lower.compare(lower.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// The view works on its own copy of these settings. Changes made in one window do not reach
// another open one; what the destructor writes back is seen by views constructed afterwards.
CRenderScrollView::CRenderScrollView()
{
    const CSystemSettings& settings = g_cSystemSettings;
    m_fontNew = settings.m_textFrameFont;
    m_textNew = settings.m_textFrameSetup;
    m_companyInfo = {settings.m_strCompanyName, settings.m_strCompanyAddress, settings.m_strCompanyTel,
                     settings.m_strCompanyFax,  settings.m_strCompanyNote1,   settings.m_strCompanyNote2};
    m_boxLayout = settings.m_companyTextSetup;
    for (int i = 0; i < kCompanyBoxLines; ++i) {
        m_boxFonts[i] = settings.m_companyFont[i];
        m_boxAlign[i] = settings.m_nCompanySide[i];
        m_boxTexts[i] = settings.m_strCompanyText[i];
    }
    m_nUnit = settings.m_nTextFrameUnit;
}

CRenderScrollView::~CRenderScrollView()
{
    m_listSelect.Clear();
    m_listPlace.ClearWithObjects();
    // The box's lines, the new frames' font and layout and the unit outlive the window; the company
    // information and the box's place stay the window's own.
    CSystemSettings& settings = g_cSystemSettings;
    for (int i = 0; i < kCompanyBoxLines; ++i) {
        settings.m_companyFont[i] = m_boxFonts[i];
        settings.m_nCompanySide[i] = m_boxAlign[i];
        settings.m_strCompanyText[i] = m_boxTexts[i];
    }
    settings.m_textFrameFont = m_fontNew;
    settings.m_textFrameSetup = m_textNew;
    settings.m_nTextFrameUnit = m_nUnit;
    settings.SaveCompanyText();
    settings.SaveTextFrame();
    settings.SaveRenderCommand();
}

int CRenderScrollView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CScrollView::OnCreate(lpCreateStruct) == -1) return -1;
    // A memory viewport: the view shows its picture itself, never an OpenGL surface.
    m_pViewport = std::make_unique<CGLViewport>(400, 300, FALSE);
    m_pViewport->SetDisplayMode(kRenderDispModeSaved);
    // The render object takes the window handle, so it cannot be made before the base class has
    // handled creation.
    m_pLwRender = std::make_unique<CLwRender>(GetSafeHwnd());
    // The lists are shared only if the source was set before the window is created;
    // SetRenderSource itself just stores the pointer.
    if (CModelerDoc* document = m_pRenderSource) m_pViewport->ShareLists(document->GetOffscreenViewport());
    return 0;
}

void CRenderScrollView::OnDestroy()
{
    // The document is told first, while the pointer to it is still held; then the view drops its
    // own end of the link.
    if (m_pRenderSource) m_pRenderSource->SetRenderDoc(nullptr);
    m_pRenderSource = nullptr;
    if (!m_strRenderFile.IsEmpty()) unlink(m_strRenderFile.c_str());
    m_strRenderFile.Empty();
    // The render object was given this window's handle, so it is released here, while the window
    // still exists, and not left to the destructor.
    m_pLwRender.reset();
    m_pViewport.reset();
    CView::OnDestroy();
}

void CRenderScrollView::OnInitialUpdate()
{
    // A starting size equal to the memory viewport's, used until a picture brings its own.
    SetScrollSizes(MM_TEXT, CSize(400, 300));
    CView::OnInitialUpdate();
}

void CRenderScrollView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    UpdateScale();
    // At fit the size of the whole picture follows the client area, so everything is repainted. At
    // a fixed factor the pixels already on screen keep their size.
    if (m_dZoom == kZoomFit) Invalidate(TRUE);
}

void CRenderScrollView::SetRenderImageSize(int width, int height)
{
    if (m_pLwRender) m_pLwRender->SetImageSize(width, height);
}

void CRenderScrollView::SetRenderView(const CLwRender& source)
{
    // Without the render object, that is before OnCreate or after OnDestroy, the camera is not
    // taken over, and the caller gets no sign of it.
    if (!m_pLwRender) return;
    std::copy(std::begin(source.m_storedView), std::end(source.m_storedView), m_pLwRender->m_storedView);
    std::copy(std::begin(source.m_storedViewOn), std::end(source.m_storedViewOn), m_pLwRender->m_storedViewOn);
}

void CRenderScrollView::ResetZoom()
{
    m_dZoom = kZoomFit;
    // OnDraw fills the window with grey and the update handlers disable their commands until
    // BuildPicture or ShowImage sets this again.
    m_bImageReady = FALSE;
    if (auto* frame = dynamic_cast<CChildFrameRenderScroll*>(GetParentFrame())) frame->SyncZoomBox(m_dZoom);
}

// The zoom is either the marker kZoomFit or a factor above zero, since UpdateScale divides by it.
// Scroll sizes go first: they can add or remove scroll bars, which changes the client area that
// UpdateScale measures at fit.
void CRenderScrollView::SetZoom(double zoom)
{
    m_dZoom = zoom;
    UpdateScrollSizes();
    UpdateScale();
    Invalidate(TRUE);
}

CSize CRenderScrollView::GetDisplaySize() const
{
    const int width = m_picture.GetWidth();
    const int height = m_picture.GetHeight();
    // Fractions are cut off: a picture of 2105 × 1488 at zoom 0.5 is shown as 1052 × 744.
    if (m_dZoom != kZoomFit) return CSize(LONG(width * m_dZoom), LONG(height * m_dZoom));
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    int fitWidth = 0;
    int fitHeight = 0;
    if (!FitPictureSize(width, height, client.right, client.bottom, fitWidth, fitHeight))
        return CSize(LONG(width / m_dScale), LONG(height / m_dScale));
    return CSize(fitWidth, fitHeight);
}

void CRenderScrollView::UpdateScale()
{
    if (m_dZoom != kZoomFit) {
        m_dScale = 1.0 / m_dZoom;
        return;
    }
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    int fitWidth = 0;
    int fitHeight = 0;
    // A minimised window has no fit: the scale stays what it was.
    if (FitPictureSize(m_picture.GetWidth(), m_picture.GetHeight(), client.right, client.bottom, fitWidth, fitHeight) &&
        fitWidth > 0)
        m_dScale = double(m_picture.GetWidth()) / fitWidth;
}

void CRenderScrollView::UpdateScrollSizes()
{
    // The fitted picture never needs scrolling; a scroll size of 8 × 8 is smaller than an ordinary
    // window, so no bars appear.
    if (m_dZoom == kZoomFit)
        SetScrollSizes(MM_TEXT, CSize(8, 8));
    else
        SetScrollSizes(MM_TEXT, GetDisplaySize());
}

// Adds the scroll position to get a point on the displayed picture, then scales it to picture
// pixels. At zoom 0.5 a click at x 100 with the view scrolled by 50 gives (100 + 50) × 2 = 300.
// The result is not clamped, so a click on the grey area gives a point outside the picture.
CPoint CRenderScrollView::ClientToImage(CPoint point) const
{
    const CPoint scroll = GetScrollPosition();
    return CPoint(LONG((point.x + scroll.x) * m_dScale), LONG((point.y + scroll.y) * m_dScale));
}

BOOL CRenderScrollView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // Has to precede DoPreparePrinting, which shows the print dialog with these flags.
    pInfo->m_pPD->m_dwFlags &= ~PD_SHOWHELP;
    const BOOL prepared = DoPreparePrinting(pInfo);
    pInfo->m_nNumPreviewPages = 1;
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(1);
    return prepared;
}

void CRenderScrollView::OnBeginPrinting(CDC*, CPrintInfo*)
{
    // The picture is composed once for the job, and OnDraw's printing branch reads only this
    // member. Once OnEndPrinting has emptied it, that branch draws nothing.
    m_printPicture = ComposePicture();
}

void CRenderScrollView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_printPicture = CImageBitmap();
}

BOOL CRenderScrollView::CopyPictureToClipboard() const
{
    if (IsRenderOutputOpen() || m_picture.IsEmpty()) return FALSE;
    const CImageBitmap& composed = ComposePicture();
    return AfxSetClipboardImage(composed.DibBits().data(), composed.GetWidth(), composed.GetHeight());
}

void CRenderScrollView::OnDraw(CDC* pDC)
{
    // Also true for print preview, so the preview shows the same fitted page as the printer.
    if (pDC->IsPrinting()) {
        // The page: the picture fitted and centred.
        const int pageWidth = pDC->GetDeviceCaps(HORZRES);
        const int pageHeight = pDC->GetDeviceCaps(VERTRES);
        int width = 0;
        int height = 0;
        if (m_printPicture.IsEmpty() ||
            !FitPictureSize(m_printPicture.GetWidth(), m_printPicture.GetHeight(), pageWidth, pageHeight, width, height))
            return;
        const BITMAPINFO info = PictureInfo(m_printPicture);
        // Half of the space left over goes on each side: 1000 × 706 on a page of 1000 × 800 starts
        // at 0, 47.
        pDC->StretchDIBits((pageWidth - width) / 2, (pageHeight - height) / 2, width, height, 0, 0,
                           m_printPicture.GetWidth(), m_printPicture.GetHeight(), m_printPicture.DibBits().data(), &info,
                           DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    RECT client{};
    GetClientRect(&client);
    CBrush outside;
    outside.CreateSolidBrush(RGB(128, 128, 128));
    if (!m_bImageReady || IsRenderOutputOpen() || m_picture.IsEmpty()) {
        pDC->FillRect(&client, &outside);
        return;
    }
    const CSize display = GetDisplaySize();
    const CPoint scroll = GetScrollPosition();
    const CImageBitmap& composed = ComposePicture();
    // A scale above 1 means the picture is shrunk, where HALFTONE averages the source pixels; at
    // full size or enlarged, COLORONCOLOR leaves the pixels unmixed.
    const int previous = pDC->SetStretchBltMode(m_dScale > 1.0 ? HALFTONE : COLORONCOLOR);
    const BITMAPINFO info = PictureInfo(composed);
    // The scroll offset is applied by hand. A display width of 1052 scrolled by 100 covers client
    // x from -100 to 952, and the grey strip at the right starts at 952.
    pDC->StretchDIBits(-scroll.x, -scroll.y, display.cx, display.cy, 0, 0, composed.GetWidth(), composed.GetHeight(),
                       composed.DibBits().data(), &info, DIB_RGB_COLORS, SRCCOPY);
    pDC->SetStretchBltMode(previous);
    // The window's area beside and below the picture.
    const RECT right{display.cx - scroll.x, 0, client.right, client.bottom};
    const RECT below{0, display.cy - scroll.y, client.right, client.bottom};
    // A strip is empty or reversed when the picture reaches past that edge of the window, and is
    // then skipped. Where both exist they overlap in the corner, in the same colour.
    if (right.left < right.right) pDC->FillRect(&right, &outside);
    if (below.top < below.bottom) pDC->FillRect(&below, &outside);
    // Drawn last so that it lies on top of both the picture and the grey strips.
    DrawOverlay(pDC);
}

// Only starts the render; the picture is taken over later, in OnRenderingDone. Without a source or
// a render object the message is ignored.
LRESULT CRenderScrollView::OnRenderDoExecute(WPARAM, LPARAM)
{
    if (!m_pRenderSource || !m_pLwRender) return 0;
    CModelerDoc* document = m_pRenderSource;
    const CString& file = document->GetPictureFile();
    if (file.IsEmpty()) {
        AfxMessageBox(kNoPictureFile, MB_OK | MB_ICONSTOP);
        return 0;
    }
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->BeginWaitCursor();
    int width = 0;
    int height = 0;
    m_pLwRender->GetImageSize(width, height);
    // A size that was never set to positive values renders nothing, but the wait cursor begun
    // above is still ended.
    if (width > 0 && height > 0)
        document->RenderToViewAndFile(m_pViewport.get(), m_pLwRender.get(), file.c_str(), width, height);
    if (app) app->EndWaitCursor();
    return 0;
}

LRESULT CRenderScrollView::OnRenderingDone(WPARAM, LPARAM)
{
    BuildPicture();
    return 0;
}

void CRenderScrollView::BuildPicture()
{
    // The render is kept with its alpha beside the picture, because each background is blended
    // from it afresh.
    m_render = CopyRenderBuffer();
    CImageBitmap picture;
    if (!PictureOfRender(m_render, picture)) {
        AfxMessageBox(kOutOfMemory, MB_OK);
        // An empty picture replaces the former one, so a failed conversion does not leave an old
        // render on show.
        SetPicture(CImageBitmap());
        m_bImageReady = FALSE;
        return;
    }
    SetPicture(std::move(picture));
    // One temporary file serves the view for its lifetime and is overwritten by later renders. If
    // it cannot be created the name stays empty, and RestoreBackground returns FALSE.
    if (m_strRenderFile.IsEmpty()) {
        CString path;
        if (CreateTempFile(path, nullptr, "BMP")) m_strRenderFile = path;
    }
    if (!m_strRenderFile.IsEmpty()) {
        try {
            m_picture.SaveBmp(m_strRenderFile.c_str());
        } catch (CException* e) {
            // MFC exceptions caught by pointer are freed with Delete. The picture is still shown
            // when its copy could not be written.
            e->Delete();
        }
    }
    // Same order as in SetZoom: the bars settle first, then the scale is measured.
    UpdateScrollSizes();
    UpdateScale();
    m_bImageReady = TRUE;
    if (m_hWnd) Invalidate(TRUE);
}

void CRenderScrollView::ShowImage(CImageBitmap picture)
{
    // The empty render makes LoadBackgroundFile refuse, as there is no alpha to blend by.
    m_render = RenderCopy();
    SetPicture(std::move(picture));
    m_bImageReady = !m_picture.IsEmpty();
    // Must follow SetPicture, because the scroll size is worked out from the picture's own size.
    SetZoom(1.0);
    if (auto* frame = dynamic_cast<CChildFrameRenderScroll*>(GetParentFrame())) frame->SyncZoomBox(m_dZoom);
}

// Writes the picture without the items that ComposePicture lays over it. It does nothing when
// there is no source or the source has no picture file.
void CRenderScrollView::SavePictureToSource()
{
    auto* document = m_pRenderSource;
    if (!document || document->GetPictureFile().IsEmpty()) return;
    try {
        m_picture.SaveBmp(document->GetPictureFile().c_str());
    } catch (CException* e) {
        e->Delete();
    }
}

BOOL CRenderScrollView::LoadBackgroundFile(const char* path)
{
    if (IsRenderOutputOpen() || m_render.IsEmpty()) return FALSE;
    const CString chosen = path;
    CImageBitmap photo;
    const BOOL read = EndsWithNoCase(chosen, ".bmp") ? photo.LoadBitmapFile(path, 0, 0) : photo.LoadImageFile(path, 0, 0);
    if (!read || photo.IsEmpty()) {
        AfxMessageBox((chosen + kReadFailed).c_str(), MB_OK);
        return FALSE;
    }
    CImageBitmap blended;
    // The blend needs the photo at the render's size, so resampling comes first and its failure
    // skips the blend. The result goes into a local bitmap, which leaves the shown picture
    // untouched on failure.
    if (!photo.ResampleTo(m_render.width, m_render.height) || !BlendRenderOverPhoto(m_render, photo, blended)) {
        AfxMessageBox(kConversionError, MB_OK);
        return FALSE;
    }
    // Blending starts from m_render and not from the current picture, so a second photo replaces
    // the first instead of piling up on it. The picture has to be set before SavePictureToSource,
    // which writes m_picture.
    SetPicture(std::move(blended));
    SavePictureToSource();
    if (m_hWnd) Invalidate(TRUE);
    return TRUE;
}

BOOL CRenderScrollView::RestoreBackground()
{
    if (IsRenderOutputOpen() || m_strRenderFile.IsEmpty()) return FALSE;
    CImageBitmap plain;
    // BuildPicture writes this file before a background can be blended in, and LoadBackgroundFile
    // never touches it, so it still holds the plain render.
    if (!plain.LoadBitmapFile(m_strRenderFile.c_str(), 0, 0)) {
        AfxMessageBox(kConversionError, MB_OK);
        return FALSE;
    }
    SetPicture(std::move(plain));
    SavePictureToSource();
    if (m_hWnd) Invalidate(TRUE);
    return TRUE;
}

// The kinds are the command ids of the save menu. A save that throws and one that returns FALSE
// look the same to the caller, and an unknown kind also gives FALSE.
BOOL CRenderScrollView::WritePicture(UINT kind, const char* path) const
{
    if (m_picture.IsEmpty() || !path || !*path) return FALSE;
    const CImageBitmap& composed = ComposePicture();
    try {
        switch (kind) {
        case 30058: return composed.SaveBmp(path);
        case 30059: return composed.SaveTiff(path);
        case 30060: return composed.SaveJpeg(path, 95, TRUE);
        case 30066: return composed.SavePng(path);
        default: return FALSE;
        }
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}

void CRenderScrollView::OnSavePictureAs(UINT id)
{
    if (IsRenderOutputOpen() || m_picture.IsEmpty()) return;
    struct Kind {
        UINT id;
        const char* extension;
        const char* filter;
    };
    // The ids must agree with the message map and with the switch in WritePicture; a new format
    // needs an entry in all of them.
    static const Kind kKinds[] = {
        {30058, "bmp", "BMPﾌｧｲﾙ(*.bmp)|*.bmp||"},
        {30059, "tif", "TIFFﾌｧｲﾙ(*.tif)|*.tif||"},
        {30060, "jpg", "JPEGﾌｧｲﾙ(*.jpg)|*.jpg||"},
        {30066, "png", "PNGﾌｧｲﾙ(*.png)|*.png||"},
    };
    for (const Kind& kind : kKinds) {
        if (kind.id != id) continue;
        CFileDialog dialog(FALSE, kind.extension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                           kind.filter, this);
        if (dialog.DoModal() != IDOK) return;
        const CString path = dialog.GetPathName();
        if (!WritePicture(id, path.c_str()))
            AfxMessageBox((path + " の保存に失敗しました。").c_str(), MB_OK | MB_ICONSTOP);
        return;
    }
}

// Runs the preview dialog and hands the chosen path to the callback, whose result is returned. The
// extension is remembered as soon as a file is chosen, the folder only when the callback accepted
// the file. Cancelling changes neither and returns FALSE.
BOOL CRenderScrollView::OpenPicture(int fileKind, CString& lastExtension, const std::function<BOOL(const char*)>& take)
{
    CFilePreviewImageDialog dialog(TRUE, "bmp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                   "BMPﾌｧｲﾙ(*.bmp)|*.bmp|JPEGﾌｧｲﾙ(*.jpg)|*.jpg||", this);
    // Filter indexes count from 1: BMP is 1, JPEG is 2. A remembered "JPG" is lowered on a copy,
    // so the stored text stays as it was, and selects 2; anything else selects BMP.
    dialog.m_ofn.nFilterIndex = CString(lastExtension).MakeLower() == "jpg" ? 2 : 1;
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(fileKind);
    SetCurrentFolderOfKind(fileKind);
    BOOL taken = FALSE;
    if (dialog.DoModal() == IDOK) {
        lastExtension = dialog.GetFileExt();
        taken = take(dialog.GetPathName().c_str());
        if (taken) SetFolderOfKind(fileKind, dialog.GetFolderPath());
    }
    // Reached after cancel and failure too, so the process's current folder does not stay on the
    // picture folder.
    SetCurrentFolderToModule();
    return taken;
}

void CRenderScrollView::OnLoadBackground()
{
    if (IsRenderOutputOpen() || !m_pRenderSource) return;
    // The extension setting is passed by reference, so the chosen file type is written straight
    // into the settings for the next time.
    OpenPicture(kPhotoFileKind, g_cSystemSettings.m_strHaikeiExt,
                [this](const char* path) { return LoadBackgroundFile(path); });
}

void CRenderScrollView::OnRestoreBackground()
{
    RestoreBackground();
}

void CRenderScrollView::OnUpdateWhenIdle(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsRenderOutputOpen() && m_bImageReady);
}

void CRenderScrollView::OnUpdateWithSource(CCmdUI* pCmdUI)
{
    // A picture shown without a source document can be saved or copied, but its background
    // commands stay disabled.
    pCmdUI->Enable(m_pRenderSource && !IsRenderOutputOpen() && m_bImageReady);
}
