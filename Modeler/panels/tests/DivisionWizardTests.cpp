// The division wizards: Finish and Next by the method, the length and the count, the length lock, the plane
// page's work-plane check, the length in the display unit whatever the result, and the cut commands' texts.
#include "CommandIds.h"
#include "Helper.h"
#include "PanelFixture.h"
#include "panels/WizardDivBody.h"
#include "panels/WizardDivEdge.h"
#include "panels/WizardDivLoop.h"

namespace {

// What the user can press at this moment. Both may be false, when the chosen method still lacks a
// valid value.
struct Buttons {
    bool next, finish;
};

Buttons Shown(CDialogDriver& d)
{
    // A button counts when it is both visible and enabled, so a hidden button and a greyed one
    // read the same.
    return {d.IsVisible(ID_WIZNEXT) && d.IsEnabled(ID_WIZNEXT), d.IsVisible(ID_WIZFINISH) && d.IsEnabled(ID_WIZFINISH)};
}

TEST_F(PanelTest, LoopWizardButtonsFollowTheMethodAndTheLength)
{
    struct Case {
        int radio;
        const char* length;
        bool next, finish;
    };
    // Radios 4401 to 4404 stand for methods 0 to 3. The "0" beside 4402 and 4403 shows that a bad
    // length does not hold back a method that needs none, while "abc" under 4404 is refused just
    // like 0.
    const Case cases[] = {
        {4401, "0", true, false},   // a plane: the plane page follows
        {4402, "0", false, true},
        {4403, "0", false, true},
        {4404, "0", false, false},  // a length needs more than 0
        {4404, "abc", false, false},
        {4404, "-5", false, false},
        {4404, "12.5", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.radio << " " << c.length);
        CWizardDivLoop wizard(ID_EDIT_DIVIDE);
        // Starting from method 1 checks that the preset reaches radio 4402 and that the length
        // field begins disabled.
        wizard.m_nMethod = 1;
        responder.Then(ID_EDIT_DIVIDE, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Check(4402), 1);
            EXPECT_FALSE(d.IsEnabled(5021));
            d.Click(c.radio);
            d.Type(5021, c.length);
            const Buttons shown = Shown(d);
            EXPECT_EQ(shown.next, c.next);
            EXPECT_EQ(shown.finish, c.finish);
            EXPECT_EQ(bool(d.IsEnabled(5021)), c.radio == 4404);
            d.Click(IDCANCEL);
        });
        // The script cancels, so the case is about the button states and not about the values
        // given back.
        EXPECT_NE(wizard.RunWizard(), int(ID_WIZFINISH));
    }
}

TEST_F(PanelTest, LoopWizardWithTheLengthLockOffersNoLength)
{
    CWizardDivLoop wizard(ID_EDIT_DIVIDE);
    wizard.m_nMethod = 0;
    // The lock must be set before the wizard runs, as the script finds the length radio already
    // disabled when the page opens.
    wizard.m_bLengthLock = 1;
    responder.Then(ID_EDIT_DIVIDE, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4401), 1);
        EXPECT_FALSE(d.IsEnabled(4404));
        EXPECT_FALSE(d.IsEnabled(5021));
        d.Click(4404);   // disabled: nothing
        EXPECT_EQ(d.Check(4401), 1);
        d.Click(4403);
        d.Click(ID_WIZFINISH);
    });
    EXPECT_EQ(wizard.RunWizard(), int(ID_WIZFINISH));
    // The click on the locked radio changed nothing, so the result is method 2 from radio 4403.
    EXPECT_EQ(wizard.m_nMethod, 2);
}

TEST_F(PanelTest, LoopWizardPlanePageKeepsTheWorkPlaneFlagOfADisabledCheck)
{
    CWizardDivLoop wizard(ID_EDIT_DIVIDE);
    wizard.m_nMethod = 0;
    wizard.m_nPlane = 1;
    wizard.m_bWorkPlane = 1;
    // A value that no control in this script touches; it must come out of the wizard as it went
    // in.
    wizard.m_nSpare = 7;
    responder.Then(ID_EDIT_DIVIDE, [](CDialogDriver& d) {
        d.Click(ID_WIZNEXT);
        EXPECT_EQ(d.Check(5208), 1);
        EXPECT_EQ(d.Check(4302), 1);
        EXPECT_EQ(d.Text(4302), "作業平面を選択する(&S)");
        EXPECT_TRUE(d.IsEnabled(4302));
        EXPECT_TRUE(d.IsEnabled(ID_WIZBACK));
        EXPECT_TRUE(d.IsEnabled(ID_WIZFINISH));
        // Plane radios start at 5207 for plane 0, so 5211 gives plane 4. This choice disables the
        // work-plane check but leaves it ticked, and the flag therefore still comes back as 1.
        d.Click(5211);
        EXPECT_FALSE(d.IsEnabled(4302));
        EXPECT_EQ(d.Check(4302), 1);
        d.Click(ID_WIZFINISH);
    });
    EXPECT_EQ(wizard.RunWizard(), int(ID_WIZFINISH));
    EXPECT_EQ(wizard.m_nPlane, 4);
    EXPECT_EQ(wizard.m_bWorkPlane, 1);
    EXPECT_EQ(wizard.m_nSpare, 7);
    // The pages are gone once RunWizard returns, so results have to be read from the wizard's own
    // members.
    EXPECT_EQ(wizard.m_pModePage, nullptr);
    EXPECT_EQ(wizard.GetPageCount(), 0);
}

