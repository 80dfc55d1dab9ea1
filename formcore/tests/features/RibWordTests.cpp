/*
 * Tests the two words that round the edges of a rib's end face, the face lying in a given plane.
 * Each test builds a block standing on z = 0, runs a word through the text made by Rib or by a
 * direct call, and looks at the upward faces at height 50 or at the edge count.
 */
#include "CustomWordSession.h"
#include "ShellMeasures.h"

namespace {

class RibWordTest : public CustomWordSession {
protected:
    // The faces of the body facing up at the height.
    static std::vector<int> FacesUpAt(int body, double z)
    {
        std::vector<int> faces;
        for (const int shell : Shells(body))
            for (const int loop : Loops(body, shell)) {
                double n[3], box[6];
                rbLNormal(body, loop, n);
                raLBoundBox(body, loop, box);
                // A level face has one height, so the lowest z of its box is enough to place it.
                if (rbLGCType(body, loop) == 4 && n[2] > 0.99 && std::abs(box[2] - z) < 1e-6)
                    faces.push_back(loop);
            }
        return faces;
    }

    static std::string Rib(int body, const char* word)
    {
        return ShellId(body, Shells(body).front()) + " #h{Plane[[0,0,50],[0,0,1],[1,0,0]]} #v{Coord[0,0,1]} " +
               word + ";";
    }
};

}  // namespace

TEST_F(RibWordTest, EndFaceEdgesAreRoundedAsFarAsTheFaceAllows)
{
    const int rib = BodyOnFrame();
    Do("#c{Coord[0,0,0]} #l{10} #l{30} #l{50} $Block $pop;");
    Do(Rib(rib, "$ScRib"));
    const std::vector<int> flats = FacesUpAt(rib, 50);
    ASSERT_EQ(flats.size(), 1u);
    double box[6];
    raLBoundBox(rib, flats[0], box);
    // The short side of 10 limits the radius to just under 5. With 4.999 the flat that is left
    // measures 10 - 9.998 = 0.002 by 30 - 9.998 = 20.002, so a narrow face survives.
    EXPECT_NEAR(box[3] - box[0], 0.002, 1e-6);
    EXPECT_NEAR(box[4] - box[1], 20.002, 1e-6);
    EXPECT_NEAR(FaceArea(rib, flats[0]), 0.002 * 20.002, 1e-6);
}

TEST_F(RibWordTest, SecondWordActsOnlyOnASingleEndFace)
{
    // A rib with a notch down its middle ends in two faces in the plane.
    const int rib = BodyOnFrame();
    Do("#c{Coord[0,0,0]} #l{30} #l{10} #l{50} $Block $pop;");
    BodyOnFrame("#h{Plane[[0,0,40],[0,0,1],[1,0,0]]}");
    // The cutter spans z = 40 to 60 and is wider than the rib in y, so it leaves two separate 10 x
    // 10 ends at height 50.
    Do("#c{Coord[0,0,0]} #l{10} #l{20} #l{20} $Block $pop;");
    Do(BodyId(rib) + " " + BodyId(rbBCurrent()) + " $differ2 $pop;");
    ASSERT_EQ(FacesUpAt(rib, 50).size(), 2u);
    const int edges = rbBEdgeNumber(rib);
    // The word reads only the shell and the plane.
    dbElemId shell{35, 1, rib, Shells(rib).front(), 0};
    double plane[9] = {0, 0, 50, 0, 0, 1, 1, 0, 0}, unused[3] = {0, 0, 1};
    // With two end faces $ScRib2 returns 0 and sets no error, so the edge count is what shows that
    // it did nothing.
    EXPECT_EQ(CallWord("$ScRib2", {Record(&shell), Record(plane), Record(unused)}), 0);
    EXPECT_EQ(dbErrCode, 0);
    EXPECT_EQ(rbBEdgeNumber(rib), edges) << "nothing rounded";
    Do(Rib(rib, "$ScRib"));
    EXPECT_GT(rbBEdgeNumber(rib), edges) << "the first end face is rounded";
}
