/*
 * Carries out the view commands: zooming, panning, rotating, fitting, looking along a face normal
 * and cutting the display with a movable section plane. Camera hands out a copy, the command
 * changes it, and ApplyCamera writes it back and redraws. The drag commands note their starting
 * values and set a display switch on button down, follow the mouse while the left button is held,
 * and clear the switch on button up. The section command works differently: it changes display
 * styles and the clipping of the document's views, and RemoveSection has to take that back before
 * its picks are cleared.
 */
#include "ViewCommands.h"

#include "Lib/Camera.h"
#include "framework/CommandFactory.h"
#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "panels/DlgFrameSelect.h"
#include "panels/DlgView35028.h"
#include "panels/DlgViewRotation.h"
#include "Lib/Element.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "Registry.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kPromptDrag = 20607;
constexpr int kPromptPoint = 20613;
constexpr int kPromptFirstCorner = 20839;
constexpr int kPromptSecondCorner = 20840;
constexpr int kPromptDragging = 20842;
constexpr int kPromptFace = 20879;
constexpr int kDragSwitch = 25;
constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

// Ids that share a class are told apart there by m_nID, so an id added to a list also needs its
// case in the class. 35006 to 35009, for example, index a table of four pan steps.
void RegisterViewCommands(std::map<int, CommandCreator>& classes)
{
    classes[35000] = &CreateCommandOf<CViewCommand35000>;
    for (int id : {35001, 35006, 35007, 35008, 35009, 35021}) classes[id] = &CreateCommandOf<CViewCommand35001>;
    for (int id : {35002, 35003}) classes[id] = &CreateCommandOf<CViewCommand35002>;
    for (int id : {35004, 35005, 35020}) classes[id] = &CreateCommandOf<CViewCommand35004>;
    for (int id : {35015, 35016, 35017, 35018, 35022, 35024, 35025, 35026})
        classes[id] = &CreateCommandOf<CViewCommand35022>;
    classes[35023] = &CreateCommandOf<CViewCommand35023>;
    for (int id : {35010, 35012, 35013, 35030, 35031, 35032, 35033, 35034, 35070, 35071})
        classes[id] = &CreateCommandOf<CViewActionCommand>;
    for (int id = 35040; id <= 35046; ++id) classes[id] = &CreateCommandOf<CViewActionCommand>;
    classes[35011] = &CreateCommandOf<CViewCommand35011>;
    classes[35014] = &CreateCommandOf<CViewCommand35014>;
    classes[35027] = &CreateCommandOf<CViewCommand35027>;
    classes[35028] = &CreateCommandOf<CViewCommand35028>;
}

CModelerView* CViewCommand::TargetView() const
{
    return m_pView;
}

CCamera CViewCommand::Camera() const
{
    // Without a view a default camera is returned, so callers need their own view test before they
    // rely on the values.
    return m_pView ? m_pView->GetCamera() : CCamera();
}

// Does not save the old camera. Callers that want it restorable call SaveCamera first, and the
// drags do so once on button down, not for every mouse move.
void CViewCommand::ApplyCamera(const CCamera& camera)
{
    if (!m_pView) return;
    m_pView->SetCamera(camera);
    m_pView->RefreshCamera();
    m_pView->Redraw();
}

void CViewCommand::End()
{
    CCommandManager::EndCommand();
}

int CViewCommand::SmallerSide() const
{
    int width = 0, height = 0;
    if (m_pView) m_pView->GetViewport()->GetSize(width, height);
    // At least 1, because the rotation code divides by it and the size is 0 without a view. A view
    // of 800 by 600 gives 600.
    return std::max(1, std::min(width, height));
}

// ---- zoom window

CViewCommand35000::CViewCommand35000(int id) : CViewCommand(id)
{
    // Saved at the start of the command, since Execute changes the camera without saving it.
    if (m_pView) m_pView->SaveCamera();
}

int CViewCommand35000::OnCommand()
{
    return 1;
}

void CViewCommand35000::NextStep(unsigned)
{
    // m_nRubber counts the corners given so far: 0 and 1 ask for the next one, 2 means the
    // rectangle is complete. A click raises it and OnStepBack lowers it.
    if (m_nRubber == 0) ShowPrompt(kPromptFirstCorner);
    else if (m_nRubber == 1) ShowPrompt(kPromptSecondCorner);
    else {
        Execute();
        End();
    }
}

int CViewCommand35000::OnLButtonDown(int x, int y)
{
    if (!m_pView) return 0;
    if (m_nRubber == 0) StartRubber(x, y);
    else MoveRubberCorner(x, y);
    ++m_nRubber;
    return 1;
}

void CViewCommand35000::OnMouseMove(int, int x, int y)
{
    // The corner follows the mouse only between the two clicks, so the finished rectangle stays as
    // it was clicked.
    if (m_nRubber == 1) MoveRubberCorner(x, y);
}

int CViewCommand35000::OnStepBack()
{
    if (m_nRubber == 0) return 0;
    --m_nRubber;
    return 1;
}

