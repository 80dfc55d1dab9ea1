/*
 * Shows a picture at a chosen zoom, takes the colour of a clicked pixel and previews that colour
 * as transparent. The frame control forwards its paints and clicks to the dialog, which holds the
 * image, scroll state and picked colour. A zoom change resets the scrolling, and each scroll
 * message updates the state before the bars and the frame. BuildMask derives two bitmaps from
 * image and colour, so it has to run again after the colour changes; PaintPicture lays them over a
 * tiled pattern.
 */
#include "LwRender/settings/ImageColorPickDialog.h"

#include "ColorDialog.h"
#include "DataExchange.h"
#include "ImageFiles.h"
#include "ResourceIds.h"
#include "WindowDC.h"

#include <algorithm>
#include <vector>

namespace {

constexpr UINT kTemplate = 1405;
constexpr int kVerticalBar = 6083;
constexpr int kHorizontalBar = 6084;
constexpr int kFrame = 6085;
constexpr int kColourButton = 5288;
constexpr int kTransparencyCheck = 8109;
constexpr UINT kPatternBitmap = 11148;

struct ZoomButton {
    int id;
    double zoom;
};
// The factors are exact in binary, which lets SetZoom find the active button with ==.
constexpr ZoomButton kZoomButtons[] = {{6100, 0.25}, {6101, 0.5}, {6086, 1.0}, {6087, 2.0}, {6088, 4.0}, {6102, 8.0}};

bool EndsWith(const CString& text, const char* ending)
{
    const std::size_t n = std::char_traits<char>::length(ending);
    return text.size() >= n && text.compare(text.size() - n, n, ending) == 0;
}

// The picture's pixels as 32-bit rows from the top, each pixel changed by the rule.
template <class Rule>
std::vector<BYTE> RowsOf(const CImageBitmap& image, Rule rule)
{
    const int width = image.GetWidth(), height = image.GetHeight();
    std::vector<BYTE> rows(std::size_t(width) * height * 4);
    // DIB rows are padded to four bytes, so the stride can exceed three bytes per pixel: a width
    // of 3 has 9 bytes of pixels in a row of 12.
    const std::size_t stride = DibStride(width);
    for (int y = 0; y < height; ++y) {
        // The image stores its bottom row first, so output row 0 comes from stored row height - 1.
        const BYTE* source = &image.DibBits()[std::size_t(height - 1 - y) * stride];
        BYTE* out = &rows[std::size_t(y) * width * 4];
        for (int x = 0; x < width; ++x, source += 3, out += 4) {
            out[0] = source[0];
            out[1] = source[1];
            out[2] = source[2];
            // The rule sees blue, green and red in bytes 0 to 2; byte 3 is still 0 from the
            // vector's construction.
            rule(out);
        }
    }
    return rows;
}

CRect Intersection(const CRect& a, const CRect& b)
{
    CRect both(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    // Rectangles that do not meet shrink to zero size instead of a negative one: spans 0..10 and
    // 15..20 give 15..15.
    if (both.right < both.left) both.right = both.left;
    if (both.bottom < both.top) both.bottom = both.top;
    return both;
}

}  // namespace

BEGIN_MESSAGE_MAP(CImagePickFrame, CStatic)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CImagePickFrame::OnPaint()
{
    // Constructed even without a dialog, because it validates the frame; otherwise Windows would
    // keep sending WM_PAINT.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (m_pDialog) m_pDialog->PaintPicture(dc, client);
}

void CImagePickFrame::OnLButtonUp(UINT, CPoint point)
{
    if (!m_pDialog) return;
    // The click is in the frame's client coordinates while PickAt takes the dialog's, so it goes
    // by way of the screen.
    ClientToScreen(&point);
    m_pDialog->ScreenToClient(&point);
    m_pDialog->PickAt(point);
}

BEGIN_MESSAGE_MAP(CImageColorPickDialog, CDialog)
    ON_COMMAND_RANGE(6086, 6102, OnZoomButton)
    ON_BN_CLICKED(kColourButton, OnColourButton)
    ON_BN_CLICKED(kTransparencyCheck, OnTransparencyCheck)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CImageColorPickDialog::CImageColorPickDialog(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CImageColorPickDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kVerticalBar, m_verticalBar);
    DDX_Control(pDX, kHorizontalBar, m_horizontalBar);
    DDX_Control(pDX, kFrame, m_frame);
    DDX_Control(pDX, kColourButton, m_colourButton);
}

