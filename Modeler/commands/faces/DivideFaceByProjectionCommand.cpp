/*
 * Gathers faces, curves and a direction as arguments 0, 1 and 2, then sends one kernel text that
 * divides the faces. NextStep drives it: it asks FindArgumentFor for the step, checks a wire, runs
 * the panel before the direction is entered and executes once all three are complete. The panel
 * edits m_nDirection, m_bSelectFrame and m_dVector, which CommandText reads later and which last
 * from one division to the next through the registry. The free functions take everything as
 * parameters, so they depend on no command object.
 */
#include "DivideFaceByProjectionCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgProjection.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "ProfileChecks.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "TargetPlane.h"

#include <cmath>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kFaceKind = 0x10000005;
constexpr int kEdgeKind = 0x10000009;
constexpr int kAxisKind = 1;
constexpr int kZAxis = 3;
constexpr int kTwoPoints = 7;
// Pick modes are single bits, so a set of allowed modes is their sum: kShellMode | kFaceMode is 6.
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;
constexpr int kCurrentBody = 0x2100;
constexpr int kCurrentModel = 0x2200;
constexpr int kSolidShellTypes = 12;
constexpr int kFaceTypes = 6;
constexpr int kWireTypes = 2;
constexpr int kTemporaryDrawings = 768;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr UINT kBranchingCurves = 22150;
constexpr int kPromptPanel = 20843;
// Direction codes as held in m_nDirection, not to be mixed up with the axis sub-kinds above: code
// 3 is two points and becomes sub-kind 7, while sub-kind 3 is the z axis.
constexpr int kTwoPointDirection = 3;
constexpr int kTypedVector = 4;
constexpr const char* kVectorKeys[3] = {"Project Vector X", "Project Vector Y", "Project Vector Z"};

}  // namespace

CDivideFaceByProjectionCommand::CDivideFaceByProjectionCommand(int id) : CModelCommand(id)
{
    m_nArgs = 3;
    // A virtual call in a constructor does not reach a derived override, and the qualified name
    // makes that plain; a derived class with settings of its own has to load them itself.
    CDivideFaceByProjectionCommand::LoadSettings();
}

CDivideFaceByProjectionCommand::~CDivideFaceByProjectionCommand()
{
    // Runs on every destruction, executed or not, so a choice confirmed in the panel is kept even
    // if the division was then cancelled.
    CDivideFaceByProjectionCommand::SaveSettings();
}

void ReadProjectionSettings(const char* key, int& direction, int& selectFrame, double vector[3])
{
    CRegistry registry;
    registry.ReadInt(key, "Project Direction", &direction);
    registry.ReadInt(key, "Select Frame", &selectFrame);
    for (int i = 0; i < 3; ++i) registry.ReadDouble(key, kVectorKeys[i], &vector[i]);
}

void WriteProjectionSettings(const char* key, int direction, int selectFrame, const double vector[3])
{
    CRegistry registry;
    registry.WriteInt(key, "Project Direction", direction);
    registry.WriteInt(key, "Select Frame", selectFrame);
    for (int i = 0; i < 3; ++i) registry.WriteDouble(key, kVectorKeys[i], vector[i]);
}

bool EnterProjectionDirection(CPickArgument& direction, int code, int selectFrame)
{
    if (code <= 2) {
        // Sub-kinds count from 1, so code 2 gives sub-kind 3, the z axis. Without a frame to
        // select there is nothing to pick and the argument is complete.
        direction.SetKind(kAxisKind, code + 1, 0);
        return selectFrame != 0;
    }
    if (code == kTwoPointDirection) {
        direction.SetKind(kAxisKind, kTwoPoints, 0);
        return true;
    }
    // A typed vector needs no pick: ProjectionDirection reads it from its vector parameter, so the
    // argument's kind is left as it stands.
    return false;
}

int ProjectionDirectionPrompt(const CPickArgument& direction)
{
    const int sub = direction.GetSubKind();
    if (sub == kTwoPoints) return direction.GetPickCount() == 0 ? 21017 : 21018;
    // The axis prompts are consecutive: sub-kind 3 gives 20767.
    return 20765 + sub - 1;
}

bool DropCoincidentDirectionPoint(CPickArgument& direction)
{
    if (direction.GetPickCount() < 2) return false;
    const CCoord a = direction.GetValue(0), b = direction.GetValue(1);
    // The components are compared one by one, so a difference above dbEps in a single one is
    // enough to keep both points.
    if (std::fabs(b.x - a.x) > dbEps || std::fabs(b.y - a.y) > dbEps || std::fabs(b.z - a.z) > dbEps) return false;
    MessageBeep(MB_OKCANCEL);
    direction.RemoveLast();
    // One point remains after this, so the argument still has picks and NextStep asks for the
    // second point without running the panel again.
    direction.SetInputState(0);
    return true;
}

