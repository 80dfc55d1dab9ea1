/*
 * Paints files as a scrollable grid of thumbnails and turns mouse and keyboard input into
 * selection, opening, popups and drags. AddFile only appends a thumbnail; Arrange has to follow
 * before the next paint or hit test, since both index m_arrangement.cells by thumbnail number.
 * Thumbnail sizes and cell positions stay in twips until they are drawn or hit, while the scroll
 * value counts rows. Keys, the wheel and clicks on the scroll bar all pass through OnKeyDown to
 * SetScrollValue, which clamps the value and arranges again.
 */
#include "ThumbSheet.h"

#include "PictureFit.h"
#include "WindowDC.h"

namespace {

constexpr int kVkUp = 0x26, kVkDown = 0x28, kVkPrior = 0x21, kVkNext = 0x22;
constexpr int kScrollBarWidth = 17;   // pixels (255 twips)
constexpr int kIconSize = 32;

// The classic frame colours of an active caption and an inactive border.
constexpr COLORREF kActiveCaption = RGB(10, 36, 106);
constexpr COLORREF kInactiveBorder = RGB(212, 208, 200);

// Drops the remainder: at 15 twips a pixel, the default 1920 twips make 128 pixels.
int Pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

}  // namespace

BEGIN_MESSAGE_MAP(CThumbSheet, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CThumbSheet::Create(CWnd* parent, const RECT& place, UINT id)
{
    return CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, place, parent, id);
}

// A size of zero or less falls back to 1920 twips. Pictures are fitted when they are added, so the
// size has to be set before AddFile; thumbnails already present keep their old fit.
void CThumbSheet::SetThumbSize(int widthTwips, int heightTwips)
{
    m_thumbWidth = widthTwips > 0 ? widthTwips : 1920;
    m_thumbHeight = heightTwips > 0 ? heightTwips : 1920;
}

// Stores the values only; the new gaps show after the next Arrange.
void CThumbSheet::SetPitch(SheetPitch pitch, bool selectedLook)
{
    m_pitch = pitch;
    m_selectedLook = selectedLook;
}

// Resets the selection directly rather than through Select, so OnSelected is not called.
void CThumbSheet::Clear()
{
    m_thumbs.clear();
    m_selected = -1;
    m_scrollValue = 0;
    Arrange();
}

void CThumbSheet::AddFile(const CString& path, const CString& caption)
{
    auto thumb = std::make_unique<Thumb>();
    thumb->path = path;
    thumb->caption = caption;
    const int boxWidth = Pixels(m_thumbWidth);
    const int boxHeight = Pixels(m_thumbHeight);
    CImageBitmap picture;
    if (LoadPictureFile(GetPreviewPath(path, true), picture, boxWidth, boxHeight) && boxWidth > 0 && boxHeight > 0) {
        int fittedHeight = 0, fittedWidth = 0;
        // FitSize takes and gives back heights before widths. In a box of 128 by 128 pixels, a
        // picture fitted to 128 by 96 gets pictureLeft 0 and pictureTop 16.
        FitSize(boxHeight, boxWidth, picture.GetHeight(), picture.GetWidth(), fittedHeight, fittedWidth);
        if (fittedWidth > 0 && fittedHeight > 0 && picture.ResampleTo(fittedWidth, fittedHeight)) {
            thumb->picture = std::move(picture);
            thumb->pictureLeft = Nearest((boxWidth - fittedWidth) / 2.0);
            thumb->pictureTop = Nearest((boxHeight - fittedHeight) / 2.0);
        }
    } else if (LoadFileIcon(path, kIconSize, thumb->picture)) {
        // No picture: the icon of the file's type, centred.
        thumb->pictureLeft = Nearest((boxWidth - kIconSize) / 2.0);
        thumb->pictureTop = Nearest((boxHeight - kIconSize) / 2.0);
    }
    // Added even when neither picture nor icon could be loaded, so the file still has its cell,
    // frame and caption.
    m_thumbs.push_back(std::move(thumb));
}

// Recomputes the cells from the count, sizes, gaps and scroll value, and asks for a repaint.
// Without a window the client area counts as empty.
void CThumbSheet::Arrange()
{
    CRect client(0, 0, 0, 0);
    if (m_hWnd) GetClientRect(&client);
    // The cells leave room for the scroll bar.
    const int widthTwips = std::max(0, client.Width() - kScrollBarWidth) * kTwipsPerPixel;
    const int heightTwips = client.Height() * kTwipsPerPixel;
    m_arrangement =
        ArrangeCells(GetCount(), m_thumbWidth, m_thumbHeight, widthTwips, heightTwips, m_scrollValue, m_pitch);
    // Once all rows fit, for instance after the window grew, an old scroll value would keep the
    // first rows out of sight with no bar to bring them back. The cells are therefore laid out
    // again from row 0.
    if (!m_arrangement.scrollVisible && m_scrollValue != 0) {
        m_scrollValue = 0;
        m_arrangement = ArrangeCells(GetCount(), m_thumbWidth, m_thumbHeight, widthTwips, heightTwips, 0, m_pitch);
    }
    if (m_hWnd) Invalidate();
}

