// Curve records: conversion between kinds, degree changes and comparison.
#include <algorithm>
#include <cmath>
#include <vector>

#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_BSplineCurveToBezierCurve.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "Arguments.h"
#include "CurveRecords.h"
#include "CurveTools.h"
#include "KitCore.h"
#include "KitError.h"

using kit::CurvePiece;
using kit::NormalisedCurve;

namespace {

// Highest degree an arc may take as one rational Bézier segment; wider arcs would need weights near zero.
constexpr int kMaxArcDegree = 8;
// Smallest interior weight, relative to the end weights of 1, accepted for an arc as a Bézier segment.
constexpr double kMinArcWeight = 0.05;

// Homogeneous control point: the weighted position and the weight.
struct Homogeneous {
    gp_XYZ xyz;
    // The weight of 1 makes a default point an ordinary unweighted one.
    double w = 1.0;
};

// Raises the degree by one without changing the shape. Each inner point mixes two old neighbours:
// the weights 1, 0, 1 of a half turn become 1, 1/3, 1/3, 1. Position and weight must be mixed in
// the same way, which is why xyz holds weighted positions.
std::vector<Homogeneous> elevate(const std::vector<Homogeneous>& h)
{
    const int n = static_cast<int>(h.size()) - 1;
    std::vector<Homogeneous> out(n + 2);
    out[0] = h[0];
    out[n + 1] = h[n];
    for (int i = 1; i <= n; ++i) {
        const double a = static_cast<double>(i) / (n + 1);
        out[i].xyz = h[i - 1].xyz * a + h[i].xyz * (1.0 - a);
        out[i].w = h[i - 1].w * a + h[i].w * (1.0 - a);
    }
    return out;
}

// An arc of sweep below a full turn as one rational Bézier segment: the quadratic form, raised in degree until
// every weight is clearly positive. Null when the arc is too wide.
Handle(Geom_BezierCurve) arcAsBezier(const Handle(Geom_Circle)& circle, double first, double last, int extra)
{
    const double sweep = last - first;
    // Leaves out empty and backward ranges, and full turns to within 1e-9, whose two ends
    // coincide.
    if (sweep <= 0.0 || sweep >= 2.0 * M_PI - 1e-9)
        return nullptr;
    const double half = 0.5 * sweep;
    const gp_Pnt centre = circle->Location();
    const gp_Pnt p0 = circle->Value(first), p2 = circle->Value(last);
    const gp_Vec bisector(centre, circle->Value(first + half));
    // Middle point w·P1 = w·c + r·b̂ with w = cos(sweep/2); it stays finite for a half turn and beyond.
    const double w = std::cos(half);
    // For a half turn w is 0 and the middle control point lies at infinity. Only its weighted form
    // is finite, so nothing is divided by w before the degree has been raised.
    std::vector<Homogeneous> h = {{p0.XYZ(), 1.0},
                                  {centre.XYZ() * w + bisector.XYZ(), w},
                                  {p2.XYZ(), 1.0}};
    auto smallest = [](const std::vector<Homogeneous>& v) {
        double m = 1e300;
        for (const Homogeneous& x : v)
            m = std::min(m, x.w);
        return m;
    };
    // A half turn passes after one step, with inner weights of 1/3. A three-quarter turn starts at
    // -0.71 and still has a weight of about 0.025 at degree 8, so it is turned down below.
    while (smallest(h) < kMinArcWeight && static_cast<int>(h.size()) - 1 < kMaxArcDegree)
        h = elevate(h);
    if (smallest(h) < kMinArcWeight)
        return nullptr;
    // Raising further cannot undo the check above, since each new weight is an average of two old
    // ones and never falls below the smallest.
    for (int i = 0; i < extra; ++i)
        h = elevate(h);
    TColgp_Array1OfPnt poles(1, static_cast<int>(h.size()));
    TColStd_Array1OfReal weights(1, static_cast<int>(h.size()));
    for (size_t i = 0; i < h.size(); ++i) {
        // Geom_BezierCurve takes true positions with separate weights, so the weighted form is
        // divided out here. The weight check above keeps the divisor at 0.05 or more.
        poles(static_cast<int>(i) + 1) = gp_Pnt(h[i].xyz / h[i].w);
        weights(static_cast<int>(i) + 1) = h[i].w;
    }
    return new Geom_BezierCurve(poles, weights);
}

// A single piece as one Bézier segment, or null when it is not one.
Handle(Geom_BezierCurve) pieceAsBezier(const CurvePiece& piece)
{
    if (auto line = Handle(Geom_Line)::DownCast(piece.curve)) {
        TColgp_Array1OfPnt poles(1, 2);
        poles(1) = line->Value(piece.first);
        poles(2) = line->Value(piece.last);
        return new Geom_BezierCurve(poles);
    }
    if (auto circle = Handle(Geom_Circle)::DownCast(piece.curve))
        return arcAsBezier(circle, piece.first, piece.last, 0);
    // Returns a copy because elevateRecord raises the degree of the result in place, which would
    // otherwise change the curve held by the piece.
    if (auto bezier = Handle(Geom_BezierCurve)::DownCast(piece.curve))
        return Handle(Geom_BezierCurve)::DownCast(bezier->Copy());
    if (auto bspline = Handle(Geom_BSplineCurve)::DownCast(piece.curve)) {
        GeomConvert_BSplineCurveToBezierCurve split(bspline, piece.first, piece.last, 1e-12);
        // More than one arc means that a knot lies inside the range, so a single Bézier segment
        // cannot stand for the piece.
        if (split.NbArcs() == 1)
            return split.Arc(1);
    }
    return nullptr;
}

// Equal weights cancel out of a rational curve: 2, 2, 2 describes the same points as 1, 1, 1. Such
// a curve can be stored without weights and lose nothing.
bool allWeightsEqual(const Handle(Geom_BezierCurve)& b)
{
    for (int i = 2; i <= b->NbPoles(); ++i)
        if (std::abs(b->Weight(i) - b->Weight(1)) > 1e-12 * b->Weight(1))
            return false;
    return true;
}

// Without rational the weights are dropped silently, so the caller must first know that they are
// equal. With it, each point keeps its true position in the first three numbers and its weight in
// the fourth.
bool storeBezier(const Handle(Geom_BezierCurve)& b, bool rational, dbCurve* out)
{
    const int degree = b->Degree();
    cv_MallocCurve(out, rational ? dbCurveRationalBezier : dbCurveBezier, degree);
    if (!out->data)
        return false;
    for (int i = 0; i <= degree; ++i) {
        if (rational) {
            auto* d = static_cast<dbCvRBezier*>(out->data);
            kit::store(b->Pole(i + 1), d->points[i]);
            d->points[i][3] = b->Weight(i + 1);
        } else {
            kit::store(b->Pole(i + 1), static_cast<dbCvBezier*>(out->data)->points[i]);
        }
    }
    return true;
}

// The whole curve as one B-spline (a composite joined), in the curve's direction.
Handle(Geom_BSplineCurve) asBSpline(const NormalisedCurve& curve)
{
    GeomConvert_CompCurveToBSplineCurve join;
    for (const CurvePiece& p : curve.pieces) {
        Handle(Geom_BSplineCurve) b = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(p.curve, p.first, p.last));
        // Each piece is added at the end of the joined curve, which keeps the direction. A gap
        // wider than 1e-5 between neighbours makes the join fail, and the result is null.
        if (!join.Add(b, 1e-5, Standard_True))
            return nullptr;
    }
    Handle(Geom_BSplineCurve) joined = join.BSplineCurve();
    // A periodic curve has fewer poles than the flat knot layout of the record expects, so it is
    // opened before its poles and knots are copied.
    if (joined->IsPeriodic())
        joined->SetNotPeriodic();
    return joined;
}

