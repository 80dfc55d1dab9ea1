#include "Lexer.h"

namespace kit::lang {

namespace {

// The end of the literal body that starts at `pos` (just after its '{'): the position of the closing '}', or npos
// when the text ends first. Braces nest; a quoted string is skipped whole, a backslash in it taking the next byte.
std::size_t literalBodyEnd(std::string_view text, std::size_t pos)
{
    int depth = 1;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '"') {
            for (++pos; pos < text.size() && text[pos] != '"'; ++pos) {
                if (text[pos] == '\\')
                    ++pos;
            }
            if (pos >= text.size())
                return std::string_view::npos;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return pos;
        }
        ++pos;
    }
    return std::string_view::npos;
}

}  // namespace

LexResult lex(std::string_view text)
{
    LexResult result;
    auto fail = [&result](std::size_t offset) {
        result.ok = false;
        result.errorOffset = offset;
        return result;
    };
    auto single = [&result](TokenType type, std::size_t offset) { result.tokens.push_back({type, 0, {}, offset}); };

    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const std::size_t start = pos;
        if (isBlank(c)) {
            ++pos;
        } else if (c == '#') {
            // "#{" untyped, "#x{" typed; the reader judges the letter.
            char letter = 0;
            std::size_t open = pos + 1;
            if (open < text.size() && isAsciiLetter(text[open]))
                letter = text[open++];
            if (open >= text.size() || text[open] != '{')
                return fail(start);
            const std::size_t close = literalBodyEnd(text, open + 1);
            if (close == std::string_view::npos)
                return fail(start);
            result.tokens.push_back({TokenType::Literal, letter, std::string(text.substr(open + 1, close - open - 1)),
                                     start});
            pos = close + 1;
        } else if (c == '$') {
            std::size_t end = pos + 1;
            while (end < text.size() && isNameChar(text[end]))
                ++end;
            if (end == pos + 1)
                return fail(start);
            result.tokens.push_back({TokenType::Word, 0, std::string(text.substr(pos + 1, end - pos - 1)), start});
            pos = end;
        } else if (c == '[') {
            single(TokenType::ListOpen, start);
            ++pos;
        } else if (c == ']') {
            single(TokenType::ListClose, start);
            ++pos;
        } else if (c == '{') {
            single(TokenType::BlockOpen, start);
            ++pos;
        } else if (c == '}') {
            single(TokenType::BlockClose, start);
            ++pos;
        } else if (c == ';') {
            if (pos + 1 < text.size() && text[pos + 1] == '!') {
                single(TokenType::Clear, start);
                pos += 2;
                continue;
            }
            // The label runs to the next blank or ';', whatever bytes it holds.
            std::size_t end = pos + 1;
            while (end < text.size() && !isBlank(text[end]) && text[end] != ';')
                ++end;
            result.tokens.push_back(
                {TokenType::CommandEnd, 0, std::string(text.substr(pos + 1, end - pos - 1)), start});
            pos = end;
        } else {
            return fail(start);
        }
    }
    return result;
}

}  // namespace kit::lang
