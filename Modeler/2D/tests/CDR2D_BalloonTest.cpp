// Balloons: the frames, the leader from the target to the frame with its mark, the number centred and upright,
// the target test, turns and scaling, the attributes at the drawing scale, and both stored forms.
#include "2D/CDR2D_Balloon.h"

#include "AnnotationTesting.h"
#include "2D/CDR2D_Arc.h"
#include "CDR2D_Solid.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace entitytest;
using namespace annotationtest;

namespace {

// Builds balloons from a target, a centre, a radius, a mark kind and a shape, then checks the
// child entities they make and how these follow turns, scaling and storage. An AnnotationHost has
// to exist before a balloon is made, because the constructor takes its sizes from the host at the
// current drawing scale. Balloon builds one numbered 12 and reports a failed Build without
// stopping the test. OwnedTree deletes the balloon with its children, so a child taken out by a
// test must be deleted there. The storage tests add a Store for layers and kernel.
OwnedTree<CDR2D_Balloon> Balloon(Geo2dPoint target, Geo2dPoint centre, double radius, int markKind, int shape,
                                 CDR2D_Layer* pLayer = nullptr)
{
    auto balloon = MakeTree<CDR2D_Balloon>(pLayer);
    EXPECT_EQ(balloon->Build(target, centre, radius, "12", markKind, shape), 1);
    return balloon;
}

TEST(CDR2D_Balloon, CircleWithLeaderMarkAndNumber)
{
    AnnotationHost host;
    // The centre is 13 from the target and the radius 5, so 8 remain for the leader.
    const auto balloon = Balloon(P(0, 0), P(13, 0), 5, 5, CDR2D_Balloon::kCircle);
    ExpectPoint(balloon->GetLeaderEnd(), 8, 0, "the leader ends on the circle, 8 from the target");
    EXPECT_EQ(balloon->GetLeaderAngle(), 0.0);
    const CDR2D_EntityList& children = balloon->GetChildren();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], balloon->GetFrameCircle()) << "frame, leader, mark, number";
    EXPECT_EQ(children[1]->GetType(), DR2D_TYPE_LINE);
    EXPECT_EQ(children[2]->GetType(), DR2D_TYPE_SOLID);
    EXPECT_EQ(children[3], balloon->GetNumberText());
    // Mark and number are left out of this list, which is why it holds two of the four children.
    EXPECT_EQ(balloon->GetFrameAndLeader().size(), 2u);
    // Region points belong to polygon frames; a circle has none.
    EXPECT_TRUE(balloon->GetRegionPoints().IsEmpty());

    const CDR2D_PointArray& corners = static_cast<const CDR2D_Solid&>(*children[2]).GetVertices();
    // 7.5 degrees is pi / 24, about 0.1309. The leader runs along the x axis, so the corner's own
    // angle is its angle to the leader.
    EXPECT_NEAR(std::atan2(corners[1].y, corners[1].x), 0.13089969389955, 1e-12) << "7.5 degrees off the leader";
    // The characters are 4 high, so the baseline lies half of that, 2, below the centre.
    ExpectPoint(BaselineMiddle(*balloon->GetNumberText()), 13, -2, "the number's box centred on the centre");
    EXPECT_EQ(balloon->IsTargetInside(), 0);
}

TEST(CDR2D_Balloon, TargetWithinReachHasNoLeader)
{
    AnnotationHost host;
    // The target is 3 from the centre, less than the radius, so there is no stretch for a leader
    // to cross, and without a leader there is no mark either.
    const auto balloon = Balloon(P(0, 0), P(3, 0), 5, 5, CDR2D_Balloon::kCircle);
    EXPECT_EQ(balloon->GetChildren().size(), 2u) << "the circle and the number";
    EXPECT_TRUE(balloon->GetMarkEntities().empty());
    EXPECT_EQ(balloon->IsTargetInside(), 1);
}

