// The parameter sheet: pages by kind in their entries, values between millimetres and the display
// unit, the codes confirmed pages post to the main frame, relative entry and typed characters.
#include "DialogResponder.h"
#include "MessageService.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The main frame as the sheet sees it: it collects the codes of 0x1401.
class CodeWindow : public CWnd {
public:
    std::vector<int> codes;
    LRESULT OnParamInput(WPARAM wParam, LPARAM)
    {
        // Kept in order of arrival, repeats included, so a page that posts twice is noticed.
        codes.push_back(int(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CodeWindow, CWnd)
    ON_MESSAGE(WM_PARAM_INPUT, OnParamInput)
END_MESSAGE_MAP()

class SheetParamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        ASSERT_TRUE(main.CreateTopLevel("main", CRect(0, 0, 500, 400)));
        app.m_pMainWnd = &main;
        // Saved before SetUnit changes them. The settings are global, and TearDown puts back what
        // was found here.
        savedUnit = g_cSystemSettings.m_nUnitType;
        savedDisplayPrecision = g_cSystemSettings.m_nDisplayPrecision;
        g_cSystemSettings.SetUnit(2);
        g_cSystemSettings.m_nDisplayPrecision = 2;
    }
    void TearDown() override
    {
        // The members are destroyed in reverse order, main before app, so app would otherwise hold
        // a pointer to a destroyed window for a while.
        app.m_pMainWnd = nullptr;
        g_cSystemSettings.SetUnit(savedUnit);
        g_cSystemSettings.m_nDisplayPrecision = savedDisplayPrecision;
    }
    // Lets the posted codes arrive.
    std::vector<int> Codes()
    {
        AfxPumpMessage();
        // The list is never cleared: a second call returns the earlier codes as well as the new
        // ones.
        return main.codes;
    }

    CWinApp app{"sheet-test"};
    CodeWindow main;
    CMessageRecorder messages;
    CDialogResponder responder;
    int savedUnit = 0;
    int savedDisplayPrecision = 0;
};

TEST_F(SheetParamTest, AnOccupiedEntryKeepsItsPage)
{
    CSheetParam sheet(32501);
    sheet.AddPages(1, 20020);
    sheet.AddPages(2, 20020);
    sheet.AddPages(12345, 20020);   // no such kind
    EXPECT_EQ(sheet.GetPageCount(), 1);
    // Kinds 1 and 2 share entry 5. The first one added stays, and the second is dropped without
    // raising the page count.
    ASSERT_NE(sheet.m_pages[5], nullptr);
    EXPECT_EQ(sheet.m_pages[5]->m_nKind, 1);
    ASSERT_TRUE(sheet.OpenSheet(TRUE));
    sheet.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    EXPECT_EQ(Codes(), std::vector<int>{1});
}

TEST_F(SheetParamTest, ConfirmingThePointPagePostsItsKindOnceAndClosesTheSheet)
{
    CSheetParam sheet(32501);
    sheet.AddPages(257, 20016);
    sheet.SetCoordinate(257, 10, 20, 30);
    ASSERT_TRUE(sheet.OpenSheet(TRUE));
    EXPECT_TRUE(sheet.IsSheetOpen());
    CPropertyPage* page = sheet.GetActivePage();
    CString text;
    page->GetDlgItemText(4101, text);
    // 10 mm is 1.00 in unit 2 with two decimals.
    EXPECT_EQ(text, "1.00");
    page->SetDlgItemText(4102, "5");
    sheet.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    EXPECT_FALSE(sheet.IsSheetOpen());
    EXPECT_EQ(Codes(), std::vector<int>{257});
    double point[3];
    sheet.GetValues(257, point);
    EXPECT_DOUBLE_EQ(point[0], 10.0);
    // The 5 typed in the display unit comes back as 50 mm, while the untouched first value is
    // still 10.
    EXPECT_DOUBLE_EQ(point[1], 50.0);
    // With raw units on, the same stored entry is returned without conversion, so 5 stays 5.
    sheet.SetRawUnits(TRUE);
    sheet.GetValues(257, point);
    EXPECT_DOUBLE_EQ(point[1], 5.0);
    ASSERT_TRUE(sheet.OpenSheet(TRUE));   // the pages keep their values
    sheet.GetActivePage()->GetDlgItemText(4102, text);
    EXPECT_EQ(text, "5.00");
}

TEST_F(SheetParamTest, LengthsConvertButAnglesDoNot)
{
    CSheetParam sheet(32501);
    sheet.AddPages(1, 20020);
    sheet.AddPages(4, 20020);
    sheet.SetLength(1, 25.0);
    sheet.SetLength(4, 25.0);
    // The page holds the value in the display unit: 25 mm is kept as 2.5 and multiplied again when
    // it is read. The angle of kind 4 goes in and out as 25.
    EXPECT_DOUBLE_EQ(static_cast<CPageRadius*>(sheet.m_pages[5])->m_dValue, 2.5);
    double length = 0;
    double angle = 0;
    sheet.GetLength(1, length);
    sheet.GetLength(4, angle);
    EXPECT_DOUBLE_EQ(length, 25.0);
    EXPECT_DOUBLE_EQ(angle, 25.0);
}

TEST_F(SheetParamTest, TwoValueFormsHideTheThirdLineAndKeepTheStoredValue)
{
    CSheetParam sheet(32501);
    sheet.AddPages(513, 20016);
    sheet.SetCoordinate(513, 1, 2, 3);
    ASSERT_TRUE(sheet.OpenSheet(TRUE));
    CWnd* third = sheet.GetActivePage()->GetDlgItem(4103);
    // The style bit is read because IsWindowVisible would also depend on the visibility of the
    // parent windows.
    EXPECT_FALSE(third->GetStyle() & WS_VISIBLE);
    double point[3];
    sheet.GetValues(513, point);
    // The third value is returned although its line is hidden, so a caller gets back what it set.
    EXPECT_DOUBLE_EQ(point[2], 3.0);
}

TEST_F(SheetParamTest, ChecksAndRangesOfThePages)
{
    CSheetParam sheet(32501);
    sheet.AddPages(18, 20027);
    sheet.AddPages(9, 20023);
    sheet.SetCountRange(9, 5, 5);
    // Equal bounds, here 5 and 5, switch the limit off and do not pin the count to 5.
    EXPECT_EQ(static_cast<CPageDivnum*>(sheet.m_pages[8])->m_bLimit, 0);
    sheet.SetPageValues(18, 0x0000);
    ASSERT_TRUE(sheet.OpenSheet(TRUE));
    CPropertyPage* checks = sheet.GetActivePage();
    checks->GetDlgItem(4301)->SendMessage(BM_CLICK);
    checks->GetDlgItem(4303)->SendMessage(BM_CLICK);
    // Starting from 0, the two clicks set one bit each and give 0x0101. The value can be read
    // while the sheet is open, without confirming it.
    EXPECT_EQ(sheet.GetValue(18), 0x0100 | 0x0001);
    EXPECT_TRUE(Codes().empty());   // a check box posts nothing

    CSheetParam angles(32501);
    angles.AddPages(4, 20020);
    angles.SetLength(4, 500);
    ASSERT_TRUE(angles.OpenSheet(TRUE));
    EXPECT_TRUE(angles.GetDlgItem(IDOK)->IsWindowEnabled());   // no limits switched on
}

TEST_F(SheetParamTest, ABlankSwitchesThePointPageToRelativeEntry)
{
    CSheetParam sheet(32501);
    sheet.AddPages(257, 20016);
    sheet.SetCoordinate(257, 10, 10, 10);
    // No OpenSheet comes before this: the switch to relative entry has to open the sheet itself.
    sheet.ToggleRelativeEntry();
    ASSERT_TRUE(sheet.IsSheetOpen());
    auto* page = static_cast<CPageCoord*>(sheet.m_pages[0]);
    // While relative entry is on, this field holds the code that the page posts in place of 257; 0
    // means absolute entry.
    EXPECT_EQ(page->m_nRelative, 261);
    EXPECT_FALSE(page->GetDlgItem(4101)->IsWindowEnabled());
    sheet.SetCoordinate(257, 30, 10, 10);   // relative: the offsets from the point
    // The point is at 10 and the new coordinate is 30, so the offset is 20 mm, kept as 2.0 in the
    // display unit. GetValues with 261 turns it back into 20.
    EXPECT_DOUBLE_EQ(page->m_offset[0], 2.0);
    sheet.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    double offset[3];
    sheet.GetValues(261, offset);
    EXPECT_DOUBLE_EQ(offset[0], 20.0);
    sheet.ToggleRelativeEntry();
    EXPECT_EQ(page->m_nRelative, 0);
    sheet.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    // The first confirmation was made in relative entry and the second after switching back, so
    // the same page posts two different codes.
    EXPECT_EQ(Codes(), (std::vector<int>{261, 257}));
}

TEST_F(SheetParamTest, ATypedDigitOpensTheSheetIntoTheFirstEnabledField)
{
    CSheetParam sheet(32501);
    EXPECT_EQ(sheet.ForwardChar('7', 1, 0), 0);   // no pages
    sheet.AddPages(257, 20016);
    sheet.SetCoordinate(257, 1, 2, 3);
    // Switches the first coordinate off, so the typed character has to go to the second field,
    // 4102.
    sheet.EnableCoordinates(257, 0, 1, 1);
    // A character that cannot begin a number is not taken, and the sheet stays closed.
    EXPECT_EQ(sheet.ForwardChar('#', 1, 0), 0);
    EXPECT_FALSE(sheet.IsSheetOpen());
    EXPECT_EQ(sheet.ForwardChar('7', 1, 0), 1);
    EXPECT_TRUE(sheet.IsSheetOpen());
    CString text;
    sheet.GetActivePage()->GetDlgItemText(4102, text);
    // The typed digit replaces the field's old content and is not added to it.
    EXPECT_EQ(text, "7");

    CSheetParam modes(32501);
    modes.AddPages(17, 20027);
    EXPECT_EQ(modes.ForwardChar('7', 1, 0), 0);   // the option pages take no characters
}

TEST_F(SheetParamTest, ChoosingAnOptionConfirmsAtOnce)
{
    CSheetParam sheet(32501);
    sheet.AddPages(17, 20027);
    // Makes the option with value 2 visible; its button is 4403, as the checks below show.
    sheet.SetModeVisible(2, 1);
    ASSERT_TRUE(sheet.OpenSheet(TRUE));
    CPropertyPage* page = sheet.GetActivePage();
    EXPECT_TRUE(page->GetDlgItem(4403)->GetStyle() & WS_VISIBLE);
    page->GetDlgItem(4403)->SendMessage(BM_CLICK);
    EXPECT_EQ(sheet.GetValue(17), 2);
    EXPECT_EQ(Codes(), std::vector<int>{17});
    // Unlike the OK button, choosing an option posts the code and leaves the sheet open.
    EXPECT_TRUE(sheet.IsSheetOpen());
}

}  // namespace
