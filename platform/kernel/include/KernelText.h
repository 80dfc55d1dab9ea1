// Composing kernel command text: quoting of user text and paths, history labels, numbers in the C locale and the
// literal forms. Every piece of user text placed into a string literal goes through KernelQuote, so no name or
// path can add words to a command. The writers that take reals give no value for a non-finite number: the caller
// then refuses the operation.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// '"' + the text with '\' written "\\" and '"' written "\"" + '"'; no value for a NUL byte or invalid UTF-8.
std::optional<std::string> KernelQuote(std::string_view utf8);
// A name the user typed (a row, rename, tree label, body or stone name) as a literal: its double quotes left out,
// then KernelQuote; every place that stores a typed name writes it alike.
std::optional<std::string> KernelTypedName(std::string_view utf8);

// A history label that stays one label: blanks, TAB, CR, LF and ';' become '_', a leading '!' becomes '！', the
// first '(' and ')' become '（' and '）', every ',' becomes '_'.
std::string KernelLabel(std::string_view label);

// "%.*f" in the C locale, no grouping.
std::optional<std::string> KernelReal(double value, int decimals = 6);
std::string KernelInt(long value);

// "#c{Coord[x,y,z]}" with the given letter (c, v, u).
std::optional<std::string> KernelCoord(char letter, const double p[3], int decimals = 6);
// "#h{Plane[[ox,oy,oz],[nx,ny,nz],[xx,xy,xz]]}"
std::optional<std::string> KernelPlane(const double origin[3], const double normal[3], const double x[3],
                                       int decimals = 6);
// "#L{LID[m,b,l]}": the id name follows the letter (M F B S L E V G P J Q D A R N C); the numbers as given, so
// both the short and the long form can be written. Empty for a letter that names no id.
std::string KernelElement(char letter, std::initializer_list<int> numbers);
// "#N{NID[stage,step]}"
std::string KernelNode(int stage, int step);
// "#t{XY[[x,y]]}", or with relation 'A', 'T' or 'P' and a curve id: "#t{XY[[x,y],A,EID[b,e]]}".
std::optional<std::string> KernelPoint2d(double x, double y, char relation = 0, std::string_view idName = {},
                                         std::initializer_list<int> ids = {}, int decimals = 6);
