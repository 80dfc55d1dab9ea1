/*
 * Turns a chain of control or through points into a denser chain, appending each result by
 * assigning it to out. The quadratic form weighs three neighbours directly, while the cubic form
 * first solves for a slope at every point with EndSlopes, separately for x and y, and then
 * evaluates one polynomial per span. Both check for three points before touching out.
 */
#include "Splines.h"

#include "DPoints.h"
#include "PlanoraMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace planora;

namespace {

// The end slopes of one coordinate: the tridiagonal system with natural end rows, by forward
// elimination and back substitution.
std::vector<double> EndSlopes(const std::vector<double>& p)
{
    // At least two points are needed, since p[1] is read; the caller's check for three ensures
    // that.
    const std::size_t n = p.size();
    std::vector<double> lower(n), diagonal(n), upper(n), right(n);
    diagonal[0] = 2;
    upper[0] = 1;
    right[0] = 3 * (p[1] - p[0]);
    // Each inner row makes the second derivatives of neighbouring spans agree at their shared
    // point. For 0, 1, 2 every slope comes out as 1.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        lower[i] = 1.0 / 3;
        diagonal[i] = 4.0 / 3;
        upper[i] = 1.0 / 3;
        right[i] = p[i + 1] - p[i - 1];
    }
    lower[n - 1] = 1;
    diagonal[n - 1] = 2;
    right[n - 1] = 3 * (p[n - 1] - p[n - 2]);
    for (std::size_t i = 1; i < n; ++i) {
        // No row exchange is needed: each diagonal entry outweighs its neighbours, so the divisors
        // stay well above 0.
        const double factor = lower[i] / diagonal[i - 1];
        diagonal[i] -= factor * upper[i - 1];
        right[i] -= factor * right[i - 1];
    }
    std::vector<double> slope(n);
    slope[n - 1] = right[n - 1] / diagonal[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) slope[i] = (right[i] - upper[i] * slope[i + 1]) / diagonal[i];
    return slope;
}

}  // namespace

int QuadraticBSplinePoints(CDPoints& out, const CDPoints& points, int divisions)
{
    const int n = points.GetSize();
    if (n < 3) return 0;
    const double step = 1.0 / std::max(divisions, 1);
    out = *points.GetAt(0);
    for (int i = 0; i + 2 < n; ++i) {
        const CDPoint &a = *points.GetAt(i), &b = *points.GetAt(i + 1), &c = *points.GetAt(i + 2);
        for (double t = 0; t <= 1; t += step) {
            // The weights add up to 1. At t = 0 they are 0.5, 0.5, 0 and at t = 1 they are 0, 0.5,
            // 0.5, so spans join at the midpoints between control points, and the outer points
            // must be appended separately.
            const double b0 = (1 - t) * (1 - t) / 2, b1 = t * (1 - t) + 0.5, b2 = t * t / 2;
            out = CDPoint(b0 * a.x + b1 * b.x + b2 * c.x, b0 * a.y + b1 * b.y + b2 * c.y);
        }
    }
    out = *points.GetAt(n - 1);
    return 1;
}

int CubicSplinePoints(CDPoints& out, const CDPoints& points, int divisions)
{
    const int n = points.GetSize();
    if (n < 3) return 0;
    const int d = std::max(divisions, 1);
    std::vector<double> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        xs[std::size_t(i)] = points.GetAt(i)->x;
        ys[std::size_t(i)] = points.GetAt(i)->y;
    }
    const std::vector<double> dx = EndSlopes(xs), dy = EndSlopes(ys);
    out = *points.GetAt(0);
    const double h = kPi / d;
    for (std::size_t i = 0; i + 1 < std::size_t(n); ++i) {
        auto coefficients = [&](const std::vector<double>& p, const std::vector<double>& slope, double c[4]) {
            c[0] = p[i];
            c[1] = slope[i];
            // With these coefficients the cubic has value p[i] and slope[i] at s = 0, and p[i + 1]
            // and slope[i + 1] at s = 1.
            c[2] = 3 * (p[i + 1] - p[i]) - (2 * slope[i] + slope[i + 1]);
            c[3] = 2 * (p[i] - p[i + 1]) + slope[i] + slope[i + 1];
        };
        double cx[4], cy[4];
        coefficients(xs, dx, cx);
        coefficients(ys, dy, cy);
        double theta = 0;
        for (int k = 0; k < d; ++k) {
            // Stepping before evaluating skips s = 0, which the previous point already covers. For
            // d = 4, s is about 0.146, 0.5, 0.854 and 1.
            theta += h;
            const double s = (1 + std::sin(theta - kHalfPi)) / 2;
            out = CDPoint(((cx[3] * s + cx[2]) * s + cx[1]) * s + cx[0], ((cy[3] * s + cy[2]) * s + cy[1]) * s + cy[0]);
        }
    }
    return 1;
}
