// Where two entities cross: the crossing nearest a point, and every crossing by piece and parameter.
#include "EntityCrossings.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Line.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

using namespace entitytest;

namespace {

std::unique_ptr<CDR2D_Line> Line(Geo2dPoint a, Geo2dPoint b)
{
    auto line = std::make_unique<CDR2D_Line>();
    line->Set(&a, &b, 0, 1);
    return line;
}

TEST(EntityCrossings, TheCrossingNearestAPoint)
{
    const auto horizontal = Line(P(0, 0), P(100, 0));
    CDR2D_Arc circle;
    const Geo2dPoint centre = P(50, 0), seam = P(60, 0);
    circle.Set(&centre, &seam, &seam, 0, 1);
    Geo2dPoint crossing;
    ASSERT_EQ(Geo2dNearestCrossing(horizontal.get(), &circle, P(38, 1), &crossing), 1);
    ExpectPoint(crossing, 40, 0, "the left crossing");
    ASSERT_EQ(Geo2dNearestCrossing(horizontal.get(), &circle, P(70, 1), &crossing), 1);
    ExpectPoint(crossing, 60, 0, "the right crossing");
    const auto apart = Line(P(0, 50), P(100, 50));
    EXPECT_EQ(Geo2dNearestCrossing(horizontal.get(), apart.get(), P(0, 0), &crossing), 0);

    Geo2dPoint near = P(38, 1);
    EXPECT_EQ(Geo2dNearestCrossingTo(horizontal.get(), horizontal.get(), &near), 0) << "a curve does not cross itself";
}

TEST(EntityCrossings, CrossingsByPieceAndParameter)
{
    // A full circle is counted in quarters from angle 0: the line y = 5 crosses the first and second quarters.
    CDR2D_Arc circle;
    const Geo2dPoint centre = P(0, 0), seam = P(10, 0);
    circle.Set(&centre, &seam, &seam, 0, 1);
    const auto line = Line(P(-20, 5), P(20, 5));
    int piece[kMostEntityCrossings];
    double param[kMostEntityCrossings];
    Geo2dPoint out[kMostEntityCrossings];
    ASSERT_EQ(Geo2dCrossingsOfEntities(&circle, line.get(), piece, param, out), 2);
    EXPECT_EQ(piece[0], 0);
    EXPECT_EQ(piece[1], 1);
    EXPECT_NEAR(out[0].y, 5, 1e-9);
    EXPECT_GT(out[0].x, 0);
    EXPECT_LT(out[1].x, 0);

    // Through the point where two quarters meet, the crossing counts once.
    const auto vertical = Line(P(0, -20), P(0, 20));
    const int count = Geo2dCrossingsOfEntities(&circle, vertical.get(), piece, param, out);
    EXPECT_EQ(count, 2);
}

}  // namespace
