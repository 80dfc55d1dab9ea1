// The leader style sheet: recall of the "PICKUP" section with the page's Shift-JIS switch kept, register
// of the switch as the page holds it, the tip mark and the decimals' spin. The leader attribute sheet: its
// pages, apply boxes and mixed switches, the reference button, recall and register of the shown fields.
#include "CSheet2DLea.h"
#include "CSheet2DLeaAttr.h"
#include "PropertySheet.h"
#include "SettingsSheetFixture.h"
#include "SheetPage.h"

namespace {

// Each test starts from a default leader style, because g_cDr2dObj is global and an OK in one test
// would otherwise change the start values of the next.
class LeaderSheetTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        m_live = g_cDr2dObj.m_pickup;
        g_cDr2dObj.m_pickup = tagLeaderAttr();
    }
    void TearDown() override
    {
        // Put back before the base fixture is torn down, the reverse of the order in SetUp.
        g_cDr2dObj.m_pickup = m_live;
        SettingsSheetTest::TearDown();
    }

private:
    tagLeaderAttr m_live;
};

TEST_F(LeaderSheetTest, RecallKeepsTheShiftJisSwitchAndRegisterWritesIt)
{
    // Each key tests one rule: 0.5 is shown as "0.50", -1 is not taken, the 0 for the switch gives
    // way to the page's 1, and kind 3 with mark 6 belong to the second page.
    WriteFile("[PICKUP]\nPickUpStrPitch=0.5\nPickUpStrOffset=-1\nPickUpShiftJis=0\nPickUpType=3\nPickUpArrow=6\n");
    responder.Then(37523, [](CDialogDriver& d) {
        auto& sheet = dynamic_cast<CPropertySheet&>(d.Dialog());
        d.Click(5141);
        EXPECT_EQ(d.Text(4103), "0.50");
        EXPECT_EQ(d.Text(4104), "0.00") << "a negative offset keeps the default";
        EXPECT_EQ(d.Check(4305), 1) << "the switch stays as the page holds it";
        sheet.SetActivePage(1);
        // The recall was clicked with the first page active, yet the second page shows it too. The
        // kind's button is 4401 plus the kind, so 3 checks 4404, and the click on 4406 below picks
        // 5.
        CDialogDriver page(*sheet.GetActivePage());
        EXPECT_EQ(page.Check(4404), 1);
        EXPECT_EQ(page.Text(4101), "6.00");
        page.Click(4406);
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    CSheet2DLea sheet(37523);
    EXPECT_EQ(sheet.EditCurrentSettings(), IDCANCEL);
    // 5 is the default kind set by the fixture; neither the recalled 3 nor the click reached the
    // live style.
    EXPECT_EQ(g_cDr2dObj.m_pickup.PickUpType, 5) << "Cancel leaves the live style";
    EXPECT_EQ(Key("PICKUP", "PickUpShiftJis"), "1");
    EXPECT_EQ(Key("PICKUP", "PickUpType"), "5");
    EXPECT_EQ(Key("PICKUP", "PickUpStrPitch"), "0.500000");
    // The file had no such key, so the 2 comes from the default style: register writes fields the
    // section lacked.
    EXPECT_EQ(Key("PICKUP", "PickUpDecimal"), "2");
}

// The spin stops at 0 and 6, while a typed number is not held to that range. From 2, nine steps up
// end at 6, nine down at 0 and three up at 5; a typed 9 stays 9.
TEST_F(LeaderSheetTest, DecimalsStepFromZeroToSixAndTakeAnyNumberTyped)
{
    const struct {
        int steps;
        const char* typed;
        int decimals;
    } cases[] = {{9, nullptr, 6}, {-9, nullptr, 0}, {3, nullptr, 5}, {0, "9", 9}};
    for (const auto& c : cases) {
        responder.Then(37523, [&](CDialogDriver& d) {
            if (c.typed) d.Type(4105, c.typed);
            if (c.steps) d.Spin(4801, c.steps);
            d.Click(IDOK);
        });
        // OK stores the result in the live style, so without this the second case would start from
        // the first one's 6.
        g_cDr2dObj.m_pickup.PickUpDecimal = 2;
        CSheet2DLea sheet(37523);
        ASSERT_EQ(sheet.EditCurrentSettings(), IDOK);
        EXPECT_EQ(g_cDr2dObj.m_pickup.PickUpDecimal, c.decimals) << c.steps;
    }
}

using LeaderAttrSheetTest = LeaderSheetTest;

TEST_F(LeaderAttrSheetTest, ABalloonAddsTheThirdPage)
{
    for (int balloon : {0, 1}) {
        int pages = 0;
        responder.Then(37598, [&](CDialogDriver& d) {
            // The pages are counted while the sheet is open, and the count is checked after it has
            // closed.
            pages = dynamic_cast<CPropertySheet&>(d.Dialog()).GetPageCount();
            d.Click(IDOK);
        });
        CSheet2DLeaAttr sheet(37598, nullptr, balloon, 0);
        tagLeaderAttr attr;
        attr.PickUpItalic = 2;
        int shape = 0, byValue = 0;
        double size = 0;
        ASSERT_EQ(sheet.EditAttributes(attr, shape, byValue, size), IDOK);
        EXPECT_EQ(pages, balloon ? 3 : 2) << balloon;
        EXPECT_EQ(attr.PickUpItalic, 2) << "a mixed box left alone comes back mixed";
    }
}

// A cleared apply box disables its field but does not shield it from a recall. A mixed switch is
// held as 2.
TEST_F(LeaderAttrSheetTest, MixedSwitchesAndClearedApplyBoxes)
{
    WriteFile("[PICKUP]\nPickUpStrHight=7\nPickUpArrow=6\nPickUpType=1\n");
    tagLeaderAttr attr;
    attr.PickUpStrHight = 3.0;
    attr.PickUpBold = 2;
    attr.PickUpShiftJis = 2;
    CSheet2DLeaAttr sheet(37598, nullptr, 0, 0);
    // Set before the sheet opens, so that the pages come up with these fields already disabled.
    sheet.m_textPage.m_bApplyStrHeight = 0;
    sheet.m_markPage.m_bApplyType = 0;
    responder.Then(37598, [](CDialogDriver& d) {
        CDialogDriver text = SheetPage(d, 0);
        EXPECT_EQ(text.Check(4302), 2) << "bold mixed";
        EXPECT_EQ(text.Check(4305), 2);
        EXPECT_FALSE(text.IsEnabled(4101));
        EXPECT_EQ(d.Text(9), "属性参照");
        d.Click(5141);
        EXPECT_EQ(text.Text(4101), "7.00");
        EXPECT_FALSE(text.IsEnabled(4101)) << "after a recall";
        text.Click(4305);
        EXPECT_EQ(text.Check(4305), 0) << "a mixed Shift-JIS box turns off";
        CDialogDriver mark = SheetPage(d, 1);
        EXPECT_EQ(mark.Check(4402), 1) << "the recalled kind";
        EXPECT_FALSE(mark.IsEnabled(4401));
        EXPECT_EQ(mark.Text(4101), "6.00");
        d.Click(IDOK);
    });
    int shape = 0, byValue = 0;
    double size = 0;
    ASSERT_EQ(sheet.EditAttributes(attr, shape, byValue, size), IDOK);
    // The section has no bold key, so the recall replaces the mixed 2 with the default 0.
    EXPECT_EQ(attr.PickUpBold, 0) << "recalled";
    EXPECT_EQ(attr.PickUpShiftJis, 0);
    // The recalled 7 comes back although the apply box is cleared; only m_bApplyStrHeight, still
    // 0, tells that the height is not to be applied.
    EXPECT_DOUBLE_EQ(attr.PickUpStrHight, 7.0);
    EXPECT_EQ(sheet.m_textPage.m_bApplyStrHeight, 0);
}

// The button ends the sheet with IDCANCEL, as a plain Cancel would, and m_bReferenceRequested
// tells the two apart. The typed 9 and the other shape are dropped.
TEST_F(LeaderAttrSheetTest, TheReferenceButtonCancelsAndKeepsTheValues)
{
    tagLeaderAttr attr;
    attr.PickUpStrHight = 3.0;
    int shape = 2, byValue = 1;
    double size = 6.0;
    CSheet2DLeaAttr sheet(37598, nullptr, 1, 0);
    responder.Then(37598, [](CDialogDriver& d) {
        SheetPage(d, 0).Type(4101, "9");
        CDialogDriver balloon = SheetPage(d, 2);
        // Shape 2 is shown as 4401 + 2.
        EXPECT_EQ(balloon.Check(4403), 1);
        EXPECT_TRUE(balloon.IsEnabled(4101)) << "the size by value";
        balloon.Click(4401);
        d.Click(9);
    });
    EXPECT_EQ(sheet.EditAttributes(attr, shape, byValue, size), IDCANCEL);
    EXPECT_EQ(sheet.m_bReferenceRequested, 1);
    EXPECT_DOUBLE_EQ(attr.PickUpStrHight, 3.0);
    EXPECT_EQ(shape, 2);
    EXPECT_DOUBLE_EQ(size, 6.0);
}

TEST_F(LeaderAttrSheetTest, RegisterWritesTheShownFieldsAndKeepsTheDecimals)
{
    WriteFile("[PICKUP]\nPickUpDecimal=4\nPickUpBold=1\nPickUpStrHight=7\n");
    tagLeaderAttr attr;
    attr.PickUpStrHight = 3.5;
    attr.PickUpBold = 2;
    attr.PickUpDecimal = 1;
    attr.PickUpType = 4;
    int shape = 0, byValue = 0;
    double size = 0;
    CSheet2DLeaAttr sheet(37598, nullptr, 1, 0);
    responder.Then(37598, [](CDialogDriver& d) {
        // Makes the balloon page active, so that the recall is clicked from a page that does not
        // show the text fields.
        SheetPage(d, 2);
        d.Click(5141);
        CDialogDriver balloon = SheetPage(d, 2);
        EXPECT_FALSE(balloon.IsEnabled(4101)) << "the size follows its check box";
        CDialogDriver text = SheetPage(d, 0);
        EXPECT_EQ(text.Text(4101), "7.00") << "the recall with the balloon page active reached the text page";
        // Typed after the recall, so that the registered 3.5 can only come from the page and not
        // from the section's 7.
        text.Type(4101, "3.5");
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.EditAttributes(attr, shape, byValue, size), IDCANCEL);
    EXPECT_EQ(Key("PICKUP", "PickUpStrHight"), "3.500000");
    EXPECT_EQ(Key("PICKUP", "PickUpBold"), "1") << "mixed: as the section held it";
    // The section's 4 stays, not the 1 in attr.
    EXPECT_EQ(Key("PICKUP", "PickUpDecimal"), "4");
    // The section named no kind, so the recall put the default 5 in place of the 4 in attr.
    EXPECT_EQ(Key("PICKUP", "PickUpType"), "5") << "the recalled kind";
}

}  // namespace
