// The leader style sheet: recall of the "PICKUP" section with the page's Shift-JIS switch kept, register
// of the switch as the page holds it, the tip mark and the decimals' spin.
#include "CSheet2DLea.h"
#include "PropertySheet.h"
#include "SettingsSheetFixture.h"

namespace {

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
        g_cDr2dObj.m_pickup = m_live;
        SettingsSheetTest::TearDown();
    }

private:
    tagLeaderAttr m_live;
};

TEST_F(LeaderSheetTest, RecallKeepsTheShiftJisSwitchAndRegisterWritesIt)
{
    WriteFile("[PICKUP]\nPickUpStrPitch=0.5\nPickUpStrOffset=-1\nPickUpShiftJis=0\nPickUpType=3\nPickUpArrow=6\n");
    responder.Then(37523, [](CDialogDriver& d) {
        auto& sheet = dynamic_cast<CPropertySheet&>(d.Dialog());
        d.Click(5141);
        EXPECT_EQ(d.Text(4103), "0.50");
        EXPECT_EQ(d.Text(4104), "0.00") << "a negative offset keeps the default";
        EXPECT_EQ(d.Check(4305), 1) << "the switch stays as the page holds it";
        sheet.SetActivePage(1);
        CDialogDriver page(*sheet.GetActivePage());
        EXPECT_EQ(page.Check(4404), 1);
        EXPECT_EQ(page.Text(4101), "6.00");
        page.Click(4406);
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    CSheet2DLea sheet(37523);
    EXPECT_EQ(sheet.EditCurrentSettings(), IDCANCEL);
    EXPECT_EQ(g_cDr2dObj.m_pickup.PickUpType, 5) << "Cancel leaves the live style";
    EXPECT_EQ(Key("PICKUP", "PickUpShiftJis"), "1");
    EXPECT_EQ(Key("PICKUP", "PickUpType"), "5");
    EXPECT_EQ(Key("PICKUP", "PickUpStrPitch"), "0.500000");
    EXPECT_EQ(Key("PICKUP", "PickUpDecimal"), "2");
}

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
        g_cDr2dObj.m_pickup.PickUpDecimal = 2;
        CSheet2DLea sheet(37523);
        ASSERT_EQ(sheet.EditCurrentSettings(), IDOK);
        EXPECT_EQ(g_cDr2dObj.m_pickup.PickUpDecimal, c.decimals) << c.steps;
    }
}

}  // namespace
