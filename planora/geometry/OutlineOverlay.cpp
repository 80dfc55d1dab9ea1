#include "OutlineOverlay.h"

#include "DRect.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

using planora::kTolerance;

namespace overlay {

namespace {

// The ring without its closing point.
Ring Opened(const Ring& ring)
{
    Ring open = ring;
    if (open.size() > 1 && SamePoint(open.front(), open.back())) open.pop_back();
    return open;
}

// Where the foot of p falls along the edge s-e: 0 at s, 1 at e.
double ParameterOn(const CDPoint& p, const CDPoint& s, const CDPoint& e)
{
    const double dx = e.x - s.x, dy = e.y - s.y;
    const double length2 = dx * dx + dy * dy;
    return length2 > 0 ? ((p.x - s.x) * dx + (p.y - s.y) * dy) / length2 : 0;
}

bool OnEdge(const CDPoint& p, const CDPoint& s, const CDPoint& e)
{
    const double t = std::clamp(ParameterOn(p, s, e), 0.0, 1.0);
    return std::hypot(p.x - (s.x + t * (e.x - s.x)), p.y - (s.y + t * (e.y - s.y))) < kTolerance;
}

// The points where the outlines' edges end and meet; points within the tolerance of one another are
// one node.
class Nodes {
public:
    std::size_t At(const CDPoint& p)
    {
        // A coordinate that is not a number gets a cell of its own that orders like any other.
        const auto cellOf = [](double value) { return std::isnan(value) ? HUGE_VAL : std::floor(value / kCell); };
        const double cx = cellOf(p.x), cy = cellOf(p.y);
        for (double dx = -1; dx <= 1; ++dx)
            for (double dy = -1; dy <= 1; ++dy) {
                const auto cell = m_cells.find({cx + dx, cy + dy});
                if (cell == m_cells.end()) continue;
                for (std::size_t node : cell->second)
                    if (SamePoint(m_points[node], p)) return node;
            }
        m_points.push_back(p);
        m_cells[{cx, cy}].push_back(m_points.size() - 1);
        return m_points.size() - 1;
    }
    const CDPoint& operator[](std::size_t node) const { return m_points[node]; }

private:
    static constexpr double kCell = 2 * kTolerance;
    std::vector<CDPoint> m_points;
    std::map<std::pair<double, double>, std::vector<size_t>> m_cells;
};

// One outline with the nodes of its vertices and the nodes met on each edge, by parameter.
struct SplitRing {
    Ring points;
    std::vector<std::size_t> vertexNodes;
    std::vector<std::vector<std::pair<double, std::size_t>>> splits;

    std::size_t size() const { return points.size(); }
    const CDPoint& Start(std::size_t edge) const { return points[edge]; }
    const CDPoint& End(std::size_t edge) const { return points[(edge + 1) % points.size()]; }
    void Split(std::size_t edge, const CDPoint& p, std::size_t node)
    {
        splits[edge].emplace_back(ParameterOn(p, Start(edge), End(edge)), node);
    }
};

SplitRing Registered(const Ring& ring, Nodes& nodes)
{
    SplitRing split {Opened(ring), {}, {}};
    for (const CDPoint& p : split.points) split.vertexNodes.push_back(nodes.At(p));
    split.splits.resize(split.points.size());
    return split;
}

// Splits the edges of both outlines at every vertex of the other that lies on them and at every
// crossing.
void SplitAtMeetings(SplitRing& a, SplitRing& b, Nodes& nodes)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            const CDPoint &a0 = a.Start(i), &a1 = a.End(i), &b0 = b.Start(j), &b1 = b.End(j);
            if (!BoxesMeet(a0, a1, b0, b1)) continue;
            bool touching = false;
            for (std::size_t k : {j, (j + 1) % b.size()})
                if (OnEdge(b.points[k], a0, a1)) {
                    a.Split(i, b.points[k], b.vertexNodes[k]);
                    touching = true;
                }
            for (std::size_t k : {i, (i + 1) % a.size()})
                if (OnEdge(a.points[k], b0, b1)) {
                    b.Split(j, a.points[k], a.vertexNodes[k]);
                    touching = true;
                }
            // Edges that touch meet where they touch; a crossing computed there would land a hair off.
            CDPoint p;
            if (!touching && SegmentCrossPoint(p, CDRect(a0, a1), CDRect(b0, b1))) {
                const std::size_t node = nodes.At(p);
                a.Split(i, p, node);
                b.Split(j, p, node);
            }
        }
    }
}

// A piece of edge between two nodes, first < second, and how each outline runs along it: 1 from
// first to second, -1 the other way, 0 not at all.
struct Piece {
    std::size_t first, second;
    int along[2] = {0, 0};
};

void AddPieces(const SplitRing& ring, int which, std::vector<Piece>& pieces,
               std::map<std::pair<std::size_t, std::size_t>, std::size_t>& index)
{
    for (std::size_t edge = 0; edge < ring.size(); ++edge) {
        const std::size_t start = ring.vertexNodes[edge], end = ring.vertexNodes[(edge + 1) % ring.size()];
        std::vector<std::pair<double, std::size_t>> splits = ring.splits[edge];
        std::sort(splits.begin(), splits.end());
        std::vector<std::size_t> chain {start};
        for (const auto& [t, node] : splits)
            if (node != start && node != end && node != chain.back()) chain.push_back(node);
        if (end != chain.back()) chain.push_back(end);
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
            const std::size_t u = chain[k], v = chain[k + 1];
            const std::pair key {std::min(u, v), std::max(u, v)};
            auto [it, added] = index.try_emplace(key, pieces.size());
            if (added) pieces.push_back(Piece {key.first, key.second});
            pieces[it->second].along[which] += u < v ? 1 : -1;
        }
    }
}

