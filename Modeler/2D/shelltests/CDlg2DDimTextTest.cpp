/*
 * Drives the dimension text dialogs through queued handlers that play the user, then checks the
 * members the dialogs hand back. DimTextDialogTest covers single dimensions, angles and the
 * orientation choice; DimSeriesDialogTest builds on it for series, whose texts are edited in the
 * caller's array. A handler must be queued before its modal call, since that call returns only
 * once the handler has closed the dialog. The series tests also change the global dimension
 * settings, which are saved before and put back after a test.
 */
#include "CDlg2DDimOrientation.h"
#include "CDlg2DDimSeriesText.h"
#include "CDlg2DDimText.h"
#include "2D/CDr2dObj.h"
#include "Controls.h"
#include "DialogResponder.h"
#include "MessageService.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Shared base of the dialog tests: it starts the window layer, gives default arguments through
// Run, and keeps the message recorder and the responder alive for the whole test.
class DimTextDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }

    // A horizontal dimension's dialog as the command opens it.
    INT_PTR Run(CDlg2DDimText& dialog, UINT commandId, int dimKind, const char* text, int symbolAfter = 0)
    {
        // Angles are passed in radians, 0 for the dimension line and a quarter turn for the
        // extension lines, which the dialog shows as 90.00 degrees. The two 5s are the mark types
        // at the start and the end.
        return dialog.DoModalWith(commandId, dimKind, text, symbolAfter, 0, 0.0, kPi / 2, 0, 5, 5, 1, 1, 0);
    }

    CMessageRecorder m_messages;
    CDialogResponder m_responder;
};

TEST_F(DimTextDialogTest, SymbolsFollowTheTextTheListAndTheSide)
{
    CDlg2DDimText dialog;
    // The symbol is part of the text, so list and box must agree: "R25" opens with R selected,
    // entry 2 swaps it for φ, and 5227 moves it behind the value. Typing a plain "25" afterwards
    // drops the symbol, so 0 comes back, while the side chosen last stays 1.
    m_responder.Then(1343, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(7035), "R") << "found in the text";
        EXPECT_EQ(d.Check(7015), 1) << "before the value";
        d.Choose(7035, 2);
        EXPECT_EQ(d.Text(7031), "φ25");
        d.Click(5227);
        EXPECT_EQ(d.Text(7031), "25φ");
        d.Type(7031, "");
        d.Choose(7035, 7);
        EXPECT_EQ(d.Text(7031), "C");
        d.Type(7031, "25");
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(dialog, 37568, 8, "R25"), IDOK);
    EXPECT_EQ(dialog.m_strText, "25");
    EXPECT_EQ(dialog.m_nSymbolAfter, 1);
    EXPECT_EQ(dialog.m_nSymbol, 0);
}

TEST_F(DimTextDialogTest, OptionsComeBackFromTheControls)
{
    CDlg2DDimText dialog;
    m_responder.Then(1343, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(7039), "90.00");
        EXPECT_FALSE(d.IsEnabled(7037)) << "a horizontal dimension's line angle";
        EXPECT_FALSE(d.IsVisible(7033)) << "no keep check while creating";
        EXPECT_EQ(d.Check(7049), 1) << "filled arrow";
        // 60 degrees typed must come back as a third of π; the line angle, disabled here, must
        // stay 0.
        d.Type(7039, "60");
        d.Click(7042);
        d.Click(7045);
        d.Click(7061);
        d.Click(7065);
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(dialog, 37568, 8, "30"), IDOK);
    EXPECT_NEAR(dialog.m_dExtAngle, kPi / 3, 1e-12);
    EXPECT_NEAR(dialog.m_dLineAngle, 0.0, 1e-12);
    EXPECT_EQ(dialog.m_nTextPlace, 1);
    // Start mark buttons are numbered 7044 plus the type: the 5 passed in checks 7049, and the
    // click on 7045 gives 1. The end mark keeps its 5, which shows that the two groups do not
    // disturb each other.
    EXPECT_EQ(dialog.m_nStartMarkType, 1);
    EXPECT_EQ(dialog.m_nEndMarkType, 5);
    EXPECT_EQ(dialog.m_nEndPickLine, 0);
    EXPECT_EQ(dialog.m_nMarkSide, 2);
}