int CViewCommand35000::Execute()
{
    if (!m_pView) return 0;
    CGLViewport* viewport = m_pView->GetViewport();
    int width = 0, height = 0;
    viewport->GetSize(width, height);
    // The corners may be given in any order, hence the absolute values.
    const int rectWidth = std::abs(m_rcDrag[2] - m_rcDrag[0]);
    const int rectHeight = std::abs(m_rcDrag[3] - m_rcDrag[1]);
    // A side of no size has no finite ratio: the other side decides, and a rectangle of one pixel
    // gives no zoom at all.
    if (rectWidth == 0 && rectHeight == 0) {
        MessageBeep(1);
        return 0;
    }
    double ratio = 0.0;
    if (rectWidth == 0) ratio = double(height) / rectHeight;
    else if (rectHeight == 0) ratio = double(width) / rectWidth;
    else ratio = std::min(double(width) / rectWidth, double(height) / rectHeight);
    const CCoord ndc = viewport->ScreenToNDC((m_rcDrag[0] + m_rcDrag[2]) / 2, (m_rcDrag[1] + m_rcDrag[3]) / 2);
    CCamera camera = Camera();
    camera.zoom *= ratio;
    // The ray through the rectangle's middle is cast while the viewport still has the old camera,
    // the one under which the rectangle was drawn.
    camera.SetTarget(viewport->RayToWorkPlane(ndc));
    ApplyCamera(camera);
    return 1;
}

// ---- centre at a point, pan steps, drag pan

int CViewCommand35001::OnCommand()
{
    if (m_nID >= 35006 && m_nID <= 35009) {
        if (m_pView) {
            m_pView->SaveCamera();
            static const double kSteps[4][2] = {{0, 0.1}, {0, -0.1}, {-0.1, 0}, {0.1, 0}};
            // The offsets are in normalized device coordinates, and the point found there becomes
            // the new target. 35006 takes (0, 0.1) and 35009 takes (0.1, 0).
            const double* step = kSteps[m_nID - 35006];
            m_ptLast = m_pView->GetViewport()->RayToWorkPlane(CCoord(step[0], step[1], 0));
            CCamera camera = Camera();
            camera.SetTarget(m_ptLast);
            ApplyCamera(camera);
        }
        End();
        return 0;
    }
    ShowPrompt(m_nID == 35001 ? kPromptPoint : kPromptDrag);
    return 1;
}

void CViewCommand35001::PanTo(int x, int y)
{
    CGLViewport* viewport = m_pView->GetViewport();
    const CCoord from = viewport->ScreenToNDC(m_lastX, m_lastY);
    const CCoord to = viewport->ScreenToNDC(x, y);
    CCamera camera = Camera();
    // The difference is taken as old minus new, so the picture follows the mouse. A drag of 0.2 to
    // the right gives -0.2, and the point that far left of the centre becomes the target.
    camera.SetTarget(viewport->RayToWorkPlane(from.Minus(to)));
    ApplyCamera(camera);
    // Each move is measured from the previous one, because the camera has changed in between and
    // the old start position no longer fits it.
    m_lastX = x;
    m_lastY = y;
}

int CViewCommand35001::OnLButtonDown(int x, int y)
{
    if (!m_pView) return 0;
    m_pView->SaveCamera();
    // 35001 centres the view on the clicked point and does not end, so further clicks centre it
    // again.
    if (m_nID == 35001) {
        CGLViewport* viewport = m_pView->GetViewport();
        CCamera camera = Camera();
        camera.SetTarget(viewport->RayToWorkPlane(viewport->ScreenToNDC(x, y)));
        ApplyCamera(camera);
        return 0;
    }
    m_lastX = x;
    m_lastY = y;
    m_pView->SetDisplaySwitch(kDragSwitch, 1);
    m_bDrag = 1;
    ShowPrompt(kPromptDragging);
    return 0;
}

void CViewCommand35001::OnMouseMove(int flags, int x, int y)
{
    // Bit 1 of the flags is the left button (MK_LBUTTON). Testing it stops the pan if the button
    // was released where this view did not hear of it.
    if (m_bDrag && (flags & 1) && m_pView) PanTo(x, y);
}

int CViewCommand35001::OnLButtonUp(int, int x, int y)
{
    if (!m_bDrag || !m_pView) return 0;
    PanTo(x, y);
    m_pView->SetDisplaySwitch(kDragSwitch, 0);
    m_bDrag = 0;
    ShowPrompt(kPromptDrag);
    return 0;
}

// ---- zoom at a point

void CViewCommand35002::NextStep(unsigned)
{
    // The first call only prompts; once a click has been counted, the zoom is carried out and the
    // command ends.
    if (m_nClicks == 0) {
        ShowPrompt(kPromptPoint);
        return;
    }
    Execute();
    End();
}

int CViewCommand35002::OnLButtonDown(int x, int y)
{
    if (!m_pView) return 0;
    // The click is kept in device coordinates for Execute, which casts a ray through it onto the
    // work plane.
    m_clicked = m_pView->GetViewport()->ScreenToNDC(x, y);
    m_ptLast = m_pView->GetViewport()->ScreenToModel(x, y);
    ++m_nClicks;
    return 1;
}

int CViewCommand35002::Execute()
{
    if (!m_pView) return 0;
    CCamera camera = Camera();
    // The zoom is a magnification: 縮小 (35002) halves it, 拡大 doubles it.
    const double zoom = camera.zoom * (m_nID == 35002 ? 0.5 : 2.0);
    // Repeated halving approaches zero, where the camera would be unusable. The test stands before
    // SaveCamera, so a refused zoom saves nothing.
    if (std::fabs(zoom) <= dbEps) {
        MessageBeep(1);
        return 0;
    }
    m_pView->SaveCamera();
    camera.SetTarget(m_pView->GetViewport()->RayToWorkPlane(m_clicked));
    camera.zoom = zoom;
    ApplyCamera(camera);
    return 1;
}

