// Intersections: result codes, parameter order, boundaries respected or extended.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Pln.hxx>

#include "GeometryConvert.h"
#include "GeometryFixtures.h"
#include "KitCore.h"
#include "KitGeometry.h"

namespace {

// Checks what the intersection calls return for two curves, a curve and a surface, two surfaces,
// and curves cut by a face's boundary. The table-driven tests clear dbErrCode before each case,
// and found crossings are evaluated back into points and compared in space, so a wrong pairing
// shows up as a distance. Curves put into a Curves holder are freed by its destructor, while
// surfaces, parameter lists and tables are freed by hand. The last test starts from stale outputs
// and expects them emptied.
dbCurve circle(double r, P3 centre)
{
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveArc);
    *static_cast<dbCvArc*>(c.data) =
        dbCvArc{r, {centre.x, centre.y, centre.z}, {0, 0, 1}, {centre.x + r, centre.y, centre.z},
                {centre.x + r, centre.y, centre.z}};
    // bound stays 0 from c{}, and start and end are one point: r = 1 about (2, 0, 0) gives (3, 0,
    // 0) for both.
    return c;
}

// The cases read mode as two bits: 1 holds a to its ends and 2 holds b, so 3 respects both and 0
// extends both. Code 1 stands for crossings, 0 for none and 6 for touching or overlapping.
TEST(GeometryIntersections, CurveCurveCodesAndPairedParameters)
{
    Curves curves;
    struct Case {
        const char* name;
        dbCurve* a;
        dbCurve* b;
        int mode;
        int code;
        int count;
    };
    dbCurve* horizontal = &curves.add(line({0, 0, 0}, {4, 0, 0}));
    // The circle about (2, 0, 0) cuts the x axis at 1 and 3, hence two crossings; the one about
    // (2, 1, 0) only touches it at (2, 0, 0). The last pair shares x = 3 to 4 and reports two
    // parameters.
    const Case cases[] = {
        {"crossing lines", horizontal, &curves.add(line({1, -1, 0}, {1, 1, 0})), 3, 1, 1},
        {"lines meeting at an end", horizontal, &curves.add(line({2, 0, 0}, {2, 3, 0})), 3, 1, 1},
        {"lines crossing only when extended", horizontal, &curves.add(line({6, 1, 0}, {6, 2, 0})), 3, 0, 0},
        {"the same, second extended", horizontal, &curves.add(line({3, 1, 0}, {3, 2, 0})), 1, 1, 1},
        {"the same, both extended", horizontal, &curves.add(line({6, 1, 0}, {6, 2, 0})), 0, 1, 1},
        {"skew lines", horizontal, &curves.add(line({1, -1, 1}, {1, 1, 1})), 0, 0, 0},
        {"line through a circle", horizontal, &curves.add(circle(1, {2, 0, 0})), 3, 1, 2},
        {"line touching a circle", horizontal, &curves.add(circle(1, {2, 1, 0})), 3, 6, 1},
        {"overlapping lines", horizontal, &curves.add(line({3, 0, 0}, {6, 0, 0})), 3, 6, 2},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        ParamList ta{}, tb{};
        EXPECT_EQ(crCurveCurve(c.a, c.b, &ta, &tb, c.mode), c.code) << c.name;
        EXPECT_EQ(ta.count, c.count) << c.name;
        EXPECT_EQ(tb.count, c.count) << c.name;
        // Stops at the shorter list, because the counts above are checked with EXPECT and the test
        // runs on when they differ.
        for (int i = 0; i < ta.count && i < tb.count; ++i) {
            const P3 p = at(*c.a, ta.params[i]), q = at(*c.b, tb.params[i]);
            EXPECT_NEAR(std::hypot(p.x - q.x, p.y - q.y, p.z - q.z), 0.0, 1e-6) << c.name << " crossing " << i;
            // Strictly increasing, so a crossing reported twice fails too.
            if (i > 0) {
                EXPECT_LT(ta.params[i - 1], ta.params[i]) << c.name << " in order along a";
            }
        }
        EXPECT_EQ(dbErrCode, 0) << c.name;
        cr_FreeCvParam(&ta);
        cr_FreeCvParam(&tb);
    }
}