// The counter-clockwise angle from the way back to the way on, in (0, 2 pi]: the smallest is the
// sharpest right turn.
double TurnFromBack(const CDPoint& at, const CDPoint& back, const CDPoint& on)
{
    const double bx = back.x - at.x, by = back.y - at.y, dx = on.x - at.x, dy = on.y - at.y;
    const double angle = std::atan2(bx * dy - by * dx, bx * dx + by * dy);
    return angle <= 0 ? angle + 2 * M_PI : angle;
}

// Even-odd with each edge taken as holding its lower end only, so that a ray through a vertex
// counts it once; for points off the outline.
bool Inside(const Ring& ring, const CDPoint& p)
{
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const CDPoint& a = ring[i];
        const CDPoint& b = ring[j];
        if ((a.y > p.y) == (b.y > p.y)) continue;
        if (p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// Drops every point where the outline goes straight on.
Ring Straightened(const Ring& loop)
{
    Ring points = loop;
    for (bool dropped = true; dropped && points.size() > 2;) {
        dropped = false;
        for (std::size_t i = 0; i < points.size() && points.size() > 2; ++i) {
            const CDPoint& prev = points[(i + points.size() - 1) % points.size()];
            const CDPoint& next = points[(i + 1) % points.size()];
            const CDPoint& p = points[i];
            const double cross = (p.x - prev.x) * (next.y - p.y) - (p.y - prev.y) * (next.x - p.x);
            const double dot = (p.x - prev.x) * (next.x - p.x) + (p.y - prev.y) * (next.y - p.y);
            if (cross == 0 && dot > 0) {
                points.erase(points.begin() + std::ptrdiff_t(i));
                dropped = true;
            }
        }
    }
    return points;
}

// Whether the open loop encloses an area wider than the tolerance.
bool HasArea(const Ring& loop)
{
    if (loop.size() < 3) return false;
    double twiceArea = 0, perimeter = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const CDPoint& p = loop[i];
        const CDPoint& q = loop[(i + 1) % loop.size()];
        twiceArea += p.x * q.y - q.x * p.y;
        perimeter += p.Distance(q);
    }
    return std::fabs(twiceArea) / 2 > kTolerance * perimeter;
}

}  // namespace

bool OutlinesTouch(const Ring& a, const Ring& b)
{
    const auto touches = [](const Ring& vertices, const Ring& edges) {
        for (const CDPoint& p : vertices)
            for (std::size_t j = 0; j + 1 < edges.size(); ++j)
                if (BoxesMeet(p, p, edges[j], edges[j + 1]) && OnEdge(p, edges[j], edges[j + 1])) return true;
        return false;
    };
    return touches(a, b) || touches(b, a);
}

std::vector<Ring> CommonArea(const Ring& a, const Ring& b)
{
    Nodes nodes;
    SplitRing rings[2] = {Registered(a, nodes), Registered(b, nodes)};
    if (rings[0].size() < 3 || rings[1].size() < 3) return {};
    SplitAtMeetings(rings[0], rings[1], nodes);
    std::vector<Piece> pieces;
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> index;
    AddPieces(rings[0], 0, pieces, index);
    AddPieces(rings[1], 1, pieces, index);

    // Each outline is clockwise, so its inside lies right of the way it runs. A piece off an outline
    // lies wholly inside it or wholly outside.
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    for (const Piece& piece : pieces) {
        const CDPoint& u = nodes[piece.first];
        const CDPoint& v = nodes[piece.second];
        bool right = true, left = true;
        for (int k = 0; k < 2; ++k) {
            if (piece.along[k] != 0) {
                right = right && piece.along[k] > 0;
                left = left && piece.along[k] < 0;
            } else {
                const bool inside = Inside(rings[k].points, CDPoint((u.x + v.x) / 2, (u.y + v.y) / 2));
                right = right && inside;
                left = left && inside;
            }
        }
        if (right != left) edges.push_back(right ? std::pair {piece.first, piece.second} : std::pair {piece.second, piece.first});
    }

    // The kept pieces have the common area on their right; at a node where outlines touch, the
    // sharpest right turn keeps each outline to itself.
    std::multimap<std::size_t, std::size_t> leaving;
    for (std::size_t e = 0; e < edges.size(); ++e) leaving.emplace(edges[e].first, e);
    std::vector<bool> used(edges.size(), false);
    std::vector<Ring> result;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) continue;
        used[start] = true;
        Ring loop {nodes[edges[start].first]};
        std::size_t current = start;
        bool closed = false;
        while (!closed) {
            const auto [from, at] = edges[current];
            std::optional<std::size_t> best;
            double bestTurn = 0;
            const auto [first, last] = leaving.equal_range(at);
            for (auto it = first; it != last; ++it) {
                if (used[it->second] && it->second != start) continue;
                const double turn = TurnFromBack(nodes[at], nodes[from], nodes[edges[it->second].second]);
                if (!best || turn < bestTurn) best = it->second, bestTurn = turn;
            }
            if (!best) break;
            if (*best == start) {
                closed = true;
                break;
            }
            used[*best] = true;
            loop.push_back(nodes[at]);
            current = *best;
        }
        if (!closed) continue;
        Ring outline = Straightened(loop);
        if (!HasArea(outline)) continue;
        outline.push_back(outline.front());
        result.push_back(std::move(outline));
    }
    return result;
}

}  // namespace overlay