TEST(CDR2D_Balloon, PolygonFramesAndTheNearestCorner)
{
    AnnotationHost host;
    // Distances from the origin decide. The triangle's upper left corner is 5 left of the centre
    // and 5 * sqrt(3) / 2, about 4.33, above it. The square's and the long hexagon's corner at
    // (15, 5) is about 15.8 away. The diamond is met at its left corner, level with the centre.
    const struct {
        int shape;
        int lines;
        Geo2dPoint leaderEnd;
    } cases[] = {
        {CDR2D_Balloon::kTriangle, 3, P(15, 10 + 5 * std::sqrt(3.0) / 2)},
        {CDR2D_Balloon::kSquare, 4, P(15, 5)},
        {CDR2D_Balloon::kDiamond, 4, P(15, 10)},
        {CDR2D_Balloon::kLongHexagon, 6, P(15, 5)},
    };
    for (const auto& c : cases) {
        const auto balloon = Balloon(P(0, 0), P(20, 10), 5, 1, c.shape);
        EXPECT_EQ(balloon->GetPolygonLines().size(), std::size_t(c.lines)) << c.shape;
        EXPECT_EQ(balloon->GetRegionPoints().GetSize(), c.lines) << c.shape;
        EXPECT_EQ(balloon->GetFrameCircle(), nullptr);
        ExpectPoint(balloon->GetLeaderEnd(), c.leaderEnd.x, c.leaderEnd.y, "the corner nearest the target", 1e-9);
        // Mark kind 1 gives a single arc entity, which the cast below relies on.
        const CDR2D_EntityList marks = balloon->GetMarkEntities();
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_NEAR(static_cast<const CDR2D_Arc&>(*marks[0]).GetRadius(), 0.3, 1e-12) << "the circle mark";
    }
}

