/*
 * Works out the order and direction in which edges form one chain, from coordinates alone and
 * without calling the kit. ChainEdgeEnds builds a Chainer for a single Run, which seeds the chain
 * with the first edge, extends it forward until it closes, fails or finds no edge, and then
 * extends it backward under the same limits. The reached points, kept in chain order, show both a
 * closing and a forbidden return.
 */
#include "EdgeChaining.h"

#include <cmath>
#include <deque>

namespace {

bool Coincide(const Point3& a, const Point3& b, double eps)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > eps)
            return false;
    return true;
}

class Chainer {
public:
    Chainer(const std::vector<EdgeEnds>& edges, double eps)
        : m_edges(edges), m_eps(eps), m_chained(edges.size(), false)
    {
    }

    EdgeChainOrder Run()
    {
        EdgeChainOrder order;
        if (m_edges.empty())
            return order;
        m_links.push_back({0, true});
        m_chained[0] = true;
        m_start = m_edges[0].first;
        m_end = m_edges[0].second;
        m_reached.push_back(m_end);
        // A first edge whose ends coincide is already a closed chain, so neither loop runs and any
        // further edge makes the result empty.
        m_closed = Coincide(m_start, m_end, m_eps);
        while (!m_closed && ExtendForward()) {
        }
        while (!m_failed && !m_closed && ExtendBackward()) {
        }
        // The links move into the result only here, so a failed or partial chain comes back empty
        // and not closed.
        if (m_failed || m_links.size() != m_edges.size())
            return order;
        order.links.assign(m_links.begin(), m_links.end());
        order.closed = m_closed;
        return order;
    }

private:
    // The first edge not yet chained, from the second pick on, with an end on the point; -1 for none.
    int Touching(const Point3& point, bool& atFirst) const
    {
        for (std::size_t k = 1; k < m_edges.size(); ++k) {
            if (m_chained[k])
                continue;
            // The first vertex is tested before the second, so an edge with both ends on the point
            // counts as entered at its first.
            if (Coincide(m_edges[k].first, point, m_eps)) {
                atFirst = true;
                return int(k);
            }
            if (Coincide(m_edges[k].second, point, m_eps)) {
                atFirst = false;
                return int(k);
            }
        }
        return -1;
    }

    bool Reached(const Point3& point, std::size_t from, std::size_t to) const
    {
        for (std::size_t i = from; i < to; ++i)
            if (Coincide(m_reached[i], point, m_eps))
                return true;
        return false;
    }

    bool ExtendForward()
    {
        bool atFirst = false;
        const int k = Touching(m_end, atFirst);
        if (k < 0)
            return false;
        const Point3 next = atFirst ? m_edges[k].second : m_edges[k].first;
        // The chain's start is not among the reached points, so closing on it passes. With A-B,
        // B-C and C-B, the third edge returns to B and fails the chain.
        if (Reached(next, 0, m_reached.size())) {
            m_failed = true;
            return false;
        }
        m_links.push_back({k, atFirst});
        m_chained[k] = true;
        m_reached.push_back(next);
        m_end = next;
        m_closed = Coincide(m_start, m_end, m_eps);
        return true;
    }

    // Puts an edge in front, entered at its end away from the start; it may close the chain on the chain's end.
    bool ExtendBackward()
    {
        bool onStartAtFirst = false;
        const int k = Touching(m_start, onStartAtFirst);
        if (k < 0)
            return false;
        const Point3 next = onStartAtFirst ? m_edges[k].second : m_edges[k].first;
        const bool closes = Coincide(next, m_reached.back(), m_eps);
        // The range stops before the last point, the chain's end, where closing is allowed. With
        // A-B, B-C and D-A, D goes in front; a further edge C-D would have been taken by the
        // forward run.
        if (Reached(next, 0, m_reached.size() - 1)) {
            m_failed = true;
            return false;
        }
        m_links.push_front({k, !onStartAtFirst});
        m_chained[k] = true;
        // Added at the front so that the chain's end stays at the back, where the closing test
        // looks for it.
        m_reached.push_front(next);
        m_start = next;
        m_closed = closes;
        return true;
    }

    // Held by reference: the caller's edges must outlive the Chainer.
    const std::vector<EdgeEnds>& m_edges;
    double m_eps;
    std::vector<bool> m_chained;
    std::deque<ChainLink> m_links;
    std::deque<Point3> m_reached;
    Point3 m_start{};
    Point3 m_end{};
    bool m_closed = false;
    bool m_failed = false;
};

}  // namespace

EdgeChainOrder ChainEdgeEnds(const std::vector<EdgeEnds>& edges, double eps)
{
    return Chainer(edges, eps).Run();
}
