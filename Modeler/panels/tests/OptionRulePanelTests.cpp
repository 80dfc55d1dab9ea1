// The option panels of the loop-net analysis and of the view mode's details: their OK rules and the values
// they give back.
#include "panels/DlgLoopNet.h"
#include "shell/DlgPropertyPageHelper.h"
#include "PanelFixture.h"
#include "shell/SystemSettings.h"

namespace {

TEST_F(PanelTest, LoopNetTakesOneToTwentyDivisions)
{
    const struct {
        const char* number;
        bool enabled;
    } kCases[] = {{"20", true}, {"1", true}, {"21", false}, {"0", false}, {"abc", false}};
    for (const auto& c : kCases) {
        CDlgLoopNet panel;
        panel.m_nMode = 1;
        responder.Then(1010, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Check(4402), 1);
            d.Type(4101, c.number);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.number;
            d.Click(4401);
            d.End(IDOK);
        });
        ASSERT_EQ(panel.DoModal(), IDOK);
        EXPECT_EQ(panel.m_nMode, 0);
    }
}

TEST_F(PanelTest, ViewModeDetailsNeedTwoToTwentyAndAHundredthAtLeast)
{
    const struct {
        const char* count;
        const char* length;
        bool enabled;
    } kCases[] = {
        {"1", "1.00", false}, {"20", "0.01", true}, {"20", "0.009", false}, {"2", "5", true}, {"21", "5", false},
    };
    for (const auto& c : kCases) {
        CDlgPropertyPageHelper panel;
        responder.Then(1113, [&](CDialogDriver& d) {
            d.Type(5222, c.count);
            d.Type(5561, c.length);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.count << " " << c.length;
            d.Click(IDCANCEL);
        });
        panel.DoModalWith();
    }

    // The mode by its radio, the length shown with two decimals in the display unit and read back.
    g_cSystemSettings.SetUnit(1);   // 30.3 mm
    CDlgTessellation panel;
    panel.m_nMode = 4;
    panel.m_nCount = 8;
    panel.m_dLength = 75.75;
    responder.Then(1113, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4403), 1);
        EXPECT_EQ(d.Text(5222), "8");
        EXPECT_EQ(d.Text(5561), "2.50");
        d.Type(5561, "2");
        d.Click(4402);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(), IDOK);
    EXPECT_EQ(panel.m_nMode, 2);
    EXPECT_NEAR(panel.m_dLength, 60.6, 1e-9);
}

}  // namespace
