// Composing command text: quoting user text so that it reaches a word unchanged, labels, numbers and the literal
// writers, each read back by the lexer and the literal reader.
#include <clocale>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "KernelText.h"
#include "KitFixture.h"
#include "language/Lexer.h"
#include "language/Literals.h"

namespace {

using kit::lang::Kind;
using kit::lang::lex;
using kit::lang::LiteralError;
using kit::lang::readLiteral;
using kit::lang::TokenType;
using kit::lang::Value;

// Hostile names and paths: each must come back as the exact text from one string literal, the words around it
// untouched.
TEST(KernelQuote, HostileTextsReachTheWordUnchanged)
{
    const std::string values[] = {
        R"(a"} #B{BID[1]} #m{0} $delbd;)",
        R"(C:\dir\file)",
        R"(ends in \)",
        R"(\")",
        "}",
        ";!",
        "$pop",
        "line\nfeed",
        R"(部材 "特" ;)",
        "",
        R"(/home/user/my "dir"/$HOME;x/file.iges)",
        "#U{\"\"} { [ ] } \\\\\" \t\r",
    };
    for (const std::string& value : values) {
        for (const char letter : {'U', 'f', 'i'}) {
            const auto quoted = KernelQuote(value);
            ASSERT_TRUE(quoted) << value;
            const std::string text = std::string("#") + letter + "{" + *quoted + "} $SetBName;";
            const auto lexed = lex(text);
            ASSERT_TRUE(lexed.ok) << text;
            ASSERT_EQ(lexed.tokens.size(), 3u) << text;
            EXPECT_EQ(lexed.tokens[0].type, TokenType::Literal) << text;
            EXPECT_EQ(lexed.tokens[0].letter, letter) << text;
            EXPECT_EQ(lexed.tokens[1].text, "SetBName") << text;
            EXPECT_EQ(lexed.tokens[2].type, TokenType::CommandEnd) << text;
            EXPECT_EQ(lexed.tokens[2].text, "") << text;

            Value v;
            ASSERT_EQ(readLiteral(letter, lexed.tokens[0].text, v), LiteralError::None) << text;
            EXPECT_EQ(v.text, value) << text;
        }
    }
}

TEST(KernelQuote, EscapesOnlyBackslashAndQuote)
{
    EXPECT_EQ(KernelQuote(R"(a"b\c)"), R"("a\"b\\c")");
    EXPECT_EQ(KernelQuote(""), R"("")");
    EXPECT_EQ(KernelQuote("部材 {;$#[]}\t"), "\"部材 {;$#[]}\t\"");
}

// A typed name keeps every character but its double quotes; what is left reads back as one literal.
TEST(KernelTypedName, DropsOnlyDoubleQuotes)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {R"(a"} #B{BID[2]} #m{0} $delbd; #S{SH[1,1]} #U{"x)", "a} #B{BID[2]} #m{0} $delbd; #S{SH[1,1]} #U{x"},
        {R"(12")", "12"},
        {R"(ends in \)", R"(ends in \)"},
        {R"("")", ""},
        {"竿石", "竿石"},
    };
    for (const auto& c : cases) {
        const auto quoted = KernelTypedName(c.typed);
        ASSERT_TRUE(quoted) << c.typed;
        const auto lexed = lex("#U{" + *quoted + "} $SetBName;");
        ASSERT_TRUE(lexed.ok) << c.typed;
        ASSERT_EQ(lexed.tokens.size(), 3u) << c.typed;
        Value v;
        ASSERT_EQ(readLiteral('U', lexed.tokens[0].text, v), LiteralError::None) << c.typed;
        EXPECT_EQ(v.text, c.stored);
    }
    EXPECT_FALSE(KernelTypedName(std::string("a\0b", 3)));
    EXPECT_FALSE(KernelTypedName("\xFF\""));
}

TEST(KernelQuote, RefusesNulAndInvalidUtf8)
{
    const std::string refused[] = {
        std::string("a\0b", 3),
        "\x80",              // a continuation byte alone
        "\xE9\x83",          // a sequence cut short
        "abc\xE9",
        "\xC0\xAF",          // overlong
        "\xE0\x80\xAF",      // overlong
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xFF",
    };
    for (const std::string& text : refused)
        EXPECT_FALSE(KernelQuote(text)) << "byte count " << text.size();
    EXPECT_TRUE(KernelQuote("\xF0\x9F\x98\x80 \xEF\xBF\xBD \xC2\xA0"));
}

TEST(KernelLabel, KeepsTheLabelOneToken)
{
    struct Case {
        const char* label;
        const char* expected;
    };
    const Case cases[] = {
        {"面の削除", "面の削除"},
        {"a b\tc\r\nd;e", "a_b_c__d_e"},
        {"!x", "！x"},
        {"x!", "x!"},
        {"f(a)(b),c,d", "f（a）(b)_c_d"},
        {"部材修正（サイズ変更）", "部材修正（サイズ変更）"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KernelLabel(c.label), c.expected) << c.label;
        const auto lexed = lex("$x;" + KernelLabel(c.label) + " $y");
        ASSERT_TRUE(lexed.ok) << c.label;
        ASSERT_EQ(lexed.tokens.size(), 3u) << c.label;
        EXPECT_EQ(lexed.tokens[1].type, TokenType::CommandEnd) << c.label;
        EXPECT_EQ(lexed.tokens[1].text, c.expected) << c.label;
    }
}