std::optional<std::string> ProjectionDirection(const CPickArgument& direction, int code, int selectFrame,
                                               const double vector[3])
{
    double d[3] = {0, 0, 0};
    if (code <= 2) {
        const CId frame = direction.HasPicks() ? direction.GetPickedId(0) : CId();
        // The picked frame counts only with selectFrame and a positive body number; otherwise the
        // axis is the current frame's own, code 2 giving (0, 0, 1).
        if (selectFrame && frame.body > 0) FrameAxisInCurrentFrame(frame.body, code, d);
        else d[code] = 1.0;
    } else if (code == kTwoPointDirection) {
        if (direction.GetPickCount() < 2) return std::nullopt;
        const CCoord a = direction.GetValue(0), b = direction.GetValue(1);
        d[0] = b.x - a.x;
        d[1] = b.y - a.y;
        d[2] = b.z - a.z;
    } else {
        for (int i = 0; i < 3; ++i) d[i] = vector[i];
    }
    // Points (1, 1, 0) and (1, 4, 4) give (0, 3, 4) with length 5, hence the unit direction (0,
    // 0.6, 0.8).
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Written as a negation so that a NaN length, for which every comparison is false, is refused
    // along with a zero one.
    if (!(length > dbEps)) return std::nullopt;
    for (double& c : d) c /= length;
    return KernelCoord('u', d);
}

int CDivideFaceByProjectionCommand::LoadSettings()
{
    ReadProjectionSettings(m_strKey.c_str(), m_nDirection, m_bSelectFrame, m_dVector);
    return 1;
}

int CDivideFaceByProjectionCommand::SaveSettings()
{
    WriteProjectionSettings(m_strKey.c_str(), m_nDirection, m_bSelectFrame, m_dVector);
    return 1;
}

// The index equals the step number, so step 3 has no argument and stands for a complete set.
CPickArgument* CDivideFaceByProjectionCommand::GetArgument(int index)
{
    switch (index) {
    case 0: return &m_faces;
    case 1: return &m_curves;
    case 2: return &m_direction;
    default: return nullptr;
    }
}

// Clears the picks but not the panel's settings, which therefore serve as the starting choice for
// the next division.
void CDivideFaceByProjectionCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_faces.Reset();
    m_curves.Reset();
    m_direction.Reset();
    m_nStep = 0;
}

int CDivideFaceByProjectionCommand::GetContextMenuRow()
{
    switch (m_nStep) {
    case 0: return m_faces.HasPicks() ? 6 : 4;
    case 1: return m_curves.HasPicks() ? 6 : 5;
    default: return m_direction.GetSubKind() == kTwoPoints ? 11 : 5;
    }
}

void CDivideFaceByProjectionCommand::SetFacesKind(int mode)
{
    if (mode == kShellMode) {
        m_faces.SetKind(kShellKind, 0, 0);
        m_faces.m_nShapeClassMask = kSolidShellTypes;
    } else {
        m_faces.SetKind(m_bFaceSet ? kFaceChainKind : kFaceKind, 0, 0);
        m_faces.m_nShapeClassMask = kFaceTypes;
    }
    m_faces.m_nElementFilter = kCurrentBody;
}

void CDivideFaceByProjectionCommand::SetCurvesKind(int mode)
{
    if (mode == kShellMode) {
        m_curves.SetKind(kShellKind, 0, 0);
        m_curves.m_nShapeClassMask = kWireTypes;
        m_curves.m_nElementFilter = kCurrentModel;
    } else {
        // Mask and filter are set back to 0 because the same argument may have been restricted to
        // wires by an earlier shell mode.
        m_curves.SetKind(m_bEdgeSeq ? kEdgeChainKind : kEdgeKind, 0, 0);
        m_curves.m_nShapeClassMask = 0;
        m_curves.m_nElementFilter = 0;
    }
}

int CDivideFaceByProjectionCommand::OnCommand()
{
    // Gives the direction a valid kind before the panel has been shown; EnterProjectionDirection
    // replaces it for an axis or two points.
    m_direction.SetKind(kAxisKind, kZAxis, 0);
    m_nArgs = 3;
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    NextStep(0);
    return 1;
}

int CDivideFaceByProjectionCommand::OnDocumentChanged(int mode)
{
    // A change of pick mode restarts just the argument being picked: in step 1 the faces already
    // chosen stay, and in step 2 nothing changes.
    if (m_nStep == 0) {
        SetFacesKind(mode);
        m_faces.Reset();
    } else if (m_nStep == 1) {
        SetCurvesKind(mode);
        m_curves.Reset();
    }
    return 1;
}

int CDivideFaceByProjectionCommand::OnLButtonDown(int x, int y)
{
    // The base class handles the click first, since the test below needs the picks as they are
    // afterwards. A face set has no fixed size, so its active state follows whether it holds
    // anything.
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (m_nStep == 0 && m_faces.GetKind() == kFaceChainKind) {
        if (m_faces.HasPicks()) Activate();
        else Deactivate();
    }
    return result;
}

void CDivideFaceByProjectionCommand::OnCancel()
{
    // dr_Erase is a function pointer and may be null, hence the test.
    if (dr_Erase) dr_Erase(kTemporaryDrawings, 0, 0, 0);
    CModelCommand::OnCancel();
}

