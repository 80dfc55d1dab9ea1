/*
 * Each command gathers its picks in records and turns them into one line of kernel text for
 * SendCommandText. OnCommand gives the records their kinds and enters step 0; NextStep then moves
 * from record to record until the step reaches m_nArgs, where Execute runs and the records are
 * cleared. The two straight and arc extensions copy the picked end into a preview band on entering
 * step 1, and mouse moves reshape that band. The round puts a checked number step after its two
 * edges, and the projection replaces NextStep because its single record may hold a growing chain.
 */
#include "WireEndCommands.h"

#include "shell/CValueInputWnd.h"
#include "KernelTolerance.h"
#include "KitCurves.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kEdgeKind = 0x10000006;
constexpr int kEdgeEndKind = 0x10000009;
constexpr int kSeamKind = 0x1000000e;
constexpr int kSpacePointKind = 10;
constexpr int kValueKind = 6;
constexpr int kEdgeMode = 8;
constexpr int kThisBody = 0x1100;
constexpr int kAnyElement = 0x1200;
constexpr int kModePage = 17;
// 180/π: the kit's angles are used in radians here, while the arc's sweep goes into the kernel
// text in degrees.
constexpr double kDegrees = 57.29577951308232;

void ToArray(const CCoord& c, double out[3])
{
    out[0] = c.x;
    out[1] = c.y;
    out[2] = c.z;
}

CCoord FromArray(const double a[3])
{
    return CCoord(a[0], a[1], a[2]);
}

// A vector of zero length gives a default CCoord instead of a division by zero.
CCoord Unit(const CCoord& v)
{
    const double length = std::hypot(v.x, v.y, v.z);
    return length > 0.0 ? CCoord(v.x / length, v.y / length, v.z / length) : CCoord();
}

CCoord Turned(const CCoord& v, double angle)
{
    double in[3], out[3];
    ToArray(v, in);
    fcRotateVector(in, angle, out);
    return FromArray(out);
}

double AngleBetween(const CCoord& a, const CCoord& b)
{
    double u[3], v[3];
    ToArray(a, u);
    ToArray(b, v);
    return clVectorAngle(u, v);
}

}  // namespace

// ---- the shared steps

CWireEndCommand::CWireEndCommand(int id, int records) : CWireCommand(id, records, WireErrors::kPolyline) {}

// Goes straight to CModelCommand, past CWireCommand; the two commands with a preview band override
// it again and return 2.
int CWireEndCommand::GetKind()
{
    return CModelCommand::GetKind();
}

void CWireEndCommand::OnKernelError()
{
    CModelCommand::OnKernelError();
}

// The records need their kinds before the first one becomes current, so SetUpRecords runs ahead of
// EnterStep(0).
int CWireEndCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kEdgeMode, kEdgeMode);
    SetUpRecords();
    SetArgumentCount(int(m_args.size()));
    ResetArguments();
    EnterStep(0);
    return 1;
}

// Makes the step's record the current one, so `step` must be a valid record index; NextStep wraps
// a finished run to 0 before calling. PromptOf may also label the value window, so it is called on
// each entry.
void CWireEndCommand::EnterStep(int step)
{
    m_nStep = step;
    if (step == 0) Deactivate();
    else if (step == 1) Activate();
    SetCurrentArgument(&Record(step));
    ShowPrompt(PromptOf(step));
}

// Check is asked only when the input moves the command forward, so going back to an earlier record
// is not held up. With two records, a result of 2 reaches m_nArgs: Execute runs, the records are
// cleared and step 0 is entered again. Execute's result is not looked at, so the clearing happens
// even when it returned 0.
void CWireEndCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    if (step > m_nStep) step = Check(step);
    if (step >= m_nArgs) {
        Execute();
        ResetArguments();
        step = 0;
    }
    // Runs before the step is entered, so the preview has its start and direction by the first
    // mouse move of step 1. The test for picks matters because EdgeEnd reads pick 0.
    if (step == 1 && Record(0).HasPicks()) EnterFirstPick();
    EnterStep(step);
}

