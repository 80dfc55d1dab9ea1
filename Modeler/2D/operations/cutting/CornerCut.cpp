/*
 * Replaces drawing entities by copies with moved ends, to form a corner, keep the stretch between
 * two points or take that stretch out. The functions that work on the document find the new end
 * points and build the copies first, and only then erase the originals; CommitPiece puts the
 * copies into the old group. The operation functions open an undo step, call them, close the step
 * on success and failure alike, and repaint through ShowReplacement. Positions along an entity are
 * compared as parameters, 0 at its start and 1 at its end.
 */
#include "CornerCut.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "Collections.h"
#include "CuttingPieces.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"
#include "KitCurves.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace {

constexpr double kTol = 1e-6;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The distance is dropped, so a point beside the curve, such as a mouse pick, is accepted as well.
double ParameterOn(const dbCurve* pCurve, const Geo2dPoint& point)
{
    double t = 0.0, d = 0.0;
    Geo2dCurveDistance(pCurve, &point, &t, &d);
    return t;
}

// A copy reaching the touching point: the part on the pick's side stays, an entity short of it is lengthened.
CDR2D_Entity* CornerPiece(CDR2D_Entity* pEntity, const dbCurve* pCurve, const Geo2dPoint& pick, const Geo2dPoint& touch)
{
    const double tP = ParameterOn(pCurve, pick);
    const double tT = ParameterOn(pCurve, touch);
    const double at[2] = {touch.x, touch.y};
    // Decides which end moves to the touching point. A touch at an end moves that end, whatever
    // the pick; between the ends the pick decides. With the touch at 0.4 and the pick at 0.7 the
    // start moves to 0.4 and the part from 0.4 to 1 stays; a pick at 0.2 keeps 0 to 0.4.
    bool bStart = false;
    if (tT < kTol)
        bStart = true;
    else if (std::fabs(tT - 1.0) >= kTol)
        bStart = tP > tT;
    return bStart ? MovedEndsCopy(*pEntity, at, nullptr) : MovedEndsCopy(*pEntity, nullptr, at);
}

// The direction of each point about an ellipse's centre as a share of its range from start to end.
void EllipseParameters(CDR2D_Ellipse& ellipse, const Geo2dPoint& p1, const Geo2dPoint& p2, double* pT1, double* pT2)
{
    Geo2dPoint centre;
    ellipse.GetCenter(&centre);
    double a1 = Geo2dAngleOfLine(&centre, &p1);
    double a2 = Geo2dAngleOfLine(&centre, &p2);
    const double s = ellipse.GetStartAngle() + ellipse.GetRotation();
    double e = ellipse.GetEndAngle() + ellipse.GetRotation();
    // The end angle must lie above the start angle, or the divisions below would give zero or
    // negative ranges. Equal angles mean the whole ellipse and become a full turn.
    if (std::fabs(e - s) < kTol) e += kTwoPi;
    if (e < s) e += kTwoPi;
    // Brings the point's angle into the range by one turn. For an arc from 270 to 90 degrees the
    // range is 270 to 450; a point at 0 becomes 360 and gives (360 - 270) / 180 = 0.5. Lowering
    // comes before raising, so a point at 180 on an arc from 0 to 90 ends as 2, beyond the end.
    if (a1 > e) a1 -= kTwoPi;
    if (a1 < s) a1 += kTwoPi;
    if (a2 > e) a2 -= kTwoPi;
    if (a2 < s) a2 += kTwoPi;
    *pT1 = (a1 - s) / (e - s);
    *pT2 = (a2 - s) / (e - s);
}

// The corner of radius 0: the crossing of the two curves taken whole (lines unbounded, arcs as their circles)
// nearest both picks. The kit's plane solver would need a current 3D model, which a drawing may have without.
int CornerCrossing(const dbCurve* pCurve1, const dbCurve* pCurve2, const Geo2dPoint& pick1, const Geo2dPoint& pick2,
                   double out[3])
{
    ParamList ta {0, nullptr};
    ParamList tb {0, nullptr};
    const int result = crCurveCurve(pCurve1, pCurve2, &ta, &tb, 0);
    Geo2dTakeKitError();
    // Stays at this value when there is no usable crossing, which the return value tests. On equal
    // sums the earlier crossing wins. A line through a circle with pick distance sums of 3 and 9
    // gets the crossing with 3.
    double best = 1e16;
    if (result == 1)
        for (int i = 0; i < ta.count; ++i) {
            Geo2dPoint p;
            if (!Geo2dCurvePosition(pCurve1, ta.params[i], &p)) continue;
            const double d = Geo2dDistanceXY(&p, &pick1) + Geo2dDistanceXY(&p, &pick2);
            if (d < best) {
                best = d;
                out[0] = p.x;
                out[1] = p.y;
                out[2] = 0.0;
            }
        }
    // Both parameter lists are released on failure too, though only the first curve's parameters
    // are used.
    cr_FreeCvParam(&ta);
    cr_FreeCvParam(&tb);
    Geo2dClearKitError(0);
    return best < 1e16 ? 1 : 0;
}

