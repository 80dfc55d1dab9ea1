// $PavingStone: outlines from the wire words filled with a slab and cut into stones, with gaps or recorded joints.
#include "CustomWordSession.h"

#include <algorithm>
#include <cmath>

#include "KitErrors.h"

namespace {

// Axis-aligned bounds, lower corner first. The expected tables and ShellBox fill it by position,
// so the member order must stay.
struct Box {
    double x0, y0, z0, x1, y1, z1;
};

// Each test draws its outlines as wires, runs the word on their shell ids and then measures the
// result, taking one shell as one stone: its box, its volume and the joint widths recorded on its
// faces.
class PavingWordTest : public CustomWordSession {
protected:
    // A closed rectangular outline in a body of its own; its shell id.
    static std::string Rectangle(double x0, double y0, double x1, double y1)
    {
        // The outline is alone in its new body, so the first shell is the outline. The body also
        // stays current afterwards, which the test with target 0 depends on.
        const int body = BodyOnFrame();
        Do("[ " + Coord(x0, y0, 0) + Coord(x1, y0, 0) + Coord(x1, y1, 0) + Coord(x0, y1, 0) + "] #m{1} $polyln;");
        return ShellId(body, Shells(body).front());
    }

    // std::to_string writes six decimals, so 300 becomes #W{300.000000} and differences finer than
    // that do not reach the word.
    static std::string W(double v) { return "#W{" + std::to_string(v) + "} "; }
    static std::string M(int v) { return "#m{" + std::to_string(v) + "} "; }

    // $PavingStone with H 0, origin (0, 0), S 0 and R 1 on the outlines; the paving body.
    static int Pave(const std::string& outlines, int pattern, double w, double l, double t, int style, double joint,
                    double border)
    {
        // Arguments go by position: outlines, H, origin, pattern, S, the three sizes, style,
        // joint, border, R. Swapping two neighbours of the same kind, such as w and l, still gives
        // well-formed text, so the order needs care.
        Do("[ " + outlines + " ] " + W(0) + "#t{XY[[0,0]]} " + M(pattern) + M(0) + W(w) + W(l) + W(t) + M(style) +
           W(joint) + W(border) + M(1) + "$PavingStone;");
        // Searched from the highest id down, so a test that paves twice gets the newer paving from
        // its second call. The status test skips bodies that are no longer there, and 0 means no
        // paving was found.
        for (int body = rbMBodyNumber(rbMCurrent()); body >= 1; --body)
            if (rbBInStatus(body) == 1 && ReadText(body, 0, 2, "BDNAME") == std::optional<std::string>("敷石"))
                return body;
        return 0;
    }

    // The volume is the first of the four results; the others are not used.
    static double ShellVolume(int body, int shell)
    {
        double result[4] = {};
        raShVolume(body, shell, 8, nullptr, result);
        return result[0];
    }

    static Box ShellBox(int body, int shell)
    {
        int count = 0;
        int* vertices = rbShVertex(body, shell, &count);
        // Starts inside out, so the first vertex sets all six bounds. A shell without vertices
        // would come back with the inverted box.
        Box b{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
        for (int i = 0; i < count; ++i) {
            double p[3];
            rbVPosition(body, vertices[i], p);
            b = {std::min(b.x0, p[0]), std::min(b.y0, p[1]), std::min(b.z0, p[2]),
                 std::max(b.x1, p[0]), std::max(b.y1, p[1]), std::max(b.z1, p[2])};
        }
        // The vertex array is handed over to the caller, so it has to be released here after the
        // last read.
        db_Free(vertices);
        return b;
    }

    // Sorted row by row, by y0 and then x0, so that stones can be compared with a table by index
    // whatever order the kit numbers the shells in. The first stone is the one nearest the origin
    // and the last the one farthest along both axes.
    static std::vector<Box> Stones(int body)
    {
        std::vector<Box> boxes;
        for (int shell : Shells(body)) boxes.push_back(ShellBox(body, shell));
        std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return std::tie(a.y0, a.x0) < std::tie(b.y0, b.x0);
        });
        return boxes;
    }

    static double TotalVolume(int body)
    {
        double total = 0;
        for (int shell : Shells(body)) total += ShellVolume(body, shell);
        return total;
    }

