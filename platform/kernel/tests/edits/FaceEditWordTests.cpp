// Face, edge and vertex edits through the words: moves with their neighbours following, divisions, merged faces and
// kind conversions; numbers of changed elements kept, new ones above every other.
#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepLProp_CLProps.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "DrawRecorder.h"
#include "KitCurves.h"
#include "KitEdits.h"
#include "KitError.h"
#include "TemporaryProcesses.h"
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
    // The first live face of the body whose surface is of the kind; 0 when none is.
    static int firstFaceOfKind(int body, int kind)
    {
        const std::vector<int> faces = liveFaces(body);
        const auto found = std::find_if(faces.begin(), faces.end(), [&](int f) { return rbLType(body, f) == kind; });
        return found == faces.end() ? 0 : *found;
    }
    // Solids at (10, 20, 30) in bodies of their own, with faces closed on a seam, shrinking to poles or an apex,
    // sharing their edges, or plain.
    enum Solid { kSphere, kHemisphere, kBlock, kCylinder, kQuarterCylinder, kPointedCone, kCutCone, kHalvedCutCone };
    int solidBody(Solid solid)
    {
        const int body = makeBody();
        double origin[3] = {10, 20, 30};
        switch (solid) {
        case kSphere:
        case kHemisphere:
            gmGenSphere(origin, 50);
            if (solid == kHemisphere) {
                double plane[9] = {10, 20, 30, 0, 0, 1, 1, 0, 0};
                db_Free(gmDivBodyPlane(body, plane, 0));
            }
            break;
        case kBlock:
            gmGenBlock(origin, 100, 50, 30);
            break;
        case kCylinder:
        case kQuarterCylinder:
            gmGenCyli(origin, 50, 100, solid == kCylinder ? 1 : 4);
            break;
        case kPointedCone:
        case kCutCone:
        case kHalvedCutCone:
            gmGenCone(origin, 50, solid == kPointedCone ? 0 : 20, 100, solid == kHalvedCutCone ? 2 : 1);
            break;
        }
        return body;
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
    // A plane's rational form stays rational, though weights of one would make it the polynomial one.
    EXPECT_EQ(rbLType(body, top), 192);
    EXPECT_NEAR(faceArea(body, top), 5000, 1e-6);
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);

    const int edge = edgeBetween(body, gp_Pnt(-50, -25, 0), gp_Pnt(50, -25, 0));
    ASSERT_EQ(run("[ " + FeatureTest::edge(body, edge) + "] #m{80} $tcv4;"), 0) << code;
    EXPECT_EQ(rbEType(body, edge), 80);
    EXPECT_TRUE(bodyValid(body));
    // A form code names the kind over 16.
    const int other = edgeBetween(body, gp_Pnt(-50, 25, 0), gp_Pnt(50, 25, 0));
    ASSERT_EQ(run("[ " + FeatureTest::edge(body, other) + "] #m{5} $tcv4;"), 0) << code;
    EXPECT_EQ(rbEType(body, other), 80);

    EXPECT_EQ(run("[ " + loop(body, top) + "] #m{32} $tsf4;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrSurfaceConversion) << "a plane has no sphere form";
    const struct {
        std::string text;
        int error;
    } refused[] = {
        {"[ " + loop(body, top) + "] #m{7} $tsf4;", kit::kErrSurfaceConversion},   // a Gregory surface
        {"[ " + loop(body, top) + "] #m{61} $tsf4;", kit::kErrSurfaceConversion},  // a general boundary Gregory one
        {"[ " + loop(body, top) + "] #m{99} $tsf4;", kit::kErrSurfaceCode},
        {"[ " + FeatureTest::edge(body, edge) + "] #m{63} $tcv4;", kit::kErrCurveConversion},  // a composite
        {"[ " + FeatureTest::edge(body, edge) + "] #m{99} $tcv4;", kit::kErrCurveCode},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), 2);
        EXPECT_EQ(kitNumber(), c.error);
    }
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

    const int back = edgeBetween(body, gp_Pnt(-50, -25, 30), gp_Pnt(50, -25, 30));
    int b1 = 0, b2 = 0;
    rbEVertex(body, back, &b1, &b2);
    double far[3];
    rbVPosition(body, b2, far);
    const int fromEnd = gmDivEdgeParam(body, back, b2, 0.25);
    ASSERT_NE(fromEnd, 0);
    rbVPosition(body, fromEnd, p);
    EXPECT_NEAR(std::abs(p[0] - far[0]), 25, 1e-7) << "a quarter from the given end";
    int piece = back, newVertex = 0, newEdge = 0;
    double half = 0.5;
    prMve(body, &newVertex, &newEdge, &piece, &half);
    ASSERT_EQ(dbErrCode & 3, 0);
    EXPECT_EQ(newVertex, rbBVertexNumber(body));
    EXPECT_EQ(newEdge, rbBEdgeNumber(body));
    EXPECT_EQ(rbEStatus(body, back), 1);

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

