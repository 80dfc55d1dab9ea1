/*
 * Builds three kinds of ellipse from three inputs each and sends them as kernel text. Typed
 * numbers are turned into points where a pick would give one, so both ways of input meet in the
 * same later steps. In the axes and box commands Check derives centre, direction and radii as the
 * records fill up, and Execute relies on those members. Check gets the number of inputs given:
 * returning it accepts them, a smaller number leads back to that step.
 */
#include "EllipseCommands.h"

#include "KernelTolerance.h"
#include "KitGeometry.h"
#include "Lib/PrimitivePolyline.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;


bool IsZero(const CCoord& v)
{
    return std::fabs(v.x) <= dbEps && std::fabs(v.y) <= dbEps && std::fabs(v.z) <= dbEps;
}

}  // namespace

// ---- centre, axis end and a point

CEllipseThreePointsCommand::CEllipseThreePointsCommand(int id) : CPointFigureCommand(id, 3, WireErrors::kEllipse) {}

int CEllipseThreePointsCommand::PromptOf(int step) const
{
    static const int kPrompts[] = {20513, 20522, 20523};
    return kPrompts[step];
}

int CEllipseThreePointsCommand::OnParamInput(int code)
{
    CCoord point;
    if (ReadTypedPoint(code, point)) return TakeTypedPoint(point);
    double second = 0.0;
    if (m_nStep != 2 || !ReadTypedValue(code, second)) return 0;
    // The point the second radius reaches across the first axis.
    const CCoord centre = PointOf(0), end = PointOf(1);
    const double axis[3] = {end.x - centre.x, end.y - centre.y, 0.0}, z[3] = {0, 0, 1};
    double across[3] = {};
    // Only the direction of the turned axis is used, so its length does not matter. With centre
    // (0,0), axis end (3,0) and a typed 2, the point lies 2 from the centre at right angles to the
    // axis.
    clRotateVector(z, std::numbers::pi / 2, axis, across);
    return TakeTypedPoint(centre.OffsetPolar(clAtan2(across[1], across[0]), second));
}

int CEllipseThreePointsCommand::Execute()
{
    return SendWire(TextOf(0) + TextOf(1) + TextOf(2) + "#m{0} $ellipX1 $pop;");
}

// ---- centre, axis and second radius

CEllipseAxesCommand::CEllipseAxesCommand(int id) : CPointFigureCommand(id, 3, WireErrors::kEllipse) {}

int CEllipseAxesCommand::PromptOf(int step) const
{
    static const int kPrompts[] = {20513, 20522, 20523};
    return kPrompts[step];
}

void CEllipseAxesCommand::ResetArguments()
{
    // The radii are members of their own beside the records, so they are cleared here to keep one
    // ellipse's values out of the next.
    CPointFigureCommand::ResetArguments();
    m_dFirst = m_dSecond = 0.0;
}

int CEllipseAxesCommand::OnParamInput(int code)
{
    CCoord point;
    // At step 1 the pair is not yet a position: x holds the radius and y the angle, until Check
    // converts them.
    if (m_nStep < 2 && ReadTypedPoint(code, point)) {
        // A radius and an angle: the angle stays in degrees as typed.
        if (m_nStep == 1) g_cSystemSettings.ToDisplayUnit(point.y);
        return TakeTypedPoint(point);
    }
    if (m_nStep != 2 || !ReadTypedValue(code, m_dSecond)) return 0;
    Record(2).SetInputState(kInputTyped);
    return 1;
}

int CEllipseAxesCommand::Check(int step, bool&)
{
    const CCoord centre = PointOf(0);
    if (step == 2) {
        CCoord axis = PointOf(1);
        // With centre (1,1), a typed radius 2 and angle 90 give the axis end (1,3), which replaces
        // the raw pair in the record. A clicked point is a position already, and the radius is its
        // distance from the centre.
        if ((Record(1).GetInputState() & kInputDecided) == kInputTyped) {
            m_dFirst = axis.x;
            axis = centre.OffsetPolar(axis.y * kRadiansPerDegree, m_dFirst);
            Record(1).SetPointAt(0, axis);
        } else {
            m_dFirst = std::hypot(axis.x - centre.x, axis.y - centre.y);
        }
        double direction[3] = {axis.x - centre.x, axis.y - centre.y, 0.0};
        // Tested before clUnitVector, because the scaled vector no longer tells how long the axis
        // was.
        const bool none = IsZero(CCoord(direction[0], direction[1], direction[2]));
        clUnitVector(direction);
        m_direction = CCoord(direction[0], direction[1], direction[2]);
        if (none || m_dFirst <= dbEps) return 1;
    } else if (step == 3) {
        if ((Record(2).GetInputState() & kInputDecided) == kInputClicked) {
            // The distance from the axis line.
            const CCoord p = PointOf(2);
            // The cross product with the unit direction gives the distance: centre (0,0),
            // direction (1,0) and p (5,-2) give 2. Without unit length the result would be scaled
            // by the axis.
            m_dSecond = std::fabs((p.x - centre.x) * m_direction.y - (p.y - centre.y) * m_direction.x);
        }
        // This also covers a typed second radius, which skips the measuring above; zero or a
        // negative value asks for it again.
        if (m_dSecond <= dbEps) return 2;
    }
    return step;
}

