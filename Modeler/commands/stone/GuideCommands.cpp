/*
 * Turns picks and typed numbers into kernel text for guide lines, circles, curves, points and
 * projections. CGuideCommand runs the shared loop: OnParamInput stores typed input in the current
 * argument, NextStep has the finished step checked by AcceptStep, and after the last step Execute
 * sends what CommandText returns. The derived commands supply the steps, the checks and the text.
 * A typed number waits in a member until AcceptStep or CommandText uses it, and m_ptLast holds the
 * point from which the feedback is drawn.
 */
#include "GuideCommands.h"

#include "framework/CommandHost.h"
#include "shell/CValueInputWnd.h"
#include "Lib/DisplayList.h"
#include "KernelTolerance.h"
#include "KitCurves.h"
#include "KitGeometry.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "CommandSettings.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kPlanePoint = 9;
constexpr int kSpacePoint = 10;
constexpr int kEdgeKind = 0x10000006;
constexpr int kVertexKind = 0x10000007;
constexpr int kSeamKind = 0x1000000E;
constexpr int kTangentAndNormal = 0x3000;
constexpr int kNormalSnap = 0x2000;
constexpr int kTypedNumber = 1;
constexpr int kTypedPoint = 2;
constexpr int kLineSeam = 16;
constexpr double kDegrees = 57.29577951308232;
constexpr double kPi = 3.14159265358979323846;

// A mask of 0 means the argument keeps its own mask, since the constructor calls SetMask only for
// other values.
GuideStep Point(UINT input, int prompt, int mask = 0)
{
    return {kPlanePoint, 0, mask, input, prompt};
}

// The horizontal (y0 == y1) or vertical (x0 == x1) guide lines of the current body.
struct GuideLines {
    int lastSeam = 0;
    double lastValue = 0.0;
    int axisSeam = 0;
    bool exists = false;
};

// Seams count from 1, so 0 in the result means none was found. With horizontal lines at y = 0, 5
// and 8 in that seam order, lastSeam is the one at 8 and axisSeam the one at 0, and exists is true
// for the value 5. Values are compared exactly, without a tolerance.
GuideLines ScanGuideLines(bool horizontal, double value)
{
    GuideLines found;
    const int body = rbBCurrent();
    if (body <= 0) return found;
    int count = 0;
    rbBSeamNumber(body, &count);
    for (int seam = 1; seam <= count; ++seam) {
        // What remains after this test is straight two-dimensional seams with status 1, which
        // makes the cast to dbCvLine below valid.
        if (rbSStatus(body, seam) != 1 || rbSType(body, seam) != kLineSeam || rbSIs2D(body, seam) != 1) continue;
        dbCurve curve{};
        if (!rbSCurve(body, seam, &curve) || !curve.data) continue;
        const auto* line = static_cast<const dbCvLine*>(curve.data);
        const int axis = horizontal ? 1 : 0;
        const double start = line->start[axis];
        const bool along = start == line->end[axis];
        // The line points into the curve's data, so both values are taken from it before the curve
        // is freed.
        cv_FreeCurve(&curve);
        if (!along) continue;
        found.lastSeam = seam;
        found.lastValue = start;
        if (start == 0.0) found.axisSeam = seam;
        if (start == value) found.exists = true;
    }
    return found;
}

// The distance carries no sign, so the side point has to tell on which side of the seam the new
// line lies. Callers pass the wanted point itself for this.
CString Offset(double onX, double onY, int seam, double distance, const CCoord& side)
{
    return FormatString("#t{XY[[%f,%f],T,SID[%d,%d,%d]]} #l{%f} #t{XY[[%f,%f]]} #m{0} $axlnX5", onX, onY, rbMCurrent(),
                        rbBCurrent(), seam, distance, side.x, side.y);
}

void DrawBand(CModelCommand& command, CModelerView* view, CPrimitive& figure)
{
    CModelerDoc* document = command.GetDocument();
    // A view of another document is left alone, because the figure belongs to this command's
    // document.
    if (!view || !document || ViewFace(view)->GetDocument() != document) return;
    DocumentFace(document)->GetDisplayList()->DrawRubberBand(&figure, ViewFace(view)->GetViewport());
}

}  // namespace

