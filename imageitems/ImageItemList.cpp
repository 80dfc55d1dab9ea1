/*
 * Turns mouse drags into rubber rectangles for a group of picture objects. Adding an object copies
 * its rectangle into a base that the drag functions never alter; every drag step computes the
 * rubber rectangle afresh from that base and the anchor set at the start, so rounding does not
 * build up. BeginMove or BeginResize therefore has to come before the matching drag calls.
 * Rectangles and drag points are in picture pixels, while hit testing and drawing work in screen
 * pixels and convert with the scale.
 */
#include "ImageItemList.h"

#include "Gdi.h"
#include "SceneryBitmap.h"
#include "TextFrame.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kHitHalf = 5;      // hit squares: ±5 screen pixels, right and bottom excluded
constexpr int kHandleHalf = 4;   // drawn handles: 8 × 8
constexpr COLORREF kRubberBack = RGB(32, 32, 32);

RECT ToRect(const CRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Swaps crossed edges, which appear when a handle is dragged past the opposite side.
RECT Normalised(RECT rect)
{
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
    return rect;
}

// Scale is picture pixels per screen pixel, hence the division: at scale 2.0 a picture edge at 301
// lands on screen pixel 150, the fraction dropped.
RECT OnScreen(const RECT& rect, double scale)
{
    return {LONG(rect.left / scale), LONG(rect.top / scale), LONG(rect.right / scale), LONG(rect.bottom / scale)};
}

RECT Scrolled(const RECT& rect, POINT scroll)
{
    return {rect.left - scroll.x, rect.top - scroll.y, rect.right - scroll.x, rect.bottom - scroll.y};
}

// The nine handle points of a screen rectangle in code order.
std::array<std::pair<int, POINT>, 9> HandlePoints(const RECT& screen)
{
    const LONG cx = (screen.left + screen.right) / 2;
    const LONG cy = (screen.top + screen.bottom) / 2;
    return {{{hitTopLeft, {screen.left, screen.top}},
             {hitTop, {cx, screen.top}},
             {hitTopRight, {screen.right, screen.top}},
             {hitLeft, {screen.left, cy}},
             {hitCentre, {cx, cy}},
             {hitRight, {screen.right, cy}},
             {hitBottomLeft, {screen.left, screen.bottom}},
             {hitBottom, {cx, screen.bottom}},
             {hitBottomRight, {screen.right, screen.bottom}}}};
}

}  // namespace

void CImageItem::Resize(int dx, int dy)
{
    const RECT& base = m_rcBase;
    RECT rubber = base;
    const int handle = m_nHandle;
    // Handle codes are single bits, so one mask tests a whole side. A corner is in two groups and
    // moves two edges; the centre is in none and leaves the rectangle unchanged.
    if (handle & (hitTopLeft | hitTop | hitTopRight)) rubber.top += dy;
    if (handle & (hitBottomLeft | hitBottom | hitBottomRight)) rubber.bottom += dy;
    if (handle & (hitTopLeft | hitLeft | hitBottomLeft)) rubber.left += dx;
    if (handle & (hitTopRight | hitRight | hitBottomRight)) rubber.right += dx;
    if (m_bKeepAspect && handle != hitCentre) {
        const LONG width = base.right - base.left;
        const LONG height = base.bottom - base.top;
        // Height over width of the base; a base without width or height counts as square, which
        // avoids dividing by zero.
        const double ratio = width == 0 || height == 0 ? 1.0 : double(height) / double(width);
        const LONG centreX = (base.left + base.right) / 2;
        const LONG centreY = (base.top + base.bottom) / 2;
        const double newHeight = rubber.bottom - rubber.top;
        const double newWidth = rubber.right - rubber.left;
        switch (handle) {
        // At a corner the height leads and the horizontal drag is overwritten. A 200 × 100 base at
        // the origin has ratio 0.5; pulling its bottom right corner down by 50 gives height 150
        // and a right edge at 150 / 0.5 = 300.
        case hitTopLeft:
        case hitBottomLeft: rubber.left = LONG(base.right - newHeight / ratio); break;
        case hitTopRight:
        case hitBottomRight: rubber.right = LONG(base.left + newHeight / ratio); break;
        case hitTop:
        case hitBottom: {
            // The width follows the new height and spreads evenly about the base's centre, so both
            // side edges move.
            const double half = newHeight / ratio * 0.5;
            rubber.left = centreX - LONG(half);
            rubber.right = centreX + LONG(half);
            break;
        }
        case hitLeft:
        case hitRight: {
            // Here the width leads and the height grows or shrinks about the vertical centre.
            const double half = newWidth * ratio * 0.5;
            rubber.top = centreY - LONG(half);
            rubber.bottom = centreY + LONG(half);
            break;
        }
        default: break;
        }
    }
    // Normalised last, because the aspect step needs signed sizes: a height of -50 at ratio 0.5
    // gives a width of -100, so the rectangle flips both ways together.
    m_rcRubber = Normalised(rubber);
}

// Frees the items only. A list that owns its objects has to call ClearWithObjects first.
CImageItemList::~CImageItemList() = default;

void CImageItemList::AddFrame(CTextFrame* frame)
{
    auto item = std::make_unique<CImageItem>();
    item->m_pFrame = frame;
    // A snapshot: if the frame's rectangle changes later, the item has to be added again to follow
    // it.
    item->m_rcBase = ToRect(frame->GetFrameRect());
    item->m_rcRubber = item->m_rcBase;
    m_items.push_back(std::move(item));
}