namespace {

TEST_F(FaceEditTest, WiresWeldedWhereTheirEndsNearlyMeet)
{
    const int body = makeBody();
    auto shells = [&] {
        int n = 0;
        db_Free(rbBShell(body, &n));
        return n;
    };
    ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[10,0,0]} ] #m{0} $polyln;"), 0) << code;
    const int first = rbBEdgeNumber(body);
    ASSERT_EQ(run("[ #c{Coord[10.05,0,0]} #c{Coord[20,0,0]} ] #m{0} $polyln;"), 0) << code;
    const int second = rbBEdgeNumber(body);
    const std::string both = "[ " + edge(body, first) + edge(body, second) + "] ";
    ASSERT_EQ(run(both + "#l{0.01} $wldcvX4;"), 0) << code;
    EXPECT_EQ(shells(), 2) << "apart by more than the tolerance";
    ASSERT_EQ(run(both + "#l{0.1} $wldcvX4;"), 0) << code;
    EXPECT_EQ(shells(), 1);
    double a[3], b[3];
    raEVertexPosition(body, first, a, b);
    EXPECT_NEAR(std::max(a[0], b[0]), 10.025, 1e-9) << "the ends meet at their middle";

    ASSERT_EQ(run("[ #c{Coord[0,50,0]} #c{Coord[10,50,0]} #c{Coord[10,60,0]} #c{Coord[0,50.05,0]} ] #m{0} $polyln;"),
              0)
        << code;
    ASSERT_EQ(run("#B{BID[" + std::to_string(body) + "]} #l{0.1} $wldcvX1;"), 0) << code;
    EXPECT_EQ(shells(), 2);
    int closed = 0;
    for (const kit::Shell& shell : kit::liveBody(body)->shells)
        closed += BRep_Tool::IsClosed(shell.shape) ? 1 : 0;
    EXPECT_EQ(closed, 1) << "the polyline closes";

    ASSERT_EQ(run("[ #c{Coord[0,100,0]} #c{Coord[0.05,100,0]} ] #m{0} $polyln;"), 0) << code;
    ASSERT_EQ(run("[ #c{Coord[0.1,100,0]} #c{Coord[10,100,0]} ] #m{0} $polyln;"), 0) << code;
    EXPECT_EQ(run("[ " + edge(body, rbBEdgeNumber(body)) + edge(body, rbBEdgeNumber(body) - 1) + "] #l{0.1} $wldcvX4;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrWeldShortEdge);
}

}  // namespace

namespace {

TEST_F(FaceEditTest, FacesDividedAtAnOffsetInsideTheirOutline)
{
    const int body = blockB();
    const int top = faceFacing(body, 0, 0, 1);
    ASSERT_EQ(run(loop(body, top) + "#l{10} $divfa1;"), 0) << code;
    const int added = newestFace(body);
    ASSERT_NE(added, top);
    std::vector<double> areas = {faceArea(body, top), faceArea(body, added)};
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], 80 * 30, 1e-6);
    EXPECT_NEAR(areas[1], 5000 - 80 * 30, 1e-6);
    EXPECT_TRUE(bodyValid(body));

    const int bottom = faceFacing(body, 0, 0, -1);
    EXPECT_EQ(run(loop(body, bottom) + "#l{30} $divfa1;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrDivideOffset) << "nothing left inside";
    const int ring = faceArea(body, top) > faceArea(body, added) ? top : added;
    EXPECT_EQ(run(loop(body, ring) + "#l{2} $divfa1;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrDivideOffsetHole);

    int* made = gmDivFace(bottom, 5);
    ASSERT_NE(made, nullptr) << "the current body's face";
    EXPECT_EQ(made[0], body);
    EXPECT_NEAR(faceArea(body, made[1]) + faceArea(body, bottom), 5000, 1e-6);
    db_Free(made);
}

}  // namespace

namespace {

TEST_F(FaceEditTest, FacesDividedByACurveProjectedOntoThem)
{
    const int body = blockB();
    const int top = faceFacing(body, 0, 0, 1);
    ASSERT_EQ(run("[ #c{Coord[-10,-40,100]} #c{Coord[-10,40,100]} ] #m{0} $polyln;"), 0) << code;
    const int line = rbBEdgeNumber(body);
    int start = 0, end = 0;
    rbEVertex(body, line, &start, &end);
    const std::string chain = "[ " + pair(body, line, start) + "] #m{2} $J2es ";
    const std::string faces = "[ " + loop(body, top) + "] $L2fs ";

    EXPECT_EQ(run(faces + chain + "#u{Coord[1,0,0]} $divfa10;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrProjectionFailed) << "along the top, the line misses it";
    ASSERT_EQ(run(faces + chain + "#u{Coord[0,0,-1]} $divfa10;"), 0) << code;
    std::vector<double> areas = {faceArea(body, top), faceArea(body, newestFace(body))};
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], 2000, 1e-6);
    EXPECT_NEAR(areas[1], 3000, 1e-6);
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
}

}  // namespace

namespace {

TEST_F(FaceEditTest, ControlPointsShownMovedAndDragged)
{
    const int body = blockB();
    DrawRecorder recorder;
    const int bottom = edgeBetween(body, gp_Pnt(-50, -25, 0), gp_Pnt(50, -25, 0));
    shDrwEdge(body, bottom, 0, 0);
    ASSERT_EQ(DrawRecorder::of('p').size(), 1u);
    EXPECT_EQ(DrawRecorder::of('p')[0].points.size(), 2u) << "a line's two ends";
    ASSERT_EQ(DrawRecorder::of('m').size(), 1u);
    EXPECT_EQ(DrawRecorder::of('m')[0].sub, bottom);
    DrawRecorder::calls().clear();
    shDrwLoop(body, faceFacing(body, 0, 0, 1), 0, 0);
    EXPECT_EQ(DrawRecorder::of('p').size(), 4u) << "the rows and columns of a plane's 2 x 2 poles";
    ASSERT_EQ(DrawRecorder::of('m').size(), 1u);
    EXPECT_EQ(DrawRecorder::of('m')[0].points.size(), 4u);

    const int wire = makeBody();
    ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[10,0,0]} #c{Coord[20,0,0]} ] #m{0} $polyln;"), 0) << code;
    const int first = edgeBetween(wire, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    MoveRec up{{0, 0, 1}, 5};
    moMovePoint(wire, first, 4, 1, &up);
    ASSERT_EQ(dbErrCode & 3, 0);
    EXPECT_NE(vertexAt(wire, 10, 0, 5), 0) << "the shared end moved";
    EXPECT_NE(edgeBetween(wire, gp_Pnt(10, 0, 5), gp_Pnt(20, 0, 0)), 0) << "the next edge followed";
    EXPECT_EQ(edgeBetween(wire, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 5)), first) << "the edge keeps its number";

    DrawRecorder::calls().clear();
    const double grip[3] = {50, -25, 0}, to[3] = {50, -25, 10};
    const int attr[3] = {5, 1, 1};
    dgStartMdfcv3(body, bottom, 0, grip, 1, attr, nullptr);
    EXPECT_TRUE(kit::processRunning(kit::kDragProcess));
    dgDrawMdfcv3(to);
    ASSERT_EQ(DrawRecorder::of('c').size(), 1u);
    EXPECT_NEAR(DrawRecorder::of('c')[0].lengths[0], std::hypot(100, 10), 1e-6) << "the end nearest the grip follows";
    double result[3] = {};
    dgEndMdfcv3(to, result);
    EXPECT_NEAR(result[2], 10, 1e-9);
    EXPECT_FALSE(kit::processRunning(kit::kDragProcess));
    EXPECT_EQ(DrawRecorder::calls().back().hook, 'e') << "ending the drag erases it";
    EXPECT_NE(edgeBetween(body, gp_Pnt(-50, -25, 0), gp_Pnt(50, -25, 0)), 0) << "the model is not changed";

    const struct {
        int kind, cp;
        int kitError;
    } refused[] = {{3, 0, kit::kErrWrongKind}, {4, 2, kit::kErrOutOfRange}};
    for (const auto& c : refused) {
        moMovePoint(wire, first, c.kind, c.cp, &up);
        EXPECT_EQ((dbErrCode >> 10) & 0xFFF, c.kitError);
        dbErrCode = 0;
    }
}

}  // namespace

namespace {

TEST_F(FaceEditTest, ControlPointsAsGuidePointsMoveTheirCurve)
{
    const int body = makeBody();
    ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[10,0,0]} ] #m{0} $polyln;"), 0) << code;
    const int line = rbBEdgeNumber(body);
    const int before = rbBPointNumber(body);
    ASSERT_EQ(run(edge(body, line) + "#m{2} $cvcpnt1;"), 0) << code;
    ASSERT_EQ(rbBPointNumber(body), before + 2) << "a line's two control points";
    int end = 0;
    for (int p = before + 1; p <= rbBPointNumber(body); ++p) {
        double at[3];
        rbPPosition(body, p, at);
        if (std::abs(at[0] - 10) < 1e-9)
            end = p;
    }
    ASSERT_NE(end, 0);
    const std::string guide = "#P{PID[" + std::to_string(body) + "," + std::to_string(end) + "]} ";
    ASSERT_EQ(run(guide + "#v{Coord[0,0,5]} #m{1} $mdfcv3 #m{0} $delax3;"), 0) << code;
    EXPECT_NE(vertexAt(body, 10, 0, 5), 0);
    EXPECT_EQ(rbPStatus(body, end), 0) << "the guide points go with $delax3";

    int other = 0, zero = 0;
    double somewhere[3] = {5, 5, 0};
    prMpt(body, &other, somewhere, &zero);
    EXPECT_EQ(run("#P{PID[" + std::to_string(body) + "," + std::to_string(other) + "]} #v{Coord[0,0,5]} #m{1} $mdfcv3;"),
              2)
        << "a guide point that stands for no control point";
}

}  // namespace

