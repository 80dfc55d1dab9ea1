/*
 * Joins entity ends that lie close together and merges two entities of one type into one.
 * JointEntityEnds replaces the entities by copies, collects for each copy the nearby ends of later
 * copies and lets JointEnd settle where they meet, then commits all copies. MergeTwoEntities
 * builds one merged copy of the first entity from the paired ends, commits it and erases both
 * originals. The operation functions wrap this work in one undo step and update the view.
 */
#include "JointMerge.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "Collections.h"
#include "CuttingPieces.h"
#include "EntityCrossings.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"
#include "SmallDialogs2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kFar = 1e16;

// The length limits how far an end may move when free moves are off. A type not listed gets 0 and
// so could hardly move at all.
double LengthOf(CDR2D_Entity* pEntity)
{
    switch (pEntity->GetType()) {
    case DR2D_TYPE_LINE: return static_cast<CDR2D_Line*>(pEntity)->GetLength();
    case DR2D_TYPE_ARC: return static_cast<CDR2D_Arc*>(pEntity)->GetLength();
    case DR2D_TYPE_ELLIPSE: return static_cast<CDR2D_Ellipse*>(pEntity)->GetLength();
    case DR2D_TYPE_CURVE: return static_cast<CDR2D_Curve*>(pEntity)->GetLength();
    default: return 0.0;
    }
}

Geo2dPoint EndOf(CDR2D_Entity* pEntity, int side)
{
    Geo2dPoint p {};
    if (side == 0)
        pEntity->GetStartPoint(&p);
    else
        pEntity->GetEndPoint(&p);
    return p;
}

// Free curves are not counted as curved: like lines, their ends may be pulled to a joint, while
// arcs and ellipses are moved to crossings.
bool IsCurved(CDR2D_Entity* pEntity)
{
    return pEntity->GetType() == DR2D_TYPE_ARC || pEntity->GetType() == DR2D_TYPE_ELLIPSE;
}

struct Candidate {
    CDR2D_Entity* pEntity;
    // Measured before any joining, so the limit does not change as ends move.
    double length;
    int side;   // the candidate's end that touches: 0 start, 1 end
};

void MoveEnd(CDR2D_Entity* pEntity, int side, const Geo2dPoint& point)
{
    if (side == 0)
        pEntity->SetStartPoint(&point, 0);
    else
        pEntity->SetEndPoint(&point, 0);
}

