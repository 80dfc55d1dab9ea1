// The value dialogs of the drafting commands: the angle in degrees while shown and in radians after, the zoom
// factor's OK while it is not negative, and the joining tolerance's range.
#include "CommandValueDialogs.h"
#include "SettingsSheetFixture.h"

namespace {

using CommandValueDialogsTest = SettingsSheetTest;

// 0.5235987755982988 is pi/6. It goes in as radians, is shown as 30.00 and is back in radians
// after OK, so only the conversion's rounding may differ, while the scale must return exactly.
TEST_F(CommandValueDialogsTest, ScaleAndAngleInDegreesWhileShown)
{
    responder.Then(1333, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "移動") << "the command's name";
        EXPECT_EQ(d.Text(4101), "1.00");
        EXPECT_EQ(d.Text(4102), "30.00");
        d.Click(IDOK);
    });
    CDlg2DScaleAngle dialog;
    ASSERT_EQ(dialog.Run(37587, 1.0, 0.5235987755982988), IDOK);
    EXPECT_NEAR(dialog.m_dAngle, 0.5235987755982988, 1e-12);
    EXPECT_EQ(dialog.m_dScale, 1.0);
}

// The bound is inclusive: -2 disables OK and 0 enables it again. An emptied box raises a message
// instead, the only one up to then, and the dialog still accepts 2.5 afterwards.
TEST_F(CommandValueDialogsTest, NegativeZoomFactorDisablesOk)
{
    responder.Then(1355, [&](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Type(4101, "-2");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Type(4101, "0");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Type(4101, "");
        EXPECT_EQ(messages.Texts().size(), 1u) << "an empty box is no number";
        d.Type(4101, "2.5");
        d.Click(IDOK);
    });
    CDlg2DZoomScale dialog;
    ASSERT_EQ(dialog.Run(0, 2.0), IDOK);
    EXPECT_EQ(dialog.m_dFactor, 2.5);
}

TEST_F(CommandValueDialogsTest, JoiningToleranceRange)
{
    // Both ends of the range belong to it: 1e-6 and 1.0 are taken, 1e-7 and 1.5 are not.
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"0", false}, {"1.5", false}, {"1e-7", false}, {"1e-6", true}, {"1.0", true}, {"0.5", true}};
    for (const auto& c : cases) {
        messages.Clear();
        responder.Then(1361, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4101), "0.01");
            d.Type(4101, c.typed);
            d.Click(4301);
            d.Click(IDOK);
            // An accepted value closes the dialog at OK, so nothing more may be driven. A refused
            // one leaves it open with one message, and Cancel is then needed to let Run return.
            // The click on 4301 is what turns the option from 0 into 1.
            if (c.taken) return;
            EXPECT_EQ(messages.Texts().size(), 1u) << c.typed;
            d.Click(IDCANCEL);
        });
        CDlg2DJointTolerance dialog;
        EXPECT_EQ(dialog.Run(0, 0.01, 0), c.taken ? IDOK : IDCANCEL) << c.typed;
        if (c.taken) EXPECT_EQ(dialog.m_nOption, 1);
    }
}

}  // namespace
