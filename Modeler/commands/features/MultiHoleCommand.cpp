/*
 * Collects a face and one or more points on it, then sends a single kernel text that drills the
 * chosen row of the hole table there. OnCommand shows the table before the first pick; NextStep
 * leads from face to points, executes and starts over with the next face. The work plane is laid
 * on the face when the point step begins and put back on execution, on cancel and on return to the
 * face step. The list flag decides both how many points are taken and whether HoleText brackets
 * them.
 */
#include "MultiHoleCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Formcore.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/PanelSupport.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kPointKind = 10;
constexpr int kFaceMode = 4;
constexpr int kCoordinatePage = 257;
constexpr int kTypedPointPage = 261;
constexpr int kCoordinateCaption = 20016;
constexpr int kPromptPanel = 20843;
constexpr int kPromptFace = 21002;
constexpr int kPromptPoints = 21003;
constexpr int kMessageFailed = 22800;
constexpr int kMostPoints = 10000;

CModelerAppServices* App()
{
    return dynamic_cast<CModelerAppServices*>(AfxGetApp());
}

}  // namespace

CMultiHoleCommand::CMultiHoleCommand(int id) : CModelCommand(id)
{
    m_nArgs = 2;
    // Set before LoadSettings, so that a value read from the registry replaces them.
    m_rows[1].bore = m_rows[2].bore = 1;
    CMultiHoleCommand::LoadSettings();
}

CMultiHoleCommand::~CMultiHoleCommand()
{
    CMultiHoleCommand::SaveSettings();
}

int CMultiHoleCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadInt(key, "Hole Type", &m_nHoleType);
    for (int i = 0; i < 3; ++i) {
        HoleTableRow& row = m_rows[i];
        // The key speaks of a radius, but the value is the full size, which HoleText halves.
        registry.ReadDouble(key, FormatString("Hole Radius_%d", i).c_str(), &row.size);
        registry.ReadDouble(key, FormatString("Hole Depth_%d", i).c_str(), &row.depth);
        registry.ReadInt(key, FormatString("Bore_%d", i).c_str(), &row.bore);
        registry.ReadInt(key, FormatString("Tip_%d", i).c_str(), &row.tip);
        registry.ReadInt(key, FormatString("Tip Angle_%d", i).c_str(), &row.tipAngle);
        registry.ReadDouble(key, FormatString("Ext1_%d", i).c_str(), &row.ext1);
        registry.ReadDouble(key, FormatString("Ext2_%d", i).c_str(), &row.ext2);
    }
    return 1;
}

int CMultiHoleCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Hole Type", m_nHoleType);
    for (int i = 0; i < 3; ++i) {
        const HoleTableRow& row = m_rows[i];
        registry.WriteDouble(key, FormatString("Hole Radius_%d", i).c_str(), row.size);
        registry.WriteDouble(key, FormatString("Hole Depth_%d", i).c_str(), row.depth);
        registry.WriteInt(key, FormatString("Bore_%d", i).c_str(), row.bore);
        registry.WriteInt(key, FormatString("Tip_%d", i).c_str(), row.tip);
        registry.WriteInt(key, FormatString("Tip Angle_%d", i).c_str(), row.tipAngle);
        registry.WriteDouble(key, FormatString("Ext1_%d", i).c_str(), row.ext1);
        registry.WriteDouble(key, FormatString("Ext2_%d", i).c_str(), row.ext2);
    }
    return 1;
}

CPickArgument* CMultiHoleCommand::GetArgument(int index)
{
    if (index == 0) return &m_face;
    if (index == 1) return &m_points;
    return nullptr;
}

