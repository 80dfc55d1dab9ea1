// Continuous and parallel dimensions: linear members on one line or stacked at the pitch on the line point's
// side, their mark kinds at the outer ends and the joints, the modify builders and the attribute change.
#include "2D/CDR2D_Dimension.h"

#include "AnnotationTesting.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace entitytest;
using namespace annotationtest;

namespace {

// Order matters: the first and last points become the chain's outer ends, and those between them
// become joints.
CDR2D_PointArray Points(std::initializer_list<Geo2dPoint> points)
{
    CDR2D_PointArray array;
    for (const Geo2dPoint& point : points) array.Add(point);
    return array;
}

// Gives "10", "20" and so on, so a text read back tells which member it belongs to. A chain of k
// points needs k - 1 of them.
CDR2D_PtrArray Texts(int n)
{
    CDR2D_PtrArray texts;
    for (int i = 0; i < n; ++i) texts.Add(std::to_string(10 * (i + 1)));
    return texts;
}

// Picks the child dimensions in child order, so index 0 is the member at the first point. The
// pointers are borrowed from the chain, so the list is taken afresh after an operation that lays
// the members out again.
std::vector<const CDR2D_Dimension*> Members(const CDR2D_Dimension& chain)
{
    std::vector<const CDR2D_Dimension*> members;
    for (const CDR2D_Entity* pChild : chain.GetChildren())
        if (pChild->GetType() == DR2D_TYPE_DIMENSION) members.push_back(static_cast<const CDR2D_Dimension*>(pChild));
    return members;
}

TEST(DimensionChain, ContinuousMembersShareOneLine)
{
    AnnotationHost host;
    const auto chain = MakeTree<CDR2D_Dimension>();
    const CDR2D_PointArray points = Points({P(0, 0), P(10, 0), P(30, 0)});
    const CDR2D_PtrArray texts = Texts(2);
    // The line runs at angle 0 through (0, 10) and the legs stand at pi/2, so each arrow point
    // keeps the x of its measured point and takes y = 10.
    ASSERT_EQ(chain->CreateContinuous(&points, P(0, 10), &texts, 0.0, kPi / 2, 5, 5, 5, 1, 1, 1), 1);
    EXPECT_EQ(chain->GetDimKind(), CDR2D_Dimension::kContinuous);
    // A continuous chain counts its points here: 3 for two members. The parallel builder reports 2
    // for the same three points.
    EXPECT_EQ(chain->GetInnerCount(), 3);
    // The chain's own definition points are the first point, the last point and the line point.
    // The joint at (10, 0) is not among them and is read through GetChainPoints.
    ExpectPoint(chain->GetPointAt(0), 0, 0, "definition point 0");
    ExpectPoint(chain->GetPointAt(1), 30, 0, "definition point 1");
    ExpectPoint(chain->GetPointAt(2), 0, 10, "definition point 2");
    const auto members = Members(*chain);
    ASSERT_EQ(members.size(), 2u);
    ExpectPoint(members[0]->GetArrowPoint(0), 0, 10, "first member from p0");
    ExpectPoint(members[0]->GetArrowPoint(1), 10, 10, "to p1");
    ExpectPoint(members[1]->GetArrowPoint(0), 10, 10, "second member from p1");
    ExpectPoint(members[1]->GetArrowPoint(1), 30, 10, "to p2, on the same line");
    // The text entities belong to the members, so the chain has none of its own, while GetText
    // still answers with a string.
    EXPECT_EQ(chain->GetTextEntity(), nullptr);
    EXPECT_EQ(*chain->GetText(), "10") << "the first member's text";

    CDR2D_PtrArray read;
    chain->GetTexts(&read);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read.GetAt(1), "20");
    CDR2D_PointArray chainPoints;
    // Returns the full row of points, joints included, in the order given at creation.
    chain->GetChainPoints(&chainPoints);
    ASSERT_EQ(chainPoints.GetSize(), 3);
    ExpectPoint(chainPoints[1], 10, 0, "the joint");
    ExpectPoint(chainPoints[2], 30, 0, "the last point");
}