void CImageItemList::AddScenery(CSceneryBitmap* scenery)
{
    auto item = std::make_unique<CImageItem>();
    item->m_pScenery = scenery;
    item->m_rcBase = scenery->m_rect;
    item->m_rcRubber = item->m_rcBase;
    item->m_bKeepAspect = scenery->m_bKeepAspect;
    m_items.push_back(std::move(item));
}

CImageItem* CImageItemList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount()) return nullptr;
    return m_items[size_t(index)].get();
}

int CImageItemList::CountFrames() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](const auto& item) { return item->m_pFrame; }));
}

BOOL CImageItemList::ContainsFrame(const CTextFrame* frame) const
{
    return std::any_of(m_items.begin(), m_items.end(), [frame](const auto& item) { return item->m_pFrame == frame; });
}

int CImageItemList::CountScenery() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](const auto& item) { return item->m_pScenery; }));
}

BOOL CImageItemList::ContainsScenery(const CSceneryBitmap* scenery) const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [scenery](const auto& item) { return item->m_pScenery == scenery; });
}

void CImageItemList::Clear()
{
    m_items.clear();
}

void CImageItemList::ClearWithObjects()
{
    for (auto& item : m_items) {
        // An item normally holds one of the two, and deleting null does nothing. An object may be
        // in the list only once, or it would be deleted twice.
        delete item->m_pFrame;
        delete item->m_pScenery;
    }
    m_items.clear();
}

void CImageItemList::BeginMove(POINT point)
{
    for (auto& item : m_items) item->m_ptAnchor = point;
}

void CImageItemList::DragMove(POINT point)
{
    for (auto& item : m_items) {
        const LONG dx = point.x - item->m_ptAnchor.x;
        const LONG dy = point.y - item->m_ptAnchor.y;
        const RECT& base = item->m_rcBase;
        item->m_rcRubber = {base.left + dx, base.top + dy, base.right + dx, base.bottom + dy};
    }
}

void CImageItemList::BeginResize(POINT point, int handle)
{
    for (auto& item : m_items) {
        item->m_ptAnchor = point;
        item->m_nHandle = handle;
    }
}

void CImageItemList::DragResize(POINT point)
{
    for (auto& item : m_items) item->Resize(point.x - item->m_ptAnchor.x, point.y - item->m_ptAnchor.y);
}

// All handles are tried before any interior, so a handle of a later item wins over the inside of
// an earlier one. Where handles of a small item overlap, the first in code order wins. No scroll
// is taken off here, so the point has to be counted from the picture's top left corner.
int CImageItemList::HitTest(POINT point, double scale) const
{
    for (const auto& item : m_items) {
        for (const auto& [code, at] : HandlePoints(OnScreen(item->m_rcBase, scale))) {
            // A handle at x = 100 is hit from 95 to 104.
            if (point.x >= at.x - kHitHalf && point.x < at.x + kHitHalf && point.y >= at.y - kHitHalf &&
                point.y < at.y + kHitHalf)
                return code;
        }
    }
    // The interior test goes the other way, from screen to picture: at scale 2.0, screen x 30 is
    // picture x 60.
    const LONG x = LONG(point.x * scale);
    const LONG y = LONG(point.y * scale);
    for (const auto& item : m_items) {
        const RECT& base = item->m_rcBase;
        if (x >= base.left && x < base.right && y >= base.top && y < base.bottom) return hitInside;
    }
    return hitNone;
}

// To erase an outline, call this again with the same rubber rectangles, scale and scroll, before
// the next drag step changes them.
void CImageItemList::DrawRubber(CDC* dc, double scale, POINT scroll) const
{
    CPen pen;
    pen.CreatePen(PS_DOT, 0, RGB(255, 255, 255));
    CPen* oldPen = dc->SelectObject(&pen);
    // Without a fill, only the outline is combined with the picture.
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    const int oldRop = dc->SetROP2(R2_XORPEN);
    // Opaque mode makes the gaps between the dots take part in the XOR too, with the background
    // colour.
    const int oldMode = dc->SetBkMode(OPAQUE);
    const COLORREF oldBack = dc->SetBkColor(kRubberBack);
    for (const auto& item : m_items) {
        const RECT screen = Scrolled(OnScreen(item->m_rcRubber, scale), scroll);
        dc->Rectangle(screen.left, screen.top, screen.right, screen.bottom);
    }
    dc->SetBkColor(oldBack);
    dc->SetBkMode(oldMode);
    dc->SetROP2(oldRop);
    dc->SelectObject(oldBrush);
    // The pen is local, so it has to leave the DC before it is destroyed.
    dc->SelectObject(oldPen);
}

void CImageItemList::DrawHandles(CDC* dc, double scale, POINT scroll) const
{
    CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
    CGdiObject* oldBrush = dc->SelectStockObject(WHITE_BRUSH);
    // Handles are painted over the picture, so drawing them twice does not remove them. They sit
    // on the base rectangle and stay put while the rubber one moves.
    const int oldRop = dc->SetROP2(R2_COPYPEN);
    for (const auto& item : m_items) {
        for (const auto& [code, at] : HandlePoints(Scrolled(OnScreen(item->m_rcBase, scale), scroll)))
            dc->Rectangle(at.x - kHandleHalf, at.y - kHandleHalf, at.x + kHandleHalf, at.y + kHandleHalf);
    }
    dc->SetROP2(oldRop);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}