// Works on copies of the rows in display units. On confirmation the row of the chosen kind alone
// is converted back and stored, so edits to the other two are dropped; Cancel changes nothing. The
// kind doubles as the row index and must be 0 to 2.
int CMultiHoleCommand::RunHoleTable()
{
    ShowPrompt(kPromptPanel);
    CDlgHoleTable panel;
    panel.m_nKind = m_nHoleType;
    for (int i = 0; i < 3; ++i) {
        HoleTableRow& row = panel.m_rows[i];
        row = m_rows[i];
        ToDisplayUnit(row.size);
        ToDisplayUnit(row.depth);
        ToDisplayUnit(row.ext1);
        // ext2 of row 2 goes through unconverted. The way back below must make the same exception,
        // or the value would be scaled anew at each confirmation.
        if (i != 2) ToDisplayUnit(row.ext2);
    }
    if (panel.DoModal() != 1) return 0;
    const int kind = panel.m_nKind;
    HoleTableRow row = panel.m_rows[kind];
    FromDisplayUnit(row.size);
    FromDisplayUnit(row.depth);
    FromDisplayUnit(row.ext1);
    if (kind != 2) FromDisplayUnit(row.ext2);
    m_nHoleType = kind;
    m_rows[kind] = row;
    return 1;
}

int CMultiHoleCommand::OnCommand()
{
    CModelerAppServices* app = App();
    if (app) app->SetPickMode(kFaceMode, kFaceMode);
    OnDocumentChanged(app ? app->GetPickMode() : kFaceMode);
    SetArgumentCount(2);
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    // A restarted command goes on with the settings it has and doesn't show the table again.
    if (m_bRestarted) return 1;
    if (!RunHoleTable()) {
        CCommandManager::EndCommand();
        return 0;
    }
    ResetArguments();
    return 1;
}

int CMultiHoleCommand::OnDocumentChanged(int)
{
    m_face.SetKind(m_bFaceSet ? kFaceChainKind : kFaceKind, 0, 0);
    m_face.m_nShapeClassMask = 6;
    m_face.m_nCurveTypeMask = 1;
    m_face.m_nAutoContinuity = 4;
    m_face.m_nManualContinuity = 4;
    // List mode ends here, whereas ResetArguments leaves it on for the next face.
    SetPointKind(false);
    ResetArguments();
    return 1;
}

void CMultiHoleCommand::SetPointKind(bool list)
{
    // A list takes points until Enter. It keeps sub-kind 0: the framework follows a pick of sub-kind 3 with the
    // typed-offset dialog, which closes the argument at its first point.
    m_bList = list ? 1 : 0;
    m_points.SetKind(kPointKind, 0, 0);
    m_points.SetCountRange(list ? kMostPoints : 1, 1);
}

void CMultiHoleCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_face.Reset();
    m_points.Reset();
}

int CMultiHoleCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_face.HasPicks() ? 12 : 10;
    if (m_nStep == 1) return m_points.HasPicks() ? 12 : 33;
    return 10;
}

int CMultiHoleCommand::OnItem1()
{
    SetPointKind(!IsListMode());
    return 0;
}

int CMultiHoleCommand::GetItem1Check()
{
    return IsListMode() ? 1 : 0;
}

// At the face step this opens the hole table in place of the parameter sheet.
int CMultiHoleCommand::ToggleParamSheet()
{
    if (m_nStep != 0) return CModelCommand::ToggleParamSheet();
    RunHoleTable();
    return 0;
}

// Returns 1 for input it has dealt with. In list mode the coordinate page is left to the base
// class and the typed-point page adds nothing; in single mode the typed point replaces an earlier
// one.
int CMultiHoleCommand::OnParamInput(int code)
{
    if (m_nStep != 1 || (code != kCoordinatePage && code != kTypedPointPage)) return 0;
    if (IsListMode()) {
        if (code == kCoordinatePage) CModelCommand::OnParamInput(code);
        return 1;
    }
    double point[3] = {};
    if (m_pSheet) m_pSheet->GetValues(code, point);
    m_points.SetPickCount(0);
    m_points.AddPoint(CCoord(point[0], point[1], point[2]));
    m_points.SetInputState(code | kInputTyped);
    return 1;
}

