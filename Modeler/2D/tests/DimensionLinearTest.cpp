// Linear and diameter dimensions: arrow points, text anchor and text modes, mark placement, line ends around the
// text, legs on either side, the rebuild after new attributes and the modify, at the drawing scale.
#include "2D/CDR2D_Dimension.h"

#include "AnnotationTesting.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Solid.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <memory>

using namespace entitytest;
using namespace annotationtest;

namespace {

// A linear dimension on a fresh dimension; texts "30" are 2 units long at the default width 2.
OwnedTree<CDR2D_Dimension> Linear(Geo2dPoint p0, Geo2dPoint p1, Geo2dPoint linePoint, double firstAngle = 0.0,
                                        int textMode = 0, Geo2dPoint textPoint = {}, int markPlace = 0)
{
    auto dimension = MakeTree<CDR2D_Dimension>();
    // The second angle is counted from the line's direction, not from the x axis. With pi/2 the
    // legs stand square to the line whatever firstAngle is, so a vertical line at pi/2 still
    // builds. A markPlace of 0 leaves the choice of inside or outside to the dimension.
    EXPECT_EQ(dimension->CreateLinear(p0, p1, linePoint, textPoint, "30", firstAngle, kPi / 2, textMode, 5, 5, 1, 1,
                                      markPlace),
              1);
    return dimension;
}

// Being void, it may use ASSERT_NE. A null line ends this helper before it is dereferenced, and
// the calling test goes on.
void ExpectLine(const CDR2D_Entity* pLine, Geo2dPoint start, Geo2dPoint end, const std::string& what)
{
    ASSERT_NE(pLine, nullptr) << what;
    ExpectPoint(StartOf(*pLine), start.x, start.y, what + " start", 1e-9);
    ExpectPoint(EndOf(*pLine), end.x, end.y, what + " end", 1e-9);
}

TEST(DimensionLinear, HorizontalDimensionWithRoomForItsMarks)
{
    AnnotationHost host;
    const auto dimension = Linear(P(0, 0), P(30, 0), P(10, 10));
    EXPECT_EQ(dimension->GetDimKind(), CDR2D_Dimension::kLinear);
    EXPECT_EQ(dimension->GetInnerCount(), 2);
    EXPECT_EQ(dimension->GetDefPointCount(), 3);
    // Each measured point is carried along the leg direction to the horizontal line through (10,
    // 10), so of the line point only y = 10 counts here. The anchor is the middle, (0 + 30) / 2 =
    // 15.
    ExpectPoint(dimension->GetArrowPoint(0), 0, 10, "arrow point 0");
    ExpectPoint(dimension->GetArrowPoint(1), 30, 10, "arrow point 1");
    ExpectPoint(dimension->GetPointAt(3), 15, 10, "the anchor");
    EXPECT_EQ(dimension->GetMarkPlace(), 1);
    // Inside marks point along the line towards each other, 0 at the start and pi at the end.
    // Outside marks have these two angles exchanged.
    EXPECT_NEAR(dimension->GetMarkAngle(0), 0.0, 1e-12);
    EXPECT_NEAR(dimension->GetMarkAngle(1), kPi, 1e-12);
    EXPECT_EQ(dimension->GetAttributeBlock().LeftLength, 0.0);
    EXPECT_EQ(dimension->GetAttributeBlock().RightLength, 0.0);

    const CDR2D_Text* pText = dimension->GetTextEntity();
    ASSERT_NE(pText, nullptr);
    ExpectPoint(BaselineMiddle(*pText), 15, 10, "the text centred on the line");
    EXPECT_NEAR(pText->GetAngle(), 0.0, 1e-12);
    ExpectLine(dimension->GetDimLine(), P(0, 10), P(30, 10), "dimension line");
    // The leg runs from 10 + 2 = 12, just past the line, down to 2, just short of the measured
    // point at 0.
    ExpectLine(dimension->GetStartLeg(), P(0, 12), P(0, 2), "start leg");
    ExpectLine(dimension->GetEndLeg(), P(30, 12), P(30, 2), "end leg");

    // Children in the order made: marks, text, line, legs.
    const CDR2D_EntityList& children = dimension->GetChildren();
    ASSERT_EQ(children.size(), 6u);
    // The positions matter beyond this test, since code that copies or reuses the children may
    // address them by index.
    EXPECT_EQ(children[0], dimension->GetStartMarks().at(0));
    EXPECT_EQ(children[1], dimension->GetEndMarks().at(0));
    EXPECT_EQ(children[2], pText);
    EXPECT_EQ(children[3], dimension->GetDimLine());
    EXPECT_EQ(children[4], dimension->GetStartLeg());
    EXPECT_EQ(children[5], dimension->GetEndLeg());
}

TEST(DimensionLinear, MarksOutsideGetTailsAndReachOutsideTexts)
{
    AnnotationHost host;
    // Without a text outside, a tail is 8: from 0 back to -8 and from 6 on to 14. A text at x = 40
    // with a half length of 1 takes the line to 41, so the right length is 41 - 30 = 11, while the
    // other side gets 8 with marks outside and 0 with marks inside. At x = -10 the same sum gives
    // a line start of -11 and a left length of 11.
    const struct {
        const char* what;
        Geo2dPoint p1;
        int textMode;
        Geo2dPoint textPoint;
        int markPlace;
        int place;
        Geo2dPoint lineStart, lineEnd;
        double left, right;
    } cases[] = {
        {"no room between the arrow points", P(6, 0), 0, {}, 0, 2, P(-8, 10), P(14, 10), 8, 8},
        {"a text beyond the end sends undecided marks out", P(30, 0), 1, P(40, 20), 0, 2, P(-8, 10), P(41, 10), 8, 11},
        {"marks kept inside run the line to the text", P(30, 0), 1, P(40, 20), 1, 1, P(0, 10), P(41, 10), 0, 11},
        {"a text beyond the start", P(30, 0), 1, P(-10, 20), 1, 1, P(-11, 10), P(30, 10), 11, 0},
    };
    for (const auto& c : cases) {
        // Mark place 0 lets the text position decide. Place 1 is obeyed even where the text lies
        // outside.
        const auto dimension = Linear(P(0, 0), c.p1, P(10, 10), 0.0, c.textMode, c.textPoint, c.markPlace);
        EXPECT_EQ(dimension->GetMarkPlace(), c.place) << c.what;
        if (c.place == 2) {
            EXPECT_NEAR(dimension->GetMarkAngle(0), kPi, 1e-12) << c.what;
            EXPECT_NEAR(dimension->GetMarkAngle(1), 0.0, 1e-12) << c.what;
        }
        ExpectLine(dimension->GetDimLine(), c.lineStart, c.lineEnd, c.what);
        EXPECT_NEAR(dimension->GetAttributeBlock().LeftLength, c.left, 1e-9) << c.what;
        EXPECT_NEAR(dimension->GetAttributeBlock().RightLength, c.right, 1e-9) << c.what;
    }
}

TEST(DimensionLinear, LegsTextAnglesAndOffsets)
{
    AnnotationHost host;
    const auto below = Linear(P(0, 0), P(30, 0), P(10, -10));
    // The signs follow the side the line is on: 2 past it is -10 - 2 = -12, and 2 off the measured
    // point is -2.
    ExpectLine(below->GetStartLeg(), P(0, -12), P(0, -2), "a line below takes its legs down");

    // Line directions of 3pi/2 and pi would make the text read downwards or upside down, so half a
    // turn is taken off. pi/2 and pi/4 stay as they are.
    const struct {
        double firstAngle;
        double theta;
    } readable[] = {{kPi / 2, kPi / 2}, {3 * kPi / 2, kPi / 2}, {kPi, 0.0}, {kPi / 4, kPi / 4}};
    for (const auto& c : readable) {
        const auto dimension = Linear(P(0, 0), P(0, 30), P(-10, 0), c.firstAngle);
        EXPECT_NEAR(Normalized(dimension->GetTextEntity()->GetAngle()), c.theta, 1e-9) << c.firstAngle;
    }

    // Text mode 2 takes both position and offset from the text point. Along the line it is at 12,
    // so the origin is half a length back at 11. The offset is 15 - 10 = 5, and 5 - 10 = -5 for
    // the point underneath.
    const auto above = Linear(P(0, 0), P(30, 0), P(0, 10), 0.0, 2, P(12, 15));
    EXPECT_NEAR(above->GetAttributeBlock().StrOffset, 5.0, 1e-9);
    ExpectPoint(*above->GetTextEntity()->GetOrigin(), 11, 15, "the text 5 above the line");
    const auto underneath = Linear(P(0, 0), P(30, 0), P(0, 10), 0.0, 2, P(12, 5));
    EXPECT_NEAR(underneath->GetAttributeBlock().StrOffset, -5.0, 1e-9);

    // The first measured point (0, 10) already lies on the line at y = 10, so its leg would have
    // no length. It is left out and its flag reads 0, without affecting the leg at the other end.
    const auto onLine = Linear(P(0, 10), P(30, 0), P(0, 10));
    EXPECT_EQ(onLine->GetStartLeg(), nullptr) << "a measured point on the line has no leg";
    EXPECT_EQ(onLine->GetAttributeBlock().StartPickLine, 0);
    EXPECT_NE(onLine->GetEndLeg(), nullptr);
}

TEST(DimensionLinear, LegsParallelToTheLineAreRefused)
{
    AnnotationHost host;
    const auto dimension = MakeTree<CDR2D_Dimension>();
    // An angle of pi to the line is parallel just as 0 is, so the legs would never meet the line
    // and there are no arrow points to compute.
    EXPECT_EQ(dimension->CreateLinear(P(0, 0), P(30, 0), P(10, 10), {}, "30", 0.0, kPi, 0, 5, 5, 1, 1, 0), 0);
    EXPECT_EQ(dimension->GetDimKind(), CDR2D_Dimension::kUnbuilt);
    EXPECT_TRUE(dimension->GetChildren().empty());

    const auto built = Linear(P(0, 0), P(30, 0), P(10, 10));
    // The refusal must come before any change: the line point stays (10, 10) although (0, 20) was
    // asked for, and the six children remain.
    EXPECT_EQ(built->ModifyLinear(P(0, 20), {}, "30", 0.0, 0.0, -1, 0, 0.0), 0);
    EXPECT_EQ(built->GetChildren().size(), 6u);
    ExpectPoint(built->GetPointAt(2), 10, 10, "the line point stays");
}

TEST(DimensionLinear, RebuildTakesNewMarksAndShiftsTheLine)
{
    AnnotationHost host;
    const auto dimension = Linear(P(0, 0), P(30, 0), P(10, 10));
    const Geo2dPoint anchor = dimension->GetPointAt(3);
    const Geo2dVector zAxis {0, 0, 1};
    // Stands for a text turned by hand: 0.3 matches no angle the dimension would work out itself,
    // so finding it again after the change proves that the rebuild left it alone.
    dimension->GetTextEntity()->Rotate(&anchor, &zAxis, 0.3);

    tagDimAttr attr;
    dimension->GetAttributes(&attr);
    // Changing the mark kind replaces the mark entities. The solids of kind 5 must go, and one arc
    // for each end takes their place.
    attr.StartMarkType = attr.EndMarkType = 1;
    dimension->ChangeAttributes(attr);
    EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_SOLID), 0);
    EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_ARC), 2);
    EXPECT_NEAR(dimension->GetTextEntity()->GetAngle(), 0.3, 1e-9) << "the user's text angle is kept";

    // The argument is a shift along the legs, so the line goes from y = 10 to 15 and the stored
    // line point moves with it. The child count shows that nothing is left over from the earlier
    // build.
    EXPECT_EQ(dimension->RebuildLinear(5.0), 1);
    ExpectLine(dimension->GetDimLine(), P(0, 15), P(30, 15), "the line lifted by the shift");
    ExpectPoint(dimension->GetPointAt(2), 10, 15, "the line point moved along the legs");
    EXPECT_EQ(dimension->GetChildren().size(), 6u);
}

