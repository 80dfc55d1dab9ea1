// The division of faces by projected curves: the text of one face and a wire, the top of a block divided by a
// wire above it, and the refusals: a cancelled direction panel, two equal points, curves that branch.
#include "DivideFaceByProjectionCommand.h"
#include "framework/ElementRef.h"
#include "SolidFixture.h"

namespace {

// Divides the top of a 100 x 50 x 30 block by a wire projected onto it and checks the sent text,
// the resulting faces and the ways the command steps back. Each test starts from the block made in
// SetUp and goes through PickTopAndWire, which ends where the direction panel is due. An answer
// for that panel therefore has to be queued on the responder before the helper is called. TearDown
// saves fixed direction settings again, since the command's settings outlast the command object.
class DivideFaceByProjectionTest : public SolidFixture {
protected:
    DivideFaceByProjectionTest() : SolidFixture(2) {}
    void SetUp() override
    {
        SolidFixture::SetUp();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_block = LastShellNumber();
        // The block is centred on the origin in x and y and stands on z = 0, so the middle of its
        // top lies at (0,0,30).
        m_top = FaceAt(0, 0, 30, 2, 1);
        ASSERT_NE(m_top, 0);
    }
    void TearDown() override
    {
        CDivideFaceByProjectionCommand defaults(33209);
        // These values are written through a command of the same id, so a direction chosen in one
        // test does not become the starting choice of the next.
        defaults.m_nDirection = 2;
        defaults.m_bSelectFrame = 0;
        defaults.m_dVector[0] = defaults.m_dVector[1] = 0;
        defaults.m_dVector[2] = 1;
        defaults.SaveSettings();
        SolidFixture::TearDown();
    }
    // The top face picked, then the wire: the direction panel follows.
    void PickTopAndWire(Recording<CDivideFaceByProjectionCommand>& command, int wire)
    {
        GetModelerApp()->SetPickModeBits(4);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindLoop, {m_top});
        command.NextStep(kEventLButtonDown);
        // Step 1 means the face was accepted and the curves are wanted. Without that the wire
        // would land in an argument that is not being asked for.
        ASSERT_EQ(command.GetStep(), 1);
        PickElements(*command.GetArgument(1), kKindShell, {wire});
        command.NextStep(kEventLButtonDown);
    }

    int m_block = 0;
    // The loop number of the undivided top, which the expected text names. After a division the
    // halves are looked up by position instead.
    int m_top = 0;
};

TEST_F(DivideFaceByProjectionTest, AWireAboveTheTopDividesItAlongTheFramesZ)
{
    // The wire hangs 30 above the top at x = 0. It runs from y = -35 to 35 while the block ends at
    // -25 and 25, so its projection crosses the whole face.
    const int wire = MakeShell("[ #c{Coord[0,-35,60]} #c{Coord[0,35,60]} ] #m{0} $polyln $pop;");
    Recording<CDivideFaceByProjectionCommand> command(33209);
    // The panel is only confirmed, not changed, so the direction in the text is the saved vector
    // (0,0,1).
    responder.Then(1095, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5433), 1);
        d.Click(IDOK);
    });
    PickTopAndWire(command, wire);
    ASSERT_EQ(command.GetStep(), 2);
    // After the panel the command waits at step 2. The text goes out only when the list is
    // finished.
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    // One face is a face set of one face, either way the face-set option stands.
    const std::string face = FormatString("[ #L{LID[%d,%d,%d]}", rbMCurrent(), rbBCurrent(), m_top).c_str();
    EXPECT_EQ(text.substr(0, face.size()), face) << text;
    EXPECT_NE(text.find("] $L2fs "), std::string::npos) << text;
    const int loop = FirstLoop(wire);
    const std::string curves =
        FormatString("#L{LID[%d,%d,%d]} $L2S1  $S2es1 #u{Coord[0.000000,0.000000,1.000000]} $divfa10", rbMCurrent(),
                     rbBCurrent(), loop)
            .c_str();
    EXPECT_EQ(text.substr(text.size() - curves.size()), curves) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    int faces = 0;
    const double area = ShellFaceArea(m_block, &faces);
    // The cut turns six faces into seven but adds no area: 2 x (5000 + 3000 + 1500) = 19000, as
    // before. The halves span x from -50 to 0 and from 0 to 50, which puts their middles at -25
    // and 25.
    EXPECT_EQ(faces, 7) << text;
    EXPECT_NEAR(area, 2 * (5000 + 3000 + 1500), 1e-6);
    EXPECT_NE(FaceAt(-25, 0, 30, 2, 1), 0);
    EXPECT_NE(FaceAt(25, 0, 30, 2, 1), 0);
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(DivideFaceByProjectionTest, ACancelledPanelAndEqualPointsSendNothing)
{
    const int wire = MakeShell("[ #c{Coord[0,-35,60]} #c{Coord[0,35,60]} ] #m{0} $polyln $pop;");
    {
        Recording<CDivideFaceByProjectionCommand> command(33209);
        // Cancelling undoes one step only: the wire is dropped and asked for again, while the
        // picked face stays.
        responder.Then(1095, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        PickTopAndWire(command, wire);
        EXPECT_EQ(command.GetStep(), 1) << "the curves are asked again";
        EXPECT_FALSE(command.GetArgument(1)->HasPicks());
        EXPECT_TRUE(command.GetArgument(0)->HasPicks());
        EXPECT_TRUE(command.sent.empty());
    }
    {
        Recording<CDivideFaceByProjectionCommand> command(33209);
        responder.Then(1095, [](CDialogDriver& d) {
            // With this choice confirmed, step 2 takes points for the direction instead of using
            // the saved vector alone.
            d.Click(5434);
            d.Click(IDOK);
        });
        PickTopAndWire(command, wire);
        ASSERT_EQ(command.GetStep(), 2);
        CPickArgument& direction = *command.GetArgument(2);
        const std::size_t beeps = Beeps();
        direction.AddPoint(CCoord(0, 0, 100));
        // Two equal points span a vector of length 0, which gives no direction. The command beeps
        // once, keeps the first point and stays at step 2.
        direction.AddPoint(CCoord(0, 0, 100));
        direction.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonDown);
        EXPECT_EQ(Beeps(), beeps + 1);
        EXPECT_EQ(command.GetStep(), 2);
        EXPECT_EQ(direction.GetPickCount(), 1) << "the second point is asked again";
        EXPECT_TRUE(command.sent.empty());
    }
}

TEST_F(DivideFaceByProjectionTest, CurvesThatBranchAreRefusedAndAskedAgain)
{
    // A shell whose corners end three edges each, picked as the curves.
    const int branching = MakeShell("#c{Coord[0,0,60]} #l{20} #l{20} #l{20} $Block $pop;");
    ASSERT_NE(branching, 0);
    Recording<CDivideFaceByProjectionCommand> command(33209);
    // The count is taken before the picks, so only beeps made by this attempt are compared.
    const std::size_t beeps = Beeps();
    PickTopAndWire(command, branching);
    EXPECT_EQ(Beeps(), beeps + 1);
    CString expected;
    ASSERT_TRUE(AfxLoadString(22150, expected));
    ASSERT_FALSE(m_messages.Messages().empty());
    // The refusal has to be the last message, since prompts from the earlier steps may stand
    // before it.
    EXPECT_EQ(m_messages.Messages().back().text, expected);
    EXPECT_EQ(command.GetStep(), 1) << "the curves are asked again";
    EXPECT_FALSE(command.GetArgument(1)->HasPicks());
    EXPECT_TRUE(command.GetArgument(0)->HasPicks());
    EXPECT_TRUE(command.sent.empty());
}

}  // namespace