TEST_F(PanelTest, LoopWizardShowsTheLengthInTheDisplayUnitAndGivesItBackEvenOnCancel)
{
    struct Case {
        int unit;
        double length;
        const char* shown;
        const char* typed;
        // Serves both as the button to click and as the value RunWizard must return.
        int end;
        double after;
    };
    // Lengths are kept in millimetres. With unit 2, 50 shows as 5.00 and a typed 7 comes back as
    // 70, even after Cancel. With unit 0 nothing is scaled, so 7 stays 7.
    const Case cases[] = {
        {2, 50.0, "5.00", nullptr, IDCANCEL, 50.0},   // centimetres
        {2, 50.0, "5.00", "7", IDCANCEL, 70.0},
        {0, 50.0, "50.00", "7", ID_WIZFINISH, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The unit is a global setting and the field is filled from it, so it is set before the
        // wizard opens.
        g_cSystemSettings.SetUnit(c.unit);
        CWizardDivLoop wizard(ID_EDIT_DIVIDE);
        wizard.m_nMethod = 3;
        wizard.m_dLength = c.length;
        responder.Then(ID_EDIT_DIVIDE, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(5021), c.shown);
            if (c.typed) d.Type(5021, c.typed);
            d.Click(c.end);
        });
        EXPECT_EQ(wizard.RunWizard(), c.end);
        EXPECT_DOUBLE_EQ(wizard.m_dLength, c.after);
    }
}

TEST_F(PanelTest, EdgeWizardFinishesALengthAboveZeroAndACountOfTwoOrMore)
{
    struct Case {
        int radio;
        const char* length;
        const char* count;
        bool next, finish;
    };
    // Both fields are typed in every case, but just the one belonging to the method decides. Under
    // 4403 a length of 12 finishes despite the count of 1, and under 4404 a count of 2 finishes
    // despite the length of 0.
    const Case cases[] = {
        {4401, "0", "1", true, false},
        {4402, "0", "1", false, true},
        {4403, "0", "1", false, false},
        {4403, "12", "1", false, true},
        {4404, "12", "1", false, false},   // one piece is no division
        {4404, "0", "x", false, false},
        {4404, "0", "2", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.radio << " " << c.length << " " << c.count);
        CWizardDivEdge wizard(ID_EDIT_DIVIDE);
        responder.Then(ID_EDIT_DIVIDE, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Check(4402), 1) << "by a surface at first";
            EXPECT_EQ(d.Text(5222), "3");
            // The radio goes first because it enables the field its method uses and disables the
            // other.
            d.Click(c.radio);
            d.Type(5021, c.length);
            d.Type(5222, c.count);
            const Buttons shown = Shown(d);
            EXPECT_EQ(shown.next, c.next);
            EXPECT_EQ(shown.finish, c.finish);
            EXPECT_EQ(bool(d.IsEnabled(5021)), c.radio == 4403);
            EXPECT_EQ(bool(d.IsEnabled(5222)), c.radio == 4404);
            d.Click(IDCANCEL);
        });
        EXPECT_NE(wizard.RunWizard(), int(ID_WIZFINISH));
    }

    // Method 2 is the division by length. Cancelling without typing must convert 5.00 back to 50,
    // or the caller would be left with a value ten times too small.
    g_cSystemSettings.SetUnit(2);
    CWizardDivEdge wizard(ID_EDIT_DIVIDE);
    wizard.m_nMethod = 2;
    wizard.m_dLength = 50.0;
    responder.Then(ID_EDIT_DIVIDE, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(5021), "5.00");
        d.Click(IDCANCEL);
    });
    wizard.RunWizard();
    EXPECT_DOUBLE_EQ(wizard.m_dLength, 50.0) << "in millimetres again";
}

TEST_F(PanelTest, BodyWizardNamesItsMethodsAndPagesByTheCommand)
{
    struct Case {
        UINT command;
        const char* plane;
        const char* surface;
    };
    const Case cases[] = {
        {31022, "平面で分割(&P)", "面集合で分割(&S)"},   // the template's
        {31048, "平面で切断(&P)", "曲面で切断(&S)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        CString name;
        // Both captions begin with the first line of the command's string resource, so the test
        // stops here if that text cannot be loaded.
        ASSERT_TRUE(LoadStringFirstLine(c.command, name));
        CWizardDivBody wizard(c.command);
        wizard.m_nMethod = 0;
        wizard.m_nPlane = 3;
        responder.Then(c.command, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), name + "　－　分割設定");
            EXPECT_EQ(d.Text(4401), c.plane);
            EXPECT_EQ(d.Text(4402), c.surface);
            EXPECT_EQ(d.Check(4401), 1);
            EXPECT_EQ(Shown(d).next, true);
            // The surface method needs no second page, so Finish is offered at once. Going back to
            // the plane method brings Next back for the step below.
            d.Click(4402);
            EXPECT_EQ(Shown(d).finish, true);
            d.Click(4401);
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(d.Caption(), name + "　－　平面設定");
            EXPECT_EQ(d.Check(5210), 1);
            EXPECT_FALSE(d.IsEnabled(4302)) << "a face gives its own plane";
            // Leaves plane 3, radio 5210, for plane 0. That enables the work-plane check, which
            // the next click ticks, giving m_bWorkPlane 1 at the end.
            d.Click(5207);
            EXPECT_TRUE(d.IsEnabled(4302));
            d.Click(4302);
            d.Click(ID_WIZFINISH);
        });
        EXPECT_EQ(wizard.RunWizard(), int(ID_WIZFINISH));
        EXPECT_EQ(wizard.m_nMethod, 0);
        EXPECT_EQ(wizard.m_nPlane, 0);
        EXPECT_EQ(wizard.m_bWorkPlane, 1);
    }
}

}  // namespace