CGuideCommand::CGuideCommand(int id, std::initializer_list<GuideStep> steps) : CModelCommand(id), m_steps(steps)
{
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        // The last argument is true only for a plane point with subkind 1, the kind the guide
        // curve uses to gather many points in one argument. m_args must have room for every step
        // in the list.
        m_args[i].SetKind(m_steps[i].kind, m_steps[i].subKind, m_steps[i].subKind == 1 && m_steps[i].kind == kPlanePoint);
        if (m_steps[i].mask) m_args[i].SetMask(m_steps[i].mask);
    }
    m_nArgs = int(m_steps.size());
}

CPickArgument* CGuideCommand::GetArgument(int index)
{
    return index >= 0 && index < m_nArgs ? &m_args[std::size_t(index)] : nullptr;
}

int CGuideCommand::OnCommand()
{
    ResetArguments();
    m_nStep = 0;
    ShowStep();
    return 1;
}

int CGuideCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? 16 : 18;
}

// The last pick counts when an argument holds several, and an argument without picks gives a
// default CCoord.
CCoord CGuideCommand::PointOf(int argument) const
{
    const CPickArgument& picked = m_args[std::size_t(argument)];
    return picked.HasPicks() ? picked.GetValue(picked.GetPickCount() - 1) : CCoord();
}

CString CGuideCommand::ArgumentTexts(int first, int last)
{
    CString text;
    for (int i = first; i <= last; ++i) {
        CString piece;
        m_args[std::size_t(i)].GetCommandText(piece);
        text += piece;
    }
    return text;
}

// A step takes numbers only where a derived command overrides this. On false, OnParamInput returns
// 0 and the argument is not marked as typed.
bool CGuideCommand::TakeNumber(int, double)
{
    return false;
}

int CGuideCommand::OnParamInput(int code)
{
    if (code != 0 || m_nStep >= m_nArgs) return CModelCommand::OnParamInput(code);
    CPickArgument& current = m_args[std::size_t(m_nStep)];
    const int kind = g_wndValueInput.GetInputKind();
    if (kind == kTypedPoint) {
        // A typed point also becomes the last point, so feedback and later typed input go on from
        // it.
        g_wndValueInput.GetPoint(&m_ptLast);
        current.AddPoint(m_ptLast);
    } else if (kind == kTypedNumber) {
        double value = 0.0;
        g_wndValueInput.GetValue(&value, TakesAngle(m_nStep) ? FALSE : TRUE);
        // TakeNumber has to add a point to the argument itself, because only the input state is
        // set below.
        if (!TakeNumber(m_nStep, value)) return 0;
    } else {
        return 0;
    }
    current.SetInputState(kInputTyped);
    return 1;
}

void CGuideCommand::ShowStep()
{
    const GuideStep step = ShownStep(m_nStep);
    SetCurrentArgument(&m_args[std::size_t(m_nStep)]);
    g_wndValueInput.SetPointText(m_ptLast, TRUE);
    g_wndValueInput.SetPrompt(step.input);
    ShowPrompt(step.prompt);
}

// The step can stay, go back or go forward, and only a forward move is checked. If AcceptStep(1)
// refuses on the way from 1 to 2, the command beeps and stays at step 1.
void CGuideCommand::NextStep(unsigned code)
{
    const int old = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (m_nStep > old && !AcceptStep(m_nStep - 1)) {
        MessageBeep(1);
        m_nStep -= 1;
    }
    if (m_nStep >= m_nArgs) {
        Execute();
        // Restarting must come before ShowStep, which uses m_nStep as an index into the arguments.
        // Arguments below the restart step keep their picks for the next figure, and the others
        // are emptied.
        m_nStep = RestartStep();
        for (int i = m_nStep; i < m_nArgs; ++i) m_args[std::size_t(i)].Reset();
    }
    ShowStep();
}

int CGuideCommand::Execute()
{
    const std::optional<CString> text = CommandText();
    // Having no text is not an error: nothing is sent, and the command goes on to its next round.
    if (!text) return 1;
    return SendCommandText(*text, 1);
}

CGuideLine32000Command::CGuideLine32000Command(int id)
    : CGuideCommand(id, {id == 32000   ? Point(20551, 20651)
                         : id == 32001 ? Point(20550, 20650)
                                       : Point(20507, 20607)})
{
}

