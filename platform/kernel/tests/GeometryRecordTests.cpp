// Geometry records: allocation and copies, the round trips record → Open CASCADE → record, and the model faces
// records carry through copies, frees and changes.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GProp_GProps.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Bnd_Box.hxx>

#include "CarriedFaces.h"
#include "GeometryConvert.h"
#include "KitCore.h"
#include "KitFixture.h"
#include "KitGeometry.h"

namespace {

// Checks that geometry records keep their shape through allocation, copying, conversion to Open
// CASCADE and back, and freeing. curveCases and faceCases supply the inputs; the round-trip tests
// convert each one to a record or shape and back and compare positions, normals and areas. The
// boundary test compares a face record's curves one by one with a walk by BRepTools_WireExplorer.
// The CarriedFaceRecords tests take faces of a drilled block made through the kit and watch
// kit::carriedFaceCount, which returns to its starting value only when the records taken in
// between have been freed.
struct Point {
    double x, y, z;
};

// A tolerance of 0 asks for exact equality, which the tests use for deep copies and for outputs
// that must stay untouched.
void expectNear(const double p[3], const Point& q, double tol, const std::string& what)
{
    EXPECT_NEAR(p[0], q.x, tol) << what;
    EXPECT_NEAR(p[1], q.y, tol) << what;
    EXPECT_NEAR(p[2], q.z, tol) << what;
}

// A record built by the test: kind, bound flag and a filler for the data cv_MallocCurve allocated.
struct CurveCase {
    const char* name;
    int kind;
    // Passed on to cv_MallocCurve, with a meaning that depends on the kind: a Bezier gives its
    // degree (3 for 4 points), a B-spline its order and number of points (4 and 5, hence 9 knots),
    // a composite its number of curves.
    int count, count2;
    int bound;
    // Runs after the allocation and writes into c.data, so its cast must match the kind of the
    // case.
    std::function<void(dbCurve&)> fill;
    // Expected positions at the parameters 0, 0.5 and 1.
    Point at0, atHalf, at1;
};

void setLine(dbCurve& c, Point a, Point b)
{
    auto* d = static_cast<dbCvLine*>(c.data);
    d->start[0] = a.x, d->start[1] = a.y, d->start[2] = a.z;
    d->end[0] = b.x, d->end[1] = b.y, d->end[2] = b.z;
}

// The normal sets the direction of travel from s to e by the right-hand rule, so turning it round
// selects the other part of the circle.
void setArc(dbCurve& c, double r, Point centre, Point normal, Point s, Point e)
{
    auto* d = static_cast<dbCvArc*>(c.data);
    d->radius = r;
    // src and dst are walked in step, so both must list centre, normal, start and end in the same
    // order.
    const Point* src[4] = {&centre, &normal, &s, &e};
    double* dst[4] = {d->centre, d->normal, d->start, d->end};
    for (int i = 0; i < 4; ++i)
        dst[i][0] = src[i]->x, dst[i][1] = src[i]->y, dst[i][2] = src[i]->z;
}

const double kHalfRoot2 = std::sqrt(2.0) / 2.0;

std::vector<CurveCase> curveCases()
{
    // The quarter arc about (1, 1, 0) with radius 2 has its middle at 45 degrees, 1 + 2 · 0.7071 =
    // 2.414 in x and y. With its normal along -z, the arc from (1, 0, 0) to (-1, 0, 0) passes
    // through (0, -1, 0). The circle with bound 0 ignores its end point (0, 1, 5): parameter 1 is
    // back at the start.
    return {
        {"line", dbCurveLine, 0, 0, 1, [](dbCurve& c) { setLine(c, {1, 2, 3}, {4, 6, 3}); },
         {1, 2, 3}, {2.5, 4, 3}, {4, 6, 3}},
        {"quarter arc", dbCurveArc, 0, 0, 1,
         [](dbCurve& c) { setArc(c, 2, {1, 1, 0}, {0, 0, 1}, {3, 1, 0}, {1, 3, 0}); },
         {3, 1, 0}, {1 + std::sqrt(2.0), 1 + std::sqrt(2.0), 0}, {1, 3, 0}},
        {"arc clockwise seen from +z", dbCurveArc, 0, 0, 1,
         [](dbCurve& c) { setArc(c, 1, {0, 0, 0}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}); },
         {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}},
        {"full circle, bound 0", dbCurveArc, 0, 0, 0,
         [](dbCurve& c) { setArc(c, 1, {0, 0, 5}, {0, 0, 1}, {1, 0, 5}, {0, 1, 5}); },
         {1, 0, 5}, {-1, 0, 5}, {1, 0, 5}},
        {"full circle, start = end", dbCurveArc, 0, 0, 1,
         [](dbCurve& c) { setArc(c, 2, {0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 2, 0}); },
         {0, 2, 0}, {0, -2, 0}, {0, 2, 0}},
        {"cubic Bezier", dbCurveBezier, 3, 0, 1,
         [](dbCurve& c) {
             auto* d = static_cast<dbCvBezier*>(c.data);
             // The middle of a cubic weighs its points 1, 3, 3, 1 over 8: x = (0 + 3 + 9 + 4) / 8
             // = 2, y = (6 + 6) / 8 = 1.5 and z = 1 / 8.
             const double p[4][3] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 1}};
             std::copy(&p[0][0], &p[0][0] + 12, &d->points[0][0]);
         },
         {0, 0, 0}, {2, 1.5, 0.125}, {4, 0, 1}},
        {"quarter ellipse", dbCurveRationalBezier, 2, 0, 1,
         [](dbCurve& c) {
             auto* d = static_cast<dbCvRBezier*>(c.data);
             // Each row is x, y, z and weight, with the coordinates not multiplied by the weight.
             // At 0.5 this gives x = (3 + 2 · 0.7071 · 3) / (2 + 2 · 0.7071) = 2.121, the expected
             // 3 · kHalfRoot2.
             const double p[3][4] = {{3, 0, 0, 1}, {3, 2, 0, kHalfRoot2}, {0, 2, 0, 1}};
             std::copy(&p[0][0], &p[0][0] + 12, &d->points[0][0]);
         },
         {3, 0, 0}, {3 * kHalfRoot2, 2 * kHalfRoot2, 0}, {0, 2, 0}},
        {"clamped cubic B-spline", dbCurveBSpline, 4, 5, 1,
         [](dbCurve& c) {
             auto* d = static_cast<dbCvBSpline*>(c.data);
             const double p[5][3] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
             // Four equal knots at each end make the curve start and stop at its end points. At
             // the inner knot 0.5 the three middle points weigh 0.25, 0.5 and 0.25, so y = 0.25 +
             // 0 + 0.25 = 0.5.
             const double k[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
             std::copy(&p[0][0], &p[0][0] + 15, &d->points[0][0]);
             std::copy(k, k + 9, d->knots);
         },
         {0, 0, 0}, {2, 0.5, 0}, {4, 0, 0}},
        {"rational B-spline circle", dbCurveRationalBSpline, 3, 9, 1,
         [](dbCurve& c) {
             auto* d = static_cast<dbCvRBSpline*>(c.data);
             const double w = kHalfRoot2;
             const double p[9][4] = {{1, 0, 0, 1},  {1, 1, 0, w},   {0, 1, 0, 1},  {-1, 1, 0, w}, {-1, 0, 0, 1},
                                     {-1, -1, 0, w}, {0, -1, 0, 1}, {1, -1, 0, w}, {1, 0, 0, 1}};
             // 9 points of order 3 need 12 knots. They run from 0 to 4 while the record is
             // evaluated from 0 to 1, so 0.5 falls on knot 2, the point (-1, 0, 0).
             const double k[12] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
             std::copy(&p[0][0], &p[0][0] + 36, &d->points[0][0]);
             std::copy(k, k + 12, d->knots);
         },
         {1, 0, 0}, {-1, 0, 0}, {1, 0, 0}},
        {"composite line and arc", dbCurveComposite, 2, 0, 1,
         [](dbCurve& c) {
             // The allocation for a composite provides the two slots of the sequence; each curve
             // in them is allocated on its own here. Parameter 0.5 is the joint (1, 0, 0) although
             // the line has length 1 and the arc about 1.571, so the pieces share the parameter
             // range equally and not by length.
             auto* seq = static_cast<CurveSeq*>(c.data);
             cv_MallocCurve(&seq->curves[0], dbCurveLine);
             setLine(seq->curves[0], {0, 0, 0}, {1, 0, 0});
             cv_MallocCurve(&seq->curves[1], dbCurveArc);
             setArc(seq->curves[1], 1, {1, 1, 0}, {0, 0, 1}, {1, 0, 0}, {2, 1, 0});
         },
         {0, 0, 0}, {1, 0, 0}, {2, 1, 0}},
    };
}

