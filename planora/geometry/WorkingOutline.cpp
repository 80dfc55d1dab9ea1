#include "WorkingOutline.h"

#include "DPoints.h"
#include "SegmentGeometry.h"

#include <algorithm>

namespace working {

Outline FromPoints(const CDPoints& points)
{
    Outline outline;
    outline.reserve(std::size_t(points.GetSize()) + 1);
    for (int i = 0; i < points.GetSize(); ++i) outline.push_back({*points.GetAt(i), 0});
    return outline;
}

CDPoints ToPoints(const Outline& outline)
{
    CDPoints points;
    for (const Vertex& v : outline) points = v.point;
    return points;
}

void DropRepeatedPoints(Outline& outline)
{
    // Removing the first of each pair and looking at the same index again keeps exactly the points
    // that are not the same point as their successor.
    Outline kept;
    kept.reserve(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (i + 1 == outline.size() || !SamePoint(outline[i].point, outline[i + 1].point)) kept.push_back(outline[i]);
    outline.swap(kept);
}

void Prepare(Outline& outline)
{
    if (outline.empty()) return;
    if (outline.front().point != outline.back().point) outline.push_back(outline.front());
    if (!IsClockwise(outline.size(), [&](std::size_t i) -> const CDPoint& { return outline[i].point; }))
        std::reverse(outline.begin(), outline.end());
    DropRepeatedPoints(outline);
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i].tag = std::uint32_t(i);
}

std::optional<std::size_t> Locate(const Outline& outline, std::uint32_t k)
{
    for (std::size_t i = k; i < outline.size(); ++i)
        if ((outline[i].tag & kIdentity) == k) return i;
    return std::nullopt;
}

bool NearestDistinctNeighbours(const Outline& outline, std::size_t v, std::size_t& prev, std::size_t& next)
{
    const std::size_t n = outline.size();
    if (v >= n) return false;
    const CDPoint& at = outline[v].point;
    bool foundPrev = false, foundNext = false;
    for (std::size_t step = 1, i = v; step < n; ++step) {
        i = i == 0 ? n - 1 : i - 1;
        if (outline[i].point != at) {
            prev = i;
            foundPrev = true;
            break;
        }
    }
    for (std::size_t step = 1, i = v; step < n; ++step) {
        i = i + 1 == n ? 0 : i + 1;
        if (outline[i].point != at) {
            next = i;
            foundNext = true;
            break;
        }
    }
    return foundPrev && foundNext;
}

std::optional<std::size_t> LastCrossingAt(const Outline& outline, const CDPoint& p)
{
    for (std::size_t i = outline.size(); i-- > 0;)
        if (IsCrossing(outline[i].tag) && outline[i].point == p) return i;
    return std::nullopt;
}

void InsertBetween(Outline& outline, std::size_t s, std::size_t e, const CDPoint& p, std::uint32_t tag)
{
    std::size_t position = s + 1;
    if (e != s + 1) {
        for (std::size_t i = s + 1; i < e; ++i)
            if (IsCrossing(outline[i].tag) && outline[i].point == p) return;
        const double distance = outline[s].point.Distance(p);
        position = e;
        while (position >= s + 1 && distance <= outline[s].point.Distance(outline[position - 1].point)) --position;
    }
    outline.insert(outline.begin() + std::ptrdiff_t(position), Vertex{p, tag});
}

}  // namespace working