// ---- blend

CBlendCurveCommand::CBlendCurveCommand(int id) : CWireEndCommand(id, 2)
{
    // The virtual call resolves to this class inside its constructor. The member initializers have
    // already run, so they cannot overwrite the loaded value.
    LoadSettings();
}

int CBlendCurveCommand::LoadSettings()
{
    m_bTwoDimension = 1;
    CRegistry().ReadInt(m_strKey.c_str(), "Two Dimension", &m_bTwoDimension);
    return 1;
}

int CBlendCurveCommand::SaveSettings()
{
    CRegistry().WriteInt(m_strKey.c_str(), "Two Dimension", m_bTwoDimension);
    return 1;
}

// The second record depends on the command and the option: 32205 takes another edge end, while
// 32206 takes a wire point in two dimensions and a space point otherwise. Execute chooses its word
// by the same two values, so both places must change together.
void CBlendCurveCommand::SetUpRecords()
{
    const int flags = m_bTwoDimension ? kThisBody : 0;
    Record(0).SetKind(kEdgeEndKind, 0, 0);
    Record(0).SetFlags(flags);
    if (m_nID == 32205) {
        Record(1).SetKind(kEdgeEndKind, 0, 0);
        Record(1).SetFlags(flags);
    } else if (m_bTwoDimension) {
        Record(1).SetKind(kWirePointKind, 0, 0);
        Record(1).SetFlags(kAnyElement);
    } else {
        Record(1).SetKind(kSpacePointKind, 0, 0);
    }
}

int CBlendCurveCommand::PromptOf(int step) const
{
    return step == 1 && m_nID == 32206 ? 20801 : 20788;
}

int CBlendCurveCommand::Execute()
{
    const bool toPoint = m_nID == 32206;
    const char* word = m_bTwoDimension ? (toPoint ? " $blncvX2;" : " $blncvX1;") : (toPoint ? " $BlendCv2" : " $BlendCv1");
    return SendCommandText(TextOf(0) + TextOf(1) + word, 1);
}

// ---- straight extension

CExtendWire1Command::CExtendWire1Command(int id) : CWireEndCommand(id, 2) {}

void CExtendWire1Command::SetUpRecords()
{
    Record(0).SetKind(kEdgeEndKind, 0, 0);
    Record(0).SetFlags(kAnyElement);
    Record(1).SetKind(kWirePointKind, 0, 0);
    Record(1).SetFlags(kAnyElement);
}

// Besides choosing the prompt, step 1 labels the value window.
int CExtendWire1Command::PromptOf(int step) const
{
    if (step == 1) g_wndValueInput.SetPrompt(20500);
    return step == 1 ? 20877 : 20874;
}

// Finds the direction that leads out of the edge. The tangent at the first vertex points into the
// edge, so it is turned by π; the one at the last vertex already points outwards. For an edge
// running along +x and picked at its first vertex, (1,0) becomes (-1,0), m_dAngle is π and
// m_bReversed is 1. The angle is taken from x and y alone.
void CExtendWire1Command::EnterFirstPick()
{
    const CId end = EdgeEnd();
    double atStart[3] = {}, atEnd[3] = {};
    raEVertexDeriv(end.body, end.entity, atStart, atEnd);
    int first = 0, last = 0;
    rbEVertex(end.body, end.entity, &first, &last);
    CCoord direction;
    if (end.sub == first) {
        double turned[3];
        fcRotateVector(atStart, std::numbers::pi, turned);
        direction = FromArray(turned);
        m_bReversed = 1;
    } else {
        direction = FromArray(atEnd);
        m_bReversed = 0;
    }
    double at[3] = {};
    rbVPosition(end.body, end.sub, at);
    m_band.start = m_band.end = FromArray(at);
    m_dAngle = clAtan2(direction.y, direction.x);
    m_dLength = 0.0;
}

