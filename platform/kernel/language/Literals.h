// Reads a literal's body into a value, by its type letter.
#pragma once

#include <string_view>

#include "Value.h"

namespace kit::lang {

enum class LiteralError {
    None,
    Syntax,    // malformed body, id name not matching the letter, wrong number count, nan/inf, bad escape
    Argument,  // a zero unit vector, an empty nested literal, a nested element that has no such plane or line
};

// Reads #letter{body}. Short element ids name the current model (rbMCurrent). Coordinates are taken as written
// (the current coordinate mode's system). #h{L} and #d{L} with a nested element literal ask the kit for the
// element's plane or line. A letter of 0 is the untyped form: the body must be an element id.
LiteralError readLiteral(char letter, std::string_view body, Value& out);

// The id name an element literal's letter takes ("LID" for 'L'); empty for a letter that names no id.
std::string_view idName(char letter);

}  // namespace kit::lang
