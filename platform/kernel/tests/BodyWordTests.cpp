// Body words: definition, deletion, copies and combinations, whole-body maps, clean-ups and the stack of saved
// current bodies; the kit functions under them.
#include <BRepCheck_Analyzer.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <gp_Lin.hxx>

#include "BodyMeasures.h"
#include "ModelWordFixture.h"

namespace kit::lang {
namespace {

class BodyWordTest : public ModelWordTest {
protected:
    // The body's box in model coordinates, rounded to 1e-3.
    static std::string box(int body)
    {
        double b[6] = {};
        const int mode = rbSetMcMode(1);
        raBBoundBox(body, b);
        rbSetMcMode(mode);
        std::string out;
        for (int i = 0; i < 6; ++i) {
            const double v = std::round(b[i] * 1e3) / 1e3;
            out += (i ? " " : "") + lang::number(v == 0 ? 0.0 : v);
        }
        return out;
    }

    static int faceCount(int body)
    {
        int count = 0, faces = 0;
        for (int shell : takeKitArray(rbBShell(body, &count), count)) {
            int n = 0;
            for (int loop : takeKitArray(rbShLoop(body, shell, &n), n))
                faces += rbLGCType(body, loop) == 4 ? 1 : 0;
        }
        return faces;
    }

    static bool valid(int body)
    {
        const Body* b = bodyIfLive(currentModel(), body);
        return b && BRepCheck_Analyzer(b->compound()).IsValid();
    }
};

TEST_F(BodyWordTest, DefbdMakesAnEmptyCurrentBody)
{
    // From the world frame the body gets a frame of its own on the same placement.
    ASSERT_TRUE(run("$defbd"));
    EXPECT_EQ(stackText(), "B1");
    EXPECT_EQ(rbBCurrent(), 1);
    EXPECT_EQ(rbFCurrent(), 2);
    EXPECT_EQ(raBNoTopology(1), 1);

    // From another body's frame likewise: that body keeps its frame.
    run(";");
    ASSERT_TRUE(run("$defbd"));
    EXPECT_EQ(rbBCurrent(), 2);
    EXPECT_EQ(rbFCurrent(), 3);
    EXPECT_EQ(rbFBody(2), 1);

    // A free frame that is current goes to the new body.
    run(";");
    ASSERT_TRUE(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd"));
    EXPECT_EQ(rbMFrameNumber(1), 4);
    EXPECT_EQ(rbFBody(4), 3);
    EXPECT_EQ(rbBCurrent(), 3);
}

TEST_F(BodyWordTest, DelbdDeletesTheBodiesOrEveryOtherBody)
{
    const struct {
        const char* text;
        const char* live;
    } cases[] = {
        {"#B{BID[2]} #m{0} $delbd", "1 3 4"},
        {"[ #B{BID[1]} #B{BID[3]} ] #m{0} $delbd", "2 4"},
        {"#B{BID[2]} #m{1} $delbd", "2"},
        {"[ #B{BID[1]} #B{BID[4]} ] #m{1} $delbd", "1 4"},
    };
    for (const auto& c : cases) {
        coTerm();
        coInit(1);
        for (int i = 0; i < 4; ++i)
            makeBox();
        ASSERT_TRUE(run(c.text)) << c.text;
        std::string live;
        for (int body = 1; body <= 4; ++body)
            if (rbBInStatus(body) == 1)
                live += (live.empty() ? "" : " ") + std::to_string(body);
        EXPECT_EQ(live, c.live) << c.text;
        EXPECT_EQ(stackText(), "") << c.text;
        in.clear();
    }
    EXPECT_FALSE(run("#B{BID[1]} #m{2} $delbd"));
    EXPECT_EQ(status.code, -4);
}

TEST_F(BodyWordTest, CurrentBodyWords)
{
    EXPECT_FALSE(run("$getbd2"));  // frame 1 is current: no body
    EXPECT_EQ((status.code >> 10) & 0xFFF, 2003);
    in.clear();
    makeBody();
    ASSERT_TRUE(run("$getbd2 $getbd3"));
    EXPECT_EQ(stackText(), "B1 B1");
}

TEST_F(BodyWordTest, Getbd3GivesAFreeFrameABodyOfItsOwn)
{
    const struct {
        const char* what;
        const char* text;
        bool ok;
        const char* stack;
    } cases[] = {
        {"the base frame owns none", "#F{FID[1]} $selfrm $pop $getbd3", false, ""},
        {"a free working frame", "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $getbd3 $dup $getbd2", true,
         "B1 B1 B1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        in.clear();
        EXPECT_EQ(run(c.text), c.ok);
        if (c.ok) {
            EXPECT_EQ(stackText(), c.stack);
            EXPECT_EQ(rbFBody(rbFCurrent()), 1) << "the frame is bound to the new body";
        }
    }
}

TEST_F(BodyWordTest, CopiesAndCombinationsGoIntoTheCurrentBody)
{
    makeBox();
    makeBody();  // body 2, current
    ASSERT_TRUE(run("#B{BID[1]} #v{Coord[0,0,20]} $cpybd"));
    EXPECT_EQ(stackText(), "B2");
    EXPECT_EQ(box(2), "-5 -5 20 5 5 30");
    EXPECT_EQ(box(1), "-5 -5 0 5 5 10");
    run(";");

    ASSERT_TRUE(run("#B{BID[1]} $CPYBD"));
    EXPECT_EQ(stackText(), "");
    EXPECT_EQ(shellCount(2), 2);
    run(";");

    // The shells move into the current body and their body goes.
    ASSERT_TRUE(run("#L{LID[1,1]} $L2S1 $S2B #v{Coord[0,0,-10]} $cmbbd"));
    EXPECT_EQ(stackText(), "B2");
    EXPECT_EQ(rbBInStatus(1), 0);
    EXPECT_EQ(shellCount(2), 3);
    EXPECT_EQ(box(2), "-5 -5 -10 5 5 30");
    run(";");

    makeBox();  // body 3, current
    ASSERT_TRUE(run("#B{BID[2]} $CMBBD"));
    EXPECT_EQ(rbBInStatus(2), 0);
    EXPECT_EQ(shellCount(3), 4);
}

TEST_F(BodyWordTest, WholeBodyMaps)
{
    const struct {
        const char* text;
        const char* box;
        double volume;
    } cases[] = {
        {"#B{BID[1]} #v{Coord[1,2,3]} $mvbd", "-4 -3 3 6 7 13", 1000},
        {"#B{BID[1]} #d{Line[[5,5,0],[5,5,1]]} #a{90} #m{0} $rotbd", "5 -5 0 15 5 10", 1000},
        {"#B{BID[1]} #d{Line[[5,5,0],[5,5,1]]} #m{0} #a{90} $rotbd", "5 -5 0 15 5 10", 1000},
        {"#B{BID[1]} #h{Plane[[0,0,20],[0,0,1],[1,0,0]]} #m{0} $mirbd", "-5 -5 30 5 5 40", 1000},
        {"#B{BID[1]} #c{Coord[0,0,0]} #k{2} $sclbd1", "-10 -10 0 10 10 20", 8000},
        {"#B{BID[1]} #c{Coord[0,0,5]} #u{Coord[0,0,1]} #k{3} $sclbd2", "-5 -5 -10 5 5 20", 3000},
        {"#B{BID[1]} #c{Coord[0,0,0]} #u{Coord[1,1,0]} #k{1} $sclbd2", "-5 -5 0 5 5 10", 1000},
        {"#B{BID[1]} #F{FID[1]} #F{FID[3]} $posbd2", "95 -5 0 105 5 10", 1000},
        {"#F{FID[1]} #F{FID[3]} $posbd", "95 -5 0 105 5 10", 1000},
        {"#F{FID[2]} #F{FID[3]} $posbd1", "95 -5 0 105 5 10", 1000},
    };
    for (const auto& c : cases) {
        coTerm();
        coInit(1);
        makeBox();
        ASSERT_TRUE(run("#h{Plane[[100,0,0],[0,0,1],[1,0,0]]} $deffrm1;"));  // frame 3
        ASSERT_TRUE(run(c.text)) << c.text << " " << status.code;
        EXPECT_EQ(stackText(), "B1") << c.text;
        EXPECT_EQ(box(1), c.box) << c.text;
        EXPECT_NEAR(bodyVolume(1), c.volume, 1e-6) << c.text;
        EXPECT_TRUE(valid(1)) << c.text;
        in.clear();
    }
}

// The body's frames, guide points and vectors read in the current frame follow the map.
TEST_F(BodyWordTest, MapsCarryFramesAndAreReadInTheCurrentFrame)
{
    const double origin[3] = {0, 0, 0}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0};
    makeBody(origin, x, y);
    double bottom[3] = {0, 0, 0};
    gmGenBlock(bottom, 10, 10, 10);
    ASSERT_TRUE(run("#B{BID[1]} #v{Coord[20,0,0]} $mvbd"));  // along the frame's x: the model's y
    EXPECT_EQ(box(1), "-5 15 0 5 25 10");
    dbMatrix m;
    rbFMatrix(2, m, nullptr);
    EXPECT_NEAR(m[13], 20, 1e-9);
    double inFrame[6] = {};
    raBBoundBox(1, inFrame);
    EXPECT_NEAR(inFrame[0], -5, 1e-6);  // the current frame moved with its body

    // A mirror keeps the frame right-handed.
    run(";");
    ASSERT_TRUE(run("#B{BID[1]} #h{Plane[[0,0,0],[1,0,0],[0,1,0]]} #m{0} $mirbd"));
    rbFMatrix(2, m, nullptr);
    const gp_Vec fx(m[0], m[1], m[2]), fy(m[4], m[5], m[6]), fz(m[8], m[9], m[10]);
    EXPECT_NEAR(fx.Crossed(fy).Dot(fz), 1, 1e-9);
    EXPECT_TRUE(valid(1));
}

// Guide seams and points go with their body, also under a scale along an axis.
TEST_F(BodyWordTest, GuidesFollowTheMap)
{
    makeBox();
    Body& b = editBody(*currentModel(), 1);
    SeamEntry line;
    line.curve = new Geom_Line(gp_Lin(gp_Pnt(0, 0, 20), gp_Dir(1, 0, 0)));
    line.last = 4.0;
    line.bounded = false;
    b.seams.append(line);
    SeamEntry arc;
    arc.curve = new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
    arc.last = 1.0;
    b.seams.append(arc);
    PointEntry point;
    point.position = gp_Pnt(1, 2, 0);
    b.points.append(point);
    ASSERT_TRUE(run("#F{FID[1]} $selfrm $pop;"));  // values in model coordinates

    auto value = [this](const std::string& text) {
        if (!run(text))
            return std::string("failed");
        std::string out = numbers();
        if (top().kind == Kind::Line)
            out += " " + numbers(1);
        in.clear();
        return out;
    };
    ASSERT_TRUE(run("#B{BID[1]} #v{Coord[0,0,1]} $mvbd;"));
    EXPECT_EQ(value("#G{SID[1,1]} $G2d"), "0,0,21 4,0,21");
    EXPECT_EQ(value("#G{SID[1,2]} $G2c"), "1,2,4");
    EXPECT_EQ(value("#P{PID[1,1]} $P2c"), "1,2,1");

    ASSERT_TRUE(run("#B{BID[1]} #c{Coord[0,0,0]} #u{Coord[1,0,0]} #k{2} $sclbd2;"));
    EXPECT_EQ(value("#G{SID[1,1]} $G2d"), "0,0,21 8,0,21");
    EXPECT_EQ(value("#P{PID[1,1]} $P2c"), "2,2,1");
    dbCurve c{};
    ASSERT_EQ(rbSCurve(1, 2, &c), 1);
    double start[3] = {};
    cvStartPoint(&c, start);
    cv_FreeCurve(&c);
    EXPECT_NEAR(start[0], 6, 1e-9);  // the circle's start (3, 2, 4) stretched along x
}

TEST_F(BodyWordTest, RevbdTurnsEveryShellInsideOut)
{
    makeBox();
    const int second = makeBox();
    double centre[3] = {30, 0, 0};
    gmGenBlock(centre, 10, 10, 10);
    ASSERT_EQ(shellCount(second), 2);
    ASSERT_TRUE(run("[ #B{BID[1]} #B{BID[2]} ] $revbd"));
    EXPECT_EQ(stackText(), "B1");
    for (int body : {1, second}) {
        int count = 0;
        for (int shell : takeKitArray(rbBShell(body, &count), count))
            EXPECT_EQ(gmIsShNegate(body, shell), 1) << body << " " << shell;
    }
}

TEST_F(BodyWordTest, CleanUps)
{
    // Two blocks side by side, fused: the shared side leaves its top, bottom and side faces split.
    const int body = makeBox();
    double next[3] = {10, 0, 0};
    gmGenBlock(next, 10, 10, 10);
    int* shells = nullptr;
    int n = 0;
    int count = 0;
    const std::vector<int> both = takeKitArray(rbBShell(body, &count), count);
    nsShellBoolean(body, both[0], body, both[1], 1, 0, &shells, &n);
    db_Free(shells);
    ASSERT_EQ(faceCount(body), 10);
    ASSERT_TRUE(run("#B{BID[1]} $smplfy"));
    EXPECT_EQ(stackText(), "B1");
    EXPECT_EQ(faceCount(body), 6);
    EXPECT_NEAR(bodyVolume(body), 2000, 1e-6);
    EXPECT_TRUE(valid(body));
    run(";");

    // Overlapping blocks of one body merge into one solid.
    const int other = makeBox();
    double overlap[3] = {5, 0, 0};
    gmGenBlock(overlap, 10, 10, 10);
    ASSERT_EQ(shellCount(other), 2);
    ASSERT_TRUE(run("#B{BID[2]} $rmself2 $compact"));
    EXPECT_EQ(stackText(), "B2");
    EXPECT_EQ(shellCount(other), 1);
    EXPECT_NEAR(bodyVolume(other), 1500, 1e-6);
    EXPECT_EQ(rbBLoopNumber(other), faceCount(other));  // compacted: numbers dense
}

TEST_F(BodyWordTest, CurrentBodyStack)
{
    const int first = makeBox();  // frame 2
    ASSERT_TRUE(run("$PUNEWCURBD #B{BID[1]} $CPYBD"));
    EXPECT_EQ(rbBCurrent(), 2);
    EXPECT_EQ(rbFCurrent(), 3);  // its own frame on the placement of frame 2
    EXPECT_EQ(shellCount(2), 1);
    ASSERT_TRUE(run("$POCURBD"));
    EXPECT_EQ(rbBCurrent(), first);
    EXPECT_EQ(stackText(), "F2") << "the frame current before the new body, for the text to select again";
    run(";");

    ASSERT_TRUE(run("#B{BID[2]} $PUCURBD"));
    EXPECT_EQ(rbBCurrent(), 2);
    ASSERT_TRUE(run("$POCURBD"));
    EXPECT_EQ(rbBCurrent(), first);

    EXPECT_FALSE(run("$POCURBD"));
    EXPECT_EQ((status.code >> 10) & 0xFFF, 2011);
}

// ---- Composed texts -----------------------------------------------------------------------------------------------

// Position by planes: the two frames stay below each item for the next one.
TEST_F(BodyWordTest, PositionByPlanesBlock)
{
    makeBox();
    makeBox();
    ASSERT_TRUE(run("#h{Plane[[100,0,0],[0,0,1],[1,0,0]]} $deffrm1;"));  // frame 4
    ASSERT_TRUE(run("#F{FID[1]} #F{FID[4]} [ #B{BID[1]} #B{BID[2]} ] "
                    "{ #K{3} #K{-1} $roll #K{2} $copy #K{5} #K{1} $roll $posbd2 $pop } $map"));
    EXPECT_EQ(stackText(), "F1 F4");
    EXPECT_EQ(box(1), "95 -5 0 105 5 10");
    EXPECT_EQ(box(2), "95 -5 0 105 5 10");
}

// Copying a body: a new body on a new frame takes a copy; the frame stays with it, the old frame comes back.
TEST_F(BodyWordTest, CopyBodyText)
{
    makeBox();  // frame 2 current
    ASSERT_TRUE(run("$getfrm2 #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $dup $selfrm $pop $defbd $bndfrm1 "
                    "#B{BID[1]} #v{Coord[0,0,0]} $cpybd $pop $delfrm $selfrm;グループの複写"));
    EXPECT_EQ(rbFCurrent(), 2);
    EXPECT_EQ(rbBInStatus(2), 1);
    EXPECT_EQ(shellCount(2), 1);
    EXPECT_EQ(rbBFirstFrame(2), 3);
    EXPECT_EQ(level(), 1);  // the copy's only frame was kept
}

// The boolean text takes the first shell's body from a copy of the shell below the operands.
TEST_F(BodyWordTest, BooleanTextFindsTheBodyOfAShell)
{
    makeBox();
    makeBox();
    record("$Differ7 <shell> <shell> <&shell*>", [](WordCall& call) { call.result(Value::ofList({call.input(0)})); });
    ASSERT_TRUE(run("#L{LID[1,1]} $L2S1 #L{LID[2,1]} $L2S1 #K{1} $index $S2B #K{3} #K{-1} $roll $Differ7"));
    EXPECT_EQ(logText(), "Differ7(S1.1 S2.1)");
    EXPECT_EQ(stackText(), "B1 [S1.1]");
}

TEST_F(BodyWordTest, FrameWalksOverABody)
{
    makeBox();
    ASSERT_TRUE(run("#B{BID[1]} #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm3;"));  // frame 3, body 1's second
    ASSERT_TRUE(run("#F{FID[1]} $selfrm $pop #h{Plane[[0,0,7],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop;"));
    // Each frame of the body is taken onto the current frame, which moves the current body: none here.
    EXPECT_FALSE(run("#B{BID[1]} $B2F {$getfrm2 $posbd $pop} $map"));
    EXPECT_EQ((status.code >> 10) & 0xFFF, 2003);
    in.clear();

    // Deleting a body's frames: the last one stays.
    ASSERT_TRUE(run("#B{BID[1]} $dup $B2F { $delfrm } $map"));
    EXPECT_EQ(rbFInStatus(2), 0);
    EXPECT_EQ(rbFInStatus(3), 1);
    EXPECT_EQ(level(), 1);
}

// ---- The kit functions --------------------------------------------------------------------------------------------

TEST_F(KitTest, SavedCurrentBodies)
{
    int body = 0;
    prCreBody(&body, 0);  // no frame yet
    prPushCurBody(body);
    EXPECT_EQ(rbBCurrent(), body);
    EXPECT_EQ(rbFCurrent(), 2);
    EXPECT_EQ(rbBFirstFrame(body), 2);
    prPopCurBody();
    EXPECT_EQ(rbFCurrent(), 1);

    // A saved frame that died leaves nothing to go back to.
    const int owner = makeBody();
    int fresh = 0;
    prPushNewCurBody(&fresh);
    gmDelBody(owner, 1);
    dbErrCode = 0;
    prPopCurBody();
    EXPECT_EQ(number(), 2002);

    // Shutting the kit down forgets the saved bodies.
    prPushNewCurBody(&fresh);
    coTerm();
    coInit(1);
    dbErrCode = 0;
    prPopCurBody();
    EXPECT_EQ(number(), 2011);
}

TEST_F(KitTest, GmTransformBodyRefusesAFlatMap)
{
    const int body = makeBox();
    dbMatrix flat = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    gmTransformBody(body, flat);
    EXPECT_EQ(number(), 2009);
}

}  // namespace
}  // namespace kit::lang
