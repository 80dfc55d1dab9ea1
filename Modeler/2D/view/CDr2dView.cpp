/*
 * Turns window messages into input for the current 2D command and into changes of the view held in
 * m_displayList. Creation and focus make a view the active one in g_cDr2dObj, and mouse, key and
 * popup input reaches the command only while IsActive holds. View changes go through a temporary
 * CDr2dViewTransform and then AfterViewChange, which asks for the repaint. The cursor cross is
 * drawn by XOR, so m_bCrossShown, m_nCrossX and m_nCrossY have to match what is on the screen;
 * code that expects a repaint clears the flag instead of erasing.
 */
#include "2D/CDr2dView.h"

#include "AfxRes.h"

#include "2D/CChildFrame2D.h"
#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dObj.h"
#include "CDr2dViewTransform.h"
#include "CSheet2DDim.h"
#include "2D/CValueInputWnd2D.h"
#include "Lib/Coord.h"
#include "Gdi.h"
#include "shell/MainFrame.h"
#include "shell/ModelerAppServices.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManagerEx.h"
#include "WindowDC.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CDr2dView, CView)

BEGIN_MESSAGE_MAP(CDr2dView, CView)
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SIZE()
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint2D)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect2D)
    ON_WM_TIMER()
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview2D)
    ON_COMMAND_RANGE(50001, 50022, OnPopupItem)
    ON_COMMAND(37640, OnPrintAll)
    ON_COMMAND(37641, OnCloseAll)
END_MESSAGE_MAP()

namespace {

// Timer ids within this window; OnTimer tells the two timers apart by them.
constexpr UINT_PTR kSnapTimer = 3;
constexpr UINT_PTR kWheelTimer = 4;
// Milliseconds. Wheel turns closer together than this count as one burst.
constexpr UINT kWheelBurst = 500;
// Arm length in pixels on each side of the centre pixel, so the short cross is 33 pixels wide.
constexpr int kCrossArm = 16;
constexpr int kDrawingCursor = 12;
constexpr int kArrowCursor = 2;

}  // namespace

CDr2dView::CDr2dView()
{
    // From starts at the largest double and to at zero, so from lies beyond to on both axes until
    // something sets them.
    m_ptPrintFrom.Set(1.7976931348623157e308, 1.7976931348623157e308);
    m_ptPrintTo.Set(0.0, 0.0);
    // The callback captures this, and the display list exists both before the window is created
    // and after it is destroyed, hence the m_hWnd test.
    m_displayList.GetFeedback().SetRepaintRequest([this] {
        if (m_hWnd) Invalidate(FALSE);
    });
}

CDr2dView::~CDr2dView()
{
    // The comparison matters: another view may have become active since, and its pointers must
    // stay.
    if (g_cDr2dObj.m_pActiveView == this) {
        g_cDr2dObj.m_pActiveView = nullptr;
        g_cDr2dObj.m_pActiveList = nullptr;
    }
}

CDr2dDoc* CDr2dView::GetDocument() const
{
    // Null without a document or with one of another class, so the callers here test the result.
    return dynamic_cast<CDr2dDoc*>(m_pDocument);
}

BOOL CDr2dView::IsActive() const
{
    // Active means last created or focused, not focused now: OnKillFocus leaves these pointers
    // alone.
    return g_cDr2dObj.m_pActiveView == this;
}

BOOL CDr2dView::CommandRuns() const
{
    const CComKernel* pCurrent = g_cDr2dObj.GetCurrent();
    // The idle command is a current command too, so a non-null pointer alone does not mean that
    // the user is drawing.
    return pCurrent && pCurrent != g_cDr2dObj.GetIdleCommand();
}

CDr2dViewTransform CDr2dView::Transform()
{
    const CDr2dDoc* pDoc = GetDocument();
    // Built anew for each operation over the live display list. The kernel pointer is null when
    // there is no document.
    return CDr2dViewTransform(m_displayList, pDoc ? &const_cast<CDr2dDoc*>(pDoc)->GetKernel() : nullptr, g_cDr2dObj);
}

BOOL CDr2dView::AfterViewChange(BOOL bChanged)
{
    // No background erase is asked for, because DrawWindow fills the whole client area itself and
    // an erase would only flicker.
    if (bChanged && m_hWnd) Invalidate(FALSE);
    return bChanged;
}

// ---- activation, size and life

