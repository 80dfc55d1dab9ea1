// The panels of the projection and curve operations: the extension of a 3D curve by its four modes, the two
// projection-direction panels with the vector panel after them, and the kind of an intersection curve.
#include "panels/DlgExtendCurve3D.h"
#include "panels/DlgIntersectionCurve.h"
#include "panels/DlgProjection.h"
#include "PanelFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The controls that depend on the mode. A case lists those it expects enabled, and the loop below
// requires the rest to be disabled.
constexpr int kModeControls[] = {5207, 5208, 5209, 5210, 5212, 5220, 4101, 4102, 4103, 4001, 4002, 4003, 4004};

TEST_F(PanelTest, ExtendCurvePanelEnablesTheControlsOfItsMode)
{
    struct Case {
        const char* what;
        int click;                 // 0: none
        int mode;
        // Two radios are checked at a time: the kind, 4401 or 4404, and the way within it, 4402 or
        // 4403 for the first and 4405 or 4406 for the second.
        std::vector<int> checked;  // of 4401-4406
        std::vector<int> enabled;  // of the mode controls
    };
    // The panel starts in mode 3, so the first two cases also show that clicking a way moves the
    // kind with it. The last clicks the kind that is already checked and must not fall back to
    // 4405.
    const Case cases[] = {
        {"by a length", 4402, 0, {4401, 4402}, {4001, 4101}},
        {"up to a frame plane", 4403, 1, {4401, 4403}, {5207, 5208, 5209, 5210, 5212, 5220, 4002}},
        {"by an arc length", 4405, 2, {4404, 4405}, {4003, 4102}},
        {"by an angle", 4406, 3, {4404, 4406}, {4004, 4103}},
        {"the arc kind keeps the arc way", 4404, 3, {4404, 4406}, {4004, 4103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgExtendCurve3D panel;
        panel.m_nMode = 3;
        panel.m_nAxisPosition = 0;
        panel.m_bArcAvailable = 1;
        panel.m_dRadius = 50;
        // Values above zero in all three edits keep OK available whichever mode the click leads
        // to.
        panel.m_dLineLength = panel.m_dArcLength = panel.m_dArcAngle = 10;
        responder.Then(1150, [&](CDialogDriver& d) {
            d.Click(c.click);
            for (int id = 4401; id <= 4406; ++id)
                EXPECT_EQ(d.Check(id), std::count(c.checked.begin(), c.checked.end(), id) ? 1 : 0) << id;
            for (int id : kModeControls)
                EXPECT_EQ(bool(d.IsEnabled(id)), std::count(c.enabled.begin(), c.enabled.end(), id) > 0) << id;
            d.Click(IDOK);
        });
        EXPECT_EQ(panel.DoModalWith(32441), IDOK);
        EXPECT_EQ(panel.m_nMode, c.mode);
    }
}

TEST_F(PanelTest, ExtendCurvePanelWithoutAnArcOpensOnTheStraightLength)
{
    CDlgExtendCurve3D panel;
    // The stored mode is an arc mode, but with no arc available the panel opens on mode 0 and
    // gives that back, with the arc radios disabled.
    panel.m_nMode = 3;
    panel.m_bArcAvailable = 0;
    panel.m_dLineLength = 5;
    responder.Then(1150, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4402), 1);
        for (int id : {4404, 4405, 4406}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(0), IDOK);
    EXPECT_EQ(panel.m_nMode, 0);
}

TEST_F(PanelTest, ExtendCurvePanelTakesValuesWithinTheirModesRange)
{
    struct Case {
        int mode;
        const char* typed;
        bool ok;
    };
    // With the radius of 50 set below, a full circle is 2 × π × 50, about 314.1593, so 314.159265
    // passes and 314.2 does not. The angle has to stay a little short of 360: 359.99 passes and
    // 359.995 does not. "abc" fails like a 0.
    const Case cases[] = {
        {0, "0", false},       {0, "0.5", true},     {0, "abc", false},
        {2, "0", false},       {2, "314.159265", true}, {2, "314.2", false},
        {3, "359.99", true},   {3, "359.995", false}, {3, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CDlgExtendCurve3D panel;
        panel.m_nMode = c.mode;
        panel.m_bArcAvailable = 1;
        panel.m_dRadius = 50;
        panel.m_dLineLength = panel.m_dArcLength = panel.m_dArcAngle = 1;
        // Mode 1 takes a plane and has no edit, so it is not among the cases and the last branch
        // stands for mode 3.
        const int edit = c.mode == 0 ? 4101 : c.mode == 2 ? 4102 : 4103;
        bool ok = false;
        responder.Then(1150, [&](CDialogDriver& d) {
            d.Type(edit, c.typed);
            // Noted while the panel is open and compared after it has closed. The Cancel keeps the
            // check apart from what OK would do.
            ok = d.IsEnabled(IDOK);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(0);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST_F(PanelTest, ExtendCurvePanelTakesThePlaneAndItsFrameCheck)
{
    CDlgExtendCurve3D panel;
    panel.m_nMode = 1;
    // The radio is 5207 plus the position: 3 opens on 5210, and the click on 5208 gives back 1.
    panel.m_nAxisPosition = 3;
    responder.Then(1150, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5210), 1);
        EXPECT_FALSE(d.IsEnabled(5220)) << "a face needs no frame";
        d.Click(5208);
        EXPECT_TRUE(d.IsEnabled(5220));
        EXPECT_EQ(d.Check(4403), 1);
        // Works only after the click on 5208, since the frame check is disabled while 5210 is
        // chosen.
        d.Click(5220);
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(0), IDOK);
    EXPECT_EQ(panel.m_nAxisPosition, 1);
    EXPECT_EQ(panel.m_bSelectFrame, 1);
}

TEST_F(PanelTest, ExtendCurvePanelShowsAndGivesBackLengthsInTheDisplayUnit)
{
    g_cSystemSettings.SetUnit(2);   // centimetres
    CDlgExtendCurve3D panel;
    panel.m_nMode = 0;
    // In millimetres: 50 is shown as 5.00 centimetres, and the typed 7 comes back as 70.
    panel.m_dLineLength = 50;
    std::string shown;
    responder.Then(1150, [&](CDialogDriver& d) {
        shown = d.Text(4101).c_str();
        d.Type(4101, "7");
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(0), IDOK);
    EXPECT_EQ(shown, "5.00");
    EXPECT_DOUBLE_EQ(panel.m_dLineLength, 70);
}

TEST_F(PanelTest, ProjectionPanelsChooseTheDirectionAndAskTheVectorAgainAfterItsCancel)
{
    struct Case {
        const char* what;
        // Called three times per panel type, so no choice is carried over from one run to the
        // next.
        std::function<std::unique_ptr<CDlgProjection>()> make;
        int id;
        // In the order of the direction values, so radios[direction] is the one checked. The last,
        // 4, asks for a vector in a panel of its own.
        int radios[5];
        int check;
    };
    const Case panels[] = {
        {"projected curve", [] { return std::make_unique<CDlgProjectCurve>(); }, 1110,
         {5544, 5545, 5546, 5547, 5548}, 5549},
        {"divided face", [] { return std::make_unique<CDlgDivideFaceByProjection>(); }, 1095,
         {5431, 5432, 5433, 5434, 5436}, 5435},
    };
    for (const Case& p : panels) {
        SCOPED_TRACE(p.what);
        // A stored direction out of range opens on the Z axis; the frame check goes with the axes only.
        auto panel = p.make();
        // 7 is beyond the five directions, so the panel falls back to direction 2.
        int direction = 7, frame = 0;
        double vector[3] = {0, 0, 1};
        responder.Then(p.id, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Check(p.radios[2]), 1);
            EXPECT_TRUE(d.IsEnabled(p.check));
            // Direction 3 disables the frame check. Going back to direction 0 enables it again,
            // which the click on it needs.
            d.Click(p.radios[3]);
            EXPECT_FALSE(d.IsEnabled(p.check));
            d.Click(p.radios[0]);
            d.Click(p.check);
            d.Click(IDOK);
        });
        // No vector panel is queued for this run, because direction 0 is complete without one.
        EXPECT_EQ(panel->RunWithVector(direction, frame, vector), 1);
        EXPECT_EQ(direction, 0);
        EXPECT_EQ(frame, 1);

        // The vector: its Cancel shows the projection panel again, whose Cancel changes nothing.
        direction = 2;
        frame = 0;
        // Three steps follow one another in a single run: the projection panel with the vector
        // chosen, the vector panel cancelled, and the projection panel again.
        responder.Then(p.id, [&](CDialogDriver& d) {
            d.Click(p.radios[4]);
            d.Click(IDOK);
        });
        responder.Then(1096, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        responder.Then(p.id, [&](CDialogDriver& d) {
            // The panel remembers the vector choice when it returns, although the caller's
            // direction has not been touched yet.
            EXPECT_EQ(d.Check(p.radios[4]), 1);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(p.make()->RunWithVector(direction, frame, vector), 0);
        // Still the 2 passed in, not the 4 that was accepted before the vector was cancelled.
        EXPECT_EQ(direction, 2);

        responder.Then(p.id, [&](CDialogDriver& d) {
            d.Click(p.radios[4]);
            d.Click(IDOK);
        });
        responder.Then(1096, [](CDialogDriver& d) {
            // 5437 and 5439 are the x and z of the vector. It starts as 0, 0, 1, so the two
            // entries turn it into 1, 0, 0.
            d.Type(5437, "1");
            d.Type(5439, "0");
            d.Click(IDOK);
        });
        EXPECT_EQ(p.make()->RunWithVector(direction, frame, vector), 1);
        EXPECT_EQ(direction, 4);
        EXPECT_DOUBLE_EQ(vector[0], 1);
        EXPECT_DOUBLE_EQ(vector[2], 0);
        // A step left over would mean that a panel expected above never opened.
        EXPECT_EQ(responder.Pending(), 0);
    }
}

TEST_F(PanelTest, IntersectionCurvePanelShowsTheOwnersTextsAndTheChoice)
{
    struct Case {
        int preset;
        int click;
        int expected;
    };
    // The preset 5 is out of range and opens on the first choice, giving back 0. The first two
    // cases click nothing and the last two switch the choice, once in each direction.
    const Case cases[] = {{1, 0, 1}, {5, 0, 0}, {0, 4402, 1}, {1, 4401, 0}};
    for (const Case& c : cases) {
        CDlgIntersectionCurve panel;
        panel.SetCaption("干渉線の生成");
        panel.SetLabel(0, "形状要素間の干渉線生成");
        panel.SetLabel(1, "");
        panel.m_nChoice = c.preset;
        responder.Then(1085, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), CString("干渉線の生成"));
            EXPECT_EQ(d.Text(4401), CString("形状要素間の干渉線生成"));
            EXPECT_EQ(d.Text(4402), CString("形状と平面")) << "an empty label keeps the template's";
            // Checked before the click, so it shows how the preset alone opens the panel.
            EXPECT_EQ(d.Check(c.preset == 1 ? 4402 : 4401), 1);
            if (c.click) d.Click(c.click);
            d.Click(IDOK);
        });
        EXPECT_EQ(panel.DoModal(), IDOK);
        EXPECT_EQ(panel.m_nChoice, c.expected);
    }
}

}  // namespace