TEST(CDR2D_Balloon, TargetInsideTheFramesExtent)
{
    AnnotationHost host;
    // Circles go by distance, with the rim counted in: (3, 4) is exactly 5 away, (4, 4) about
    // 5.66. Polygons go by their bounding box, not their outline: (5, -5) is a corner of the
    // diamond's box, well off its sides, and still counts as inside. The triangle's half height of
    // 4.33 separates 4.3 from 4.4.
    const struct {
        int shape;
        Geo2dPoint target;
        int inside;
    } cases[] = {
        {CDR2D_Balloon::kCircle, P(3, 4), 1},          {CDR2D_Balloon::kCircle, P(4, 4), 0},
        {CDR2D_Balloon::kCircleToo, P(5, 0), 1},       {CDR2D_Balloon::kTriangle, P(5, 4.3), 1},
        {CDR2D_Balloon::kTriangle, P(5, 4.4), 0},      {CDR2D_Balloon::kLongHexagon, P(7.5, 5), 1},
        {CDR2D_Balloon::kSquare, P(7.5, 5), 0},        {CDR2D_Balloon::kDiamond, P(5, -5), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Balloon(c.target, P(0, 0), 5, 0, c.shape)->IsTargetInside(), c.inside)
            << c.shape << " " << c.target.x << ", " << c.target.y;
}

TEST(CDR2D_Balloon, TurnsKeepTheNumberUprightAndScaleTheSizes)
{
    AnnotationHost host;
    const auto balloon = Balloon(P(0, 0), P(13, 0), 5, 5, CDR2D_Balloon::kCircle);
    const Geo2dPoint origin = P(0, 0);
    const Geo2dVector zAxis {0, 0, 1};
    // Thirty degrees about the target carry the centre to about (11.26, 6.5) and the leader with
    // it, while the number has to stay level.
    ASSERT_EQ(balloon->Rotate(&origin, &zAxis, kPi / 6), 1);
    const CDR2D_Text* pNumber = balloon->GetNumberText();
    EXPECT_NEAR(pNumber->GetAngle(), 0.0, 1e-12);
    ExpectPoint(balloon->GetCentre(), 13 * std::cos(kPi / 6), 13 * std::sin(kPi / 6), "the centre turned", 1e-9);
    // The offset of 2 is still straight down, not turned with the balloon, because the number is
    // placed afresh about the new centre.
    ExpectPoint(BaselineMiddle(*pNumber), balloon->GetCentre().x, balloon->GetCentre().y - 2,
                "the number centred on it", 1e-9);
    EXPECT_NEAR(balloon->GetLeaderAngle(), kPi / 6, 1e-9);

    Geo2dMatrix doubling;
    // Elements 0, 5 and 10 are the diagonal of the 4 by 4 matrix, so x, y and z all double.
    doubling.m[0] = doubling.m[5] = doubling.m[10] = 2.0;
    ASSERT_EQ(balloon->Transform(doubling), 1);
    EXPECT_NEAR(balloon->GetRadius(), 10.0, 1e-9);
    // Scaling reaches the attribute block as well as the geometry: height and arrow go from 4 to
    // 8, the mark circle from 0.3 to 0.6. A later rebuild would otherwise bring back the old
    // sizes.
    EXPECT_EQ(balloon->GetAttributeBlock().PickUpStrHight, 8.0);
    EXPECT_EQ(balloon->GetAttributeBlock().PickUpArrow, 8.0);
    EXPECT_EQ(balloon->GetAttributeBlock().PickUpCircle, 0.6);
    EXPECT_EQ(balloon->GetNumberText()->GetCharHeight(), 8.0);
    // Still four, so remaking the parts leaves no earlier ones behind.
    EXPECT_EQ(balloon->GetChildren().size(), 4u);
}

TEST(CDR2D_Balloon, AttributesAtTheDrawingScaleAndFromTheModel)
{
    AnnotationHost host;
    // Set before the balloon is made, since the constructor multiplies by it: 4 * 20 = 80 in the
    // block. GetAttributes divides again and SetAttributes multiplies, so callers deal in unscaled
    // sizes.
    host.m_dScale = 20.0;
    host.m_balloon.PickUpShiftJis = 0;
    const auto balloon = MakeTree<CDR2D_Balloon>();
    EXPECT_EQ(balloon->GetAttributeBlock().PickUpStrHight, 80.0);
    tagBalloonAttr attr;
    balloon->GetAttributes(&attr);
    EXPECT_EQ(attr.PickUpStrHight, 4.0);
    EXPECT_EQ(attr.PickUpShiftJis, 0);
    // Goes in as 2.5, is held as 50 and comes back as 2.5, exact in binary.
    attr.PickUpArrow = 2.5;
    balloon->SetAttributes(attr);
    tagBalloonAttr again;
    balloon->GetAttributes(&again);
    EXPECT_EQ(again.PickUpArrow, 2.5);
    EXPECT_EQ(again.PickUpStrHight, 4.0);

    host.m_balloonSettings.radius = 3.0;
    host.m_balloonSettings.lineWidth = 4;
    // A global that the constructor reads. It is put back right after the construction, as
    // balloons made later would otherwise take their sizes this way too.
    g_bDrawingFromModel = 1;
    const auto generated = MakeTree<CDR2D_Balloon>();
    g_bDrawingFromModel = 0;
    // In this mode the height and width of the characters come from the balloon radius, 3 * 20 =
    // 60, and not from the height attribute.
    EXPECT_EQ(generated->GetAttributeBlock().PickUpStrHight, 60.0);
    EXPECT_EQ(generated->GetAttributeBlock().PickUpStrWidth, 60.0);
    EXPECT_EQ(generated->GetAttributeBlock().PickUpStrPitch, 0.0);
    EXPECT_EQ(generated->GetPenWidth(), 4);
}

TEST(CDR2D_Balloon, RecordOfACircleBalloon)
{
    AnnotationHost host;
    Store store;
    const auto balloon = Balloon(P(0, 0), P(13, 0), 5, 5, CDR2D_Balloon::kCircle, store.pLayer3);
    const Bytes prefix = Prefix(1, 3, 0x00FF00, 1, 0);
    // The leader is stored as a polyline with two end records, the first with mark kind 5 for the
    // target's end and the second with kind 0 for the frame's end, followed by the point count 2
    // and the points (0, 0) and (8, 0).
    const Bytes polyline = Cat({prefix, CurveHeader(0x00FF00), B({0}), Record(266, Cat({prefix, B({5}), Doubles({0, 0, 0, 4})})),
                                Record(266, Cat({prefix, B({0}), Doubles({0, 0, 0, 50})})), Le32(2),
                                Doubles({0, 0, 8, 0})});
    // Taken from the text entity itself, so this test fixes where the number stands in the body
    // and not how a text is written.
    const Bytes number = RecordBody(*balloon->GetNumberText(), &store.kernel);
    const Bytes body = RecordBody(*balloon, &store.kernel);
    // The frame circle has no record of its own: centre and radius, 13, 0 and 5, are enough for
    // the reader to make it again.
    EXPECT_EQ(body, Cat({prefix, B({0}), Doubles({13, 0, 5}), Record(263, polyline), Le32(0), Record(262, number)}));

    const auto read = MakeTree<CDR2D_Balloon>();
    ReadRecord(265, body, *read, &store.kernel);
    EXPECT_EQ(read->GetLayer(), store.pLayer3);
    // The body has no field for the target, so it has to be recovered from the leader's first
    // point.
    ExpectPoint(read->GetTargetPoint(), 0, 0, "the target is the leader's start");
    ExpectPoint(read->GetLeaderEnd(), 8, 0, "the leader's end as stored");
    EXPECT_EQ(read->GetNumber(), "12");
    EXPECT_EQ(read->GetChildren().size(), 4u);
    EXPECT_EQ(read->GetChildren().back(), read->GetNumberText());

    // A leader of other than two points drops the balloon's children.
    const Bytes threePoints = Cat({prefix, B({0}), Doubles({13, 0, 5}),
                                   Record(263, Cat({prefix, CurveHeader(0x00FF00), B({0}),
                                                    Record(266, Cat({prefix, B({0}), Doubles({0, 0, 0, 50})})),
                                                    Record(266, Cat({prefix, B({0}), Doubles({0, 0, 0, 50})})),
                                                    Le32(3), Doubles({0, 0, 4, 0, 8, 0})})),
                                   Le32(0), Record(262, number)});
    const auto dropped = MakeTree<CDR2D_Balloon>();
    ReadRecord(265, threePoints, *dropped, &store.kernel);
    EXPECT_TRUE(dropped->GetChildren().empty());

    // A balloon without its number writes no text, and reads back without one.
    CDR2D_Entity* pNumber = balloon->GetNumberText();
    // RemoveChild only detaches the entity. The tree no longer reaches it, so it is deleted here.
    balloon->RemoveChild(pNumber);
    delete pNumber;
    const Bytes withoutNumber = RecordBody(*balloon, &store.kernel);
    // The missing number takes its six header bytes and its body off the end, and nothing is
    // written in its place.
    EXPECT_EQ(withoutNumber, Bytes(body.begin(), body.end() - 6 - std::ptrdiff_t(number.size())));
    const auto numberless = MakeTree<CDR2D_Balloon>();
    ReadRecord(265, withoutNumber, *numberless, &store.kernel);
    EXPECT_EQ(numberless->GetNumberText(), nullptr);
    // Circle, leader and mark.
    EXPECT_EQ(numberless->GetChildren().size(), 3u);
}

TEST(CDR2D_Balloon, NativeFormWithRoles)
{
    AnnotationHost host;
    Store store;
    // Mark kind 4 is made of three entities, which tests that several children can share one role.
    const auto balloon = Balloon(P(0, 0), P(20, 10), 5, 4, CDR2D_Balloon::kSquare, store.pLayer3);
    const Bytes bytes = NativeForm(*balloon, &store.kernel);
    const auto read = MakeTree<CDR2D_Balloon>();
    ReadNative(Bytes(bytes.begin() + 4, bytes.end()), *read, &store.kernel);
    EXPECT_EQ(read->GetPolygonLines().size(), 4u);
    EXPECT_EQ(read->GetMarkEntities().size(), 3u);
    // Just the leader, because a polygon's sides are listed by GetPolygonLines.
    EXPECT_EQ(read->GetFrameAndLeader().size(), 1u);
    ASSERT_NE(read->GetNumberText(), nullptr);
    EXPECT_EQ(read->GetRegionPoints().GetSize(), 4);
    EXPECT_EQ(read->GetShape(), CDR2D_Balloon::kSquare);
    // Writing the balloon again gives the same bytes, so nothing that the form holds is lost or
    // reordered in reading.
    EXPECT_EQ(NativeForm(*read, &store.kernel), bytes);

    const auto circle = Balloon(P(0, 0), P(13, 0), 5, 0, CDR2D_Balloon::kCircle, store.pLayer3);
    const auto readCircle = MakeTree<CDR2D_Balloon>();
    const Bytes circleBytes = NativeForm(*circle, &store.kernel);
    ReadNative(Bytes(circleBytes.begin() + 4, circleBytes.end()), *readCircle, &store.kernel);
    // The circle does come back as an entity in this list, but the balloon no longer knows it as
    // its frame circle, so code that works on a balloon read this way cannot count on that
    // pointer.
    EXPECT_EQ(readCircle->GetFrameAndLeader().size(), 2u);
    EXPECT_EQ(readCircle->GetFrameCircle(), nullptr) << "the frame circle is not stored";
}

}  // namespace
