// Face, edge and vertex edits through the words: moves with their neighbours following, divisions, merged faces and
// kind conversions; numbers of changed elements kept, new ones above every other.
#include <algorithm>
#include <cmath>

#include "KitEdits.h"
#include "KitError.h"
#include "features/FeatureFixture.h"

namespace {

class FaceEditTest : public FeatureTest {
protected:
    int kitNumber() const { return (code >> 10) & 0xFFF; }

    static std::vector<int> liveFaces(int body)
    {
        std::vector<int> faces;
        for (int n = 1; n <= rbBLoopNumber(body); ++n)
            if (rbLStatus(body, n) == 1 && rbLGCType(body, n) == 4)
                faces.push_back(n);
        return faces;
    }
    // The live edge of the body running from a to b (either way).
    static int edgeBetween(int body, const gp_Pnt& a, const gp_Pnt& b)
    {
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            if (rbEStatus(body, e) != 1)
                continue;
            int v1 = 0, v2 = 0;
            rbEVertex(body, e, &v1, &v2);
            double p[3], q[3];
            rbVPosition(body, v1, p);
            rbVPosition(body, v2, q);
            const gp_Pnt P(p[0], p[1], p[2]), Q(q[0], q[1], q[2]);
            if ((P.Distance(a) < 1e-7 && Q.Distance(b) < 1e-7) || (P.Distance(b) < 1e-7 && Q.Distance(a) < 1e-7))
                return e;
        }
        return 0;
    }
};

