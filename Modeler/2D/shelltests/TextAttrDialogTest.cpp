// The text attribute dialog: the angle box with vertical writing and with the angle picked on the drawing,
// the text settings' recall by their reading rules and register, and the live settings on OK only. The change
// dialog of picked texts: what differs shown unapplied or mixed, and kept as each text has it.
#include "2D/CDR2D_Text.h"
#include "CDlg2DTextAttr.h"
#include "CDlg2DTextAttrChange.h"
#include "SettingsSheetFixture.h"

#include <memory>
#include <vector>

namespace {

class TextAttrDialogTest : public SettingsSheetTest {
protected:
    // The dialog works on the global text settings, so they are saved and replaced by the
    // defaults. The tests count on those defaults, such as the height of 4.0.
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        m_live = g_cDr2dObj.m_text;
        g_cDr2dObj.m_text = TextSettings();
    }
    void TearDown() override
    {
        g_cDr2dObj.m_text = m_live;
        SettingsSheetTest::TearDown();
    }

private:
    TextSettings m_live;
};

TEST_F(TextAttrDialogTest, VerticalWritingTurnsTheAngle)
{
    const struct {
        const char* font;
        bool clickVertical;
        const char* angle;
    } cases[] = {{"ＭＳ 明朝", true, "-90.00"}, {"@ＭＳ 明朝", false, "-90.00"}, {"ＭＳ 明朝", false, "0.00"}};
    for (const auto& c : cases) {
        g_cDr2dObj.m_text = TextSettings();
        g_cDr2dObj.m_text.font = c.font;
        // 30 degrees. The settings hold radians while the box shows degrees.
        g_cDr2dObj.m_text.angle = 0.5235987755982988;
        // The steps are handed over before the dialog opens, since the call that opens it returns
        // only when the dialog is closed.
        responder.Then(1329, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4104), "30.00");
            if (c.clickVertical) {
                d.Click(4301);
            } else {
                d.Click(4301);
                d.Click(4301);
            }
            EXPECT_EQ(d.Text(4104), c.angle) << c.font;
            d.Click(IDOK);
        });
        CDlg2DTextAttr dialog;
        ASSERT_EQ(dialog.EditCurrentSettings(), IDOK);
        // The expected text is turned into radians, -90.00 into about -1.5708. The small tolerance
        // covers the rounding of that product.
        EXPECT_NEAR(g_cDr2dObj.m_text.angle, std::atof(c.angle) * 0.017453292519943295, 1e-9) << c.font;
    }
}

// Shown rounded, a value the user left alone comes back as it was: only what was typed changes.
TEST_F(TextAttrDialogTest, ValuesLeftAsShownKeepTheirExactFigures)
{
    const double angle = 12.3456 * 0.017453292519943295;
    g_cDr2dObj.m_text.angle = angle;
    g_cDr2dObj.m_text.height = 3.175;
    g_cDr2dObj.m_text.width = 2.5;
    responder.Then(1329, [](CDialogDriver& d) {
        // The nearest double to 3.175 lies just below it, so two decimals give 3.17 and not 3.18.
        EXPECT_EQ(d.Text(4101), "3.17");
        EXPECT_EQ(d.Text(4104), "12.35");
        d.Type(4102, "3");
        d.Click(IDOK);
    });
    CDlg2DTextAttr dialog;
    ASSERT_EQ(dialog.EditCurrentSettings(), IDOK);
    // Compared exactly on purpose: reading the boxes back would give 12.35 degrees and a height of
    // 3.17.
    EXPECT_EQ(g_cDr2dObj.m_text.angle, angle);
    EXPECT_EQ(g_cDr2dObj.m_text.height, 3.175);
    EXPECT_EQ(g_cDr2dObj.m_text.width, 3.0);
}

TEST_F(TextAttrDialogTest, AnglePickedOnTheDrawing)
{
    responder.Then(1329, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(4104));
        d.Click(4401);
        // Once the angle is to be picked on the drawing, the box for typing it is closed, and OK
        // stores the choice as angleFlag 1.
        EXPECT_FALSE(d.IsEnabled(4104));
        d.Click(IDOK);
    });
    CDlg2DTextAttr dialog;
    ASSERT_EQ(dialog.EditCurrentSettings(), IDOK);
    EXPECT_EQ(g_cDr2dObj.m_text.angleFlag, 1);
}

