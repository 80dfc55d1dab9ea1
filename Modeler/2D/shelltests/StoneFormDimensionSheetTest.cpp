// The stone form's dimension button: the dimension style sheet opened over the stone form's style in its
// stone-form mode, every field of the style on its page, the edits of each page back in the style and on the
// stone form's third page after OK, nothing changed after Cancel, and the button off while no sheet is lent.
#include "CommandIds.h"
#include "2D/Dr2dFontList.h"
#include "PropertySheet.h"
#include "SettingsSheetFixture.h"
#include "SheetPage.h"
#include "panels/SheetStoneForm.h"
#include "2D/StoneFormDimensionSheet.h"

namespace {

// Two sheets are nested in most of these tests. RunModal opens the stone form, its script presses
// this button on the third page (index 2), and the click opens the dimension style sheet, which
// the second queued script answers. The click returns only when that inner sheet is closed, so the
// outer script can then read the result on its own page. The style itself lives in
// form.m_form.m_dimStyle, and the link between the sheets is the global function
// g_stoneFormDimensionSheet.
constexpr int kDimensionButton = 4201;

// Units, length precision, the drawings' dimension style and the lent sheet function are all
// global, so each is saved before the test and put back after it.
class StoneFormDimensionSheetTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        m_savedPrecision = g_cSystemSettings.m_nLengthPrecision;
        g_cSystemSettings.SetUnit(0);
        // With two decimals the boxes show 2.5 as "2.50"; the texts expected in the tests rest on
        // this and on unit 0.
        g_cSystemSettings.m_nLengthPrecision = 2;
        m_live = g_cDr2dObj.GetDimensionSettings();
        // Saved before the install below, as otherwise TearDown would put back the test's own
        // function.
        m_savedSheet = g_stoneFormDimensionSheet;
        InstallStoneFormDimensionSheet();
    }
    void TearDown() override
    {
        g_stoneFormDimensionSheet = m_savedSheet;
        g_cDr2dObj.SetDimensionSettings(m_live);
        g_cSystemSettings.SetUnit(m_savedUnit);
        g_cSystemSettings.m_nLengthPrecision = m_savedPrecision;
        // The base class goes last here and first in SetUp, so this class's changes are undone
        // inside the base's.
        SettingsSheetTest::TearDown();
    }

    // A style whose every field differs from its default, with two decimals at most.
    static CStoneDimStyle Style()
    {
        CStoneDimStyle s;
        s.dDimTextHi = 5.25;
        s.dDimTextWid = 2.5;
        s.dDimTextSpace = 0.75;
        s.dDimTextOff = 1.5;
        s.nDimTextEnd = 1;
        s.nDimTextBold = 1;
        s.nDimTextIta = 0;
        s.nDimTextFig = 3;
        s.nDimTextNozero = 0;
        s.szDimTextFont = kStrokeFontFace;
        s.bDimShiftJis = 0;
        // The three mark choices count from 0 within radio groups of eight ids: the start mark
        // from 4401, the end mark from 4409 and the middle mark from 4417. So 1, 3 and 7 check
        // 4402, 4412 and 4424.
        s.nDimMarkSt = 1;
        s.nDimMarkEnd = 3;
        s.nDimMarkMid = 7;
        s.dDimMarkDotrad = 0.5;
        s.dDimMarkArwleng = 3.5;
        s.dDimMarkParleng = 4.25;
        s.dDimMarkSlnleng = 1.25;
        s.nDimOtherLeast = 0;
        s.nDimOtherLeaend = 1;
        s.nDimOtherLeamid = 0;
        s.dDimOtherLeaSpace = 2.25;
        s.dDimOtherLeaoutleng = 1.75;
        s.dDimOtherStoutleng = 6.5;
        s.dDimOtherEndoutleng = 7.5;
        s.dDimOtherParentspace = 12.5;
        s.nDimOtherParent = 1;
        s.nDimOtherCheck = 0;
        return s;
    }


    tagDimAttr m_live;
    int m_savedUnit = 0;
    int m_savedPrecision = 0;
    std::function<int(CStoneDimStyle&, CWnd*)> m_savedSheet;
};

