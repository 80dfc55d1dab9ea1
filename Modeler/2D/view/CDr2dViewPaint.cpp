// The 2D view's drawing: background, grid, paper outline, rulers and the display list; the view
// operations over CDr2dViewTransform; single primitives painted straight into the window; picking.
#include "2D/CDr2dView.h"

#include "AfxRes.h"

#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "CDr2dViewTransform.h"
#include "DisplaySelection.h"
#include "Font.h"
#include "Gdi.h"
#include "Screens.h"
#include "WinApp.h"
#include "WindowDC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr int kRulerBottom = 25;   // the bottom ruler's base line above the bottom edge
constexpr int kRulerLeft = 40;     // the left ruler's base line
// Grid dots closer together than this are not drawn: a pitch of 10 at zoom 0.4 gives 4 pixels, so
// no grid.
constexpr double kMinGridPixels = 5.0;

// The value cut down to a whole multiple of the pitch where it is off by more than 1e-6.
double FloorToPitch(double value, double pitch)
{
    // Floor goes down for negative values as well: with pitch 10, 27 gives 20 and -3 gives -10.
    // The pitch must not be zero.
    const double cut = std::floor(value / pitch) * pitch;
    return std::fabs(value - cut) > 1e-6 ? cut : value;
}

}  // namespace

// Draws what OnDraw draws, in order.
class CDr2dViewPainter {
public:
    // Holds references only, so a painter must not outlive the DrawWindow call that makes it.
    CDr2dViewPainter(CDr2dView& view, CDC& dc) : m_view(view), m_dc(dc), m_list(view.m_displayList) {}

    void Grid()
    {
        const DisplaySettings& display = g_cDr2dObj.m_display;
        double pitch = display.gridPitch;
        m_view.ScaleFromLayer(&pitch);
        // Guards the division in FloorToPitch and the loops below, which would never end with a
        // pitch of zero.
        if (pitch <= 1e-6) return;
        // In drawing units with y upwards, so top is the lowest visible y and bottom the highest.
        const RECT& visible = m_list.GetVisibleRect();
        const double ox = m_list.GetGridOriginX();
        const double oy = m_list.GetGridOriginY();
        // Cut relative to the grid origin and then shifted back: left 103, origin 5 and pitch 10
        // give 98, then 90, then 95.
        const double sx = FloorToPitch(visible.left - ox, pitch) + ox;
        const double sy = FloorToPitch(visible.top - oy, pitch) + oy;
        // Set before the early return, so the display list has the current grid reference even
        // when no dots are drawn.
        m_list.SetGridReference(sx, sy, pitch);
        // Besides the setting, two cases leave the dots out: a grid too dense to read and a drag
        // in progress, where each step repaints. The limit of 5 pixels also bounds the loops, to
        // about 83,000 dots in a window of 1920 by 1080.
        if (!display.gridDisp || pitch * m_list.GetZoom() < kMinGridPixels || m_view.m_bPanned) return;
        CPen pen;
        pen.CreatePen(PS_SOLID, 0, display.grid);
        CPen* old = m_dc.SelectObject(&pen);
        for (double x = sx; x <= visible.right; x += pitch)
            for (double y = sy; y <= visible.bottom; y += pitch) {
                const POINT p = m_list.WorldToScreen(CDR2D_DisplayPoint(x, y));
                m_dc.MoveTo(p.x, p.y);
                // A line one pixel long makes the dot, as LineTo leaves out its end point.
                m_dc.LineTo(p.x + 1, p.y);
            }
        m_dc.SelectObject(old);
    }

    void Paper(COLORREF colour)
    {
        const CDr2dDoc* pDoc = m_view.GetDocument();
        if (!pDoc) return;
        const CDR2D_Kernel& kernel = const_cast<CDr2dDoc*>(pDoc)->GetKernel();
        const double w = kernel.GetPaperWidth() * kernel.GetScale();
        const double h = kernel.GetPaperHeight() * kernel.GetScale();
        // The paper's corner is the drawing's zero point. The first corner is repeated because
        // Polyline does not close the figure by itself.
        const POINT corners[5] = {m_list.WorldToScreen({0, 0}), m_list.WorldToScreen({w, 0}),
                                  m_list.WorldToScreen({w, h}), m_list.WorldToScreen({0, h}),
                                  m_list.WorldToScreen({0, 0})};
        CPen pen;
        pen.CreatePen(PS_SOLID, 0, colour);
        CPen* old = m_dc.SelectObject(&pen);
        m_dc.Polyline(corners, 5);
        m_dc.SelectObject(old);
    }