// At a drawing scale of 10 the tails of outside marks are the settings' 8 paper millimetres, 80 drawing units,
// whether the dimension is made or modified.
TEST(DimensionLinear, TailsFollowTheDrawingScale)
{
    AnnotationHost host;
    // Set before the dimension is made, so that its attributes are taken at this scale.
    host.m_dScale = 10.0;
    const auto dimension = Linear(P(0, 0), P(60, 0), P(10, 100));
    ASSERT_EQ(dimension->GetMarkPlace(), 2) << "60 - 40 - 40 leaves no room";
    // The tails go 80 beyond each arrow point: 0 - 80 = -80 and 60 + 80 = 140.
    ExpectLine(dimension->GetDimLine(), P(-80, 100), P(140, 100), "created");
    // Mark place 2 is passed outright, and the tails must again come out at 80. Scaling them twice
    // would give 800, and not at all 8.
    EXPECT_EQ(dimension->ModifyLinear(P(10, 120), {}, "60", 0.0, kPi / 2, -1, 2, 0.0), 1);
    ExpectLine(dimension->GetDimLine(), P(-80, 120), P(140, 120), "modified");
    EXPECT_NEAR(dimension->GetAttributeBlock().LeftLength, 80.0, 1e-9);
}

TEST(DimensionLinear, ModifyKeepsOrPlacesTheText)
{
    AnnotationHost host;
    // Text mode 1 projects the text point onto the line: (20, 30) gives (20, 10), and its height
    // above the line is not used.
    const auto dimension = Linear(P(0, 0), P(30, 0), P(10, 10), 0.0, 1, P(20, 30));
    ExpectPoint(dimension->GetPointAt(3), 20, 10, "the projection of the text point");
    // Text mode -1 means the mode already stored. The text point (0, 0) is then ignored, and the
    // anchor keeps its 20 units along the line while the line moves up to y = 20.
    ASSERT_EQ(dimension->ModifyLinear(P(0, 20), P(0, 0), "31", 0.0, kPi / 2, -1, 0, 0.0), 1);
    ExpectPoint(dimension->GetPointAt(3), 20, 20, "the stored mode keeps the anchor's place along the line");
    EXPECT_EQ(*dimension->GetText(), "31");
    // An explicit mode 0 overrides the stored one, and the anchor returns to the middle, (0 + 30)
    // / 2 = 15.
    ASSERT_EQ(dimension->ModifyLinear(P(0, 20), P(0, 0), "31", 0.0, kPi / 2, 0, 0, 0.0), 1);
    ExpectPoint(dimension->GetPointAt(3), 15, 20, "mode 0 centres it");
    EXPECT_EQ(dimension->GetChildren().size(), 6u) << "the children are reused";
}

