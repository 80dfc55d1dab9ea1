// Kind changes of edge curves and face surfaces, and the kit functions on them: moConvLine, moConvArc,
// moConvPlane, moConvQuad, moAddLine, moAddArc, moAddPlane, moAddQuad.
#include "operations/edits/Conversions.h"

#include <BRepAdaptor_Curve.hxx>
#include <Bnd_Box2d.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeFix_Edge.hxx>
#include <algorithm>
#include <optional>
#include <Standard_Failure.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "GeometryConvert.h"
#include "KitEdits.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "operations/edits/Rebuild.h"

namespace kit {

namespace {

bool isCurveKind(int kind)
{
    return kind == dbCurveLine || kind == dbCurveArc || kind == dbCurveBezier || kind == dbCurveRationalBezier ||
           kind == dbCurveBSpline || kind == dbCurveRationalBSpline;
}

bool isRationalCurve(const dbCurve& c)
{
    return c.kind == dbCurveArc || c.kind == dbCurveRationalBezier || c.kind == dbCurveRationalBSpline;
}

// A rational curve in a polynomial kind (48, 80), approximated within the length tolerance
// (GeomConvert_ApproxCurve), in one span for a Bézier; coarse when no approximation reaches the tolerance.
bool approximatedRecord(const dbCurve& from, int kind, dbCurve& to, bool& coarse)
{
    NormalisedCurve curve;
    if (!curveFromRecord(&from, curve) || curve.pieces.size() != 1)
        return false;
    const CurvePiece& piece = curve.pieces[0];
    const bool bezier = kind == dbCurveBezier;
    GeomConvert_ApproxCurve approx(new Geom_TrimmedCurve(piece.curve, piece.first, piece.last), dbEps, GeomAbs_C2,
                                   bezier ? 1 : 64, bezier ? Geom_BezierCurve::MaxDegree() : 9);
    if (!approx.HasResult() || approx.MaxError() > dbEps) {
        coarse = true;
        return false;
    }
    const Handle(Geom_BSplineCurve) spline = approx.Curve();
    if (!bezier)
        return curveToRecord(spline, spline->FirstParameter(), spline->LastParameter(), true, &to);
    dbCurve span{};
    bool done = curveToRecord(spline, spline->FirstParameter(), spline->LastParameter(), true, &span);
    to.kind = dbCurveBezier;
    done = done && cvConvert(&span, &to) == 1;
    cv_FreeCurve(&span);
    return done;
}

// The record converted to the kind: 80 as the polynomial B-spline of a polynomial curve, the others by cvConvert;
// a rational curve in a polynomial kind approximated (coarse: not within the tolerance).
bool convertRecord(const dbCurve& from, int kind, dbCurve& to, bool& coarse)
{
    const bool polynomialTarget = kind == dbCurveBezier || kind == dbCurveBSpline;
    if (kind != dbCurveBSpline) {
        to.kind = kind;
        if (cvConvert(&from, &to) == 1)
            return true;
        cv_FreeCurve(&to);
        to = dbCurve{};
        return polynomialTarget && isRationalCurve(from) && approximatedRecord(from, kind, to, coarse);
    }
    if (isRationalCurve(from))
        return approximatedRecord(from, kind, to, coarse);
    NormalisedCurve curve;
    if (!curveFromRecord(&from, curve) || curve.pieces.size() != 1)
        return false;
    const CurvePiece& piece = curve.pieces[0];
    const Handle(Geom_BSplineCurve) spline =
        GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(piece.curve, piece.first, piece.last));
    return !spline->IsRational() && curveToRecord(spline, spline->FirstParameter(), spline->LastParameter(), true, &to);
}

// Poles of weight one times the weight function rising from 1 to 2 along the span: one degree higher, the same point
// at every parameter, with weights that differ, so that the form stays rational where all weights of one would
// make it polynomial.
void timesRisingWeight(const std::vector<gp_Pnt>& poles, std::vector<gp_Pnt>& raised, std::vector<double>& weights)
{
    const int degree = int(poles.size()) - 1;
    raised.clear();
    weights.clear();
    for (int j = 0; j <= degree + 1; ++j) {
        const double low = j <= degree ? double(degree + 1 - j) / (degree + 1) : 0.0;
        const double high = j >= 1 ? 2.0 * j / (degree + 1) : 0.0;
        gp_XYZ sum;
        if (low > 0)
            sum += low * poles[j].XYZ();
        if (high > 0)
            sum += high * poles[j - 1].XYZ();
        weights.push_back(low + high);
        raised.emplace_back(sum / (low + high));
    }
}

// A polynomial curve of one span in a rational form that stays rational; any other curve as it is.
Handle(Geom_Curve) rationalForm(const Handle(Geom_Curve)& curve)
{
    std::vector<gp_Pnt> poles;
    const Handle(Geom_BezierCurve) bezier = Handle(Geom_BezierCurve)::DownCast(curve);
    const Handle(Geom_BSplineCurve) spline = Handle(Geom_BSplineCurve)::DownCast(curve);
    if (bezier && !bezier->IsRational()) {
        for (int i = 1; i <= bezier->NbPoles(); ++i)
            poles.push_back(bezier->Pole(i));
    } else if (spline && !spline->IsRational() && spline->NbKnots() == 2 && !spline->IsPeriodic()) {
        for (int i = 1; i <= spline->NbPoles(); ++i)
            poles.push_back(spline->Pole(i));
    } else {
        return curve;
    }
    std::vector<gp_Pnt> raised;
    std::vector<double> weights;
    timesRisingWeight(poles, raised, weights);
    TColgp_Array1OfPnt p(1, int(raised.size()));
    TColStd_Array1OfReal w(1, int(raised.size()));
    for (size_t i = 0; i < raised.size(); ++i) {
        p(int(i) + 1) = raised[i];
        w(int(i) + 1) = weights[i];
    }
    if (bezier)
        return new Geom_BezierCurve(p, w);
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = spline->FirstParameter();
    knots(2) = spline->LastParameter();
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(int(raised.size()));
    return new Geom_BSplineCurve(p, w, knots, multiplicities, int(raised.size()) - 1);
}

// A polynomial surface of one span in a rational form that stays rational (raised along u); any other as it is.
Handle(Geom_Surface) rationalForm(const Handle(Geom_Surface)& surface)
{
    const Handle(Geom_BezierSurface) bezier = Handle(Geom_BezierSurface)::DownCast(surface);
    const Handle(Geom_BSplineSurface) spline = Handle(Geom_BSplineSurface)::DownCast(surface);
    const bool polynomialBezier = bezier && !bezier->IsURational() && !bezier->IsVRational();
    const bool polynomialSpan = spline && !spline->IsURational() && !spline->IsVRational() &&
                                spline->NbUKnots() == 2 && spline->NbVKnots() == 2 && !spline->IsUPeriodic() &&
                                !spline->IsVPeriodic();
    if (!polynomialBezier && !polynomialSpan)
        return surface;
    const int nu = bezier ? bezier->NbUPoles() : spline->NbUPoles();
    const int nv = bezier ? bezier->NbVPoles() : spline->NbVPoles();
    TColgp_Array2OfPnt p(1, nu + 1, 1, nv);
    TColStd_Array2OfReal w(1, nu + 1, 1, nv);
    for (int j = 1; j <= nv; ++j) {
        std::vector<gp_Pnt> row, raised;
        std::vector<double> weights;
        for (int i = 1; i <= nu; ++i)
            row.push_back(bezier ? bezier->Pole(i, j) : spline->Pole(i, j));
        timesRisingWeight(row, raised, weights);
        for (int i = 1; i <= nu + 1; ++i) {
            p(i, j) = raised[i - 1];
            w(i, j) = weights[i - 1];
        }
    }
    if (bezier)
        return new Geom_BezierSurface(p, w);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    spline->Bounds(u0, u1, v0, v1);
    TColStd_Array1OfReal uKnots(1, 2), vKnots(1, 2);
    uKnots(1) = u0;
    uKnots(2) = u1;
    vKnots(1) = v0;
    vKnots(2) = v1;
    TColStd_Array1OfInteger uMultiplicities(1, 2), vMultiplicities(1, 2);
    uMultiplicities.Init(nu + 1);
    vMultiplicities.Init(nv);
    return new Geom_BSplineSurface(p, w, uKnots, vKnots, uMultiplicities, vMultiplicities, nu, nv - 1);
}

bool isRationalKind(int kind)
{
    return kind == dbCurveRationalBezier || kind == dbCurveRationalBSpline || kind == dbSurfaceRationalBezier ||
           kind == dbSurfaceRationalBSpline;
}

// The target of moAddQuad: whichever analytic kind the face is.
constexpr int kQuadric = -1;

bool isSurfaceKind(int kind)
{
    return kind == kQuadric || kind == dbSurfacePlane || kind == dbSurfaceSphere || kind == dbSurfaceCylinder ||
           kind == dbSurfaceCone || kind == dbSurfaceBezier || kind == dbSurfaceRationalBezier || kind == dbSurfaceBSpline ||
           kind == dbSurfaceRationalBSpline;
}

// The Gregory kinds (112, 128, 144, 976): surface kinds of the kernel's records that no face here is made of.
bool isGregoryKind(int kind)
{
    return kind == 112 || kind == 128 || kind == 144 || kind == 976;
}

Handle(Geom_Surface) basisOf(const Handle(Geom_Surface)& surface)
{
    if (Handle(Geom_RectangularTrimmedSurface) trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        return trimmed->BasisSurface();
    return surface;
}

// A B-spline surface of one span as the Bézier surface it is (the face reports the Bézier kinds).
Handle(Geom_Surface) bezierOf(const Handle(Geom_BSplineSurface)& spline)
{
    TColgp_Array2OfPnt poles(1, spline->NbUPoles(), 1, spline->NbVPoles());
    spline->Poles(poles);
    if (!spline->IsURational() && !spline->IsVRational())
        return new Geom_BezierSurface(poles);
    TColStd_Array2OfReal weights(1, spline->NbUPoles(), 1, spline->NbVPoles());
    spline->Weights(weights);
    return new Geom_BezierSurface(poles, weights);
}

Handle(Geom_Surface) quadricOf(const TopoDS_Face& face);

// The face's surface in the kind, exactly (kQuadric: the plane or quadric it is); null when it has no such form.
// A rational surface in a polynomial kind (80, 176) is approximated within the length tolerance
// (GeomConvert_ApproxSurface), in one span for a Bézier; coarse when no approximation reaches the tolerance.
// converted: the face's converted copy when the surface is that copy's own.
Handle(Geom_Surface) surfaceOfKind(const TopoDS_Face& face, int kind, TopoDS_Face& converted, bool& coarse)
{
    if (kind == kQuadric)
        return quadricOf(face);
    const Handle(Geom_Surface) surface = basisOf(BRep_Tool::Surface(face));
    switch (kind) {
    case dbSurfacePlane: {
        GeomLib_IsPlanarSurface planar(surface, dbEps);
        return planar.IsPlanar() ? Handle(Geom_Surface)(new Geom_Plane(planar.Plan())) : nullptr;
    }
    case dbSurfaceSphere:
        return Handle(Geom_SphericalSurface)::DownCast(surface);
    case dbSurfaceCylinder:
        return Handle(Geom_CylindricalSurface)::DownCast(surface);
    case dbSurfaceCone:
        return Handle(Geom_ConicalSurface)::DownCast(surface);
    default:
        break;
    }
    // The free forms: the face's own surface as a B-spline over the face (BRepBuilderAPI_NurbsConvert).
    BRepBuilderAPI_NurbsConvert nurbs(face, Standard_True);
    Handle(Geom_BSplineSurface) spline =
        Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(TopoDS::Face(nurbs.Shape())));
    if (spline.IsNull())
        return nullptr;
    const bool rational = spline->IsURational() || spline->IsVRational();
    const bool approximated = (kind == dbSurfaceBezier || kind == dbSurfaceBSpline) && rational;
    if (approximated) {
        const bool bezier = kind == dbSurfaceBezier;
        const int degree = bezier ? Geom_BezierSurface::MaxDegree() : 9;
        GeomConvert_ApproxSurface approx(spline, dbEps, GeomAbs_C1, GeomAbs_C1, degree, degree, bezier ? 1 : 256, 0);
        if (!approx.HasResult() || approx.MaxError() > dbEps) {
            coarse = true;
            return nullptr;
        }
        spline = approx.Surface();
    }
    const bool oneSpan = spline->NbUKnots() == 2 && spline->NbVKnots() == 2;
    if ((kind == dbSurfaceBezier || kind == dbSurfaceRationalBezier) && !oneSpan)
        return nullptr;
    if (kind == dbSurfaceBezier || kind == dbSurfaceRationalBezier)
        return bezierOf(spline);
    if (!approximated)
        converted = TopoDS::Face(nurbs.Shape());
    return Handle(Geom_Surface)(spline);
}

// A point of the surface with its unit normal and the directions of its least and greatest bending.
struct SurfacePoint {
    gp_Pnt point;
    gp_Vec normal, flat;  // flat: the direction of the curvature nearer zero
    double flatCurvature = 0.0, bentCurvature = 0.0;
};

// Whether every point lies on the surface within the length tolerance (distance() measures one).
template <class Distance>
bool allWithin(const std::vector<SurfacePoint>& points, Distance distance)
{
    return std::all_of(points.begin(), points.end(),
                       [&](const SurfacePoint& s) { return std::abs(distance(s.point)) <= dbEps; });
}

// The frame of a sphere through the face: where the face's outline shrinks to a pole, the sphere's poles lie there
// and its seam runs along the face's seam, so that the outline keeps its poles and seam on the sphere.
gp_Ax3 sphereFrame(const TopoDS_Face& face, const gp_Pnt& centre, const gp_Vec& normal)
{
    std::optional<gp_Vec> pole, seam;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        if (BRep_Tool::Degenerated(edge)) {
            const gp_Vec to(centre, BRep_Tool::Pnt(TopExp::FirstVertex(edge)));
            if (to.Magnitude() > dbEps)
                pole = to;
        } else if (BRep_Tool::IsClosed(edge, face)) {
            const BRepAdaptor_Curve curve(edge);
            seam = gp_Vec(centre, curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter())));
        }
    }
    if (!pole)
        return gp_Ax3(centre, gp_Dir(normal));
    if (seam) {
        const gp_Vec across = *seam - pole->Normalized() * seam->Dot(pole->Normalized());
        if (across.Magnitude() > dbEps)
            return gp_Ax3(centre, gp_Dir(*pole), gp_Dir(across));
    }
    return gp_Ax3(centre, gp_Dir(*pole));
}