// One number fixes one line: 250 becomes the point (0,250,0) for the horizontal command 32000 and
// (250,0,0) for the vertical 32001. The cross, 32002, needs two values and therefore refuses it.
bool CGuideLine32000Command::TakeNumber(int, double value)
{
    if (m_nID == 32002) return false;
    m_ptLast = m_nID == 32000 ? CCoord(0, value, 0) : CCoord(value, 0, 0);
    m_args[0].AddPoint(m_ptLast);
    return true;
}

// Each line is made in one of three ways: as an offset from the last parallel line in relative
// entry, as an offset from the line through the origin, or from the point itself when neither
// exists. With relative entry, the last line at y = 100 and a point at y = 250, the horizontal
// line is an offset of 150.
std::optional<CString> CGuideLine32000Command::CommandText()
{
    const CCoord p = PointOf(0);
    m_ptLast = p;
    const bool relative = g_cSystemSettings.m_nEntryMode != 0;   // the keyboard value window's relative entry
    const bool cross = m_nID == 32002;
    CString text;
    for (const bool horizontal : {false, true}) {
        // The cross passes both directions, the vertical first. The other two commands pass just
        // their own.
        if (!cross && horizontal != (m_nID == 32000)) continue;
        const double value = horizontal ? p.y : p.x;
        const GuideLines lines = ScanGuideLines(horizontal, value);
        // A line that is already there is not made twice. If this leaves nothing to make, the text
        // stays empty and no command is sent.
        if (lines.exists) continue;
        const auto at = [&](double line) { return horizontal ? CCoord(0.0, line, 0.0) : CCoord(line, 0.0, 0.0); };
        CString piece;
        if (relative && lines.lastSeam) {
            const CCoord on = at(lines.lastValue);
            piece = Offset(on.x, on.y, lines.lastSeam, std::fabs(value - lines.lastValue), p);
        } else if (lines.axisSeam) {
            piece = Offset(0.0, 0.0, lines.axisSeam, std::fabs(value), p);
        } else {
            m_args[0].GetCommandText(piece);
            piece += horizontal ? " #m{0} $axlnX3" : " #m{0} $axlnX4";
            if (cross) piece += " $pop";
            text += piece;
            continue;
        }
        // In the cross an offset piece is followed by two "$pop" words, while the point form above
        // adds one. Outside the cross the offset ends with a semicolon.
        text += cross ? piece + " $pop $pop" : piece + ";";
    }
    if (text.IsEmpty()) return std::nullopt;
    return text;
}

CGuideLine32003Command::CGuideLine32003Command(int id)
    : CGuideCommand(id, {Point(20507, 20607), Point(20509, 20609)})
{
}

// The angle is kept exactly as typed, in radians, and the added point merely gives the argument a
// pick in that direction. For 90 degrees it lies one unit above the base point.
bool CGuideLine32003Command::TakeNumber(int step, double value)
{
    if (step != 1) return false;
    m_typedAngle = value / kDegrees;
    const CCoord base = PointOf(0);
    m_args[1].AddPoint(CCoord(base.x + std::cos(*m_typedAngle), base.y + std::sin(*m_typedAngle), base.z));
    return true;
}

std::optional<CString> CGuideLine32003Command::CommandText()
{
    const CCoord base = PointOf(0);
    const CCoord to = PointOf(1);
    double angle = m_typedAngle ? *m_typedAngle : std::atan2(to.y - base.y, to.x - base.x);
    // The typed angle serves for one line, so the next line is measured from its picks again.
    m_typedAngle.reset();
    // One turn is added or taken off to bring the angle between -180 and 180 degrees. A typed 270
    // becomes -90, which is sent as the size 90 with the direction flag 1.
    if (angle > kPi) angle -= 2 * kPi;
    if (angle < -kPi) angle += 2 * kPi;
    const double degrees = angle * kDegrees;
    CString text;
    m_args[0].GetCommandText(text);
    return text + FormatString("#u{Coord[1,0,0]} #a{%f} #m{%d} #m{0} $axlnX2", std::fabs(degrees), degrees < 0 ? 1 : 0);
}

