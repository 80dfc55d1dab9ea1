// Point classification against solids and faces, edge end positions, and the gluing of open sheets.
#include <cmath>
#include <vector>

#include "KitFixture.h"
#include "KitModel.h"
#include "WordTextFixture.h"

namespace {

// The helpers find loops and shells by geometry or type rather than by fixed numbers, since the
// tests delete faces and glue shells. The three searches return 0 when nothing matches, which no
// entity here has as its number, so a test can assert on it before going on.
class InclusionTest : public KitTest {
protected:
    // The face of the shell whose normal has the given z component.
    static int faceFacing(int body, int shell, double z)
    {
        // The first match wins. For z = 1 or -1 a cube has one such face, but for z = 0 its four
        // sides all match and the caller gets whichever is listed first. The tests call this while
        // the shell still has all its faces.
        for (const int loop : loopsOf(body, shell)) {
            double n[3];
            rbLNormal(body, loop, n);
            if (std::fabs(n[2] - z) < 1e-9)
                return loop;
        }
        return 0;
    }

    static int ngLoop(int body, int shell)
    {
        // In these tests such a loop appears where moDelBody took a face away: it is the free
        // boundary of the opening, and moGlueFace needs its number.
        for (const int loop : loopsOf(body, shell))
            if (rbLNGType(body, loop) == 1)
                return loop;
        return 0;
    }

    // The shell holding the loop.
    static int shellOf(int body, int loop)
    {
        // A face number noted before moDelBody leads here to the shell that holds the face now, so
        // no test has to assume that the shell kept its number.
        for (const int shell : shellsOf(body))
            for (const int l : loopsOf(body, shell))
                if (l == loop)
                    return shell;
        return 0;
    }

    // A cube of the body with its bottom centred at (x, 0, z).
    static int cube(double x, double z, double size)
    {
        // The block goes into the current body, so makeBody must come first. Its shell is taken to
        // be the last one listed, which holds as long as nothing else is added between the two
        // calls.
        double bottom[3] = {x, 0, z};
        gmGenBlock(bottom, size, size, size);
        return shellsOf(rbBCurrent()).back();
    }
};

}  // namespace

TEST_F(InclusionTest, PointsAgainstTheSolidsOfABody)
{
    // The cubes span x -5 to 5 and x 15 to 25, both z 0 to 10. The answers are 3 inside, 2 on the
    // boundary and 4 outside. Shell 0 asks about the whole body: (20, 0, 5) is outside the first
    // cube but gives 3 for shell 0, while (10, 0, 5) lies in the gap and gives 4.
    const int body = makeBody();
    const int first = cube(0, 0, 10);
    const int second = cube(20, 0, 10);
    struct Case {
        int shell;
        double p[3];
        int expected;
    } cases[] = {
        {first, {0, 0, 5}, 3},  {first, {20, 0, 5}, 4}, {first, {5, 0, 5}, 2},   {first, {0, 0, 10}, 2},
        {0, {20, 0, 5}, 3},     {0, {0, 0, 5}, 3},      {0, {10, 0, 5}, 4},       {second, {0, 0, 5}, 4},
    };
    for (const Case& c : cases) {
        // The case is const, so its point is copied into a plain array for the call.
        double p[3] = {c.p[0], c.p[1], c.p[2]};
        EXPECT_EQ(nsChkInclusion(body, c.shell, p), c.expected) << c.shell << " " << p[0] << "," << p[2];
        EXPECT_EQ(dbErrCode, 0);
    }
}