// Projects the point onto the extension line, then measures from the end to that foot. With the
// end at (0,0) and angle 0, the point (3,4) has its foot at (3,0) and gives 3. The result is a
// distance and carries no sign.
double CExtendWire1Command::LengthTo(const CCoord& point) const
{
    const CCoord& s = m_band.start;
    const double along = (point.x - s.x) * std::cos(m_dAngle) + (point.y - s.y) * std::sin(m_dAngle);
    double from[3], foot[3];
    ToArray(s, from);
    ToArray(s.OffsetPolar(m_dAngle, along), foot);
    return clDistPoint(from, foot);
}

// The base handler goes first, as m_ptLast is read after it.
void CExtendWire1Command::OnMouseMove(int flags, int x, int y)
{
    CWireEndCommand::OnMouseMove(flags, x, y);
    if (m_nStep != 1 || !Record(0).HasPicks()) return;
    m_dLength = LengthTo(m_ptLast);
    m_band.end = m_band.start.OffsetPolar(m_dAngle, m_dLength);
}

void CExtendWire1Command::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep == 1 && Record(0).HasPicks()) DrawBand(view, m_band);
}

int CExtendWire1Command::Execute()
{
    // When either of these state bits is set, the length is worked out again from the record's own
    // point; otherwise m_dLength stays as it was last set.
    if (Record(1).GetInputState() & 0x3000) {
        m_ptLast = PointOf(1);
        m_dLength = LengthTo(m_ptLast);
    }
    CString text;
    // The kernel gets the turn relative to the edge, 180 for its first vertex and 0 for its last,
    // not the angle held in m_dAngle.
    text.Format("%s #l{%f} #a{%f} #m{0} $extndX1", TextOf(0).c_str(), m_dLength, m_bReversed ? 180.0 : 0.0);
    return SendCommandText(text, 1);
}

// ---- tangent arc extension

CExtendWire2Command::CExtendWire2Command(int id) : CWireEndCommand(id, 2)
{
    // The band's arcs turn about +z; ArcThrough orders their ends to suit.
    m_band.SetAxisXYZ(0.0, 0.0, 1.0);
}

void CExtendWire2Command::SetUpRecords()
{
    Record(0).SetKind(kEdgeEndKind, 0, 0);
    Record(0).SetFlags(kAnyElement);
    Record(1).SetKind(kWirePointKind, 0, 0);
    Record(1).SetFlags(kAnyElement);
}

int CExtendWire2Command::PromptOf(int step) const
{
    if (step == 1) g_wndValueInput.SetPrompt(20500);
    return step == 1 ? 20877 : 20874;
}

// Shrinks the band to the picked end and clears m_bArc, so nothing is drawn until a mouse move
// finds an arc.
void CExtendWire2Command::EnterFirstPick()
{
    const CId end = EdgeEnd();
    int edgeVertex[2] = {end.entity, end.sub};
    double at[3] = {}, direction[3] = {};
    ftExtVector(end.body, edgeVertex, at, direction);
    m_end = FromArray(at);
    m_direction = FromArray(direction);
    m_band.SetStart(m_end);
    m_band.SetEnd(m_end);
    m_band.SetCentre(m_end);
    m_bArc = 0;
}

