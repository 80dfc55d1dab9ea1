// The text dialog (lines and layout) and the frame-size dialog (sizes in the units, the two choices and
// what they enable), run through their facades.
#include "DialogFixture.h"
#include "DlgFramesizeSetup.h"
#include "DlgTextSetup.h"

namespace {

using TextDialogTest = LetterpaneDialogTest;
using FramesizeDialogTest = LetterpaneDialogTest;

// The edit control separates lines with "\r\n" while the facade holds "\n", so the text is
// converted on the way in and again on the way out. Both directions must match, or each OK would
// change the text.
TEST_F(TextDialogTest, LinesShowSeparatedByCarriageReturnsAndComeBackWithLineFeeds)
{
    CDlgTextSetup facade;
    facade.SetText("一行目\n二行目");
    // The values are the horizontal position, the vertical position and the writing. Each is the
    // offset of its radio button from the first of its group, so 2 checks IDC_TEXT_HORZ_FIRST + 2.
    const tagTextSetup layout = {2, 1, 1};
    facade.SetData(&layout);
    responder.Then(IDD_TEXT_SETUP, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "テキスト設定");
        EXPECT_EQ(d.Text(IDC_TEXT_TEXT), "一行目\r\n二行目");
        EXPECT_EQ(d.Check(IDC_TEXT_HORZ_FIRST + 2), 1);
        EXPECT_EQ(d.Check(IDC_TEXT_VERT_FIRST + 1), 1);
        EXPECT_EQ(d.Check(IDC_TEXT_WRITING_LAST), 1);
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    EXPECT_EQ(facade.GetText(), "一行目\n二行目");

    responder.Then(IDD_TEXT_SETUP, [](CDialogDriver& d) {
        // The blank line in the middle has to survive as an empty line: "\r\n\r\n" comes back as
        // "\n\n". The last horizontal button reads as 3, so that group runs from 0 to 3.
        d.Type(IDC_TEXT_TEXT, "墓誌\r\n\r\n建立");
        d.Click(IDC_TEXT_HORZ_LAST);
        d.Click(IDC_TEXT_VERT_FIRST);
        d.Click(IDC_TEXT_WRITING_FIRST);
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    EXPECT_EQ(facade.GetText(), "墓誌\n\n建立");
    tagTextSetup read;
    facade.GetData(&read);
    EXPECT_EQ(read.HorzPosition, 3);
    EXPECT_EQ(read.VertPosition, 0);
    EXPECT_EQ(read.Writing, 0);
}

// 7 and -1 lie outside their groups. Since no button of either group is clicked, OK must leave
// both as they were and not replace them with a default.
TEST_F(TextDialogTest, AValueOfNoButtonShowsNoneCheckedAndIsKept)
{
    CDlgTextSetup facade;
    const tagTextSetup layout = {7, -1, 0};
    facade.SetData(&layout);
    responder.Then(IDD_TEXT_SETUP, [](CDialogDriver& d) {
        // One loop covers both groups, which relies on the identifiers running from the horizontal
        // group straight into the vertical one.
        for (int id = IDC_TEXT_HORZ_FIRST; id <= IDC_TEXT_VERT_LAST; ++id) EXPECT_EQ(d.Check(id), 0) << id;
        d.Type(IDC_TEXT_TEXT, "");
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    tagTextSetup read;
    facade.GetData(&read);
    EXPECT_EQ(read.HorzPosition, 7);
    EXPECT_EQ(read.VertPosition, -1);
    EXPECT_EQ(facade.GetText(), "");
}

TEST_F(FramesizeDialogTest, SizesShowInTheUnitAndStandForTheShownText)
{
    CDlgFramesizeSetup facade;
    responder.Then(IDD_FRAMESIZE_SETUP, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "文字枠設定");
        EXPECT_EQ(d.Text(IDC_FRAMESIZE_WIDTH), "45.2");
        EXPECT_EQ(d.Text(IDC_FRAMESIZE_HEIGHT), "33.9");
        d.Choose(IDC_FRAMESIZE_UNIT, 2);
        EXPECT_EQ(d.Text(IDC_FRAMESIZE_WIDTH), "1.8");
        EXPECT_EQ(d.Text(IDC_FRAMESIZE_HEIGHT), "1.3");
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    tagFramesizeSetup read;
    facade.GetData(&read);
    EXPECT_EQ(read.nWidth, 324);
    EXPECT_EQ(read.nHeight, 234);
    EXPECT_EQ(facade.GetUnit(), 2);
}

// Pixels are truncated, not rounded, so "1.9" counts as 1 and is refused. Empty text and "abc"
// read as 0.
TEST_F(FramesizeDialogTest, OkNeedsBothSizesToBeAtLeastTwoPixels)
{
    struct Case {
        const char* width;
        const char* height;
        bool ok;
    };
    const Case cases[] = {
        {"1", "240", false}, {"2", "240", true}, {"320", "1.9", false}, {"abc", "240", false}, {"", "240", false},
    };
    for (const Case& c : cases) {
        CDlgFramesizeSetup facade;
        facade.SetUnit(0);
        responder.Then(IDD_FRAMESIZE_SETUP, [&](CDialogDriver& d) {
            d.Type(IDC_FRAMESIZE_WIDTH, c.width);
            d.Type(IDC_FRAMESIZE_HEIGHT, c.height);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok) << c.width << " x " << c.height;
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(facade.DoModal(), IDCANCEL);
    }
}

TEST_F(FramesizeDialogTest, ASizeThatIsNoNumberIsRefusedByName)
{
    CDlgFramesizeSetup facade;
    facade.SetUnit(0);
    responder.Then(IDD_FRAMESIZE_SETUP, [&](CDialogDriver& d) {
        // The number at the front reads as 32, which is enough to enable OK. The comma is found
        // when OK is clicked: the message names the field, the dialog stays open with the focus on
        // the width, and Cancel has to end it.
        d.Type(IDC_FRAMESIZE_WIDTH, "32,0");
        ASSERT_TRUE(d.IsEnabled(IDOK));
        d.Click(IDOK);
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"「幅」に数値を入力してください。"});
        EXPECT_EQ(d.FocusId(), IDC_FRAMESIZE_WIDTH);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(facade.DoModal(), IDCANCEL);
}

// The mouse choice outranks the other one: while it is on, the fit box and both sizes are
// disabled. Fitting to the text disables the sizes alone. OK stays enabled in all four
// combinations.
TEST_F(FramesizeDialogTest, TheTwoChoicesDecideWhatCanBeEdited)
{
    struct Case {
        int fitText;
        int byMouse;
        bool fitEnabled;
        bool sizesEnabled;
    };
    const Case cases[] = {
        {0, 0, true, true},
        {1, 0, true, false},
        {0, 1, false, false},
        {1, 1, false, false},
    };
    for (const Case& c : cases) {
        CDlgFramesizeSetup facade;
        facade.EnableMouseUI(1);
        const tagFramesizeSetup setup = {320, 240, c.fitText, c.byMouse};
        facade.SetData(&setup);
        responder.Then(IDD_FRAMESIZE_SETUP, [&](CDialogDriver& d) {
            EXPECT_TRUE(d.IsVisible(IDC_FRAMESIZE_BY_MOUSE));
            EXPECT_EQ(d.Check(IDC_FRAMESIZE_FIT_TEXT), c.fitText);
            EXPECT_EQ(d.Check(IDC_FRAMESIZE_BY_MOUSE), c.byMouse);
            EXPECT_EQ(bool(d.IsEnabled(IDC_FRAMESIZE_FIT_TEXT)), c.fitEnabled) << c.fitText << c.byMouse;
            EXPECT_EQ(bool(d.IsEnabled(IDC_FRAMESIZE_WIDTH)), c.sizesEnabled) << c.fitText << c.byMouse;
            EXPECT_EQ(bool(d.IsEnabled(IDC_FRAMESIZE_HEIGHT)), c.sizesEnabled) << c.fitText << c.byMouse;
            EXPECT_TRUE(d.IsEnabled(IDOK));
            // Clearing both choices makes everything editable again.
            if (c.byMouse) d.Click(IDC_FRAMESIZE_BY_MOUSE);
            // This has to come after the mouse box is cleared, because the fit box is disabled,
            // and so can't be clicked, while that choice is on.
            if (c.fitText) d.Click(IDC_FRAMESIZE_FIT_TEXT);
            EXPECT_TRUE(d.IsEnabled(IDC_FRAMESIZE_FIT_TEXT));
            EXPECT_TRUE(d.IsEnabled(IDC_FRAMESIZE_WIDTH));
            d.Click(IDOK);
        });
        ASSERT_EQ(facade.DoModal(), IDOK);
        tagFramesizeSetup read;
        facade.GetData(&read);
        EXPECT_EQ(read.bFitText, 0);
        EXPECT_EQ(read.bByMouse, 0);
    }
}

// EnableMouseUI is not called here, so the box is hidden, yet its stored 1 still disables the
// other fields and is returned by OK. The width survives because 320 shows as "45.2" mm, which
// reads back as 320.
TEST_F(FramesizeDialogTest, WithoutTheMouseChoiceOfferedItsBoxIsHiddenAndItsStateKept)
{
    CDlgFramesizeSetup facade;
    const tagFramesizeSetup setup = {320, 240, 0, 1};
    facade.SetData(&setup);
    responder.Then(IDD_FRAMESIZE_SETUP, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(IDC_FRAMESIZE_BY_MOUSE));
        EXPECT_FALSE(d.IsEnabled(IDC_FRAMESIZE_WIDTH));
        EXPECT_FALSE(d.IsEnabled(IDC_FRAMESIZE_FIT_TEXT));
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    tagFramesizeSetup read;
    facade.GetData(&read);
    EXPECT_EQ(read.bByMouse, 1);
    EXPECT_EQ(read.nWidth, 320);
}

}  // namespace
