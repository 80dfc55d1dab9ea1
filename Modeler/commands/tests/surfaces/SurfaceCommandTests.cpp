// The revolved and swept surfaces: the texts they send for a shell or edge profile, the surfaces the kit makes of
// them, the panels' cancel and the kit's errors by the commands' own messages.
#include "framework/ElementRef.h"
#include "RevolvedSurfaceCommand.h"
#include "SolidFixture.h"
#include "SweepSurfaceCommand.h"

#include <numbers>

namespace {

constexpr const char* kUpright = "[ #c{Coord[50,0,0]} #c{Coord[50,0,100]} ] #m{0} $polyln $pop;";

std::string Tail(const CString& text, size_t length)
{
    // A text shorter than asked for comes back whole, so the comparison fails showing the real
    // text, where substr would throw on a wrapped position.
    const std::string s = text.c_str();
    return s.size() < length ? s : s.substr(s.size() - length);
}

class SurfaceCommandTest : public SolidFixture {
protected:
    SurfaceCommandTest() : SolidFixture(2) {}

    void TearDown() override
    {
        // Saved settings outlive the command that wrote them. Fresh commands write the usual
        // values back, so that an angle or scale used in one test does not become the start value
        // of another. This is done before the base class tears down.
        CRevolvedSurfaceCommand revolved(32401);
        revolved.m_nPosition = 1;
        revolved.m_dAngle = 360;
        revolved.m_nDivisions = 4;
        revolved.m_nStyle = 0;
        revolved.SaveSettings();
        CSweepSurfaceCommand swept(32402);
        swept.m_nMode = 2;
        swept.m_dStartScale = swept.m_dEndScale = 1.0;
        swept.SaveSettings();
        SolidFixture::TearDown();
    }

    // The edges of a shell of the current body.
    static std::vector<int> EdgesOf(int shell)
    {
        int count = 0;
        int* edges = rbShEdge(rbBCurrent(), shell, &count);
        // Copied first because the kit's array is freed on the next line.
        std::vector<int> result(edges, edges + count);
        db_Free(edges);
        return result;
    }

