// The drawing generation sheet: the isometric corner buttons with the isometric view, the hidden-line
// controls with their switch, the division number's range on OK, and the "Exchange" section's recall
// (by its reading rules) and register.
#include "CSheet2DExc.h"
#include "PropertySheet.h"
#include "SettingsSheetFixture.h"
#include "SheetPage.h"

namespace {

// The sheet edits the global exchange settings directly, so each test gets a default set and the
// live one returns in TearDown, after the test's own sheet has been destroyed.
class ExchangeSheetTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        m_live = g_cDr2dObj.m_exchange;
        g_cDr2dObj.m_exchange = ExchangeSettings();
    }
    void TearDown() override
    {
        g_cDr2dObj.m_exchange = m_live;
        SettingsSheetTest::TearDown();
    }

private:
    ExchangeSettings m_live;
};

TEST_F(ExchangeSheetTest, CornerButtonsFollowTheIsometricView)
{
    responder.Then(37525, [](CDialogDriver& d) {
        // Control ids repeat from page to page (4401 is used on pages 0, 1 and 3), so page
        // controls are reached through a driver for their page, while OK, Cancel, recall and
        // register go to the sheet's own driver.
        CDialogDriver views = SheetPage(d, 0);
        EXPECT_EQ(views.Check(4403), 1);
        EXPECT_TRUE(views.IsEnabled(4401));
        views.Click(7018);
        EXPECT_FALSE(views.IsEnabled(4403));
        EXPECT_EQ(views.Check(4403), 1) << "the choice is kept";
        // The view has to be ticked again first, because the corner buttons are disabled while it
        // is off. Button 4404 then stores corner 3, just as 4403 stands for corner 2.
        views.Click(7018);
        views.Click(4404);
        views.Click(7014);
        d.Click(IDOK);
    });
    CSheet2DExc sheet(37525);
    ASSERT_EQ(sheet.EditSettings(), IDOK);
    EXPECT_EQ(g_cDr2dObj.m_exchange.layIsoMode, 3);
    EXPECT_EQ(g_cDr2dObj.m_exchange.layLeft, 1);
    EXPECT_EQ(g_cDr2dObj.m_exchange.layIso, 1);
}

TEST_F(ExchangeSheetTest, DivisionNumberAndHiddenLineSwitch)
{
    // The accepted range is 2 to 20: both limits, the value just beyond each, and a text that is
    // no number. A refused entry shows at once as a disabled OK button, before any click.
    const struct {
        const char* typed;
        bool ok;
    } cases[] = {{"1", false}, {"21", false}, {"2", true}, {"20", true}, {"x", false}};
    for (const auto& c : cases) {
        responder.Then(37525, [&](CDialogDriver& d) {
            CDialogDriver hide = SheetPage(d, 1);
            hide.Type(4101, c.typed);
            EXPECT_EQ(d.IsEnabled(IDOK) != 0, c.ok) << c.typed;
            // Cancelling every case, the accepted ones too, leaves the stored division at its
            // default, which is why the sheet opened after the loop must show 8 and not 20.
            d.Click(IDCANCEL);
        });
        CSheet2DExc sheet(37525);
        EXPECT_EQ(sheet.EditSettings(), IDCANCEL);
    }
    responder.Then(37525, [](CDialogDriver& d) {
        CDialogDriver hide = SheetPage(d, 1);
        EXPECT_EQ(hide.Text(4101), "8");
        EXPECT_EQ(hide.Check(4405), 1);
        // The kind is picked before the switch goes off, since 4301 disables these buttons. OK
        // still stores the pick: hideType becomes 0 although its controls are disabled by then.
        hide.Click(4401);
        hide.Click(4301);
        for (int id : {4401, 4405, 4101, 4302}) EXPECT_FALSE(hide.IsEnabled(id)) << id;
        d.Click(IDOK);
    });
    CSheet2DExc sheet(37525);
    ASSERT_EQ(sheet.EditSettings(), IDOK);
    EXPECT_EQ(g_cDr2dObj.m_exchange.hideMode, 0);
    EXPECT_EQ(g_cDr2dObj.m_exchange.hideType, 0);
}

TEST_F(ExchangeSheetTest, RecallByTheReadingRulesAndRegister)
{
    WriteFile("[Exchange]\nnExcHideType=7\nnExcSize=5\nnExcLayIsomode=9\nnExcLayFront=5\nnExcHideEdiv=12\n"
              "dExcLayDx=10\n");
    // Both presets make the reading rules visible: an invalid front flag must leave this 0 alone,
    // while an invalid size must replace this 2 with 0.
    g_cDr2dObj.m_exchange.layFront = 0;
    g_cDr2dObj.m_exchange.size = 2;
    responder.Then(37525, [](CDialogDriver& d) {
        d.Click(5141);
        CDialogDriver views = SheetPage(d, 0);
        EXPECT_EQ(views.Check(4403), 1) << "corner 9 reads as 2";
        EXPECT_EQ(views.Check(7015), 0) << "a front view flag of 5 keeps the value";
        CDialogDriver hide = SheetPage(d, 1);
        EXPECT_EQ(hide.Check(4401), 1) << "hidden-line kind 7 reads as 0";
        EXPECT_EQ(hide.Text(4101), "12");
        CDialogDriver other = SheetPage(d, 3);
        EXPECT_EQ(other.Check(4401), 1) << "size 5 reads as 0";
        // Changes the size after the recall, so the registered "1" can only come from the control
        // and not from the 5 in the file.
        other.Click(4402);
        d.Click(5142);
        d.Click(IDOK);
    });
    CSheet2DExc sheet(37525);
    ASSERT_EQ(sheet.EditSettings(), IDOK);
    EXPECT_EQ(g_cDr2dObj.m_exchange.size, 1);
    EXPECT_EQ(g_cDr2dObj.m_exchange.hideEdgeDivision, 12);
    EXPECT_EQ(g_cDr2dObj.m_exchange.layDx, 1500.0) << "the layout offsets are not the sheet's";
    EXPECT_EQ(Key("Exchange", "nExcSize"), "1");
    // Register writes the values as they were read, so the file's invalid 7 and 9 are replaced by
    // 0 and 2.
    EXPECT_EQ(Key("Exchange", "nExcHideType"), "0");
    EXPECT_EQ(Key("Exchange", "nExcLayIsomode"), "2");
}

}  // namespace