// The centre lies where the normal to T at E meets the line from P that makes an equal angle with
// the chord. For E (0,0), T (1,0) and P (3,3), the chord is 45° off T, the lines x = 0 and y = 3
// meet at (0,3), the radius is 3 and the sweep 90°.
int CExtendWire2Command::ArcThrough(const CCoord& point)
{
    const CCoord p(point.x, point.y, 0.0);
    const CCoord v = Unit(CCoord(p.x - m_end.x, p.y - m_end.y, -m_end.z));
    const double a = AngleBetween(m_direction, v);
    // Collapses the band onto E so that an earlier arc does not linger. Sweep and side keep their
    // old values, which Execute does not send because it stops on 0.
    const auto none = [this]() {
        m_band.SetStart(m_end);
        m_band.SetEnd(m_end);
        m_band.SetCentre(m_end);
        m_band.SetRadius(0.0);
        m_dRadius = 0.0;
        return 0;
    };
    // The sweep is twice the angle between T and the chord, so this limit keeps it under 180° and
    // the unsigned angle below is enough to measure it.
    if (a >= std::numbers::pi / 2) return none();
    // Turning the chord back by T's heading lays T along +x, so the sign of y tells the side: 0
    // for left of T, 1 for right.
    const CCoord side = Turned(v, -clAtan2(m_direction.y, m_direction.x));
    m_nSide = side.y > 0.0 ? 0 : 1;
    const CCoord normal = Turned(m_direction, std::numbers::pi / 2);
    // The triangle E, centre, P has two equal sides, so its angles at E and P are both 90° - a.
    // The way from P to the centre is therefore the chord direction turned by 90° + a,
    // anticlockwise on the left side and clockwise on the right.
    const double turn = a + std::numbers::pi / 2;
    const CCoord back = Turned(v, m_nSide ? -turn : turn);
    const double first[2][3] = {{m_end.x, m_end.y, m_end.z},
                                {m_end.x + normal.x, m_end.y + normal.y, m_end.z + normal.z}};
    const double second[2][3] = {{p.x, p.y, p.z}, {p.x + back.x, p.y + back.y, p.z + back.z}};
    double centre[3];
    // With P straight ahead the two lines are parallel and there is no centre.
    if (!fcLineLine(first, second, centre)) return none();
    double e[3];
    ToArray(m_end, e);
    m_dRadius = clDistPoint(e, centre);
    if (m_dRadius <= dbEps) return none();
    const CCoord c = FromArray(centre);
    m_dSweep = AngleBetween(Unit(CCoord(m_end.x - c.x, m_end.y - c.y, m_end.z - c.z)),
                            Unit(CCoord(p.x - c.x, p.y - c.y, p.z - c.z))) * kDegrees;
    CCoord start(m_end.x, m_end.y, 0.0), finish = p;
    // On the right side the arc from E to P runs clockwise, so the ends are exchanged to keep the
    // band turning about +z.
    if (m_nSide) std::swap(start, finish);
    m_band.SetCentre(CCoord(c.x, c.y, 0.0));
    m_band.SetRadius(m_dRadius);
    m_band.SetStart(start);
    m_band.SetEnd(finish);
    return 1;
}

void CExtendWire2Command::OnMouseMove(int flags, int x, int y)
{
    CWireEndCommand::OnMouseMove(flags, x, y);
    if (m_nStep == 1 && Record(0).HasPicks()) m_bArc = ArcThrough(m_ptLast);
}

void CExtendWire2Command::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep == 1 && Record(0).HasPicks() && m_bArc) DrawBand(view, m_band);
}

// Solves the arc again from the recorded point, since the last mouse position may differ from it.
// Nothing is sent when no arc reaches the point.
int CExtendWire2Command::Execute()
{
    m_ptLast = PointOf(1);
    if (!ArcThrough(m_ptLast)) return 0;
    CString text;
    text.Format("%s #r{%f} #a{%f} #m{%d} $extndX2", TextOf(0).c_str(), m_dRadius, m_dSweep, m_nSide);
    return SendCommandText(text, 1);
}

// ---- extension to a boundary

CExtendWireCommand::CExtendWireCommand(int id) : CWireEndCommand(id, 2)
{
    LoadSettings();
}

int CExtendWireCommand::LoadSettings()
{
    m_nMode = 0;
    CRegistry().ReadInt(m_strKey.c_str(), "Extend Mode", &m_nMode);
    return 1;
}

int CExtendWireCommand::SaveSettings()
{
    CRegistry().WriteInt(m_strKey.c_str(), "Extend Mode", m_nMode);
    return 1;
}

int CExtendWireCommand::GetContextMenuRow()
{
    return m_nStep > 0 ? 19 : 17;
}

