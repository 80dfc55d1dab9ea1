// Revolutions, sweeps along paths and directions, and laws, through the words.
#include <array>
#include <cmath>

#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>

#include "features/FeatureFixture.h"

namespace {

// Turns or moves plane sections and wires with command text and checks volume, area, face count
// and orientation against closed formulas. A typical test draws a wire, makes it a face with
// $LaminaX1, then revolves it about an axis or sweeps it along a path, optionally scaled by a law
// built with $WW2g. Failing commands are expected to return 2 and leave an error number in code. A
// new wire's number is used both as a shell and as a loop, so tests can follow it after it has
// become a face. Some sweeps use their path up and others keep it, which the shell counts reflect.
class SweepTest : public FeatureTest {
protected:
    // The section x 20..30, z 0..50 in the plane y = 0, as a closed wire of a new body.
    int ringSection(int& body)
    {
        // Overwrites the caller's body with a new one, so any number read from the earlier body no
        // longer applies.
        body = makeBody();
        return polygonWire(body, {gp_Pnt(20, 0, 0), gp_Pnt(30, 0, 0), gp_Pnt(30, 0, 50), gp_Pnt(20, 0, 50)});
    }

    static constexpr const char* kZAxis = "#d{Line[[0,0,0],[0,0,1]]} ";
};

// The section stays 20 away from the axis, so a full turn leaves a hole through the middle, and a
// partial turn needs two flat end faces.
TEST_F(SweepTest, RevolvingASectionMakesTheSolidOfRevolution)
{
    // The area between radii 20 and 30, times the height 50: 25000 * pi, about 78540. Partial
    // turns take their share, such as 90 / 360 = 1/4.
    const double ring = M_PI * (30 * 30 - 20 * 20) * 50;
    const struct {
        const char* turn;
        double volume;
        // On a full turn the flat top and bottom count once, while the inner and outer walls are
        // split by the divisions: 2 + 2 * 4 = 10 and 2 + 2 * 2 = 6. A partial turn in one division
        // has four sides and two ends, also 6.
        size_t faces;
    } cases[] = {
        {"#a{360} #m{0} #j{4} #m{0}", ring, 10},
        {"#a{360} #m{0} #j{2} #m{1}", ring, 6},
        {"#a{90} #m{0} #j{1} #m{0}", ring / 4, 6},
        {"#a{90} #m{1} #j{1} #m{0}", ring / 4, 6},
        {"#a{120} #m{0} #j{1} #m{1}", ring / 3, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        int body = 0;
        const int section = ringSection(body);
        ASSERT_EQ(run(shell(body, section) + "$LaminaX1 " + kZAxis + c.turn + " $Rvlfa1;"), 0) << code;
        EXPECT_NEAR(bodyVolume(body) / c.volume, 1, 1e-6);
        EXPECT_TRUE(bodyValid(body));
        const std::vector<int> shells = shellsOf(body);
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_EQ(rbShType(body, shells[0]), 3);
        size_t faces = 0;
        // Counts only loops of type 4, one for each face, so that the inner loop of a flat ring
        // does not count as another face.
        for (int l : loopsOf(body, shells[0]))
            faces += rbLGCType(body, l) == 4;
        EXPECT_EQ(faces, c.faces);
    }
}

// With the last mode 0, one division of 120 degrees is refused, although the test above makes the
// same turn with that mode 1. Turning 400 degrees fails even at 50 degrees a division, since it
// passes a full turn. A turn of 0 sweeps nothing and has its own error.
TEST_F(SweepTest, RevolutionsThatCannotBeMadeFail)
{
    const struct {
        const char* turn;
        int error;
    } cases[] = {
        {"#a{120} #m{0} #j{1} #m{0}", kErrRevolveDivision},
        {"#a{400} #m{0} #j{8} #m{0}", kErrRevolveDivision},
        {"#a{0} #m{0} #j{1} #m{0}", kErrDegenerate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        int body = 0;
        const int section = ringSection(body);
        EXPECT_EQ(run(shell(body, section) + "$LaminaX1 " + kZAxis + c.turn + " $Rvlfa1;"), 2);
        EXPECT_EQ((code >> 10) & 0xFFF, c.error);
        // Type 1 is a wire. The $LaminaX1 before the failing word had already succeeded, so seeing
        // the wire again shows that undoing covers the whole text and not just the last word.
        EXPECT_EQ(rbShType(body, section), 1) << "the whole command is undone: the wire is back";
    }

    // A section reaching across the axis.
    const int body = makeBody();
    // Runs from x = -10 to 10, so the Z axis cuts through its middle and the two halves would
    // sweep over each other.
    const int across = polygonWire(body, {gp_Pnt(-10, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 0, 5), gp_Pnt(-10, 0, 5)});
    EXPECT_EQ(run(shell(body, across) + "$LaminaX1 " + kZAxis + "#a{90} #m{0} #j{1} #m{0} $Rvlfa1;"), 2);
}

TEST_F(SweepTest, RevolvingAFaceOfASolidAddsOrRemovesTheVolumeItSweeps)
{
    // The top face of B turned about its edge at y = 25: upwards it adds the sector of radius 50 it sweeps, downwards
    // it takes that sector out of the block.
    const struct {
        const char* turn;
        // The block is 100 long and the top 50 wide. A 60 degree sector is 1/6 of a circle and
        // adds about 130900; a 30 degree one is 1/12 and removes about 65450. The cut dips 50 *
        // sin(30°) = 25 at most, less than the block's height of 30, so the whole sector lies in
        // the material.
        double volume;
    } cases[] = {
        {"#a{60} #m{1} #j{1} #m{0}", 150000 + M_PI * 50 * 50 / 6 * 100},
        {"#a{30} #m{0} #j{1} #m{0}", 150000 - M_PI * 50 * 50 / 12 * 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        const int body = blockB();
        const int top = faceFacing(body, 0, 0, 1);
        // The axis runs along the edge of the top face at y = 25, z = 30. The first mode sets the
        // sense of the turn: 1 lifts the face out of the block and 0 presses it in.
        ASSERT_EQ(run(loop(body, top) + "#d{Line[[-50,25,30],[50,25,30]]} " + c.turn + " $rvlfa1;"), 0) << code;
        EXPECT_TRUE(bodyValid(body));
        EXPECT_NEAR(bodyVolume(body) / c.volume, 1, 1e-6);
        EXPECT_EQ(rbLStatus(body, top), 1) << "the face keeps its number where its revolution ends";
    }
}

// A section touching the axis is allowed, unlike one that crosses it: the chord lies on the axis
// and sweeps no surface.
TEST_F(SweepTest, AHalfDiscTurnedOnAndThenBackFromWhereItWasGrowsOneBall)
{
    // The half disc of radius 50 in the plane y = 0 with its chord on the Z axis: half a turn on, then a quarter
    // turn back from the face it left where it was.
    const int body = makeBody();
    const Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(gp_Pnt(0, 0, -50), gp_Pnt(50, 0, 0), gp_Pnt(0, 0, 50));
    // The arc ends at z = 50, where the chord starts on its way back to z = -50, so the two edges
    // close into one wire.
    const int section = addWire(body, BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(arc),
                                                              BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 50), gp_Pnt(0, 0, -50))));
    ASSERT_EQ(run(shell(body, section) + "$LaminaX1 " + kZAxis + "#a{180} #m{0} #j{2} #m{0} $Rvlfa1;"), 0) << code;
    // The section number now names the face left at the starting position. The first mode is 1
    // here and 0 above, so this turn goes the other way and adds new volume instead of entering
    // the half ball.
    ASSERT_EQ(run(loop(body, section) + kZAxis + "#a{90} #m{1} #j{1} #m{0} $Rvlfa1;"), 0) << code;
    EXPECT_TRUE(bodyValid(body));
    // The whole ball is 4/3 * pi * 50³, so 180 + 90 = 270 degrees of it is pi * 50³, about 392699.
    EXPECT_NEAR(bodyVolume(body) / (M_PI * 50 * 50 * 50), 1, 1e-6) << "three quarters of the ball";
    EXPECT_EQ(shellsOf(body).size(), 1u);
}

TEST_F(SweepTest, SweepingACircleAlongALineMakesItsPrismOrItsScaledCone)
{
    const struct {
        const char* law;
        const char* word;
        // Without scaling the prism holds pi * 25 * 100, about 7854. The law from 1 to 2 takes the
        // radius from 5 to 10, so the cone frustum holds 100 * pi / 3 * (25 + 50 + 100), about
        // 18325.96. That figure is rounded, and the looser 1e-4 covers it.
        double volume;
        double tolerance;
        int pathStatus;  // $swpfa1 uses its path up
    } cases[] = {
        {"", "#m{2} $swpfa1", M_PI * 25 * 100, 1e-6, 0},
        {"[ #W{0} #W{1} ] [ #W{1} #W{1} ] $WW2g ", "#m{2} $swpfa2", M_PI * 25 * 100, 1e-6, 1},
        {"[ #W{0} #W{1} ] [ #W{1} #W{2} ] $WW2g ", "#m{2} $swpfa2", 18325.96, 1e-4, 1},
        {"[ #W{0} #W{1} ] [ #W{1} #W{2} ] $WW2g ", "#m{0} $swpfa2", 18325.96, 1e-4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.law) + c.word);
        const int body = makeBody();
        const int circle = circleWire(body, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 5);
        const int path = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 100));
        // The order matters: the face, then the path, then the law if the word takes one, then the
        // mode.
        ASSERT_EQ(run(shell(body, circle) + "$LaminaX1 " + shell(body, path) + c.law + c.word + ";"), 0) << code;
        EXPECT_NEAR(bodyVolume(body) / c.volume, 1, c.tolerance);
        EXPECT_TRUE(bodyValid(body));
        EXPECT_EQ(rbLStatus(body, path), c.pathStatus);
        // A path that is kept stays in the body as a wire shell of its own beside the solid.
        EXPECT_EQ(shellsOf(body).size(), c.pathStatus == 1 ? 2u : 1u);
    }
}

