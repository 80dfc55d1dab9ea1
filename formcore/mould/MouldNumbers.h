// Numbers in the mould files: fixed notation with a point, as printf's "%.Nf" gives them in the C locale, except
// that a value rounding to zero is written without a sign.
#pragma once

#include <charconv>
#include <string>

inline std::string FixedNumber(double value, int digits)
{
    char buffer[352];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    std::string text(buffer, result.ptr);
    if (text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}