// One end of A settled with the ends that touch it (the start-touching ones listed first).
int JointEnd(CDR2D_Entity* pA, double length, const std::vector<Candidate>& candidates, int side, int bFreeMove)
{
    if (candidates.empty()) return 0;
    // kCrossing moves A to a crossing, kAverage to the mean of the touching ends, and kKeep leaves
    // A's end in place.
    enum Mode { kCrossing, kAverage, kKeep };
    const int type = pA->GetType();
    // Only the first candidate on the given side is looked at. If that is a line, an arc further
    // down on the same side is not found.
    const auto firstOf = [&](int touching, int kind) -> CDR2D_Entity* {
        for (const Candidate& c : candidates)
            if (c.side == touching) return c.pEntity->GetType() == kind ? c.pEntity : nullptr;
        return nullptr;
    };
    CDR2D_Entity* pPartner = nullptr;
    Mode mode = kAverage;
    if (candidates.size() == 1) {
        pPartner = candidates[0].pEntity;
        mode = kCrossing;
    } else if (type == DR2D_TYPE_ELLIPSE || type == DR2D_TYPE_ARC) {
        // With several candidates, an arc looks for another arc first and then for an ellipse, an
        // ellipse only for an ellipse; start-touching ones go before end-touching ones. Without a
        // partner a curved A stays put.
        for (int kind : {type, int(DR2D_TYPE_ELLIPSE)}) {
            if (!pPartner) pPartner = firstOf(0, kind);
            if (!pPartner) pPartner = firstOf(1, kind);
            if (type == DR2D_TYPE_ELLIPSE) break;
        }
        mode = pPartner ? kCrossing : kKeep;
    }
    const Geo2dPoint m = EndOf(pA, side);
    const Geo2dPoint other = EndOf(pA, 1 - side);
    Geo2dPoint joint = m;
    // Starting point for the next nearest-crossing search; it follows the joint as crossings are
    // found.
    Geo2dPoint lastCrossing = m;
    if (mode == kCrossing) {
        Geo2dPoint x = m;
        // A crossing at A's other end is refused, since moving there would bring both ends of A
        // together.
        if (Geo2dNearestCrossingTo(pA, pPartner, &x) && !Geo2dSamePoint(&x, &other)) {
            joint = x;
            lastCrossing = x;
            // A does not move further than its own length: with a length of 10 and a crossing 12
            // away its end stays.
            if (!bFreeMove && Geo2dDistanceXY(&m, &x) > length) mode = kKeep;
        } else {
            // A single partner without a usable crossing falls back to the average, but the next
            // line overrides this for arcs and ellipses.
            if (candidates.size() == 1) mode = kAverage;
            if (IsCurved(pA)) mode = kKeep;
        }
    }
    if (mode == kAverage) {
        // A's own end counts as well, hence the divisor of candidates plus one. Ends at (0,0),
        // (3,0) and (0,3) meet at (1,1).
        double sx = m.x, sy = m.y;
        for (const Candidate& c : candidates) {
            const Geo2dPoint p = EndOf(c.pEntity, c.side);
            sx += p.x;
            sy += p.y;
        }
        const double n = double(candidates.size() + 1);
        joint = {sx / n, sy / n, 0};
    }
    bool bMoved = false;
    for (const Candidate& c : candidates) {
        const Geo2dPoint touching = EndOf(c.pEntity, c.side);
        if (!IsCurved(c.pEntity)) {
            if (bFreeMove || Geo2dDistanceXY(&touching, &joint) <= c.length) {
                MoveEnd(c.pEntity, c.side, joint);
                bMoved = true;
            }
            continue;
        }
        // Each curved candidate gets its own crossing with A, searched from the last one found.
        Geo2dPoint x = lastCrossing;
        const bool bCrosses = Geo2dNearestCrossingTo(pA, c.pEntity, &x) && !Geo2dSamePoint(&x, &other);
        // The partner's crossing is already the joint. A candidate that does not cross A can only
        // follow a joint that is itself a crossing.
        if (c.pEntity == pPartner || !bCrosses) {
            if (mode == kCrossing) {
                MoveEnd(c.pEntity, c.side, joint);
                bMoved = true;
            }
        } else if (bFreeMove || Geo2dDistanceXY(&touching, &x) <= c.length) {
            // This crossing becomes the joint for A and for the candidates still to come, even if
            // A was to stay until now.
            mode = kCrossing;
            joint = x;
            lastCrossing = x;
            MoveEnd(c.pEntity, c.side, joint);
            bMoved = true;
        }
    }
    if (mode == kKeep) return 1;
    // If no candidate could reach the joint, A stays too, rather than moving alone.
    if (!bFreeMove && !bMoved) return 0;
    MoveEnd(pA, side, joint);
    return 1;
}

// The ends of the two entities paired in the order (S1, S2), (S1, E2), (E1, S2), (E1, E2).
struct EndPairs {
    Geo2dPoint s1, e1, s2, e2;
    // Pair 3 - i holds the two ends that pair i leaves over: 1 is (S1, E2) and 2 is (E1, S2).
    Geo2dPoint first(int i) const { return i < 2 ? s1 : e1; }
    Geo2dPoint second(int i) const { return i % 2 == 0 ? s2 : e2; }
    double distance(int i) const
    {
        const Geo2dPoint a = first(i), b = second(i);
        return Geo2dDistanceXY(&a, &b);
    }
    int Closest() const
    {
        // Remains -1 if no distance is below kFar, so callers test for a negative index. On a tie
        // the lower index wins.
        int best = -1;
        double bestDistance = kFar;
        for (int i = 0; i < 4; ++i)
            if (distance(i) < bestDistance) {
                bestDistance = distance(i);
                best = i;
            }
        return best;
    }
};

