// The stone numbering panels: the comma check in field order, user fields without a caption withdrawn
// from the apply check boxes, the apply check boxes enabling their values, the all-on button.
#include "panels/DlgStoneNumberPanels.h"
#include "PanelFixture.h"
#include "stone/PartsList.h"

namespace {

// The fixture gives each test an empty global attribute format and restores the saved one
// afterwards. Captions and choice lists come from that global, so a test sets what it needs before
// its panel opens.
class StoneNumberPanelTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        m_saved = g_cPartsList.m_attrFormat;
        g_cPartsList.m_attrFormat = CAttributeFormat();
    }
    void TearDown() override
    {
        g_cPartsList.m_attrFormat = m_saved;
        PanelTest::TearDown();
    }
    CAttributeFormat m_saved;
};

TEST_F(StoneNumberPanelTest, CommaIsReportedForTheFirstFieldInOrder)
{
    // A user field without a caption is disabled, so both captions are set: the body one serves
    // panels 1517 and 1595, the part one serves 1596.
    g_cPartsList.m_attrFormat.m_strBodyUser2Caption = "産地";
    g_cPartsList.m_attrFormat.m_strPartUser2Caption = "産地";
    struct Case {
        UINT panel;
        int nameField;
        int laterField;
    };
    const Case cases[] = {{1517, 4501, 4504}, {1595, 4501, 4504}, {1596, 4501, 4505}};
    for (const Case& c : cases) {
        messages.Clear();
        // All three panels are built on every pass but only the one picked by the template number
        // is run. The casts give the conditional expression one common type.
        CDlgStoneNumberStart start;
        CDlgStoneNumberList list;
        CDlgStoneNumbering parts;
        CDialog& panel = c.panel == 1517 ? static_cast<CDialog&>(start)
                         : c.panel == 1595 ? static_cast<CDialog&>(list)
                                           : static_cast<CDialog&>(parts);
        responder.Then(c.panel, [c](CDialogDriver& d) {
            // The later field is filled first, so a report that followed the order of typing would
            // name the wrong field.
            d.Type(c.laterField, "x,y");
            d.Type(c.nameField, "竿,石");
            // The first OK stops at the name and leaves the panel open, the second stops at the
            // later field, and the third finds no comma and closes. That makes exactly two
            // messages for each panel.
            d.Click(IDOK);
            EXPECT_EQ(d.FocusId(), c.nameField) << c.panel;
            d.Type(c.nameField, "竿石");
            d.Click(IDOK);
            EXPECT_EQ(d.FocusId(), c.laterField) << c.panel;
            d.Type(c.laterField, "xy");
            d.Click(IDOK);
        });
        EXPECT_EQ(panel.DoModal(), IDOK) << c.panel;
        EXPECT_EQ(messages.Texts(), (std::vector<CString>{",は使用できません。", ",は使用できません。"})) << c.panel;
    }
    EXPECT_EQ(responder.Pending(), 0);
}

TEST_F(StoneNumberPanelTest, UserFieldWithoutCaptionIsWithdrawnAndAllOnLeavesItOff)
{
    // Only the first user caption is set, which leaves 4303 usable and 4304 withdrawn.
    g_cPartsList.m_attrFormat.m_strBodyUser1Caption = "産地";
    CDlgStoneNumberList panel;
    responder.Then(1595, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4001), "産地：");
        EXPECT_TRUE(d.IsEnabled(4303));
        EXPECT_EQ(d.Check(4304), 0);
        EXPECT_FALSE(d.IsEnabled(4304));
        EXPECT_FALSE(d.IsEnabled(4504));
        // Both boxes start checked, so these clicks clear them and their value fields go grey.
        d.Click(4301);
        d.Click(4303);
        EXPECT_FALSE(d.IsEnabled(4501));
        EXPECT_FALSE(d.IsEnabled(4503));
        // The all-on button has to check 4301 and 4303 again yet pass over the withdrawn 4304;
        // m_bUser2 therefore comes back as 0.
        d.Click(5139);
        EXPECT_EQ(d.Check(4301), 1);
        EXPECT_TRUE(d.IsEnabled(4501));
        EXPECT_EQ(d.Check(4303), 1);
        EXPECT_EQ(d.Check(4304), 0);
        EXPECT_FALSE(d.IsEnabled(4504));
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_bName, 1);
    EXPECT_EQ(panel.m_bUser1, 1);
    EXPECT_EQ(panel.m_bUser2, 0);
}

