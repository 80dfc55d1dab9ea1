/*
 * Shows a rendered material in a child window and repaints it from an image file, not from the
 * renderer. Two flags steer it: hasImage lets the file be painted, and while upToDate is 0 an
 * out-of-date pattern is laid over the window. A left click stores the owner's values and renders
 * again when the picture is out of date; a finished render or a copied-in picture sets both flags,
 * and MarkOutOfDate clears the second. The frame window at the end hosts a preview as its child.
 */
#include "LwRender/RenderPreviewMaterialWnd.h"

#include "AfxException.h"
#include "Cp932.h"
#include "Gdi.h"
#include "ImageBitmap.h"
#include "MessageService.h"
#include "Registry.h"
#include "LwRender/RenderMessages.h"
#include "LwRender/RenderOutput.h"
#include "ResourceIds.h"
#include "WindowDC.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace {

constexpr const char* kTraceSource = "Modeler\\LwRender\\RenderPreviewMaterialWnd";
constexpr int kRenderFailTraceLine = 242;
constexpr int kCaptionMargin = 3;
constexpr COLORREF kCaptionOutline = RGB(0x20, 0x20, 0x20);

// The texts of the file exception causes, by cause.
constexpr const char* kCauseTexts[] = {
    "エラーなし",
    "未定義エラー ",
    "ファイル未定義",
    "不正パス",
    "オープン ファイル数超過",
    "ファイル アクセス禁止",
    "不正ファイル ハンドル使用",
    "作業中のカレント ディレクトリの削除不可",
    "ディレクトリ フル",
    "ファイル ポインタ設定エラー",
    "ハードウェア エラー",
    "SHARE.EXE 未ロードまたは共有領域ロック済み",
    "ロック済み領域のロック要求",
    "ディスク フル",
    "ファイルの終わりに到達 ",
};

void ShowStatusFailure(const char* what, const CString& path, int error)
{
    const int cause = CFileException::ErrnoToCause(error);
    // The cause is the index into the table, so its order must follow the cause numbers; a number
    // outside the table falls back to entry 1, the undefined error.
    const char* text = cause >= 0 && cause < int(std::size(kCauseTexts)) ? kCauseTexts[cause] : kCauseTexts[1];
    AfxMessageBox((CString(what) + path + text).c_str(), MB_OK);
}

}  // namespace

BEGIN_MESSAGE_MAP(CRenderPreviewMaterialWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_REGISTERED_MESSAGE(g_nRenderingDone, OnRenderingDone)
END_MESSAGE_MAP()

int CRenderPreviewMaterialWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The bridge needs the window's handle, which exists from this point until OnDestroy releases
    // the bridge.
    renderer.CreateBridge(GetSafeHwnd());
    return 0;
}

void CRenderPreviewMaterialWnd::OnDestroy()
{
    renderer.DestroyBridge();
    CWnd::OnDestroy();
}

void CRenderPreviewMaterialWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    renderer.width = cx;
    renderer.height = cy;
}

LRESULT CRenderPreviewMaterialWnd::OnRenderingDone(WPARAM, LPARAM)
{
    // Nothing is left to do here: Render sets the flags itself once Finish has returned.
    return 0;
}

void CRenderPreviewMaterialWnd::OnLButtonDown(UINT, CPoint)
{
    // A click on a current picture costs no render; MarkOutOfDate has to clear the flag first.
    if (!enabled || IsRenderOutputOpen() || upToDate) return;
    if (renderer.owner) renderer.owner->StoreValues();
    // After a failed render the flag stays 0, so the pattern remains and the next click tries
    // again. For a stored image this line alone sets it, since Render returns early there.
    if (Render(0)) upToDate = 1;
}

// With toFile set, the scene is rendered at 100 by 100 without a window; otherwise it goes to this
// window. Returns 0 only when RenderScene refuses, and then both flags keep their values.
int CRenderPreviewMaterialWnd::Render(int toFile)
{
    if (renderer.storedImageOnly) {
        CClientDC dc(this);
        RECT client {};
        GetClientRect(&client);
        dc.FillSolidRect(client, RGB(255, 255, 255));
        renderer.ShowStoredImage(client);
        return 1;
    }
    const BOOL ready = toFile ? renderer.RenderScene(nullptr, imagePath.c_str(), 100, 100)
                              : renderer.RenderScene(GetSafeHwnd(), imagePath.c_str(), 0, 0);
    if (!ready) {
        TraceLog(kTraceSource, kRenderFailTraceLine, "Rendering Fail!");
        return 0;
    }
    renderer.Execute();
    renderer.Finish();
    hasImage = 1;
    upToDate = 1;
    // The run's picture lies over the window only until its next paint: the window paints it from the
    // image file, so that no out-of-date pattern from before the run comes back.
    if (!toFile) Invalidate();
    return 1;
}

int CRenderPreviewMaterialWnd::RenderToFile(const char* path)
{
    // Render reads its target from the member, so the path is swapped for the one call and put
    // back afterwards; a null path becomes an empty one.
    const CString kept = imagePath;
    imagePath = path ? path : "";
    if (renderer.owner) renderer.owner->StoreValues();
    Render(1);
    imagePath = kept;
    return 1;
}

