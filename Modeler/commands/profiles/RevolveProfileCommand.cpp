/*
 * Revolves a closed flat profile about an axis, forward from its front loop and, if asked,
 * backward from its back loop. Leaving the profile step checks the pick, shows a marker along the
 * profile's normal and runs the panel; only then is the axis asked for. Execute joins the stored
 * loops, the panel's values and the axis into one command text. The marker is found again by the
 * stored body and front loop, so it has to be removed before another profile replaces them.
 */
#include "RevolveProfileCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "panels/DlgRevolveProfile.h"
#include "framework/ElementRef.h"
#include "Lib/GLViewport.h"
#include "Lib/Grid.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Lib/PrimitivePoint.h"
#include "ProfileChecks.h"
#include "Registry.h"
#include "framework/SheetParam.h"

#include <cmath>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kAxisKind = 1;
constexpr int kTwoDimensionalInBody = 0x1100;
constexpr int kShellMode = 2;
constexpr int kElementChannel = 1024;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kTwoPoints = 7;
constexpr int kGuideLine = 6;

constexpr int kPromptProfile = 20728;
constexpr int kPromptPanel = 20843;

constexpr const char* kOpenProfile = "指定した断面は閉じていません。";
constexpr const char* kNoDirection = "押出し方向が求まりません。";

// If the kit finds no normal, for instance when the points lie on one line, n becomes zero and
// SideFlag answers 0. The error code is kept, so this trial leaves no failure behind.
void Normal3(const double a[3], const double b[3], const double c[3], double n[3])
{
    const int saved = dbErrCode;
    if (!clNormal3(a, b, c, n)) n[0] = n[1] = n[2] = 0;
    dbErrCode = saved;
}

}  // namespace

CRevolveProfileCommand::CRevolveProfileCommand(int id) : CTwoArgumentCommand(id)
{
    CRevolveProfileCommand::LoadSettings();
}

CRevolveProfileCommand::~CRevolveProfileCommand()
{
    CRevolveProfileCommand::SaveSettings();
}

// The defaults describe a full turn of 360 degrees in 4 divisions with no backward part. The value
// names must stay the same as in SaveSettings, or a setting is no longer carried over.
int CRevolveProfileCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nPosition = 1;
    m_bSelectFrame = 0;
    m_dAngle = 360.0;
    m_nDivisions = 4;
    m_nStyle = 0;
    m_dBackAngle = 0.0;
    m_nBackDivisions = 0;
    registry.ReadInt(key, "Position", &m_nPosition);
    registry.ReadInt(key, "Select Frame", &m_bSelectFrame);
    registry.ReadDouble(key, "Rotate angle", &m_dAngle);
    registry.ReadInt(key, "Divide Number", &m_nDivisions);
    registry.ReadInt(key, "Rotate Style", &m_nStyle);
    registry.ReadDouble(key, "Rev Rotate angle", &m_dBackAngle);
    registry.ReadInt(key, "Rev Divide Number", &m_nBackDivisions);
    return 1;
}

int CRevolveProfileCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Position", m_nPosition);
    registry.WriteInt(key, "Select Frame", m_bSelectFrame);
    registry.WriteDouble(key, "Rotate angle", m_dAngle);
    registry.WriteInt(key, "Divide Number", m_nDivisions);
    registry.WriteInt(key, "Rotate Style", m_nStyle);
    registry.WriteDouble(key, "Rev Rotate angle", m_dBackAngle);
    registry.WriteInt(key, "Rev Divide Number", m_nBackDivisions);
    return 1;
}

int CRevolveProfileCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 4;
    if (m_nStep == 1) return m_arg2.GetSubKind() == kTwoPoints ? 11 : 5;
    return -1;
}

// Typed characters reach the base class only while the axis is being given by two points; at other
// times they are reported as not handled.
int CRevolveProfileCommand::OnChar(unsigned character, unsigned repeat, unsigned flags)
{
    if (m_nStep == 1 && m_arg2.GetSubKind() == kTwoPoints) return CModelCommand::OnChar(character, repeat, flags);
    return 0;
}

int CRevolveProfileCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kShellMode, kShellMode);
    m_arg1.SetKind(kShellKind, 0, 0);
    m_arg1.m_nElementFilter = kTwoDimensionalInBody;
    m_arg2.SetKind(kAxisKind, 2, 0);
    m_nArgs = 2;
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

void CRevolveProfileCommand::OnCancel()
{
    if (m_nStep != 0) RemoveMarker();
    CModelCommand::OnCancel();
}

void CRevolveProfileCommand::EnterProfileArgument()
{
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowPrompt(kPromptProfile);
}

