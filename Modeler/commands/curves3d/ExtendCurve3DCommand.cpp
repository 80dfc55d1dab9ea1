/*
 * Extends a wire edge at a free end by sending a command text to the kernel. A click is resolved
 * by PickEnd into body, edge, vertex and curvature radius, which stay in the members that RunPanel
 * and CommandText read later, so the end has to be taken first. NextStep then opens the panel; the
 * plane mode goes on to the second argument, while the length and angle modes execute at once.
 * After a send or a cancelled panel the command is back at the end pick.
 */
#include "ExtendCurve3DCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgExtendCurve3D.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"

#include <cmath>

namespace {

constexpr int kEdgeEndKind = 0x10000009;
constexpr int kWireShellTypes = 3;
constexpr int kPlaneKind = 2;
constexpr int kThreePoints = 6;
constexpr int kFacePosition = 3;
constexpr int kPlaneFaceTypes = 6;
constexpr int kEdgeMode = 8;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kPromptEnd = 20874;
constexpr int kPromptFramePlane = 20773;
constexpr int kPromptThreePoints = 20778;
constexpr int kToPlane = 1;

double Length(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

}  // namespace

CExtendCurve3DCommand::CExtendCurve3DCommand(int id) : CTwoArgumentCommand(id)
{
    CExtendCurve3DCommand::LoadSettings();
}

// The settings are written when the command object goes, so values accepted on the panel outlast
// it even if nothing was sent.
CExtendCurve3DCommand::~CExtendCurve3DCommand()
{
    CExtendCurve3DCommand::SaveSettings();
}

int CExtendCurve3DCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadInt(key, "Extend Mode", &m_nMode);
    registry.ReadDouble(key, "Extend Line_Length", &m_dLineLength);
    registry.ReadInt(key, "Axis Position", &m_nAxisPosition);
    registry.ReadInt(key, "Shell Select Frame", &m_bSelectFrame);
    registry.ReadDouble(key, "Extend Arc_Length", &m_dArcLength);
    registry.ReadDouble(key, "Extend Arc_Angle", &m_dArcAngle);
    return 1;
}

int CExtendCurve3DCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Extend Mode", m_nMode);
    registry.WriteDouble(key, "Extend Line_Length", m_dLineLength);
    registry.WriteInt(key, "Axis Position", m_nAxisPosition);
    registry.WriteInt(key, "Shell Select Frame", m_bSelectFrame);
    registry.WriteDouble(key, "Extend Arc_Length", m_dArcLength);
    registry.WriteDouble(key, "Extend Arc_Angle", m_dArcAngle);
    return 1;
}

// The row depends on the step first; at the plane step three-point picking has a row of its own.
int CExtendCurve3DCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 4;
    return m_arg2.GetSubKind() == kThreePoints ? 11 : 5;
}

int CExtendCurve3DCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kEdgeMode, kEdgeMode);
    OnDocumentChanged(kEdgeMode);
    m_arg2.SetKind(kPlaneKind, kThreePoints, 0);
    m_nArgs = 2;
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    EnterEndArgument();
    return 1;
}

// Ends any pick in progress, because the new kind and shell mask apply to an empty argument.
int CExtendCurve3DCommand::OnDocumentChanged(int)
{
    m_arg1.SetKind(kEdgeEndKind, 0, 0);
    m_arg1.m_nShapeClassMask = kWireShellTypes;
    ResetArguments();
    return 1;
}

// Only the end pick needs the free-end test; plane picks take the base class's path.
int CExtendCurve3DCommand::OnLButtonDown(int x, int y)
{
    if (m_nStep == 0) return PickEnd(x, y);
    return CModelCommand::OnLButtonDown(x, y);
}

void CExtendCurve3DCommand::RefuseEnd()
{
    m_arg1.ClearTempDisplay();
    m_arg1.RemoveLast();
    if (m_pDoc) GetCommandDocument()->RedrawViews();
}

// A vertex is free when exactly one edge uses it. The parameter t follows the vertex, 0 at the
// edge's start and 1 at its end, and is where tangent and curvature are taken. The members are
// written only after both refusals, so a refused click leaves the end taken before.
int CExtendCurve3DCommand::PickEnd(int x, int y)
{
    if (AcceptPick(x, y, 2) != 1 || !m_arg1.HasPicks()) return 0;
    const CId pick = m_arg1.GetPickedId(m_arg1.GetPickCount() - 1);
    const int body = pick.body, edge = pick.entity;
    int start = 0, end = 0;
    rbEVertex(body, edge, &start, &end);
    int vertex = 0;
    double t = 0.0;
    // A picked vertex wins if it is free. Otherwise the start is tried before the end, so clicking
    // the middle of a lone edge takes its start with t = 0.
    if (pick.sub > 0 && rbVEdgeNum(body, pick.sub) == 1) {
        vertex = pick.sub;
        t = vertex == end ? 1.0 : 0.0;
    } else if (rbVEdgeNum(body, start) == 1) {
        vertex = start;
    } else if (rbVEdgeNum(body, end) == 1) {
        vertex = end;
        t = 1.0;
    } else {
        RefuseEnd();
        return 0;
    }
    double derivative[3] = {};
    raEParamDeriv(body, edge, t, derivative);
    // A vanishing derivative gives no direction to extend along.
    if (Length(derivative) <= dbEps) {
        RefuseEnd();
        return 0;
    }
    m_nBody = body;
    m_nEdge = edge;
    m_nVertex = vertex;
    // Cleared first, so an edge without a readable curve counts as straight and keeps no radius
    // from the last pick.
    m_bCurved = 0;
    m_dRadius = 0.0;
    dbCurve curve{};
    if (rbECurve(body, edge, &curve)) {
        double curvature[3] = {};
        cvCurvature(&curve, t, curvature);
        // A curvature error is cleared here and the end is treated as straight, so the error does
        // not linger for later kernel calls.
        if (dbErrGet() & 2) {
            dbErrAssign(0);
        } else if (Length(curvature) > dbEps) {
            m_bCurved = 1;
            // The radius is the reciprocal of the curvature: a curvature vector of length 0.05
            // gives a radius of 20.
            m_dRadius = 1.0 / Length(curvature);
        }
        cv_FreeCurve(&curve);
    }
    return 1;
}

