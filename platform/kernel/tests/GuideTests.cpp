// Seams, points and roles: the queries the mirror reads. The records are put into the body's tables directly,
// as the words that make them will.
#include <vector>

#include <Geom_Line.hxx>
#include <gp_Lin.hxx>

#include "KitFixture.h"
#include "Model.h"

namespace {

// Gives each test a box body whose seam, point and role tables are filled by hand, then reads them
// back through the rbB, rbS, rbP and rbR queries. Queries number entries from 1 in the order they
// were appended, so the order in SetUp fixes the numbers the tests use. The last test also deletes
// a face and compacts the body, to see that role members follow their renumbered entities.
class GuideTest : public KitTest {
protected:
    int body = 0;

    void SetUp() override
    {
        KitTest::SetUp();
        body = makeBox();
        kit::Body& b = kit::editBody(*kit::currentModel(), body);

        kit::SeamEntry line;
        line.curve = new Geom_Line(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
        line.first = 0.0;
        line.last = 1.0;
        line.bounded = false;
        line.display = 1;
        b.seams.append(line);
        // The copy keeps the range 0 to 1 and display 1; its line at z 3, off the z 0 plane, is
        // what makes rbSIs2D give 0 for seam 2.
        kit::SeamEntry lifted = line;
        lifted.curve = new Geom_Line(gp_Lin(gp_Pnt(0, 0, 3), gp_Dir(0, 1, 0)));
        lifted.bounded = true;
        lifted.hidden = true;
        b.seams.append(lifted);

        kit::PointEntry point;
        point.position = gp_Pnt(1, 2, 0);
        point.display = 2;
        b.points.append(point);

        // A length role between vertices 1 and 2 and a radius role between loop 3 and edge 4.
        kit::RoleEntry length;
        length.dimension.kind = 16;
        length.dimension.value = 10.0;
        length.dimension.factor = 1.0;
        length.members = {1};
        b.roles.append(length);
        // Value 10 and factor 1 carry over from the length role, which is why role 2 also reports
        // 10.0.
        kit::RoleEntry radius = length;
        radius.dimension.kind = 32;
        radius.noSeed = 1;
        radius.members = {2};
        b.roles.append(radius);
        // Each row holds two pairs of entity type and number: 5 is a vertex, 3 a loop, 4 an edge.
        // A role's members list picks rows counted from 1, so {2} means {3, 3, 4, 4}.
        b.roleMembers = {{5, 1, 5, 2}, {3, 3, 4, 4}};
    }
};

}  // namespace

TEST_F(GuideTest, SeamsAndPointsReportTheirCurvesAndDisplay)
{
    EXPECT_EQ(rbBSeamNumber(body), 2);
    EXPECT_EQ(rbBPointNumber(body), 1);
    dbCurve c{};
    ASSERT_EQ(rbSCurve(body, 1, &c), 1);
    EXPECT_EQ(c.kind, 16);
    EXPECT_EQ(c.bound, 0) << "an infinite line";
    // The same record is filled again for seam 2, so the first curve is released before it is
    // overwritten.
    cv_FreeCurve(&c);
    ASSERT_EQ(rbSCurve(body, 2, &c), 1);
    EXPECT_EQ(c.bound, 1);
    cv_FreeCurve(&c);
    EXPECT_EQ(rbSType(body, 2), 16);
    EXPECT_EQ(rbSIs2D(body, 1), 1);
    EXPECT_EQ(rbSIs2D(body, 2), 0);
    EXPECT_EQ(rbSAttribute(body, 1), 1);
    EXPECT_EQ(rbSHidden(body, 1), 0);
    EXPECT_EQ(rbSHidden(body, 2), 1);
    double p[3];
    rbPPosition(body, 1, p);
    EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{1, 2, 0}));
    EXPECT_EQ(rbPAttribute(body, 1), 2);
    EXPECT_EQ(rbPIs2D(body, 1), 1);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(GuideTest, RolesGiveTheirDimensionAndMembers)
{
    RoleDim dim{};
    ASSERT_EQ(rbRDimension(body, 2, &dim), 1);
    EXPECT_EQ(dim.kind, 32);
    EXPECT_EQ(dim.value, 10.0);
    EXPECT_EQ(rbRNoSeed(body, 2), 1);
    EXPECT_EQ(rbRPCType(body, 1), 0);
    int n = 0;
    int* members = rbRCrole(body, 2, &n);
    ASSERT_EQ(n, 1);
    int* pairs = rbRMember(body, members[0], 32, &n);
    // The count is in pairs, so two members mean four ints to read.
    ASSERT_EQ(n, 2);
    EXPECT_EQ(std::vector<int>(pairs, pairs + 4), (std::vector<int>{3, 3, 4, 4}));
    db_Free(members);
    db_Free(pairs);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(GuideTest, CompactionKeepsRoleMembersOnTheirEntities)
{
    // Taking the first face out kills loop 1, so the loops above it move down; vertices stay where they are.
    moDelBody(body, 1);
    ASSERT_EQ(dbErrCode, 0);
    double before[3];
    rbVPosition(body, 2, before);
    prCompact(body);
    int n = 0;
    int* pairs = rbRMember(body, 1, 16, &n);
    ASSERT_EQ(n, 2);
    double after[3];
    // Entry 3 is the second vertex's number; comparing positions holds whether or not that number
    // changed.
    rbVPosition(body, pairs[3], after);
    EXPECT_EQ(std::vector<double>(after, after + 3), std::vector<double>(before, before + 3));
    db_Free(pairs);
    pairs = rbRMember(body, 2, 32, &n);
    EXPECT_EQ(pairs[1], 2) << "loop 3 became loop 2";
    db_Free(pairs);
    EXPECT_EQ(rbBSeamNumber(body), 2) << "guides are not compacted";
}
