/*
 * Pins down how text converts between UTF-8 and CP932 and how CString cuts, searches, edits,
 * compares and formats it. The literals must reach the functions as UTF-8, while expected CP932
 * data is spelled byte by byte through one helper. Length, truncation and comparison take UTF-8
 * arguments but are judged by the CP932 bytes those characters would occupy. Many tests walk a
 * table of cases and print the failing row. They share no state, so their order does not matter.
 */
#include "AfxString.h"
#include "Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes ints because values above 0x7F, such as 0x82, would be a narrowing error in a braced list
// of signed chars. The cast keeps the bit pattern of the byte.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values) bytes.push_back(char(value));
    return bytes;
}

TEST(Cp932, ConvertsBothWays)
{
    // Each row is checked in both directions, so only text that survives the round trip belongs
    // here; input that turns into '?' has its own test.
    struct Case {
        const char* utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"", ""},
        {"abc 123", "abc 123"},
        {"あ", Bytes({0x82, 0xA0})},
        {"ｱ", Bytes({0xB1})},                     // half-width katakana: one byte
        {"漢字", Bytes({0x8A, 0xBF, 0x8E, 0x9A})},
        {"表", Bytes({0x95, 0x5C})},              // trail byte 0x5C, the backslash
        {"①", Bytes({0x87, 0x40})},              // a Windows extension of Shift-JIS
        {"\\", "\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp932FromUtf8(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(Utf8FromCp932(c.cp932), c.utf8) << c.utf8;
    }
}

TEST(Cp932, UnmappableAndMalformedInputBecomesQuestionMarks)
{
    EXPECT_EQ(Cp932FromUtf8("a😀b"), "a?b");                // no CP932 form
    // The literal is split because a hex escape takes every hex digit after it: "\xFFb" would be
    // read as one oversized escape.
    EXPECT_EQ(Cp932FromUtf8("a\xFF" "b"), "a?b");           // not UTF-8
    // The two bytes left of a three-byte character give a single '?', not one for each byte.
    EXPECT_EQ(Cp932FromUtf8("a\xE3\x81"), "a?");            // cut inside a character
    EXPECT_EQ(Cp932FromUtf8("\xE3\x81" "a"), "?a");
    EXPECT_EQ(Utf8FromCp932(Bytes({'a', 0x82})), "a?");     // lead byte at the end
    EXPECT_EQ(Utf8FromCp932(Bytes({0xA0, 'a'})), "?a");     // unassigned single byte
    // Only the lead byte is replaced. The 0x20 cannot be a trail byte, so it is read again as an
    // ordinary space.
    EXPECT_EQ(Utf8FromCp932(Bytes({0x82, 0x20, 'a'})), "? a");   // lead byte without trail
}

TEST(Cp932, LeadBytes)
{
    // The rows sit on both sides of each boundary: lead bytes are 0x81 to 0x9F and 0xE0 to 0xFC,
    // with the half-width katakana range between them.
    const std::vector<std::pair<int, bool>> cases = {
        {0x00, false}, {0x41, false}, {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
        {0xB1, false}, {0xDF, false}, {0xE0, true},  {0xFC, true}, {0xFD, false}, {0xFF, false},
    };
    // The byte is held as an int so that a failure prints a number instead of a raw character.
    for (auto [byte, lead] : cases) EXPECT_EQ(IsDBCSLeadByte(BYTE(byte)) != 0, lead) << byte;
}

TEST(Cp932, ByteTypeWalksFromTheStart)
{
    // "a" "表" (0x95 0x5C) "ｱ" "あ" (0x82 0xA0): the 0x5C and 0x82 0xA0 bytes read alone mislead.
    const std::string text = Cp932FromUtf8("a表ｱあ");
    // 1 + 2 + 1 + 2 bytes. The check is fatal because the loop below indexes a table of six
    // entries by position.
    ASSERT_EQ(text.size(), 6u);
    const Cp932ByteKind expected[] = {Cp932ByteKind::single, Cp932ByteKind::lead,   Cp932ByteKind::trail,
                                      Cp932ByteKind::single, Cp932ByteKind::lead,   Cp932ByteKind::trail};
    for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(Cp932ByteType(text, i), expected[i]) << i;
    // An index equal to the length is already outside the text and is answered, not treated as a
    // precondition.
    EXPECT_EQ(Cp932ByteType(text, 6), Cp932ByteKind::illegal);
    EXPECT_EQ(Cp932ByteType(Bytes({'a', 0x82}), 1), Cp932ByteKind::illegal);        // no trail byte
    // The 'a' would be a single byte on its own, but the walk from the start meets the broken pair
    // first. Conversion differs here: it resumes after the bad lead byte.
    EXPECT_EQ(Cp932ByteType(Bytes({0x82, 0x20, 'a'}), 2), Cp932ByteKind::illegal);  // broken pair
}

TEST(Cp932, LengthCountsFullWidthTwice)
{
    // The count is in CP932 bytes, not characters or UTF-8 bytes: "ｱｲｳ" takes nine bytes in UTF-8
    // and counts 3, and "A墓ｱ" counts 1 + 2 + 1 = 4.
    EXPECT_EQ(Cp932Length(""), 0);
    EXPECT_EQ(Cp932Length("abc"), 3);
    EXPECT_EQ(Cp932Length("ｱｲｳ"), 3);
    EXPECT_EQ(Cp932Length("墓石"), 4);
    EXPECT_EQ(Cp932Length("A墓ｱ"), 4);
}

TEST(Cp932, CharactersCarryTheirByteCountsAndCodes)
{
    // The emoji has no CP932 form and the lone 0x80 is not valid UTF-8. Each must become one
    // single-byte '?' without disturbing the characters around it.
    const std::vector<Cp932Character> characters = Cp932Characters("A漢😀ｱ\x80号");
    struct Expected {
        int bytes;
        char32_t code;
        const char* utf8;
    };
    const Expected expected[] = {{1, U'A', "A"}, {2, U'漢', "漢"}, {1, U'?', "?"}, {1, U'ｱ', "ｱ"}, {1, U'?', "?"},
                                 {2, U'号', "号"}};
    // Fatal, since the loop uses the same index for both sequences.
    ASSERT_EQ(characters.size(), std::size(expected));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        EXPECT_EQ(characters[i].bytes, expected[i].bytes) << i;
        EXPECT_EQ(characters[i].code, expected[i].code) << i;
        EXPECT_EQ(characters[i].utf8, expected[i].utf8) << i;
    }
    EXPECT_TRUE(Cp932Characters("").empty());
}

