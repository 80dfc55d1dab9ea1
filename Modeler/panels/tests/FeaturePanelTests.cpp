// The hole, face hole, hole-table, shelling, rib, boss and sash feature panels: their OK rules, the choices shown for stored values
// outside their groups, the edits the through-hole checks disable, the wording of the sash choices, and the lengths in
// the display unit.
#include "panels/DlgBoss.h"
#include "panels/DlgFaceHole.h"
#include "panels/DlgHole.h"
#include "panels/DlgHoleTable.h"
#include "panels/DlgRib.h"
#include "panels/DlgSashFeature.h"
#include "panels/DlgShelling.h"
#include "PanelFixture.h"

namespace {

// One panel class serves two forms: m_bFullForm picks the full rib or the face rib, and the face
// form disables the thickness 5385 and the second angle 5393. The same rows run against both
// forms, each with its own expected state of OK.
TEST_F(PanelTest, RibOkNeedsAThicknessAndDraftsWithinFortyFiveDegreesTheFaceRibTheFirstAngleOnly)
{
    const struct {
        int id;
        const char* typed;
        bool full;   // OK with the full form
        bool face;   // OK for the face rib
    } cases[] = {{5385, "0.1", true, true}, {5385, "0.09", false, true}, {5392, "45", true, true},
                 {5392, "45.001", false, false}, {5393, "-46", false, true}};
    for (const int full : {1, 0}) {
        CDlgRib panel;
        panel.m_bFullForm = full;
        panel.m_dThin = 5;
        panel.m_nDirection = 7;
        responder.Then(1088, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Check(5395), 1) << "an unknown direction shows as the first";
            EXPECT_EQ(bool(d.IsEnabled(5385)), bool(full));
            EXPECT_EQ(bool(d.IsEnabled(5393)), bool(full));
            for (const auto& c : cases) {
                // The face rib's pass types just the 5392 rows and skips those of the edits it has
                // disabled.
                if (full) d.Type(c.id, c.typed);
                else if (c.id == 5392) d.Type(c.id, c.typed);
                else continue;
                EXPECT_EQ(bool(d.IsEnabled(IDOK)), full ? c.full : c.face) << c.typed;
                // Each edit goes back to a valid value so that the next row is judged alone. A
                // thickness of 0.09 left in 5385, for example, would keep OK disabled for the
                // following 45 degrees.
                d.Type(c.id, c.id == 5385 ? "5" : "0");
            }
            d.Click(5401);
            EXPECT_FALSE(d.IsEnabled(5405)) << "no frame for two points";
            d.Click(IDOK);
        });
        EXPECT_EQ(panel.DoModalWith(), IDOK);
        // The stored 7 is not kept: OK returns the value of the radio shown in its place, here 5.
        EXPECT_EQ(panel.m_nDirection, 5);
        // The full form returns the 5 typed back by the loop, while the face form returns 0
        // although m_dThin was set to 5 before opening.
        EXPECT_DOUBLE_EQ(panel.m_dThin, full ? 5.0 : 0.0);
    }
}

