// Surface records: evaluation, parameters, area, iso curves, conversion, boundaries and placement.
#include <algorithm>
#include <cmath>
#include <vector>

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include "Arguments.h"
#include "CarriedFaces.h"
#include "CurveRecords.h"
#include "GeometryConvert.h"
#include "KitCore.h"
#include "KitError.h"
#include "Placement.h"

using kit::NormalisedSurface;

namespace {

// Raised when the area of a surface cannot be computed.
constexpr int kErrNoArea = 3560;

// Codes of the point tests against a face's boundary.
constexpr int kInside = 1;
constexpr int kOnBoundary = 2;
// None of the codes is 0, because sfPntTrim and sfPntBound return 0 when the test itself could not
// be made.
constexpr int kOutside = 4;

bool load(const dbSurface* s, NormalisedSurface& surface)
{
    return kit::surfaceFromRecord(s, surface);
}

// The surface of a record and the parameters of the point of it nearest p; false with the error raised.
bool footOn(const dbSurface* s, const double p[3], NormalisedSurface& surface, double& u, double& v)
{
    if (!load(s, surface) || !kit::given(p))
        return false;
    // The parameters are normalised ones, as surface.value and sfPntTrim take them, not those of
    // the underlying Open CASCADE surface.
    if (!surface.parameters(kit::toPnt(p), u, v)) {
        kit::raiseError(kit::kErrGeometry);
        return false;
    }
    return true;
}

// The minimum distance between two shapes, with the nearest point on each when wanted.
double nearestBetween(const TopoDS_Shape& a, const TopoDS_Shape& b, double pa[3], double pb[3])
{
    BRepExtrema_DistShapeShape distance(a, b);
    // The 0.0 returned on failure is also the distance of two shapes that touch; only the raised
    // error tells the two apart.
    if (!distance.IsDone() || distance.NbSolution() == 0) {
        kit::raiseError(kit::kErrGeometry);
        return 0.0;
    }
    // Solutions count from 1. Where several pairs of points are equally near, the first one is
    // reported; either pointer may be null.
    if (pa)
        kit::store(distance.PointOnShape1(1), pa);
    if (pb)
        kit::store(distance.PointOnShape2(1), pb);
    return distance.Value();
}

// The unit normal at (u, v); where the surface has none (a pole, an apex) the normal just inside the box.
bool normalAt(const NormalisedSurface& surface, double u, double v, gp_Vec& n)
{
    if (surface.normal(u, v, n))
        return true;
    // The step is in normalised parameters and goes towards the middle of the box, so it cannot
    // leave it: u = 0 becomes 0.000001 and u = 1 becomes 0.999999.
    constexpr double step = 1e-6;
    const double du = u < 0.5 ? step : -step, dv = v < 0.5 ? step : -step;
    // One direction alone may not help: where a whole edge v = 1 collapses to a pole, a step in u
    // stays on the pole, and only the step in v reaches a point with a normal. The diagonal step
    // is the last resort. The result belongs to the neighbouring point, not to (u, v) itself.
    return surface.normal(u + du, v, n) || surface.normal(u, v + dv, n) || surface.normal(u + du, v + dv, n);
}

// Takes the surface's own parameters, so callers convert normalised ones with toU and toV first.
// Every state other than in or on, an undetermined one included, counts as outside.
int classify(const TopoDS_Face& face, const gp_Pnt2d& uv)
{
    switch (kit::classifyOnFace(face, uv.X(), uv.Y(), 10.0 * dbEps)) {
    case TopAbs_IN: return kInside;
    case TopAbs_ON: return kOnBoundary;
    default: return kOutside;
    }
}

// Record data of a B-spline surface; forceRational writes weights of 1 for a polynomial surface.
bool storeBSpline(const Handle(Geom_BSplineSurface)& b, dbSurface* out)
{
    // Must come before the poles are counted: opening a periodic surface inserts knots and so
    // changes the number of poles. It alters b itself, so the caller's surface is no longer
    // periodic afterwards either.
    if (b->IsUPeriodic())
        b->SetUNotPeriodic();
    if (b->IsVPeriodic())
        b->SetVNotPeriodic();
    const int nu = b->NbUPoles(), nv = b->NbVPoles();
    // A B-spline record is allocated by order, which is degree plus one, and by pole counts;
    // storeBezier passes plain degrees for its kind.
    if (!kit::mallocSurface(out, dbSurfaceRationalBSpline, b->UDegree() + 1, b->VDegree() + 1, nu, nv))
        return false;
    auto* d = static_cast<dbSfRBSpline*>(out->data);
    for (int i = 0; i < nu; ++i) {
        for (int j = 0; j < nv; ++j) {
            // v runs fastest, and Open CASCADE counts poles from 1: with nv = 4, pole (2, 3) has i
            // = 1 and j = 2 and goes to points[6].
            double* p = d->points[i * nv + j];
            kit::store(b->Pole(i + 1, j + 1), p);
            // Weight gives 1 on a polynomial surface, so the record is filled the same way for
            // both sorts. The pole beside it is a plain position, not multiplied by the weight.
            p[3] = b->Weight(i + 1, j + 1);
        }
    }
    // The knot sequence repeats each knot by its multiplicity, so its length is poles + degree +
    // 1: five poles of degree 3 give nine values.
    const TColStd_Array1OfReal& uk = b->UKnotSequence();
    const TColStd_Array1OfReal& vk = b->VKnotSequence();
    std::copy(&uk(uk.Lower()), &uk(uk.Lower()) + uk.Length(), d->uknots);
    std::copy(&vk(vk.Lower()), &vk(vk.Lower()) + vk.Length(), d->vknots);
    return true;
}

// Record data of a single-span B-spline as a rational Bézier patch.
bool storeBezier(const Handle(Geom_BSplineSurface)& b, dbSurface* out)
{
    // Needs a surface that passes singleSpan: the loops read exactly degree + 1 poles each way.
    // The knots are not stored, since on a single clamped span they only set the parameter range.
    const int du = b->UDegree(), dv = b->VDegree();
    if (!kit::mallocSurface(out, dbSurfaceRationalBezier, du, dv))
        return false;
    auto* d = static_cast<dbSfRBezier*>(out->data);
    for (int i = 0; i <= du; ++i) {
        for (int j = 0; j <= dv; ++j) {
            double* p = d->points[i * (dv + 1) + j];
            kit::store(b->Pole(i + 1, j + 1), p);
            p[3] = b->Weight(i + 1, j + 1);
        }
    }
    return true;
}

// Two distinct knots mean one span; the pole count also rules out periodic or unclamped surfaces,
// whose poles are not Bézier points. A bicubic patch passes with 2 knots and 4 poles each way.
bool singleSpan(const Handle(Geom_BSplineSurface)& b)
{
    return b->NbUKnots() == 2 && b->NbVKnots() == 2 && b->NbUPoles() == b->UDegree() + 1 &&
           b->NbVPoles() == b->VDegree() + 1;
}

// The matrix as a placement of Open CASCADE: a similarity as gp_Trsf (rigidPlacement), anything else as gp_GTrsf.
gp_GTrsf generalPlacement(const double m[16])
{
    // Row-vector matrix: x' = x·m0 + y·m4 + z·m8 + m12, so the column-vector form has m0, m4, m8 in its row 1.
    gp_GTrsf g;
    // The indices transpose the 3 by 3 part: row 2, column 3 reads m[9]. The translation for row 3
    // is m[14]. Elements 3, 7, 11 and 15 are not read, so a projective part has no effect.
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 3; ++col)
            g.SetValue(row, col, m[(col - 1) * 4 + (row - 1)]);
        g.SetValue(row, 4, m[12 + row - 1]);
    }
    return g;
}

