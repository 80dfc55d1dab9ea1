// The profile panels: the revolve panel's angle rules, the thicken panel's rules by its methods and sides, its call back for the preview, and the
// direction panel's axes, reverse and Cancel.
#include "panels/DlgRevolveProfile.h"
#include "DlgThickenDirection.h"
#include "panels/DlgThickenProfile.h"
#include "PanelFixture.h"

namespace {

class CountingPreview : public CThickenPreview {
public:
    void ShowPreview(const CDlgThickenProfile&) override { ++calls; }
    int calls = 0;
};

TEST_F(PanelTest, ThickenPanelRulesFollowTheMethodAndTheSides)
{
    struct Case {
        const char* what;
        int thickMethodRadio;
        int modeRadio;
        const char* first;
        const char* second;
        bool ok, firstEnabled, secondEnabled;
    };
    const Case cases[] = {
        {"one side", 4403, 4405, "30", nullptr, true, true, false},
        {"one side, nothing typed", 4403, 4405, "0", nullptr, false, true, false},
        {"one side, no number", 4403, 4405, "abc", nullptr, false, true, false},
        {"both sides, second typed", 4403, 4407, "30", "20", true, true, true},
        {"both sides, second 0", 4403, 4407, "30", "0", false, true, true},
        {"to a target", 4404, 4405, "0", nullptr, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgThickenProfile panel;
        panel.m_bSameForward = 0;
        panel.m_bFlatWire = 1;
        responder.Then(1506, [&](CDialogDriver& d) {
            d.Click(c.modeRadio);
            d.Type(4101, c.first);
            if (c.second) d.Type(4102, c.second);
            d.Click(c.thickMethodRadio);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok);
            EXPECT_EQ(bool(d.IsEnabled(4101)), c.firstEnabled);
            EXPECT_EQ(bool(d.IsEnabled(4102)), c.secondEnabled);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith();
    }
}

TEST_F(PanelTest, ThickenPanelWithSameForwardCopiesTheFirstThickness)
{
    CDlgThickenProfile panel;
    panel.m_bSameForward = 1;
    panel.m_nVectorMode = 2;
    responder.Then(1506, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(4301));
        EXPECT_FALSE(d.IsEnabled(4102));
        d.Type(4101, "3");
        EXPECT_TRUE(d.IsEnabled(IDOK)) << "no second value needed";
        d.Click(4301);
        d.Click(4301);   // refilled
        EXPECT_EQ(d.Text(4102), "3.00");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(), IDOK);
    EXPECT_DOUBLE_EQ(panel.m_dLength2, 3.0);
}

TEST_F(PanelTest, ThickenPanelUpToATargetForcesATargetMethod)
{
    CountingPreview preview;
    CDlgThickenProfile panel;
    panel.m_nVectorMode = 2;
    panel.m_nVectorMethod = 1;
    panel.m_pPreview = &preview;
    responder.Then(1506, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(4401)) << "Include is for a flat wire only";
        d.Click(4404);
        EXPECT_EQ(d.Check(4411), 1);
        EXPECT_EQ(d.Check(4405), 1);
        for (int id : {4405, 4406, 4407, 4408, 4409, 4410, 4101, 4102, 4301}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_TRUE(d.IsEnabled(4412));
        d.Click(4403);
        EXPECT_EQ(d.Check(4408), 1) << "back to the profile normal";
        d.Click(4404);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(), IDOK);
    EXPECT_EQ(panel.m_nThickMethod, 1);
    EXPECT_EQ(panel.m_nVectorMethod, 3);
    EXPECT_EQ(panel.m_nVectorMode, 0);
    EXPECT_GT(preview.calls, 0);
}

TEST_F(PanelTest, ThickenDirectionAxesReverseAndCancel)
{
    struct Case {
        const char* what;
        int axis;          // 0: type into the free edits
        const char* parts[3];
        int end;
        double expected[3];
    };
    const Case cases[] = {
        {"z then reverse", 4403, {}, IDOK, {0, 0, -1}},
        {"typed", 0, {"1", "2", "3"}, IDOK, {1, 2, 3}},
        {"cancel after a zero vector", 0, {"0", "0", "0"}, IDCANCEL, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgThickenDirection panel;
        CCoord vector(0, 0, 1);
        responder.Then(1127, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Check(4404), 1);
            if (c.axis) {
                d.Click(c.axis);
                EXPECT_FALSE(d.IsEnabled(5437));
                d.Click(4201);
            } else {
                for (int i = 0; i < 3; ++i) d.Type(5437 + i, c.parts[i]);
            }
            if (c.end == IDCANCEL) EXPECT_FALSE(d.IsEnabled(IDOK));
            d.Click(c.end);
        });
        EXPECT_EQ(panel.RunWith(vector), c.end);
        EXPECT_DOUBLE_EQ(vector.x, c.expected[0]);
        EXPECT_DOUBLE_EQ(vector.y, c.expected[1]);
        EXPECT_DOUBLE_EQ(vector.z, c.expected[2]);
    }
}

TEST_F(PanelTest, ThickenPanelTakesTheTypedVectorOnlyWhenTheDirectionPanelEndsWithOk)
{
    CDlgThickenProfile panel;
    panel.m_dLength1 = 10;
    responder.Then(1506, [](CDialogDriver& d) { d.Click(4409); d.Click(IDOK); });
    responder.Then(1127, [](CDialogDriver& d) {
        for (int id : {5437, 5438, 5439}) d.Type(id, "0");
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(panel.DoModalWith(), IDOK);
    EXPECT_EQ(panel.m_nVectorMethod, 1);
    EXPECT_DOUBLE_EQ(panel.m_vector.z, 1.0);
}

TEST_F(PanelTest, RevolvePanelAcceptsAnglesByTheirDivisionsAndStyle)
{
    struct Case {
        const char* angle;
        const char* divisions;
        const char* back;
        const char* backDivisions;
        int styleRadio;
        bool ok;
    };
    const Case cases[] = {
        {"360", "4", "0", "0", 5225, true},
        {"360", "3", "0", "0", 5225, false},   // 120 a division
        {"360", "3", "0", "0", 5226, true},
        {"200", "4", "200", "4", 5225, false}, // 400 in all
        {"0", "4", "0", "0", 5225, false},
        {"0", "0", "90", "1", 5225, true},
        {"361", "5", "0", "0", 5226, false},
        {"90", "0", "0", "0", 5225, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angle << "/" << c.divisions << " " << c.back << "/" << c.backDivisions);
        CDlgRevolveProfile panel;
        responder.Then(1354, [&](CDialogDriver& d) {
            EXPECT_FALSE(d.IsVisible(5220));
            d.Type(5128, c.angle);
            d.Type(5222, c.divisions);
            d.Type(5806, c.back);
            d.Type(5805, c.backDivisions);
            d.Click(c.styleRadio);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(32302);
    }
}

}  // namespace