TEST_F(StoneNumberPanelTest, ApplyCheckBoxesEnableTheirValuesAndCarryTheFlagsOut)
{
    g_cPartsList.m_attrFormat.m_strPartUser1Caption = "等級";
    g_cPartsList.m_attrFormat.m_strPartUser2Caption = "産地";
    CDlgStoneNumbering panel;
    // A cleared flag opens the panel with 4302 off and 4101 disabled, while the number 5 must
    // still come back untouched.
    panel.m_bNumber = 0;
    panel.m_nNumber = 5;
    panel.m_strSize = "600.00×300.00×200.00";
    responder.Then(1596, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4102), "600.00×300.00×200.00");
        EXPECT_EQ(d.Check(4302), 0);
        EXPECT_FALSE(d.IsEnabled(4101));
        // Each pair is an apply check box and the control it enables. 4302 is not among them
        // because it starts cleared, and a click would turn it on.
        const struct {
            int check;
            int control;
        } pairs[] = {{4301, 4501}, {4303, 4502}, {4304, 4503}, {4306, 4504}, {4307, 4505}, {4308, 4201}};
        for (const auto& pair : pairs) {
            d.Click(pair.check);
            EXPECT_EQ(d.Check(pair.check), 0) << pair.check;
            EXPECT_FALSE(d.IsEnabled(pair.control)) << pair.check;
        }
        // Of all the boxes only this one is on again, so the flags read below have a single 1, in
        // the sixth place, for m_bUser2.
        d.Click(4307);
        EXPECT_TRUE(d.IsEnabled(4505));
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    const int flags[] = {panel.m_bName, panel.m_bNumber, panel.m_bMaterial, panel.m_bFinish,
                         panel.m_bUser1, panel.m_bUser2, panel.m_bLayer};
    EXPECT_EQ(std::vector<int>(std::begin(flags), std::end(flags)), (std::vector<int>{0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(panel.m_nNumber, 5);
}

TEST_F(StoneNumberPanelTest, BodyPanelsOfferTheBodyListsAndTheSourceButtonEndsWithFour)
{
    // The two lists differ in length and content: row 1 exists only in the body list, so getting
    // 洋型 shows which list the panel offers.
    g_cPartsList.m_attrFormat.m_bodyNames = {"和型", "洋型"};
    g_cPartsList.m_attrFormat.m_partNames = {"竿石"};
    CDlgStoneNumberStart panel;
    responder.Then(1517, [](CDialogDriver& d) {
        d.Choose(4501, 1);
        EXPECT_EQ(d.Text(4501), "洋型");
        EXPECT_FALSE(d.IsEnabled(4503));
        // This button ends the panel with its own result, and the name chosen just before is not
        // carried out: m_strName stays empty.
        d.Click(4202);
    });
    EXPECT_EQ(panel.DoModal(), IDSTONESOURCE);
    EXPECT_EQ(panel.m_strName, "");
}

}  // namespace

TEST_F(StoneNumberPanelTest, EscInAnEmptyListClosesTheListAndThePanelKeepsItsStone)
{
    CDlgStoneAttributeEdit panel;
    panel.m_strName = "シェル 1-1";
    responder.Then(1518, [](CDialogDriver& d) {
        CWnd& material = *d.Dialog().GetDlgItem(4502);
        CRect field;
        material.GetClientRect(&field);
        // The point lies 4 pixels in from the right edge at half height, which is on the drop-down
        // arrow. It is in the combo box's own client coordinates.
        const POINT arrow{field.right - 4, field.Height() / 2};
        AfxUserMouse(material, WM_LBUTTONDOWN, arrow);
        AfxUserMouse(material, WM_LBUTTONUP, arrow);
        // The messages are pumped after the click so that the list is open when Esc arrives, and
        // again after Esc so that its effect is complete before the panel is checked.
        d.Pump();
        d.Key(VK_ESCAPE);
        d.Pump();
        ASSERT_TRUE(d.Dialog().IsWindowVisible()) << "Esc closes the list, not the panel";
        // Filling every field and pressing OK shows that the panel still takes input after Esc;
        // the new name replaces the one it was opened with.
        d.Type(4501, "台石");
        d.Type(4502, "G603 白御影");
        d.Type(4503, "本磨き");
        d.Type(4101, "1");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_strName, CString("台石"));
    EXPECT_EQ(panel.m_strMaterial, CString("G603 白御影"));
    EXPECT_EQ(panel.m_strFinish, CString("本磨き"));
    EXPECT_EQ(panel.m_nNumber, 1);
}