// The plane, sphere, cylinder or cone the face's surface is within the length tolerance: guessed from the
// curvatures at one point (and, for a cone, the straight lines through three), then checked at a grid of points
// over the face. Null when it is none of them.
Handle(Geom_Surface) quadricOf(const TopoDS_Face& face)
{
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    GeomLib_IsPlanarSurface planar(surface, dbEps);
    if (planar.IsPlanar())
        return new Geom_Plane(planar.Plan());
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    // Cell middles, clear of the poles and apexes a boundary may hold.
    constexpr int steps = 9;
    std::vector<SurfacePoint> points;
    for (int i = 0; i < steps; ++i)
        for (int j = 0; j < steps; ++j) {
            GeomLProp_SLProps props(surface, u0 + (u1 - u0) * (i + 0.5) / steps, v0 + (v1 - v0) * (j + 0.5) / steps,
                                    2, 1e-9);
            if (!props.IsCurvatureDefined())
                return nullptr;
            gp_Dir most, least;
            props.CurvatureDirections(most, least);
            SurfacePoint s{props.Value(), gp_Vec(props.Normal()), gp_Vec(least), props.MinCurvature(),
                           props.MaxCurvature()};
            if (std::abs(s.flatCurvature) > std::abs(s.bentCurvature)) {
                std::swap(s.flatCurvature, s.bentCurvature);
                s.flat = gp_Vec(most);
            }
            points.push_back(s);
        }
    const SurfacePoint& first = points.front();
    if (std::abs(first.bentCurvature) < 1e-12)
        return nullptr;
    const double radius = 1.0 / std::abs(first.bentCurvature);
    const gp_Pnt centre = first.point.Translated(first.normal * (1.0 / first.bentCurvature));
    if (allWithin(points, [&](const gp_Pnt& p) { return p.Distance(centre) - radius; }))
        return new Geom_SphericalSurface(sphereFrame(face, centre, first.normal), radius);
    const gp_Lin axis(centre, gp_Dir(first.flat));
    if (allWithin(points, [&](const gp_Pnt& p) { return axis.Distance(p) - radius; }))
        return new Geom_CylindricalSurface(gp_Ax3(centre, gp_Dir(first.flat)), radius);
    // A cone: its straight lines make one angle with the axis, which is square to their differences.
    const SurfacePoint* second = &points.front();
    const SurfacePoint* third = &points.front();
    for (const SurfacePoint& s : points)
        if (s.flat.CrossMagnitude(first.flat) > second->flat.CrossMagnitude(first.flat))
            second = &s;
    auto line = [](const SurfacePoint& s) { return s.flat.Normalized(); };
    for (const SurfacePoint& s : points) {
        const gp_Vec n = (line(first) - line(*second)).Crossed(line(first) - line(s));
        const gp_Vec m = (line(first) - line(*second)).Crossed(line(first) - line(*third));
        if (n.Magnitude() > m.Magnitude())
            third = &s;
    }
    gp_Vec across = (line(first) - line(*second)).Crossed(line(first) - line(*third));
    if (across.Magnitude() < 1e-9)
        return nullptr;
    // The apex: where the straight lines through the first two points come nearest.
    const gp_Vec r1 = line(first), r2 = line(*second), w(second->point, first.point);
    const double b = r1.Dot(r2), d = r1.Dot(w), e = r2.Dot(w), denominator = 1.0 - b * b;
    if (denominator < 1e-12)
        return nullptr;
    const gp_Pnt apex = first.point.Translated(r1 * ((b * e - d) / denominator));
    gp_Dir direction(across);
    if (gp_Vec(apex, first.point).Dot(gp_Vec(direction)) < 0)
        direction.Reverse();
    const double angle = gp_Vec(apex, first.point).Angle(gp_Vec(direction));
    if (angle < 1e-6 || angle > M_PI / 2 - 1e-6)
        return nullptr;
    const auto coneDistance = [&](const gp_Pnt& p) {
        const gp_Vec to(apex, p);
        const double height = to.Dot(gp_Vec(direction));
        const double off = (to - gp_Vec(direction) * height).Magnitude();
        return off * std::cos(angle) - height * std::sin(angle);
    };
    if (!allWithin(points, coneDistance))
        return nullptr;
    return new Geom_ConicalSurface(gp_Ax3(apex, direction), angle, 0.0);
}

