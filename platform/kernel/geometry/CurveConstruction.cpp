// New curves from points and from other curves: interpolation, arcs through points, blends and offsets.
#include <algorithm>
#include <cmath>
#include <vector>

#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include "Arguments.h"
#include "CurveRecords.h"
#include "CurveTools.h"
#include "KitCore.h"
#include "KitError.h"

using kit::CurvePiece;
using kit::NormalisedCurve;

namespace {

// Raised when an offset distance consumes an arc's radius.
constexpr int kErrOffsetTooLarge = 2878;

// Kinds of cvGenCurve and modes of cvGenBspl and cvGenArc.
constexpr int kOpenCurve = 1;
constexpr int kClosedCurve = 2;
constexpr int kThroughPoints = 1;
constexpr int kArcsSplitAtMiddle = 2;
// Continuity of cvBlendCvCv and cvBlendCvPnt.
constexpr int kTangent = 1;

// Compares neighbours only, so a list may come back to an earlier point. Interpolation needs this
// check because its parameters follow the chord lengths, and a zero chord would give two points
// the same parameter.
bool distinctPoints(int n, const double (*pts)[3])
{
    for (int i = 1; i < n; ++i)
        if (kit::toPnt(pts[i]).Distance(kit::toPnt(pts[i - 1])) <= dbEps)
            return false;
    return true;
}

Handle(TColgp_HArray1OfPnt) pointArray(int n, const double (*pts)[3])
{
    // The OCCT array counts from 1, hence the shift by one in the loop.
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, n);
    for (int i = 0; i < n; ++i)
        points->SetValue(i + 1, kit::toPnt(pts[i]));
    return points;
}

// Directions given for the ends of a curve through points: null where none is given.
struct EndTangents {
    const double* start;
    const double* end;
};

// A direction that is not given passes. One that is given must be long enough to be normalised, so
// callers run this check before loadEndTangents.
bool tangentTooShort(const double* tangent)
{
    return tangent && kit::toVec(tangent).Magnitude() <= dbEps;
}

// Makes the interpolation leave the first point and reach the last along the given directions, at unit speed in
// its chord-length parameter, as curves through fit points are usually defined.
void loadEndTangents(GeomAPI_Interpolate& interpolate, int n, const EndTangents& tangents)
{
    // With no direction given nothing is loaded, and the interpolation chooses both ends itself.
    if (!tangents.start && !tangents.end)
        return;
    TColgp_Array1OfVec vectors(1, n);
    // The flags start as false, so the interpolation ignores the vectors at the inner points and
    // works those directions out. Only the ends named below are imposed, and either may be given
    // alone.
    Handle(TColStd_HArray1OfBoolean) given = new TColStd_HArray1OfBoolean(1, n, Standard_False);
    const std::pair<int, const double*> ends[2] = {{1, tangents.start}, {n, tangents.end}};
    for (const auto& [index, tangent] : ends)
        if (tangent) {
            vectors.SetValue(index, kit::toVec(tangent).Normalized());
            given->SetValue(index, Standard_True);
        }
    // The last argument turns off OCCT's own scaling of the tangents, so the unit length set above
    // is kept.
    interpolate.Load(vectors, given, Standard_False);
}

// The unit normal of the plane a curve lies in, from the turning of its chords; null vector when it is straight.
gp_Vec planeNormal(const NormalisedCurve& curve)
{
    constexpr int samples = 32;
    // Adds the cross products of a fan of triangles from the start point, which comes to twice the
    // enclosed area as a vector. A unit circle run counter-clockwise in the xy plane gives about
    // 6.24 along +z; run clockwise it gives the same along -z.
    gp_Vec sum(0, 0, 0);
    const gp_Pnt origin = curve.value(0.0);
    gp_Vec previous(origin, curve.value(1.0 / samples));
    for (int i = 2; i <= samples; ++i) {
        const gp_Vec next(origin, curve.value(static_cast<double>(i) / samples));
        sum += previous.Crossed(next);
        previous = next;
    }
    // The sum is an area, so it is compared with the square of the length tolerance. The result is
    // either a unit vector or exactly zero, and cvOffsetCurve relies on that when it tests for
    // 0.0.
    return sum.Magnitude() > dbEps * dbEps ? sum.Normalized() : gp_Vec(0, 0, 0);
}

