// Shell maps: mirrors (the image joined on in mode 1), moves, scales, reversal and placement between frames.
#include "BodyMeasures.h"
#include "KitError.h"
#include "WordTextFixture.h"

namespace {

// Runs shell words as text against one body and checks the outcome by its box, volume and shell
// list, so no test depends on how a word does its work.
class ShellWordTest : public WordTextTest {
protected:
    void SetUp() override
    {
        WordTextTest::SetUp();
        body = bodyOnFrame();
    }
    int body = 0;

    // The kit's error number sits in the twelve bits above the lowest ten of the run's code, so
    // the low ten are shifted off before masking.
    int kitNumber() const { return (code >> 10) & 0xFFF; }
    // A block made on the current frame; its shell text.
    std::string block(double x, double y, double z, double lx, double ly, double lz)
    {
        // The point is the middle of the block's base: x = 15 with length 10 spans 10 to 20, y = 0
        // spans -5 to 5, and z = 0 spans 0 to 10. The returned text names the last shell listed
        // and ends in a space, so more words can follow it directly.
        char text[160];
        std::snprintf(text, sizeof text, "#c{Coord[%g,%g,%g]} #l{%g} #l{%g} #l{%g} $Block;", x, y, z, lx, ly, lz);
        EXPECT_EQ(run(text), 0) << code;
        return "#S{SH[" + std::to_string(body) + "," + std::to_string(shellsOf(body).back()) + "]} ";
    }
    // Entries 0 to 2 are the smallest x, y and z, entries 3 to 5 the largest, over the whole body
    // and not just one shell.
    std::vector<double> box() const
    {
        double b[6];
        raBBoundBox(body, b);
        return std::vector<double>(b, b + 6);
    }
};

TEST_F(ShellWordTest, MirrorsInPlaceAndJoined)
{
    const std::string shell = block(15, 0, 0, 10, 10, 10);
    // The block spans x 10 to 20, so its image about x = 0 spans -20 to -10.
    ASSERT_EQ(run(shell + "#h{Plane[[0,0,0],[1,0,0],[0,1,0]]} #m{0} $mirshl;"), 0) << code;
    EXPECT_NEAR(box()[0], -20, 1e-7);
    EXPECT_NEAR(bodyVolume(body), 1000, 1e-6) << "still a sound solid";

    // This plane touches the block's right side at x = -10. The image fills -10 to 0 and the
    // joined shell -20 to 0, twice the volume.
    ASSERT_EQ(run(shell + "#h{Plane[[-10,0,0],[1,0,0],[0,1,0]]} #m{1} $mirshl;"), 0) << code;
    EXPECT_EQ(shellsOf(body).size(), 1u) << "the image joined on";
    EXPECT_NEAR(bodyVolume(body), 2000, 1e-6);
    EXPECT_NEAR(box()[3], 0, 1e-7);

    // The shell text is built again from the body, since the join may have left the shell under
    // another number. The later steps reuse this text, so they also rely on an in-place mirror
    // keeping the number.
    const std::string joined = "#S{SH[" + std::to_string(body) + "," + std::to_string(shellsOf(body).front()) + "]} ";
    ASSERT_EQ(run(joined + "#h{Plane[[0,0,0],[1,0,0],[0,1,0]]} #m{1} $mirshl2;"), 0) << code;
    EXPECT_NEAR(box()[0], 0, 1e-7) << "$mirshl2 mirrors the shell itself";
    ASSERT_EQ(run("[ " + joined + "] #h{Plane[[0,0,0],[1,0,0],[0,1,0]]} $mirshlX;"), 0) << code;
    EXPECT_NEAR(box()[3], 0, 1e-7);

    // The plane's second triple, its normal, is zero here, so no mirror can be set up from it.
    EXPECT_EQ(run(joined + "#h{Plane[[0,0,0],[0,0,0],[0,1,0]]} #m{0} $mirshl;"), 3) << "a plane needs its normal";
}

// Beside a drawn line the joined shell's numbers are not the block's old ones: the shell left is the joined one.
TEST_F(ShellWordTest, TheJoinedMirrorLeavesTheJoinedShell)
{
    ASSERT_EQ(run("#t{XY[[0,100]]} #t{XY[[50,100]]} #m{0} $lineX1;"), 0) << code;
    const std::string shell = block(15, 0, 0, 10, 10, 10);
    // The second word gets no shell of its own and works on what $mirshl leaves. The line's given
    // points have x = 0 and 50, so a smallest x of -20 can only come from the stone.
    ASSERT_EQ(run(shell + "#h{Plane[[10,0,0],[1,0,0],[0,1,0]]} #m{1} $mirshl #h{Plane[[0,0,0],[1,0,0],[0,1,0]]} #m{0} "
                          "$mirshl2;"),
              0)
        << code;
    EXPECT_NEAR(box()[0], -20, 1e-7) << "the joined stone, 0 to 20, mirrored about x = 0";
    EXPECT_NEAR(bodyVolume(body), 2000, 1e-6);
}

TEST_F(ShellWordTest, TheWorkPlaneMirrorTakesALineForThePlaneUprightThroughIt)
{
    // A line along y stands for the plane x = 0, the same as the first case. The line through
    // (0,0) and (10,10) stands for the plane y = x, which swaps the ranges: x 10 to 20 and y -5 to
    // 5 become x -5 to 5 and y 10 to 20.
    const struct {
        const char* what;
        const char* mirror;
        double xMin, yMin, xMax, yMax;
    } cases[] = {
        {"plane", "#h{Plane[[0,0,0],[1,0,0],[0,1,0]]}", -20, -5, -10, 5},
        {"line along y", "#d{Line[[0,0,0],[0,10,0]]}", -20, -5, -10, 5},
        {"line two points", "#c{Coord[0,0,0]} #c{Coord[10,10,0]} $cc2d", -5, 10, 5, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The box covers the whole body, so the stone of the case before has to go first.
        for (int shell : shellsOf(body))
            ASSERT_EQ(run("#S{SH[" + std::to_string(body) + "," + std::to_string(shell) + "]} #m{0} $delshl;"), 0);
        const std::string shell = block(15, 0, 0, 10, 10, 10);
        ASSERT_EQ(run("[ " + shell + "] " + c.mirror + " $mirshlX;"), 0) << code;
        const std::vector<double> b = box();
        EXPECT_NEAR(b[0], c.xMin, 1e-7);
        EXPECT_NEAR(b[1], c.yMin, 1e-7);
        EXPECT_NEAR(b[3], c.xMax, 1e-7);
        EXPECT_NEAR(b[4], c.yMax, 1e-7);
        EXPECT_NEAR(bodyVolume(body), 1000, 1e-6) << "still a sound solid";
    }
    const std::string shell = "#S{SH[" + std::to_string(body) + "," + std::to_string(shellsOf(body).back()) + "]} ";
    // Every plane through a line along Z is upright, so the line picks no single one.
    EXPECT_EQ(run("[ " + shell + "] #d{Line[[0,0,0],[0,0,10]]} $mirshlX;"), 2) << "a line along the frame's Z";
    EXPECT_EQ(kitNumber(), kErrDegenerate);
    EXPECT_NE(run("[ " + shell + "] #c{Coord[0,0,0]} $mirshlX;"), 0) << "neither a plane nor a line";
}

TEST_F(ShellWordTest, SheetsAndWiresJoinTheirMirrorImages)
{
    // The open chain of two edges starts on the mirror plane at the origin. Its image adds two
    // more edges that meet it there, which gives one wire of four edges.
    ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[10,0,0]} #c{Coord[10,10,0]} ] #m{0} $polyln $E2S2 "
                  "#h{Plane[[0,0,0],[1,0,0],[0,1,0]]} #m{1} $mirshl;"),
              0)
        << code;
    int wires = 0;
    for (int s : shellsOf(body))
        wires += rbShType(body, s) <= 1;
    EXPECT_EQ(wires, 1) << "the halves join at the plane";
    EXPECT_EQ(rbBEdgeNumber(body), 4);
}