// Whether the face's outline runs along a seam of its surface or shrinks to a pole.
bool hasSeamOrPole(const TopoDS_Face& face)
{
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        if (BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, face))
            return true;
    }
    return false;
}

// The points of the face's surface parameters where the face's other edges meet the vertex (both sides of a seam).
std::vector<gp_Pnt2d> pointsAtVertex(const TopoDS_Face& face, const TopoDS_Vertex& vertex)
{
    std::vector<gp_Pnt2d> points;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        if (BRep_Tool::Degenerated(edge))
            continue;
        double first = 0, last = 0;
        const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
        if (curve.IsNull())
            continue;
        const std::pair<TopoDS_Vertex, double> ends[] = {{TopExp::FirstVertex(edge), first},
                                                         {TopExp::LastVertex(edge), last}};
        for (const auto& [end, parameter] : ends) {
            const gp_Pnt2d point = curve->Value(parameter);
            if (end.IsSame(vertex) && std::none_of(points.begin(), points.end(), [&](const gp_Pnt2d& p) {
                    return p.Distance(point) < Precision::PConfusion();
                }))
                points.push_back(point);
        }
    }
    return points;
}

// The curve on the face's surface of an edge shrunk to a pole: the straight run between the two points where the
// other edges reach the pole, in the sense that keeps the face (about the inner point) on its left as the wire
// runs it. False when the pole is not two such points.
bool addPoleCurve(const TopoDS_Edge& edge, const TopoDS_Face& face, const gp_Pnt2d& inner)
{
    const std::vector<gp_Pnt2d> ends = pointsAtVertex(face, TopExp::FirstVertex(edge));
    if (ends.size() != 2)
        return false;
    const gp_Vec2d run(ends[0], ends[1]);
    const bool innerOnLeft = run.Crossed(gp_Vec2d(ends[0], inner)) > 0;
    // The run as the wire goes, and as the edge's own parameter goes.
    const bool forward = innerOnLeft == (edge.Orientation() != TopAbs_REVERSED);
    double first = 0, last = 0;
    BRep_Tool::Range(edge, first, last);
    TColgp_Array1OfPnt2d poles(1, 2);
    poles(1) = forward ? ends[0] : ends[1];
    poles(2) = forward ? ends[1] : ends[0];
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = first;
    knots(2) = last;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(2);
    BRep_Builder().UpdateEdge(edge, new Geom2d_BSplineCurve(poles, knots, multiplicities, 1), face,
                              BRep_Tool::Tolerance(edge));
    return true;
}