namespace {

TEST_F(FaceEditTest, EdgesMadeArcsBetweenTheirEnds)
{
    const struct {
        std::string word;
        double lowestY, highestY;
    } cases[] = {
        {"#t{XY[[10,5]]} $chgarc2", -1e-9, 5},
        {"#t{XY[[10,-3]]} #r{10} #m{0} $chgarc1", -10, 0},
        {"$chgarc4", -10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const int body = makeBody();
        ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[20,0,0]} #c{Coord[20,10,0]} ] #m{0} $polyln;"), 0) << code;
        const int arc = edgeBetween(body, gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0));
        const int upright = edgeBetween(body, gp_Pnt(20, 0, 0), gp_Pnt(20, 10, 0));
        const std::string other = c.word == "$chgarc4" ? edge(body, upright) : "";
        ASSERT_EQ(run(edge(body, arc) + other + c.word + ";"), 0) << code;
        EXPECT_EQ(rbEType(body, arc), 32);
        EXPECT_NE(edgeBetween(body, gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0)), 0) << "between the same ends";
        double box[6];
        raEBoundBox(body, arc, box);
        EXPECT_NEAR(box[1], c.lowestY, 1e-6);
        EXPECT_NEAR(box[4], c.highestY, 1e-6);
    }

    const int body = makeBody();
    ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[20,0,0]} ] #m{0} $polyln;"), 0) << code;
    const std::string line = edge(body, rbBEdgeNumber(body));
    EXPECT_EQ(run(line + "#t{XY[[10,-3]]} #r{5} #m{0} $chgarc1;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrArcRadiusBelowChord);
    EXPECT_EQ(run(line + "#t{XY[[30,0]]} $chgarc2;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrArcPlane) << "a point on the chord's line";
}

}  // namespace

namespace {

// The curve of the body's edge as it lies.
BRepAdaptor_Curve edgeCurve(int body, int edge)
{
    return BRepAdaptor_Curve(kit::liveBody(body)->edges.find(edge)->edge);
}

// The unit tangent of the edge where it passes the point (one of its ends), along the edge's own run, and its
// curvature vector there.
struct EndShape {
    gp_Vec tangent, curvature;
};
EndShape endShape(int body, int edge, const gp_Pnt& at)
{
    const BRepAdaptor_Curve curve = edgeCurve(body, edge);
    const bool atFirst = curve.Value(curve.FirstParameter()).Distance(at) < 1e-7;
    BRepLProp_CLProps props(curve, atFirst ? curve.FirstParameter() : curve.LastParameter(), 2, 1e-9);
    gp_Dir tangent;
    props.Tangent(tangent);
    EndShape shape{gp_Vec(tangent), gp_Vec()};
    if (props.Curvature() > 1e-12) {
        gp_Dir normal;
        props.Normal(normal);
        shape.curvature = gp_Vec(normal) * props.Curvature();
    }
    return shape;
}

// A live edge sharing an end with the edge.
int neighbourEdge(int body, int edge)
{
    int a = 0, b = 0;
    rbEVertex(body, edge, &a, &b);
    for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
        int c = 0, d = 0;
        rbEVertex(body, e, &c, &d);
        if (e != edge && rbEStatus(body, e) == 1 && (c == a || c == b || d == a || d == b))
            return e;
    }
    return 0;
}

// The angle between two tangents whichever way the edges run.
double tangentGap(const gp_Vec& a, const gp_Vec& b)
{
    return std::min(a.Angle(b), M_PI - a.Angle(b));
}

TEST_F(FaceEditTest, TwoEdgesJoinedSmoothly)
{
    const struct {
        const char* word;
        bool curvatureMatches;
    } cases[] = {
        {"$rfncv1", false},
        {"$rfncv4", true},
    };
    const gp_Pnt joint(10, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const int body = makeBody();
        ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[10,0,0]} #c{Coord[20,10,0]} ] #m{0} $polyln;"), 0) << code;
        const int first = edgeBetween(body, gp_Pnt(0, 0, 0), joint);
        const int second = edgeBetween(body, joint, gp_Pnt(20, 10, 0));
        // A bent first edge, so the joint has a curvature to match.
        ASSERT_EQ(run(edge(body, first) + "#t{XY[[5,-2]]} $chgarc2;"), 0) << code;
        ASSERT_EQ(run(edge(body, first) + edge(body, second) + c.word + ";"), 0) << code;
        ASSERT_NE(vertexAt(body, 10, 0, 0), 0) << "the ends stay";
        const EndShape a = endShape(body, first, joint), b = endShape(body, second, joint);
        EXPECT_LT(tangentGap(a.tangent, b.tangent), 1e-6) << "one tangent at the joint";
        const double curvatureGap = (a.curvature - b.curvature).Magnitude();
        if (c.curvatureMatches) {
            EXPECT_GT(a.curvature.Magnitude(), 0.01) << "the arc's bend carried over the joint";
            EXPECT_LT(curvatureGap, 1e-6 * a.curvature.Magnitude()) << "one curvature at the joint";
        } else {
            EXPECT_GT(curvatureGap, 1e-3) << "tangent-continuous only";
        }
    }

    for (const char* word : {"$rfncv1", "$rfncv4"}) {
        SCOPED_TRACE(word);
        const int body = makeBody();
        ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[10,0,0]} ] #m{0} $polyln;"), 0) << code;
        const int first = rbBEdgeNumber(body);
        ASSERT_EQ(run("[ #c{Coord[0,50,0]} #c{Coord[10,50,0]} ] #m{0} $polyln;"), 0) << code;
        EXPECT_EQ(run(edge(body, first) + edge(body, rbBEdgeNumber(body)) + word + ";"), 2);
        EXPECT_EQ(kitNumber(), kit::kErrArcEdgesApart);
        const int block = blockB();
        EXPECT_EQ(run(edge(block, 1) + edge(block, neighbourEdge(block, 1)) + word + ";"), 2) << "edges of faces";
        EXPECT_EQ(kitNumber(), kit::kErrWrongKind);
    }
}

}  // namespace

