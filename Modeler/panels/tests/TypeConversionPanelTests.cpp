// The type conversion's panels: which targets the present kind of a face or an edge allows, the name shown,
// the radio of the proposed code, and the code a click gives back.
#include "panels/Dlg31036.h"
#include "PanelFixture.h"

#include <map>
#include <vector>

namespace {

struct Case {
    int type, code;
    std::vector<int> enabled;
    const char* name;
    int checked;
};

// The panel on template id with its target radios first to last and its name static: for each case the enabled
// targets, the name and the checked radio; the last enabled target is chosen where there is one, giving its code.
template <class Panel>
void ExpectTargets(CDialogResponder& responder, UINT id, int first, int last, int name, const std::vector<Case>& cases,
                   const std::map<int, int>& codes)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Panel panel;
        panel.m_nType = c.type;
        panel.m_nCode = c.code;
        responder.Then(id, [&](CDialogDriver& d) {
            std::vector<int> enabled;
            for (int radio = first; radio <= last; ++radio)
                if (d.IsEnabled(radio)) enabled.push_back(radio);
            EXPECT_EQ(enabled, c.enabled);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), !c.enabled.empty());
            EXPECT_EQ(d.Text(name), c.name);
            EXPECT_EQ(d.Check(c.checked), 1);
            if (!c.enabled.empty()) d.Click(c.enabled.back());
            d.Click(c.enabled.empty() ? IDCANCEL : IDOK);
        });
        const INT_PTR result = panel.DoModal();
        EXPECT_EQ(result, c.enabled.empty() ? IDCANCEL : IDOK);
        if (!c.enabled.empty()) EXPECT_EQ(panel.m_nCode, codes.at(c.enabled.back()));
    }
}

TEST_F(PanelTest, FacePanelAllowsTheTargetsOfThePresentKind)
{
    ExpectTargets<CDlg31036>(responder, 1129, 5707, 5718, 5720,
                             {
                                 {976, 61, {5707, 5717, 5718}, "その他の曲面", 5718},
                                 {160, 0, {}, "その他の曲面", 5718},   // no code: shown as the last
                                 {176, 11, {5707, 5711, 5712, 5713, 5715, 5716, 5717}, "Bスプライン曲面", 5716},
                                 {32, 2, {5708, 5712, 5715, 5717}, "球面", 5708},
                                 {112, 7, {5707, 5711, 5712, 5713, 5715, 5717}, "グレゴリー曲面", 5713},
                             },
                             {{5717, 12}, {5718, 61}});
}

TEST_F(PanelTest, EdgePanelAllowsTheTargetsOfThePresentKind)
{
    ExpectTargets<CDlg31036Curve>(responder, 1128, 5700, 5706, 5719,
                                  {
                                      {16, 1, {5700, 5702, 5703, 5704, 5705, 5706}, "直線", 5700},
                                      {32, 2, {5701, 5703, 5705, 5706}, "円弧", 5701},
                                      {1008, 63, {5700, 5701, 5702, 5703, 5704, 5705, 5706}, "その他の曲線", 5706},
                                      {160, 0, {}, "その他の曲線", 5706},
                                  },
                                  {{5706, 63}});
}

}  // namespace