int CDr2dView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    // A new view is active at once, before any focus message, so a running command carries on in
    // it.
    g_cDr2dObj.m_pActiveView = this;
    g_cDr2dObj.m_pActiveList = &m_displayList;
    if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) {
        // The command gets its view before OnActivateView, which may already use it.
        pCurrent->m_pView = this;
        pCurrent->OnActivateView(TRUE);
    }
    if (CDr2dDoc* pDoc = GetDocument()) {
        const CDR2D_Kernel& kernel = pDoc->GetKernel();
        const double scale = kernel.GetScale();
        // Starts with the whole paper in view, in drawing units: paper 420 by 297 at scale 50
        // gives a visible size of 21000 by 14850 centred on (10500, 7425).
        m_displayList.SetCenter(kernel.GetPaperWidth() * scale / 2, kernel.GetPaperHeight() * scale / 2);
        m_displayList.SetVisibleSize(kernel.GetPaperWidth() * scale, kernel.GetPaperHeight() * scale);
    }
    return 0;
}

void CDr2dView::OnDestroy()
{
    if (m_nSnapTimer) KillTimer(kSnapTimer);
    if (m_nWheelTimer) KillTimer(kWheelTimer);
    m_nSnapTimer = m_nWheelTimer = 0;
    // The active pointers and the command's view are cleared before CancelCommand, so the
    // cancelled command does not find a window that is going away. A view that is not active
    // leaves the running command alone.
    if (IsActive()) {
        g_cDr2dObj.m_pActiveView = nullptr;
        g_cDr2dObj.m_pActiveList = nullptr;
        if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->m_pView = nullptr;
        g_cDr2dObj.CancelCommand();
    }
    // Done for inactive views too, and while the window still exists.
    g_cDr2dObj.ForgetView(this);
    CView::OnDestroy();
}

void CDr2dView::OnSetFocus(CWnd* pOldWnd)
{
    CDr2dDoc* pDoc = GetDocument();
    if (pDoc && pDoc->GetModelerDoc())
        if (CModelerAppServices* app = GetModelerAppServices()) app->SetActiveModelerDoc(pDoc->GetModelerDoc());
    // Read before the pointer is overwritten; the test below needs to know whether the view really
    // changed.
    const CView* previous = g_cDr2dObj.m_pActiveView;
    g_cDr2dObj.m_pActiveView = this;
    g_cDr2dObj.m_pActiveList = &m_displayList;
    if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) {
        pCurrent->m_pView = this;
        // Focus coming back to the same view does not activate the command again, except for
        // command 37626, which is told on each focus.
        if (previous != this || pCurrent->m_nCommandId == 37626) pCurrent->OnActivateView(TRUE);
    }
    if (pDoc) CDr2dObj::RefreshDrawModeBar(&pDoc->GetKernel());
    CView::OnSetFocus(pOldWnd);
}

void CDr2dView::OnKillFocus(CWnd* pNewWnd)
{
    const CFrameWnd* frame = GetParentFrame();
    const CFrameWnd* other = pNewWnd ? pNewWnd->GetParentFrame() : nullptr;
    // Focus moving between windows of one frame is no deactivation. With no new window, other is
    // null, so the command is told.
    if (frame != other)
        if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->OnActivateView(FALSE);
    Default();
}

void CDr2dView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A minimised window reports a size of zero; the last usable viewport is kept then.
    if (cx <= 0 || cy <= 0) return;
    m_displayList.SetViewportSize(cx, cy);
    if (!IsActive()) return;
    if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->ShowRubberBand();
    // Forgotten rather than erased: if the resize has wiped the cross, a second XOR would draw it
    // again.
    m_bCrossShown = 0;
}

void CDr2dView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CView::OnUpdate(pSender, lHint, pHint);
}

// For a document that already holds its entities: puts them into the display list, fits the view
// to the paper and refills the layer panes.
BOOL CDr2dView::RefreshAfterDocument()
{
    if (CDr2dDoc* pDoc = GetDocument())
        m_displayList.AddEntities(pDoc->GetKernel().GetEntities());
    ZoomToPaper();
    RefreshLayerPanes();
    return TRUE;
}

void CDr2dView::UndoOperation()
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return;
    // Undo is handed the display list so that it can bring it into line with the document. A
    // result of -1 skips the repaint, while the bar and the layer panes are refreshed either way.
    if (pDoc->Undo(&m_displayList) != -1 && m_hWnd) Invalidate();
    CDr2dObj::RefreshDrawModeBar(&pDoc->GetKernel());
    RefreshLayerPanes();
}

