/*
 * Stores and fetches model attributes, each described by a Field with a kind, a name format and an
 * untyped pointer to the caller's variable. Write and Read must treat a kind alike: ints and
 * floats as four raw bytes, the others as text of fixed length. Points and colours become three
 * numbers separated by tabs, which ItemTriple can parse.
 */
#include "renderdata/ModelAttributes.h"

#include "AfxString.h"
#include "Lib/Color.h"
#include "Lib/Coord.h"
#include "renderdata/ItemFile.h"
#include "KitCore.h"

#include <cstdio>
#include <cstring>

namespace modelattributes {

namespace {

// The attribute's name: the format with the two-digit index.
struct Name {
    Name(const char* format, int index) { std::snprintf(text, sizeof text, format, index); }
    char text[32];
};

void WriteTriple(const char* name, double x, double y, double z)
{
    char field[kTextBytes];
    const std::string text = FormatReal(x) + "\t" + FormatReal(y) + "\t" + FormatReal(z);
    FillTextField(text.c_str(), field, sizeof field);
    atFSet(0, 0, 0, name, kTextBytes, field);
}

// The numbers of a triple; those the text lacks keep their values.
void ReadTriple(const char* name, float values[3])
{
    // One zeroed byte more than is fetched, so the text ends in a null even when the field is
    // full.
    char field[kTextBytes + 1] = {};
    if (atFGet(0, 0, 0, name, kTextBytes, field) > 0)
        ItemTriple(CString(field), values);
}

}  // namespace

void Write(const Field& field, int index)
{
    const Name name(field.format, index);
    switch (field.kind) {
    case Kind::Int:
    case Kind::Float:
        // The pointer is passed straight on, so it must lead to a four-byte variable.
        atFSet(0, 0, 0, name.text, 4, field.value);
        break;
    case Kind::Text: {
        char text[kTextBytes];
        FillTextField(static_cast<const CString*>(field.value)->c_str(), text, sizeof text);
        atFSet(0, 0, 0, name.text, kTextBytes, text);
        break;
    }
    case Kind::Point: {
        const auto* p = static_cast<const CCoord*>(field.value);
        WriteTriple(name.text, p->x, p->y, p->z);
        break;
    }
    case Kind::Colour: {
        const auto* c = static_cast<const CColor*>(field.value);
        WriteTriple(name.text, c->r, c->g, c->b);
        break;
    }
    }
}

void Read(const Field& field, int index)
{
    const Name name(field.format, index);
    switch (field.kind) {
    case Kind::Int:
    case Kind::Float:
        atFGet(0, 0, 0, name.text, 4, field.value);
        break;
    case Kind::Text: {
        char text[kTextBytes] = {};
        // Without a positive result the string keeps its value. The bound takes at most kTextBytes
        // - 1 characters, even if no null is found.
        if (atFGet(0, 0, 0, name.text, kTextBytes, text) > 0)
            *static_cast<CString*>(field.value) = CString(text, strnlen(text, kTextBytes - 1));
        break;
    }
    case Kind::Point: {
        auto* p = static_cast<CCoord*>(field.value);
        float values[3] = {float(p->x), float(p->y), float(p->z)};
        ReadTriple(name.text, values);
        *p = CCoord(values[0], values[1], values[2]);
        break;
    }
    case Kind::Colour: {
        auto* c = static_cast<CColor*>(field.value);
        // Starting from the current values lets a number that is not found keep its old one. Alpha
        // is not stored and is carried over.
        float values[3] = {c->r, c->g, c->b};
        ReadTriple(name.text, values);
        *c = CColor(values[0], values[1], values[2], c->a);
        break;
    }
    }
}

}  // namespace modelattributes
