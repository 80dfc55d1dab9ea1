/*
 * Checks the words that lay intersection curves between bodies, shells, loops and planes as wires
 * into a target body. The fixture swaps the kit's two drawing hooks for recorders, so a test can
 * see both the wires made and what was asked to be drawn. Expected edge counts and lengths follow
 * from the overlap of upright boxes. Where no curve is found, the tests count live bodies to show
 * that nothing was left behind.
 */
#include "CustomWordSession.h"
#include "MessageService.h"

#include "KitCore.h"
#include "KitLists.h"

#include <cmath>

namespace {

// What the drawing hooks were asked: the attributes of each curve drawing and the erasures.
struct DrawingLog {
    std::vector<std::array<int, 3>> curves;
    std::vector<std::array<int, 4>> erasures;
};
DrawingLog g_drawn;

int RecordCurve(int mode, int, const dbCurve*, const int* attr, int, int, int)
{
    // Calls in other modes are answered with 0 but not logged, so the log's size equals the number
    // of curves drawn in this mode.
    if (mode == 768)
        g_drawn.curves.push_back({attr[0], attr[1], attr[2]});
    return 0;
}

int RecordErase(int mode, int type, int number, int sub)
{
    g_drawn.erasures.push_back({mode, type, number, sub});
    return 0;
}

class IntersectionCurveWordTest : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        // The hooks are global pointers that outlive the test, so the old ones are kept here and
        // put back in TearDown.
        m_curve = dr_Curve;
        m_erase = dr_Erase;
        dr_Curve = RecordCurve;
        dr_Erase = RecordErase;
        // The log is global as well; without this reset a test would count the drawings of the one
        // before.
        g_drawn = {};
    }
    void TearDown() override
    {
        dr_Curve = m_curve;
        dr_Erase = m_erase;
        CustomWordSession::TearDown();
    }

    static std::string Cube(double x, double y, double z)
    {
        return Coord(x, y, z) + " #l{100} #l{100} #l{100} $Block $pop;";
    }

    struct Wires {
        int edges = 0;
        double length = 0;
    };
    // The edges of the body's wires and their total length.
    static Wires WireEdges(int body)
    {
        Wires wires;
        for (const int shell : Shells(body)) {
            // Shells of a type above 1 are not wires; skipping them keeps a block's own edges out
            // of the sum.
            if (rbShType(body, shell) > 1)
                continue;
            // A wire's shell number serves here as the number of its loop.
            for (const int edge : LoopEdgesOnce(body, shell)) {
                ++wires.edges;
                wires.length += raELength(body, edge);
            }
        }
        return wires;
    }

    static int LiveBodies()
    {
        int live = 0;
        // Body numbers start at 1 and deleted bodies are still within the range, so the status
        // decides what counts.
        for (int b = 1; b <= rbMBodyNumber(rbMCurrent()); ++b)
            live += rbBInStatus(b) == 1;
        return live;
    }

    decltype(dr_Curve) m_curve = nullptr;
    decltype(dr_Erase) m_erase = nullptr;
};

// The cubes overlap in x and y 0..50 and z 50..100. Their surfaces meet along six edges of that
// 50-cube, which gives 6 x 50 = 300.
TEST_F(IntersectionCurveWordTest, CrossingBodiesMakesDrawnWireEdgesInTheCurrentBody)
{
    const int a = BodyOnFrame();
    Do(Cube(0, 0, 0));
    const int b = BodyOnFrame();
    Do(Cube(50, 50, 50));
    const int target = BodyOnFrame();
    Do(BodyId(a) + " " + BodyId(b) + " $IntCurve1;");
    const Wires wires = WireEdges(target);
    EXPECT_EQ(wires.edges, 6);
    EXPECT_NEAR(wires.length, 300, 1e-6);
    EXPECT_EQ(g_drawn.curves.size(), 6u);
    for (const auto& attr : g_drawn.curves)
        EXPECT_EQ(attr, (std::array<int, 3>{3, 1, 1}));
    EXPECT_EQ(g_drawn.erasures, (std::vector<std::array<int, 4>>{{768, 0, 0, 0}}));
}