CDR2D_Entity* MergedLines(CDR2D_Entity* pFirst, const EndPairs& ends)
{
    // The merged line spans the two ends farthest apart. Lines from 0 to 4 and 6 to 10 on one axis
    // give distances 6, 10, 2 and 6, so the result runs from 0 to 10.
    int best = 0;
    double farthest = ends.distance(0);
    bool bAllEqual = true;
    for (int i = 1; i < 4; ++i) {
        const double d = ends.distance(i);
        if (d > farthest || farthest - d > 1e-6) bAllEqual = false;
        if (d > farthest) {
            farthest = d;
            best = i;
        }
    }
    // No pair stands out, as with the two diagonals of a square, where all four distances are one
    // side long.
    if (bAllEqual) return nullptr;
    const Geo2dPoint a = ends.first(best), b = ends.second(best);
    const double start[2] = {a.x, a.y}, end[2] = {b.x, b.y};
    return MovedEndsCopy(*pFirst, start, end);
}

CDR2D_Entity* ArcCopy(CDR2D_Entity* pFirst, const Geo2dPoint& start, const Geo2dPoint& end)
{
    const double s[2] = {start.x, start.y}, e[2] = {end.x, end.y};
    return MovedEndsCopy(*pFirst, s, e);
}

CDR2D_Entity* MergedConcentricArcs(CDR2D_Arc* pFirst, const Geo2dPoint& centre, const EndPairs& ends)
{
    const auto angle = [&](const Geo2dPoint& p) { return Geo2dAngleOfLine(&centre, &p); };
    // Angles are unrolled so that they can be compared: the first arc runs from v to u, the second
    // from W to B, with W never below v.
    const double v = angle(ends.s1);
    double u = angle(ends.e1);
    if (u < v) u += kTwoPi;
    const double w = angle(ends.s2);
    double t = angle(ends.e2);
    if (t < w) t += kTwoPi;
    const double B = v <= w ? t : t + kTwoPi;
    const double W = v <= w ? w : w + kTwoPi;
    // True if the second arc ends before the first one begins again a turn later.
    const bool bFits = B - v <= kTwoPi;
    // The first arc reaches the second: 0 to 90 and 60 to 180 degrees give 0 to 180. If the second
    // also runs on past the first's start, the circle is closed, with one point as start and end.
    if (u >= W) return bFits ? ArcCopy(pFirst, ends.s1, ends.e2) : ArcCopy(pFirst, ends.s1, ends.s1);
    if (bFits) {
        // The arcs are apart, and the smaller gap is filled. For 0 to 90 and 120 to 200 the gaps
        // are 30 and 160, so the result is 0 to 200; with 300 to 340 as the second arc it is 300
        // to 90.
        const double gapAfterFirst = W - u;
        const double gapAfterSecond = v + kTwoPi - B;
        return gapAfterFirst <= gapAfterSecond ? ArcCopy(pFirst, ends.s1, ends.e2) : ArcCopy(pFirst, ends.s2, ends.e1);
    }
    // The second arc overlaps the first one's start. If it passes the first one's end as well, it
    // contains the whole first arc and is kept as it is: 200 to 100 around 0 to 90. Otherwise 200
    // to 30 with 0 to 90 gives 200 to 90.
    if (B - u > kTwoPi) return ArcCopy(pFirst, ends.s2, ends.e2);
    return ArcCopy(pFirst, ends.s2, ends.e1);
}