namespace {

class ArcEditTest : public FaceEditTest {
protected:
    std::string vertexText(int body, const gp_Pnt& p)
    {
        return "#V{VID[" + std::to_string(body) + "," + std::to_string(vertexAt(body, p.X(), p.Y(), p.Z())) + "]} ";
    }
    // The chain of the body's edges from point to point.
    std::string chainText(int body, const std::vector<gp_Pnt>& points)
    {
        std::string text = "[ ";
        for (size_t i = 0; i + 1 < points.size(); ++i)
            text += pair(body, edgeBetween(body, points[i], points[i + 1]),
                         vertexAt(body, points[i].X(), points[i].Y(), points[i].Z()));
        return text + "] #m{2} $J2es ";
    }
    static std::string polyline(const std::vector<gp_Pnt>& points)
    {
        std::string text = "[ ";
        for (const gp_Pnt& p : points)
            text += "#c{Coord[" + std::to_string(p.X()) + "," + std::to_string(p.Y()) + "," + std::to_string(p.Z()) +
                    "]} ";
        return text + "] #m{0} $polyln;";
    }
    // The edge's middle point and its distance from the centre.
    static double middleDistance(int body, int edge, const gp_Pnt& centre)
    {
        const BRepAdaptor_Curve curve = edgeCurve(body, edge);
        return curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2).Distance(centre);
    }
    // A wire shell of one Bezier edge through the poles.
    static void bezierWire(int body, const std::vector<gp_Pnt>& poles)
    {
        TColgp_Array1OfPnt array(1, static_cast<int>(poles.size()));
        for (size_t i = 0; i < poles.size(); ++i)
            array.SetValue(static_cast<int>(i) + 1, poles[i]);
        addWire(body, BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(new Geom_BezierCurve(array))));
    }
};

