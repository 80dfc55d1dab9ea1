// How the faces of a body meet across its edges and its edges at its vertices, and the face sets
// reachable across accepted edges.
#include <set>

#include "KitFixture.h"

namespace {

class ContinuityTest : public KitTest {
protected:
    // Every edge of the body's shell with the two loops beside it.
    struct EdgeSides {
        int edge;
        int l1;
        int l2;
    };
    static std::vector<EdgeSides> edgesOf(int body)
    {
        std::vector<EdgeSides> sides;
        for (int shell : shellsOf(body))
            for (int edge : listOf([&](int* n) { return rbShEdge(body, shell, n); })) {
                EdgeSides side{edge, 0, 0};
                rbELoop(body, edge, &side.l1, &side.l2);
                sides.push_back(side);
            }
        return sides;
    }
};

TEST_F(ContinuityTest, FacesMeetingAtAnAngleOrSmoothly)
{
    // A box's faces meet at right angles.
    const int box = makeBox();
    for (const EdgeSides& side : edgesOf(box)) EXPECT_EQ(raESfCont(box, side.edge), 0) << side.edge;
    EXPECT_EQ(level(), 0);

    // A cylinder split into two side faces: they meet smoothly along their seams, the side and the caps at an
    // angle.
    double origin[3] = {100, 0, 0};
    const int cylinder = makeBody();
    gmGenCyli(origin, 10, 20, 2);
    ASSERT_EQ(level(), 0);
    int smooth = 0, sharp = 0;
    for (const EdgeSides& side : edgesOf(cylinder)) {
        const int continuity = raESfCont(cylinder, side.edge);
        if (continuity == 2) ++smooth;
        else if (continuity == 0) ++sharp;
    }
    EXPECT_EQ(smooth, 2);
    EXPECT_GT(sharp, 0);
}

TEST_F(ContinuityTest, EdgesLeavingAVertex)
{
    const int box = makeBox();
    const std::vector<EdgeSides> edges = edgesOf(box);
    int v1 = 0, v2 = 0;
    rbEVertex(box, edges[0].edge, &v1, &v2);
    // Two edges of a box's corner leave it at a right angle.
    for (const EdgeSides& other : edges) {
        if (other.edge == edges[0].edge) continue;
        int w1 = 0, w2 = 0;
        rbEVertex(box, other.edge, &w1, &w2);
        if (w1 == v1 || w2 == v1) EXPECT_EQ(raECvCont(box, edges[0].edge, v1, other.edge), 0);
    }
    // A cylinder of two side faces: at each seam vertex the two arcs of a cap's circle go on smoothly.
    double origin[3] = {100, 0, 0};
    const int cylinder = makeBody();
    gmGenCyli(origin, 10, 20, 2);
    const std::vector<EdgeSides> cylinderEdges = edgesOf(cylinder);
    int smoothPairs = 0;
    for (size_t i = 0; i < cylinderEdges.size(); ++i)
        for (size_t j = i + 1; j < cylinderEdges.size(); ++j) {
            int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
            rbEVertex(cylinder, cylinderEdges[i].edge, &a1, &a2);
            rbEVertex(cylinder, cylinderEdges[j].edge, &b1, &b2);
            for (int shared : {a1, a2})
                if (shared == b1 || shared == b2)
                    smoothPairs += raECvCont(cylinder, cylinderEdges[i].edge, shared, cylinderEdges[j].edge) == 2;
        }
    EXPECT_EQ(smoothPairs, 4);
    EXPECT_EQ(level(), 0);

    // A vertex that is no end of an edge is a failure.
    EXPECT_EQ(raECvCont(box, edges[0].edge, 0, edges[1].edge), 0);
    EXPECT_EQ(level(), 2);
}

TEST_F(ContinuityTest, FaceSetsFollowTheAcceptedEdges)
{
    const int box = makeBox();
    const std::vector<int> loops = loopsOf(box, shellsOf(box)[0]);
    ASSERT_EQ(loops.size(), 6u);
    FaceSet all{};
    ASSERT_EQ(raLFcset(box, loops[0], [](int, int, int, int) { return 1; }, &all), 1);
    EXPECT_EQ(all.count, 6);
    EXPECT_EQ(all.loops[0], loops[0]);
    EXPECT_EQ(std::set<int>(all.loops, all.loops + all.count), std::set<int>(loops.begin(), loops.end()));
    rb_FreeFcset(&all);

    FaceSet alone{};
    ASSERT_EQ(raLFcset(box, loops[0], [](int, int, int, int) { return 0; }, &alone), 1);
    EXPECT_EQ(alone.count, 1);
    rb_FreeFcset(&alone);

    EXPECT_EQ(raLFcset(box, 999, [](int, int, int, int) { return 1; }, &alone), 0);
    EXPECT_EQ(level(), 2);
}

}  // namespace
