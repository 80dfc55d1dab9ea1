#include "ProjectedShape.h"

#include "2D/Geo2d.h"
#include "KernelTolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr int kSamples = 64;
// Points farther than this share of the curve's extent from the shape make it another shape.
constexpr double kRelativeTolerance = 1e-6;

struct Point {
    double x;
    double y;
};

double Distance(const Point& a, const Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Points at evenly spaced parameters from the start to the end; empty when the curve cannot be evaluated.
std::vector<Point> PointsAlong(const dbCurve& curve)
{
    std::vector<Point> points;
    for (int i = 0; i <= kSamples; ++i) {
        Geo2dPoint at;
        if (!Geo2dCurvePosition(&curve, double(i) / kSamples, &at) || !std::isfinite(at.x) || !std::isfinite(at.y))
            return {};
        points.push_back({at.x, at.y});
    }
    return points;
}

// The point of the list farthest from the given one.
Point FarthestFrom(const std::vector<Point>& points, const Point& from)
{
    return *std::max_element(points.begin(), points.end(), [&](const Point& a, const Point& b) {
        return Distance(a, from) < Distance(b, from);
    });
}

// The solution of the n x n system (row-major, right-hand side in column n) by elimination with pivoting;
// nothing when it is singular.
template <std::size_t N>
std::optional<std::array<double, N>> Solve(std::array<std::array<double, N + 1>, N> m)
{
    for (std::size_t c = 0; c < N; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < N; ++r)
            if (std::abs(m[r][c]) > std::abs(m[pivot][c])) pivot = r;
        if (std::abs(m[pivot][c]) < 1e-14) return std::nullopt;
        std::swap(m[c], m[pivot]);
        for (std::size_t r = 0; r < N; ++r) {
            if (r == c) continue;
            const double f = m[r][c] / m[c][c];
            for (std::size_t k = c; k <= N; ++k) m[r][k] -= f * m[c][k];
        }
    }
    std::array<double, N> x {};
    for (std::size_t r = 0; r < N; ++r) x[r] = m[r][N] / m[r][r];
    return x;
}

// The ellipse that fits the points best (the conic a x² + b xy + (1 - a) y² + d x + e y + f = 0 by least
// squares, the points moved to their centroid and scaled to unit spread first); nothing when that conic is no
// ellipse.
std::optional<ProjectedShape> FitEllipse(const std::vector<Point>& points)
{
    Point mid {0, 0};
    for (const Point& p : points) mid = {mid.x + p.x, mid.y + p.y};
    mid = {mid.x / double(points.size()), mid.y / double(points.size())};
    double spread = 0;
    for (const Point& p : points) spread = std::max(spread, Distance(p, mid));
    if (spread <= 0) return std::nullopt;

    std::array<std::array<double, 6>, 5> normal {};
    for (const Point& p : points) {
        const double x = (p.x - mid.x) / spread, y = (p.y - mid.y) / spread;
        const double row[5] = {x * x - y * y, x * y, x, y, 1};
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) normal[r][c] += row[r] * row[c];
            normal[r][5] += row[r] * -(y * y);
        }
    }
    const auto fit = Solve<5>(normal);
    if (!fit) return std::nullopt;
    const double a = (*fit)[0], b = (*fit)[1], c = 1 - a, d = (*fit)[2], e = (*fit)[3], f = (*fit)[4];
    const double det = a * c - b * b / 4;
    if (det <= 0) return std::nullopt;
    // The centre, where the gradient vanishes, and the level of the conic about it.
    const double cx = (b * e / 2 - c * d) / (2 * det), cy = (b * d / 2 - a * e) / (2 * det);
    const double level = a * cx * cx + b * cx * cy + c * cy * cy - f;
    const double theta = 0.5 * std::atan2(b, a - c);
    const double cs = std::cos(theta), sn = std::sin(theta);
    const double alongX = a * cs * cs + b * sn * cs + c * sn * sn;
    const double alongY = a * sn * sn - b * sn * cs + c * cs * cs;
    if (level <= 0 || alongX <= 0 || alongY <= 0) return std::nullopt;

    ProjectedShape shape;
    shape.kind = ProjectedShape::ellipse;
    shape.centre[0] = mid.x + cx * spread;
    shape.centre[1] = mid.y + cy * spread;
    shape.rotation = theta;
    shape.axisX = std::sqrt(level / alongX) * spread;
    shape.axisY = std::sqrt(level / alongY) * spread;
    return shape;
}

