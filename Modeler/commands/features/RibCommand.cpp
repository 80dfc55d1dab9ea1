/*
 * Builds the rib in two forms: from an open chain of edges with a thickness and two draft angles,
 * or from a closed wire with one angle. The edge form runs its own steps in NextStep (shell,
 * profile, side, direction), and RibText turns the picks into one kernel text. The face form takes
 * its steps from CFaceGrowCommand and supplies the panel and Compose. ChainEnds guards the edge
 * form: it checks the chain when the side step begins and later gives RibText the end points.
 */
#include "RibCommand.h"

#include "shell/CValueInputWnd.h"
#include "panels/DlgRib.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "MoveFaceCommand.h"
#include "FeatureProfileChecks.h"
#include "Registry.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kEdgeKind = 0x10000009;
constexpr int kEdgeOrGuideKind = 9;
constexpr int kFrameAxisKind = 1;
constexpr int kZAxisSubKind = 3;
constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;
// The two modes combined: 4 + 8 = 12.
constexpr int kFacesAndEdges = 12;
constexpr int kPromptPanel = 20843;
constexpr int kPromptEdge = 20804;
constexpr int kPromptChain = 20841;
constexpr int kPromptSide = 20886;
constexpr int kInputPoint = 20500;
constexpr const char* kMessageClosedChain = "開いた稜線列を指示してください。";

struct Ends {
    CCoord a, b;
};

Ends EdgeEnds(const CId& edge)
{
    double a[3], b[3];
    raEVertexPosition(edge.body, edge.entity, a, b);
    return {CCoord(a[0], a[1], a[2]), CCoord(b[0], b[1], b[2])};
}

bool IsEndOf(const CCoord& p, const Ends& e)
{
    return IsSamePoint(p, e.a) || IsSamePoint(p, e.b);
}

void Store(const CCoord& c, double p[3])
{
    p[0] = c.x;
    p[1] = c.y;
    p[2] = c.z;
}

// The rib panel on the command's values, the full form for the edge rib; 1 when confirmed, the values taken back.
int RunRibPanel(CGrowFeatureCommand& command, int fullForm, double& thin, double& angle1, double& angle2)
{
    CDlgRib panel;
    panel.m_bFullForm = fullForm;
    panel.m_dThin = thin;
    panel.m_dAngle1 = angle1;
    panel.m_dAngle2 = angle2;
    panel.m_nDirection = command.m_nDirection;
    panel.m_bMinus = command.m_bMinus;
    panel.m_bSelectFrame = command.m_bSelectFrame;
    panel.m_nTipMode = command.m_nTipMode;
    command.ShowPrompt(kPromptPanel);
    if (panel.DoModalWith() != 1) return 0;
    thin = panel.m_dThin;
    angle1 = panel.m_dAngle1;
    angle2 = panel.m_dAngle2;
    command.m_nDirection = panel.m_nDirection;
    command.m_bMinus = panel.m_bMinus;
    command.m_bSelectFrame = panel.m_bSelectFrame;
    command.m_nTipMode = panel.m_nTipMode;
    return 1;
}

}  // namespace

// The 3 is the index of the direction in GetArgument; an argument inserted before it means
// changing both, and the count of 4 as well.
CRibCommand::CRibCommand(int id) : CGrowFeatureCommand(id, 3)
{
    m_nArgs = 4;
    CRibCommand::LoadSettings();
}

CRibCommand::~CRibCommand()
{
    CRibCommand::SaveSettings();
}

int CRibCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadDouble(key, "Thin", &m_dThin);
    registry.ReadDouble(key, "Draft Angle 1", &m_dAngle1);
    registry.ReadDouble(key, "Draft Angle 2", &m_dAngle2);
    return 1;
}

int CRibCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteDouble(key, "Thin", m_dThin);
    registry.WriteDouble(key, "Draft Angle 1", m_dAngle1);
    registry.WriteDouble(key, "Draft Angle 2", m_dAngle2);
    return 1;
}

int CRibCommand::OnCommand()
{
    return StartProfileCommand(*this, kFacesAndEdges, kEdgeMode, 4);
}