// The picture number follows the modes as they change: 10806 with draft and hole, 10805 once the
// hole is off, 10801 once the draft is off too. In this run the hole therefore counts 1 and the
// draft 4 above 10801.
TEST_F(PanelTest, BossShowsThePictureOfItsChoicesAndNeedsTheHolesSizes)
{
    CDlgBoss panel;
    panel.m_nDraftMode = 1;
    panel.m_nTipMode = 0;
    panel.m_nHoleMode = 1;
    panel.m_dHoleRadius = 4;
    panel.m_dHoleDepth = 10;
    responder.Then(1089, [&](CDialogDriver& d) {
        EXPECT_EQ(panel.PictureId(), 10806u);
        EXPECT_TRUE(d.IsEnabled(5411));
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Type(5411, "46");
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "a draft beyond 45 degrees";
        // A valid draft goes back in first, so that the next refusal can come from the hole's
        // radius alone. This 3 is also the angle the panel returns at the end.
        d.Type(5411, "3");
        d.Type(4101, "0");
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "a hole without a radius";
        // The radius edit still holds 0 here, so OK coming back shows that the hole's sizes are
        // skipped while its mode is off.
        d.Click(4403);
        EXPECT_TRUE(d.IsEnabled(IDOK)) << "without the hole its sizes do not count";
        EXPECT_FALSE(d.IsEnabled(4101));
        EXPECT_EQ(panel.PictureId(), 10805u);
        d.Click(5407);
        EXPECT_FALSE(d.IsEnabled(5411));
        EXPECT_EQ(panel.PictureId(), 10801u);
        d.Click(5418);
        EXPECT_FALSE(d.IsEnabled(5420));
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(), IDOK);
    EXPECT_EQ(panel.m_nDraftMode, 0);
    EXPECT_EQ(panel.m_nHoleMode, 0);
    EXPECT_EQ(panel.m_nDirection, 5);
    // The angle is still taken from its edit, although the draft was switched off and 5411
    // disabled before OK.
    EXPECT_DOUBLE_EQ(panel.m_dAngle, 3);
}

// The limit of 0.1 is itself allowed and 0.09 is not. A stored mode of 0 matches no radio, so 5383
// is checked, and OK then writes 2 back over the 0.
TEST_F(PanelTest, ShellingNeedsAWallOfAtLeastATenthAndShowsAnUnknownModeAsTheSecond)
{
    const struct {
        const char* typed;
        bool enabled;
    } cases[] = {{"0.1", true}, {"0.09", false}, {"2", true}, {"-2", false}, {"abc", false}};
    CDlgShelling panel;
    panel.m_dThin = 2;
    panel.m_nMode = 0;
    responder.Then(1080, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5383), 1);
        EXPECT_EQ(d.Check(5381), 0);
        for (const auto& c : cases) {
            d.Type(5379, c.typed);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.typed;
        }
        // The last row leaves "abc" in the edit and OK disabled, so a valid wall has to be typed
        // before OK can close the panel.
        d.Type(5379, "3");
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(), IDOK);
    EXPECT_EQ(panel.m_nMode, 2);
    EXPECT_DOUBLE_EQ(panel.m_dThin, 3);
}

// OK is judged again after each edit or click. Without the through check the depth must be above
// 0, while the upper depth may be 0 but not negative.
TEST_F(PanelTest, HoleOkNeedsPenetrateOrADepthAndTheCheckDisablesBothLengths)
{
    CDlgHole panel;
    panel.m_nDirection = 7;
    responder.Then(1090, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5422), 1) << "a direction outside the group shows as the first";
        const struct {
            const char* depth;
            const char* upper;
            bool enabled;
        } cases[] = {{"10", "0", true}, {"0", "0", false}, {"10", "-1", false}, {"abc", "5", false}};
        for (const auto& c : cases) {
            d.Type(5421, c.depth);
            d.Type(5430, c.upper);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.depth << " " << c.upper;
        }
        // The loop leaves "abc" as the depth, so OK being enabled after this click shows that the
        // depth is not looked at, and the second click brings the refusal back without any typing.
        d.Click(5425);
        EXPECT_TRUE(d.IsEnabled(IDOK)) << "through the body, whatever the depth";
        EXPECT_FALSE(d.IsEnabled(5421));
        EXPECT_FALSE(d.IsEnabled(5430));
        d.Click(5425);
        EXPECT_TRUE(d.IsEnabled(5421));
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "the typed depth counts again";
        // OK is disabled at this point, so the panel is left by Cancel.
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(panel.DoModalWith(), IDCANCEL);
}

