/*
 * Cuts a profile-shaped hole into picked faces by composing one kernel command text. NextStep
 * moves through faces, profile and direction, opening the panels between the last two, and runs
 * Execute once the three are complete. Execute sends what HoleText returns, and HoleText depends
 * on RawDirection for the unit direction and its length and on FindPlace for a point that really
 * lies over a picked face. The picks are shared state that these methods read directly, so they
 * have to stay in place until Execute has returned.
 */
#include "FaceHoleCommand.h"

#include "panels/DlgFaceHole.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "FeatureProfileChecks.h"
#include "Registry.h"
#include "TargetPlane.h"

#include <cmath>

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kShellKind = 0x10000004;
constexpr int kFrameAxisKind = 1;
constexpr int kZAxisSubKind = 3;
constexpr int kTwoPointSubKind = 7;
constexpr int kFaceMode = 4;
constexpr int kPromptPanel = 20843;
constexpr int kPromptFace = 20787;
constexpr int kPromptFaceSet = 20793;
constexpr int kPromptProfile = 21016;
constexpr int kPromptFirstPoint = 21017;
constexpr int kPromptSecondPoint = 21018;
constexpr int kPromptFirstAxis = 20765;

CString Coord(const char* word, const double v[3])
{
    return FormatString(" #%s{Coord[%f,%f,%f]}", word, v[0], v[1], v[2]);
}

// Whether the line from the point along d meets a surface of the face.
bool LineMeetsFace(int body, int loop, const double point[3], const double d[3])
{
    SurfSet set{};
    // This return comes before the line is allocated, so there is nothing to free; past this point
    // both the line and the surface set must be released.
    if (!raLSurfSet(body, loop, &set)) return false;
    dbCurve line{};
    cv_MallocCurve(&line, dbCurveLine);
    auto* data = static_cast<dbCvLine*>(line.data);
    for (int i = 0; i < 3; ++i) {
        data->start[i] = point[i];
        // The end is the start plus d, so point (1,2,3) with d (0,0,1) gives a line from (1,2,3)
        // to (1,2,4).
        data->end[i] = point[i] + d[i];
    }
    bool met = false;
    // The loop ends at the first surface met, but the parameter lists of each test are freed
    // before the condition is looked at again.
    for (int i = 0; i < set.count && !met; ++i) {
        ParamList tc{}, ts{};
        met = crCurveSurf(&line, &set.surfaces[i], &tc, &ts, 2) == 1;
        cr_FreeCvParam(&tc);
        cr_FreeSfParam(&ts);
    }
    cv_FreeCurve(&line);
    sf_FreeSfset(&set);
    return met;
}

}  // namespace

CFaceHoleCommand::CFaceHoleCommand(int id) : CProfileCutCommand(id, kFaceMode, 2)
{
    CFaceHoleCommand::LoadSettings();
}

CFaceHoleCommand::~CFaceHoleCommand()
{
    CFaceHoleCommand::SaveSettings();
}

int CFaceHoleCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadInt(key, "Depth Setting", &m_bDepthSetting);
    registry.ReadInt(key, "Select Frame", &m_bSelectFrame);
    return 1;
}

int CFaceHoleCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Depth Setting", m_bDepthSetting);
    registry.WriteInt(key, "Select Frame", m_bSelectFrame);
    return 1;
}

int CFaceHoleCommand::OnDocumentChanged(int)
{
    // The face argument takes single faces or a face set depending on m_bFaceSet, and later code
    // asks the argument for its kind instead of the flag. The Z axis set for the direction is a
    // starting value that NextStep replaces after the panel.
    m_faces.SetKind(m_bFaceSet ? kFaceChainKind : kFaceKind, 0, 0);
    m_faces.m_nElementFilter = 0x2100;
    m_faces.m_nShapeClassMask = 6;
    m_profile.SetKind(kShellKind, 0, 0);
    m_profile.m_nShapeClassMask = 2;
    m_profile.m_nElementFilter = 0x2200;
    m_direction.SetKind(kFrameAxisKind, kZAxisSubKind, 0);
    SetArgumentCount(3);
    ResetArguments();
    return 1;
}

int CFaceHoleCommand::OnLButtonDown(int x, int y)
{
    // The base class handles the click first, so that the test below sees the picks as they are
    // after it. For a face set, the command is active at step 0 exactly while something is picked.
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (m_nStep == 0 && IsFaceSetKind()) {
        if (m_faces.HasPicks()) Activate();
        else Deactivate();
    }
    return result;
}

int CFaceHoleCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_faces.GetKind() == kFaceKind ? 4 : IsFaceSetKind() ? 6 : -1;
    if (m_nStep == 2) return m_direction.GetSubKind() == kTwoPointSubKind ? 11 : 5;
    return 5;
}