// Allocates before it fills, because the fillers write through c.data. The caller owns the record
// and frees it with cv_FreeCurve.
dbCurve makeCurve(const CurveCase& c)
{
    dbCurve record{};
    cv_MallocCurve(&record, c.kind, c.count, c.count2);
    record.bound = c.bound;
    c.fill(record);
    return record;
}

// Converts each record to a kit::NormalisedCurve and back, then checks both records against fixed
// points. Comparing them only with each other would let an error shared by both pass.
TEST(GeometryRecords, CurveRoundTripsKeepKindBoundAndPositions)
{
    for (const CurveCase& c : curveCases()) {
        dbErrCode = 0;
        dbCurve original = makeCurve(c);
        kit::NormalisedCurve curve;
        ASSERT_TRUE(kit::curveFromRecord(&original, curve)) << c.name;
        dbCurve back{};
        ASSERT_TRUE(kit::curveToRecord(curve, &back)) << c.name;
        EXPECT_EQ(back.kind, c.kind) << c.name;
        // The two full-circle cases have the same kind of shape but bound 0 and 1, so the flag has
        // to travel through the conversion and cannot be worked out from the geometry.
        EXPECT_EQ(back.bound, c.bound) << c.name;
        const double ts[3] = {0.0, 0.5, 1.0};
        const Point expected[3] = {c.at0, c.atHalf, c.at1};
        for (int i = 0; i < 3; ++i) {
            double p[3], q[3];
            cvPosition(&original, ts[i], p);
            cvPosition(&back, ts[i], q);
            expectNear(p, expected[i], 1e-9, std::string(c.name) + " record t=" + std::to_string(ts[i]));
            expectNear(q, expected[i], 1e-9, std::string(c.name) + " round trip t=" + std::to_string(ts[i]));
        }
        EXPECT_EQ(dbErrCode, 0) << c.name;
        cv_FreeCurve(&original);
        cv_FreeCurve(&back);
    }
}

// Evaluates the copy before and after the original is freed. A copy that still shared memory with
// the original would be reading freed data the second time.
TEST(GeometryRecords, CopiesAreDeepAndFreesZeroTheRecord)
{
    for (const CurveCase& c : curveCases()) {
        dbCurve original = makeCurve(c);
        dbCurve copy{};
        ASSERT_EQ(cv_CopyCurve(&original, &copy), 1) << c.name;
        EXPECT_NE(copy.data, original.data) << c.name;
        double before[3], after[3];
        cvPosition(&copy, 0.5, before);
        cv_FreeCurve(&original);
        EXPECT_EQ(original.data, nullptr);
        // The record is cleared as well as released, which leaves it in the state of an empty one,
        // and the free functions accept that.
        EXPECT_EQ(original.kind, 0);
        cvPosition(&copy, 0.5, after);
        expectNear(after, {before[0], before[1], before[2]}, 0.0, c.name);
        cv_FreeCurve(&copy);
    }
}

// Cleanup code may call the free functions without testing first: a null pointer and a zeroed
// record both have to pass without raising dbErrCode. params goes through two functions because
// curve and surface parameters share the type ParamList.
TEST(GeometryRecords, FreeFunctionsAcceptNullAndEmptyRecords)
{
    dbErrCode = 0;
    dbCurve curve{};
    CurveSeq seq{};
    CurveTable table{};
    CrossTable cross{};
    ParamList params{};
    dbSurface surface{};
    SurfSet set{};
    dbPolygon polygon{};
    cv_FreeCurve(nullptr);
    cv_FreeCurve(&curve);
    cv_FreeCvseq(nullptr);
    cv_FreeCvseq(&seq);
    cv_FreeCstab(nullptr);
    cv_FreeCstab(&table);
    crFreeCstab(nullptr);
    crFreeCstab(&cross);
    cr_FreeCvParam(nullptr);
    cr_FreeCvParam(&params);
    cr_FreeSfParam(&params);
    sf_FreeSurf(nullptr);
    sf_FreeSurf(&surface);
    sf_FreeSfset(nullptr);
    sf_FreeSfset(&set);
    sfFreePoly(nullptr);
    sfFreePoly(&polygon);
    EXPECT_EQ(dbErrCode, 0);
}

