// The radius hollow's panel: the OK rule by type, each type's own radii and labels, the vertex stop check for one
// radius only, and the radii in the display unit.
#include "panels/DlgHollowRadius.h"
#include "PanelFixture.h"

namespace {

// Type 0 needs its one radius above 0, type 1 needs both of its radii above 0.
TEST_F(PanelTest, HollowRadiusEnablesOkByTheRadiiOfItsType)
{
    const struct {
        int type;
        const char* first;
        const char* second;
        bool ok;
    } cases[] = {
        {0, "5", "", true},
        {0, "0", "", false},
        {1, "5", "0", false},
        {1, "0", "5", false},
        {1, "5", "6", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.first << " " << c.second);
        CDlgHollowRadius panel;
        responder.Then(1567, [&](CDialogDriver& d) {
            // The type is chosen before typing, because a change of type puts that type's own
            // radii into the edits.
            d.Click(4401 + c.type);
            d.Type(4101, c.first);
            if (c.type == 1) d.Type(4102, c.second);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(32709, 20040, 0, 0, 0, 0);
    }
}

// Edit 4101 serves both types: it shows m_dRadius for type 0 and m_dRadL for type 1.
TEST_F(PanelTest, HollowRadiusKeepsEachTypesRadiiInTheDisplayUnit)
{
    g_cSystemSettings.SetUnit(2);
    CDlgHollowRadius panel;
    responder.Then(1567, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "しゃくり(半径)");
        EXPECT_EQ(d.Text(4101), "4.00");
        EXPECT_TRUE(d.IsVisible(4301));
        EXPECT_FALSE(d.IsVisible(4102));
        d.Click(4402);
        EXPECT_EQ(d.Text(4101), "1.00");
        EXPECT_EQ(d.Text(4102), "2.00");
        EXPECT_FALSE(d.IsVisible(4301));
        EXPECT_FALSE(d.IsVisible(5057));
        d.Type(4102, "3");
        d.Click(IDOK);
    });
    // After the two ids come the type, the left and right radii and the single radius, in
    // millimetres; 40 is therefore shown first, as 4.00.
    ASSERT_EQ(panel.DoModalWith(32709, 20040, 0, 10, 20, 40), IDOK);
    g_cSystemSettings.SetUnit(0);
    EXPECT_EQ(panel.m_nType, 1);
    EXPECT_DOUBLE_EQ(panel.m_dRadL, 10);
    EXPECT_DOUBLE_EQ(panel.m_dRadR, 30);
    // Edit 4101 held 1.00 when OK was pressed, so the 40 survives just because OK writes the radii
    // of the chosen type alone.
    EXPECT_DOUBLE_EQ(panel.m_dRadius, 40);
}

}  // namespace