    void Rulers()
    {
        const DisplaySettings& display = g_cDr2dObj.m_display;
        CRect client;
        m_view.GetClientRect(&client);
        // Client coordinates grow downwards, so the base line lies 25 pixels above the bottom
        // edge.
        const int base = client.bottom - kRulerBottom;
        CPen pen;
        pen.CreatePen(PS_SOLID, 0, display.scale);
        CPen* old = m_dc.SelectObject(&pen);
        m_dc.MoveTo(0, base);
        m_dc.LineTo(client.right, base);
        m_dc.MoveTo(kRulerLeft, 0);
        m_dc.LineTo(kRulerLeft, client.bottom);
        double m = display.scalePitch;
        // Without a usable pitch only the two base lines are drawn; Ticks divides by it.
        if (m > 1e-6) {
            m_view.ScaleFromLayer(&m);
            Ticks(client, base, m);
        }
        m_dc.SelectObject(old);
    }

private:
    void Ticks(const CRect& client, int base, double m)
    {
        const RECT& visible = m_list.GetVisibleRect();
        const double ox = m_list.GetGridOriginX();
        const double oy = m_list.GetGridOriginY();
        // The visible range in whole pitches from the grid origin; as in Grid, visible.top is the
        // lower y.
        const double left = std::floor((visible.left - ox) / m) * m;
        const double right = std::floor((visible.right - ox) / m) * m;
        const double bottom = std::floor((visible.top - oy) / m) * m;
        const double top = std::floor((visible.bottom - oy) / m) * m;
        // The shorter side decides, so both rulers get the same spacing.
        const double e = std::min(right - left, top - bottom);
        const double a = CDr2dViewTransform::RulerLabelStep(e, m);
        // Above 50 pitches, ticks stand only at the label step and each has a label. Otherwise
        // each pitch has a tick and every a / m th a label: with m = 10 and a = 50, e = 300 gives
        // ticks every 10 and labels every 50, e = 800 ticks only every 50.
        const bool dense = e / m > 50;
        const double tick = dense ? a : m;
        // At least 1, because i % every below would divide by zero if the label step were smaller
        // than the pitch.
        const int every = dense ? 1 : std::max(1, int(a / m));
        CFont font;
        // The size is in tenths of a point, so this is 8 point.
        font.CreatePointFont(80, "ＭＳ ゴシック");
        CFont* oldFont = m_dc.SelectObject(&font);
        m_dc.SetTextColor(g_cDr2dObj.m_display.scale);
        m_dc.SetBkMode(TRANSPARENT);
        // Takes the value by copy, since MillimetreToUnit changes it in place.
        const auto label = [](double value) {
            g_cDr2dObj.MillimetreToUnit(value);
            char text[64];
            std::snprintf(text, sizeof text, "%g", value);
            return CString(text);
        };
        // Bottom ruler: from 0 to the right, then from 0 to the left.
        m_dc.SetTextAlign(TA_CENTER | TA_TOP);
        // Side 0 counts from 0 and side 1 from 1, so the zero tick is not drawn twice.
        for (int side = 0; side < 2; ++side)
            for (long i = side; ; ++i) {
                const double value = (side ? -1 : 1) * i * tick;
                // The origin is added for the position only; the label shows the distance from it.
                const int x = m_list.WorldToScreen(CDR2D_DisplayPoint(value + ox, oy)).x;
                // Each side stops at the window edge it runs towards. The count limit ends the
                // loop if the ticks hardly advance on the screen.
                if ((side == 0 && x > client.right) || (side == 1 && x < 0) || i > 100000) break;
                // Skipped, not ended: with the origin left of the window, the ticks to the right
                // come into view only later.
                if (x <= kRulerLeft) continue;
                m_dc.MoveTo(x, base);
                m_dc.LineTo(x, base + 5);
                if (i % every == 0) m_dc.TextOut(x, client.bottom - 20, label(value));
            }
        // Left ruler: from 0 to the top, then from 0 to the bottom.
        m_dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        for (int side = 0; side < 2; ++side)
            for (long i = side; ; ++i) {
                const double value = (side ? -1 : 1) * i * tick;
                // Screen y falls as the value rises, so side 0 ends at the top edge and side 1 at
                // the bottom.
                const int y = m_list.WorldToScreen(CDR2D_DisplayPoint(ox, value + oy)).y;
                if ((side == 0 && y < 0) || (side == 1 && y > client.bottom) || i > 100000) break;
                if (y >= base) continue;
                m_dc.MoveTo(kRulerLeft, y);
                m_dc.LineTo(kRulerLeft - 5, y);
                if (i % every == 0) m_dc.TextOut(kRulerLeft, y, label(value));
            }
        // The local font must be out of the DC before it is destroyed.
        m_dc.SelectObject(oldFont);
    }

