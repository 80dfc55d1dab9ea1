// The points, marks and texts of a dimension derived from its snap points, kind by kind.
#include "DimensionData.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <cmath>

using namespace planora;

namespace {

// How far a helper line's second point lies from its first when the line is handed to
// LineCrossPoint.
constexpr double kLineLength = 1000.0;
constexpr BYTE kArrowhead = 5;
constexpr BYTE kOriginMark = 2;
// Or-ed onto a mark's type as a flag, so an arrowhead of kind 5 becomes 0x85.
constexpr BYTE kDoubled = 0x80;

CDPoint Dir(double angle) { return CDPoint(std::cos(angle), std::sin(angle)); }

// The crossing of the horizontal line at height y with the line from q in direction legAngle;
// fallback when they do not meet.
CDPoint OnHorizontal(double y, const CDPoint& q, double legAngle, const CDPoint& fallback)
{
    CDPoint crossing;
    if (!LineCrossPoint(crossing, CDRect(0, y, kLineLength, y), CDRect(q, q + Dir(legAngle) * kLineLength)))
        return fallback;
    return crossing;
}

void SetMark(CMarkData& mark, BYTE kind, double size, const CDPoint& centre, double direction)
{
    mark.Type() = kind;
    mark.Parameter() = size;
    mark.Center() = centre;
    mark.Direction() = CDAngle(direction);
}

// The leader's text measures value and stands at angle with its base position code on point.
void SetText(CPickupData& pickup, double angle, BYTE code, const CDPoint& point, double value)
{
    // Only the pickup's text is set here; its leader polyline stays as it was.
    CTextData& text = pickup.String();
    text.Angle() = CDAngle(angle);
    text = value;
    text.SetBasePoint(code, point);
}

}  // namespace

