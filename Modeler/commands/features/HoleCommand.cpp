/*
 * Leads the user from face to profile to direction and cuts the hole. NextStep is the hub: it
 * sends the user back when the profile is open, a panel is cancelled, the two points coincide or
 * the direction has no Z part, and runs Execute once the picks stand. Execute puts SendHoleTexts
 * between a history mark and a rollback or compaction, and compares volumes to learn whether
 * anything was cut. HoleDirection serves both the check in NextStep and the texts, so the two see
 * the same vector.
 */
#include "HoleCommand.h"

#include "panels/DlgHole.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "FeatureProfileChecks.h"
#include "Registry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kShellKind = 0x10000004;
constexpr int kFrameAxisKind = 1;
constexpr int kAxisSubKind = 3;
constexpr int kTwoPointSubKind = 7;
// The hole starts in the edge pick mode.
constexpr int kPickMode = 8;


constexpr int kPromptPanel = 20843;
constexpr int kPromptFace = 21002;
constexpr int kPromptProfile = 21016;
constexpr int kPromptFirstPoint = 21017;
constexpr int kPromptSecondPoint = 21018;
constexpr int kMessageFailed = 22800;


// The share of a stone's volume below which a cut counts as having removed nothing.
constexpr double kUnchangedVolume = 1e-9;

double StoneVolume(int body)
{
    double result[4] = {};
    raBVolume(body, 5, nullptr, result);
    return result[0];
}

CString Coord(const double v[3])
{
    // The leading space lets the piece follow another token directly; %f keeps six decimals, so a
    // component of 0.0000004 is sent as 0.
    return FormatString(" #v{Coord[%f,%f,%f]}", v[0], v[1], v[2]);
}

}  // namespace

CHoleCommand::CHoleCommand(int id) : CProfileCutCommand(id, kPickMode, 2)
{
    // The base constructor has already read the shared settings, so this override reads its own
    // value without calling the base; the destructors split the writing the same way.
    CHoleCommand::LoadSettings();
}

CHoleCommand::~CHoleCommand()
{
    CHoleCommand::SaveSettings();
}

int CHoleCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadDouble(key, "Upper Depth", &m_dUpperDepth);
    return 1;
}

int CHoleCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteDouble(key, "Upper Depth", m_dUpperDepth);
    return 1;
}

int CHoleCommand::OnDocumentChanged(int)
{
    m_faces.SetKind(kFaceKind, 0, 0);
    m_faces.m_nElementFilter = 0x2100;
    m_faces.m_nShapeClassMask = 6;
    m_profile.SetKind(kShellKind, 0, 0);
    m_profile.m_nElementFilter = 0x1200;
    m_profile.m_nShapeClassMask = 1;
    m_direction.SetKind(kFrameAxisKind, kAxisSubKind, 0);
    SetArgumentCount(3);
    ResetArguments();
    return 1;
}

int CHoleCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 4;
    if (m_nStep == 2 && m_direction.GetSubKind() == kTwoPointSubKind) return 11;
    return 5;
}

// The hole panel is refilled from the members on every turn, so after a cancelled vector panel it
// reopens with the values just confirmed. Those stay stored even when it is then cancelled.
int CHoleCommand::RunPanels()
{
    for (;;) {
        CDlgHole hole;
        hole.m_dDepth = m_dDepth;
        hole.m_dUpperDepth = m_dUpperDepth;
        hole.m_nDirection = m_nDirection;
        hole.m_bPenetrate = m_bPenetrate;
        ShowPrompt(kPromptPanel);
        if (hole.DoModalWith() != 1) return 0;
        m_dDepth = hole.m_dDepth;
        m_dUpperDepth = hole.m_dUpperDepth;
        m_nDirection = hole.m_nDirection;
        m_bPenetrate = hole.m_bPenetrate;
        if (m_nDirection != 4 || RunVectorPanel()) return 1;
    }
}