TEST(GeometryRecords, BadRecordsRaiseLevelTwoAndLeaveOutputsAlone)
{
    struct Case {
        const char* name;
        std::function<void(dbCurve&)> make;
    };
    // The zero-length line and the arc without radius write nothing after cv_MallocCurve, so these
    // cases depend on the allocated data starting out as zeros. The last case leaves the record as
    // {} with no data.
    const Case cases[] = {
        {"unknown kind", [](dbCurve& c) { cv_MallocCurve(&c, dbCurveLine), c.kind = 112; }},
        {"zero-length line", [](dbCurve& c) { cv_MallocCurve(&c, dbCurveLine); }},
        {"arc without radius", [](dbCurve& c) { cv_MallocCurve(&c, dbCurveArc); }},
        {"decreasing knots",
         [](dbCurve& c) {
             cv_MallocCurve(&c, dbCurveBSpline, 2, 2);
             auto* d = static_cast<dbCvBSpline*>(c.data);
             // Sets the two points apart, so that the knots are what is wrong with this curve.
             d->points[1][0] = 1;
             // Order 2 with 2 points takes 4 knots, and the third falls from 1 back to 0.
             const double k[4] = {0, 1, 0, 1};
             std::copy(k, k + 4, d->knots);
         }},
        {"no data", [](dbCurve&) {}},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        dbCurve record{};
        c.make(record);
        // The sevens are a marker: cvPosition must leave p as it was when it refuses a record.
        double p[3] = {7, 7, 7};
        cvPosition(&record, 0.5, p);
        // The level sits in the low two bits of dbErrCode; the mask drops whatever else the code
        // holds.
        EXPECT_EQ(dbErrCode & 3, 2) << c.name;
        expectNear(p, {7, 7, 7}, 0.0, c.name);
        cv_FreeCurve(&record);
    }
}

// ---- Surfaces -----------------------------------------------------------------------------------------------

TopoDS_Face patch(const Handle(Geom_Surface)& s, double u0, double u1, double v0, double v1)
{
    // Cuts the surface to the given parameter rectangle; the last argument is the tolerance for
    // finding edges that shrink to a point.
    return BRepBuilderAPI_MakeFace(s, u0, u1, v0, v1, 1e-7).Face();
}

// Declared ahead because the makers in faceCases call it before its definition.
TopoDS_Face firstFace(const TopoDS_Shape& shape, GeomAbs_SurfaceType type);

Handle(Geom_BSplineSurface) bsplineFrom(const Handle(Geom_Surface)& s, double u0, double u1, double v0, double v1)
{
    // Trimming first limits the conversion to the wanted range, so the B-spline covers just that
    // part of the surface.
    return GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(s, u0, u1, v0, v1));
}

struct FaceCase {
    const char* name;
    // The kind the record must have, which need not be the type of the surface built: a torus face
    // comes out as a rational B-spline.
    int kind;
    std::function<TopoDS_Face()> make;
};

