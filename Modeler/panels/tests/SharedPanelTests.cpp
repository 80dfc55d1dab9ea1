// The shared value and result panels: their OK rules, ranges in the display unit, byte counts of
// names, the revolution's rules, fields that hold no number and the result window sized to its text.
#include "panels/DlgDirectionVector.h"
#include "panels/DlgFrameSelect.h"
#include "panels/DlgInputValue.h"
#include "panels/DlgRename.h"
#include "panels/DlgResultText.h"
#include "panels/DlgRevolveParams.h"
#include "PanelFixture.h"
#include "Screens.h"

namespace {

struct OkCase {
    const char* typed;
    bool enabled;
};

// Types each text into the field and checks the OK button; then cancels.
void ExpectOkRule(CDialogDriver& d, int field, std::initializer_list<OkCase> cases)
{
    for (const OkCase& c : cases) {
        d.Type(field, c.typed);
        EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << "field " << field << ": " << c.typed;
    }
    d.Click(IDCANCEL);
}

TEST_F(PanelTest, SetRangeNeedsMinimumBelowMaximum)
{
    for (auto [minimum, maximum] : {std::pair{5.0, 5.0}, std::pair{10.0, 1.0}}) {
        CDlgInputValue panel;
        panel.SetRange(minimum, maximum);
        EXPECT_EQ(panel.m_bRange, 0);
        double value = 1000.0;
        responder.Then(1047, [](CDialogDriver& d) { ExpectOkRule(d, 4101, {{"-3", true}, {"99999", true}}); });
        panel.DoModalWith(0, 0, value);
    }
}

TEST_F(PanelTest, AngleRangeIsInclusive)
{
    CDlgInputAngle panel;
    panel.SetRange(-45, 45);
    double angle = 0;
    responder.Then(1050, [](CDialogDriver& d) {
        ExpectOkRule(d, 4101, {{"45", true}, {"45.01", false}, {"-45", true}, {"-45.5", false}});
    });
    panel.DoModalWith(0, 0, angle);
}

TEST_F(PanelTest, RadiusWithoutRangeMustExceedTheTolerance)
{
    CDlgInputRadius panel;
    double radius = 1;
    responder.Then(1049, [](CDialogDriver& d) {
        ExpectOkRule(d, 4101, {{"0", false}, {"-1", false}, {"0.0000005", false}, {"0.0000011", true}});
    });
    panel.DoModalWith(0, 0, radius);
}

TEST_F(PanelTest, RadiusRangeIsShownAndComparedInTheDisplayUnit)
{
    g_cSystemSettings.SetUnit(2);
    CDlgInputRadius panel;
    panel.SetRange(1, 100);
    double radius = 50;
    responder.Then(1049, [&](CDialogDriver& d) {
        EXPECT_DOUBLE_EQ(panel.m_dMin, 0.1);
        EXPECT_DOUBLE_EQ(panel.m_dMax, 10.0);
        EXPECT_EQ(d.Text(4101), "5.00");
        ExpectOkRule(d, 4101, {{"10", true}, {"10.5", false}, {"0.1", true}});
    });
    panel.DoModalWith(0, 0, radius);
    EXPECT_DOUBLE_EQ(panel.m_dMin, 1.0);
}

// A length shown rounded in 寸 and left alone comes back as it went in; a typed one is taken as typed.
TEST_F(PanelTest, AValueLeftAsShownComesBackAsItWent)
{
    g_cSystemSettings.SetUnit(1);
    for (const char* typed : {"", "6.5"}) {
        CDlgInputValue panel;
        double value = 200;
        responder.Then(1047, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4101), "6.60");
            if (*typed) d.Type(4101, typed);
            d.Click(IDOK);
        });
        ASSERT_EQ(panel.DoModalWith(0, 0, value), IDOK);
        EXPECT_NEAR(value, *typed ? 6.5 * 30.3 : 200.0, 1e-9) << typed;
    }
}

TEST_F(PanelTest, RenameCountsCodePageBytes)
{
    CDlgRename panel;
    panel.SetMaxLength(8);
    CString name = "竿石";
    responder.Then(1512, [](CDialogDriver& d) {
        ExpectOkRule(d, 4101, {{"123456789", false}, {"12345678", true}, {"竿石竿", true}, {"竿石竿石1", false}});
    });
    EXPECT_EQ(panel.DoModalWith(0, 0, name), IDCANCEL);
    EXPECT_EQ(name, "竿石");
}