    CDr2dView& m_view;
    CDC& m_dc;
    CDR2D_DisplayList& m_list;
};

namespace {

// Input waiting in the queue that a long drawing gives way to; bAnyMove counts every mouse move and a
// right-button press, else only a move with the right button held.
bool InputWaits(bool bAnyMove)
{
    return AfxFindQueuedMessage(nullptr, [bAnyMove](const MSG& msg) {
        switch (msg.message) {
        case WM_MOUSEMOVE: return bAnyMove || (msg.wParam & MK_RBUTTON) != 0;
        case WM_RBUTTONDOWN: return bAnyMove;
        case WM_MOUSEWHEEL: return true;
        case WM_KEYDOWN:
            // Keys that cancel or move the view. The four arrow keys have consecutive codes from
            // VK_LEFT to VK_DOWN.
            return msg.wParam == VK_ESCAPE || msg.wParam == VK_PRIOR || msg.wParam == VK_NEXT ||
                   (msg.wParam >= VK_LEFT && msg.wParam <= VK_DOWN);
        // For a click outside the client area wParam holds the hit-test code; only the scroll bars
        // count.
        case WM_NCLBUTTONDOWN: return msg.wParam == HTHSCROLL || msg.wParam == HTVSCROLL;
        default: return false;
        }
    }) != FALSE;
}

}  // namespace

BOOL CDr2dView::PendingViewInput() const
{
    // Plain mouse moves do not count here, otherwise a long drawing could hardly finish while the
    // mouse is moving.
    return InputWaits(false);
}

BOOL CDr2dView::PendingInput() const
{
    // The wider test, which DrawWindow uses for the feedback primitives: there any mouse move is
    // enough.
    return InputWaits(true);
}

void CDr2dView::OnDraw(CDC* pDC)
{
    if (!m_bPreview) {
        DrawWindow(pDC);
        return;
    }
    // An open preview keeps the display list at the page's mapping; the window draws at its own meanwhile.
    const Geo2dMatrix page = m_displayList.GetScreenMatrix();
    // Everything changed here for the window has to be put back below, or the preview page would
    // go on with the window's mapping.
    const int turned = m_displayList.IsQuarterTurn();
    // Stores the print flag and clears it in one step, so the window keeps its colours during the
    // preview.
    const int black = std::exchange(g_cDr2dObj.m_bMonochromePrint, 0);
    // m_matSaved holds the window's own mapping while the preview is open.
    m_displayList.SetScreenMatrix(m_matSaved);
    m_displayList.SetQuarterTurn(0);
    DrawWindow(pDC);
    m_displayList.SetScreenMatrix(page);
    m_displayList.SetQuarterTurn(turned);
    g_cDr2dObj.m_bMonochromePrint = black;
}

void CDr2dView::DrawWindow(CDC* pDC)
{
    const DisplaySettings& display = g_cDr2dObj.m_display;
    CRect client;
    GetClientRect(&client);
    const int mode = pDC->SetROP2(R2_COPYPEN);
    // Covers the whole client area, which the repaint requests with Invalidate(FALSE) rely on.
    pDC->FillSolidRect(client, display.back);
    pDC->SetBkColor(display.back);
    CDr2dViewPainter painter(*this, *pDC);
    // Called even with the grid switched off, because it also sets the grid reference of the
    // display list.
    painter.Grid();
    if (display.sheetDisp) painter.Paper(display.sheet);
    if (display.scaleDisp) painter.Rulers();
    // Only the window's drawing gives way to waiting input; printouts and pictures draw the whole list.
    m_displayList.SetPendingInputCheck([this] { return PendingViewInput() != FALSE; });
    m_displayList.Draw(pDC, GetLineTypeScale());
    // Removed straight after drawing, since the display list is also drawn for other targets and
    // would keep the check.
    m_displayList.SetPendingInputCheck(nullptr);
    pDC->SetROP2(mode);
    if (IsActive())
        if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->RestoreRubberBand();
    m_displayList.GetFeedback().Draw(pDC);
    m_displayList.GetFeedback().DrawPrimitives(pDC, &m_displayList, [this] { return PendingInput() != FALSE; });
    if (!IsActive()) return;
    // The fill has removed the cross as well; with the flag still set, the next mouse move would
    // XOR a stray one.
    m_bCrossShown = 0;
    if (CommandRuns() && !m_bPanned) {
        // Drawn last, so that the second XOR restores the finished picture. It stands at the last
        // mouse position, which becomes the cross position.
        DrawCross(pDC, m_nMouseX, m_nMouseY);
        m_nCrossX = m_nMouseX;
        m_nCrossY = m_nMouseY;
        m_bCrossShown = 1;
    }
}