TEST(DimensionChain, OuterEndsAndJointsTakeTheirMarkKinds)
{
    AnnotationHost host;
    // The builder below gets the kinds 1, 3 and 6 for the start, the end and the joints. With two
    // members the joint at (10, 0) is the end of one and the start of the next, so both carry 6
    // there. A single member has no joint, and 6 does not appear.
    const struct {
        const char* what;
        CDR2D_PointArray points;
        std::vector<std::pair<int, int>> kinds;
    } cases[] = {
        {"two members", Points({P(0, 0), P(10, 0), P(30, 0)}), {{1, 6}, {6, 3}}},
        {"one member takes both outer kinds", Points({P(0, 0), P(30, 0)}), {{1, 3}}},
    };
    for (const auto& c : cases) {
        const auto chain = MakeTree<CDR2D_Dimension>();
        const CDR2D_PtrArray texts = Texts(c.points.GetSize() - 1);
        ASSERT_EQ(chain->CreateContinuous(&c.points, P(0, 10), &texts, 0.0, kPi / 2, 1, 3, 6, 1, 1, 1), 1) << c.what;
        const auto members = Members(*chain);
        ASSERT_EQ(members.size(), c.kinds.size()) << c.what;
        for (std::size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i]->GetAttributeBlock().StartMarkType, c.kinds[i].first) << c.what << " member " << i;
            EXPECT_EQ(members[i]->GetAttributeBlock().EndMarkType, c.kinds[i].second) << c.what << " member " << i;
        }
    }
}

TEST(DimensionChain, ParallelMembersStackOnTheLinePointsSide)
{
    AnnotationHost host;
    const CDR2D_PointArray points = Points({P(0, 0), P(10, 0), P(30, 0)});
    const CDR2D_PtrArray texts = Texts(2);
    // The first member lies on the line point and the second one pitch farther out on the same
    // side. The pitch of 10 is a paper length: at scale 1 the second line is at 10 + 10 = 20, or
    // at -10 - 10 = -20 below, and at scale 10 it is at 10 + 10 * 10 = 110. The line point itself
    // is in drawing units and is not scaled.
    const struct {
        const char* what;
        double scale;
        Geo2dPoint linePoint;
        double first, second;
    } cases[] = {
        {"above", 1.0, P(0, 10), 10, 20},
        {"below", 1.0, P(0, -10), -10, -20},
        {"at a drawing scale of 10", 10.0, P(0, 10), 10, 110},
    };
    for (const auto& c : cases) {
        // Set before the chain is made, so that the new dimension is built at this scale.
        host.m_dScale = c.scale;
        const auto chain = MakeTree<CDR2D_Dimension>();
        ASSERT_EQ(chain->CreateParallel(&points, c.linePoint, &texts, 0.0, kPi / 2, 10.0, 5, 5, 5, 1, 1, 1), 1);
        EXPECT_EQ(chain->GetInnerCount(), 2) << c.what;
        const auto members = Members(*chain);
        ASSERT_EQ(members.size(), 2u) << c.what;
        ExpectPoint(members[0]->GetArrowPoint(1), 10, c.first, std::string(c.what) + ": first member");
        // Each parallel member measures from p0, so the second one spans 0 to 30. In a continuous
        // chain it would start at the joint, x = 10.
        ExpectPoint(members[1]->GetArrowPoint(0), 0, c.second, std::string(c.what) + ": second from p0");
        ExpectPoint(members[1]->GetArrowPoint(1), 30, c.second, std::string(c.what) + ": to p2");
    }
}