void CMultiHoleCommand::SetWorkPlaneOnFace()
{
    CGLViewport* viewport = m_pView ? GetCommandView()->GetViewport() : nullptr;
    if (!viewport) return;
    const CId face = m_face.GetPickedId(0);
    // The mode is changed for the two queries below and put back straight after them.
    const int mode = rbSetMcMode(1);
    double plane[9];
    raLCenter(face.body, face.entity, plane);
    rbLNormal(face.body, face.entity, plane + 3);
    rbSetMcMode(mode);
    const double* n = plane + 3;
    // (-n1, n0, 0) is at right angles to the normal: (1,0,0) gives (0,1,0). For a normal along Z
    // it vanishes, so the second form takes over: (0,0,1) gives (1,0,0). The length isn't brought
    // to 1.
    double d[3] = {-n[1], n[0], 0};
    if (std::fabs(d[0]) <= dbEps && std::fabs(d[1]) <= dbEps && std::fabs(d[2]) <= dbEps) {
        d[0] = n[2];
        d[1] = 0;
        d[2] = -n[0];
    }
    for (int i = 0; i < 3; ++i) plane[6 + i] = d[i];
    // The old plane must be read before the new one is set, or there would be nothing to go back
    // to.
    viewport->GetGridPlane(m_savedPlane);
    m_bPlaneSaved = 1;
    viewport->SetGridPlane(plane);
    if (m_pDoc) GetCommandDocument()->RedrawViews();
}

void CMultiHoleCommand::RestoreWorkPlane()
{
    if (!m_bPlaneSaved) return;
    // With the flag cleared, a later call does nothing, so Execute and NextStep can both restore
    // in the same run.
    m_bPlaneSaved = 0;
    if (CGLViewport* viewport = m_pView ? GetCommandView()->GetViewport() : nullptr) viewport->SetGridPlane(m_savedPlane);
    if (m_pDoc) GetCommandDocument()->RedrawViews();
}

void CMultiHoleCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    switch (m_nStep) {
    case 2:
        Execute();
        ResetArguments();
        m_nStep = 0;
        [[fallthrough]];
    case 0:
        Deactivate();
        RestoreWorkPlane();
        SetCurrentArgument(&m_face);
        ShowPrompt(kPromptFace);
        break;
    case 1:
        // With points already picked, as in a growing list, the step just repeats its prompt and
        // leaves the argument and the plane alone.
        if (!m_points.HasPicks()) {
            Activate();
            SetWorkPlaneOnFace();
            SetCurrentArgument(&m_points);
            SetPointKind(IsListMode());
        }
        ShowPrompt(kPromptPoints);
        break;
    default: break;
    }
}

CString CMultiHoleCommand::HoleText()
{
    CString face, points;
    m_face.GetCommandText(face);
    m_points.GetCommandText(points);
    if (IsListMode()) points = "[ " + points + "] ";
    const HoleTableRow& row = m_rows[m_nHoleType];
    // A depth within the tolerance of zero is sent as 1.
    const double depth = std::fabs(row.depth) > dbEps ? row.depth : 1.0;
    // Two of the sizes go out halved: size 8 and ext1 14 become #r{4.000000} and a first
    // #W{7.000000}, while ext2 is sent whole.
    const CString params = FormatString("#r{%f} #l{%f} #W{%f} #W{%f} [ #m{%d} #m{%d} #m{%d} #m{%d} ] ", row.size * 0.5,
                                        depth, row.ext1 * 0.5, row.ext2, m_nHoleType, row.bore, row.tip, row.tipAngle);
    // The text ending follows the kind that OnDocumentChanged gave the face argument, single face
    // or chain.
    return face + points + params + (m_face.GetKind() == kFaceKind ? "$Hole2" : "$Hole3");
}

int CMultiHoleCommand::Execute()
{
    RestoreWorkPlane();
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(HoleText(), 1);
}

void CMultiHoleCommand::OnCancel()
{
    RestoreWorkPlane();
    CModelCommand::OnCancel();
}

void CMultiHoleCommand::OnKernelError()
{
    MessageBeep(1);
    AfxMessageBox(UINT(kMessageFailed), MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}
