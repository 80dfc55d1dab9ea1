// Surface functions: parameters, normals, iso curves, conversion, boundary tests, placement and silhouettes.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "GeometryConvert.h"
#include "GeometryFixtures.h"
#include "KitCore.h"
#include "KitError.h"
#include "KitGeometry.h"

namespace {

// The tests give u and v as fractions from 0 to 1 across the face's own parameter range, not as
// raw OCCT parameters: on a sphere face with latitudes 0 to pi/2, v = 1 is the pole.
P3 position(const dbSurface& s, double u, double v)
{
    double p[3];
    sfPosition(&s, u, v, p);
    return {p[0], p[1], p[2]};
}

P3 normalAt(const dbSurface& s, double u, double v)
{
    double n[3] = {0, 0, 0};
    sfNormal(&s, u, v, n);
    return {n[0], n[1], n[2]};
}

double distance(P3 a, P3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

TopoDS_Face firstFace(const TopoDS_Shape& shape, GeomAbs_SurfaceType type)
{
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next())
        if (BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType() == type)
            return TopoDS::Face(e.Current());
    return {};
}

// Nine poles over the square from 1 to 3, flat but for the middle one at height 1. With degree 2
// each way the middle pole weighs 0.5 * 0.5 at u = v = 0.5, so the patch passes through (2, 2,
// 0.25) and is curved in both directions.
TopoDS_Face bezierPatch()
{
    TColgp_Array2OfPnt poles(1, 3, 1, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            poles(i, j) = gp_Pnt(i, j, (i == 2 && j == 2) ? 1.0 : 0.0);
    return BRepBuilderAPI_MakeFace(new Geom_BezierSurface(poles), 0, 1, 0, 1, 1e-7).Face();
}

struct SurfaceCase {
    const char* name;
    std::function<TopoDS_Face()> face;
};

std::vector<SurfaceCase> surfaceCases()
{
    // The frame is turned away from the world axes and lies off the origin, so that a mixed-up
    // axis or a forgotten placement shows. The reference direction is at right angles to the axis
    // (1 - 1 + 0 = 0), so it becomes the frame's x axis as it stands.
    const gp_Ax3 tilted(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0));
    // The lambdas copy the frame because they run after this function has returned. The cylinder's
    // angles, 5.5 to 7.0, pass 2 pi at about 6.283, so its patch runs over the seam without being
    // a whole turn; the cone's side is a whole turn, whose two u ends meet.
    return {
        {"plane", [=] { return BRepBuilderAPI_MakeFace(gp_Pln(tilted), -1, 2, 0, 3).Face(); }},
        {"cylinder across its seam",
         [=] { return BRepBuilderAPI_MakeFace(new Geom_CylindricalSurface(tilted, 2), 5.5, 7.0, -1, 1, 1e-7).Face(); }},
        {"sphere patch",
         [=] {
             return BRepBuilderAPI_MakeFace(new Geom_SphericalSurface(tilted, 3), 0.5, 2.0, -0.3, 0.8, 1e-7).Face();
         }},
        {"cone frustum", [] { return firstFace(BRepPrimAPI_MakeCone(2.0, 1.0, 3.0).Shape(), GeomAbs_Cone); }},
        {"Bezier patch", bezierPatch},
        {"B-spline patch",
         [] {
             Handle(Geom_BSplineSurface) s = GeomConvert::SurfaceToBSplineSurface(
                 Handle(Geom_BezierSurface)::DownCast(BRep_Tool::Surface(bezierPatch())));
             // The extra knot leaves the shape alone but splits the surface into two spans in u,
             // at 0.3, so this case is more than one Bezier patch in another form.
             s->InsertUKnot(0.3, 1, 1e-9);
             return BRepBuilderAPI_MakeFace(s, 0, 1, 0, 1, 1e-7).Face();
         }},
    };
}

TEST(GeometrySurfaces, ParametersInvertPositionsAndIsoCurvesRunThroughThem)
{
    for (const SurfaceCase& c : surfaceCases()) {
        dbErrCode = 0;
        dbSurface s = faceRecord(c.face());
        ASSERT_NE(s.data, nullptr) << c.name;
        dbCurve cu{}, cv{};
        for (double u : {0.0, 0.3, 1.0}) {
            for (double v : {0.0, 0.6, 1.0}) {
                const std::string at = std::string(c.name) + " at " + std::to_string(u) + "," + std::to_string(v);
                // The kit takes a point as three doubles in a row; &p.x relies on x, y and z lying
                // next to each other in that order.
                const P3 p = position(s, u, v);
                double pu = -1, pv = -1;
                ASSERT_EQ(sfParameter(&s, &p.x, &pu, &pv), 1) << at;
                // On the seam of a whole turn 0 and 1 name the same points; the turn's start is given.
                const bool seam = std::abs(pu - u) > 0.5 && std::abs(std::abs(pu - u) - 1.0) < 1e-7;
                // If the kit gives pu = 0 for the cone at u = 1, the gap is 1, seam is true and
                // both sides become 0. The position check below still proves that the parameters
                // found name the same point.
                EXPECT_NEAR(seam ? 0.0 : pu, seam ? 0.0 : u, 1e-7) << at;
                EXPECT_NEAR(pv, v, 1e-7) << at;
                EXPECT_LT(distance(position(s, pu, pv), p), 1e-7) << at;
                ASSERT_EQ(sfIsoPrmCurve(&s, u, v, &cu, &cv), 1) << at;
                double q[3];
                cvPosition(&cu, v, q);
                EXPECT_LT(distance({q[0], q[1], q[2]}, p), 1e-7) << at << " constant-u curve";
                cvPosition(&cv, u, q);
                EXPECT_LT(distance({q[0], q[1], q[2]}, p), 1e-7) << at << " constant-v curve";
                cv_FreeCurve(&cu);
                cv_FreeCurve(&cv);
                const P3 n = normalAt(s, u, v);
                EXPECT_NEAR(std::hypot(n.x, n.y, n.z), 1.0, 1e-9) << at;
                double pn[3];
                // The normal found from the point must agree with the one found from the
                // parameters in direction and sign, at the ends of the range as well as inside it.
                sfPntNormal(&s, &p.x, pn);
                EXPECT_LT(distance({pn[0], pn[1], pn[2]}, n), 1e-7) << at;
            }
        }
        EXPECT_EQ(dbErrCode, 0) << c.name;
        sf_FreeSurf(&s);
    }
}

TEST(GeometrySurfaces, NormalsFollowTheOrientationFlagAndExistAtPoles)
{
    const TopoDS_Face side =
        BRepBuilderAPI_MakeFace(new Geom_CylindricalSurface(gp::XOY(), 2), 0, 1, 0, 1, 1e-7).Face();
    dbSurface outward = faceRecord(side);
    dbSurface inward = faceRecord(TopoDS::Face(side.Reversed()));
    const P3 p = position(outward, 0.5, 0.5), n = normalAt(outward, 0.5, 0.5), m = normalAt(inward, 0.5, 0.5);
    // The cylinder's axis is z, so (p.x, p.y) is the radial direction. The product is +2 for an
    // outward unit normal on radius 2 and -2 for an inward one.
    EXPECT_GT(n.x * p.x + n.y * p.y, 0.0);
    EXPECT_LT(m.x * p.x + m.y * p.y, 0.0);
    EXPECT_LT(distance(position(inward, 0.5, 0.5), p), 1e-9) << "the same points either way";

    // A spherical cap from the equator to the pole. At the pole the derivative along u vanishes,
    // so the cross product of the derivatives is zero there, and the normal has to be found in
    // another way without raising an error.
    dbSurface cap = faceRecord(firstFace(BRepPrimAPI_MakeSphere(2.0, 0.0, M_PI / 2).Shape(), GeomAbs_Sphere));
    dbErrCode = 0;
    const P3 pole = position(cap, 0.5, 1.0), up = normalAt(cap, 0.5, 1.0);
    EXPECT_EQ(dbErrCode, 0);
    EXPECT_NEAR(pole.z, 2.0, 1e-9) << "the cap's box reaches the pole";
    EXPECT_GT(up.z, 0.99);
    for (dbSurface* s : {&outward, &inward, &cap})
        sf_FreeSurf(s);
}

TEST(GeometrySurfaces, ConversionsKeepShapeOrientationAndBoundary)
{
    for (const SurfaceCase& c : surfaceCases()) {
        dbSurface s = faceRecord(c.face());
        for (int kind : {dbSurfaceRationalBezier, dbSurfaceRationalBSpline}) {
            const std::string what = std::string(c.name) + " to " + std::to_string(kind);
            dbErrCode = 0;
            dbSurface converted{};
            ASSERT_EQ(sfConvert(&s, kind, &converted), 1) << what;
            EXPECT_EQ(converted.kind, kind) << what;
            EXPECT_EQ(converted.orient, s.orient) << what;
            ASSERT_NE(converted.bound, nullptr) << what;
            EXPECT_EQ(converted.bound->count, s.bound->count) << what;
            for (double u : {0.0, 0.5, 1.0}) {
                for (double v : {0.0, 0.5, 1.0}) {
                    // Conversion may change how u and v run along the surface, so a converted
                    // point is not compared with the original at the same parameters. It must lie
                    // on the original, and its parameters there are looked up before the normals
                    // are compared.
                    const P3 p = position(converted, u, v);
                    double foot[3];
                    EXPECT_LT(sfDistPoint(&s, &p.x, foot), 1e-5) << what << " point on the original";
                    double pu, pv;
                    sfParameter(&s, &p.x, &pu, &pv);
                    const P3 n0 = normalAt(s, pu, pv), n1 = normalAt(converted, u, v);
                    EXPECT_GT(n0.x * n1.x + n0.y * n1.y + n0.z * n1.z, 0.99) << what;
                }
            }
            EXPECT_NEAR(sfSurfArea(&converted, 8, 0), sfSurfArea(&s, 8, 0), 1e-4 * sfSurfArea(&s, 8, 0)) << what;
            EXPECT_EQ(dbErrCode, 0) << what;
            sf_FreeSurf(&converted);
        }
        sf_FreeSurf(&s);
    }
    dbErrCode = 0;
    dbSurface plane{}, out{};
    kit::mallocSurface(&plane, dbSurfacePlane);
    EXPECT_EQ(sfConvert(&plane, dbSurfaceBSpline, &out), 0) << "only 96 and 192 are conversion targets";
    EXPECT_EQ(dbErrCode & 3, 2);
    sf_FreeSurf(&plane);
    dbErrCode = 0;
}

TEST(GeometrySurfaces, PointsAgainstTheBoundaryAndDistances)
{
    dbSurface s = faceRecord(squareWithHole());
    struct Case {
        P3 p;
        int code;
    };
    // Code 1 is inside the material, 2 on an edge and 4 off the material. The point at height 7
    // gets 1 because it is judged by its foot on the plane. (0.2, 0.1) lies in the hole and (3, 0)
    // beyond the outer edge, yet both get 4; (1, 0) is on the hole's edge and (2, 1) on the outer
    // one.
    const Case cases[] = {
        {{1.5, 1.5, 0}, 1}, {{1.5, 1.5, 7}, 1}, {{0.2, 0.1, 0}, 4}, {{3, 0, 0}, 4}, {{1, 0, 0}, 2}, {{2, 1, 0}, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(sfPntBound(&s, &c.p.x), c.code) << c.p.x << "," << c.p.y << "," << c.p.z;
        double u, v;
        sfParameter(&s, &c.p.x, &u, &v);
        EXPECT_EQ(sfPntTrim(&s, u, v), c.code) << c.p.x << "," << c.p.y;
    }
    const double above[3] = {0.5, 0.5, 3}, below[3] = {0.5, 0.5, -3}, up[3] = {0, 0, 1};
    double foot[3];
    // This distance is to the surface without its trim: (0.5, 0.5) is over the hole, yet the
    // result is the height 3 and the foot has z = 0.
    EXPECT_NEAR(sfDistPoint(&s, above, foot), 3, 1e-12);
    EXPECT_NEAR(foot[2], 0, 1e-12);
    EXPECT_NEAR(sfDistPoint(&s, below, foot, up), -3, 1e-12) << "signed against the given normal";
    EXPECT_NEAR(sfDistPoint(&s, above, foot, up), 3, 1e-12);

    dbSurface wall = faceRecord(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(5, 0, 0), gp::DX()), -1, 1, -1, 1).Face());
    double p1[3], p2[3];
    EXPECT_NEAR(sfDistSurf(&s, &wall, p1, p2), 3.0, 1e-7);
    EXPECT_NEAR(p1[0], 2.0, 1e-7);
    EXPECT_NEAR(p2[0], 5.0, 1e-7);
    dbCurve line{};
    cv_MallocCurve(&line, dbCurveLine);
    *static_cast<dbCvLine*>(line.data) = dbCvLine{{0.2, 0, 2}, {0.2, 0, 5}};
    // Here the trim counts, unlike in sfDistPoint. The line starts at (0.2, 0, 2); the nearest
    // material is the hole's edge at x = 1, 0.8 to the side and 2 down, which gives about 2.154
    // instead of 2.
    EXPECT_NEAR(sfDistCurve(&line, &s, p1, p2), std::hypot(2.0, 0.8), 1e-7) << "the hole keeps the line away";
    EXPECT_NEAR(p1[2], 2.0, 1e-7);
    cv_FreeCurve(&line);
    sf_FreeSurf(&s);
    sf_FreeSurf(&wall);
}