// Parameters below 0 count as the start, while those beyond 1 by more than the tolerance do not
// count as the end.
bool AtEnd(double t)
{
    return t < kTol || std::fabs(t - 1.0) < kTol;
}

// The caller owns the list.
CObList* ReplacedOnly(CDR2D_DisplayPrim* pPrim)
{
    auto* pList = new CObList(10);
    pList->AddTail(pPrim);
    return pList;
}

}  // namespace

CObList* MakeCornerEntities(CDr2dDoc& doc, CDR2D_Entity* pFirst, CDR2D_Entity* pSecond, const Geo2dPoint& pick1,
                            const Geo2dPoint& pick2, double radius, CDR2D_DisplayList* pList)
{
    if (!pFirst || !pSecond || pFirst == pSecond) return nullptr;
    dbCurve* pCurve1 = pFirst->GetCurve();
    dbCurve* pCurve2 = pSecond->GetCurve();
    if (!pCurve1 || !pCurve2) return nullptr;
    double centre[3] = {0, 0, 0}, t1[3] = {0, 0, 0}, t2[3] = {0, 0, 0};
    int solved = 0;
    // Without a radius both entities run to one shared point, so the second touching point is a
    // copy of the first.
    if (radius <= dbEps) {
        solved = CornerCrossing(pCurve1, pCurve2, pick1, pick2, t1);
        std::copy(t1, t1 + 3, t2);
    } else {
        // Both curves are initialised before either is copied, because both are freed below even
        // when the first copy fails and the second is never filled.
        dbCurve copy1, copy2;
        Geo2dInitCurve(&copy1);
        Geo2dInitCurve(&copy2);
        if (Geo2dCopyCurve(pCurve1, &copy1) && Geo2dCopyCurve(pCurve2, &copy2)) {
            // The picks tell the solver which of the possible circles is wanted.
            const double hint1[3] = {pick1.x, pick1.y, 0}, hint2[3] = {pick2.x, pick2.y, 0};
            solved = fcRTTcirc(radius, &copy1, hint1, &copy2, hint2, centre, t1, t2) == 1;
            // A pending kit error overrules a result that was reported as solved.
            if (Geo2dTakeKitError()) solved = 0;
        }
        Geo2dFreeCurve(&copy1);
        Geo2dFreeCurve(&copy2);
    }
    if (!solved) return nullptr;
    const Geo2dPoint touch1 {t1[0], t1[1], 0}, touch2 {t2[0], t2[1], 0};
    // Nothing in the drawing has changed up to here. If just one copy can be made, its owner
    // deletes it on return and both originals stay.
    std::unique_ptr<CDR2D_Entity> pNew1(CornerPiece(pFirst, pCurve1, pick1, touch1));
    std::unique_ptr<CDR2D_Entity> pNew2(CornerPiece(pSecond, pCurve2, pick2, touch2));
    if (!pNew1 || !pNew2) return nullptr;
    auto* pResult = new CObList(10);
    // Ownership passes to CommitPiece. The owner groups are read before the originals are erased
    // below.
    CommitPiece(doc.GetKernel(), pNew1.release(), pFirst->GetOwnerGroup(), pList, *pResult);
    CommitPiece(doc.GetKernel(), pNew2.release(), pSecond->GetOwnerGroup(), pList, *pResult);
    doc.EraseEntity(pFirst, pList);
    doc.EraseEntity(pSecond, pList);
    return pResult;
}

CDR2D_DisplayPrim* TrimEntityToPoints(CDr2dDoc& doc, CDR2D_Entity* pEntity, const Geo2dPoint& a, const Geo2dPoint& b,
                                      CDR2D_DisplayList* pList)
{
    if (!pEntity) return nullptr;
    const double start[2] = {a.x, a.y}, end[2] = {b.x, b.y};
    // Built before the erase, so that a failed copy leaves the entity in place.
    CDR2D_Entity* pPiece = MovedEndsCopy(*pEntity, start, end);
    if (!pPiece) return nullptr;
    CDR2D_Group* pGroup = pEntity->GetOwnerGroup();
    doc.EraseEntity(pEntity, pList);
    CObList made(10);
    CommitPiece(doc.GetKernel(), pPiece, pGroup, pList, made);
    return pPiece->GetDisplayPrim();
}