std::vector<FaceCase> faceCases()
{
    // Away from the origin and off the main axes, so a conversion that lost the position or a
    // direction would move the points. The x direction (1, -1, 0) is at right angles to the axis
    // (1, 1, 1).
    const gp_Ax3 tilted(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0));
    // The makers run only when a test calls them. The cylinder patch from u = 5.5 to 7.0 spans the
    // seam at 2π, about 6.283, and the pointed cone and the full sphere bring edges that shrink to
    // a point.
    return {
        {"plane patch", dbSurfacePlane, [=] { return patch(new Geom_Plane(tilted), -1, 2, 0, 3); }},
        {"plane with a hole", dbSurfacePlane,
         [] {
             BRepBuilderAPI_MakeFace make(gp_Pln(gp::XOY()), -2, 2, -2, 2);
             TopoDS_Edge circle = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 1)).Edge();
             // The circle is reversed because a hole has to run opposite to the outer wire for the
             // face to lie outside it.
             make.Add(TopoDS::Wire(BRepBuilderAPI_MakeWire(circle).Wire().Reversed()));
             return make.Face();
         }},
        {"reversed plane", dbSurfacePlane,
         [] { return TopoDS::Face(patch(new Geom_Plane(gp::XOY()), 0, 1, 0, 2).Reversed()); }},
        {"left-handed plane", dbSurfacePlane,
         [] {
             gp_Ax3 left(gp::Origin(), gp::DZ(), gp::DX());
             // Turns y to (0, -1, 0) and leaves the axis at +z, so the normal from the u and v
             // directions points to -z, against the axis.
             left.YReverse();
             return patch(new Geom_Plane(left), 0, 1, 0, 1);
         }},
        {"sphere", dbSurfaceSphere, [] { return firstFace(BRepPrimAPI_MakeSphere(2.0).Shape(), GeomAbs_Sphere); }},
        {"hemisphere", dbSurfaceSphere,
         [] { return firstFace(BRepPrimAPI_MakeSphere(2.0, 0.0, M_PI / 2).Shape(), GeomAbs_Sphere); }},
        {"southern cap", dbSurfaceSphere,
         [] { return firstFace(BRepPrimAPI_MakeSphere(1.5, -M_PI / 2, -0.4).Shape(), GeomAbs_Sphere); }},
        {"sphere patch", dbSurfaceSphere,
         [=] { return patch(new Geom_SphericalSurface(tilted, 3), 0.5, 2.0, -0.3, 0.8); }},
        {"cylinder side", dbSurfaceCylinder,
         [] { return firstFace(BRepPrimAPI_MakeCylinder(1.5, 4.0).Shape(), GeomAbs_Cylinder); }},
        {"cylinder across its seam", dbSurfaceCylinder,
         [=] { return patch(new Geom_CylindricalSurface(tilted, 2), 5.5, 7.0, -1, 1); }},
        {"cone frustum", dbSurfaceCone,
         [] { return firstFace(BRepPrimAPI_MakeCone(2.0, 1.0, 3.0).Shape(), GeomAbs_Cone); }},
        {"pointed cone", dbSurfaceCone,
         [] { return firstFace(BRepPrimAPI_MakeCone(2.0, 0.0, 3.0).Shape(), GeomAbs_Cone); }},
        {"inverted cone", dbSurfaceCone,
         [] { return firstFace(BRepPrimAPI_MakeCone(0.5, 2.0, 3.0).Shape(), GeomAbs_Cone); }},
        {"Bezier patch", dbSurfaceBezier,
         [] {
             // Three by three points make degree 2 both ways. Lifting the middle one to z = 1
             // keeps the patch from being flat; its centre rises to 0.5 · 0.5 = 0.25.
             TColgp_Array2OfPnt poles(1, 3, 1, 3);
             for (int i = 1; i <= 3; ++i)
                 for (int j = 1; j <= 3; ++j)
                     poles(i, j) = gp_Pnt(i, j, (i == 2 && j == 2) ? 1.0 : 0.0);
             return patch(new Geom_BezierSurface(poles), 0, 1, 0, 1);
         }},
        {"rational Bezier patch", dbSurfaceRationalBezier,
         [] {
             TColgp_Array2OfPnt poles(1, 3, 1, 2);
             TColStd_Array2OfReal weights(1, 3, 1, 2);
             const gp_Pnt arc[3] = {gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)};
             for (int i = 1; i <= 3; ++i) {
                 for (int j = 1; j <= 2; ++j) {
                     poles(i, j) = arc[i - 1].Translated(gp_Vec(0, 0, j - 1.0));
                     // Weight √2 / 2 on the middle point makes the quadratic an exact quarter
                     // circle in u; v is a straight run from z = 0 to 1, so the patch is a quarter
                     // of a cylinder.
                     weights(i, j) = i == 2 ? kHalfRoot2 : 1.0;
                 }
             }
             return patch(new Geom_BezierSurface(poles, weights), 0, 1, 0, 1);
         }},
        {"B-spline patch", dbSurfaceBSpline,
         [] {
             TColgp_Array2OfPnt poles(1, 3, 1, 3);
             for (int i = 1; i <= 3; ++i)
                 for (int j = 1; j <= 3; ++j)
                     poles(i, j) = gp_Pnt(i, j, (i == 2 && j == 2) ? 1.0 : 0.0);
             Handle(Geom_BSplineSurface) s = GeomConvert::SurfaceToBSplineSurface(new Geom_BezierSurface(poles));
             // The added knot at 0.3 splits the surface into two spans in u, so it can no longer
             // be held as one Bezier patch.
             s->InsertUKnot(0.3, 1, 1e-9);
             return patch(s, 0, 1, 0, 1);
         }},
        {"rational B-spline from a torus", dbSurfaceRationalBSpline,
         [] {
             Handle(Geom_BSplineSurface) s =
                 bsplineFrom(new Geom_ToroidalSurface(gp::XOY(), 3, 1), 0, 2, 0.5, 2.5);
             // Takes the range from the surface's own first and last knots, without assuming that
             // the conversion kept 0 to 2 and 0.5 to 2.5.
             return patch(s, s->UKnot(1), s->UKnot(s->NbUKnots()), s->VKnot(1), s->VKnot(s->NbVKnots()));
         }},
        {"torus face becomes a B-spline", dbSurfaceRationalBSpline,
         [] { return patch(new Geom_ToroidalSurface(gp::XOY(), 3, 1), 0, 2, 0.5, 2.5); }},
    };
}

// Returns the first face of the given surface type, which passes over the flat ends of cylinders,
// cones and cut spheres. Without a match it returns a null face, which the tests catch with
// IsNull.
TopoDS_Face firstFace(const TopoDS_Shape& shape, GeomAbs_SurfaceType type)
{
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        TopoDS_Face f = TopoDS::Face(e.Current());
        if (BRepAdaptor_Surface(f).GetType() == type)
            return f;
    }
    return {};
}

// The normal of a face (as oriented) at the point of its surface nearest p.
gp_Vec faceNormalAt(const TopoDS_Face& face, const gp_Pnt& p)
{
    // Projects onto the whole surface and not the trimmed face, so a point inside a hole still
    // gets a normal.
    Handle(Geom_Surface) s = BRep_Tool::Surface(face);
    GeomAPI_ProjectPointOnSurf projection(p, s);
    double u = 0, v = 0;
    projection.LowerDistanceParameters(u, v);
    GeomLProp_SLProps props(s, u, v, 1, 1e-9);
    gp_Vec n(props.Normal());
    // The surface knows nothing of the face's orientation, so a reversed face needs its normal
    // turned round.
    return face.Orientation() == TopAbs_REVERSED ? -n : n;
}

double area(const TopoDS_Shape& face)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return props.Mass();
}

