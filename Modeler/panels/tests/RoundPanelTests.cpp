// The edge round panel: labels, shown edits and radios by type and command, the OK rule, sizes kept across
// tabs, the overflow kept when untouched; the vertex round and glue option panels' choices.
#include "panels/DlgChoicePanels.h"
#include "panels/DlgEdgeRound.h"
#include "PanelFixture.h"
#include "TabCtrl.h"

namespace {

// Clicks the tab of the edge round panel as the user does.
void ClickTab(CDialogDriver& d, int index)
{
    auto* tabs = dynamic_cast<CTabCtrl*>(d.Dialog().GetDlgItem(5356));
    ASSERT_NE(tabs, nullptr);
    CRect rect;
    ASSERT_TRUE(tabs->GetItemRect(index, &rect));
    POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    tabs->ClientToScreen(&at);
    d.Dialog().ScreenToClient(&at);
    d.Mouse(WM_LBUTTONDOWN, at);
}

TEST_F(PanelTest, EdgeRoundShowsTheLabelsAndEditsOfItsTypeInTheCommandsWording)
{
    const struct {
        int command;
        int type;
        std::vector<const char*> labels;   // of the shown edits
        bool modes;                        // the mode radios enabled
        bool options;                      // the options button shown
    } cases[] = {
        {32700, 0, {"丸め値(&R)"}, true, false},
        {32701, 1, {"始点面取り値(&S)", "終点面取り値(&E)"}, true, false},
        {32703, 2, {"左側丸め値(&L)", "右側丸め値(&R)"}, false, true},
        {32704, 3, {"左側始点面取り値", "    終点面取り値", "右側始点面取り値", "    終点面取り値"}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        CDlgEdgeRound panel;
        panel.m_nType = c.type;
        responder.Then(1069, [&](CDialogDriver& d) {
            for (int i = 0; i < 4; ++i) {
                const bool shown = i < int(c.labels.size());
                EXPECT_EQ(bool(d.IsVisible(4101 + i)), shown) << i;
                EXPECT_EQ(bool(d.IsVisible(5057 + i)), shown) << i;
                if (shown) EXPECT_EQ(d.Text(5057 + i), c.labels[i]);
            }
            for (int id : {4401, 4402, 4403}) EXPECT_EQ(bool(d.IsEnabled(id)), c.modes);
            EXPECT_EQ(bool(d.IsVisible(8067)), c.options);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(c.command);
    }
}

TEST_F(PanelTest, EdgeRoundRefusesANegativeShownSizeAndKeepsTheHiddenOnesAcrossTabs)
{
    CDlgEdgeRound panel;
    panel.m_dSize[1] = -5;
    panel.m_nOverflow = 5;
    responder.Then(1069, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(IDOK)) << "type 0 shows the first size only";
        EXPECT_EQ(d.Check(4404), 1) << "an unknown overflow shows as the first";
        for (int tab : {1, 2}) {
            ClickTab(d, tab);
            EXPECT_TRUE(d.IsVisible(4102));
            EXPECT_FALSE(d.IsEnabled(IDOK)) << "tab " << tab;
        }
        d.Type(4102, "7");
        ClickTab(d, 0);
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Type(4101, "3");
        ClickTab(d, 3);
        EXPECT_EQ(d.Text(4101), "3.00");
        EXPECT_EQ(d.Text(4102), "7.00");
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(32700), IDOK);
    EXPECT_EQ(panel.m_nType, 3);
    EXPECT_DOUBLE_EQ(panel.m_dSize[0], 3);
    EXPECT_DOUBLE_EQ(panel.m_dSize[1], 7);
    EXPECT_EQ(panel.m_nOverflow, 5) << "kept while no radio is clicked";
}

TEST_F(PanelTest, EdgeRoundSizesAreShownInTheDisplayUnit)
{
    g_cSystemSettings.SetUnit(2);   // centimetres
    CDlgEdgeRound panel;
    panel.m_dSize[0] = 20;
    responder.Then(1069, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "2.00");
        d.Click(4402);
        d.Click(4406);
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(32700), IDOK);
    EXPECT_DOUBLE_EQ(panel.m_dSize[0], 20);
    EXPECT_EQ(panel.m_nMode, 3);
    EXPECT_EQ(panel.m_nOverflow, 1);
}

TEST_F(PanelTest, ChoicePanelsCheckTheStoredChoiceAndReturnTheClickedOne)
{
    const struct {
        const char* what;
        bool vertex;
        int value;    // what the owner passes
        int stored;   // the vertex choice set before the run
        int checked;  // the radio checked at opening, 0 for none
        const char* caption;
    } cases[] = {
        {"vertex round", true, 32700, 2, 4403, "頂点丸め設定"},
        {"vertex chamfer, unknown choice", true, 32701, 9, 4401, "頂点面取り設定"},
        {"glue", false, 1, 0, 4402, "接着オプション"},
        {"glue, unknown choice", false, 5, 0, 0, "接着オプション"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgVertexRound vertex;
        CDlgGlueOption glue;
        CDlgChoicePanel& panel = c.vertex ? static_cast<CDlgChoicePanel&>(vertex) : glue;
        panel.m_nChoice = c.stored;
        responder.Then(c.vertex ? 1147 : 1084, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), c.caption);
            for (int id = 4401; id <= (c.vertex ? 4404 : 4403); ++id) EXPECT_EQ(d.Check(id), id == c.checked) << id;
            if (c.vertex) EXPECT_EQ(d.Text(4401), c.value == 32700 ? "丸め値を重視" : "面取り値を重視");
            d.Click(4402);
            d.Click(IDOK);
        });
        EXPECT_EQ(panel.DoModalWith(c.value), IDOK);
        EXPECT_EQ(panel.m_nChoice, 1);
    }
}

}  // namespace

namespace {

TEST_F(PanelTest, TheLineRoundOptionsEditTheControlLine)
{
    CDlgEdgeRound panel;
    panel.m_nLineOptions[0] = 0;
    panel.m_nLineOptions[1] = 1;
    panel.m_nLineOptions[2] = 1;
    responder.Then(1069, [](CDialogDriver& d) {
        d.Click(8067);
        d.Click(IDOK);
    });
    responder.Then(1501, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(8068), 0);
        EXPECT_EQ(d.Check(4302), 1);
        EXPECT_EQ(d.Check(4402), 1);
        d.Click(8068);
        d.Click(4403);
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(32703), IDOK);
    EXPECT_EQ(panel.m_nLineOptions[0], 1);
    EXPECT_EQ(panel.m_nLineOptions[1], 1);
    EXPECT_EQ(panel.m_nLineOptions[2], 2);
}

}  // namespace
