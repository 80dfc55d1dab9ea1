// The dash table's sheet and the print pen widths: values shown with the display decimals, refused when not
// above 0, gathered from every page on OK, recalled from and registered into their sections.
#include "CSheet2DLType.h"
#include "SettingsSheetFixture.h"
#include "SheetPage.h"

namespace {

using LinePatternSheetTest = SettingsSheetTest;

// Builds a new sheet for each run, so a second run starts from the live table and not from what
// was typed in the first.
int RunDashTable()
{
    CSheet2DLType sheet(1301);
    return sheet.EditDashTable();
}

// The table is flat: the row of page n starts at n * kLinePatternEntries, and field 4101 + i shows
// entry i. Typing in 4103 of page 6 therefore changes entry 6 * kLinePatternEntries + 2.
TEST_F(LinePatternSheetTest, PagesShowTheirRowsAndOkGathersThemAll)
{
    responder.Then(1301, [](CDialogDriver& d) {
        CDialogDriver dot = SheetPage(d, 0);
        EXPECT_EQ(dot.Text(4101), "0.60");
        EXPECT_EQ(dot.Text(4102), "1.40");
        CDialogDriver chain = SheetPage(d, 6);
        EXPECT_EQ(chain.Text(4101), "34.60");
        EXPECT_EQ(chain.Text(4106), "1.00");
        chain.Type(4103, "2.5");
        // Moving to another page must not lose the 2.5 typed on page 6, as OK comes only after
        // this page is shown.
        CDialogDriver dash = SheetPage(d, 1);
        dash.Type(4102, "0.8");
        d.Click(IDOK);
    });
    EXPECT_EQ(RunDashTable(), IDOK);
    const double* table = g_cDr2dObj.m_dLinePatterns;
    EXPECT_DOUBLE_EQ(table[6 * kLinePatternEntries + 2], 2.5) << "a page left earlier is gathered too";
    EXPECT_DOUBLE_EQ(table[1 * kLinePatternEntries + 1], 0.8);
    EXPECT_DOUBLE_EQ(table[3 * kLinePatternEntries], 17.4) << "a page never shown keeps its values";
    EXPECT_EQ(Key("LineStyle", "SDHLineStyle"), "-") << "OK writes nothing";

    responder.Then(1301, [](CDialogDriver& d) {
        SheetPage(d, 1).Type(4101, "9");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(RunDashTable(), IDCANCEL);
    EXPECT_DOUBLE_EQ(table[1 * kLinePatternEntries], 1.4);
}

// The limit lies a little above 0: 0.0000001 is positive and still refused. Text that is no number
// and infinity are refused as well.
TEST_F(LinePatternSheetTest, ValuesNotAboveZeroAreRefused)
{
    for (const char* typed : {"0", "0.0000001", "-1", "x", "inf"}) {
        messages.Clear();
        responder.Then(1301, [&](CDialogDriver& d) {
            CDialogDriver dot = SheetPage(d, 0);
            dot.Type(4102, typed);
            d.Click(IDOK);
            // One message for the refused OK, and the sheet stays open, so the same field can be
            // corrected and OK clicked again.
            EXPECT_EQ(messages.Texts().size(), 1u) << typed;
            dot.Type(4102, "1.5");
            d.Click(IDOK);
        });
        EXPECT_EQ(RunDashTable(), IDOK);
        EXPECT_DOUBLE_EQ(g_cDr2dObj.m_dLinePatterns[1], 1.5) << typed;
    }
    messages.Clear();
    responder.Then(1301, [&](CDialogDriver& d) {
        SheetPage(d, 0).Type(4101, "0");
        d.Click(IDOK);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], "0 より大きい数値を入力してください。");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(RunDashTable(), IDCANCEL);
}

// Register writes to the file at once and a later Cancel does not take it back, while the live
// table changes only on OK.
TEST_F(LinePatternSheetTest, RecallAndRegister)
{
    responder.Then(1301, [](CDialogDriver& d) {
        CDialogDriver dash = SheetPage(d, 1);
        dash.Type(4101, "3.25");
        dash.Click(5142);
        dash.Click(5141);
        EXPECT_EQ(dash.Text(4101), "3.25") << "what was registered comes back";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(RunDashTable(), IDCANCEL);
    EXPECT_EQ(Key("LineStyle", "SDHLineStyle"), "3.250000 0.600000") << "the typed value is registered at once";
    // This row's page was never opened here: register on one page writes the other rows too.
    EXPECT_EQ(Key("LineStyle", "L2CLineStyle"), "34.600000 1.000000 1.200000 1.000000 1.200000 1.000000");
    EXPECT_DOUBLE_EQ(g_cDr2dObj.m_dLinePatterns[kLinePatternEntries], 1.4) << "Cancel keeps the live table";

    // An incomplete section: the first row lacks its second value and the other starts with a 0.
    // Entries are judged one by one, so the 0 is passed over while the 3 after it is taken.
    WriteFile("[LineStyle]\nSDHLineStyle=2.5\nDOTLineStyle=0 3\n");
    responder.Then(1301, [](CDialogDriver& d) {
        CDialogDriver dash = SheetPage(d, 1);
        dash.Click(5141);
        EXPECT_EQ(dash.Text(4101), "2.50");
        EXPECT_EQ(dash.Text(4102), "0.60") << "the gap is kept";
        // The recall was clicked on the other page before this one was shown, and its values are
        // here as well.
        CDialogDriver dot = SheetPage(d, 0);
        EXPECT_EQ(dot.Text(4101), "0.60") << "a 0 in the file keeps the value";
        EXPECT_EQ(dot.Text(4102), "3.00");
        d.Click(IDOK);
    });
    EXPECT_EQ(RunDashTable(), IDOK);
    EXPECT_DOUBLE_EQ(g_cDr2dObj.m_dLinePatterns[kLinePatternEntries], 2.5);
}

TEST_F(LinePatternSheetTest, PenWidths)
{
    WriteFile("[PrintPenWidth]\nPrintThinWidth=0\nPrintMiddleWidth=0.45\nPrintThickWidth=-1\n");
    responder.Then(1309, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "0.10");
        d.Click(5141);
        EXPECT_EQ(d.Text(4101), "0.10") << "0 in the file keeps the width";
        EXPECT_EQ(d.Text(4103), "0.45");
        EXPECT_EQ(d.Text(4105), "1.00");
        d.Type(4102, "0");
        d.Click(IDOK);
        EXPECT_EQ(messages.Texts().size(), 1u) << "a typed 0 is refused";
        d.Click(5142);
        EXPECT_EQ(messages.Texts().size(), 2u) << "also by the register";
        // Mends the field, after which both the register and OK go through; the message counts
        // above show that each had refused the 0 by itself.
        d.Type(4102, "0.35");
        d.Click(5142);
        d.Click(IDOK);
    });
    CDlg2DPenWidths dialog;
    EXPECT_EQ(dialog.EditPenWidths(), IDOK);
    EXPECT_DOUBLE_EQ(g_cDr2dObj.m_dPrintWidths[1], 0.35);
    EXPECT_DOUBLE_EQ(g_cDr2dObj.m_dPrintWidths[2], 0.45);
    EXPECT_EQ(Key("PrintPenWidth", "PrintMidThinWidth"), "0.350000");
}

}  // namespace