// A seam edge's two curves on the face, swapped when the face does not lie to the left of the one the edge runs
// forward (the face taken forward).
void keepFaceLeftOfSeam(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    double first = 0, last = 0;
    const TopoDS_Edge forward = TopoDS::Edge(edge.Oriented(TopAbs_FORWARD));
    const Handle(Geom2d_Curve) along = BRep_Tool::CurveOnSurface(forward, face, first, last);
    const Handle(Geom2d_Curve) back = BRep_Tool::CurveOnSurface(TopoDS::Edge(forward.Reversed()), face, first, last);
    if (along.IsNull() || back.IsNull() || along == back)
        return;
    const double middle = 0.5 * (first + last);
    gp_Pnt2d point;
    gp_Vec2d direction;
    along->D1(middle, point, direction);
    const gp_Vec2d left(-direction.Y(), direction.X());
    if (left.Dot(gp_Vec2d(point, back->Value(middle))) < 0)
        BRep_Builder().UpdateEdge(forward, back, along, face, BRep_Tool::Tolerance(edge));
}

// Extends the chain by the unused edges, each starting where the one before it ends, until all are used and the
// last ends where the first starts; false when no order does (a vertex where a seam and a pole edge both start
// allows two ways on, of which one closes).
bool extendChain(std::vector<TopoDS_Edge>& chain, std::vector<TopoDS_Edge>& unused)
{
    const TopoDS_Vertex end = TopExp::LastVertex(chain.back(), Standard_True);
    if (unused.empty())
        return end.IsSame(TopExp::FirstVertex(chain.front(), Standard_True));
    for (size_t i = 0; i < unused.size(); ++i) {
        if (!TopExp::FirstVertex(unused[i], Standard_True).IsSame(end))
            continue;
        chain.push_back(unused[i]);
        unused.erase(unused.begin() + long(i));
        if (extendChain(chain, unused))
            return true;
        unused.insert(unused.begin() + long(i), chain.back());
        chain.pop_back();
    }
    return false;
}