TEST_F(IntersectionCurveWordTest, BodiesThatDoNotMeetChangeNothing)
{
    const int a = BodyOnFrame();
    Do(Cube(0, 0, 0));
    const int b = BodyOnFrame();
    Do(Cube(500, 0, 0));
    // With frame 1 current, the word would have to add a target body for any curve it found, so an
    // unchanged count shows that it made none.
    Do("#F{FID[1]} $selfrm $pop;");
    const int before = LiveBodies();
    Do(BodyId(a) + " " + BodyId(b) + " $IntCurve1;");
    EXPECT_EQ(LiveBodies(), before) << "no body added";
    EXPECT_EQ(WireEdges(a).edges + WireEdges(b).edges, 0);
    EXPECT_TRUE(g_drawn.curves.empty());
}

// Naming the same shell twice is answered with a beep and no error status; the recorder must exist
// before the word runs to catch it.
TEST_F(IntersectionCurveWordTest, OneShellTwiceBeepsAndMakesNothing)
{
    const int a = BodyOnFrame();
    Do(Cube(0, 0, 0));
    const std::string shell = ShellId(a, Shells(a).front());
    CMessageRecorder recorder;
    Do(shell + " " + shell + " $IntCurve2;");
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_TRUE(recorder.Messages()[0].beep);
    EXPECT_EQ(WireEdges(a).edges, 0);
    EXPECT_TRUE(g_drawn.curves.empty());
}

// Each side is tried empty in turn, so a check of the first list alone would not pass.
TEST_F(IntersectionCurveWordTest, AnEmptyLoopListFailsBeforeAnythingIsMade)
{
    const int a = BodyOnFrame();
    Do(Cube(0, 0, 0));
    const int before = LiveBodies();
    Fails("[ ] [ " + LoopId(a, 1) + " ] $IntCurve3;", 3849);
    Fails("[ " + LoopId(a, 1) + " ] [ ] $IntCurve3;", 3849);
    EXPECT_EQ(LiveBodies(), before);
}

TEST_F(IntersectionCurveWordTest, APlaneCutsTheStoneInOneClosedChain)
{
    const int stone = BlockBody();
    const int target = BodyOnFrame();
    // The stone is 600 x 150 in plan, so a level cut at half its height of 900 gives four edges of
    // 2 x (600 + 150) = 1500 in all.
    Do(BodyId(stone) + " #h{Plane[[0,0,450],[0,0,1],[1,0,0]]} $IntCurve4;");
    const Wires wires = WireEdges(target);
    EXPECT_EQ(wires.edges, 4);
    EXPECT_NEAR(wires.length, 1500, 1e-6);
    EXPECT_EQ(Shells(target).size(), 1u) << "one chain";
}

TEST_F(IntersectionCurveWordTest, ThePlaneWordsCutCopiesAndLeaveTheSourceAsItWas)
{
    const int stone = BlockBody();
    const std::vector<int> shells = Shells(stone);
    const int loops = rbBLoopNumber(stone);
    Do("#F{FID[1]} $selfrm $pop;");
    // Counted after the frame change and before the cut, so the difference is exactly what the
    // word leaves behind.
    const int before = LiveBodies();
    Do(ShellId(stone, shells.front()) + " #h{Plane[[0,0,450],[0,0,1],[1,0,0]]} $IntCurve5;");
    EXPECT_EQ(LiveBodies(), before + 1) << "the target body on a frame of its own; the work body gone";
    // The new target is the current body once the word has ended.
    const Wires wires = WireEdges(rbBCurrent());
    EXPECT_EQ(wires.edges, 4);
    EXPECT_NEAR(wires.length, 1500, 1e-6);
    EXPECT_EQ(Shells(stone), shells);
    EXPECT_EQ(rbBLoopNumber(stone), loops);

    Do("#F{FID[1]} $selfrm $pop;");
    // The plane at z 5000 passes far above the stone. The count stays at one more than before
    // because the first cut's target still exists.
    Do(ShellId(stone, shells.front()) + " #h{Plane[[0,0,5000],[0,0,1],[1,0,0]]} $IntCurve5;");
    EXPECT_EQ(LiveBodies(), before + 1) << "nothing found: nothing added";
    EXPECT_EQ(rbFCurrent(), 1);
}

}  // namespace