BOOL CImageColorPickDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Until this is set the frame ignores clicks and paints nothing.
    m_frame.m_pDialog = this;
    CImageBitmap image;
    const bool bitmap = EndsWith(m_strImagePath, ".bmp") || EndsWith(m_strImagePath, ".BMP");
    const bool jpeg = EndsWith(m_strImagePath, ".jpg") || EndsWith(m_strImagePath, ".jpeg") ||
                      EndsWith(m_strImagePath, ".JPG") || EndsWith(m_strImagePath, ".JPEG");
    // Loading into a local image leaves m_image as it was when the ending is not listed or the
    // load fails.
    if ((bitmap && image.LoadBitmapFile(m_strImagePath.c_str(), 0, 0)) || (jpeg && image.LoadJpeg(m_strImagePath.c_str())))
        m_image = std::move(image);
    // Needs the image in place, since the scroll ranges are measured from it.
    SetZoom(1.0);
    m_crPicked = RGB(255, 0, 0);
    m_colourButton.SetColor(m_crPicked);
    CheckDlgButton(kTransparencyCheck, BST_CHECKED);
    // Reads m_crPicked, so the starting colour has to be set before.
    BuildMask();
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
    return TRUE;
}

void CImageColorPickDialog::OnZoomButton(UINT nID)
{
    // The message range 6086 to 6102 also spans ids that belong to no zoom button; those match no
    // row and do nothing.
    for (const ZoomButton& button : kZoomButtons)
        if (int(nID) == button.id) SetZoom(button.zoom);
}

void CImageColorPickDialog::SetZoom(double zoom)
{
    for (const ZoomButton& button : kZoomButtons)
        CheckDlgButton(button.id, button.zoom == zoom ? BST_CHECKED : BST_UNCHECKED);
    // Stored before the next two calls, as both the ranges and the painting depend on it.
    m_dZoom = zoom;
    ResetScroll();
    RepaintFrame();
}

void CImageColorPickDialog::ResetScroll()
{
    CRect frame;
    if (m_frame.m_hWnd) m_frame.GetClientRect(&frame);
    // Scroll units are zoomed pixels: a picture 300 wide has a maximum of 600 at zoom 2 and 150 at
    // zoom 0.5.
    m_horizontal.maximum = std::max(0, int(m_image.GetWidth() * m_dZoom));
    m_horizontal.position = 0;
    m_horizontal.page = frame.Width();
    m_vertical.maximum = std::max(0, int(m_dZoom * m_image.GetHeight()));
    m_vertical.position = 0;
    m_vertical.page = frame.Height();
    UpdateScrollBars();
}

void CImageColorPickDialog::UpdateScrollBars()
{
    const auto write = [](CSliderCtrl& bar, const Scroll& scroll) {
        if (!bar.m_hWnd) return;
        // The thumb runs over the positions a page can start at; a picture that fits leaves it still.
        const int last = std::max(scroll.minimum, scroll.maximum - std::max(scroll.page, 1));
        bar.SetRange(scroll.minimum, last, TRUE);
        bar.SetPageSize(2);
        bar.SetPos(scroll.position);
        bar.EnableWindow(last > scroll.minimum);
    };
    write(m_horizontalBar, m_horizontal);
    write(m_verticalBar, m_vertical);
}

void CImageColorPickDialog::ApplyScrollCode(Scroll& scroll, UINT code, UINT thumb)
{
    switch (code) {
    case TB_LINEUP:
        if (scroll.position > scroll.minimum) --scroll.position;
        break;
    case TB_LINEDOWN:
        if (scroll.position < scroll.maximum - 1) ++scroll.position;
        break;
    case TB_PAGEUP:
        if (scroll.position > scroll.minimum) scroll.position -= 2;
        // A step of 2 can overshoot: position 1 goes to -1 and is brought back to 0.
        scroll.position = std::max(scroll.position, scroll.minimum);
        break;
    case TB_PAGEDOWN:
        if (scroll.position < scroll.maximum) scroll.position += 2;
        if (scroll.position >= scroll.maximum) scroll.position = scroll.maximum - 1;
        break;
    case TB_THUMBPOSITION:
    // Only these two codes carry a position in the message; the others step from the stored one.
    case TB_THUMBTRACK: scroll.position = int(thumb); break;
    case TB_TOP: scroll.position = scroll.minimum; break;
    case TB_BOTTOM: scroll.position = scroll.maximum - 1; break;
    default: return;
    }
}

void CImageColorPickDialog::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    // Codes above TB_BOTTOM, such as TB_ENDTRACK, bring no new position, so they cause no repaint.
    if (pScrollBar != &m_horizontalBar || nSBCode > TB_BOTTOM) return;
    ApplyScrollCode(m_horizontal, nSBCode, nPos);
    UpdateScrollBars();
    RepaintFrame();
}

void CImageColorPickDialog::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    if (pScrollBar != &m_verticalBar || nSBCode > TB_BOTTOM) return;
    ApplyScrollCode(m_vertical, nSBCode, nPos);
    UpdateScrollBars();
    RepaintFrame();
}