// An aligned dimension's angles are shown rounded; left alone they come back as measured, so the dimension
// does not turn off its line.
TEST_F(DimTextDialogTest, AnglesLeftAsShownComeBackAsMeasured)
{
    const double measured = std::atan2(400.0, 300.0);   // 53.130102°
    CDlg2DDimText dialog;
    m_responder.Then(1343, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(7037), "53.13");
        EXPECT_EQ(d.Text(7039), "143.13");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModalWith(37567, 8, "500", 0, 0, measured, measured + kPi / 2, 0, 5, 5, 1, 1, 0), IDOK);
    // Reading the box back would give 53.13 instead of 53.130102 degrees. That is far more than
    // EXPECT_DOUBLE_EQ allows, so an untouched box must return the stored angle and not its own
    // text.
    EXPECT_DOUBLE_EQ(dialog.m_dLineAngle, measured);
    EXPECT_DOUBLE_EQ(dialog.m_dExtAngle, measured + kPi / 2);
}

TEST_F(DimTextDialogTest, EditsKeepThePlacementUntilTheCheckIsCleared)
{
    // A placement of -1 means that the old one is kept. The placement buttons are disabled while
    // 7033 is checked, so the handler must clear it before 7043 can select placement 2.
    for (bool clear : {false, true}) {
        CDlg2DDimText dialog;
        m_responder.Then(1343, [clear](CDialogDriver& d) {
            EXPECT_FALSE(d.IsVisible(7066)) << "no settings button when editing";
            EXPECT_EQ(d.Check(7033), 1);
            EXPECT_FALSE(d.IsEnabled(7042));
            if (clear) {
                d.Click(7033);
                d.Click(7043);
            }
            d.Click(IDOK);
        });
        ASSERT_EQ(Run(dialog, 37594, 8, "25C", 1), IDOK);
        // The trailing C is recognised because 1 is passed for the symbol's side; 7 is also the
        // list entry that produces C in the creation dialog.
        EXPECT_EQ(dialog.m_nSymbol, 7);
        EXPECT_EQ(dialog.m_nTextPlace, clear ? 2 : -1);
    }
}