void CGuideLine32003Command::DrawFeedback(CModelerView* view, int show)
{
    // Before the first point is fixed there is nothing to draw from, so the base class handles
    // that step.
    if (m_nStep != 1) return CModelCommand::DrawFeedback(view, show);
    CPolyline band;
    band.AddPoint(PointOf(0));
    band.AddPoint(m_ptLast);
    DrawBand(*this, view, band);
}

CGuideLine32004Command::CGuideLine32004Command(int id) : CGuideCommand(id, {Point(20510, 20610), Point(20511, 20611)})
{
}

std::optional<CString> CGuideLine32004Command::CommandText()
{
    return ArgumentTexts(0, 1) + "#m{0} $axlnX1";
}

void CGuideLine32004Command::DrawFeedback(CModelerView* view, int show)
{
    if (m_nStep != 1) return CModelCommand::DrawFeedback(view, show);
    CPolyline band;
    band.AddPoint(PointOf(0));
    band.AddPoint(m_ptLast);
    DrawBand(*this, view, band);
}

namespace {

// The lists are static because an initializer_list does not own its elements: with a plain local
// list the returned copy would point at dead storage. The constructor copies the steps into
// m_steps, so later changes to a command's steps do not reach these tables.
std::initializer_list<GuideStep> CircleSteps(int id)
{
    static const GuideStep centre = Point(20513, 20613, kTangentAndNormal);
    static const GuideStep first = Point(20516, 20616, kNormalSnap);
    static const GuideStep second = Point(20517, 20617, kNormalSnap);
    static const std::initializer_list<GuideStep> byPoint = {centre, Point(20515, 20615, kNormalSnap)};
    static const std::initializer_list<GuideStep> byCentre = {centre, Point(20514, 20614, kNormalSnap)};
    static const std::initializer_list<GuideStep> byRadius = {first, second, {6, 1, 0, 20524, 20624}};
    static const std::initializer_list<GuideStep> byThree = {first, second, Point(20518, 20618, kNormalSnap)};
    static const std::initializer_list<GuideStep> byDiameter = {Point(20516, 20616, kTangentAndNormal),
                                                                Point(20517, 20617, kTangentAndNormal)};
    switch (id) {
    case 32007: return byCentre;
    case 32008: return byRadius;
    case 32009: return byThree;
    case 32011: return byDiameter;
    default: return byPoint;
    }
}

}  // namespace

CGuideCircleCommand::CGuideCircleCommand(int id) : CGuideCommand(id, CircleSteps(id))
{
    if (m_nID == 32008) ReadCommandSettings(m_strKey, {{"Radius", &m_dRadius}});
}

// The radius is stored when the command object goes away, whether or not a circle was made, and
// the next 32008 command starts from it.
CGuideCircleCommand::~CGuideCircleCommand()
{
    if (m_nID == 32008) WriteCommandSettings(m_strKey, {{"Radius", &m_dRadius}});
}

bool CGuideCircleCommand::TakeNumber(int step, double value)
{
    if ((m_nID == 32006 || m_nID == 32010) && step == 1) {
        m_typedRadius = value;
        // The centre is added a second time just to fill the argument. The size of the circle
        // comes from m_typedRadius.
        m_args[1].AddPoint(PointOf(0));
        return true;
    }
    if (m_nID == 32008 && step == 2) {
        m_dRadius = value;
        m_args[2].AddPoint(m_ptLast);
        return true;
    }
    return false;
}

// Besides refusing circles of no size, this settles for 32006 and 32010 whether the circle is sent
// with a radius or with its second pick. A typed number or a free point gives the radius form:
// centre (0,0) and free point (3,4) give radius 5. A pick on an element keeps the pick, so that
// the kernel gets the element and not just a length.
bool CGuideCircleCommand::AcceptStep(int step)
{
    if ((m_nID == 32006 || m_nID == 32010) && step == 1) {
        const CElementRef pick = m_args[1].GetPick(m_args[1].GetPickCount() - 1);
        const bool onCurve = pick.m_element.kind != 0;
        const double radius = m_typedRadius ? *m_typedRadius : [&] {
            const CCoord c = PointOf(0), p = PointOf(1);
            return std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) + (p.z - c.z) * (p.z - c.z));
        }();
        // 32006 decides anew for each circle, whereas 32010 stays with the radius form once it has
        // been chosen.
        if (m_nID == 32006) m_bRadiusForm = false;
        m_bRadiusForm = m_bRadiusForm || m_typedRadius.has_value() || !onCurve;
        m_typedRadius = radius;
        if (m_bRadiusForm && radius <= dbEps) {
            // Without this reset the refused radius would take precedence over the distance of the
            // next pick.
            m_typedRadius.reset();
            return false;
        }
    }
    if (m_nID == 32008 && step == 2 && m_dRadius <= dbEps) return false;
    if (m_nID == 32011 && step == 1) {
        const CCoord a = PointOf(0), b = PointOf(1);
        if (std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z)) / 2 <= dbEps)
            return false;
    }
    return true;
}