bool storeRationalBSpline(const Handle(Geom_BSplineCurve)& b, dbCurve* out)
{
    const int count = b->NbPoles();
    cv_MallocCurve(out, dbCurveRationalBSpline, b->Degree() + 1, count);
    if (!out->data)
        return false;
    auto* d = static_cast<dbCvRBSpline*>(out->data);
    for (int i = 0; i < count; ++i) {
        kit::store(b->Pole(i + 1), d->points[i]);
        d->points[i][3] = b->Weight(i + 1);
    }
    // The flat sequence repeats each knot by its multiplicity, which gives the order plus count
    // entries the record holds: degree 3 with 7 poles gives 11 knots.
    const TColStd_Array1OfReal& flat = b->KnotSequence();
    std::copy(&flat(flat.Lower()), &flat(flat.Lower()) + flat.Length(), d->knots);
    return true;
}

// The conversions of cvConvert; false when the curve has no form of the kind (nothing raised).
bool convert(const dbCurve& c, const NormalisedCurve& curve, int target, dbCurve* out)
{
    switch (target) {
    case dbCurveLine: {
        // A line record is taken as it is; other kinds must pass the straightness test. Only the
        // two ends are kept, so points between them lose their spacing.
        if (c.kind != dbCurveLine && !kit::isStraight(curve))
            return false;
        cv_MallocCurve(out, dbCurveLine);
        if (!out->data)
            return false;
        auto* d = static_cast<dbCvLine*>(out->data);
        kit::store(curve.value(0.0), d->start);
        kit::store(curve.value(1.0), d->end);
        out->bound = c.bound;
        return true;
    }
    case dbCurveArc: {
        // An arc is copied rather than fitted, so its numbers do not change.
        if (c.kind == dbCurveArc)
            return cv_CopyCurve(&c, out) != 0;
        dbCvArc arc{};
        bool closed = false;
        if (!kit::fitArc(curve, arc, closed))
            return false;
        cv_MallocCurve(out, dbCurveArc);
        if (!out->data)
            return false;
        *static_cast<dbCvArc*>(out->data) = arc;
        return true;
    }
    case dbCurveBezier:
    case dbCurveRationalBezier: {
        // A composite of several pieces is refused even if the pieces would join smoothly, since
        // one Bézier segment is wanted.
        if (curve.pieces.size() != 1 || !curve.bounded)
            return false;
        Handle(Geom_BezierCurve) b = pieceAsBezier(curve.pieces[0]);
        if (b.IsNull())
            return false;
        const bool rational = target == dbCurveRationalBezier;
        // An arc usually fails here for the plain Bézier kind, because its weights differ; as a
        // rational Bézier it passes.
        if (!rational && b->IsRational() && !allWeightsEqual(b))
            return false;
        return storeBezier(b, rational, out);
    }
    case dbCurveRationalBSpline: {
        // An unbounded line has no finite B-spline, whereas an unbounded circle is simply the full
        // turn and can still be converted.
        if (!curve.bounded && !curve.pieces[0].curve->IsKind(STANDARD_TYPE(Geom_Circle)))
            return false;
        Handle(Geom_BSplineCurve) b = asBSpline(curve);
        return !b.IsNull() && storeRationalBSpline(b, out);
    }
    case dbCurveComposite: {
        if (c.kind == dbCurveComposite)
            return cv_CopyCurve(&c, out) != 0;
        // Any other kind becomes a composite with a single segment, a copy of the source. If the
        // copy fails the new composite is released again.
        cv_MallocCurve(out, dbCurveComposite, 1);
        if (!out->data)
            return false;
        if (!cv_CopyCurve(&c, &static_cast<CurveSeq*>(out->data)->curves[0])) {
            cv_FreeCurve(out);
            return false;
        }
        return true;
    }
    default: kit::raiseError(kit::kErrUnsupportedKind); return false;
    }
}

