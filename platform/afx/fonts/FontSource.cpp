/*
 * Reads and writes face names in fixed byte fields, maps the system's Japanese face names to
 * families through one constant table, and asks fontconfig for the file that draws a family. A
 * name can pass from field to face name, from there to a family, and on to a file and index. The
 * answers are kept for the life of the process behind a mutex, so a repeated request costs one map
 * lookup.
 */
#include "FontSource.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>
#include <tuple>

namespace {

// Lookups compare the whole name byte for byte, so spellings with and without spaces need rows of
// their own. A null file keeps a row out of the search by file name.
constexpr std::array<FaceMapping, 5> kFaceMappings = {{
    {"ＭＳ ゴシック", "IPAGothic", "msgothic.ttc"},
    {"ＭＳゴシック", "IPAGothic", nullptr},
    {"ＭＳ Ｐゴシック", "IPAPGothic", nullptr},
    {"ＭＳ Ｐ ゴシック", "IPAPGothic", nullptr},
    {"ＭＳ 明朝", "IPAMincho", "msmincho.ttc"},
}};

// Length of the longest prefix of text that ends on a whole UTF-8 character.
std::size_t WholeCharacterLength(std::string_view text)
{
    // Steps back over continuation bytes to the lead byte, which tells how long the character
    // should be. In a text ending in E3 82, back is 1 but the lead asks for 3 bytes, so both are
    // dropped; ending in E3 82 B4, the whole text stays.
    std::size_t at = text.size();
    std::size_t back = 0;
    while (at > 0 && back < 4 && (static_cast<unsigned char>(text[at - 1]) & 0xC0) == 0x80) {
        --at;
        ++back;
    }
    if (at == 0) return text.size() - back;
    const auto lead = static_cast<unsigned char>(text[at - 1]);
    std::size_t length = 1;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    return back + 1 >= length ? text.size() : at - 1;
}

struct Request {
    std::string family;
    bool bold;
    bool italic;
    bool operator<(const Request& o) const
    {
        return std::tie(family, bold, italic) < std::tie(o.family, o.bold, o.italic);
    }
};

std::optional<FontSource> Match(const Request& request)
{
    static const bool initialised = FcInit();
    if (!initialised) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Ranks after a family the system has, so it only steers the substitute for an unknown one.
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontSource> source;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The file string belongs to match, so it is copied before match is destroyed.
        source = FontSource{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return source;
}

}  // namespace

FaceName ReadFaceName(const char* faceBytes, std::size_t size)
{
    const std::string_view bytes(faceBytes, std::find(faceBytes, faceBytes + size, '\0') - faceBytes);
    std::string_view name = bytes.substr(0, WholeCharacterLength(bytes));
    FaceName face;
    while (!name.empty() && name.front() == '@') {
        face.vertical = true;
        name.remove_prefix(1);
    }
    face.name = name;
    return face;
}

void WriteFaceName(std::string_view name, char (&faceBytes)[32])
{
    // At most 31 bytes are kept, leaving room for the terminating zero. Eleven three-byte
    // characters (33 bytes) are cut to 31 bytes, then to the 30 of ten whole characters.
    const std::string_view kept = name.substr(0, WholeCharacterLength(name.substr(0, sizeof faceBytes - 1)));
    std::fill(std::begin(faceBytes), std::end(faceBytes), '\0');
    std::copy(kept.begin(), kept.end(), faceBytes);
}

std::span<const FaceMapping> FaceMappings() { return kFaceMappings; }

std::string FamilyOfFace(const std::string& faceName)
{
    for (const FaceMapping& mapping : kFaceMappings)
        if (faceName == mapping.faceName) return mapping.family;
    return faceName;
}

std::string FaceOfFontFile(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    std::string lower(fileName);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const FaceMapping& mapping : kFaceMappings)
        if (mapping.file && lower == mapping.file) return mapping.faceName;
    return {};
}

std::optional<FontSource> FindFontSource(const std::string& family, bool bold, bool italic)
{
    static std::mutex mutex;
    static std::map<Request, std::optional<FontSource>> found;
    // Held during Match too, so requests from here reach fontconfig one at a time. An empty answer
    // is also remembered and not asked for again.
    const std::lock_guard lock(mutex);
    Request request{family, bold, italic};
    auto at = found.find(request);
    if (at == found.end()) at = found.emplace(request, Match(request)).first;
    return at->second;
}
