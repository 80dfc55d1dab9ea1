// Where a face name's glyphs come from: the system's Japanese face names map to installed families,
// every family is found by fontconfig, which substitutes the nearest installed one for a family it
// does not have.
#pragma once

#include "Font.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A system face name, the installed family that draws it, and the font file that holds the face first on the
// system the face names come from (none when another face comes first in it).
struct FaceMapping {
    const char* faceName;
    const char* family;
    const char* file;
};
// The mapped face names in the order EnumFontFamilies lists them.
std::span<const FaceMapping> FaceMappings();
// The family a face name stands for: its mapped family, or the name itself.
std::string FamilyOfFace(const std::string& faceName);

struct FontSource {
    std::string file;
    int index = 0;   // face within the file
};
// The font file fontconfig chooses for the family in the given weight and slant, remembered per
// request. Unknown families get the nearest installed family that covers Japanese. Nothing when no
// font is installed at all.
std::optional<FontSource> FindFontSource(const std::string& family, bool bold, bool italic);