// An index of -1 removes the selection without a callback, and one outside the sheet is ignored.
// Selecting the same thumbnail again still calls OnSelected.
void CThumbSheet::Select(int index)
{
    if (index < -1 || index >= GetCount()) return;
    m_selected = index;
    if (m_hWnd) Invalidate();
    if (index >= 0 && OnSelected) OnSelected(index);
}

void CThumbSheet::SetScrollValue(int value)
{
    // With a scrollMax of 4, a value of 9 becomes 4 and -2 becomes 0. The inner max keeps the
    // upper bound from falling below 0.
    m_scrollValue = std::max(0, std::min(value, std::max(0, m_arrangement.scrollMax)));
    Arrange();
}

int CThumbSheet::HitTest(CPoint point) const
{
    for (int k = 0; k < GetCount(); ++k) {
        const SheetCell& cell = m_arrangement.cells[size_t(k)];
        if (!cell.visible) continue;
        // The area covers the thumbnail and its caption band. The kSheetTop offset has to match
        // the one OnPaint gives DrawCell, or clicks would miss what is drawn.
        const CRect area(Pixels(cell.left), Pixels(cell.top + kSheetTop), Pixels(cell.left + m_thumbWidth),
                         Pixels(cell.top + kSheetTop + m_thumbHeight + kCaptionBand));
        if (area.PtInRect(point)) return k;
    }
    return -1;
}

void CThumbSheet::DrawCell(CDC& dc, int index, int left, int top) const
{
    const Thumb& thumb = *m_thumbs[size_t(index)];
    const int width = Pixels(m_thumbWidth);
    const int height = Pixels(m_thumbHeight);
    if (!thumb.picture.IsEmpty()) {
        const RECT destination{left + thumb.pictureLeft, top + thumb.pictureTop,
                               left + thumb.pictureLeft + thumb.picture.GetWidth() - 1,
                               top + thumb.pictureTop + thumb.picture.GetHeight() - 1};
        thumb.picture.Draw(&dc, &destination, nullptr);
    }
    const bool selected = m_selectedLook && index == m_selected;
    const COLORREF frame = selected ? kActiveCaption : kInactiveBorder;
    // The frame comes after the picture, so its one-pixel lines lie on top of the picture's edges.
    dc.FillSolidRect(left, top, width, 1, frame);
    dc.FillSolidRect(left, top + height - 1, width, 1, frame);
    dc.FillSolidRect(left, top, 1, height, frame);
    dc.FillSolidRect(left + width - 1, top, 1, height, frame);
    // The highlight background colour shows only behind a selected caption, as transparent text
    // ignores it.
    dc.SetBkMode(selected ? OPAQUE : TRANSPARENT);
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
    dc.TextOut(left, top + Nearest(double(m_thumbHeight) / kTwipsPerPixel), thumb.caption);
}

CRect CThumbSheet::ScrollBarRect() const
{
    if (!m_arrangement.scrollVisible || !m_hWnd) return CRect(0, 0, 0, 0);
    CRect client;
    GetClientRect(&client);
    return CRect(client.right - kScrollBarWidth, 0, client.right, client.bottom);
}

// The track is the bar less an arrow button at each end. For a bar 300 pixels high with scrollMax
// 4, the track is 266 and the thumb 266 / 5 = 53; at scroll value 2 it starts at 17 + 213 * 2 / 4
// = 123, and at 4 it ends at 283, right where the lower button begins.
CRect CThumbSheet::ScrollThumbRect() const
{
    const CRect bar = ScrollBarRect();
    if ((bar.Width() <= 0)) return bar;
    const int rows = std::max(1, m_arrangement.scrollMax + 1);
    const int track = std::max(1, bar.Height() - 2 * kScrollBarWidth);
    // However many rows there are, the thumb stays at least 17 pixels long.
    const int length = std::max(kScrollBarWidth, track / rows);
    const int top = bar.top + kScrollBarWidth + (track - length) * m_scrollValue / std::max(1, m_arrangement.scrollMax);
    return CRect(bar.left, top, bar.right, top + length);
}