double CDr2dView::GetLineTypeScale() const
{
    // Mode 2 alone scales line types with the drawing. DrawWindow and PaintPrimitive both ask
    // here, so a primitive painted singly matches the full repaint.
    if (g_cDr2dObj.m_display.lineTypeMode != 2) return 1.0;
    const CDr2dDoc* pDoc = GetDocument();
    return pDoc ? const_cast<CDr2dDoc*>(pDoc)->GetKernel().GetScale() : 1.0;
}

// ---- view operations

BOOL CDr2dView::ZoomToPaper() { return AfterViewChange(Transform().ZoomToPaper()); }
// The operations here share one pattern: the transform changes the display list and reports
// whether anything changed, and AfterViewChange repaints on TRUE and passes the result on.
BOOL CDr2dView::ZoomExtents() { return AfterViewChange(Transform().ZoomExtents()); }
BOOL CDr2dView::ZoomPrevious() { return AfterViewChange(Transform().ZoomPrevious()); }
BOOL CDr2dView::ScrollView(UINT nId) { return AfterViewChange(Transform().ScrollView(nId)); }
BOOL CDr2dView::ZoomToRect(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return AfterViewChange(Transform().ZoomToRect(a, b));
}
BOOL CDr2dView::PanByPoints(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return AfterViewChange(Transform().PanByPoints(a, b));
}

BOOL CDr2dView::DrawingPointAt(CPoint screen, CDR2D_DisplayPoint* pOut) const
{
    // Works on the by-value copy of the point. Outside the client area pOut stays unset, so
    // callers must look at the result first.
    ScreenToClient(&screen);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(screen)) return FALSE;
    m_displayList.ScreenToWorld(screen.x, screen.y, pOut);
    return TRUE;
}

BOOL CDr2dView::ZoomIn(UINT nId)
{
    CPoint cursor;
    // Called with a command id only, so the mouse position is fetched here; outside the window the
    // zoom gets no point.
    GetCursorPos(&cursor);
    CDR2D_DisplayPoint point;
    const BOOL inside = DrawingPointAt(cursor, &point);
    return AfterViewChange(Transform().ZoomIn(nId, inside ? &point : nullptr));
}

BOOL CDr2dView::ZoomOut(UINT nId)
{
    CPoint cursor;
    GetCursorPos(&cursor);
    CDR2D_DisplayPoint point;
    const BOOL inside = DrawingPointAt(cursor, &point);
    return AfterViewChange(Transform().ZoomOut(nId, inside ? &point : nullptr));
}

// Transform is not const because it takes the display list by reference, hence the cast in these
// two const methods.
void CDr2dView::ScaleToLayer(double* pValue) const { const_cast<CDr2dView*>(this)->Transform().ScaleToLayer(pValue); }
void CDr2dView::ScaleFromLayer(double* pValue) const
{
    const_cast<CDr2dView*>(this)->Transform().ScaleFromLayer(pValue);
}

BOOL CDr2dView::RunViewOperation(CView* pView, UINT nId)
{
    auto* view = dynamic_cast<CDr2dView*>(pView);
    // FALSE means the view or the id is not one for here. TRUE means the id was recognised, even
    // if the view did not change.
    if (!view) return FALSE;
    switch (nId) {
    case 37503: view->Invalidate(FALSE); return TRUE;
    case 37504: view->ZoomToPaper(); return TRUE;
    case 37505: view->ZoomPrevious(); return TRUE;
    case 37506: case 37510: view->ZoomIn(nId); return TRUE;
    case 37507: case 37511: view->ZoomOut(nId); return TRUE;
    case 37509: view->ZoomExtents(); return TRUE;
    default:
        // 37512 to 37519 are the scroll ids; others without a case, such as 37508, end in FALSE.
        if (nId < 37512 || nId > 37519) return FALSE;
        view->ScrollView(nId);
        return TRUE;
    }
}

// ---- single primitives

void CDr2dView::PaintPrimitive(CDR2D_DisplayPrim* pPrim, int nMode)
{
    // Paints at once, outside WM_PAINT, and leaves the rest of the window as it is. Mix mode and
    // background match DrawWindow. The callers have already checked the primitive and the window.
    CClientDC dc(this);
    dc.SetROP2(R2_COPYPEN);
    dc.SetBkColor(g_cDr2dObj.m_display.back);
    pPrim->DrawWithState(&dc, &m_displayList, nMode, GetLineTypeScale());
}