TEST_F(DimTextDialogTest, LayoutByKind)
{
    // Command and kind decide the layout together: 37567 and 37574 both pass kind 8, yet only the
    // first shows angles and end marks.
    const struct {
        UINT commandId;
        int dimKind;
        bool angles, startMarks, endMarks, sideEnabled;
    } cases[] = {
        {37567, 8, true, true, true, true},
        {37571, 7, false, false, true, true},   // radius: only the end mark
        {37574, 8, false, true, false, false},  // chamfer
        {37594, 10, false, true, false, true},  // a rounding edited
    };
    for (const auto& test : cases) {
        CDlg2DDimText dialog;
        m_responder.Then(1343, [&test](CDialogDriver& d) {
            EXPECT_EQ(bool(d.IsVisible(7037)), test.angles) << test.commandId;
            EXPECT_EQ(bool(d.IsVisible(7045)), test.startMarks) << test.commandId;
            EXPECT_EQ(bool(d.IsVisible(7054)), test.endMarks) << test.commandId;
            EXPECT_EQ(bool(d.IsEnabled(7064)), test.sideEnabled) << test.commandId;
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(Run(dialog, test.commandId, test.dimKind, "10"), IDCANCEL);
    }
}

TEST_F(DimTextDialogTest, NumbersThatAreNotFiniteKeepTheDialogOpen)
{
    CDlg2DDimText dialog;
    m_responder.Then(1343, [](CDialogDriver& d) {
        // "abc" has no number at all, but the C library's parsers accept "inf" and "nan", so a
        // check for a successful parse alone would let those two through. Each of the three
        // attempts must raise one message and leave the window alive.
        for (const char* typed : {"abc", "inf", "nan"}) {
            d.Type(7039, typed);
            d.Click(IDOK);
            EXPECT_NE(d.Dialog().m_hWnd, nullptr) << typed;
        }
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(Run(dialog, 37568, 8, "30"), IDCANCEL);
    EXPECT_EQ(m_messages.Texts().size(), 3u);
    // The box works in degrees while the member is in radians; Cancel must not leave the member in
    // degrees or holding a refused value.
    EXPECT_NEAR(dialog.m_dExtAngle, kPi / 2, 1e-12) << "back in radians after Cancel";
}

}   // namespace

namespace {

TEST_F(DimTextDialogTest, AnglesTakeNoSymbolAndKeepTheirTextUnturned)
{
    CDlg2DDimAngleText dialog;
    m_responder.Then(1344, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(7035));
        EXPECT_FALSE(d.IsEnabled(5227));
        EXPECT_TRUE(d.IsEnabled(4301));
        d.Click(4301);
        d.Click(IDOK);
    });
    // Text "90°" must pass through whole: the symbol list and the side button are disabled for
    // angles, so nothing may be split off or added.
    ASSERT_EQ(dialog.DoModalWith(37573, 3, "90°", 0, 0, 0, 0, 5, 5, 1, 1, 0), IDOK);
    EXPECT_EQ(dialog.m_bTextHorizontal, 1);
    EXPECT_EQ(dialog.m_strText, "90°");

    CDlg2DDimAngleText edit;
    m_responder.Then(1344, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(4301)) << "the placement kept";
        d.Click(IDOK);
    });
    // The edit command opens with the placement kept, as for lengths, so -1 comes back and the
    // horizontal option stays disabled.
    ASSERT_EQ(edit.DoModalWith(37594, 3, "45.00°", 0, 0, 1, 0, 5, 5, 1, 1, 0), IDOK);
    EXPECT_EQ(edit.m_nTextPlace, -1);
}

}   // namespace

