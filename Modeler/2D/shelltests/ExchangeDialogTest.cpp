// The drawing exchange dialog: the side and plan checks relabelled by the projection with their ticks kept,
// the views they stand for taken by the projection at OK, and Cancel changing nothing.
#include "2D/CDlg2DExchange.h"
#include "SettingsSheetFixture.h"

namespace {

// Both tests work on the global drawing settings, so SetUp puts the live ones aside and TearDown
// restores them. Each test starts from a default ExchangeSettings and projection method 3,
// whatever ran before it.
class ExchangeDialogTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        m_live = g_cDr2dObj.m_exchange;
        m_projection = g_cDr2dObj.m_nProjectionMethod;
        g_cDr2dObj.m_exchange = ExchangeSettings();
        g_cDr2dObj.m_nProjectionMethod = 3;
    }
    void TearDown() override
    {
        g_cDr2dObj.m_exchange = m_live;
        g_cDr2dObj.m_nProjectionMethod = m_projection;
        SettingsSheetTest::TearDown();
    }

private:
    ExchangeSettings m_live;
    int m_projection = 3;
};

TEST_F(ExchangeDialogTest, SwitchingTheProjectionKeepsTheTicks)
{
    // A reference into the global settings, so the checks after the dialog closes read what OK
    // stored there.
    ExchangeSettings& x = g_cDr2dObj.m_exchange;
    x.layLeft = 1;
    x.layRight = 0;
    x.layTop = 0;
    x.layUnder = 0;
    responder.Then(1353, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(7014), "左側面図");
        EXPECT_EQ(d.Check(7014), 1);
        // The ticked check is renamed from left view to right view, but the tick stays with the
        // control. OK therefore has to set layRight and clear layLeft, the reverse of the values
        // set above.
        d.Choose(4501, 1);
        EXPECT_EQ(d.Text(7014), "右側面図");
        EXPECT_EQ(d.Text(7013), "下面図");
        EXPECT_EQ(d.Check(7014), 1);
        d.Click(IDOK);
    });
    CDlg2DExchange dialog;
    ASSERT_EQ(dialog.DoModalWith(37604), 1);
    EXPECT_EQ(x.layRight, 1);
    EXPECT_EQ(x.layLeft, 0);
    EXPECT_EQ(g_cDr2dObj.m_nProjectionMethod, 1);
}

TEST_F(ExchangeDialogTest, CornersWithTheIsometricViewAndCancel)
{
    responder.Then(1353, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(4403));
        d.Click(7018);
        EXPECT_FALSE(d.IsEnabled(4403));
        EXPECT_EQ(d.Check(4403), 1);
        // Gives Cancel a second edit to drop besides the unticked view; layDx must still be its
        // default 1500 afterwards.
        d.Type(4101, "800");
        d.Click(IDCANCEL);
    });
    CDlg2DExchange dialog;
    EXPECT_EQ(dialog.DoModalWith(37604), 2);
    EXPECT_EQ(g_cDr2dObj.m_exchange.layIso, 1);
    EXPECT_EQ(g_cDr2dObj.m_exchange.layDx, 1500.0);
}

}  // namespace