TEST_F(InclusionTest, PointsInTheCurrentFramesCoordinates)
{
    const double origin[3] = {100, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    // With mode 0 the point (0, 0, 5) is read in the body's frame and means x 100 in the model,
    // the middle of the cube. With mode 1 the same numbers are model coordinates, 95 short of the
    // nearest side.
    const int body = makeBody(origin, x, y);
    cube(0, 0, 10);
    double p[3] = {0, 0, 5};
    rbSetMcMode(0);
    EXPECT_EQ(nsChkInclusion(body, 0, p), 3);
    rbSetMcMode(1);
    EXPECT_EQ(nsChkInclusion(body, 0, p), 4) << "in model coordinates the cube stands at x 100";
    // The mode outlives the calls that use it, so it is put back. The checks above are EXPECTs, so
    // this line is reached even when one of them fails.
    rbSetMcMode(0);
}

TEST_F(InclusionTest, InclusionErrors)
{
    const int body = makeBody();
    const int solid = cube(0, 0, 10);
    double p[3] = {0, 0, 5};
    EXPECT_EQ(nsChkInclusion(body + 5, 0, p), 0);
    EXPECT_EQ(number(), 2003);
    // An error word stays until it is cleared. Without this the next number() could still be
    // reporting the previous case.
    dbErrCode = 0;
    EXPECT_EQ(nsChkInclusion(body, rbBLoopNumber(body) + 5, p), 0);
    EXPECT_EQ(number(), 2004);
    dbErrCode = 0;
    // Taking the top face off turns the only solid into an open sheet, so shell 0 has no solid
    // left to test and the call reports 2005 instead of answering "outside".
    moDelBody(body, faceFacing(body, solid, 1));
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_EQ(nsChkInclusion(body, 0, p), 0) << "an open sheet has no inside";
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(number(), 2005);
}

TEST_F(InclusionTest, PointsAgainstAFace)
{
    const int body = makeBody();
    const int solid = cube(0, 0, 10);
    // The codes are those of the solid test, but here the point must also lie in the plane of the
    // face. (4.9, -4.9, 10) is within the half width of 5, (5, 0, 10) is on an edge, and half a
    // unit above or below the plane already counts as outside.
    const int top = faceFacing(body, solid, 1);
    struct Case {
        double p[3];
        int expected;
    } cases[] = {
        {{0, 0, 10}, 3}, {{4.9, -4.9, 10}, 3}, {{5, 0, 10}, 2}, {{20, 0, 10}, 4}, {{0, 0, 10.5}, 4}, {{0, 0, 9.5}, 4},
    };
    for (const Case& c : cases) {
        double p[3] = {c.p[0], c.p[1], c.p[2]};
        EXPECT_EQ(raLPntFace(body, top, p), c.expected) << p[0] << "," << p[1] << "," << p[2];
    }
    EXPECT_EQ(dbErrCode, 0);

    // The cube was the only shell, so front() is the sheet that is left, and its one free boundary
    // is where the top was.
    moDelBody(body, top);
    const int ng = ngLoop(body, shellsOf(body).front());
    ASSERT_NE(ng, 0);
    double p[3] = {0, 0, 10};
    EXPECT_EQ(raLPntFace(body, ng, p), 0);
    EXPECT_EQ(number(), 2012) << "a free boundary has no surface";
}

TEST_F(InclusionTest, EdgePointsByParameterRunFromTheStartVertex)
{
    const int body = makeBody();
    cube(0, 0, 10);
    // Edge numbers of a fresh block run from 1 without gaps, so counting up to rbBEdgeNumber
    // reaches each of them.
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge) {
        double start[3], end[3], p0[3], p1[3], half[3];
        raEVertexPosition(body, edge, start, end);
        raEParamPosition(body, edge, 0.0, p0);
        raEParamPosition(body, edge, 1.0, p1);
        raEParamPosition(body, edge, 0.5, half);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(p0[i], start[i], 1e-9) << edge;
            EXPECT_NEAR(p1[i], end[i], 1e-9) << edge;
            EXPECT_NEAR(half[i], (start[i] + end[i]) / 2, 1e-9) << edge << " is straight";
        }
    }
    // The 7 is a marker: finding it unchanged after the call shows that a failed query leaves its
    // output alone.
    double p[3] = {7, 7, 7};
    raEParamPosition(body, rbBEdgeNumber(body) + 1, 0.5, p);
    EXPECT_EQ(p[0], 7) << "no such edge";
    // The low two bits of the error word hold its level, so a non-zero result here means that
    // something was raised.
    EXPECT_NE(dbErrCode & 3, 0);
    dbErrCode = 0;
}