CDR2D_Entity* MergedArcs(CDR2D_Arc* pFirst, CDR2D_Arc* pSecond, const EndPairs& ends)
{
    Geo2dPoint c1, c2;
    pFirst->GetCenter(&c1);
    pSecond->GetCenter(&c2);
    const bool bSameCircle = Geo2dSamePoint(&c1, &c2) && std::fabs(pFirst->GetRadius() - pSecond->GetRadius()) <= 1e-6;
    if (bSameCircle) return MergedConcentricArcs(pFirst, c1, ends);
    const int closest = ends.Closest();
    if (closest < 0) return nullptr;
    // Arcs that touch at both pairs of ends leave no free ends for a merged arc.
    if (ends.distance(closest) <= dbEps && ends.distance(3 - closest) <= dbEps) return nullptr;
    const Geo2dPoint j1 = ends.first(closest), j2 = ends.second(closest);
    // The free ends are those not in the closest pair. Two arcs are tried between them, one
    // through each end of that pair.
    Geo2dPoint f1 = closest < 2 ? ends.e1 : ends.s1;
    Geo2dPoint f2 = closest % 2 == 0 ? ends.e2 : ends.s2;
    Geo2dPoint centres[2];
    double radii[2];
    int senses[2];
    for (int i = 0; i < 2; ++i) {
        const Geo2dPoint& middle = i == 0 ? j1 : j2;
        double points[3][3] = {{f1.x, f1.y, 0}, {middle.x, middle.y, 0}, {f2.x, f2.y, 0}};
        if (!Geo2dArcThroughPoints(points, &centres[i], &radii[i], &senses[i])) return nullptr;
    }
    const auto offCentres = [&](const Geo2dPoint& c) { return (Geo2dDistanceXY(&c, &c1) + Geo2dDistanceXY(&c, &c2)) / 2; };
    // Takes the arc whose centre is nearer to the two old centres on average; on a tie the second.
    const int fit = offCentres(centres[0]) < offCentres(centres[1]) ? 0 : 1;
    if (senses[fit] == 2) std::swap(f1, f2);
    Geo2dPoint start, end;
    // The free ends are projected onto the chosen circle, so start and end have exactly its
    // radius.
    Geo2dPolarPoint(centres[fit], Geo2dAngleOfLine(&centres[fit], &f1), radii[fit], &start);
    Geo2dPolarPoint(centres[fit], Geo2dAngleOfLine(&centres[fit], &f2), radii[fit], &end);
    auto* pArc = static_cast<CDR2D_Arc*>(pFirst->Clone());
    if (!pArc) return nullptr;
    pArc->Set(&centres[fit], &start, &end, pFirst->GetCurveAttribute(), pFirst->GetPenWidth());
    return pArc;
}

CDR2D_Entity* MergedCurves(CDr2dDoc& doc, CDR2D_Curve* pFirst, CDR2D_Curve* pSecond, const EndPairs& ends)
{
    const int closest = ends.Closest();
    if (closest < 0) return nullptr;
    const Geo2dPoint a = ends.first(closest), b = ends.second(closest);
    const Geo2dPoint middle {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    const double gap = ends.distance(closest);
    if (!pFirst->RebuildDefiningPoints() || !pSecond->RebuildDefiningPoints()) return nullptr;
    std::vector<Geo2dPoint> sequence;
    const CDR2D_PointArray& p1 = pFirst->GetDefiningPoints();
    const CDR2D_PointArray& p2 = pSecond->GetDefiningPoints();
    for (int i = 0; i < p1.GetSize(); ++i) sequence.push_back(p1[i]);
    // Both point lists are turned so that the joining end is last in the first curve and first in
    // the second.
    if (closest < 2) std::reverse(sequence.begin(), sequence.end());
    // A gap smaller than the drawing scale is closed by one middle point in place of both ends; a
    // wider one keeps both ends and adds the middle between them. Curves of 4 and 5 points give 8
    // points in the first case and 10 in the second.
    const bool bReplace = doc.GetKernel().GetScale() > gap;
    if (bReplace && !sequence.empty())
        sequence.back() = middle;
    else
        sequence.push_back(middle);
    std::vector<Geo2dPoint> tail;
    for (int i = 0; i < p2.GetSize(); ++i) tail.push_back(p2[i]);
    if (closest % 2 == 1) std::reverse(tail.begin(), tail.end());
    for (size_t i = bReplace ? 1 : 0; i < tail.size(); ++i) sequence.push_back(tail[i]);
    const int n = int(sequence.size());
    auto* pPoints = static_cast<double(*)[3]>(Geo2dKitAlloc(int(sizeof(double[3])) * std::max(n, 1)));
    if (!pPoints) return nullptr;
    for (int i = 0; i < n; ++i) {
        pPoints[i][0] = sequence[size_t(i)].x;
        pPoints[i][1] = sequence[size_t(i)].y;
        pPoints[i][2] = 0.0;
    }
    dbCurve spline;
    Geo2dInitCurve(&spline);
    // At least two points are needed. An error left pending by the kit rejects the curve even when
    // the call succeeded.
    const int made = n >= 2 && cvGenBspl(n, pPoints, 3, 1, nullptr, nullptr, nullptr, nullptr, &spline) && !Geo2dTakeKitError();
    Geo2dKitFree(pPoints);
    CDR2D_Curve* pMerged = nullptr;
    if (made) {
        pMerged = static_cast<CDR2D_Curve*>(pFirst->Clone());
        if (pMerged && !pMerged->Set(&spline, pFirst->GetCurveAttribute(), pFirst->GetPenWidth())) {
            delete pMerged;
            pMerged = nullptr;
        }
        // The clone came from the first curve, so defining points it holds would not describe the
        // merged shape.
        if (pMerged) pMerged->GetDefiningPoints().RemoveAll();
    }
    Geo2dFreeCurve(&spline);
    return pMerged;
}

}  // namespace