int CFaceHoleCommand::RunPanels()
{
    for (;;) {
        CDlgFaceHole hole;
        hole.m_nDirection = m_nDirection;
        hole.m_dDepth = m_dDepth;
        hole.m_bPenetrate = m_bPenetrate;
        hole.m_bDepthSetting = m_bDepthSetting;
        hole.m_bSelectFrame = m_bSelectFrame;
        ShowPrompt(kPromptPanel);
        if (hole.DoModalWith() != 1) return 0;
        // The values are stored before the vector panel opens, so cancelling that panel brings
        // this one back with what was just confirmed.
        m_nDirection = hole.m_nDirection;
        m_dDepth = hole.m_dDepth;
        m_bPenetrate = hole.m_bPenetrate;
        m_bDepthSetting = hole.m_bDepthSetting;
        m_bSelectFrame = hole.m_bSelectFrame;
        if (m_nDirection != 4 || RunVectorPanel()) return 1;
    }
}

void CFaceHoleCommand::NextStep(unsigned code)
{
    // The step being left is remembered because the code after the switch treats a return from
    // step 1 differently.
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    // The profile is tested on each arrival at step 2, but the panels open only while the
    // direction has no pick, so choosing a second point does not reopen them. An open profile or a
    // cancelled panel leads back to step 1.
    if (m_nStep == 2 && !IsClosedProfile(m_profile.GetPickedId(0))) m_nStep = 1;
    else if (m_nStep == 2 && !m_direction.HasPicks() && !RunPanels()) m_nStep = 1;
    if (m_nStep == 3 && m_direction.GetSubKind() == kTwoPointSubKind &&
        IsSamePoint(m_direction.GetValue(0), m_direction.GetValue(1))) {
        MessageBeep(1);
        // Just the second point is dropped; the first stays, and step 2 then prompts for the
        // second again.
        m_direction.RemoveLast();
        m_nStep = 2;
    }
    switch (m_nStep) {
    case 3:
        Execute();
        ResetArguments();
        break;
    case 1:
        Activate();
        SetCurrentArgument(&m_profile);
        ShowPrompt(kPromptProfile);
        return;
    case 2: {
        if (m_direction.HasPicks()) {
            ShowPrompt(m_direction.GetPickCount() == 0 ? kPromptFirstPoint : kPromptSecondPoint);
            return;
        }
        const bool axis = m_nDirection <= 2;
        // Directions 0 to 2 become axis sub-kinds 1 to 3, so direction 1 gives sub-kind 2 and, if
        // a frame is to be picked, prompt 20766. Direction 3 asks for two points, and a stored
        // vector keeps the Z sub-kind as a filler because RawDirection reads m_dVector instead.
        m_direction.SetKind(kFrameAxisKind, axis ? m_nDirection + 1 : m_nDirection == 3 ? kTwoPointSubKind : kZAxisSubKind,
                            0);
        SetCurrentArgument(&m_direction);
        // A plain axis or a stored vector needs no pick, so the list is finished here without a
        // prompt.
        if ((axis && !m_bSelectFrame) || m_nDirection == 4) PostFinishList();
        else ShowPrompt(axis ? kPromptFirstAxis + m_nDirection : kPromptFirstPoint);
        return;
    }
    default: break;
    }
    // Faces already picked are kept while the command stays at step 0. Coming back to it from step
    // 1 clears them, and picking starts afresh.
    if (m_faces.HasPicks() && previous != 1 && m_nStep == 0) {
        Activate();
    } else {
        if (m_nStep == 0 && m_faces.HasPicks()) ResetArguments();
        Deactivate();
        SetCurrentArgument(&m_faces);
    }
    ShowPrompt(IsFaceSetKind() ? kPromptFaceSet : kPromptFace);
}

void CFaceHoleCommand::RawDirection(double unit[3], double& length)
{
    double r[3] = {0, 0, 0};
    if (m_nDirection <= 2) {
        const CId frame = m_direction.GetPickedId(0);
        // Without a usable picked frame the axis is a plain unit vector, for example (0,1,0) for
        // direction 1.
        if (m_bSelectFrame && m_direction.HasPicks() && frame.body > 0) FrameAxisInCurrentFrame(frame.body, m_nDirection, r);
        else r[m_nDirection] = 1;
    } else if (m_nDirection == 3) {
        const CCoord a = m_direction.GetValue(0), b = m_direction.GetValue(1);
        r[0] = b.x - a.x;
        r[1] = b.y - a.y;
        r[2] = b.z - a.z;
    } else {
        for (int i = 0; i < 3; ++i) r[i] = m_dVector[i];
    }
    const double origin[3] = {0, 0, 0};
    // The length is taken before scaling, because HoleText may use it as the depth. Points (0,0,0)
    // and (0,3,4) give length 5 and unit (0,0.6,0.8).
    length = clDistPoint(origin, r);
    for (int i = 0; i < 3; ++i) unit[i] = r[i];
    // A vector no longer than the tolerance is left unscaled, as it has no reliable direction.
    if (length > dbEps) clUnitVector(unit);
}