CObList* CutEntityBetweenPoints(CDr2dDoc& doc, CDR2D_Entity* pEntity, const Geo2dPoint& p1, const Geo2dPoint& p2,
                                CDR2D_DisplayList* pList)
{
    if (!pEntity) return nullptr;
    Geo2dPoint first = p1, second = p2;
    double t1 = 0.0, t2 = 0.0;
    // An ellipse is measured by angle about its centre and needs no curve here; the other types
    // are measured along their curve.
    if (pEntity->GetType() == DR2D_TYPE_ELLIPSE) {
        EllipseParameters(*static_cast<CDR2D_Ellipse*>(pEntity), first, second, &t1, &t2);
    } else {
        const dbCurve* pCurve = pEntity->GetCurve();
        if (!pCurve) return nullptr;
        t1 = ParameterOn(pCurve, first);
        t2 = ParameterOn(pCurve, second);
    }
    if (AtEnd(t1) && AtEnd(t2)) return nullptr;
    Geo2dPoint s, e;
    pEntity->GetStartPoint(&s);
    pEntity->GetEndPoint(&e);
    // Used for a closed entity only, and set before the swap below because there the order of the
    // points matters. With the points at 0.2 and 0.5 the piece runs from 0.5 through the closing
    // point to 0.2; exchanging them keeps 0.2 to 0.5 instead.
    const double from[2] = {second.x, second.y}, to[2] = {first.x, first.y};
    CDR2D_Group* pGroup = pEntity->GetOwnerGroup();
    if (Geo2dSamePoint(&s, &e)) {
        if (std::fabs(t1 - t2) < kTol) return nullptr;
        CDR2D_Entity* pPiece = MovedEndsCopy(*pEntity, from, to);
        if (!pPiece) return nullptr;
        auto* pResult = new CObList(10);
        doc.EraseEntity(pEntity, pList);
        CommitPiece(doc.GetKernel(), pPiece, pGroup, pList, *pResult);
        return pResult;
    }
    // On an open entity the order of the points is free. Parameters and points are swapped
    // together, as the points become the new ends: 0.7 and 0.3 become 0.3 and 0.7, leaving 0 to
    // 0.3 and 0.7 to 1.
    if (t1 > t2) {
        std::swap(t1, t2);
        std::swap(first, second);
    }
    const double cut1[2] = {first.x, first.y}, cut2[2] = {second.x, second.y};
    // A cut that begins at the start leaves nothing before it, and one that finishes at the end
    // leaves nothing after it. Cutting from 0 to 0.4 therefore gives one piece, 0.4 to 1.
    CDR2D_Entity* pBefore = t1 > kTol ? MovedEndsCopy(*pEntity, nullptr, cut1) : nullptr;
    CDR2D_Entity* pAfter = std::fabs(t2 - 1.0) > kTol ? MovedEndsCopy(*pEntity, cut2, nullptr) : nullptr;
    auto* pResult = new CObList(10);
    doc.EraseEntity(pEntity, pList);
    if (pBefore) CommitPiece(doc.GetKernel(), pBefore, pGroup, pList, *pResult);
    if (pAfter) CommitPiece(doc.GetKernel(), pAfter, pGroup, pList, *pResult);
    return pResult;
}

int MakeCornerOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pFirst, CDR2D_DisplayPrim* pSecond,
                        const Geo2dPoint& pick1, const Geo2dPoint& pick2)
{
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc || !pFirst || !pSecond) return 0;
    pDoc->BeginOperation(nCommandId);
    // Radius 0 selects the plain crossing of the two curves.
    CObList* pMade = MakeCornerEntities(*pDoc, pFirst->GetEntity(), pSecond->GetEntity(), pick1, pick2, 0.0,
                                        &view.GetDisplayList());
    pDoc->EndOperation();
    if (!pMade) return 0;
    // The old primitives are still read here, after their entities were erased, so they must
    // outlive the erase.
    std::unique_ptr<CObList> pReplaced(ReplacedOnly(pFirst));
    pReplaced->AddTail(pSecond);
    ShowReplacement(view, pReplaced.get(), pMade);
    return 1;
}

int TrimToPointsOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pEntity, const Geo2dPoint& a,
                          const Geo2dPoint& b)
{
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc || !pEntity) return 0;
    pDoc->BeginOperation(nCommandId);
    CDR2D_DisplayPrim* pMade = TrimEntityToPoints(*pDoc, pEntity->GetEntity(), a, b, &view.GetDisplayList());
    pDoc->EndOperation();
    if (!pMade) return 0;
    std::unique_ptr<CObList> pReplaced(ReplacedOnly(pEntity));
    // ShowReplacement deletes this list, so it is not held by a smart pointer like the other one.
    auto* pShown = new CObList(10);
    pShown->AddTail(pMade);
    ShowReplacement(view, pReplaced.get(), pShown);
    return 1;
}

int CutBetweenPointsOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pEntity, const Geo2dPoint& p1,
                              const Geo2dPoint& p2)
{
    CDr2dDoc* pDoc = view.GetDocument();
    if (!pDoc || !pEntity) return 0;
    pDoc->BeginOperation(nCommandId);
    CObList* pMade = CutEntityBetweenPoints(*pDoc, pEntity->GetEntity(), p1, p2, &view.GetDisplayList());
    pDoc->EndOperation();
    if (!pMade) return 0;
    std::unique_ptr<CObList> pReplaced(ReplacedOnly(pEntity));
    ShowReplacement(view, pReplaced.get(), pMade);
    return 1;
}
