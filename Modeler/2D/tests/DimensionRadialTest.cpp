// Radius, round and chamfer dimensions: the line from inside or outside the arc, its one mark, the text along it
// and the line reaching a text placed beyond its start; their rebuilds and modifies.
#include "2D/CDR2D_Dimension.h"

#include "AnnotationTesting.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

using namespace entitytest;
using namespace annotationtest;

namespace {

void ExpectLine(const CDR2D_Entity* pLine, Geo2dPoint start, Geo2dPoint end, const std::string& what)
{
    // A failed assertion leaves this helper but not the test that called it. It keeps a missing
    // line from being dereferenced below.
    ASSERT_NE(pLine, nullptr) << what;
    ExpectPoint(StartOf(*pLine), start.x, start.y, what + " start", 1e-9);
    ExpectPoint(EndOf(*pLine), end.x, end.y, what + " end", 1e-9);
}

TEST(DimensionRadius, LineFromInsideOrOutsideTheArc)
{
    AnnotationHost host;
    // The line point decides the side by its distance from the centre: (4, 3) is 5 away and inside
    // the radius of 10, while (15, 2) is beyond it. An outside point is dropped onto the line
    // through the centre and the arc point, so (15, 2) starts the line at (15, 0).
    const struct {
        const char* what;
        Geo2dPoint linePoint;
        Geo2dPoint lineStart;
        double firstAngle, markAngle;
    } cases[] = {
        {"line point inside: centre to arc, arrow pointing out", P(4, 3), P(0, 0), 0.0, kPi},
        {"line point beyond the arc: from outside, arrow pointing in", P(15, 2), P(15, 0), kPi, 2 * kPi},
    };
    for (const auto& c : cases) {
        const auto dimension = MakeTree<CDR2D_Dimension>();
        ASSERT_EQ(dimension->CreateRadius(P(0, 0), P(10, 0), c.linePoint, {}, "R10", 0, 5, 0), 1) << c.what;
        EXPECT_EQ(dimension->GetDimKind(), CDR2D_Dimension::kRadius);
        EXPECT_EQ(dimension->GetRadius(), 10.0);
        EXPECT_NEAR(dimension->GetFirstAngle(), c.firstAngle, 1e-12) << c.what;
        // The mark angle is the first angle plus pi and is not reduced, so the outside case gives
        // 2 pi and not 0. It is the direction from the tip towards the body of the arrow.
        EXPECT_NEAR(dimension->GetMarkAngle(1), c.markAngle, 1e-12) << c.what;
        ExpectLine(dimension->GetDimLine(), c.lineStart, P(10, 0), c.what);
        EXPECT_TRUE(dimension->GetStartMarks().empty()) << c.what;
        ASSERT_EQ(dimension->GetEndMarks().size(), 1u) << c.what;
        EXPECT_EQ(dimension->GetStartLeg(), nullptr);
        EXPECT_EQ(dimension->GetEndLeg(), nullptr);
        const tagDimAttr& attr = dimension->GetAttributeBlock();
        EXPECT_EQ(attr.TopDistance + attr.LegDistance + attr.LeftLength + attr.RightLength, 0.0) << c.what;
    }
}

TEST(DimensionRadius, TextBeyondTheCentrePullsTheLineOut)
{
    AnnotationHost host;
    const auto beyondCentre = MakeTree<CDR2D_Dimension>();
    ASSERT_EQ(beyondCentre->CreateRadius(P(0, 0), P(10, 0), P(4, 3), P(-10, 5), "R10", 1, 5, 0), 1);
    // The text point (-10, 5) drops onto the line at x = -10. The text is 3 wide, so its far end
    // lies 1.5 further out, at -11.5.
    ExpectLine(beyondCentre->GetDimLine(), P(-11.5, 0), P(10, 0), "to the far end of the text");
    const auto beyondArc = MakeTree<CDR2D_Dimension>();
    ASSERT_EQ(beyondArc->CreateRadius(P(0, 0), P(10, 0), P(4, 3), P(20, 5), "R10", 1, 5, 0), 1);
    ExpectLine(beyondArc->GetDimLine(), P(0, 0), P(10, 0), "a text beyond the arc leaves the line");
}

TEST(DimensionRadius, RebuildAndModify)
{
    AnnotationHost host;
    const auto dimension = MakeTree<CDR2D_Dimension>();
    ASSERT_EQ(dimension->CreateRadius(P(0, 0), P(10, 0), P(4, 3), {}, "R10", 0, 5, 0), 1);
    tagDimAttr attr;
    dimension->GetAttributes(&attr);
    attr.EndMarkType = 2;
    attr.StrHeight = 6;
    // Changing the attributes must rebuild the existing entities, not just store the values: the
    // solid gives way to a dot and the text takes its new height.
    dimension->ChangeAttributes(attr);
    EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_DOT), 1);
    EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_SOLID), 0);
    EXPECT_EQ(dimension->GetTextEntity()->GetCharHeight(), 6.0);
    EXPECT_EQ(dimension->GetChildren().back()->GetType(), DR2D_TYPE_DOT) << "the radius rebuild makes its mark last";

    ASSERT_EQ(dimension->ModifyRadius(P(15, 2), {}, "R10", -1, 0), 1);
    ExpectLine(dimension->GetDimLine(), P(15, 0), P(10, 0), "the line now from outside");
    EXPECT_NEAR(dimension->GetFirstAngle(), kPi, 1e-12);
    // The modify replaces the mark, text and line. Entities kept from before would raise the count
    // above three.
    EXPECT_EQ(dimension->GetChildren().size(), 3u) << "mark, text, line";
}

