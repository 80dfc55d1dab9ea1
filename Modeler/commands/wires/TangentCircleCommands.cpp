/*
 * Builds a circle of given radius that touches two curves, or touches one curve and passes through
 * a point. Four steps collect two picks, the radius and a last pick that accepts the circle on
 * show. ComputeTangentCircle leaves its result in m_band, with the two touch points as the arc's
 * ends, and Execute sends what is there, so a successful computation has to come first.
 * DrawFeedback recomputes the circle from the cursor and notes in m_bValid whether there is one to
 * accept.
 */
#include "TangentCircleCommands.h"

#include "shell/CValueInputWnd.h"
#include "framework/ElementRef.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"

#include <cmath>

namespace {

constexpr int kValueKind = 6;
constexpr int kCurveMask = 0x666A;
constexpr int kPointMask = 0x3000;
constexpr int kAnyElement = 0x1200;
constexpr int kTangentSnaps = 0x1111;
constexpr int kByRadius = 2;
constexpr int kTangent = 2;
constexpr int kLineCurve = 16;
constexpr int kArcCurve = 32;

// The curve of an edge or guide seam pick; false for any other element or a curve the kit cannot give.
bool CurveOf(const CId& element, dbCurve& curve)
{
    int fetched = 0;
    if (element.kind == kKindEdge) fetched = rbECurve(element.body, element.entity, &curve);
    else if (element.kind == kKindSeam) fetched = rbSCurve(element.body, element.entity, &curve);
    // On true the caller owns the curve and frees it with cv_FreeCurve. On failure an error whose
    // low two bits are 2 is cleared; other errors stay for later code to see.
    if (fetched && curve.data) return true;
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
    return false;
}

bool IsCurveElement(const CId& element)
{
    return element.kind == kKindEdge || element.kind == kKindSeam;
}

}  // namespace

CTangentCircleCommand::CTangentCircleCommand(int id) : CWireCommand(id, 4, WireErrors::kCircle)
{
    Record(0).SetKind(kWirePointKind, 0, 0);
    Record(0).SetMask(kCurveMask);
    Record(1).SetKind(kWirePointKind, 0, 0);
    Record(1).SetMask(TwoCurves() ? kCurveMask : kPointMask);
    Record(2).SetKind(kValueKind, 1, 0);
    Record(3).SetKind(kWirePointKind, 0, 0);
    for (int i : {0, 1, 3}) Record(i).SetFlags(kAnyElement);
    LoadSettings();
}

int CTangentCircleCommand::LoadSettings()
{
    m_dValue = 0.0;
    CRegistry().ReadDouble(m_strKey.c_str(), "Radius", &m_dValue);
    return 1;
}

int CTangentCircleCommand::SaveSettings()
{
    CRegistry().WriteDouble(m_strKey.c_str(), "Radius", m_dValue);
    return 1;
}

int CTangentCircleCommand::OnCommand()
{
    m_bValid = 1;
    ResetArguments();
    EnterStep(0);
    return 1;
}

void CTangentCircleCommand::SetPickFlags(int flags)
{
    if (m_nStep == 0 || (m_nStep == 1 && TwoCurves())) {
        Record(m_nStep).SetMask(kCurveMask);
        // A curve pick needs the tangent snaps whatever flags came in, since ComputeTangentCircle
        // treats a pick without the T letter as a plain point.
        flags |= kTangentSnaps;
    } else if (m_nStep == 1) {
        Record(1).SetMask(kPointMask);
    }
    CWireCommand::SetPickFlags(flags);
}

