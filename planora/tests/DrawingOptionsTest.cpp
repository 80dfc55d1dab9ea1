/*
 * Checks the values that drawing information and drawing options start with and how they are
 * converted. The information carries sheet size, dates and texts; its sheet size is recomputed
 * from a paper code and an orientation, and it converts to a flat record of fixed-size texts and
 * back. The options hold such information together with pen, colour and font settings, while the
 * spline division counts are shared by all options.
 */
#include "CADOption.h"
#include "DrawInfo.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

TEST(DrawingInformation, NewInformationIsA3LandscapeDatedToday)
{
    const CDrawInfo info;
    EXPECT_EQ(info.m_nPaperCode, 3);
    EXPECT_DOUBLE_EQ(info.m_dSheetWidth, 420);
    EXPECT_DOUBLE_EQ(info.m_dSheetHeight, 297);
    EXPECT_EQ(info.m_nScaleNumerator, 1);
    EXPECT_EQ(info.m_nScaleDenominator, 1);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The nine dates form three groups of three, with the year first and the day last.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(info.m_nDates[3 * i], local.tm_year + 1900);
        EXPECT_EQ(info.m_nDates[3 * i + 2], local.tm_mday);
    }
}

TEST(DrawingInformation, SheetSizesFollowThePaperCode)
{
    struct Case {
        int code, orientation;
        double width, height;
    };
    // Orientation 0 puts the long side across, 1 the short side, and 2 makes a square of the long
    // side: 420 by 420 for code 2. Codes 19 and 21 are 16 plus the size number of the JIS B
    // series, B3 and B5.
    const Case cases[] = {
        {0, 0, 1189, 841}, {4, 1, 210, 297}, {19, 1, 364, 515}, {21, 0, 257, 182}, {2, 2, 420, 420},
        {32, 0, 500, 400},   // free size keeps the sheet
        {7, 0, 500, 400},    // past the series: kept too
        {0x1F, 1, 500, 400},
    };
    for (const Case& c : cases) {
        CDrawInfo info;
        // A size that no listed code yields, so a kept sheet can be told from a computed one.
        info.m_dSheetWidth = 500;
        info.m_dSheetHeight = 400;
        info.m_nPaperCode = c.code;
        info.m_nOrientation = c.orientation;
        info.SetSheetSize();
        EXPECT_DOUBLE_EQ(info.m_dSheetWidth, c.width) << c.code;
        EXPECT_DOUBLE_EQ(info.m_dSheetHeight, c.height) << c.code;
    }
}

TEST(DrawingInformation, FlatCopyCutsLongTextsOnACharacterBoundary)
{
    CDrawInfo info;
    info.m_strText1 = std::string(257, 'a') + "図面";   // 261 bytes in CP932
    info.m_strText4 = "備考";
    const tagDRAWINFO flat = info;
    // 257 + 2 = 259 bytes; the second character would end at byte 261.
    EXPECT_EQ(std::strlen(flat.szText1), 259u);   // the first double-byte character fits, the second not
    EXPECT_STREQ(flat.szText4, "\x94\xF5\x8D\x6C");
    const CDrawInfo back(flat);
    EXPECT_EQ(back.m_strText1, std::string(257, 'a') + "図");
    EXPECT_EQ(back.m_strText4, "備考");
    // Only the text that survived the cut equals the flat record; the uncut original differs from
    // it.
    EXPECT_TRUE(back == flat);
    EXPECT_FALSE(info == flat);
}

TEST(DrawingInformation, AnyDifferingFieldMakesThemUnequal)
{
    CDrawInfo a, b;
    EXPECT_TRUE(a == b);
    b.m_nDates[8] += 1;
    EXPECT_TRUE(a != b);
    b = a;
    b.m_strText3 = "x";
    EXPECT_TRUE(a != b);
}

TEST(DrawingOptions, StartWithTheLibrarysFontNamesAndDefaults)
{
    // The program's own resource set is current while the options are built. The constructor has
    // to put it back after loading the names, which the handle check below confirms.
    AfxSetResourceHandle(kProgramResourceSet);
    const CCADOption options;
    const char* expected[7] = {"ＭＳ 明朝", "@ＭＳ 明朝", "Queloフォント", "@Queloフォント", "明朝", "ＭＳ ゴシック", "@ＭＳ ゴシック"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(options.m_strFontName[i], expected[i]) << i;
    EXPECT_EQ(AfxGetResourceHandle(), kProgramResourceSet);
    EXPECT_EQ(options.m_nPenMode, 2);
    EXPECT_EQ(options.m_nColorSource, 0);
    EXPECT_EQ(options.m_nWidthSource, 1);
    EXPECT_EQ(options.m_crBackground, 0xFFFFFFu);
    EXPECT_EQ(options.m_pSegmentBatch, nullptr);
    EXPECT_DOUBLE_EQ(options.m_DrawInfo.m_dSheetWidth, 420);
}

TEST(DrawingOptions, SplineDivisionsAreSharedAndSetReturnsThePrevious)
{
    const int first = CCADOption::SetDivnumSpline1(12);
    EXPECT_EQ(first, 10);
    // Putting the first value back matters: the count is static and would carry over into later
    // tests.
    EXPECT_EQ(CCADOption::SetDivnumSpline1(first), 12);
    EXPECT_EQ(CCADOption::GetDivnumSpline2(), 19);
}
