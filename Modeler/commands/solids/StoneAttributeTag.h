// The stone-attribute tag a command appends to the kernel text of a freshly made shell: "$dup", the seven
// values and "$SetSStoneAtter". Each text value loses its double quotes and is then quoted by the kernel
// layer's helper, so that no name can close its literal or add words.
#pragma once

#include "AfxString.h"
#include "stone/StoneAttr.h"

#include <optional>
#include <string>

// " #U{"text"}" with the text's double quotes left out; no value when the text cannot be quoted.
std::optional<std::string> UserTextLiteral(const CString& text);

// " #U{"name"} #K{number} #U{"material"} #U{"finish"} #U{"user1"} #U{"user2"} #K{layer} $SetSStoneAtter", the
// shell's fields after its element; no value when a text cannot be quoted (a NUL byte or invalid UTF-8).
std::optional<CString> ShellAttributeFields(const CStoneAttr& attributes, int layer);

// "$dup" and the shell's fields.
std::optional<CString> StoneAttributeTag(const CStoneAttr& attributes, int layer);

// " #U{"name"} #U{"material"} #U{"user1"} #U{"user2"} #K{layer} $SetBStoneAtter", a body's fields after its
// element; no value when a text cannot be quoted.
std::optional<CString> BodyAttributeFields(const CString& name, const CString& material, const CString& user1,
                                           const CString& user2, int layer);