bool CTangentCircleCommand::ComputeTangentCircle(bool final)
{
    CircSolve solve{};
    solve.mode = kByRadius;
    for (int i = 0; i < 2; ++i) {
        CircCondition& item = solve.items[i];
        const CPickArgument& record = Record(i);
        if (!record.HasPicks()) return false;
        const CElementRef pick = record.GetPick(0);
        const CCoord at = record.GetValue(0);
        item.hint[0] = at.x;
        item.hint[1] = at.y;
        item.hint[2] = at.z;
        // CurveOf stands last so that a curve is fetched only for a tangent pick; any other pick
        // keeps flag 0 and serves as a point.
        if (record.GetIdCountAt(0) != 1 || pick.m_nSnapFlags != kSnapLetterT || !CurveOf(pick.m_element, item.curve))
            continue;
        item.flag = kTangent;
        // While previewing, the cursor replaces the picked place as the hint, so moving it can
        // bring up another circle.
        if (!final) {
            item.hint[0] = m_ptLast.x;
            item.hint[1] = m_ptLast.y;
            item.hint[2] = m_ptLast.z;
        }
    }
    solve.radius = m_dValue;
    const int found = fcGetCirc(&solve);
    // Freed before the result is tested, so a failed solve leaves no curve behind; point
    // conditions hold no curve data.
    for (CircCondition& item : solve.items)
        if (item.curve.data) cv_FreeCurve(&item.curve);
    // On failure m_band keeps the previous circle, which is why callers go by the return value or
    // m_bValid.
    if (found != 1) return false;
    m_band.SetCentreXYZ(solve.centre[0], solve.centre[1], solve.centre[2]);
    m_band.SetRadius(m_dValue);
    m_band.SetStartXYZ(solve.points[0][0], solve.points[0][1], solve.points[0][2]);
    m_band.SetEndXYZ(solve.points[1][0], solve.points[1][1], solve.points[1][2]);
    return true;
}

void CTangentCircleCommand::DrawFeedback(CModelerView* view, int)
{
    for (int i = 0; i < 3; ++i)
        if (!(Record(i).GetInputState() & kInputDecided)) return;
    m_bValid = ComputeTangentCircle(false) ? 1 : 0;
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
    if (m_bValid) DrawBand(view, m_band);
}

// Turns an input down: the record is emptied so the step can be filled again, and the step to ask
// is handed back. Message 0 beeps without a box.
int CTangentCircleCommand::Refuse(int message, int previous, int record)
{
    MessageBeep(1);
    if (message) AfxMessageBox(UINT(message), MB_OK);
    Record(record).Reset();
    return previous;
}

void CTangentCircleCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    int step = FindArgumentFor(code);
    if (step > previous) {
        if ((step == 1 || (step == 2 && TwoCurves())) && !IsCurveElement(Record(step - 1).GetPickedId(0))) {
            step = Refuse(22327, previous, step - 1);
        } else if (step == 2 && TwoCurves() && Record(0).GetPickedId(0).IsEqual(Record(1).GetPickedId(0))) {
            step = Refuse(22328, previous, 1);
        } else if (step == 3) {
            if (!(m_dValue > 0.0)) step = previous;
            bool fails = !ComputeTangentCircle(true);
            if (!fails && TwoCurves()) {
                dbCurve a{}, b{};
                double distance = 0.0;
                // The distance is measured only when at least one curve is neither line nor arc;
                // for two lines or arcs it stays 0 and the gap test passes.
                if (CurveOf(Record(0).GetPickedId(0), a) && CurveOf(Record(1).GetPickedId(0), b) &&
                    !((a.kind == kLineCurve || a.kind == kArcCurve) && (b.kind == kLineCurve || b.kind == kArcCurve))) {
                    double p1[3], p2[3];
                    cvDistCurve(&a, &b, &distance, p1, p2);
                }
                if (a.data) cv_FreeCurve(&a);
                if (b.data) cv_FreeCurve(&b);
                // A circle bridging the gap needs a diameter at least as wide: with a gap of 10,
                // radius 4 fails as 5 > 4, and radius 5 passes.
                fails = distance / 2 > m_dValue;
            }
            if ((dbErrCode & 3) == 2) dbErrCode = 0;
            if (fails || step == previous) step = Refuse(22182, previous, 2);
        } else if (step == 4 && !m_bValid) {
            // The circle is not computed again for the last pick; the preview's latest result
            // decides, and Execute sends the same one.
            step = Refuse(22182, previous, 3);
        }
    }
    if (step >= 4) {
        Execute();
        ResetArguments();
        step = 0;
    }
    EnterStep(step);
}