void CImageColorPickDialog::RepaintFrame()
{
    // No erase is asked for: the picture area is copied in one go from an offscreen bitmap, and
    // erasing first would flicker.
    if (m_frame.m_hWnd) m_frame.Invalidate(FALSE);
}

void CImageColorPickDialog::BuildMask()
{
    // Both are dropped first, so an empty image or a failed creation leaves none, and PaintPicture
    // draws the plain picture.
    m_pCutOut.reset();
    m_pMask.reset();
    if (m_image.IsEmpty()) return;
    const BYTE red = GetRValue(m_crPicked), green = GetGValue(m_crPicked), blue = GetBValue(m_crPicked);
    // The match is exact and in blue, green, red order: for RGB(255, 0, 0) the bytes 0, 0, 255
    // match, but 0, 0, 254 do not.
    const auto keyed = [=](const BYTE* p) { return p[0] == blue && p[1] == green && p[2] == red; };
    // The mask is white where the colour matches and black elsewhere; the cut-out is the picture
    // with the matching pixels black. PaintPicture combines them by AND, then OR.
    const std::vector<BYTE> mask = RowsOf(m_image, [&](BYTE* p) {
        const BYTE v = keyed(p) ? 255 : 0;
        p[0] = p[1] = p[2] = v;
        p[3] = 0;
    });
    const std::vector<BYTE> cutOut = RowsOf(m_image, [&](BYTE* p) {
        if (keyed(p)) p[0] = p[1] = p[2] = 0;
        p[3] = 0;
    });
    auto maskBitmap = std::make_unique<CBitmap>();
    auto cutOutBitmap = std::make_unique<CBitmap>();
    if (!maskBitmap->CreateBitmap(m_image.GetWidth(), m_image.GetHeight(), 1, 32, mask.data()) ||
        !cutOutBitmap->CreateBitmap(m_image.GetWidth(), m_image.GetHeight(), 1, 32, cutOut.data()))
        return;
    // Stored only when both exist, so PaintPicture can test m_pMask alone before using the two.
    m_pMask = std::move(maskBitmap);
    m_pCutOut = std::move(cutOutBitmap);
}