// ---- zoom steps and drag zoom

int CViewCommand35004::OnCommand()
{
    if (m_nID == 35020) {
        ShowPrompt(kPromptDrag);
        return 1;
    }
    if (m_pView) {
        m_pView->SaveCamera();
        CCamera camera = Camera();
        // The two factors are not inverse to each other: one step in and one step out leaves 1.2 *
        // 0.8 = 0.96 of the zoom.
        const double zoom = camera.zoom * (m_nID == 35004 ? 1.2 : 0.8);
        if (std::fabs(zoom) > dbEps) {
            camera.zoom = zoom;
            ApplyCamera(camera);
        } else {
            MessageBeep(1);
        }
    }
    End();
    return 0;
}

void CViewCommand35004::DragTo(int x)
{
    // Only the direction of the move counts, not its length: each move to the right adds a tenth
    // and each move to the left takes one off. Starting at zoom 2, two moves to the right give 2.2
    // and then 2.42. The factor 1.0 keeps a button release at the last position from zooming once
    // more.
    const double factor = x > m_lastX ? 1.1 : x < m_lastX ? 0.9 : 1.0;
    const double zoom = m_dZoom * factor;
    if (std::fabs(zoom) > dbEps) {
        CCamera camera = Camera();
        camera.zoom = zoom;
        m_dZoom = zoom;
        ApplyCamera(camera);
    }
    m_lastX = x;
}

int CViewCommand35004::OnLButtonDown(int x, int)
{
    if (m_nID != 35020 || !m_pView) return 0;
    m_pView->SaveCamera();
    m_lastX = x;
    // DragTo multiplies this value on from move to move, so it has to start from the camera's
    // present zoom.
    m_dZoom = Camera().zoom;
    m_pView->SetDisplaySwitch(kDragSwitch, 1);
    m_bDrag = 1;
    ShowPrompt(kPromptDragging);
    return 0;
}

void CViewCommand35004::OnMouseMove(int flags, int x, int)
{
    if (m_bDrag && (flags & 1) && m_pView) DragTo(x);
}

int CViewCommand35004::OnLButtonUp(int, int x, int)
{
    if (!m_bDrag || !m_pView) return 0;
    DragTo(x);
    m_pView->SetDisplaySwitch(kDragSwitch, 0);
    m_bDrag = 0;
    ShowPrompt(kPromptDrag);
    return 0;
}

// ---- rotate steps and drags

int CViewCommand35022::OnCommand()
{
    if (m_nID >= 35015 && m_nID <= 35018) {
        if (m_pView) {
            m_pView->SaveCamera();
            CCamera camera = Camera();
            double horizontal = 0, vertical = 0, width = 0;
            camera.GetViewAngles(horizontal, vertical, width);
            // 5760 is 32 * 180, so one step turns the view as far as a drag of 32 pixels does in
            // DragTo. With a smaller side of 720 pixels that is 8 degrees.
            const double step = 5760.0 / SmallerSide();
            if (m_nID == 35015) vertical += step;
            else if (m_nID == 35016) vertical -= step;
            else if (m_nID == 35017) horizontal -= step;
            else horizontal += step;
            camera.SetViewAngles(horizontal, vertical, width);
            ApplyCamera(camera);
        }
        End();
        return 0;
    }
    ShowPrompt(kPromptDrag);
    return 1;
}

int CViewCommand35022::OnLButtonDown(int x, int y)
{
    if (!m_pView) return 0;
    m_pView->SaveCamera();
    // The angles at the press are the base for the whole drag. DragTo adds the full distance from
    // the press point to them, so rounding does not add up and moving back to the press point
    // gives the first view again.
    Camera().GetViewAngles(m_dHorizontal, m_dVertical, m_dWidth);
    m_pressX = x;
    m_pressY = y;
    m_pView->SetDisplaySwitch(kDragSwitch, 1);
    m_bDrag = 1;
    ShowPrompt(kPromptDragging);
    return 0;
}

void CViewCommand35022::DragTo(int x, int y)
{
    const double f = SmallerSide();
    double horizontal = m_dHorizontal;
    double vertical = m_dVertical;
    // 35025 keeps the horizontal angle and turns only vertically; 35024 and 35026 turn only
    // horizontally; 35022 does both. A drag across the smaller side is 180 degrees, so with 600
    // pixels a move of 100 to the left adds 30 degrees.
    if (m_nID != 35025) horizontal = m_dHorizontal + (m_pressX - x) * 180.0 / f;
    if (m_nID != 35024 && m_nID != 35026) vertical = m_dVertical + (y - m_pressY) * 180.0 / f;
    CCamera camera = Camera();
    camera.SetViewAngles(horizontal, vertical, m_dWidth);
    ApplyCamera(camera);
}

void CViewCommand35022::OnMouseMove(int flags, int x, int y)
{
    if (m_bDrag && (flags & 1) && m_pView) DragTo(x, y);
}

int CViewCommand35022::OnLButtonUp(int, int x, int y)
{
    if (!m_bDrag || !m_pView) return 0;
    DragTo(x, y);
    m_pView->SetDisplaySwitch(kDragSwitch, 0);
    m_bDrag = 0;
    ShowPrompt(kPromptDrag);
    return 0;
}

