// Stone lengths and volumes as text: rounding on the printed extra digit, zero omission, and stored precisions
// outside their range.
#include "stone/PartsList.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Rounding 0 goes to the nearest, 1 cuts off, 2 goes up on a non-zero extra digit, and a mode
// outside these (7) acts as 0. The digit that decides is the printed one: 0.045 is stored slightly
// below the half, yet prints as 0.045 with three decimals and so becomes 0.05. Precisions of -1
// and 100000 give way to the last argument, 2.
TEST(FormatStoneLengthTest, RoundingAndZeroOmission)
{
    struct Case {
        double value;
        int precision, rounding, omit;
        const char* text;
    } cases[] = {
        {12.345, 2, 0, 0, "12.35"}, {12.344, 2, 0, 0, "12.34"}, {0.045, 2, 0, 0, "0.05"},
        {12.345, 2, 1, 0, "12.34"}, {12.344, 2, 1, 0, "12.34"},
        {12.341, 2, 2, 0, "12.35"}, {12.340, 2, 2, 0, "12.34"},
        {12.5, 2, 0, 1, "12.5"},    {12.0, 2, 0, 1, "12"},
        {12.3, 0, 0, 0, "12."},     {12.3, 0, 0, 1, "12"},
        {499.999998, 2, 0, 0, "500.00"}, {12.345, 2, 7, 0, "12.35"},
        {12.345, -1, 0, 0, "12.35"}, {12.345, 100000, 0, 0, "12.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " p" << c.precision << " r" << c.rounding << " z" << c.omit);
        EXPECT_EQ(FormatStoneLength(c.value, c.precision, c.rounding, c.omit, 2), CString(c.text));
    }
}

// Cut off without rounding, a length reads as printf writes it with one decimal more, less that decimal.
TEST(FormatStoneLengthTest, DigitsAreThoseOfPrintf)
{
    // At precision 0 the point stays: 0.125 prints as 0.1 and is cut to "0.". The values include a
    // negative zero, whose sign must survive, and both tiny and very large magnitudes.
    for (const double value : {-0.0, 1e-7, 0.125, 2.675, -3.14159265, 123456789.123456, 1e20, 5e-324}) {
        for (int precision = 0; precision <= 4; ++precision) {
            SCOPED_TRACE(testing::Message() << value << " p" << precision);
            char text[400];
            std::snprintf(text, sizeof text, "%.*f", precision + 1, value);
            CString expected = text;
            expected.pop_back();
            EXPECT_EQ(FormatStoneLength(value, precision, 1, 0, 2), expected);
        }
    }
}

TEST(FormatStoneLengthTest, KindsReadTheirSettings)
{
    // These settings belong to a global list that outlives this test, so the changed precisions
    // are put back below; EXPECT rather than ASSERT lets a failing check still reach that.
    const CStoneSettings kept = [] {
        CStoneSettings s;
        s.nPrecisionDim = g_cPartsList.nPrecisionDim;
        s.nPrecisionSize = g_cPartsList.nPrecisionSize;
        s.m_dimStyle.nDimTextFig = g_cPartsList.m_dimStyle.nDimTextFig;
        return s;
    }();
    EXPECT_EQ(FormatStoneLength(27.818127, 1), CString("27.818"));
    EXPECT_EQ(FormatStoneLength(12.5, 2), CString("12.5")) << "drawing dimensions truncate and omit zeros";
    g_cPartsList.nPrecisionSize = -1;
    g_cPartsList.nPrecisionDim = 100000;
    EXPECT_EQ(FormatStoneLength(1.0, 1), CString("1.000")) << "volumes fall back to 3 decimals";
    EXPECT_EQ(FormatStoneLength(12.345, 0), CString("12.35"));
    g_cPartsList.nPrecisionDim = kept.nPrecisionDim;
    g_cPartsList.nPrecisionSize = kept.nPrecisionSize;
}

}  // namespace
