// The working outline of the polygon intersection and the self-crossing split: a copy of a polygon
// whose points carry tags. A tag holds a vertex number, or, with the crossing bit, the number of a
// crossing (or junction) inserted into the outline; the visited bit marks a crossing the walk has
// used. Tags are 32-bit, so outlines of any size number their vertices and crossings apart.
#pragma once

#include "DPoint.h"

#include <cstdint>
#include <optional>
#include <vector>

class CDPoints;

namespace working {

constexpr std::uint32_t kCrossing = 0x40000000u;
constexpr std::uint32_t kVisited = 0x80000000u;
// The number and the crossing bit: what names a vertex or a crossing in both outlines.
constexpr std::uint32_t kIdentity = ~kVisited;

struct Vertex {
    CDPoint point;
    std::uint32_t tag = 0;
};

// The points with their tags, and where each input vertex stands: crossings inserted before a
// vertex push it to a higher index, so its place is kept in a table rather than searched for.
class Outline {
public:
    std::size_t size() const { return m_points.size(); }
    bool empty() const { return m_points.empty(); }
    Vertex& operator[](std::size_t i) { return m_points[i]; }
    const Vertex& operator[](std::size_t i) const { return m_points[i]; }
    const Vertex& front() const { return m_points.front(); }
    const Vertex& back() const { return m_points.back(); }
    void push_back(const Vertex& vertex) { m_points.push_back(vertex); }
    void reserve(std::size_t n) { m_points.reserve(n); }

    void Insert(std::size_t position, const Vertex& vertex);
    void Erase(std::size_t position);
    // Numbers the tags 0 to n - 1: every point becomes input vertex of its index.
    void Number();
    // The index of input vertex k (a point numbered by Number and still there).
    std::optional<std::size_t> Locate(std::uint32_t k) const;
    // The indexes of the crossings inserted, ascending.
    const std::vector<std::size_t>& Crossings() const { return m_crossings; }

    // Closes the outline (appends its first point when the last differs), makes it clockwise,
    // drops the first of every two consecutive points that are the same point, and numbers it.
    void Prepare();
    // Drops the first of every two consecutive points that are the same point.
    void DropRepeatedPoints();

private:
    std::vector<Vertex> m_points;
    std::vector<std::size_t> m_vertexIndex;   // index of input vertex k; its size counts the numbered vertices
    std::vector<std::size_t> m_crossings;     // indexes of the points inserted with the crossing bit
};

Outline FromPoints(const CDPoints& points);
CDPoints ToPoints(const Outline& outline);

inline bool IsCrossing(std::uint32_t tag) { return (tag & kCrossing) != 0; }
inline bool IsUnvisitedCrossing(std::uint32_t tag) { return (tag & (kCrossing | kVisited)) == kCrossing; }

// The nearest points before and after index v that differ from it (cyclically).
bool NearestDistinctNeighbours(const Outline& outline, std::size_t v, std::size_t& prev, std::size_t& next);
// The last crossing that lies at p.
std::optional<std::size_t> LastCrossingAt(const Outline& outline, const CDPoint& p);
// Inserts p with the tag on the edge between indexes s and e (s < e), ordered by distance from
// point s among the crossings already there; nothing when a crossing between them lies at p.
void InsertBetween(Outline& outline, std::size_t s, std::size_t e, const CDPoint& p, std::uint32_t tag);

}  // namespace working

// 1 when the closed chain of n points given by pointAt(i) has a negative signed area (clockwise,
// y up); every point counts.
template <typename PointAt> int IsClockwise(std::size_t n, PointAt pointAt)
{
    if (n == 0) return 0;
    double sum = 0;
    const CDPoint* prev = &pointAt(n - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const CDPoint* p = &pointAt(i);
        sum += (prev->x + p->x) * (p->y - prev->y) * 0.5;
        prev = p;
    }
    return sum < 0;
}
