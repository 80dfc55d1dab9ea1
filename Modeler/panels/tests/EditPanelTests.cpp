// The rotation panel of the move, copy and rotate commands: what its rotate check and axis buttons enable, the
// values it gives back, and its form with the destination of moved shells.
#include "panels/DlgArray.h"
#include "panels/DlgCopyMoveParams.h"
#include "panels/DlgMoveRotate.h"
#include "PanelFixture.h"

namespace {

TEST_F(PanelTest, MoveRotateEnablesTheAxisByTheRotateCheckAndThePosition)
{
    // Position radios are numbered from 5213, so 5215 gives position 2 and 5218 is position 5, the
    // one passed in below.
    CDlgMoveRotate panel;
    responder.Then(1025, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "移動");
        EXPECT_TRUE(d.IsVisible(4301));
        EXPECT_EQ(d.Text(4002), "");
        // Until the rotate check is set, the angle, the axis radios and both extra checks are off,
        // whatever position was passed in.
        for (int id : {4102, 5213, 5214, 5215, 5217, 5218, 5219, 5220}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(4301);
        for (int id : {4102, 5213, 5214, 5215, 5217, 5218}) EXPECT_TRUE(d.IsEnabled(id)) << id;
        EXPECT_FALSE(d.IsEnabled(5219)) << "axis 5 keeps reverse off";
        EXPECT_FALSE(d.IsEnabled(5220)) << "axis 5 keeps the frame selection off";
        // Position 4 allows reverse but not the frame selection. Position 2, chosen next, allows
        // the frame selection too.
        d.Click(5217);
        EXPECT_TRUE(d.IsEnabled(5219));
        EXPECT_FALSE(d.IsEnabled(5220));
        d.Click(5215);
        EXPECT_TRUE(d.IsEnabled(5220));
        d.Click(5220);
        d.Type(4102, "45");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(31010, 0, 5, 0, 0), IDOK);
    EXPECT_EQ(panel.m_bRotate, 1);
    EXPECT_EQ(panel.m_nPosition, 2);
    EXPECT_EQ(panel.m_bSelectFrame, 1);
    EXPECT_DOUBLE_EQ(panel.m_dAngle, 45.0);
}

TEST_F(PanelTest, MoveRotateAxisChoicesClearTheChecksTheyDisable)
{
    const struct {
        int button;
        int reverse, selectFrame;
    } cases[] = {{5217, 1, 0}, {5218, 0, 0}, {5214, 1, 1}};
    // Both checks start on. Position 4 clears the frame selection, position 5 clears both, and
    // position 1 keeps both, so a check that becomes disabled does not return its old value.
    for (const auto& c : cases) {
        CDlgMoveRotate panel;
        responder.Then(1025, [&](CDialogDriver& d) {
            EXPECT_FALSE(d.IsVisible(4301)) << "the rotate commands always turn";
            d.Click(c.button);
            d.Click(IDOK);
        });
        ASSERT_EQ(panel.DoModalWith(31011, 30, 0, 1, 1), IDOK);
        EXPECT_EQ(panel.m_bReverse, c.reverse) << c.button;
        EXPECT_EQ(panel.m_bSelectFrame, c.selectFrame) << c.button;
    }
}

TEST_F(PanelTest, MoveRotateDragGivesBackTheDestination)
{
    CDlgMoveRotateDrag panel;
    responder.Then(1372, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4001), "移動先");
        EXPECT_EQ(d.Check(4402), 1) << "a non-zero choice checks the second radio";
        d.Click(4401);
        d.Click(IDOK);
    });
    // The last argument is the destination. 7 matches no radio number but still checks the second
    // one, and the click on the first brings back 0.
    ASSERT_EQ(panel.DoModalWith(31010, 0, 2, 0, 0, 7), IDOK);
    EXPECT_EQ(panel.m_nChoice, 0);
}

}  // namespace