// The offset of one piece by d towards the left of its direction seen from normal n (right when d < 0).
bool offsetPiece(const CurvePiece& piece, const gp_Vec& n, double d, double tol, dbCurve* out)
{
    if (auto line = Handle(Geom_Line)::DownCast(piece.curve)) {
        // For n along +z and a line along +x the cross product is +y, the left side. Moving the
        // line keeps its parameters, so the piece's range still fits.
        const gp_Vec shift = n.Crossed(gp_Vec(line->Lin().Direction())) * d;
        Handle(Geom_Curve) moved = Handle(Geom_Curve)::DownCast(line->Translated(shift));
        return kit::curveToRecord(moved, piece.first, piece.last, true, out);
    }
    if (auto circle = Handle(Geom_Circle)::DownCast(piece.curve)) {
        // The left of a counter-clockwise arc is its centre.
        const bool counterClockwise = gp_Vec(circle->Axis().Direction()).Dot(n) > 0.0;
        // With radius 5 and d = 2, a counter-clockwise arc shrinks to 3 and a clockwise one grows
        // to 7. Centre and axes stay the same, so the angles in first and last still hold.
        const double radius = circle->Radius() + (counterClockwise ? -d : d);
        if (radius <= dbEps) {
            kit::raiseError(kErrOffsetTooLarge);
            return false;
        }
        Handle(Geom_Circle) offset = new Geom_Circle(circle->Position(), radius);
        return kit::curveToRecord(offset, piece.first, piece.last, true, out);
    }
    // Geom_OffsetCurve moves along (tangent × reference), which is the right side for reference n.
    Handle(Geom_OffsetCurve) offset =
        new Geom_OffsetCurve(new Geom_TrimmedCurve(piece.curve, piece.first, piece.last), -d, gp_Dir(n));
    // The offset of a general curve has no exact B-spline form, so it is approximated with at most
    // 100 segments of degree up to 9. The tolerance is kept from falling below dbEps, which lets a
    // caller pass 0.
    GeomConvert_ApproxCurve approx(offset, std::max(tol, dbEps), GeomAbs_C2, 100, 9);
    if (!approx.HasResult()) {
        kit::raiseError(kit::kErrGeometry);
        return false;
    }
    Handle(Geom_BSplineCurve) b = approx.Curve();
    return kit::curveToRecord(b, b->FirstParameter(), b->LastParameter(), true, out);
}

// Gives the point and the unit tangent at t, where 0 is the start of the curve and 1 its end. The
// tangent must have unit length because the blends multiply it by a distance to place their
// control points.
bool loadEnd(const dbCurve* c, NormalisedCurve& curve, gp_Pnt& end, gp_Vec& tangent, double t)
{
    if (!kit::curveFromRecord(c, curve))
        return false;
    end = curve.value(t);
    tangent = curve.derivative(t);
    if (tangent.Magnitude() <= dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return false;
    }
    // Comes after the length check, since a vector of zero length cannot be normalised.
    tangent.Normalize();
    return true;
}

bool storeBezier(const std::vector<gp_Pnt>& poles, dbCurve* out)
{
    // Built in a local record and handed over at the end, so out keeps its old contents when the
    // allocation fails. The degree is one less than the number of poles: 4 poles make a cubic.
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveBezier, static_cast<int>(poles.size()) - 1);
    if (!c.data)
        return false;
    for (size_t i = 0; i < poles.size(); ++i)
        kit::store(poles[i], static_cast<dbCvBezier*>(c.data)->points[i]);
    *out = c;
    return true;
}

}  // namespace

