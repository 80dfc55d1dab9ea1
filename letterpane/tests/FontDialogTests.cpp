// The font dialog, run through its facade: sizes in the units and the OK rule, how width and height
// become the font in either writing, the face list, the check boxes, and the colour buttons.
#include "ColorDialog.h"
#include "DialogFixture.h"
#include "DlgFontSetup.h"
#include "WindowDC.h"

#include <cstring>
#include <string>

namespace {

// The array is cleared first because strcpy writes no further than the terminator, so bytes of a
// longer earlier name would stay behind it. The name and its terminator must fit into lfFaceName,
// as strcpy checks no length.
void SetFace(tagFontSetup& setup, const char* face)
{
    std::memset(setup.lf.lfFaceName, 0, sizeof setup.lf.lfFaceName);
    std::strcpy(setup.lf.lfFaceName, face);
}

using FontDialogTest = LetterpaneDialogTest;

// A new facade stands for 24 by 48 pixels. At the 180 pixels an inch used here, 24 / 180 * 25.4 is
// 3.387, shown as "3.4", and 48 gives 6.773, shown as "6.8".
TEST_F(FontDialogTest, DefaultSizesShowInMillimetresAndAUnitChoiceShowsThemAgain)
{
    CDlgFontSetup facade;
    responder.Then(IDD_FONT_SETUP, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "フォント設定");
        EXPECT_EQ(d.Text(IDC_FONT_WIDTH), "3.4");
        EXPECT_EQ(d.Text(IDC_FONT_HEIGHT), "6.8");
        EXPECT_EQ(ComboEntries(d, IDC_FONT_UNIT), (std::vector<CString>{"ﾋﾟｸｾﾙ", "ﾐﾘ", "ｲﾝﾁ"}));
        EXPECT_EQ(d.Text(IDC_FONT_UNIT), "ﾐﾘ");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        // Entry 0 is the pixel unit. Reading the shown text back gives the same pixels here: 3.4
        // mm is 24.09 and 6.8 mm is 48.19, which round to 24 and 48.
        d.Choose(IDC_FONT_UNIT, 0);
        EXPECT_EQ(d.Text(IDC_FONT_WIDTH), "24.0");
        EXPECT_EQ(d.Text(IDC_FONT_HEIGHT), "48.0");
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    EXPECT_EQ(facade.GetUnit(), 0);
    tagFontSetup setup;
    facade.GetData(&setup);
    // The record holds sizes negated, so 24 pixels typed or shown arrive as -24.
    EXPECT_EQ(setup.HorzWidth, -24);
    EXPECT_EQ(setup.HorzHeight, -48);
}

// The rule applies to the rounded pixels and not to the typed text: "0.1" mm passes since it
// rounds up to one pixel, while "abc" reads as 0 and "-2" stays negative, so both keep OK
// disabled.
TEST_F(FontDialogTest, OkNeedsBothSizesToBeAtLeastOnePixel)
{
    struct Case {
        const char* width;
        const char* height;
        bool ok;
        int horzWidth;   // the pixels the typed width stands for, negated
    };
    const Case cases[] = {
        {"0", "6.8", false, 0},
        {"3.4", "0", false, -24},
        {"abc", "6.8", false, 0},
        {"0.1", "6.8", true, -1},   // 0.709 pixels round up to one
        {"-2", "6.8", false, 15},
    };
    for (const Case& c : cases) {
        CDlgFontSetup facade;
        responder.Then(IDD_FONT_SETUP, [&](CDialogDriver& d) {
            d.Type(IDC_FONT_WIDTH, c.width);
            d.Type(IDC_FONT_HEIGHT, c.height);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok) << c.width << " x " << c.height;
            // The script has to end the dialog itself or DoModal would not return. Where OK is
            // disabled the way out is Cancel, and the return value then confirms which button
            // closed it.
            d.Click(c.ok ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(facade.DoModal(), c.ok ? IDOK : IDCANCEL) << c.width;
        // A cancelled row has no result to compare, so horzWidth counts just for the accepted
        // ones.
        if (c.ok) EXPECT_EQ(facade.m_setup.HorzWidth, c.horzWidth) << c.width;
    }
}

// In vertical writing the two sizes change places: lfHeight is twice the width and lfWidth is half
// the height, so 30 by 48 gives -60 and -24. In horizontal writing they go over unchanged as -48
// and -30. A width of half the height, such as 24 by 48, gives the same font either way.
TEST_F(FontDialogTest, VerticalWritingTurnsWidthAndHeightIntoTheFont)
{
    struct Case {
        int vertical;
        const char* width;
        const char* height;
        LONG lfHeight;
        LONG lfWidth;
    };
    const Case cases[] = {
        {1, "30", "48", -60, -24},
        {1, "24", "48", -48, -24},
        {1, "30", "49", -60, -24},   // half of -49, truncated towards zero
        {0, "30", "48", -48, -30},
    };
    for (const Case& c : cases) {
        CDlgFontSetup facade;
        // Unit 0 makes the typed digits pixels, so the expected values follow from them without a
        // conversion. Both setters come before DoModal because the dialog starts from the facade's
        // state.
        facade.SetUnit(0);
        facade.SetVertical(c.vertical);
        responder.Then(IDD_FONT_SETUP, [&](CDialogDriver& d) {
            d.Type(IDC_FONT_WIDTH, c.width);
            d.Type(IDC_FONT_HEIGHT, c.height);
            d.Click(IDOK);
        });
        ASSERT_EQ(facade.DoModal(), IDOK);
        tagFontSetup setup;
        facade.GetData(&setup);
        EXPECT_EQ(setup.lf.lfHeight, c.lfHeight) << c.vertical << " " << c.width << " x " << c.height;
        EXPECT_EQ(setup.lf.lfWidth, c.lfWidth) << c.vertical << " " << c.width << " x " << c.height;
        // HorzWidth keeps the width as typed in both writings; the exchange affects the LOGFONT
        // alone.
        EXPECT_EQ(setup.HorzWidth, -std::stoi(c.width));
        EXPECT_EQ(setup.lf.lfEscapement, 0);   // the caller sets the writing
    }
}

TEST_F(FontDialogTest, PixelOnlyOffersPixelsAloneAndAShakuUnitShowsNoEntry)
{
    // The list shrinks to one entry and is disabled, and the default height shows as "48.0"
    // instead of "6.8" without a call to SetUnit. GetUnit then answers 0.
    CDlgFontSetup pixelOnly;
    pixelOnly.SetPixelOnly(1);
    responder.Then(IDD_FONT_SETUP, [](CDialogDriver& d) {
        EXPECT_EQ(ComboEntries(d, IDC_FONT_UNIT), std::vector<CString>{"ﾋﾟｸｾﾙ"});
        EXPECT_FALSE(d.IsEnabled(IDC_FONT_UNIT));
        EXPECT_EQ(d.Text(IDC_FONT_HEIGHT), "48.0");
        d.Click(IDOK);
    });
    ASSERT_EQ(pixelOnly.DoModal(), IDOK);
    EXPECT_EQ(pixelOnly.GetUnit(), 0);

    CDlgFontSetup shaku;
    // Unit 3 has no entry among the three in the list, so the combo box shows nothing. The sizes
    // are still converted in that unit, and OK hands back unit 3 and the same pixels because "1.0"
    // reads back as 2147.
    shaku.SetUnit(3);
    shaku.m_setup.HorzWidth = -2147;
    shaku.m_setup.HorzHeight = -2147;   // smaller sizes show as "0.0" shaku, which stands for no pixels
    responder.Then(IDD_FONT_SETUP, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FONT_UNIT), "");
        EXPECT_EQ(d.Text(IDC_FONT_WIDTH), "1.0");
        d.Click(IDOK);
    });
    ASSERT_EQ(shaku.DoModal(), IDOK);
    EXPECT_EQ(shaku.GetUnit(), 3);
    EXPECT_EQ(shaku.m_setup.HorzWidth, -2147);
}