// The wire's edges in the order they run, from its first edge that is not a pole; empty when they do not chain.
std::vector<TopoDS_Edge> chained(const TopoDS_Wire& wire)
{
    std::vector<TopoDS_Edge> unused;
    for (TopoDS_Iterator e(wire); e.More(); e.Next())
        unused.push_back(TopoDS::Edge(e.Value()));
    const auto start =
        std::find_if(unused.begin(), unused.end(), [](const TopoDS_Edge& e) { return !BRep_Tool::Degenerated(e); });
    if (start == unused.end())
        return {};
    std::vector<TopoDS_Edge> chain{*start};
    unused.erase(start);
    return extendChain(chain, unused) ? chain : std::vector<TopoDS_Edge>();
}

// Where the edge, as the wire runs it, starts (or ends) on the face's surface.
gp_Pnt2d wireEnd(const TopoDS_Edge& edge, const TopoDS_Face& face, bool end)
{
    double first = 0, last = 0;
    const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    return curve->Value(end == (edge.Orientation() != TopAbs_REVERSED) ? last : first);
}

// Moves the edge's curve on the face (the one its orientation uses) by whole periods of the surface, so that the
// point `at` of it comes nearest `to`.
void shiftByPeriods(const TopoDS_Edge& edge, const TopoDS_Face& face, const gp_Pnt2d& at, const gp_Pnt2d& to)
{
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    const double uPeriod = surface->IsUPeriodic() ? surface->UPeriod() : 0.0;
    const double vPeriod = surface->IsVPeriodic() ? surface->VPeriod() : 0.0;
    const gp_Vec2d shift(uPeriod > 0 ? uPeriod * std::round((to.X() - at.X()) / uPeriod) : 0.0,
                         vPeriod > 0 ? vPeriod * std::round((to.Y() - at.Y()) / vPeriod) : 0.0);
    if (shift.Magnitude() < Precision::PConfusion())
        return;
    double first = 0, last = 0;
    const Handle(Geom2d_Curve) own = BRep_Tool::CurveOnSurface(edge, face, first, last);
    const Handle(Geom2d_Curve) moved = Handle(Geom2d_Curve)::DownCast(own->Translated(shift));
    const double tolerance = BRep_Tool::Tolerance(edge);
    if (!BRep_Tool::IsClosed(edge, face)) {
        BRep_Builder().UpdateEdge(edge, moved, face, tolerance);
        return;
    }
    const Handle(Geom2d_Curve) other = BRep_Tool::CurveOnSurface(TopoDS::Edge(edge.Reversed()), face, first, last);
    const bool forward = edge.Orientation() != TopAbs_REVERSED;
    BRep_Builder().UpdateEdge(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), forward ? moved : other,
                              forward ? other : moved, face, tolerance);
}