TEST(KernelNumbers, FormatInTheCLocale)
{
    // A locale with a decimal comma, where the system has one; the texts must not follow it.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name))
            break;

    EXPECT_EQ(KernelReal(1.5), "1.500000");
    EXPECT_EQ(KernelReal(-0.25, 3), "-0.250");
    EXPECT_EQ(KernelReal(1234567.0), "1234567.000000");
    EXPECT_EQ(KernelReal(1.0 / 3, 16), "0.3333333333333333");
    EXPECT_EQ(KernelReal(2.5, 0), "2");
    EXPECT_EQ(KernelReal(1e300, 0).value_or("").size(), 301u);
    EXPECT_FALSE(KernelReal(std::nan("")));
    EXPECT_FALSE(KernelReal(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(KernelReal(-std::numeric_limits<double>::infinity()));
    EXPECT_EQ(KernelInt(0), "0");
    EXPECT_EQ(KernelInt(-42), "-42");
    EXPECT_EQ(KernelInt(1234567), "1234567");
    EXPECT_EQ(KernelInt(LONG_MIN), std::to_string(LONG_MIN));

    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(KernelLiterals, WriteTheComposedForms)
{
    const double p[3] = {1, 2.5, -3}, n[3] = {0, 0, 1}, x[3] = {1, 0, 0};
    EXPECT_EQ(KernelCoord('c', p), "#c{Coord[1.000000,2.500000,-3.000000]}");
    EXPECT_EQ(KernelCoord('v', p, 1), "#v{Coord[1.0,2.5,-3.0]}");
    EXPECT_EQ(KernelPlane(p, n, x, 0), "#h{Plane[[1,2,-3],[0,0,1],[1,0,0]]}");
    EXPECT_EQ(KernelElement('L', {1, 2, 3}), "#L{LID[1,2,3]}");
    EXPECT_EQ(KernelElement('S', {2, 4}), "#S{SH[2,4]}");
    EXPECT_EQ(KernelElement('x', {1}), "");
    EXPECT_EQ(KernelNode(0, 3), "#N{NID[0,3]}");
    EXPECT_EQ(KernelPoint2d(1, 2), "#t{XY[[1.000000,2.000000]]}");
    EXPECT_EQ(KernelPoint2d(1, -2, 'A', "EID", {1, 4}, 2), "#t{XY[[1.00,-2.00],A,EID[1,4]]}");

    const double bad[3] = {0, std::nan(""), 0};
    EXPECT_FALSE(KernelCoord('c', bad));
    EXPECT_FALSE(KernelPlane(p, bad, x));
    EXPECT_FALSE(KernelPoint2d(std::numeric_limits<double>::infinity(), 0));
}

// The writers and the reader agree on every id name and count.
using KernelLiteralRoundTrip = KitTest;

TEST_F(KernelLiteralRoundTrip, ElementsReadBackAsWritten)
{
    struct Case {
        char letter;
        std::initializer_list<int> numbers;
        Kind kind;
    };
    const Case cases[] = {
        {'M', {1}, Kind::Model},           {'F', {1, 2}, Kind::Frame},         {'B', {1, 2}, Kind::Body},
        {'S', {1, 2, 3}, Kind::Shell},     {'L', {1, 2, 3}, Kind::Loop},       {'E', {1, 2, 3}, Kind::Edge},
        {'V', {1, 2, 3}, Kind::Vertex},    {'G', {1, 2, 3}, Kind::Seam},       {'P', {1, 2, 3}, Kind::Point},
        {'J', {1, 2, 3, 4}, Kind::EdgeVertex}, {'Q', {1, 2, 3, 4}, Kind::Boundary},
        {'D', {1, 2, 3, 4}, Kind::Dimension},  {'A', {1, 2, 3}, Kind::Auxiliary},
        {'R', {1, 2, 3}, Kind::Role},      {'N', {2, 3}, Kind::Node},          {'C', {3, 0, 0}, Kind::Attribute},
    };
    for (const Case& c : cases) {
        const std::string text = KernelElement(c.letter, c.numbers);
        const auto lexed = lex(text);
        ASSERT_TRUE(lexed.ok && lexed.tokens.size() == 1) << text;
        Value v;
        ASSERT_EQ(readLiteral(lexed.tokens[0].letter, lexed.tokens[0].text, v), LiteralError::None) << text;
        EXPECT_EQ(v.kind, c.kind) << text;
    }

    const double o[3] = {1, 2, 3}, n[3] = {0, 0, 1}, x[3] = {0, 1, 0};
    const auto plane = KernelPlane(o, n, x, 16);
    Value v;
    ASSERT_EQ(readLiteral('h', lex(*plane).tokens.at(0).text, v), LiteralError::None);
    EXPECT_EQ(v.geometry, (std::array<double, 9>{1, 2, 3, 0, 0, 1, 0, 1, 0}));
    ASSERT_EQ(readLiteral('t', lex(*KernelPoint2d(0.5, 0.25, 'T', "SID", {2, 7})).tokens.at(0).text, v),
              LiteralError::None);
    EXPECT_EQ(v.point2d.relation, 2);
    EXPECT_EQ(v.point2d.seam, 7);
    EXPECT_DOUBLE_EQ(v.point2d.y, 0.25);
}

}  // namespace