TEST_F(InclusionTest, AnEdgeOfAQuarterArcMeasuresItsLengthAndHasItsMiddleAtHalf)
{
    const int body = makeBody();
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveArc);
    auto& arc = *static_cast<dbCvArc*>(c.data);
    // Radius 20 about the origin in the x-y plane, a quarter turn from (20, 0, 0) to (0, 20, 0).
    // Its length is 20 * pi / 2 = 10 * pi.
    arc = dbCvArc{20, {0, 0, 0}, {0, 0, 1}, {20, 0, 0}, {0, 20, 0}};
    c.bound = 1;
    int edge = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &edge, &v1, &v2, &loop, &c);
    // The curve is released before the edge is measured, so the checks below hold only if the edge
    // does not depend on this copy.
    cv_FreeCurve(&c);
    ASSERT_NE(edge, 0);
    EXPECT_NEAR(raELength(body, edge), 10 * M_PI, 1e-9);
    double half[3] = {};
    raEParamPosition(body, edge, 0.5, half);
    // Half the parameter is 45 degrees along the arc, about 14.14 in x and y. The middle of the
    // chord would be 10, so this tells an arc from a straight edge.
    EXPECT_NEAR(half[0], 20 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(half[1], 20 * std::sqrt(0.5), 1e-9);
    EXPECT_EQ(moChkDeLoop(body, loop), 0) << "a wire of length";
    EXPECT_EQ(raELength(body, edge + 1), 0.0);
    EXPECT_NE(dbErrCode & 3, 0) << "no such edge";
    dbErrCode = 0;

    const int solid = cube(0, 0, 10);
    for (const int face : loopsOf(body, solid))
        EXPECT_EQ(moChkDeLoop(body, face), 0) << "a face of area";
}

TEST_F(InclusionTest, ACrossingChainCanBeMadeEdgesOfALiveBodyWhenItsEndsHaveLength)
{
    const int body = makeBody();
    dbCurve line{}, point{};
    cv_MallocCurve(&line, dbCurveLine);
    *static_cast<dbCvLine*>(line.data) = dbCvLine{{0, 0, 0}, {10, 0, 0}};
    line.bound = 1;
    cv_MallocCurve(&point, dbCurveLine);
    *static_cast<dbCvLine*>(point.data) = dbCvLine{{5, 0, 0}, {5, 0, 0}};
    point.bound = 1;
    // The start value is neither of the expected answers, so the first check cannot pass on a
    // value left unwritten.
    int op = -1;
    prGetMakeNOp(body, 0, 0, &line, &line, &op);
    EXPECT_EQ(op, 768);
    prGetMakeNOp(body, 0, 0, &line, &point, &op);
    EXPECT_EQ(op, 0) << "a last piece of no length";
    prGetMakeNOp(body + 1, 0, 0, &line, &line, &op);
    EXPECT_EQ(op, 0) << "no such body";
    // Checked once after all three queries, so it also covers the refused ones: the answer 0 is
    // the only sign of a refusal.
    EXPECT_EQ(dbErrCode, 0) << "a query raises nothing";
    cv_FreeCurve(&line);
    cv_FreeCurve(&point);
}

TEST_F(InclusionTest, EdgeEndsAreItsVertices)
{
    const int body = makeBody();
    cube(0, 0, 10);
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge) {
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        double start[3], end[3], p1[3], p2[3];
        raEVertexPosition(body, edge, start, end);
        rbVPosition(body, v1, p1);
        rbVPosition(body, v2, p2);
        for (int i = 0; i < 3; ++i) {
            // The comparison is exact, without a tolerance: an edge has to report the same doubles
            // as its vertices, in the order rbEVertex names them.
            EXPECT_EQ(start[i], p1[i]) << edge;
            EXPECT_EQ(end[i], p2[i]) << edge;
        }
    }
    double start[3], end[3];
    raEVertexPosition(body, rbBEdgeNumber(body) + 1, start, end);
    EXPECT_EQ(number(), 2004);
}