// Reads the data without a null check, so callers test the record with knownCurveKind first.
// Segments of a composite without data are skipped.
int degreeOf(const dbCurve& c)
{
    switch (c.kind) {
    case dbCurveLine: return 1;
    case dbCurveArc: return 2;
    case dbCurveBezier: return static_cast<const dbCvBezier*>(c.data)->degree;
    case dbCurveRationalBezier: return static_cast<const dbCvRBezier*>(c.data)->degree;
    case dbCurveBSpline: return static_cast<const dbCvBSpline*>(c.data)->order - 1;
    case dbCurveRationalBSpline: return static_cast<const dbCvRBSpline*>(c.data)->order - 1;
    case dbCurveComposite: {
        // A composite has the degree of its highest segment: a line with a B-spline of order 4
        // gives 3.
        const auto* seq = static_cast<const CurveSeq*>(c.data);
        int degree = 0;
        for (int i = 0; i < seq->count; ++i)
            if (seq->curves[i].data)
                degree = std::max(degree, degreeOf(seq->curves[i]));
        return degree;
    }
    default: return 0;
    }
}

// One record (not a composite) raised by `by`: lines and arcs become Bézier segments.
bool elevateRecord(const dbCurve& c, int by, dbCurve* out)
{
    NormalisedCurve curve;
    if (!kit::curveFromRecord(&c, curve))
        return false;
    const CurvePiece& piece = curve.pieces[0];
    if (auto bspline = Handle(Geom_BSplineCurve)::DownCast(piece.curve)) {
        // The degree is raised on a copy, which leaves the curve loaded from the record as it was.
        Handle(Geom_BSplineCurve) b = Handle(Geom_BSplineCurve)::DownCast(bspline->Copy());
        if (b->Degree() + by > Geom_BSplineCurve::MaxDegree()) {
            kit::raiseError(kit::kErrOutOfRange);
            return false;
        }
        b->IncreaseDegree(b->Degree() + by);
        return kit::curveToRecord(b, b->FirstParameter(), b->LastParameter(), true, out);
    }
    Handle(Geom_BezierCurve) b;
    if (auto circle = Handle(Geom_Circle)::DownCast(piece.curve))
        b = arcAsBezier(circle, piece.first, piece.last, by);
    else
        b = pieceAsBezier(piece);
    if (b.IsNull() || b->Degree() + by > Geom_BezierCurve::MaxDegree()) {
        kit::raiseError(b.IsNull() ? kit::kErrUnsupportedKind : kit::kErrOutOfRange);
        return false;
    }
    // A line starts at degree 1, so by = 2 makes it a cubic Bézier. With by = 0 the degree stays,
    // but a line still comes out as a Bézier record.
    if (!piece.curve->IsKind(STANDARD_TYPE(Geom_Circle)))
        b->Increase(b->Degree() + by);
    return storeBezier(b, b->IsRational(), out);
}

