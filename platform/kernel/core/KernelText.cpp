/*
 * Builds the text forms of strings, numbers, points, planes and element references for the kernel
 * language. The public functions check their input first and report what cannot be written as
 * nullopt or, for KernelElement, as an empty string. The helpers triple and joined then assemble
 * the parts, with numbers formatted by KernelReal and KernelInt.
 */
#include "KernelText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "language/Literals.h"

namespace {

// Checks well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        unsigned low = 0x80, high = 0xBF;  // the allowed range of the first continuation byte
        // The lead byte fixes the number of continuation bytes and narrows the range of the first
        // one. ED A0 80, for instance, would encode the surrogate U+D800 and fails because A0 is
        // above 9F.
        if (lead < 0x80)
            extra = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            extra = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else
            return false;
        // The bytes left, lead included, must outnumber the continuation bytes. A text ending in
        // E2 82 has 2 left and needs 2 more after the lead, so it is refused before anything past
        // the end is read.
        if (text.size() - i <= static_cast<std::size_t>(extra))
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
                return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Three reals "x,y,z"; the caller has checked that they are finite.
std::string triple(const double p[3], int decimals)
{
    // KernelReal gives nullopt for infinities and NaN, so dereferencing it relies on the finite
    // check made beforehand.
    return *KernelReal(p[0], decimals) + ',' + *KernelReal(p[1], decimals) + ',' + *KernelReal(p[2], decimals);
}

std::string joined(std::initializer_list<int> numbers)
{
    std::string text;
    for (const int n : numbers) {
        if (!text.empty())
            text += ',';
        text += KernelInt(n);
    }
    return text;
}

}  // namespace

std::optional<std::string> KernelQuote(std::string_view utf8)
{
    // A zero byte is valid UTF-8 and would pass validUtf8, so it is looked for separately.
    if (utf8.find('\0') != std::string_view::npos || !validUtf8(utf8))
        return std::nullopt;
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::optional<std::string> KernelTypedName(std::string_view utf8)
{
    std::string name(utf8);
    // Double quotes are dropped rather than escaped; backslashes stay and are escaped by
    // KernelQuote.
    std::erase(name, '"');
    return KernelQuote(name);
}

// Replaces characters one byte at a time, which leaves multi-byte UTF-8 characters whole because
// their bytes are never ASCII. Only the first opening and the first closing parenthesis become
// full-width: "a (b) (c)" turns into "a_（b）_(c)".
std::string KernelLabel(std::string_view label)
{
    std::string out;
    bool openDone = false, closeDone = false;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' || c == ',')
            out += '_';
        else if (c == '!' && i == 0)
            out += "！";
        else if (c == '(' && !openDone) {
            out += "（";
            openDone = true;
        } else if (c == ')' && !closeDone) {
            out += "）";
            closeDone = true;
        } else
            out += c;
    }
    return out;
}

std::optional<std::string> KernelReal(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The largest double takes 309 digits before the point.
    std::array<char, 400> text;
    // With at most 60 decimals the longest text is a sign, 309 digits, a point and 60 digits, 371
    // characters in all, so the buffer cannot run out and the result needs no error check.
    decimals = std::clamp(decimals, 0, 60);
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    return std::string(text.data(), result.ptr);
}

std::string KernelInt(long value)
{
    // A 64-bit long takes at most 20 characters with its sign.
    std::array<char, 24> text;
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::optional<std::string> KernelCoord(char letter, const double p[3], int decimals)
{
    if (!finite({p[0], p[1], p[2]}))
        return std::nullopt;
    // Letter h, the point 1, 2.5, 0 and one decimal give #h{Coord[1.0,2.5,0.0]}.
    return std::string("#") + letter + "{Coord[" + triple(p, decimals) + "]}";
}

std::optional<std::string> KernelPlane(const double origin[3], const double normal[3], const double x[3],
                                       int decimals)
{
    if (!finite({origin[0], origin[1], origin[2], normal[0], normal[1], normal[2], x[0], x[1], x[2]}))
        return std::nullopt;
    return "#h{Plane[[" + triple(origin, decimals) + "],[" + triple(normal, decimals) + "],[" +
           triple(x, decimals) + "]]}";
}

std::string KernelElement(char letter, std::initializer_list<int> numbers)
{
    const std::string_view name = kit::lang::idName(letter);
    // A letter without an identifier name has no element form, so callers must expect an empty
    // string.
    if (name.empty())
        return {};
    return std::string("#") + letter + '{' + std::string(name) + '[' + joined(numbers) + "]}";
}

std::string KernelNode(int stage, int step)
{
    return KernelElement('N', {stage, step});
}

std::optional<std::string> KernelPoint2d(double x, double y, char relation, std::string_view idName,
                                         std::initializer_list<int> ids, int decimals)
{
    if (!finite({x, y}))
        return std::nullopt;
    std::string text = "#t{XY[[" + *KernelReal(x, decimals) + ',' + *KernelReal(y, decimals) + ']';
    // A relation of 0 leaves the references out: 1 and 2 with two decimals give
    // #t{XY[[1.00,2.00]]}. With relation o, name E and ids 1 and 2 the text is
    // #t{XY[[1.00,2.00],o,E[1,2]]}.
    if (relation != 0)
        text += std::string(",") + relation + ',' + std::string(idName) + '[' + joined(ids) + ']';
    return text + "]}";
}