TEST(DimensionChain, TooFewPointsOrTextsChangeNothing)
{
    AnnotationHost host;
    const CDR2D_PointArray one = Points({P(0, 0)});
    const CDR2D_PointArray three = Points({P(0, 0), P(10, 0), P(30, 0)});
    const CDR2D_PtrArray texts = Texts(2);
    const CDR2D_PtrArray fewTexts = Texts(1);
    const auto chain = MakeTree<CDR2D_Dimension>();
    // One chain object takes all four refused calls in turn: a single point for each builder, one
    // text for two members, and legs at the line's own angle. It must still be unbuilt and empty
    // afterwards, so the valid build further down can use the same object.
    EXPECT_EQ(chain->CreateContinuous(&one, P(0, 10), &texts, 0.0, kPi / 2, 5, 5, 5, 1, 1, 1), 0);
    EXPECT_EQ(chain->CreateParallel(&one, P(0, 10), &texts, 0.0, kPi / 2, 10, 5, 5, 5, 1, 1, 1), 0);
    EXPECT_EQ(chain->CreateContinuous(&three, P(0, 10), &fewTexts, 0.0, kPi / 2, 5, 5, 5, 1, 1, 1), 0);
    EXPECT_EQ(chain->CreateParallel(&three, P(0, 10), &texts, 0.0, 0.0, 10, 5, 5, 5, 1, 1, 1), 0) << "parallel legs";
    EXPECT_EQ(chain->GetDimKind(), CDR2D_Dimension::kUnbuilt);
    EXPECT_TRUE(chain->GetChildren().empty());

    ASSERT_EQ(chain->CreateContinuous(&three, P(0, 10), &texts, 0.0, kPi / 2, 5, 5, 5, 1, 1, 1), 1);
    tagDimAttr attr;
    chain->GetAttributes(&attr);
    // The text count is checked before anything moves. The requested line point (0, 20) is dropped
    // and (0, 10) stays.
    EXPECT_EQ(chain->ModifyContinuous(P(0, 20), attr, &fewTexts, 0.0, kPi / 2), 0);
    ExpectPoint(chain->GetPointAt(2), 0, 10, "the line point stays");
}

TEST(DimensionChain, ModifyAndChangeAttributesReLayTheMembers)
{
    AnnotationHost host;
    const CDR2D_PointArray points = Points({P(0, 0), P(10, 0), P(30, 0)});
    const CDR2D_PtrArray texts = Texts(2);
    const auto continuous = MakeTree<CDR2D_Dimension>();
    ASSERT_EQ(continuous->CreateContinuous(&points, P(0, 10), &texts, 0.0, kPi / 2, 5, 5, 5, 1, 1, 1), 1);
    tagDimAttr attr;
    continuous->GetAttributes(&attr);
    // InsideMarkType is the kind used at the joints. The outer ends keep 5, so the members should
    // read 5 and 1, then 1 and 5.
    attr.InsideMarkType = 1;
    continuous->SetAttributes(attr);
    ASSERT_EQ(continuous->ModifyContinuous(P(0, 20), attr, &texts, 0.0, kPi / 2), 1);
    auto members = Members(*continuous);
    EXPECT_EQ(members[0]->GetAttributeBlock().StartMarkType, 5);
    EXPECT_EQ(members[0]->GetAttributeBlock().EndMarkType, 1) << "the joint";
    EXPECT_EQ(members[1]->GetAttributeBlock().StartMarkType, 1);
    EXPECT_EQ(members[1]->GetAttributeBlock().EndMarkType, 5);
    ExpectPoint(members[1]->GetArrowPoint(1), 30, 20, "moved to the new line");

    const auto parallel = MakeTree<CDR2D_Dimension>();
    ASSERT_EQ(parallel->CreateParallel(&points, P(0, 10), &texts, 0.0, kPi / 2, 10.0, 5, 5, 5, 1, 1, 1), 1);
    parallel->GetAttributes(&attr);
    // The line point goes from above the measured points to below them. The leg direction turns
    // from pi/2 to 3pi/2, and the stack follows it to -10 and then -10 - 10 = -20.
    ASSERT_EQ(parallel->ModifyParallel(P(0, -10), attr, &texts, 0.0, kPi / 2), 1);
    EXPECT_NEAR(parallel->GetLegDirection(), 3 * kPi / 2, 1e-12) << "the legs turned round";
    // Fetched again because the modify lays the members out anew.
    members = Members(*parallel);
    ExpectPoint(members[1]->GetArrowPoint(1), 30, -20, "stacked on the other side");

    attr.DimPitch = 15.0;
    // With the first line at -10, a pitch of 15 puts the second at -10 - 15 = -25, which is 5
    // farther out than before.
    parallel->ChangeAttributes(attr);
    ExpectPoint(Members(*parallel)[1]->GetArrowPoint(1), 30, -25, "the second member moved by the pitch's change");
}

}  // namespace
