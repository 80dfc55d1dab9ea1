// Transfer between models: the $strdrg ... $enddrg span and the copies of bodies and shells of another model
// ($import1 $adapt1 $import2 $adapt2 $import7 $import8).
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <BRepCheck_Analyzer.hxx>

#include "KitError.h"
#include "Model.h"
#include "WordTextFixture.h"
#include "language/Interpreter.h"

namespace {

class TransferWordTest : public WordTextTest {
protected:
    // Model 2 holds the part: body 1 with a block and a small block beside it (shell smallShell), owning frame 2 at
    // the origin and frame 3 at the block's top; body 2 with a small cube, owning frame 4. Model 1 holds no body
    // and a free frame 2 at (200, 0, 0); it is current.
    void SetUp() override
    {
        WordTextTest::SetUp();
        ASSERT_EQ(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;"), 0) << code;
        ASSERT_EQ(rbMCurrent(), 2);
        ASSERT_EQ(bodyOnFrame(), 1);
        ASSERT_EQ(run("#c{Coord[0,0,0]} #l{10} #l{20} #l{30} $Block;"), 0) << code;
        ASSERT_EQ(run("#c{Coord[50,0,0]} #l{2} #l{2} #l{2} $Block;"), 0) << code;
        ASSERT_EQ(run("#B{BID[1]} #h{Plane[[0,0,30],[0,0,1],[1,0,0]]} $deffrm3;"), 0) << code;
        ASSERT_EQ(bodyOnFrame("#h{Plane[[100,0,0],[0,0,1],[1,0,0]]}"), 2);
        ASSERT_EQ(run("#c{Coord[0,0,0]} #l{4} #l{4} #l{4} $Block;"), 0) << code;
        int count = 0;
        int* shells = rbBShell(1, &count);
        ASSERT_EQ(count, 2);
        smallShell = shells[1];
        db_Free(shells);
        topFace = faceWithNormal(1, 0, 0, 1);
        ASSERT_EQ(atSet(1, topFace, 3, "stone", 4, "abc"), 1);
        ASSERT_EQ(run("#M{MID[1]} $selrmdl $pop;"), 0) << code;
        ASSERT_EQ(run("#h{Plane[[200,0,0],[0,0,1],[1,0,0]]} $deffrm1;"), 0) << code;
    }

    void TearDown() override
    {
        run(";!");
        WordTextTest::TearDown();
    }

    static int faceWithNormal(int body, double x, double y, double z)
    {
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            double n[3] = {};
            rbLNormal(body, loop, n);
            if (rbLGCType(body, loop) == 4 && std::abs(n[0] - x) + std::abs(n[1] - y) + std::abs(n[2] - z) < 1e-9)
                return loop;
        }
        return 0;
    }

    // The body's box in model coordinates of the current model, rounded to 1e-3.
    static std::string box(int body)
    {
        double b[6] = {};
        const int mode = rbSetMcMode(1);
        raBBoundBox(body, b);
        rbSetMcMode(mode);
        std::string out;
        for (double v : b)
            out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(std::lround(v * 1e3)) / 1000);
        return out;
    }

    // Live bodies and frames of the current model.
    static std::string liveElements()
    {
        std::string out;
        for (int body = 1; body <= rbBNumber(); ++body)
            out += rbBInStatus(body) == 1 ? " B" + std::to_string(body) : "";
        for (int frame = 1; frame <= rbMFrameNumber(rbMCurrent()); ++frame)
            out += rbFInStatus(frame) == 1 ? " F" + std::to_string(frame) : "";
        return out;
    }

    // Every loop's traversal, in loop order, of the body in the current model.
    static std::vector<int> traversals(int body)
    {
        std::vector<int> all;
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            all.push_back(rbLStatus(body, loop));
            int n = 0;
            int* pairs = rbLEdgeVertex(body, loop, &n);
            all.insert(all.end(), pairs, pairs + 2 * n);
            db_Free(pairs);
        }
        return all;
    }

    static std::vector<int> traversalsInModel(int model, int body)
    {
        prPushModel(model);
        std::vector<int> all = traversals(body);
        prPopModel();
        return all;
    }

    static const kit::Body& bodyOf(int model, int body)
    {
        return *kit::liveModel(model)->content.bodies[body - 1];
    }

    static const kit::lang::Value& stackTop() { return kit::lang::interpreter().stack().back().value; }

    int smallShell = 0;
    int topFace = 0;
};

