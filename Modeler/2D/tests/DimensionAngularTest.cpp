// Angular dimensions: the arc counter-clockwise from the first leg to the second, the text on it turned to read
// upright with its offset away from the vertex, marks outside with the arc reaching an outside text, the legs,
// and the rebuild and modify.
#include "2D/CDR2D_Dimension.h"

#include "AnnotationTesting.h"
#include "2D/CDR2D_Arc.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace entitytest;
using namespace annotationtest;

namespace {

// About 28.28, since 20² + 20² = 800 and the vertex used by the fixture is the origin. The
// expected arc positions and arc lengths below are worked out from it.
const double kR = std::sqrt(800.0);   // the radius through (20, 20)

// Builds with the vertex at the origin, so the arc point matters through its distance from there,
// which becomes the radius. The result is checked with EXPECT because the ASSERT macros return
// without a value and cannot stand in a function that returns one. The defaults give a centred
// text "90" and leave the mark place undecided.
OwnedTree<CDR2D_Dimension> Angular(Geo2dPoint p1, Geo2dPoint p2, int textMode = 0, Geo2dPoint textPoint = {},
                                         int keepHorizontal = 0, Geo2dPoint arcPoint = P(20, 20))
{
    auto dimension = MakeTree<CDR2D_Dimension>();
    EXPECT_EQ(dimension->CreateAngular(P(0, 0), p1, p2, arcPoint, textPoint, "90", textMode, keepHorizontal, 5, 5, 1,
                                       1, 0),
              1);
    return dimension;
}

// The reference points into the dimension's own child, so take it again after a modify or an
// attribute change, which may replace the arc.
const CDR2D_Arc& ArcOf(const CDR2D_Dimension& dimension)
{
    const CDR2D_Entity* pLine = dimension.GetDimLine();
    EXPECT_TRUE(pLine && pLine->GetType() == DR2D_TYPE_ARC);
    return static_cast<const CDR2D_Arc&>(*pLine);
}

TEST(DimensionAngular, ArcBetweenLegsAlongTheAxes)
{
    AnnotationHost host;
    const auto dimension = Angular(P(10, 0), P(0, 10));
    EXPECT_EQ(dimension->GetDimKind(), CDR2D_Dimension::kAngular);
    EXPECT_NEAR(dimension->GetRadius(), kR, 1e-9);
    ExpectPoint(dimension->GetArrowPoint(0), kR, 0, "A1", 1e-9);
    ExpectPoint(dimension->GetArrowPoint(1), 0, kR, "A2", 1e-9);
    EXPECT_EQ(dimension->GetMarkPlace(), 1);
    // Inside marks lie along the arc's tangent, pointing into the sweep: straight up at (kR, 0)
    // and along +x at (0, kR).
    EXPECT_NEAR(dimension->GetMarkAngle(0), kPi / 2, 1e-12);
    EXPECT_NEAR(dimension->GetMarkAngle(1), 0.0, 1e-12);

    const CDR2D_Text* pText = dimension->GetTextEntity();
    // Along the arc the tangent at 45 degrees is 3pi/4, which would read upside down, so half a
    // turn is added to give 7pi/4.
    EXPECT_NEAR(pText->GetAngle(), 7 * kPi / 4, 1e-9) << "-45 degrees: reads from upper left to lower right";
    ExpectPoint(BaselineMiddle(*pText), 20, 20, "centred on the arc at 45 degrees", 1e-9);

    const CDR2D_Arc& arc = ArcOf(*dimension);
    ExpectPoint(StartOf(arc), kR, 0, "the arc from the first leg", 1e-9);
    ExpectPoint(EndOf(arc), 0, kR, "to the second", 1e-9);
    // The leg starts at 10 + 2 = 12 and ends at kR + 2, about 30.28.
    ExpectPoint(dimension->GetLegPoint(0), 12, 0, "the leg 2 off the picked point", 1e-9);
    ExpectPoint(dimension->GetTopPoint(0), kR + 2, 0, "and 2 beyond the arc", 1e-9);
}

TEST(DimensionAngular, SwappedLegsSpanTheReflexAngle)
{
    AnnotationHost host;
    const auto dimension = Angular(P(0, 10), P(10, 0));
    const CDR2D_Arc& arc = ArcOf(*dimension);
    ExpectPoint(StartOf(arc), 0, kR, "from the first leg", 1e-9);
    ExpectPoint(EndOf(arc), kR, 0, "counter-clockwise round to the second", 1e-9);
    // The sweep runs from 90 to 360 degrees, so its length is 1.5 pi times 28.28, about 133.3. Its
    // middle lies at 225 degrees, which puts the text anchor at (-20, -20).
    EXPECT_NEAR(arc.GetLength(), 1.5 * kPi * kR, 1e-6) << "270 degrees";
    ExpectPoint(dimension->GetPointAt(3), -20, -20, "the text at 225 degrees", 1e-9);
}

TEST(DimensionAngular, OffsetMovesTheTextAwayFromTheVertex)
{
    AnnotationHost host;
    // Both text points lie on the 45 degree line, 5 farther out and 5 nearer in than (20, 20). The
    // sign of the stored offset therefore tells the two sides of the arc apart, and the distance
    // from the vertex becomes kR plus that offset.
    const struct {
        Geo2dPoint textPoint;
        double offset;
    } cases[] = {{P(20 + 5 / std::sqrt(2.0), 20 + 5 / std::sqrt(2.0)), 5.0},
                 {P(20 - 5 / std::sqrt(2.0), 20 - 5 / std::sqrt(2.0)), -5.0}};
    for (const auto& c : cases) {
        const auto dimension = Angular(P(10, 0), P(0, 10), 2, c.textPoint);
        EXPECT_NEAR(dimension->GetAttributeBlock().StrOffset, c.offset, 1e-9);
        const Geo2dPoint middle = BaselineMiddle(*dimension->GetTextEntity());
        EXPECT_NEAR(std::hypot(middle.x, middle.y), kR + c.offset, 1e-9) << c.offset;
    }
}

TEST(DimensionAngular, TextBeyondTheSecondLegSendsTheMarksOut)
{
    AnnotationHost host;
    // The chord between the arrow points is 40, ample for two marks of 4. What sends the marks out
    // here is the text at 180 degrees, past the second leg at 90.
    const auto dimension = Angular(P(10, 0), P(0, 10), 1, P(-40, 0));
    EXPECT_EQ(dimension->GetMarkPlace(), 2);
    EXPECT_NEAR(dimension->GetMarkAngle(0), -kPi / 2, 1e-12);
    EXPECT_NEAR(dimension->GetMarkAngle(1), kPi, 1e-12);
    // The text is 2 units long, so half of it covers 1 / kR radians on the arc. RightLength is an
    // arc length counted from the second leg: a quarter circle of about 44.43 plus 1.
    const double dEnd = kPi + 1.0 / kR;   // the text's far end, half its length past the anchor
    EXPECT_NEAR(dimension->GetAttributeBlock().RightLength, (dEnd - kPi / 2) * kR, 1e-9);
    const CDR2D_Arc& arc = ArcOf(*dimension);
    // The side without a text gets a plain tail of 8 along the arc, that is 8 / kR or about 0.28
    // radians clockwise of the first leg.
    ExpectPoint(StartOf(arc), kR * std::cos(-8 / kR), kR * std::sin(-8 / kR), "the tail before the first leg", 1e-9);
    ExpectPoint(EndOf(arc), kR * std::cos(dEnd), kR * std::sin(dEnd), "round to the text's far end", 1e-9);
}

TEST(DimensionAngular, LegsKeepHorizontalAndRebuild)
{
    AnnotationHost host;
    const auto farLeg = Angular(P(40, 0), P(0, 10));
    ExpectPoint(farLeg->GetLegPoint(0), 40, 0, "a leg point beyond the arc is the leg's end", 1e-9);
    ExpectPoint(farLeg->GetTopPoint(0), kR, 0, "which runs to the arc", 1e-9);

    const auto horizontal = Angular(P(10, 0), P(0, 10), 0, {}, 1);
    EXPECT_NEAR(horizontal->GetTextEntity()->GetAngle(), 0.0, 1e-12);
    // Keeping the text horizontal sets its angle to 0, but the origin still steps back half a
    // length of 1 along 7pi/4. That gives about (19.29, 20.71) instead of (19, 20).
    ExpectPoint(*horizontal->GetTextEntity()->GetOrigin(), 20 - std::cos(kPi / 4), 20 + std::sin(kPi / 4),
                "still moved by the turned half length", 1e-9);

    const auto dimension = Angular(P(10, 0), P(0, 10));
    tagDimAttr attr;
    dimension->GetAttributes(&attr);
    // The mark place stays 1, so these lengths come from the attributes alone and not from marks
    // placed outside.
    attr.LeftLength = attr.RightLength = 8.0;
    dimension->ChangeAttributes(attr);
    EXPECT_EQ(dimension->GetMarkPlace(), 1);
    ExpectPoint(StartOf(ArcOf(*dimension)), kR * std::cos(-8 / kR), kR * std::sin(-8 / kR),
                "the rebuild extends the arc with inside marks", 1e-9);
    EXPECT_EQ(dimension->GetChildren().size(), 6u);
}

TEST(DimensionAngular, ModifyTakesTheNewRadiusAndScaledTails)
{
    AnnotationHost host;
    // The scale must be set before the dimension is made, because a new dimension takes its
    // attributes at the scale in force. Marks of 4 become 40 and tails of 8 become 80. With radius
    // 30 the chord is about 42.4, less than the 80 two marks need.
    host.m_dScale = 10.0;
    const auto dimension = Angular(P(100, 0), P(0, 100), 0, {}, 0, P(30, 0));
    ASSERT_EQ(dimension->GetMarkPlace(), 2) << "the chord is shorter than two marks of 40";
    ASSERT_EQ(dimension->ModifyAngular(P(40, 0), {}, "90", -1, 0, 2), 1);
    EXPECT_EQ(dimension->GetRadius(), 40.0);
    ExpectPoint(dimension->GetArrowPoint(1), 0, 40, "A2 on the new radius", 1e-9);
    // A tail of 80 on the new radius of 40 covers 80 / 40 = 2 radians, hence the start at -2.0.
    ExpectPoint(StartOf(ArcOf(*dimension)), 40 * std::cos(-2.0), 40 * std::sin(-2.0),
                "a tail of 80 drawing units", 1e-9);
    EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_ARC), 1) << "the old arc went";

    const auto vertexOnly = MakeTree<CDR2D_Dimension>();
    // The arc point coincides with the vertex, so the radius would be 0. The build returns 0 and
    // leaves no children behind.
    EXPECT_EQ(vertexOnly->CreateAngular(P(0, 0), P(10, 0), P(0, 10), P(0, 0), {}, "90", 0, 0, 5, 5, 1, 1, 0), 0)
        << "an arc without radius";
    EXPECT_TRUE(vertexOnly->GetChildren().empty());
}

}  // namespace
