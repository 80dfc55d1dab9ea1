// The profile revolution: the text it sends for a rectangle touching the X axis, forward, backward and both, the
// solids the kit makes of them; a circle turned into a ring; coincident axis points taken back.
#include "framework/ElementRef.h"
#include "KitErrorMessages.h"
#include "Registry.h"
#include "RevolveProfileCommand.h"
#include "SolidFixture.h"

#include <numbers>

namespace {

// One long side lies on the X axis and the other at y = 50, so a whole turn about X gives a
// cylinder of radius 50 and length 100. The four corners are listed once; the outline is closed
// without repeating the first.
constexpr const char* kRectangle =
    "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;";

// Has no SetUp of its own: each test makes the profile it needs. TearDown saves a whole forward
// turn in four divisions and no backward turn as the settings, so that values typed in one test
// are not found by the next.
class RevolveProfileTest : public SolidFixture {
protected:
    RevolveProfileTest() : SolidFixture(2) {}

    void TearDown() override
    {
        CRevolveProfileCommand defaults(32302);
        defaults.m_nPosition = 1;
        defaults.m_dAngle = 360;
        defaults.m_nDivisions = 4;
        defaults.m_dBackAngle = 0;
        defaults.m_nBackDivisions = 0;
        defaults.m_nStyle = 0;
        defaults.SaveSettings();
        SolidFixture::TearDown();
    }

    // Stops short of NextStep, which opens the panel, so a caller can still queue the panel's
    // answer before moving on.
    void Pick(CRevolveProfileCommand& command, int shell)
    {
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindShell, {shell});
    }

    // The values are text because they are typed into the panel's fields as they stand.
    struct Turn {
        const char* angle;
        const char* divisions;
        const char* backAngle;
        const char* backDivisions;
    };

    // Picks the profile and answers the panel: about the X axis, the turn typed, style 0.
    void RevolveAboutX(CRevolveProfileCommand& command, int shell, const Turn& turn)
    {
        // The turn is captured by copy, because the answer runs later, when NextStep opens the
        // panel.
        responder.Then(1354, [turn](CDialogDriver& d) {
            d.Click(5069);
            d.Type(5128, turn.angle);
            d.Type(5222, turn.divisions);
            d.Type(5806, turn.backAngle);
            d.Type(5805, turn.backDivisions);
            d.Click(5225);
            d.Click(IDOK);
        });
        Pick(command, shell);
        command.NextStep(kEventLButtonUp);
    }
};

TEST_F(RevolveProfileTest, TheRectangleTurnsAboutTheXAxisForwardAndBackward)
{
    // About 785398. The forward and backward angles add up: 180 + 90 = 270 degrees is 0.75 of it,
    // and 90 degrees backward alone is 0.25.
    const double cylinder = std::numbers::pi * 50 * 50 * 100;
    const struct {
        const char* what;
        const char* angle;
        const char* divisions;
        const char* backAngle;
        const char* backDivisions;
        int pieces;
        double volume;
    } cases[] = {
        {"whole turn", "360", "4", "0", "0", 1, cylinder},
        {"forward and backward", "180", "2", "90", "1", 2, cylinder * 0.75},
        {"backward only", "0", "0", "90", "1", 1, cylinder * 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBody();
        const int shell = MakeShell(kRectangle);
        Recording<CRevolveProfileCommand> command(32302);
        // The axis comes from the panel, so the command reaches step 1 with no axis to pick, and
        // the finish event below is enough to send the text.
        RevolveAboutX(command, shell, {c.angle, c.divisions, c.backAngle, c.backDivisions});
        ASSERT_EQ(command.GetStep(), 1);
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u);
        const std::string text = command.sent[0].c_str();
        size_t pieces = 0;
        // Counts the revolutions in the text, one for each direction with an angle; a direction of
        // 0 degrees adds none.
        for (size_t at = text.find("$Rvlfa1"); at != std::string::npos; at = text.find("$Rvlfa1", at + 1)) ++pieces;
        EXPECT_EQ(int(pieces), c.pieces) << text;
        // The searched end is 15 characters long, so its last occurrence must start 15 before the
        // end of the text. It follows the last piece, whether there are one or two.
        EXPECT_EQ(text.rfind(" $L2S1 $glushl3"), text.size() - 15) << text;
        EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode()) << " " << text;
        // The volume is that of the last shell alone, so with two pieces it fits just when the
        // gluing has joined them into one solid.
        EXPECT_NEAR(LastShell()[0] / c.volume - 1.0, 0.0, 1e-6) << text;
    }
}