std::optional<CString> CGuideCircleCommand::CommandText()
{
    switch (m_nID) {
    case 32007: return ArgumentTexts(0, 1) + "#m{0} $axcrcX2";
    case 32008: return ArgumentTexts(0, 1) + FormatString("#r{%f} #m{0} $axcrcX3", m_dRadius);
    case 32009: return ArgumentTexts(0, 2) + "#m{0} $axcrcX4";
    case 32011: {
        const CCoord a = PointOf(0), b = PointOf(1);
        // The two picks are the ends of a diameter, so (0,0) and (6,8) give radius 5. The circle
        // then uses the same kernel word as 32008.
        const double radius = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z)) / 2;
        return ArgumentTexts(0, 1) + FormatString("#r{%f} #m{0} $axcrcX3", radius);
    }
    default: {
        const double radius = m_typedRadius.value_or(0.0);
        // The radius is cleared before either return, so the next circle cannot inherit it.
        m_typedRadius.reset();
        if (m_bRadiusForm) return ArgumentTexts(0, 0) + FormatString("#r{%f} #m{0} $axcrcX1", radius);
        return ArgumentTexts(0, 1) + "#m{0} $axcrcX2";
    }
    }
}

namespace {

// A pick clicked on an edge or a guide seam counts as that curve, any other as its point.
void SetCondition(CircCondition& condition, const CPickArgument& argument)
{
    const CElementRef pick = argument.GetPick(argument.GetPickCount() - 1);
    const CCoord point = pick.GetValue();
    // The picked point is filled in even when a curve is used, as a hint to the solver.
    condition.hint[0] = point.x, condition.hint[1] = point.y, condition.hint[2] = point.z;
    condition.flag = 0;
    if ((argument.GetInputState() & kInputDecided) != kInputClicked) return;
    const CId& element = pick.m_element;
    // Kind 4 is read as an edge and kind 7 as a seam. A curve read here belongs to the condition,
    // and the caller has to free it.
    const int read = element.kind == 4   ? rbECurve(element.body, element.entity, &condition.curve)
                     : element.kind == 7 ? rbSCurve(element.body, element.entity, &condition.curve)
                                         : 0;
    if (read && condition.curve.data) condition.flag = 2;
}

void DrawCircle(CModelCommand& command, CModelerView* view, const CCoord& centre, double radius)
{
    if (radius <= dbEps) return;
    CArcPrimitive circle(1);
    circle.SetCentre(centre);
    circle.SetRadius(radius);
    // The circle lies flat, with its axis along z, and starts at the point on the +x side of the
    // centre.
    circle.SetAxisXYZ(0, 0, 1);
    circle.SetStartXYZ(centre.x + radius, centre.y, centre.z);
    circle.CloseQuarter();
    DrawBand(command, view, circle);
}

}  // namespace