// Curves on a periodic surface found edge by edge may lie whole periods apart: each edge's curve moves so that it
// starts where the edge before it ends; after a pole edge, whose run is not known yet, the edges up to the next
// pole end where the wire's first edge starts.
void runOnInParameters(const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    const std::vector<TopoDS_Edge> order = chained(wire);
    const size_t count = order.size();
    for (const TopoDS_Edge& edge : order) {
        double first = 0, last = 0;
        if (!BRep_Tool::Degenerated(edge) && BRep_Tool::CurveOnSurface(edge, face, first, last).IsNull())
            return;
    }
    size_t afterPole = count;  // the first edge after the last pole edge met
    for (size_t i = 1; i < count; ++i) {
        if (BRep_Tool::Degenerated(order[i])) {
            afterPole = count;
            continue;
        }
        if (BRep_Tool::Degenerated(order[i - 1])) {
            afterPole = i;
            continue;
        }
        shiftByPeriods(order[i], face, wireEnd(order[i], face, false), wireEnd(order[i - 1], face, true));
    }
    if (afterPole == count)
        return;
    // The run from afterPole to the wire's end closes on the first edge: moved as one.
    const gp_Pnt2d end = wireEnd(order[count - 1], face, true);
    const gp_Pnt2d start = wireEnd(order[0], face, false);
    for (size_t i = afterPole; i < count; ++i)
        shiftByPeriods(order[i], face, end, start);
}