// Direction 3 runs from the first point to the second, 4 is the stored vector, and other values
// give +Z. Points (0,0,5) and (0,0,2) give (0,0,-3), hence the unit (0,0,-1).
void CHoleCommand::HoleDirection(double unit[3])
{
    double v[3] = {0, 0, 1};
    if (m_nDirection == 3) {
        const CCoord a = m_direction.GetValue(0), b = m_direction.GetValue(1);
        v[0] = b.x - a.x;
        v[1] = b.y - a.y;
        v[2] = b.z - a.z;
    } else if (m_nDirection == 4) {
        for (int i = 0; i < 3; ++i) v[i] = m_dVector[i];
    }
    for (int i = 0; i < 3; ++i) unit[i] = 0;
    // A vector no longer than the tolerance can't be normalised and stays zero; NextStep then
    // refuses it because its Z is zero.
    if (std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]) <= dbEps) return;
    clUnitVector(v);
    for (int i = 0; i < 3; ++i) unit[i] = v[i];
}

void CHoleCommand::BackToProfile()
{
    m_nStep = 1;
}

void CHoleCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // A refused direction sets the step to 2 and goes round again, which tests the profile and
    // shows the panels afresh. The other outcomes leave the loop with the step to be asked.
    for (;;) {
        if (m_nStep == 2 && !IsClosedProfile(m_profile.GetPickedId(0))) BackToProfile();
        else if (m_nStep == 2 && !m_direction.HasPicks() && !RunPanels()) BackToProfile();
        if (m_nStep == 3 && m_direction.GetSubKind() == kTwoPointSubKind) {
            if (IsSamePoint(m_direction.GetValue(0), m_direction.GetValue(1))) {
                MessageBeep(1);
                m_direction.RemoveLast();
                m_nStep = 2;
                break;
            }
        }
        if (m_nStep != 3) break;
        double unit[3];
        HoleDirection(unit);
        if (std::fabs(unit[2]) > dbEps) break;
        // A hole across the working body's plane would cut nothing: asked again with the profile kept.
        MessageBeep(1);
        AfxMessageBox(UINT(kMessageFailed), MB_OK);
        m_direction.Reset();
        m_direction.SetKind(kFrameAxisKind, kAxisSubKind, 0);
        m_nStep = 2;
    }
    switch (m_nStep) {
    case 3:
        Execute();
        ResetArguments();
        [[fallthrough]];
    case 0:
        Deactivate();
        SetCurrentArgument(&m_faces);
        ShowPrompt(kPromptFace);
        break;
    case 1:
        Activate();
        SetCurrentArgument(&m_profile);
        ShowPrompt(kPromptProfile);
        break;
    case 2:
        if (!m_direction.HasPicks()) {
            m_direction.SetKind(kFrameAxisKind, m_nDirection == 3 ? kTwoPointSubKind : kAxisSubKind, 0);
            SetCurrentArgument(&m_direction);
            if (m_nDirection != 3) {
                // A direction known from the panel needs no pick, so a posted finish stands here
                // in place of a prompt.
                PostFinishList();
                break;
            }
        }
        ShowPrompt(m_direction.GetPickCount() == 0 ? kPromptFirstPoint : kPromptSecondPoint);
        break;
    default: break;
    }
}

int CHoleCommand::Execute()
{
    MarkHistory();
    const int stone = m_faces.GetPickedId(0).body;
    const double before = StoneVolume(stone);
    if (!SendHoleTexts()) {
        RollBackToMark();
        return 1;
    }
    // The limit grows with the stone: a volume of 2000000 needs a change above 0.002, while
    // volumes below 1 use the floor of 1e-9.
    if (std::fabs(StoneVolume(stone) - before) <= kUnchangedVolume * std::max(1.0, before)) {
        // An outline off the face cuts nothing; the texts' steps go and the user is told.
        RollBackToMark();
        m_bError = 1;
        MessageBeep(1);
        AfxMessageBox(UINT(kMessageFailed), MB_OK);
        return 1;
    }
    CompactHistory();
    return 1;
}