// Fills the fields that the marker, SideFlag and CommandText use later, so it must succeed before
// any of them runs. The closed check comes first, as it also marks the open ends for the user.
bool CRevolveProfileCommand::PickedProfileUsable()
{
    const CId shell = m_arg1.GetPickedId(0);
    m_nBody = shell.body;
    m_nShell = shell.entity;
    const char* refusal = nullptr;
    if (!IsProfileClosed(m_nBody, m_nShell)) {
        refusal = kOpenProfile;
    } else {
        const ProfileLoops loops = FindProfileLoops(m_nBody, m_nShell);
        m_nFront = loops.front;
        m_nBack = loops.back;
        if (!loops.found) refusal = kNoDirection;
    }
    if (refusal) {
        RefuseProfile(refusal);
        return false;
    }
    double c[3] = {}, n[3] = {};
    raLCenter(m_nBody, m_nFront, c);
    // The centre and this normal serve the marker only; the side of the turn is worked out
    // separately in SideFlag.
    rbLPrNormal(m_nBody, m_nFront, n);
    m_centre = CCoord(c[0], c[1], c[2]);
    m_normal = CCoord(n[0], n[1], n[2]);
    return true;
}

// The marker goes up first so that the direction can be seen while the angles are typed.
// Cancelling keeps the old values and takes the marker and temporary points away; after OK the
// marker stays through the axis step.
bool CRevolveProfileCommand::RunPanel()
{
    ShowMarker();
    ShowPrompt(kPromptPanel);
    CDlgRevolveProfile panel;
    panel.m_nPosition = m_nPosition;
    panel.m_bSelectFrame = m_bSelectFrame;
    panel.m_dAngle = m_dAngle;
    panel.m_nDivisions = m_nDivisions;
    panel.m_nStyle = m_nStyle;
    panel.m_dBackAngle = m_dBackAngle;
    panel.m_nBackDivisions = m_nBackDivisions;
    if (panel.DoModalWith(UINT(m_nID)) != IDOK) {
        if (m_pDoc) GetCommandDocument()->ClearTempPoints();
        RemoveMarker();
        return false;
    }
    m_nPosition = panel.m_nPosition;
    m_bSelectFrame = panel.m_bSelectFrame;
    m_dAngle = panel.m_dAngle;
    m_nDivisions = panel.m_nDivisions;
    m_nStyle = panel.m_nStyle;
    m_dBackAngle = panel.m_dBackAngle;
    m_nBackDivisions = panel.m_nBackDivisions;
    return true;
}

void CRevolveProfileCommand::ShowMarker()
{
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (!list) return;
    double length = 20.0;
    // The arrow is two grid cells long, or 20 without a usable grid. With a spacing of 25 the
    // length is 50, so a normal of (0,0,2) is scaled by 25 to (0,0,50). A zero normal is left as
    // it is, which avoids a division by zero.
    if (m_pView && GetCommandView()->GetViewport() && GetCommandView()->GetViewport()->GetGrid().m_dSpacingX > 0)
        length = 2 * GetCommandView()->GetViewport()->GetGrid().m_dSpacingX;
    const double size = std::sqrt(m_normal.x * m_normal.x + m_normal.y * m_normal.y + m_normal.z * m_normal.z);
    const CCoord direction = size > 0 ? m_normal.Times(length / size) : m_normal;
    auto* marker = new CVectorPrimitive(m_centre, CVector(direction.x, direction.y, direction.z));
    marker->SetColor(CColor(0.0f, 1.0f, 1.0f, 1.0f));
    // The primitive is deleted here only when the list refuses it. The id has to be built exactly
    // as in RemoveMarker, which uses it to find the marker.
    if (!list->AddTemporaryPrimitive(kElementChannel, marker, CId(kKindLoop, rbMCurrent(), m_nBody, m_nFront, 0))) {
        delete marker;
        return;
    }
    m_bMarker = true;
    if (m_pView) GetCommandView()->Redraw();
}

// May be called at any time: without a marker it does nothing, and the flag is cleared first, so a
// second call is harmless.
void CRevolveProfileCommand::RemoveMarker()
{
    if (!m_bMarker) return;
    m_bMarker = false;
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (list && m_pView)
        list->EraseTemporary(GetCommandView()->GetViewport(), kElementChannel,
                             CId(kKindLoop, rbMCurrent(), m_nBody, m_nFront, 0));
}