int CViewCommand35022::ToggleParamSheet()
{
    CModelerView* view = m_pView;
    if (!view) return 0;
    const AutoRotation& current = view->GetAutoRotation();
    CDlgViewRotation panel;
    panel.m_nMode = 0;
    panel.m_bFirst = current.on;
    panel.m_nFirstAngle = current.horizontal;
    panel.m_nSecondAngle = current.vertical;
    panel.m_nCount = current.interval;
    // Anything but OK leaves the present auto rotation untouched. On OK the four values are passed
    // in the order in which they were read above.
    if (panel.DoModal() != IDOK) return 0;
    view->SetAutoRotateTimer({panel.m_bFirst, panel.m_nFirstAngle, panel.m_nSecondAngle, panel.m_nCount});
    return 0;
}

// ---- view width

int CViewCommand35023::OnCommand()
{
    // One pixel of drag changes the width by a hundredth of the zoom factor, but by no less than
    // 1. A factor of 500 gives 5 per pixel; a factor of 50 would give 0.5 and is raised to 1.
    m_dStep = std::max(1.0, (m_pView ? m_pView->GetZoomFactor() : 0.0) * 0.01);
    ShowPrompt(kPromptDrag);
    return 1;
}

int CViewCommand35023::OnLButtonDown(int, int y)
{
    if (!m_pView) return 0;
    m_pView->SaveCamera();
    Camera().GetViewAngles(m_dHorizontal, m_dVertical, m_dWidth);
    m_pressY = y;
    m_pView->SetDisplaySwitch(kDragSwitch, 1);
    m_bDrag = 1;
    ShowPrompt(kPromptDragging);
    return 0;
}

void CViewCommand35023::DragTo(int y)
{
    CCamera camera = Camera();
    // Screen y grows downwards, so dragging down widens the view. At a step of 5, a drag of 20
    // pixels adds 100 to the width held at the press. The two angles are passed back as they were
    // at the press, because SetViewAngles sets all three values.
    camera.SetViewAngles(m_dHorizontal, m_dVertical, (y - m_pressY) * m_dStep + m_dWidth);
    ApplyCamera(camera);
}

void CViewCommand35023::OnMouseMove(int flags, int, int y)
{
    if (m_bDrag && (flags & 1) && m_pView) DragTo(y);
}

int CViewCommand35023::OnLButtonUp(int, int, int y)
{
    if (!m_bDrag || !m_pView) return 0;
    DragTo(y);
    m_pView->SetDisplaySwitch(kDragSwitch, 0);
    m_bDrag = 0;
    ShowPrompt(kPromptDrag);
    return 0;
}

// ---- single actions

int CViewActionCommand::OnCommand()
{
    CModelerView* view = m_pView;
    if (view) {
        if (m_nID == 35010) {
            ShowPrompt(0);
            view->Redraw();
        } else if (m_nID == 35012) {
            // No SaveCamera here, unlike in the fit and standard view branches: this one goes back
            // to a saved camera.
            view->RestorePreviousCamera();
            view->Redraw();
        } else if (m_nID == 35013) {
            ShowPrompt(0);
            view->SaveCamera();
            view->FitToModel();
            view->Redraw();
        } else if (m_nID >= 35040 && m_nID <= 35046) {
            // Saved once before both the turn and the fit, so the saved camera is the one from
            // before the whole command.
            view->SaveCamera();
            view->SetStandardView(CModelerView::StandardViewOfCommand(m_nID));
            view->FitToModel();
            view->Redraw();
        } else {
            ShowPrompt(0);
            CGLViewport* viewport = view->GetViewport();
            int mode = 1;
            // Some ids share a view mode and differ in a viewport option: 35030 and 35070 both use
            // mode 1 but set option 1 to 0 and to 1. 35031 and 35071 both use mode 2, and only
            // 35071 sets option 2.
            switch (m_nID) {
            case 35030: viewport->SetOption(1, 0); mode = 1; break;
            case 35031: mode = 2; break;
            case 35032: mode = 4; break;
            case 35033: mode = 8; break;
            case 35034: {
                int width = 0, height = 0;
                viewport->GetSize(width, height);
                view->ResizeToImage(width, height);
                mode = 144;
                break;
            }
            case 35070: viewport->SetOption(1, 1); mode = 1; break;
            case 35071: viewport->SetOption(2, 1); mode = 2; break;
            default: break;
            }
            view->SetViewMode(mode);
            view->Redraw();
        }
    }
    End();
    return 0;
}

// ---- view normal to a face

CViewCommand35027::CViewCommand35027(int id) : CViewCommand(id)
{
    m_pArg = &m_argument;
}

// Gives the viewing angles in degrees for looking at a face with this normal. The horizontal angle
// lies between the x axis and the normal's projection onto the xy plane, the vertical one between
// that projection and the normal. For (0, -0.6, 0.8) the projection becomes (0, -1, 0), and the
// result is -90 and about 53.13.
void CViewCommand35027::AnglesOfNormal(const double normal[3], double& horizontal, double& vertical)
{
    double p[3] = {normal[0], normal[1], 0.0};
    // A normal along z has no projection to measure or to bring to unit length, so fixed angles
    // are used.
    if (std::fabs(p[0]) <= dbEps && std::fabs(p[1]) <= dbEps) {
        horizontal = -90.0;
        vertical = 90.0;
        return;
    }
    clUnitVector(p);
    const double xAxis[3] = {1.0, 0.0, 0.0};
    horizontal = clVectorAngle(xAxis, p) * kDegreesPerRadian;
    // The angle between two vectors carries no sign; it is taken from the y component here and
    // from the z component below.
    if (p[1] < 0) horizontal = -horizontal;
    vertical = clVectorAngle(p, normal) * kDegreesPerRadian;
    if (normal[2] < 0) vertical = -vertical;
}