TEST(GeometrySurfaces, NaturalBoundaryIsAClosedChainRoundTheFace)
{
    for (const SurfaceCase& c : surfaceCases()) {
        for (bool reversed : {false, true}) {
            TopoDS_Face face = c.face();
            if (reversed)
                face.Reverse();
            dbSurface s = faceRecord(face);
            CurveSeq chain{};
            ASSERT_EQ(sfApprGenBound(&s, dbEps, &chain), 1) << c.name;
            ASSERT_EQ(chain.count, 4) << c.name;
            double area = 0.0;   // of the chain's samples projected along the face normal at its middle
            const P3 n = normalAt(s, 0.5, 0.5);
            std::vector<P3> ring;
            for (int i = 0; i < chain.count; ++i) {
                double a[3], b[3];
                cvEndPoint(&chain.curves[i], a);
                cvStartPoint(&chain.curves[(i + 1) % chain.count], b);
                EXPECT_LT(distance({a[0], a[1], a[2]}, {b[0], b[1], b[2]}), 1e-7) << c.name << " joint " << i;
                // The samples stop at 7/8 because the end of one curve is the start of the next;
                // the ring has 4 * 8 = 32 points.
                for (int k = 0; k < 8; ++k) {
                    double p[3];
                    cvPosition(&chain.curves[i], k / 8.0, p);
                    ring.push_back({p[0], p[1], p[2]});
                }
            }
            // The sum of n . (a x b) round a closed ring is twice its area seen along n, positive
            // when counter-clockwise, wherever the origin is. For the cone the two runs along the
            // seam cancel, and the circle of radius 2 outweighs the one of radius 1.
            for (size_t i = 0; i < ring.size(); ++i) {
                const P3 a = ring[i], b = ring[(i + 1) % ring.size()];
                area += n.x * (a.y * b.z - a.z * b.y) + n.y * (a.z * b.x - a.x * b.z) + n.z * (a.x * b.y - a.y * b.x);
            }
            EXPECT_GT(area, 0.0) << c.name << (reversed ? " reversed" : "")
                                 << ": counter-clockwise seen from the normal";
            cv_FreeCvseq(&chain);
            sf_FreeSurf(&s);
        }
    }
}