// Only the side of the face differs between the first two rows, and only the sign of the volume
// changes with it. The third row adds a reversal to the second and comes out positive.
TEST_F(SweepTest, ASweptFaceKeepsItsSideSoOneLookingBackMakesTheSolidInsideOut)
{
    // The circle's face looks up the path (+z) or back down it (-z); the reversal sets an inside-out solid right.
    const struct {
        double normalZ;
        const char* words;
        double sign;
    } cases[] = {
        {1, "#m{2} $swpfa1", 1},
        {-1, "#m{2} $swpfa1", -1},
        {-1, "#m{2} $swpfa1 $L2S1 $revshl", 1},
        {-1, "[ #W{0} #W{1} ] [ #W{1} #W{1} ] $WW2g #m{2} $swpfa2", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.normalZ) + c.words);
        const int body = makeBody();
        const int circle = circleWire(body, gp_Pnt(0, 0, 0), gp_Dir(0, 0, c.normalZ), 5);
        const int path = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 100));
        ASSERT_EQ(run(shell(body, circle) + "$LaminaX1 " + shell(body, path) + c.words + ";"), 0) << code;
        int solid = 0;
        // A kept path is also a shell, so the solid is picked by its type 3 and not by its
        // position in the list.
        for (int s : shellsOf(body))
            solid = rbShType(body, s) == 3 ? s : solid;
        ASSERT_NE(solid, 0);
        std::array<double, 4> measure{};
        raShVolume(body, solid, 5, nullptr, measure.data());
        // The first measured value carries a sign: negative for an inside-out solid. Dividing by
        // the signed expectation checks size and orientation together.
        EXPECT_NEAR(measure[0] / (c.sign * M_PI * 25 * 100), 1, 1e-6);
        EXPECT_EQ(gmIsShNegate(body, solid), c.sign < 0 ? 1 : 0);
    }
}