int CDivideFaceByProjectionCommand::OnChar(unsigned character, unsigned repeat, unsigned flags)
{
    if (m_nStep != 2) return 0;
    return CModelCommand::OnChar(character, repeat, flags);
}

void CDivideFaceByProjectionCommand::ShowFacesPrompt()
{
    const int kind = m_faces.GetKind();
    ShowPrompt(kind == kShellKind ? 20786 : kind == kFaceChainKind ? 20793 : 20787);
}

void CDivideFaceByProjectionCommand::ShowCurvesPrompt()
{
    const int kind = m_curves.GetKind();
    ShowPrompt(kind == kShellKind ? 21016 : kind == kEdgeChainKind ? 20794 : 20791);
}

void CDivideFaceByProjectionCommand::ShowDirectionPrompt()
{
    ShowPrompt(ProjectionDirectionPrompt(m_direction));
}

void CDivideFaceByProjectionCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 2 && m_curves.GetKind() == kShellKind) {
        const CId wire = m_curves.GetPickedId(0);
        // A wire is accepted as a whole, so it is checked here, before the direction is asked. A
        // branching one is dropped and step 1 asks for curves again, with the faces kept.
        if (!IsSimpleChain(wire.body, wire.entity)) {
            MessageBeep(MB_OKCANCEL);
            AfxMessageBox(kBranchingCurves, MB_OK);
            m_curves.ClearTempDisplay();
            m_curves.Reset();
            m_nStep = 1;
        }
    }
    // The panel runs only while the direction is empty; with the first of two points picked, this
    // step comes round again and must not reopen it.
    if (m_nStep == 2 && !m_direction.HasPicks()) {
        ShowPrompt(kPromptPanel);
        CDlgDivideFaceByProjection panel;
        if (!panel.RunWithVector(m_nDirection, m_bSelectFrame, m_dVector)) {
            m_curves.ClearTempDisplay();
            m_curves.Reset();
            m_faces.UnmarkAll();
            if (m_pDoc) GetCommandDocument()->RedrawViews();
            m_nStep = 1;
        }
    }
    // Has to come before the switch, where step 3 would execute with a direction of no length;
    // going back to step 2 asks for the second point again.
    if (m_nStep == 3 && m_nDirection == kTwoPointDirection && DropCoincidentDirectionPoint(m_direction)) m_nStep = 2;
    CModelerAppServices* app = GetModelerAppServices();
    switch (m_nStep) {
    case 1:
        // With picks present the argument is still being filled, so its kind and the pick mode
        // must stay untouched.
        if (m_curves.HasPicks()) {
            ShowCurvesPrompt();
            return;
        }
        Activate();
        if (app) app->SetPickMode(kShellMode | kEdgeMode, kShellMode);
        // The kind follows the mode the application reports after the request, so the argument
        // matches what can really be picked.
        SetCurvesKind(app ? app->GetPickMode() : kShellMode);
        SetCurrentArgument(&m_curves);
        ShowCurvesPrompt();
        return;
    case 2: {
        if (m_direction.HasPicks()) {
            ShowDirectionPrompt();
            return;
        }
        const bool pick = EnterProjectionDirection(m_direction, m_nDirection, m_bSelectFrame);
        SetCurrentArgument(&m_direction);
        if (pick) ShowDirectionPrompt();
        else PostFinishList();
        return;
    }
    case 0: break;
    default:
        Execute();
        // Empties the faces and sets step 0, so the code below goes on to ask for the faces of the
        // next division.
        ResetArguments();
        break;
    }
    // Faces held in step 0 mean a set that is still growing. Coming back from step 1 is excluded
    // and starts over with empty arguments.
    if (m_faces.HasPicks() && previous != 1 && m_nStep == 0) {
        Activate();
        ShowFacesPrompt();
        return;
    }
    ResetArguments();
    Deactivate();
    if (app) app->SetPickMode(kShellMode | kFaceMode, kFaceMode);
    SetFacesKind(app ? app->GetPickMode() : kFaceMode);
    SetCurrentArgument(&m_faces);
    ShowFacesPrompt();
}

std::optional<CString> CDivideFaceByProjectionCommand::CommandText()
{
    const auto direction = ProjectionDirection(m_direction, m_nDirection, m_bSelectFrame, m_dVector);
    if (!direction) return std::nullopt;
    CString faces, curves;
    m_faces.GetCommandText(faces);
    m_curves.GetCommandText(curves);
    // A shell is turned into its faces and one face is wrapped as a list, while a face set goes in
    // as it is. One face F and one edge E give "[ F ] $L2fs [ E ] #m{2} $J2es", then the direction
    // and $divfa10.
    if (m_faces.GetKind() == kShellKind) faces += " $S2fs";
    else if (m_faces.GetKind() == kFaceKind) faces = "[ " + faces + " ] $L2fs";
    if (m_curves.GetKind() == kShellKind) curves += " $S2es1";
    else if (m_curves.GetKind() == kEdgeKind) curves = "[ " + curves + " ] #m{2} $J2es";
    // The face-set and edge-chain texts end without a blank.
    return faces + " " + curves + " " + direction->c_str() + " $divfa10";
}

int CDivideFaceByProjectionCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
