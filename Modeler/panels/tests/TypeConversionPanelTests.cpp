// The type conversion's panels: which targets the present kind of a face or an edge allows, the name shown,
// and the code a click gives back.
#include "Dlg31036.h"
#include "PanelFixture.h"

#include <vector>

namespace {

// The enabled buttons among the first and last id.
std::vector<int> Enabled(CDialogDriver& d, int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        if (d.IsEnabled(id)) ids.push_back(id);
    return ids;
}

TEST_F(PanelTest, FacePanelAllowsTheTargetsOfThePresentKind)
{
    struct Case {
        int type, code;
        std::vector<int> enabled;
        const char* name;
        int checked;
    };
    const Case cases[] = {
        {976, 61, {5707, 5717, 5718}, "その他の曲面", 5718},
        {160, 0, {}, "その他の曲面", 5718},   // no code: shown as the last
        {176, 11, {5707, 5711, 5712, 5713, 5715, 5716, 5717}, "Bスプライン曲面", 5716},
        {32, 2, {5708, 5712, 5715, 5717}, "球面", 5708},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CDlg31036 panel;
        panel.m_nType = c.type;
        panel.m_nCode = c.code;
        responder.Then(1129, [&](CDialogDriver& d) {
            EXPECT_EQ(Enabled(d, 5707, 5718), c.enabled);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), !c.enabled.empty());
            EXPECT_EQ(d.Text(5720), c.name);
            EXPECT_EQ(d.Check(c.checked), 1);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(panel.DoModal(), IDCANCEL);
    }

    CDlg31036 panel;
    panel.m_nType = 80;
    panel.m_nCode = 5;
    responder.Then(1129, [](CDialogDriver& d) {
        d.Click(5718);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_nCode, 61);
}

TEST_F(PanelTest, EdgePanelAllowsTheTargetsOfThePresentKind)
{
    struct Case {
        int type, code;
        std::vector<int> enabled;
        const char* name;
        int checked;
    };
    const Case cases[] = {
        {16, 1, {5700, 5702, 5703, 5704, 5705, 5706}, "直線", 5700},
        {32, 2, {5701, 5703, 5705, 5706}, "円弧", 5701},
        {1008, 63, {5700, 5701, 5702, 5703, 5704, 5705, 5706}, "その他の曲線", 5706},
        {160, 0, {}, "その他の曲線", 5706},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CDlg31036Curve panel;
        panel.m_nType = c.type;
        panel.m_nCode = c.code;
        responder.Then(1128, [&](CDialogDriver& d) {
            EXPECT_EQ(Enabled(d, 5700, 5706), c.enabled);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), !c.enabled.empty());
            EXPECT_EQ(d.Text(5719), c.name);
            EXPECT_EQ(d.Check(c.checked), 1);
            if (!c.enabled.empty()) d.Click(c.enabled.back());
            d.Click(c.enabled.empty() ? IDCANCEL : IDOK);
        });
        const INT_PTR result = panel.DoModal();
        if (!c.enabled.empty()) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(panel.m_nCode, 63);
        }
    }
}

}  // namespace