// The panel works on copies, which come back only on OK, so cancelling leaves the settings as they
// were. The curvature and radius go in but are not read back.
bool CExtendCurve3DCommand::RunPanel()
{
    CDlgExtendCurve3D panel;
    panel.m_nMode = m_nMode;
    panel.m_dLineLength = m_dLineLength;
    panel.m_nAxisPosition = m_nAxisPosition;
    panel.m_bSelectFrame = m_bSelectFrame;
    panel.m_dArcLength = m_dArcLength;
    panel.m_dArcAngle = m_dArcAngle;
    panel.m_bArcAvailable = m_bCurved;
    panel.m_dRadius = m_dRadius;
    if (panel.DoModalWith(UINT(m_nID)) != IDOK) return false;
    m_nMode = panel.m_nMode;
    m_dLineLength = panel.m_dLineLength;
    m_nAxisPosition = panel.m_nAxisPosition;
    m_bSelectFrame = panel.m_bSelectFrame;
    m_dArcLength = panel.m_dArcLength;
    m_dArcAngle = panel.m_dArcAngle;
    return true;
}

void CExtendCurve3DCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    // The panel opens when the end has just been taken, and again on stepping back from the plane,
    // provided an edge was taken.
    if ((previous == 0 && m_nStep == 1) || (previous == 1 && m_nStep == 0 && m_nEdge > 0)) {
        if (RunPanel()) {
            // The other modes need no plane; step 2 leads to the default branch below, which
            // executes.
            if (m_nMode != kToPlane) m_nStep = 2;
        } else {
            ResetArguments();
            m_nStep = 0;
        }
    }
    switch (m_nStep) {
    case 1:
        if (!m_arg2.HasPicks()) EnterPlaneArgument();
        else ShowPlanePrompt();
        return;
    case 0: break;
    default:
        // The text is built from the current picks, so the reset has to follow the send.
        Execute();
        ResetArguments();
        break;
    }
    EnterEndArgument();
}

void CExtendCurve3DCommand::EnterEndArgument()
{
    m_nStep = 0;
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowPrompt(kPromptEnd);
}

void CExtendCurve3DCommand::EnterPlaneArgument()
{
    Activate();
    bool pick = false;
    if (m_nMode == kToPlane) {
        // The sub kind is the axis position plus one: position 3 gives sub kind 4 with the plane
        // face mask, and position 5 gives 6, the three points.
        m_arg2.SetKind(kPlaneKind, m_nAxisPosition + 1, 0);
        if (m_nAxisPosition == kFacePosition) m_arg2.m_nShapeClassMask = kPlaneFaceTypes;
        // Positions 0 to 2 need a pick only when a frame is to be selected; otherwise the list is
        // finished at once without one.
        pick = m_nAxisPosition > 2 || m_bSelectFrame;
    }
    SetCurrentArgument(&m_arg2);
    if (pick) ShowPlanePrompt();
    else PostFinishList();
}

void CExtendCurve3DCommand::ShowPlanePrompt()
{
    const int sub = m_arg2.GetSubKind();
    // The prompt moves with the points, 20778, 20779, then 20780, and stays there. Other sub kinds
    // count from 20773, so sub kind 4 shows 20776.
    if (sub == kThreePoints) ShowPrompt(kPromptThreePoints + std::min(m_arg2.GetPickCount(), 2));
    else ShowPrompt(kPromptFramePlane + sub - 1);
}

// Up to a plane, the frame text follows the end and closes with $ExtndX5. The other modes send
// their number and one value with $ExtndX4: mode 0 the line length, mode 2 the arc length, the
// remaining mode the angle.
std::optional<CString> CExtendCurve3DCommand::CommandText()
{
    CString text = FormatString("#J{JID[%d,%d,%d]} ", m_nBody, m_nEdge, m_nVertex);
    if (m_nMode == kToPlane) return text + m_arg2.GetFrameText(m_nAxisPosition, m_bSelectFrame, 0) + "$ExtndX5";
    const double value = m_nMode == 0 ? m_dLineLength : m_nMode == 2 ? m_dArcLength : m_dArcAngle;
    const auto number = KernelReal(value);
    if (!number) return std::nullopt;
    return text + FormatString("#K{%d} #l{%s} ", m_nMode, number->c_str()) + "$ExtndX4";
}

int CExtendCurve3DCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