// One record reduced in degree, when the lower degree stays within the length tolerance.
bool reduceRecord(dbCurve& c, int by)
{
    // Lines, arcs and composites are refused, so a composite that holds a line cannot be reduced
    // either.
    if (c.kind != dbCurveBezier && c.kind != dbCurveRationalBezier && c.kind != dbCurveBSpline &&
        c.kind != dbCurveRationalBSpline) {
        kit::raiseError(kit::kErrUnsupportedKind);
        return false;
    }
    NormalisedCurve curve;
    if (!kit::curveFromRecord(&c, curve))
        return false;
    const int target = degreeOf(c) - by;
    // Degree 3 reduced by 2 gives 1, the lowest allowed; by 3 it would give 0 and is refused.
    if (target < 1) {
        kit::raiseError(kit::kErrOutOfRange);
        return false;
    }
    const bool bezier = c.kind == dbCurveBezier || c.kind == dbCurveRationalBezier;
    // A Bézier record must stay one segment, so the approximation gets only one; a B-spline may
    // use up to 100 to stay within tolerance at the lower degree.
    GeomConvert_ApproxCurve approx(curve.pieces[0].curve, dbEps, GeomAbs_C0, bezier ? 1 : 100, target);
    // The approximation can return a curve that misses the tolerance, so having a result is not
    // enough and its error is checked too.
    if (!approx.HasResult() || approx.MaxError() > dbEps) {
        kit::raiseError(kit::kErrGeometry);
        return false;
    }
    Handle(Geom_BSplineCurve) b = approx.Curve();
    dbCurve reduced{};
    bool done = false;
    if (bezier) {
        GeomConvert_BSplineCurveToBezierCurve split(b);
        done = split.NbArcs() == 1 && storeBezier(split.Arc(1), c.kind == dbCurveRationalBezier, &reduced);
    } else {
        done = kit::curveToRecord(b, b->FirstParameter(), b->LastParameter(), true, &reduced);
    }
    if (!done) {
        cv_FreeCurve(&reduced);
        kit::raiseError(kit::kErrGeometry);
        return false;
    }
    // The bound is carried over, and the old data is freed only now that the replacement is
    // complete. Every earlier return leaves c as it was.
    reduced.bound = c.bound;
    cv_FreeCurve(&c);
    c = reduced;
    return true;
}

}  // namespace

