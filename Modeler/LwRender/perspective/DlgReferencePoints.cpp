/*
 * Shows a photo in a child window and lets the user mark numbered reference points on it.
 * OnInitDialog loads the photo, brings it to the marking size, creates the child window and then
 * picks the first zoom, which needs that window's size. The child window passes its painting and
 * mouse releases back to the dialog through m_pOwner. MarkAt turns a click into image pixels and
 * DrawPicture turns the marks back into window pixels; both use the same scale, scroll positions
 * and 2-pixel border, so they must change together.
 */
#include "LwRender/perspective/DlgReferencePoints.h"

#include "Gdi.h"
#include "Helper.h"
#include "MessageService.h"
#include "LwRender/perspective/PerspectivePicture.h"
#include "ScrollBar.h"
#include "WindowDC.h"

#include <algorithm>

namespace {

constexpr UINT kPictureFrame = 6085;
constexpr UINT kPrompt = 6099;
constexpr UINT kRemoveLast = 8106;
constexpr UINT kHorizontalBar = 6083;
constexpr UINT kVerticalBar = 6084;
constexpr UINT kZoomFirst = 4401;
constexpr UINT kZoomLast = 4408;
// Indexed by command id minus kZoomFirst: 4402 gives 3.0, 4405 gives 1.0 and 4408 gives 0.25. The
// first entry is never read, because SetZoom works out the fitting scale for 4401 itself.
constexpr double kZoomScales[] = {0.0, 3.0, 2.0, 1.5, 1.0, 0.75, 0.5, 0.25};

bool EndsWith(const CString& text, const char* ending)
{
    const std::string s = text.c_str();
    const std::string e = ending;
    // The length test comes first because s.size() - e.size() is unsigned and would wrap round for
    // a text shorter than the ending.
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CReferencePictureWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CReferencePictureWnd::OnPaint()
{
    CPaintDC dc(this);
    RECT client{};
    GetClientRect(&client);
    if (m_pOwner) m_pOwner->DrawPicture(&dc, client);
}

// A press only raises the flag; the mark is made on release, so a press can still be abandoned by
// moving out of the window.
void CReferencePictureWnd::OnLButtonDown(UINT, CPoint)
{
    if (m_pOwner) m_pOwner->m_bCapturing = TRUE;
}

// The window takes no double clicks: a second press in quick succession is a press like the first.
void CReferencePictureWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    OnLButtonDown(flags, point);
}

void CReferencePictureWnd::OnLButtonUp(UINT, CPoint point)
{
    if (!m_pOwner) return;
    // The flag is lowered before the position is tested, so a release outside the picture also
    // ends the press. A release with no press before it in this window marks nothing.
    const BOOL pressed = m_pOwner->m_bCapturing;
    m_pOwner->m_bCapturing = FALSE;
    RECT client{};
    GetClientRect(&client);
    if (pressed && point.x >= 0 && point.y >= 0 && point.x < client.right && point.y < client.bottom)
        m_pOwner->MarkAt(point);
}

// The numbers repeat kZoomFirst, kZoomLast and kRemoveLast, so they have to be changed together
// with those constants.
BEGIN_MESSAGE_MAP(CDlgReferencePoints, CDialog)
    ON_COMMAND_RANGE(4401, 4408, OnZoom)
    ON_BN_CLICKED(8106, OnRemoveLast)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

BOOL CDlgReferencePoints::LoadPhoto(CImageBitmap& photo) const
{
    // The ending picks the decoder. It matches in all-lower or all-upper case; any other, such as
    // ".Jpg" or ".png", gives FALSE, which OnInitDialog treats as an unreadable photo.
    if (EndsWith(photoPath, ".bmp") || EndsWith(photoPath, ".BMP")) return photo.LoadBitmapFile(photoPath.c_str(), 0, 0);
    if (EndsWith(photoPath, ".jpg") || EndsWith(photoPath, ".jpeg") || EndsWith(photoPath, ".JPG") ||
        EndsWith(photoPath, ".JPEG"))
        return photo.LoadJpeg(photoPath.c_str());
    return FALSE;
}

BOOL CDlgReferencePoints::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceWindowNearCursor(this, 0);
    CImageBitmap photo;
    // A photo that cannot be read has no size to mark on: told, and the dialog ends as cancelled.
    if (!LoadPhoto(photo) || photo.IsEmpty() ||
        !CReferencePointMarks::MarkedImageSize(photo.GetWidth(), photo.GetHeight(), aspect, imageWidth, imageHeight)) {
        AfxMessageBox((photoPath + " の読込に失敗しました。").c_str(), MB_OK);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The photo is brought to the marking size, not kept at its own, so the marks are pixels of an
    // imageWidth × imageHeight image. If Resize fails, the photo is loaded afresh and ResampleTo
    // is tried.
    image = photo;
    if (!image.Resize(imageWidth, imageHeight)) {
        image = CImageBitmap();
        if (!LoadPhoto(image) || !image.ResampleTo(imageWidth, imageHeight))
            AfxMessageBox("画像を展開するためのメモリを確保できません", MB_OK | MB_ICONEXCLAMATION);
    }
    // The hidden frame control only lends its place: its screen rectangle is turned into dialog
    // coordinates for the child window, which takes the next id. The owner is set before creation
    // so that the first paint can already reach DrawPicture.
    if (CWnd* frame = GetDlgItem(kPictureFrame)) {
        RECT place{};
        frame->GetWindowRect(&place);
        ScreenToClient(&place);
        frame->ShowWindow(SW_HIDE);
        m_picture.m_pOwner = this;
        m_picture.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, place, this, kPictureFrame + 1);
    }
    SetZoom(kZoomFirst);
    UpdateState();
    SetDlgItemText(kPrompt, "下の画像上で、1 つ目の基準点を指示してください。");
    return TRUE;
}

