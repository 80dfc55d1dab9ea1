// Closed region finding: the loop of lines, arcs, circles, ellipses and free curves around a clicked point, built
// from trimmed copies.
#include "2D/CDR2D_DisplayList.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "EntityCrossings.h"
#include "2D/Geo2d.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kTolerance = 1e-6;

// An owner chain through an annotation or a hatching group keeps the entity off every boundary.
bool BoundsRegions(const CDR2D_Entity* pEntity)
{
    if (pEntity->GetColor() == 0) return false;
    const CDR2D_Layer* pLayer = pEntity->GetLayer();
    if (!pLayer || !pLayer->IsVisible()) return false;
    switch (pEntity->GetType()) {
    case DR2D_TYPE_LINE: case DR2D_TYPE_ARC: case DR2D_TYPE_ELLIPSE: case DR2D_TYPE_CURVE: break;
    default: return false;
    }
    for (const CDR2D_Group* pOwner = pEntity->GetOwnerGroup(); pOwner; pOwner = pOwner->GetOwnerGroup()) {
        const int type = pOwner->GetType();
        if (type == DR2D_TYPE_DIMENSION || type == DR2D_TYPE_LEADER || type == DR2D_TYPE_BALLOON) return false;
        if (type == DR2D_TYPE_GROUP && pOwner->GetGroupType() == CDR2D_Group::kHatchGroup) return false;
    }
    return true;
}

double Angle(double x, double y)
{
    const double a = std::atan2(y, x);
    return a < 0.0 ? a + kTwoPi : a;
}

// One piece of a boundary between two crossings: a segment, an arc counter-clockwise from a to b, or a stretch
// of an ellipse or free curve from position l0 to l1 along it (piece index plus parameter), followed through
// sampled points.
struct Edge {
    enum Kind { segment, arc, sampled };
    CDR2D_Entity* pSource;
    Kind kind;
    Geo2dPoint a, b, centre;
    double radius;
    int from, to;   // node indices of a and b
    double l0 = 0.0, l1 = 0.0;
    std::vector<Geo2dPoint> path;   // a to b
};

constexpr int kSamplesPerPiece = 32;

class RegionGraph {
public:
    void AddEntity(CDR2D_Entity* pEntity, const std::vector<CDR2D_Entity*>& others)
    {
        std::vector<Geo2dPoint> cuts;
        std::vector<double> positions;   // along the entity: piece index plus parameter
        for (CDR2D_Entity* pOther : others) {
            if (pOther == pEntity) continue;
            int piece[kMostEntityCrossings];
            double param[kMostEntityCrossings];
            Geo2dPoint points[kMostEntityCrossings];
            const int n = Geo2dCrossingsOfEntities(pEntity, pOther, piece, param, points);
            cuts.insert(cuts.end(), points, points + n);
            for (int i = 0; i < n; ++i) positions.push_back(piece[i] + param[i]);
        }
        if (pEntity->GetType() == DR2D_TYPE_LINE) AddLine(pEntity, cuts);
        else if (pEntity->GetType() == DR2D_TYPE_ARC) AddArc(static_cast<CDR2D_Arc*>(pEntity), cuts);
        else AddSampled(pEntity, positions);
    }

    // Takes away pieces that end where nothing else goes on, until none is left.
    void Prune()
    {
        for (bool changed = true; changed;) {
            changed = false;
            std::vector<int> degree(m_nodes.size(), 0);
            for (const Edge& e : m_edges) ++degree[e.from], ++degree[e.to];
            const auto dangling = [&](const Edge& e) { return degree[e.from] < 2 || degree[e.to] < 2; };
            const auto end = std::remove_if(m_edges.begin(), m_edges.end(), dangling);
            changed = end != m_edges.end();
            m_edges.erase(end, m_edges.end());
        }
    }

    // The loop with the point inside it, walked counter-clockwise from the nearest piece right of the point.
    std::vector<int> LoopAround(const Geo2dPoint& c) const
    {
        std::vector<std::pair<double, int>> hits;   // distance, half-edge going upward
        for (int i = 0; i < int(m_edges.size()); ++i) RightRayHits(i, c, hits);
        std::sort(hits.begin(), hits.end());
        for (const auto& hit : hits) {
            std::vector<int> loop = Walk(hit.second);
            if (!loop.empty() && Encloses(loop, c)) return loop;
        }
        return {};
    }