// The face's own wires on the surface, for an outline along seams or through poles: each edge takes its curve on
// the surface (two along a seam, the face on the left of the one run forward), and a pole edge the straight run
// across the pole. Null when an edge has no curve there or the face is not sound.
TopoDS_Face faceAcrossSeams(const TopoDS_Face& forward, const Handle(Geom_Surface)& surface)
{
    BRep_Builder builder;
    TopoDS_Face made;
    builder.MakeFace(made, surface, Precision::Confusion());
    for (TopoDS_Iterator it(forward); it.More(); it.Next())
        builder.Add(made, it.Value());
    ShapeFix_Edge fix;
    for (TopExp_Explorer e(made, TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        if (!BRep_Tool::Degenerated(edge))
            fix.FixAddPCurve(edge, made, BRep_Tool::IsClosed(edge, forward));
    }
    for (TopoDS_Iterator w(made); w.More(); w.Next())
        runOnInParameters(TopoDS::Wire(w.Value()), made);
    for (TopExp_Explorer e(made, TopAbs_EDGE); e.More(); e.Next())
        if (BRep_Tool::IsClosed(TopoDS::Edge(e.Current()), made))
            keepFaceLeftOfSeam(TopoDS::Edge(e.Current()), made);
    // A point inside: the middle of the parameter box of the edges met so far.
    Bnd_Box2d box;
    for (TopExp_Explorer e(made, TopAbs_EDGE); e.More(); e.Next())
        if (!BRep_Tool::Degenerated(TopoDS::Edge(e.Current())))
            BRepTools::AddUVBounds(made, TopoDS::Edge(e.Current()), box);
    if (box.IsVoid())
        return {};
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    box.Get(u0, v0, u1, v1);
    const gp_Pnt2d inner(0.5 * (u0 + u1), 0.5 * (v0 + v1));
    for (TopExp_Explorer e(made, TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        if (BRep_Tool::Degenerated(edge) && !addPoleCurve(edge, made, inner))
            return {};
    }
    for (TopExp_Explorer e(made, TopAbs_EDGE); e.More(); e.Next()) {
        double first = 0, last = 0;
        if (BRep_Tool::CurveOnSurface(TopoDS::Edge(e.Current()), made, first, last).IsNull())
            return {};
    }
    BRepLib::SameParameter(made, dbEps, Standard_True);
    return BRepCheck_Analyzer(made).IsValid() ? made : TopoDS_Face();
}

// The face's own wires on the surface of its converted copy: each edge takes the copy's curves on it (two along a
// seam), exact where projections are not, run by the edge's own parameter (BRepLib::SameParameter). Null when the
// copy does not match or the face is not sound.
TopoDS_Face faceOnConvertedCopy(const TopoDS_Face& forward, const TopoDS_Face& copy)
{
    TopTools_IndexedMapOfShape own, copied;
    TopExp::MapShapes(forward, TopAbs_EDGE, own);
    TopExp::MapShapes(copy, TopAbs_EDGE, copied);
    if (own.Extent() != copied.Extent())
        return {};
    TopLoc_Location location;
    const Handle(Geom_Surface)& surface = BRep_Tool::Surface(copy, location);
    BRep_Builder builder;
    TopoDS_Face made;
    builder.MakeFace(made, surface, location, Precision::Confusion());
    for (TopoDS_Iterator it(forward); it.More(); it.Next())
        builder.Add(made, it.Value());
    for (int i = 1; i <= own.Extent(); ++i) {
        const TopoDS_Edge edge = TopoDS::Edge(own(i).Oriented(TopAbs_FORWARD));
        const TopoDS_Edge twin = TopoDS::Edge(copied(i).Oriented(TopAbs_FORWARD));
        double first = 0, last = 0;
        const Handle(Geom2d_Curve) along = BRep_Tool::CurveOnSurface(twin, copy, first, last);
        if (along.IsNull())
            return {};
        const double tolerance = BRep_Tool::Tolerance(edge);
        if (BRep_Tool::IsClosed(twin, copy))
            builder.UpdateEdge(edge, along,
                               BRep_Tool::CurveOnSurface(TopoDS::Edge(twin.Reversed()), copy, first, last), made,
                               tolerance);
        else
            builder.UpdateEdge(edge, along, made, tolerance);
        if (!BRep_Tool::Degenerated(edge))
            builder.SameParameter(edge, Standard_False);
    }
    BRepLib::SameParameter(made, dbEps, Standard_True);
    return BRepCheck_Analyzer(made).IsValid() ? made : TopoDS_Face();
}

// The face on the new surface with its own edges, which take curves on it: those of the face's converted copy
// when the surface is the copy's, else found by projection.
TopoDS_Face faceOnSurface(const TopoDS_Face& face, const Handle(Geom_Surface)& surface, const TopoDS_Face& converted)
{
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    if (!converted.IsNull() || hasSeamOrPole(forward)) {
        const TopoDS_Face copy = TopoDS::Face(converted.Oriented(TopAbs_FORWARD));
        TopoDS_Face made = converted.IsNull() ? faceAcrossSeams(forward, surface) : faceOnConvertedCopy(forward, copy);
        if (!made.IsNull() && faceNormal(forward).Dot(faceNormal(made)) < 0)
            made.Reverse();
        return made;
    }
    const TopoDS_Wire outer = BRepTools::OuterWire(forward);
    std::vector<TopoDS_Wire> holes;
    for (TopoDS_Iterator it(forward); it.More(); it.Next())
        if (it.Value().ShapeType() == TopAbs_WIRE && !it.Value().IsSame(outer))
            holes.push_back(TopoDS::Wire(it.Value()));
    TopoDS_Face made = boundedFace(surface, outer, holes);
    if (!made.IsNull() && faceNormal(forward).Dot(faceNormal(made)) < 0)
        made.Reverse();
    return made;
}

// A copy of the face whose edges and vertices are copies too, each keeping every curve and point of its original
// (those on the neighbouring faces as well); copies learns the originals' replacements. The conversion gives the
// copies their curves on the new surface and the tolerances that takes, so that the model's own shapes, which its
// history shares, stay as they were whether it succeeds or not.
TopoDS_Face detachedCopy(const TopoDS_Face& face, BRepTools_ReShape& copies)
{
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(face, TopAbs_VERTEX, vertices);
    for (int i = 1; i <= vertices.Extent(); ++i) {
        const TopoDS_Shape vertex = vertices(i).Oriented(TopAbs_FORWARD);
        copies.Replace(vertex, vertex.EmptyCopied());
    }
    // Every edge of the face has a vertex: each one, its wire and the face are rebuilt (EmptyCopied, which keeps the
    // geometry) round the copied vertices.
    return TopoDS::Face(copies.Apply(face));
}

}  // namespace

bool convertEdgeCurve(Model& model, int body, int edge, int kind)
{
    const Body& b = *model.content.bodies[body - 1];
    const EdgeEntry* entry = liveEntry(b.edges, edge);
    if (!entry)
        return false;
    if (!isCurveKind(kind)) {
        // A composite is a kind of the kit's records that no edge here is made of.
        raiseError(kind == dbCurveComposite ? kErrCurveConversion : kErrCurveCode);
        return false;
    }
    dbCurve record{}, converted{};
    NormalisedCurve curve;
    bool coarse = false;
    const bool done = edgeToRecord(entry->edge, &record) && convertRecord(record, kind, converted, coarse) &&
                      curveFromRecord(&converted, curve) && curve.pieces.size() == 1;
    cv_FreeCurve(&record);
    cv_FreeCurve(&converted);
    if (!done) {
        raiseError(coarse ? kErrCurveCode : kErrCurveConversion);
        return false;
    }
    const CurvePiece& piece = curve.pieces[0];
    ShellChanges changes;
    const Handle(Geom_Curve) made = isRationalKind(kind) ? rationalForm(piece.curve) : piece.curve;
    changes.edges.Bind(entry->edge, EdgeCurve{made, piece.first, piece.last});
    return rebuildBodyShell(model, body, b.shellPosition(b.index().edgeShell[edge - 1]), changes);
}

bool convertFaceSurface(Model& model, int body, int loop, int kind)
{
    const Body& b = *model.content.bodies[body - 1];
    const LoopEntry* face = liveFace(b, loop);
    if (!face)
        return false;
    if (!isSurfaceKind(kind)) {
        raiseError(isGregoryKind(kind) ? kErrSurfaceConversion : kErrSurfaceCode);
        return false;
    }
    try {
        BRepTools_ReShape reshape;
        const TopoDS_Face copy = detachedCopy(TopoDS::Face(face->face.Oriented(TopAbs_FORWARD)), reshape);
        TopoDS_Face converted;
        bool coarse = false;
        Handle(Geom_Surface) surface = surfaceOfKind(copy, kind, converted, coarse);
        if (!surface.IsNull() && isRationalKind(kind)) {
            const Handle(Geom_Surface) rational = rationalForm(surface);
            if (rational != surface)
                converted.Nullify();
            surface = rational;
        }
        const TopoDS_Face made = surface.IsNull() ? TopoDS_Face() : faceOnSurface(copy, surface, converted);
        if (made.IsNull()) {
            raiseError(coarse ? kErrSurfaceCode : kErrSurfaceConversion);
            return false;
        }
        // The shell takes the new face and the copied edges and vertices; the neighbours are rebuilt round them.
        const int position = b.shellOfLoop(loop);
        reshape.Replace(face->face.Oriented(TopAbs_FORWARD), made);
        const TopoDS_Shape shell = reshape.Apply(shellShapes(b)[position]);
        return !replaceWithResults(model, body, {position}, {shell}, reshape.History(), {}, kErrSurfaceConversion)
                    .empty();
    } catch (const Standard_Failure&) {
        raiseError(kErrSurfaceConversion);
        return false;
    }
}

}  // namespace kit