TEST_F(InclusionTest, GluingTwoOpenBoxesMakesOneSolid)
{
    const int body = makeBody();
    const int lower = cube(0, 0, 10);
    // The upper cube starts at z 10, where the lower one ends, so the two faces removed below
    // coincide and leave matching openings.
    const int upper = cube(0, 10, 10);
    // These faces survive the deletions. Their numbers are noted now because they later lead to
    // the shells and carry the attribute check.
    const int lowerBottom = faceFacing(body, lower, -1);
    const int upperTop = faceFacing(body, upper, 1);
    // The attribute stores the face's own number in 4 bytes, so reading it back after gluing shows
    // both that the attribute survived and that it is still on the same face.
    atSet(body, lowerBottom, 3, "TEX", 4, &lowerBottom);
    moDelBody(body, faceFacing(body, lower, 1));
    moDelBody(body, faceFacing(body, upper, -1));
    const int a = ngLoop(body, shellOf(body, lowerBottom));
    const int b = ngLoop(body, shellOf(body, upperTop));
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    ASSERT_EQ(dbErrCode, 0);

    moGlueFace(body, 1, a, b);
    ASSERT_EQ(dbErrCode, 0);
    ASSERT_EQ(shellsOf(body).size(), 1u);
    const int glued = shellsOf(body).front();
    EXPECT_EQ(rbShType(body, glued), 3);
    // Two cubes have 12 faces, two were removed, and the two free boundaries are gone as well,
    // which leaves 10 loops.
    EXPECT_EQ(loopsOf(body, glued).size(), 10u);
    EXPECT_NE(rbLStatus(body, a), 1);
    EXPECT_NE(rbLStatus(body, b), 1);
    int texture = 0;
    EXPECT_EQ(atGet(body, lowerBottom, 3, "TEX", 4, &texture), 4) << "faces keep their numbers and attributes";
    EXPECT_EQ(texture, lowerBottom);
    // This point is in the upper cube and is tested against the glued shell. Only a closed shell
    // has an inside, so the 3 also proves that the seam is closed.
    double inside[3] = {0, 0, 15};
    EXPECT_EQ(nsChkInclusion(body, glued, inside), 3);
}

TEST_F(InclusionTest, GluingRefusesLoopsThatAreNoMatchingFreeBoundaries)
{
    const int body = makeBody();
    const int lower = cube(0, 0, 10);
    // Its open bottom is at the height of the lower cube's open top, but 30 to the side, so the
    // boundaries face each other without meeting.
    const int far = cube(30, 10, 10);
    const int lowerSide = faceFacing(body, lower, 0);
    const int farSide = faceFacing(body, far, 0);
    moDelBody(body, faceFacing(body, lower, 1));
    moDelBody(body, faceFacing(body, far, -1));
    const int a = ngLoop(body, shellOf(body, lowerSide));
    const int f = ngLoop(body, shellOf(body, farSide));
    struct Case {
        int loopA, loopB, error;
    } cases[] = {
        {a, f, 2015},          // facing, but apart
        {a, lowerSide, 2005},  // a face
        {a, a, 2005},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        moGlueFace(body, 1, c.loopA, c.loopB);
        EXPECT_EQ(level(), 2);
        EXPECT_EQ(number(), c.error) << c.loopA << " " << c.loopB;
        // A refusal must change nothing: both sheets are still separate and the first boundary is
        // still alive, which the next case relies on.
        EXPECT_EQ(shellsOf(body).size(), 2u);
        EXPECT_EQ(rbLStatus(body, a), 1);
    }
}

