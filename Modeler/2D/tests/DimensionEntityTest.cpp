// The dimension entity: attributes at the drawing scale, mark placement, the leg operations, rotations (the
// angular reflection exchanging its ends, texts turned to read upright), transformations, copies sharing or
// owning their children, and the live flag.
#include "2D/CDR2D_Dimension.h"

#include "AnnotationTesting.h"
#include "2D/CDR2D_Line.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <memory>

using namespace entitytest;
using namespace annotationtest;

namespace {

// The start mark is kind 5 and the end mark kind 1, so a test can tell whether the two ends
// changed places. The arrow points are (0, 10) and (30, 10), and the text is centred at (15, 10).
OwnedTree<CDR2D_Dimension> Linear()
{
    auto dimension = MakeTree<CDR2D_Dimension>();
    EXPECT_EQ(dimension->CreateLinear(P(0, 0), P(30, 0), P(10, 10), {}, "30", 0.0, kPi / 2, 0, 5, 1, 1, 1, 0), 1);
    return dimension;
}

// The ends differ in two ways: mark kinds 5 and 1, and a leg drawn at the start but not at the
// end. The arc runs from 0 to 90 degrees with radius sqrt(800).
OwnedTree<CDR2D_Dimension> Angular()
{
    auto dimension = MakeTree<CDR2D_Dimension>();
    EXPECT_EQ(dimension->CreateAngular(P(0, 0), P(10, 0), P(0, 10), P(20, 20), {}, "90", 0, 0, 5, 1, 1, 0, 0), 1);
    return dimension;
}

TEST(DimensionEntity, AttributesAreHeldAtTheDrawingScale)
{
    AnnotationHost host;
    // The scale has to be set before the dimension is made, because the constructor takes the
    // settings and multiplies the lengths by it: a text height of 4 becomes 200 and a pitch of 10
    // becomes 500.
    host.m_dScale = 50.0;
    host.m_dimension.ShiftJis = 0;
    const auto dimension = MakeTree<CDR2D_Dimension>();
    EXPECT_EQ(dimension->GetAttributeBlock().StrHeight, 200.0);
    EXPECT_EQ(dimension->GetAttributeBlock().DimPitch, 500.0);
    EXPECT_EQ(dimension->GetAttributeBlock().MarkSlant, 1.414214 * 50);
    EXPECT_EQ(dimension->GetDimKind(), CDR2D_Dimension::kUnbuilt);
    tagDimAttr attr;
    // GetAttributes goes back to paper lengths, 200 / 50 = 4, and SetAttributes multiplies again,
    // 3 * 50 = 150. The attribute block itself holds drawing units, so the two forms must not be
    // mixed.
    dimension->GetAttributes(&attr);
    EXPECT_EQ(attr.StrHeight, 4.0);
    EXPECT_EQ(attr.Font, "ＭＳ 明朝");
    EXPECT_EQ(attr.ShiftJis, 0) << "from the current settings";
    attr.MarkArrow = 3.0;
    dimension->SetAttributes(attr);
    EXPECT_EQ(dimension->GetAttributeBlock().MarkArrow, 150.0);
}

TEST(DimensionEntity, MarkPlaceIsDecidedOnce)
{
    AnnotationHost host;
    const struct {
        double apart;
        int place;
    } cases[] = {{10.0, 1}, {8.0, 2}, {7.0, 2}};   // two filled arrows of 4 need more than 8
    // The comparison is strict: at exactly 8 apart the two arrows would fill the whole line, and
    // they go outside. The other arrow point is left at its starting place, the origin.
    for (const auto& c : cases) {
        const auto dimension = MakeTree<CDR2D_Dimension>();
        dimension->SetArrowPoint(1, P(c.apart, 0));
        dimension->DecideMarkPlace();
        EXPECT_EQ(dimension->GetMarkPlace(), c.place) << c.apart;
        // Moves the arrow point to 100 when the place was 1 and to 10 when it was 2. At 10 a fresh
        // dimension chooses 1, so a place that remains 2 shows that an earlier decision is kept.
        dimension->SetArrowPoint(1, P(100 - 90 * (c.place - 1), 0));
        dimension->DecideMarkPlace();
        EXPECT_EQ(dimension->GetMarkPlace(), c.place) << "a second call leaves it";
    }
}

TEST(DimensionEntity, LegsOfNoLengthAreNotDrawn)
{
    AnnotationHost host;
    const auto dimension = MakeTree<CDR2D_Dimension>();
    // Top point and leg point coincide, so no line is made and the start's leg flag reads 0
    // afterwards.
    dimension->SetTopPoint(0, P(1, 1));
    dimension->SetLegPoint(0, P(1, 1));
    dimension->CreateStartLeg();
    EXPECT_TRUE(dimension->GetChildren().empty());
    EXPECT_EQ(dimension->GetAttributeBlock().StartPickLine, 0);

    dimension->SetTopPoint(1, P(5, 9));
    dimension->SetLegPoint(1, P(5, 1));
    dimension->CreateEndLeg();
    ASSERT_NE(dimension->GetEndLeg(), nullptr);
    // The leg point is moved onto the top point at (5, 9). The update then removes the existing
    // line from the children and clears the role pointer, so neither is left referring to it.
    dimension->SetLegPoint(1, P(5, 9));
    dimension->UpdateEndLeg();
    EXPECT_EQ(dimension->GetEndLeg(), nullptr) << "a leg that lost its length goes";
    EXPECT_TRUE(dimension->GetChildren().empty());
}

TEST(DimensionEntity, ReflectionExchangesTheEndsOfAnAngularDimensionOnly)
{
    AnnotationHost host;
    const Geo2dPoint centre = P(0, 0);
    const Geo2dVector xAxis {1, 0, 0};

    const auto angular = Angular();
    // Leg and marks are noted before the turn so that they can be compared by identity. The
    // reflection hands the same entities over to the other end and does not build new ones.
    CDR2D_Entity* pStartLeg = angular->GetStartLeg();
    const CDR2D_EntityList startMarks = angular->GetStartMarks();
    // Half a turn about the x axis maps (x, y) to (x, -y), which reverses the sense of rotation.
    // The arc must still run counter-clockwise from first to second, so the ends trade places: the
    // legs now lie at 3pi/2 and 0, and the arc goes from the first of these to the second.
    ASSERT_EQ(angular->Rotate(&centre, &xAxis, kPi), 1);
    EXPECT_EQ(angular->GetAttributeBlock().StartMarkType, 1);
    EXPECT_EQ(angular->GetAttributeBlock().EndMarkType, 5);
    EXPECT_EQ(angular->GetAttributeBlock().StartPickLine, 0);
    EXPECT_EQ(angular->GetEndLeg(), pStartLeg);
    EXPECT_EQ(angular->GetEndMarks(), startMarks);
    ExpectPoint(angular->GetPointAt(0), 0, -10, "definition point 0 is the old point 4, mirrored", 1e-9);
    ExpectPoint(angular->GetPointAt(4), 10, 0, "and 4 the old 0, mirrored", 1e-9);
    EXPECT_NEAR(angular->GetSecondAngle(), 3 * kPi / 2, 1e-9);
    EXPECT_NEAR(angular->GetLegDirection(), 0.0, 1e-9);

    const auto linear = Linear();
    // A linear dimension has no such sense of rotation to keep. Its start mark remains kind 5, and
    // the start arrow point (0, 10) goes to (0, -10).
    ASSERT_EQ(linear->Rotate(&centre, &xAxis, kPi), 1);
    EXPECT_EQ(linear->GetAttributeBlock().StartMarkType, 5);
    ExpectPoint(linear->GetArrowPoint(0), 0, -10, "the start stays the start", 1e-9);
}

TEST(DimensionEntity, TurnedTextsReadUpright)
{
    AnnotationHost host;
    const Geo2dPoint centre = P(15, 10);
    const Geo2dVector zAxis {0, 0, 1};
    // The text starts at angle 0. Turns of pi and 3pi/2 would leave it upside down or reading
    // downwards, so it gets another half turn, to 0 and pi/2. Turns of pi/4 and pi/2 are readable
    // as they are.
    const struct {
        double turn;
        double textAngle;
    } cases[] = {{kPi, 0.0}, {kPi / 2, kPi / 2}, {3 * kPi / 2, kPi / 2}, {kPi / 4, kPi / 4}};
    for (const auto& c : cases) {
        const auto dimension = Linear();
        ASSERT_EQ(dimension->Rotate(&centre, &zAxis, c.turn), 1);
        // Adding 1e-9 before normalizing stops a result a hair below 0 from wrapping to nearly
        // 2pi, which would fail against an expected 0.
        EXPECT_NEAR(Normalized(dimension->GetTextEntity()->GetAngle() + 1e-9) - 1e-9, c.textAngle, 1e-9) << c.turn;
        // The dimension's own direction follows the full turn even where the text was flipped.
        EXPECT_NEAR(Normalized(dimension->GetFirstAngle()), Normalized(c.turn), 1e-9) << c.turn;
    }
    const auto dimension = Linear();
    // The centre (15, 10) is the middle of the text, so neither the turn nor the extra flip may
    // shift it.
    dimension->Rotate(&centre, &zAxis, kPi);
    ExpectPoint(BaselineMiddle(*dimension->GetTextEntity()), 15, 10, "the text keeps its place on the line", 1e-9);

    const auto angular = Angular();
    const double offset = angular->GetAttributeBlock().StrOffset;
    // The text goes from 7pi/4 to 3pi/4, which is upside down, and is flipped back to 7pi/4. A
    // flip reverses the text's up direction, so the stored offset must change sign to keep the
    // text on the same side of the arc.
    angular->Rotate(&centre, &zAxis, kPi);
    EXPECT_NEAR(Normalized(angular->GetTextEntity()->GetAngle()), 7 * kPi / 4, 1e-9) << "turned at 3pi/4, read at -pi/4";
    EXPECT_EQ(angular->GetAttributeBlock().StrOffset, -offset);
}

TEST(DimensionEntity, MoveAndTransform)
{
    AnnotationHost host;
    const auto dimension = Linear();
    const Geo2dVector offset {5, -5, 0};
    dimension->Move(&offset);
    ExpectPoint(dimension->GetPointAt(0), 5, -5, "moved");
    ExpectPoint(StartOf(*dimension->GetDimLine()), 5, 5, "the children moved with it");

    Geo2dMatrix doubling;
    // Scales all three axes by 2 about the origin. Lengths held in the attribute block grow along
    // with the geometry: text height and arrow go from 4 to 8, and the anchor moves from (20, 20)
    // to (40, 40).
    doubling.m[0] = doubling.m[5] = doubling.m[10] = 2.0;
    const auto angular = Angular();
    angular->Transform(doubling);
    EXPECT_NEAR(angular->GetRadius(), 2 * std::sqrt(800.0), 1e-9);
    EXPECT_EQ(angular->GetAttributeBlock().StrHeight, 8.0);
    EXPECT_EQ(angular->GetAttributeBlock().MarkArrow, 8.0);
    ExpectPoint(angular->GetPointAt(3), 40, 40, "the anchor", 1e-9);
}

TEST(DimensionEntity, CopiesShareOrOwnTheirChildren)
{
    AnnotationHost host;
    const auto dimension = Linear();
    // A width other than the current one, so the copies can be told apart: the clone comes back
    // with 1, the deep copy with 4.
    dimension->SetPenWidth(4);
    host.m_dScale = 1.0;

    // The clone owns nothing it shares.
    std::unique_ptr<CDR2D_Dimension> clone(static_cast<CDR2D_Dimension*>(dimension->Clone()));
    // The lists hold equal pointers, so the clone must not delete what is in them. That is why it
    // sits in a plain unique_ptr, while the deep copy below is held as an owned tree.
    EXPECT_EQ(clone->GetChildren(), dimension->GetChildren()) << "the very same children";
    EXPECT_EQ(clone->GetTextEntity(), dimension->GetTextEntity());
    EXPECT_EQ(clone->IsLive(), 0);
    EXPECT_EQ(clone->GetPenWidth(), 1) << "a clone takes the current pen width";
    ExpectPoint(clone->GetPointAt(2), 10, 10, "fields copied");

    OwnedTree<CDR2D_Dimension> copy(static_cast<CDR2D_Dimension*>(dimension->DeepCopy()));
    ASSERT_EQ(copy->GetChildren().size(), dimension->GetChildren().size());
    for (std::size_t i = 0; i < copy->GetChildren().size(); ++i)
        EXPECT_NE(copy->GetChildren()[i], dimension->GetChildren()[i]) << i;
    ASSERT_NE(copy->GetTextEntity(), nullptr);
    EXPECT_NE(copy->GetTextEntity(), dimension->GetTextEntity());
    EXPECT_EQ(copy->GetTextEntity()->GetOwnerGroup(), copy.get());
    // The children follow the order of creation, marks, text, line, legs, which puts the dimension
    // line at index 3. The role pointers of a deep copy must lead to its own children and not to
    // those of the source.
    EXPECT_EQ(copy->GetDimLine(), copy->GetChildren()[3]) << "roles mapped to the copies";
    EXPECT_EQ(copy->GetStartMarks().size(), 1u);
    EXPECT_EQ(copy->GetPenWidth(), 4);
    EXPECT_EQ(copy->GetDimLine()->GetPenWidth(), 4);

    for (CDR2D_Entity* pChild : dimension->GetChildren()) pChild->SetOwnerGroup(dimension.get());
    // On a dimension with children the call reaches the children and leaves the dimension's own
    // flag alone.
    dimension->SetLive(0);
    EXPECT_EQ(dimension->IsLive(), 1) << "its own flag stays";
    for (CDR2D_Entity* pChild : dimension->GetChildren()) EXPECT_EQ(pChild->IsLive(), 0);
}

// A copy answers live in a store as a dimension read into it does, and keeps its flag when it leaves as that
// one does.
TEST(DimensionEntity, CopyAddedToAStoreIsLive)
{
    // Member pointers let both ways of copying run through the same steps. They differ in who owns
    // the children, which matters again at the end of the loop.
    const struct {
        const char* what;
        CDR2D_Entity* (CDR2D_Dimension::*copy)() const;
    } cases[] = {
        {"clone", &CDR2D_Dimension::Clone},
        {"deep copy", &CDR2D_Dimension::DeepCopy},
    };
    for (const auto& c : cases) {
        AnnotationHost host;
        Store store;
        const auto dimension = Linear();
        dimension->SetLayer(store.pLayer0);
        auto* pCopy = static_cast<CDR2D_Dimension*>(((*dimension).*c.copy)());
        ASSERT_EQ(pCopy->IsLive(), 0) << c.what;
        // The copy starts out not live. Adding it to the kernel sets its own flag and those of its
        // children, and removing it clears the children's flags alone.
        pCopy->AddToKernel(&store.kernel, 1);
        EXPECT_EQ(pCopy->IsLive(), 1) << c.what;
        for (CDR2D_Entity* pChild : pCopy->GetChildren()) EXPECT_EQ(pChild->IsLive(), 1) << c.what;
        pCopy->RemoveFromKernel(&store.kernel, 1);
        EXPECT_EQ(pCopy->IsLive(), 1) << c.what << ": its own flag stays";
        for (CDR2D_Entity* pChild : pCopy->GetChildren()) EXPECT_EQ(pChild->IsLive(), 0) << c.what;
        // A deep copy owns its children, so they are deleted before it. A clone's children still
        // belong to the original, whose owned tree frees them at the end of the pass, and deleting
        // them here would free them twice.
        if (c.copy == &CDR2D_Dimension::DeepCopy) pCopy->DeleteChildren();
        delete pCopy;
    }
}

}  // namespace