int CViewCommand35027::OnCommand()
{
    if (CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp())) app->SetPickMode(6, 4);
    m_argument.SetKind(0x10000005, 0, 0);
    m_argument.m_nShapeClassMask = 6;
    m_argument.SetCountRange(1, 0);
    m_nArgs = 1;
    ResetArguments();
    return 1;
}

void CViewCommand35027::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // After each face the record is cleared and the prompt comes up again, so several faces can be
    // viewed in turn.
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    SetCurrentArgument(&m_argument);
    ShowPrompt(kPromptFace);
}

int CViewCommand35027::Execute()
{
    if (!m_pView || !m_argument.HasPicks()) return 0;
    const CId face = m_argument.GetPickedId(0);
    m_pView->SaveCamera();
    const int previousMode = rbSetMcMode(1);
    double centre[3] = {};
    double normal[3] = {};
    raLCenter(face.body, face.entity, centre);
    rbLNormal(face.body, face.entity, normal);
    // The mode is put back before the error test, so the early return leaves it restored too.
    rbSetMcMode(previousMode);
    // The kernel reports failure through the global dbErrCode. It is cleared here so that a later
    // test does not take this error for its own.
    if ((dbErrCode & 3) == 2) {
        dbErrCode = 0;
        return 0;
    }
    double horizontal = 0, vertical = 0;
    AnglesOfNormal(normal, horizontal, vertical);
    CCamera camera = Camera();
    double h = 0, v = 0, width = 0;
    // Only the width is wanted from the present camera; h and v are dropped in favour of the
    // angles of the normal.
    camera.GetViewAngles(h, v, width);
    camera.SetTarget(CCoord(centre[0], centre[1], centre[2]));
    camera.SetViewAngles(horizontal, vertical, width);
    ApplyCamera(camera);
    return 1;
}

// ---- default camera

int CViewCommand35011::OnCommand()
{
    if (m_pView) {
        CCamera camera = g_cSystemSettings.m_camera;
        if (m_pView->GetViewMode() == 2) {
            CCamera saved;
            // Empties the viewport's stack of saved views; the popped cameras are not used.
            while (m_pView->GetViewport()->PopView(saved)) {
            }
            dbMatrix frame = {};
            rbFMatrix(rbFCurrent(), frame, nullptr);
            if ((dbErrCode & 3) == 2) dbErrCode = 0;
            // Elements 12 to 14 of the matrix are the origin of the current frame, which becomes
            // the target in place of the one in the settings.
            camera.SetTarget(CCoord(frame[12], frame[13], frame[14]));
        }
        ApplyCamera(camera);
    }
    End();
    return 0;
}

// ---- fit to a picked element

namespace {

constexpr int kFitPickModes = 15;

// Pick modes 1, 2, 4 and 8 map to four consecutive kinds, with 2 covered by the default. NextStep
// relies on this sequence when it picks its prompt.
int FitKindOf(int pickMode)
{
    switch (pickMode) {
    case 1: return 0x10000003;
    case 4: return 0x10000005;
    case 8: return 0x10000006;
    default: return 0x10000004;
    }
}

}  // namespace

CViewCommand35014::CViewCommand35014(int id) : CViewCommand(id)
{
    m_pArg = &m_argument;
}

int CViewCommand35014::OnCommand()
{
    CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp());
    if (app) app->SetPickMode(kFitPickModes, 2);
    // Called directly to set the accepted kind from the pick mode in force; without the
    // application object, mode 2 is assumed.
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    m_nArgs = 1;
    ResetArguments();
    return 1;
}

int CViewCommand35014::OnDocumentChanged(int pickMode)
{
    m_argument.SetKind(FitKindOf(pickMode), 0, 0);
    m_argument.SetCountRange(1, 0);
    ResetArguments();
    return 0;
}

void CViewCommand35014::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
        // Unlike the face command, this one ends after a single element.
        End();
        return;
    }
    SetCurrentArgument(&m_argument);
    static const int kPrompts[] = {20785, 20786, 20787, 20788};
    // The distance from the lowest kind is the index into the prompts: 0x10000005 gives 2 and so
    // 20787. The range test below guards the table against other kinds.
    const int kind = m_argument.GetKind() - 0x10000003;
    if (kind >= 0 && kind < 4) ShowPrompt(kPrompts[kind]);
}

