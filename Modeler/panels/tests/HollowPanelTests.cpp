// The angled hollow's panel: the OK rule on roundings and side angles, and the roundings shown in the display unit
// while the angles stay in degrees.
#include "panels/DlgHollow.h"
#include "PanelFixture.h"

namespace {

TEST_F(PanelTest, HollowEnablesOkForRoundingsAndAnglesUpTo45Degrees)
{
    const struct {
        const char* roundL;
        const char* roundR;
        const char* angleL;
        const char* angleR;
        bool ok;
    } cases[] = {
        {"4", "6", "0", "45", true},
        {"0", "6", "10", "10", false},     // a rounding is needed on both sides
        {"4", "0", "10", "10", false},
        {"4", "6", "45.5", "10", false},   // steeper than 45 degrees
        {"4", "6", "10", "-1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roundL << " " << c.roundR << " " << c.angleL << " " << c.angleR);
        CDlgHollow panel;
        responder.Then(1148, [&](CDialogDriver& d) {
            d.Type(4101, c.roundL);
            d.Type(4102, c.roundR);
            d.Type(4103, c.angleL);
            d.Type(4104, c.angleR);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(32707);
    }
}

TEST_F(PanelTest, HollowConvertsItsRoundingsButNotItsAngles)
{
    g_cSystemSettings.SetUnit(2);
    CDlgHollow panel;
    panel.m_dRoundL = 40;
    panel.m_dRoundR = 60;
    panel.m_dAngleL = 10;
    panel.m_dAngleR = 20;
    responder.Then(1148, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "4.00");
        EXPECT_EQ(d.Text(4104), "20.00");
        d.Type(4102, "7");
        d.Type(4103, "15");
        d.Click(4301);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32707), IDOK);
    g_cSystemSettings.SetUnit(0);
    EXPECT_DOUBLE_EQ(panel.m_dRoundL, 40);
    EXPECT_DOUBLE_EQ(panel.m_dRoundR, 70);
    EXPECT_DOUBLE_EQ(panel.m_dAngleL, 15);
    EXPECT_DOUBLE_EQ(panel.m_dAngleR, 20);
    EXPECT_EQ(panel.m_bVertexStop, 1);
}

}  // namespace