int CHoleCommand::SendHoleTexts()
{
    CString face, profile;
    m_faces.GetCommandText(face);
    m_profile.GetCommandText(profile);
    const CId facePick = m_faces.GetPickedId(0);
    const CId profilePick = m_profile.GetPickedId(0);
    // Taken before the first text, because the last one has to name this frame after the working
    // bodies have been made.
    const int frame = rbFCurrent();
    double normal[3];
    rbLPrNormal(facePick.body, facePick.entity, normal);

    if (!SendCommandText("$PUNEWCURBD " + face + " $L2S1 #v{Coord[0,0,0]} $cmbshl $S2B $compact", 1)) return 0;
    // The copy is the current body until the next text makes another, so its number must be read
    // here.
    const int faceBody = rbBCurrent();
    const CString faceCopy = FormatString("#L{LID[%d,%d,%d]} ", facePick.model, faceBody, rbBLoopNumber(faceBody));

    if (!SendCommandText(profile + "#v{Coord[0,0,0]} $cmbshl $S2B $compact", 1)) return 0;
    const int profileBody = rbBCurrent();
    const CString profileCopy =
        FormatString("#L{LID[%d,%d,%d]}  $L2S1", profilePick.model, profileBody, rbBLoopNumber(profileBody));

    double depth = m_dDepth, upper = m_dUpperDepth;
    // A through hole ignores both typed lengths and takes the whole part of the box diagonal: 10
    // by 10 by 0 gives 14.
    if (m_bPenetrate) {
        double box[6];
        raBBoundBox(faceBody, box);
        depth = upper = std::trunc(clDistPoint(box, box + 3));
    }
    double unit[3];
    HoleDirection(unit);
    double v[3] = {depth * unit[0], depth * unit[1], depth * unit[2]};
    const CString vec = Coord(v);
    const CString length = FormatString(" #l{%f}", upper);

    clUnitVector(normal);
    CString lift, top;
    // The side to which the direction leaves the face decides where the $v2v token goes: into lift
    // below 90 degrees to the normal, otherwise into top.
    if (clVectorAngle(normal, unit) < M_PI / 2) {
        lift = vec + " $v2v $v2u" + vec + " $v2l $Liffa2 $L2S1 ";
        top = vec + " $v2u" + length + " $liffa4 $pop $pop";
        // vec is already formatted, so this turns the vector just for the sign test below. Depth
        // 10 along +Z with normal +Z gives v[2] = -10 and no $revshl; with normal -Z it stays 10
        // and the token is added.
        for (double& c : v) c = -c;
    } else {
        lift = vec + " $v2u" + vec + " $v2l $Liffa2 $L2S1 ";
        top = vec + " $v2v $v2u" + length + " $liffa4 $pop $pop";
    }
    if (std::fabs(upper) < dbEps) top = " $pop";
    if (v[2] >= -dbEps) lift += " $revshl";

    const CString cut =
        faceCopy + " $L2S1 $S2B" + profileCopy + " #m{1} $laminaX" + top + lift + faceCopy + " $L2S1 $S2fs" +
        " #v{Coord[0,0,0]} #K{3} #K{1} $roll $dup $S2B $PUNEWCURBD #K{3} #K{1} $roll $CMBSHL #K{4} #K{2} $roll $getbd2 "
        "#m{0} $divbd4 #m{0} $delshl $pop $getbd2 #K{3} #K{-1} $roll $POCURBD $PUCURBD $compact $POCURBD" +
        " $differ2 $B2F $unlist $pop";
    if (!SendCommandText(cut, 1)) return 0;
    return SendCommandText(
        FormatString("$getbd2 $dup $B2S #F{FID[%d]} $selfrm $pop {#v{Coord[0,0,0]} $cmbshl $pop} $map #m{0} $delbd",
                     frame),
        1);
}