// The members hold millimetres and the edits show the display unit, so in centimetres 150 is shown
// as 15.00 and a typed 4 comes back as 40.
TEST_F(PanelTest, HoleLengthsAreShownInTheDisplayUnitAndComeBackInMillimetres)
{
    g_cSystemSettings.SetUnit(2);   // centimetres
    CDlgHole panel;
    panel.m_dDepth = 150;
    panel.m_dUpperDepth = 20;
    panel.m_nDirection = 3;
    responder.Then(1090, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(5421), "15.00");
        EXPECT_EQ(d.Text(5430), "2.00");
        EXPECT_EQ(d.Check(5423), 1);
        d.Type(5421, "4");
        d.Click(5424);
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(), IDOK);
    EXPECT_DOUBLE_EQ(panel.m_dDepth, 40);
    // This length was not typed: it went out as 2.00 and came back as 20, so showing and reading
    // must use the same factor.
    EXPECT_DOUBLE_EQ(panel.m_dUpperDepth, 20);
    EXPECT_EQ(panel.m_nDirection, 4);
}

}  // namespace

namespace {

// IsRowValid is called without a panel, so no answer is queued. In a row the first value is the
// hole's size, the second its depth, the third the through flag, and the last two are the extras:
// width and depth of a counterbore, width and angle of a countersink.
TEST_F(PanelTest, HoleTableRefusesRowsThatDescribeNoHole)
{
    // The countersink's limit of 5 agrees with its cone: widening from 10 to 20 at 90 degrees
    // takes (20 - 10) / 2 = 5 of depth, so a hole 5 deep is refused and 5.01 passes. A through
    // hole skips this comparison, so its depth may be 0.
    const struct {
        const char* what;
        int kind;
        HoleTableRow row;
        bool valid;
    } cases[] = {
        {"plain, through, no depth", 0, {10, 0, 1, 0, 1, 0, 0}, true},
        {"plain, blind, no depth", 0, {10, 0, 0, 0, 1, 0, 0}, false},
        {"counterbore as wide as the hole", 1, {10, 20, 0, 0, 1, 10, 5}, false},
        {"counterbore wider", 1, {10, 20, 0, 0, 1, 16, 5}, true},
        {"counterbore as deep as the hole", 1, {10, 20, 0, 0, 1, 16, 20}, false},
        {"countersink, depth 5", 2, {10, 5, 0, 0, 1, 20, 90}, false},
        {"countersink, depth above 5", 2, {10, 5.01, 0, 0, 1, 20, 90}, true},
        {"countersink, through", 2, {10, 0, 1, 0, 1, 20, 90}, true},
        {"countersink, flat angle", 2, {10, 50, 0, 0, 1, 20, 180}, false},
        {"no size", 0, {0, 10, 0, 0, 1, 0, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CDlgHoleTable::IsRowValid(c.kind, c.row), c.valid) << c.what;
}

TEST_F(PanelTest, HoleTableKeepsEachKindsValuesAndShowsItsExtras)
{
    g_cSystemSettings.SetUnit(2);   // centimetres: the countersink angle stays in degrees
    CDlgHoleTable panel;
    panel.m_nKind = 1;
    panel.m_rows[1] = {1, 2, 0, 0, 1, 2, 0.5};
    panel.m_rows[2] = {1, 2, 0, 0, 1, 2, 90};
    responder.Then(1373, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4001), "座ぐりの径(&K)");
        // Row values are not converted: with unit 2 set, 0.5 is shown as 0.5 and the typed 0.8 is
        // returned as 0.8, unlike CDlgHole's 150 shown as 15.00.
        EXPECT_EQ(d.Text(4102), "0.5");
        d.Type(4102, "0.8");
        d.Choose(5255, 2);
        EXPECT_EQ(d.Text(4001), "皿の径(&K)");
        EXPECT_EQ(d.Text(4102), "90");
        d.Choose(5255, 0);
        EXPECT_FALSE(d.IsVisible(4101)) << "a plain hole has no extras";
        d.Click(5251);
        EXPECT_FALSE(d.IsEnabled(5254)) << "a through hole has no depth";
        EXPECT_FALSE(d.IsEnabled(5252));
        d.Choose(5255, 1);
        EXPECT_EQ(d.Text(4102), "0.8") << "the counterbore keeps its typed depth";
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_nKind, 1);
    EXPECT_DOUBLE_EQ(panel.m_rows[1].ext2, 0.8);
    // The through check was clicked while the plain kind was shown, so it lands in row 0 even
    // though the panel closes on kind 1.
    EXPECT_EQ(panel.m_rows[0].bore, 1);
}

}  // namespace

