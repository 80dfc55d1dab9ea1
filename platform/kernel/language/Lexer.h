// Splits command text into tokens: literals, words, brackets, braces, command ends with their labels, clears.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kit::lang {

enum class TokenType {
    Literal,     // text: the letter ('\0' for #{...}); body: the literal's body between the braces
    Word,        // text: the name without '$'
    ListOpen,    // [
    ListClose,   // ]
    BlockOpen,   // {
    BlockClose,  // }
    CommandEnd,  // ; with text = the history label (empty when none)
    Clear,       // ;!
};

struct Token {
    TokenType type = TokenType::Word;
    char letter = 0;     // Literal: the type letter, 0 for an untyped literal
    std::string text;    // Word: name without '$'; Literal: body; CommandEnd: label
    std::size_t offset = 0;  // byte offset of the token in the text
};

struct LexResult {
    std::vector<Token> tokens;
    bool ok = true;
    std::size_t errorOffset = 0;  // where the text stopped making sense (unbalanced literal, stray character)
};

// The character classes of command text, shared by the lexer, the literal reader and the template parser.
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A character of a word name.
inline bool isNameChar(char c)
{
    return isAsciiLetter(c) || isDigit(c) || c == '_' || c == '+' || c == '-';
}

// Tokens abut without blanks: the lexer splits at '#', '$', '[', ']', '{', '}', ';' and blanks outside literal
// bodies. Literal bodies are brace-balanced and skip quoted strings whole (a backslash takes the next character).
LexResult lex(std::string_view text);

}  // namespace kit::lang
