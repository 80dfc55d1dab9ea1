// The kernel texts that write stone attributes: all attributes of a shell ("$SetSStoneAtter") or of a body
// ("$SetBStoneAtter") at once. User texts are quoted literals, so no name can add words.
#pragma once

#include "AfxString.h"
#include "stone/StoneAttr.h"

#include <optional>

// "#S{SH[b,s]} #U{name} #K{number} #U{material} #U{finish} #U{user1} #U{user2} #K{layer}" then the word, after
// a blank when spaced; no value when a text cannot be quoted.
std::optional<CString> ShellAttributeText(int body, int shell, const CStoneAttr& values, int layer, bool spaced);
// "#B{BID[b]} #U{name} #U{material} #U{user1} #U{user2} #K{layer}" then the word, after a blank when spaced.
std::optional<CString> BodyAttributeText(int body, const CStoneAttr& values, int layer, bool spaced);
