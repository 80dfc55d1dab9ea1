// The dimension style sheet: lengths shown with the display decimals and taken back as shown, the marks'
// radio groups, recall and register of the "Dimension" section on the sheet, and the stone form's record.
#include "CSheet2DDim.h"
#include "Controls.h"
#include "2D/Dr2dFontList.h"
#include "PropertySheet.h"
#include "SettingsSheetFixture.h"
#include "SheetPage.h"

namespace {

// Fixture that swaps the drawing object's global dimension settings for default ones before each
// test and puts the earlier ones back afterwards. Tests that set no live record can therefore
// count on the defaults, such as a text height of 4.0.
class DimensionSheetTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        // The copy has to be taken before the next line overwrites the settings, or TearDown would
        // put the defaults back instead.
        m_live = g_cDr2dObj.GetDimensionSettings();
        g_cDr2dObj.SetDimensionSettings(tagDimAttr());
    }
    void TearDown() override
    {
        g_cDr2dObj.SetDimensionSettings(m_live);
        SettingsSheetTest::TearDown();
    }

private:
    tagDimAttr m_live;
};

TEST_F(DimensionSheetTest, LengthsComeBackAsShown)
{
    tagDimAttr live;
    // Two decimals are shown, so 2.346 appears as 2.35. OK reads the text and not the stored
    // number, so accepting the untouched sheet already changes the height to 2.35.
    live.StrHeight = 2.346;
    g_cDr2dObj.SetDimensionSettings(live);
    // The handler is registered before the sheet opens, because EditCurrentSettings returns only
    // once a button has closed it.
    responder.Then(37522, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "寸法設定");
        EXPECT_EQ(d.Text(4101), "2.35");
        EXPECT_EQ(d.Text(4105), "2");
        d.Click(IDOK);
    });
    CSheet2DDim sheet(37522);
    ASSERT_EQ(sheet.EditCurrentSettings(), IDOK);
    EXPECT_DOUBLE_EQ(g_cDr2dObj.GetDimensionSettings().StrHeight, 2.35);
}

TEST_F(DimensionSheetTest, ValueDecimalsRunFromZeroToSix)
{
    // One value above the range, one below it and one that is no number. Each must give exactly
    // one message and leave the sheet open, since the same handler goes on working in it.
    for (const char* typed : {"7", "-1", "x"}) {
        messages.Clear();
        responder.Then(37522, [&](CDialogDriver& d) {
            d.Type(4105, typed);
            d.Click(IDOK);
            EXPECT_EQ(messages.Texts().size(), 1u) << typed;
            // The spin button ends at the upper limit of 6 whichever refused text stood in the
            // field, and the second OK then passes.
            d.Spin(4802, 9);
            EXPECT_EQ(d.Text(4105), "6");
            d.Click(IDOK);
        });
        CSheet2DDim sheet(37522);
        ASSERT_EQ(sheet.EditCurrentSettings(), IDOK);
        EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().ColPoint, 6);
    }
}

TEST_F(DimensionSheetTest, MarkKinds)
{
    const struct {
        int start;
        int click;
        int startAfter;
        // The start buttons 4401 to 4408 stand for the values 0 to 7, so 4403 gives 2. A stored 9
        // has no button: none is checked, and OK without a click keeps the 9. 4416 changes only
        // the end mark, from the default 5 to 7, and 4424 belongs to neither mark.
        int endAfter;
    } cases[] = {{9, 0, 9, 5}, {9, 4403, 2, 5}, {5, 4416, 5, 7}, {0, 4424, 0, 5}};
    for (const auto& c : cases) {
        tagDimAttr live;
        live.StartMarkType = c.start;
        g_cDr2dObj.SetDimensionSettings(live);
        responder.Then(37522, [&](CDialogDriver& d) {
            // The mark buttons are driven through page 1, while OK is clicked on the sheet itself.
            CDialogDriver page = SheetPage(d, 1);
            for (int id = 4401; id <= 4408; ++id)
                EXPECT_EQ(page.Check(id), id - 4401 == c.start ? 1 : 0) << c.start;
            if (c.click) page.Click(c.click);
            d.Click(IDOK);
        });
        CSheet2DDim sheet(37522);
        ASSERT_EQ(sheet.EditCurrentSettings(), IDOK);
        EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().StartMarkType, c.startAfter);
        EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().EndMarkType, c.endAfter);
    }
}

