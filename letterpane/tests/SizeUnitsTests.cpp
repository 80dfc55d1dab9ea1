// Sizes shown in the four units at the two resolutions, and typed values read back as pixels.
#include "SizeUnits.h"

#include <gtest/gtest.h>

#include <climits>

TEST(SizeUnits, PixelsShowWithOneDecimalInTheUnit)
{
    struct Case {
        int pixels, unit, quality;
        const char* shown;
    };
    const Case cases[] = {
        {320, 0, 0, "320.0"}, {24, 1, 0, "3.4"},  {48, 1, 0, "6.8"},    {320, 1, 0, "45.2"}, {240, 1, 0, "33.9"},
        {321, 2, 0, "1.8"},   {525, 2, 1, "1.8"}, {2147, 3, 0, "1.0"},  {-24, 1, 0, "-3.4"}, {100, 9, 1, "100.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSize(c.pixels, c.unit, c.quality), c.shown) << c.pixels << " in unit " << c.unit;
}

TEST(SizeUnits, TypedValuesBecomePixels)
{
    struct Case {
        const char* text;
        int unit, quality, pixels;
    };
    const Case cases[] = {
        {"320.0", 0, 0, 320},    {"320.9", 0, 0, 320},  {"-2.5", 0, 0, -2},    // pixels truncate
        {"45.2", 1, 0, 320},     {"1.75", 2, 1, 525},   {"1.75", 2, 0, 315},    // 320.33 rounds down
        {"1.8", 2, 0, 324},      {"0.1", 1, 0, 1},      {"1", 3, 0, 2147},      // 0.709 rounds up
        {"3.4", 1, 0, 24},       {"33.9", 1, 0, 240},
        {"", 1, 0, 0},           {"abc", 2, 0, 0},      {"  12px", 0, 0, 12},   {"+3", 0, 0, 3},
        {"nan", 0, 0, 0},        {"inf", 2, 0, 0},      {"1e30", 2, 0, INT_MAX}, {"-1e30", 0, 0, INT_MIN},
        {"7", 8, 0, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSize(c.text, c.unit, c.quality), c.pixels) << "\"" << c.text << "\" in unit " << c.unit;
}

TEST(SizeUnits, AShownSizeStandsForThePixelsItReadsBackAs)
{
    // The kept value follows the rounded text: 321 pixels become 324 through "1.8" inches.
    EXPECT_EQ(ParseSize(FormatSize(321, 2, 0), 2, 0), 324);
    EXPECT_EQ(ParseSize(FormatSize(320, 1, 0), 1, 0), 320);
}
