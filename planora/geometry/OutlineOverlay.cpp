#include "OutlineOverlay.h"

#include "DRect.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

using planora::kTolerance;

namespace overlay {

namespace {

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

struct Box {
    CDPoint low, high;

    // Whether the box of the segment s-e meets this one, both widened as BoxesMeet widens them.
    bool Meets(const CDPoint& s, const CDPoint& e) const
    {
        const double margin = 2 * kTolerance;
        return std::min(s.x, e.x) <= high.x + margin && low.x <= std::max(s.x, e.x) + margin &&
               std::min(s.y, e.y) <= high.y + margin && low.y <= std::max(s.y, e.y) + margin;
    }
};

// The box about the first count points; coordinates not numbers are left out.
Box BoxOf(const Ring& points, std::size_t count)
{
    double left = HUGE_VAL, bottom = HUGE_VAL, right = -HUGE_VAL, top = -HUGE_VAL;
    for (std::size_t i = 0; i < count; ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        bottom = std::min(bottom, points[i].y);
        top = std::max(top, points[i].y);
    }
    return {CDPoint(left, bottom), CDPoint(right, top)};
}

// The points where the outlines' edges end and meet; a point within the tolerance of a node is
// that node. Of several such nodes it is the one first in a search of the nine cells, twice the
// tolerance wide, about the point's own: by x, then by y, then in the order the nodes came.
class Nodes {
public:
    explicit Nodes(std::size_t expected)
    {
        std::size_t slots = 16;
        while (slots < 2 * expected) slots *= 2;
        m_slots.assign(slots, kNone);
        m_points.reserve(expected);
    }

    std::size_t At(const CDPoint& p)
    {
        // A point not finite is no point's match: a difference from it is never below the tolerance.
        const bool finite = std::isfinite(p.x) && std::isfinite(p.y);
        if (finite) {
            // A match lies in the bucket of a corner of the square the tolerance spans about p.
            const std::int64_t xs[2] = {BucketOf(p.x - kTolerance), BucketOf(p.x + kTolerance)};
            const std::int64_t ys[2] = {BucketOf(p.y - kTolerance), BucketOf(p.y + kTolerance)};
            std::size_t found = kNone;
            int foundRank = 0;
            for (int i = 0; i < (xs[0] == xs[1] ? 1 : 2); ++i)
                for (int j = 0; j < (ys[0] == ys[1] ? 1 : 2); ++j)
                    for (std::size_t s = SlotOf(xs[i], ys[j]); m_slots[s] != kNone; s = Next(s)) {
                        const std::size_t node = m_slots[s];
                        if (m_points[node] != p) continue;
                        const int rank = SearchRank(m_points[node], p);
                        if (rank >= 0 && (found == kNone || std::pair {rank, node} < std::pair {foundRank, found}))
                            found = node, foundRank = rank;
                    }
            if (found != kNone) return found;
        }
        m_points.push_back(p);
        if (finite) Store(m_points.size() - 1);
        return m_points.size() - 1;
    }
    const CDPoint& operator[](std::size_t node) const { return m_points[node]; }
    std::size_t size() const { return m_points.size(); }

private:
    static constexpr std::size_t kNone = SIZE_MAX;

    // Where the cell of node q comes in the search about p, 0 to 8; -1 beyond the nine cells.
    static int SearchRank(const CDPoint& q, const CDPoint& p)
    {
        const auto step = [](double node, double at) {
            const double cell = std::floor(node / (2 * kTolerance)), own = std::floor(at / (2 * kTolerance));
            for (int d = -1; d <= 1; ++d)
                if (cell == own + d) return d + 1;
            return -1;
        };
        const int x = step(q.x, p.x), y = step(q.y, p.y);
        return x < 0 || y < 0 ? -1 : 3 * x + y;
    }

    // Buckets 2^-16 wide (the one about 0 twice that, the outermost unbounded): far wider than the
    // square the tolerance spans, so that it meets at most two a side and mostly one.
    static std::int64_t BucketOf(double value)
    {
        static_assert(0x1p-16 > 4 * kTolerance);
        return std::int64_t(std::clamp(value * 0x1p16, -0x1p62, 0x1p62));
    }

    std::size_t SlotOf(std::int64_t x, std::int64_t y) const
    {
        std::uint64_t h = (std::uint64_t(x) * 0x9E3779B97F4A7C15u ^ std::uint64_t(y)) * 0xC2B2AE3D27D4EB4Fu;
        return (h ^ (h >> 29)) & (m_slots.size() - 1);
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }

    // Enters the node under its bucket, the table kept at most half full. A slot holds a node; a
    // search goes on from its bucket's slot to the first empty one.
    void Store(std::size_t node)
    {
        if (2 * ++m_stored > m_slots.size()) {
            std::vector<std::size_t> old(2 * m_slots.size(), kNone);
            old.swap(m_slots);
            for (std::size_t stored : old)
                if (stored != kNone) Insert(stored);
        }
        Insert(node);
    }

