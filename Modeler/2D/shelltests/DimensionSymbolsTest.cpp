/*
 * Checks the text functions behind the dimension symbols: finding a symbol at one side of a text,
 * exchanging or moving it, and handling the prefix that marks the parent entry of a series. The
 * functions are called with plain texts, so no dialog or drawing is needed.
 */
#include "DimensionSymbols.h"

#include <gtest/gtest.h>

namespace {

TEST(DimensionSymbols, DetectedAtTheSideOfTheSymbol)
{
    // With after 0 only the front counts, with 1 only the end: "R25" gives 4 at neither side but
    // the front. Case matters, as "D8" is 5 and "d8" is 6.
    const struct {
        const char* text;
        int after;
        int symbol;
    } cases[] = {
        {"□25", 0, 1}, {"φ25", 0, 2}, {"R25", 0, 3}, {"r5", 0, 4}, {"D8", 0, 5}, {"d8", 0, 6}, {"C3", 0, 7},
        {"25φ", 1, 2}, {"25C", 1, 7},  {"R25", 1, 0}, {"25C", 0, 0}, {"", 0, 0},   {"C", 1, 7},  {"25", 0, 0},
        {"寸25", 0, 0}, {"25寸", 1, 0},
    };
    for (const auto& test : cases) EXPECT_EQ(DetectDimensionSymbol(test.text, test.after), test.symbol) << test.text;
}

TEST(DimensionSymbols, AppliedSymbolsReplaceAndMove)
{
    // The old symbol is taken off its side before the new one is added: "φ25" becomes "25" and
    // then "25φ".
    const struct {
        const char* text;
        int oldSymbol, oldAfter, newSymbol, newAfter;
        const char* result;
    } cases[] = {
        {"R25", 3, 0, 2, 0, "φ25"},   // another symbol in front
        {"φ25", 2, 0, 2, 1, "25φ"},   // the side switched
        {"", 0, 0, 7, 0, "C"},        // a bare symbol
        {"□25", 1, 0, 0, 0, "25"},    // entry 0 removes it
        {"25C", 7, 1, 3, 0, "R25"},
        {"25", 3, 0, 3, 0, "R25"},    // a recorded symbol the text does not carry removes nothing
    };
    for (const auto& test : cases)
        EXPECT_EQ(ApplyDimensionSymbol(test.text, test.oldSymbol, test.oldAfter, test.newSymbol, test.newAfter),
                  test.result)
            << test.text;
}

TEST(DimensionSymbols, OnlyAnEntryWithThePrefixIsTheParent)
{
    EXPECT_EQ(WithoutParentPrefix("親：25"), "25");
    EXPECT_EQ(WithoutParentPrefix("1,225"), "1,225") << "a member text keeps its first characters";
    // The prefix is carried over from the old entry to the new text.
    EXPECT_EQ(StoredSeriesEntry("30", "親：25"), "親：30");
    EXPECT_EQ(StoredSeriesEntry("30", "25"), "30") << "the last member of a series edited without its parent";
}

}   // namespace