TEST_F(StoneFormDimensionSheetTest, EveryFieldOfTheStyleStandsOnItsPage)
{
    // A control is named by page and id together, since ids such as 4101 occur on all three pages
    // with different values.
    const struct {
        int page;
        int control;
        const char* text;   // nullptr: a check box or radio button that is on
        int off = 0;        // a check box that is off
    } shown[] = {
        {0, 4101, "5.25"}, {0, 4102, "2.50"}, {0, 4103, "0.75"}, {0, 4104, "1.50"}, {0, 4105, "3"},
        {0, 4301, nullptr}, {0, 4302, nullptr}, {0, 4303, nullptr, 1}, {0, 4304, nullptr, 1}, {0, 4305, nullptr, 1},
        {0, 4501, kStrokeFontFace},
        {1, 4402, nullptr}, {1, 4412, nullptr}, {1, 4424, nullptr}, {1, 4101, "0.50"}, {1, 4102, "3.50"},
        {1, 4103, "4.25"}, {1, 4104, "1.25"},
        {2, 4301, nullptr, 1}, {2, 4302, nullptr}, {2, 4303, nullptr, 1}, {2, 4304, nullptr}, {2, 4101, "2.25"},
        {2, 4102, "1.75"}, {2, 4103, "6.50"}, {2, 4104, "7.50"}, {2, 4105, "12.50"},
    };
    CSheetStoneForm form(ID_STONE_FORM);
    form.m_form.m_dimStyle = Style();
    // Queued first because the stone form opens first; both scripts must be waiting before
    // RunModal.
    responder.Then(ID_STONE_FORM, [](CDialogDriver& d) {
        SheetPage(d, 2).Click(kDimensionButton);
        d.Click(IDOK);
    });
    responder.Then(ID_2D_DIMENSION_SETTINGS, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(5141)) << "no recall in the stone form's mode";
        EXPECT_FALSE(d.IsVisible(5142));
        EXPECT_FALSE(d.IsVisible(4001));
        for (const auto& s : shown) {
            // Makes the page active before reading it, so the id is looked up on the right page.
            CDialogDriver page = SheetPage(d, s.page);
            if (s.text) EXPECT_EQ(page.Text(s.control), CString(s.text)) << s.page << " " << s.control;
            else EXPECT_EQ(page.Check(s.control), s.off ? 0 : 1) << s.page << " " << s.control;
        }
        d.Click(IDOK);
    });
    ASSERT_EQ(form.RunModal(), IDOK);
    // Proves that both sheets really opened. Had the button done nothing, the second script would
    // have stayed in the queue and none of its checks would have run.
    EXPECT_EQ(responder.Pending(), 0);
    // Both sides go through the same conversion, so a plain OK must bring back the values that
    // went in.
    const tagDimAttr unchanged = DimAttrOfStoneStyle(Style());
    const tagDimAttr back = DimAttrOfStoneStyle(form.m_form.m_dimStyle);
    EXPECT_EQ(back.StrHeight, unchanged.StrHeight);
    EXPECT_EQ(back.MarkSlant, unchanged.MarkSlant);
    EXPECT_EQ(back.DimPitch, unchanged.DimPitch);
    EXPECT_EQ(back.Font, unchanged.Font);
    EXPECT_EQ(form.m_form.m_dimStyle.nDimOtherCheck, 0) << "the check flag is no field of the sheet";
}

