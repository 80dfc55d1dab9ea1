// The text attribute dialog: the angle box with vertical writing and with the angle picked on the drawing,
// the text settings' recall by their reading rules and register, and the live settings on OK only.
#include "CDlg2DTextAttr.h"
#include "SettingsSheetFixture.h"

namespace {

class TextAttrDialogTest : public SettingsSheetTest {
protected:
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
        g_cDr2dObj.m_text.angle = 0.5235987755982988;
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
        EXPECT_NEAR(g_cDr2dObj.m_text.angle, std::atof(c.angle) * 0.017453292519943295, 1e-9) << c.font;
    }
}

TEST_F(TextAttrDialogTest, AnglePickedOnTheDrawing)
{
    responder.Then(1329, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(4104));
        d.Click(4401);
        EXPECT_FALSE(d.IsEnabled(4104));
        d.Click(IDOK);
    });
    CDlg2DTextAttr dialog;
    ASSERT_EQ(dialog.EditCurrentSettings(), IDOK);
    EXPECT_EQ(g_cDr2dObj.m_text.angleFlag, 1);
}

TEST_F(TextAttrDialogTest, RecallAndRegister)
{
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
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    CDlg2DTextAttr dialog;
    EXPECT_EQ(dialog.EditCurrentSettings(), IDCANCEL);
    EXPECT_EQ(g_cDr2dObj.m_text.height, 4.0) << "Cancel leaves the live settings";
    EXPECT_EQ(Key("StringFont", "StrWidth"), "2.500000");
    EXPECT_EQ(Key("StringFont", "Bold"), "1");
    EXPECT_EQ(Key("StringAngleInfo", "StringAngle"), "30.000000");
}

}  // namespace
