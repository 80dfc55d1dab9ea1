/*
 * Runs the string and number helpers over tables of inputs and expected results, with the weight
 * on edge cases such as empty text, missing separators and multi-byte characters. Most text
 * helpers edit their argument in place, so each case works on a fresh copy of its input. The
 * resource tests register a small string table for their own duration and load from it by number.
 * The angle and rounding tests pick values where floating-point arithmetic would give a tie, a
 * negative zero or an endless loop.
 */
#include "Helper.h"

#include "Resources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct EditCase {
    const char* input;
    const char* expected;
};

TEST(StringHelperTest, BlankEdits)
{
    // Only spaces and tabs are blanks at the left end. A newline stops the trimming, so "\n a"
    // stays whole.
    const EditCase left[] = {{" \t a b ", "a b "}, {"\n a", "\n a"}, {"", ""}, {"  ", ""}};
    for (const auto& c : left) {
        CString text(c.input);
        TrimLeftBlanks(text);
        EXPECT_EQ(text, c.expected) << '"' << c.input << '"';
    }
    // At the right end newlines go as well, but a carriage return does not: "a\r\n" keeps its
    // "\r".
    const EditCase right[] = {{" a b \t\n \n", " a b"}, {"a\r\n", "a\r"}, {"\t\n", ""}};
    for (const auto& c : right) {
        CString text(c.input);
        TrimRightBlanks(text);
        EXPECT_EQ(text, c.expected) << '"' << c.input << '"';
    }
    // Spaces and tabs go wherever they stand, while newlines stay. The wide ideographic space is a
    // multi-byte character and is kept.
    const EditCase removed[] = {{" a\tb c\n", "abc\n"}, {"表 示", "表示"}, {"　", "　"}};
    for (const auto& c : removed) {
        CString text(c.input);
        RemoveBlanks(text);
        EXPECT_EQ(text, c.expected) << '"' << c.input << '"';
    }
}

TEST(StringHelperTest, TrimTrailingZeros)
{
    // Zeros are dropped only behind a decimal point, so "100" stays while "12.000" loses the point
    // too. A point with nothing around it is kept.
    const EditCase cases[] = {
        {"12.500", "12.5"}, {"12.000", "12"},   {"100", "100"},     {".5", ".5"},
        {"0.0", "0"},       {"-3.050", "-3.05"}, {"12.5050", "12.505"}, {"1200.", "1200"},
        {"", ""},           {".", "."},         {"7", "7"},
    };
    for (const auto& c : cases) {
        CString text(c.input);
        TrimTrailingZeros(text);
        EXPECT_EQ(text, c.expected) << c.input;
    }
}

TEST(StringHelperTest, ParseHex)
{
    // Parsing skips leading blanks and ends at the first character that is not a hex digit.
    // Neither a sign nor a prefix is understood: "0x10" gives 0 because the x ends the number
    // after its first digit.
    const struct {
        const char* text;
        DWORD value;
    } cases[] = {
        {"1F", 0x1F},     {"  \t\nff", 0xFF}, {"aBc9z", 0xABC9}, {"", 0},      {"xyz", 0},
        {"-5", 0},        {"0x10", 0},        {"10 20", 0x10},   {"7表", 7},   {"FFFFFFFF", 0xFFFFFFFFu},
        {"123456789", 0x23456789u},   // no overflow check: the high digit falls off
    };
    for (const auto& c : cases) EXPECT_EQ(ParseHex(c.text), c.value) << c.text;
    EXPECT_EQ(ParseHex(nullptr), 0u);
}

TEST(StringHelperTest, NewlineHalves)
{
    const struct {
        const char* input;
        const char* firstLine;
        const char* fromNewline;
    } cases[] = {
        {"Prompt\nTip", "Prompt", "\nTip"},
        {"a\nb\nc", "a", "\nb\nc"},
        {"no newline", "no newline", "no newline"},
        {"\nTip only", "", "\nTip only"},
    };
    for (const auto& c : cases) {
        CString first(c.input), second(c.input);
        CutAtNewline(first);
        // The newline belongs to the second half, and text without a newline is left whole by both
        // functions.
        KeepFromNewline(second);
        EXPECT_EQ(first, c.firstLine) << c.input;
        EXPECT_EQ(second, c.fromNewline) << c.input;
    }
}

TEST(StringHelperTest, LoadsResourceStringHalves)
{
    static const AfxStringEntry strings[] = {{61001, "選択します\n選択"}, {61002, "一行"}};
    AfxStringTableRegistration registration("HelperTest", strings);

    CString text;
    EXPECT_TRUE(LoadStringFirstLine(61001, text));
    EXPECT_EQ(text, "選択します");
    EXPECT_TRUE(LoadStringSecondPart(61001, text));
    EXPECT_EQ(text, "\n選択");
    EXPECT_TRUE(LoadStringSecondPart(61002, text));
    EXPECT_EQ(text, "一行");

    // A failed load empties the text, so the string from the previous call does not linger.
    EXPECT_FALSE(LoadStringFirstLine(61003, text));
    EXPECT_EQ(text, "");
}

TEST(StringHelperTest, RoundToDigits)
{
    // Ties go away from zero on both sides: -2.5 becomes -3. Negative digits round left of the
    // point: 1250 to -2 digits is 12.5 hundreds, which gives 1300.
    const struct {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {2.375, 2, 2.38}, {-2.5, 0, -3.0},  {2.5, 0, 3.0},     {-2.375, 2, -2.38},
        {1234.0, -2, 1200.0}, {1250.0, -2, 1300.0}, {-1250.0, -2, -1300.0}, {0.0, 3, 0.0},
        {0.123456, 4, 0.1235},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundToDigits(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
}

TEST(StringHelperTest, NormalizeDegrees)
{
    const struct {
        double angle;
        double expected;
    } cases[] = {
        {-30, 330}, {720, 0}, {0, 0}, {360, 0}, {-360, 0}, {359.5, 359.5}, {-725, 355}, {1e-300, 1e-300},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NormalizeDegrees(c.angle), c.expected) << c.angle;

    // The result stays in [0, 360) where subtracting turns would round or never end.
    for (double angle : {-1e-20, -360.0, 1e300, -1e300}) {
        // Adding 360 to -1e-20 rounds to exactly 360, which is outside the range, and taking 360
        // from 1e300 changes nothing, so a loop would not finish. For -360 a plain remainder is
        // -0.0, which the sign check refuses.
        const double normal = NormalizeDegrees(angle);
        EXPECT_GE(normal, 0.0) << angle;
        EXPECT_LT(normal, 360.0) << angle;
        EXPECT_FALSE(std::signbit(normal)) << angle;
    }
}

TEST(StringHelperTest, EscapeBackslashes)
{
    // Each backslash is doubled by itself, even in a pair that is already doubled, so escaping a
    // text twice changes it twice.
    EXPECT_EQ(EscapeBackslashes("C:\\a\\\\b"), "C:\\\\a\\\\\\\\b");
    EXPECT_EQ(EscapeBackslashes("/home/user/x.wjl"), "/home/user/x.wjl");
}

TEST(StringHelperTest, OsMajorVersionTakesTheNewSystemPaths)
{
    EXPECT_GE(GetOSMajorVersion(), 6);
}

}  // namespace