    // A live copy of the piece's entity trimmed to the piece, with a primitive of its own.
    CDR2D_Entity* Piece(int halfEdge) const
    {
        const Edge& e = m_edges[halfEdge / 2];
        CDR2D_Entity* pCopy = e.kind == Edge::sampled ? SampledPiece(e) : e.pSource->Clone();
        if (!pCopy) return nullptr;
        pCopy->SetOwnerGroup(nullptr);
        if (e.kind != Edge::sampled) {
            pCopy->SetStartPoint(&e.a, 0);
            pCopy->SetEndPoint(&e.b, 0);
        }
        pCopy->SetLive(1);
        pCopy->SetDisplayPrim(new CDR2D_DisplayPrim(pCopy));
        return pCopy;
    }

private:
    int Node(const Geo2dPoint& p)
    {
        for (int i = 0; i < int(m_nodes.size()); ++i)
            if (std::fabs(m_nodes[i].x - p.x) <= kTolerance && std::fabs(m_nodes[i].y - p.y) <= kTolerance) return i;
        m_nodes.push_back(p);
        return int(m_nodes.size()) - 1;
    }

    void AddLine(CDR2D_Entity* pLine, const std::vector<Geo2dPoint>& cuts)
    {
        Geo2dPoint s, e;
        pLine->GetStartPoint(&s);
        pLine->GetEndPoint(&e);
        const double dx = e.x - s.x, dy = e.y - s.y, length2 = dx * dx + dy * dy;
        if (length2 <= kTolerance * kTolerance) return;
        std::vector<std::pair<double, Geo2dPoint>> stops {{0.0, s}, {1.0, e}};
        for (const Geo2dPoint& p : cuts) stops.push_back({((p.x - s.x) * dx + (p.y - s.y) * dy) / length2, p});
        std::sort(stops.begin(), stops.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        for (size_t i = 1; i < stops.size(); ++i) {
            const int from = Node(stops[i - 1].second), to = Node(stops[i].second);
            if (from != to) m_edges.push_back({pLine, Edge::segment, m_nodes[from], m_nodes[to], {}, 0.0, from, to});
        }
    }

    void AddArc(CDR2D_Arc* pArc, const std::vector<Geo2dPoint>& cuts)
    {
        Geo2dPoint c, s, e;
        pArc->GetCenter(&c);
        pArc->GetStartPoint(&s);
        pArc->GetEndPoint(&e);
        const double r = pArc->GetRadius();
        const bool full = !pArc->IsArc();
        const double origin = full ? 0.0 : Angle(s.x - c.x, s.y - c.y);
        const auto along = [&](const Geo2dPoint& p) { return std::fmod(Angle(p.x - c.x, p.y - c.y) - origin + 2 * kTwoPi, kTwoPi); };
        std::vector<std::pair<double, Geo2dPoint>> stops;
        for (const Geo2dPoint& p : cuts) stops.push_back({along(p), p});
        if (!full) {
            stops.push_back({0.0, s});
            stops.push_back({along(e) < kTolerance ? kTwoPi : along(e), e});
        }
        std::sort(stops.begin(), stops.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        if (full && stops.empty()) {
            Geo2dPoint east {c.x + r, c.y, 0.0};
            stops.push_back({0.0, east});
        }
        if (full) stops.push_back({stops.front().first + kTwoPi, stops.front().second});
        for (size_t i = 1; i < stops.size(); ++i) {
            if (stops[i].first - stops[i - 1].first <= kTolerance) continue;
            const int from = Node(stops[i - 1].second), to = Node(stops[i].second);
            m_edges.push_back({pArc, Edge::arc, m_nodes[from], m_nodes[to], c, r, from, to});
        }
    }

    // The point at a position along the entity's curves (piece index plus parameter).
    static bool PointAt(const std::vector<dbCurve>& curves, double l, Geo2dPoint* pPoint)
    {
        const int n = int(curves.size());
        if (l > n + kTolerance) l -= n;   // round a full ellipse
        const int piece = std::clamp(int(std::floor(l)), 0, n - 1);
        return Geo2dCurvePosition(&curves[size_t(piece)], std::clamp(l - piece, 0.0, 1.0), pPoint) != 0;
    }

    // An ellipse or free curve cut at the positions of its crossings; a closed free curve also at its seam,
    // where its two ends meet.
    void AddSampled(CDR2D_Entity* pEntity, std::vector<double> stops)
    {
        const std::vector<dbCurve> curves = Geo2dCurvesOfEntity(pEntity);
        if (curves.empty()) return;
        const double end = double(curves.size());
        std::sort(stops.begin(), stops.end());
        // A full ellipse goes round from its first cut to the same cut; anything else runs from its start to its
        // end, a closed free curve meeting itself at its seam.
        const bool round = pEntity->GetType() == DR2D_TYPE_ELLIPSE && !static_cast<CDR2D_Ellipse*>(pEntity)->IsArc();
        if (round && !stops.empty()) {
            stops.push_back(stops.front() + end);
        } else {
            stops.insert(stops.begin(), 0.0);
            stops.push_back(end);
        }
        for (size_t i = 1; i < stops.size(); ++i) {
            if (stops[i] - stops[i - 1] <= kTolerance) continue;
            Edge edge {pEntity, Edge::sampled, {}, {}, {}, 0.0, 0, 0, stops[i - 1], stops[i], {}};
            const int steps = std::max(2, int(std::ceil((edge.l1 - edge.l0) * kSamplesPerPiece)));
            for (int k = 0; k <= steps; ++k) {
                Geo2dPoint p;
                if (PointAt(curves, edge.l0 + (edge.l1 - edge.l0) * k / steps, &p)) edge.path.push_back(p);
            }
            if (edge.path.size() < 2) continue;
            edge.from = Node(edge.path.front());
            edge.to = Node(edge.path.back());
            edge.a = m_nodes[size_t(edge.from)];
            edge.b = m_nodes[size_t(edge.to)];
            edge.path.front() = edge.a;
            edge.path.back() = edge.b;
            m_edges.push_back(std::move(edge));
        }
    }

    // The copy of an ellipse or free curve between the edge's positions: an ellipse by its new end directions
    // (whole when the edge goes all round), a free curve divided at both.
    static CDR2D_Entity* SampledPiece(const Edge& e)
    {
        CDR2D_Entity* pSource = e.pSource;
        const double end = double(Geo2dCurvesOfEntity(pSource).size());
        const bool whole = e.l1 - e.l0 >= end - kTolerance;
        CDR2D_Entity* pCopy = pSource->Clone();
        if (!pCopy || whole) return pCopy;
        if (pSource->GetType() == DR2D_TYPE_ELLIPSE) {
            pCopy->SetStartPoint(&e.a, 0);
            pCopy->SetEndPoint(&e.b, 0);
            return pCopy;
        }
        bool cut = true;
        if (e.l1 < end - kTolerance) cut = pCopy->Divide(e.l1, 0) != 0;
        double t = 0.0;
        if (cut && e.l0 > kTolerance) cut = pCopy->GetParameter(&e.a, &t) && pCopy->Divide(t, 1);
        if (cut) return pCopy;
        delete pCopy;
        return nullptr;
    }

    // Half-edge h runs along edge h / 2, forward when even. Directions where it leaves and arrives.
    Geo2dVector Leaving(int h) const { return Tangent(m_edges[h / 2], h % 2 == 0, h % 2); }
    Geo2dVector Arriving(int h) const { return Tangent(m_edges[h / 2], h % 2 != 0, h % 2); }
    int StartNode(int h) const { return h % 2 ? m_edges[h / 2].to : m_edges[h / 2].from; }
    int EndNode(int h) const { return h % 2 ? m_edges[h / 2].from : m_edges[h / 2].to; }

    // The direction along the edge at its start a or its end b.
    static Geo2dVector Tangent(const Edge& e, bool atStart, int backward)
    {
        const Geo2dPoint& p = atStart ? e.a : e.b;
        const double sign = backward ? -1.0 : 1.0;
        if (e.kind == Edge::arc) return {-(p.y - e.centre.y) * sign, (p.x - e.centre.x) * sign, 0.0};
        if (e.kind == Edge::sampled) {
            // The first or last sampled step.
            const Geo2dPoint& q = atStart ? e.path[0] : e.path[e.path.size() - 2];
            const Geo2dPoint& r = atStart ? e.path[1] : e.path.back();
            return {(r.x - q.x) * sign, (r.y - q.y) * sign, 0.0};
        }
        return {(e.b.x - e.a.x) * sign, (e.b.y - e.a.y) * sign, 0.0};
    }

    void RightRayHits(int i, const Geo2dPoint& c, std::vector<std::pair<double, int>>& hits) const
    {
        const Edge& e = m_edges[i];
        if (e.kind == Edge::sampled) {
            for (size_t k = 1; k < e.path.size(); ++k) {
                const Geo2dPoint& p = e.path[k - 1];
                const Geo2dPoint& q = e.path[k];
                if ((p.y > c.y) == (q.y > c.y)) continue;
                const double x = p.x + (c.y - p.y) * (q.x - p.x) / (q.y - p.y);
                if (x > c.x) hits.push_back({x - c.x, 2 * i + (q.y > p.y ? 0 : 1)});
            }
            return;
        }
        if (e.kind == Edge::segment) {
            if ((e.a.y > c.y) == (e.b.y > c.y)) return;
            const double x = e.a.x + (c.y - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y);
            if (x > c.x) hits.push_back({x - c.x, 2 * i + (e.b.y > e.a.y ? 0 : 1)});
            return;
        }
        const double dy = c.y - e.centre.y;
        if (std::fabs(dy) >= e.radius) return;
        const double start = Angle(e.a.x - e.centre.x, e.a.y - e.centre.y);
        double sweep = std::fmod(Angle(e.b.x - e.centre.x, e.b.y - e.centre.y) - start + kTwoPi, kTwoPi);
        if (sweep < kTolerance) sweep = kTwoPi;
        for (const double side : {-1.0, 1.0}) {
            const double dx = side * std::sqrt(e.radius * e.radius - dy * dy);
            const double x = e.centre.x + dx;
            if (x <= c.x || std::fmod(Angle(dx, dy) - start + kTwoPi, kTwoPi) > sweep) continue;
            hits.push_back({x - c.x, 2 * i + (dx > 0.0 ? 0 : 1)});
        }
    }

    // The face on the left of the half-edge: at each node the sharpest left turn; empty when it does not close.
    std::vector<int> Walk(int first) const
    {
        std::vector<int> loop {first};
        const int most = 2 * int(m_edges.size()) + 2;
        for (int h = first;;) {
            const Geo2dVector in = Arriving(h);
            const double back = Angle(-in.x, -in.y);
            int next = -1;
            double best = 0.0;
            for (int o = 0; o < 2 * int(m_edges.size()); ++o) {
                if (StartNode(o) != EndNode(h)) continue;
                const Geo2dVector out = Leaving(o);
                double turn = std::fmod(back - Angle(out.x, out.y) + 2 * kTwoPi, kTwoPi);
                if (turn < kTolerance) turn = kTwoPi;
                if (next < 0 || turn < best) next = o, best = turn;
            }
            if (next < 0) return {};
            if (next == first) return loop;
            if (int(loop.size()) >= most) return {};
            loop.push_back(next);
            h = next;
        }
    }

    // Counter-clockwise around the point: the outline sampled, its area positive and the point inside.
    bool Encloses(const std::vector<int>& loop, const Geo2dPoint& c) const
    {
        std::vector<Geo2dPoint> outline;
        for (const int h : loop) {
            const Edge& e = m_edges[h / 2];
            const Geo2dPoint& from = h % 2 ? e.b : e.a;
            if (e.kind == Edge::segment) {
                outline.push_back(from);
                continue;
            }
            if (e.kind == Edge::sampled) {
                if (h % 2)
                    outline.insert(outline.end(), e.path.rbegin(), e.path.rend() - 1);
                else
                    outline.insert(outline.end(), e.path.begin(), e.path.end() - 1);
                continue;
            }
            const double start = Angle(e.a.x - e.centre.x, e.a.y - e.centre.y);
            double sweep = std::fmod(Angle(e.b.x - e.centre.x, e.b.y - e.centre.y) - start + kTwoPi, kTwoPi);
            if (sweep < kTolerance) sweep = kTwoPi;
            constexpr int kSteps = 32;
            for (int k = 0; k < kSteps; ++k) {
                const double t = h % 2 ? 1.0 - double(k) / kSteps : double(k) / kSteps;
                const double a = start + sweep * t;
                outline.push_back({e.centre.x + e.radius * std::cos(a), e.centre.y + e.radius * std::sin(a), 0.0});
            }
        }
        double area = 0.0;
        bool inside = false;
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Geo2dPoint& p = outline[i];
            const Geo2dPoint& q = outline[j];
            area += q.x * p.y - p.x * q.y;
            if ((p.y > c.y) != (q.y > c.y) && c.x < q.x + (c.y - q.y) * (p.x - q.x) / (p.y - q.y)) inside = !inside;
        }
        return area > 0.0 && inside;
    }

    std::vector<Geo2dPoint> m_nodes;
    std::vector<Edge> m_edges;
};

}   // namespace