TEST_F(RevolveProfileTest, TheWholeTurnSendsTheProfileTheFrameAxisAndTheGluing)
{
    const int shell = MakeShell(kRectangle);
    Recording<CRevolveProfileCommand> command(32302);
    // No number is typed here: the 360 degrees and 4 divisions expected below are those the panel
    // opens with.
    responder.Then(1354, [](CDialogDriver& d) {
        d.Click(5069);
        d.Click(IDOK);
    });
    Pick(command, shell);
    command.NextStep(kEventLButtonUp);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    // The plane through the X axis and the rectangle's centre faces up: side flag 0.
    const std::string expected = FormatString("$LaminaX1#L{LID[%d,%d]}  $getfrm2 #m{0} $F2d #a{360.000000} #m{0} "
                                              "#j{4} #m{0} $Rvlfa1 $L2S1 $glushl3",
                                              rbBCurrent(), shell)
                                     .c_str();
    const std::string text = command.sent[0].c_str();
    // Without this check a text shorter than the expected end would wrap the unsigned subtraction
    // round, and substr would throw.
    ASSERT_GE(text.size(), expected.size());
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
}

TEST_F(RevolveProfileTest, ACoincidentSecondAxisPointIsTakenBack)
{
    const int shell = MakeShell(kRectangle);
    Recording<CRevolveProfileCommand> command(32302);
    responder.Then(1354, [](CDialogDriver& d) {
        // Asks for an axis by two points, so the command waits at step 1 for them.
        d.Click(5218);
        d.Click(IDOK);
    });
    Pick(command, shell);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 1);
    CPickArgument& axis = *command.GetArgument(1);
    axis.AddPoint(CCoord(0, 0, 0));
    // The same point again gives the axis no direction. The command takes back this second point
    // and keeps the first, so one pick is left, the step stays at 1 and no text is sent.
    axis.AddPoint(CCoord(0, 0, 0));
    axis.SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(command.GetStep(), 1);
    EXPECT_EQ(axis.GetPickCount(), 1);
}

}  // namespace

namespace {

TEST_F(RevolveProfileTest, AGuideCurveGivesItsEndsForTheSideOfTheAxis)
{
    // A guide curve, not a straight guide line, along the X axis, the profile below it: the curve's ends give the
    // axis plane, which faces down (side 1; with no axis points it would count as facing up, side 0).
    ASSERT_TRUE(m_document->ExecuteCommand("[ #t{XY[[0,0]]} #t{XY[[50,0]]} #t{XY[[100,0]]} ] $axcvX1 $pop;", 1, 0));
    const int seam = rbBSeamNumber(rbBCurrent());
    ASSERT_GT(seam, 0);
    // Type 16 would be a straight guide line; the test needs the curve, whose ends have to be
    // found another way.
    ASSERT_NE(rbSType(rbBCurrent(), seam), 16);
    // The profile spans y = -50 to 0, on the other side of the X axis from kRectangle.
    const int shell =
        MakeShell("[ #c{Coord[0,-50,0]} #c{Coord[100,-50,0]} #c{Coord[100,0,0]} #c{Coord[0,0,0]} ] #m{1} $polyln $pop;");
    Recording<CRevolveProfileCommand> command(32302);
    responder.Then(1354, [](CDialogDriver& d) {
        d.Click(5217);
        d.Click(IDOK);
    });
    Pick(command, shell);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 1);
    CPickArgument& axis = *command.GetArgument(1);
    // Button 5217 asks for a guide as the axis, which shows as sub-kind 6.
    EXPECT_EQ(axis.GetSubKind(), 6);
    PickElements(axis, kKindSeam, {seam});
    // The flag is asked for directly with the guide picked; the command is not run to its end, so
    // no solid is made.
    EXPECT_EQ(command.SideFlag(), 1);
}

}  // namespace

