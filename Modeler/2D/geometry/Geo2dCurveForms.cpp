// Curves compared, brought to their plainest form, projected onto a plane and made through points.
#include "2D/Geo2d.h"

#include <cmath>

namespace {

// Largest deviation allowed in a component of an arc's normal when it is tested for pointing along
// z.
constexpr double kEqual = 1e-6;

bool SameCoordinates(const double a[3], const double b[3])
{
    return Geo2dSameXYZ(a[0], a[1], a[2], b[0], b[1], b[2]);
}

// The curve in the kind asked for, into out; false when it has no such form.
bool ConvertTo(const dbCurve* pCurve, int nKind, dbCurve* pOut)
{
    // The wanted kind has to be in the output before cvConvert runs, as the call itself names no
    // target.
    Geo2dInitCurve(pOut);
    pOut->kind = nKind;
    const int done = cvConvert(pCurve, pOut);
    // The kit error is taken first in the test, so a pending one is consumed even when done is 0.
    // On failure the output is initialised again after the free, so the caller can use it for
    // another attempt.
    if (Geo2dTakeKitError() || !done) {
        Geo2dFreeCurve(pOut);
        Geo2dInitCurve(pOut);
        return false;
    }
    return true;
}

// An arc turning clockwise about +z is turned round, so that arcs always turn counter-clockwise.
void TurnUp(dbCurve* pArc)
{
    auto* arc = static_cast<dbCvArc*>(pArc->data);
    const bool down = std::fabs(arc->normal[0]) < kEqual && std::fabs(arc->normal[1]) < kEqual && arc->normal[2] < kEqual;
    if (!down) return;
    // Swapping the ends while reversing the normal keeps the same points: a clockwise
    // three-quarter turn from (1,0) to (0,1) becomes a counter-clockwise one from (0,1) to (1,0).
    for (int i = 0; i < 3; ++i) std::swap(arc->start[i], arc->end[i]);
    arc->normal[0] = 0.0;
    arc->normal[1] = 0.0;
    arc->normal[2] = 1.0;
}

}  // namespace

int Geo2dSameCurve(const dbCurve* pA, const dbCurve* pB)
{
    const int match = cvMatch(pA, pB);
    if (Geo2dTakeKitError()) return 0;
    if (match == 2) return 1;
    // One case is left, two lines running opposite ways: (0,0,0) to (1,0,0) equals (1,0,0) to
    // (0,0,0). Other kinds get no reversed test.
    if (pA->kind != dbCurveLine || pB->kind != dbCurveLine) return 0;
    const auto* a = static_cast<const dbCvLine*>(pA->data);
    const auto* b = static_cast<const dbCvLine*>(pB->data);
    return SameCoordinates(a->start, b->end) && SameCoordinates(a->end, b->start);
}

// Tries a line, then an arc, then a lower degree, and puts what it gets back into pCurve. Returns
// 0 only when the kit fails to give or raise the degree; a curve with no plainer form stays and
// still returns 1.
int Geo2dNormaliseCurve(dbCurve* pCurve)
{
    dbCurve converted;
    if (ConvertTo(pCurve, dbCurveLine, &converted)) {
        Geo2dTakeCurve(pCurve, &converted);
        return 1;
    }
    int degree = cvDegree(pCurve);
    if (Geo2dTakeKitError()) return 0;
    // A degree 1 curve that did not convert to a line is raised to 2, which sends it on to the arc
    // attempt below.
    if (degree == 1) {
        dbCurve raised;
        Geo2dInitCurve(&raised);
        cvElevation(pCurve, 1, &raised);
        if (Geo2dTakeKitError()) {
            Geo2dFreeCurve(&raised);
            return 0;
        }
        Geo2dTakeCurve(pCurve, &raised);
        degree = 2;
    }
    if (degree == 2) {
        if (ConvertTo(pCurve, dbCurveArc, &converted)) {
            TurnUp(&converted);
            Geo2dTakeCurve(pCurve, &converted);
        }
        return 1;
    }
    if (degree > 3) {
        // Aims at degree 3: a curve of degree 5 is reduced by 2.
        cvReduction(pCurve, degree - 3);
        Geo2dTakeKitError();   // a curve that cannot be reduced stays as it is
    }
    return 1;
}

int Geo2dProjectCurveToPlane(const dbCurve* pCurve, const double plane[9], dbCurve* pOut)
{
    Geo2dInitCurve(pOut);
    cvProjPlane(pCurve, plane, pOut);
    if (Geo2dTakeKitError()) {
        Geo2dFreeCurve(pOut);
        Geo2dInitCurve(pOut);
        return 0;
    }
    // A line or arc straight from the projection skips TurnUp, so such an arc keeps the direction
    // the kit gave it.
    if (pOut->kind == dbCurveLine || pOut->kind == dbCurveArc) return 1;
    return Geo2dNormaliseCurve(pOut);
}

int Geo2dProjectCurveSegments(const dbCurve* pCurve, const double plane[9], CurveSeq* pOut)
{
    dbCurve composite;
    Geo2dInitCurve(&composite);
    const dbCurve* pComposite = pCurve;
    if (pCurve->kind != dbCurveComposite && ConvertTo(pCurve, dbCurveComposite, &composite)) pComposite = &composite;
    CurveSeq segments {0, nullptr};
    cvSegcvToCvseq(pComposite, &segments);
    Geo2dTakeKitError();
    cv_MallocCvseq(pOut, segments.count);
    // Slot i belongs to segment i. A segment that fails to project leaves its slot as allocated,
    // and the function still returns 1.
    for (int i = 0; i < segments.count; ++i) {
        dbCurve projected;
        if (Geo2dProjectCurveToPlane(&segments.curves[i], plane, &projected)) Geo2dTakeCurve(&pOut->curves[i], &projected);
    }
    Geo2dFreeCurveSeq(&segments);
    Geo2dFreeCurve(&composite);
    Geo2dClearKitError(0);
    return 1;
}

int Geo2dArcThroughPoints(double (*points)[3], Geo2dPoint* pCentre, double* pRadius, int* pSense)
{
    CurveSeq arcs {0, nullptr};
    cvGenArc(points, 2, &arcs);
    const bool made = !Geo2dTakeKitError() && arcs.count >= 2 && arcs.curves[0].kind == dbCurveArc;
    // The three outputs are written only here, so they keep their old values when 0 is returned.
    if (made) {
        const auto* arc = static_cast<const dbCvArc*>(arcs.curves[0].data);
        *pCentre = Geo2dFromArray(arc->centre);
        const Geo2dPoint start = Geo2dFromArray(arc->start);
        *pRadius = Geo2dDistance(pCentre, &start);
        // Sense 1 needs a normal of +z within kEqual; a downward or tilted one gives 2.
        const bool up = std::fabs(arc->normal[0]) <= kEqual && std::fabs(arc->normal[1]) <= kEqual &&
                        std::fabs(arc->normal[2] - 1.0) <= kEqual;
        *pSense = up ? 1 : 2;
    }
    Geo2dFreeCurveSeq(&arcs);
    Geo2dClearKitError(0);
    return made ? 1 : 0;
}

int Geo2dGenCurve(int n, double (*points)[3], int degree, int kind, CurveSeq* pOut)
{
    cvGenCurve(n, points, degree, kind, 0, 0, 0, 0, pOut);
    return Geo2dTakeKitError() ? 0 : 1;
}