int CViewCommand35014::Execute()
{
    if (!m_pView || !m_pDoc || !m_argument.HasPicks()) return 0;
    m_pView->SaveCamera();
    double box[6] = {};
    if (!GetCommandDocument()->QueryModelGeometry(m_argument.GetPickedId(0), box, 1)) return 0;
    CCamera camera = Camera();
    const double dx = box[3] - box[0], dy = box[4] - box[1], dz = box[5] - box[2];
    // The box holds its low corner in 0 to 2 and its high corner in 3 to 5. Its diagonal is used
    // as the view size, so the element fits from whatever direction it is seen: a box of 3 by 4 by
    // 12 gives 13. The zoom goes back to 1 so that it does not scale this size again.
    camera.viewSize = std::sqrt(dx * dx + dy * dy + dz * dz);
    camera.SetTarget(CCoord((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2));
    camera.zoom = 1.0;
    ApplyCamera(camera);
    return 1;
}

// ---- section plane

namespace {

constexpr int kPromptOptions = 20843;
constexpr int kSectionSwitch = 18;
constexpr int kMarkedStyle = 8;

// The section's first three positions name the axis its plane is normal to (X, Y, Z: the YZ, ZX and XY planes);
// the frame-plane panel and prompts list the planes in the order XY, YZ, ZX.
int FramePlanePositionOf(int sectionPosition)
{
    // For example, section position 2 (XY) becomes 0 and position 0 (YZ) becomes 1. Positions from
    // 3 up are the same in both lists.
    return sectionPosition >= 0 && sectionPosition <= 2 ? (sectionPosition + 1) % 3 : sectionPosition;
}

int SectionPositionOf(int framePlanePosition)
{
    // The inverse of the function above, as adding 1 and then 2 comes to 0 modulo 3: position 0
    // (XY) goes back to 2.
    return framePlanePosition >= 0 && framePlanePosition <= 2 ? (framePlanePosition + 2) % 3 : framePlanePosition;
}

}  // namespace

CViewCommand35028::CViewCommand35028(int id) : CViewCommand(id)
{
    CRegistry registry;
    registry.ReadInt(m_strKey.c_str(), "nPosition", &m_nPosition);
    registry.ReadInt(m_strKey.c_str(), "bReverse", &m_bReverse);
    registry.ReadInt(m_strKey.c_str(), "bSelFrame", &m_bSelFrame);
    registry.ReadInt(m_strKey.c_str(), "nMode", &m_nMode);
    // Kept so that RemoveSection can put the switch back to the state from before the command.
    if (m_pView) m_nSavedSwitch18 = m_pView->GetDisplaySwitch(kSectionSwitch);
    m_pArg = &m_arguments[0];
}

CViewCommand35028::~CViewCommand35028()
{
    CRegistry registry;
    registry.WriteInt(m_strKey.c_str(), "nPosition", m_nPosition);
    registry.WriteInt(m_strKey.c_str(), "bReverse", m_bReverse);
    registry.WriteInt(m_strKey.c_str(), "bSelFrame", m_bSelFrame);
    registry.WriteInt(m_strKey.c_str(), "nMode", m_nMode);
}

CPickArgument* CViewCommand35028::GetArgument(int index)
{
    return index >= 0 && index < 2 ? &m_arguments[index] : nullptr;
}

int CViewCommand35028::OnCommand()
{
    CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp());
    if (app) app->SetPickMode(3, 2);
    m_arguments[0].SetKind(2, 1, 0);
    m_arguments[1].SetKind(10, 0, 0);
    m_nArgs = 2;
    // Replaces the kind just given to the second record by the one that fits the current pick
    // mode.
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    return 1;
}

int CViewCommand35028::OnDocumentChanged(int pickMode)
{
    // Has to come before the kind change and the reset, because RemoveSection reads the picks of
    // the second record to find the elements to unmark.
    RemoveSection();
    m_arguments[1].SetKind(pickMode == 1 ? 0x10000003 : 0x10000004, 0, GetProgramPickOption());
    ResetArguments();
    return 0;
}

// Completes a record without waiting for the user: surplus picks are cut, the state is set to
// finished and the finish is posted, so that the command can move on to the next step.
void CViewCommand35028::FinishAtOnce(CPickArgument& argument)
{
    if (argument.GetPickCount() > 1) argument.SetPickCount(1);
    argument.SetInputState(kInputFinished);
    PostFinishList();
}

void CViewCommand35028::SetUpPlaneArgument()
{
    CPickArgument& plane = m_arguments[0];
    // The sub-kind is the position plus one. 6 is the plane through three points and needs exactly
    // three values; the others need one.
    const int subKind = std::clamp(m_nPosition, 0, 5) + 1;
    plane.SetKind(2, subKind, 0);
    plane.SetCountRange(subKind == 6 ? 3 : 1, subKind == 6 ? 3 : 1);
    SetCurrentArgument(&plane);
    // The first three planes can be taken from the current frame, so no pick is needed unless the
    // user asked to select one.
    if (subKind <= 3 && !m_bSelFrame) {
        FinishAtOnce(plane);
        return;
    }
    // The plane prompts follow the panel's order, so position 0 (YZ) shows 20774. The three-point
    // plane counts on from 20778 with the points already given, and the minimum keeps the prompt
    // within the three.
    if (subKind <= 5) ShowPrompt(20773 + FramePlanePositionOf(subKind - 1));
    else ShowPrompt(20778 + std::min(plane.GetPickCount(), 2));
}