int JointEntityEnds(CDr2dDoc& doc, const std::vector<CDR2D_Entity*>& entities, double tolerance, int bFreeMove,
                    CDR2D_DisplayList* pList, const std::function<int()>& cancelled)
{
    struct Work {
        CDR2D_Entity* pCopy;
        CDR2D_Group* pGroup;
        double length;
    };
    std::vector<Work> work;
    bool bStop = false;
    // Sets who leads a joint: candidates are taken only from later entries, so an arc can have a
    // line as candidate, but a line never has an arc.
    for (int kind : {DR2D_TYPE_ARC, DR2D_TYPE_ELLIPSE, DR2D_TYPE_CURVE, DR2D_TYPE_LINE}) {
        for (CDR2D_Entity* pEntity : entities) {
            if (bStop) break;
            if (pEntity->GetType() != kind) continue;
            CDR2D_Entity* pCopy = pEntity->Clone();
            if (!pCopy) continue;
            work.push_back(Work {pCopy, pEntity->GetOwnerGroup(), LengthOf(pCopy)});
            // From here the copy alone stands for the entity and must reach CommitPiece below,
            // even after a cancel. An entity that could not be cloned is not erased.
            doc.EraseEntity(pEntity, pList);
            if (cancelled && cancelled()) bStop = true;
        }
    }
    if (work.empty()) return 0;
    // Ends already taken as candidates. Such an end neither joins a second entity nor leads a
    // joint of its own later.
    std::set<CDR2D_Entity*> usedStart, usedEnd;
    for (size_t i = 0; i < work.size() && !bStop; ++i) {
        CDR2D_Entity* pA = work[i].pCopy;
        if (usedStart.count(pA) && usedEnd.count(pA)) continue;
        std::vector<Candidate> forStart, forEnd;
        // Read from the copies, so moves made by earlier joints count.
        const Geo2dPoint as = EndOf(pA, 0), ae = EndOf(pA, 1);
        for (size_t j = i + 1; j < work.size() && !bStop; ++j) {
            CDR2D_Entity* pB = work[j].pCopy;
            const Geo2dPoint bs = EndOf(pB, 0), be = EndOf(pB, 1);
            const double dSS = Geo2dDistanceXY(&as, &bs), dSE = Geo2dDistanceXY(&as, &be);
            const double dES = Geo2dDistanceXY(&ae, &bs), dEE = Geo2dDistanceXY(&ae, &be);
            if (!usedStart.count(pA)) {
                if (dSS >= dSE) {
                    // B's end must also be nearer to A's start than to A's end. With A from 0 to
                    // 1, B's end at 0.8 and a tolerance of 2, the distances are 0.8 and 0.2, so it
                    // is left for A's end.
                    if (dSE < tolerance && dSE < dEE && !usedEnd.count(pB)) {
                        forStart.push_back(Candidate {pB, work[j].length, 1});
                        usedEnd.insert(pB);
                    }
                } else if (dSS < tolerance && dSS < dES && !usedStart.count(pB)) {
                    forStart.push_back(Candidate {pB, work[j].length, 0});
                    usedStart.insert(pB);
                }
            }
            if (!usedEnd.count(pA)) {
                if (dES >= dEE) {
                    if (dEE < tolerance && !usedEnd.count(pB)) {
                        forEnd.push_back(Candidate {pB, work[j].length, 1});
                        usedEnd.insert(pB);
                    }
                } else if (dES < tolerance && !usedStart.count(pB)) {
                    forEnd.push_back(Candidate {pB, work[j].length, 0});
                    usedStart.insert(pB);
                }
            }
            if (cancelled && cancelled()) bStop = true;
        }
        // The start-touching candidates first.
        const auto ordered = [](std::vector<Candidate> list) {
            std::stable_partition(list.begin(), list.end(), [](const Candidate& c) { return c.side == 0; });
            return list;
        };
        if (!usedStart.count(pA)) JointEnd(pA, work[i].length, ordered(forStart), 0, bFreeMove);
        if (!usedEnd.count(pA)) JointEnd(pA, work[i].length, ordered(forEnd), 1, bFreeMove);
    }
    CObList made(10);
    // All copies are committed, moved or not, because their originals are gone. After a cancel
    // this keeps the joints made so far.
    for (const Work& w : work) CommitPiece(doc.GetKernel(), w.pCopy, w.pGroup, pList, made);
    return 1;
}