TEST_F(PanelTest, DirectionNeedsAPartThatIsNotZero)
{
    CDlgDirectionVector panel;
    panel.m_dZ = 0;
    responder.Then(1096, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        ExpectOkRule(d, 5439, {{"-1", true}, {"0", false}});
    });
    panel.DoModal();
}

TEST_F(PanelTest, FrameSelectEnablesSelectFrameForTheFirstThreePositions)
{
    CDlgFrameSelect panel(nullptr, TRUE);
    responder.Then(1024, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(5220));
        EXPECT_FALSE(d.IsVisible(5219));
        EXPECT_EQ(d.Text(5220), "選択(&S)");
        d.Click(5207);
        EXPECT_TRUE(d.IsEnabled(5220));
        d.Click(5220);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(4, 0, 0), IDOK);
    EXPECT_EQ(panel.m_nPosition, 0);
    EXPECT_EQ(panel.m_bSelectFrame, 1);
    CDlgFrameSelect origin(nullptr, FALSE);
    responder.Then(1024, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(5220), "原点(&B)");
        EXPECT_TRUE(d.IsVisible(5219));
        d.Click(IDCANCEL);
    });
    origin.DoModalWith(9, 0, 0);   // a position of no button checks none
}

TEST_F(PanelTest, RevolutionRules)
{
    struct Case {
        const char* angle;
        const char* divide;
        int style;
        bool enabled;
    };
    const Case cases[] = {
        {"360", "4", 0, true},  {"360", "3", 0, false}, {"360", "3", 1, true}, {"0", "4", 0, false},
        {"361", "4", 1, false}, {"360", "0", 1, false}, {"-360", "1", 0, true},
    };
    for (const Case& c : cases) {
        CDlgRevolveParams panel;
        panel.m_nStyle = c.style;
        responder.Then(1026, [&](CDialogDriver& d) {
            d.Type(5128, c.angle);
            d.Type(5222, c.divide);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.angle << " / " << c.divide << " style " << c.style;
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(0);
    }
}

TEST_F(PanelTest, FieldsThatHoldNoNumberAreRefusedByNameAndThePanelStays)
{
    struct Case {
        UINT panel;
        int field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {1047, 4101, "1,5", "「値」に数値を入力してください。"},
        {1026, 5128, "90度", "「回転角度」に数値を入力してください。"},
        {1026, 5222, "2.5", "「分割数」に整数を入力してください。"},
        {1096, 5437, "x", "「X」に数値を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        responder.Then(c.panel, [&](CDialogDriver& d) {
            if (c.panel == 1026) d.Type(5128, "360");
            d.Type(c.field, c.typed);
            ASSERT_TRUE(d.IsEnabled(IDOK));
            d.Click(IDOK);
            EXPECT_EQ(messages.Texts(), std::vector<CString>{c.message});
            EXPECT_EQ(d.FocusId(), c.field);
            d.Click(IDCANCEL);
        });
        if (c.panel == 1047) {
            CDlgInputValue panel;
            double value = 10;
            EXPECT_EQ(panel.DoModalWith(0, 0, value), IDCANCEL);
        } else if (c.panel == 1026) {
            CDlgRevolveParams panel;
            panel.m_nStyle = 1;
            EXPECT_EQ(panel.DoModalWith(0), IDCANCEL);
        } else {
            CDlgDirectionVector panel;
            EXPECT_EQ(panel.DoModal(), IDCANCEL);
        }
    }
}

TEST_F(PanelTest, ResultWindowTakesTheLongestLineAndKeepsItsCentre)
{
    CDlgResultText panel;
    panel.AppendLine("短い行");
    panel.AppendLine("この行がいちばん長い行です");
    panel.AppendLine("中くらいの行");
    responder.Then(1029, [&](CDialogDriver& d) {
        CRect client;
        d.Dialog().GetClientRect(&client);
        CRect editWindow;
        panel.m_edit.GetWindowRect(&editWindow);
        CRect format;
        panel.m_edit.GetRect(&format);
        const CSize longest = panel.m_edit.GetTextExtent("この行がいちばん長い行です");
        // The longest line fits beside a vertical scroll bar and all four pieces fit without scrolling.
        EXPECT_EQ(editWindow.Width(), client.Width());
        EXPECT_EQ(format.Width(), longest.cx + GetSystemMetrics(SM_CXVSCROLL));
        EXPECT_EQ(format.Height(), longest.cy * 4);
        EXPECT_EQ(d.Text(4101), "短い行\r\nこの行がいちばん長い行です\r\n中くらいの行\r\n");
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModalWith(0), IDOK);
}

}  // namespace
