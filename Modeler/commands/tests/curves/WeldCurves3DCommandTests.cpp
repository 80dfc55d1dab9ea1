// The weld of 3D curves: two wires of one body whose ends meet within the tolerance welded into one, the
// tolerance panel's range, and a cancelled panel sending nothing.
#include "framework/ElementRef.h"
#include "SolidFixture.h"
#include "WeldCurves3DCommand.h"

namespace {

// TearDown stores a tolerance of 0.1 through a command of its own, so the saved settings end up
// the same whatever a test typed into the panel. It does so before the base class takes its part
// down.
class WeldCurves3DTest : public SolidFixture {
protected:
    WeldCurves3DTest() : SolidFixture(2) {}
    void TearDown() override
    {
        CWeldCurves3DCommand defaults(32440);
        defaults.m_dTolerance = 0.1;
        defaults.SaveSettings();
        SolidFixture::TearDown();
    }
};

TEST_F(WeldCurves3DTest, TwoWiresMeetingWithinTheToleranceBecomeOne)
{
    const int a = MakeShell("[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} ] #m{0} $polyln $pop;");
    // Starts 0.05 away from the end of the first wire, inside the 0.1 typed into the panel below.
    const int b = MakeShell("[ #c{Coord[100.05,0,0]} #c{Coord[100,100,50]} ] #m{0} $polyln $pop;");
    const int shells = ShellCount();
    Recording<CWeldCurves3DCommand> command(32440);
    command.SetPickOption(1);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // Each flag starts as the opposite of what is expected, so all three checks fail if the panel
    // never opens.
    bool zero = false, largest = false, beyond = true;
    // Both ends of the range are accepted: 0 and 1000000 leave OK enabled, 1000001 disables it.
    // The valid 0.1 is typed last because that is the value the weld takes.
    responder.Then(1047, [&](CDialogDriver& d) {
        d.Type(4101, "0");
        zero = d.IsEnabled(IDOK);
        d.Type(4101, "1000001");
        beyond = d.IsEnabled(IDOK);
        d.Type(4101, "1000000");
        largest = d.IsEnabled(IDOK);
        d.Type(4101, "0.1");
        d.Click(IDOK);
    });
    PickElements(*command.GetArgument(0), kKindShell, {a, b});
    command.NextStep(kEventEnter);
    // Put back ahead of the assertions, since a failing ASSERT leaves the test at once.
    command.SetPickOption(0);
    EXPECT_TRUE(zero);
    EXPECT_TRUE(largest);
    EXPECT_FALSE(beyond);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    // 23 is the length of the expected ending; what comes before it names the picked wires and is
    // not compared.
    EXPECT_EQ(text.substr(text.size() - 23), " #l{0.100000} $wldcvX3D") << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    // Two shells went in and one came out, so the count falls by exactly one.
    EXPECT_EQ(ShellCount(), shells - 1) << text;
}

TEST_F(WeldCurves3DTest, ACancelledPanelSendsNothingAndAsksForTheWiresAgain)
{
    // One wire is enough here, because the panel is cancelled before any weld is composed.
    const int a = MakeShell("[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} ] #m{0} $polyln $pop;");
    Recording<CWeldCurves3DCommand> command(32440);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    responder.Then(1047, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    PickElements(*command.GetArgument(0), kKindShell, {a});
    command.NextStep(kEventEnter);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(command.GetStep(), 0);
}

}  // namespace