using namespace kit;

namespace {

// A conversion of the element from the given present kinds (read by presentKind); *flag 1 when done.
void convertFrom(int body, int element, int kind, int* flag, std::initializer_list<int> from,
                 int (*presentKind)(int, int), bool (*convert)(Model&, int, int, int))
{
    clearOut(flag);
    const BodyInModel found = currentModelBody(body);
    if (!found)
        return;
    const int present = presentKind(body, element);
    if (errorPending())
        return;
    if (std::find(from.begin(), from.end(), present) == from.end()) {
        raiseError(kErrWrongKind);
        return;
    }
    if (convert(*found.model, body, element, kind) && flag)
        *flag = 1;
}

void convertEdgeFrom(int body, int edge, int kind, int* flag, std::initializer_list<int> from)
{
    convertFrom(body, edge, kind, flag, from, rbEType, convertEdgeCurve);
}

void convertFaceFrom(int body, int loop, int kind, int* flag, std::initializer_list<int> from)
{
    convertFrom(body, loop, kind, flag, from, rbLType, convertFaceSurface);
}

}  // namespace

extern "C" {

void moConvLine(int body, int edge, int kind, int* flag)
try {
    convertEdgeFrom(body, edge, kind, flag, {dbCurveLine});
} catch (...) {
    kit::failed();
}

void moConvArc(int body, int edge, int kind, int* flag)
try {
    convertEdgeFrom(body, edge, kind, flag, {dbCurveArc});
} catch (...) {
    kit::failed();
}

void moConvPlane(int body, int loop, int kind, int* flag)
try {
    convertFaceFrom(body, loop, kind, flag, {dbSurfacePlane});
} catch (...) {
    kit::failed();
}

void moConvQuad(int body, int loop, int kind, int* flag)
try {
    convertFaceFrom(body, loop, kind, flag, {dbSurfaceSphere, dbSurfaceCylinder, dbSurfaceCone});
} catch (...) {
    kit::failed();
}

void moAddLine(int body, int edge, int* status)
try {
    convertEdgeFrom(body, edge, dbCurveLine, status,
                    {dbCurveBezier, dbCurveRationalBezier, dbCurveBSpline, dbCurveRationalBSpline, dbCurveLine});
} catch (...) {
    kit::failed();
}

void moAddArc(int body, int edge, int* status)
try {
    convertEdgeFrom(body, edge, dbCurveArc, status,
                    {dbCurveRationalBezier, dbCurveRationalBSpline, dbCurveBSpline, dbCurveArc});
} catch (...) {
    kit::failed();
}

void moAddQuad(int body, int loop, int* status)
try {
    convertFaceFrom(body, loop, kQuadric, status,
                    {dbSurfaceBezier, dbSurfaceRationalBezier, dbSurfaceBSpline, dbSurfaceRationalBSpline});
} catch (...) {
    kit::failed();
}

void moAddPlane(int body, int loop, int* status)
try {
    convertFaceFrom(body, loop, dbSurfacePlane, status,
                    {dbSurfaceBezier, dbSurfaceRationalBezier, dbSurfaceBSpline, dbSurfaceRationalBSpline,
                     dbSurfacePlane});
} catch (...) {
    kit::failed();
}

}  // extern "C"