int CEllipseAxesCommand::Execute()
{
    CString tail;
    tail.Format(" #u{Coord[%f,%f,0]} #r{%f} #r{%f} $ellipX2 $pop;", m_direction.x, m_direction.y, m_dFirst, m_dSecond);
    return SendWire(TextOf(0) + tail);
}

// ---- in a box

CEllipseBoxCommand::CEllipseBoxCommand(int id) : CPointFigureCommand(id, 3, WireErrors::kEllipse) {}

int CEllipseBoxCommand::PromptOf(int step) const
{
    static const int kPrompts[] = {20501, 20526, 20527};
    return kPrompts[step];
}

int CEllipseBoxCommand::OnParamInput(int code)
{
    CCoord point;
    if (ReadTypedPoint(code, point)) return TakeTypedPoint(point);
    double degrees = 0.0;
    if (m_nStep != 2 || !ReadTypedValue(code, degrees, 0)) return 0;
    const double a = degrees * kRadiansPerDegree;
    // The angle becomes a point one unit from the centre, so 90 gives the point straight above it.
    // Check then treats it like a picked direction.
    return TakeTypedPoint(CCoord(m_centre.x + std::cos(a), m_centre.y + std::sin(a), m_centre.z));
}

int CEllipseBoxCommand::Check(int step, bool&)
{
    if (step == 2) {
        const CCoord first = PointOf(0), second = PointOf(1);
        // Corners (1,1) and (5,3) give half sizes 2 and 1 and centre (3,2); the absolute values
        // let the corners come in either order. A box without width or height asks for the second
        // corner again.
        m_dHalfX = std::fabs(second.x - first.x) / 2.0;
        m_dHalfY = std::fabs(second.y - first.y) / 2.0;
        m_centre = CCoord((first.x + second.x) / 2.0, (first.y + second.y) / 2.0, first.z);
        if (m_dHalfX <= dbEps || m_dHalfY <= dbEps) return 1;
    } else if (step == 3) {
        const CCoord p = PointOf(2);
        // The vector keeps its length and is sent that way; it is tested for zero alone, as a
        // point on the centre gives no direction.
        m_direction = CCoord(p.x - m_centre.x, p.y - m_centre.y, p.z - m_centre.z);
        if (IsZero(m_direction)) return 2;
    }
    return step;
}

void CEllipseBoxCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep != 1 && m_nStep != 2) return;
    CPolyline band;
    if (m_nStep == 1) {
        const CCoord first = PointOf(0);
        for (const CCoord& corner : {first, CCoord(m_ptLast.x, first.y, first.z), m_ptLast,
                                     CCoord(first.x, m_ptLast.y, first.z), first})
            band.AddPoint(corner);
    } else {
        const double turn = clAtan2(m_ptLast.y - m_centre.y, m_ptLast.x - m_centre.x);
        const double c[3] = {m_centre.x, m_centre.y, m_centre.z}, axis[3] = {0, 0, 1};
        // The first corner is repeated as the fifth to close the outline. Each corner is set
        // square to the axes and then turned about the centre towards the cursor.
        const double signs[5][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
        for (const auto& sign : signs) {
            const double p[3] = {m_centre.x + sign[0] * m_dHalfX, m_centre.y + sign[1] * m_dHalfY, m_centre.z};
            double turned[3] = {};
            clRotatePoint(c, axis, turn, p, turned);
            band.AddPoint(CCoord(turned[0], turned[1], turned[2]));
        }
    }
    DrawBand(view, band);
}

int CEllipseBoxCommand::Execute()
{
    CString text;
    text.Format("#t{XY[[%f,%f]]} #u{Coord[%f,%f,0]} #r{%f} #r{%f} $ellipX2 $pop;", m_centre.x, m_centre.y,
                m_direction.x, m_direction.y, m_dHalfX, m_dHalfY);
    return SendWire(text);
}