void CViewCommand35028::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 0) {
        // The options panel opens at a fresh start or after a restart. With picks present it is
        // skipped; otherwise it would come up again between the points of a three-point plane.
        if (m_bRestarted || !m_arguments[0].HasPicks()) {
            m_bRestarted = 0;
            ResetArguments();
            ShowPrompt(kPromptOptions);
            CDlgView35028 panel;
            if (panel.DoModalWith(m_nPosition, m_bReverse, m_bSelFrame, m_nMode) != IDOK) {
                OnCancel();
                End();
                return;
            }
            m_nPosition = panel.m_nPosition;
            m_bReverse = panel.m_bReverse;
            m_bSelFrame = panel.m_bSelectFrame;
            m_nMode = panel.m_nMode;
        }
        SetUpPlaneArgument();
        return;
    }
    if (m_nStep == 1) {
        m_bActive = 1;
        CPickArgument& elements = m_arguments[1];
        SetCurrentArgument(&elements);
        // With m_nMode set the user picks the elements to cut. Otherwise the record is finished
        // empty, and OnLButtonDown then marks the whole model.
        if (m_nMode) ShowPrompt(elements.GetKind() == 0x10000003 ? 20785 : 20786);
        else FinishAtOnce(elements);
        return;
    }
    m_nStep = 2;
    // A section already on display is kept; computing the plane again would set its offset back to
    // 0.
    if (m_bSection) return;
    m_bActive = 1;
    // If no usable plane results, the picks are dropped and the plane is asked for again with the
    // same options, without the panel.
    if (!ComputePlane()) {
        ResetArguments();
        m_nStep = 0;
        SetUpPlaneArgument();
        return;
    }
    ShowPrompt(kPromptDrag);
}