TEST_F(ArcEditTest, CornersMadeArcsThroughTheirVertex)
{
    // A corner of an open outline: one circle through its three points.
    {
        const int body = makeBody();
        ASSERT_EQ(run(polyline({gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0), gp_Pnt(20, 10, 0)})), 0) << code;
        const int first = edgeBetween(body, gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0));
        const int second = edgeBetween(body, gp_Pnt(20, 0, 0), gp_Pnt(20, 10, 0));
        const int corner = vertexAt(body, 20, 0, 0);
        ASSERT_EQ(run(vertexText(body, gp_Pnt(20, 0, 0)) + "$chgarc5;"), 0) << code;
        EXPECT_EQ(vertexAt(body, 20, 0, 0), corner) << "the corner stays, on the arc";
        const gp_Pnt centre(10, 5, 0);
        for (int e : {first, second}) {
            EXPECT_EQ(rbEType(body, e), 32);
            EXPECT_NEAR(middleDistance(body, e, centre), std::sqrt(125.0), 1e-7);
        }
        EXPECT_LT(tangentGap(endShape(body, first, gp_Pnt(20, 0, 0)).tangent,
                             endShape(body, second, gp_Pnt(20, 0, 0)).tangent),
                  1e-7)
            << "no corner left";
    }
    // A gabled tablet's apex: its top becomes round, the face stays sound.
    {
        const int body = makeBody();
        const int face = polygonSheet(
            body, {gp_Pnt(0, 0, 0), gp_Pnt(60, 0, 0), gp_Pnt(60, 80, 0), gp_Pnt(30, 100, 0), gp_Pnt(0, 80, 0)});
        ASSERT_EQ(run(vertexText(body, gp_Pnt(30, 100, 0)) + "$chgarc5;"), 0) << code;
        EXPECT_TRUE(bodyValid(body));
        // The circle through (0, 80), (30, 100), (60, 80) has its centre at (30, 67.5) and radius 32.5.
        const double r = 32.5, half = std::acos(12.5 / r);
        EXPECT_NEAR(faceArea(body, face), 60 * 80 + r * r * (half - std::sin(half) * std::cos(half)), 1e-6);
    }

    const struct {
        const char* what;
        gp_Pnt vertex;  // of the outline (0, 0)-(10, 0)-(30, 0)
        int error;
    } bad[] = {
        {"an outline's end", gp_Pnt(0, 0, 0), kit::kErrArcVertexEdges},
        {"a straight run", gp_Pnt(10, 0, 0), kit::kErrArcPlane},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        const int body = makeBody();
        ASSERT_EQ(run(polyline({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(30, 0, 0)})), 0) << code;
        EXPECT_EQ(run(vertexText(body, c.vertex) + "$chgarc5;"), 2);
        EXPECT_EQ(kitNumber(), c.error);
    }
    const int block = blockB();
    EXPECT_EQ(run("#V{VID[" + std::to_string(block) + ",1]} $chgarc5;"), 2) << "a solid's corner joins three edges";
    EXPECT_EQ(kitNumber(), kit::kErrArcVertexEdges);
}

TEST_F(ArcEditTest, ChainsMadeArcsTangentToTheirEnds)
{
    // The tangents at the ends, along x from (0, 0) and up into (40, 30), meet at (40, 0): the arcs join at the
    // incentre (30, 10) of that triangle.
    // The chain as an open outline, and as the boundary of a sheet closed by (0, 30).
    const std::vector<gp_Pnt> outline = {gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0), gp_Pnt(40, 10, 0), gp_Pnt(40, 30, 0)};
    for (const bool sheet : {false, true}) {
        SCOPED_TRACE(sheet ? "sheet" : "outline");
        const int body = makeBody();
        if (sheet) {
            std::vector<gp_Pnt> corners = outline;
            corners.push_back(gp_Pnt(0, 30, 0));
            polygonSheet(body, corners);
        } else {
            ASSERT_EQ(run(polyline(outline)), 0) << code;
        }
        std::vector<int> edges;
        for (size_t i = 0; i + 1 < outline.size(); ++i)
            edges.push_back(edgeBetween(body, outline[i], outline[i + 1]));
        const int start = vertexAt(body, 0, 0, 0), end = vertexAt(body, 40, 30, 0);
        const int vertices = rbBVertexNumber(body);
        ASSERT_EQ(run(chainText(body, outline) + "$chgarc6;"), 0) << code;
        EXPECT_EQ(rbBVertexNumber(body), vertices) << "no new vertices";
        EXPECT_EQ(vertexAt(body, 0, 0, 0), start);
        EXPECT_EQ(vertexAt(body, 40, 30, 0), end);
        EXPECT_NE(vertexAt(body, 30, 10, 0), 0) << "the join";
        // The first arc runs about (0, 50) from (0, 0) to the join; the first inner vertex lies on it by its share of
        // the chain's length up to the join.
        const double share = 20 / (20 + std::sqrt(500.0)), sweep = std::atan2(3.0, 4.0);
        EXPECT_NE(vertexAt(body, 50 * std::sin(share * sweep), 50 - 50 * std::cos(share * sweep), 0), 0);
        for (int e : edges)
            EXPECT_EQ(rbEType(body, e), 32);
        EXPECT_LT(tangentGap(endShape(body, edges.front(), outline.front()).tangent, gp_Vec(1, 0, 0)), 1e-7);
        EXPECT_LT(tangentGap(endShape(body, edges.back(), outline.back()).tangent, gp_Vec(0, 1, 0)), 1e-7);
        for (size_t i = 0; i + 1 < edges.size(); ++i) {
            int a = 0, b = 0, c = 0, d = 0;
            rbEVertex(body, edges[i], &a, &b);
            rbEVertex(body, edges[i + 1], &c, &d);
            double p[3];
            rbVPosition(body, (a == c || a == d) ? a : b, p);
            const gp_Pnt inner(p[0], p[1], p[2]);
            EXPECT_LT(tangentGap(endShape(body, edges[i], inner).tangent, endShape(body, edges[i + 1], inner).tangent),
                      1e-7)
                << "smooth at inner vertex " << i + 1;
        }
        EXPECT_TRUE(bodyValid(body));
    }
}