// Reverses each closed chain of a boundary in place: its curves in the other order, each run backwards.
void reverseBoundary(CurveSeq& bound)
{
    // Index of the curve that opens the current chain; start holds that curve's start point until
    // the chain closes.
    int first = 0;
    double start[3];
    for (int i = 0; i < bound.count; ++i) {
        if (i == first)
            cvStartPoint(&bound.curves[i], start);
        double end[3];
        cvEndPoint(&bound.curves[i], end);
        // A chain ends where a curve comes back to the chain's start, or at the last curve whether
        // it closes or not. With four sides and then a circle, the sides close at i = 3 and the
        // circle, starting at first = 4, closes by itself.
        if (clDistPoint(start, end) > 1e-5 && i + 1 < bound.count)
            continue;
        // Both steps are needed for the curves to stay joined: a to b, b to c, c to a becomes a to
        // c, c to b, b to a. Chains keep their places in the sequence.
        std::reverse(bound.curves + first, bound.curves + i + 1);
        for (int k = first; k <= i; ++k)
            cvChgOrder(&bound.curves[k]);
        first = i + 1;
    }
}

// Only for matrices that isSimilarity accepts: SetValues splits off a scale and makes the rest
// orthogonal, so shear or uneven scaling would not survive. It takes its values row by row in
// column-vector form, hence the transposed order.
gp_Trsf rigidPlacement(const double m[16])
{
    gp_Trsf t;
    t.SetValues(m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13], m[2], m[6], m[10], m[14]);
    return t;
}

}  // namespace