namespace {

TEST_F(RevolveProfileTest, AHalfDiscTurnedAboutItsChordIsABallAndItsBackPieceTurnsTheOtherWay)
{
    // The volumes are those of a ball of radius 250: 4/3 × π × 250³ is about 65449847, and 270 of
    // 360 degrees leave three quarters, about 49087385. The tail with two pieces numbers its
    // placeholders because the body and the loop occur twice in it.
    const struct {
        const char* what;
        const char* angle;
        const char* divisions;
        const char* backAngle;
        const char* backDivisions;
        const char* tail;   // the text's end after the picked shell's reference; %d the body, then the loop
        double volume;
    } cases[] = {
        {"whole turn", "360", "4", "0", "0",
         "$LaminaX1#L{LID[%d,%d]}  $getfrm2 #m{0} $F2d #a{360.000000} #m{0} #j{4} #m{0} $Rvlfa1 $L2S1 $glushl3",
         65449846.949787},
        // The plane through the axis and the disc's centre faces up: the forward piece has side 0, the back 1.
        {"forward and backward", "180", "2", "90", "1",
         "$LaminaX1#L{LID[%1$d,%2$d]}  $getfrm2 #m{0} $F2d #a{180.000000} #m{0} #j{2} #m{0} $Rvlfa1"
         "#L{LID[%1$d,%2$d]}  $getfrm2 #m{0} $F2d #a{90.000000} #m{1} #j{1} #m{0} $Rvlfa1 $L2S1 $glushl3",
         49087385.212341},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBody();
        const int shell = MakeHalfDisc();
        // The text names the profile by its loop, not by the picked shell, so the loop is looked
        // up for the expected tail.
        const int loop = FirstLoop(shell);
        Recording<CRevolveProfileCommand> command(32302);
        RevolveAboutX(command, shell, {c.angle, c.divisions, c.backAngle, c.backDivisions});
        ASSERT_EQ(command.GetStep(), 1);
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u);
        const std::string text = command.sent[0].c_str();
        const std::string tail = FormatString(c.tail, rbBCurrent(), loop).c_str();
        ASSERT_GE(text.size(), tail.size()) << text;
        // Compares the whole end of the text, so the order of the pieces counts too: forward with
        // side 0 first, then backward with side 1, then one gluing.
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode()) << " " << text;
        EXPECT_NEAR(LastShell()[0] / c.volume - 1.0, 0.0, 1e-6) << text;
    }
}

}  // namespace

namespace {

// A circle of the circle command off the X axis turned about it: a ring, whole or in part.
TEST_F(RevolveProfileTest, ACircleTurnedAboutTheAxisIsARing)
{
    // The area of the disc times the way its centre travels: π × 50² × 2π × 100, about 4934802.
    const double ring = std::numbers::pi * 50 * 50 * 2 * std::numbers::pi * 100;
    // Eight divisions must give the same volume as four, as they split the turn without changing
    // it; 180 degrees give half.
    const struct {
        const char* angle;
        const char* divisions;
        double share;
    } cases[] = {{"360", "4", 1}, {"360", "8", 1}, {"180", "2", 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + " degrees in " + c.divisions);
        ClearBody();
        // With the centre 100 from the axis and a radius of 50, the circle stays 50 clear of the
        // axis, which leaves the hole in the ring.
        const int shell = MakeShell("#t{XY[[0.000000,100.000000]]} #r{50.000000} #m{0} $circX1 $pop;");
        Recording<CRevolveProfileCommand> command(32302);
        RevolveAboutX(command, shell, {c.angle, c.divisions, "0", "0"});
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode()) << " " << command.sent[0];
        EXPECT_NEAR(LastShell()[0] / (ring * c.share) - 1.0, 0.0, 1e-6);
    }
}

}  // namespace
