// Faces made tangent round a vertex, and an edge made to continue the edge surrounding it.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Sewing.hxx>

#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include "FeatureResults.h"
#include "BodyMeasures.h"
#include "features/FeatureFixture.h"

namespace {

using TangentRefinementTest = FeatureTest;

TEST_F(TangentRefinementTest, FacesRoundAVertexBecomeTangent)
{
    const int body = makeBody();
    const int fold = foldedSheet(body);
    ASSERT_NE(fold, 0);
    EXPECT_NEAR(foldAngle(body, fold, gp_Pnt(0, 5, 0)), std::atan(0.5), 1e-9);
    int first = 0, second = 0;
    rbEVertex(body, fold, &first, &second);
    smRfnVtLpG0ToG1(body, first);
    ASSERT_EQ(level(), 0) << number();
    const double angle = foldAngle(body, fold, gp_Pnt(0, 5, 0));
    ASSERT_GE(angle, 0) << "two faces beside the fold";
    EXPECT_LT(angle, 1e-3);
    EXPECT_TRUE(bodyValid(body));
}

TEST_F(TangentRefinementTest, AnEdgeContinuesTheEdgeSurroundingIt)
{
    // An L of two straight edges: the upright one is bent to leave the corner along the first.
    const int body = makeBody();
    const int along = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const int up = lineWire(body, gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0));
    int joined = 0;
    gmGlueTwoCvShell(body, along, up, &joined);
    const int first = edgeAlong(body, 0, 0, 10, 0), upright = edgeAlong(body, 10, 0, 10, 10);
    ASSERT_NE(upright, 0);
    smRfnSrndEdG0ToG1(body, first, upright);
    ASSERT_EQ(level(), 0) << number();
    int v1 = 0, v2 = 0;
    rbEVertex(body, upright, &v1, &v2);
    double p[3] = {};
    rbVPosition(body, v1, p);
    double d[3] = {};
    raEParamDeriv(body, upright, std::abs(p[0] - 10) < 1e-9 && std::abs(p[1]) < 1e-9 ? 0 : 1, d);
    const double size = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    EXPECT_NEAR(std::abs(d[0]) / size, 1, 1e-9) << "it leaves the corner along the x axis";
    double start[3], end[3];
    raEVertexPosition(body, upright, start, end);
    EXPECT_NEAR(std::max(start[1], end[1]), 10, 1e-9) << "its far end stays";

    const int apart = lineWire(body, gp_Pnt(50, 50, 0), gp_Pnt(60, 50, 0));
    smRfnSrndEdG0ToG1(body, first, listOf([&](int* n) { return rbShEdge(body, apart, n); })[0]);
    EXPECT_EQ(number(), kErrDegenerate) << "edges that do not meet";
}

TEST_F(TangentRefinementTest, FacesBesideABentEdgeHoldTheirEdges)
{
    // The sides of a pyramid over a 100 x 100 square, an edge to the apex bent upright at its corner: the two faces
    // beside it are filled anew, and still meet the square's edges exactly, so the sheet glues onto the square.
    const int body = makeBody();
    const int rim = polygonWire(body, rectangle(0, 0, 100, 100));
    int count = 0;
    int* pairs = rbLEdgeVertex(body, rim, &count);
    std::vector<int> chain(pairs, pairs + 2 * count);
    db_Free(pairs);
    EdgeSeq boundary{count, chain.data()};
    double apex[3] = {50, 50, 100};
    smRulSfEdseqPoint(body, &boundary, apex, 0);
    ASSERT_EQ(level(), 0) << number();
    // The edge from the corner at the origin to the apex, and s at its corner.
    int side = 0, s = 0;
    for (int e = 1; e <= rbBEdgeNumber(body) && !side; ++e) {
        double a[3] = {}, b[3] = {};
        raEVertexPosition(body, e, a, b);
        const gp_Pnt start(a[0], a[1], a[2]), end(b[0], b[1], b[2]), top(50, 50, 100);
        if (start.Distance(gp::Origin()) < 1e-9 && end.Distance(top) < 1e-9)
            side = e, s = 0;
        else if (end.Distance(gp::Origin()) < 1e-9 && start.Distance(top) < 1e-9)
            side = e, s = 1;
    }
    ASSERT_NE(side, 0);
    double d[3] = {};
    raEParamDeriv(body, side, s, d);
    // The handle moved so that the edge leaves the corner upright at its own speed.
    const double speed = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double sign = s ? -1 : 1;
    double move[3] = {-d[0] / 3 * sign, -d[1] / 3 * sign, (sign * speed - d[2]) / 3 * sign};
    prPushCurBody(body);
    smModCvTngVertex(side, s, move, 1);
    prPopCurBody();
    ASSERT_EQ(level(), 0) << number();
    raEParamDeriv(body, side, s, d);
    EXPECT_NEAR(sign * d[2], speed, 1e-6) << "upright";
    const int sides = shellsOf(body).front();

    const int square = polygonWire(body, rectangle(0, 0, 100, 100));
    ASSERT_EQ(run(shell(body, square) + "$LaminaX1;"), 0) << code;
    const int base = faceFacing(body, 0, 0, -1) ? faceFacing(body, 0, 0, -1) : faceFacing(body, 0, 0, 1);
    ASSERT_NE(base, 0);
    gmGlueTwoSfShell(body, listOf([&](int* n) { return rbShLoop(body, sides, n); })[0], base);
    ASSERT_EQ(level(), 0) << number();
    ASSERT_EQ(shellsOf(body).size(), 1u);
    EXPECT_EQ(shellType(body, shellsOf(body)[0]), 3) << "closed";
    EXPECT_TRUE(bodyValid(body));
    EXPECT_GT(bodyVolume(body), 100.0 * 100 * 100 / 3) << "bulging out over the corner";
}

}  // namespace
