// Splitting command text into tokens: abutting tokens, blanks, labels, clears, literal bodies and stray characters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "language/Lexer.h"

namespace {

using kit::lang::lex;
using kit::lang::Token;
using kit::lang::TokenType;

// A token as the text would show it: "$name", "#L{body}", "#{body}", brackets, ";label", ";!".
std::string show(const Token& token)
{
    switch (token.type) {
    case TokenType::Literal:
        return std::string("#") + (token.letter ? std::string(1, token.letter) : "") + "{" + token.text + "}";
    case TokenType::Word: return "$" + token.text;
    case TokenType::ListOpen: return "[";
    case TokenType::ListClose: return "]";
    case TokenType::BlockOpen: return "{";
    case TokenType::BlockClose: return "}";
    case TokenType::CommandEnd: return ";" + token.text;
    case TokenType::Clear: return ";!";
    }
    return "?";
}

std::vector<std::string> shown(const std::vector<Token>& tokens)
{
    std::vector<std::string> out;
    for (const Token& token : tokens)
        out.push_back(show(token));
    return out;
}

TEST(Lexer, SplitsComposedTexts)
{
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        // Tokens that abut without blanks.
        {"$J2es#L{LID[1,2,3]}", {"$J2es", "#L{LID[1,2,3]}"}},
        {"$SetBLayer#F{FID[1]}", {"$SetBLayer", "#F{FID[1]}"}},
        {"#K{3}$SetSStoneAtter", {"#K{3}", "$SetSStoneAtter"}},
        {"$revshl$dup", {"$revshl", "$dup"}},
        {"$L2S1$glushl3", {"$L2S1", "$glushl3"}},
        {"$S2fs#L{LID[1,2]}", {"$S2fs", "#L{LID[1,2]}"}},
        {"$LaminaX1#L{LID[1,2]}", {"$LaminaX1", "#L{LID[1,2]}"}},
        {"]#m{0}", {"]", "#m{0}"}},
        {"[#S{SH[1,2]}]", {"[", "#S{SH[1,2]}", "]"}},
        {"]$B2L", {"]", "$B2L"}},
        {"#W{1.500000}#c{Coord[1,2,3]}", {"#W{1.500000}", "#c{Coord[1,2,3]}"}},
        {"$cc2v#m{1}", {"$cc2v", "#m{1}"}},
        {"#L{LID[1,2]}#c{Coord[0,0,0]}$Lc2uc $cu2h", {"#L{LID[1,2]}", "#c{Coord[0,0,0]}", "$Lc2uc", "$cu2h"}},
        {"{$delfrm}", {"{", "$delfrm", "}"}},
        {"{ $spang1}", {"{", "$spang1", "}"}},
        {"{#K{2} $SetSLayer}", {"{", "#K{2}", "$SetSLayer", "}"}},
        {"$pop;", {"$pop", ";"}},
        {"$Block; ", {"$Block", ";"}},
        {"#m{1} $mvfa1;面の移動", {"#m{1}", "$mvfa1", ";面の移動"}},
        // Blanks: TAB runs, leading and double blanks, a blank before ';', line ends.
        {"$getfrm2 #m{2} $F2h \t\t\t\t$deffrm1", {"$getfrm2", "#m{2}", "$F2h", "$deffrm1"}},
        {"  $a  \r\n $b\t", {"$a", "$b"}},
        {"$selfrm $pop ;", {"$selfrm", "$pop", ";"}},
        {"", {}},
        {" \t\r\n", {}},
        // Labels: any run up to a blank or ';', full-width characters included.
        {";部材修正（サイズ変更） $strdis #m{0} $remodel2 $enddis;",
         {";部材修正（サイズ変更）", "$strdis", "#m{0}", "$remodel2", "$enddis", ";"}},
        {"#N{NID[1,2]} $goto; #N{NID[1,3]} #m{0} $prune;",
         {"#N{NID[1,2]}", "$goto", ";", "#N{NID[1,3]}", "#m{0}", "$prune", ";"}},
        {"$Sc2DPro;プロファイル;面の削除\t$x", {"$Sc2DPro", ";プロファイル", ";面の削除", "$x"}},
        {";label", {";label"}},
        // Clears anywhere.
        {";!", {";!"}},
        {"$a;!$b", {"$a", ";!", "$b"}},
        {"$a;label;!#m{0};", {"$a", ";label", ";!", "#m{0}", ";"}},
        // Literal bodies: nested literals, strings holding braces, quotes, ';!' and words.
        {"#h{#L{LID[1,2]}}$cu2h", {"#h{#L{LID[1,2]}}", "$cu2h"}},
        {"#d{ #E{EID[1,2,3]} }", {"#d{ #E{EID[1,2,3]} }"}},
        {R"(#U{"a}\"{;! $x"} $SetBName;)", {R"(#U{"a}\"{;! $x"})", "$SetBName", ";"}},
        {R"(#f{"C:\\dir\\"}$rdiges1)", {R"(#f{"C:\\dir\\"})", "$rdiges1"}},
        {"#U{\"部材\"}", {"#U{\"部材\"}"}},
        {"#{FID[1]} #m{2} $F2h", {"#{FID[1]}", "#m{2}", "$F2h"}},
        // Marks and upper case belong to names; DXF header names are words lexically.
        {"$SetFDisp+ $L2c- $_fs2es3- $DISP_ERASE", {"$SetFDisp+", "$L2c-", "$_fs2es3-", "$DISP_ERASE"}},
        {"$EXTMIN $ACADVER $INSBASE $LIMMAX", {"$EXTMIN", "$ACADVER", "$INSBASE", "$LIMMAX"}},
    };
    for (const Case& c : cases) {
        const auto result = lex(c.text);
        EXPECT_TRUE(result.ok) << c.text;
        EXPECT_EQ(shown(result.tokens), c.tokens) << c.text;
    }
}

TEST(Lexer, GivesByteOffsets)
{
    const auto result = lex("  $a#m{1} [;l\t;!");
    ASSERT_TRUE(result.ok);
    std::vector<std::size_t> offsets;
    for (const Token& token : result.tokens)
        offsets.push_back(token.offset);
    EXPECT_EQ(offsets, (std::vector<std::size_t>{2, 4, 10, 11, 14}));
    EXPECT_EQ(result.tokens[1].letter, 'm');
    EXPECT_EQ(result.tokens[1].text, "1");
}

TEST(Lexer, StopsAtTheFirstStrayCharacter)
{
    struct Case {
        const char* text;
        std::size_t offset;
    };
    const Case cases[] = {
        {"$", 0},                    // a lone '$'
        {"$a $ $b", 3},
        {"#m{1", 0},                 // unbalanced literal
        {"$a #h{#L{LID[1,2]}", 3},   // unbalanced nesting
        {"$a #U{\"abc}", 3},         // unbalanced quote swallows the brace
        {"#U{\"a\\", 0},             // the string ends in a backslash
        {"#m {1}", 0},               // a blank between the letter and the body
        {"# {1}", 0},
        {"#5{1}", 0},
        {"$a %b", 3},
        {"$a 部材", 3},              // non-ASCII outside literal bodies and labels
        {"$a @", 3},
        {"#m{1}x", 5},
        {"$a;!! $b", 4},             // "!" after a clear starts no token
    };
    for (const Case& c : cases) {
        const auto result = lex(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.errorOffset, c.offset) << c.text;
    }
}

}  // namespace