// Mode 2 extends the curve here, whereas in crCurveCurve bit 2 holds the second curve to its ends.
// Mode 0 keeps a bound line within its ends.
TEST(GeometryIntersections, CurveSurfaceRespectsTheBoundaryAndSortsAlongTheCurve)
{
    Curves curves;
    dbSurface holed = faceRecord(squareWithHole());
    // An untrimmed cylinder of radius 2 along z, as the mapping guides build it.
    dbSurface cylinder{};
    ASSERT_TRUE(kit::mallocSurface(&cylinder, dbSurfaceCylinder));
    *static_cast<dbSfCylinder*>(cylinder.data) = dbSfCylinder{2, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    cylinder.orient = 0;
    struct Case {
        const char* name;
        dbCurve* c;
        dbSurface* s;
        int mode;
        int code;
        std::vector<P3> hits;
    };
    // A line with bound 0 runs on past its end point: from (5, 0, 3) towards (4, 0, 3) it meets
    // the cylinder at x = 2, then at x = -2. The ray from x = -5 meets them the other way round,
    // so hits must follow the curve and not a coordinate.
    const Case cases[] = {
        {"through the face", &curves.add(line({1.5, 1.5, 1}, {1.5, 1.5, -1})), &holed, 0, 1, {{1.5, 1.5, 0}}},
        {"through the hole", &curves.add(line({0.2, 0, 1}, {0.2, 0, -1})), &holed, 0, 0, {}},
        {"outside the square", &curves.add(line({3, 0, 1}, {3, 0, -1})), &holed, 0, 0, {}},
        {"short of the face", &curves.add(line({1.5, 1.5, 2}, {1.5, 1.5, 1})), &holed, 0, 0, {}},
        {"short of the face, extended", &curves.add(line({1.5, 1.5, 2}, {1.5, 1.5, 1})), &holed, 2, 1, {{1.5, 1.5, 0}}},
        {"ray through an untrimmed cylinder", &curves.add(line({5, 0, 3}, {4, 0, 3}, 0)), &cylinder, 0, 1,
         {{2, 0, 3}, {-2, 0, 3}}},
        {"ray pointing the other way", &curves.add(line({-5, 0, 3}, {-4, 0, 3}, 0)), &cylinder, 0, 1,
         {{-2, 0, 3}, {2, 0, 3}}},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        ParamList tc{}, ts{};
        EXPECT_EQ(crCurveSurf(c.c, c.s, &tc, &ts, c.mode), c.code) << c.name;
        ASSERT_EQ(tc.count, static_cast<int>(c.hits.size())) << c.name;
        for (int i = 0; i < tc.count; ++i) {
            const P3 p = at(*c.c, tc.params[i]);
            EXPECT_NEAR(p.x, c.hits[i].x, 1e-7) << c.name;
            EXPECT_NEAR(p.y, c.hits[i].y, 1e-7) << c.name;
            EXPECT_NEAR(p.z, c.hits[i].z, 1e-7) << c.name;
            double q[3];
            // ts holds two numbers for a hit, u then v: hit 1 reads entries 2 and 3.
            sfPosition(c.s, ts.params[2 * i], ts.params[2 * i + 1], q);
            EXPECT_NEAR(std::hypot(q[0] - p.x, q[1] - p.y, q[2] - p.z), 0.0, 1e-7) << c.name << " surface (u, v)";
        }
        EXPECT_EQ(dbErrCode, 0) << c.name;
        cr_FreeCvParam(&tc);
        cr_FreeSfParam(&ts);
    }
    sf_FreeSurf(&holed);
    sf_FreeSurf(&cylinder);
}

TEST(GeometryIntersections, SurfaceSurfaceModesAndCodes)
{
    // A unit square in z = 0, and a small square in x = 3 standing across z = 0 beside it.
    dbSurface floor = faceRecord(BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 1, 0, 1).Face());
    dbSurface wall = faceRecord(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(3, 0, 0), gp::DX()), -1, 1, 0, 1).Face());
    dbSurface crossingWall =
        faceRecord(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0.5, 0, 0), gp::DX()), -1, 1, -1, 2).Face());
    dbSurface sameFloor = faceRecord(BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 5, 6, 5, 6).Face());
    struct Case {
        const char* name;
        dbSurface* a;
        dbSurface* b;
        int mode;
        int code;
    };
    // Mode 1 still misses because the floor ends at x = 1 and the wall's plane is x = 3; mode 2
    // lets the floor reach it. sameFloor lies in floor's plane but apart from it, and gives code 2
    // with no crossings.
    const Case cases[] = {
        {"faces crossing", &floor, &crossingWall, 3, 1},
        {"faces apart", &floor, &wall, 3, 7},
        {"floor kept, wall extended: still apart", &floor, &wall, 1, 7},
        {"floor extended to the wall", &floor, &wall, 2, 1},
        {"both extended", &floor, &wall, 0, 1},
        {"one surface", &floor, &sameFloor, 0, 2},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        CrossTable table{};
        EXPECT_EQ(crSurfSurf(c.a, c.b, &table, c.mode), c.code) << c.name;
        if (c.code == 1) {
            ASSERT_GE(table.count, 1) << c.name;
            ASSERT_GE(table.crossings[0].count, 1) << c.name;
            // Every crossing point lies on both planes.
            const P3 p = at(table.crossings[0].pieces[0], 0.5);
            double foot[3];
            EXPECT_NEAR(sfDistPoint(c.a, &p.x, foot), 0.0, 1e-7) << c.name;
            EXPECT_NEAR(sfDistPoint(c.b, &p.x, foot), 0.0, 1e-7) << c.name;
        } else {
            EXPECT_EQ(table.count, 0) << c.name;
        }
        EXPECT_EQ(dbErrCode, 0) << c.name;
        crFreeCstab(&table);
    }
    for (dbSurface* s : {&floor, &wall, &crossingWall, &sameFloor})
        sf_FreeSurf(s);
}

