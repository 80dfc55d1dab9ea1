// CModelerView: keys and the mouse. Keys, the left button and mouse moves become events of the
// current command; the right and middle buttons become events when pressed, and a drag with them
// turns, zooms or pans the camera without the command hearing of the moves; the wheel zooms.
#include "shell/ModelerView.h"

#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "framework/ModelCommand.h"
#include "LwRender/RenderOutput.h"
#include "shell/ModelerAppServices.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <algorithm>
#include <cmath>

namespace {

enum DragKind { kRotate = 0, kZoom = 1, kPan = 2 };
// A press only arms the drag; the first mouse move turns kPressed into kDragging. EndViewDrag uses
// the difference to tell a click from a drag.
enum DragState { kIdle = 0, kPressed = 1, kDragging = 2 };

// Cursor kinds of the application.
constexpr int kCursorPick = 1;
constexpr int kCursorArrow = 2;
constexpr int kCursorPan = 7;
constexpr int kCursorRotate = 8;
constexpr int kCursorZoom = 9;
constexpr int kCursorZoomWindow = 10;
constexpr int kCursorRenderBusy = 11;

constexpr UINT kStepBackEvent = 0x1406;
constexpr UINT kEnterEvent = 0x1408;
constexpr UINT kCancelEvent = 0x1403;
constexpr UINT kMiddleButtonDownEvent = 519;
// Index into the viewport's display switches: 1 from the first move of a drag until its button is
// released.
constexpr int kDragSwitch = 25;
constexpr int kWorkPlaneView = 2;
constexpr int kWheelNotch = 120;

int CursorOfDrag(int kind)
{
    return kind == kRotate ? kCursorRotate : kind == kZoom ? kCursorZoom : kCursorPan;
}

// 0 means the command has no cursor of its own, and OnSetCursor goes on to the drag or pick
// cursor.
int CursorOfCommand(UINT id)
{
    switch (id) {
    case 35020: return kCursorZoom;
    case 35021: return kCursorPan;
    case 35022: case 35024: case 35025: case 35026: return kCursorRotate;
    case 35023: return kCursorZoomWindow;
    default: return 0;
    }
}

void SetCursorKind(int kind)
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetCursorKind(kind);
}

}  // namespace

void CModelerView::Dispatch(UINT code, WPARAM a, LPARAM b, LPARAM c)
{
    // A print or its preview keeps the view's input from the command.
    if (m_bPrinting) return;
    CCommandManager::DispatchEvent(this, code, a, b, c);
}

// Called ahead of Dispatch, so that m_cursorPoint already matches the position of the event the
// command receives.
void CModelerView::NoteCursorPoint(CPoint point)
{
    m_cursorPoint = m_pViewport->CursorPoint(point.x, point.y);
}

BOOL CModelerView::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    // Outside the client area the default handling runs, which supplies the sizing cursors of the
    // window's border.
    if (nHitTest != HTCLIENT) {
        SetCursorKind(kCursorArrow);
        return BOOL(Default());
    }
    // An open render output comes first, then the command's cursor, then that of a running drag,
    // and last the pick cursor.
    int kind = IsRenderOutputOpen() ? kCursorRenderBusy : CursorOfCommand(CCommandManager::GetCurrentId());
    if (kind == 0) kind = m_nDragState == kDragging ? CursorOfDrag(m_nDragKind) : kCursorPick;
    SetCursorKind(kind);
    return TRUE;
}

