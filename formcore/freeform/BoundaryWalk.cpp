#include "BoundaryWalk.h"

#include <algorithm>
#include <cmath>

#include "KernelTolerance.h"

bool PointOnCurve(const dbCurve& curve, const WalkPoint& point, double* parameter)
{
    double t = 0.0;
    const double distance = cvDistPoint(&curve, point.data(), &t);
    if (parameter)
        *parameter = t;
    return distance >= 0.0 && distance < dbEps;
}

namespace {

bool SamePoint(const WalkPoint& a, const double* b)
{
    return std::fabs(a[0] - b[0]) <= dbEps && std::fabs(a[1] - b[1]) <= dbEps && std::fabs(a[2] - b[2]) <= dbEps;
}

OwnedCurve Copy(const dbCurve& curve)
{
    OwnedCurve copy;
    cv_CopyCurve(&curve, copy.get());
    return copy;
}

// The part of the curve after parameter t.
OwnedCurve After(const dbCurve& curve, double t)
{
    if (t <= dbEps)
        return Copy(curve);
    OwnedCurve before, after;
    cvDivide(&curve, t, before.get(), after.get());
    return after;
}

// The part of the curve before parameter t.
OwnedCurve Before(const dbCurve& curve, double t)
{
    if (t >= 1.0 - dbEps)
        return Copy(curve);
    OwnedCurve before, after;
    cvDivide(&curve, t, before.get(), after.get());
    return before;
}

// The piece of the curve from s to the point e further along it.
OwnedCurve Between(const dbCurve& curve, double s, const WalkPoint& e)
{
    OwnedCurve after = After(curve, s);
    double t = 1.0;
    PointOnCurve(*after.get(), e, &t);
    return Before(*after.get(), t);
}

// The closed chain unrolled over two laps: a position below n is on the first lap, from n on the wrap.
class Chain {
public:
    Chain(std::span<const dbCurve> curves, int first) : m_curves(curves), m_first(first) {}

    int Count() const { return int(m_curves.size()); }
    const dbCurve& At(int position) const { return m_curves[std::size_t((m_first + position) % Count())]; }
    bool Valid(int position) const { return position >= 0 && position < 2 * Count(); }

    // The first position from `from` on whose curve carries the point: the rest of from's lap, then only the
    // first curve of the next lap. -1 when none (or a second wrap would be needed).
    int Find(int from, const WalkPoint& point, double& parameter) const
    {
        const int lapEnd = (from / Count() + 1) * Count();
        for (int p = from; p < lapEnd; ++p)
            if (PointOnCurve(At(p), point, &parameter))
                return p;
        if (Valid(lapEnd) && PointOnCurve(At(lapEnd), point, &parameter))
            return lapEnd;
        return -1;
    }

private:
    std::span<const dbCurve> m_curves;
    int m_first;
};

}  // namespace

WalkPlan WalkBoundary(std::span<const WalkEdge> edges, std::span<const dbCurve> boundary, bool pickedOnly)
{
    WalkPlan plan;
    const auto firstKept = std::find_if(edges.begin(), edges.end(), [](const WalkEdge& e) { return !e.trimming; });
    if (firstKept == edges.end() || boundary.empty())
        return plan;
    std::vector<WalkEdge> loop(firstKept, edges.end());
    loop.insert(loop.end(), edges.begin(), firstKept);

    int firstCurve = -1;
    for (std::size_t c = 0; c < boundary.size() && firstCurve < 0; ++c)
        if (PointOnCurve(boundary[c], loop.front().start))
            firstCurve = int(c);
    if (firstCurve < 0)
        return plan;
    const Chain chain(boundary, firstCurve);
    int current = 0;

    // After an edge of the new boundary that ends where the current curve ends, the next curve is current.
    const auto advance = [&](const WalkPoint& end) {
        double last[3];
        cvEndPoint(&chain.At(current), last);
        if (SamePoint(end, last))
            ++current;
        return chain.Valid(current) || current == 2 * chain.Count();
    };

    for (std::size_t i = 0; i < loop.size(); ++i) {
        const WalkEdge& edge = loop[i];
        if (!edge.trimming || (pickedOnly && !edge.picked)) {
            plan.pieces.push_back(WalkPiece{edge.edge, OwnedCurve{}});
            if (edge.trimming)
                continue;
            if (!advance(edge.end))
                return plan;
            continue;
        }
        double s = 0.0;
        const int from = chain.Find(current, edge.start, s);
        if (from < 0)
            return plan;
        double e = 0.0;
        if (PointOnCurve(chain.At(from), edge.end, &e)) {
            plan.deleted.push_back(edge.edge);
            plan.pieces.push_back(WalkPiece{0, Between(chain.At(from), s, edge.end)});
            current = from;
            if (!advance(edge.end))
                return plan;
            continue;
        }
        // A run: this edge and the trimming edges that follow it.
        std::size_t last = i;
        while (last + 1 < loop.size() && loop[last + 1].trimming)
            ++last;
        bool anyPicked = false, allPicked = true;
        for (std::size_t k = i; k <= last; ++k) {
            anyPicked = anyPicked || loop[k].picked;
            allPicked = allPicked && loop[k].picked;
            plan.deleted.push_back(loop[k].edge);
        }
        if (pickedOnly && anyPicked && !allPicked) {
            plan.outcome = WalkPlan::Outcome::PartlyPicked;
            return plan;
        }
        const WalkPoint& t = loop[last].end;
        double tParameter = 0.0;
        int to = chain.Find(from, t, tParameter);
        if (to < 0)
            return plan;
        if (to == from && tParameter > s) {
            plan.pieces.push_back(WalkPiece{0, Between(chain.At(from), s, t)});
        } else {
            if (to == from)
                to += chain.Count();  // round the whole chain back to the same curve
            if (s < 1.0 - dbEps)
                plan.pieces.push_back(WalkPiece{0, After(chain.At(from), s)});
            for (int p = from + 1; p < to; ++p)
                plan.pieces.push_back(WalkPiece{0, Copy(chain.At(p))});
            if (tParameter > dbEps)
                plan.pieces.push_back(WalkPiece{0, Before(chain.At(to), tParameter)});
        }
        current = to;
        if (!chain.Valid(current) || !advance(t))
            return plan;
        i = last;
    }
    plan.outcome = WalkPlan::Outcome::Done;
    return plan;
}