int CDR2D_DisplayList::FindRegion(int x, int y, std::vector<CDR2D_DisplayPrim*>& out) const
{
    std::vector<CDR2D_Entity*> candidates;
    for (CDR2D_DisplayPrim* pPrim : m_prims.Order()) {
        CDR2D_Entity* pEntity = pPrim ? pPrim->GetEntity() : nullptr;
        if (pEntity && BoundsRegions(pEntity)) candidates.push_back(pEntity);
    }
    if (candidates.empty()) return 0;
    CDR2D_DisplayPoint click;
    ScreenToWorld(x, y, &click);
    Geo2dPoint c;
    Geo2dFromDisplayPoint(c, click);

    RegionGraph graph;
    for (CDR2D_Entity* pEntity : candidates) graph.AddEntity(pEntity, candidates);
    graph.Prune();
    const std::vector<int> loop = graph.LoopAround(c);
    std::vector<CDR2D_DisplayPrim*> pieces;
    for (const int h : loop) {
        CDR2D_Entity* pPiece = graph.Piece(h);
        if (!pPiece) {
            for (CDR2D_DisplayPrim* pMade : pieces) delete pMade->GetEntity();   // each owns its primitive
            return 0;
        }
        pieces.push_back(pPiece->GetDisplayPrim());
    }
    out.insert(out.end(), pieces.begin(), pieces.end());
    return loop.empty() ? 0 : 1;
}