TEST_F(DimensionSheetTest, RecallThenCancelAndRegister)
{
    // The zero height and the ShiftJis of 2 are values the recall must not take over, while
    // ColPoint=3 is valid. One bad key does not stop the others from being read.
    WriteFile("[Dimension]\nStrHeight=0\nStrPitch=0\nTopDistance=0\nShiftJis=2\nColPoint=3\nLegDistance=5\n");
    tagDimAttr live;
    // Differs from both the file and the default, so the 4.00 seen after the recall can only be
    // the default and not the live height.
    live.StrHeight = 7.0;
    live.ColPoint = 1;
    g_cDr2dObj.SetDimensionSettings(live);
    responder.Then(37522, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsVisible(5141));
        EXPECT_TRUE(d.IsVisible(4001));
        d.Click(5141);
        EXPECT_EQ(d.Text(4101), "4.00") << "a height of 0 keeps the default";
        EXPECT_EQ(d.Text(4105), "3");
        EXPECT_EQ(d.Check(4305), 1) << "ShiftJis 2 keeps 1";
        d.Click(IDCANCEL);
    });
    CSheet2DDim sheet(37522);
    EXPECT_EQ(sheet.EditCurrentSettings(), IDCANCEL);
    // Recall fills only the sheet. After Cancel the live record still holds 7.0 and 1, not the
    // recalled 4.00 and 3.
    EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().StrHeight, 7.0);
    EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().ColPoint, 1);

    responder.Then(37522, [](CDialogDriver& d) {
        d.Type(4101, "4");
        // Register writes the sheet's values to the section at once, so the Cancel that follows
        // does not take them back.
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    CSheet2DDim again(37522);
    EXPECT_EQ(again.EditCurrentSettings(), IDCANCEL);
    // The file gets six decimals whatever the sheet displays: the typed "4" is stored as 4.000000.
    // ColPoint comes from the live record shown on the sheet and replaces the 3 written above.
    EXPECT_EQ(Key("Dimension", "StrHeight"), "4.000000");
    EXPECT_EQ(Key("Dimension", "ColPoint"), "1");
    EXPECT_EQ(Key("Dimension", "Font"), "ＭＳ 明朝");
    EXPECT_EQ(Key("Dimension", "ParentChild"), "0");
    EXPECT_EQ(Key("Dimension", "Check"), "-");
    EXPECT_EQ(Key("Dimension", "AttrValid"), "-");
}

TEST_F(DimensionSheetTest, StoneFormRecordWithoutRecallAndRegister)
{
    tagDimAttr stone;
    stone.StrHeight = 5.0;
    stone.AttrValid = 0;
    responder.Then(37522, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(5141));
        EXPECT_FALSE(d.IsVisible(5142));
        EXPECT_FALSE(d.IsVisible(4001));
        EXPECT_EQ(d.Text(4101), "5.00");
        d.Type(4101, "6");
        d.Click(IDOK);
    });
    CSheet2DDim sheet(37522);
    // The mode is set before the sheet opens. With it the recall and register buttons and control
    // 4001 are hidden.
    sheet.m_nStoneFormMode = 1;
    ASSERT_EQ(sheet.EditSettings(stone), IDOK);
    EXPECT_EQ(stone.StrHeight, 6.0);
    EXPECT_EQ(stone.AttrValid, 0) << "the validity flag is no field of the sheet";
    // EditSettings writes to the record it was given. The typed 6 reaches only the stone's record,
    // and the live height stays at the default that SetUp put there.
    EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().StrHeight, 4.0);
}

TEST_F(DimensionSheetTest, FontListEndsWithTheStrokeFont)
{
    for (const bool shiftJis : {true, false}) {
        const std::vector<CString> faces = Dr2dFontFaces(shiftJis);
        ASSERT_FALSE(faces.empty());
        EXPECT_EQ(faces.back(), kStrokeFontFace);
        // Windows lists the vertical variants of East Asian fonts under names that begin with '@';
        // the list must leave them out.
        for (const CString& face : faces) EXPECT_NE(face[0], '@') << face;
    }
    tagDimAttr live;
    live.Font = kStrokeFontFace;
    g_cDr2dObj.SetDimensionSettings(live);
    responder.Then(37522, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4501), kStrokeFontFace);
        // Unchecks ShiftJis, which is on by default, and so switches to the other font list. The
        // stroke font ends both lists, so the choice can survive the switch.
        d.Click(4305);
        EXPECT_EQ(d.Text(4501), kStrokeFontFace) << "the face stays chosen in the other list";
        d.Click(IDOK);
    });
    CSheet2DDim sheet(37522);
    ASSERT_EQ(sheet.EditCurrentSettings(), IDOK);
    EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().ShiftJis, 0);
    EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().Font, kStrokeFontFace);
}

}  // namespace
