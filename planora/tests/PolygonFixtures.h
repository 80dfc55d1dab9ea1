// Polygons for the clipping tests: literal outlines, random star-shaped and random self-crossing
// outlines, areas, and Clipper's answers for comparison.
#pragma once

#include "DPoints.h"
#include "DRects.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

inline CDPoints Points(std::initializer_list<std::pair<double, double>> coordinates)
{
    CDPoints points;
    for (const auto& [x, y] : coordinates) points = CDPoint(x, y);
    return points;
}

// "(x,y)(x,y)..." with the shortest form of each number.
inline std::string Text(const CDPoints& points)
{
    std::string text;
    for (int i = 0; i < points.GetSize(); ++i) {
        char item[64];
        std::snprintf(item, sizeof item, "(%g,%g)", points[i].x, points[i].y);
        text += item;
    }
    return text;
}

// Twice the signed area is summed; positive counter-clockwise.
inline double SignedArea(const CDPoints& points)
{
    double sum = 0;
    for (int i = 0, n = points.GetSize(); i < n; ++i) {
        const CDPoint& a = *points.GetAt(i);
        const CDPoint& b = *points.GetAt((i + 1) % n);
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

inline double TotalArea(const CDRegionArray& outlines)
{
    double area = 0;
    for (int i = 0; i < outlines.GetSize(); ++i) area += std::fabs(SignedArea(*outlines.GetAt(i)));
    return area;
}

// A simple polygon, counter-clockwise: vertices at increasing angles about the centre, less than a
// half turn apart, at random distances.
inline CDPoints RandomStar(std::mt19937& random, double cx, double cy, int vertices, double minRadius, double maxRadius)
{
    std::uniform_real_distribution<double> jitter(0, 0.4);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> angles;
    for (int i = 0; i < vertices; ++i) angles.push_back((i + jitter(random)) * 2 * M_PI / vertices);
    CDPoints star;
    for (double a : angles) {
        const double r = minRadius + (maxRadius - minRadius) * unit(random);
        star = CDPoint(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return star;
}

// Whether the closed chain of points with whole coordinates is a simple polygon: no point twice, no
// edge meeting another but its neighbours at their shared end, no neighbour folding back.
inline bool IsSimpleOnGrid(const CDPoints& points)
{
    const int n = points.GetSize();
    const auto at = [&](int i) { return *points.GetAt((i % n + n) % n); };
    const auto cross = [](const CDPoint& o, const CDPoint& a, const CDPoint& b) {
        const double value = (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
        return value > 0 ? 1 : value < 0 ? -1 : 0;
    };
    const auto within = [](const CDPoint& p, const CDPoint& a, const CDPoint& b) {
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
               p.y <= std::max(a.y, b.y);
    };
    const auto meet = [&](const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d) {
        const int d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
        if (d1 * d2 < 0 && d3 * d4 < 0) return true;
        return (d1 == 0 && within(c, a, b)) || (d2 == 0 && within(d, a, b)) || (d3 == 0 && within(a, c, d)) ||
               (d4 == 0 && within(b, c, d));
    };
    if (n < 3) return false;
    for (int i = 0; i < n; ++i) {
        if (at(i).x == at(i + 1).x && at(i).y == at(i + 1).y) return false;
        // Neighbours fold back when the next edge runs back along this one.
        if (cross(at(i), at(i + 1), at(i + 2)) == 0 &&
            (at(i + 2).x - at(i + 1).x) * (at(i).x - at(i + 1).x) + (at(i + 2).y - at(i + 1).y) * (at(i).y - at(i + 1).y) > 0)
            return false;
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (meet(at(i), at(i + 1), at(j), at(j + 1))) return false;
        }
    }
    return true;
}

// A random simple polygon with whole coordinates on a small grid, where outlines share vertices and
// edges: a star rounded to the grid, drawn again until it is simple.
inline CDPoints RandomGridStar(std::mt19937& random, int gridCentre)
{
    std::uniform_int_distribution<int> vertices(3, 12), shift(-1, 1), radius(1, 5);
    std::uniform_real_distribution<double> jitter(0, 0.6);
    for (;;) {
        const int n = vertices(random);
        const double cx = gridCentre + shift(random), cy = gridCentre + shift(random);
        CDPoints star;
        for (int i = 0; i < n; ++i) {
            const double a = (i + jitter(random)) * 2 * M_PI / n;
            const double r = radius(random);
            star = CDPoint(std::round(cx + r * std::cos(a)), std::round(cy + r * std::sin(a)));
        }
        if (IsSimpleOnGrid(star)) return star;
    }
}

constexpr double kClipperScale = 1e9;

inline ClipperLib::Path ToPath(const CDPoints& points)
{
    ClipperLib::Path path;
    for (int i = 0; i < points.GetSize(); ++i)
        path.emplace_back(ClipperLib::cInt(std::llround(points.GetAt(i)->x * kClipperScale)),
                          ClipperLib::cInt(std::llround(points.GetAt(i)->y * kClipperScale)));
    return path;
}

inline double ClipperIntersectionArea(const CDPoints& subject, const CDPoints& clip)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(ToPath(subject), ClipperLib::ptSubject, true);
    clipper.AddPath(ToPath(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0;
    for (const ClipperLib::Path& path : solution) area += ClipperLib::Area(path);
    return area / (kClipperScale * kClipperScale);
}

}  // namespace fixtures
