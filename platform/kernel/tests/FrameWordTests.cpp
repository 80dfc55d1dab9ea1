// Work frame words: definition, selection, binding, deletion, moves and turns, and the values frames give.
#include "ModelWordFixture.h"

namespace kit::lang {
namespace {

class FrameWordTest : public ModelWordTest {
protected:
    // "o(x,y,z) x(x,y,z) z(x,y,z)" of the frame in model coordinates.
    static std::string axes(int frame)
    {
        dbMatrix m;
        rbFMatrix(frame, m, nullptr);
        auto triple = [&m](const char* name, int row) {
            std::string out = name;
            for (int i = 0; i < 3; ++i) {
                const double v = std::round(m[row * 4 + i] * 1e6) / 1e6;
                out += (i ? "," : "(") + lang::number(v == 0 ? 0.0 : v);
            }
            return out + ")";
        };
        return triple("o", 3) + " " + triple("x", 0) + " " + triple("z", 2);
    }
};

TEST_F(FrameWordTest, DefiningWordsMakeFramesOnThePlaneWithoutSelectingThem)
{
    const int body = makeBody();  // frame 2, current
    const struct {
        const char* text;
        int frame;
        int owner;
    } cases[] = {
        {"#h{Plane[[1,2,3],[0,0,1],[0,1,0]]} $deffrm1", 3, 0},
        {"#h{Plane[[1,2,3],[0,0,1],[0,1,0]]} $deffrm2", 4, body},  // in the current body
        {"#B{BID[1]} #h{Plane[[1,2,3],[0,0,1],[0,1,0]]} $deffrm3", 5, body},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(run(c.text)) << c.text;
        EXPECT_EQ(stackText(), "F" + std::to_string(c.frame)) << c.text;
        EXPECT_EQ(rbFBody(c.frame), c.owner) << c.text;
        EXPECT_EQ(axes(c.frame), "o(1,2,3) x(0,1,0) z(0,0,1)") << c.text;
        run(";");
    }
    EXPECT_EQ(rbFCurrent(), 2);

    // Without a current body the frame stays free.
    ASSERT_TRUE(run("#F{FID[1]} $selfrm $pop #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm2"));
    EXPECT_EQ(rbFBody(top().element.body), 0);
}

// The plane is read in the current frame.
TEST_F(FrameWordTest, PlanesAreReadInTheCurrentFrame)
{
    const double origin[3] = {0, 0, 5}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0};
    makeBody(origin, x, y);
    ASSERT_TRUE(run("#h{Plane[[1,0,0],[0,0,1],[1,0,0]]} $deffrm1"));
    EXPECT_EQ(axes(3), "o(0,1,5) x(0,1,0) z(0,0,1)");
}

TEST_F(FrameWordTest, SelfrmMakesTheFrameCurrentAndGivesThePreviousOne)
{
    const int body = makeBody();
    ASSERT_TRUE(run("#F{FID[1]} $selfrm"));
    EXPECT_EQ(stackText(), "F2");
    EXPECT_EQ(rbFCurrent(), 1);
    EXPECT_EQ(rbBCurrent(), 0);
    ASSERT_TRUE(run("$selfrm"));  // back again
    EXPECT_EQ(rbFCurrent(), 2);
    EXPECT_EQ(rbBCurrent(), body);
    run(";");
    ASSERT_TRUE(run("$getfrm2 $getfrm3"));
    EXPECT_EQ(stackText(), "F2 F2");
}

// The text that makes a document's first body: a free frame on the world plane, selected, given to a new body.
TEST_F(FrameWordTest, DefaultBodyText)
{
    ASSERT_TRUE(run("#F{FID[1]} #m{2} $F2h $deffrm1 $selfrm $pop $defbd $bndfrm;"));
    EXPECT_EQ(rbMFrameNumber(1), 2);
    EXPECT_EQ(rbFCurrent(), 2);
    EXPECT_EQ(rbFBody(2), 1);
    EXPECT_EQ(rbBCurrent(), 1);
    EXPECT_EQ(rbBFirstFrame(1), 2);
}

TEST_F(FrameWordTest, DelfrmKeepsFramesThatMustStay)
{
    const int body = makeBody();  // frame 2: the body's only frame, current
    ASSERT_TRUE(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $pop #B{BID[1]} #h{Plane[[0,0,1],[0,0,1],[1,0,0]]} "
                    "$deffrm3 $pop #h{Plane[[0,0,2],[0,0,1],[1,0,0]]} $deffrm1;"));  // frames 3 (free), 4 (body), 5
    ASSERT_EQ(rbMFrameNumber(1), 5);
    const struct {
        const char* text;
        int frame;
        bool deleted;
    } cases[] = {
        {"#F{FID[1]} $delfrm", 1, false},                         // the world frame
        {"#F{FID[5]} $selfrm $pop #F{FID[5]} $delfrm", 5, false},  // current
        {"#F{FID[2]} $delfrm", 2, true},                           // the body keeps frame 4
        {"#F{FID[4]} $delfrm", 4, false},                          // the body's only frame now
        {"#F{FID[3]} $delfrm", 3, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(run(c.text)) << c.text;
        EXPECT_EQ(rbFInStatus(c.frame), c.deleted ? 0 : 1) << c.text;
        EXPECT_EQ(level(), c.deleted ? 0 : 1) << c.text;
        EXPECT_EQ(number(), c.deleted ? 0 : 2030) << c.text;
        run(";");
    }
    EXPECT_EQ(rbBFirstFrame(body), 4);
}

TEST_F(FrameWordTest, BindingWordsGiveFramesToBodies)
{
    const int first = makeBody(), second = makeBody();  // frames 2 and 3; frame 3 current
    ASSERT_TRUE(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 #B{BID[1]} $bndfrm1"));
    EXPECT_EQ(stackText(), "F4");
    EXPECT_EQ(rbFBody(4), first);
    ASSERT_TRUE(run("#B{BID[2]} $bndfrm2"));
    EXPECT_EQ(stackText(), "");
    EXPECT_EQ(rbFBody(4), second);
    ASSERT_TRUE(run("#F{FID[4]} $selfrm $pop #B{BID[1]} $bndfrm"));
    EXPECT_EQ(rbFBody(4), first);
    EXPECT_EQ(rbBCurrent(), first);

    // The world frame never goes to a body.
    run(";");
    EXPECT_FALSE(run("#F{FID[1]} $selfrm $pop #B{BID[1]} $bndfrm"));
    EXPECT_EQ(status.status, 2);
    EXPECT_EQ(rbFBody(1), 0);
}

TEST_F(FrameWordTest, MovesAndTurns)
{
    const double origin[3] = {0, 0, 5}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0};
    makeBody(origin, x, y);  // frame 2, current: its x is the model's y
    const struct {
        const char* text;
        int frame;
        const char* axes;
    } cases[] = {
        // The point is read in the current frame.
        {"#c{Coord[1,0,0]} $mvfrm1", 2, "o(0,1,5) x(0,1,0) z(0,0,1)"},
        {"#F{FID[1]} $selfrm $pop #h{Plane[[10,0,0],[0,0,1],[1,0,0]]} $deffrm1 #c{Coord[0,0,1]} $mvfrm3", 3,
         "o(0,0,1) x(1,0,0) z(0,0,1)"},
        {"#F{FID[1]} $selfrm $pop #h{Plane[[10,0,0],[0,0,1],[1,0,0]]} $deffrm1 #c{Coord[0,0,0]} #a{90} #m{0} "
         "$rotfrm1",
         4, "o(0,10,0) x(0,1,0) z(0,0,1)"},
        {"#F{FID[2]} $selfrm $pop #m{2} #a{90} #m{0} $rotfrm2", 2, "o(0,1,5) x(-1,0,0) z(0,0,1)"},
        {"#F{FID[2]} $selfrm $pop #m{0} #a{180} #m{0} $rotfrm2", 2, "o(0,1,5) x(-1,0,0) z(0,0,-1)"},
        {"#F{FID[2]} $rfnfrm3", 2, "o(0,1,5) x(-1,0,0) z(0,0,1)"},
        // The current frame (2) follows the placement that takes frame 1 onto frame 4.
        {"#F{FID[1]} #F{FID[4]} $posfrm", 2, "o(-1,10,5) x(0,-1,0) z(0,0,1)"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(run(c.text)) << c.text;
        EXPECT_EQ(axes(c.frame), c.axes) << c.text;
        run(";");
    }
    EXPECT_FALSE(run("#m{3} #a{90} #m{0} $rotfrm2"));
    EXPECT_EQ(status.code, -4);
}

TEST_F(FrameWordTest, ValuesOfAFrame)
{
    makeBody();
    ASSERT_TRUE(run("#F{FID[1]} $selfrm $pop #h{Plane[[1,2,3],[0,0,1],[1,0,0]]} $deffrm1;"));  // frame 3
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"#F{FID[3]} #m{2} $F2h", "h(1,2,3) 0,0,1 1,0,0"},
        {"#F{FID[3]} #m{0} $F2h", "h(1,2,3) 1,0,0 0,1,0"},
        {"#F{FID[3]} #m{1} $F2h", "h(1,2,3) 0,1,0 1,0,0"},
        {"#F{FID[3]} #m{0} $F2d", "d(1,2,3) 2,2,3"},
        {"#F{FID[3]} #m{1} $F2d", "d(1,2,3) 1,3,3"},
        {"#F{FID[3]} #m{2} $F2d", "d(1,2,3) 1,2,4"},
        {"#F{FID[3]} $F2c", "c(1,2,3)"},
        {"#F{FID[2]} $F2B", "B1"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(run(c.text)) << c.text;
        std::string text = describe(top());
        if (top().kind == Kind::Plane)
            text += " " + numbers(1) + " " + numbers(2);
        if (top().kind == Kind::Line)
            text += " " + numbers(1);
        EXPECT_EQ(text, c.value) << c.text;
        run(";");
    }
    EXPECT_FALSE(run("#F{FID[3]} $F2B"));  // a free frame has no body
    EXPECT_EQ((status.code >> 10) & 0xFFF, 2003);
}

// Values follow the coordinate mode: in mode 0 the current frame's own origin is the origin.
TEST_F(FrameWordTest, ValuesFollowTheCoordinateMode)
{
    const double origin[3] = {1, 2, 3};
    makeBody(origin);
    ASSERT_TRUE(run("$getfrm2 $F2c"));
    EXPECT_EQ(describe(top()), "c(0,0,0)");
    run(";");
    rbSetMcMode(1);
    ASSERT_TRUE(run("$getfrm2 $F2c"));
    EXPECT_EQ(describe(top()), "c(1,2,3)");
    rbSetMcMode(0);
}

}  // namespace
}  // namespace kit::lang