void CDlgReferencePoints::SetZoom(UINT id)
{
    if (id < kZoomFirst || id > kZoomLast) return;
    CheckRadioButton(kZoomFirst, kZoomLast, int(id));
    if (id == kZoomFirst) {
        RECT client{};
        if (m_picture.m_hWnd) m_picture.GetClientRect(&client);
        int fitWidth = 0;
        int fitHeight = 0;
        // Inside the 2-pixel border; a picture area of no size keeps the scale.
        if (FitPictureSize(image.GetWidth(), image.GetHeight(), client.right - 4, client.bottom - 4, fitWidth,
                           fitHeight))
            scale = double(fitWidth) / image.GetWidth();
    } else {
        scale = kZoomScales[id - kZoomFirst];
    }
    // Scroll ranges and positions are in zoomed pixels: an image 800 wide at scale 3.0 has hMax
    // 2400. An old position would mean another place at the new scale, so both go back to 0.
    hMax = std::max(0, int(image.GetWidth() * scale));
    vMax = std::max(0, int(image.GetHeight() * scale));
    hPos = vPos = 0;
    UpdateScrollBars();
    if (m_picture.m_hWnd) m_picture.Invalidate(TRUE);
}

void CDlgReferencePoints::UpdateScrollBars()
{
    RECT client{};
    if (m_picture.m_hWnd) m_picture.GetClientRect(&client);
    const auto write = [this](UINT id, int maximum, int page, int position) {
        auto* bar = dynamic_cast<CScrollBar*>(GetDlgItem(id));
        if (!bar) return;
        SCROLLINFO info;
        // SIF_DISABLENOSCROLL greys out a bar that has nothing to scroll, where Windows would
        // otherwise hide it.
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        info.nMax = maximum;
        info.nPage = UINT(std::max(page, 0));
        info.nPos = position;
        bar->SetScrollInfo(&info);
    };
    write(kHorizontalBar, hMax, client.right, hPos);
    write(kVerticalBar, vMax, client.bottom, vPos);
}

// Steps are 1 for a line and 2 for a page, kept from 0 to maximum - 1: a page down from 9 with
// maximum 10 stays at 9. With maximum 0 the steps from 0 stay at 0. Thumb codes take the reported
// position as it is.
int CDlgReferencePoints::ScrolledPosition(int position, int maximum, UINT code, UINT thumb)
{
    constexpr int kMinimum = 0;
    switch (code) {
    case SB_LINEUP: return position > kMinimum ? position - 1 : position;
    case SB_LINEDOWN: return position < maximum - 1 ? position + 1 : position;
    case SB_PAGEUP: return std::max(position - 2, kMinimum);
    case SB_PAGEDOWN: return std::max(std::min(position + 2, maximum - 1), kMinimum);
    case SB_TOP: return kMinimum;
    case SB_BOTTOM: return std::max(maximum - 1, kMinimum);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return int(thumb);
    default: return position;
    }
}