void CModelerView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_BACK:
        Dispatch(kStepBackEvent, nFlags, nChar, nRepCnt);
        break;
    case VK_RETURN:
        Dispatch(kEnterEvent, nFlags, nChar, nRepCnt);
        break;
    case VK_ESCAPE: {
        const int mode = CCommandManager::GetCurrentMode();
        CModelCommand* command = CCommandManager::GetCommand(mode);
        if (!command) {
            Dispatch(WM_KEYDOWN, nFlags, nChar, nRepCnt);   // the selection goes
            break;
        }
        // The template command answers Esc itself and goes on.
        if (CCommandManager::GetCurrentId() == ID_STONE_TEMPLATE_EDIT) {
            Dispatch(kCancelEvent, nFlags, nChar, nRepCnt);
            break;
        }
        // Past its first step a main command starts again (part placement does not); at its first step it
        // ends.
        const bool started = command->HasInput();
        Dispatch(kCancelEvent, nFlags, nChar, nRepCnt);
        // The id is taken before EndCommand, after which the manager need not name this command
        // any more. Only mode 0 restarts: with input the same id is executed again, without input
        // the command simply ends.
        const UINT id = CCommandManager::GetCurrentId();
        CCommandManager::EndCommand();
        if (mode == 0 && started && id != ID_PART_PLACE_ROTATE) CCommandManager::Execute(id, 0);
        break;
    }
    case VK_LEFT:
        // The arrow keys are posted as menu commands, so they run through the normal command
        // routing after this handler has returned.
        PostMessage(WM_COMMAND, 35008);
        break;
    case VK_UP:
        PostMessage(WM_COMMAND, 35006);
        break;
    case VK_RIGHT:
        PostMessage(WM_COMMAND, 35009);
        break;
    case VK_DOWN:
        PostMessage(WM_COMMAND, 35007);
        break;
    default:
        Dispatch(WM_KEYDOWN, nFlags, nChar, nRepCnt);
        break;
    }
}

void CModelerView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The main window's value input takes typed characters.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->PostMessage(WM_CHAR, nChar, MAKELPARAM(int(nRepCnt), int(nFlags)));
}

void CModelerView::OnLButtonDown(UINT nFlags, CPoint point)
{
    NoteCursorPoint(point);
    Dispatch(WM_LBUTTONDOWN, nFlags, point.x, point.y);
}

void CModelerView::OnLButtonUp(UINT nFlags, CPoint point)
{
    NoteCursorPoint(point);
    Dispatch(WM_LBUTTONUP, nFlags, point.x, point.y);
}

void CModelerView::BeginViewDrag(CPoint point, int kind)
{
    // Only records the press; the camera stays as it is until DragCamera gets the first move.
    m_anchor = m_current = point;
    m_nDragState = kPressed;
    m_nDragKind = kind;
}

void CModelerView::OnRButtonDown(UINT nFlags, CPoint point)
{
    // The flags of a right press include the right button itself, so it is masked out before the
    // comparison. The tests are for equality: Shift alone zooms, while Shift with Ctrl matches
    // neither key test.
    const UINT keys = nFlags & ~MK_RBUTTON;
    // Turning is left for the free view. In the work-plane view or a standard view a plain right
    // drag pans, as turning would leave the fixed direction; Shift is tested first and zooms there
    // too.
    int kind = kRotate;
    if (keys == MK_SHIFT) kind = kZoom;
    else if (keys == MK_CONTROL || GetViewMode() == kWorkPlaneView || GetStandardView() != 0) kind = kPan;
    BeginViewDrag(point, kind);
    Dispatch(WM_RBUTTONDOWN, nFlags, point.x, point.y);
}

void CModelerView::OnMButtonDown(UINT nFlags, CPoint point)
{
    BeginViewDrag(point, kPan);
    Dispatch(kMiddleButtonDownEvent, nFlags, point.x, point.y);
}

void CModelerView::EndViewDrag()
{
    // After a drag Default is not called, so the release of the right button produces no context
    // menu message and OnContextMenu stays out of it.
    if (m_nDragState == kDragging) {
        // Cleared before the redraw, so that the final picture is drawn with the switch off.
        m_pViewport->m_displaySwitches[kDragSwitch] = 0;
        Redraw();
        SetCursorKind(kCursorPick);
    } else {
        // A press without a drag: the right button's release opens the context menu.
        Default();
    }
    m_nDragState = kIdle;
}

void CModelerView::OnRButtonUp(UINT, CPoint)
{
    EndViewDrag();
}

void CModelerView::OnMButtonUp(UINT, CPoint)
{
    EndViewDrag();
}

void CModelerView::OnMouseMove(UINT nFlags, CPoint point)
{
    // With the state idle, no drag was begun in this view, and the move goes to the command even
    // if a button is down.
    if ((nFlags & (MK_RBUTTON | MK_MBUTTON)) && m_nDragState != kIdle) {
        DragCamera(point);
        return;
    }
    NoteCursorPoint(point);
    Dispatch(WM_MOUSEMOVE, nFlags, point.x, point.y);
}