// Runs two sections with both turning senses. The coil is the same size in all four cases, so they
// share one set of checks.
TEST_F(SweepTest, ACoilSweptAlongAHelixIsOneSolidWhicheverWayTheHelixTurns)
{
    // The section stands in the plane through the axis at the helix's start (x 30, z 5), its face made from a
    // counter-clockwise outline and turned upright about x: it looks towards -y, back along a helix turning
    // counter-clockwise (direction 0), which is why that coil needs the reversal. The section keeps facing the axis
    // all along, so the square's corners reach out to 35 and up to 100 wherever the coil turns.
    const struct {
        const char* name;
        const char* section;
        // The square has diagonals of 10, from x = 25 to 35 and from y = -5 to 5, so its area is
        // 10 * 10 / 2 = 50.
        double area;
    } sections[] = {
        {"circle", "#t{XY[[30,0]]} #r{5} #m{0} $circX1 $pop $E2S2 ", M_PI * 25},
        {"square", "[ #c{Coord[25,0,0]} #c{Coord[30,-5,0]} #c{Coord[35,0,0]} #c{Coord[30,5,0]} ] #m{1} $polyln $E2S2 ",
         50},
    };
    for (const auto& section : sections) {
        for (const int direction : {0, 1}) {
            SCOPED_TRACE(std::string(section.name) + " " + std::to_string(direction));
            const int body = bodyOnFrame();
            // The helix has radius 30 and rises 90 in 3 turns, then moves up by 5. The section is
            // drawn flat around x = 30, turned 90 degrees about the line along x through its
            // middle, and raised by the same 5 to meet the helix's start. The helix was made
            // first, so $exch puts it after the section, the order $swpfa1 takes.
            const std::string text = "#c{Coord[0,0,0]} #r{30} #l{90} #j{3} #j{4} #m{" + std::to_string(direction) +
                                     "} $hlxcv $pop $pop $E2S2 #v{Coord[0,0,5]} $mvshl " + section.section +
                                     "#m{1} $laminaX $L2S2 #d{Line[[30,0,0],[31,0,0]]} #a{90} #m{1} $rotshl "
                                     "#v{Coord[0,0,5]} $mvshl $pop $exch #m{2} $swpfa1 $L2S1" +
                                     (direction == 0 ? " $revshl" : "") + " $pop;";
            ASSERT_EQ(run(text), 0) << code;
            const std::vector<int> shells = shellsOf(body);
            ASSERT_EQ(shells.size(), 1u) << "the helix is used up";
            EXPECT_EQ(rbShType(body, shells[0]), 3);
            EXPECT_EQ(gmIsShNegate(body, shells[0]), 0);
            EXPECT_TRUE(bodyValid(body));
            // The section stands upright in a plane through the axis, so the rise adds no volume:
            // it is the area times the way round, 2 * pi * 30 * 3 = 565.5. That gives about 44413
            // for the circle and 28274 for the square.
            EXPECT_NEAR(bodyVolume(body) / (2 * M_PI * 30 * section.area * 3), 1, 1e-3);
            double box[6] = {};
            raBBoundBox(body, box);
            // The box holds the three minima and then the three maxima. In x and y the coil
            // reaches 30 + 5 = 35; in z the helix runs from 5 to 95, and the section adds 5 at
            // either end, giving 0 to 100.
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(box[i], i < 2 ? -35 : 0, 0.01) << i;
                EXPECT_NEAR(box[i + 3], i < 2 ? 35 : 100, 0.01) << i + 3;
            }
        }
    }
}

