#include "ViewCommands.h"

#include "Camera.h"
#include "CommandFactory.h"
#include "CommandManager.h"
#include "DlgViewRotation.h"
#include "GLViewport.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "SystemSettings.h"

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
}

CModelerView* CViewCommand::TargetView() const
{
    return m_pView;
}

CCamera CViewCommand::Camera() const
{
    return m_pView ? m_pView->GetCamera() : CCamera();
}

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
    return std::max(1, std::min(width, height));
}

// ---- zoom window

CViewCommand35000::CViewCommand35000(int id) : CViewCommand(id)
{
    if (m_pView) m_pView->SaveCamera();
}

int CViewCommand35000::OnCommand()
{
    return 1;
}

void CViewCommand35000::NextStep(unsigned)
{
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
    camera.SetTarget(viewport->RayToWorkPlane(from.Minus(to)));
    ApplyCamera(camera);
    m_lastX = x;
    m_lastY = y;
}

int CViewCommand35001::OnLButtonDown(int x, int y)
{
    if (!m_pView) return 0;
    m_pView->SaveCamera();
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
    m_clicked = m_pView->GetViewport()->ScreenToNDC(x, y);
    m_ptLast = m_pView->GetViewport()->ScreenToModel(x, y);
    ++m_nClicks;
    return 1;
}

int CViewCommand35002::Execute()
{
    if (!m_pView) return 0;
    CCamera camera = Camera();
    const double zoom = camera.zoom * (m_nID == 35002 ? 2.0 : 0.5);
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
    if (panel.DoModal() != IDOK) return 0;
    view->SetAutoRotateTimer({panel.m_bFirst, panel.m_nFirstAngle, panel.m_nSecondAngle, panel.m_nCount});
    return 0;
}

// ---- view width

int CViewCommand35023::OnCommand()
{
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
            view->RestorePreviousCamera();
            view->Redraw();
        } else if (m_nID == 35013) {
            ShowPrompt(0);
            view->SaveCamera();
            view->FitToModel();
            view->Redraw();
        } else if (m_nID >= 35040 && m_nID <= 35046) {
            static const int kStandardViews[] = {0, 3, 6, 1, 4, 5, 2};
            view->SaveCamera();
            view->SetStandardView(kStandardViews[m_nID - 35040]);
            view->FitToModel();
            view->Redraw();
        } else {
            ShowPrompt(0);
            CGLViewport* viewport = view->GetViewport();
            int mode = 1;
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

void CViewCommand35027::AnglesOfNormal(const double normal[3], double& horizontal, double& vertical)
{
    double p[3] = {normal[0], normal[1], 0.0};
    if (std::fabs(p[0]) <= dbEps && std::fabs(p[1]) <= dbEps) {
        horizontal = -90.0;
        vertical = 90.0;
        return;
    }
    clUnitVector(p);
    const double xAxis[3] = {1.0, 0.0, 0.0};
    horizontal = clVectorAngle(xAxis, p) * kDegreesPerRadian;
    if (p[1] < 0) horizontal = -horizontal;
    vertical = clVectorAngle(p, normal) * kDegreesPerRadian;
    if (normal[2] < 0) vertical = -vertical;
}

int CViewCommand35027::OnCommand()
{
    if (CModelerApp* app = dynamic_cast<CModelerApp*>(AfxGetApp())) app->SetPickMode(6, 4);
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
    rbSetMcMode(previousMode);
    if ((dbErrCode & 3) == 2) {
        dbErrCode = 0;
        return 0;
    }
    double horizontal = 0, vertical = 0;
    AnglesOfNormal(normal, horizontal, vertical);
    CCamera camera = Camera();
    double h = 0, v = 0, width = 0;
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
            while (m_pView->GetViewport()->PopView(saved)) {
            }
            dbMatrix frame = {};
            rbFMatrix(rbFCurrent(), frame, nullptr);
            if ((dbErrCode & 3) == 2) dbErrCode = 0;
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
    CModelerApp* app = dynamic_cast<CModelerApp*>(AfxGetApp());
    if (app) app->SetPickMode(kFitPickModes, 2);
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
        End();
        return;
    }
    SetCurrentArgument(&m_argument);
    static const int kPrompts[] = {20785, 20786, 20787, 20788};
    const int kind = m_argument.GetKind() - 0x10000003;
    if (kind >= 0 && kind < 4) ShowPrompt(kPrompts[kind]);
}

int CViewCommand35014::Execute()
{
    if (!m_pView || !m_pDoc || !m_argument.HasPicks()) return 0;
    m_pView->SaveCamera();
    double box[6] = {};
    if (!m_pDoc->QueryModelGeometry(m_argument.GetPickedId(0), box, 1)) return 0;
    CCamera camera = Camera();
    const double dx = box[3] - box[0], dy = box[4] - box[1], dz = box[5] - box[2];
    camera.viewSize = std::sqrt(dx * dx + dy * dy + dz * dz);
    camera.SetTarget(CCoord((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2));
    camera.zoom = 1.0;
    ApplyCamera(camera);
    return 1;
}