// Goes from face to record to face to record. The two records are compared with each other over a
// grid, and the first is also compared with both faces, so an error made the same way in each
// conversion to a record still shows.
TEST(GeometryRecords, FaceRoundTripsKeepSurfaceBoundaryAndOrientation)
{
    for (const FaceCase& c : faceCases()) {
        dbErrCode = 0;
        const TopoDS_Face face = c.make();
        ASSERT_FALSE(face.IsNull()) << c.name;
        dbSurface first{};
        ASSERT_TRUE(kit::faceToRecord(face, &first)) << c.name;
        EXPECT_EQ(first.kind, c.kind) << c.name;
        const TopoDS_Face rebuilt = kit::faceFromRecord(&first);
        ASSERT_FALSE(rebuilt.IsNull()) << c.name;
        EXPECT_TRUE(BRepCheck_Analyzer(rebuilt).IsValid()) << c.name;
        // The tolerance is relative to the face's size. Losing a boundary shows here: the square
        // with the hole has 16 - π, about 12.858, against 16 without it.
        EXPECT_NEAR(area(rebuilt), area(face), 1e-6 * area(face)) << c.name;

        dbSurface second{};
        ASSERT_TRUE(kit::faceToRecord(rebuilt, &second)) << c.name;
        EXPECT_EQ(second.kind, first.kind) << c.name;
        kit::NormalisedSurface a, b;
        ASSERT_TRUE(kit::surfaceFromRecord(&first, a)) << c.name;
        ASSERT_TRUE(kit::surfaceFromRecord(&second, b)) << c.name;
        for (double u : {0.0, 0.5, 1.0}) {
            for (double v : {0.0, 0.5, 1.0}) {
                const std::string at = std::string(c.name) + " at " + std::to_string(u) + "," + std::to_string(v);
                EXPECT_LT(a.value(u, v).Distance(b.value(u, v)), 1e-7) << at;
                gp_Vec na, nb;
                // A normal may not exist where the surface shrinks to a point, as at a pole, so
                // directions are compared only where both records give one.
                if (a.normal(u, v, na) && b.normal(u, v, nb)) {
                    EXPECT_GT(na.Dot(nb), 0.999) << at;
                }
            }
        }
        const gp_Pnt centre = a.value(0.5, 0.5);
        gp_Vec recordNormal;
        if (a.normal(0.5, 0.5, recordNormal)) {
            // Ties the record's normal to the oriented face, which is what the reversed and
            // left-handed planes test; a flipped side would give about -1.
            EXPECT_GT(recordNormal.Dot(faceNormalAt(face, centre)), 0.999) << c.name;
            EXPECT_GT(recordNormal.Dot(faceNormalAt(rebuilt, centre)), 0.999) << c.name;
        }
        EXPECT_EQ(dbErrCode, 0) << c.name;
        sf_FreeSurf(&first);
        sf_FreeSurf(&second);
    }
}

// A square on the plane z = 0 whose wire holds its edges out of running order (2, 0, 3, 1).
TopoDS_Face shuffledSquare()
{
    const TopoDS_Wire square =
        BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 4, 0), gp_Pnt(0, 4, 0), true).Wire();
    // Takes the edges in the order the wire stores them, which the indices below then rearrange.
    std::vector<TopoDS_Shape> edges;
    for (TopoDS_Iterator it(square); it.More(); it.Next())
        edges.push_back(it.Value());
    BRep_Builder builder;
    TopoDS_Wire shuffled;
    // BRep_Builder adds edges as they come, without sorting or joining them, so the shuffled order
    // survives.
    builder.MakeWire(shuffled);
    for (int k : {2, 0, 3, 1})
        builder.Add(shuffled, edges[k]);
    // The builder does not work out the closed flag for itself, so it is set by hand.
    shuffled.Closed(true);
    return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), shuffled).Face();
}

// A face on the plane z = 0 bounded by one wire of the edges between the points, in the order given: {a, b} is the
// edge from point a to point b, {a, b, reversed} the same run made from b to a and reversed.
struct WireEdge {
    // Indices into the points given to planeFaceOfOneWire.
    int from, to;
    bool reversed = false;
};

TopoDS_Face planeFaceOfOneWire(const std::vector<gp_Pnt>& points, const std::vector<WireEdge>& edges)
{
    // One vertex for each point, shared by the edges that meet there. Edges are joined by the same
    // vertex, not by equal coordinates, so separate vertices would break the wire apart.
    std::vector<TopoDS_Vertex> vertices;
    for (const gp_Pnt& p : points)
        vertices.push_back(BRepBuilderAPI_MakeVertex(p).Vertex());
    BRep_Builder builder;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (const WireEdge& e : edges) {
        // A reversed edge is made from to to from and then turned round. It still runs from -> to
        // in the wire, but its curve underneath goes the other way.
        const TopoDS_Edge edge = e.reversed ? BRepBuilderAPI_MakeEdge(vertices[e.to], vertices[e.from]).Edge()
                                            : BRepBuilderAPI_MakeEdge(vertices[e.from], vertices[e.to]).Edge();
        builder.Add(wire, e.reversed ? edge.Reversed() : TopoDS_Shape(edge));
    }
    TopoDS_Face face;
    // Builds the face directly, without the work BRepBuilderAPI_MakeFace does on a wire, so open
    // wires and two squares in one wire go in as they are.
    builder.MakeFace(face, new Geom_Plane(gp::XOY()), Precision::Confusion());
    builder.Add(face, wire);
    return face;
}

// Two squares side by side: points 0-3 and 4-7, each counter-clockwise.
const std::vector<gp_Pnt> kTwoSquares = {gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 4, 0), gp_Pnt(0, 4, 0),
                                         gp_Pnt(6, 0, 0), gp_Pnt(9, 0, 0), gp_Pnt(9, 3, 0), gp_Pnt(6, 3, 0)};

// A 10 x 10 x 10 box with a round hole along z through it.
TopoDS_Shape drilledBox()
{
    // The cylinder runs from z = -1 to 11 and sticks out 1 beyond the box at both ends, so none of
    // its end faces coincides with a face of the box.
    return BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(gp_Pnt(-5, -5, 0), 10, 10, 10).Shape(),
                           BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -1), gp::DZ()), 2, 12).Shape())
        .Shape();
}

// The first face of the shape that fits, or a null face.
TopoDS_Face firstFaceWhere(const TopoDS_Shape& shape, const std::function<bool(const TopoDS_Face&)>& fits)
{
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next())
        if (fits(TopoDS::Face(f.Current())))
            return TopoDS::Face(f.Current());
    return TopoDS_Face();
}