// The first list holds parameters and the second the values at them. The parameters must start at
// 0, end at 1 and never step back, with one value for each and at least two in all. The values
// themselves may rise and fall, as 1, 3, 2 does in the first row.
TEST_F(SweepTest, LawsMustRiseThroughTheEdgeParameter)
{
    const struct {
        const char* text;
        int status;
    } cases[] = {
        {"[ #W{0} #W{0.5} #W{1} ] [ #W{1} #W{3} #W{2} ] $WW2g;", 0},
        {"[ #W{0} #W{1} ] [ #W{1} #W{2} #W{3} ] $WW2g;", 2},
        {"[ #W{0} #W{0.7} #W{0.5} #W{1} ] [ #W{1} #W{1} #W{1} #W{1} ] $WW2g;", 2},
        {"[ #W{0.1} #W{1} ] [ #W{1} #W{1} ] $WW2g;", 2},
        {"[ #W{0} #W{0.9} ] [ #W{1} #W{1} ] $WW2g;", 2},
        {"[ #W{0} ] [ #W{1} ] $WW2g;", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), c.status);
        // A successful run has no error number to compare, so the check is for failing rows only.
        if (c.status) {
            EXPECT_EQ((code >> 10) & 0xFFF, kErrOutOfRange);
        }
    }

    // A scale that reaches zero cannot size a section.
    const int body = makeBody();
    const int circle = circleWire(body, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 5);
    const int path = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 100));
    // The lists are well formed, running from 0 to 1 with two values, so this fails for the value
    // 0 at the end of the path and gives a different error from the rows above.
    EXPECT_EQ(run(shell(body, circle) + "$LaminaX1 " + shell(body, path) +
                  "[ #W{0} #W{1} ] [ #W{1} #W{0} ] $WW2g #m{2} $swpfa2;"),
              2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrLawNotPositive);
}