BOOL CDr2dView::ReadFrameDrawingOperation(UINT nCommandId, const char* path)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return TRUE;
    // A reference to the kernel's own list, not a copy, so it shows the new entities after the
    // read. The loop goes by index because growth can invalidate iterators: with 120 entities
    // before and 135 after, 120 to 134 are shown.
    const std::vector<CDR2D_Entity*>& entities = pDoc->GetKernel().GetEntities();
    const size_t before = entities.size();
    // Begin and end enclose the whole read, making it one operation of the document.
    pDoc->BeginOperation(nCommandId);
    pDoc->ReadFrameDrawing(path);
    pDoc->EndOperation();
    // The read appends its entities.
    for (size_t i = before; i < entities.size(); ++i) ShowAddedEntity(entities[i]);
    return TRUE;
}

void CDr2dView::RedoOperation()
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return;
    // Same handling as in UndoOperation: -1 means no repaint.
    if (pDoc->Redo(&m_displayList) != -1 && m_hWnd) Invalidate();
    CDr2dObj::RefreshDrawModeBar(&pDoc->GetKernel());
    RefreshLayerPanes();
}

int CDr2dView::OnDimensionSettings(CWnd* pParent)
{
    CSheet2DDim sheet(37522, pParent ? pParent : this, 0);
    const int result = sheet.EditCurrentSettings();
    // Only OK repaints; leaving the sheet any other way keeps the window as it is.
    if (result == IDOK && m_hWnd) Invalidate();
    return result;
}

void CDr2dView::RefreshLayerPanes()
{
    if (CDr2dDoc* pDoc = GetDocument())
        for (POSITION position = pDoc->GetFirstViewPosition(); position;)
            if (auto* pane = dynamic_cast<CDr2dLayerView*>(pDoc->GetNextView(position))) pane->RefreshLayers();
}

// ---- mouse

void CDr2dView::ShowCursorCoordinates(int x, int y)
{
    CDR2D_DisplayPoint point;
    m_displayList.ScreenToWorld(x, y, &point);
    // Coordinates are shown relative to the grid origin, not to the paper corner. The conversions
    // below change px and py in place, so their order counts.
    double px = point.GetX() - m_displayList.GetGridOriginX();
    double py = point.GetY() - m_displayList.GetGridOriginY();
    g_cDr2dObj.MillimetreToUnit(px);
    g_cDr2dObj.MillimetreToUnit(py);
    g_cSystemSettings.FromDisplayUnit(px);
    g_cSystemSettings.FromDisplayUnit(py);
    if (g_pActiveToolbarManager) g_pActiveToolbarManager->SetCursorCoord(CCoord(px, py, 0.0));
}

// Drawing the same cross twice at one point restores the pixels. That works only if position,
// cursorType and aperture are the same both times.
void CDr2dView::DrawCross(CDC* pDC, int x, int y)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, 0, RGB(128, 128, 128));
    CPen* old = pDC->SelectObject(&pen);
    const int mode = pDC->SetROP2(R2_XORPEN);
    CRect client;
    GetClientRect(&client);
    const int cursorType = g_cDr2dObj.m_snap.cursorType;
    // Bit 0x1 chooses lines across the whole window, otherwise short arms are drawn.
    if (cursorType & 0x1) {
        pDC->MoveTo(0, y);
        pDC->LineTo(client.right, y);
        pDC->MoveTo(x, 0);
        pDC->LineTo(x, client.bottom);
    } else {
        pDC->MoveTo(x - kCrossArm, y);
        // LineTo leaves out its end pixel, hence the +1: at x = 100 the arm covers 84 to 116.
        pDC->LineTo(x + kCrossArm + 1, y);
        pDC->MoveTo(x, y - kCrossArm);
        pDC->LineTo(x, y + kCrossArm + 1);
    }
    const int aperture = g_cDr2dObj.m_snap.aperture;
    // Bit 0x8 asks for the aperture circle. With short arms it appears only if it is smaller than
    // the arms: aperture 10 is drawn, 20 is not, while full lines take either.
    if ((cursorType & 0x8) && ((cursorType & 0x1) || aperture < kCrossArm)) {
        CGdiObject* brush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Ellipse(x - aperture, y - aperture, x + aperture + 1, y + aperture + 1);
        pDC->SelectObject(brush);
    }
    pDC->SetROP2(mode);
    // The pen is destroyed on return and must not be selected in the DC at that time.
    pDC->SelectObject(old);
}