bool CFaceHoleCommand::FindPlace(const double d[3], CCoord& inner, int& face)
{
    auto meets = [&](const double p[3]) {
        for (int i = 0; i < m_faces.GetPickCount(); ++i) {
            const CId id = m_faces.GetPickedId(i);
            if (rbLStatus(id.body, id.entity) == 0 || rbLPCType(id.body, id.entity) == 1) continue;
            if (LineMeetsFace(id.body, id.entity, p, d)) {
                // Besides answering the test, the lambda records which face was met; HoleText
                // needs it for the normal.
                face = id.entity;
                return true;
            }
        }
        return false;
    };
    double m[3];
    // The parameters run from 0.05 to 0.9, so a profile that only partly covers the picked faces
    // gets many candidate points before the search gives up.
    if (!FindInnerPoint(m_profile.GetPickedId(0),
                        {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85,
                         0.9},
                        meets, m))
        return false;
    inner = CCoord(m[0], m[1], m[2]);
    return true;
}

CString CFaceHoleCommand::HoleText()
{
    CString faces, profile;
    m_faces.GetCommandText(faces);
    m_profile.GetCommandText(profile);
    double d[3], length = 0;
    RawDirection(d, length);
    // For two points or a stored vector with the depth setting off, the length of the vector is
    // the depth. An axis has no meaningful length, so it takes m_dDepth regardless.
    double depth = (m_nDirection >= 3 && !m_bDepthSetting) ? length : m_dDepth;
    CCoord inner;
    int face = 0;
    if (!FindPlace(d, inner, face)) return CString();
    const CId first = m_faces.GetPickedId(0);
    double n[3];
    // The face found may come from a later pick but is looked up in the first pick's body, so the
    // picks must belong to one body.
    rbLNormal(first.body, face, n);
    // An angle of up to 90 degrees to the normal means d points out of the material or along the
    // face, so it is reversed: normal (0,0,1) and d (0,0,1) give (0,0,-1). Subtracting from 0.0
    // keeps zero components from becoming negative zero.
    if (clVectorAngle(d, n) <= M_PI / 2)
        for (double& c : d) c = 0.0 - c;
    const double minus[3] = {0.0 - d[0], 0.0 - d[1], 0.0 - d[2]};
    // Going through needs both flags; with the depth setting off, the text for a limited depth
    // below is used.
    if (m_bPenetrate && m_bDepthSetting) {
        double box[6];
        raBBoundBox(first.body, box);
        // The body's box diagonal serves as the depth, cut to a whole number: a box of 10 by 10 by
        // 10 has the diagonal 17.32 and gives 17. The profile is lifted by it along d and also the
        // opposite way.
        depth = std::trunc(clDistPoint(box, box + 3));
        const CString lift = profile + Coord("v", d) + " $GtLpFc $intpol2 $exch $intpol2" + Coord("u", d) +
                             FormatString(" #l{%f} $liffa2 $pop $pop", depth) + Coord("u", minus) +
                             FormatString(" #l{%f} $liffa2 $pop", depth);
        const CString set = " $L2S1 $dup $S2fs" + faces + (IsFaceSetKind() ? " $L2S2 $exch" : " $L2S1 $exch");
        return lift + set +
               " #v{Coord[0,0,0]} #K{3} #K{1} $roll $dup $S2B $PUNEWCURBD #K{3} #K{1} $roll $CMBSHL #K{4} #K{2} $roll "
               "$getbd2 #m{0} $divbd4 #K{4} $index #v{Coord[0,0,0]} $cmbshl $pop #m{1} $delshl $pop $getbd2 #K{3} "
               "#K{-1} $roll $POCURBD $PUCURBD $compact $POCURBD $dup $B2S { #v{Coord[0,0,0]} $cmbshl } $map2 $pop "
               "#m{0} $delbd";
    }
    const double m[3] = {inner.x, inner.y, inner.z};
    const CString target = IsFaceSetKind() ? " $S2es1 " + faces + "$exch" : " $S2es1 [ " + faces + " ] $L2fs $exch";
    return profile + target + Coord("u", d) + (IsFaceSetKind() ? " $divfa10" : " $divfa10 ") + Coord("v", d) +
           Coord("c", m) + " #K{3} #K{1} $roll $PrjPntSf" + Coord("u", d) + FormatString(" #l{%f} $liffa4 $pop", depth);
}

int CFaceHoleCommand::Execute()
{
    const CString text = HoleText();
    // An empty text means no place was found; nothing is sent, and NextStep resets the arguments
    // whatever is returned here.
    if (text.IsEmpty()) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(text, 1);
}
