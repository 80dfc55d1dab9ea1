/*
 * Builds circular arcs in planes of constant z from points and values entered step by step. Both
 * commands follow the same path: EnterStep clears a stale typed value, Take turns the previous
 * answer into state, OnParamInput accepts typed points or numbers, and DrawFeedback shows a circle
 * and then the arc. Execute finally writes the answers into one command string for SendWire. The
 * first command needs centre, start and end; the second needs centre, radius, direction and sweep.
 */
#include "ArcCommands.h"

#include "shell/CValueInputWnd.h"
#include "CommandIds.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"

#include <cmath>
#include <numbers>

namespace {



double Degrees(const CCoord& centre, const CCoord& point)
{
    return clAtan2(point.y - centre.y, point.x - centre.x) * 180.0 / std::numbers::pi;
}

// The counter-clockwise sweep from the start to the end about the centre, 0 to 360 degrees.
double SweepDegrees(const CCoord& centre, const CCoord& start, const CCoord& end)
{
    const double a = Degrees(centre, start), b = Degrees(centre, end);
    // A start at 170 and an end at -170 degrees give -170 + 360 - 170 = 20. Equal angles give 0,
    // not a full turn.
    return b >= a ? b - a : b + 360.0 - a;
}

// The sweep's size and the direction flag of its sign.
CString SweepText(double sweep)
{
    CString text;
    // A sweep of -90 becomes size 90 with flag 1, so the sign survives only in the flag.
    text.Format("#a{%f} #m{%d}", std::fabs(sweep), sweep < 0.0 ? 1 : 0);
    return text;
}



// The arc from the start to the direction of the cursor about the centre.
void SetSweep(CArcPrimitive& arc, const CCoord& centre, const CCoord& start, const CCoord& cursor)
{
    // The turn may be off by a whole turn, which does not matter here because it only rotates the
    // start point to the end point.
    const double turn = clAtan2(cursor.y - centre.y, cursor.x - centre.x) - clAtan2(start.y - centre.y, start.x - centre.x);
    const double c[3] = {centre.x, centre.y, centre.z}, axis[3] = {0, 0, 1}, p[3] = {start.x, start.y, start.z};
    double end[3] = {};
    clRotatePoint(c, axis, turn, p, end);
    arc.SetCentre(centre);
    arc.SetRadius(std::hypot(start.x - centre.x, start.y - centre.y, start.z - centre.z));
    arc.SetStart(start);
    arc.SetEndXYZ(end[0], end[1], end[2]);
}

}  // namespace

// ---- by centre, start and end

CArcCentreCommand::CArcCentreCommand(int id)
    : CPointFigureCommand(id, 3, WireErrors::kArc), m_bSweepTyping(id == ID_WIRE_ARC_CENTRE_ANGLE)
{
    m_circle.SetAxisXYZ(0, 0, 1);
    m_arc.SetAxisXYZ(0, 0, 1);
}

// The step indexes the table, so it needs one entry for each of the 3 steps given to the base
// constructor.
int CArcCentreCommand::PromptOf(int step) const
{
    static const int kPrompts[] = {20513, 20519, 20520};
    return kPrompts[step];
}

void CArcCentreCommand::EnterStep(int step)
{
    // Without this reset, a sweep from an earlier pass would override a newly picked end in
    // Execute.
    if (step == 2) m_bSweepKnown = 0;
    CPointFigureCommand::EnterStep(step);
}

void CArcCentreCommand::Take(int step)
{
    // Feedback starts from the previous point, so the circle has radius 0 and stays hidden until
    // the cursor moves.
    if (step >= 1) m_ptLast = PointOf(step - 1);
}

int CArcCentreCommand::OnParamInput(int code)
{
    CCoord point;
    if (ReadTypedPoint(code, point)) return TakeTypedPoint(point);
    if (!m_bSweepTyping || m_nStep != 2 || !ReadTypedValue(code, m_dSweep, 0)) return 0;
    m_bSweepKnown = 1;
    Record(2).SetInputState(kInputTyped);
    return 1;
}

void CArcCentreCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep == 1) {
        SetCircle(m_circle, PointOf(0), Distance(PointOf(0), m_ptLast));
        if (m_circle.ArcData().radius > dbEps) DrawBand(view, m_circle);
    } else if (m_nStep == 2) {
        SetSweep(m_arc, PointOf(0), PointOf(1), m_ptLast);
        DrawBand(view, m_arc);
    }
}

