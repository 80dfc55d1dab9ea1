/*
 * Translates curves, edges, surfaces and faces between flat C records and Open CASCADE geometry,
 * in both directions. Records read in become NormalisedCurve and NormalisedSurface objects, which
 * carry a raw Open CASCADE curve or surface with its parameter range or box; edges and faces are
 * then built from those. On the way out, locations are applied, trimmed wrappers are peeled off
 * and a reversed edge is given as a descending range, so that the record runs the way the shape
 * does. Lines, circles and elementary surfaces are stored by their defining values, the rest as
 * Bezier or B-spline data. A failed conversion shows as a false, null or empty result.
 */
#include "GeometryConvert.h"

#include <algorithm>
#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

#include "CurveRecords.h"
#include "KitCore.h"
#include "KitError.h"

namespace kit {

namespace {

// End points closer than this join boundary curves into one chain.
constexpr double kJoinTolerance = 1e-5;
// Samples per boundary curve when the parameter box of a boundary is measured.
constexpr int kBoxSamples = 32;

// ---- Curves: record → Open CASCADE ------------------------------------------------------------------------------

// Unique knots and multiplicities of a flat knot vector; false when it decreases.
bool splitKnots(const double* flat, int n, std::vector<double>& knots, std::vector<int>& mults)
{
    for (int i = 0; i < n; ++i) {
        // Equal neighbours are allowed, since repeated values are how a flat vector expresses
        // multiplicity; only a step backwards is refused.
        if (i > 0 && flat[i] < flat[i - 1])
            return false;
        // The comparison is with the first value of the current run, not with the flat neighbour,
        // so a series of tiny steps cannot drift into one knot. The flat vector 0 0 0 1 2 2 2
        // gives knots {0, 1, 2} with multiplicities {3, 1, 3}.
        if (!knots.empty() && flat[i] - knots.back() <= Precision::PConfusion()) {
            ++mults.back();
        } else {
            knots.push_back(flat[i]);
            mults.push_back(1);
        }
    }
    return true;
}

// Builds a B-spline from count points laid out width doubles apart: three coordinates, and for
// width 4 the weight behind them. The coordinates are taken as they stand, without dividing by the
// weight. The flat vector must hold order + count knots. Null means the sizes or knots were
// refused; the Open CASCADE constructor may still throw on bad multiplicities, which
// pieceFromRecord catches.
Handle(Geom_Curve) bsplineFromData(int order, int count, const double* points, int width, const double* flat)
{
    const int degree = order - 1;
    // A curve needs at least degree 1 and as many poles as its order. Checking this first also
    // keeps the array bounds below valid.
    if (order < 2 || count < order || degree > Geom_BSplineCurve::MaxDegree())
        return nullptr;
    std::vector<double> knots;
    std::vector<int> mults;
    // Fewer than two distinct knots would leave the curve no parameter range at all.
    if (!splitKnots(flat, order + count, knots, mults) || knots.size() < 2)
        return nullptr;
    // Open CASCADE arrays are created here with lower bound 1, while the record counts from 0,
    // hence the i + 1 in the loops.
    TColgp_Array1OfPnt poles(1, count);
    TColStd_Array1OfReal weights(1, count);
    for (int i = 0; i < count; ++i) {
        const double* p = points + i * width;
        poles(i + 1) = toPnt(p);
        weights(i + 1) = width == 4 ? p[3] : 1.0;
    }
    TColStd_Array1OfReal k(1, static_cast<int>(knots.size()));
    TColStd_Array1OfInteger m(1, static_cast<int>(knots.size()));
    for (size_t i = 0; i < knots.size(); ++i) {
        k(static_cast<int>(i) + 1) = knots[i];
        m(static_cast<int>(i) + 1) = mults[i];
    }
    // The weighted constructor is used only for four-wide data, so a curve stored without weights
    // stays non-rational and is written back as the same kind of record.
    if (width == 4)
        return new Geom_BSplineCurve(poles, weights, k, m, degree);
    return new Geom_BSplineCurve(poles, k, m, degree);
}

// A Bezier curve of degree n has n + 1 poles, so the point array must hold that many entries of
// the given width. Null reports a degree outside what Open CASCADE supports.
Handle(Geom_Curve) bezierFromData(int degree, const double* points, int width)
{
    if (degree < 1 || degree > Geom_BezierCurve::MaxDegree())
        return nullptr;
    TColgp_Array1OfPnt poles(1, degree + 1);
    TColStd_Array1OfReal weights(1, degree + 1);
    for (int i = 0; i <= degree; ++i) {
        const double* p = points + i * width;
        poles(i + 1) = toPnt(p);
        weights(i + 1) = width == 4 ? p[3] : 1.0;
    }
    if (width == 4)
        return new Geom_BezierCurve(poles, weights);
    return new Geom_BezierCurve(poles);
}

// One curve of a kind other than the composite; raises the error itself.
bool pieceFromRecord(const dbCurve& c, bool bounded, CurvePiece& piece)
{
    // Open CASCADE constructors throw on input such as a zero direction or inconsistent knots. The
    // catch below turns that into kErrOutOfRange, so no exception leaves this function. The caller
    // has already checked that c.data is not null.
    try {
        switch (c.kind) {
        case dbCurveLine: {
            const auto* d = static_cast<const dbCvLine*>(c.data);
            const gp_Pnt a = toPnt(d->start), b = toPnt(d->end);
            const double length = a.Distance(b);
            // Coinciding points give no direction, and gp_Dir would throw on the zero vector;
            // testing here reports the more exact kErrDegenerate.
            if (length <= dbEps) {
                raiseError(kErrDegenerate);
                return false;
            }
            // A Geom_Line is parametrised by distance from its origin. From (0,0,0) to (3,4,0) the
            // direction is (0.6,0.8,0) and the range 0 to 5. An unbounded line gets the same
            // range, so its normalised parameters 0 and 1 still fall on the two stored points.
            piece = {new Geom_Line(a, gp_Dir(gp_Vec(a, b))), 0.0, length};
            return true;
        }
        case dbCurveArc: {
            const auto* d = static_cast<const dbCvArc*>(c.data);
            const gp_Pnt centre = toPnt(d->centre);
            gp_Vec normal = toVec(d->normal);
            // Both are tested before Normalize(), which cannot work on a zero vector.
            if (normal.Magnitude() <= dbEps || d->radius <= dbEps) {
                raiseError(kErrDegenerate);
                return false;
            }
            normal.Normalize();
            gp_Vec x(centre, toPnt(d->start));
            // Removing the part along the normal lays x in the plane of the circle. It becomes the
            // X axis, so the start point sits at angle 0 and the range can begin at 0. The radius
            // comes from the record, not from the distance to the start point.
            x -= normal * x.Dot(normal);
            if (x.Magnitude() <= dbEps) {
                raiseError(kErrDegenerate);
                return false;
            }
            const gp_Ax2 axes(centre, gp_Dir(normal), gp_Dir(x));
            // The whole turn stays in force for an unbounded arc and for one whose start and end
            // coincide.
            double sweep = 2.0 * M_PI;
            if (bounded && toPnt(d->start).Distance(toPnt(d->end)) > dbEps) {
                gp_Vec e(centre, toPnt(d->end));
                e -= normal * e.Dot(normal);
                // Both arguments carry the same factor |x||e|, so the vectors need no scaling; the
                // unit normal gives the angle its sign. The result lies between -pi and pi.
                const double angle = std::atan2(x.Crossed(e).Dot(normal), x.Dot(e));
                // The arc runs counter-clockwise about the normal, so a negative angle stands for
                // more than half a turn. With normal +z, start (1,0,0) and end (0,-1,0) the angle
                // is -pi/2 and the sweep 3pi/2.
                sweep = angle > dbEps0 ? angle : angle + 2.0 * M_PI;
                if (sweep <= dbEps0)
                    sweep = 2.0 * M_PI;
            }
            piece = {new Geom_Circle(axes, d->radius), 0.0, sweep};
            return true;
        }
        case dbCurveBezier:
        case dbCurveRationalBezier: {
            const bool rational = c.kind == dbCurveRationalBezier;
            const int degree = rational ? static_cast<const dbCvRBezier*>(c.data)->degree
                                        : static_cast<const dbCvBezier*>(c.data)->degree;
            // Passing the address of the first coordinate lets one builder read both layouts; the
            // width argument tells it the stride.
            const double* points = rational ? &static_cast<const dbCvRBezier*>(c.data)->points[0][0]
                                            : &static_cast<const dbCvBezier*>(c.data)->points[0][0];
            Handle(Geom_Curve) curve = bezierFromData(degree, points, rational ? 4 : 3);
            if (curve.IsNull()) {
                raiseError(kErrOutOfRange);
                return false;
            }
            // A Geom_BezierCurve has the fixed parameter range 0 to 1.
            piece = {curve, 0.0, 1.0};
            return true;
        }
        case dbCurveBSpline:
        case dbCurveRationalBSpline: {
            Handle(Geom_Curve) curve;
            if (c.kind == dbCurveBSpline) {
                const auto* d = static_cast<const dbCvBSpline*>(c.data);
                curve = bsplineFromData(d->order, d->count, &d->points[0][0], 3, d->knots);
            } else {
                const auto* d = static_cast<const dbCvRBSpline*>(c.data);
                curve = bsplineFromData(d->order, d->count, &d->points[0][0], 4, d->knots);
            }
            if (curve.IsNull()) {
                raiseError(kErrOutOfRange);
                return false;
            }
            // The knot range need not be 0 to 1. It is kept as it is, and
            // NormalisedCurve::locate() maps onto it.
            piece = {curve, curve->FirstParameter(), curve->LastParameter()};
            return true;
        }
        default:
            // A composite ends up here as well; curveFromRecord unpacks composites itself and
            // sends only their segments to this function.
            raiseError(kErrUnsupportedKind);
            return false;
        }
    } catch (const Standard_Failure&) {
        raiseError(kErrOutOfRange);
        return false;
    }
}

// ---- Curves: Open CASCADE → record ------------------------------------------------------------------------------

void storeFlatKnots(const Handle(Geom_BSplineCurve)& curve, double* out)
{
    // KnotSequence() repeats each knot by its multiplicity. For a non-periodic curve that makes
    // poles + order values, the length the record's knot array is read back with; the caller
    // therefore removes periodicity first.
    const TColStd_Array1OfReal& flat = curve->KnotSequence();
    for (int i = flat.Lower(); i <= flat.Upper(); ++i)
        *out++ = flat(i);
}

// Writes the part of the curve between first and last, running from first to last. The curve is
// changed in place, so callers hand over a copy or a freshly converted curve.
bool bsplineToRecord(Handle(Geom_BSplineCurve) curve, double first, double last, dbCurve* out)
{
    // A periodic curve has fewer poles than its flat knots imply, and the record has no way to
    // mark periodicity. This must come before the poles are counted.
    if (curve->IsPeriodic())
        curve->SetNotPeriodic();
    const double lo = std::min(first, last), hi = std::max(first, last);
    // Segment() inserts knots and changes poles, so it is skipped when the range already covers
    // the curve to within the parametric tolerance; the poles then pass through unchanged.
    if (lo > curve->FirstParameter() + Precision::PConfusion() ||
        hi < curve->LastParameter() - Precision::PConfusion())
        curve->Segment(lo, hi);
    // Reversing has to follow the cut: Reverse() re-maps the parameters, and lo and hi would then
    // select the mirrored part of the curve.
    if (first > last)
        curve->Reverse();
    // Counted only now, because unrolling and cutting may both have changed the number of poles.
    const int count = curve->NbPoles(), order = curve->Degree() + 1;
    if (curve->IsRational()) {
        cv_MallocCurve(out, dbCurveRationalBSpline, order, count);
        // A failed allocation shows as a null data pointer.
        if (!out->data)
            return false;
        auto* d = static_cast<dbCvRBSpline*>(out->data);
        for (int i = 0; i < count; ++i) {
            store(curve->Pole(i + 1), d->points[i]);
            d->points[i][3] = curve->Weight(i + 1);
        }
        storeFlatKnots(curve, d->knots);
    } else {
        cv_MallocCurve(out, dbCurveBSpline, order, count);
        if (!out->data)
            return false;
        auto* d = static_cast<dbCvBSpline*>(out->data);
        for (int i = 0; i < count; ++i)
            store(curve->Pole(i + 1), d->points[i]);
        storeFlatKnots(curve, d->knots);
    }
    return true;
}

// Counterpart of bsplineToRecord for Bezier curves, again working in place on a copy. After
// Segment() the parameter range is 0 to 1 once more, so the record needs poles and degree but no
// range.
bool bezierToRecord(Handle(Geom_BezierCurve) curve, double first, double last, dbCurve* out)
{
    const double lo = std::min(first, last), hi = std::max(first, last);
    if (lo > Precision::PConfusion() || hi < 1.0 - Precision::PConfusion())
        curve->Segment(lo, hi);
    // Done after the cut for the same reason as with B-splines: lo and hi refer to the original
    // direction.
    if (first > last)
        curve->Reverse();
    const int degree = curve->Degree();
    if (curve->IsRational()) {
        cv_MallocCurve(out, dbCurveRationalBezier, degree);
        if (!out->data)
            return false;
        auto* d = static_cast<dbCvRBezier*>(out->data);
        for (int i = 0; i <= degree; ++i) {
            store(curve->Pole(i + 1), d->points[i]);
            d->points[i][3] = curve->Weight(i + 1);
        }
    } else {
        cv_MallocCurve(out, dbCurveBezier, degree);
        if (!out->data)
            return false;
        auto* d = static_cast<dbCvBezier*>(out->data);
        for (int i = 0; i <= degree; ++i)
            store(curve->Pole(i + 1), d->points[i]);
    }
    return true;
}

bool pieceToRecord(const Handle(Geom_Curve)& given, double first, double last, bool bounded, dbCurve* out)
{
    Handle(Geom_Curve) curve = given;
    // A trimmed curve evaluates its basis curve at the same parameters, and first and last already
    // name the wanted range, so the wrapper can go. The loop copes with wrappers inside wrappers.
    while (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
        curve = trimmed->BasisCurve();

    if (auto line = Handle(Geom_Line)::DownCast(curve)) {
        cv_MallocCurve(out, dbCurveLine);
        if (!out->data)
            return false;
        auto* d = static_cast<dbCvLine*>(out->data);
        // The ends are stored in running order, so a descending range needs no extra flag. For an
        // unbounded line the two points merely fix position and direction, and first and last must
        // differ for that.
        store(line->Value(first), d->start);
        store(line->Value(last), d->end);
        out->bound = bounded ? 1 : 0;
        return true;
    }
    if (auto circle = Handle(Geom_Circle)::DownCast(curve)) {
        cv_MallocCurve(out, dbCurveArc);
        if (!out->data)
            return false;
        auto* d = static_cast<dbCvArc*>(out->data);
        // An unbounded circle counts as a full turn whatever range was passed.
        const bool full = !bounded || std::abs(last - first) >= 2.0 * M_PI - Precision::PConfusion();
        d->radius = circle->Radius();
        store(circle->Location(), d->centre);
        gp_Vec normal(circle->Axis().Direction());
        // The record's arc runs counter-clockwise about its normal, so a descending range is
        // expressed by turning the normal. A unit circle about +z run from pi/2 to 0 is stored
        // with normal -z, start (0,1,0) and end (1,0,0), which pieceFromRecord reads as a quarter
        // turn again.
        store(first <= last ? normal : -normal, d->normal);
        store(circle->Value(first), d->start);
        // For a full turn the end is the very value of the start. Rounding between the two could
        // otherwise be read back as a tiny arc instead of a whole circle.
        store(full ? circle->Value(first) : circle->Value(last), d->end);
        out->bound = bounded ? 1 : 0;
        return true;
    }
    // Past this point the data describes a finite piece, so an unbounded curve of another kind has
    // no record form.
    if (!bounded) {
        raiseError(kErrNoCurve);
        return false;
    }
    // The copy matters: cutting and reversing alter the curve in place, and the given handle may
    // belong to a shape that still uses it.
    if (auto bezier = Handle(Geom_BezierCurve)::DownCast(curve))
        return bezierToRecord(Handle(Geom_BezierCurve)::DownCast(bezier->Copy()), first, last, out);
    if (auto bspline = Handle(Geom_BSplineCurve)::DownCast(curve))
        return bsplineToRecord(Handle(Geom_BSplineCurve)::DownCast(bspline->Copy()), first, last, out);

    // Conics convert exactly; any other curve is approximated within a tenth of the length tolerance.
    const double lo = std::min(first, last), hi = std::max(first, last);
    Handle(Geom_TrimmedCurve) range = new Geom_TrimmedCurve(curve, lo, hi);
    Handle(Geom_BSplineCurve) converted;
    if (curve->IsKind(STANDARD_TYPE(Geom_Conic))) {
        converted = GeomConvert::CurveToBSplineCurve(range);
    } else {
        // Asks for C2 continuity with at most 200 segments of degree at most 9. HasResult() says
        // whether the approximation produced a curve.
        GeomConvert_ApproxCurve approx(range, 0.1 * dbEps, GeomAbs_C2, 200, 9);
        if (!approx.HasResult()) {
            raiseError(kErrGeometry);
            return false;
        }
        converted = approx.Curve();
    }
    // The converted curve covers just the wanted range, but its parameters need not match the old
    // ones. Its own ends are therefore passed, swapped for a descending range, so that
    // bsplineToRecord reverses without cutting.
    return bsplineToRecord(converted, first <= last ? converted->FirstParameter() : converted->LastParameter(),
                           first <= last ? converted->LastParameter() : converted->FirstParameter(), out);
}

// ---- Boundaries -------------------------------------------------------------------------------------------------

// A boundary curve with its end points.
struct BoundaryCurve {
    // The curve may have several pieces if the record was a composite.
    NormalisedCurve curve;
    // The points at normalised parameters 0 and 1, in running direction. They are computed once
    // because chaining, seam detection and vertex lookup all compare them.
    gp_Pnt start, end;
};

// The closed chains of a boundary in record order; a chain ends where its end returns to its start.
std::vector<std::vector<BoundaryCurve>> boundaryChains(const CurveSeq& bound)
{
    std::vector<std::vector<BoundaryCurve>> chains;
    std::vector<BoundaryCurve> chain;
    for (int i = 0; i < bound.count; ++i) {
        BoundaryCurve b;
        // One curve without data or that cannot be read drops the whole boundary: callers get an
        // empty list instead of a loop with a gap.
        if (!bound.curves[i].data || !curveFromRecord(&bound.curves[i], b.curve))
            return {};
        b.start = b.curve.value(0.0);
        b.end = b.curve.value(1.0);
        chain.push_back(b);
        // The test is against the start of the chain's first curve, so a full circle forms a chain
        // by itself. The clear() after the move puts the vector into a known empty state before
        // the next curve is added.
        if (chain.back().end.Distance(chain.front().start) <= kJoinTolerance)
            chains.push_back(std::move(chain)), chain.clear();
    }
    // Curves left over that did not return to their start are kept as a last chain.
    if (!chain.empty())
        chains.push_back(std::move(chain));
    return chains;
}

// A seam appears in a boundary twice, once each way; such pairs are left to the face fixer, which puts the
// seam back where the surface needs one.
bool reverseOf(const BoundaryCurve& a, const BoundaryCurve& b)
{
    // Matching ends alone are not enough: two halves of a circle share both ends, yet their
    // midpoints lie a diameter apart. Closed curves are excluded by the last test, since their
    // ends match in either direction and say nothing about the sense.
    return a.start.Distance(b.end) <= kJoinTolerance && a.end.Distance(b.start) <= kJoinTolerance &&
           a.curve.value(0.5).Distance(b.curve.value(0.5)) <= kJoinTolerance &&
           a.start.Distance(a.end) > kJoinTolerance;
}

// Removes both members of each seam pair from a chain. It serves the parameter box alone;
// boundaryWires needs the pairs and looks for them itself.
void dropSeams(std::vector<BoundaryCurve>& chain)
{
    for (size_t i = 0; i < chain.size(); ++i) {
        for (size_t j = i + 1; j < chain.size(); ++j) {
            if (reverseOf(chain[i], chain[j])) {
                // The later element goes first, because erasing i would move j down by one.
                chain.erase(chain.begin() + static_cast<long>(j));
                chain.erase(chain.begin() + static_cast<long>(i));
                // The next curve has moved into position i and must be examined too. At i = 0 the
                // unsigned value wraps round and the loop's ++i brings it back to 0.
                --i;
                break;
            }
        }
    }
}

// Wires of a boundary for a face built forward on its surface. Curves meet at shared vertices; a seam, which the
// boundary lists once each way, becomes one edge used in both senses; chains that touch form one wire.
std::vector<TopoDS_Wire> boundaryWires(const std::vector<std::vector<BoundaryCurve>>& chains, bool reversed)
{
    BRep_Builder builder;
    // Vertices made so far with their points. The lookup takes the first one within the join
    // tolerance, so curves whose ends nearly meet share one vertex. It returns an index because a
    // reference would not survive the vector growing.
    std::vector<std::pair<gp_Pnt, TopoDS_Vertex>> vertices;
    auto vertexAt = [&](const gp_Pnt& p) {
        for (size_t i = 0; i < vertices.size(); ++i)
            if (vertices[i].first.Distance(p) <= kJoinTolerance)
                return static_cast<int>(i);
        TopoDS_Vertex v;
        // The vertex gets the join tolerance as its own, so it covers the curve ends that were
        // matched to it.
        builder.MakeVertex(v, p, kJoinTolerance);
        vertices.emplace_back(p, v);
        return static_cast<int>(vertices.size()) - 1;
    };

    // Edges, and the chains grouped by the vertices they share.
    std::vector<const BoundaryCurve*> curves;
    // The vectors curves, edges and owner run in parallel: index j means the same boundary curve
    // in all three. The pointers in curves stay valid because chains is not changed here.
    std::vector<TopoDS_Edge> edges;
    std::vector<int> owner;   // chain of each edge
    // A union-find forest over the chains, each starting as its own root. Chains that share a
    // vertex, directly or through others, end up under one root and so in one wire.
    std::vector<int> group(chains.size());
    for (size_t k = 0; k < group.size(); ++k)
        group[k] = static_cast<int>(k);
    // The first chain seen at each vertex, or -1 while there is none.
    std::vector<int> vertexChain;
    auto root = [&](int k) {
        // Each step also points the node at its grandparent, which keeps later lookups short.
        while (group[k] != k)
            k = group[k] = group[group[k]];
        return k;
    };
    for (size_t k = 0; k < chains.size(); ++k) {
        for (const BoundaryCurve& b : chains[k]) {
            const int i0 = vertexAt(b.start), i1 = vertexAt(b.end);
            const TopoDS_Vertex v0 = vertices[i0].second, v1 = vertices[i1].second;
            for (int i : {i0, i1}) {
                // Vertices are numbered as they are found, so the table grows along with them.
                if (static_cast<int>(vertexChain.size()) <= i)
                    vertexChain.resize(i + 1, -1);
                // The first chain claims the vertex; a later one is merged with it. If chain 1
                // touches a vertex of chain 0, group[1] becomes 0 and both feed the same wire. A
                // chain meeting its own vertex again changes nothing.
                if (vertexChain[i] < 0)
                    vertexChain[i] = static_cast<int>(k);
                else
                    group[root(static_cast<int>(k))] = root(vertexChain[i]);
            }
            TopoDS_Edge edge;
            // If the opposite curve was already turned into an edge, that edge is reused reversed.
            // Reversed() shares the underlying shape, which is what makes it a seam and not two
            // edges lying on each other.
            for (size_t j = 0; j < curves.size() && edge.IsNull(); ++j)
                if (reverseOf(*curves[j], b))
                    edge = TopoDS::Edge(edges[j].Reversed());
            if (edge.IsNull()) {
                const NormalisedCurve& c = b.curve;
                // A single piece keeps its exact curve; several are joined into one B-spline,
                // because an edge holds one 3D curve. If joining fails, no wires are returned at
                // all.
                Handle(Geom_Curve) curve = c.pieces.size() == 1 ? c.pieces[0].curve : c.joined();
                if (curve.IsNull())
                    return {};
                builder.MakeEdge(edge, curve, kJoinTolerance);
                // Open CASCADE marks the vertex at the start of an edge's range FORWARD and the
                // one at the end REVERSED. On a closed curve both are the same vertex, added in
                // both senses.
                builder.Add(edge, v0.Oriented(TopAbs_FORWARD));
                builder.Add(edge, v1.Oriented(TopAbs_REVERSED));
                // The raw curve may reach beyond the edge, as a line does, so the piece's range
                // must be set explicitly. A joined curve is used over its full length.
                if (c.pieces.size() == 1)
                    builder.Range(edge, c.pieces[0].first, c.pieces[0].last);
                else
                    builder.Range(edge, curve->FirstParameter(), curve->LastParameter());
            }
            curves.push_back(&b);
            edges.push_back(edge);
            owner.push_back(static_cast<int>(k));
        }
    }

    std::vector<TopoDS_Wire> wires;
    // Index of the wire begun for each root, or -1. Wires therefore come out in the order of their
    // first edges.
    std::vector<int> wireOfGroup(chains.size(), -1);
    for (size_t e = 0; e < edges.size(); ++e) {
        const int g = root(owner[e]);
        if (wireOfGroup[g] < 0) {
            wireOfGroup[g] = static_cast<int>(wires.size());
            wires.emplace_back();
            builder.MakeWire(wires.back());
        }
        builder.Add(wires[wireOfGroup[g]], edges[e]);
    }
    for (TopoDS_Wire& w : wires) {
        w.Closed(Standard_True);
        // The boundary runs round the face as it is oriented; a face built forward needs it the other way.
        if (reversed)
            w.Reverse();
    }
    return wires;
}

// ---- Surfaces ---------------------------------------------------------------------------------------------------

gp_Ax3 axesOf(const double origin[3], const double z[3], const double x[3])
{
    // gp_Ax3 keeps z and makes x perpendicular to it; the resulting frame is right-handed. A zero
    // vector, or x parallel to z, throws, which surfaceFromRecord catches.
    return gp_Ax3(toPnt(origin), gp_Dir(toVec(z)), gp_Dir(toVec(x)));
}

// Surface counterpart of bezierFromData, with the same meaning of width and null for a degree out
// of range.
Handle(Geom_Surface) patchFromData(int udegree, int vdegree, const double* points, int width)
{
    if (udegree < 1 || vdegree < 1 || udegree > Geom_BezierSurface::MaxDegree() ||
        vdegree > Geom_BezierSurface::MaxDegree())
        return nullptr;
    TColgp_Array2OfPnt poles(1, udegree + 1, 1, vdegree + 1);
    TColStd_Array2OfReal weights(1, udegree + 1, 1, vdegree + 1);
    for (int i = 0; i <= udegree; ++i) {
        for (int j = 0; j <= vdegree; ++j) {
            // Points are stored row by row with v running fastest. With vdegree 3, pole i = 2, j =
            // 1 is entry 2 * 4 + 1 = 9, which starts at double 36 when width is 4.
            const double* p = points + (i * (vdegree + 1) + j) * width;
            poles(i + 1, j + 1) = toPnt(p);
            weights(i + 1, j + 1) = width == 4 ? p[3] : 1.0;
        }
    }
    if (width == 4)
        return new Geom_BezierSurface(poles, weights);
    return new Geom_BezierSurface(poles);
}

// Surface counterpart of bsplineFromData: uflat must hold uorder + ucount knots and vflat vorder +
// vcount. Both directions have to pass the size and knot tests, otherwise the result is null.
Handle(Geom_Surface) netFromData(int uorder, int vorder, int ucount, int vcount, const double* points, int width,
                                 const double* uflat, const double* vflat)
{
    if (uorder < 2 || vorder < 2 || ucount < uorder || vcount < vorder ||
        uorder - 1 > Geom_BSplineSurface::MaxDegree() || vorder - 1 > Geom_BSplineSurface::MaxDegree())
        return nullptr;
    std::vector<double> uk, vk;
    std::vector<int> um, vm;
    if (!splitKnots(uflat, uorder + ucount, uk, um) || !splitKnots(vflat, vorder + vcount, vk, vm) ||
        uk.size() < 2 || vk.size() < 2)
        return nullptr;
    TColgp_Array2OfPnt poles(1, ucount, 1, vcount);
    TColStd_Array2OfReal weights(1, ucount, 1, vcount);
    for (int i = 0; i < ucount; ++i) {
        for (int j = 0; j < vcount; ++j) {
            // Here a row has vcount entries, again with v fastest; bsplineSurfaceToRecord writes
            // the same order.
            const double* p = points + (i * vcount + j) * width;
            poles(i + 1, j + 1) = toPnt(p);
            weights(i + 1, j + 1) = width == 4 ? p[3] : 1.0;
        }
    }
    auto toArrays = [](const std::vector<double>& k, const std::vector<int>& m, TColStd_Array1OfReal& ka,
                       TColStd_Array1OfInteger& ma) {
        for (size_t i = 0; i < k.size(); ++i) {
            ka(static_cast<int>(i) + 1) = k[i];
            ma(static_cast<int>(i) + 1) = m[i];
        }
    };
    TColStd_Array1OfReal uka(1, static_cast<int>(uk.size())), vka(1, static_cast<int>(vk.size()));
    TColStd_Array1OfInteger uma(1, static_cast<int>(um.size())), vma(1, static_cast<int>(vm.size()));
    toArrays(uk, um, uka, uma);
    toArrays(vk, vm, vka, vma);
    // The constructor takes degrees, one less than the orders of the record, and both knot arrays
    // before both multiplicity arrays.
    if (width == 4)
        return new Geom_BSplineSurface(poles, weights, uka, vka, uma, vma, uorder - 1, vorder - 1);
    return new Geom_BSplineSurface(poles, uka, vka, uma, vma, uorder - 1, vorder - 1);
}

// Builds the bare surface; orientation and boundary of the record are left to the callers. Null
// stands for an unknown kind or sizes out of range, and Open CASCADE may throw for bad directions
// or knots.
Handle(Geom_Surface) surfaceFromData(const dbSurface& s)
{
    switch (s.kind) {
    case dbSurfacePlane: {
        const auto* d = static_cast<const dbSfPlane*>(s.data);
        return new Geom_Plane(axesOf(d->origin, d->normal, d->xaxis));
    }
    case dbSurfaceSphere: {
        const auto* d = static_cast<const dbSfSphere*>(s.data);
        if (d->radius <= dbEps)
            return nullptr;
        return new Geom_SphericalSurface(axesOf(d->centre, d->axis, d->xaxis), d->radius);
    }
    case dbSurfaceCylinder: {
        const auto* d = static_cast<const dbSfCylinder*>(s.data);
        if (d->radius <= dbEps)
            return nullptr;
        return new Geom_CylindricalSurface(axesOf(d->point, d->axis, d->xaxis), d->radius);
    }
    case dbSurfaceCone: {
        const auto* d = static_cast<const dbSfCone*>(s.data);
        // The ratio is the tangent of the half angle. At or near zero the cone would shrink to a
        // line.
        if (d->ratio <= dbEps)
            return nullptr;
        // With reference radius 0 the frame's origin is the apex itself, so v = 0 is the apex and
        // v measures distance along the slant. boundaryBox depends on this. A ratio of 1 gives a
        // half angle of 45 degrees.
        return new Geom_ConicalSurface(axesOf(d->apex, d->axis, d->xaxis), std::atan(d->ratio), 0.0);
    }
    case dbSurfaceBezier: {
        const auto* d = static_cast<const dbSfBezier*>(s.data);
        return patchFromData(d->udegree, d->vdegree, &d->points[0][0], 3);
    }
    case dbSurfaceRationalBezier: {
        const auto* d = static_cast<const dbSfRBezier*>(s.data);
        return patchFromData(d->udegree, d->vdegree, &d->points[0][0], 4);
    }
    case dbSurfaceBSpline: {
        const auto* d = static_cast<const dbSfBSpline*>(s.data);
        return netFromData(d->uorder, d->vorder, d->ucount, d->vcount, &d->points[0][0], 3, d->uknots, d->vknots);
    }
    case dbSurfaceRationalBSpline: {
        const auto* d = static_cast<const dbSfRBSpline*>(s.data);
        return netFromData(d->uorder, d->vorder, d->ucount, d->vcount, &d->points[0][0], 4, d->uknots, d->vknots);
    }
    default: return nullptr;
    }
}

bool isElementary(int kind)
{
    // These kinds have closed formulas for the parameters of a point; for the other kinds
    // faceToRecord has to project.
    return kind == dbSurfacePlane || kind == dbSurfaceSphere || kind == dbSurfaceCylinder || kind == dbSurfaceCone;
}

// Raw parameters of a point on an elementary surface.
void elementaryParameters(const Handle(Geom_Surface)& surface, const gp_Pnt& p, double& u, double& v)
{
    // For any other surface u and v are left as they were, so callers set them beforehand.
    if (auto plane = Handle(Geom_Plane)::DownCast(surface))
        ElSLib::Parameters(plane->Pln(), p, u, v);
    else if (auto sphere = Handle(Geom_SphericalSurface)::DownCast(surface))
        ElSLib::Parameters(sphere->Sphere(), p, u, v);
    else if (auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(surface))
        ElSLib::Parameters(cylinder->Cylinder(), p, u, v);
    else if (auto cone = Handle(Geom_ConicalSurface)::DownCast(surface))
        ElSLib::Parameters(cone->Cone(), p, u, v);
}

// True where the angular parameter of an elementary surface is undefined (a pole, the apex).
bool onAxis(const Handle(Geom_Surface)& surface, const gp_Pnt& p)
{
    gp_Ax1 axis;
    if (auto sphere = Handle(Geom_SphericalSurface)::DownCast(surface))
        axis = sphere->Axis();
    else if (auto cone = Handle(Geom_ConicalSurface)::DownCast(surface))
        axis = cone->Axis();
    else
        return false;
    // A sphere meets its axis at the poles and a cone at its apex. A cylinder stays a radius away
    // from its axis and a plane has no angle, so both return false above.
    return gp_Lin(axis).Distance(p) <= kJoinTolerance;
}

// The parameter box of a boundary on an elementary surface. The angle is followed continuously along each chain,
// so a face across the seam gets one box; a chain that winds once round the axis of a sphere or cone closes
// over a pole or the apex, which the box then includes.
void boundaryBox(NormalisedSurface& out, const CurveSeq& bound)
{
    // Among the elementary surfaces the plane is the one without an angular parameter; its u is a
    // length and needs no unwrapping.
    const bool periodic = out.surface->IsUPeriodic();
    // The limits start inside out, so the first sample sets them, and umin > umax afterwards means
    // that nothing usable was sampled.
    double umin = 1e300, umax = -1e300, vmin = 1e300, vmax = -1e300;
    // Sum of the angle steps over all chains. Opposite loops cancel: on a band between two circles
    // one chain adds 2 pi and the other takes it away, while a cap with a single circle leaves 2
    // pi or -2 pi.
    double winding = 0.0;
    bool anchored = false;
    double anchor = 0.0;   // the unwrapped angle the chains are brought near
    for (auto& chain : boundaryChains(bound)) {
        dropSeams(chain);
        bool started = false;
        double previous = 0.0;
        for (const BoundaryCurve& b : chain) {
            // Both ends are sampled, which makes 33 points. Unwrapping needs steps of less than
            // half a turn; a full circle sampled this way moves 11.25 degrees per step.
            for (int k = 0; k <= kBoxSamples; ++k) {
                const gp_Pnt p = b.curve.value(static_cast<double>(k) / kBoxSamples);
                double u = 0.0, v = 0.0;
                elementaryParameters(out.surface, p, u, v);
                // v is recorded before the axis test below, since a pole or apex has a valid v
                // even though its angle means nothing.
                vmin = std::min(vmin, v);
                vmax = std::max(vmax, v);
                if (periodic && onAxis(out.surface, p))
                    continue;
                if (periodic) {
                    if (!started) {
                        // The first angle of a further chain is moved by whole turns to lie near
                        // the anchor. With anchor 0.1 a raw 6.2 becomes about -0.08, so a hole
                        // next to the seam does not stretch the box to a full turn.
                        if (anchored)
                            u += 2.0 * M_PI * std::round((anchor - u) / (2.0 * M_PI));
                    } else {
                        // remainder() gives the shortest way round. After 6.2 a raw angle of 0.1
                        // is a step of about +0.18 and continues as 6.38 instead of jumping back.
                        const double step = std::remainder(u - previous, 2.0 * M_PI);
                        winding += step;
                        u = previous + step;
                    }
                    if (!anchored)
                        anchor = u, anchored = true;
                    started = true;
                    previous = u;
                }
                umin = std::min(umin, u);
                umax = std::max(umax, u);
            }
        }
    }
    // Nothing was sampled, or all samples lay on the axis: the natural box set by the caller
    // stays.
    if (umin > umax || vmin > vmax)
        return;
    out.v0 = vmin;
    out.v1 = vmax;
    if (!periodic) {
        out.u0 = umin;
        out.u1 = umax;
        return;
    }
    // A full turn is put at 0 to 2 pi wherever the sampling began.
    if (umax - umin >= 2.0 * M_PI - 1e-6) {
        umin = 0.0;
        umax = 2.0 * M_PI;
    }
    // Moves the box by whole turns so that its lower end falls into the first turn; the upper end
    // may pass 2 pi, as -0.5 to 0.5 becomes about 5.78 to 6.78. The 1e-9 keeps a umin just below
    // zero through rounding from being pushed up a whole turn.
    const double shift = 2.0 * M_PI * std::floor(umin / (2.0 * M_PI) + 1e-9);
    out.u0 = umin - shift;
    out.u1 = umax - shift;
    // Over closed chains the sum is a multiple of 2 pi, so pi separates no net turn from one turn
    // with plenty of room for rounding.
    if (std::abs(winding) > M_PI) {
        if (Handle(Geom_SphericalSurface)::DownCast(out.surface)) {
            // The face lies on the left of its boundary seen from its normal side: a chain running with the
            // angle round the outward normal encloses the north pole.
            if ((winding > 0.0) != out.reversed)
                out.v1 = M_PI / 2.0;
            else
                out.v0 = -M_PI / 2.0;
        } else {
            // On a cone the apex is at v = 0. A single circle at v = 5 thus yields the box 0 to 5,
            // and one at v = -5 yields -5 to 0.
            out.v0 = std::min(out.v0, 0.0);
            out.v1 = std::max(out.v1, 0.0);
        }
        // A boundary that goes round the axis covers every angle, whatever the samples gave.
        out.u0 = 0.0;
        out.u1 = 2.0 * M_PI;
    }
}

// The box used when no boundary narrows it. Planes, and the lengthwise direction of cylinders and
// cones, are infinite, so they get a plain 0 to 1 there in place of Open CASCADE's huge bounds.
void naturalBox(NormalisedSurface& out, int kind)
{
    out.u0 = 0.0;
    out.u1 = 1.0;
    out.v0 = 0.0;
    out.v1 = 1.0;
    if (kind == dbSurfaceSphere || kind == dbSurfaceCylinder || kind == dbSurfaceCone)
        out.u1 = 2.0 * M_PI;
    if (kind == dbSurfaceSphere) {
        out.v0 = -M_PI / 2.0;
        out.v1 = M_PI / 2.0;
    }
    // Bezier and B-spline surfaces are finite and know their own limits.
    if (!isElementary(kind))
        out.surface->Bounds(out.u0, out.u1, out.v0, out.v1);
}

// ---- Surfaces: Open CASCADE → record ----------------------------------------------------------------------------

void storeAxes(const gp_Ax3& axes, double origin[3], double z[3], double x[3])
{
    // The Y direction is not stored, so a left-handed frame loses its handedness here.
    // faceToRecord compares normals afterwards to make up for that.
    store(axes.Location(), origin);
    store(gp_Vec(axes.Direction()), z);
    store(gp_Vec(axes.XDirection()), x);
}

// Changes the surface in place where it is periodic, so it must be given a copy or a new surface.
bool bsplineSurfaceToRecord(Handle(Geom_BSplineSurface) s, dbSurface* out)
{
    // As with curves, poles and flat knots match the record's sizes only once periodicity is gone,
    // so this precedes the counting.
    if (s->IsUPeriodic())
        s->SetUNotPeriodic();
    if (s->IsVPeriodic())
        s->SetVNotPeriodic();
    const int nu = s->NbUPoles(), nv = s->NbVPoles();
    const int uo = s->UDegree() + 1, vo = s->VDegree() + 1;
    // Weights in one direction are enough to make the record rational; it then stores a weight for
    // every pole.
    const bool rational = s->IsURational() || s->IsVRational();
    if (!mallocSurface(out, rational ? dbSurfaceRationalBSpline : dbSurfaceBSpline, uo, vo, nu, nv))
        return false;
    double* points = rational ? &static_cast<dbSfRBSpline*>(out->data)->points[0][0]
                              : &static_cast<dbSfBSpline*>(out->data)->points[0][0];
    double* uknots = rational ? static_cast<dbSfRBSpline*>(out->data)->uknots
                              : static_cast<dbSfBSpline*>(out->data)->uknots;
    double* vknots = rational ? static_cast<dbSfRBSpline*>(out->data)->vknots
                              : static_cast<dbSfBSpline*>(out->data)->vknots;
    const int width = rational ? 4 : 3;
    for (int i = 0; i < nu; ++i) {
        for (int j = 0; j < nv; ++j) {
            // The same layout that netFromData reads: rows along u, v fastest.
            double* p = points + (i * nv + j) * width;
            store(s->Pole(i + 1, j + 1), p);
            if (rational)
                p[3] = s->Weight(i + 1, j + 1);
        }
    }
    // The flat sequences hold nu + uo and nv + vo values, matching the orders and counts passed to
    // mallocSurface.
    const TColStd_Array1OfReal& uflat = s->UKnotSequence();
    const TColStd_Array1OfReal& vflat = s->VKnotSequence();
    for (int i = uflat.Lower(); i <= uflat.Upper(); ++i)
        *uknots++ = uflat(i);
    for (int i = vflat.Lower(); i <= vflat.Upper(); ++i)
        *vknots++ = vflat(i);
    return true;
}

bool bezierSurfaceToRecord(const Handle(Geom_BezierSurface)& s, dbSurface* out)
{
    const int du = s->UDegree(), dv = s->VDegree();
    const bool rational = s->IsURational() || s->IsVRational();
    // For Bezier kinds mallocSurface is given degrees, for B-spline kinds orders and counts.
    if (!mallocSurface(out, rational ? dbSurfaceRationalBezier : dbSurfaceBezier, du, dv, 0, 0))
        return false;
    double* points = rational ? &static_cast<dbSfRBezier*>(out->data)->points[0][0]
                              : &static_cast<dbSfBezier*>(out->data)->points[0][0];
    const int width = rational ? 4 : 3;
    for (int i = 0; i <= du; ++i) {
        for (int j = 0; j <= dv; ++j) {
            double* p = points + (i * (dv + 1) + j) * width;
            store(s->Pole(i + 1, j + 1), p);
            if (rational)
                p[3] = s->Weight(i + 1, j + 1);
        }
    }
    return true;
}

// The surface of a face as record data; box is the face's parameter box, used where the surface has to be
// converted to a B-spline first.
bool surfaceToRecord(Handle(Geom_Surface) surface, double u0, double u1, double v0, double v1, dbSurface* out)
{
    // The trimming box adds nothing here, as the parameter limits arrive separately and the basis
    // surface uses the same parameters.
    while (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        surface = trimmed->BasisSurface();

    if (auto plane = Handle(Geom_Plane)::DownCast(surface)) {
        if (!mallocSurface(out, dbSurfacePlane, 0, 0, 0, 0))
            return false;
        auto* d = static_cast<dbSfPlane*>(out->data);
        storeAxes(plane->Position(), d->origin, d->normal, d->xaxis);
        return true;
    }
    if (auto sphere = Handle(Geom_SphericalSurface)::DownCast(surface)) {
        if (!mallocSurface(out, dbSurfaceSphere, 0, 0, 0, 0))
            return false;
        auto* d = static_cast<dbSfSphere*>(out->data);
        d->radius = sphere->Radius();
        storeAxes(sphere->Position(), d->centre, d->axis, d->xaxis);
        return true;
    }
    if (auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(surface)) {
        if (!mallocSurface(out, dbSurfaceCylinder, 0, 0, 0, 0))
            return false;
        auto* d = static_cast<dbSfCylinder*>(out->data);
        d->radius = cylinder->Radius();
        storeAxes(cylinder->Position(), d->point, d->axis, d->xaxis);
        return true;
    }
    if (auto cone = Handle(Geom_ConicalSurface)::DownCast(surface)) {
        if (!mallocSurface(out, dbSurfaceCone, 0, 0, 0, 0))
            return false;
        auto* d = static_cast<dbSfCone*>(out->data);
        const double angle = cone->SemiAngle();
        // Open CASCADE allows a negative half angle, for a cone that narrows along its axis. The
        // record holds a positive ratio and expresses the sense through the axis.
        d->ratio = std::abs(std::tan(angle));
        // The frame's own location lies on the reference circle's plane, which the record does not
        // keep, so the apex is stored as the origin.
        store(cone->Apex(), d->apex);
        // The axis points from the apex into the nappe that carries the reference circle.
        const gp_Vec axis(cone->Axis().Direction());
        // A cone with axis +z and half angle -45 degrees is stored with ratio 1 and axis -z.
        store(angle > 0.0 ? axis : -axis, d->axis);
        store(gp_Vec(cone->Position().XDirection()), d->xaxis);
        return true;
    }
    if (auto bezier = Handle(Geom_BezierSurface)::DownCast(surface))
        return bezierSurfaceToRecord(bezier, out);
    // Copied because removing periodicity would otherwise alter the surface that the face still
    // uses.
    if (auto bspline = Handle(Geom_BSplineSurface)::DownCast(surface))
        return bsplineSurfaceToRecord(Handle(Geom_BSplineSurface)::DownCast(bspline->Copy()), out);

    // Remaining kinds, such as extrusions or offsets, are limited to the face's box first, because
    // the conversion needs a finite patch.
    Handle(Geom_Surface) range = new Geom_RectangularTrimmedSurface(surface, u0, u1, v0, v1);
    Handle(Geom_BSplineSurface) converted;
    try {
        converted = GeomConvert::SurfaceToBSplineSurface(range);
    } catch (const Standard_Failure&) {
        // Reached when the direct conversion throws. The approximation aims at a tenth of the
        // length tolerance, with degrees up to 9.
        GeomConvert_ApproxSurface approx(range, 0.1 * dbEps, GeomAbs_C2, GeomAbs_C2, 9, 9, 200, 1);
        if (!approx.HasResult()) {
            raiseError(kErrGeometry);
            return false;
        }
        converted = approx.Surface();
    }
    return bsplineSurfaceToRecord(converted, out);
}

// The run from the first edge of a wire whose edges each leave a vertex of their own (starts) along each end's
// leaving edge back to the first; empty when some end leaves no edge or two edges end at one vertex. Chained: the
// edges already follow each other.
std::vector<TopoDS_Edge> runOfClosedWire(const std::vector<TopoDS_Edge>& edges,
                                         const std::vector<TopoDS_Vertex>& starts,
                                         const std::vector<TopoDS_Vertex>& ends, bool chained)
{
    if (edges.empty())
        return {};
    // In a chained wire each edge already starts where the one before it ended, so it remains to
    // check that the last returns to the first.
    if (chained)
        return ends.back().IsSame(starts.front()) ? edges : std::vector<TopoDS_Edge>{};
    std::vector<size_t> next(edges.size());
    std::vector<bool> entered(edges.size(), false);
    for (size_t i = 0; i < edges.size(); ++i) {
        // IsSame() ignores orientation, which is needed because one vertex appears FORWARD on one
        // edge and REVERSED on its neighbour.
        const auto found = std::find_if(starts.begin(), starts.end(),
                                        [&](const TopoDS_Vertex& v) { return v.IsSame(ends[i]); });
        // Refusing a second entry makes next a permutation of the edges. The walk below relies on
        // that: starting at 0 it is bound to come back to 0, so the loop ends.
        if (found == starts.end() || entered[found - starts.begin()])
            return {};
        next[i] = static_cast<size_t>(found - starts.begin());
        entered[next[i]] = true;
    }
    std::vector<TopoDS_Edge> run;
    size_t i = 0;
    // With next = {2, 0, 1} the run is edges 0, 2, 1. If the wire holds separate loops, the run
    // covers just the one containing the first edge.
    do {
        run.push_back(edges[i]);
        i = next[i];
    } while (i != 0);
    return run;
}

// The wire's edges in the order BRepTools_WireExplorer runs them on the face. On a closed wire whose edges each
// leave a vertex of their own and end at one of their own, the explorer starts at the first edge and follows each
// vertex's one leaving edge until it is back: that run is taken here without its vertex map, in the wire's own
// order when its edges already chain head to tail. Any other wire is left to the explorer.
std::vector<TopoDS_Edge> edgesInRunningOrder(const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    std::vector<TopoDS_Edge> edges;
    std::vector<TopoDS_Vertex> starts, ends;
    // Room for the four sides of a plane face at once.
    edges.reserve(4);
    starts.reserve(4);
    ends.reserve(4);
    // Becomes false at the first edge that breaks the simple pattern, which also ends the loop;
    // the vectors are then incomplete and are not used.
    bool plain = true;
    bool chained = true;
    for (TopoDS_Iterator it(wire); it.More() && plain; it.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(it.Value());
        TopoDS_Vertex first, last;
        // The last argument asks for the vertices with the edge's orientation applied, so first is
        // where the wire enters the edge even when the edge is reversed.
        TopExp::Vertices(edge, first, last, Standard_True);
        // Internal and external edges do not bound anything, an infinite edge lacks a vertex, and
        // a second edge leaving the same vertex makes the way ambiguous.
        plain = (edge.Orientation() == TopAbs_FORWARD || edge.Orientation() == TopAbs_REVERSED) &&
                !first.IsNull() && !last.IsNull() &&
                std::none_of(starts.begin(), starts.end(), [&](const TopoDS_Vertex& v) { return v.IsSame(first); });
        chained = chained && (edges.empty() || first.IsSame(ends.back()));
        edges.push_back(edge);
        starts.push_back(first);
        ends.push_back(last);
    }
    std::vector<TopoDS_Edge> run = plain ? runOfClosedWire(edges, starts, ends, chained) : std::vector<TopoDS_Edge>{};
    if (!run.empty()) {
        if (face.IsNull())
            return run;
        // As the explorer on a face, nothing of a wire whose vertices and edges all hold tolerances below the
        // confusion.
        double tolerance = 0.0;
        for (const TopoDS_Edge& edge : edges)
            for (TopoDS_Iterator v(edge); v.More(); v.Next())
                tolerance = std::max(tolerance, BRep_Tool::Tolerance(TopoDS::Vertex(v.Value())));
        // The loop stops as soon as the tolerance reaches the confusion, since one large enough
        // value settles the question.
        for (size_t i = 0; i < edges.size() && tolerance < Precision::Confusion(); ++i)
            tolerance = std::max(tolerance, BRep_Tool::Tolerance(edges[i]));
        if (tolerance < Precision::Confusion())
            run.clear();
        return run;
    }
    // General case: the explorer uses the face to choose the way at vertices shared by more than
    // two edges.
    for (BRepTools_WireExplorer e(wire, face); e.More(); e.Next())
        run.push_back(e.Current());
    return run;
}

}  // namespace

void raiseWarning(int number)
{
    // A warning is set only while the low two bits of dbErrCode are clear, so it does not replace
    // a condition already recorded there.
    if ((dbErrCode & 3) == 0)
        dbErrWord(1, kKitModule, number);
}

// ---- NormalisedCurve --------------------------------------------------------------------------------------------

size_t NormalisedCurve::locate(double t, double& u) const
{
    // Each piece takes an equal share of 0 to 1, whatever its length. With three pieces t = 0.5
    // gives 1.5, the middle of the second piece, and t = 1 gives 3, held at index 2 so that the
    // last piece ends exactly at its end. There must be at least one piece.
    const double n = static_cast<double>(pieces.size());
    const double scaled = t * n;
    // A parameter beyond the ends, or one that is no number, takes the nearest piece.
    const size_t i = scaled > 0.0 ? static_cast<size_t>(std::min(scaled, n - 1.0)) : 0;
    const CurvePiece& p = pieces[i];
    // The index is held within the pieces but the fraction is not, so t beyond the ends runs on
    // along the first or last curve.
    u = p.first + (scaled - static_cast<double>(i)) * (p.last - p.first);
    return i;
}

double NormalisedCurve::normalise(size_t piece, double u) const
{
    const CurvePiece& p = pieces[piece];
    // The reverse of the mapping in locate(). A piece with an empty range yields 0 instead of a
    // division by zero.
    const double local = p.last == p.first ? 0.0 : (u - p.first) / (p.last - p.first);
    return (static_cast<double>(piece) + local) * share();
}

double NormalisedCurve::scale(size_t piece) const
{
    // The derivative of the raw parameter with respect to t. A piece ranging over 0 to 5 in a
    // curve of two pieces gives 10. The sign turns negative for a descending range.
    return (pieces[piece].last - pieces[piece].first) * static_cast<double>(pieces.size());
}

gp_Pnt NormalisedCurve::value(double t) const
{
    double u = 0.0;
    const size_t i = locate(t, u);
    return pieces[i].curve->Value(u);
}

gp_Vec NormalisedCurve::derivative(double t) const
{
    // Exactly on a joint locate() picks the later piece, so at a corner the derivative is that of
    // the outgoing side.
    double u = 0.0;
    const size_t i = locate(t, u);
    return pieces[i].curve->DN(u, 1) * scale(i);
}

gp_Vec NormalisedCurve::secondDerivative(double t) const
{
    double u = 0.0;
    const size_t i = locate(t, u);
    const double s = scale(i);
    // The raw parameter is linear in t, so the chain rule leaves just the squared factor and no
    // term with the first derivative.
    return pieces[i].curve->DN(u, 2) * (s * s);
}

Handle(Geom_Curve) NormalisedCurve::joined() const
{
    // An unbounded curve has no ends to join or trim at.
    if (!bounded || pieces.empty())
        return nullptr;
    try {
        // A single piece keeps its own geometry and parameters; conversion to a B-spline is
        // reserved for real composites.
        if (pieces.size() == 1)
            return new Geom_TrimmedCurve(pieces[0].curve, pieces[0].first, pieces[0].last);
        GeomConvert_CompCurveToBSplineCurve join;
        for (const CurvePiece& p : pieces) {
            Handle(Geom_BSplineCurve) b =
                GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(p.curve, p.first, p.last));
            // Add() fails when the piece does not meet the curve so far within the tolerance. The
            // flag asks for it to be attached at the end where both ends would fit, as with the
            // piece that closes a loop.
            if (!join.Add(b, kJoinTolerance, Standard_True))
                return nullptr;
        }
        return join.BSplineCurve();
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

// ---- Curve conversions ------------------------------------------------------------------------------------------

bool curveFromRecord(const dbCurve* c, NormalisedCurve& out)
{
    // Reset first, so nothing from an earlier use remains. After a failure part of the pieces may
    // be filled in, and the result must not be used.
    out = NormalisedCurve{};
    if (!c || !c->data) {
        raiseError(kErrNullArgument);
        return false;
    }
    out.bounded = c->bound != 0;
    if (c->kind != dbCurveComposite) {
        CurvePiece piece;
        if (!pieceFromRecord(*c, out.bounded, piece))
            return false;
        out.pieces.push_back(piece);
        return true;
    }
    const auto* seq = static_cast<const CurveSeq*>(c->data);
    if (seq->count < 1 || !seq->curves) {
        raiseError(kErrNullArgument);
        return false;
    }
    // A composite is a finite run of segments, so its own bound flag is overridden, and each
    // segment is read as bounded too.
    out.bounded = true;
    for (int i = 0; i < seq->count; ++i) {
        const dbCurve& segment = seq->curves[i];
        if (!segment.data) {
            raiseError(kErrNullArgument);
            return false;
        }
        // Composites may not be nested; allowing it would break the rule that each piece is one
        // curve with one range.
        if (segment.kind == dbCurveComposite) {
            raiseError(kErrUnsupportedKind);
            return false;
        }
        CurvePiece piece;
        if (!pieceFromRecord(segment, true, piece))
            return false;
        // Record order becomes parameter order. Whether neighbours really meet is not tested here;
        // joined() finds that out.
        out.pieces.push_back(piece);
    }
    return true;
}

// Writes the curve from first to last; first may be the larger, which records the curve in the
// opposite direction.
bool curveToRecord(const Handle(Geom_Curve)& curve, double first, double last, bool bounded, dbCurve* out)
{
    if (curve.IsNull() || !out) {
        raiseError(kErrNullArgument);
        return false;
    }
    return buildRecord(out, [&](dbCurve& record) { return pieceToRecord(curve, first, last, bounded, &record); });
}

bool curveToRecord(const NormalisedCurve& curve, dbCurve* out)
{
    if (curve.pieces.empty() || !out) {
        raiseError(kErrNullArgument);
        return false;
    }
    if (curve.pieces.size() == 1)
        return curveToRecord(curve.pieces[0].curve, curve.pieces[0].first, curve.pieces[0].last, curve.bounded, out);
    // The composite is put together in a local record and copied to out at the very end, so a
    // failure on any segment leaves out untouched after the partial record is freed.
    dbCurve record{};
    cv_MallocCurve(&record, dbCurveComposite, static_cast<int>(curve.pieces.size()));
    if (!record.data)
        return false;
    auto* seq = static_cast<CurveSeq*>(record.data);
    for (size_t i = 0; i < curve.pieces.size(); ++i) {
        const CurvePiece& p = curve.pieces[i];
        if (!curveToRecord(p.curve, p.first, p.last, true, &seq->curves[i])) {
            cv_FreeCurve(&record);
            return false;
        }
    }
    *out = record;
    return true;
}

bool edgeToRecord(const TopoDS_Edge& edge, dbCurve* out)
{
    // A degenerated edge, such as the one at the pole of a sphere, has no 3D curve to store.
    if (edge.IsNull() || BRep_Tool::Degenerated(edge)) {
        raiseError(kErrNoCurve);
        return false;
    }
    TopLoc_Location location;
    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
    if (curve.IsNull()) {
        raiseError(kErrNoCurve);
        return false;
    }
    // The curve was fetched without its location, so the placement is applied here. Transformed()
    // returns a new curve, and the one inside the edge stays as it was.
    if (!location.IsIdentity())
        curve = Handle(Geom_Curve)::DownCast(curve->Transformed(location.Transformation()));
    // The range of an edge ignores its orientation. Swapping the limits makes the record run the
    // way the edge does, and pieceToRecord handles the descending range.
    if (edge.Orientation() == TopAbs_REVERSED)
        std::swap(first, last);
    return curveToRecord(curve, first, last, true, out);
}

TopoDS_Edge edgeFromRecord(const dbCurve* c)
{
    NormalisedCurve curve;
    if (!curveFromRecord(c, curve))
        return {};
    // An edge needs two ends, so an unbounded line or arc is refused.
    if (!curve.bounded) {
        raiseError(kErrOutOfRange);
        return {};
    }
    try {
        // A single piece goes in with its exact curve and range; a composite has to become one
        // B-spline first.
        if (curve.pieces.size() == 1) {
            BRepBuilderAPI_MakeEdge make(curve.pieces[0].curve, curve.pieces[0].first, curve.pieces[0].last);
            if (make.IsDone())
                return make.Edge();
        } else if (Handle(Geom_Curve) joined = curve.joined(); !joined.IsNull()) {
            BRepBuilderAPI_MakeEdge make(joined);
            if (make.IsDone())
                return make.Edge();
        }
    } catch (const Standard_Failure&) {
    }
    // Shared end for a builder that is not done, pieces that do not join and a caught exception.
    raiseError(kErrGeometry);
    return {};
}

// ---- NormalisedSurface ------------------------------------------------------------------------------------------

gp_Pnt NormalisedSurface::value(double u, double v) const
{
    return surface->Value(toU(u), toV(v));
}

bool NormalisedSurface::normal(double u, double v, gp_Vec& n) const
{
    GeomLProp_SLProps props(surface, toU(u), toV(v), 1, Precision::Confusion());
    // The normal is undefined where the tangents vanish or are parallel, as at the apex of a cone;
    // n is then left unchanged.
    if (!props.IsNormalDefined())
        return false;
    n = gp_Vec(props.Normal());
    // Turns the geometric normal to the side that the record's orientation names.
    if (reversed)
        n.Reverse();
    return true;
}

bool NormalisedSurface::parameters(const gp_Pnt& p, double& u, double& v) const
{
    double ru = 0.0, rv = 0.0;
    // The formulas for these three answer directly, also for a point off the surface. Cones take
    // the projection below.
    if (surface->IsKind(STANDARD_TYPE(Geom_Plane)) || surface->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)) ||
        surface->IsKind(STANDARD_TYPE(Geom_SphericalSurface))) {
        elementaryParameters(surface, p, ru, rv);
    } else {
        double a = u0, b = u1, c = v0, d = v1;
        if (surface->IsKind(STANDARD_TYPE(Geom_ConicalSurface))) {
            // Search the whole cone: a point beyond the box still has its foot.
            a = 0.0, b = 2.0 * M_PI;
            c = -1e7, d = 1e7;
        }
        GeomAPI_ProjectPointOnSurf projection(p, surface, a, b, c, d);
        // No perpendicular foot was found in the searched box; u and v are left unchanged.
        if (projection.NbPoints() == 0)
            return false;
        projection.LowerDistanceParameters(ru, rv);
    }
    if (surface->IsUPeriodic()) {
        // A box of a whole turn takes the turn from its start; a narrower box the turn nearest its middle.
        const double period = surface->UPeriod();
        if (u1 - u0 >= period - 1e-9) {
            // The inner fmod keeps the sign of its argument, so one period is added and the
            // remainder taken again. With u0 = 0, a raw -1 becomes about 5.28.
            ru = u0 + std::fmod(std::fmod(ru - u0, period) + period, period);
            // A value at the far end of the turn moves to its start, so points on the seam get one
            // parameter and not two.
            if (ru >= u0 + period - 1e-12)
                ru -= period;
        } else {
            // In a box from 5.8 to 6.8 a raw 0.2 is moved by one turn to about 6.48, inside the
            // box.
            ru += period * std::round((0.5 * (u0 + u1) - ru) / period);
        }
    }
    u = fromU(ru);
    v = fromV(rv);
    return true;
}

// ---- Surface conversions ----------------------------------------------------------------------------------------

bool surfaceFromRecord(const dbSurface* s, NormalisedSurface& out)
{
    out = NormalisedSurface{};
    if (!s || !s->data) {
        raiseError(kErrNullArgument);
        return false;
    }
    // Unknown kinds are sorted out first to give them their own error; after this a null surface
    // can only mean unusable data.
    if (!isElementary(s->kind) && s->kind != dbSurfaceBezier && s->kind != dbSurfaceRationalBezier &&
        s->kind != dbSurfaceBSpline && s->kind != dbSurfaceRationalBSpline) {
        raiseError(kErrUnsupportedKind);
        return false;
    }
    try {
        out.surface = surfaceFromData(*s);
    } catch (const Standard_Failure&) {
        // A throw is treated like a null result, so both end in kErrOutOfRange.
        out.surface.Nullify();
    }
    if (out.surface.IsNull()) {
        raiseError(kErrOutOfRange);
        return false;
    }
    // Any value other than 1 counts as reversed. This has to be set before boundaryBox, which uses
    // it to decide which pole of a sphere the face contains.
    out.reversed = s->orient != 1;
    // The natural box goes in first because boundaryBox may leave it in place, and Bezier and
    // B-spline surfaces keep it in any case.
    naturalBox(out, s->kind);
    if (isElementary(s->kind) && s->bound && s->bound->count > 0)
        boundaryBox(out, *s->bound);
    return true;
}

TopoDS_Face faceFromRecord(const dbSurface* s)
{
    NormalisedSurface surface;
    if (!surfaceFromRecord(s, surface))
        return {};
    TopoDS_Face face;
    try {
        std::vector<TopoDS_Wire> wires;
        // The wires are turned for a face that is built forward; the real orientation is set at
        // the end of this function.
        if (s->bound)
            wires = boundaryWires(boundaryChains(*s->bound), surface.reversed);
        // Without wires the face is the rectangle of the surface's parameter box.
        if (wires.empty()) {
            BRepBuilderAPI_MakeFace make(surface.surface, surface.u0, surface.u1, surface.v0, surface.v1,
                                         Precision::Confusion());
            if (make.IsDone())
                face = make.Face();
        } else {
            // The wires carry 3D curves but no curves in the surface's parameter space.
            // ShapeFix_Face supplies those, and restores seams where the surface needs them.
            ShapeFix_Face fix;
            fix.Init(surface.surface, Precision::Confusion());
            for (const TopoDS_Wire& w : wires)
                fix.Add(w);
            fix.Perform();
            // The fixer's result may be a face or a shape containing several; the first face found
            // is used.
            TopExp_Explorer faces(fix.Result(), TopAbs_FACE);
            if (faces.More())
                face = TopoDS::Face(faces.Current());
        }
    } catch (const Standard_Failure&) {
        face.Nullify();
    }
    if (face.IsNull()) {
        raiseError(kErrGeometry);
        return {};
    }
    // Set last, once the geometry is complete: changing the flag flips the side of the face and
    // the sense of its wires together.
    face.Orientation(surface.reversed ? TopAbs_REVERSED : TopAbs_FORWARD);
    return face;
}

TopAbs_State classifyOnFace(const TopoDS_Face& face, double u, double v, double tol)
{
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    // u is moved by whole turns to the one nearest the middle of the face. For a face from 5.5 to
    // 6.9, u = 0.3 is tested as about 6.58; unshifted it would be reported as outside.
    if (surface->IsUPeriodic()) {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        BRepTools::UVBounds(face, u0, u1, v0, v1);
        const double period = surface->UPeriod();
        u += period * std::round((0.5 * (u0 + u1) - u) / period);
    }
    BRepClass_FaceClassifier classifier(face, gp_Pnt2d(u, v), tol);
    return classifier.State();
}

bool faceToRecord(const TopoDS_Face& face, dbSurface* out, const TopoDS_Wire& outer)
{
    if (face.IsNull() || !out) {
        raiseError(kErrNullArgument);
        return false;
    }
    TopLoc_Location location;
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
    if (surface.IsNull()) {
        raiseError(kErrNoSurface);
        return false;
    }
    // The location is applied to a new surface, which matches the edges, since edgeToRecord
    // applies theirs as well.
    if (!location.IsIdentity())
        surface = Handle(Geom_Surface)::DownCast(surface->Transformed(location.Transformation()));

    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    // The box serves twice: as the limits for a conversion to B-spline, and for the midpoint at
    // which the normals are compared.
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    return buildRecord(out, [&](dbSurface& record) {
        if (!surfaceToRecord(surface, u0, u1, v0, v1, &record))
            return false;
        // A first value taken from the face alone; the comparison at the end may still flip it.
        record.orient = face.Orientation() == TopAbs_REVERSED ? -1 : 1;

        // Boundary: the outer wire, then the others, each edge as the face runs along it.
        std::vector<TopoDS_Wire> held;
        for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next())
            held.push_back(TopoDS::Wire(w.Current()));
        // The caller's outer wire is accepted only if the face holds that wire with the same
        // orientation. Otherwise OuterWire() works it out, which a face with a single wire does
        // not need.
        const bool known = !outer.IsNull() && std::any_of(held.begin(), held.end(), [&](const TopoDS_Wire& w) {
            return w.IsEqual(outer);
        });
        const TopoDS_Wire first = held.size() <= 1 ? (held.empty() ? TopoDS_Wire() : held.front())
                                                   : (known ? outer : BRepTools::OuterWire(face));
        std::vector<TopoDS_Wire> wires;
        if (!first.IsNull())
            wires.push_back(first);
        // IsSame() disregards orientation, so the outer wire is not added a second time in either
        // sense.
        for (const TopoDS_Wire& w : held)
            if (!w.IsSame(first))
                wires.push_back(w);
        std::vector<dbCurve> curves;
        for (const TopoDS_Wire& w : wires) {
            for (const TopoDS_Edge& edge : edgesInRunningOrder(w, face)) {
                // Passing such an edge on would raise kErrNoCurve and fail the whole face. A pole
                // needs no curve in the record: boundaryBox recovers it from the winding.
                if (BRep_Tool::Degenerated(edge))
                    continue;
                dbCurve c{};
                if (!edgeToRecord(edge, &c)) {
                    // Until they are moved into the sequence, the finished curve records belong to
                    // this vector, so the failing exits must free them.
                    freeCurves(curves);
                    return false;
                }
                curves.push_back(c);
            }
        }
        // A face without boundary curves gets no sequence here, and faceFromRecord then builds it
        // from its natural box.
        if (!curves.empty()) {
            record.bound = static_cast<CurveSeq*>(db_Malloc(sizeof(CurveSeq)));
            if (!record.bound) {
                freeCurves(curves);
                return false;
            }
            *record.bound = CurveSeq{};
            if (!moveIntoSequence(curves, record.bound))
                return false;
        }

        // The record's surface may face the other way than the face's own (a left-handed frame, a cone whose
        // axis was turned towards its nappe): the orientation flag takes up the difference.
        const Handle(Geom_Surface) converted = surfaceFromData(record);
        if (converted.IsNull()) {
            raiseError(kErrOutOfRange);
            return false;
        }
        const double uc = 0.5 * (u0 + u1), vc = 0.5 * (v0 + v1);
        GeomLProp_SLProps original(surface, uc, vc, 1, Precision::Confusion());
        // Without a normal at the midpoint there is nothing to compare, and the orientation stays
        // as first set.
        if (!original.IsNormalDefined())
            return true;
        // The record's surface passes through the same point, so an elementary one gives its parameters exactly.
        const gp_Pnt p = original.Value();
        double u = 0.0, v = 0.0;
        if (isElementary(record.kind)) {
            elementaryParameters(converted, p, u, v);
        } else {
            // The parameters of a converted surface need not match the original ones, so the same
            // point is looked up by projection.
            GeomAPI_ProjectPointOnSurf projection(p, converted);
            if (projection.NbPoints() == 0)
                return true;
            projection.LowerDistanceParameters(u, v);
        }
        GeomLProp_SLProps other(converted, u, v, 1, Precision::Confusion());
        // Opposite normals mean the rebuilt surface faces the other way. A plane with a
        // left-handed frame has its normal against its main direction, while the rebuilt one has
        // it along that direction: the product is -1 and orient changes from 1 to -1.
        if (other.IsNormalDefined() && gp_Vec(other.Normal()).Dot(gp_Vec(original.Normal())) < 0.0)
            record.orient = record.orient == 1 ? -1 : 1;
        return true;
    });
}

}  // namespace kit