// previous tells moving forward from stepping back, since both arrive here with only a new step
// number.
void CRevolveProfileCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    // The panel runs only if the profile is usable; a refused profile and a cancelled panel both
    // drop the picks.
    if (previous == 0 && m_nStep == 1 && !(PickedProfileUsable() && RunPanel())) {
        ResetArguments();
    }
    // When DropCoincidentAxisPoint answers true, the command stays at the axis step instead of
    // going on to Execute.
    if (m_nStep == 2 && DropCoincidentAxisPoint()) m_nStep = 1;
    // Stepping back from the axis has to clear the marker now, while the stored body and loop
    // still belong to it.
    if (previous == 1 && m_nStep == 0) RemoveMarker();
    switch (m_nStep) {
    case 0:
        EnterProfileArgument();
        break;
    case 1:
        // With a pick already held, only the prompt is renewed, so the axis argument is not set up
        // again between its two points.
        if (!m_arg2.HasPicks()) EnterAxisArgument(m_nPosition, m_bSelectFrame);
        else ShowAxisPrompt();
        break;
    case 2:
        Execute();
        ResetArguments();
        EnterProfileArgument();
        break;
    default:
        break;
    }
}

// Tells on which side of the axis the profile's centre lies. Two points a and b on the axis and
// the centre q span a plane, and the flag is 1 when the z of its normal is negative. A centre on
// the axis gives no normal and so 0.
int CRevolveProfileCommand::SideFlag()
{
    double q[3] = {};
    raShCenter(m_nBody, m_nShell, q);
    double a[3] = {}, b[3] = {};
    const int sub = m_arg2.GetSubKind();
    if (sub == kTwoPoints && m_arg2.GetPickCount() >= 2) {
        const CCoord p0 = m_arg2.GetValue(0), p1 = m_arg2.GetValue(1);
        a[0] = p0.x, a[1] = p0.y, a[2] = p0.z;
        b[0] = p1.x, b[1] = p1.y, b[2] = p1.z;
    } else if (sub == kGuideLine && m_arg2.HasPicks()) {
        // The guide's curve at both ends, whatever kind of curve it is.
        const CId guide = m_arg2.GetPickedId(0);
        dbCurve curve {};
        if (rbSCurve(guide.body, guide.entity, &curve)) {
            cvPosition(&curve, 0.0, a);
            cvPosition(&curve, 1.0, b);
            cv_FreeCurve(&curve);
        }
    } else if (sub >= 1 && sub <= 3) {
        // Sub kinds 1 to 3 stand for the X, Y and Z axes through the origin: 2 gives a = (0,0,0)
        // and b = (0,1,0).
        b[sub - 1] = 1.0;
        if (m_bSelectFrame && m_arg2.HasPicks()) {
            dbMatrix toCurrent {};
            // The axis belongs to the picked frame, so both points are carried over to the current
            // frame. The body field of the picked id is what is passed as that frame's number.
            rbF2FMatrix(rbMCurrent(), m_arg2.GetPickedId(0).body, rbMCurrent(), rbFCurrent(), toCurrent, nullptr);
            double ta[3], tb[3];
            clTransPoint(toCurrent, a, ta);
            clTransPoint(toCurrent, b, tb);
            for (int i = 0; i < 3; ++i) a[i] = ta[i], b[i] = tb[i];
        }
    }
    double n[3] = {};
    Normal3(a, b, q, n);
    return n[2] < -dbEps ? 1 : 0;
}

// Gives no text at all when KernelReal cannot write one of the angles, so a half-built command is
// never sent.
std::optional<CString> CRevolveProfileCommand::CommandText()
{
    CString shell;
    m_arg1.GetCommandText(shell);
    const CString axis = m_arg2.GetFrameText(m_nPosition, m_bSelectFrame, 0);
    const int side = SideFlag();
    CString text = shell + "$LaminaX1";
    // Adds one revolved piece. With 90 degrees forward, 30 back and side 0, the front loop gets
    // angle 90 with flag 0 and the back loop angle 30 with flag 1.
    const auto piece = [&](int loop, double angle, int flag, int divisions) -> bool {
        const auto degrees = KernelReal(std::fabs(angle));
        if (!degrees) return false;
        text += FormatString("#L{LID[%d,%d]} ", m_nBody, loop) + axis +
                FormatString("#a{%s} #m{%d} #j{%d} #m{%d} $Rvlfa1", degrees->c_str(), flag, divisions, m_nStyle);
        return true;
    };
    if (m_dAngle > 0 && !piece(m_nFront, m_dAngle, side, m_nDivisions)) return std::nullopt;
    // The backward piece turns the other way about the same axis, hence 1 - side. It has its own
    // division count but shares m_nStyle with the forward one.
    if (m_dBackAngle > 0 && !piece(m_nBack, m_dBackAngle, 1 - side, m_nBackDivisions)) return std::nullopt;
    return text + " $L2S1 $glushl3";
}

int CRevolveProfileCommand::Execute()
{
    // The marker is removed whether or not a text came out, because NextStep goes back to the
    // profile step in both cases.
    const auto text = CommandText();
    RemoveMarker();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