extern "C" {

double sfSurfArea(dbSurface* s, int, int)
try {
    const TopoDS_Face face = kit::faceFromRecord(s);
    if (face.IsNull())
        return 0.0;
    try {
        GProp_GProps props;
        BRepGProp::SurfaceProperties(face, props);
        return std::abs(props.Mass());
    } catch (const Standard_Failure&) {
        // The inner handler gives a failed integration its own code; other exceptions go to the
        // handler of the whole function.
        kit::raiseError(kErrNoArea);
        return 0.0;
    }
} catch (...) {
    // Each function of the C interface ends in such a handler, so that no C++ exception reaches a
    // caller that may not be able to handle one.
    return kit::failed(0.0);
}

void sfPosition(const dbSurface* s, double u, double v, double p[3])
try {
    NormalisedSurface surface;
    // The boundary is not consulted, so the point may lie on a trimmed-away part of the surface.
    // On failure p keeps its old contents.
    if (load(s, surface) && kit::given(p))
        kit::store(surface.value(u, v), p);
} catch (...) {
    kit::failed();
}

void sfNormal(const dbSurface* s, double u, double v, double n[3])
try {
    NormalisedSurface surface;
    if (!load(s, surface))
        return;
    gp_Vec normal;
    // The normal is worked out before n is checked, so a degenerate place is reported even when n
    // is null.
    if (!normalAt(surface, u, v, normal)) {
        kit::raiseError(kit::kErrDegenerate);
        return;
    }
    if (kit::given(n))
        kit::store(normal, n);
} catch (...) {
    kit::failed();
}

int sfParameter(const dbSurface* s, const double p[3], double* u, double* v)
try {
    NormalisedSurface surface;
    double pu = 0.0, pv = 0.0;
    if (!footOn(s, p, surface, pu, pv))
        return 0;
    // Either output may be null, and neither is written unless the foot was found.
    if (u)
        *u = pu;
    if (v)
        *v = pv;
    return 1;
} catch (...) {
    return kit::failed(0);
}

void sfPntNormal(const dbSurface* s, const double p[3], double n[3])
try {
    NormalisedSurface surface;
    double u = 0.0, v = 0.0;
    if (!footOn(s, p, surface, u, v))
        return;
    gp_Vec normal;
    // The failure that sfNormal raises as kErrDegenerate is raised as kErrGeometry here.
    if (!normalAt(surface, u, v, normal)) {
        kit::raiseError(kit::kErrGeometry);
        return;
    }
    if (kit::given(n))
        kit::store(normal, n);
} catch (...) {
    kit::failed();
}

// The test is made at the foot of p, so a point well off the surface still counts as inside when
// its foot does.
int sfPntBound(const dbSurface* s, const double p[3])
try {
    NormalisedSurface surface;
    double u = 0.0, v = 0.0;
    return footOn(s, p, surface, u, v) ? sfPntTrim(s, u, v) : 0;
} catch (...) {
    return kit::failed(0);
}

int sfPntTrim(const dbSurface* s, double u, double v)
try {
    NormalisedSurface surface;
    if (!load(s, surface))
        return 0;
    const TopoDS_Face face = kit::faceFromRecord(s);
    if (face.IsNull())
        return 0;
    return classify(face, gp_Pnt2d(surface.toU(u), surface.toV(v)));
} catch (...) {
    return kit::failed(0);
}

double sfDistPoint(const dbSurface* s, const double p[3], double foot[3], const double normal[3])
try {
    NormalisedSurface surface;
    double u = 0.0, v = 0.0;
    if (!footOn(s, p, surface, u, v))
        return 0.0;
    const gp_Pnt q = surface.value(u, v);
    if (foot)
        kit::store(q, foot);
    const gp_Vec offset(q, kit::toPnt(p));
    const double d = offset.Magnitude();
    // The sign follows the side that normal points to: with foot (0, 0, 0), p = (0, 0, -3) and
    // normal (0, 0, 1) the result is -3. Without a normal the distance is unsigned.
    return normal && offset.Dot(kit::toVec(normal)) < 0.0 ? -d : d;
} catch (...) {
    return kit::failed(0.0);
}

// Measures between faces, so boundaries count. The two unnamed integers have no effect.
double sfDistSurf(const dbSurface* a, const dbSurface* b, double p1[3], double p2[3], int, int)
try {
    const TopoDS_Face fa = kit::faceFromRecord(a);
    if (fa.IsNull())
        return 0.0;
    const TopoDS_Face fb = kit::faceFromRecord(b);
    return fb.IsNull() ? 0.0 : nearestBetween(fa, fb, p1, p2);
} catch (...) {
    return kit::failed(0.0);
}

double sfDistCurve(const dbCurve* c, const dbSurface* s, double p1[3], double p2[3], int, int, int)
try {
    const TopoDS_Edge edge = kit::edgeFromRecord(c);
    if (edge.IsNull())
        return 0.0;
    const TopoDS_Face face = kit::faceFromRecord(s);
    // The edge goes in first, which makes p1 the point on the curve and p2 the one on the surface.
    return face.IsNull() ? 0.0 : nearestBetween(edge, face, p1, p2);
} catch (...) {
    return kit::failed(0.0);
}

int sfIsoPrmCurve(const dbSurface* s, double u, double v, dbCurve* cu, dbCurve* cv)
try {
    NormalisedSurface surface;
    if (!load(s, surface))
        return 0;
    // cu fixes u and runs along v, cv the other way round. Both are built in locals, so the
    // caller's records are written only when every wanted curve succeeded.
    dbCurve alongV{}, alongU{};
    try {
        if (cu && !kit::curveToRecord(surface.surface->UIso(surface.toU(u)), surface.v0, surface.v1, true, &alongV))
            return 0;
        if (cv && !kit::curveToRecord(surface.surface->VIso(surface.toV(v)), surface.u0, surface.u1, true, &alongU)) {
            cv_FreeCurve(&alongV);
            return 0;
        }
    } catch (const Standard_Failure&) {
        // VIso can throw after the first curve was built, so that curve has to be released here
        // too.
        cv_FreeCurve(&alongV);
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
    if (cu)
        *cu = alongV;
    if (cv)
        *cv = alongU;
    return 1;
} catch (...) {
    return kit::failed(0);
}

int sfConvert(const dbSurface* s, int kind, dbSurface* out)
try {
    if (!kit::given(out))
        return 0;
    if (kind != dbSurfaceRationalBezier && kind != dbSurfaceRationalBSpline) {
        kit::raiseError(kit::kErrUnsupportedKind);
        return 0;
    }
    NormalisedSurface surface;
    if (!load(s, surface))
        return 0;
    return kit::buildRecord(out, [&](dbSurface& converted) {
        // Trimming to the parameter box comes first because the B-spline conversion needs a
        // bounded surface, which a plane or a cylinder is not by itself.
        Handle(Geom_Surface) range =
            new Geom_RectangularTrimmedSurface(surface.surface, surface.u0, surface.u1, surface.v0, surface.v1);
        Handle(Geom_BSplineSurface) b = GeomConvert::SurfaceToBSplineSurface(range);
        if (kind == dbSurfaceRationalBSpline) {
            if (!storeBSpline(b, &converted))
                return false;
        } else {
            // One patch: exact when the conversion has a single span, else the nearest single-span polynomial.
            if (!singleSpan(b)) {
                // The final 1, 1 allow a single segment each way, and the highest Bézier degree
                // gives that segment the most freedom. HasResult tells only that a surface was
                // made, so one that misses the tolerance is accepted as well.
                GeomConvert_ApproxSurface approx(range, 10.0 * dbEps, GeomAbs_C2, GeomAbs_C2,
                                                 Geom_BezierSurface::MaxDegree(), Geom_BezierSurface::MaxDegree(),
                                                 1, 1);
                b = approx.HasResult() ? approx.Surface() : nullptr;
            }
            if (b.IsNull() || !singleSpan(b)) {
                kit::raiseError(kit::kErrGeometry);
                return false;
            }
            if (!storeBezier(b, &converted))
                return false;
        }
        // The B-spline describes bare geometry, so orientation and boundary have to be taken over
        // from the source record.
        converted.orient = s->orient;
        return sf_CopyBound(s, &converted) != 0;
    }) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int sfApprGenBound(const dbSurface* s, double, CurveSeq* out)
try {
    if (!kit::given(out))
        return 0;
    NormalisedSurface surface;
    if (!load(s, surface))
        return 0;
    // The box edges in turn, counter-clockwise in the parameter plane; a collapsed edge (a pole) is left out.
    struct Side {
        bool alongU;
        double fixed, from, to;
    };
    // The sides come from the parameter box, not from the record's own trimming curves, and each
    // starts where the one before ended. For a box of 0 to 2 by 0 to 1 the corners are (0, 0), (2,
    // 0), (2, 1), (0, 1).
    const Side sides[4] = {{true, surface.v0, surface.u0, surface.u1},
                           {false, surface.u1, surface.v0, surface.v1},
                           {true, surface.v1, surface.u1, surface.u0},
                           {false, surface.u0, surface.v1, surface.v0}};
    std::vector<dbCurve> curves;
    bool sound = true;
    try {
        for (const Side& side : sides) {
            Handle(Geom_Curve) iso =
                side.alongU ? surface.surface->VIso(side.fixed) : surface.surface->UIso(side.fixed);
            // Equal ends alone do not mean a collapsed side: the full circle of a cylinder of
            // radius 1 also ends where it starts, but its middle lies 2 away, so it is kept. At a
            // sphere's pole all three points coincide.
            if (iso->Value(side.from).Distance(iso->Value(side.to)) <= dbEps &&
                iso->Value(0.5 * (side.from + side.to)).Distance(iso->Value(side.from)) <= dbEps)
                continue;
            dbCurve c{};
            if (!kit::curveToRecord(iso, side.from, side.to, true, &c)) {
                sound = false;
                break;
            }
            curves.push_back(c);
        }
    } catch (const Standard_Failure&) {
        kit::raiseError(kit::kErrGeometry);
        sound = false;
    }
    // The curves finished before the failure are still owned here and are released in this one
    // place.
    if (!sound) {
        kit::freeCurves(curves);
        return 0;
    }
    // The chain runs round the face as it is oriented.
    if (surface.reversed) {
        std::reverse(curves.begin(), curves.end());
        for (dbCurve& c : curves)
            cvChgOrder(&c);
    }
    return kit::moveIntoSequence(curves, out) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

void sfMove(dbSurface* s, const double v[3])
try {
    NormalisedSurface check;
    // The record is loaded only to validate it, before the switch casts its data by kind.
    if (!load(s, check) || !kit::given(v))
        return;
    // A face carried for the old position would no longer match the record once it has moved.
    kit::dropCarriedFace(s);
    // width is the number of doubles per point. With 4, the third point is p[8] to p[10], and its
    // weight p[11] stays as it is, because a translation changes positions only.
    auto shift = [&](double* p, int count, int width) {
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < 3; ++k)
                p[i * width + k] += v[k];
    };
    // For the elementary kinds moving the one anchoring point is enough, as a translation leaves
    // axes, radii and angles alone. The others move every control point: a Bézier patch of degrees
    // 3 and 2 has 4 · 3 = 12.
    switch (s->kind) {
    case dbSurfacePlane: shift(static_cast<dbSfPlane*>(s->data)->origin, 1, 3); break;
    case dbSurfaceSphere: shift(static_cast<dbSfSphere*>(s->data)->centre, 1, 3); break;
    case dbSurfaceCylinder: shift(static_cast<dbSfCylinder*>(s->data)->point, 1, 3); break;
    case dbSurfaceCone: shift(static_cast<dbSfCone*>(s->data)->apex, 1, 3); break;
    case dbSurfaceBezier: {
        auto* d = static_cast<dbSfBezier*>(s->data);
        shift(&d->points[0][0], (d->udegree + 1) * (d->vdegree + 1), 3);
        break;
    }
    case dbSurfaceRationalBezier: {
        auto* d = static_cast<dbSfRBezier*>(s->data);
        shift(&d->points[0][0], (d->udegree + 1) * (d->vdegree + 1), 4);
        break;
    }
    case dbSurfaceBSpline: {
        auto* d = static_cast<dbSfBSpline*>(s->data);
        shift(&d->points[0][0], d->ucount * d->vcount, 3);
        break;
    }
    case dbSurfaceRationalBSpline: {
        auto* d = static_cast<dbSfRBSpline*>(s->data);
        shift(&d->points[0][0], d->ucount * d->vcount, 4);
        break;
    }
    }
    // The boundary curves lie in space and have to move with the surface; an untrimmed surface has
    // none.
    for (int i = 0; s->bound && i < s->bound->count; ++i)
        cvMove(&s->bound->curves[i], v);
} catch (...) {
    kit::failed();
}

void sfTrans(dbSurface* s, const dbMatrix m)
try {
    const TopoDS_Face face = kit::faceFromRecord(s);
    if (face.IsNull() || !kit::given(m))
        return;
    TopoDS_Shape moved;
    try {
        // A similarity keeps the type of the surface, so a sphere stays a sphere. The general
        // transformation turns the geometry into B-splines, so the kind of the record can change.
        if (kit::isSimilarity(m)) {
            moved = BRepBuilderAPI_Transform(face, rigidPlacement(m), Standard_True).Shape();
        } else {
            moved = BRepBuilderAPI_GTransform(face, generalPlacement(m), Standard_True).Shape();
        }
    } catch (const Standard_Failure&) {
        kit::raiseError(kit::kErrGeometry);
        return;
    }
    if (moved.IsNull() || moved.ShapeType() != TopAbs_FACE) {
        kit::raiseError(kit::kErrGeometry);
        return;
    }
    // The new record is built beside the old one, so s stays as it was if any step up to here
    // fails.
    dbSurface result{};
    if (!kit::faceToRecord(TopoDS::Face(moved), &result))
        return;
    // Open CASCADE keeps a mirrored face's parametric side, which turns it inside out; the face's outward side
    // must stay the image of its outward side.
    if (kit::turnsOver(m)) {
        result.orient = result.orient == 1 ? -1 : 1;
        if (result.bound)
            reverseBoundary(*result.bound);
    }
    // An untrimmed surface stays untrimmed: the face over its box was only the vehicle.
    if (!s->bound) {
        cv_FreeCvseq(result.bound);
        db_Free(result.bound);
        result.bound = nullptr;
    }
    // The old contents go only now that the result is complete. The assignment hands the result's
    // memory to s, so result itself must not be freed.
    sf_FreeSurf(s);
    *s = result;
} catch (...) {
    kit::failed();
}

}  // extern "C"
