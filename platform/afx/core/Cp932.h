// The code-page module: the one place that converts between UTF-8 (text in memory) and CP932
// (Shift-JIS as Windows extends it, the form of every file with a fixed byte layout), and the
// byte rules that the system states on the CP932 form: double-byte characters, byte lengths and
// the multibyte sort orders.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Characters without a CP932 (or UTF-8) form, and malformed input, become '?'.
std::string Cp932FromUtf8(std::string_view utf8);
std::string Utf8FromCp932(std::string_view cp932);

// CP932 lead bytes: 0x81-0x9F and 0xE0-0xFC.
BOOL IsDBCSLeadByte(BYTE byte);

enum class Cp932ByteKind { single, lead, trail, illegal };
// The kind of the byte at index of a CP932 string, found by walking characters from the start. A
// lead byte without a valid trail byte after it, and an index past the end, are illegal.
Cp932ByteKind Cp932ByteType(std::string_view cp932, std::size_t index);

// One character of a text as its CP932 form holds it.
struct Cp932Character {
    int bytes;          // 1 or 2 bytes in the CP932 form
    char32_t code;      // the character; '?' where the text's character has no CP932 form
    std::string utf8;   // the same character in UTF-8
};
// The characters of a UTF-8 text in order, walked on its CP932 form.
std::vector<Cp932Character> Cp932Characters(std::string_view utf8);

// Byte length of the text's CP932 form: a full-width character counts 2, a half-width one 1.
int Cp932Length(const CString& text);

// The longest leading part of a UTF-8 text whose CP932 form has at most maxBytes bytes; a
// character is never split.
CString Cp932Truncate(std::string_view utf8, int maxBytes);

// The multibyte order of two UTF-8 texts: their CP932 forms compared character by character, a
// double-byte character as the unit (lead << 8 | trail), a single byte as its value. Result < 0,
// 0 or > 0.
int Cp932Compare(std::string_view a, std::string_view b);
// The same order with single-byte ASCII letters folded to lower case; trail bytes and other
// characters are not folded.
int Cp932CompareNoCase(std::string_view a, std::string_view b);