TEST(GeometryIntersections, CurvesCutByTheBoundaryKeepTheInsidePieces)
{
    dbSurface holed = faceRecord(squareWithHole());
    CurveTable in{};
    in.count = 2;
    // Built with the kit's allocators because cv_FreeCstab releases the whole table, including the
    // curves from line(), which therefore must not go into a Curves holder as well.
    in.groups = static_cast<CurveSeq*>(db_Malloc(sizeof(CurveSeq) * 2));
    cv_MallocCvseq(&in.groups[0], 1);
    in.groups[0].curves[0] = line({-3, 0, 0}, {3, 0, 0});
    cv_MallocCvseq(&in.groups[1], 1);
    in.groups[1].curves[0] = line({-3, 1.5, 0}, {3, 1.5, 0});
    CurveTable pieces{};
    ASSERT_EQ(crCstabDivByBound(&holed, &in, &pieces), 1);
    ASSERT_EQ(pieces.count, 2);
    // The middle line runs from x = -3 to 3, meets the square at -2 and 2 and the hole at -1 and
    // 1, and keeps -2 to -1 and 1 to 2. The line at y = 1.5 passes the hole of radius 1 and stays
    // whole.
    ASSERT_EQ(pieces.groups[0].count, 2) << "the hole splits the middle line";
    const double expected[2][2] = {{-2, -1}, {1, 2}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(at(pieces.groups[0].curves[i], 0).x, expected[i][0], 1e-7);
        EXPECT_NEAR(at(pieces.groups[0].curves[i], 1).x, expected[i][1], 1e-7);
    }
    ASSERT_EQ(pieces.groups[1].count, 1);
    EXPECT_NEAR(at(pieces.groups[1].curves[0], 0).x, -2, 1e-7);
    EXPECT_NEAR(at(pieces.groups[1].curves[0], 1).x, 2, 1e-7);
    cv_FreeCstab(&in);
    cv_FreeCstab(&pieces);
    sf_FreeSurf(&holed);
}

TEST(GeometryIntersections, FailuresAndMissesLeaveTheListsEmpty)
{
    // Each case fills its outputs with stale values, makes a call that fails or finds nothing and tells whether
    // the outputs came back empty, so that the caller's frees stay safe.
    static double stale[4];
    Curves curves;
    dbCurve& a = curves.add(line({0, 0, 0}, {1, 0, 0}));
    dbCurve& apart = curves.add(line({0, 0, 1}, {1, 0, 2}));
    dbCurve& broken = curves.add(line({0, 0, 0}, {1, 0, 0}));
    broken.kind = 112;
    dbSurface floor = faceRecord(BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 1, 0, 1).Face());
    dbSurface unknown{};
    unknown.kind = 112;
    // stale is a static array, so unknown is not passed to sf_FreeSurf, and the calls under test
    // must overwrite the pointers they are given rather than free them.
    unknown.data = stale;
    auto emptyList = [](const ParamList& l) { return l.count == 0 && l.params == nullptr; };
    struct Case {
        const char* what;
        std::function<bool()> emptied;
    };
    // For two curves a failure gives -1 and a miss 0; crCurveSurf gives 0 for both; crSurfSurf
    // gives 0 for a failure, where faces that lie apart give 7.
    const Case cases[] = {
        {"curves, one unknown",
         [&] {
             ParamList ta{2, stale}, tb{2, stale};
             return crCurveCurve(&a, &broken, &ta, &tb, 3) == -1 && emptyList(ta) && emptyList(tb);
         }},
        {"curves apart",
         [&] {
             ParamList ta{2, stale}, tb{2, stale};
             return crCurveCurve(&a, &apart, &ta, &tb, 3) == 0 && emptyList(ta) && emptyList(tb);
         }},
        {"curve and surface, the curve unknown",
         [&] {
             ParamList tc{2, stale}, ts{2, stale};
             return crCurveSurf(&broken, &floor, &tc, &ts, 0) == 0 && emptyList(tc) && emptyList(ts);
         }},
        {"curve above the surface",
         [&] {
             ParamList tc{2, stale}, ts{2, stale};
             return crCurveSurf(&apart, &floor, &tc, &ts, 0) == 0 && emptyList(tc) && emptyList(ts);
         }},
        {"surfaces, one unknown",
         [&] {
             CrossTable table{2, reinterpret_cast<CrossCurve*>(stale)};
             return crSurfSurf(&floor, &unknown, &table, 3) == 0 && table.count == 0 && !table.crossings;
         }},
        {"curves cut by an unknown surface",
         [&] {
             // group borrows a without copying it, and a stays with curves, so in is not freed.
             CurveSeq group{1, &a};
             CurveTable in{1, &group}, pieces{2, reinterpret_cast<CurveSeq*>(stale)};
             return crCstabDivByBound(&unknown, &in, &pieces) == 0 && pieces.count == 0 && !pieces.groups;
         }},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        EXPECT_TRUE(c.emptied()) << c.what;
    }
    sf_FreeSurf(&floor);
    // The failing cases may leave an error code behind; clearing it keeps it from later tests.
    dbErrCode = 0;
}

}  // namespace