// A stored name loses its leading "@" before it is looked up, and OK keeps the plain form. A name
// that isn't in the list selects nothing, and OK then stores "ＭＳ 明朝". "Bitmap Sans" is handled
// like an unknown name although the family exists, since the list leaves it out.
TEST_F(FontDialogTest, TheFaceListHoldsTrueTypeFamiliesWithoutTheirVerticalForms)
{
    const AfxFontFamilyListOverride families({{"IPAMincho", TRUE, TRUE, FALSE},
                                              {"IPAGothic", TRUE, TRUE, FALSE},
                                              {"Bitmap Sans", FALSE, FALSE, FALSE},
                                              {"DejaVu Sans", TRUE, FALSE, FALSE}});
    struct Case {
        const char* stored;
        const char* selected;   // shown on opening
        const char* kept;       // after OK
    };
    const Case cases[] = {
        {"@ＭＳ ゴシック", "ＭＳ ゴシック", "ＭＳ ゴシック"},
        {"DejaVu Sans", "DejaVu Sans", "DejaVu Sans"},
        {"Unknown Face", "", "ＭＳ 明朝"},
        {"Bitmap Sans", "", "ＭＳ 明朝"},
        {"", "", "ＭＳ 明朝"},
    };
    for (const Case& c : cases) {
        CDlgFontSetup facade;
        SetFace(facade.m_setup, c.stored);
        responder.Then(IDD_FONT_SETUP, [&](CDialogDriver& d) {
            // The expected entries include three "ＭＳ" names that the override above doesn't
            // contain, and their order differs from the order in which the families were given.
            EXPECT_EQ(ComboEntries(d, IDC_FONT_FACE),
                      (std::vector<CString>{"DejaVu Sans", "IPAGothic", "IPAMincho", "ＭＳ ゴシック", "ＭＳ 明朝",
                                            "ＭＳゴシック"}));
            EXPECT_EQ(d.Text(IDC_FONT_FACE), c.selected) << c.stored;
            d.Click(IDOK);
        });
        ASSERT_EQ(facade.DoModal(), IDOK);
        EXPECT_STREQ(facade.m_setup.lf.lfFaceName, c.kept) << c.stored;
    }
}

