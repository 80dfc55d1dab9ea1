// The stone-form sheet: page 1's check of the precisions and page numbers on the sheet's OK, the page-number
// start edit rewritten to the number it stands for, and the volume word in the cut-count captions, on page 2 and
// in the record, whether or not page 2 was opened; the sheet's caption.
#include "PanelFixture.h"
#include "PropertySheet.h"
#include "panels/SheetStoneForm.h"

namespace {

TEST_F(PanelTest, StoneFormPrecisionsAndPageNumbersEnableOk)
{
    const struct {
        int edit;
        const char* text;
        bool ok;
        const char* shown;
    } cases[] = {{4101, "0", false, ""},    {4101, "4", false, "4"},  {4101, "3", true, "3"},
                 {4102, "", false, ""},     {4104, "12abc", true, "12"}, {4104, "0", false, ""}};
    for (const auto& c : cases) {
        CSheetStoneForm sheet{37311};
        sheet.m_form.bPageAdd = 1;
        responder.Then(37311, [&](CDialogDriver& d) {
            EXPECT_TRUE(d.IsEnabled(IDOK));
            d.Type(c.edit, c.text);
            EXPECT_EQ(d.IsEnabled(IDOK) != 0, c.ok) << c.edit << " " << c.text;
            EXPECT_EQ(d.Text(c.edit), c.shown) << c.edit << " " << c.text;
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(sheet.RunModal(), IDCANCEL);
    }
}

// The sheet is captioned with the command's name alone, not its whole string with the tool tip and description.
TEST_F(PanelTest, StoneFormSheetIsCaptionedWithTheCommandsName)
{
    CSheetStoneForm sheet{37311};
    CString caption;
    responder.Then(37311, [&](CDialogDriver& d) {
        d.Dialog().GetWindowText(caption);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.RunModal(), IDCANCEL);
    EXPECT_EQ(caption, CString("石材様式"));
}

TEST_F(PanelTest, StoneFormPageSizeCountsOnlyWithPageNumbers)
{
    CSheetStoneForm sheet{37311};
    sheet.m_form.bPageAdd = 0;
    sheet.m_form.dPageSize = 0.0;
    responder.Then(37311, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(4407);
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Click(4408);
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.RunModal(), IDOK);
}

TEST_F(PanelTest, StoneFormVolumeWordGoesIntoTheCutCountCaptions)
{
    for (const bool openPageTwo : {false, true}) {
        CSheetStoneForm sheet{37311};
        sheet.m_form.m_aAlias = {"グループ名", "番号", "部材名称", "材質", "磨き", "切数寸法", "単位", "切数",
                                 "単位", "数量", "切数計", "単位", "", "", "", ""};
        responder.Then(37311, [&](CDialogDriver& d) {
            auto& tabs = dynamic_cast<CPropertySheet&>(d.Dialog());
            if (openPageTwo) {
                tabs.SetActivePage(1);
                tabs.SetActivePage(0);
            }
            d.Click(4412);
            if (openPageTwo) {
                ASSERT_TRUE(tabs.SetActivePage(1));
                EXPECT_EQ(d.Text(4106), "才数寸法");
                EXPECT_EQ(d.Text(4111), "才数計");
            }
            d.Click(IDOK);
        });
        ASSERT_EQ(sheet.RunModal(), IDOK);
        EXPECT_EQ(sheet.m_form.m_aAlias[5], CString("才数寸法")) << openPageTwo;
        EXPECT_EQ(sheet.m_form.m_aAlias[7], CString("才数")) << openPageTwo;
        EXPECT_EQ(sheet.m_form.m_aAlias[10], CString("才数計")) << openPageTwo;
        EXPECT_EQ(sheet.m_form.nSaisuu, 1);
    }
    EXPECT_EQ(WithVolumeWord("才数計", 0), CString("切数計"));
}

}  // namespace