    void PickProfile(CModelCommand& command, int shell, bool edges)
    {
        // The kind of pick has to agree with the pick mode the test has set: edges for mode 8, the
        // whole shell otherwise.
        if (edges) PickElements(*command.GetArgument(0), kKindEdge, EdgesOf(shell));
        else PickElements(*command.GetArgument(0), kKindShell, {shell});
        // For the revolution the panel is answered inside this call, so its responder must already
        // be queued.
        command.NextStep(kEventLButtonUp);
    }
};

TEST_F(SurfaceCommandTest, TheUprightTurnsAboutTheZAxisIntoACylinderSurface)
{
    const double side = 2 * std::numbers::pi * 50 * 100;
    // The side is given once, and a turn of 90 degrees makes a quarter of it, about 7854. The text
    // carries a negative angle as its positive size with the flag #m{1}. Edge profiles get the
    // gluing words added behind the same revolution.
    const struct {
        const char* what;
        int mode;
        const char* angle;
        const char* tail;
        double area;
    } cases[] = {
        {"whole turn of the shell", 2, "360", "#a{360.000000} #m{0} #j{4} #m{0} $rvlsf", side},
        {"a negative angle turns backward", 2, "-90", "#a{90.000000} #m{1} #j{4} #m{0} $rvlsf", side / 4},
        {"the edges joined and glued", 8, "360", "#a{360.000000} #m{0} #j{4} #m{0} $rvlsf $pop #m{0} $glulp3", side},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBody();
        const int shell = MakeShell(kUpright);
        Recording<CRevolvedSurfaceCommand> command(32401);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        GetModelerApp()->SetPickModeBits(c.mode);
        // The mode bits change after the start event, so the command is told of the new mode by
        // hand before anything is picked.
        command.OnDocumentChanged(c.mode);
        // The lambda holds the case by reference, so it has to run before this pass of the loop
        // ends. The 4 typed here comes back as #j{4} in the expected tail.
        responder.Then(1026, [&](CDialogDriver& d) {
            d.Click(5071);
            d.Type(5128, c.angle);
            d.Type(5222, "4");
            d.Click(IDOK);
        });
        PickProfile(command, shell, c.mode == 8);
        ASSERT_EQ(command.GetStep(), 1);
        // OK in the panel only brings the command to step 1; it is this event that sends the text.
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(Tail(command.sent[0], strlen(c.tail)), c.tail) << command.sent[0].c_str();
        EXPECT_EQ(command.HasFailed(), 0) << command.sent[0].c_str();
        EXPECT_NEAR(ShellFaceArea(LastShellNumber()) / c.area - 1.0, 0.0, 1e-6);
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(SurfaceCommandTest, ACancelledRevolvePanelGoesBackToTheProfileKeepingIt)
{
    const int shell = MakeShell(kUpright);
    Recording<CRevolvedSurfaceCommand> command(32401);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    responder.Then(1026, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    PickProfile(command, shell, false);
    // OK would have left the command at step 1, as the test above shows. Step 0 with the pick
    // still held means the profile need not be picked again.
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_TRUE(command.GetArgument(0)->HasPicks());
    EXPECT_TRUE(command.sent.empty());
}

TEST_F(SurfaceCommandTest, AnUprightOnTheAxisIsToldByTheRevolutionsMessage)
{
    // With x = 0 the line lies on the axis itself, so turning it sweeps no area and the kit has no
    // surface to make.
    const int shell = MakeShell("[ #c{Coord[0,0,0]} #c{Coord[0,0,100]} ] #m{0} $polyln $pop;");
    Recording<CRevolvedSurfaceCommand> command(32401);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    responder.Then(1026, [](CDialogDriver& d) {
        d.Click(5071);
        d.Click(IDOK);
    });
    // Cleared after the profile is made, so the one box counted below comes from the revolution.
    // The shell count is likewise taken with the profile already in the body.
    m_messages.Clear();
    const int shells = ShellCount();
    PickProfile(command, shell, false);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(ShellCount(), shells);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    CString message;
    // The expected wording is loaded through the command's own table for error 3098, so the check
    // follows the resource text if that is reworded.
    AfxLoadString(CRevolvedSurfaceCommand::MessageFor(3098), message);
    EXPECT_EQ(boxes[0].text, message);
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(SurfaceCommandTest, TheProfileSweptAlongThePathByTheScaleLaw)
{
    // A profile 50 wide on a path 100 long gives 5000. Growing from scale 1 to 2 it is 75 wide on
    // average, hence 7500. Equal scales take the plain $bsweep1; different ones are written as a
    // law over 0 to 1 and sent with $sweep2.
    const struct {
        const char* what;
        int mode;
        const char* start;
        const char* end;
        const char* tail;
        double area;
    } cases[] = {
        {"even scales", 2, "1", "1", "#m{2} #m{1} #l{0.001} $bsweep1", 5000},
        {"growing scales", 2, "1", "2", "[ #W{0} #W{1} ] [ #W{1.000000} #W{2.000000} ] $WW2g #m{2} $sweep2", 7500},
        {"the edges joined and glued", 8, "1", "1", "#m{2} #m{1} #l{0.001} $bsweep1", 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBody();
        const int profile = MakeShell("[ #c{Coord[0,0,0]} #c{Coord[50,0,0]} ] #m{0} $polyln $pop;");
        const int path = MakeShell("[ #c{Coord[0,0,0]} #c{Coord[0,0,100]} ] #m{0} $polyln $pop;");
        Recording<CSweepSurfaceCommand> command(32402);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        GetModelerApp()->SetPickModeBits(c.mode);
        command.OnDocumentChanged(c.mode);
        CString caption;
        responder.Then(1007, [&](CDialogDriver& d) {
            // The caption is kept for a check after the run. If the panel never opened it would
            // still be empty, and the comparison would fail.
            caption = d.Caption();
            d.Type(4101, c.start);
            d.Type(4102, c.end);
            d.Click(IDOK);
        });
        PickProfile(command, profile, c.mode == 8);
        ASSERT_EQ(command.GetStep(), 1);
        if (c.mode == 8) PickElements(*command.GetArgument(1), kKindEdge, EdgesOf(path));
        else PickElements(*command.GetArgument(1), kKindShell, {path});
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(caption, "掃引曲面設定");
        const std::string text = command.sent[0].c_str();
        // For edges the gluing words follow the sweep, so c.tail is no longer at the end. Just the
        // last 14 characters, the length of the gluing words, are compared here, and the find
        // below looks for the sweep itself.
        if (c.mode == 8) {
            EXPECT_NE(text.find(" #m{0} $E2L $L2S1"), std::string::npos) << text;
            EXPECT_NE(text.find(" #m{0} $E2LD $L2S1 #m{0} $Bmvl1"), std::string::npos) << text;
            EXPECT_EQ(Tail(command.sent[0], 14), " #m{0} $glulp3") << text;
        } else {
            EXPECT_EQ(Tail(command.sent[0], strlen(c.tail)), c.tail) << text;
        }
        EXPECT_NE(text.find(c.tail), std::string::npos) << text;
        EXPECT_EQ(command.HasFailed(), 0) << text;
        EXPECT_NEAR(ShellFaceArea(LastShellNumber()) / c.area - 1.0, 0.0, 1e-6) << text;
    }
}

TEST_F(SurfaceCommandTest, TheSweepPanelRefusesAZeroScaleAndItsCancelSendsNothing)
{
    const int profile = MakeShell("[ #c{Coord[0,0,0]} #c{Coord[50,0,0]} ] #m{0} $polyln $pop;");
    const int path = MakeShell("[ #c{Coord[0,0,0]} #c{Coord[0,0,100]} ] #m{0} $polyln $pop;");
    Recording<CSweepSurfaceCommand> command(32402);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // Starts as true so that a panel that never opens fails the check instead of passing it.
    bool okWithZero = true;
    responder.Then(1007, [&](CDialogDriver& d) {
        d.Type(4102, "0");
        okWithZero = d.IsEnabled(IDOK);
        // A valid 3 is typed before cancelling. The end scale staying at 1.0 is then due to the
        // cancel and not to the refused zero.
        d.Type(4102, "3");
        d.Click(IDCANCEL);
    });
    PickProfile(command, profile, false);
    PickElements(*command.GetArgument(1), kKindShell, {path});
    command.NextStep(kEventLButtonUp);
    EXPECT_FALSE(okWithZero);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(command.m_dEndScale, 1.0) << "the scales come back only on OK";
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(SurfaceCommandTest, TheSweepsErrorOfASmoothnessNamesAClosedProfileOnlyInModeZeroOnAClosedPath)
{
    const int open = MakeShell("[ #c{Coord[0,0,0]} #c{Coord[0,0,100]} ] #m{0} $polyln $pop;");
    const int closed = MakeShell(
        "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;");
    // The first case has both conditions, a closed path and mode 0; the other two each change one
    // of them and fall back to 22930.
    const struct {
        int path;
        int mode;
        UINT message;
    } cases[] = {{closed, 0, 25016}, {closed, 1, 22930}, {open, 0, 22930}};
    for (const auto& c : cases) {
        CSweepSurfaceCommand command(32402);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        command.m_nMode = c.mode;
        // No text is sent in this test. The path is picked just so that IsPathClosed has something
        // to judge, and the error number is passed in by hand.
        PickElements(*command.GetArgument(1), kKindShell, {c.path});
        EXPECT_EQ(command.MessageFor(3179, command.IsPathClosed()), c.message) << c.mode;
    }
    EXPECT_EQ(CSweepSurfaceCommand(32402).MessageFor(2480, false), 25013u);
    EXPECT_EQ(CSweepSurfaceCommand(32402).MessageFor(3176, false), 22927u);
}

}  // namespace