BOOL CViewCommand35028::ComputePlane()
{
    dbMatrix frame = {};
    rbFMatrix(rbFCurrent(), frame, nullptr);
    double origin[3], axes[3][3];
    clMakeAxes(frame, origin, axes[0], axes[1], axes[2]);
    const CPickArgument& plane = m_arguments[0];
    const int position = std::clamp(m_nPosition, 0, 5);
    if (position <= 2) {
        std::copy(origin, origin + 3, m_point);
        // Positions 0 to 2 serve directly as the index of the frame axis that becomes the normal;
        // the plane passes through the frame's origin.
        std::copy(axes[position], axes[position] + 3, m_normal);
    } else if (position == 5) {
        double p[3][3];
        for (int i = 0; i < 3; ++i) {
            const CCoord value = plane.GetValue(i);
            const double local[3] = {value.x, value.y, value.z};
            // The given points are relative to the current frame and are brought into model
            // coordinates, in which the plane is kept.
            clTransPoint(frame, local, p[i]);
        }
        const double a[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const double b[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        // The cross product of the two edges from the first point, so the order of the points
        // decides the side. (0,0,0), (1,0,0), (0,1,0) gives (0,0,1); with the last two exchanged
        // it is (0,0,-1). Points on one line give a zero vector, which the length test below
        // rejects.
        m_normal[0] = a[1] * b[2] - a[2] * b[1];
        m_normal[1] = a[2] * b[0] - a[0] * b[2];
        m_normal[2] = a[0] * b[1] - a[1] * b[0];
        std::copy(p[0], p[0] + 3, m_point);
    } else {
        if (!plane.HasPicks()) return FALSE;
        const CId picked = plane.GetPickedId(0);
        const int previousMode = rbSetMcMode(1);
        if (position == 3) {
            rbLNormal(picked.body, picked.entity, m_normal);
            raLCenter(picked.body, picked.entity, m_point);
        } else {
            // The derivative at parameter 0.5 is the edge's tangent there, so the section stands
            // at right angles to the edge at that point.
            raEParamDeriv(picked.body, picked.entity, 0.5, m_normal);
            raEParamPosition(picked.body, picked.entity, 0.5, m_point);
        }
        rbSetMcMode(previousMode);
    }
    // One test covers the kernel calls above, and the coordinate mode has already been put back.
    if ((dbErrCode & 3) == 2) {
        dbErrCode = 0;
        return FALSE;
    }
    const double length = std::sqrt(m_normal[0] * m_normal[0] + m_normal[1] * m_normal[1] + m_normal[2] * m_normal[2]);
    if (length <= dbEps) return FALSE;
    // The cross product and the derivative can have any length, so the normal is brought to length
    // 1, and reversed if wanted.
    for (double& c : m_normal) c = (m_bReverse ? -c : c) / length;
    m_dOffset = 0.0;
    return TRUE;
}

void CViewCommand35028::MoveSection()
{
    dbMatrix frame = {};
    rbFMatrix(rbFCurrent(), frame, nullptr);
    const double local[3] = {m_ptLast.x, m_ptLast.y, m_ptLast.z};
    double pressed[3];
    clTransPoint(frame, local, pressed);
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
    const double plane[9] = {m_point[0], m_point[1], m_point[2], m_normal[0], m_normal[1], m_normal[2], 0, 0, 0};
    // The base plane stays fixed during a drag; only its offset changes, recomputed from the
    // cursor point each time, so moves do not accumulate errors.
    m_dOffset = clDistPlane(pressed, plane);
    ShowSection();
}

void CViewCommand35028::ShowSection()
{
    if (!m_pDoc) return;
    const CCoord point(m_point[0], m_point[1], m_point[2]);
    const CCoord normal(m_normal[0], m_normal[1], m_normal[2]);
    // The section belongs to the document, so every modeler view shows it, not only the one being
    // dragged in. GetNextView advances the position, so the continue still makes progress.
    for (POSITION position = GetCommandDocument()->GetFirstViewPosition(); position;) {
        auto* view = dynamic_cast<CModelerView*>(GetCommandDocument()->GetNextView(position));
        if (!view) continue;
        view->GetViewport()->SetSection(point, normal, m_dOffset);
        view->Redraw();
    }
}

int CViewCommand35028::OnLButtonDown(int x, int y)
{
    // Before step 2 a click is still a pick and goes to the base class.
    if (m_nStep < 2) return CViewCommand::OnLButtonDown(x, y);
    if (!m_pDoc || !m_pView) return 0;
    // Elements are marked on the first press only; later presses just move the existing section.
    // Without picked elements the mark goes on the model as a whole.
    if (!m_bSection) {
        const CPickArgument& elements = m_arguments[1];
        CDisplayList* list = GetCommandDocument()->GetDisplayList();
        if (elements.HasPicks()) {
            for (int i = 0; i < elements.GetPickCount(); ++i)
                if (CElement* element = list->FindElementById(elements.GetPickedId(i)))
                    element->SetDisplayStyle(element->GetDisplayStyle() | kMarkedStyle);
        } else if (CModel* model = list->GetModel()) {
            model->SetDisplayStyle(model->GetDisplayStyle() | kMarkedStyle);
        }
        m_bSection = 1;
    }
    MoveSection();
    m_bDrag = 1;
    ShowPrompt(kPromptDragging);
    m_pView->SetGuidePoint(&m_ptLast);
    const CCoord direction = m_pView->GetViewport()->GetViewDirection();
    const double along[3] = {direction.x, direction.y, direction.z};
    // When the line of sight runs along the normal, moving the mouse across the screen has no
    // component along it, so the guide plane is switched on. The flag tells RemoveSection to
    // switch it off again.
    if (clParaVector(along, m_normal)) {
        m_pView->SetGuidePlaneMode(1);
        m_bGuideSet = 1;
    }
    return 0;
}

void CViewCommand35028::OnMouseMove(int flags, int x, int y)
{
    if (m_nStep < 2) {
        CViewCommand::OnMouseMove(flags, x, y);
        return;
    }
    if (m_bDrag && m_bSection && (flags & 1)) MoveSection();
}

int CViewCommand35028::OnLButtonUp(int flags, int x, int y)
{
    if (m_nStep < 2 || !m_bDrag) return CViewCommand::OnLButtonUp(flags, x, y);
    if (m_bSection) MoveSection();
    m_bDrag = 0;
    ShowPrompt(kPromptDrag);
    return 0;
}

void CViewCommand35028::RemoveSection()
{
    if (!m_bSection || !m_pDoc) return;
    CDisplayList* list = GetCommandDocument()->GetDisplayList();
    // The mark is cleared on the model and on the picked elements alike, so it does not matter
    // which of them had it. The other style bits are kept.
    if (CModel* model = list->GetModel()) model->SetDisplayStyle(model->GetDisplayStyle() & ~kMarkedStyle);
    const CPickArgument& elements = m_arguments[1];
    for (int i = 0; i < elements.GetPickCount(); ++i)
        if (CElement* element = list->FindElementById(elements.GetPickedId(i)))
            element->SetDisplayStyle(element->GetDisplayStyle() & ~kMarkedStyle);
    for (POSITION position = GetCommandDocument()->GetFirstViewPosition(); position;) {
        auto* view = dynamic_cast<CModelerView*>(GetCommandDocument()->GetNextView(position));
        if (!view) continue;
        view->GetViewport()->SetSectionClip(0);
        view->SetDisplaySwitch(kSectionSwitch, m_nSavedSwitch18);
        if (m_bGuideSet && view == m_pView) {
            view->SetGuidePlaneMode(0);
            view->SetGuidePoint(nullptr);
        }
        view->Redraw();
    }
    m_bGuideSet = 0;
    // With the flag cleared a second call returns at once, so cancelling, stepping back and a
    // change of pick mode can each call this without checking first.
    m_bSection = 0;
    m_bDrag = 0;
}

int CViewCommand35028::OnStepBack()
{
    // The first step back from a shown section only removes it. The plane and the picks remain,
    // and the next press starts a new section on them.
    if (m_nStep >= 2 && m_bSection) {
        RemoveSection();
        ShowPrompt(kPromptDrag);
        return 0;
    }
    return CViewCommand::OnStepBack();
}

void CViewCommand35028::OnCancel()
{
    // Done before the base class call, while the picks needed for unmarking are still in place.
    RemoveSection();
    CViewCommand::OnCancel();
}

int CViewCommand35028::ToggleParamSheet()
{
    if (m_nStep < 2) return CViewCommand::ToggleParamSheet();
    RemoveSection();
    ShowPrompt(kPromptOptions);
    CDlgFrameSelect panel;
    // This panel lists the planes in the other order, so the position is converted on the way in
    // and again on the way out. The section is already gone by now; cancelling leaves the old
    // plane ready for a new press.
    if (panel.DoModalWith(FramePlanePositionOf(m_nPosition), m_bReverse, m_bSelFrame) != IDOK) {
        ShowPrompt(kPromptDrag);
        return 0;
    }
    m_nPosition = SectionPositionOf(panel.m_nPosition);
    m_bReverse = panel.m_bReverse;
    m_bSelFrame = panel.m_bSelectFrame;
    ResetArguments();
    // Going to SetUpPlaneArgument directly, not through NextStep, avoids opening the options panel
    // after this one.
    m_nStep = 0;
    SetUpPlaneArgument();
    return 0;
}

int CViewCommand35028::GetContextMenuRow()
{
    // The row changes as soon as there is a pick, for example while a three-point plane is partly
    // given.
    if (m_nStep == 0) return m_arguments[0].HasPicks() ? 11 : 10;
    if (m_nStep == 1) return m_arguments[1].HasPicks() ? 6 : 4;
    return 4;
}
