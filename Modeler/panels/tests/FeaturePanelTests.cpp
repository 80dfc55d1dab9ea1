// The hole and shelling panels: their OK rules, the choices shown for stored values outside their groups, the
// edits the through-hole check disables, and the lengths in the display unit.
#include "DlgHole.h"
#include "DlgShelling.h"
#include "PanelFixture.h"

namespace {

TEST_F(PanelTest, ShellingNeedsAWallOfAtLeastATenthAndShowsAnUnknownModeAsTheSecond)
{
    const struct {
        const char* typed;
        bool enabled;
    } cases[] = {{"0.1", true}, {"0.09", false}, {"2", true}, {"-2", false}, {"abc", false}};
    CDlgShelling panel;
    panel.m_dThin = 2;
    panel.m_nMode = 0;
    responder.Then(1080, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5383), 1);
        EXPECT_EQ(d.Check(5381), 0);
        for (const auto& c : cases) {
            d.Type(5379, c.typed);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.typed;
        }
        d.Type(5379, "3");
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(), IDOK);
    EXPECT_EQ(panel.m_nMode, 2);
    EXPECT_DOUBLE_EQ(panel.m_dThin, 3);
}

TEST_F(PanelTest, HoleOkNeedsPenetrateOrADepthAndTheCheckDisablesBothLengths)
{
    CDlgHole panel;
    panel.m_nDirection = 7;
    responder.Then(1090, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5422), 1) << "a direction outside the group shows as the first";
        const struct {
            const char* depth;
            const char* upper;
            bool enabled;
        } cases[] = {{"10", "0", true}, {"0", "0", false}, {"10", "-1", false}, {"abc", "5", false}};
        for (const auto& c : cases) {
            d.Type(5421, c.depth);
            d.Type(5430, c.upper);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.depth << " " << c.upper;
        }
        d.Click(5425);
        EXPECT_TRUE(d.IsEnabled(IDOK)) << "through the body, whatever the depth";
        EXPECT_FALSE(d.IsEnabled(5421));
        EXPECT_FALSE(d.IsEnabled(5430));
        d.Click(5425);
        EXPECT_TRUE(d.IsEnabled(5421));
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "the typed depth counts again";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(panel.DoModalWith(), IDCANCEL);
}

TEST_F(PanelTest, HoleLengthsAreShownInTheDisplayUnitAndComeBackInMillimetres)
{
    g_cSystemSettings.SetUnit(2);   // centimetres
    CDlgHole panel;
    panel.m_dDepth = 150;
    panel.m_dUpperDepth = 20;
    panel.m_nDirection = 3;
    responder.Then(1090, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(5421), "15.00");
        EXPECT_EQ(d.Text(5430), "2.00");
        EXPECT_EQ(d.Check(5423), 1);
        d.Type(5421, "4");
        d.Click(5424);
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(), IDOK);
    EXPECT_DOUBLE_EQ(panel.m_dDepth, 40);
    EXPECT_DOUBLE_EQ(panel.m_dUpperDepth, 20);
    EXPECT_EQ(panel.m_nDirection, 4);
}

}  // namespace
