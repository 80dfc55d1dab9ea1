// Face boundaries: $L2Q picks boundary k of a face; $Q2es, $Q2d1 and $Q2h1 give the edges around a boundary and the
// face's normal line and plane at the picked element.
#include <cmath>
#include <string>
#include <vector>

#include "KitError.h"
#include "WordTextFixture.h"
#include "language/Interpreter.h"

namespace {

using kit::lang::Kind;
using kit::lang::Value;

// Each test starts with a 10 by 20 by 30 block: block holds its body number and top the loop
// number of its +z face. A failed assertion in SetUp keeps the test body from running, so tests
// may rely on both being non-zero.
class BoundaryWordTest : public WordTextTest {
protected:
    void SetUp() override
    {
        WordTextTest::SetUp();
        block = bodyOnFrame();
        // x in [-5, 5], y in [-10, 10], z in [0, 30]
        ASSERT_EQ(run("#c{Coord[0,0,0]} #l{10} #l{20} #l{30} $Block;"), 0) << code;
        top = faceWithNormal(block, 0, 0, 1);
        ASSERT_NE(top, 0);
    }

    void TearDown() override
    {
        run(";!");
        WordTextTest::TearDown();
    }

    // Gives the first face whose normal matches, or 0 if there is none, so callers check for 0
    // before using the number.
    static int faceWithNormal(int body, double x, double y, double z)
    {
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            // Loop numbers also cover hole loops, like the tube's below, so other loop types are
            // passed over.
            if (rbLGCType(body, loop) != 4)
                continue;
            double n[3] = {};
            rbLNormal(body, loop, n);
            // The differences are summed over the three axes: the opposite normal is off by 2, far
            // above the tolerance.
            if (std::abs(n[0] - x) + std::abs(n[1] - y) + std::abs(n[2] - z) < 1e-9)
                return loop;
        }
        return 0;
    }

    // The loop's traversal as the kit gives it, {edge, entry vertex} flat.
    static std::vector<int> traversal(int body, int loop)
    {
        int count = 0;
        int* pairs = rbLEdgeVertex(body, loop, &count);
        // The array holds count pairs, so 2 * count ints; it is copied before db_Free gives it
        // back.
        std::vector<int> flat(pairs, pairs + 2 * count);
        db_Free(pairs);
        return flat;
    }

    // The value on top of the kit interpreter's stack.
    static const Value& stackTop()
    {
        // The reference points into the live stack, so read it before the next run(), and only
        // after a text that left a value there.
        return kit::lang::interpreter().stack().back().value;
    }

    static std::vector<int> sequencePairs(const Value& v)
    {
        std::vector<int> flat;
        for (const Value& item : v.items) {
            flat.push_back(item.element.entity);
            flat.push_back(item.element.sub);
        }
        return flat;
    }

    // Adding 0.0 turns a -0.0 left by rounding into 0.0. The two compare equal, but a failure
    // message would print the sign.
    static std::vector<double> rounded(const Value& v, int count)
    {
        std::vector<double> out;
        for (int i = 0; i < count; ++i)
            out.push_back(std::round(v.geometry[i] * 1e6) / 1e6 + 0.0);
        return out;
    }

    std::string face(int loop) const { return "#L{LID[" + std::to_string(block) + "," + std::to_string(loop) + "]}"; }

    // sub is the picked edge, or 0 for a boundary named without a pick. The body number counts
    // within the given model.
    std::string boundary(int loop, int sub, int model = 1) const
    {
        return "#Q{QID[" + std::to_string(model) + "," + std::to_string(block) + "," + std::to_string(loop) + "," +
               std::to_string(sub) + "]}";
    }

    int block = 0;
    int top = 0;
};

TEST_F(BoundaryWordTest, EdgesAroundABoundaryStartAtThePickedEdge)
{
    const std::vector<int> loop = traversal(block, top);
    ASSERT_EQ(loop.size(), 8u);
    // The same cycle turned by two pairs, since loop[4] is the third edge.
    const std::vector<int> fromThird = {loop[4], loop[5], loop[6], loop[7], loop[0], loop[1], loop[2], loop[3]};
    int elsewhere = 0;  // an edge of the block off the top face
    for (int e = 1; e <= rbBEdgeNumber(block) && !elsewhere; ++e)
        if (e != loop[0] && e != loop[2] && e != loop[4] && e != loop[6])
            elsewhere = e;

    // A pick on the boundary moves the start of the sequence. No pick, or an edge that is not on
    // the face, leaves the loop's own start.
    const struct {
        std::string text;
        std::vector<int> pairs;
    } cases[] = {
        {face(top) + " #K{0} $L2Q #m{0} $Q2es", loop},
        {"#L{LID[1," + std::to_string(block) + "," + std::to_string(top) + "]} #K{0} $L2Q #m{0} $Q2es", loop},
        {boundary(top, 0) + " #m{0} $Q2es", loop},
        {boundary(top, loop[4]) + " #m{0} $Q2es", fromThird},
        {boundary(top, elsewhere) + " #m{0} $Q2es", loop},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(run(c.text), 0) << c.text << " " << code;
        EXPECT_EQ(stackTop().kind, Kind::EdgeSeq) << c.text;
        EXPECT_EQ(sequencePairs(stackTop()), c.pairs) << c.text;
        // A word that takes an edge sequence accepts it as a chain of the body.
        EXPECT_EQ(run("$es2J;"), 0) << c.text << " " << code;
    }
}