TEST_F(ArcEditTest, OneEdgeMadeOneArcOrTwo)
{
    const struct {
        std::vector<gp_Pnt> poles;
        int edges;  // after the change
        gp_Pnt on;  // a vertex of the result or a point of the arc's circle
    } cases[] = {
        // Equal legs from (0, 0) along x and into (20, 20) upwards: the quarter circle about (0, 20).
        {{gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(20, 10, 0), gp_Pnt(20, 20, 0)}, 1, gp_Pnt(0, 20, 0)},
        // Unequal legs: divided at the join (30, 10).
        {{gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0), gp_Pnt(40, 10, 0), gp_Pnt(40, 30, 0)}, 2, gp_Pnt(30, 10, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edges);
        const int body = makeBody();
        bezierWire(body, c.poles);
        const int edge = rbBEdgeNumber(body);
        ASSERT_EQ(run(chainText(body, {c.poles.front(), c.poles.back()}) + "$chgarc6;"), 0) << code;
        int live = 0;
        for (int e = 1; e <= rbBEdgeNumber(body); ++e)
            if (rbEStatus(body, e) == 1) {
                ++live;
                EXPECT_EQ(rbEType(body, e), 32);
            }
        EXPECT_EQ(live, c.edges);
        EXPECT_EQ(rbEStatus(body, edge), 1) << "the edge keeps its number";
        if (c.edges == 1)
            EXPECT_NEAR(middleDistance(body, edge, c.on), 20, 1e-7);
        else
            EXPECT_NE(vertexAt(body, c.on.X(), c.on.Y(), c.on.Z()), 0);
    }
}

TEST_F(ArcEditTest, ChainsThatCannotBeArcs)
{
    const struct {
        const char* what;
        std::vector<gp_Pnt> outline;
        int error;
    } cases[] = {
        {"straight", {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(30, 0, 0)}, kit::kErrArcStraight},
        {"an S: the tangents never meet",
         {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(20, 10, 0)},
         kit::kErrArcRaysApart},
        {"turning back: they meet behind the ends",
         {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0)},
         kit::kErrArcRaysApart},
        {"out of the plane", {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 10), gp_Pnt(10, 10, 20)},
         kit::kErrArcRaysApart},
        {"closed",
         {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 0, 0)},
         kit::kErrArcChainDegenerate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int body = makeBody();
        ASSERT_EQ(run(polyline(c.outline)), 0) << code;
        const std::string chain = chainText(body, c.outline);
        EXPECT_EQ(run(chain + "$chgarc6;"), 2);
        EXPECT_EQ(kitNumber(), c.error);
    }

    // A chain along a solid's edges passes vertices where a third edge meets.
    const int block = blockB();
    const int first = 1, second = neighbourEdge(block, 1);
    int a = 0, b = 0, c = 0, d = 0;
    rbEVertex(block, first, &a, &b);
    rbEVertex(block, second, &c, &d);
    const int shared = (a == c || a == d) ? a : b;
    EXPECT_EQ(run("[ " + pair(block, first, shared == a ? b : a) + pair(block, second, shared) + "] #m{2} $J2es $chgarc6;"),
              2);
    EXPECT_EQ(kitNumber(), kit::kErrArcChainBranches);
}

}  // namespace

