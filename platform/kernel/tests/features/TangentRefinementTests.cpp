// Faces made tangent round a vertex, and an edge made to continue the edge surrounding it.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Sewing.hxx>

#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include "FeatureResults.h"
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

}  // namespace
