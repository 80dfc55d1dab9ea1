// What the panels share: numbers shown with the precisions and read with atof, lengths in the display
// unit, captions cut at their newline, the stone-attribute panel's checks and source button, and the
// layer selection's current row.
#include "panels/DlgInputValue.h"
#include "shell/DlgSelectLayer.h"
#include "panels/DlgSolidPanels.h"
#include "panels/DlgStoneAttributeEdit.h"
#include "PanelFixture.h"
#include "shell/PanelSupport.h"
#include "Resources.h"

namespace {

// Texts for the value panel test below, registered during static initialisation and so ready
// before a test runs. 65001 serves as the caption, which is cut at the newline, and 65002 as a
// label, which is not.
const AfxStringTableRegistration s_strings("KORVEN", {
    {65001, "名前の変更\n名前を変える"},
    {65002, "一行目\n二行目"},
});

TEST(PanelNumbers, TypedTextReadsAsAtofDoes)
{
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that does not fit, so "1.5mm" gives 1.5. Text with no
    // leading number gives 0 and not an error.
    const Case cases[] = {{"", 0.0}, {"1.5mm", 1.5}, {"abc", 0.0}, {"-", 0.0}, {" 2.25", 2.25}, {"1e2", 100.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadDouble(c.text), c.value) << c.text;
    // The fraction is cut off, not rounded: 12.9 gives 12.
    EXPECT_EQ(ReadInt("12.9"), 12);
    EXPECT_EQ(ReadInt("x"), 0);
}

TEST_F(PanelTest, DisplayUnitsConvertLengthsButNotTinyOnes)
{
    struct Case {
        int unit;
        double millimetres;
        double shown;
    };
    // Unit 2 divides by 10 and unit 1 by 30.3, while unit 0 leaves millimetres as they are. The
    // third case would be divided by 10 too, but a length that small is left alone.
    const Case cases[] = {{2, 100.0, 10.0}, {1, 30.3, 1.0}, {2, 0.0000005, 0.0000005}, {0, 100.0, 100.0}};
    for (const Case& c : cases) {
        g_cSystemSettings.SetUnit(c.unit);
        double value = c.millimetres;
        ToDisplayUnit(value);
        EXPECT_DOUBLE_EQ(value, c.shown) << c.unit << " " << c.millimetres;
    }
}

TEST_F(PanelTest, ValuePanelShowsTheDisplayUnitAndCutsItsCaption)
{
    g_cSystemSettings.SetUnit(2);
    CDlgInputValue panel;
    // Goes in as millimetres: 100 is shown as 10.00 centimetres, and the typed 12.5 comes back as
    // 125.
    double value = 100.0;
    responder.Then(1047, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "名前の変更");
        EXPECT_EQ(d.Text(5057), "一行目\n二行目");   // a label is shown whole
        EXPECT_EQ(d.Text(4101), "10.00");
        d.Type(4101, "12.5");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(65001, 65002, value), IDOK);
    EXPECT_DOUBLE_EQ(value, 125.0);
}

TEST_F(PanelTest, StoneAttributeCommaReportsTheFirstFieldInOrder)
{
    CDlgStoneAttributeEdit panel;
    responder.Then(1518, [&](CDialogDriver& d) {
        // Both fields hold a comma, yet one message appears and the focus goes to the earlier
        // field. The panel stays open, so the corrected texts can be accepted by the second OK.
        d.Type(4503, "本磨き,");
        d.Type(4505, "a,b");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), 4503);
        d.Type(4503, "本磨き");
        d.Type(4505, "ab");
        d.Type(4101, "12");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(messages.Texts(), std::vector<CString>{",は使用できません。"});
    EXPECT_EQ(panel.m_strFinish, "本磨き");
    EXPECT_EQ(panel.m_nNumber, 12);
}

TEST_F(PanelTest, StoneAttributeUserFieldsWithoutCaptionAreDisabledAndSourceButtonCanHide)
{
    CDlgStoneAttributeEdit panel;
    panel.m_bShowSource = 0;
    responder.Then(1518, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(4504));
        EXPECT_FALSE(d.IsVisible(4202));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(panel.DoModal(), IDCANCEL);
}

TEST_F(PanelTest, SourceButtonEndsTheCallingPanelWithThreeAndCopiesNothing)
{
    CDlgSphere panel;
    CShape512A sphere;
    sphere.radius = 5.0;
    CStoneAttr own;
    own.m_strName = "竿石";
    int ownLayer = 1;
    int changed = 0;
    // The steps are queued in the order the panels open: the click on 5363 in the sphere panel
    // brings up the attribute panel.
    responder
        .Then(1052,
              [](CDialogDriver& d) {
                  d.Click(5363);
                  EXPECT_EQ(d.Dialog().m_hWnd != nullptr, true);
              })
        .Then(1518, [](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4501), "竿石");
            d.Type(4501, "台石");
            d.Click(4202);
        });
    // The result 3 is neither IDOK nor IDCANCEL, so the caller can tell the source button apart.
    // The name typed in the attribute panel is dropped and own keeps its first one.
    EXPECT_EQ(panel.DoModalWith(32503, 0, sphere, own, ownLayer, CStoneAttr(), 0, 0, changed), 3);
    EXPECT_EQ(own.m_strName, "竿石");
    EXPECT_EQ(changed, 0);
}

TEST_F(PanelTest, LayerSelectionSelectsTheCurrentLayersRowAndFollowsTheFocus)
{
    CDlgSelectLayer panel;
    // The numbers have gaps so that a layer's number and its row differ: layer 3 sits in row 1 and
    // layer 7 in row 2.
    for (int number : {0, 3, 7}) {
        CLayer layer;
        layer.number = number;
        layer.name = FormatString("レイヤー%d", number);
        panel.m_layers.AddCopy(layer);
    }
    panel.m_layers.current = 3;
    responder.Then(1132, [&](CDialogDriver& d) {
        EXPECT_EQ(panel.m_list.GetNextItem(-1, LVNI_SELECTED), 1);
        EXPECT_EQ(panel.m_list.GetItemText(1, 2), "レイヤー3");
        // Row 2 takes both the selection and the focus. OK then stores that row's layer number, 7,
        // as current, not its index.
        panel.m_list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        d.Click(5363);   // the layer sheet cancelled: nothing added
        EXPECT_EQ(panel.m_list.GetItemCount(), 3);
        d.Click(IDOK);
    });
    // Queued before DoModal, so it is waiting when the click on 5363 opens the layer sheet.
    responder.Then(0, [](CDialogDriver& sheet) { sheet.Click(IDCANCEL); });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_layers.current, 7);
    EXPECT_EQ(panel.m_layers.GetCount(), 3);
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
