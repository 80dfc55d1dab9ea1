// Text as the records and the search fields compare it: full-width letters, digits, signs and
// blanks narrowed to their half-width forms, and the number tests the records' amounts rely on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Full-width ASCII forms (U+FF01 to U+FF5E) become ASCII, the ideographic space a blank, the
// ideographic comma and full stop their half-width forms; every other character stays.
std::string NarrowText(std::string_view utf8);
// Blanks (spaces and tabs) cut from both ends.
std::string TrimBlanks(std::string_view text);
// The value of a decimal number with optional sign, point and exponent, blanks around it allowed;
// empty for anything else.
std::optional<double> ParseNumeric(std::string_view text);
