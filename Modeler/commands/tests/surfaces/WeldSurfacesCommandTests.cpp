// The weld of surfaces: two sheets sharing an edge welded into one shell, the one-shell form, the knot interval
// set first, and the panel's rule and its numbers without trailing zeros.
#include "panels/DlgWeldSurfaces.h"
#include "framework/ElementRef.h"
#include "SolidFixture.h"
#include "shell/SystemSettings.h"
#include "WeldSurfacesCommand.h"

namespace {

class WeldSurfacesTest : public SolidFixture {
protected:
    WeldSurfacesTest() : SolidFixture(2) {}

    // A 100 × 50 sheet: the line along X at y moved 50 along Y.
    int Sheet(double y)
    {
        // The line is a shell of its own, and its loop is then swept into the sheet. The %g form
        // writes whole coordinates without decimals.
        const int line = MakeShell(
            FormatString("[ #c{Coord[0,%g,0]} #c{Coord[100,%g,0]} ] #m{0} $polyln $pop;", y, y).c_str());
        return MakeShell(FormatString("#L{LID[%d,%d,%d]} $L2S1 #v{Coord[0,50,0]} $v2u #v{Coord[0,50,0]} $v2l $tabsf;",
                                      rbMCurrent(), rbBCurrent(), line)
                             .c_str());
    }

    // The settings are stored and would carry over to later tests. Writing them through the
    // command's own SaveSettings keeps the names and types the same as those it reads.
    void TearDown() override
    {
        CWeldSurfacesCommand defaults(33211);
        defaults.m_dCurveTolerance = 0.001;
        defaults.m_dSurfaceTolerance = 0.1;
        defaults.m_nWeldMode = 1;
        defaults.m_bUniform = 0;
        defaults.m_dKnotInterval = 0.01;
        defaults.SaveSettings();
        SolidFixture::TearDown();
    }
};

TEST_F(WeldSurfacesTest, TwoSheetsSharingAnEdgeBecomeOneShell)
{
    // The first sheet covers y from 0 to 50 and the second from 50 to 100, so they meet along the
    // edge y = 50.
    const int a = Sheet(0), b = Sheet(50);
    const int shells = ShellCount();
    Recording<CWeldSurfacesCommand> command(33211);
    GetModelerApp()->SetPickModeBits(2);
    command.SetPickOption(1);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*command.GetArgument(0), kKindShell, {a, b});
    command.NextStep(kEventEnter);
    // Switched back before the first ASSERT below, which would otherwise leave the test with the
    // option still on.
    command.SetPickOption(0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    EXPECT_EQ(text.front(), '[') << text;
    // The expected ending is exactly 46 characters long; a change to it must change the number
    // too.
    EXPECT_EQ(text.substr(text.size() - 46), "] #l{0.001000} #l{0.100000} #m{1} $wldsf2 $pop") << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    // Two shells went in and one came out, while both faces are still there: the weld joins them
    // along the edge and does not merge them.
    EXPECT_EQ(ShellCount(), shells - 1) << text;
    int faces = 0;
    ShellFaceArea(LastShellNumber(), &faces);
    EXPECT_EQ(faces, 2);
}

TEST_F(WeldSurfacesTest, OneShellWritesItsLoopAndTheIntervalOnlyWhenUniform)
{
    const int a = Sheet(0);
    for (const int uniform : {0, 1}) {
        SCOPED_TRACE(uniform);
        // The text is only read and not sent, so the same sheet serves both rounds.
        CWeldSurfacesCommand command(33211);
        command.m_bUniform = uniform;
        GetModelerApp()->SetPickModeBits(2);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindShell, {a});
        const std::string text = command.CommandText()->c_str();
        const std::string loop = FormatString("#L{LID[%d,%d]} $L2S1 #l{0.001000} #l{0.100000} #m{1} $wldsf3 $pop",
                                              rbBCurrent(), a)
                                     .c_str();
        EXPECT_EQ(text, uniform ? "#m{1} #l{0.010000} $setwld $pop $pop" + loop : loop);
    }
}

TEST_F(WeldSurfacesTest, ThePanelTakesEqualTolerancesAndShowsNumbersWithoutTrailingZeros)
{
    for (const int precision : {2, 5}) {
        SCOPED_TRACE(precision);
        g_cSystemSettings.m_nLengthPrecision = precision;
        CDlgWeldSurfaces panel;
        double curve = 0.001, surface = 0.1, interval = 0.01;
        int mode = 1, uniform = 0;
        CString shown;
        bool equalPasses = false, aboveFails = false;
        responder.Then(1065, [&](CDialogDriver& d) {
            shown = d.Text(4101);
            d.Type(4101, "0.1");
            // The curve tolerance may equal the surface tolerance, 0.1 and 0.1, but not exceed it:
            // 0.2 against 0.1 disables OK.
            d.Type(4102, "0.1");
            equalPasses = d.IsEnabled(IDOK);
            d.Type(4101, "0.2");
            aboveFails = !d.IsEnabled(IDOK);
            d.Type(4101, "0.05");
            d.Click(4301);
            d.Click(IDOK);
        });
        ASSERT_EQ(panel.DoModalWith(33211, curve, surface, mode, uniform, interval), IDOK);
        // With two decimals 0.001 becomes 0.00 and is shown as 0; with five, 0.00100 is shown as
        // 0.001.
        EXPECT_EQ(shown, precision == 2 ? "0" : "0.001");
        EXPECT_TRUE(equalPasses);
        EXPECT_TRUE(aboveFails);
        EXPECT_EQ(curve, 0.05);
        EXPECT_EQ(uniform, 1);
    }
}

}  // namespace
