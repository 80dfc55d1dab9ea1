// Holes filled by faces of their own (prKclmpl) on the side prSetSfMode names.
#include "FeatureFixture.h"

namespace {

// The filling mode is kit state that outlives a call, so a test that changes it puts it back at
// its end.
class HoleFaceTest : public FeatureTest {
protected:
    // A 100 x 50 x 30 block on z = 0 with a round hole of radius 5 from top to bottom; the body.
    int blockWithHole()
    {
        const int block = bodyOnFrame();
        EXPECT_EQ(run("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;"), 0);
        // The tool starts at z = -10 and is 50 long, so it reaches z = 40 and passes both ends of
        // the block at 0 and 30; no end face of it coincides with a face of the block.
        bodyOnFrame("#h{Plane[[0,0,-10],[0,0,1],[1,0,0]]}");
        EXPECT_EQ(run("#c{Coord[0,0,0]} #r{5} #l{50} #j{4} $Cylind $pop;"), 0);
        EXPECT_EQ(run(bodyText(block) + bodyText(rbBCurrent()) + "$differ2 $pop;"), 0);
        return block;
    }

    static int innerLoop(int body, int face)
    {
        // Gives 0 when the face has no inner loop or more than one. The array belongs to the
        // caller and is freed here.
        int count = 0;
        int* inner = rbLCloop(body, face, &count);
        const int loop = count == 1 ? inner[0] : 0;
        db_Free(inner);
        return loop;
    }

    static double normalZ(int body, int face)
    {
        double n[3] = {0, 0, 0};
        rbLNormal(body, face, n);
        return n[2];
    }
};

TEST_F(HoleFaceTest, HolesClosedAtBothEndsPartTheirWalls)
{
    const int body = blockWithHole();
    const int top = faceFacing(body, 0, 0, 1), bottom = faceFacing(body, 0, 0, -1);
    const int topHole = innerLoop(body, top), bottomHole = innerLoop(body, bottom);
    ASSERT_TRUE(topHole && bottomHole);
    // prSetSfMode returns the mode it replaces: 0 here, and 1 when the test sets it back.
    EXPECT_EQ(prSetSfMode(1), 0);

    // The loop is passed in as the hole and comes back as the loop of the new face.
    int face = 0, loop = topHole;
    prKclmpl(body, &face, &loop);
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(loop, face);
    EXPECT_EQ(rbLCloopNum(body, top), 0);
    EXPECT_EQ(rbLGCType(body, face), 4);
    EXPECT_NEAR(normalZ(body, face), 1, 1e-9) << "the side of the face around the hole";
    EXPECT_NEAR(faceArea(body, face), std::acos(-1.0) * 25, 1e-6);
    // With only the top closed, the walls still hang on the bottom face, so everything is one
    // shell.
    EXPECT_EQ(shellCount(body), 1);

    loop = bottomHole;
    prKclmpl(body, &face, &loop);
    ASSERT_EQ(level(), 0);
    EXPECT_NEAR(normalZ(body, face), -1, 1e-9);
    EXPECT_EQ(shellCount(body), 2) << "the walls and the two filling faces stand apart";
    // The block is whole again; the walls with their fillings face one way and the other: a sheet.
    EXPECT_EQ(rbShType(body, top), 3);
    EXPECT_EQ(rbShType(body, face), 2);
    gmDelShell(body, &face, 1, 1);
    ASSERT_EQ(level(), 0);
    EXPECT_NEAR(bodyVolume(body), 100.0 * 50 * 30, 1e-6);
    EXPECT_EQ(prSetSfMode(0), 1);
}

TEST_F(HoleFaceTest, ModeZeroSidesTheFaceAsTheHoleRuns)
{
    const int body = blockWithHole();
    const int top = faceFacing(body, 0, 0, 1);
    int face = 0, loop = innerLoop(body, top);
    prKclmpl(body, &face, &loop);
    ASSERT_EQ(level(), 0);
    // The top face looks along +z, so mode 0 gives the opposite side to mode 1.
    EXPECT_NEAR(normalZ(body, face), -1, 1e-9);
    EXPECT_EQ(rbLCloopNum(body, top), 0);
}

TEST_F(HoleFaceTest, OnlyInnerLoopsAndTwoModes)
{
    const int body = blockWithHole();
    // This is the outer loop of the top face, not a hole in it, so it is refused and no face is
    // made.
    int face = 0, loop = faceFacing(body, 0, 0, 1);
    prKclmpl(body, &face, &loop);
    EXPECT_EQ(number(), 2005);
    EXPECT_EQ(face, 0);
    // The error word is cleared so that the next number read can only come from the next call.
    dbErrCode = 0;
    EXPECT_EQ(prSetSfMode(2), 0);
    EXPECT_EQ(number(), 2007);
    dbErrCode = 0;
}

}  // namespace