void CThumbSheet::DrawScrollBar(CDC& dc) const
{
    const CRect bar = ScrollBarRect();
    if ((bar.Width() <= 0)) return;
    dc.FillSolidRect(bar, RGB(230, 230, 230));
    dc.FillSolidRect(CRect(bar.left, bar.top, bar.right, bar.top + kScrollBarWidth), GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(CRect(bar.left, bar.bottom - kScrollBarWidth, bar.right, bar.bottom), GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(ScrollThumbRect(), GetSysColor(COLOR_BTNSHADOW));
    // The arrows: small triangles of rows.
    const int middle = bar.left + kScrollBarWidth / 2;
    // Each pass draws one line of both arrows, 1, 3, 5 and 7 pixels wide, working inwards from the
    // tips that point to the bar's ends.
    for (int i = 0; i < 4; ++i) {
        dc.FillSolidRect(middle - i, bar.top + 6 + i, 2 * i + 1, 1, GetSysColor(COLOR_BTNTEXT));
        dc.FillSolidRect(middle - i, bar.bottom - 7 - i, 2 * i + 1, 1, GetSysColor(COLOR_BTNTEXT));
    }
}

void CThumbSheet::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
    CFont font;
    font.CreatePointFont(90, "ＭＳ Ｐゴシック");
    CFont* previous = dc.SelectObject(&font);
    for (int k = 0; k < GetCount(); ++k) {
        const SheetCell& cell = m_arrangement.cells[size_t(k)];
        if (cell.visible) DrawCell(dc, k, Pixels(cell.left), Pixels(cell.top + kSheetTop));
    }
    // The font is destroyed before the device context, so it must be deselected first.
    dc.SelectObject(previous);
    DrawScrollBar(dc);
}

void CThumbSheet::OnLButtonDown(UINT, CPoint point)
{
    // Takes the focus so that the scrolling keys reach the sheet.
    SetFocus();
    const CRect bar = ScrollBarRect();
    if (bar.PtInRect(point)) {
        // The arrows and the track above or below the thumb move one row.
        if (point.y < ScrollThumbRect().top) OnKeyDown(kVkUp, 1, 0);
        else if (point.y >= ScrollThumbRect().bottom) OnKeyDown(kVkDown, 1, 0);
        // Clicks on the bar end here, so they never change the selection; one on the thumb itself
        // does nothing.
        return;
    }
    const int hit = HitTest(point);
    if (hit >= 0) Select(hit);
}

void CThumbSheet::OnMouseMove(UINT flags, CPoint point)
{
    // A drag needs the left button held and the pointer still over the selected thumbnail, which
    // OnLButtonDown has just selected. There is no minimum distance.
    if (!m_dragOut || !(flags & MK_LBUTTON) || m_selected < 0 || HitTest(point) != m_selected) return;
    COleDataSource source;
    OfferThumb(m_selected, source);
    // Nothing happens to the file whatever the target does with it.
    source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_LINK, this);
}

void CThumbSheet::OfferThumb(int index, COleDataSource& source) const
{
    // Both callbacks capture this copy of the path, so they do not depend on the thumbnail still
    // being in the sheet when the target asks for the data.
    const CString path = GetThumb(index).path;
    source.DelayRenderData(CF_HDROP, [path] {
        std::vector<BYTE> list(path.begin(), path.end());
        list.push_back(0);
        return list;
    });
    source.DelayRenderData(CF_DIB, [path] {
        CImageBitmap picture;
        std::vector<BYTE> file;
        if (LoadPictureFile(path, picture)) picture.EncodeBmp(file);
        return file;
    });
}

void CThumbSheet::OnLButtonDblClk(UINT, CPoint point)
{
    const int hit = HitTest(point);
    if (hit >= 0 && OnOpen) OnOpen(hit);
}

void CThumbSheet::OnRButtonUp(UINT, CPoint point)
{
    const int hit = HitTest(point);
    if (hit < 0) return;
    // Selecting first lets OnSelected run before the popup opens.
    Select(hit);
    CPoint screen = point;
    ClientToScreen(&screen);
    if (OnPopup) OnPopup(hit, screen);
}

// The page keys also move by a single row.
void CThumbSheet::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == kVkUp || nChar == kVkPrior) {
        if (m_scrollValue > 0) SetScrollValue(m_scrollValue - 1);
    } else if (nChar == kVkDown || nChar == kVkNext) {
        if (m_scrollValue < m_arrangement.scrollMax) SetScrollValue(m_scrollValue + 1);
    }
}

BOOL CThumbSheet::OnMouseWheel(UINT, short delta, CPoint)
{
    // Each wheel message moves one row, whatever the size of its delta.
    OnKeyDown(delta > 0 ? kVkUp : kVkDown, 1, 0);
    return TRUE;
}

// A new size can change both the cell layout and the need for a scroll bar.
void CThumbSheet::OnSize(UINT, int, int)
{
    Arrange();
}
