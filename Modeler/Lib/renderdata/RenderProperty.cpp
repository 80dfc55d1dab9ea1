/*
 * Stores single values as named attributes of the kernel model and reads them back. Each call
 * builds the attribute's name from a format and an index; ints and floats travel as 4 raw bytes,
 * texts and triples as a 512-byte character field.
 */
#include "RenderProperty.h"

#include "AfxString.h"
#include "KitCore.h"

#include <cstdio>
#include <cstring>

namespace modelattributes {

namespace {

// The attribute's name: the format with the two-digit index.
struct Name {
    // The 2 is a least width: "LIID%02d" gives LIID07 for 7 and LIID100 for 100.
    Name(const char* format, int index) { std::snprintf(text, sizeof text, format, index); }
    char text[32];
};

}  // namespace

void WriteInt(const char* format, int index, int value)
{
    atFSet(0, 0, 0, Name(format, index).text, 4, &value);
}

void WriteFloat(const char* format, int index, float value)
{
    atFSet(0, 0, 0, Name(format, index).text, 4, &value);
}

void WriteText(const char* format, int index, const CString& text)
{
    char field[kTextBytes];
    FillTextField(text.c_str(), field, sizeof field);
    atFSet(0, 0, 0, Name(format, index).text, kTextBytes, field);
}

void WriteTriple(const char* format, int index, double x, double y, double z)
{
    // Zeroed because all 512 bytes are stored, not just the printed text.
    char field[kTextBytes] = {};
    std::snprintf(field, sizeof field, "%f\t%f\t%f", x, y, z);
    atFSet(0, 0, 0, Name(format, index).text, kTextBytes, field);
}

void ReadInt(const char* format, int index, int& value)
{
    atFGet(0, 0, 0, Name(format, index).text, 4, &value);
}

void ReadFloat(const char* format, int index, float& value)
{
    atFGet(0, 0, 0, Name(format, index).text, 4, &value);
}

void ReadText(const char* format, int index, CString& text)
{
    char field[kTextBytes] = {};
    if (atFGet(0, 0, 0, Name(format, index).text, kTextBytes, field) > 0)
        text = CString(field, strnlen(field, kTextBytes - 1));
}

void ReadTriple(const char* format, int index, double& x, double& y, double& z)
{
    // The extra zero byte ends the text for sscanf even when the kit fills all 512 bytes.
    char field[kTextBytes + 1] = {};
    if (atFGet(0, 0, 0, Name(format, index).text, kTextBytes, field) <= 0)
        return;
    float values[3] = {float(x), float(y), float(z)};
    // The blanks in the format also match the stored tabs. A text with only 3 and 4 gives read =
    // 2, so x and y change and z stays.
    const int read = std::sscanf(field, "%f %f %f", &values[0], &values[1], &values[2]);
    if (read >= 1)
        x = values[0];
    if (read >= 2)
        y = values[1];
    if (read >= 3)
        z = values[2];
}

}  // namespace modelattributes