TEST(DimensionRound, CreateAndModifyTurnAboutTheCentre)
{
    AnnotationHost host;
    const auto dimension = MakeTree<CDR2D_Dimension>();
    ASSERT_EQ(dimension->CreateRound(P(0, 0), P(10, 0), P(20, 0), {}, "R10", 0.0, 0, 5, 0), 1);
    EXPECT_EQ(dimension->GetDimKind(), CDR2D_Dimension::kRound);
    ExpectPoint(dimension->GetArrowPoint(0), 10, 0, "the mark on the arc point");
    ASSERT_EQ(dimension->GetStartMarks().size(), 1u);
    // Half the text width of 3 is added to the line point at 20, giving a text centre of 21.5. The
    // line then runs on to the far end at 23.
    ExpectPoint(dimension->GetPointAt(3), 21.5, 0, "the text just beyond the line point");
    ExpectLine(dimension->GetDimLine(), P(0, 0), P(23, 0), "from the centre to the text's far end");

    ASSERT_EQ(dimension->ModifyRound(P(0, 20), {}, "R10", -1, 0), 1);
    // The new line point lies a quarter turn from the old one. The arc point keeps its distance of
    // 10 from the centre and so moves from (10, 0) to (0, 10).
    ExpectPoint(dimension->GetArrowPoint(0), 0, 10, "the mark point turned about the centre");
    ExpectPoint(dimension->GetPointAt(1), 0, 10, "and the arc point with it");
    // After a modify the text is centred on the line point itself, so the line ends at 20 + 1.5,
    // not at 23 as it did after creation.
    ExpectLine(dimension->GetDimLine(), P(0, 0), P(0, 21.5), "to the text, centred on the line point");
}

TEST(DimensionChamfer, TextAlongTheLeaderEndsAtTheEndPoint)
{
    AnnotationHost host;
    const auto dimension = MakeTree<CDR2D_Dimension>();
    ASSERT_EQ(dimension->CreateChamfer(P(0, 0), P(10, 10), {}, "C2", 0, 5), 1);
    EXPECT_EQ(dimension->GetDimKind(), CDR2D_Dimension::kChamfer);
    const CDR2D_Text* pText = dimension->GetTextEntity();
    EXPECT_NEAR(pText->GetAngle(), kPi / 4, 1e-9);
    // The text runs along the leader at 45 degrees and is placed back from the end point by its
    // own width, so the end of its baseline is fixed, not its start.
    ExpectPoint(*pText->GetBaselineEnd(), 10, 10, "the text ends at the end point", 1e-9);
    ExpectPoint(dimension->GetArrowPoint(0), 0, 0, "the mark at the chamfer point");
    EXPECT_NEAR(dimension->GetMarkAngle(0), kPi / 4, 1e-12);
    ExpectLine(dimension->GetDimLine(), P(0, 0), P(10, 10), "the leader");

    ASSERT_EQ(dimension->ModifyChamfer(P(20, 0), {}, "C2", -1), 1);
    // The foot of (20, 0) on the line y = x is (10, 10), which happens to be the old end, so the
    // leader stays as it was.
    ExpectPoint(dimension->GetPointAt(1), 10, 10, "the line point's foot on the old leader");
    ExpectLine(dimension->GetDimLine(), P(0, 0), P(10, 10), "the leader keeps its direction");

    // This point already lies on the leader, so it is its own foot and the leader grows to reach
    // it.
    ASSERT_EQ(dimension->ModifyChamfer(P(20, 20), {}, "C2", -1), 1);
    ExpectLine(dimension->GetDimLine(), P(0, 0), P(20, 20), "and only its length changes");
}

}  // namespace
