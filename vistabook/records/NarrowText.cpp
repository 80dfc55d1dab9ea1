/*
 * Narrows full-width Japanese text to half-width forms and tests whether a text is a decimal
 * number. NarrowText walks the UTF-8 bytes with DecodeAt, rewrites the few characters it maps and
 * copies the source bytes of the rest, so unmapped or malformed input comes through unchanged.
 * ParseNumeric knows ASCII digits alone, so text that may be full-width has to pass NarrowText
 * first.
 */
#include "NarrowText.h"

#include <cstdlib>

namespace {

// The code point at text[i] and its byte length; a malformed byte stands for itself.
char32_t DecodeAt(std::string_view text, size_t i, size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // The last byte is taken alone whatever it announces, so the reads of text[i + 1] below stay
    // inside the text.
    if (lead < 0x80 || i + 1 >= text.size()) {
        length = 1;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        return char32_t(lead & 0x1F) << 6 | (text[i + 1] & 0x3F);
    }
    if ((lead & 0xF0) == 0xE0 && i + 2 < text.size()) {
        length = 3;
        return char32_t(lead & 0x0F) << 12 | char32_t(text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F);
    }
    // Four-byte leads and stray continuation bytes pass one at a time; NarrowText copies them as
    // they are, so such characters stay whole.
    length = 1;
    return lead;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string NarrowText(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t length = 1;
        const char32_t c = DecodeAt(utf8, i, length);
        // The full-width block runs in ASCII order from "!": "１" is U+FF11, and 0xFF11 - 0xFF01 +
        // 0x21 = 0x31, "1".
        if (length == 3 && c >= 0xFF01 && c <= 0xFF5E) AppendUtf8(out, c - 0xFF01 + 0x21);
        else if (length == 3 && c == 0x3000) out += ' ';
        else if (length == 3 && c == 0x3001) AppendUtf8(out, 0xFF64);
        else if (length == 3 && c == 0x3002) AppendUtf8(out, 0xFF61);
        else out.append(utf8.substr(i, length));
        i += length;
    }
    return out;
}

std::string TrimBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<double> ParseNumeric(std::string_view text)
{
    const std::string trimmed = TrimBlanks(text);
    size_t i = 0;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) ++i;
    // Digits on both sides of the point share one count, so "5." and ".5" pass while "." and "-"
    // fail.
    size_t digits = 0;
    while (i < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[i]))) ++i, ++digits;
    if (i < trimmed.size() && trimmed[i] == '.') {
        ++i;
        while (i < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < trimmed.size() && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
        ++i;
        if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[i]))) ++i, ++exponent;
        if (exponent == 0) return std::nullopt;
    }
    // The scan must use up the whole text, which keeps strtod from accepting its other forms, such
    // as "0x10", "inf" or "12a" read as 12.
    if (i != trimmed.size()) return std::nullopt;
    return std::strtod(trimmed.c_str(), nullptr);
}