TEST(GeometrySurfaces, MovesAndTransformsKeepTheFaceOutward)
{
    struct Case {
        const char* name;
        dbMatrix m;
    };
    // The matrices hold the shift in elements 12 to 14. The mirror swaps left- and right-handed
    // frames, which would turn a normal taken from the derivatives inward; the stretch by 3 in x
    // alone can make a round section elliptical, so the same kind of surface may not hold the
    // result.
    const Case cases[] = {
        {"turn and shift", {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}},
        {"mirror in x", {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"stretch", {3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1}},
    };
    for (const SurfaceCase& sc : surfaceCases()) {
        for (const Case& c : cases) {
            const std::string what = std::string(sc.name) + ", " + c.name;
            dbErrCode = 0;
            dbSurface original = faceRecord(sc.face());
            dbSurface moved{};
            ASSERT_EQ(sf_CopySurf(&original, &moved), 1);
            ASSERT_EQ(sf_CopyBound(&original, &moved), 1);
            sfTrans(&moved, c.m);
            ASSERT_NE(moved.data, nullptr) << what;
            // The image of the original's middle lies on the moved face, whose normal there is the image normal.
            const P3 p = position(original, 0.5, 0.5), n = normalAt(original, 0.5, 0.5);
            double image[3], tip[3];
            clTransPoint(c.m, &p.x, image);
            // A second point, 0.001 out along the normal, is mapped as well. Under a stretch the
            // image of a normal is in general no longer a normal, but it still points to the outer
            // side, so the sign of the product is what counts.
            const double q[3] = {p.x + 1e-3 * n.x, p.y + 1e-3 * n.y, p.z + 1e-3 * n.z};
            clTransPoint(c.m, q, tip);
            double foot[3];
            EXPECT_LT(sfDistPoint(&moved, image, foot), 1e-6) << what;
            EXPECT_EQ(sfPntBound(&moved, image), 1) << what;
            double m[3];
            sfPntNormal(&moved, image, m);
            const double along = m[0] * (tip[0] - image[0]) + m[1] * (tip[1] - image[1]) + m[2] * (tip[2] - image[2]);
            EXPECT_GT(along, 0.0) << what << ": the outward side maps to the outward side";
            EXPECT_EQ(dbErrCode, 0) << what;
            sf_FreeSurf(&original);
            sf_FreeSurf(&moved);
        }
    }
    dbSurface plane{};
    kit::mallocSurface(&plane, dbSurfacePlane);
    *static_cast<dbSfPlane*>(plane.data) = dbSfPlane{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 4, 1};
    sfTrans(&plane, shift);
    EXPECT_EQ(plane.bound, nullptr) << "an untrimmed surface stays untrimmed";
    EXPECT_NEAR(position(plane, 0.5, 0.5).z, 4.0, 1e-12);
    const double v[3] = {1, 2, 3};
    sfMove(&plane, v);
    EXPECT_NEAR(position(plane, 0, 0).z, 7.0, 1e-12);
    sf_FreeSurf(&plane);
}

TEST(GeometrySurfaces, SilhouettesLieWhereTheSurfaceTurnsFromTheView)
{
    struct Case {
        const char* name;
        std::function<TopoDS_Face()> face;
        P3 view;
        size_t curves;
    };
    // The silhouette is where the normal is at right angles to the view. Seen along x, the full
    // cylinder has it at y = 2 and y = -2; the patch covers angles from -1 to 1 and does not reach
    // pi/2, about 1.571. The plane is edge-on everywhere, and for it no curve is expected.
    const Case cases[] = {
        {"cylinder seen from the side",
         [] {
             return BRepBuilderAPI_MakeFace(new Geom_CylindricalSurface(gp::XOY(), 2), 0, 2 * M_PI, 0, 5, 1e-7).Face();
         },
         {1, 0, 0}, 2},
        {"sphere seen from above", [] { return firstFace(BRepPrimAPI_MakeSphere(2.0).Shape(), GeomAbs_Sphere); },
         {0, 0, -1}, 1},
        {"cylinder patch facing the view",
         [] { return BRepBuilderAPI_MakeFace(new Geom_CylindricalSurface(gp::XOY(), 2), -1, 1, 0, 5, 1e-7).Face(); },
         {1, 0, 0}, 0},
        {"plane", [] { return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 1, 0, 1).Face(); }, {1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        dbSurface s = faceRecord(c.face());
        CurveTable table{};
        ASSERT_EQ(sfSilhouette(&s, &c.view.x, &table), 1) << c.name;
        size_t curves = 0;
        for (int g = 0; g < table.count; ++g) {
            for (int i = 0; i < table.groups[g].count; ++i) {
                ++curves;
                const dbCurve& curve = table.groups[g].curves[i];
                for (double t : {0.0, 0.3, 0.7, 1.0}) {
                    double p[3], n[3];
                    cvPosition(&curve, t, p);
                    sfPntNormal(&s, p, n);
                    EXPECT_NEAR(n[0] * c.view.x + n[1] * c.view.y + n[2] * c.view.z, 0.0, 1e-3) << c.name;
                    double foot[3];
                    EXPECT_LT(sfDistPoint(&s, p, foot), 1e-5) << c.name;
                }
            }
        }
        EXPECT_EQ(curves, c.curves) << c.name;
        EXPECT_EQ(dbErrCode, 0) << c.name;
        cv_FreeCstab(&table);
        sf_FreeSurf(&s);
    }
}

TEST(GeometrySurfaces, MissingPointersRaiseLevelTwo)
{
    dbSurface s = faceRecord(BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 1, 0, 1).Face());
    const double p[3] = {0.5, 0.5, 1};
    double n[3];
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"position", [&] { sfPosition(&s, 0.5, 0.5, nullptr); }},
        {"normal", [&] { sfNormal(&s, 0.5, 0.5, nullptr); }},
        {"parameters of a point", [&] { sfParameter(&s, nullptr, nullptr, nullptr); }},
        {"normal at a point: the point", [&] { sfPntNormal(&s, nullptr, n); }},
        {"normal at a point: the normal", [&] { sfPntNormal(&s, p, nullptr); }},
        {"point against the boundary", [&] { sfPntBound(&s, nullptr); }},
        {"distance from a point", [&] { sfDistPoint(&s, nullptr); }},
        {"move", [&] { sfMove(&s, nullptr); }},
        {"transformation", [&] { sfTrans(&s, nullptr); }},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        c.call();
        // dbErrCode holds the level in bits 0 and 1 and the error number in the 12 bits from bit
        // 10 on: number n at level 2 reads as n * 1024 + 2 when the bits between are zero.
        EXPECT_EQ(dbErrCode & 3, 2) << c.what;
        EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kit::kErrNullArgument) << c.what;
    }
    EXPECT_LT(distance(position(s, 1, 1), {1, 1, 0}), 1e-9) << "the refused edits leave the surface alone";
    sf_FreeSurf(&s);
    dbErrCode = 0;
}

}  // namespace