TEST_F(TransferWordTest, ImportedBodyKeepsNumbersFramesAndAttributesInModelCoordinates)
{
    ASSERT_EQ(run("$strdrg #B{BID[2,1]} $import2 $enddrg $adapt2"), 0) << code;
    EXPECT_EQ(stackTop().kind, kit::lang::Kind::Body);
    EXPECT_EQ(stackTop().element.model, 1);
    ASSERT_EQ(stackTop().element.body, 1);
    ASSERT_EQ(run(";"), 0) << code;

    EXPECT_EQ(rbBCurrent(), 1);
    EXPECT_EQ(box(1), "-5 -10 0 51 10 30");
    EXPECT_EQ(shellCount(1), 2);
    EXPECT_EQ(traversals(1), traversalsInModel(2, 1));
    char value[4] = {};
    EXPECT_GT(atGet(1, topFace, 3, "stone", 4, value), 0);
    EXPECT_STREQ(value, "abc");
    EXPECT_EQ(rbLAccess(1, topFace), 1);
    EXPECT_TRUE(BRepCheck_Analyzer(bodyOf(1, 1).compound()).IsValid());
    // The copy shares no shape with its source.
    EXPECT_FALSE(bodyOf(1, 1).shells[0].shape.IsPartner(bodyOf(2, 1).shells[0].shape));
    EXPECT_FALSE(bodyOf(1, 1).edges.at(1).edge.IsPartner(bodyOf(2, 1).edges.at(1).edge));

    // Both frames came along, owned by the copy; its first frame is the copy of the source's first.
    ASSERT_EQ(frameCount(1), 2);
    const int first = rbBFirstFrame(1);
    EXPECT_EQ(rbFCurrent(), first);
    double copied[16] = {}, original[16] = {};
    rbFMatrix(first, copied, nullptr);
    prPushModel(2);
    rbFMatrix(2, original, nullptr);
    prPopModel();
    EXPECT_EQ(std::vector<double>(copied, copied + 16), std::vector<double>(original, original + 16));

    // The source model is as it was.
    prPushModel(2);
    EXPECT_EQ(rbBNumber(), 2);
    EXPECT_EQ(rbMFrameNumber(2), 4);
    prPopModel();
}

TEST_F(TransferWordTest, ComposedImportsPlaceTheCopy)
{
    const struct {
        const char* text;
        int body;
        const char* box;
        int shells;
        int frames;
        int current;  // the current body after the text
    } cases[] = {
        // Placed from the world frame onto frame 2.
        {"$strdrg #B{BID[2,1]} $import2 $enddrg $adapt2 #F{FID[1,1]} #F{FID[1,2]} $posbd2;", 1, "195 -10 0 251 10 30",
         2, 2, 1},
        // The copy of frame 3, at the block's top, goes onto frame 2.
        {"$strdrg #F{FID[2,3]} $import1 $enddrg $adapt1 #F{FID[1,2]} $posbd1;", 2, "195 -10 -30 251 10 0", 2, 2, 1},
        // Several bodies become one copy holding their shells and frames.
        {"$strdrg [ #B{BID[2,1]} #B{BID[2,2]} ] $import2 $enddrg $adapt2;", 3, "-5 -10 0 102 10 30", 3, 3, 3},
        {"#B{BID[2,2]} $import7 $B2F {$selfrm} $map1;", 4, "98 -2 0 102 2 4", 1, 1, 4},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(run(c.text), 0) << c.text << " " << code;
        EXPECT_EQ(rbBNumber(), c.body) << c.text;
        EXPECT_EQ(box(c.body), c.box) << c.text;
        EXPECT_EQ(shellCount(c.body), c.shells) << c.text;
        EXPECT_EQ(frameCount(c.body), c.frames) << c.text;
        EXPECT_EQ(rbFBody(rbFCurrent()), c.current) << c.text;
    }
}