// For the circle through three conditions, the first two picks and the cursor in place of the
// third are solved on each draw. The other circles need just a centre and the cursor.
void CGuideCircleCommand::DrawFeedback(CModelerView* view, int show)
{
    if (m_nID == 32009 && m_nStep == 2) {
        CircSolve solve{};
        solve.mode = 3;
        SetCondition(solve.items[0], m_args[0]);
        SetCondition(solve.items[1], m_args[1]);
        solve.items[2].hint[0] = m_ptLast.x, solve.items[2].hint[1] = m_ptLast.y, solve.items[2].hint[2] = m_ptLast.z;
        const bool solved = fcGetCirc(&solve) == 1;
        // The curves are freed after the solver has used them, whether or not it succeeded. The
        // zeroed start value lets entries without a curve be skipped.
        for (CircCondition& condition : solve.items)
            if (condition.curve.data) cv_FreeCurve(&condition.curve);
        if (solved) DrawCircle(*this, view, CCoord(solve.centre[0], solve.centre[1], solve.centre[2]), solve.radius);
        else dbErrCode = 0;
        return;
    }
    if (m_nStep != 1 || m_nID == 32008 || m_nID == 32009) return CModelCommand::DrawFeedback(view, show);
    CCoord centre = PointOf(0);
    double radius = 0.0;
    const CCoord& cursor = m_ptLast;
    if (m_nID == 32011) {
        // The centre moves to the middle of the diameter, so the distance measured below is
        // already the radius. From (0,0) with the cursor at (6,8), the centre is (3,4) and the
        // radius 5.
        centre = CCoord((centre.x + cursor.x) / 2, (centre.y + cursor.y) / 2, (centre.z + cursor.z) / 2);
    }
    radius = std::sqrt((cursor.x - centre.x) * (cursor.x - centre.x) + (cursor.y - centre.y) * (cursor.y - centre.y) +
                       (cursor.z - centre.z) * (cursor.z - centre.z));
    DrawCircle(*this, view, centre, radius);
}

CGuideCurveCommand::CGuideCurveCommand(int id) : CGuideCommand(id, {{kPlanePoint, 1, 0, 20504, 20604}}) {}

// All points go into one argument, so the pick count and not the step decides the prompt. The
// change is made on a copy, which leaves the step table as it was for the next curve.
GuideStep CGuideCurveCommand::ShownStep(int step) const
{
    GuideStep shown = CGuideCommand::ShownStep(step);
    if (m_args[0].GetPickCount() > 0) {
        shown.input = 20508;
        shown.prompt = 20608;
    }
    return shown;
}

int CGuideCurveCommand::GetContextMenuRow()
{
    const int points = m_args[0].GetPickCount();
    return points == 0 ? 16 : points == 1 ? 18 : 20;
}

void CGuideCurveCommand::DrawFeedback(CModelerView* view, int show)
{
    const int points = m_args[0].GetPickCount();
    if (points == 0) return CModelCommand::DrawFeedback(view, show);
    std::vector<std::array<double, 3>> through;
    for (int i = 0; i < points; ++i) {
        const CCoord p = m_args[0].GetValue(i);
        through.push_back({p.x, p.y, p.z});
    }
    // The cursor counts as one more point, so a single pick already gives a curve to show.
    through.push_back({m_ptLast.x, m_ptLast.y, m_ptLast.z});
    CurveSeq curve{};
    // The cast works because the vector's arrays of three doubles lie one after another, as the
    // function expects. A failed curve clears the error code and draws nothing.
    if (!cvGenCurve(int(through.size()), reinterpret_cast<double(*)[3]>(through.data()), 3, 1, 0, 0, 0, 0, &curve)) {
        dbErrCode = 0;
        return;
    }
    constexpr int kSamples = 32;
    for (int piece = 0; piece < curve.count; ++piece) {
        CPolyline band;
        // Both ends are included, so the 32 intervals give 33 points for each piece and
        // neighbouring pieces meet.
        for (int k = 0; k <= kSamples; ++k) {
            double at[3];
            cvPosition(&curve.curves[piece], double(k) / kSamples, at);
            band.AddPoint(CCoord(at[0], at[1], at[2]));
        }
        DrawBand(*this, view, band);
    }
    cv_FreeCvseq(&curve);
}

std::optional<CString> CGuideCurveCommand::CommandText()
{
    return ArgumentTexts(0, 0) + "$axcvX1";
}

CGuidePointCommand::CGuidePointCommand(int id) : CGuideCommand(id, {Point(20500, 20600)})
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    // This is decided once, when the command is created, so the kind of the argument and the word
    // in CommandText stay in agreement. Having no view counts as plane mode.
    m_bPlane = !view || ViewFace(view)->GetViewMode() == 2;
    if (!m_bPlane) m_args[0].SetKind(kSpacePoint, 0, 0);
}

int CGuidePointCommand::OnCommand()
{
    if (!m_bPlane && m_pSheet) m_pSheet->AddPages(257, 20016);
    return CGuideCommand::OnCommand();
}

std::optional<CString> CGuidePointCommand::CommandText()
{
    return ArgumentTexts(0, 0) + (m_bPlane ? "$axpntX" : "$axpnt");
}

