// Model attributes of the current kernel model (level 0, entity 0), as the lights and trees store them.
// The name is the format with the property's index ("%02d"). Numbers take 4 bytes; texts are
// zero-terminated in 512 bytes and triples are texts "%f\t%f\t%f". A write or read that the kit
// refuses leaves its error word set; a value that is not read keeps what it was.
#pragma once

namespace modelattributes {

constexpr int kTextBytes = 512;

enum class Kind { Int, Float, Text, Point, Colour };

// One stored value of a property: its name format, its form and the member it lives in.
struct Field {
    const char* format;
    Kind kind;
    void* value;   // int, float, CString, CCoord or CColor, by kind
};

void Write(const Field& field, int index);
// A text is read up to its first zero and at most 511 bytes, so one without a terminator is cut there.
void Read(const Field& field, int index);

}  // namespace modelattributes