TEST_F(ShellWordTest, MovesScalesReversalAndPlacement)
{
    const std::string shell = block(0, 0, 0, 10, 10, 10);
    const std::string other = block(50, 0, 0, 10, 10, 10);
    // The smallest z is 5 only if both blocks moved; one left behind would keep it at 0.
    ASSERT_EQ(run("[ " + shell + other + "] #v{Coord[0,0,5]} $mvshlX;"), 0) << code;
    EXPECT_NEAR(box()[2], 5, 1e-7);

    // Factor 2 in all directions turns 1000 into 8000, and the untouched block adds its 1000.
    ASSERT_EQ(run(shell + "#c{Coord[0,0,5]} #k{2} $sclshl1;"), 0) << code;
    EXPECT_NEAR(bodyVolume(body), 8000 + 1000, 1e-6);
    // Here the factor works along the given direction only, so the volume grows threefold and not
    // 27-fold.
    ASSERT_EQ(run(other + "#c{Coord[50,0,0]} #u{Coord[1,0,0]} #k{3} $sclshl2;"), 0) << code;
    EXPECT_NEAR(bodyVolume(body), 8000 + 3000, 1e-6);
    EXPECT_EQ(run(shell + "#c{Coord[0,0,0]} #k{0} $sclshl1;"), 2);
    EXPECT_EQ(kitNumber(), kErrDegenerate);

    ASSERT_EQ(run(shell + "$revshl;"), 0) << code;
    EXPECT_EQ(gmIsShNegate(body, shellsOf(body).front()), 1);

    ASSERT_EQ(run("#h{Plane[[0,0,100],[0,0,1],[1,0,0]]} $deffrm1;"), 0);
    const int frame = rbMFrameNumber(rbMCurrent());
    // The other block lies at z 5 to 15 by now, and the new frame's origin is 100 higher, so its
    // top ends at 115.
    ASSERT_EQ(run(other + "#F{FID[1]} #F{FID[" + std::to_string(frame) + "]} $posshl;"), 0) << code;
    EXPECT_NEAR(box()[5], 115, 1e-7) << "lifted by the placement between the frames";
}

}  // namespace