BOOL CDr2dView::DrawEntity(CDR2D_DisplayPrim* pPrim, int nMode)
{
    if (!pPrim || !m_hWnd) return FALSE;
    // Uses the caller's mode instead of the primitive's state, and does not add the primitive to
    // the display list.
    PaintPrimitive(pPrim, nMode);
    return TRUE;
}

BOOL CDr2dView::DrawEntityList(const CObList* pList, int nMode)
{
    if (!pList || !m_hWnd) return FALSE;
    for (POSITION position = pList->GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(pList->GetNext(position))) PaintPrimitive(pPrim, nMode);
    return TRUE;
}

BOOL CDr2dView::ShowAddedPrimitive(CDR2D_DisplayPrim* pPrim)
{
    if (!pPrim || !m_hWnd) return FALSE;
    // Added to the list for later repaints and painted singly now, which saves redrawing the whole
    // list.
    m_displayList.AddPrim(pPrim);
    PaintPrimitive(pPrim, pPrim->GetState());
    return TRUE;
}

BOOL CDr2dView::ShowAddedEntity(CDR2D_Entity* pEntity)
{
    if (!pEntity || !m_hWnd) return FALSE;
    // The primitive is asked for only after AddToDisplayList has run. Without a window the method
    // returns earlier, so nothing is added then.
    if (!pEntity->AddToDisplayList(&m_displayList) || !pEntity->GetDisplayPrim()) return FALSE;
    PaintPrimitive(pEntity->GetDisplayPrim(), pEntity->GetDisplayPrim()->GetState());
    return TRUE;
}

BOOL CDr2dView::RedrawEntity(CDR2D_DisplayPrim* pPrim)
{
    if (!pPrim || !m_hWnd) return FALSE;
    PaintPrimitive(pPrim, pPrim->GetState());
    // A group's members have primitives of their own, so they are painted after it; the recursion
    // reaches nested groups too.
    if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pPrim->GetEntity()))
        for (CDR2D_Entity* pChild : pGroup->GetChildren())
            if (pChild->GetDisplayPrim()) RedrawEntity(pChild->GetDisplayPrim());
    return TRUE;
}

BOOL CDr2dView::WipeEntity(CDR2D_Entity* pEntity)
{
    if (!pEntity || !pEntity->GetDisplayPrim() || !m_hWnd) return FALSE;
    // Paints in the state the primitive has at this moment, so a caller sets that state first.
    // Unlike RedrawEntity it does not go into a group's members.
    PaintPrimitive(pEntity->GetDisplayPrim(), pEntity->GetDisplayPrim()->GetState());
    return TRUE;
}

// ---- picking

int CDr2dView::SnapPoint(int x, int y, int nMode, CDR2D_DisplayPoint* pOut, CDR2D_Entity** ppEntity,
                         BOOL bShowCursor)
{
    const CDr2dDoc* pDoc = GetDocument();
    // The paper size in drawing units goes into the snap; without a document it stays 0 by 0.
    double w = 0, h = 0;
    if (pDoc) {
        const CDR2D_Kernel& kernel = const_cast<CDr2dDoc*>(pDoc)->GetKernel();
        w = kernel.GetPaperWidth() * kernel.GetScale();
        h = kernel.GetPaperHeight() * kernel.GetScale();
    }
    int kind = 0;
    const int found = m_displayList.SnapPoint(x, y, nMode, pOut, w, h, ppEntity, &kind);
    // kind comes back from the display list and serves directly as the cursor resource id. On a
    // miss the cursor is left to the caller, as OnTimer does.
    if (found && bShowCursor)
        if (CWinApp* app = AfxGetApp()) ::SetCursor(app->LoadCursor(UINT(kind)));
    return found;
}

CDR2D_Entity* CDr2dView::PickNearestEntity(int x, int y, CDR2D_DisplayPoint* pOut, int nLayerKind) const
{
    // Plain picking: unlike SnapPoint it needs no paper size and does not touch the cursor.
    return m_displayList.PickNearestEntity(x, y, pOut, nLayerKind);
}

int CDr2dView::CollectInRectangle(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b, int nFlags,
                                  int nTestMode, std::vector<CDR2D_Entity*>& found, int nLayerKind) const
{
    return m_displayList.CollectInRectangle(a, b, nFlags, nTestMode, found, nLayerKind);
}

int CDr2dView::ExpandSelection(const CObList& selection, std::vector<CDR2D_Entity*>& entities, int bNested)
{
    return ExpandDisplaySelection(selection, entities, bNested);
}