int CArcCentreCommand::Execute()
{
    CPickArgument& end = Record(2);
    // In the angle variant, an end without a picked id is reduced to a sweep: start (1,0) and end
    // (0,-1) about the origin give 270. An end with an id is sent as its own text instead.
    if (m_bSweepTyping && !m_bSweepKnown && end.GetIdCountAt(0) == 0) {
        m_dSweep = SweepDegrees(PointOf(0), PointOf(1), PointOf(2));
        m_bSweepKnown = 1;
    }
    const CString ends = TextOf(0) + TextOf(1);
    if (m_bSweepKnown) return SendWire(ends + SweepText(m_dSweep) + " #m{0} $arcX1 $pop;");
    return SendWire(ends + TextOf(2) + "#m{0} $arcX2 $pop;");
}

// ---- by centre, radius, direction and sweep

CArcCentreRadiusCommand::CArcCentreRadiusCommand(int id) : CPointFigureCommand(id, 4, WireErrors::kArc)
{
    m_circle.SetAxisXYZ(0, 0, 1);
    m_arc.SetAxisXYZ(0, 0, 1);
}

int CArcCentreRadiusCommand::PromptOf(int step) const
{
    static const int kPrompts[] = {20513, 20515, 20519, 20520};
    return kPrompts[step];
}

void CArcCentreRadiusCommand::EnterStep(int step)
{
    if (step == 1) m_bRadiusTyped = 0;
    if (step == 3) m_bSweepTyped = 0;
    CPointFigureCommand::EnterStep(step);
}

int CArcCentreRadiusCommand::Check(int step, bool&)
{
    // A picked radius point on the centre leads back to step 1, as the radius would be zero. A
    // typed radius makes that point irrelevant.
    return step == 2 && !m_bRadiusTyped && Distance(PointOf(0), PointOf(1)) <= dbEps ? 1 : step;
}

void CArcCentreRadiusCommand::Take(int step)
{
    const CCoord centre = PointOf(0);
    if (step == 1) {
        m_ptLast = centre;
    } else if (step == 2 && !m_bRadiusTyped) {
        m_ptLast = PointOf(1);
        m_dRadius = Distance(centre, m_ptLast);
    } else if (step == 3) {
        m_ptLast = PointOf(2);
        m_direction[0] = m_ptLast.x - centre.x;
        m_direction[1] = m_ptLast.y - centre.y;
        // The start needs m_dRadius, settled by step 2 at the latest. Direction (3,4) from the
        // centre with radius 10 puts it at offset (6,8).
        m_arc.SetStart(centre.OffsetPolar(clAtan2(m_direction[1], m_direction[0]), m_dRadius));
    }
}

int CArcCentreRadiusCommand::OnParamInput(int code)
{
    CCoord point;
    if (ReadTypedPoint(code, point)) return TakeTypedPoint(point);
    double value = 0.0;
    if (m_nStep == 1 && ReadTypedValue(code, value)) {
        // A rejected radius leaves the stored one and its flag untouched. The sweep below has no
        // such limit, since SweepText handles negative values.
        if (value <= 0.0 || value <= dbEps) return 0;
        m_dRadius = value;
        m_bRadiusTyped = 1;
    } else if (m_nStep == 3 && ReadTypedValue(code, value, 0)) {
        m_dSweep = value;
        m_bSweepTyped = 1;
    } else {
        return 0;
    }
    Record(m_nStep).SetInputState(kInputTyped);
    return 1;
}

void CArcCentreRadiusCommand::DrawFeedback(CModelerView* view, int)
{
    const CCoord centre = PointOf(0);
    if (m_nStep == 1 || m_nStep == 2) {
        SetCircle(m_circle, centre, m_nStep == 1 ? Distance(centre, m_ptLast) : m_dRadius);
        if (m_circle.ArcData().radius > dbEps) DrawBand(view, m_circle);
    } else if (m_nStep == 3) {
        const dbCvArc& arc = m_arc.ArcData();
        // The start is copied into a CCoord first, because SetSweep writes to the same arc.
        SetSweep(m_arc, centre, CCoord(arc.start[0], arc.start[1], arc.start[2]), m_ptLast);
        DrawBand(view, m_arc);
    }
}

int CArcCentreRadiusCommand::Execute()
{
    // A typed sweep wins and may be negative; one measured from the last point runs
    // counter-clockwise from 0 to 360.
    if (!m_bSweepTyped) {
        const dbCvArc& arc = m_arc.ArcData();
        m_dSweep = SweepDegrees(PointOf(0), CCoord(arc.start[0], arc.start[1], arc.start[2]), PointOf(3));
    }
    CString tail;
    tail.Format("#r{%f} #u{Coord[%f,%f,0]} %s #m{0} $arcX3 $pop;", m_dRadius, m_direction[0], m_direction[1],
                SweepText(m_dSweep).c_str());
    return SendWire(TextOf(0) + tail);
}