// A face's boundary runs each of its wires, the outer one first, as BRepTools_WireExplorer runs it on the face:
// wires held head to tail, holes of one edge, seams, poles, wires holding their edges out of order, closed or
// not, and wires the explorer leaves part of.
TEST(GeometryRecords, FaceBoundariesRunTheirWiresAsTheWireExplorerDoes)
{
    std::vector<FaceCase> cases = faceCases();
    cases.push_back({"shuffled square", dbSurfacePlane, shuffledSquare});
    // The numbers index kTwoSquares. In the first wire the edges run 2-3, 0-1, 3-0, 1-2, so
    // following them head to tail needs the order 0, 3, 1, 2 of the list, or a rotation of it.
    const std::vector<std::pair<const char*, std::vector<WireEdge>>> wires = {
        {"square out of order with reversed edges", {{2, 3}, {0, 1, true}, {3, 0, true}, {1, 2}}},
        {"square out of order, started at its last edge", {{3, 0}, {1, 2}, {0, 1}, {2, 3}}},
        {"two squares in one wire, interleaved", {{5, 6}, {1, 2}, {0, 1}, {4, 5}, {3, 0}, {6, 7}, {2, 3}, {7, 4}}},
        {"two squares in one wire, one after the other",
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}}},
        {"open wire out of order", {{2, 3}, {0, 1}, {1, 2}}},
        {"two edges ending at one vertex", {{0, 1}, {1, 2}, {3, 2}, {2, 0}}},
        {"two edges leaving one vertex", {{1, 2}, {0, 1}, {0, 3}, {3, 2}}},
        {"squares meeting at a corner", {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 5}, {5, 6}, {6, 7}, {7, 2}}},
    };
    // edges = edges gives each maker its own copy of the list; a structured binding cannot be
    // captured by its plain name before C++20.
    for (const auto& [name, edges] : wires)
        cases.push_back({name, dbSurfacePlane, [edges = edges] { return planeFaceOfOneWire(kTwoSquares, edges); }});
    cases.push_back({"box side after the cut", dbSurfacePlane, [] {
        return firstFaceWhere(drilledBox(), [](const TopoDS_Face& face) {
            const TopoDS_Shape wire = TopoDS_Iterator(face).Value();
            bool outOfOrder = false;
            TopoDS_Vertex end;
            // Finds a wire whose stored order is not its running order: an edge that does not
            // start at the vertex where the one before ended marks it. The first edge has nothing
            // before it, so end is still null and it is passed over.
            for (TopoDS_Iterator e(wire); e.More(); e.Next()) {
                TopoDS_Vertex first, last;
                // The last argument makes first and last follow the edge's orientation; without it
                // a reversed edge would swap them and look out of order.
                TopExp::Vertices(TopoDS::Edge(e.Value()), first, last, Standard_True);
                outOfOrder = outOfOrder || (!end.IsNull() && !first.IsSame(end));
                end = last;
            }
            return outOfOrder && BRep_Tool::Surface(face)->IsKind(STANDARD_TYPE(Geom_Plane));
        });
    }});
    cases.push_back({"box top with a hole", dbSurfacePlane, [] {
        return firstFaceWhere(drilledBox(), [](const TopoDS_Face& face) {
            int wires = 0;
            for (TopoDS_Iterator w(face); w.More(); w.Next())
                ++wires;
            // Two wires mean the outer boundary and one hole.
            return wires == 2;
        });
    }});
    for (const FaceCase& c : cases) {
        const TopoDS_Face face = c.make();
        ASSERT_FALSE(face.IsNull()) << c.name;
        std::vector<TopoDS_Edge> run;
        const TopoDS_Wire outer = BRepTools::OuterWire(face);
        // The expected run starts with the outer wire, wherever the face stores it; the loop below
        // adds the others in stored order.
        std::vector<TopoDS_Wire> wires{outer};
        for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next())
            if (!w.Current().IsSame(outer))
                wires.push_back(TopoDS::Wire(w.Current()));
        // Edges without a curve in space, as at a sphere's pole or a cone's tip, are left out, so
        // the record is expected to hold fewer curves than the explorer takes steps.
        for (const TopoDS_Wire& wire : wires)
            for (BRepTools_WireExplorer e(wire, face); e.More(); e.Next())
                if (!BRep_Tool::Degenerated(e.Current()))
                    run.push_back(e.Current());
        // The outer wire told or not; a wire the face does not hold, as one moved away, is not taken for it.
        gp_Trsf away;
        // A moved wire shares its edges with the outer wire but has another location, so IsSame
        // tells them apart. Taking it for the outer one would put the boundary 100 away.
        away.SetTranslation(gp_Vec(100, 0, 0));
        // The three hints must all give the same record: a null wire leaves faceToRecord to find
        // the outer wire itself.
        const std::vector<std::pair<const char*, TopoDS_Wire>> told = {
            {"outer wire not told", TopoDS_Wire()},
            {"outer wire told", outer},
            {"a wire moved away told", TopoDS::Wire(outer.Moved(TopLoc_Location(away)))}};
        for (const auto& [how, hint] : told) {
            const std::string name = std::string(c.name) + ", " + how;
            dbSurface record{};
            ASSERT_TRUE(kit::faceToRecord(face, &record, hint)) << name;
            ASSERT_NE(record.bound, nullptr) << name;
            // Asserted, because the loop below indexes the record's curves by the length of run.
            ASSERT_EQ(record.bound->count, static_cast<int>(run.size())) << name;
            for (size_t i = 0; i < run.size(); ++i) {
                dbCurve expected{};
                // The expected curve is made by the kit's own edgeToRecord, so the comparison
                // below can ask for equal doubles and tests order and direction, not accuracy.
                ASSERT_TRUE(kit::edgeToRecord(run[i], &expected)) << name;
                const dbCurve& got = record.bound->curves[i];
                EXPECT_EQ(got.kind, expected.kind) << name << " edge " << i;
                for (double t : {0.0, 0.5, 1.0}) {
                    double p[3], q[3];
                    cvPosition(&got, t, p);
                    cvPosition(&expected, t, q);
                    EXPECT_EQ(std::vector<double>(p, p + 3), std::vector<double>(q, q + 3)) << name << " edge " << i;
                }
                cv_FreeCurve(&expected);
            }
            sf_FreeSurf(&record);
        }
    }
}

// ---- Records carrying their model face -------------------------------------------------------------------------

class CarriedFaceRecords : public KitTest {
protected:
    // Set by SetUp, as are the other two members; 0 in top means that no top face was found.
    int body = 0;
    std::vector<int> faces;   // the loops that are faces
    int top = 0;              // the top face, a plane with the hole in it