TEST(Cp932, TruncateNeverSplitsACharacter)
{
    // The limit counts CP932 bytes. In "a墓石" with limit 4, 'a' and "墓" use 3 and "石" would need 5,
    // so the result stays one byte short of the limit. A negative limit acts like 0.
    struct Case {
        const char* text;
        int limit;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", 5, "abc"},  {"abc", 2, "ab"},     {"abc", 0, ""},       {"a墓石", 3, "a墓"},
        {"a墓石", 4, "a墓"}, {"a墓石", 5, "a墓石"}, {"ｱ墓", 2, "ｱ"},       {"墓", 1, ""},
        {"墓", -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp932Truncate(c.text, c.limit), c.expected) << c.text << " " << c.limit;
}

// Reduces a comparison result to -1, 0 or 1, so the tables depend on its sign and not on its size.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(Cp932, CompareOrdersCharactersAsUnits)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"", "", 0},
        {"abc", "abc", 0},
        {"abc", "abd", -1},
        {"ab", "abc", -1},
        {"B", "a", -1},          // byte order: upper case first
        {"ｱ", "あ", -1},         // 0xB1 against the unit 0x82A0, not against 0x82
        {"あ", "ア", -1},        // 0x82A0 < 0x8341
        {"ア", "ｱ", 1},
        {"Ａ", "ｱ", 1},          // full-width A (0x8260)
        {"z", "ｱ", -1},
        {"漢", "あ", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(Cp932Compare(c.a, c.b)), c.order) << c.a << " " << c.b;
        // The swapped arguments must give the opposite sign; a comparison without that symmetry
        // would break sorting.
        EXPECT_EQ(Sign(Cp932Compare(c.b, c.a)), -c.order) << c.b << " " << c.a;
    }
}

TEST(Cp932, CompareNoCaseFoldsOnlySingleByteLetters)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"ABC", "abc", 0},
        {"Stone.WJL", "stone.wjl", 0},
        {"abc", "ABD", -1},
        {"_", "a", -1},          // letters fold to lower case: '_' (0x5F) sorts before 'a'
        {"Ａ", "ａ", -1},        // full-width letters are not folded
        {"ｱ", "あ", -1},
        {"\xE2\x80\x94", "\xE2\x80\x94", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(Cp932CompareNoCase(c.a, c.b)), c.order) << c.a << " " << c.b;
        EXPECT_EQ(Sign(Cp932CompareNoCase(c.b, c.a)), -c.order) << c.b << " " << c.a;
    }
    // A trail byte that happens to be an ASCII letter is part of its character, not a letter:
    // "チ" is 0x83 0x60 and "ヂ" 0x83 0x61 ('`' and 'a'); "ア" is 0x83 0x41 ('A').
    EXPECT_NE(Cp932CompareNoCase("ア", "ャ"), 0);   // 0x8341 against 0x8361 ('a')
}