void CTangentCircleCommand::EnterStep(int step)
{
    m_nStep = step;
    CModelerAppServices* app = GetModelerAppServices();
    switch (step) {
    case 0:
        Deactivate();
        SetCurrentArgument(&Record(0));
        if (app) Record(0).SetFlags(app->GetPickFilter(0) | kTangentSnaps);
        ShowPrompt(TwoCurves() ? 21047 : 21046);
        break;
    case 1:
        Activate();
        SetCurrentArgument(&Record(1));
        if (TwoCurves()) {
            if (app) Record(1).SetFlags(app->GetPickFilter(0) | kTangentSnaps);
            ShowPrompt(21048);
        } else {
            g_wndValueInput.SetPrompt(20508);
            ShowPrompt(20608);
        }
        break;
    case 2:
        SetCurrentArgument(&Record(2));
        g_wndValueInput.SetValueText(m_dValue, 1);
        g_wndValueInput.SetPrompt(20524);
        ShowPrompt(20624);
        g_wndValueInput.SetValueMode();
        g_wndValueInput.Show(1);
        break;
    default:
        SetCurrentArgument(&Record(3));
        g_wndValueInput.SetPrompt(20500);
        ShowPrompt(21049);
        break;
    }
}

int CTangentCircleCommand::OnStepBack()
{
    if (m_nStep != 3) return CWireCommand::OnStepBack();
    // Stepping back empties the radius record but keeps m_dValue, which EnterStep shows again.
    Record(2).Reset();
    EnterStep(2);
    return 1;
}

int CTangentCircleCommand::OnParamInput(int code)
{
    if (code != kTypedEntry) return CModelCommand::OnParamInput(code);
    double radius = 0.0;
    if (m_nStep == 2) {
        if (!ReadTypedValue(code, radius)) return 0;
        m_dValue = radius;
        Record(2).SetInputState(kInputTyped);
        return 1;
    }
    // With one curve, step 0 needs a picked element, so a typed point is taken at steps 1 and 3
    // alone.
    if (!TwoCurves() && m_nStep != 1 && m_nStep != 3) return 0;
    CCoord point;
    if (!ReadTypedPoint(code, point)) return 0;
    m_ptLast = point;
    Record(m_nStep).AddPoint(point);
    Record(m_nStep).SetInputState(kInputTyped);
    return 1;
}

// Tells whether the touch point lies within dbEps of the picked curve itself. Picks outside the
// chosen test, and curves that cannot be fetched, count as lying on it. Execute must have moved
// the record to the touch point first.
bool CTangentCircleCommand::LiesOnItsCurve(int index, bool markedOnly)
{
    const CPickArgument& record = Record(index);
    const CElementRef pick = record.GetPick(0);
    const CId& element = pick.m_element;
    if (markedOnly && pick.m_nSnapFlags != kSnapLetterT) return true;
    if (!markedOnly && element.kind != kKindEdge) return true;
    dbCurve curve{};
    if (!CurveOf(element, curve)) return true;
    bool on = true;
    const bool unmeasured = element.kind == kKindSeam && (curve.kind == kLineCurve || curve.kind == kArcCurve) &&
                            curve.bound == 0;
    if (!unmeasured) {
        const CCoord at = record.GetValue(0);
        const double p[3] = {at.x, at.y, at.z};
        double t = 0.0;
        on = cvDistPoint(&curve, p, &t) <= dbEps;
        if ((dbErrCode & 3) == 2) dbErrCode = 0;
    }
    cv_FreeCurve(&curve);
    return on;
}

int CTangentCircleCommand::Execute()
{
    const dbCvArc& arc = m_band.ArcData();
    const CCoord start(arc.start[0], arc.start[1], arc.start[2]), end(arc.end[0], arc.end[1], arc.end[2]);
    const CCoord centre(arc.centre[0], arc.centre[1], arc.centre[2]);
    // The picks move from where they were clicked to the touch points before the tests and the
    // text read them.
    Record(0).SetPositionAt(0, start);
    Record(1).SetPositionAt(0, end);
    CString text;
    // Touch points that coincide cannot fix a circle by two points and a radius, so the centre and
    // one point are sent instead.
    if (SamePoint(start, end)) {
        text = PointText(centre.x, centre.y) + " " + TextOf(0) + "#m{0} $circX2 $pop;";
    } else if (TwoCurves() ? LiesOnItsCurve(0, true) && LiesOnItsCurve(1, true) : LiesOnItsCurve(0, false)) {
        text.Format("%s%s#r{%f} #m{0} $circX3 $pop;", TextOf(0).c_str(), TextOf(1).c_str(), m_dValue);
    } else {
        // A touch point off its curve cannot be sent as a point on that curve, so plain centre and
        // radius are used.
        text.Format("%s #r{%f} #m{0} $circX1 $pop;", PointText(centre.x, centre.y).c_str(), m_dValue);
    }
    return SendWire(text);
}