namespace {

// Faces closed on a seam, shrinking to poles or an apex, or sharing their edges, become rational B-splines and their
// quadrics again.
TEST_F(FaceEditTest, ClosedQuadricFacesMadeFreeFormAndGivenBack)
{
    const struct {
        const char* what;
        Solid solid;
        int kind;
    } cases[] = {
        {"a whole sphere: a seam and two poles", kSphere, dbSurfaceSphere},
        {"a hemisphere: a seam, a pole and a circle", kHemisphere, dbSurfaceSphere},
        {"a cylinder: a seam and two circles", kCylinder, dbSurfaceCylinder},
        {"a quarter of a cylinder, sharing its edges with neighbours", kQuarterCylinder, dbSurfaceCylinder},
        {"a cone to its apex: a seam, an apex and a circle", kPointedCone, dbSurfaceCone},
        {"a cut cone: a seam and two circles", kCutCone, dbSurfaceCone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int body = solidBody(c.solid);
        ASSERT_EQ(dbErrCode, 0);
        const int face = firstFaceOfKind(body, c.kind);
        ASSERT_NE(face, 0);
        // Adaptive integration: the fixed Gauss rule is not exact on rational patches.
        const auto faceArea = [&] {
            GProp_GProps props;
            BRepGProp::SurfaceProperties(kit::bodyIfLive(kit::currentModel(), body)->loops.at(face).face, props, 1e-8);
            return props.Mass();
        };
        const double area = faceArea();
        // The edges' curves on the new surface are exact: no tolerance grows to cover them.
        const auto loosestEdge = [&] {
            double loosest = 0;
            for (TopExp_Explorer e(kit::bodyIfLive(kit::currentModel(), body)->loops.at(face).face, TopAbs_EDGE);
                 e.More(); e.Next())
                loosest = std::max(loosest, BRep_Tool::Tolerance(TopoDS::Edge(e.Current())));
            return loosest;
        };

        int flag = 0;
        moConvQuad(body, face, dbSurfaceRationalBSpline, &flag);
        ASSERT_EQ(flag, 1) << ((dbErrCode >> 10) & 0xFFF);
        EXPECT_EQ(rbLType(body, face), dbSurfaceRationalBSpline);
        EXPECT_NEAR(faceArea(), area, area * 1e-6);
        EXPECT_LE(loosestEdge(), 1e-6);
        EXPECT_TRUE(bodyValid(body));

        moAddQuad(body, face, &flag);
        ASSERT_EQ(flag, 1) << ((dbErrCode >> 10) & 0xFFF);
        EXPECT_EQ(rbLType(body, face), c.kind);
        EXPECT_NEAR(faceArea(), area, area * 1e-6);
        EXPECT_LE(loosestEdge(), 1e-6);
        EXPECT_TRUE(bodyValid(body));
    }
}

// A whole sphere has no single rational Bezier patch.
TEST_F(FaceEditTest, WholeSphereIsNoBezierPatch)
{
    const int body = makeBody();
    double centre[3] = {0, 0, 0};
    gmGenSphere(centre, 50);
    const int face = liveFaces(body).at(0);
    int flag = 0;
    moConvQuad(body, face, dbSurfaceRationalBezier, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kit::kErrSurfaceConversion);
    EXPECT_EQ(rbLType(body, face), dbSurfaceSphere);
    dbErrCode = 0;
}

// Rational curves and surfaces given a polynomial kind are approximated within the length tolerance: the edge keeps
// its length and ends, the body its volume; a Bézier is one span.
TEST_F(FaceEditTest, RationalFormsApproximatedInPolynomialKinds)
{
    const struct {
        const char* what;
        bool face;
        std::vector<int> kinds;  // the conversions in turn; the last one's kind is checked
    } cases[] = {
        {"an arc made a B-spline", false, {dbCurveBSpline}},
        {"an arc made a Bezier", false, {dbCurveBezier}},
        {"an arc's rational B-spline made a B-spline", false, {dbCurveRationalBSpline, dbCurveBSpline}},
        {"an arc's rational Bezier made a Bezier", false, {dbCurveRationalBezier, dbCurveBezier}},
        {"a quarter cylinder made a B-spline", true, {dbSurfaceBSpline}},
        {"a quarter cylinder made a Bezier patch", true, {dbSurfaceBezier}},
        {"a quarter cylinder's rational B-spline made a B-spline", true, {dbSurfaceRationalBSpline, dbSurfaceBSpline}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int body = solidBody(kQuarterCylinder);
        ASSERT_EQ(dbErrCode, 0);
        const double volume = bodyVolume(body);
        int element = c.face ? firstFaceOfKind(body, dbSurfaceCylinder) : 0;
        for (int e = 1; e <= rbBEdgeNumber(body) && !c.face && !element; ++e)
            if (rbEStatus(body, e) == 1 && rbEType(body, e) == dbCurveArc) element = e;
        ASSERT_NE(element, 0);
        const double length = c.face ? 0 : raELength(body, element);
        double start[3], end[3];
        if (!c.face) raEVertexPosition(body, element, start, end);
        for (int kind : c.kinds) {
            const std::string text = c.face ? "[ " + loop(body, element) + "] #m{" + std::to_string(kind) + "} $tsf4;"
                                            : "[ " + FeatureTest::edge(body, element) + "] #m{" + std::to_string(kind) +
                                                  "} $tcv4;";
            ASSERT_EQ(run(text), 0) << text << " " << kitNumber();
        }
        EXPECT_EQ(c.face ? rbLType(body, element) : rbEType(body, element), c.kinds.back());
        EXPECT_TRUE(bodyValid(body));
        EXPECT_NEAR(bodyVolume(body), volume, volume * 1e-6);
        if (c.face) continue;
        EXPECT_NEAR(raELength(body, element), length, 1e-5);
        double s[3], t[3];
        raEVertexPosition(body, element, s, t);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(s[i], start[i], 1e-6);
            EXPECT_NEAR(t[i], end[i], 1e-6);
        }
    }

    // A whole circle of 10 m in one polynomial span misses the tolerance: refused, the element as it was.
    const int body = makeBody();
    double origin[3] = {0, 0, 0};
    gmGenCyli(origin, 10000, 100, 1);
    int circle = 0;
    for (int e = 1; e <= rbBEdgeNumber(body) && !circle; ++e)
        if (rbEStatus(body, e) == 1 && rbEType(body, e) == dbCurveArc) circle = e;
    const int side = firstFaceOfKind(body, dbSurfaceCylinder);
    ASSERT_NE(circle, 0);
    ASSERT_NE(side, 0);
    const struct {
        std::string text;
        int error;
    } coarse[] = {
        {"[ " + FeatureTest::edge(body, circle) + "] #m{48} $tcv4;", kit::kErrCurveCode},
        {"[ " + loop(body, side) + "] #m{80} $tsf4;", kit::kErrSurfaceCode},
    };
    for (const auto& c : coarse) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), 2);
        EXPECT_EQ(kitNumber(), c.error);
    }
    EXPECT_EQ(rbEType(body, circle), dbCurveArc);
    EXPECT_EQ(rbLType(body, side), dbSurfaceCylinder);
}

}  // namespace