// The point in the ellipse's own frame.
Point InOwnFrame(const ProjectedShape& shape, const Point& p)
{
    const double dx = p.x - shape.centre[0], dy = p.y - shape.centre[1];
    const double cs = std::cos(shape.rotation), sn = std::sin(shape.rotation);
    return {dx * cs + dy * sn, -dx * sn + dy * cs};
}

// Whether every point lies on the ellipse within the tolerance (measured along the ray from its centre).
bool AllOnEllipse(const ProjectedShape& shape, const std::vector<Point>& points, double tolerance)
{
    return std::all_of(points.begin(), points.end(), [&](const Point& p) {
        const Point q = InOwnFrame(shape, p);
        const double rho = std::hypot(q.x / shape.axisX, q.y / shape.axisY);
        return std::abs(rho - 1) * std::max(shape.axisX, shape.axisY) <= tolerance;
    });
}

// The ends as polar angles in the ellipse's own frame, in counter-clockwise order: the points turn clockwise
// when the area they sweep about the centre is negative.
void SetEnds(ProjectedShape& shape, const std::vector<Point>& points, double tolerance)
{
    shape.whole = Distance(points.front(), points.back()) <= tolerance;
    double swept = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point p = InOwnFrame(shape, points[i - 1]), q = InOwnFrame(shape, points[i]);
        swept += p.x * q.y - p.y * q.x;
    }
    const Point first = InOwnFrame(shape, swept >= 0 ? points.front() : points.back());
    const Point last = InOwnFrame(shape, swept >= 0 ? points.back() : points.front());
    shape.startAngle = std::atan2(first.y, first.x);
    shape.endAngle = std::atan2(last.y, last.x);
    if (shape.endAngle <= shape.startAngle) shape.endAngle += 2 * std::numbers::pi;
}

}  // namespace

ProjectedShape ShapeOfProjectedCurve(const dbCurve& curve)
{
    ProjectedShape shape;
    const std::vector<Point> points = PointsAlong(curve);
    if (points.empty()) return shape;
    // The two farthest points: the ends of the segment when the curve is one.
    const Point p = FarthestFrom(points, points.front());
    const Point q = FarthestFrom(points, p);
    const double extent = Distance(p, q);
    if (extent <= dbEps) {
        shape.kind = ProjectedShape::point;
        return shape;
    }
    const double tolerance = std::max(dbEps, extent * kRelativeTolerance);
    const bool straight = std::all_of(points.begin(), points.end(), [&](const Point& r) {
        return std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / extent <= tolerance;
    });
    if (straight) {
        shape.kind = ProjectedShape::segment;
        shape.from[0] = p.x;
        shape.from[1] = p.y;
        shape.to[0] = q.x;
        shape.to[1] = q.y;
        return shape;
    }
    std::optional<ProjectedShape> ellipse = FitEllipse(points);
    if (!ellipse || !AllOnEllipse(*ellipse, points, tolerance)) return shape;
    SetEnds(*ellipse, points, tolerance);
    if (std::abs(ellipse->axisX - ellipse->axisY) <= tolerance) {
        ellipse->kind = ProjectedShape::arc;
        ellipse->startAngle += ellipse->rotation;
        ellipse->endAngle += ellipse->rotation;
        ellipse->rotation = 0;
        ellipse->axisX = ellipse->axisY = (ellipse->axisX + ellipse->axisY) / 2;
    }
    return *ellipse;
}

dbCvArc ArcOf(const ProjectedShape& shape)
{
    const double r = shape.axisX, x = shape.centre[0], y = shape.centre[1];
    const double start = shape.startAngle, end = shape.whole ? start : shape.endAngle;
    return dbCvArc {r,
                    {x, y, 0},
                    {0, 0, 1},
                    {x + r * std::cos(start), y + r * std::sin(start), 0},
                    {x + r * std::cos(end), y + r * std::sin(end), 0}};
}