int CRibCommand::OnDocumentChanged(int mode)
{
    if (mode != kEdgeMode) {
        // This form works with edges alone, so another mode restarts the command; returning at
        // once leaves the arguments as they were.
        RestartForPickMode(GetCommandId());
        return 0;
    }
    m_shell.SetKind(kShellKind, 0, 0);
    m_shell.m_nShapeClassMask = 12;
    // The kind chosen here later decides the prompt, the menu row and whether RibText wraps the
    // profile's text.
    if (m_bEdgeSeq) {
        m_profile.SetKind(kEdgeChainKind, 0, 0);
        m_profile.m_nAutoContinuity = 2;
        m_profile.m_nManualContinuity = 1;
    } else {
        m_profile.SetKind(kEdgeKind, 0, 0);
    }
    m_profile.m_nElementFilter = 0x1200;
    m_offset.SetKind(kEdgeOrGuideKind, 0, 0);
    m_direction.SetKind(kFrameAxisKind, kZAxisSubKind, 0);
    SetArgumentCount(4);
    ResetArguments();
    return 1;
}

void CRibCommand::ResetArguments()
{
    CGrowFeatureCommand::ResetArguments();
    m_offset.Reset();
}

CPickArgument* CRibCommand::GetArgument(int index)
{
    switch (index) {
    case 0: return &m_shell;
    case 1: return &m_profile;
    case 2: return &m_offset;
    case 3: return &m_direction;
    default: return nullptr;
    }
}

int CRibCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 4;
    if (m_nStep == 1) return m_profile.GetKind() == kEdgeChainKind && m_profile.HasPicks() ? 20 : 18;
    if (m_nStep == 3 && IsTwoPoints()) return 11;
    return 5;
}

// Finds the two free ends of the picked edges, which must come in chain order. Returns false, with
// S and E unset, when there are no picks, the chain is closed or it runs back into itself.
bool CRibCommand::ChainEnds(double S[3], double E[3])
{
    std::vector<Ends> edges;
    for (int i = 0; i < m_profile.GetPickCount(); ++i) edges.push_back(EdgeEnds(m_profile.GetPickedId(i)));
    if (edges.empty()) return false;
    if (edges.size() == 1) {
        // The chain runs from the picked vertex.
        const CId pick = m_profile.GetPickedId(0);
        double v[3];
        rbVPosition(pick.body, pick.sub, v);
        const CCoord start(v[0], v[1], v[2]);
        // Both ends at the start mean a closed edge, such as a full circle.
        if (IsSamePoint(edges[0].a, start) && IsSamePoint(edges[0].b, start)) return false;
        Store(start, S);
        Store(IsSamePoint(edges[0].a, start) ? edges[0].b : edges[0].a, E);
        return true;
    }
    const std::size_t n = edges.size();
    // The free end is the one not shared with the neighbour. In XY, edges (0,0)-(10,0) and
    // (10,0)-(10,5) give s = (0,0) and e = (10,5); a third edge from there back to (0,0) makes
    // both ends (0,0), which the test below refuses.
    const CCoord s = IsEndOf(edges[0].a, edges[1]) ? edges[0].b : edges[0].a;
    const CCoord e = IsEndOf(edges[n - 1].b, edges[n - 2]) ? edges[n - 1].a : edges[n - 1].b;
    if (IsSamePoint(s, e)) return false;
    // An end lying on another edge means that the chain loops back, as in the shape of a 6, even
    // though its two ends differ.
    for (std::size_t i = 1; i < n; ++i)
        if (IsEndOf(s, edges[i])) return false;
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (IsEndOf(e, edges[i])) return false;
    Store(s, S);
    Store(e, E);
    return true;
}

int CRibCommand::RunPanel()
{
    return RunRibPanel(*this, 1, m_dThin, m_dAngle1, m_dAngle2);
}