TEST_F(BoundaryWordTest, BoundaryKOfAFaceIsItsKthHole)
{
    const int tube = bodyOnFrame("#h{Plane[[50,0,0],[0,0,1],[1,0,0]]}");
    ASSERT_EQ(run("#c{Coord[0,0,0]} #r{10} #r{4} #l{5} #j{1} $Tube;"), 0) << code;
    const int ring = faceWithNormal(tube, 0, 0, 1);
    ASSERT_NE(ring, 0);
    int count = 0;
    int* holes = rbLCloop(tube, ring, &count);
    ASSERT_EQ(count, 1);
    // The hole's loop number is taken before the array is freed.
    const int hole = holes[0];
    db_Free(holes);
    const std::string ringText = "#L{LID[" + std::to_string(tube) + "," + std::to_string(ring) + "]}";

    // The text has no closing semicolon, so the boundary stays on the stack for the checks and for
    // $Q2es below.
    ASSERT_EQ(run(ringText + " #K{1} $L2Q"), 0) << code;
    EXPECT_EQ(stackTop().kind, Kind::Boundary);
    // Holes count from 1 because 0 is the outer boundary, so k = 1 gives holes[0].
    EXPECT_EQ(stackTop().element.entity, hole);
    EXPECT_EQ(stackTop().element.sub, 0);
    ASSERT_EQ(run("#m{0} $Q2es"), 0) << code;
    EXPECT_EQ(sequencePairs(stackTop()), traversal(tube, hole));
    run(";");

    // This face has boundaries 0 and 1, so 2 and -1 are out of range. A hole loop given as a face,
    // and mode 1 for $Q2es, are refused with -4.
    const struct {
        std::string text;
        int status;
        int code;
    } failures[] = {
        {ringText + " #K{2} $L2Q;", 2, kit::kErrOutOfRange},
        {ringText + " #K{-1} $L2Q;", 2, kit::kErrOutOfRange},
        {"#L{LID[" + std::to_string(tube) + "," + std::to_string(hole) + "]} #K{0} $L2Q;", 3, -4},
        {boundary(top, 0) + " #m{1} $Q2es;", 3, -4},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(run(f.text), f.status) << f.text;
        // With status 2 the error number sits in bits 10 to 21 of the code; with status 3 the code
        // is compared as it is.
        EXPECT_EQ(f.status == 2 ? (code >> 10) & 0xFFF : code, f.code) << f.text;
        run(";!");
    }
}

TEST_F(BoundaryWordTest, NormalLineAndPlaneAtThePickedElement)
{
    // The top face's edge along y = -10; the outer boundary runs it in +x, seen from outside.
    int front = 0;
    const std::vector<int> loop = traversal(block, top);
    for (size_t i = 0; i < loop.size(); i += 2) {
        double box[6] = {};
        raEBoundBox(block, loop[i], box);
        // Both y bounds must be -10: the top edges along y reach from -10 to 10, and the opposite
        // edge lies at 10.
        if (std::abs(box[1] + 10) < 1e-9 && std::abs(box[4] + 10) < 1e-9)
            front = loop[i];
    }
    ASSERT_NE(front, 0);
    const int side = faceWithNormal(block, 1, 0, 0);

    // A picked edge puts the origin at its middle, (0,-10,30); without a pick it is the face's
    // centre, (0,0,30). The line ends one unit along the normal, at z = 31.
    const struct {
        std::string text;
        std::vector<double> line;   // from, to
        std::vector<double> plane;  // origin, normal, x axis
    } cases[] = {
        {boundary(top, front), {0, -10, 30, 0, -10, 31}, {0, -10, 30, 0, 0, 1, 1, 0, 0}},
        {boundary(top, 0), {0, 0, 30, 0, 0, 31}, {0, 0, 30, 0, 0, 1, 1, 0, 0}},
        {boundary(side, 0), {5, 0, 15, 6, 0, 15}, {5, 0, 15, 1, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(run(c.text + " $Q2d1"), 0) << c.text << " " << code;
        EXPECT_EQ(stackTop().kind, Kind::Line);
        EXPECT_EQ(rounded(stackTop(), 6), c.line) << c.text;
        ASSERT_EQ(run(c.text + " $Q2h1"), 0) << c.text << " " << code;
        EXPECT_EQ(stackTop().kind, Kind::Plane);
        EXPECT_EQ(rounded(stackTop(), 9), c.plane) << c.text;
        run(";");
    }
}

TEST_F(BoundaryWordTest, ABoundaryOfAnotherModelAnswersInTheCurrentModel)
{
    // Model 2's world frame lies 100 above model 1's; its frame 1 is current.
    ASSERT_EQ(run("#h{Plane[[0,0,100],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;"), 0) << code;
    ASSERT_EQ(rbMCurrent(), 2);
    ASSERT_EQ(run("$strdrg " + boundary(top, 0) + " $Q2h1 $enddrg"), 0) << code;
    // The top face is at z = 30 in model 1, which is 30 - 100 = -70 in model 2.
    EXPECT_EQ(rounded(stackTop(), 9), (std::vector<double>{0, 0, -70, 0, 0, 1, 1, 0, 0}));
    run(";");
    // Outside a span the boundary of another model is refused.
    EXPECT_EQ(run(boundary(top, 0) + " $Q2h1;"), 3);
    EXPECT_EQ(code, -4);
}

}  // namespace