extern "C" {

// Finds the plane of the curve, turns the side vector into a sign for d, then offsets piece by
// piece. The output is filled only after every piece has succeeded; on failure the pieces already
// made are freed.
int cvOffsetCurve(const dbCurve* c, const double side[3], double d, CurveSeq* out, double tol)
try {
    if (!kit::given(out, side))
        return 0;
    NormalisedCurve curve;
    if (!kit::curveFromRecord(c, curve))
        return 0;
    const gp_Vec towards = kit::toVec(side);
    // The plane of the curve; a straight curve takes the plane that holds the side vector.
    gp_Vec n = planeNormal(curve);
    const gp_Vec chord(curve.value(0.0), curve.value(1.0));
    if (n.Magnitude() == 0.0) {
        // For a straight curve the plane comes from chord and side vector: a chord along +x with
        // side +y gives n along +z. The left side is then the one the side vector points to, so d
        // keeps its sign below.
        n = chord.Crossed(towards);
        // Dividing both sides by the chord length shows that this tests the part of the side
        // vector across the chord. A side vector along the line fails, and so does a chord of
        // length zero, as 0 <= 0 holds.
        if (n.Magnitude() <= dbEps * chord.Magnitude()) {
            kit::raiseError(kit::kErrDegenerate);
            return 0;
        }
        n.Normalize();
    }
    // The side vector picks left or right of the curve's direction at its middle.
    const gp_Vec left = n.Crossed(curve.derivative(0.5));
    // One sign serves all pieces, so a composite is offset to the same side along its whole
    // length. A side vector at right angles to the plane gives 0 and counts as left.
    const double signedDistance = left.Dot(towards) >= 0.0 ? d : -d;
    std::vector<dbCurve> pieces;
    try {
        for (const CurvePiece& piece : curve.pieces) {
            dbCurve offset{};
            if (!offsetPiece(piece, n, signedDistance, tol, &offset)) {
                kit::freeCurves(pieces);
                return 0;
            }
            pieces.push_back(offset);
        }
    } catch (const Standard_Failure&) {
        kit::freeCurves(pieces);
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
    return kit::moveIntoSequence(pieces, out) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int cvGenCurve(int n, double (*pts)[3], int degree, int kind, int, int, int, int, CurveSeq* out)
try {
    if (!kit::given(out, pts))
        return 0;
    if (n < 2 || (kind != kOpenCurve && kind != kClosedCurve) || degree < 1 || !distinctPoints(n, pts)) {
        // Bad points take precedence: when both the points and the kind or degree are wrong, the
        // degenerate error is the one raised.
        kit::raiseError(n < 2 || !distinctPoints(n, pts) ? kit::kErrDegenerate : kit::kErrOutOfRange);
        return 0;
    }
    std::vector<dbCurve> curves(1);
    try {
        // Two points joined by an open curve become an exact line record. A closed curve through
        // two points goes to the interpolation instead.
        if (n == 2 && kind == kOpenCurve) {
            cv_MallocCurve(&curves[0], dbCurveLine);
            if (!curves[0].data)
                return 0;
            auto* d = static_cast<dbCvLine*>(curves[0].data);
            std::copy(pts[0], pts[0] + 3, d->start);
            std::copy(pts[1], pts[1] + 3, d->end);
        } else {
            // The second argument asks for a periodic curve, which runs from the last point back
            // to the first, so the list need not repeat its first point.
            GeomAPI_Interpolate interpolate(pointArray(n, pts), kind == kClosedCurve, dbEps);
            interpolate.Perform();
            if (!interpolate.IsDone()) {
                kit::raiseError(kit::kErrGeometry);
                return 0;
            }
            Handle(Geom_BSplineCurve) b = interpolate.Curve();
            if (!kit::curveToRecord(b, b->FirstParameter(), b->LastParameter(), true, &curves[0]))
                return 0;
        }
    } catch (const Standard_Failure&) {
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
    return kit::moveIntoSequence(curves, out) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

// The two tangents are read as three doubles each, and either may be null. Degree 3 is
// interpolated, with the tangents if given; other degrees, and two points without tangents, go
// through a fit.
int cvGenBspl(int n, double (*pts)[3], int degree, int mode, void* startTangent, void* endTangent, void*, void*,
              dbCurve* out)
try {
    if (!kit::given(out, pts))
        return 0;
    const EndTangents tangents{static_cast<const double*>(startTangent), static_cast<const double*>(endTangent)};
    if (n < 2 || !distinctPoints(n, pts) || tangentTooShort(tangents.start) || tangentTooShort(tangents.end)) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    const bool tangentsGiven = tangents.start || tangents.end;
    // Only the cubic interpolation below can take end directions, so tangents with another degree
    // are refused rather than ignored.
    if (mode != kThroughPoints || degree < 1 || degree > Geom_BSplineCurve::MaxDegree() ||
        (tangentsGiven && degree != 3)) {
        kit::raiseError(kit::kErrOutOfRange);
        return 0;
    }
    try {
        Handle(Geom_BSplineCurve) b;
        if (degree == 3 && (n > 2 || tangentsGiven)) {
            GeomAPI_Interpolate interpolate(pointArray(n, pts), Standard_False, dbEps);
            loadEndTangents(interpolate, n, tangents);
            interpolate.Perform();
            if (interpolate.IsDone())
                b = interpolate.Curve();
        } else {
            // Fewer points than the degree needs give the highest degree they allow.
            const int usable = std::min(degree, n - 1);
            // Passing the same lowest and highest degree fixes the degree of the fit, and the
            // tolerance of a tenth of dbEps keeps the curve within the kit's own tolerance of the
            // points.
            GeomAPI_PointsToBSpline fit(pointArray(n, pts)->Array1(), usable, usable, GeomAbs_C0, 0.1 * dbEps);
            if (fit.IsDone())
                b = fit.Curve();
        }
        // Both branches leave b null when they find no curve, so one test covers them.
        if (b.IsNull()) {
            kit::raiseError(kit::kErrGeometry);
            return 0;
        }
        return kit::curveToRecord(b, b->FirstParameter(), b->LastParameter(), true, out) ? 1 : 0;
    } catch (const Standard_Failure&) {
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
} catch (...) {
    return kit::failed(0);
}

int cvGenArc(double (*pts)[3], int mode, CurveSeq* out)
try {
    if (!kit::given(out, pts))
        return 0;
    if (mode != kArcsSplitAtMiddle) {
        kit::raiseError(kit::kErrOutOfRange);
        return 0;
    }
    const gp_Pnt a = kit::toPnt(pts[0]), b = kit::toPnt(pts[1]), c = kit::toPnt(pts[2]);
    const gp_Vec ab(a, b), ac(a, c);
    const gp_Vec n = ab.Crossed(ac);
    const double nn = n.SquareMagnitude();
    // Compares the squared sine of the angle at the first point with dbEps squared, so the test
    // does not depend on the size of the figure. Points in one line fail it, as do coincident
    // points.
    if (nn <= dbEps * dbEps * ab.SquareMagnitude() * ac.SquareMagnitude() || nn == 0.0) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    // The circle through the three points, run from the first through the second to the third.
    const gp_Vec toCentre = (n.Crossed(ab) * ac.SquareMagnitude() + ac.Crossed(n) * ab.SquareMagnitude()) / (2.0 * nn);
    // For (0,0), (1,1) and (2,0) the vector to the centre is (1,0), which gives centre (1,0) and
    // radius 1.
    const gp_Pnt centre = a.Translated(toCentre);
    // The normal follows the order of the points, so the arcs turn from the first towards the
    // second. In the example above it is -z, a clockwise run seen from +z.
    const gp_Vec normal = n.Normalized();
    std::vector<dbCurve> arcs(2);
    const gp_Pnt ends[3] = {a, b, c};
    // Both arcs share centre, radius and normal; the first runs from a to b and the second from b
    // to c, so they meet exactly at the middle point.
    for (int i = 0; i < 2; ++i) {
        cv_MallocCurve(&arcs[i], dbCurveArc);
        if (!arcs[i].data) {
            // The second allocation can fail after the first arc exists, so the first is released
            // before leaving.
            cv_FreeCurve(&arcs[0]);
            return 0;
        }
        auto* d = static_cast<dbCvArc*>(arcs[i].data);
        d->radius = toCentre.Magnitude();
        kit::store(centre, d->centre);
        kit::store(normal, d->normal);
        kit::store(ends[i], d->start);
        kit::store(ends[i + 1], d->end);
    }
    return kit::moveIntoSequence(arcs, out) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int cvBlendCvCv(const dbCurve* a, const dbCurve* b, dbCurve* out, int flag)
try {
    if (!kit::given(out))
        return 0;
    if (flag != kTangent) {
        kit::raiseError(kit::kErrOutOfRange);
        return 0;
    }
    NormalisedCurve ca, cb;
    gp_Pnt p0, p3;
    gp_Vec t0, t3;
    if (!loadEnd(a, ca, p0, t0, 1.0) || !loadEnd(b, cb, p3, t3, 0.0))
        return 0;
    // A third of the distance spaces the control points evenly when both tangents follow the
    // chord: ends 6 apart give points at 0, 2, 4 and 6, a straight line at even speed.
    const double reach = p0.Distance(p3) / 3.0;
    // Ends that coincide leave no distance to scale the tangents with, so no blend is made.
    if (reach <= dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    // A cubic leaving a's end along its tangent and arriving at b's start along b's.
    return storeBezier({p0, p0.Translated(t0 * reach), p3.Translated(-t3 * reach), p3}, out) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int cvBlendCvPnt(const dbCurve* c, const double p[3], dbCurve* out, int flag)
try {
    if (!kit::given(out, p))
        return 0;
    if (flag != kTangent) {
        kit::raiseError(kit::kErrOutOfRange);
        return 0;
    }
    NormalisedCurve curve;
    gp_Pnt p0;
    gp_Vec t0;
    if (!loadEnd(c, curve, p0, t0, 1.0))
        return 0;
    const gp_Pnt p2 = kit::toPnt(p);
    // A quadratic has one inner control point, placed half the distance along the tangent: a
    // target 6 away puts it 3 from the curve's end. The direction of arrival at the target follows
    // from that and cannot be chosen.
    const double reach = p0.Distance(p2) / 2.0;
    if (reach <= dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    // A quadratic leaving the curve's end along its tangent.
    return storeBezier({p0, p0.Translated(t0 * reach), p2}, out) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