TEST_F(FaceEditTest, MovingTheTopKeepsNumbersAndTheNeighboursFollow)
{
    const struct {
        const char* vector;
        int mode;
        double volume;
        size_t faces;
    } cases[] = {
        {"#v{Coord[0,0,10]}", 0, 200000, 6},
        {"#v{Coord[5,0,10]}", 0, 200000, 6},
        {"#v{Coord[0,0,10]}", 1, 200000, 6},
        {"#v{Coord[0,0,10]}", 2, 200000, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vector) + " mode " + std::to_string(c.mode));
        const int body = blockB();
        const int top = faceFacing(body, 0, 0, 1);
        const std::vector<int> before = liveFaces(body);
        ASSERT_EQ(run(loop(body, top) + c.vector + " #m{" + std::to_string(c.mode) + "} $mvfa1;"), 0) << code;
        EXPECT_NEAR(bodyVolume(body), c.volume, 1e-6);
        EXPECT_TRUE(bodyValid(body));
        const std::vector<int> after = liveFaces(body);
        EXPECT_EQ(after.size(), c.faces);
        EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end())) << "face numbers kept";
        double box[6];
        raLBoundBox(body, top, box);
        EXPECT_NEAR(box[2], 40, 1e-6) << "the top is where it moved to";
    }

    const int body = blockB();
    EXPECT_EQ(run(loop(body, faceFacing(body, 0, 0, 1)) + "#v{Coord[0,0,0]} #m{0} $mvfa1;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrDegenerate) << "a zero vector";
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
    EXPECT_EQ(run(loop(body, faceFacing(body, 0, 0, 1)) + "#v{Coord[0,0,-30]} #m{0} $mvfa1;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrMoveFaceZeroEdge) << "the sides would shrink to nothing";
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
}

TEST_F(FaceEditTest, MovingAnEdgeOrAVertexRebuildsTheFacesRoundIt)
{
    int body = blockB();
    const int edge = edgeBetween(body, gp_Pnt(-50, -25, 30), gp_Pnt(50, -25, 30));
    ASSERT_NE(edge, 0);
    const BodyNumbers before = numbersOf(body);
    ASSERT_EQ(run("[ " + FeatureTest::edge(body, edge) + "] #v{Coord[0,10,0]} #m{0} $mved1;"), 0) << code;
    EXPECT_NEAR(bodyVolume(body), 150000 - 10 * 30 / 2 * 100, 1e-6) << "the front leans in";
    BodyNumbers after = numbersOf(body);
    after.volume = before.volume;
    EXPECT_EQ(after, before);
    EXPECT_TRUE(bodyValid(body));

    body = blockB();
    int corner = 0;
    for (int v = 1; v <= rbBVertexNumber(body) && !corner; ++v) {
        double p[3];
        rbVPosition(body, v, p);
        if (std::abs(p[0] - 50) + std::abs(p[1] - 25) + std::abs(p[2] - 30) < 1e-9)
            corner = v;
    }
    ASSERT_NE(corner, 0);
    const std::string vertex = "#V{VID[" + std::to_string(body) + "," + std::to_string(corner) + "]} ";
    ASSERT_EQ(run(vertex + "#v{Coord[0,0,10]} #m{0} $mvvt;"), 0) << code;
    double p[3];
    rbVPosition(body, corner, p);
    EXPECT_NEAR(p[2], 40, 1e-9);
    EXPECT_TRUE(bodyValid(body));
    EXPECT_GT(bodyVolume(body), 150000);
    EXPECT_EQ(liveFaces(body).size(), 6u);
}

TEST_F(FaceEditTest, DividingAndMergingTheTop)
{
    const int body = blockB();
    const int top = faceFacing(body, 0, 0, 1);
    const int highestBefore = rbBLoopNumber(body);
    ASSERT_EQ(run(loop(body, top) + "#h{Plane[[-10,0,0],[1,0,0],[0,1,0]]} $divfa4;"), 0) << code;
    const int added = newestFace(body);
    EXPECT_GT(added, highestBefore) << "the new face numbered highest";
    std::vector<double> areas = {faceArea(body, top), faceArea(body, added)};
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], 2000, 1e-6);
    EXPECT_NEAR(areas[1], 3000, 1e-6);
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);

    ASSERT_EQ(run("[ " + loop(body, top) + loop(body, added) + "] $L2fs #m{1} $mrgfa2;"), 0) << code;
    const int merged = faceFacing(body, 0, 0, 1);
    EXPECT_NEAR(faceArea(body, merged), 5000, 1e-6);
    EXPECT_EQ(liveFaces(body).size(), 6u);

    const int side = faceFacing(body, 1, 0, 0);
    EXPECT_EQ(run("[ " + loop(body, merged) + loop(body, side) + "] $L2fs #m{1} $mrgfa2;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrMergeSurfaces);
    EXPECT_EQ(run(loop(body, merged) + "#h{Plane[[80,0,0],[1,0,0],[0,1,0]]} $divfa4;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrDivideFaceNoCross) << "a plane missing the face";
}

TEST_F(FaceEditTest, DividingAnEdgeIntoEqualPieces)
{
    const int body = blockB();
    const int edge = edgeBetween(body, gp_Pnt(-50, -25, 30), gp_Pnt(50, -25, 30));
    ASSERT_NE(edge, 0);
    const int vertices = rbBVertexNumber(body);
    ASSERT_EQ(run(FeatureTest::edge(body, edge) + "#j{4} $dived3;"), 0) << code;
    std::vector<double> xs;
    for (int v = vertices + 1; v <= rbBVertexNumber(body); ++v) {
        double p[3];
        rbVPosition(body, v, p);
        EXPECT_NEAR(p[1], -25, 1e-7);
        EXPECT_NEAR(p[2], 30, 1e-7);
        xs.push_back(p[0] + 50);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[0], 25, 1e-7);
    EXPECT_NEAR(xs[1], 50, 1e-7);
    EXPECT_NEAR(xs[2], 75, 1e-7);
    EXPECT_EQ(rbEStatus(body, edge), 1) << "the first piece keeps the edge's number";
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
    EXPECT_TRUE(bodyValid(body));

    const int other = edgeBetween(body, gp_Pnt(-50, 25, 30), gp_Pnt(50, 25, 30));
    const struct {
        std::string text;
        int kitError;
    } refused[] = {
        {FeatureTest::edge(body, other) + "#j{0} $dived3;", kit::kErrOutOfRange},
        {FeatureTest::edge(body, other) + "#h{Plane[[0,0,100],[0,0,1],[1,0,0]]} $dived4;", kit::kErrDividePlaneMissed},
        {FeatureTest::edge(body, other) + "#h{Plane[[50,0,0],[1,0,0],[0,1,0]]} $dived4;", kit::kErrDividePlaneAtEnds},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), 2);
        EXPECT_EQ(kitNumber(), c.kitError);
    }
    ASSERT_EQ(run(FeatureTest::edge(body, other) + "#h{Plane[[20,0,0],[1,0,0],[0,1,0]]} $dived4;"), 0) << code;
    double p[3];
    rbVPosition(body, rbBVertexNumber(body), p);
    EXPECT_NEAR(p[0], 20, 1e-7);
}

TEST_F(FaceEditTest, SurfaceAndCurveKindsChangeKeepingTheShape)
{
    const int body = blockB();
    const int top = faceFacing(body, 0, 0, 1);
    ASSERT_EQ(run("[ " + loop(body, top) + "] #m{192} $tsf4;"), 0) << code;
    // A plane's rational form has weights of one: it is held, and reported, as the polynomial B-spline.
    EXPECT_EQ(rbLType(body, top), 176);
    EXPECT_NEAR(faceArea(body, top), 5000, 1e-6);
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);

    const int edge = edgeBetween(body, gp_Pnt(-50, -25, 0), gp_Pnt(50, -25, 0));
    ASSERT_EQ(run("[ " + FeatureTest::edge(body, edge) + "] #m{80} $tcv4;"), 0) << code;
    EXPECT_EQ(rbEType(body, edge), 80);
    EXPECT_TRUE(bodyValid(body));

    EXPECT_EQ(run("[ " + loop(body, top) + "] #m{32} $tsf4;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrSurfaceConversion) << "a plane has no sphere form";
    EXPECT_EQ(run("[ " + loop(body, top) + "] #m{7} $tsf4;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrSurfaceCode);
}

}  // namespace

namespace {

// The kit functions the words share, called directly.
TEST_F(FaceEditTest, KitFunctionsDivideMoveAndConvert)
{
    const int body = blockB();
    const int edge = edgeBetween(body, gp_Pnt(-50, -25, 0), gp_Pnt(50, -25, 0));
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    double start[3];
    rbVPosition(body, v1, start);

    int made = 0;
    moMakeVertex(body, edge, 0.25, &made);
    ASSERT_EQ(dbErrCode & 3, 0);
    double p[3];
    rbVPosition(body, made, p);
    EXPECT_NEAR(std::abs(p[0] - start[0]), 25, 1e-7) << "a quarter along from the start vertex";
    moMakeVertex(body, edge, 0, &made);
    EXPECT_EQ(dbErrCode & 3, 2);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kit::kErrDivideParameter);
    EXPECT_EQ(made, 0);
    dbErrCode = 0;

    const int top = edgeBetween(body, gp_Pnt(-50, 25, 30), gp_Pnt(50, 25, 30));
    const int vertices = rbBVertexNumber(body);
    gmDivEdge(body, top, 2);
    ASSERT_EQ(rbBVertexNumber(body), vertices + 1);
    rbVPosition(body, vertices + 1, p);
    EXPECT_NEAR(p[0], 0, 1e-7);

    double up[3] = {0, 0, 5};
    prTv(body, vertices + 1, up);
    ASSERT_EQ(dbErrCode & 3, 0);
    rbVPosition(body, vertices + 1, p);
    EXPECT_NEAR(p[2], 35, 1e-9);
    EXPECT_TRUE(bodyValid(body));

    const int bottom = edgeBetween(body, gp_Pnt(-50, 25, 0), gp_Pnt(50, 25, 0));
    int flag = 0;
    moConvLine(body, bottom, 80, &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(rbEType(body, bottom), 80);
    moAddLine(body, bottom, &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(rbEType(body, bottom), 16) << "straight again";
    moConvArc(body, bottom, 64, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kit::kErrWrongKind) << "a line is no arc";
    dbErrCode = 0;
}

}  // namespace

namespace {

TEST_F(FaceEditTest, EdgesMadeMadeFreeFormAndChainsJoined)
{
    const int body = makeBody();
    ASSERT_EQ(run("#c{Coord[0,0,0]} #c{Coord[10,0,0]} $me1;"), 0) << code;
    const int made = rbBEdgeNumber(body);
    ASSERT_EQ(rbEStatus(body, made), 1);
    EXPECT_EQ(rbEType(body, made), 16);
    ASSERT_EQ(run(edge(body, made) + "$tcv2;"), 0) << code;
    EXPECT_EQ(rbEType(body, made), 80);
    EXPECT_EQ(run("#c{Coord[5,5,5]} #c{Coord[5,5,5]} $me1;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrWireDegenerate);

    ASSERT_EQ(run("[ #c{Coord[0,20,0]} #c{Coord[10,20,0]} #c{Coord[30,20,0]} ] #m{0} $polyln;"), 0) << code;
    const int second = rbBEdgeNumber(body), first = second - 1;
    int a = 0, b = 0, c = 0, d = 0;
    rbEVertex(body, first, &a, &b);
    rbEVertex(body, second, &c, &d);
    const int joint = (b == c || b == d) ? b : a;
    const int start = joint == a ? b : a;
    ASSERT_EQ(run("[ " + pair(body, first, start) + pair(body, second, joint) + "] #m{2} $J2es #m{0} #m{1} $mrged2;"),
              0)
        << code;
    EXPECT_EQ(rbVStatus(body, joint), 0) << "the joint is gone";
    double box[6];
    raEBoundBox(body, first, box);
    EXPECT_NEAR(box[3] - box[0], 30, 1e-7) << "one edge along the whole chain";
}

}  // namespace

namespace {

int vertexAt(int body, double x, double y, double z)
{
    for (int v = 1; v <= rbBVertexNumber(body); ++v) {
        double p[3];
        if (rbVStatus(body, v) != 1)
            continue;
        rbVPosition(body, v, p);
        if (std::abs(p[0] - x) + std::abs(p[1] - y) + std::abs(p[2] - z) < 1e-7)
            return v;
    }
    return 0;
}

TEST_F(FaceEditTest, FacesDividedBetweenTwoVertices)
{
    const int body = blockB();
    const int top = faceFacing(body, 0, 0, 1);
    auto vertex = [&](double x, double y, double z) {
        return "#V{VID[" + std::to_string(body) + "," + std::to_string(vertexAt(body, x, y, z)) + "]} ";
    };
    const struct {
        std::string ends;
        int kitError;
    } refused[] = {
        {vertex(-50, -25, 30) + vertex(-50, -25, 30), kit::kErrDivideSameVertex},
        {vertex(-50, -25, 30) + vertex(50, 25, 0), kit::kErrDivideVertexOff},
        {vertex(-50, -25, 30) + vertex(50, -25, 30), kit::kErrDivideNoCut},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.ends);
        EXPECT_EQ(run(loop(body, top) + c.ends + "$divfa2;"), 2);
        EXPECT_EQ(kitNumber(), c.kitError);
    }
    ASSERT_EQ(run("[ " + loop(body, top) + loop(body, faceFacing(body, 0, 0, -1)) + "] $L2fs " +
                  vertex(-50, -25, 30) + vertex(50, 25, 30) + "$divfa6;"),
              0)
        << code;
    EXPECT_NEAR(faceArea(body, top), 2500, 1e-6);
    EXPECT_NEAR(faceArea(body, newestFace(body)), 2500, 1e-6);
    EXPECT_TRUE(bodyValid(body));

    gmDivFace2Vert(body, top, vertexAt(body, -50, -25, 30), vertexAt(body, 50, 25, 30));
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kit::kErrDivideNoCut) << "along the new boundary";
    dbErrCode = 0;
}

}  // namespace
