// The clipping members of CDRect: segments and polygons through the rectangle's closed outline,
// arcs and circles by their crossings with the rectangle's four lines.
#include "DArc.h"
#include "DCircle.h"
#include "DPoints.h"
#include "DRect.h"
#include "DRects.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace planora;

namespace {

struct ClipPiece {
    CDPoint point;
    double angle;
};

// An angle brought into [0, 2 pi]: reduced by whole turns when beyond two, a negative one raised.
double Normalised(double angle)
{
    if (angle < -kTwoPi || angle > kTwoPi) angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

double AngleAround(const CDPoint& centre, const CDPoint& p)
{
    if (std::fabs(p.x - centre.x) < kTolerance && std::fabs(p.y - centre.y) < kTolerance) return 0.0;
    return Normalised(std::atan2(p.y - centre.y, p.x - centre.x));
}

// The pieces, as (start, end) pairs in ascending angle, of the counter-clockwise arc about centre
// from start to end that lie in the rectangle.
std::vector<std::pair<CDPoint, CDPoint>> ClipArc(const CDRect& rect, const CDPoint& centre, double radius,
                                                 const CDPoint& start, const CDPoint& end)
{
    const double a0 = AngleAround(centre, start);
    double a1 = AngleAround(centre, end);
    if (a1 <= a0) a1 += kTwoPi;
    auto raised = [a0](double angle) { return angle < a0 ? angle + kTwoPi : angle; };

    std::vector<ClipPiece> pieces{{start, a0}};
    for (int side = 0; side < 4; ++side) {
        const bool vertical = side % 2 == 0;
        const double edge = side == 0 ? rect.left : side == 1 ? rect.top : side == 2 ? rect.right : rect.bottom;
        const double along = edge - (vertical ? centre.x : centre.y);
        if (std::fabs(along) >= radius) continue;   // a tangent line gives no crossing
        const double across = std::sqrt(radius * radius - along * along);
        if (vertical) {
            const double theta = raised(Normalised(std::atan2(across, along)));
            pieces.push_back({CDPoint(edge, centre.y + across), theta});
            pieces.push_back({CDPoint(edge, centre.y - across), raised(Normalised(-theta))});
        } else {
            const double theta = raised(Normalised(std::atan2(along, across)));
            pieces.push_back({CDPoint(centre.x + across, edge), theta});
            pieces.push_back({CDPoint(centre.x - across, edge), raised(Normalised(kPi - theta))});
        }
    }
    pieces.push_back({end, a1});
    std::sort(pieces.begin(), pieces.end(), [](const ClipPiece& a, const ClipPiece& b) { return a.angle < b.angle; });

    const double loX = std::min(rect.left, rect.right) - kTolerance, hiX = std::max(rect.left, rect.right) + kTolerance;
    const double loY = std::min(rect.top, rect.bottom) - kTolerance, hiY = std::max(rect.top, rect.bottom) + kTolerance;
    std::vector<std::pair<CDPoint, CDPoint>> kept;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const ClipPiece& from = pieces[i];
        const ClipPiece& to = pieces[i + 1];
        const double middle = (from.angle + to.angle) * 0.5;
        const CDPoint m(centre.x + radius * std::cos(middle), centre.y + radius * std::sin(middle));
        if (middle < a0 || middle > a1) continue;
        if (m.x < loX || m.x > hiX || m.y < loY || m.y > hiY) continue;
        // Only a piece from the arc's own start may have no length: a whole circle inside.
        if (SamePoint(from.point, to.point) && from.point != start) continue;
        kept.emplace_back(from.point, to.point);
    }
    return kept;
}

int AppendArcs(CDArcs& out, const CDPoint& centre, double radius,
               const std::vector<std::pair<CDPoint, CDPoint>>& pieces)
{
    for (const auto& [from, to] : pieces) out = CDArc(centre, radius, from, to);
    return pieces.empty() ? 0 : 1;
}

CDPoints OutlineOf(const CDRect& rect)
{
    CDPoints outline;
    rect.GetRound(outline);
    return outline;
}

}  // namespace

int CDRect::RectClippingLine(CDRects& out, const CDRect& line, int inside) const
{
    return OutlineOf(*this).RegionClippingLine(out, line, inside);
}

int CDRect::RectClippingArc(CDArcs& out, const CDArc& arc) const
{
    return AppendArcs(out, arc.center, arc.radius, ClipArc(*this, arc.center, arc.radius, arc.start, arc.end));
}

int CDRect::RectClippingCircle(CDArcs& out, const CDCircle& circle) const
{
    const CDPoint start(circle.center.x + circle.radius, circle.center.y);
    return AppendArcs(out, circle.center, circle.radius, ClipArc(*this, circle.center, circle.radius, start, start));
}

int CDRect::RectClippingPolygon(CDRegionArray& out, const CDPoints& polygon) const
{
    return OutlineOf(*this).RegionClippingPolygon(out, polygon);
}
