// The circle and arc input: the centre relative to the view's origin, the smallest radius, and the angles
// shown in degrees and refused only when they meet.
#include "2D/CDR2D_DisplayList.h"
#include "CurveInputDialogs.h"
#include "SettingsSheetFixture.h"

namespace {

using CurveInputDialogsTest = SettingsSheetTest;

TEST_F(CurveInputDialogsTest, CentreRelativeToTheViewOrigin)
{
    CDR2D_DisplayList view;
    view.SetGridOrigin(100.0, 50.0);
    responder.Then(1326, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "円");
        EXPECT_EQ(d.Text(4101), "10.00");
        EXPECT_EQ(d.Text(4102), "10.00");
        d.Click(IDOK);
    });
    CDlg2DCircle dialog;
    ASSERT_EQ(dialog.DoModalWith(37563, CDR2D_DisplayPoint(110.0, 60.0), 5.0, &view), IDOK);
    EXPECT_EQ(dialog.m_dCentreX, 110.0);
    EXPECT_EQ(dialog.m_dCentreY, 60.0);
}

// A snapped centre and a measured radius are shown rounded: left as shown they come back exact, so the circle
// meets the point it was snapped to; what is typed is taken as typed.
TEST_F(CurveInputDialogsTest, FieldsLeftAsShownKeepTheirExactValues)
{
    const struct {
        const char* typedRadius;   // nothing typed when empty
        double centreX, radius;
    } cases[] = {{"", 33.333333, 7.123456}, {"7.1", 33.333333, 7.1}};
    for (const auto& c : cases) {
        responder.Then(1326, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4101), "33.33");
            EXPECT_EQ(d.Text(4103), "7.12");
            if (*c.typedRadius) d.Type(4103, c.typedRadius);
            d.Click(IDOK);
        });
        CDlg2DCircle dialog;
        ASSERT_EQ(dialog.DoModalWith(37563, CDR2D_DisplayPoint(33.333333, 20.0), 7.123456, nullptr), IDOK);
        EXPECT_EQ(dialog.m_dCentreX, c.centreX) << c.typedRadius;
        EXPECT_EQ(dialog.m_dRadius, c.radius) << c.typedRadius;
    }
}

TEST_F(CurveInputDialogsTest, RadiusAndAnglesTaken)
{
    const struct {
        const char* radius;
        const char* start;
        const char* end;
        bool taken;
    } cases[] = {{"0.0000005", "0", "90", false}, {"0.000001", "0", "90", true}, {"-1", "0", "90", false},
                 {"5", "0", "360", true},          {"5", "30", "30", false},     {"5", "350", "10", true}};
    for (const auto& c : cases) {
        responder.Then(1327, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4104), "30.00");
            d.Type(4103, c.radius);
            d.Type(4104, c.start);
            d.Type(4105, c.end);
            d.Click(IDOK);
            if (!c.taken) d.Click(IDCANCEL);
        });
        CDlg2DArc dialog;
        const int result =
            dialog.DoModalWith(0, CDR2D_DisplayPoint(), 5.0, 0.5235987755982988, 1.0, nullptr);
        EXPECT_EQ(result, c.taken ? IDOK : IDCANCEL) << c.radius << " " << c.start << " " << c.end;
        if (c.taken) {
            EXPECT_NEAR(dialog.m_dEndAngle, std::atof(c.end) * 0.017453292519943295, 1e-12);
        }
    }
    EXPECT_TRUE(messages.Texts().empty()) << "refused silently";
}

}  // namespace