namespace {

TEST_F(PanelTest, RectArrayTakesNumbersAboveOneWithIntervals)
{
    // An interval matters just for a direction with more than one place: 1 by 3 is accepted with
    // an X interval of 0, but 3 by 1 is not. Negative intervals are accepted, and a number of 0 is
    // refused even if the other direction has copies.
    const struct {
        const char *x, *y, *dx, *dy;
        bool ok;
    } cases[] = {
        {"1", "1", "10", "10", false},   // no copy
        {"3", "1", "0", "0", false},     // places along X without an interval
        {"1", "3", "0", "5", true},
        {"0", "3", "0", "5", false},
        {"abc", "2", "1", "1", false},   // no number reads 0
        {"2", "2", "10", "-10", true},
    };
    CDlgRectArray panel;
    responder.Then(1369, [&](CDialogDriver& d) {
        // One open dialog runs through all the cases, so each case overwrites all four fields and
        // nothing carries over from the one before.
        for (const auto& c : cases) {
            d.Type(4101, c.x);
            d.Type(4102, c.y);
            d.Type(4105, c.dx);
            d.Type(4106, c.dy);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok) << c.x << " " << c.y << " " << c.dx << " " << c.dy;
        }
        // The other two fields keep the last case's values, 2 and -10, so OK stays enabled.
        d.Type(4101, "2");
        d.Type(4105, "1.5");
        d.Click(IDOK);
    });
    g_cSystemSettings.SetUnit(2);   // centimetres: 1.5 typed is 15 mm
    ASSERT_EQ(panel.DoModalWith(31016, -4, 1, 0, 0, 0), IDOK);
    // Puts the global unit back before the checks, so a failing one cannot leave centimetres set.
    g_cSystemSettings.SetUnit(0);
    EXPECT_EQ(panel.m_nXNumber, 2);
    EXPECT_NEAR(panel.m_dXInterval, 15.0, 1e-9);
}

TEST_F(PanelTest, RotArrayNeedsTwoPlacesAndAnAngle)
{
    // The sign of the angle does not matter, but zero is refused, and so is a single place, which
    // would be no copy.
    const struct {
        const char *number, *angle;
        bool ok;
    } cases[] = {{"1", "90", false}, {"6", "0", false}, {"6", "60", true}, {"2", "-45", true}};
    CDlgRotArray panel;
    responder.Then(1370, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5071), 0) << "an axis code of no button checks none";
        for (const auto& c : cases) {
            d.Type(4101, c.number);
            d.Type(4102, c.angle);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok) << c.number << " " << c.angle;
        }
        d.Click(5218);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(31025, 1, 0, 3, 0), IDOK);
    EXPECT_EQ(panel.m_nAxis, 5);
    // The number comes from the last case of the table, which was still in the field when OK was
    // clicked.
    EXPECT_EQ(panel.m_nNumber, 2);
}

}  // namespace

namespace {

TEST_F(PanelTest, CopyMoveParamsTakesARatioUpToAThousand)
{
    // Zero is excluded and 1000 included. The last case must be a valid one, because its 0.25 is
    // still in the field for the OK below.
    const struct {
        const char* ratio;
        bool ok;
    } cases[] = {{"0", false}, {"-1", false}, {"abc", false}, {"1000", true}, {"1000.5", false}, {"0.25", true}};
    CDlgCopyMoveParams panel;
    responder.Then(1023, [&](CDialogDriver& d) {
        for (const auto& c : cases) {
            d.Type(4101, c.ratio);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok) << c.ratio;
        }
        d.Type(4102, "720");   // the angle has no rule
        d.Click(IDOK);
    });
    // The panel writes its results into these two variables, so the starting values 1 and 0 must
    // have been replaced after OK.
    double ratio = 1.0, angle = 0.0;
    ASSERT_EQ(panel.DoModalWith(31030, ratio, angle), IDOK);
    EXPECT_DOUBLE_EQ(ratio, 0.25);
    EXPECT_DOUBLE_EQ(angle, 720.0);
}

}  // namespace