TEST_F(StoneFormDimensionSheetTest, EditsOfEachPageComeBackIntoTheStyleAndTheStoneFormsPage)
{
    CSheetStoneForm form(ID_STONE_FORM);
    form.m_form.m_dimStyle = Style();
    // Starts equal to the style's text height, so the 6.0 found at the end can only come from the
    // edit.
    form.m_form.dDimSize = 5.25;
    responder.Then(ID_STONE_FORM, [](CDialogDriver& d) {
        CDialogDriver page = SheetPage(d, 2);
        page.Click(kDimensionButton);
        // Read straight after the click returns: the page shows the new height before the stone
        // form itself is confirmed.
        EXPECT_EQ(page.Text(4105), "6.00");
        EXPECT_EQ(page.Text(4106), "2.50");
        EXPECT_EQ(page.Text(4107), "0.75");
        EXPECT_EQ(page.Check(4305), 1);
        EXPECT_EQ(page.Check(4306), 0);
        EXPECT_EQ(page.Check(4307), 0);
        EXPECT_EQ(page.Text(4502), kStrokeFontFace) << "the face chosen again in the list of Japanese faces";
        d.Click(IDOK);
    });
    responder.Then(ID_2D_DIMENSION_SETTINGS, [](CDialogDriver& d) {
        CDialogDriver text = SheetPage(d, 0);
        text.Type(4101, "6");
        // Clicks toggle. Bold is on in Style() and goes off here, while the Shift JIS box below is
        // off and goes on.
        text.Click(4302);
        text.Click(4305);
        // 4405 is 4401 + 4, so the start mark becomes 4; the end mark has its own radio group and
        // stays 3.
        SheetPage(d, 1).Click(4405);
        SheetPage(d, 2).Type(4105, "15");
        d.Click(IDOK);
    });
    ASSERT_EQ(form.RunModal(), IDOK);
    const CStoneDimStyle& style = form.m_form.m_dimStyle;
    EXPECT_EQ(style.dDimTextHi, 6.0);
    EXPECT_EQ(form.m_form.dDimSize, 6.0) << "the stone form's dimension size follows the text height";
    EXPECT_EQ(style.nDimTextBold, 0);
    EXPECT_EQ(style.bDimShiftJis, 1);
    EXPECT_EQ(style.nDimMarkSt, 4);
    EXPECT_EQ(style.nDimMarkEnd, 3);
    EXPECT_EQ(style.dDimOtherParentspace, 15.0);
    // A field nobody edited has to survive the trip through the sheet.
    EXPECT_EQ(style.dDimTextWid, 2.5);
    // The sheet works on the stone form's style, so the dimension settings for drawings must equal
    // the copy taken in SetUp.
    EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().StrHeight, m_live.StrHeight) << "the drawings' own style stays";
    EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().DimPitch, m_live.DimPitch);
}

TEST_F(StoneFormDimensionSheetTest, CancelLeavesTheStyleAndThePage)
{
    CSheetStoneForm form(ID_STONE_FORM);
    form.m_form.m_dimStyle = Style();
    responder.Then(ID_STONE_FORM, [](CDialogDriver& d) {
        CDialogDriver page = SheetPage(d, 2);
        page.Click(kDimensionButton);
        EXPECT_EQ(page.Text(4105), "5.25");
        EXPECT_EQ(page.Check(4305), 0);
        // The stone form is confirmed although the inner sheet was cancelled, so an edit that had
        // leaked through would be kept and found below.
        d.Click(IDOK);
    });
    responder.Then(ID_2D_DIMENSION_SETTINGS, [](CDialogDriver& d) {
        CDialogDriver text = SheetPage(d, 0);
        // Height and check box are both changed before Cancel, so there is something to discard.
        text.Type(4101, "9");
        text.Click(4305);
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(form.RunModal(), IDOK);
    EXPECT_EQ(form.m_form.m_dimStyle.dDimTextHi, 5.25);
    EXPECT_EQ(form.m_form.m_dimStyle.bDimShiftJis, 0);
}

TEST_F(StoneFormDimensionSheetTest, WithoutALentSheetTheButtonIsOff)
{
    for (const bool lent : {false, true}) {
        // Emptied on each turn and before the form is built, so the first turn runs with no
        // function lent and the second with a freshly installed one.
        g_stoneFormDimensionSheet = nullptr;
        if (lent) InstallStoneFormDimensionSheet();
        CSheetStoneForm form(ID_STONE_FORM);
        responder.Then(ID_STONE_FORM, [&](CDialogDriver& d) {
            EXPECT_EQ(SheetPage(d, 2).IsEnabled(kDimensionButton) != 0, lent);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(form.RunModal(), IDCANCEL);
    }
}

}  // namespace
