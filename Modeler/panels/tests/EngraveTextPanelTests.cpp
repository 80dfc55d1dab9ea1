// The engraving-text panel: the picture it draws of a family's inscription, written down a column or
// along a row, with its margins left clear; an empty text; the values the owner copies in and out.
#include "panels/DlgEngraveText.h"
#include "ImageFiles.h"
#include "PanelFixture.h"

#include <filesystem>
#include <string>

namespace {

// The picture's pixel at (x, y), rows counted from the top.
COLORREF PixelAt(const CImageBitmap& image, int x, int y)
{
    const BYTE* p = &image.DibBits()[std::size_t(image.GetHeight() - 1 - y) * DibStride(image.GetWidth()) + std::size_t(x) * 3];
    return RGB(p[2], p[1], p[0]);
}

// How many pixels of the rectangle [left, right) x [top, bottom) differ from the background.
int InkIn(const CImageBitmap& image, int left, int top, int right, int bottom, COLORREF background)
{
    int ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ink += PixelAt(image, x, y) != background ? 1 : 0;
    return ink;
}

TEST_F(PanelTest, EngraveTextDrawsTheInscriptionCentredWithItsMarginsClear)
{
    struct Case {
        int vertical;
        int margin;        // the radio's index
        int clicked;       // the margin radio pressed
        int marginPixels;  // left and right together
    };
    const Case cases[] = {
        {1, 2, 4405, 100},
        {1, 0, 4403, 20},
        {0, 1, 4404, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        SCOPED_TRACE(c.marginPixels);
        CDlgEngraveText panel;
        panel.m_bVertical = 1 - c.vertical;   // the radio sets it
        responder.Then(1608, [&](CDialogDriver& d) {
            d.Type(4101, "山田家之墓");
            d.Click(c.vertical ? 4401 : 4402);
            d.Click(c.clicked);
            d.Click(IDOK);
        });
        ASSERT_EQ(panel.DoModal(), IDOK);
        EXPECT_EQ(panel.m_nMargin, c.margin);
        const CImageBitmap& image = panel.GetImage();
        const int width = image.GetWidth();
        const int height = image.GetHeight();
        const int half = c.marginPixels / 2;
        ASSERT_GT(width, c.marginPixels);
        ASSERT_GT(height, c.marginPixels);
        // Five characters make a column four times as long as it is wide, or such a row.
        if (c.vertical) EXPECT_GT(height, 3 * (width - c.marginPixels));
        else EXPECT_GT(width, 3 * (height - c.marginPixels));
        const COLORREF white = RGB(255, 255, 255);
        EXPECT_EQ(InkIn(image, 0, 0, width, half, white), 0) << "top margin";
        EXPECT_EQ(InkIn(image, 0, height - half, width, height, white), 0) << "bottom margin";
        EXPECT_EQ(InkIn(image, 0, 0, half, height, white), 0) << "left margin";
        EXPECT_EQ(InkIn(image, width - half, 0, width, height, white), 0) << "right margin";
        // Every character has ink on the line through the text's middle.
        const int along = c.vertical ? height - c.marginPixels : width - c.marginPixels;
        for (int character = 0; character < 5; ++character) {
            const int from = half + along * character / 5;
            const int to = half + along * (character + 1) / 5;
            const int ink = c.vertical ? InkIn(image, width / 2 - 3, from, width / 2 + 3, to, white)
                                       : InkIn(image, from, height / 2 - 3, to, height / 2 + 3, white);
            EXPECT_GT(ink, 0) << "character " << character;
        }
    }
}

TEST_F(PanelTest, EngraveTextOfNothingIsASixteenPixelSquareOfTheBackground)
{
    CDlgEngraveText panel;
    panel.m_crBack = RGB(10, 200, 30);
    responder.Then(1608, [](CDialogDriver& d) {
        d.Type(4101, "");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    const CImageBitmap& image = panel.GetImage();
    ASSERT_EQ(image.GetWidth(), 16);
    ASSERT_EQ(image.GetHeight(), 16);
    EXPECT_EQ(InkIn(image, 0, 0, 16, 16, RGB(10, 200, 30)), 0);
}

TEST_F(PanelTest, EngraveTextTakesAndGivesTheOwnersSettings)
{
    EngraveTextSettings kept;
    kept.font = "@ＭＳ ゴシック";
    kept.margin = 0;
    kept.textColor = RGB(200, 0, 0);
    CDlgEngraveText panel;
    panel.TakeSettings(kept);
    responder.Then(1608, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "○○家之墓");
        EXPECT_EQ(d.Check(4401), 1);
        EXPECT_EQ(d.Check(4403), 1);
        EXPECT_EQ(d.Text(4501), "ＭＳ ゴシック") << "the face is chosen without its \"@\"";
        d.Click(4301);
        d.Click(4402);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EngraveTextSettings given;
    panel.GiveSettings(given);
    EXPECT_EQ(given.text, "○○家之墓");
    EXPECT_EQ(given.font, "@ＭＳ ゴシック") << "an unchanged face is kept as the owner gave it";
    EXPECT_EQ(given.bold, 1);
    EXPECT_EQ(given.vertical, 0);
    EXPECT_EQ(given.margin, 0);
    EXPECT_EQ(given.textColor, int(RGB(200, 0, 0)));
    EXPECT_EQ(given.backColor, 0xFFFFFF);
    // The picture is saved as a BMP file that reads back at its size.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "kiravel-engrave-test.bmp";
    ASSERT_TRUE(panel.SaveImage(file.c_str()));
    CImageBitmap read;
    ASSERT_TRUE(read.LoadBmp(file.c_str()));
    EXPECT_EQ(read.GetWidth(), panel.GetImage().GetWidth());
    std::filesystem::remove(file);
}

}  // namespace