namespace {

// The rows run in one open panel, so figure, height and repeat carry over from row to row, and the
// panel closes with the state of the last row.
TEST_F(PanelTest, SashFeatureWordsItsChoicesAndNeedsTheLengthsItUses)
{
    CDlgSashFeature panel;
    responder.Then(1587, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "4.54") << "the stored width at two decimals";
        EXPECT_EQ(d.Text(4407), "上端");
        d.Click(4402);
        EXPECT_EQ(d.Text(4407), "左端");
        EXPECT_EQ(d.Text(4409), "右端");
        EXPECT_EQ(d.Text(4002), "深さ");
        d.Click(4406);
        EXPECT_EQ(d.Text(4002), "高さ");
        const struct {
            int figure;    // the radio of the figure
            const char* height;
            bool repeat;
            const char* step;
            bool enabled;
        } cases[] = {
            {4403, "0", false, "0", false},
            {4404, "0", false, "0", true},    // a round figure has no height
            {4403, "5", false, "0", true},
            {4403, "5", true, "0", false},    // repeating needs a step
            {4403, "5", true, "-10", true},
        };
        for (const auto& c : cases) {
            d.Click(c.figure);
            EXPECT_EQ(bool(d.IsVisible(4102)), c.figure == 4403);
            if (c.figure == 4403) d.Type(4102, c.height);
            // A click toggles the check, so it is clicked just when its state differs from the
            // row's.
            if (bool(d.Check(4301)) != c.repeat) d.Click(4301);
            EXPECT_EQ(bool(d.IsEnabled(4103)), c.repeat);
            if (c.repeat) d.Type(4103, c.step);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.height << " " << c.step;
        }
        // The last row must be one that enables OK, and its height of 5 and step of -10 are what
        // the checks below read back.
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(32907), IDOK);
    EXPECT_EQ(panel.m_nDir, 1);
    EXPECT_EQ(panel.m_nType, 1);
    EXPECT_EQ(panel.m_bIncrement, 1);
    EXPECT_DOUBLE_EQ(panel.m_dIncrement, -10);
    EXPECT_DOUBLE_EQ(panel.m_dHeight, 5);
}

}  // namespace

namespace {

// The radio of a direction has the id 5443 plus its value, so the unknown 9 showing as 5445 stands
// for direction 2. Directions 1 and 2 need the depth setting, direction 3 is accepted without it,
// and a depth that is switched on must be above 0.
TEST_F(PanelTest, FaceHoleOkNeedsTheDepthSettingForTheAxesAndADepthWhileItIsOn)
{
    const struct {
        int direction;   // the radio's value
        bool depthSetting;
        const char* depth;
        bool enabled;
    } cases[] = {
        {3, false, "0", true}, {1, false, "10", false}, {1, true, "10", true}, {1, true, "0", false}, {4, true, "-1", false},
    };
    CDlgFaceHole panel;
    panel.m_nDirection = 9;
    responder.Then(1094, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5445), 1) << "an unknown direction shows as the Z axis";
        for (const auto& c : cases) {
            d.Click(5443 + c.direction);
            if (bool(d.Check(5448)) != c.depthSetting) d.Click(5448);
            // With the setting off the depth edit is disabled, so nothing is typed and it keeps
            // its earlier text.
            if (c.depthSetting) d.Type(5440, c.depth);
            EXPECT_EQ(bool(d.IsEnabled(5440)), c.depthSetting);
            EXPECT_EQ(bool(d.IsEnabled(5442)), c.direction <= 2);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.direction << " " << c.depthSetting << " " << c.depth;
        }
        // The last row leaves the depth setting on, so the edit being disabled next is due to this
        // click.
        d.Click(5441);
        EXPECT_FALSE(d.IsEnabled(5440)) << "through the body with the depth setting on";
        d.Click(IDCANCEL);
    });
    panel.DoModalWith();
}

}  // namespace