namespace {

// What an edit must not change in a shape it finds, as the model's earlier versions share it: the tolerance, and for
// an edge the curves it carries and whether they run by its own parameter.
struct HeldShape {
    TopoDS_Shape shape;
    double tolerance = 0;
    int curves = 0;
    bool sameParameter = false;

    explicit HeldShape(const TopoDS_Shape& s) : shape(s)
    {
        if (const Handle(BRep_TEdge) edge = Handle(BRep_TEdge)::DownCast(s.TShape())) {
            tolerance = edge->Tolerance();
            curves = edge->Curves().Extent();
            sameParameter = edge->SameParameter();
        } else {
            tolerance = BRep_Tool::Tolerance(TopoDS::Vertex(s));
        }
    }
    bool operator==(const HeldShape& other) const
    {
        return shape.IsEqual(other.shape) && tolerance == other.tolerance && curves == other.curves &&
               sameParameter == other.sameParameter;
    }
};

// Every edge and vertex of the body's shells.
std::vector<HeldShape> heldShapes(int body)
{
    TopTools_IndexedMapOfShape shapes;
    for (const TopoDS_Shape& shell : kit::shellShapes(*kit::bodyIfLive(kit::currentModel(), body))) {
        TopExp::MapShapes(shell, TopAbs_EDGE, shapes);
        TopExp::MapShapes(shell, TopAbs_VERTEX, shapes);
    }
    std::vector<HeldShape> held;
    for (int i = 1; i <= shapes.Extent(); ++i)
        held.emplace_back(shapes(i));
    return held;
}

// The same shapes as they are now.
std::vector<HeldShape> asTheyAreNow(const std::vector<HeldShape>& held)
{
    std::vector<HeldShape> current;
    for (const HeldShape& h : held)
        current.emplace_back(h.shape);
    return current;
}

// A face conversion works on copies of the face's edges and vertices: done or refused, it leaves those the body had
// as they were, and a refused one leaves the body itself as it was.
TEST_F(FaceEditTest, FaceConversionsChangeNoShapeTheBodyHad)
{
    constexpr int kBack = 0;  // to the face's plane or quadric again
    const struct {
        const char* what;
        Solid solid;
        int from;
        std::vector<int> kinds;
        bool done;
    } cases[] = {
        {"a sphere made a rational B-spline on its converted copy's curves, and a sphere again across its seam and "
         "poles",
         kSphere, dbSurfaceSphere, {dbSurfaceRationalBSpline, kBack}, true},
        {"a block's top made a B-spline and a rational Bezier patch on projected curves", kBlock, dbSurfacePlane,
         {dbSurfaceBSpline, kBack, dbSurfaceRationalBezier}, true},
        {"a disc between two arcs made a polynomial Bezier patch: the arcs lie on it only loosely and the body check "
         "refuses the edges",
         kHalvedCutCone, dbSurfacePlane, {dbSurfaceBezier}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int body = solidBody(c.solid);
        ASSERT_EQ(dbErrCode, 0);
        const int face = firstFaceOfKind(body, c.from);
        ASSERT_NE(face, 0);
        for (const int kind : c.kinds) {
            const std::vector<HeldShape> held = heldShapes(body);
            const int type = rbLType(body, face);
            double box[6], boxAfter[6];
            raBBoundBox(body, box);
            int flag = 0;
            if (kind == kBack && c.from == dbSurfacePlane)
                moAddPlane(body, face, &flag);
            else if (kind == kBack)
                moAddQuad(body, face, &flag);
            else if (type == dbSurfacePlane)
                moConvPlane(body, face, kind, &flag);
            else
                moConvQuad(body, face, kind, &flag);
            ASSERT_EQ(flag, c.done ? 1 : 0) << ((dbErrCode >> 10) & 0xFFF);
            dbErrCode = 0;
            EXPECT_TRUE(asTheyAreNow(held) == held) << "the body's edges and vertices were changed in place";
            if (c.done)
                continue;
            EXPECT_TRUE(heldShapes(body) == held) << "the refused conversion changed the body";
            EXPECT_EQ(rbLType(body, face), type);
            raBBoundBox(body, boxAfter);
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(boxAfter[i], box[i]);
        }
    }
}

// Edits that rebuild the faces round an edge or vertex give those faces copies of the edges and vertices they keep:
// the ones the body had stay as they were, and every element keeps its number.
TEST_F(FaceEditTest, RebuiltFacesChangeNoShapeTheBodyHad)
{
    const gp_Pnt a(-50, -25, 0), b(50, -25, 0);
    const struct {
        const char* what;
        void (*edit)(int body, int edge, int vertex);
    } cases[] = {
        {"an edge made a B-spline",
         [](int body, int edge, int) {
             int flag = 0;
             moConvLine(body, edge, dbCurveBSpline, &flag);
             EXPECT_EQ(flag, 1);
         }},
        {"a vertex moved up", [](int body, int, int vertex) {
             double up[3] = {0, 0, 5};
             prTv(body, vertex, up);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int body = blockB();
        const int edge = edgeBetween(body, a, b);
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        const int edges = rbBEdgeNumber(body), vertices = rbBVertexNumber(body), loops = rbBLoopNumber(body);
        const std::vector<HeldShape> held = heldShapes(body);
        c.edit(body, edge, v1);
        ASSERT_EQ(dbErrCode & 3, 0) << kitNumber();
        EXPECT_TRUE(asTheyAreNow(held) == held) << "the body's edges and vertices were changed in place";
        EXPECT_TRUE(bodyValid(body));
        EXPECT_EQ(rbBEdgeNumber(body), edges);
        EXPECT_EQ(rbBVertexNumber(body), vertices);
        EXPECT_EQ(rbBLoopNumber(body), loops);
    }
}

}  // namespace