TEST(DimensionDiameter, CreateRebuildAndModify)
{
    AnnotationHost host;
    const auto dimension = MakeTree<CDR2D_Dimension>();
    // The two points are the ends of a diameter, so the radius is half their distance, 20 / 2 =
    // 10, and the centre is their middle, the origin.
    ASSERT_EQ(dimension->CreateDiameter(P(-10, 0), P(10, 0), P(0, 20), {}, "φ20", 0.0, kPi / 2, 0, 5, 5, 1, 1, 0), 1);
    EXPECT_EQ(dimension->GetDimKind(), CDR2D_Dimension::kDiameter);
    EXPECT_EQ(dimension->GetRadius(), 10.0);
    EXPECT_EQ(dimension->GetDefPointCount(), 2);
    Geo2dPoint origin;
    dimension->GetOriginPoint(&origin);
    ExpectPoint(origin, 0, 0, "the circle centre");

    tagDimAttr attr;
    dimension->GetAttributes(&attr);
    // The arrow points are at x = -10 and 10 on y = 20. Adding 8 at each end gives -18 and 18,
    // although the marks stay inside.
    attr.LeftLength = attr.RightLength = 8.0;
    dimension->ChangeAttributes(attr);
    ExpectLine(dimension->GetDimLine(), P(-18, 20), P(18, 20), "the rebuild extends the line with inside marks too");

    // The first angle turns the measured diameter itself: about the centre, (-10, 0) goes to (0,
    // -10) and (10, 0) to (0, 10). The line then runs upwards through (20, 0), and the legs, at
    // pi/2 to it, are horizontal.
    ASSERT_EQ(dimension->ModifyDiameter(P(20, 0), {}, "φ20", kPi / 2, kPi / 2, -1, 0), 1);
    ExpectPoint(dimension->GetPointAt(0), 0, -10, "p0 turned about the centre");
    ExpectPoint(dimension->GetPointAt(1), 0, 10, "p1 turned about the centre");
    ExpectPoint(dimension->GetArrowPoint(0), 20, -10, "on the line through the line point");
    EXPECT_NEAR(dimension->GetTextEntity()->GetAngle(), kPi / 2, 1e-9);
}

TEST(DimensionDiameter, ModifyKeepsTheTextDistanceFromTheStart)
{
    AnnotationHost host;
    const auto dimension = MakeTree<CDR2D_Dimension>();
    // Text mode 1 drops (-4, 30) onto the line as (-4, 20). The start arrow point is (-10, 20), so
    // the distance to keep is 6.
    ASSERT_EQ(dimension->CreateDiameter(P(-10, 0), P(10, 0), P(0, 20), P(-4, 30), "φ20", 0.0, kPi / 2, 1, 5, 5, 1, 1,
                                       0),
              1);
    ExpectPoint(dimension->GetPointAt(3), -4, 20, "6 from the start arrow point");
    // After the quarter turn the start arrow point is (-20, -10) and the line runs upwards, so 6
    // along it gives y = -10 + 6 = -4. Keeping the distance instead of the coordinates lets the
    // text follow the line as it turns.
    ASSERT_EQ(dimension->ModifyDiameter(P(-20, 0), {}, "φ20", kPi / 2, kPi / 2, -1, 0), 1);
    ExpectPoint(dimension->GetPointAt(3), -20, -4, "still 6 along the line from the start");
}

}  // namespace