// Shared by the start of the command and the mode page, so both give the boundary record the same
// kind and flags for a mode.
void CExtendWireCommand::SetBoundaryKind()
{
    Record(1).SetKind(m_nMode ? kSeamKind : kEdgeKind, 0, 0);
    Record(1).SetFlags(kAnyElement);
}

void CExtendWireCommand::SetUpRecords()
{
    Record(0).SetKind(kEdgeEndKind, 0, 0);
    Record(0).SetFlags(kThisBody);
    Record(0).m_nCurveTypeMask = 3;
    SetBoundaryKind();
}

int CExtendWireCommand::OnCommand()
{
    // The page shows the loaded mode before the steps begin; without a sheet the command simply
    // runs in that mode.
    if (m_pSheet) {
        m_pSheet->AddPages(kModePage, 20032);
        m_pSheet->SetModeValue(0, 20004);
        m_pSheet->SetModeValue(1, 20007);
        m_pSheet->SetPageValues(kModePage, m_nMode);
    }
    return CWireEndCommand::OnCommand();
}

int CExtendWireCommand::PromptOf(int step) const
{
    if (step == 0) return 20873;
    return m_nMode ? 20876 : 20875;
}

// A boundary picked under the former mode has the wrong kind, so record 1 is cleared before its
// kind changes, while the edge end in record 0 is kept. Re-entering step 1 refreshes the prompt.
// Any page value other than 0 counts as 1.
int CExtendWireCommand::OnParamInput(int code)
{
    if (code != kModePage || !m_pSheet) return 0;
    m_nMode = m_pSheet->GetValue(kModePage) ? 1 : 0;
    Record(1).Reset();
    SetBoundaryKind();
    if (m_nStep == 1) EnterStep(1);
    return 0;
}

int CExtendWireCommand::Execute()
{
    return SendCommandText(TextOf(0) + TextOf(1) + (m_nMode ? "$ExtendX1" : "$ExtendX2"), 1);
}

// ---- round and chamfer of a corner

CRoundWireCommand::CRoundWireCommand(int id) : CWireEndCommand(id, 3)
{
    LoadSettings();
}

// Round and chamfer share m_dValue but store it under separate names, so neither overwrites the
// other's last value.
const char* CRoundWireCommand::SettingName() const
{
    return m_nID == 32208 ? "Chamfer Param" : "Round Param";
}

int CRoundWireCommand::LoadSettings()
{
    m_dValue = 0.0;
    CRegistry().ReadDouble(m_strKey.c_str(), SettingName(), &m_dValue);
    return 1;
}

int CRoundWireCommand::SaveSettings()
{
    CRegistry().WriteDouble(m_strKey.c_str(), SettingName(), m_dValue);
    return 1;
}

void CRoundWireCommand::SetUpRecords()
{
    for (int i = 0; i < 2; ++i) {
        Record(i).SetKind(kEdgeKind, 0, 0);
        Record(i).SetFlags(kThisBody);
    }
    Record(2).SetKind(kValueKind, 1, 0);
}

int CRoundWireCommand::PromptOf(int) const
{
    return 20788;
}

// Step 3 means both edges and the value have been given. A value not above dbEps, such as the
// initial 0, is refused with a beep; returning 2 stays below the three records, so NextStep asks
// for the value again instead of executing.
int CRoundWireCommand::Check(int step)
{
    if (step != 3 || (m_dValue > 0.0 && std::fabs(m_dValue) > dbEps)) return step;
    MessageBeep(1);
    Record(2).Reset();
    return 2;
}

void CRoundWireCommand::EnterStep(int step)
{
    if (step != 2) {
        CWireEndCommand::EnterStep(step);
        return;
    }
    m_nStep = 2;
    SetCurrentArgument(&Record(2));
    g_wndValueInput.SetValueText(m_dValue, 1);
    // A chamfer is cut back by a distance, a round has a radius.
    const bool chamfer = m_nID == 32208;
    g_wndValueInput.SetPrompt(chamfer ? 20512 : 20524);
    ShowPrompt(chamfer ? 20625 : 20624);
    g_wndValueInput.SetValueMode();
    g_wndValueInput.Show(1);
}