void CDr2dView::EraseCross()
{
    if (!m_bCrossShown || !m_hWnd) return;
    CClientDC dc(this);
    // Uses the position of the last drawn cross, not the mouse position, which may have moved on.
    DrawCross(&dc, m_nCrossX, m_nCrossY);
    m_bCrossShown = 0;
}

void CDr2dView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bRightDown && (nFlags & MK_RBUTTON)) {
        // Windows can send a mouse move without any motion; such a message must not count as a
        // drag.
        if (point.x != m_nMouseX || point.y != m_nMouseY) {
            CDR2D_DisplayPoint from, to;
            // Both points are converted with the view as it is before the pan; converting one of
            // them afterwards would give a wrong distance.
            m_displayList.ScreenToWorld(m_nMouseX, m_nMouseY, &from);
            m_displayList.ScreenToWorld(point.x, point.y, &to);
            m_bCrossShown = 0;
            m_bPanned = 1;
            PanByPoints(from, to);
            // The next step of the drag starts here, so the pan is made of small moves.
            m_nMouseX = point.x;
            m_nMouseY = point.y;
        }
        Default();
        return;
    }
    // A move without the right button held also ends a drag whose button release never reached
    // this window.
    m_bRightDown = m_bPanned = 0;
    ShowCursorCoordinates(point.x, point.y);
    if (!IsActive() || !CommandRuns()) {
        EraseCross();
        if (m_nSnapTimer) KillTimer(kSnapTimer);
        m_nSnapTimer = 0;
        if (CModelerAppServices* app = GetModelerAppServices()) app->SetCursorKind(kArrowCursor);
    } else {
        const SnapSettings& snap = g_cDr2dObj.m_snap;
        // Setting a timer that is already running restarts it, so the snap preview comes only once
        // the mouse has rested for previewDelay milliseconds. A negative delay counts as 0.
        if (snap.preview && snap.mode >= 1) m_nSnapTimer = SetTimer(kSnapTimer, UINT(std::max(snap.previewDelay, 0)));
        if (CModelerAppServices* app = GetModelerAppServices()) app->SetCursorKind(kDrawingCursor);
        CClientDC dc(this);
        // The first call removes the old cross by XOR, the second draws the new one.
        if (m_bCrossShown) DrawCross(&dc, m_nCrossX, m_nCrossY);
        DrawCross(&dc, point.x, point.y);
        m_nCrossX = point.x;
        m_nCrossY = point.y;
        m_bCrossShown = 1;
        // CommandRuns has already ruled out a null command.
        g_cDr2dObj.GetCurrent()->OnMouseMove(nFlags, point.x, point.y);
    }
    // OnTimer snaps at this position and DrawWindow puts the cross back there.
    m_nMouseX = point.x;
    m_nMouseY = point.y;
    Default();
}

BOOL CDr2dView::OnMouseWheel(UINT, short zDelta, CPoint point)
{
    // Must be read before SetTimer overwrites it. Each turn restarts the 500 ms: turns at 0, 300
    // and 700 ms push the view once, and one at 1300 ms, after the timer has fired at 1200, pushes
    // again.
    const BOOL push = m_nWheelTimer == 0;
    m_nWheelTimer = SetTimer(kWheelTimer, kWheelBurst);
    CDR2D_DisplayPoint cursor;
    // The wheel message gives screen coordinates, which DrawingPointAt converts. Outside the
    // client area the zoom gets no cursor point.
    const BOOL inside = DrawingPointAt(point, &cursor);
    m_bCrossShown = 0;
    AfterViewChange(Transform().ZoomByWheel(zDelta, g_cSystemSettings.m_nWheelFactor, inside ? &cursor : nullptr,
                                            push));
    return FALSE;
}

BOOL CDr2dView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CModelerAppServices* app = GetModelerAppServices();
    if (pWnd == this && nHitTest == HTCLIENT && IsActive() && CommandRuns()) {
        if (app) app->SetCursorKind(kDrawingCursor);
        // TRUE keeps the default handling from putting the class cursor back.
        return TRUE;
    }
    // The pointer has left the drawing area or no command runs, so a waiting snap preview is
    // dropped.
    if (m_nSnapTimer) KillTimer(kSnapTimer);
    m_nSnapTimer = 0;
    if (app) app->SetCursorKind(kArrowCursor);
    return BOOL(Default());
}

void CDr2dView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsActive())
        if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->OnLButtonDown(nFlags, point.x, point.y);
    Default();
}

void CDr2dView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (IsActive())
        if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->OnLButtonUp(nFlags, point.x, point.y);
    Default();
}

