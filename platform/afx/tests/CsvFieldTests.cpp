// The field form of the comma-separated files handed to other programs: what is written for a text, and that
// reading the written record gives every text back, whatever commas, quotes, line ends and formula characters
// it holds.
#include "CsvField.h"
#include "Cp932.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

TEST(CsvField, WritesATextThatNeedsNothingAsItStands)
{
    // A leading sign is left alone when the whole text is a number, as in "-.5". An equals sign
    // inside a text and an apostrophe before an ordinary character need no mark either. The last
    // two characters have 0x5C, a backslash, as their second CP932 byte.
    for (const char* text : {"", "竿石", "白御影", "600.00×300.00×200.00", "-12.5", "+3", "-.5", "1e-3", "a=b",
                             "x-1", "'abc", "'", "表", "ソ"})
        EXPECT_EQ(CsvField(text), text);
}

TEST(CsvField, QuotesOrMarksWhatASpreadsheetWouldSplitOrRun)
{
    // The mark is an apostrophe, put on before the quoting: "=a,b" becomes '=a,b and then gets its
    // quotes. A text that already looks marked, such as "'=x", gets one more apostrophe, so a
    // reader can take off exactly one.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"a,b", "\"a,b\""},
        {"12\"", "\"12\"\"\""},
        {"\"", "\"\"\"\""},
        {"line\r\nend", "\"line\r\nend\""},
        {"line\nend", "\"line\nend\""},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"=1+2", "'=1+2"},
        {"+3a", "'+3a"},
        {"-x", "'-x"},
        {"-12.5e", "'-12.5e"},
        {"--1", "'--1"},
        {"-", "'-"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"=a,b", "\"'=a,b\""},
        {"'=x", "''=x"},
        {"''-1", "'''-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.written) << c.text;
}

TEST(CsvFieldAfterBlank, KeepsTheBlankInsideTheQuotesAndBeforeTheMark)
{
    // The blank belongs to the field's text, so it goes inside the quotes: a quote opens a quoted
    // field only as the field's first character.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"", " "},
        {"竿石", " 竿石"},
        {"-12.5", " -12.5"},
        {"a,b", "\" a,b\""},
        {"12\"", "\" 12\"\"\""},
        {"=cmd|' /C calc'!A0", " '=cmd|' /C calc'!A0"},
        {"=a,b", "\" '=a,b\""},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvFieldAfterBlank(c.text), c.written) << c.text;
}

TEST(CsvRecordFields, GivesBackEveryWrittenText)
{
    const Fields texts[] = {
        {"竿石", "a,b", "12\"", "=cmd|' /C calc'!A0", "-12.5", "line\r\nend", "'=x", "'abc", "", "@", "末尾\\"},
        {""},
        {"", ""},
        {"\"", ",", "\r", "\n"},
        {"'", "''", "'+", "+", "-"},
    };
    for (const Fields& fields : texts) {
        const std::string line = CsvLine(fields);
        // The second record appended here shows that reading stops at the first line end outside
        // quotes, while the line end inside a quoted field is kept.
        EXPECT_EQ(CsvRecordFields(line + "\r\nnext,line\r\n"), fields) << line;
        // Reading works on bytes, so the CP932 form of the line must split into the CP932 forms of
        // the same fields.
        EXPECT_EQ(CsvRecordFields(Cp932FromUtf8(line)), [&] {
            Fields cp932;
            for (const std::string& text : fields) cp932.push_back(Cp932FromUtf8(text));
            return cp932;
        }()) << "the same on the CP932 form: " << line;
    }
}

TEST(CsvRecordFields, ReadsTheFirstRecordOfFilesWithoutQuoting)
{
    // A quote after other characters is plain text, characters after a closing quote join the
    // field, and an unclosed quote takes the rest of the input. Empty input is one empty field,
    // and a trailing comma adds one.
    const struct {
        std::string text;
        Fields fields;
    } cases[] = {
        {"a,b,c,", {"a", "b", "c", ""}},
        {"a,b\r\nc,d", {"a", "b"}},
        {"a\nb", {"a"}},
        {"a\rb", {"a"}},
        {"", {""}},
        {"\r\n", {""}},
        {"12\",x", {"12\"", "x"}},
        {"a\"b\"c,d", {"a\"b\"c", "d"}},
        {"\"ab\"cd,e", {"abcd", "e"}},
        {"\"open,to the end\r\nof", {"open,to the end\r\nof"}},
        {"\x93\x5c,\x95\x5c", {"\x93\x5c", "\x95\x5c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvRecordFields(c.text), c.fields) << c.text;
}

}  // namespace
