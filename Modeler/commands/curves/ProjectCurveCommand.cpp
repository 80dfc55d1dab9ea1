#include "ProjectCurveCommand.h"

#include "framework/CommandHost.h"
#include "DivideFaceByProjectionCommand.h"
#include "panels/DlgProjection.h"
#include "Formcore.h"
#include "KitCore.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kEdgeKind = 0x10000009;
constexpr int kAxisKind = 1;
constexpr int kZAxis = 3;
constexpr int kTwoPoints = 7;
constexpr int kEdgeMode = 8;
constexpr int kCurrentModel = 0x2200;
constexpr int kFaceTypes = 6;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kPromptPanel = 20843;

}  // namespace

CProjectCurveCommand::CProjectCurveCommand(int id) : CDivideFaceByProjectionCommand(id) {}

int CProjectCurveCommand::GetContextMenuRow()
{
    switch (m_nStep) {
    case 0: return m_faces.GetKind() == kFaceKind ? 5 : 6;
    case 1: return m_curves.GetKind() == kEdgeKind ? 4 : 6;
    case 2: return m_direction.GetSubKind() == kTwoPoints ? 11 : 5;
    default: return -1;
    }
}

int CProjectCurveCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kEdgeMode, kEdgeMode);
    OnDocumentChanged(app ? app->GetPickMode() : kEdgeMode);
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

int CProjectCurveCommand::OnDocumentChanged(int)
{
    m_faces.SetKind(m_bFaceSet ? kFaceChainKind : kFaceKind, 0, 0);
    m_faces.m_nElementFilter = kCurrentModel;
    m_faces.m_nShapeClassMask = kFaceTypes;
    m_curves.SetKind(m_bEdgeSeq ? kEdgeChainKind : kEdgeKind, 0, 0);
    m_curves.m_nElementFilter = kCurrentModel;
    if (m_bEdgeSeq) {
        m_curves.m_nAutoContinuity = 2;
        m_curves.m_nManualContinuity = 1;
    }
    m_direction.SetKind(kAxisKind, kZAxis, 0);
    m_nArgs = 3;
    ResetArguments();
    return 1;
}

void CProjectCurveCommand::ShowTargetPrompt()
{
    ShowPrompt(m_faces.GetKind() == kFaceKind ? 21026 : 21027);
}

void CProjectCurveCommand::ShowCurvePrompt()
{
    ShowPrompt(m_curves.GetKind() == kEdgeKind ? 21024 : 21025);
}

bool CProjectCurveCommand::AskDirection()
{
    ShowPrompt(kPromptPanel);
    CDlgProjectCurve panel;
    return panel.RunWithVector(m_nDirection, m_bSelectFrame, m_dVector) != 0;
}

void CProjectCurveCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 2 && !m_direction.HasPicks() && !AskDirection()) {
        // Back to the curves, which are asked for again.
        m_curves.ClearTempDisplay();
        m_curves.Reset();
        m_nStep = 1;
    }
    if (m_nStep == 3 && m_nDirection == 3 && DropCoincidentDirectionPoint(m_direction)) m_nStep = 2;
    switch (m_nStep) {
    case 1:
        Activate();
        if (!m_curves.HasPicks()) SetCurrentArgument(&m_curves);
        ShowCurvePrompt();
        return;
    case 2: {
        if (m_direction.HasPicks()) {
            ShowPrompt(ProjectionDirectionPrompt(m_direction));
            return;
        }
        const bool pick = EnterProjectionDirection(m_direction, m_nDirection, m_bSelectFrame);
        SetCurrentArgument(&m_direction);
        if (pick) ShowPrompt(ProjectionDirectionPrompt(m_direction));
        else PostFinishList();
        return;
    }
    case 0: break;
    default:
        Execute();
        ResetArguments();
        break;
    }
    m_nStep = 0;
    if (m_faces.HasPicks() && previous != 1) {
        Activate();
        ShowTargetPrompt();
        return;
    }
    ResetArguments();
    Deactivate();
    SetCurrentArgument(&m_faces);
    ShowTargetPrompt();
}

std::optional<CString> CProjectCurveCommand::CommandText()
{
    const auto direction = ProjectionDirection(m_direction, m_nDirection, m_bSelectFrame, m_dVector);
    if (!direction) return std::nullopt;
    CString faces, curves;
    m_faces.GetCommandText(faces);
    m_curves.GetCommandText(curves);
    if (m_faces.GetKind() == kFaceKind) faces = " [ " + faces + " ] $L2fs";
    if (m_curves.GetKind() == kEdgeKind) curves = " [ " + curves + " ] #m{2} $J2es";
    return curves + faces + " " + direction->c_str() + " $prjcv2";
}

int CProjectCurveCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(*text, 1);
}

void CProjectCurveCommand::OnKernelError()
{
    MessageBeep(1);
    const int number = m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
    const UINT message = number == 2721 ? 22309 : number == 2964 || number == 2965 ? 22602 : 22800;
    AfxMessageBox(message, MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}