    // A 50 × 30 × 40 block standing on the origin with a round hole along z through it.
    void SetUp() override
    {
        // The base fixture has to be set up before the kit calls below.
        KitTest::SetUp();
        body = makeBody();
        // The cylinder starts at z = -1 and is 42 high, so it ends at 41 and passes through both
        // ends of the block, which spans 0 to 40.
        double base[3] = {0, 0, 0}, hole[3] = {5, 0, -1};
        gmGenBlock(base, 50, 30, 40);
        gmGenCyli(hole, 6, 42, 1);
        const std::vector<int> shells = shellsOf(body);
        int resultCount = 0;
        int* results = nullptr;
        nsShellBoolean(body, shells[0], body, shells[1], 2, 1, &results, &resultCount);
        ASSERT_EQ(resultCount, 1);
        const int result = results[0];
        // nsShellBoolean hands over the results array, so it is freed here once the shell has been
        // read from it.
        db_Free(results);
        for (int loop : loopsOf(body, result)) {
            if (rbLGCType(body, loop) < 3)
                continue;
            faces.push_back(loop);
            double centre[3];
            raLSfCenter(body, loop, centre);
            // The block is 40 high, so the top is the face with its centre at z = 40.
            if (std::abs(centre[2] - 40.0) < 1e-9)
                top = loop;
        }
        ASSERT_NE(top, 0);
        ASSERT_EQ(dbErrCode, 0);
    }

    static Bnd_Box meshBox(dbSurface& s, const std::string& what)
    {
        dbPolygon polygon{};
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function that returns a box.
        EXPECT_EQ(sfTessellate(&s, 8, 0.05, 0x80, nullptr, &polygon), 1) << what;
        Bnd_Box box;
        for (int i = 0; i < polygon.count; ++i)
            box.Add(gp_Pnt(polygon.points[i][0], polygon.points[i][1], polygon.points[i][2]));
        sfFreePoly(&polygon);
        return box;
    }
};

// Each way the kit hands out or copies a record of a model face gives a record carrying that face, which lives on
// when the record it was copied from is freed; freeing every record releases every carried face.
TEST_F(CarriedFaceRecords, CopiesCarryTheFaceAndFreesReleaseIt)
{
    const size_t before = kit::carriedFaceCount();
    // Each way fills out with a record of the same face and returns 1 on success, so the loop
    // below can treat them alike. The first asks the model again; the others copy the record they
    // are given.
    const std::pair<const char*, std::function<int(int, const dbSurface&, dbSurface&)>> ways[] = {
        {"rbLSurface", [&](int loop, const dbSurface&, dbSurface& out) { return rbLSurface(body, loop, &out); }},
        {"sf_CopySurf and sf_CopyBound",
         [](int, const dbSurface& from, dbSurface& out) {
             // The surface goes first: a copy carries the face only once it has its boundary too.
             return sf_CopySurf(&from, &out) && sf_CopyBound(&from, &out) ? 1 : 0;
         }},
        {"sf_CopySfset",
         [](int, const dbSurface& from, dbSurface& out) {
             SurfSet source{1, const_cast<dbSurface*>(&from), 0}, copy{};
             if (!sf_CopySfset(&source, &copy))
                 return 0;
             // Moves the one surface out and frees just the array around it. sf_FreeSfset would
             // also free the contents that out now owns.
             out = copy.surfaces[0];
             db_Free(copy.surfaces);
             return 1;
         }},
    };
    for (int loop : faces) {
        for (const auto& [name, make] : ways) {
            const std::string what = std::string(name) + " loop " + std::to_string(loop);
            SurfSet set{};
            ASSERT_EQ(raLSurfSet(body, loop, &set), 1) << what;
            const TopoDS_Face face = kit::carriedFace(&set.surfaces[0]);
            ASSERT_FALSE(face.IsNull()) << what;
            // Meshed before the set is freed, to have something to compare the surviving record
            // with.
            const Bnd_Box expected = meshBox(set.surfaces[0], what);
            dbSurface record{};
            ASSERT_EQ(make(loop, set.surfaces[0], record), 1) << what;
            // The same model face; placed anew when it comes from another query.
            EXPECT_TRUE(kit::carriedFace(&record).IsPartner(face)) << what;
            sf_FreeSfset(&set);
            EXPECT_TRUE(kit::carriedFace(&record).IsPartner(face)) << what << " after the original was freed";
            const Bnd_Box box = meshBox(record, what);
            EXPECT_LT(box.CornerMin().Distance(expected.CornerMin()), 1e-9) << what;
            EXPECT_LT(box.CornerMax().Distance(expected.CornerMax()), 1e-9) << what;
            sf_FreeSurf(&record);
            // Both words must be cleared, so that freeing the record again cannot name a carried
            // face.
            EXPECT_EQ(record.kit[0], 0) << what;
            EXPECT_EQ(record.kit[1], 0) << what;
            // face still holds the shape at this point, so this counts what the kit keeps for
            // records and not the life of the shape itself.
            EXPECT_EQ(kit::carriedFaceCount(), before) << what;
        }
    }
    EXPECT_EQ(dbErrCode, 0);
}