BOOL CModelerView::MultiplyZoom(double factor)
{
    CCamera camera = m_pViewport->GetCamera();
    const double zoom = factor * camera.zoom;
    // A zoom of practically zero is refused and the camera stays unchanged.
    if (std::fabs(zoom) <= dbEps) return FALSE;
    camera.zoom = zoom;
    // The camera is a copy: its view is recomputed from the new zoom before the copy is put back
    // into the viewport.
    camera.ResetView();
    m_pViewport->SetCamera(camera);
    Redraw();
    return TRUE;
}

void CModelerView::DragCamera(CPoint point)
{
    if (m_nDragState == kPressed) {
        // Saved once, at the first move, so a whole drag counts as one step back and a mere click
        // saves nothing. The camera command does without it.
        if (CCommandManager::GetCurrentId() != ID_OPTIONS_CAMERA) SaveCamera();
        m_nDragState = kDragging;
        m_pViewport->m_displaySwitches[kDragSwitch] = 1;
    }
    SetCursorKind(CursorOfDrag(m_nDragKind));
    m_current = point;
    switch (m_nDragKind) {
    case kRotate: {
        if (m_current.x == m_anchor.x && m_current.y == m_anchor.y) break;
        int width = 0;
        int height = 0;
        m_pViewport->GetSize(width, height);
        // The shorter side sets the scale; the lower bound of 1 keeps the division below valid for
        // an empty window.
        const double side = std::max(std::min(width, height), 1);
        CCamera camera = m_pViewport->GetCamera();
        double horizontal = 0;
        double vertical = 0;
        double viewWidth = 0;
        camera.GetViewAngles(horizontal, vertical, viewWidth);
        // Dragging across the whole shorter side turns by 180 degrees. In a window of 800 by 600,
        // 60 pixels to the right take 60 * 180 / 600 = 18 degrees off the horizontal angle; moving
        // down adds to the vertical one.
        camera.SetViewAngles(horizontal - (m_current.x - m_anchor.x) * 180.0 / side,
                             vertical + (m_current.y - m_anchor.y) * 180.0 / side, viewWidth);
        camera.ResetView();
        m_pViewport->SetCamera(camera);
        Redraw();
        break;
    }
    // A purely vertical move multiplies by 1.0. A step right and a step left do not quite cancel:
    // 1.1 * 0.9 = 0.99.
    case kZoom:
        // One step per move message, whatever the distance.
        MultiplyZoom(m_anchor.x < m_current.x ? 1.1 : m_anchor.x > m_current.x ? 0.9 : 1.0);
        break;
    case kPan: {
        const CCoord from = m_pViewport->ScreenToNDC(m_anchor.x, m_anchor.y);
        const CCoord to = m_pViewport->ScreenToNDC(m_current.x, m_current.y);
        CCamera camera = m_pViewport->GetCamera();
        // The target shifts by start minus end, against the mouse, so the model appears to follow
        // the cursor.
        camera.SetTarget(m_pViewport->RayToWorkPlane(from.Minus(to)));
        camera.ResetView();
        m_pViewport->SetCamera(camera);
        Redraw();
        break;
    }
    default:
        break;
    }
    // Each move applies only the distance since the last one; with a fixed anchor the earlier part
    // would be added again every time.
    m_anchor = m_current;
    NoteCameraMoved();
}

BOOL CModelerView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Integer division drops part notches: 120 gives 1, -240 gives -2, and 60 gives 0, which
    // leaves the zoom as it is.
    const int notches = zDelta / kWheelNotch;
    // With a wheel factor of 2, one notch forward multiplies the zoom by 1.2 and one back by 0.8.
    MultiplyZoom(1.0 + notches * g_cSystemSettings.m_nWheelFactor * 0.1);
    NoteCameraMoved();
    return TRUE;
}

void CModelerView::NoteCameraMoved()
{
    // Only the camera command is told, so that it can keep up with a camera moved by mouse; other
    // commands hear nothing.
    if (CCommandManager::GetCurrentId() == ID_OPTIONS_CAMERA)
        CCommandManager::DispatchEvent(this, kEventCameraMoved, 0, 0, 0);
}
