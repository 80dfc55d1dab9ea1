// The skin along trajectories: two rail shells in mode 3, sections of edges closed one by one in mode 2, the step back
// that drops them, the mode from the panel and the kit's errors by the command's messages.
#include "framework/ElementRef.h"
#include "SkinTrajectoryCommand.h"
#include "SolidFixture.h"

namespace {

// Builds its sections and trajectories as open polylines in the current body and hands them over
// as whole shells or as their edges. No solid results, so the skin is checked by its area.
class SkinTrajectoryTest : public SolidFixture {
protected:
    SkinTrajectoryTest() : SolidFixture(2) {}

    // Copies the edge numbers before the kit's list is freed; the caller has nothing to release.
    static std::vector<int> EdgesOf(int shell)
    {
        int count = 0;
        int* edges = rbShEdge(rbBCurrent(), shell, &count);
        std::vector<int> result(edges, edges + count);
        db_Free(edges);
        return result;
    }

    // The section runs 50 along x and the trajectory 100 up z; both start at the origin, so they
    // meet at a corner.
    int Section() { return MakeShell("[ #c{Coord[0,0,0]} #c{Coord[50,0,0]} ] #m{0} $polyln $pop;"); }
    int Trajectory() { return MakeShell("[ #c{Coord[0,0,0]} #c{Coord[0,0,100]} ] #m{0} $polyln $pop;"); }
};

TEST_F(SkinTrajectoryTest, TwoRailShellsAreSkinnedBetween)
{
    // Two upright lines of 100, 50 apart, serve as the rails, so the skin between them is a flat
    // 50 × 100 = 5000.
    const int section = Trajectory();
    const int trajectory = MakeShell("[ #c{Coord[50,0,0]} #c{Coord[50,0,100]} ] #m{0} $polyln $pop;");
    Recording<CSkinTrajectoryCommand> command(32408);
    EXPECT_EQ(command.GetMode(), 3);
    // The pick mode is set before the start event: 2 where the test picks shells, 8 in the tests
    // that pick edges.
    GetModelerApp()->SetPickModeBits(2);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*command.GetArgument(0), kKindShell, {section});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 1);
    PickElements(*command.GetArgument(1), kKindShell, {trajectory});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    EXPECT_EQ(text.substr(text.size() - 14), "#m{2} $skntrj2") << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    EXPECT_NEAR(ShellFaceArea(LastShellNumber()) / 5000.0 - 1.0, 0.0, 1e-6) << text;
}

TEST_F(SkinTrajectoryTest, EdgeSectionsAreClosedByEnterAndTheListByTheExecuteItem)
{
    const int first = Section();
    const int second = MakeShell("[ #c{Coord[0,0,100]} #c{Coord[50,0,100]} ] #m{0} $polyln $pop;");
    const int trajectory = Trajectory();
    // Numbers 32407 and 32408 share this class; the test above sees 32408 start in mode 3.
    Recording<CSkinTrajectoryCommand> command(32407);
    GetModelerApp()->SetPickModeBits(8);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    CPickArgument& sections = *command.GetArgument(0);
    EXPECT_EQ(command.GetContextMenuRow(), 4);
    for (const int section : {first, second}) {
        PickElements(sections, kKindEdge, EdgesOf(section));
        sections.SetInputState(0);
        // While edges are being collected the menu row is 6 for the first section and 9 once a
        // section has been closed.
        EXPECT_EQ(command.GetContextMenuRow(), command.GetSectionCount() ? 9 : 6);
        // Enter closes the section: its edges leave the argument, which is then empty for the next
        // section, and the count goes up by one.
        command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        EXPECT_EQ(command.GetStep(), 0) << "Enter never moves on";
        EXPECT_FALSE(sections.HasPicks());
    }
    EXPECT_EQ(command.GetSectionCount(), 2);
    // Two sections are closed and no edge is waiting, which gives a third row, 7. From here the
    // execute item, not Enter, moves on to the trajectory.
    EXPECT_EQ(command.GetContextMenuRow(), 7);
    command.HandleEvent(m_view, kEventExecute, 0, 0, 0);
    ASSERT_EQ(command.GetStep(), 1);
    PickElements(*command.GetArgument(1), kKindEdge, EdgesOf(trajectory));
    command.NextStep(kEventEnter);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    EXPECT_EQ(text.substr(0, 2), "[[") << text;
    size_t sectionsClosed = 0;
    // Each section must be closed by its own bracket and conversion, so the piece occurs twice for
    // two sections.
    for (size_t at = text.find("] #m{0} $E2L $L2S1 "); at != std::string::npos; at = text.find("] #m{0} $E2L $L2S1 ", at + 1))
        ++sectionsClosed;
    EXPECT_EQ(sectionsClosed, 2u) << text;
    EXPECT_NE(text.find(" #m{1} $E2L $L2S1 #m{2} $skntrj3["), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 15), "] #m{1} $glulp3") << text;
    // The sections are dropped once the text is sent, so the next run does not start with them.
    EXPECT_EQ(command.GetSectionCount(), 0);
}

TEST_F(SkinTrajectoryTest, StepBackDropsTheSectionsAndThePanelChoosesTheMode)
{
    const int section = Section();
    Recording<CSkinTrajectoryCommand> command(32407);
    GetModelerApp()->SetPickModeBits(8);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*command.GetArgument(0), kKindEdge, EdgesOf(section));
    command.GetArgument(0)->SetInputState(0);
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    ASSERT_EQ(command.GetSectionCount(), 1);
    // One step back at the first step drops the section already closed, not just the picks in
    // progress.
    command.HandleEvent(m_view, kEventStepBack, 0, 0, 0);
    EXPECT_EQ(command.GetSectionCount(), 0);
    // The text is built on request here and not sent, which shows the empty list without running
    // the kit.
    EXPECT_EQ(command.CommandText().Left(3), "[] ") << "no section: the bracket closed at once";
    // Queued first, because the toggle event opens the panel; button 4201 chooses mode 1.
    responder.Then(1083, [](CDialogDriver& d) { d.Click(4201); });
    command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0);
    EXPECT_EQ(command.GetMode(), 1);
    // The messages are looked up by the kit's error number through the class, so no failing skin
    // has to be made.
    EXPECT_EQ(CSkinTrajectoryCommand::MessageFor(3152), 22306u);
    EXPECT_EQ(CSkinTrajectoryCommand::MessageFor(3160), 22298u);
    EXPECT_EQ(CSkinTrajectoryCommand::MessageFor(3150), 22296u);
}

}  // namespace