TEST_F(FontDialogTest, CheckBoxesShowAndSetWeightItalicEdgeAndShadow)
{
    // Weight, italic and shadow start from values other than the defaults, and each box is then
    // clicked once, so each field has to change to the opposite of what the box showed.
    CDlgFontSetup facade;
    facade.m_setup.lf.lfWeight = 600;
    facade.m_setup.lf.lfItalic = 1;
    facade.m_setup.Shadow = 1;
    responder.Then(IDD_FONT_SETUP, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_FONT_BOLD), 0);   // only 700 is bold
        EXPECT_EQ(d.Check(IDC_FONT_ITALIC), 1);
        EXPECT_EQ(d.Check(IDC_FONT_EDGE), 0);
        EXPECT_EQ(d.Check(IDC_FONT_SHADOW), 1);
        d.Click(IDC_FONT_BOLD);
        d.Click(IDC_FONT_ITALIC);
        d.Click(IDC_FONT_EDGE);
        d.Click(IDC_FONT_SHADOW);
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    EXPECT_EQ(facade.m_setup.lf.lfWeight, FW_BOLD);
    EXPECT_EQ(facade.m_setup.lf.lfItalic, 0);
    EXPECT_EQ(facade.m_setup.Edge, 1);
    EXPECT_EQ(facade.m_setup.Shadow, 0);

    // The second run starts from the record the first one left, with weight 700. The box is
    // therefore ticked on opening, and one click takes the weight to FW_NORMAL, not back to 600.
    responder.Then(IDD_FONT_SETUP, [](CDialogDriver& d) {
        d.Click(IDC_FONT_BOLD);
        d.Click(IDOK);
    });
    ASSERT_EQ(facade.DoModal(), IDOK);
    EXPECT_EQ(facade.m_setup.lf.lfWeight, FW_NORMAL);
}

TEST_F(FontDialogTest, AChosenColourFillsItsButtonAndGoesToTheRecord)
{
    CDlgFontSetup facade;
    // The three scripts are queued in the order in which the dialogs open. Each colour click runs
    // a nested dialog that takes the next script, so the first colour script answers the text
    // colour and the second the edge colour.
    responder
        .Then(IDD_FONT_SETUP,
              [](CDialogDriver& d) {
                  d.Click(IDC_FONT_COLOR);
                  d.Click(IDC_FONT_EDGE_COLOR);
                  // Painting waits for messages. Without pumping them here the pixels could still
                  // be those from before the new colour was set.
                  d.Pump();
                  CWnd& button = ControlOf<CButton>(d, IDC_FONT_COLOR);
                  CRect client;
                  button.GetClientRect(&client);
                  CClientDC dc(&button);
                  EXPECT_EQ(dc.GetPixel(client.Width() / 2, client.Height() / 2), RGB(10, 20, 30));
                  EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));   // the outline
                  d.Click(IDOK);
              })
        .Then(IDD_CHOOSE_COLOR,
              [](CDialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_COLOR_RED), "0");   // from the button's colour
                  d.Type(IDC_COLOR_RED, "10");
                  d.Type(IDC_COLOR_GREEN, "20");
                  d.Type(IDC_COLOR_BLUE, "30");
                  d.Click(IDOK);
              })
        .Then(IDD_CHOOSE_COLOR, [](CDialogDriver& d) {
            // The edge colour starts as white, hence 255. Cancel drops the typed 0, and the record
            // below still holds RGB(255, 255, 255).
            EXPECT_EQ(d.Text(IDC_COLOR_BLUE), "255");
            d.Type(IDC_COLOR_BLUE, "0");
            d.Click(IDCANCEL);
        });
    ASSERT_EQ(facade.DoModal(), IDOK);
    EXPECT_EQ(facade.m_setup.Color, RGB(10, 20, 30));
    EXPECT_EQ(facade.m_setup.EdgeColor, RGB(255, 255, 255));
}

}  // namespace