// Open wires enclose no area, so the results are sheets of type 2 and are measured by area instead
// of volume.
TEST_F(SweepTest, WiresMakeSheetsByRevolvingSweepingAndMoving)
{
    const struct {
        const char* name;
        const char* words;
        // The line stands 10 from the axis and is 20 long: a full turn gives 2 * pi * 10 * 20,
        // about 1257, and moving it by 30 gives 600.
        double area;
    } cases[] = {
        {"revolved", "#d{Line[[0,0,0],[0,0,1]]} #a{360} #m{0} #j{4} #m{0} $rvlsf", 2 * M_PI * 10 * 20},
        {"moved", "#u{Coord[0,1,0]} #l{30} $tabsf", 20 * 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int body = makeBody();
        const int line = lineWire(body, gp_Pnt(10, 0, 0), gp_Pnt(10, 0, 20));
        ASSERT_EQ(run(shell(body, line) + c.words + ";"), 0) << code;
        const std::vector<int> shells = shellsOf(body);
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_EQ(rbShType(body, shells[0]), 2);
        // The revolved sheet is made in four divisions, so the area is summed over its faces
        // rather than read from one.
        double area = 0;
        for (int l : loopsOf(body, shells[0]))
            if (rbLGCType(body, l) == 4)
                area += faceArea(body, l);
        EXPECT_NEAR(area / c.area, 1, 1e-6);
    }

    // A profile swept along a path, scaled or not.
    const int body = makeBody();
    const int profile = lineWire(body, gp_Pnt(-5, 0, 0), gp_Pnt(5, 0, 0));
    const int path = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 40));
    ASSERT_EQ(run(shell(body, profile) + shell(body, path) + "#m{0} #m{1} #l{0.001} $bsweep1;"), 0) << code;
    const std::vector<int> shells = shellsOf(body);
    // $bsweep1 uses the profile up but keeps the path.
    EXPECT_EQ(shells.size(), 2u) << "the sheet and the path";
    const int scaledBody = makeBody();
    const int scaled = lineWire(scaledBody, gp_Pnt(-5, 0, 0), gp_Pnt(5, 0, 0));
    const int along = lineWire(scaledBody, gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 40));
    ASSERT_EQ(run(shell(scaledBody, scaled) + shell(scaledBody, along) +
                  "[ #W{0} #W{1} ] [ #W{1} #W{2} ] $WW2g #m{0} $sweep2;"),
              0)
        << code;
    double area = 0;
    // Walks every loop number in the body, since the kept path has a loop too. The tests for
    // status 1 and type 4 drop dead loops and wires.
    for (int l = 1; l <= rbBLoopNumber(scaledBody); ++l)
        if (rbLStatus(scaledBody, l) == 1 && rbLGCType(scaledBody, l) == 4)
            area += faceArea(scaledBody, l);
    // The profile widens from 10 to 20 over a path of 40, so the sheet is a trapezoid of 15 * 40 =
    // 600.
    EXPECT_NEAR(area, 0.5 * (10 + 20) * 40, 1e-3);
}

}  // namespace