namespace {

class ShellIntersectionTest : public KitTest {
protected:
    // A box of the size in its own body, its bottom centred at the point; the body and its shell.
    std::pair<int, int> boxAt(double x, double y, double z, double size)
    {
        // The position is in the body's frame while the block sits at the local origin, so two
        // boxes only compare correctly if the check brings both bodies to common coordinates.
        const double origin[3] = {x, y, z};
        const int body = makeBody(origin);
        double centre[3] = {0, 0, 0};
        gmGenBlock(centre, size, size, size);
        return {body, shellsOf(body).back()};
    }
};

TEST_F(ShellIntersectionTest, ShellsMeetWhenTheyCrossTouchOrNest)
{
    // The first box spans x -5 to 5 and z 0 to 10. At x 10 the second starts exactly at x 5, so
    // contact counts as meeting. With size 2 it lies wholly inside, at z 4 to 6, where no faces
    // cross, and it still has to answer 1.
    const struct {
        const char* what;
        double x, size;
        int meets;
    } cases[] = {
        {"overlapping", 5, 10, 1},
        {"touching", 10, 10, 1},
        {"apart", 30, 10, 0},
        {"nested", 0, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto a = boxAt(0, 0, 0, 10);
        const auto b = boxAt(c.x, 0, 4, c.size);
        EXPECT_EQ(nsChkIntersection(a.first, a.second, b.first, b.second), c.meets);
        EXPECT_EQ(nsChkIntersection(b.first, b.second, a.first, a.second), c.meets);
        EXPECT_EQ(level(), 0);
    }
    const auto a = boxAt(0, 0, 0, 10);
    // The answer 0 is the same as for boxes apart. Only the error level tells a bad shell number
    // from a real "no".
    EXPECT_EQ(nsChkIntersection(a.first, a.second + 100, a.first, a.second), 0);
    EXPECT_EQ(level(), 2) << "a shell that does not exist";
}

}  // namespace

namespace {

class LoopInclusionTest : public WordTextTest {};

// A circle of radius 40 lying 100 above the x-y plane at (375, 0), and a circle of radius 10 at the origin
// turned the other way, each a wire shell of the body: the cycle loop of each.
TEST_F(LoopInclusionTest, PointsAgainstThePlanarLoopsOfWires)
{
    const int body = bodyOnFrame();
    ASSERT_EQ(run("#t{XY[[375,0]]} #r{40} #m{0} $circX1 $pop $E2S2 #v{Coord[0,0,100]} $mvshl $pop;"), 0) << code;
    // The highest loop number belongs to the loop just made, so it has to be read before the
    // second circle is added.
    const int circle = rbBLoopNumber(body);
    ASSERT_EQ(run("#t{XY[[0,0]]} #r{10} #m{0} $circX1 $pop $E2S2 $revshl $pop;"), 0) << code;
    const int turned = rbBLoopNumber(body);
    // The first circle reaches x 415, so 414, 415 and 416 give inside, on and outside, and one
    // unit off its plane is outside. In the turned circle (5, 5, 0) is 7.07 from the centre and
    // still counts as inside, so the loop's direction does not swap the answers.
    const struct {
        int loop;
        double p[3];
        int expected;
    } cases[] = {
        {circle, {375, 0, 100}, 3},    {circle, {414, 0, 100}, 3}, {circle, {415, 0, 100}, 2},
        {circle, {416, 0, 100}, 4},    {circle, {375, 0, 101}, 4}, {circle, {0, 0, 100}, 4},
        {turned, {5, 5, 0}, 3},        {turned, {10, 0, 0}, 2},    {turned, {10, 10, 0}, 4},
    };
    for (const auto& c : cases) {
        double p[3] = {c.p[0], c.p[1], c.p[2]};
        EXPECT_EQ(raLPntLoop(body, c.loop, p), c.expected) << c.loop << ": " << p[0] << "," << p[1] << "," << p[2];
    }
    EXPECT_EQ(dbErrCode, 0);
}

}  // namespace
