/*
 * Runs $MoldDelHole on faces of a block and checks the result in two ways: by the number of inner
 * loops left on a face, and by asking whether a point in the former hole now lies in the material.
 * Through holes, a blind hole, a face without a hole and a boss are covered.
 */
#include "MouldTestSupport.h"
#include "KitFeatures.h"

namespace {

class HoleRemovalWordTest : public MouldWordSession {
protected:
    static std::string DelHole(int body, const std::vector<int>& faces)
    {
        std::string text = "[ ";
        for (const int face : faces)
            text += LoopId(body, face) + " ";
        return text + "] $L2fs $MoldDelHole;";
    }
};

TEST_F(HoleRemovalWordTest, TopFaceLosesItsHole)
{
    const int block = BlockWithHole();
    const int top = FaceFacing(block, 1);
    // rbLCloopNum gives the number of inner loops of a face: 1 with the hole's rim, 0 once it is
    // closed.
    ASSERT_EQ(rbLCloopNum(block, top), 1);
    Do(DelHole(block, {top}));
    EXPECT_EQ(rbLCloopNum(block, top), 0);
    EXPECT_EQ(rbLCloopNum(block, FaceFacing(block, -1)), 1) << "the hole stays open below";
    // The call sets the mode and answers with the one it replaces, so 0 here means the word left
    // it at 0.
    EXPECT_EQ(prSetSfMode(0), 0) << "the surface mode is restored";
}

TEST_F(HoleRemovalWordTest, HoleClosedAtBothEndsIsFilled)
{
    const int block = BlockWithHole();
    const int top = FaceFacing(block, 1), bottom = FaceFacing(block, -1);
    double inHole[3] = {0, 0, 450};
    // 4 means the point is outside the material and 3 inside. The check beforehand makes sure the
    // point really lies in the hole.
    ASSERT_EQ(nsChkInclusion(block, 0, inHole), 4);
    Do(DelHole(block, {top, bottom}));
    EXPECT_EQ(rbLCloopNum(block, top) + rbLCloopNum(block, bottom), 0);
    // A hole closed at both ends must not stay behind as a void with a shell of its own.
    EXPECT_EQ(Shells(block).size(), 1u);
    EXPECT_EQ(nsChkInclusion(block, 0, inHole), 3) << "the hole is solid again";
}

TEST_F(HoleRemovalWordTest, BlindHoleIsFilled)
{
    const int block = BlockBody();
    BodyOnFrame("#h{Plane[[0,0,700],[0,0,1],[1,0,0]]}");
    // The cylinder runs from z = 700 to 1000 and comes out through the top only. The pocket has
    // one mouth, so closing the top face is enough to fill it.
    Do("#c{Coord[0,0,0]} #r{50} #l{300} #j{4} $Cylind $pop;");
    Do(BodyId(block) + " " + BodyId(rbBCurrent()) + " $differ2 $pop;");
    const int top = FaceFacing(block, 1);
    double inPocket[3] = {0, 0, 800};
    ASSERT_EQ(nsChkInclusion(block, 0, inPocket), 4);
    Do(DelHole(block, {top}));
    EXPECT_EQ(rbLCloopNum(block, top), 0);
    EXPECT_EQ(Shells(block).size(), 1u);
    EXPECT_EQ(nsChkInclusion(block, 0, inPocket), 3);
}

TEST_F(HoleRemovalWordTest, FacesWithoutHolesAndBossesStay)
{
    const int block = BlockBody();
    const int top = FaceFacing(block, 1);
    Do(DelHole(block, {top}));
    // The plain block keeps its six faces.
    EXPECT_EQ(Loops(block, Shells(block).front()).size(), 6u);
    // A boss standing on the top face leaves an inner loop that opens no hole.
    BodyOnFrame("#h{Plane[[0,0,800],[0,0,1],[1,0,0]]}");
    Do("#c{Coord[0,0,0]} #r{50} #l{200} #j{4} $Cylind $pop;");
    Do(BodyId(block) + " " + BodyId(rbBCurrent()) + " $union2 $pop;");
    // The union may give the top face another number, so the face is found again by the one inner
    // loop the boss leaves on it.
    int topWithBoss = 0;
    for (const int shell : Shells(block))
        for (const int loop : Loops(block, shell))
            if (rbLGCType(block, loop) == 4 && rbLCloopNum(block, loop) == 1)
                topWithBoss = loop;
    ASSERT_NE(topWithBoss, 0);
    Do(DelHole(block, {topWithBoss}));
    // The inner loop is the foot of the boss; removing it would cut the boss off its face.
    EXPECT_EQ(rbLCloopNum(block, topWithBoss), 1);
}

}  // namespace
