// The company information dialog and the company box dialog, run through their facades: the box's
// lines in the list, the texts offered for them, alignments, fonts and the box's place.
#include "DialogFixture.h"
#include "DlgCompanyBoxSetup.h"
#include "DlgCompanyInfoSetup.h"
#include "DlgFontSetup.h"

#include <algorithm>

namespace {

using CompanyDialogTest = LetterpaneDialogTest;

// Reads one column from top to bottom. Column 0 holds the line's text, 1 its alignment and 2 the
// name of its font size.
std::vector<CString> Column(CDialogDriver& d, int column)
{
    CListCtrl& list = ControlOf<CListCtrl>(d, IDC_BOX_LINES);
    std::vector<CString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
    return texts;
}

// Adds rows to the selection and clears none, so two calls in a row leave the rows of both
// selected.
void Select(CDialogDriver& d, std::initializer_list<int> rows)
{
    CListCtrl& list = ControlOf<CListCtrl>(d, IDC_BOX_LINES);
    for (int row : rows) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

// A right click in the list, as the list tells it.
void RightClickLines(CDialogDriver& d)
{
    CListCtrl& list = ControlOf<CListCtrl>(d, IDC_BOX_LINES);
    NMLISTVIEW click;
    click.hdr.hwndFrom = list.m_hWnd;
    click.hdr.idFrom = IDC_BOX_LINES;
    click.hdr.code = NM_RCLICK;
    d.Dialog().SendMessage(WM_NOTIFY, IDC_BOX_LINES, reinterpret_cast<LPARAM>(&click.hdr));
}

// The edit controls have consecutive ids in the order of the record. Index 3 is the fax number, so
// what is typed there must come back in strFax, while index 5 is strNote2.
TEST_F(CompanyDialogTest, CompanyInformationShowsAndReturnsTheSixStringsInOrder)
{
    CDlgCompanyInfoSetup facade;
    facade.m_strCompany = "石材店";
    facade.m_strAddress = "住所";
    facade.m_strTel = "03-0000-0000";
    facade.m_strNote2 = "備考";
    // The answer is queued before DoModal, which does not return until the dialog has ended; the
    // lambda runs inside that call.
    responder.Then(IDD_COMPANY_INFO, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "会社情報設定");
        const char* const shown[] = {"石材店", "住所", "03-0000-0000", "", "", "備考"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(d.Text(IDC_COMPANY_FIRST + i), shown[i]) << i;
        d.Type(IDC_COMPANY_FIRST + 3, "03-1111-1111");
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    tagCampanyInfo info;
    facade.GetData(&info);
    EXPECT_EQ(info.strCompany, "石材店");
    EXPECT_EQ(info.strFax, "03-1111-1111");
    EXPECT_EQ(info.strNote2, "備考");
}

// The heights sit at the limits of the size names: -48 is still 普通, while -49 is already やや大. A
// height of 0 gets the smallest name, 極小, like -18.
TEST_F(CompanyDialogTest, LinesShowTheirTextAlignmentAndSizeName)
{
    CDlgCompanyBoxSetup facade;
    const LONG heights[] = {-48, -49, 0, -18, -200};
    tagFontSetup fonts[kCompanyBoxLines];
    const int aligns[] = {2, 1, 0, 0, 0};
    const CString lines[] = {"石材店", "", "TEL", "", "FAX"};
    for (int i = 0; i < kCompanyBoxLines; ++i) {
        fonts[i] = FontDialogDefaults();
        fonts[i].lf.lfHeight = heights[i];
    }
    facade.SetTextData(fonts, aligns, lines);
    responder.Then(IDD_COMPANY_BOX, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "会社情報挿入");
        EXPECT_EQ(Column(d, 0), (std::vector<CString>{"石材店", "", "TEL", "", "FAX"}));
        EXPECT_EQ(Column(d, 1), (std::vector<CString>{"右寄せ", "中央", "左寄せ", "左寄せ", "左寄せ"}));
        EXPECT_EQ(Column(d, 2), (std::vector<CString>{"普通", "やや大", "極小", "極小", "特大"}));
        CListCtrl& list = ControlOf<CListCtrl>(d, IDC_BOX_LINES);
        CRect client;
        list.GetClientRect(&client);
        // The widths are fractions of the client width, truncated to whole pixels.
        EXPECT_EQ(list.GetColumnWidth(0), int(client.Width() * 0.65));
        EXPECT_EQ(list.GetColumnWidth(1), int(client.Width() * 0.2));
        EXPECT_EQ(list.GetExtendedStyle() & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
                  LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        // No line is selected yet, so the left radio is checked although the first line is aligned
        // right.
        EXPECT_EQ(d.Check(IDC_BOX_ALIGN_FIRST), 1);
        EXPECT_FALSE(d.IsVisible(IDC_BOX_WRITING_FIRST));
        d.Click(IDOK);
    });
    // Nothing was edited, so OK has to hand back the alignments and texts just as they were set.
    ASSERT_EQ(facade.DoModal(), IDOK);
    int read[kCompanyBoxLines];
    CString readLines[kCompanyBoxLines];
    facade.GetTextData(fonts, read, readLines);
    EXPECT_EQ(std::vector<int>(read, read + kCompanyBoxLines), (std::vector<int>{2, 1, 0, 0, 0}));
    EXPECT_EQ(readLines[4], "FAX");
}

// The list merges the company record with the candidates. Empty strings are left out, B石材 and TEL
// 03 occur in both sources but are listed once, and the result is sorted rather than kept in the
// order of the sources.
TEST_F(CompanyDialogTest, TheCompanyDataAndCandidatesAreOfferedOnceEachInOrder)
{
    CDlgCompanyBoxSetup facade;
    tagCampanyInfo info;
    info.strCompany = "B石材";
    info.strTel = "TEL 03";
    const tagTextSetup layout = {0, 0, 0};
    const CString candidates[kCompanyBoxCandidates] = {"", "B石材", "A霊園", "TEL 03", "", "C工房"};
    facade.SetFrameData(&info, &layout, candidates);
    responder.Then(IDD_COMPANY_BOX, [](CDialogDriver& d) {
        EXPECT_EQ(ComboEntries(d, IDC_BOX_LINE_TEXT), (std::vector<CString>{"A霊園", "B石材", "C工房", "TEL 03"}));
        EXPECT_EQ(d.Text(IDC_BOX_LINE_TEXT), "");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(facade.DoModal(), IDCANCEL);
}

TEST_F(CompanyDialogTest, TextsAndAlignmentsGoToTheSelectedLines)
{
    CDlgCompanyBoxSetup facade;
    tagCampanyInfo info;
    info.strCompany = "石材店";
    info.strAddress = "東京都";
    const tagTextSetup layout = {0, 0, 0};
    const CString candidates[kCompanyBoxCandidates];
    facade.SetFrameData(&info, &layout, candidates);
    const CString lines[kCompanyBoxLines] = {"一", "二", "三", "四", "五"};
    // The null pointers leave fonts and alignments at their starting values, so each line begins
    // with alignment 0.
    facade.SetTextData(nullptr, nullptr, lines);
    responder.Then(IDD_COMPANY_BOX, [](CDialogDriver& d) {
        Select(d, {1});
        EXPECT_EQ(d.Text(IDC_BOX_LINE_TEXT), "二");   // a line that becomes selected shows its text
        Select(d, {3});
        EXPECT_EQ(d.Text(IDC_BOX_LINE_TEXT), "四");
        const std::vector<CString> offered = ComboEntries(d, IDC_BOX_LINE_TEXT);
        // The offered texts are sorted, so the index that Choose needs is looked up by text. The
        // assertion keeps the end iterator from being turned into an index.
        const auto company = std::find(offered.begin(), offered.end(), "石材店");
        ASSERT_NE(company, offered.end());
        d.Choose(IDC_BOX_LINE_TEXT, int(company - offered.begin()));
        EXPECT_EQ(Column(d, 0), (std::vector<CString>{"一", "石材店", "三", "石材店", "五"}));
        d.Type(IDC_BOX_LINE_TEXT, "有限会社");
        d.Click(IDC_BOX_ALIGN_LAST);
        EXPECT_EQ(Column(d, 0), (std::vector<CString>{"一", "有限会社", "三", "有限会社", "五"}));
        RightClickLines(d);
        EXPECT_EQ(ControlOf<CListCtrl>(d, IDC_BOX_LINES).GetNextItem(-1, LVNI_SELECTED), -1);
        d.Type(IDC_BOX_LINE_TEXT, "誰にも");
        d.Click(IDC_BOX_ALIGN_FIRST + 1);
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    EXPECT_EQ(std::vector<CString>(facade.m_strLine, facade.m_strLine + kCompanyBoxLines),
              (std::vector<CString>{"一", "有限会社", "三", "有限会社", "五"}));
    EXPECT_EQ(std::vector<int>(facade.m_nAlign, facade.m_nAlign + kCompanyBoxLines),
              (std::vector<int>{0, 2, 0, 2, 0}));
}

// Without a selected line the button only shows a message. The list of runs holds the box dialog
// alone, which proves that the font dialog was not opened, and the fonts keep their height of -48.
TEST_F(CompanyDialogTest, ChangingTheFontAsksForALineFirst)
{
    CDlgCompanyBoxSetup facade;
    responder.Then(IDD_COMPANY_BOX, [](CDialogDriver& d) {
        d.Click(IDC_BOX_CHANGE_FONT);
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"フォントを変更する行を選択してください。"});
    EXPECT_EQ(responder.Runs(), std::vector<UINT>{IDD_COMPANY_BOX});
    for (const tagFontSetup& font : facade.m_font) EXPECT_EQ(font.lf.lfHeight, -48);
}

// One run of the font dialog serves all selected lines. It starts from the font of the topmost
// selected row and its result replaces the font of each selected row.
TEST_F(CompanyDialogTest, TheSelectedLinesGetTheFontEditedFromTheFirstOfThem)
{
    CDlgCompanyBoxSetup facade;
    facade.SetQuality(0, 0);
    tagFontSetup fonts[kCompanyBoxLines];
    const int aligns[kCompanyBoxLines] = {};
    for (tagFontSetup& font : fonts) font = FontDialogDefaults();
    // Two different heights, both unlike the default, show which line's font the dialog opens
    // with.
    fonts[1].HorzHeight = -30;
    fonts[3].HorzHeight = -90;
    facade.SetTextData(fonts, aligns, nullptr);
    // Two answers are queued because the dialogs nest: the click on the font button runs the font
    // dialog to its end before the box dialog's lambda goes on. The size names can therefore be
    // checked directly after the click.
    responder
        .Then(IDD_COMPANY_BOX,
              [](CDialogDriver& d) {
                  // Row 3 is selected before row 1, yet the font dialog must show row 1's height
                  // of 30: the order of the rows counts, not that of selecting.
                  Select(d, {3, 1});
                  d.Click(IDC_BOX_CHANGE_FONT);
                  EXPECT_EQ(Column(d, 2), (std::vector<CString>{"普通", "やや大", "普通", "やや大", "普通"}));
                  d.Click(IDOK);
              })
        .Then(IDD_FONT_SETUP, [](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_FONT_HEIGHT), "30.0");   // line 1's font
            d.Type(IDC_FONT_HEIGHT, "64");
            d.Choose(IDC_FONT_UNIT, 1);
            d.Click(IDOK);
        });
    ASSERT_EQ(facade.DoModal(), IDOK);
    const LONG heights[] = {-48, -64, -48, -64, -48};
    for (int i = 0; i < kCompanyBoxLines; ++i) EXPECT_EQ(facade.m_font[i].lf.lfHeight, heights[i]) << i;
    EXPECT_EQ(facade.GetUnit(), 1);
}

// The eight radios stand for the places around the edge, numbered by horizontal position and then
// by vertical, with the centre skipped. Place (2, 1) would be 2 * 3 + 1 = 7 and becomes 6 because
// it comes after the centre; (1, 2) likewise is 4 and (2, 2) is 7.
TEST_F(CompanyDialogTest, TheBoxPlaceShowsAsItsRadioAndComesBackFromIt)
{
    struct Case {
        tagTextSetup stored;
        int shownRadio;
        int clickedRadio;   // -1: none
        int horz, vert;
    };
    // With no radio checked, the centre comes back as (0, 0) even when the user only presses OK. A
    // horizontal position of 9 is shown as radio 0.
    const Case cases[] = {
        {{1, 1, 0}, 0, -1, 0, 0},   // the centre has no radio
        {{2, 1, 0}, 6, -1, 2, 1},
        {{0, 2, 0}, 2, 4, 1, 2},
        {{9, 0, 0}, 0, 7, 2, 2},
    };
    for (const Case& c : cases) {
        // A new facade for each case keeps one case's place from leaking into the next.
        CDlgCompanyBoxSetup facade;
        const tagCampanyInfo info;
        const CString candidates[kCompanyBoxCandidates];
        tagTextSetup stored = c.stored;
        // The dialog has to carry the writing through unchanged while it replaces the two
        // positions.
        stored.Writing = 1;
        facade.SetFrameData(&info, &stored, candidates);
        responder.Then(IDD_COMPANY_BOX, [&](CDialogDriver& d) {
            for (int radio = 0; radio < 8; ++radio)
                EXPECT_EQ(d.Check(IDC_BOX_PLACE_FIRST + radio), radio == c.shownRadio ? 1 : 0) << radio;
            if (c.clickedRadio >= 0) d.Click(IDC_BOX_PLACE_FIRST + c.clickedRadio);
            d.Click(IDOK);
        });
        ASSERT_EQ(facade.DoModal(), IDOK);
        tagCampanyInfo readInfo;
        tagTextSetup read;
        facade.GetFrameData(&readInfo, &read);
        EXPECT_EQ(read.HorzPosition, c.horz) << c.stored.HorzPosition << "," << c.stored.VertPosition;
        EXPECT_EQ(read.VertPosition, c.vert) << c.stored.HorzPosition << "," << c.stored.VertPosition;
        EXPECT_EQ(read.Writing, 1);
    }
}

}  // namespace