namespace {

void Fill(CStringArray& array, std::initializer_list<const char*> texts)
{
    // Emptying the array first lets it be filled again without keeping old entries.
    array.clear();
    for (const char* text : texts) array.push_back(text);
}
std::vector<CString> Strings(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

// Series dialogs with the settings' ParentChild as the test sets it.
class DimSeriesDialogTest : public DimTextDialogTest {
protected:
    void SetUp() override
    {
        DimTextDialogTest::SetUp();
        // Saved after the base setup and restored in TearDown, because the settings object is
        // global and a changed ParentChild would reach later tests.
        m_saved = g_cDr2dObj.GetDimensionSettings();
    }
    void TearDown() override { g_cDr2dObj.SetDimensionSettings(m_saved); }
    void SetParentChild(int on)
    {
        // Starts from the saved settings, so ParentChild is the only value that differs. Call it
        // before the dialog is opened.
        tagDimAttr attr = m_saved;
        attr.ParentChild = on;
        g_cDr2dObj.SetDimensionSettings(attr);
    }
    INT_PTR Run(CDlg2DDimSeriesText& dialog, UINT commandId, int dimKind, CStringArray& texts)
    {
        // The dialog gets the array's address and edits it in place, so the tests read their
        // results from texts. This overload hides the base class's Run inside the series tests.
        return dialog.DoModalWith(commandId, dimKind, &texts, 0.0, kPi / 2, 10.0, 5, 5, 5, 1, 1, 1);
    }
    tagDimAttr m_saved;
};

TEST_F(DimSeriesDialogTest, ThePrefixStaysWithTheParentEntry)
{
    SetParentChild(1);
    CStringArray texts;
    Fill(texts, {"10", "15", "親：25"});
    CDlg2DDimSeriesText dialog;
    m_responder.Then(1345, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(7031), "10");
        d.Type(7031, "R10");
        // Changing the selected entry must first keep the text typed for the old one: "R10" goes
        // to entry 0 before entry 2 is shown. The parent's prefix is cut for display and put back
        // on OK, so "26" ends as "親：26".
        d.Choose(7067, 2);
        EXPECT_EQ(d.Text(7031), "25") << "the parent's text without the prefix";
        d.Type(7031, "26");
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(dialog, 37576, 0, texts), IDOK);
    EXPECT_EQ(std::vector<CString>(texts), Strings({"R10", "15", "親：26"}));
}

TEST_F(DimSeriesDialogTest, AnEditedSeriesKeepsItsLastMemberText)
{
    SetParentChild(1);
    CStringArray texts;
    // ParentChild is on, yet the last entry here is a member. Treating it as a parent and cutting
    // a prefix from "1,225" would damage the value.
    Fill(texts, {"10", "1,225"});   // members only, as the edit command passes them
    CDlg2DDimSeriesText dialog;
    m_responder.Then(1345, [](CDialogDriver& d) {
        d.Choose(7067, 1);
        EXPECT_EQ(d.Text(7031), "1,225");
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(dialog, 37594, 0, texts), IDOK);
    EXPECT_EQ(std::vector<CString>(texts), Strings({"10", "1,225"}));
}

TEST_F(DimSeriesDialogTest, ControlsByCommand)
{
    SetParentChild(0);
    // With ParentChild off, 37576 and 37628 list two of the three texts, while 37578 and the edit
    // command list all three.
    const struct {
        UINT commandId;
        int dimKind;
        int listed;
        bool pitch, inside, extAngle;
    } cases[] = {
        {37576, 0, 2, false, true, true},   // the parent entry not listed
        {37578, 2, 3, true, false, true},
        {37628, 0, 2, false, true, false},
        {37594, 0, 3, false, true, true},
    };
    for (const auto& test : cases) {
        CStringArray texts;
    Fill(texts, {"10", "15", "親：25"});
        CDlg2DDimSeriesText dialog;
        m_responder.Then(1345, [&test](CDialogDriver& d) {
            auto* pList = static_cast<CListBox*>(d.Dialog().GetDlgItem(7067));
            EXPECT_EQ(pList->GetCount(), test.listed) << test.commandId;
            EXPECT_EQ(bool(d.IsEnabled(7069)), test.pitch) << test.commandId;
            EXPECT_EQ(bool(d.IsEnabled(4003)), test.inside) << test.commandId;
            EXPECT_EQ(bool(d.IsEnabled(7078)), test.inside) << test.commandId;
            EXPECT_EQ(bool(d.IsEnabled(7039)), test.extAngle) << test.commandId;
            EXPECT_FALSE(d.IsEnabled(7037));
            d.Click(IDOK);
        });
        ASSERT_EQ(Run(dialog, test.commandId, test.dimKind, texts), IDOK);
        // An unlisted parent must survive OK, so the dialog may not rebuild the array from the
        // list's entries alone.
        EXPECT_EQ(texts.back(), "親：25") << "the parent stays in the array";
    }
}

}   // namespace

namespace {

TEST_F(DimTextDialogTest, OrientationFromTheCheckedRadio)
{
    // -1 stands for no radio checked and must survive OK without a click. 4401 gives 0 and 4402
    // gives 1, also when the preset was the other one.
    const struct {
        int preset;
        int click;   // 0: none
        int result;
    } cases[] = {{-1, 0, -1}, {-1, 4402, 1}, {1, 4401, 0}, {0, 0, 0}};
    for (const auto& test : cases) {
        CDlg2DDimOrientation dialog;
        dialog.m_nOrientation = test.preset;
        m_responder.Then(1626, [&test](CDialogDriver& d) {
            if (test.click) d.Click(test.click);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nOrientation, test.result) << test.preset << " " << test.click;
    }
}

}   // namespace