    void Insert(std::size_t node)
    {
        std::size_t s = SlotOf(BucketOf(m_points[node].x), BucketOf(m_points[node].y));
        while (m_slots[s] != kNone) s = Next(s);
        m_slots[s] = node;
    }

    std::vector<CDPoint> m_points;
    std::vector<std::size_t> m_slots;
    std::size_t m_stored = 0;
};

// A node met on an edge, where its foot falls along the edge.
struct EdgeSplit {
    std::size_t edge;
    double along;
    std::size_t node;

    // By edge, then along it, then by node. An edge too long to square gives a NaN along, placed
    // after every number so that the order stays strict.
    bool operator<(const EdgeSplit& other) const
    {
        if (edge != other.edge) return edge < other.edge;
        const bool nan = std::isnan(along), otherNan = std::isnan(other.along);
        if (nan != otherNan) return otherNan;
        if (!nan && along != other.along) return along < other.along;
        return node < other.node;
    }
};

// One outline without its closing point, with the nodes of its vertices and the nodes met on its
// edges.
struct SplitRing {
    const Ring& points;
    std::size_t count;
    std::vector<std::size_t> vertexNodes;
    std::vector<EdgeSplit> splits;

    std::size_t size() const { return count; }
    std::size_t After(std::size_t vertex) const { return vertex + 1 == count ? 0 : vertex + 1; }
    const CDPoint& Start(std::size_t edge) const { return points[edge]; }
    const CDPoint& End(std::size_t edge) const { return points[After(edge)]; }
    void Split(std::size_t edge, const CDPoint& p, std::size_t node)
    {
        splits.push_back({edge, ParameterOn(p, Start(edge), End(edge)), node});
    }
};

SplitRing Registered(const Ring& ring, Nodes& nodes)
{
    const bool closed = ring.size() > 1 && SamePoint(ring.front(), ring.back());
    SplitRing split {ring, ring.size() - (closed ? 1 : 0), {}, {}};
    split.vertexNodes.reserve(split.count);
    for (std::size_t i = 0; i < split.count; ++i) split.vertexNodes.push_back(nodes.At(ring[i]));
    return split;
}

// Splits the edges of both outlines at every vertex of the other that lies on them and at every
// crossing.
void SplitAtMeetings(SplitRing& a, SplitRing& b, Nodes& nodes)
{
    const auto edgesMeeting = [](const SplitRing& ring, const Box& box) {
        std::vector<std::size_t> edges;
        for (std::size_t i = 0; i < ring.size(); ++i)
            if (box.Meets(ring.Start(i), ring.End(i))) edges.push_back(i);
        return edges;
    };
    const std::vector<std::size_t> edgesA = edgesMeeting(a, BoxOf(b.points, b.size()));
    const std::vector<std::size_t> edgesB = edgesMeeting(b, BoxOf(a.points, a.size()));
    for (std::size_t i : edgesA) {
        for (std::size_t j : edgesB) {
            const CDPoint &a0 = a.Start(i), &a1 = a.End(i), &b0 = b.Start(j), &b1 = b.End(j);
            if (!BoxesMeet(a0, a1, b0, b1)) continue;
            bool touching = false;
            for (std::size_t k : {j, b.After(j)})
                if (OnEdge(b.points[k], a0, a1)) {
                    a.Split(i, b.points[k], b.vertexNodes[k]);
                    touching = true;
                }
            for (std::size_t k : {i, a.After(i)})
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

constexpr std::size_t kNoPiece = SIZE_MAX;

// The pieces between nodes, each once, found again through the pieces from its first node.
class Pieces {
public:
    Pieces(std::size_t nodes, std::size_t expected) : m_firstFrom(nodes, kNoPiece)
    {
        m_pieces.reserve(expected);
        m_nextFrom.reserve(expected);
    }

    // The piece between nodes u and v, added when new.
    Piece& Between(std::size_t u, std::size_t v)
    {
        const std::size_t first = std::min(u, v), second = std::max(u, v);
        for (std::size_t p = m_firstFrom[first]; p != kNoPiece; p = m_nextFrom[p])
            if (m_pieces[p].second == second) return m_pieces[p];
        m_nextFrom.push_back(m_firstFrom[first]);
        m_firstFrom[first] = m_pieces.size();
        return m_pieces.emplace_back(Piece {first, second});
    }
    const std::vector<Piece>& All() const { return m_pieces; }

private:
    std::vector<Piece> m_pieces;
    std::vector<std::size_t> m_firstFrom;   // by node: the last piece added from it
    std::vector<std::size_t> m_nextFrom;    // by piece: the piece added before it from its first node
};

void AddPieces(SplitRing& ring, int which, Pieces& pieces)
{
    std::sort(ring.splits.begin(), ring.splits.end());
    const auto add = [&](std::size_t u, std::size_t v) { pieces.Between(u, v).along[which] += u < v ? 1 : -1; };
    auto split = ring.splits.cbegin();
    for (std::size_t edge = 0; edge < ring.size(); ++edge) {
        const std::size_t start = ring.vertexNodes[edge], end = ring.vertexNodes[ring.After(edge)];
        std::size_t last = start;
        for (; split != ring.splits.cend() && split->edge == edge; ++split) {
            if (split->node == start || split->node == end || split->node == last) continue;
            add(last, split->node);
            last = split->node;
        }
        if (end != last) add(last, end);
    }
}

// The kept edges that leave each node, in the order of the edges: a table of edge numbers with
// the range of each node.
class Leaving {
public:
    Leaving(const std::vector<std::pair<std::size_t, std::size_t>>& edges, std::size_t nodes) : m_start(nodes + 1, 0)
    {
        for (const auto& edge : edges) ++m_start[edge.first + 1];
        for (std::size_t n = 0; n < nodes; ++n) m_start[n + 1] += m_start[n];
        m_edges.resize(edges.size());
        std::vector<std::size_t> filled(m_start.begin(), m_start.end() - 1);
        for (std::size_t e = 0; e < edges.size(); ++e) m_edges[filled[edges[e].first]++] = e;
    }
    // The edges leaving the node, as [begin, end).
    std::pair<const std::size_t*, const std::size_t*> From(std::size_t node) const
    {
        return {m_edges.data() + m_start[node], m_edges.data() + m_start[node + 1]};
    }

private:
    std::vector<std::size_t> m_start;
    std::vector<std::size_t> m_edges;
};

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
bool Inside(const SplitRing& ring, const CDPoint& p)
{
    bool inside = false;
    bool bAbove = ring.points[ring.size() - 1].y > p.y;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const CDPoint& a = ring.points[i];
        const bool aAbove = a.y > p.y;
        if (aAbove != bAbove) {
            const CDPoint& b = ring.points[j];
            if (p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        }
        bAbove = aAbove;
    }
    return inside;
}

// Drops every point where the outline goes straight on.
Ring Straightened(Ring points)
{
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
    // Only the vertices in the box of the edges and the edges that meet the box of the vertices.
    const auto touches = [](const Ring& vertices, const Box& aroundVertices, const Ring& edges, const Box& aroundEdges) {
        std::vector<std::size_t> near;
        for (std::size_t j = 0; j + 1 < edges.size(); ++j)
            if (aroundVertices.Meets(edges[j], edges[j + 1])) near.push_back(j);
        for (const CDPoint& p : vertices) {
            if (!aroundEdges.Meets(p, p)) continue;
            for (std::size_t j : near)
                if (BoxesMeet(p, p, edges[j], edges[j + 1]) && OnEdge(p, edges[j], edges[j + 1])) return true;
        }
        return false;
    };
    const Box aroundA = BoxOf(a, a.size()), aroundB = BoxOf(b, b.size());
    return touches(a, aroundA, b, aroundB) || touches(b, aroundB, a, aroundA);
}

std::vector<Ring> CommonArea(const Ring& a, const Ring& b)
{
    Nodes nodes(a.size() + b.size());
    SplitRing rings[2] = {Registered(a, nodes), Registered(b, nodes)};
    if (rings[0].size() < 3 || rings[1].size() < 3) return {};
    SplitAtMeetings(rings[0], rings[1], nodes);
    Pieces pieces(nodes.size(), nodes.size() + rings[0].splits.size() + rings[1].splits.size());
    AddPieces(rings[0], 0, pieces);
    AddPieces(rings[1], 1, pieces);

    // Each outline is clockwise, so its inside lies right of the way it runs. A piece off an outline
    // lies wholly inside it or wholly outside.
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    edges.reserve(pieces.All().size());
    for (const Piece& piece : pieces.All()) {
        const CDPoint& u = nodes[piece.first];
        const CDPoint& v = nodes[piece.second];
        bool right = true, left = true;
        for (int k = 0; k < 2; ++k) {
            if (piece.along[k] != 0) {
                right = right && piece.along[k] > 0;
                left = left && piece.along[k] < 0;
            } else {
                const bool inside = Inside(rings[k], CDPoint((u.x + v.x) / 2, (u.y + v.y) / 2));
                right = right && inside;
                left = left && inside;
            }
        }
        if (right != left) edges.push_back(right ? std::pair {piece.first, piece.second} : std::pair {piece.second, piece.first});
    }

    // The kept pieces have the common area on their right; at a node where outlines touch, the
    // sharpest right turn keeps each outline to itself.
    const Leaving leaving(edges, nodes.size());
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
            const auto [first, last] = leaving.From(at);
            const auto open = [&](std::size_t e) { return !used[e] || e == start; };
            const bool choice = std::count_if(first, last, open) > 1;
            std::optional<std::size_t> best;
            double bestTurn = 0;
            for (const std::size_t* e = first; e != last; ++e) {
                if (!open(*e)) continue;
                const double turn = choice ? TurnFromBack(nodes[at], nodes[from], nodes[edges[*e].second]) : 0;
                if (!best || turn < bestTurn) best = *e, bestTurn = turn;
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
        Ring outline = Straightened(std::move(loop));
        if (!HasArea(outline)) continue;
        outline.push_back(outline.front());
        result.push_back(std::move(outline));
    }
    return result;
}

}  // namespace overlay
