// The distance dialog: lengths in the input unit and the direction in degrees.
#include "CDlg2DDistance.h"
#include "SettingsSheetFixture.h"

namespace {

using DistanceDialogTest = SettingsSheetTest;

TEST_F(DistanceDialogTest, LengthsInTheInputUnitAndTheDirection)
{
    const struct {
        int unit;
        Geo2dPoint second;
        const char* distance;
        const char* angle;
        const char* dy;
    } cases[] = {{0, {30, 40, 0}, "：50.00", "：53.13", "：40.00"},
                 {2, {30, 40, 0}, "：5.00", "：53.13", "：4.00"},
                 {0, {0, -10, 0}, "：10.00", "：270.00", "：-10.00"}};
    for (const auto& c : cases) {
        g_cDr2dObj.SetInputUnit(c.unit);
        responder.Then(1342, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(7023), c.distance) << c.unit;
            EXPECT_EQ(d.Text(7024), c.angle) << c.unit;
            EXPECT_EQ(d.Text(7026), c.dy) << c.unit;
            d.Click(IDOK);
        });
        CDlg2DDistance dialog;
        dialog.DoModalWith(37603, Geo2dPoint{0, 0, 0}, c.second);
    }
    g_cDr2dObj.SetInputUnit(0);
}

}  // namespace