TEST(CString, SubstringsClampTheirArguments)
{
    const CString text = "monument";
    struct Case {
        CString result;
        const char* expected;
    };
    // Arguments out of range are clamped and do not fail. In Mid(-2, 3) the start moves to 0 and
    // the count stays 3, giving "mon" and not "m".
    const Case cases[] = {
        {text.Left(3), "mon"},     {text.Left(0), ""},        {text.Left(-2), ""},
        {text.Left(99), "monument"}, {text.Right(4), "ment"}, {text.Right(-1), ""},
        {text.Right(99), "monument"}, {text.Mid(3), "ument"}, {text.Mid(-3), "monument"},
        {text.Mid(99), ""},        {text.Mid(2, 3), "num"},   {text.Mid(6, 99), "nt"},
        {text.Mid(-2, 3), "mon"},  {text.Mid(2, -1), ""},     {text.Mid(8, 1), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected);
}

TEST(CString, Find)
{
    const CString text = "a.b.c";
    EXPECT_EQ(text.Find('.'), 1);
    EXPECT_EQ(text.Find('.', 2), 3);
    EXPECT_EQ(text.Find('x'), -1);
    // A start equal to the length is allowed but leaves no character to match, whereas the empty
    // string further down is found right there, at 5.
    EXPECT_EQ(text.Find('.', 5), -1);
    EXPECT_EQ(text.Find('.', -1), -1);
    EXPECT_EQ(text.Find("b.c"), 2);
    // The match at 2 begins before the start position, so it does not count.
    EXPECT_EQ(text.Find("b.c", 3), -1);
    EXPECT_EQ(text.Find("", 5), 5);
    EXPECT_EQ(text.Find("a", 6), -1);
    EXPECT_EQ(text.ReverseFind('.'), 3);
    EXPECT_EQ(text.ReverseFind('x'), -1);
}

TEST(CString, Replace)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        int count;
        const char* expected;
    };
    // Matches are taken from left to right without overlap: "aaaa" holds "aa" at three positions,
    // but only two are replaced. An empty search string matches nothing, which also rules out an
    // endless loop.
    const Case cases[] = {
        {"a-b-c", "-", "+", 2, "a+b+c"},
        {"aaa", "a", "aa", 3, "aaaaaa"},   // replacements are not searched again
        {"aaaa", "aa", "b", 2, "bb"},
        {"abc", "x", "y", 0, "abc"},
        {"abc", "", "y", 0, "abc"},
        {"a b", " ", "", 1, "ab"},
        {"墓石墓", "墓", "碑", 2, "碑石碑"},
    };
    for (const Case& c : cases) {
        // Replace changes the string in place and returns the number of replacements, so each row
        // works on its own copy.
        CString text = c.text;
        EXPECT_EQ(text.Replace(c.from, c.to), c.count) << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(CString, Trim)
{
    CString left = " \t\r\nabc \n";
    EXPECT_EQ(left.TrimLeft(), "abc \n");
    CString right = " abc \t\r\n";
    EXPECT_EQ(right.TrimRight(), " abc");
    CString blank = " \t ";
    EXPECT_EQ(blank.TrimRight(), "");
    // Blanks inside the text stay; only the ends are trimmed.
    CString both = "  a b  ";
    EXPECT_EQ(both.Trim(), "a b");
    CString wide = "\xE3\x80\x80" "a";   // the full-width space is not trimmed
    EXPECT_EQ(wide.TrimLeft(), "\xE3\x80\x80" "a");
}

TEST(CString, CompareNoCase)
{
    EXPECT_EQ(CString("Kiravel").CompareNoCase("KIRAVEL"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("abcd").CompareNoCase("ABC"), 0);
    // '_' is 0x5F, above 'A' (0x41) but below 'a' (0x61), so the result shows that letters fold to
    // lower case.
    EXPECT_LT(CString("_").CompareNoCase("A"), 0);
    EXPECT_NE(CString("Ａ").CompareNoCase("ａ"), 0);
    // A null argument compares like an empty string.
    EXPECT_EQ(CString("").CompareNoCase(nullptr), 0);
}

TEST(CString, Format)
{
    CString text;
    // 1.005 has no exact double; the nearest one lies slightly below it, so two decimals give 1.00
    // and not 1.01.
    text.Format("%s=%d %.2f %05X", "id", -7, 1.005, 0xBEEFu);
    EXPECT_EQ(text, "id=-7 1.00 0BEEF");
    text.Format("%s", "");
    EXPECT_EQ(text, "");
    // Long enough to show that the result is not cut to a small fixed buffer: 5000 characters plus
    // two brackets.
    const std::string longText(5000, 'x');
    text.Format("[%s]", longText.c_str());
    EXPECT_EQ(text.GetLength(), 5002);
    EXPECT_EQ(FormatString("%d%%", 50), "50%");
}

}  // namespace