CGuideLine32005Command::CGuideLine32005Command(int id)
    : CGuideCommand(id, {{kSeamKind, 0, 0, 0, 20770}, Point(20500, 20886), Point(20512, 20612)})
{
}

int CGuideLine32005Command::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(40, 32);
    // The mode is read back from the application and passed on, so argument kind and prompt follow
    // what is really set. This has to come before the base class call, which shows the first
    // prompt.
    OnDocumentChanged(app ? app->GetPickMode() : 32);
    return CGuideCommand::OnCommand();
}

// Mode 8 asks for an edge and any other mode for a seam. Earlier picks are dropped and the command
// returns to its first step, because they may be of the kind no longer wanted.
int CGuideLine32005Command::OnDocumentChanged(int mode)
{
    m_args[0].SetKind(mode == 8 ? kEdgeKind : kSeamKind, 0, 0);
    m_steps[0].prompt = mode == 8 ? 20788 : 20770;
    ResetArguments();
    m_nStep = 0;
    return 1;
}

bool CGuideLine32005Command::TakeNumber(int step, double value)
{
    if (step != 2) return false;
    m_typedDistance = value;
    m_args[2].AddPoint(m_ptLast);
    return true;
}

// The distance is the typed one or the gap between the third pick and its foot on the chosen
// curve. For a line along the x axis and a pick at (4,3), the foot is (4,0) and the distance 3.
bool CGuideLine32005Command::AcceptStep(int step)
{
    if (step != 2) return true;
    if (m_typedDistance) {
        m_dDistance = *m_typedDistance;
        m_typedDistance.reset();
    } else {
        const CId element = m_args[0].GetPickedId(0);
        const CCoord at = PointOf(2);
        const double point[3] = {at.x, at.y, at.z};
        // The foot starts at the point itself, so if the curve cannot be read the distance is 0
        // and the step is refused.
        double foot[3] = {at.x, at.y, at.z};
        dbCurve curve{};
        const int read = element.kind == 4 ? rbECurve(element.body, element.entity, &curve)
                                           : rbSCurve(element.body, element.entity, &curve);
        if (read && curve.data) fcPOntoCurve(&curve, point, foot);
        if (curve.data) cv_FreeCurve(&curve);
        m_dDistance = clDistPoint(point, foot);
    }
    // Typed values pass through here too, so zero and negative distances are turned down.
    return m_dDistance > 0.0 && m_dDistance > dbEps;
}

std::optional<CString> CGuideLine32005Command::CommandText()
{
    const CElementRef pick = m_args[0].GetPick(0);
    const CId& element = pick.m_element;
    const bool edge = m_args[0].GetKind() == kEdgeKind;
    CString side;
    m_args[1].GetCommandText(side);
    return FormatString(edge ? "#t{XY[[%f,%f],T,EID[%d,%d,%d]]}" : "#t{XY[[%f,%f],T,SID[%d,%d,%d]]}", pick.m_position.x,
                        pick.m_position.y, element.model ? element.model : rbMCurrent(), element.body, element.entity) +
           side + FormatString("#l{%f} #m{0} $axlnX5", m_dDistance);
}

CGuideProjectionCommand::CGuideProjectionCommand(int id) : CGuideCommand(id, {{kEdgeKind, 0, 0, 0, 20788}}) {}

int CGuideProjectionCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(24, 8);
    OnDocumentChanged(app ? app->GetPickMode() : 8);
    return CGuideCommand::OnCommand();
}

// Mode 16 asks for a vertex and any other mode for an edge. The kind set here also decides which
// word CommandText sends.
int CGuideProjectionCommand::OnDocumentChanged(int mode)
{
    const bool vertex = mode == 16;
    m_args[0].SetKind(vertex ? kVertexKind : kEdgeKind, 0, 0);
    m_steps[0].prompt = vertex ? 20789 : 20788;
    ResetArguments();
    m_nStep = 0;
    return 1;
}

std::optional<CString> CGuideProjectionCommand::CommandText()
{
    // The word is chosen by the argument's kind, not by the pick mode, so it matches what was
    // picked.
    return ArgumentTexts(0, 0) + (m_args[0].GetKind() == kVertexKind ? "$axprjX2" : "$axprjX1");
}
