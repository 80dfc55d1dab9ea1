/*
 * Finds where drawing entities cross by turning each entity into a list of curves and intersecting
 * the lists pair by pair with the geometry kit. One route keeps the crossing nearest a point, the
 * other collects the crossings in order along the first entity. Both go through Crossings, which
 * takes up and clears the kit's error state for each pair, so a failed pair counts as one that
 * does not cross.
 */
#include "EntityCrossings.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Entity.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Start value of the nearest search and its mark for nothing found: a crossing has to be closer
// than this to be taken.
constexpr double kFar = 1e16;

}  // namespace

std::vector<dbCurve> Geo2dCurvesOfEntity(CDR2D_Entity* pEntity)
{
    std::vector<dbCurve> curves;
    if (pEntity->GetType() == DR2D_TYPE_ELLIPSE) {
        auto* pEllipse = static_cast<CDR2D_Ellipse*>(pEntity);
        // The order matters: Geo2dCrossingsOfEntities reports positions in this list as piece
        // indices.
        for (int i = 0; i < pEllipse->GetPieceCount(); ++i) curves.push_back(*pEllipse->GetPartAt(i));
    } else if (dbCurve* pCurve = pEntity->GetCurve()) {
        curves.push_back(*pCurve);
    }
    return curves;
}

namespace {

// The parameters of the crossings of two curves on the first, both within their ends.
std::vector<double> Crossings(const dbCurve& a, const dbCurve& b)
{
    std::vector<double> params;
    ParamList ta {0, nullptr};
    ParamList tb {0, nullptr};
    const int found = crCurveCurve(&a, &b, &ta, &tb, 3);
    // The error test comes first so that it runs whatever found is. Without a usable result params
    // stays empty, and the lists are freed below on either outcome.
    if (!Geo2dTakeKitError() && found == 1) params.assign(ta.params, ta.params + ta.count);
    cr_FreeCvParam(&ta);
    cr_FreeCvParam(&tb);
    Geo2dClearKitError(0);
    return params;
}

}  // namespace

// Writes pOut only when a closer crossing turns up, so a result of 0 leaves it as it was. Of two
// crossings equally far away the one met first wins, because the comparison is strict.
int Geo2dNearestCrossingOfCurves(const std::vector<dbCurve>& curvesA, const std::vector<dbCurve>& curvesB,
                                 const Geo2dPoint& near, Geo2dPoint* pOut, bool bSkipSame)
{
    double best = kFar;
    for (const dbCurve& a : curvesA)
        for (const dbCurve& b : curvesB) {
            if (bSkipSame && Geo2dSameCurve(&a, &b)) continue;
            for (double t : Crossings(a, b)) {
                Geo2dPoint crossing;
                if (!Geo2dCurvePosition(&a, t, &crossing)) continue;
                const double d = Geo2dDistanceXY(&crossing, &near);
                if (d < best) {
                    best = d;
                    *pOut = crossing;
                }
            }
        }
    return best < kFar ? 1 : 0;
}

namespace {

// The pieces the crossings are counted on: a full circle in quarters, an open arc in halves.
std::vector<dbCvArc> ArcPieces(const CDR2D_Arc& arc)
{
    Geo2dPoint centre;
    arc.GetCenter(&centre);
    const double r = arc.GetRadius();
    std::vector<dbCvArc> pieces;
    if (!arc.IsArc()) {
        // The first corner is repeated at the end so that corner i + 1 exists for the last
        // quarter. With r = 2 and centre (5, 1), quarter 1 runs from (5, 3) to (3, 1).
        const double corners[5][2] = {{r, 0}, {0, r}, {-r, 0}, {0, -r}, {r, 0}};
        for (int i = 0; i < 4; ++i)
            pieces.push_back(dbCvArc {r, {centre.x, centre.y, 0}, {0, 0, 1}, {centre.x + corners[i][0], centre.y + corners[i][1], 0},
                                      {centre.x + corners[i + 1][0], centre.y + corners[i + 1][1], 0}});
        return pieces;
    }
    Geo2dPoint start, middle, end;
    arc.GetStartPoint(&start);
    arc.GetEndPoint(&end);
    arc.GetMidPoint(&middle);
    // Both halves use the same middle point, so parameter 1 of the first and parameter 0 of the
    // second are one place; the seam test in Geo2dCrossingsOfEntities relies on this.
    pieces.push_back(dbCvArc {r, {centre.x, centre.y, 0}, {0, 0, 1}, {start.x, start.y, 0}, {middle.x, middle.y, 0}});
    pieces.push_back(dbCvArc {r, {centre.x, centre.y, 0}, {0, 0, 1}, {middle.x, middle.y, 0}, {end.x, end.y, 0}});
    return pieces;
}

}  // namespace