// Whatever changes the geometry of a copy, the kit's own functions or the caller's edits, leaves the copy meshing
// its changed geometry, no longer the carried face.
TEST_F(CarriedFaceRecords, ChangedRecordsMeshTheirOwnGeometry)
{
    const double v[3] = {1, 2, 3}, inPlane[3] = {3, -2, 0};
    // Moves just the boundary curves and leaves the surface's own data where it was.
    auto moveBoundary = [](dbSurface& s, const double by[3]) {
        for (int i = 0; i < s.bound->count; ++i)
            cvMove(&s.bound->curves[i], by);
    };
    // carries tells whether the copy still has its model face after the change. shift and facing
    // describe the mesh expected from it, so a mesh of the old face fails for the cases that move
    // or turn.
    const struct {
        const char* name;
        std::function<void(dbSurface&)> change;
        bool carries;
        gp_Vec shift;    // of the mesh
        double facing;   // of the mesh normals along +z
    } cases[] = {
        {"copy left alone", [](dbSurface&) {}, true, gp_Vec(0, 0, 0), 1.0},
        {"sfMove", [&](dbSurface& s) { sfMove(&s, v); }, false, gp_Vec(1, 2, 3), 1.0},
        {"sfTrans",
         [](dbSurface& s) {
             // The translation stands in the last row, entries 12 to 14: -4, 0, 5.
             const dbMatrix m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -4, 0, 5, 1};
             sfTrans(&s, m);
         },
         false, gp_Vec(-4, 0, 5), 1.0},
        {"surface and boundary moved by the caller",
         [&](dbSurface& s) {
             // Writes straight into the plane's data, which no kit function sees, so the kit has
             // to notice by itself that the record no longer matches its face.
             double* origin = static_cast<dbSfPlane*>(s.data)->origin;
             for (int k = 0; k < 3; ++k)
                 origin[k] += v[k];
             moveBoundary(s, v);
         },
         false, gp_Vec(1, 2, 3), 1.0},
        {"boundary moved within the plane by the caller", [&](dbSurface& s) { moveBoundary(s, inPlane); }, false,
         gp_Vec(3, -2, 0), 1.0},
        {"orientation and boundary turned by the caller",
         [](dbSurface& s) {
             // Orientation and boundary are turned together, so that the boundary still runs the
             // right way round for the new side.
             s.orient = s.orient == 1 ? -1 : 1;
             cvCvseqChgOrder(s.bound);
         },
         false, gp_Vec(0, 0, 0), -1.0},
    };
    const size_t before = kit::carriedFaceCount();
    SurfSet set{};
    ASSERT_EQ(raLSurfSet(body, top, &set), 1);
    ASSERT_EQ(set.surfaces[0].kind, dbSurfacePlane);
    const Bnd_Box original = meshBox(set.surfaces[0], "original");
    // Each case works on a fresh copy, so its change does not reach set or the cases after it.
    for (const auto& c : cases) {
        dbErrCode = 0;
        SurfSet copy{};
        ASSERT_EQ(sf_CopySfset(&set, &copy), 1) << c.name;
        dbSurface& s = copy.surfaces[0];
        c.change(s);
        EXPECT_EQ(!kit::carriedFace(&s).IsNull(), c.carries) << c.name;
        dbPolygon polygon{};
        ASSERT_EQ(sfTessellate(&s, 8, 0.05, 0x80, nullptr, &polygon), 1) << c.name;
        Bnd_Box box;
        for (int i = 0; i < polygon.count; ++i) {
            box.Add(gp_Pnt(polygon.points[i][0], polygon.points[i][1], polygon.points[i][2]));
            // facing is 1 or -1, so the product is near 1 when the normal points to the expected
            // side.
            EXPECT_GT(polygon.normals[i][2] * c.facing, 0.999) << c.name << " vertex " << i;
        }
        sfFreePoly(&polygon);
        // Comparing both corners with the shifted original checks place and size: sfMove must move
        // the box by (1, 2, 3) without stretching it.
        EXPECT_LT(box.CornerMin().Distance(original.CornerMin().Translated(c.shift)), 1e-6) << c.name;
        EXPECT_LT(box.CornerMax().Distance(original.CornerMax().Translated(c.shift)), 1e-6) << c.name;
        EXPECT_EQ(dbErrCode, 0) << c.name;
        sf_FreeSfset(&copy);
    }
    sf_FreeSfset(&set);
    EXPECT_EQ(kit::carriedFaceCount(), before);
}

// A copy of the surface alone describes the untrimmed surface, not the face; given the boundary back it does again.
TEST_F(CarriedFaceRecords, ACopyWithoutBoundaryCarriesNoFaceUntilItGetsIt)
{
    SurfSet set{};
    ASSERT_EQ(raLSurfSet(body, top, &set), 1);
    const TopoDS_Face face = kit::carriedFace(&set.surfaces[0]);
    dbSurface copy{};
    ASSERT_EQ(sf_CopySurf(&set.surfaces[0], &copy), 1);
    EXPECT_TRUE(kit::carriedFace(&copy).IsNull());
    ASSERT_EQ(sf_CopyBound(&set.surfaces[0], &copy), 1);
    // IsSame also asks for the same location, which IsPartner does not; it holds here because copy
    // and original come from one query.
    EXPECT_TRUE(kit::carriedFace(&copy).IsSame(face));
    sf_FreeSurf(&copy);
    sf_FreeSfset(&set);
}

// Kit words a caller filled itself name no carried face, and freeing such a record releases no other record's.
TEST_F(CarriedFaceRecords, WordsTheCallerFilledNameNoFace)
{
    SurfSet set{};
    ASSERT_EQ(raLSurfSet(body, top, &set), 1);
    const dbSurface& carrying = set.surfaces[0];
    // Taken after set was filled, so it includes the face that set carries and stays the same
    // while set lives.
    const size_t before = kit::carriedFaceCount();
    // kit[0] holds the number of a carried face and kit[1] a check word. The second case uses the
    // valid number of a living face, so a lookup by number alone would find it.
    const std::pair<const char*, std::array<int, 2>> words[] = {
        {"arbitrary words", {12345, 777}},
        {"a carried number without its check word", {carrying.kit[0], 0}},
        {"a check word without a number", {0, -1}},
    };
    for (const auto& [name, kitWords] : words) {
        dbSurface record{};
        ASSERT_EQ(sf_CopySurf(&carrying, &record), 1) << name;
        ASSERT_EQ(sf_CopyBound(&carrying, &record), 1) << name;
        // Gives up the real face before the words are overwritten. Without this the kit would keep
        // an entry that no record names, and the count would not come back to before.
        kit::dropCarriedFace(&record);
        record.kit[0] = kitWords[0];
        record.kit[1] = kitWords[1];
        EXPECT_TRUE(kit::carriedFace(&record).IsNull()) << name;
        dbPolygon polygon{};
        // With no face to use, the record must still mesh from its own surface and boundary.
        EXPECT_EQ(sfTessellate(&record, 8, 0.05, 0x80, nullptr, &polygon), 1) << name;
        sfFreePoly(&polygon);
        sf_FreeSurf(&record);
        EXPECT_EQ(kit::carriedFaceCount(), before) << name;
        // Freeing the record with the borrowed number must not have released the face of the
        // record that number belongs to.
        EXPECT_FALSE(kit::carriedFace(&carrying).IsNull()) << name;
    }
    sf_FreeSfset(&set);
}

}  // namespace