void CDr2dView::OnRButtonDown(UINT, CPoint point)
{
    m_nMouseX = point.x;
    m_nMouseY = point.y;
    m_bRightDown = 1;
    m_bPanned = 0;
    // The view is pushed once per press, before the first pan step, not at every step of the drag.
    m_displayList.PushView();
    Default();
}

void CDr2dView::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (IsActive()) {
        // A release that ends a drag is not a click for the command. The repaint brings back the
        // grid and the cross, which are left out while m_bPanned is set.
        if (m_bPanned) {
            m_bCrossShown = 0;
            m_bPanned = 0;
            Invalidate(FALSE);
        } else if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) {
            pCurrent->OnRButtonUp(nFlags, point.x, point.y);
        }
    }
    m_bRightDown = m_bPanned = 0;
    Default();
}

// The default handling of a right-button release sends this message; the empty handler stops it
// here, as the right button serves panning and the commands.
void CDr2dView::OnContextMenu(CWnd*, CPoint) {}

// ---- keys

void CDr2dView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT)
{
    CComKernel* pCurrent = g_cDr2dObj.GetCurrent();
    if (IsActive() && nRepCnt == 1 && pCurrent) {
        switch (nChar) {
        case VK_BACK: pCurrent->StepBack(); break;
        case VK_RETURN: pCurrent->InputId(50002); break;
        // Delete produces no WM_CHAR, so it is passed on from here, as 46, the value of VK_DELETE.
        case VK_DELETE: pCurrent->OnCharInput(46); break;
        case VK_ESCAPE: pCurrent->EndCommand(); break;   // as the popup's end
        default: break;
        }
    }
    Default();
}

void CDr2dView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsActive()) {
        // The command gets 0, not the character; the character itself goes to the value input
        // window.
        if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar(nChar, nRepCnt, nFlags);
    }
    Default();
}

// ---- timers

void CDr2dView::OnTimer(UINT_PTR nIDEvent)
{
    // Windows timers repeat until killed; this makes both of them fire once.
    KillTimer(nIDEvent);
    if (nIDEvent == kWheelTimer) {
        // Ends the burst: the next wheel turn pushes the view again.
        m_nWheelTimer = 0;
        return;
    }
    if (nIDEvent != kSnapTimer) return;
    m_nSnapTimer = 0;
    const SnapSettings& snap = g_cDr2dObj.m_snap;
    // Checked again because the settings may have changed while the timer was running.
    if (!snap.preview || snap.mode < 1) return;
    CDR2D_DisplayPoint point;
    CDR2D_Entity* pEntity = nullptr;
    // On a hit SnapPoint sets the cursor itself, so only a miss needs one here.
    if (!SnapPoint(m_nMouseX, m_nMouseY, snap.mode, &point, &pEntity, TRUE)) {
        CWinApp* app = AfxGetApp();
        if (app) ::SetCursor(app->LoadCursor((snap.mode & 0x1) ? 35 : 12));
    }
}

// ---- popup items and the commands on every drawing

void CDr2dView::OnPopupItem(UINT nId)
{
    if (!IsActive()) return;
    CComKernel* pCurrent = g_cDr2dObj.GetCurrent();
    if (!pCurrent) return;
    // Ids 50005 to 50012 start other commands through RouteCommand; 50013 to 50022 have no case
    // and go to the running command as input.
    switch (nId) {
    case 50001: pCurrent->EndCommand(); break;
    case 50002: pCurrent->InputId(50002); break;
    case 50003: pCurrent->StepBack(); break;
    case 50004: pCurrent->DialogInput(); break;
    case 50005: g_cDr2dObj.RouteCommand(37520); break;
    case 50006: g_cDr2dObj.RouteCommand(37521); break;
    case 50007: g_cDr2dObj.RouteCommand(37522); break;
    case 50008: g_cDr2dObj.RouteCommand(37523); break;
    case 50009: g_cDr2dObj.RouteCommand(37524); break;
    case 50010: g_cDr2dObj.RouteCommand(37525); break;
    case 50011: g_cDr2dObj.RouteCommand(37502); break;
    case 50012: g_cDr2dObj.RouteCommand(37505); break;
    default: pCurrent->InputId(nId); break;
    }
}

void CDr2dView::OnPrintAll()
{
    // Not tied to IsActive, unlike the popup items.
    PrintAllDrawings();
}

void CDr2dView::OnCloseAll()
{
    CloseAllDrawings();
}