int Geo2dNearestCrossing(CDR2D_Entity* pA, CDR2D_Entity* pB, Geo2dPoint near, Geo2dPoint* pOut)
{
    return Geo2dNearestCrossingOfCurves(Geo2dCurvesOfEntity(pA), Geo2dCurvesOfEntity(pB), near, pOut);
}

int Geo2dNearestCrossingTo(CDR2D_Entity* pA, CDR2D_Entity* pB, Geo2dPoint* pNear)
{
    // The search takes its point by reference and writes each closer crossing to pNear. Without
    // this copy the point measured from would move during the search.
    const Geo2dPoint near = *pNear;
    return Geo2dNearestCrossingOfCurves(Geo2dCurvesOfEntity(pA), Geo2dCurvesOfEntity(pB), near, pNear, true);
}

// The three output arrays run in parallel and need room for kMostEntityCrossings items each.
int Geo2dCrossingsOfEntities(CDR2D_Entity* pA, CDR2D_Entity* pB, int piece[], double param[], Geo2dPoint out[])
{
    std::vector<dbCvArc> arcs;
    std::vector<dbCurve> first;
    if (pA->GetType() == DR2D_TYPE_ARC) {
        arcs = ArcPieces(*static_cast<CDR2D_Arc*>(pA));
        // The curve is built over the arc's address, so arcs is filled before this loop and must
        // not grow or go away while first is in use.
        for (dbCvArc& arc : arcs) first.push_back(Geo2dCurveOver(dbCurveArc, &arc));
    } else {
        first = Geo2dCurvesOfEntity(pA);
    }
    const std::vector<dbCurve> second = Geo2dCurvesOfEntity(pB);
    struct Hit {
        int piece;
        double param;
    };
    std::vector<Hit> hits;
    // The limit applies to the raw hits, before repeats are dropped, so count can never pass the
    // size of the output arrays.
    for (int i = 0; i < int(first.size()); ++i)
        for (const dbCurve& b : second)
            for (double t : Crossings(first[i], b))
                if (hits.size() < size_t(kMostEntityCrossings)) hits.push_back(Hit {i, t});
    // Sorting puts repeats side by side, which is why comparing with the previous hit is enough
    // below.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& x, const Hit& y) { return x.piece != y.piece ? x.piece < y.piece : x.param < y.param; });
    int count = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        if (count > 0) {
            const Hit& before = hits[i - 1];
            const bool repeated = hits[i].piece == before.piece && std::fabs(hits[i].param - before.param) <= dbEps;
            // A crossing at the top of a full circle may come as parameter 1 on quarter 0 and
            // again as parameter 0 on quarter 1; the second is dropped.
            const bool seam = hits[i].piece == before.piece + 1 && hits[i].param <= dbEps && before.param >= 1.0 - dbEps;
            if (repeated || seam) continue;
        }
        // A hit whose position cannot be computed takes no slot, since count moves on only after
        // this.
        if (!Geo2dCurvePosition(&first[size_t(hits[i].piece)], hits[i].param, &out[count])) continue;
        piece[count] = hits[i].piece;
        param[count] = hits[i].param;
        ++count;
    }
    return count;
}
