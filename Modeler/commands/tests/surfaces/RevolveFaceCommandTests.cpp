// The face revolution and sweep: the top face of a 100 × 50 × 30 block turned about its front edge, a sheet's face
// swept up a path, the block's top swept out of it and into it, the texts sent and the solids the kit makes; the
// panel's cancel keeping the face.
#include "framework/ElementRef.h"
#include "korven/ModelerApp.h"
#include "RevolveFaceCommand.h"
#include "SolidFixture.h"

#include <cmath>
#include <numbers>

namespace {

// Keeps the block's shell number beside the loop of its top, because the revolution is checked by
// the volume of that same shell. TearDown saves standard settings through a command object, so the
// values typed into the panel in one test do not reach the next.
class RevolveFaceTest : public SolidFixture {
protected:
    RevolveFaceTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_block = LastShellNumber();
        m_top = FaceAt(0, 0, 30, 2, 1);
    }
    void TearDown() override
    {
        CRevolveFaceCommand defaults(33201);
        defaults.m_nPosition = 5;
        defaults.m_dAngle = 360;
        defaults.m_nDivisions = 4;
        defaults.m_nStyle = 0;
        defaults.SaveSettings();
        SolidFixture::TearDown();
    }

    // The volume is the first of the four results; the other three are not used.
    double BlockVolume() const
    {
        double result[4] = {};
        raShVolume(rbBCurrent(), m_block, 5, nullptr, result);
        return result[0];
    }

    int m_block = 0;
    int m_top = 0;
};

TEST_F(RevolveFaceTest, TheTopFaceTurnsAboutItsFrontEdge)
{
    Recording<CRevolveFaceCommand> command(33201);
    command.SetPickMode(0, 0, 0, 0, 0);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // The answer is queued before NextStep, since the panel opens inside that call, once the face
    // has been picked.
    responder.Then(1026, [](CDialogDriver& d) {
        d.Click(5218);
        d.Type(5128, "90");
        d.Type(5222, "1");
        d.Click(5226);
        d.Click(IDOK);
    });
    PickElements(*command.GetArgument(0), kKindLoop, {m_top});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 1);
    CPickArgument& axis = *command.GetArgument(1);
    // Button 5218 in the panel asks for an axis by two points, which shows here as sub-kind 7.
    ASSERT_EQ(axis.GetSubKind(), 7);
    // The front edge of the top runs along y = -25 at z = 30, from x = -50 to 50.
    axis.AddPoint(CCoord(-50, -25, 30));
    axis.AddPoint(CCoord(50, -25, 30));
    axis.SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    const std::string tail = "#a{90.000000} #m{0} #j{1} #m{1} $rvlfa1";
    // The end of the text alone is compared: the typed angle of 90, the single division and the
    // options. The full text is printed on failure.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    // The face reaches 50 back from the axis and is 100 long, so a turn of 90 degrees adds a
    // quarter of a cylinder, π × 50² × 100 / 4, about 196350, to the block's 150000.
    EXPECT_NEAR(BlockVolume() / (150000 + std::numbers::pi * 50 * 50 * 100 / 4) - 1.0, 0.0, 1e-6) << text;
}

TEST_F(RevolveFaceTest, ACancelledPanelKeepsTheFace)
{
    Recording<CRevolveFaceCommand> command(33201);
    command.SetPickMode(0, 0, 0, 0, 0);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    responder.Then(1026, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    PickElements(*command.GetArgument(0), kKindLoop, {m_top});
    command.NextStep(kEventLButtonUp);
    // After the cancel the command stays at the face step with its pick in place, and no text has
    // gone out.
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_TRUE(command.GetArgument(0)->HasPicks());
    EXPECT_TRUE(command.sent.empty());
}

TEST_F(RevolveFaceTest, ASheetFaceSweptUpAPathWithTheStoredScales)
{
    // The block from SetUp has to go, because the volumes of all shells in the body are added up
    // below.
    ClearBody();
    const int rectangle = MakeShell(
        "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;");
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#L{LID[%d,%d,%d]} $L2S1 $LaminaX1 $pop;", rbMCurrent(), rbBCurrent(), rectangle), 1, 0));
    // The sheet's face is looked for with 1 as the last argument and, if none is found, with -1,
    // so the test does not depend on the way the sheet faces.
    const int face = FaceAt(50, 25, 0, 2, 1) ? FaceAt(50, 25, 0, 2, 1) : FaceAt(50, 25, 0, 2, -1);
    ASSERT_NE(face, 0);
    // The path rises 80 from the middle of the 100 by 50 rectangle, which gives the expected 100 ×
    // 50 × 80 = 400000.
    const int path = MakeShell("[ #c{Coord[50,25,0]} #c{Coord[50,25,80]} ] #m{0} $polyln $pop;");
    Recording<CSweepFaceCommand> command(33202);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*command.GetArgument(0), kKindLoop, {face});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 1);
    PickElements(*command.GetArgument(1), kKindShell, {path});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    const std::string tail = "[ #W{0} #W{1} ] [ #W{1.000000} #W{1.000000} ] $WW2g #m{2} $swpfa2";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    int count = 0;
    int* shells = rbBShell(rbBCurrent(), &count);
    double volume = 0;
    // Adds up the shells of the body, so the number of the swept one need not be known. The
    // absolute value keeps a shell of negative volume from cancelling another.
    for (int i = 0; i < count; ++i) {
        double result[4] = {};
        raShVolume(rbBCurrent(), shells[i], 5, nullptr, result);
        volume += std::fabs(result[0]);
    }
    db_Free(shells);
    EXPECT_NEAR(volume / 400000.0 - 1.0, 0.0, 1e-6) << text;
}

TEST_F(RevolveFaceTest, TheBlocksTopSweptAlongAPathGrowsOrCutsTheBlock)
{
    // The path starts at z = 30 and ends at z = to. An end at 110 is 80 above the top and adds
    // 5000 × 80 = 400000; an end at 10 is 20 below it and takes away 5000 × 20 = 100000.
    const struct {
        const char* what;
        double to;   // the path's end above the top's centre
        double volume;
    } cases[] = {
        {"up, out of the block", 110, 150000 + 100 * 50 * 80},
        {"down, into the block", 10, 150000 - 100 * 50 * 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBody();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        // These locals stand in for m_block and m_top, which still hold the numbers of the block
        // just cleared.
        const int block = LastShellNumber();
        const int top = FaceAt(0, 0, 30, 2, 1);
        ASSERT_NE(top, 0);
        const int path = MakeShell(FormatString("[ #c{Coord[0,0,30]} #c{Coord[0,0,%g]} ] #m{0} $polyln $pop;", c.to).c_str());
        Recording<CSweepFaceCommand> command(33202);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindLoop, {top});
        command.NextStep(kEventLButtonUp);
        PickElements(*command.GetArgument(1), kKindShell, {path});
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(command.HasFailed(), 0) << command.sent[0];
        double result[4] = {};
        // Measures the shell that was the block before the sweep, so the material must be added to
        // or cut from that shell itself; a separate solid beside it would not pass.
        raShVolume(rbBCurrent(), block, 5, nullptr, result);
        EXPECT_NEAR(result[0] / c.volume - 1.0, 0.0, 1e-6) << command.sent[0];
        EXPECT_EQ(rbLStatus(rbBCurrent(), top), 1) << "the face keeps its number where its sweep ends";
    }
}

}  // namespace
