// The capture library: the picture of a window's client area, a dialog to save it as a PNG file or to copy
// it to the clipboard.
#include "Clipboard.h"
#include "Controls.h"
#include "Dialog.h"
#include "FileDialog.h"
#include "ImageBitmap.h"
#include "MessageService.h"
#include "Resources.h"
#include "Wnd.h"

#include <algorithm>
#include <vector>

#define QP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr UINT kDialog = 7921;
constexpr int kSave = 7922;
constexpr int kCopy = 7923;
constexpr int kSize = 7924;

constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;

const AfxDialogControl kControls[] = {
    {kSize, "STATIC", "", kControl | SS_LEFT, 8, 8, 170, 8},
    {kSave, "BUTTON", "PNG ファイルに保存...", kControl | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 8, 24, 80, 14},
    {kCopy, "BUTTON", "クリップボードにコピー", kControl | WS_TABSTOP | BS_DEFPUSHBUTTON, 94, 24, 84, 14},
    {IDCANCEL, "BUTTON", "閉じる", kControl | WS_TABSTOP | BS_PUSHBUTTON, 128, 44, 50, 14},
};
const AfxDialogTemplate kTemplate = {kDialog, "画面キャプチャ", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 186, 66,
                                     "ＭＳ Ｐゴシック", 9, kControls};
const AfxResourceRegistration s_template("RUDU", kTemplate);

HWND s_owner = nullptr;
// The one picture the library holds: RuDU_CaptureHwnd replaces it, and the dialog and
// RuDU_CopyToClipboard read it.
CImageBitmap s_picture;

class CCaptureDialog : public CDialog {
public:
    // The owner is read at construction, so RuDU_SetOwner has to come before RuDU_DoLaunch to have
    // an effect.
    CCaptureDialog() : CDialog(kDialog, CWnd::FromHandle(s_owner)) {}
    bool m_bCopy = false;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(kSize, FormatString("%d × %d ピクセル", s_picture.GetWidth(), s_picture.GetHeight()).c_str());
        return TRUE;
    }
    // Saving does not close the dialog, whether it succeeds or not, so the user can save again or
    // still copy.
    void OnSave()
    {
        CFileDialog dialog(FALSE, "png", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                           "PNG ファイル (*.png)|*.png||", this);
        if (dialog.DoModal() != IDOK) return;
        if (!s_picture.SavePng(dialog.GetPathName().c_str()))
            AfxMessageBox(FormatString("%s\nPNGファイルへの書き出しが失敗しました。", dialog.GetPathName().c_str()).c_str(),
                          MB_OK | MB_ICONEXCLAMATION);
    }
    void OnCopy()
    {
        // Only records the wish. RuDU_DoLaunch returns it as 1, and the copying itself is done by
        // RuDU_CopyToClipboard.
        m_bCopy = true;
        EndDialog(IDOK);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCaptureDialog, CDialog)
    ON_BN_CLICKED(kSave, OnSave)
    ON_BN_CLICKED(kCopy, OnCopy)
END_MESSAGE_MAP()

}  // namespace

QP_EXPORT int RuDU_Initialize()
{
    return 1;
}

QP_EXPORT void RuDU_Terminate()
{
    s_picture = CImageBitmap();
    s_owner = nullptr;
}

QP_EXPORT int RuDU_IsEnabled()
{
    return 1;
}

QP_EXPORT int RuDU_SetOwner(HWND owner)
{
    s_owner = owner;
    return 1;
}

// The picture of the window's client area as it is shown; 0 for no window.
QP_EXPORT int RuDU_CaptureHwnd(HWND window)
{
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = window ? AfxGrabWindowPixels(window, &width, &height) : std::vector<COLORREF>();
    if (pixels.empty() || width <= 0 || height <= 0) return 0;
    // Rows of a 24-bit DIB are padded to a multiple of four bytes: a width of 5 needs 15 bytes and
    // gets 16.
    const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
    std::vector<BYTE> rows(stride * size_t(height));
    for (int y = 0; y < height; ++y) {
        // The grabbed pixels start at the top, so the rows are turned over: with a height of 3,
        // row 0 is written as row 2.
        BYTE* row = rows.data() + stride * size_t(height - 1 - y);   // bottom row first
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixels[size_t(y) * size_t(width) + size_t(x)];
            // A DIB stores each pixel as blue, green, red.
            row[3 * x] = GetBValue(c);
            row[3 * x + 1] = GetGValue(c);
            row[3 * x + 2] = GetRValue(c);
        }
    }
    if (!s_picture.SetDib(width, height, std::move(rows))) return 0;
    // The grab holds the window's frame too: only its client area is kept.
    CWnd* wnd = CWnd::FromHandle(window);
    CRect client, frame;
    wnd->GetClientRect(&client);
    // GetClientRect starts at 0, 0; both rectangles must be in screen coordinates before they are
    // subtracted.
    wnd->ClientToScreen(&client);
    wnd->GetWindowRect(&frame);
    // The client area's offset within the frame is its offset in the grab. A frame at 100, 100
    // with a 400 x 300 client area at 108, 130 gives left 8, top 30, right 408 and bottom 330. The
    // clamps keep the rectangle inside the grab and at least one pixel in each direction, even if
    // the window's size no longer fits the grabbed picture.
    const int left = std::clamp(int(client.left - frame.left), 0, width - 1);
    const int top = std::clamp(int(client.top - frame.top), 0, height - 1);
    const int right = std::clamp(left + client.Width(), left + 1, width);
    const int bottom = std::clamp(top + client.Height(), top + 1, height);
    return s_picture.Crop(left, top, right, bottom);
}

QP_EXPORT int RuDU_DoLaunch()
{
    // Without a captured picture no dialog opens, and the result is the same 0 as for a dialog
    // closed without copying.
    if (s_picture.IsEmpty()) return 0;
    AfxResourceSetScope scope("RUDU");
    CCaptureDialog dialog;
    dialog.DoModal();
    return dialog.m_bCopy ? 1 : 0;
}

QP_EXPORT int RuDU_CopyToClipboard()
{
    // The picture stays stored after copying, so it can be copied again until RuDU_Terminate or a
    // new capture.
    if (s_picture.IsEmpty()) return 0;
    return AfxSetClipboardImage(s_picture.DibBits().data(), s_picture.GetWidth(), s_picture.GetHeight());
}
