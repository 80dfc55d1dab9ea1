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