TEST_F(TextAttrDialogTest, RecallAndRegister)
{
    // The zeros and the 3 are chosen for their reading rules: a pitch or angle of 0 leaves the
    // shown value alone, and a StrShiftJis of 3 simply checks its box.
    WriteFile("[StringFont]\nStrHeight=5\nStrPitch=0\nBold=1\nStrShiftJis=3\n[StringAngleInfo]\nStringAngle=0\n");
    g_cDr2dObj.m_text.angle = 0.5235987755982988;
    g_cDr2dObj.m_text.pitch = 0.5;
    responder.Then(1329, [](CDialogDriver& d) {
        d.Click(5141);
        EXPECT_EQ(d.Text(4101), "5.00");
        EXPECT_EQ(d.Text(4103), "0.50") << "a pitch of 0 recalls nothing";
        EXPECT_EQ(d.Text(4104), "30.00") << "an angle of 0 recalls nothing";
        EXPECT_EQ(d.Check(4302), 1);
        EXPECT_EQ(d.Check(4304), 1);
        d.Type(4102, "2.5");
        // Registering writes to the file at once, so the Cancel that follows does not take it
        // back.
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    CDlg2DTextAttr dialog;
    EXPECT_EQ(dialog.EditCurrentSettings(), IDCANCEL);
    EXPECT_EQ(g_cDr2dObj.m_text.height, 4.0) << "Cancel leaves the live settings";
    EXPECT_EQ(Key("StringFont", "StrWidth"), "2.500000");
    EXPECT_EQ(Key("StringFont", "Bold"), "1");
    // The file holds the angle in degrees with six decimals, although the live value of 0.5236 is
    // in radians.
    EXPECT_EQ(Key("StringAngleInfo", "StringAngle"), "30.000000");
}

// Texts at a drawing scale of 2: sizes held twice their paper size.
struct PickedTexts {
    // Owns the texts, while the second vector lends plain pointers to the dialog. Growing this
    // vector moves the owners and not the texts, so those pointers stay valid.
    std::vector<std::unique_ptr<CDR2D_Text>> owned;
    std::vector<CDR2D_Text*> texts;
    void Add(double height, int bold, const char* font = "ＭＳ 明朝")
    {
        auto text = std::make_unique<CDR2D_Text>();
        const Geo2dPoint origin {10.0 * double(owned.size()), 0.0, 0.0};
        // The height is given as paper size and doubled, so 3.0 is held as 6.0. The width of 4.0
        // is already the held size and shows as 2.00.
        text->Set("石", height * 2, 4.0, 0.0, 0.0, 0, bold, 0, &origin, font);
        texts.push_back(text.get());
        owned.push_back(std::move(text));
    }
};

TEST_F(TextAttrDialogTest, DifferingTextsOpenUnappliedOrMixedAndKeepTheirOwn)
{
    PickedTexts picked;
    picked.Add(3.0, 0);
    picked.Add(3.5, 1, "ＭＳ ゴシック");
    CDlg2DTextAttrChange dialog;
    // The second argument is the drawing scale. Held sizes are divided by it for display, and
    // ApplyTo gets the same scale to multiply them back.
    dialog.FillFromTexts(picked.texts, 2.0);
    responder.Then(1368, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "4.00") << "the text settings' height";
        EXPECT_EQ(d.Check(4301), 0);
        EXPECT_FALSE(d.IsEnabled(4101));
        EXPECT_EQ(d.Text(4102), "2.00") << "a common width";
        EXPECT_TRUE(d.IsEnabled(4102));
        EXPECT_EQ(d.Check(4305), 0) << "fonts differ";
        EXPECT_EQ(d.Check(4307), 2) << "bold mixed";
        // The width is the only thing changed. Typed as 3, it is held as 6.0 in the texts, while
        // heights, bold and fonts must come out as they went in.
        d.Type(4102, "3");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    for (CDR2D_Text* pText : picked.texts) dialog.ApplyTo(*pText, 2.0);
    EXPECT_DOUBLE_EQ(picked.texts[0]->GetCharHeight(), 6.0);
    EXPECT_DOUBLE_EQ(picked.texts[1]->GetCharHeight(), 7.0);
    EXPECT_DOUBLE_EQ(picked.texts[1]->GetCharWidth(), 6.0) << "the width applied at the drawing scale";
    EXPECT_EQ(picked.texts[0]->IsBold(), 0);
    EXPECT_EQ(picked.texts[1]->IsBold(), 1);
    EXPECT_EQ(picked.texts[1]->GetFontName(), "ＭＳ ゴシック");
}

TEST_F(TextAttrDialogTest, TheSampleButtonCancelsWithReselect)
{
    PickedTexts picked;
    picked.Add(3.0, 0);
    CDlg2DTextAttrChange dialog;
    dialog.FillFromTexts(picked.texts, 2.0);
    responder.Then(1368, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "3.00");
        d.Click(5309);
    });
    // The button closes the dialog with the same result as Cancel, so a caller has to look at
    // m_bReselect to tell the two apart.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_bReselect, 1);
}

TEST_F(TextAttrDialogTest, ChangeDialogRegisterKeepsMixedSwitchesAsTheSectionHolds)
{
    WriteFile("[StringFont]\nBold=1\nItalic=0\n[StringAngleInfo]\nStringAngle=0\nStringAngleFlag=1\n");
    PickedTexts picked;
    picked.Add(3.0, 0);
    // The two texts differ in bold alone, which makes that switch mixed when the dialog is filled.
    picked.Add(3.0, 1);
    CDlg2DTextAttrChange dialog;
    dialog.FillFromTexts(picked.texts, 2.0);
    // This member is in degrees, unlike the angle of the text settings: it shows as 15.00 and is
    // registered as 15.000000.
    dialog.m_dAngle = 15.0;
    responder.Then(1368, [](CDialogDriver& d) {
        d.Click(5141);
        EXPECT_EQ(d.Text(4104), "15.00") << "an angle of 0 recalls nothing";
        EXPECT_EQ(d.Check(4307), 1) << "recalled";
        // Clicks until the box shows its third state. A box with three states needs no more than
        // two clicks for that, and the limit keeps a failure from looping forever.
        for (int i = 0; i < 3 && d.Check(4307) != 2; ++i) d.Click(4307);
        ASSERT_EQ(d.Check(4307), 2);
        d.Type(4101, "5");
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Key("StringFont", "StrHeight"), "5.000000");
    // The box is mixed at the moment of registering, so the key is left alone, while the typed
    // height of 5 is written beside it.
    EXPECT_EQ(Key("StringFont", "Bold"), "1") << "mixed: as the section held it";
    EXPECT_EQ(Key("StringAngleInfo", "StringAngleFlag"), "1");
    EXPECT_EQ(Key("StringAngleInfo", "StringAngle"), "15.000000");
}

}  // namespace