void CRenderPreviewMaterialWnd::SetImageFile(const char* source)
{
    std::error_code error;
    // The error_code overload reports a failed copy by its result instead of throwing. A null
    // source or an empty image path skips the copy.
    const bool copied = source && !imagePath.IsEmpty() &&
                        std::filesystem::copy_file(source, imagePath.c_str(),
                                                   std::filesystem::copy_options::overwrite_existing, error);
    // A failed copy leaves the preview as it was: its picture is not the source's.
    if (!copied) return;
    struct stat status {};
    // A failure from here on only brings up a message: the picture is already copied, so the flags
    // below are set all the same.
    if (::stat(imagePath.c_str(), &status) != 0) {
        ShowStatusFailure("GetStatus! : ", imagePath, errno);
    } else {
        const timespec times[2] = {status.st_atim, status.st_mtim};
        if (::utimensat(AT_FDCWD, imagePath.c_str(), times, 0) != 0) ShowStatusFailure("SetStatus! : ", imagePath, errno);
    }
    hasImage = 1;
    upToDate = 1;
}

void CRenderPreviewMaterialWnd::MarkOutOfDate()
{
    // Only the change from current to out of date draws at once. A hidden window gets the pattern
    // at its next paint, because OnPaint checks the flag cleared below.
    if (upToDate && m_hWnd && IsWindowVisible()) {
        CClientDC dc(this);
        RECT client {};
        GetClientRect(&client);
        DrawOutOfDate(dc, client);
    }
    upToDate = 0;
}

void CRenderPreviewMaterialWnd::OnPaint()
{
    CPaintDC dc(this);
    RECT client {};
    GetClientRect(&client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (hasImage && !imagePath.IsEmpty() && !IsRenderOutputOpen()) {
        CImageBitmap picture;
        if (picture.LoadPictureFile(imagePath.c_str(), width, height)) {
            const RECT place {0, 0, picture.GetWidth() - 1, picture.GetHeight() - 1};
            picture.Draw(&dc, &place, nullptr);
        }
        if (captionSource && !noCaption) DrawCaption(dc, client);
    }
    // Drawn last, because the pattern is ANDed with whatever picture and caption are already
    // there.
    if (!upToDate) DrawOutOfDate(dc, client);
}

void CRenderPreviewMaterialWnd::DrawCaption(CDC& dc, const RECT& client)
{
    const CString text = captionSource->GetCaptionText();
    CGdiObject* oldFont = dc.SelectStockObject(SYSTEM_FONT);
    TEXTMETRIC metrics {};
    dc.GetTextMetrics(&metrics);
    const int width = client.right - client.left;
    // The width is estimated from CP932 bytes, where a kanji counts as two. Five kanji at an
    // average width of 8 give 80, so in a window 200 wide the text starts at 60; text wider than
    // the window starts at 0.
    const int textWidth = int(Cp932FromUtf8(text).size()) * int(metrics.tmAveCharWidth);
    const int x = textWidth > width ? 0 : width / 2 - textWidth / 2;
    const int top = client.bottom - client.top - int(metrics.tmHeight) - kCaptionMargin;
    // The caption is drawn four times in dark, one pixel off in each direction, then once in
    // white; an opaque background would wipe out the earlier passes.
    dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(kCaptionOutline);
    dc.TextOut(x, top - 1, text);
    dc.TextOut(x + 1, top, text);
    dc.TextOut(x, top + 1, text);
    dc.TextOut(x - 1, top, text);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(x, top, text);
    dc.SetTextColor(oldColour);
    dc.SelectObject(oldFont);
}

void CRenderPreviewMaterialWnd::DrawOutOfDate(CDC& dc, const RECT& client)
{
    // The frame: window colour on the top and left, button shadow on the bottom and right.
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // Below 3 pixels either way, the one-pixel frame leaves no inner area.
    if (width < 3 || height < 3) return;
    dc.FillSolidRect(client.left, client.top, width - 1, 1, GetSysColor(COLOR_WINDOW));
    dc.FillSolidRect(client.left, client.top, 1, height - 1, GetSysColor(COLOR_WINDOW));
    dc.FillSolidRect(client.right - 1, client.top, 1, height, GetSysColor(COLOR_BTNSHADOW));
    dc.FillSolidRect(client.left, client.bottom - 1, width, 1, GetSysColor(COLOR_BTNSHADOW));

    // The inner area ANDed with the pattern, repeated from the area's corner.
    CBitmap pattern;
    BITMAP info {};
    // An empty bitmap must stop here, since the loops below advance by its width and height.
    if (!pattern.LoadBitmap(IDB_RENDER_OUT_OF_DATE) || !pattern.GetBitmap(&info) || info.bmWidth < 1 || info.bmHeight < 1)
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&pattern);
    // The last tiles are clipped to keep the frame intact: in an area 100 wide with a pattern 8
    // wide, the last tile starts at 97 and is cut to 2 pixels.
    for (int y = client.top + 1; y < client.bottom - 1; y += info.bmHeight)
        for (int x = client.left + 1; x < client.right - 1; x += info.bmWidth)
            dc.BitBlt(x, y, std::min<int>(info.bmWidth, client.right - 1 - x),
                      std::min<int>(info.bmHeight, client.bottom - 1 - y), &memory, 0, 0, SRCAND);
    memory.SelectObject(old);
}

BEGIN_MESSAGE_MAP(CRenderPreviewFrame, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

int CRenderPreviewFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    RECT client {};
    GetClientRect(&client);
    const RECT inset {client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
    // Returning -1 makes the frame's own creation fail, so no frame exists without its preview.
    if (!preview.Create(nullptr, "", WS_CHILD | WS_VISIBLE, inset, this, 0)) return -1;
    preview.ShowWindow(SW_SHOW);
    return 0;
}

// The paint DC is needed even with nothing to draw: it validates the update region, without which
// WM_PAINT would keep coming.
void CRenderPreviewFrame::OnPaint()
{
    // The preview covers the frame; the frame paints nothing itself.
    CPaintDC dc(this);
}
