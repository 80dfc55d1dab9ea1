/*
 * Keeps a tagged copy of a polygon in step with two index tables, one for the numbered vertices
 * and one for the crossings, while points are added and removed. An outline is filled by
 * FromPoints, and Prepare then closes, orients and numbers it, which must come before Locate can
 * find anything. InsertBetween places crossings through Insert, so every index at or after the new
 * point moves up by one and indexes held by a caller go stale.
 */
#include "WorkingOutline.h"

#include "DPoints.h"
#include "SegmentGeometry.h"

#include <algorithm>

namespace working {

void Outline::Insert(std::size_t position, const Vertex& vertex)
{
    m_points.insert(m_points.begin() + std::ptrdiff_t(position), vertex);
    for (std::size_t& index : m_vertexIndex)
        if (index >= position) ++index;
    for (std::size_t& index : m_crossings)
        if (index >= position) ++index;
    // The new index is added only after the others have moved, or it would be pushed up too. With
    // crossings {2, 5}, inserting one at 3 gives {2, 6} and then {2, 3, 6}.
    if (IsCrossing(vertex.tag))
        m_crossings.insert(std::lower_bound(m_crossings.begin(), m_crossings.end(), position), position);
}

void Outline::Erase(std::size_t position)
{
    m_points.erase(m_points.begin() + std::ptrdiff_t(position));
    // The erased vertex's own entry stays and now names its successor; Locate notices this by the
    // tag.
    for (std::size_t& index : m_vertexIndex)
        if (index > position) --index;
    // This must precede the lowering: otherwise a crossing at position + 1 would drop to position
    // and be removed as well.
    std::erase(m_crossings, position);
    for (std::size_t& index : m_crossings)
        if (index > position) --index;
}

void Outline::Number()
{
    m_crossings.clear();
    m_vertexIndex.resize(m_points.size());
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        m_points[i].tag = std::uint32_t(i);
        m_vertexIndex[i] = i;
    }
}

std::optional<std::size_t> Outline::Locate(std::uint32_t k) const
{
    if (k >= m_vertexIndex.size()) return std::nullopt;
    const std::size_t index = m_vertexIndex[k];
    // The mask ignores the visited bit but keeps the crossing bit, so a crossing's number is not
    // taken for a vertex's.
    if (index >= m_points.size() || (m_points[index].tag & kIdentity) != k) return std::nullopt;
    return index;
}

void Outline::DropRepeatedPoints()
{
    // Removing the first of each pair and looking at the same index again keeps exactly the points
    // that are not the same point as their successor. Kept points move down in place: a point is
    // compared with its successor before anything is written over that.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_points.size(); ++i)
        if (i + 1 == m_points.size() || m_points[i].point != m_points[i + 1].point) m_points[kept++] = m_points[i];
    m_points.erase(m_points.begin() + std::ptrdiff_t(kept), m_points.end());
    // The tables no longer fit the moved points, so Locate finds nothing until Number runs again.
    m_vertexIndex.clear();
    m_crossings.clear();
}

void Outline::Prepare()
{
    if (m_points.empty()) return;
    if (m_points.front().point != m_points.back().point) m_points.push_back(m_points.front());
    // A closed chain stays closed when reversed. A zero area counts as not clockwise and is
    // reversed too.
    if (!IsClockwise(m_points.size(), [&](std::size_t i) -> const CDPoint& { return m_points[i].point; }))
        std::reverse(m_points.begin(), m_points.end());
    DropRepeatedPoints();
    Number();
}

Outline FromPoints(const CDPoints& points)
{
    Outline outline;
    outline.reserve(std::size_t(points.GetSize()) + 1);   // room for the closing point
    for (int i = 0; i < points.GetSize(); ++i) outline.push_back({*points.GetAt(i), 0});
    return outline;
}

CDPoints ToPoints(const Outline& outline)
{
    CDPoints points;
    for (std::size_t i = 0; i < outline.size(); ++i) points = outline[i].point;
    return points;
}

bool NearestDistinctNeighbours(const Outline& outline, std::size_t v, std::size_t& prev, std::size_t& next)
{
    const std::size_t n = outline.size();
    if (v >= n) return false;
    const CDPoint& at = outline[v].point;
    bool foundPrev = false, foundNext = false;
    // The walk wraps and skips equal points: in A, B, C, A from index 0, the closing A is passed
    // over and prev is 2. When all points are equal, prev and next stay unset.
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
    const std::vector<std::size_t>& crossings = outline.Crossings();
    // Last means the highest index, not the latest insertion.
    for (auto it = crossings.rbegin(); it != crossings.rend(); ++it)
        if (outline[*it].point == p) return *it;
    return std::nullopt;
}

void InsertBetween(Outline& outline, std::size_t s, std::size_t e, const CDPoint& p, std::uint32_t tag)
{
    std::size_t position = s + 1;
    if (e != s + 1) {
        for (std::size_t i = s + 1; i < e; ++i)
            if (IsCrossing(outline[i].tag) && outline[i].point == p) return;
        const double distance = outline[s].point.Distance(p);
        // Walks back from e past points at least as far from s as p. With s = 2, e = 5, distances
        // 1 and 6 between them and p at 4, the new point goes to index 4.
        position = e;
        while (position >= s + 1 && distance <= outline[s].point.Distance(outline[position - 1].point)) --position;
    }
    outline.Insert(position, Vertex{p, tag});
}

}  // namespace working