// The tests run in step order, on a step that an earlier one may have lowered. The first three
// refusals clear the picks of the step they return to; two coinciding direction points lose just
// the second.
void CRibCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1 && !IsSurfaceOrSolid()) {
        m_shell.Reset();
        m_nStep = 0;
    }
    // The chain is tested on entering the side step; once a side is picked, it has already been
    // accepted.
    if (m_nStep == 2 && !m_offset.HasPicks()) {
        double S[3], E[3];
        if (!ChainEnds(S, E)) {
            MessageBeep(1);
            AfxMessageBox(kMessageClosedChain, MB_OK);
            m_profile.Reset();
            m_nStep = 1;
        }
    }
    if (m_nStep == 3 && !m_direction.HasPicks() && !RunPanel()) {
        m_offset.Reset();
        m_nStep = 2;
    }
    if (m_nStep == 4 && RefuseSamePoints()) m_nStep = 3;
    switch (m_nStep) {
    case 1:
        // A growing chain passes here with picks and needs just the prompt. The argument is made
        // current again when it is empty or when the user comes back from the side step.
        if (!m_profile.HasPicks() || previous == 2) {
            Activate();
            SetCurrentArgument(&m_profile);
        }
        ShowPrompt(m_profile.GetKind() == kEdgeChainKind ? kPromptChain : kPromptEdge);
        return;
    case 2:
        SetCurrentArgument(&m_offset);
        g_wndValueInput.SetPrompt(kInputPoint);
        ShowPrompt(kPromptSide);
        return;
    case 3: AskDirection(); return;
    case 4:
        Execute();
        ResetArguments();
        break;
    default: break;
    }
    // Reached at step 0 and after a finished rib; steps 1 to 3 have returned above.
    AskShell();
}

// The pieces form one stack program in which a piece works on what the one before it left, so they
// can't be reordered or dropped singly. Without an open chain the text is empty and Execute sends
// nothing.
CString CRibCommand::RibText()
{
    double S[3], E[3];
    if (!ChainEnds(S, E)) return CString();
    double d[3];
    Direction(d);
    const double D = BoxSize();
    const CId first = m_profile.GetPickedId(0);
    // Stays at the origin when the edge yields no curve; otherwise it becomes the curve's point at
    // parameter 0.5.
    double M[3] = {0, 0, 0};
    dbCurve curve{};
    if (rbECurve(first.body, first.entity, &curve)) {
        cvPosition(&curve, 0.5, M);
        cv_FreeCurve(&curve);
    }
    double C1[3];
    // D is the box diagonal and d has length 1, so C1 lies on or beyond the far side of the
    // bodies: M = (5,0,0), D = 50 and d = (0,0,-1) give (5,0,-50).
    for (int i = 0; i < 3; ++i) C1[i] = M[i] + D * d[i];
    CString V, W, B;
    m_profile.GetCommandText(V);
    // A single edge has to be wrapped to stand where a chain's text would. V is used again in the
    // cleanup, so the wrapping must be done before either use.
    if (m_profile.GetKind() == kEdgeKind) V = "[" + V + " ] #m{2} $J2es";
    m_offset.GetCommandText(W);
    m_shell.GetCommandText(B);
    const CString offset = "$PUNEWCURBD " + V + "#v{Coord[0,0,0]} $cpycv2 $dup $dup " + FormatString("#l{%f} ", m_dThin) +
                           W + "#m{0} $offcvX2 $pop $dup $dup ";
    const CString ends = "#m{0} $es2c $c2t " + CoordText('c', S) + " $c2t #m{0} $lineX1 $exch #m{1} $es2c $c2t " +
                         CoordText('c', E) + " $c2t #m{0} $lineX1 #K{2} $list $count #K{-1} $roll $dup #K{3} #K{1} $roll ";
    const CString join = "$es2J $unlist #K{-1} $add $list $pop $J2E $E2c1 $exch $es2J $unlist #K{-1} $add $list $pop $J2E "
                         "$E2c1 ";
    const CString walls = "#K{2} $list $cxn2c " + CoordText('v', d) +
                          " $v2u $u2v #k{0.01} $vk2v $cv2c $count #K{1} $roll $exch $count #K{-1} $roll #K{1} $index $E2S2 " +
                          CoordText('v', d) + " $GtLpFc $intpol2 $pop ";
    const CString angles = "$exch #K{3} $index #K{3} $index #K{2} $list " +
                           FormatString("{ #m{1} #a{%f} $spang2 } $map2 $pop { #m{1} #a{%f} $spang2 } $map2 $pop ",
                                        m_dAngle1, m_dAngle2);
    const CString draft = " " + CoordText('c', C1) + " " + CoordText('u', d) + " $cu2h $draft3 $intpol2 $pop ";
    CString split = "$getbd2 " + B +
                    "$S2fs $count #K{1} $roll $Divbdp $getbd2 $exch $count #K{1} $roll $selfrm $pop #v{Coord[0,0,0]} $cmbshl ";
    // Both tip modes go on from the same split; a set tip mode also hands the frame and the
    // direction to $ScRib.
    if (m_nTipMode)
        split += FormatString(" #F{FID[%d]} #m{2} $F2h ", gmGetFrame()) + CoordText('v', d) + " $ScRib #m{0} $delbd ";
    else
        split += "$pop #m{0} $delbd ";
    const CString cleanup = V + "$es2J { $J2E } $map2 #m{0} $deledX";
    return offset + ends + join + walls + angles + draft + split + cleanup;
}

