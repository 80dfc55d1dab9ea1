/*
 * Drives the curve projection, ray and peel words through command text, then reads the model back
 * with kit calls to check the entities they made. Each test builds its geometry in a new body,
 * runs the word, and lets $FfShell or $FfSet move the result into the shared list behind Taken().
 * That list holds one entry for each result taken, so TakenCount() also shows how many results a
 * test has collected so far.
 */
#include "FreeformWordSession.h"

namespace {

class CurveProjectionWordTest : public FreeformWordSession {
protected:
    // A block of the size with its bottom centred at the point, in the current body; the block's top face.
    static int Block(double x, double y, double z, double side)
    {
        const int body = rbBCurrent();
        const int before = rbBLoopNumber(body);
        Do(Coord(x, y, z) + " #l{" + std::to_string(side) + "} #l{" + std::to_string(side) + "} #l{" +
           std::to_string(side) + "} $Block $pop;");
        // Only loops numbered above the earlier count are searched, so a second block in the same
        // body cannot return a face of the first. For Block(50, 0, 0, 10) the match is the loop
        // centred at (50, 0, 10).
        for (int loop = before + 1; loop <= rbBLoopNumber(body); ++loop) {
            double c[3];
            raLCenter(body, loop, c);
            if (std::fabs(c[2] - (z + side)) < 1e-9 && std::fabs(c[0] - x) < 1e-9 && std::fabs(c[1] - y) < 1e-9)
                return loop;
        }
        ADD_FAILURE() << "no top face";
        return 0;
    }
};

TEST_F(CurveProjectionWordTest, AnArcAboveThePlanBecomesACircularWireOnIt)
{
    const int body = BodyOnFrame();
    // Both ends lie 30 from the centre (5, 5, 50) and the whole arc is at z = 50, parallel to the
    // plan, so projection must keep the radius and change only the height.
    dbCurve arc{};
    cv_MallocCurve(&arc, dbCurveArc);
    *static_cast<dbCvArc*>(arc.data) = dbCvArc{30, {5, 5, 50}, {0, 0, 1}, {35, 5, 50}, {5, -25, 50}};
    arc.bound = 1;
    int circle = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &circle, &v1, &v2, &loop, &arc);
    cv_FreeCurve(&arc);
    ASSERT_EQ(rbEType(body, circle), 32);
    Do(EdgeId(body, circle) + " $ProjCvX1 $FfShell;");
    ASSERT_EQ(TakenCount(), 1u);
    const int wire = Taken().front();
    EXPECT_EQ(rbShType(body, wire), 0) << "a wire in the plan";
    int pairs = 0;
    int* edges = rbLEdgeVertex(body, wire, &pairs);
    ASSERT_EQ(pairs, 2) << "one edge, there and back along the open wire";
    dbCurve curve{};
    rbECurve(body, edges[0], &curve);
    db_Free(edges);
    ASSERT_EQ(curve.kind, 32);
    EXPECT_NEAR(static_cast<dbCvArc*>(curve.data)->radius, 30, 1e-9);
    // The box holds the three minima and then the three maxima, so entries 2 and 5 are the lowest
    // and highest z.
    double box[6];
    cvBoundBox(&curve, box);
    EXPECT_NEAR(box[2], 0, 1e-9);
    EXPECT_NEAR(box[5], 0, 1e-9);
    cv_FreeCurve(&curve);
}

TEST_F(CurveProjectionWordTest, APolylineBecomesOneWireOfItsPlanLength)
{
    const int body = BodyOnFrame();
    Do("[ " + Coord(0, 0, 0) + " " + Coord(30, 0, 10) + " " + Coord(30, 40, 50) + " " + Coord(0, 40, 20) +
       " ] #m{0} $polyln $pop;");
    std::vector<int> edges = LiveEdges(body);
    ASSERT_EQ(edges.size(), 3u);
    std::string chain = "[";
    for (const int edge : edges) {
        int start = 0, end = 0;
        rbEVertex(body, edge, &start, &end);
        chain += " " + Id("J", "JID", {body, edge, start});
    }
    Do(chain + " ] #m{2} $J2es $ProjCvX2 $FfShell;");
    ASSERT_EQ(TakenCount(), 1u);
    const int wire = Taken().front();
    int pairs = 0;
    int* pairList = rbLEdgeVertex(body, wire, &pairs);
    double length = 0;
    // The walk passes each edge twice, so half of the six pairs is summed; all of them would give
    // 200. Heights drop out in the plan, which leaves sides of 30, 40 and 30.
    for (int i = 0; i < pairs / 2; ++i)
        length += raELength(body, pairList[2 * i]);
    db_Free(pairList);
    EXPECT_EQ(pairs, 6) << "three edges, there and back along the open wire";
    EXPECT_NEAR(length, 30 + 40 + 30, 1e-9);
    std::vector<int> wires;
    for (const int shell : Shells(body))
        if (rbShType(body, shell) == 0) wires.push_back(shell);
    EXPECT_EQ(wires.size(), 1u) << "the three pieces glued into one wire";
}

TEST_F(CurveProjectionWordTest, TheRayFindsTheFaceSetItMeets)
{
    const int body = BodyOnFrame();
    const int first = Block(0, 0, 0, 10), second = Block(50, 0, 0, 10);
    const std::string sets = "[ " + FaceSetOf(body, {first}) + " " + FaceSetOf(body, {second}) + " ] ";
    Do(sets + Coord(50, 0, 100) + " " + Vector(0, 0, -1000) + " $PrjPntSf $FfSet;");
    ASSERT_EQ(TakenCount(), 1u);
    EXPECT_EQ(Taken().front(), second);
    // The blocks cover x from -5 to 5 and from 45 to 55, so a ray straight down at x = 25 passes
    // between them.
    Do(sets + Coord(25, 0, 100) + " " + Vector(0, 0, -1000) + " $PrjPntSf;");
    EXPECT_NE(Run("$FfSet;").status, 0) << "a ray that misses leaves no result";
    Run(";!");
    // Cleared so that the last check sees only what the direct call raises.
    dbErrCode = 0;

    // Handed anything but a face-set list, the word makes no result and raises nothing.
    double point[3] = {50, 0, 100}, vector[3] = {0, 0, -1000};
    dbElemId loop{3, rbMCurrent(), body, second, 0};
    void* items[] = {&loop};
    ArgRecord notSets{0x80C3, 1, items, 0, 0};
    // Point and vector repeat the ray that met the second block, so only the kind of list can be
    // why nothing comes back.
    EXPECT_EQ(CallWord("$PrjPntSf", {notSets, Record(point), Record(vector)}), 0);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(CurveProjectionWordTest, APeeledTopFaceLeavesTheBlockAsASheet)
{
    const int body = BodyOnFrame();
    const int top = Block(0, 0, 0, 10);
    Do("[ " + FaceSetOf(body, {top}) + " ] $PeelFcset;");
    const std::vector<int> shells = Shells(body);
    ASSERT_EQ(shells.size(), 2u);
    int sheets = 0, topSheet = 0;
    for (const int shell : shells) {
        EXPECT_EQ(rbShType(body, shell), 2);
        const std::vector<int> faces = Loops(body, shell);
        // A block has six faces: the peeled one ends up alone in its shell and the other five
        // share the second, so exactly one shell is counted here.
        if (faces.size() == 1) topSheet = faces.front();
        sheets += faces.size() == 1;
    }
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(topSheet, top);
    EXPECT_NEAR(Area(body, top), 100, 1e-9);
}

}  // namespace