void CImageColorPickDialog::PaintPicture(CDC& dc, const CRect& client)
{
    dc.FillSolidRect(client.left, client.top, client.Width(), 1, GetSysColor(COLOR_3DLIGHT));
    dc.FillSolidRect(client.left, client.top, 1, client.Height(), GetSysColor(COLOR_3DLIGHT));
    dc.FillSolidRect(client.left, client.bottom - 1, client.Width(), 1, GetSysColor(COLOR_BTNSHADOW));
    dc.FillSolidRect(client.right - 1, client.top, 1, client.Height(), GetSysColor(COLOR_BTNSHADOW));
    CRect inner = client;
    inner.DeflateRect(2, 2);
    // A frame too small for its border has no room for the picture, and no offscreen bitmap is
    // made.
    if (inner.Width() <= 0 || inner.Height() <= 0) return;

    const CRect zoomed(0, 0, int(m_image.GetWidth() * m_dZoom), int(m_image.GetHeight() * m_dZoom));
    CRect view = inner;
    view.OffsetRect(m_horizontal.position, m_vertical.position);
    // `shown` is the visible part in zoomed pixels, `source` the same part in image pixels. With a
    // picture 300 wide at zoom 2, position 100 and inner 2..202, shown is 102..302 and source
    // 51..151.
    const CRect shown = Intersection(zoomed, view);
    const CRect source(int(shown.left / m_dZoom), int(shown.top / m_dZoom), int(shown.right / m_dZoom),
                       int(shown.bottom / m_dZoom));
    CRect target = zoomed;
    target.OffsetRect(-m_horizontal.position, -m_vertical.position);
    // The same part in frame coordinates: 0..600 moved by -100 is -100..500, cut to 2..202.
    // `drawn` then takes off the inner corner, giving 0..200 in the offscreen bitmap.
    target = Intersection(target, inner);

    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap offscreen;
    offscreen.CreateCompatibleBitmap(&dc, inner.Width(), inner.Height());
    // The previous bitmap is kept and selected back at the end, since GDI does not delete a bitmap
    // that is still selected into a device context.
    CBitmap* old = memory.SelectObject(&offscreen);
    CBitmap pattern;
    BITMAP info {};
    if (pattern.LoadBitmap(kPatternBitmap) && pattern.GetBitmap(&info) && info.bmWidth > 0 && info.bmHeight > 0) {
        CDC tile;
        tile.CreateCompatibleDC(&dc);
        CBitmap* oldTile = tile.SelectObject(&pattern);
        for (int y = 0; y < inner.Height(); y += info.bmHeight)
            for (int x = 0; x < inner.Width(); x += info.bmWidth)
                memory.BitBlt(x, y, info.bmWidth, info.bmHeight, &tile, 0, 0, SRCCOPY);
        tile.SelectObject(oldTile);
    } else {
        // Plain grey stands in when the pattern cannot be loaded or has no size.
        memory.FillSolidRect(0, 0, inner.Width(), inner.Height(), RGB(192, 192, 192));
    }
    // This mode drops surplus pixels when shrinking. The default mode would combine neighbours by
    // AND, changing mask and colours along the edges.
    memory.SetStretchBltMode(COLORONCOLOR);
    const CRect drawn(target.left - inner.left, target.top - inner.top, target.right - inner.left, target.bottom - inner.top);
    if (shown.Width() > 0 && shown.Height() > 0 && !m_image.IsEmpty()) {
        if (IsDlgButtonChecked(kTransparencyCheck) && m_pMask) {
            CDC picture;
            picture.CreateCompatibleDC(&dc);
            CBitmap* oldPicture = picture.SelectObject(m_pMask.get());
            // AND with the mask keeps the pattern under matching pixels and blackens the rest,
            // where OR then puts the cut-out. A pattern byte of 192 stays 192 on a match (192 AND
            // 255, OR 0); elsewhere it becomes 0 and takes the picture's byte.
            memory.StretchBlt(drawn.left, drawn.top, drawn.Width(), drawn.Height(), &picture, source.left, source.top,
                              source.Width(), source.Height(), SRCAND);
            picture.SelectObject(m_pCutOut.get());
            memory.StretchBlt(drawn.left, drawn.top, drawn.Width(), drawn.Height(), &picture, source.left, source.top,
                              source.Width(), source.Height(), SRCPAINT);
            // Takes the cut-out from the device context before a later BuildMask deletes it.
            picture.SelectObject(oldPicture);
        } else {
            const RECT to {drawn.left, drawn.top, drawn.right - 1, drawn.bottom - 1};
            const RECT from {source.left, source.top, source.right - 1, source.bottom - 1};
            m_image.Draw(&memory, &to, &from);
        }
    }
    dc.BitBlt(inner.left, inner.top, inner.Width(), inner.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

// Takes a point in the dialog's client coordinates and returns 1 when it picked a pixel, or 0 with
// nothing changed when the point misses the frame or the picture.
int CImageColorPickDialog::PickAt(CPoint point)
{
    CRect frameOnScreen;
    m_frame.GetWindowRect(&frameOnScreen);
    CPoint onScreen = point;
    ClientToScreen(&onScreen);
    if (!frameOnScreen.PtInRect(onScreen)) return 0;
    CPoint inFrame = onScreen;
    m_frame.ScreenToClient(&inFrame);
    // Undoes the scroll and zoom of PaintPicture: at position 100 and zoom 2, a click at 2 in the
    // frame gives column 51.
    const int x = int((m_horizontal.position + inFrame.x) / m_dZoom);
    const int y = int((m_vertical.position + inFrame.y) / m_dZoom);
    // An empty image stops here as well, before its pixels are read.
    if (x < 0 || y < 0 || x >= m_image.GetWidth() || y >= m_image.GetHeight()) return 0;
    const BYTE* pixel = &m_image.DibBits()[std::size_t(m_image.GetHeight() - 1 - y) * DibStride(m_image.GetWidth()) +
                                           std::size_t(x) * 3];
    m_nPickedX = x;
    m_nPickedY = y;
    // The stored order is blue, green, red, so the indices run backwards.
    m_crPicked = RGB(pixel[2], pixel[1], pixel[0]);
    m_colourButton.SetColor(m_crPicked);
    // With the check off the mask may be stale; OnTransparencyCheck rebuilds it when the check is
    // set again.
    if (IsDlgButtonChecked(kTransparencyCheck)) BuildMask();
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
    RepaintFrame();
    return 1;
}

void CImageColorPickDialog::OnLButtonUp(UINT, CPoint point)
{
    // Clicks that pick nothing keep the dialog's normal handling.
    if (!PickAt(point)) Default();
}

void CImageColorPickDialog::OnColourButton()
{
    CColorDialog dialog(m_crPicked, 0, this);
    if (dialog.DoModal() == IDOK) {
        m_crPicked = dialog.GetColor();
        m_colourButton.SetColor(m_crPicked);
    }
    // Also runs after Cancel, where the colour is unchanged and the mask comes out the same.
    OnTransparencyCheck();
}

void CImageColorPickDialog::OnTransparencyCheck()
{
    // The mask must be rebuilt before the repaint that reads it.
    if (IsDlgButtonChecked(kTransparencyCheck)) BuildMask();
    RepaintFrame();
}