TEST_F(TransferWordTest, ImportedShellBecomesABodyWithoutFrame)
{
    const std::string text = "#S{SH[2,1," + std::to_string(smallShell) + "]} $import8 ";
    ASSERT_EQ(run(text), 0) << code;
    EXPECT_EQ(stackTop().element.body, 1);
    ASSERT_EQ(run(";"), 0) << code;
    EXPECT_EQ(box(1), "49 -1 0 51 1 2");
    EXPECT_EQ(shellCount(1), 1);
    EXPECT_EQ(rbBFirstFrame(1), 0);
    int n = 0;
    int* shells = rbBShell(1, &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(rbShType(1, shells[0]), 3);
    db_Free(shells);

    // The part texts then give it a frame of its own and place it by that frame.
    ASSERT_EQ(run(text + "#h{Plane[[50,0,0],[0,0,1],[1,0,0]]} $deffrm3 $dup #F{FID[1]} $posbd1 $pop $selfrm $pop;"), 0)
        << code;
    EXPECT_EQ(box(2), "-1 -1 0 1 1 2");

    // A copy of a body without frame gets one on the current placement when it becomes current.
    ASSERT_EQ(run("#B{BID[1]} $import2 $adapt2;"), 0) << code;
    EXPECT_EQ(rbBCurrent(), 3);
    EXPECT_EQ(frameCount(3), 1);
    EXPECT_EQ(box(3), "49 -1 0 51 1 2");
}

TEST_F(TransferWordTest, FailuresLeaveTheModelAsItWas)
{
    const struct {
        const char* text;
        int status;
        int code;  // the interpreter code, or the kit error number for status 2
    } cases[] = {
        {"#B{BID[2,1]} $import2;", 3, -4},
        {"#F{FID[2,3]} $import1;", 3, -4},
        {"$strdrg #B{BID[2,1]} $import2 $enddrg #B{BID[2,1]} $import2;", 3, -4},
        {"$strdrg #B{BID[2,1]} $import2;", 3, -1},
        {"$strdrg $strdrg $enddrg;", 3, -1},
        {"$enddrg;", 3, -1},
        {"$adapt2;", 2, kit::kErrTransaction},
        {"$strdrg #B{BID[2,1]} $import2 $enddrg $adapt2 $adapt2;", 2, kit::kErrTransaction},
        {"$strdrg #B{BID[2,1]} $import2 $enddrg $adapt1;", 2, kit::kErrTransaction},
        {"$strdrg #F{FID[2,1]} $import1 $enddrg;", 2, kit::kErrNoBody},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.text), c.status) << c.text;
        EXPECT_EQ(c.status == 2 ? (code >> 10) & 0xFFF : code, c.code) << c.text;
        EXPECT_EQ(liveElements(), " F1 F2") << c.text;
        run(";!");
    }
}

TEST_F(TransferWordTest, ASpanAndAnImportLastOneCommand)
{
    // The failed command ended its span: the next command is outside it.
    EXPECT_EQ(run("$strdrg #B{BID[2,1]} $import2;"), 3);
    EXPECT_EQ(run("#B{BID[2,1]} $import2;"), 3);
    EXPECT_EQ(code, -4);
    run(";!");

    // ";!" ends an open span.
    ASSERT_EQ(run("$strdrg"), 0);
    run(";!");
    EXPECT_EQ(run("#B{BID[2,1]} $import2;"), 3);
    EXPECT_EQ(code, -4);
    run(";!");

    // An import is adapted in its own command only.
    ASSERT_EQ(run("$strdrg #B{BID[2,1]} $import2 $enddrg;"), 0) << code;
    EXPECT_EQ(run("$adapt2;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kit::kErrTransaction);
    run(";!");

    // A command may run over several texts, its span with it.
    ASSERT_EQ(run("$strdrg #B{BID[2,2]} $import2"), 0) << code;
    ASSERT_EQ(run("$enddrg $adapt2"), 0) << code;
    EXPECT_EQ(rbBCurrent(), stackTop().element.body);
    EXPECT_EQ(box(rbBCurrent()), "98 -2 0 102 2 4");
    EXPECT_EQ(run(";"), 0) << code;
}

}  // namespace