int CRibCommand::Execute()
{
    return SendFeatureText(RibText());
}

CFaceRibCommand::CFaceRibCommand(int id) : CFaceGrowCommand(id, kFacesAndEdges, kFaceMode)
{
    CFaceRibCommand::LoadSettings();
}

CFaceRibCommand::~CFaceRibCommand()
{
    CFaceRibCommand::SaveSettings();
}

int CFaceRibCommand::LoadSettings()
{
    CRegistry registry;
    registry.ReadDouble(m_strKey.c_str(), "Draft Angle", &m_dAngle);
    return 1;
}

int CFaceRibCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteDouble(m_strKey.c_str(), "Draft Angle", m_dAngle);
    return 1;
}

int CFaceRibCommand::OnDocumentChanged(int mode)
{
    if (mode != kFaceMode) {
        RestartForPickMode(GetCommandId());
        return 0;
    }
    return CFaceGrowCommand::OnDocumentChanged(mode);
}

int CFaceRibCommand::RunPanel()
{
    // This rib keeps no thickness or second angle, so local variables fill their places in the
    // shared panel call and what comes back in them is dropped.
    double thin = 0, second = 0;
    return RunRibPanel(*this, 0, thin, m_dAngle, second);
}

CString CFaceRibCommand::Compose(const CString& P, const CString& B, const double Q[3], const double C1[3],
                                 const double d[3])
{
    const CString start = "$PUNEWCURBD " + P + "#v{Coord[0,0,0]} $cpyshl " + CoordText('v', d) + " $GtLpFc $intpol2 $pop ";
    CString angle;
    // An angle within the tolerance of zero leaves the whole piece out; a negative one still
    // counts, since the absolute value is tested.
    if (std::fabs(m_dAngle) > dbEps)
        angle = FormatString(" $dup $L2S1 $S2E { #m{0} $E2J } $map2 { #m{1} #a{%f} $spang1} $map2 $pop $dup ", m_dAngle);
    const CString draft = " " + CoordText('c', C1) + " " + CoordText('u', d) + " $cu2h $draft3 $intpol2 ";
    CString split = "$getbd2 " + B + "$S2fs " + CoordText('c', Q) +
                    " $Divbdp  $getbd2 $exch $count #K{1} $roll $selfrm $pop #v{Coord[0,0,0]} $cmbshl ";
    if (m_nTipMode) {
        const CId profile = m_profile.GetPickedId(0);
        int count = 0;
        int* loops = rbShLoop(profile.body, profile.entity, &count);
        // The loop number is copied out before the array is freed; with no loops it is 0.
        const int loop = count > 0 ? loops[0] : 0;
        db_Free(loops);
        double centre[3], normal[3];
        // Mode 0 is set for the two queries alone, and the earlier mode is put back so that other
        // code doesn't meet the change.
        const int mode = rbGetMcMode();
        rbSetMcMode(0);
        raLCenter(profile.body, loop, centre);
        rbLNormal(profile.body, loop, normal);
        rbSetMcMode(mode);
        split += " " + CoordText('c', centre) + " " + CoordText('u', normal) + " $cu2h " + CoordText('v', d) +
                 " $ScRib #m{0} $delbd ";
    } else {
        split += "$pop  #m{0} $delbd ";
    }
    // P names the picked profile itself once more, whereas the pieces before it work on the copy
    // made by $cpyshl.
    const CString remove = P + "#K{1} $list #m{0} $delshl ";
    return start + angle + draft + split + remove;
}