// Typed numbers count at the value step alone. Marking the record as typed records that the value
// has been given.
int CRoundWireCommand::OnParamInput(int code)
{
    double value = 0.0;
    if (m_nStep != 2 || !ReadTypedValue(code, value)) return 0;
    m_dValue = value;
    Record(2).SetInputState(kInputTyped);
    return 1;
}

int CRoundWireCommand::Execute()
{
    CString text;
    if (m_nID == 32208) {
        text.Format("%s%s#r{%f} $chamferX1;", TextOf(0).c_str(), TextOf(1).c_str(), m_dValue);
        return SendCommandText(text, 1);
    }
    // The round writes its picks out itself, each with its point and its edge. Edge 7 of body 3
    // picked at (10,5) becomes #t{XY[[10.000000,5.000000],A,EID[3,7]]}.
    const CCoord a = Record(0).GetValue(0), b = Record(1).GetValue(0);
    const CId ea = Record(0).GetPickedId(0), eb = Record(1).GetPickedId(0);
    text.Format("#t{XY[[%f,%f],A,EID[%d,%d]]} #t{XY[[%f,%f],A,EID[%d,%d]]} #r{%f} #m{0} $roundX1;", a.x, a.y, ea.body,
                ea.entity, b.x, b.y, eb.body, eb.entity, m_dValue);
    return SendCommandText(text, 1);
}

// ---- projection onto the work plane

CProjectWireCommand::CProjectWireCommand(int id) : CWireEndCommand(id, 1) {}

int CProjectWireCommand::GetContextMenuRow()
{
    if (m_nStep > 0) return 18;
    return IsChain() && Record(0).HasPicks() ? 20 : 16;
}

// Uses the same routine as a later change of the pick option, so the record's kind is decided in
// one place. The mode passed on is ignored there; m_bEdgeSeq decides.
void CProjectWireCommand::SetUpRecords()
{
    CModelerAppServices* app = GetModelerAppServices();
    OnDocumentChanged(app ? app->GetPickMode() : kEdgeMode);
}

int CProjectWireCommand::OnCommand()
{
    const int result = CWireEndCommand::OnCommand();
    m_dValue = 0.0;
    return result;
}

int CProjectWireCommand::OnDocumentChanged(int)
{
    CPickArgument& edges = Record(0);
    if (m_bEdgeSeq) {
        edges.SetKind(kEdgeChainKind, 0, 0);
        edges.m_nAutoContinuity = 2;
        edges.m_nManualContinuity = 1;
    } else {
        edges.SetKind(kEdgeKind, 0, 0);
    }
    // Picks made under the other kind are dropped. IsChain reads the record's kind, so prompt and
    // kernel word follow the change by themselves.
    ResetArguments();
    return 1;
}

int CProjectWireCommand::PromptOf(int) const
{
    return IsChain() ? 20794 : 20788;
}

// With a single record, a result of 1 means the input is complete, so the text is sent and the
// record cleared. Otherwise a record that still has picks stays open at step 0, activated, so that
// a chain can go on growing; an empty one starts afresh.
void CProjectWireCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) == 1) {
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    if (Record(0).HasPicks()) {
        Activate();
        ShowPrompt(PromptOf(0));
        return;
    }
    ResetArguments();
    EnterStep(0);
}

int CProjectWireCommand::OnLButtonDown(int x, int y)
{
    const int result = CWireEndCommand::OnLButtonDown(x, y);
    // A chain is gathered without leaving step 0, so EnterStep does not keep the activation up to
    // date. After each click it is set by whether the chain holds any picks.
    if (m_nStep == 0 && IsChain() && m_pArg == &Record(0)) {
        if (Record(0).HasPicks()) Activate();
        else Deactivate();
    }
    return result;
}

int CProjectWireCommand::Execute()
{
    return SendCommandText(TextOf(0) + (IsChain() ? " $ProjCvX2" : " $ProjCvX1"), 1);
}