extern "C" {

int cvConvert(const dbCurve* c, dbCurve* out)
try {
    if (!kit::given(out))
        return 0;
    NormalisedCurve curve;
    if (!kit::curveFromRecord(c, curve))
        return 0;
    // The caller names the wanted kind in out->kind. It is read before buildRecord starts, so the
    // result does not depend on what happens to out while it is being built.
    const int target = out->kind;
    return kit::buildRecord(out, [&](dbCurve& result) { return convert(*c, curve, target, &result); }) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

// Returns 0 when the curves differ, 1 when they cover the same points in opposite directions and 2
// when the direction agrees too.
int cvMatch(const dbCurve* a, const dbCurve* b)
try {
    NormalisedCurve ca, cb;
    if (!kit::knownCurveKind(a) || !kit::knownCurveKind(b) || !kit::curveFromRecord(a, ca) ||
        !kit::curveFromRecord(b, cb))
        return 0;
    constexpr int samples = 16;
    const double tolerance = 10.0 * dbEps;
    // The same point set: every sample of each lies on the other.
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        // Both directions are needed: every sample of a short segment lies on a longer one that
        // contains it, but not the other way round.
        if (kit::nearestOnCurve(cb, ca.value(t)).distance > tolerance ||
            kit::nearestOnCurve(ca, cb.value(t)).distance > tolerance)
            return 0;
    }
    // The direction: ends in the same order, and the tangents agree where the curves are sampled.
    const bool sameEnds =
        ca.value(0.0).Distance(cb.value(0.0)) <= tolerance && ca.value(1.0).Distance(cb.value(1.0)) <= tolerance;
    // The ends must also pair up, so two equal circles that start at different points do not
    // match. For a closed curve both pairings can hold at once, and the ends alone cannot tell the
    // direction.
    const bool swappedEnds =
        ca.value(0.0).Distance(cb.value(1.0)) <= tolerance && ca.value(1.0).Distance(cb.value(0.0)) <= tolerance;
    if (!sameEnds && !swappedEnds)
        return 0;
    // The tangents are compared at the same place rather than at the same parameter, because the
    // two curves may run at different speeds. The middle of a is therefore looked up on b first.
    const kit::NearestPoint foot = kit::nearestOnCurve(cb, ca.value(0.5));
    const double along = ca.derivative(0.5).Dot(cb.derivative(foot.t));
    return along > 0.0 ? 2 : 1;
} catch (...) {
    return kit::failed(0);
}

int cvDegree(const dbCurve* c)
try {
    return kit::knownCurveKind(c) ? degreeOf(*c) : 0;
} catch (...) {
    return kit::failed(0);
}

int cvElevation(const dbCurve* c, int by, dbCurve* out)
try {
    if (!kit::given(out))
        return 0;
    if (!kit::knownCurveKind(c))
        return 0;
    if (by < 0) {
        kit::raiseError(kit::kErrOutOfRange);
        return 0;
    }
    return kit::buildRecord(out, [&](dbCurve& result) {
        if (c->kind != dbCurveComposite)
            return elevateRecord(*c, by, &result);
        const auto* seq = static_cast<const CurveSeq*>(c->data);
        cv_MallocCurve(&result, dbCurveComposite, seq->count);
        if (!result.data)
            return false;
        auto* to = static_cast<CurveSeq*>(result.data);
        // Segments keep their number and order, and each is raised by the same amount, so segments
        // of different degrees stay different. The first that fails ends the whole conversion.
        for (int i = 0; i < seq->count; ++i)
            if (!elevateRecord(seq->curves[i], by, &to->curves[i]))
                return false;
        return true;
    }) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int cvReduction(dbCurve* c, int by)
try {
    if (!kit::knownCurveKind(c))
        return 0;
    if (by < 0) {
        kit::raiseError(kit::kErrOutOfRange);
        return 0;
    }
    // Nothing to reduce counts as success for every known kind, including lines and arcs, which
    // reduceRecord would refuse.
    if (by == 0)
        return 1;
    try {
        if (c->kind != dbCurveComposite)
            return reduceRecord(*c, by) ? 1 : 0;
        // A composite changes only when every segment can.
        dbCurve copy{};
        if (!cv_CopyCurve(c, &copy))
            return 0;
        // The work is done on a copy: if the third segment fails after two were reduced, the copy
        // is freed and the caller's composite still has all its old segments.
        auto* seq = static_cast<CurveSeq*>(copy.data);
        for (int i = 0; i < seq->count; ++i) {
            if (!reduceRecord(seq->curves[i], by)) {
                cv_FreeCurve(&copy);
                return 0;
            }
        }
        // The caller's data is released only after every segment has been reduced; the record then
        // takes over the data of the copy, which must not be freed as well.
        cv_FreeCurve(c);
        *c = copy;
        return 1;
    } catch (const Standard_Failure&) {
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