// Linear kinds are worked out in a frame whose x axis is the dimension line, angular kinds along
// the ray from the base to snap. Kinds 5 to 7 ignore the index and rebuild the whole dimension on
// each call. Kind, count and lengths must be set first, and points go in rising order, because a
// point reads the arrow points of earlier ones.
void CDimensionData::SetPointsFromSnapPoint(int i, const CDPoint& snap)
{
    if (i < 0) return;
    const double A = m_Angle.value, L = m_LegAngle.value, r = m_dRadius, t = m_dTopDistance, g = m_dLegDistance;
    // local shifts and then turns back; world must undo this in the opposite order. With base (10,
    // 10) and an angle of 90 degrees, (10, 40) becomes (30, 0).
    auto local = [&](const CDPoint& p) { return (p - m_Base) - m_Angle; };
    auto world = [&](const CDPoint& q) { return (q + m_Angle) + m_Base; };
    const CDRect axis(0, 0, kLineLength, 0);
    switch (m_nType) {
    case 0:
    case 1:
    case 8: {
        const CDPoint q = local(snap);
        const CDPoint arrow = OnHorizontal(0, q, L, CDPoint(q.x, 0));
        CDPoint top = arrow, leg = q;
        // The top goes t past the dimension line, away from the snap point, and the leg stops g
        // short of the snap point, so both signs flip with the side.
        if (SideOfLine(axis, q) >= 0) top -= Dir(L) * t, leg -= Dir(L) * g;
        else top += Dir(L) * t, leg += Dir(L) * g;
        TopPoints(i) = world(top);
        ArrowPoints(i) = world(arrow);
        LegPoints(i) = world(leg);
        SnapPoints(i) = snap;
        Marks(i).Center() = ArrowPoints(i);
        if (i == 0) EdgePoints(0) = ArrowPoints(0);
        if (i == m_nCount - 1) EdgePoints(1) = ArrowPoints(i);
        // Text j spans points j and j + 1, so a point affects the texts on both its sides. In
        // rising order, text i is first measured against a point not yet placed and is corrected
        // by the next call. Arrows at 0, 30 and 50 give 30 and 20 when chained, but 30 and 50 for
        // kind 1, which measures from point 0.
        for (int j = i - 1; j <= i; ++j) {
            const int k = j + 1;
            if (j < 0 || j >= m_nCount - 1) continue;
            if (m_nType == 1)
                SetText(PickUps(j), A - kHalfPi, 3, TopPoints(k), ArrowPoints(0).Distance(ArrowPoints(k)));
            else
                SetText(PickUps(j), A, 1, ArrowPoints(j).Center(ArrowPoints(k)), ArrowPoints(j).Distance(ArrowPoints(k)));
        }
        if (i >= 1) {
            SetMark(Marks(i), kArrowhead, 50, Marks(i).cCenter(), A - kPi);
            // SetMark writes the whole type, so the flag is added to the previous mark only once a
            // further point follows it; the first mark stays single.
            if (i >= 2 && m_nType != 1) Marks(i - 1).Type() |= kDoubled;
        } else if (m_nType == 1) {
            SetMark(Marks(0), kOriginMark, 20, Marks(0).cCenter(), A);
        } else {
            SetMark(Marks(0), kArrowhead, 50, Marks(0).cCenter(), A);
        }
        break;
    }
    case 2: {
        const CDPoint q = local(snap);
        // Dimension lines are stacked r apart, stepping away from the snap point, with point 1 on
        // the axis itself. For r 10, i 3, a leg angle of 90 degrees and q (30, 40), y0 is -20 and
        // the arrow (30, -20).
        const double y0 = q.y >= 0 ? -(i - 1) * r : (i - 1) * r;
        const CDPoint arrow = OnHorizontal(y0, q, L, CDPoint(q.x, 0));
        CDPoint top = arrow, leg = q;
        if (q.y >= 0) top -= Dir(L) * t, leg -= Dir(L) * g;
        else top += Dir(L) * t, leg += Dir(L) * g;
        TopPoints(i) = world(top);
        ArrowPoints(i) = world(arrow);
        LegPoints(i) = world(leg);
        SnapPoints(i) = snap;
        const CDRect firstLeg(local(ArrowPoints(0)), local(LegPoints(0)));
        // Every line ends on point 0's leg line, so each call redoes them all. Point m owns marks
        // 2m - 2 and 2m - 1 and text m - 1: point 3 has marks 4 and 5 and text 2.
        for (int m = 1; m < m_nCount; ++m) {
            const CDPoint qm = local(SnapPoints(m));
            const double ym = qm.y >= 0 ? -(m - 1) * r : (m - 1) * r;
            // A first leg line parallel to the dimension line puts the edge on the arrow point.
            CDPoint edge;
            if (!LineCrossPoint(edge, CDRect(0, ym, kLineLength, ym), firstLeg)) edge = local(ArrowPoints(m));
            // Point 0's extension line must reach the last dimension line, so its top is taken
            // from there and replaces the one set from its own arrow.
            if (m == m_nCount - 1) TopPoints(0) = world(qm.y >= 0 ? edge - Dir(L) * t : edge + Dir(L) * t);
            EdgePoints(m) = world(edge);
            SetMark(Marks(2 * m - 2), kArrowhead, 50, EdgePoints(m), A);
            SetMark(Marks(2 * m - 1), kArrowhead, 50, ArrowPoints(m), A + kPi);
            SetText(PickUps(m - 1), A, 1, ArrowPoints(m).Center(EdgePoints(m)), ArrowPoints(m).Distance(EdgePoints(m)));
        }
        break;
    }
    case 3:
    case 4:
    case 9: {
        const double a = CDAngle(m_Base, snap).value;
        SnapPoints(i) = snap;
        LegPoints(i) = snap + Dir(a) * g;
        ArrowPoints(i) = m_Base + Dir(a) * r;
        TopPoints(i) = ArrowPoints(i) + Dir(a) * t;
        Marks(i).Center() = ArrowPoints(i);
        if (i == 0) {
            if (m_nType == 4) SetMark(Marks(0), kOriginMark, 20, Marks(0).cCenter(), a + kHalfPi);
            else SetMark(Marks(0), kArrowhead, 50, Marks(0).cCenter(), a + kHalfPi);
            break;
        }
        SetMark(Marks(i), kArrowhead, 50, Marks(i).cCenter(), a - kHalfPi);
        const CDAngle previous(m_Base, ArrowPoints(i - 1));
        const CDAngle middle = previous.Middle(CDAngle(a));
        double degrees;
        // Kind 4 measures from point 0, yet its text still sits midway between the previous ray
        // and this one.
        if (m_nType == 4) {
            degrees = CDAngle(m_Base, ArrowPoints(0)).Difference(CDAngle(a)).value * kRadToDeg;
        } else {
            degrees = previous.Difference(CDAngle(a)).value * kRadToDeg;
            if (i >= 2) Marks(i - 1).Type() |= kDoubled;
        }
        SetText(PickUps(i - 1), middle.value - kHalfPi, 1, m_Base + Dir(middle.value) * r, degrees);
        break;
    }
    case 5: {
        // The centre of the measured arc is an input and must be in EdgePoints(0) beforehand; snap
        // counts only by its distance from it.
        const CDPoint centre = EdgePoints(0);
        const double d = snap.Distance(centre);
        const CDAngle middle = m_Angle.Middle(m_LegAngle);
        const double m = middle.value;
        // The dimension arc keeps radius r and is shifted along the bisector instead of growing:
        // with r 100 and snap 130 away, the base moves 30.
        m_Base = centre + Dir(m) * (d - r);
        SnapPoints(0) = centre + Dir(A) * r;
        ArrowPoints(0) = m_Base + Dir(A) * r;
        TopPoints(0) = ArrowPoints(0) + Dir(m) * t;
        LegPoints(0) = SnapPoints(0) + Dir(m) * g;
        SetMark(Marks(0), kArrowhead, 50, ArrowPoints(0), CDAngle(m_Base, ArrowPoints(0)).value + kHalfPi);
        SnapPoints(1) = centre + Dir(L) * r;
        ArrowPoints(1) = m_Base + Dir(L) * r;
        TopPoints(1) = ArrowPoints(1) + Dir(m) * t;
        LegPoints(1) = SnapPoints(1) + Dir(m) * g;
        SetMark(Marks(1), kArrowhead, 50, ArrowPoints(1), CDAngle(m_Base, ArrowPoints(1)).value - kHalfPi);
        SetText(PickUps(0), m - kHalfPi, 1, m_Base + Dir(m) * r, m_Angle.Difference(m_LegAngle).value * r);
        break;
    }
    case 6:
    case 7: {
        // The angle is replaced by the direction to snap, so the A read on entry is out of date
        // and a is used below.
        m_Angle = CDAngle(m_Base, snap);
        const double a = m_Angle.value;
        EdgePoints(0) = m_nType == 6 ? m_Base - Dir(a) * r : m_Base;
        EdgePoints(1) = m_Base + Dir(a) * r;
        if (m_nType == 6) {
            SetMark(Marks(0), kArrowhead, 50, EdgePoints(0), a);
            SetMark(Marks(1), kArrowhead, 50, EdgePoints(1), a + kPi);
        } else {
            SetMark(Marks(0), kArrowhead, 50, EdgePoints(1), a + kPi);
        }
        SetText(PickUps(0), a, 1, EdgePoints(0).Center(EdgePoints(1)), EdgePoints(0).Distance(EdgePoints(1)));
        break;
    }
    default: break;
    }
}