CObList* MergeTwoEntities(CDr2dDoc& doc, CDR2D_Entity* pFirst, CDR2D_Entity* pSecond, CDR2D_DisplayList* pList)
{
    if (!pFirst || !pSecond || pFirst == pSecond || pFirst->GetType() != pSecond->GetType()) return nullptr;
    EndPairs ends;
    pFirst->GetStartPoint(&ends.s1);
    pFirst->GetEndPoint(&ends.e1);
    pSecond->GetStartPoint(&ends.s2);
    pSecond->GetEndPoint(&ends.e2);
    CDR2D_Entity* pMerged = nullptr;
    // Ellipses have no case here, so two of them are not merged.
    switch (pFirst->GetType()) {
    case DR2D_TYPE_LINE: pMerged = MergedLines(pFirst, ends); break;
    case DR2D_TYPE_ARC:
        pMerged = MergedArcs(static_cast<CDR2D_Arc*>(pFirst), static_cast<CDR2D_Arc*>(pSecond), ends);
        break;
    case DR2D_TYPE_CURVE:
        pMerged = MergedCurves(doc, static_cast<CDR2D_Curve*>(pFirst), static_cast<CDR2D_Curve*>(pSecond), ends);
        break;
    default: break;
    }
    if (!pMerged) return nullptr;
    auto* pResult = new CObList(10);
    // The merged entity goes into the first one's group, whichever group the second belonged to.
    CommitPiece(doc.GetKernel(), pMerged, pFirst->GetOwnerGroup(), pList, *pResult);
    doc.EraseEntity(pFirst, pList);
    doc.EraseEntity(pSecond, pList);
    return pResult;
}

int JointEntitiesOperation(CDr2dView& view, UINT nCommandId, const CObList& selection, double tolerance,
                           int bFreeMove)
{
    CDr2dDoc* pDoc = view.GetDocument();
    std::vector<CDR2D_Entity*> entities;
    // Checked before the undo step is opened, so a selection with fewer than two entities leaves
    // no step behind.
    if (!pDoc || !CDr2dView::ExpandSelection(selection, entities, 0) || entities.size() < 2) return 0;
    pDoc->BeginOperation(nCommandId);
    CDlg2DProgress progress(37625);
    const int bOpen = progress.Open(&view);
    if (bOpen) progress.SetMessage("処理中です．．．");
    // If the progress window did not open, the callback returns 0 and the work cannot be
    // cancelled.
    const int bJoined = JointEntityEnds(*pDoc, entities, tolerance, bFreeMove, &view.GetDisplayList(),
                                        [&]() { return bOpen ? progress.CheckCancel() : 0; });
    if (bOpen) progress.DestroyWindow();
    // The whole view is repainted, since the single replaced primitives are not reported back.
    if (bJoined && view.GetSafeHwnd()) view.Invalidate(FALSE);
    pDoc->EndOperation();
    return 1;
}

int MergeEntitiesOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pFirst, CDR2D_DisplayPrim* pSecond)
{
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc || !pFirst || !pSecond) return 0;
    pDoc->BeginOperation(nCommandId);
    CObList* pMade = MergeTwoEntities(*pDoc, pFirst->GetEntity(), pSecond->GetEntity(), &view.GetDisplayList());
    pDoc->EndOperation();
    if (!pMade) return 0;
    // This list only lends the old primitives to the repaint, while the list of new ones is
    // deleted by ShowReplacement.
    CObList replaced(10);
    replaced.AddTail(pFirst);
    replaced.AddTail(pSecond);
    ShowReplacement(view, &replaced, pMade);
    return 1;
}
