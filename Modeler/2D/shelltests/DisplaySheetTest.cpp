// The display settings sheet: pitches shown and taken in the input unit, refused when not above 0, the
// colour items, the "DispData" and "Color" sections' recall and register, and the zoom and scroll steps.
#include "CSheet2DView.h"
#include "PropertySheet.h"
#include "SettingsSheetFixture.h"

namespace {

using DisplaySheetTest = SettingsSheetTest;

// Builds a new sheet on each call, so the controls start from the current display settings. The
// handler must be registered before the call, which returns the button that closed the sheet.
int RunDisplaySheet()
{
    CSheet2DView sheet(37524);
    return sheet.EditCurrentSettings();
}

TEST_F(DisplaySheetTest, PitchesInTheInputUnit)
{
    g_cDr2dObj.SetInputUnit(2);   // centimetres
    // Pitches are stored in millimetres whatever the input unit is, so 10.0 is shown as 1.00 cm
    // and 100.0 as 10.00 cm.
    g_cDr2dObj.m_display.gridPitch = 10.0;
    g_cDr2dObj.m_display.scalePitch = 100.0;
    responder.Then(37524, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4103), "1.00");
        EXPECT_EQ(d.Text(4102), "10.00");
        EXPECT_EQ(d.Text(ID_APPLY_NOW), "作図設定");
        EXPECT_EQ(d.Text(IDHELP), "補助線設定");
        // Register must convert back to millimetres: the section gets 10.000000 and not the
        // displayed 1.00.
        d.Click(5142);
        d.Click(IDOK);
    });
    EXPECT_EQ(RunDisplaySheet(), IDOK);
    EXPECT_DOUBLE_EQ(g_cDr2dObj.m_display.gridPitch, 10.0);
    EXPECT_EQ(Key("DispData", "GridPitch"), "10.000000");
    EXPECT_EQ(Key("DispData", "ScalePitch"), "100.000000");

    // Relies on the section registered by the first run. The recall replaces the typed 7 with the
    // stored 10 mm, shown again as 1.00.
    responder.Then(37524, [](CDialogDriver& d) {
        d.Type(4103, "7");
        d.Click(5141);
        EXPECT_EQ(d.Text(4103), "1.00") << "recalled in the input unit";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(RunDisplaySheet(), IDCANCEL);
}

TEST_F(DisplaySheetTest, PitchesThatAreNoLengthAreRefused)
{
    // "inf" and "nan" are here because C number parsing accepts them. A nan also fails every
    // ordering comparison, so a test for "not above 0" written as value <= 0 would let it through.
    for (const char* typed : {"0", "-5", "abc", "inf", "nan"}) {
        messages.Clear();
        responder.Then(37524, [&](CDialogDriver& d) {
            d.Type(4103, typed);
            d.Click(IDOK);
            EXPECT_EQ(messages.Texts().size(), 1u) << typed;
            // The refused OK left the sheet open, so the field can be corrected and accepted in
            // the same run.
            d.Type(4103, "5");
            d.Click(IDOK);
        });
        EXPECT_EQ(RunDisplaySheet(), IDOK);
        EXPECT_DOUBLE_EQ(g_cDr2dObj.m_display.gridPitch, 5.0) << typed;
    }
    messages.Clear();
    responder.Then(37524, [&](CDialogDriver& d) {
        d.Type(4102, "0");
        d.Click(IDOK);
        // Stops the handler before the next line indexes an empty list.
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], "0 より大きい数値を入力してください。");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(RunDisplaySheet(), IDCANCEL);
}

TEST_F(DisplaySheetTest, RadioGroupsAndChecksComeBack)
{
    struct Case {
        int lineType;
        int dialogPos;
        std::vector<int> clicks;
        int lineTypeAfter;
        int dialogPosAfter;
        int gridDisp;
    };
    // The line types start at button 4401 and the dialog positions at 4404, so 4403 gives 2 and
    // 4409 gives 5. The stored 7 and 9 have no button and come back as 0 even without a click.
    // 4303 switches the grid display off.
    const Case cases[] = {
        {1, 0, {}, 1, 0, 1},
        {7, 9, {}, 0, 0, 1},
        {1, 0, {4403, 4409, 4303}, 2, 5, 0},
        {2, 3, {4401, 4405}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // Starts each case from the defaults, so a grid switched off by one case does not reach
        // the next.
        g_cDr2dObj.m_display = DisplaySettings();
        g_cDr2dObj.m_display.lineTypeMode = c.lineType;
        g_cDr2dObj.m_display.dialogPos = c.dialogPos;
        responder.Then(37524, [&](CDialogDriver& d) {
            for (int id : c.clicks) d.Click(id);
            d.Click(IDOK);
        });
        RunDisplaySheet();
        EXPECT_EQ(g_cDr2dObj.m_display.lineTypeMode, c.lineTypeAfter) << c.lineType;
        EXPECT_EQ(g_cDr2dObj.m_display.dialogPos, c.dialogPosAfter) << c.dialogPos;
        EXPECT_EQ(g_cDr2dObj.m_display.gridDisp, c.gridDisp);
    }
}

TEST_F(DisplaySheetTest, ColourItemsAndDecimals)
{
    // Colours are hexadecimal, and reading stops at the blank: "12 34" gives 0x12. FF lands in the
    // low byte of the COLORREF, which is red.
    WriteFile("[Color]\nGrid=FF\nBack=12 34\n[DispData]\nDecimal=3\n");
    responder.Then(37524, [](CDialogDriver& d) {
        d.Type(4101, "5");
        // Choosing a colour item refills the fields from the settings, so the 5 typed before it is
        // lost and the default 2 returns.
        d.Choose(5102, 4);
        EXPECT_EQ(d.Text(4101), "2") << "a colour item shows the members again";
        d.Click(5141);
        EXPECT_EQ(d.Text(4101), "3");
        d.Spin(4801, 9);
        EXPECT_EQ(d.Text(4101), "8") << "the spin stops at 8";
        d.Click(IDOK);
    });
    EXPECT_EQ(RunDisplaySheet(), IDOK);
    EXPECT_EQ(g_cDr2dObj.m_display.grid, COLORREF(0x0000FF));
    EXPECT_EQ(g_cDr2dObj.m_display.back, COLORREF(0x12));
    EXPECT_EQ(g_cDr2dObj.m_display.decimal, 8);

    // The 9 is one above the limit. It is refused with one message, and after Cancel the 8
    // accepted by the first run still stands.
    messages.Clear();
    responder.Then(37524, [&](CDialogDriver& d) {
        d.Type(4101, "9");
        d.Click(IDOK);
        EXPECT_EQ(messages.Texts().size(), 1u) << "decimals run from 0 to 8";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(RunDisplaySheet(), IDCANCEL);
    EXPECT_EQ(g_cDr2dObj.m_display.decimal, 8);
}

TEST_F(DisplaySheetTest, ZoomAndScrollSteps)
{
    struct Case {
        int zoom1;
        int zoom2;
        int scroll1;
        int scroll2;
        const char* label1;
        std::vector<std::pair<int, int>> choices;   // combo, item
        std::vector<int> clicks;
        int zoom1After;
        int zoom2After;
        int scroll1After;
        int scroll2After;
        int atCursor;
    };
    // Zoom steps are kept in tenths: 35 is labelled 1/3.50. The 22 is no step on offer, so the
    // sheet shows 1/1.50 and OK stores 15. In the last case the chosen items give 30 and 20, and
    // the clicks turn the scroll divisors 7 and 9 into 6 and 3 and set zooming about the cursor.
    const Case cases[] = {
        {22, 40, 4, 1, "1/1.50", {}, {}, 15, 40, 4, 1, 0},
        {35, 60, 10, 5, "1/3.50", {}, {}, 35, 60, 10, 5, 0},
        {20, 40, 7, 9, "1/2.00", {{7000, 3}, {7001, 0}}, {4402, 4405, 4410}, 30, 20, 6, 3, 1},
    };
    for (const Case& c : cases) {
        // A reference, so the checks after the run read what the sheet wrote and not the values
        // set here.
        DisplaySettings& live = g_cDr2dObj.m_display;
        live.zoomInTenths = c.zoom1;
        live.zoomOutTenths = c.zoom2;
        live.scrollDivisor = c.scroll1;
        live.pageScrollDivisor = c.scroll2;
        live.zoomAboutCursor = 0;
        responder.Then(37524, [&](CDialogDriver& d) {
            auto& sheet = dynamic_cast<CPropertySheet&>(d.Dialog());
            // The controls driven below are on page 1, which has to be active before GetActivePage
            // can return it.
            ASSERT_TRUE(sheet.SetActivePage(1));
            CDialogDriver page(*sheet.GetActivePage());
            EXPECT_EQ(page.Text(7002), c.label1);
            for (const auto& [combo, item] : c.choices) page.Choose(combo, item);
            for (int id : c.clicks) page.Click(id);
            d.Click(IDOK);
        });
        RunDisplaySheet();
        EXPECT_EQ(live.zoomInTenths, c.zoom1After) << c.zoom1;
        EXPECT_EQ(live.zoomOutTenths, c.zoom2After) << c.zoom1;
        EXPECT_EQ(live.scrollDivisor, c.scroll1After) << c.zoom1;
        EXPECT_EQ(live.pageScrollDivisor, c.scroll2After) << c.zoom1;
        EXPECT_EQ(live.zoomAboutCursor, c.atCursor) << c.zoom1;
    }
}

}  // namespace