    // The joint widths of the faces of the body lying in the plane x = at, facing either way.
    static std::vector<double> JointsAtX(int body, double at)
    {
        std::vector<double> widths;
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) < 3) continue;
            double n[3], box[6];
            rbLNormal(body, loop, n);
            raLBoundBox(body, loop, box);
            // A face square to x has the same least and greatest x, so comparing the box's minimum
            // with the plane is enough. The absolute value of the normal lets both sides of a cut
            // through.
            if (std::abs(std::abs(n[0]) - 1) > 1e-9 || std::abs(box[0] - at) > 1e-6) continue;
            // A face without a recorded joint still adds an entry of 0, so the list's length
            // counts the faces and a missing record shows up as a wrong value.
            widths.push_back(ReadDouble(body, loop, 3, "JOINT").value_or(0));
        }
        return widths;
    }
};

// Straight: the columns are 300 + 300 + 280 = 880 wide and the rows 200 + 200 + 180 = 580 deep, so
// 880 * 580 * 50 = 25520000. In the running bond the middle row is shifted by half the pitch of
// 310, which puts a gap at 145 to 155 and leaves 145 + 300 + 300 + 125 = 870 of stone: (880 * 380
// + 870 * 200) * 50 = 25420000.
TEST_F(PavingWordTest, GapsBetweenStonesStraightAndStaggered)
{
    const struct {
        const char* name;
        int pattern;
        std::vector<Box> stones;
        double volume;
    } cases[] = {
        {"straight", 0,
         {{0, 0, 0, 300, 200, 50}, {310, 0, 0, 610, 200, 50}, {620, 0, 0, 900, 200, 50},
          {0, 210, 0, 300, 410, 50}, {310, 210, 0, 610, 410, 50}, {620, 210, 0, 900, 410, 50},
          {0, 420, 0, 300, 600, 50}, {310, 420, 0, 610, 600, 50}, {620, 420, 0, 900, 600, 50}},
         25520000},
        {"running bond", 1,
         {{0, 0, 0, 300, 200, 50}, {310, 0, 0, 610, 200, 50}, {620, 0, 0, 900, 200, 50},
          {0, 210, 0, 145, 410, 50}, {155, 210, 0, 455, 410, 50}, {465, 210, 0, 765, 410, 50},
          {775, 210, 0, 900, 410, 50},
          {0, 420, 0, 300, 600, 50}, {310, 420, 0, 610, 600, 50}, {620, 420, 0, 900, 600, 50}},
         25420000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int body = Pave(Rectangle(0, 0, 900, 600), c.pattern, 300, 200, 50, 0, 10, 0);
        EXPECT_EQ(ReadText(body, 1, 2, "BDNAME"), "敷石");
        const std::vector<Box> stones = Stones(body);
        // Must stop the test on a mismatch, as the loop below indexes both lists with the same i.
        ASSERT_EQ(stones.size(), c.stones.size());
        for (size_t i = 0; i < stones.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(stones[i].x0, c.stones[i].x0, 1e-6);
            EXPECT_NEAR(stones[i].x1, c.stones[i].x1, 1e-6);
            EXPECT_NEAR(stones[i].y0, c.stones[i].y0, 1e-6);
            EXPECT_NEAR(stones[i].y1, c.stones[i].y1, 1e-6);
            EXPECT_NEAR(stones[i].z0, 0, 1e-6);
            EXPECT_NEAR(stones[i].z1, 50, 1e-6);
        }
        EXPECT_NEAR(TotalVolume(body), c.volume, c.volume * 1e-6);
    }
}

// With style 1 the stones touch and the joints exist only as face attributes. Columns of 300, 300,
// 300 and 100 by rows of 200, 200 and 100 make 12 stones, and the volume is that of the whole
// slab, 1000 * 500 * 50 = 25e6.
TEST_F(PavingWordTest, JointsRecordedOnTouchingStones)
{
    const int body = Pave(Rectangle(0, 0, 1000, 500), 0, 300, 200, 50, 1, 10, 5);

    const std::vector<Box> stones = Stones(body);
    ASSERT_EQ(stones.size(), 12u);
    EXPECT_NEAR(TotalVolume(body), 25e6, 25e6 * 1e-6);
    double corner = 0;
    for (int shell : Shells(body)) {
        const Box b = ShellBox(body, shell);
        if (std::abs(b.x0) < 1e-6 && std::abs(b.y0) < 1e-6) corner = ShellVolume(body, shell);
    }
    // A full stone of 300 * 200 * 50 at the origin shows that the border of 5 did not move the
    // outline here.
    EXPECT_NEAR(corner, 3e6, 3e6 * 1e-6);
    EXPECT_EQ(JointsAtX(body, 300), (std::vector<double>(6, 10.0))) << "both sides of the cut, three rows";
    // The outer side has one face per row, and these carry the border width 5 instead of the joint
    // width 10.
    const std::vector<double> outer = JointsAtX(body, 0);
    EXPECT_EQ(outer, (std::vector<double>(3, 5.0)));
}

// The border of 5 shrinks the outline to 890 by 590. Two joints of 10 each way leave 870 by 570 of
// stone, and the first stone runs from 5 to 305.
TEST_F(PavingWordTest, BorderJointMovesTheOutlineIn)
{
    const int body = Pave(Rectangle(0, 0, 900, 600), 0, 300, 200, 50, 0, 10, 5);
    const std::vector<Box> stones = Stones(body);
    ASSERT_EQ(stones.size(), 9u);
    EXPECT_NEAR(stones.front().x0, 5, 1e-6);
    EXPECT_NEAR(stones.front().x1, 305, 1e-6);
    EXPECT_NEAR(stones.back().x1, 895, 1e-6);
    EXPECT_NEAR(stones.back().y1, 595, 1e-6);
    EXPECT_NEAR(TotalVolume(body), 870.0 * 570 * 50, 1e-6 * 870 * 570 * 50);
}

TEST_F(PavingWordTest, InnerOutlinesLeaveHoles)
{
    const std::string outer = Rectangle(0, 0, 900, 600);
    // The hole lies wholly inside the middle stone (310 to 610 by 210 to 410), so no joint crosses
    // it and its full 100 * 100 * 50 can be subtracted. Moved elsewhere, it would overlap a gap
    // and the expected volume would change.
    const std::string inner = Rectangle(400, 250, 500, 350);
    const int body = Pave(outer + " " + inner, 0, 300, 200, 50, 0, 10, 0);
    EXPECT_NEAR(TotalVolume(body), 25520000 - 100 * 100 * 50, 1e-6 * 25520000);

    // The border joint moves the outer outline in and the hole's outline out.
    const int bordered = Pave(Rectangle(0, 0, 900, 600) + " " + Rectangle(400, 250, 500, 350), 0, 300, 200, 50, 0,
                              10, 5);
    // The hole grows by 5 on each side, from 100 to 110, and still lies inside the middle stone.
    const double expected = (870.0 * 570 - 110.0 * 110) * 50;
    EXPECT_NEAR(TotalVolume(bordered), expected, 1e-6 * expected);
}

TEST_F(PavingWordTest, TargetZeroPutsTheStonesIntoTheCurrentBody)
{
    const std::string outline = Rectangle(0, 0, 900, 600);
    // Read after Rectangle, whose new body is the current one and so the target when R is 0.
    const int current = rbBCurrent();
    Do("[ " + outline + " ] " + W(0) + "#t{XY[[0,0]]} " + M(0) + M(0) + W(300) + W(200) + W(50) + M(0) + W(10) +
       W(0) + M(0) + "$PavingStone;");
    // Nine shells are the nine stones alone: the outline does not remain as a tenth.
    EXPECT_EQ(Shells(current).size(), 9u);
    EXPECT_NEAR(TotalVolume(current), 25520000, 25.52);
    for (int body = 1; body <= rbMBodyNumber(rbMCurrent()); ++body)
        if (rbBInStatus(body) == 1) EXPECT_NE(ReadText(body, 0, 2, "BDNAME"), std::optional<std::string>("敷石"));
}

TEST_F(PavingWordTest, ZeroSizesAndPitchesAreRefused)
{
    const std::string outline = Rectangle(0, 0, 900, 600);
    // Counted after the outline is drawn. The same outline serves every case, so each refusal must
    // leave it usable and add no body.
    const int bodies = rbMBodyNumber(rbMCurrent());
    // In the pitch case every size is valid by itself, but the joint of -300 cancels the width of
    // 300 and the columns would not advance.
    const struct {
        const char* name;
        double w, l, t, joint;
    } cases[] = {
        {"width", 0, 200, 50, 10},
        {"length", 300, 1e-9, 50, 10},
        {"thickness", 300, 200, 0, 10},
        {"pitch", 300, 200, 50, -300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fails("[ " + outline + " ] " + W(0) + "#t{XY[[0,0]]} " + M(0) + M(0) + W(c.w) + W(c.l) + W(c.t) + M(0) +
                  W(c.joint) + W(0) + M(1) + "$PavingStone;",
              3471);
        EXPECT_EQ(rbMBodyNumber(rbMCurrent()), bodies);
    }
}

}  // namespace