void CDlgReferencePoints::OnHScroll(UINT nSBCode, UINT nPos, CWnd*)
{
    // SB_ENDSCROLL lies above SB_BOTTOM, so the end of a scroll neither moves nor repaints the
    // picture.
    if (nSBCode > SB_BOTTOM) return;
    hPos = ScrolledPosition(hPos, hMax, nSBCode, nPos);
    UpdateScrollBars();
    // No erasing is needed, since DrawPicture fills the whole client area itself; erasing first
    // would flicker.
    if (m_picture.m_hWnd) m_picture.Invalidate(FALSE);
}

void CDlgReferencePoints::OnVScroll(UINT nSBCode, UINT nPos, CWnd*)
{
    if (nSBCode > SB_BOTTOM) return;
    vPos = ScrolledPosition(vPos, vMax, nSBCode, nPos);
    UpdateScrollBars();
    if (m_picture.m_hWnd) m_picture.Invalidate(FALSE);
}

void CDlgReferencePoints::OnZoom(UINT id)
{
    SetZoom(id);
}

void CDlgReferencePoints::MarkAt(CPoint point)
{
    if (!(scale > 0.0)) return;
    // Takes off the border, adds the scroll and undoes the zoom: hPos 100, x 52 and scale 0.5 give
    // (100 + 52 - 2) / 0.5 = 300. Being in image pixels, a mark keeps its place when the zoom
    // changes.
    const POINT marked{LONG((hPos + point.x - 2) / scale), LONG((vPos + point.y - 2) / scale)};
    // Add refuses a point once the set is full, and the click then changes nothing.
    if (!marks.Add(marked)) return;
    UpdateState();
    if (m_picture.m_hWnd) m_picture.Invalidate(FALSE);
}

void CDlgReferencePoints::RemoveLastPoint()
{
    if (!marks.RemoveLast()) return;
    UpdateState();
    if (m_picture.m_hWnd) m_picture.Invalidate(FALSE);
}

void CDlgReferencePoints::OnRemoveLast()
{
    RemoveLastPoint();
}

void CDlgReferencePoints::UpdateState()
{
    if (marks.Count() > 0) SetDlgItemText(kPrompt, marks.Prompt().c_str());
    // OK can be pressed only while the set is complete, so taking a point back disables it again.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(marks.IsComplete());
}

void CDlgReferencePoints::DrawPicture(CDC* dc, const RECT& client) const
{
    // A sunken border, then the picture area inside it.
    dc->FillSolidRect(client, GetSysColor(COLOR_BTNSHADOW));
    const RECT inside{client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
    dc->FillSolidRect(inside, RGB(128, 128, 128));
    if (image.IsEmpty()) return;
    const BITMAPINFO info = PictureInfo(image);
    const int previous = dc->SetStretchBltMode(HALFTONE);
    // Scrolling moves the whole stretched image left and up by hPos and vPos.
    dc->StretchDIBits(inside.left - hPos, inside.top - vPos, int(image.GetWidth() * scale),
                      int(image.GetHeight() * scale), 0, 0, image.GetWidth(), image.GetHeight(),
                      image.DibBits().data(), &info, DIB_RGB_COLORS, SRCCOPY);
    dc->SetStretchBltMode(previous);
    // Each mark with its number to its right, white on black to stand out on any photo: the points
    // pair with the model's in this order.
    const COLORREF previousText = dc->SetTextColor(RGB(255, 255, 255));
    const COLORREF previousBack = dc->SetBkColor(RGB(0, 0, 0));
    const int previousMode = dc->SetBkMode(OPAQUE);
    for (int i = 0; i < marks.Count(); ++i) {
        const POINT p = marks.Point(i);
        // The reverse of MarkAt: image x 300 at scale 0.5 with hPos 100 lands at 2 + 150 - 100 =
        // 52. The squares keep their size at every zoom, a 9-pixel black one behind a 5-pixel red
        // one, both centred on the mark.
        const int x = inside.left + int(p.x * scale) - hPos;
        const int y = inside.top + int(p.y * scale) - vPos;
        dc->FillSolidRect(x - 4, y - 4, 9, 9, RGB(0, 0, 0));
        dc->FillSolidRect(x - 2, y - 2, 5, 5, RGB(255, 0, 0));
        const CString number = FormatString("%d", i + 1);
        dc->TextOut(x + 6, y - dc->GetTextExtent(number).cy / 2, number);
    }
    dc->SetBkMode(previousMode);
    dc->SetBkColor(previousBack);
    dc->SetTextColor(previousText);
}
