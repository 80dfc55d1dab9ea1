/*
 * Decides which files of a project folder are listed. ParseDisplayKinds turns a "/"-separated list
 * and a numeric mask into two parallel vectors, LoadDisplayKinds feeds it from the settings, and
 * IsFileShown drops special files before it asks either the picture bits or MatchDisplayKind.
 * Matching compares against lower-case names, so the kinds have to be loaded with normalise set.
 */
#include "DisplayKinds.h"

#include "AppState.h"
#include "FileAttributes.h"
#include "FileRoutines.h"
#include "NarrowText.h"
#include "SettingsFile.h"

#include <cstdint>

namespace {

bool EndsWith(const CString& text, const CString& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

DisplayKinds ParseDisplayKinds(const CString& listText, const CString& maskText, bool normalise)
{
    DisplayKinds result;
    const CString list = listText.empty() ? CString(kDefaultDisplayKinds) : listText;
    size_t start = 0;
    for (;;) {
        const size_t slash = list.find('/', start);
        // Each piece is kept, even an empty one, because its position in the list is its bit
        // number in the mask.
        result.kinds.push_back(list.substr(start, slash == CString::npos ? CString::npos : slash - start));
        if (slash == CString::npos) break;
        start = slash + 1;
    }
    const CString mask = maskText.empty() ? CString(kDefaultDisplayMask) : maskText;
    const auto number = ParseNumeric(mask);
    // Going through int64_t lets a negative mask wrap: -1 sets all 32 bits. A mask that is not a
    // number shows nothing.
    const uint32_t bits = number ? uint32_t(int64_t(*number)) : 0;
    for (size_t i = 0; i < result.kinds.size(); ++i) {
        // Bit 0 belongs to the first kind, so mask 5 (binary 101) shows the first and third. The
        // test against 32 comes first because a wider shift is undefined.
        result.shown.push_back(i < 32 && (bits >> i & 1u) != 0);
        if (normalise) {
            CString& kind = result.kinds[i];
            kind = LowerAscii(kind);
            const size_t space = kind.find(' ');
            if (space != CString::npos) kind = TrimBlanks(kind.substr(0, space));
        }
    }
    return result;
}

DisplayKinds LoadDisplayKinds(bool normalise)
{
    CString list, mask;
    ReadIniValue("Vistabook", "DispEx", list);
    ReadIniValue("Vistabook", "DispExValue", mask);
    return ParseDisplayKinds(list, mask, normalise);
}

bool MatchDisplayKind(const CString& fileName, const DisplayKinds& kinds)
{
    const CString name = LowerAscii(fileName);
    bool result = false;
    for (size_t i = 0; i < kinds.kinds.size(); ++i) {
        // The catch-all entry is only remembered, so an extension later in the list still decides.
        // Without such an entry an unmatched name is not shown.
        if (kinds.kinds[i] == kOtherKind) result = kinds.shown[i];
        else if (EndsWith(name, kinds.kinds[i])) return kinds.shown[i];
    }
    return result;
}

bool IsFileShown(unsigned pictureBits, const CString& folder, CString& name, const DisplayKinds& kinds)
{
    // The caller's name is overwritten in upper case, while the file system needs the spelling on
    // disk, so the lookups below use this copy.
    const CString original = name;
    name = UpperAscii(name);
    if (name == UpperAscii(LastPathPart(AppState().CurrentProjectFolder) + ".csv")) return false;
    const DWORD attributes = GetFileAttributes((folder + original).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_HIDDEN)) return false;
    if (EndsWith(name, ".WJB")) {
        const CString base = original.substr(0, original.size() - 4);
        if (!FindFileNoCase(folder, base + ".WJL").empty() || !FindFileNoCase(folder, base + ".QDW").empty())
            return false;
    }
    // Any picture bit puts the kinds of the settings out of use: kPickWjl | kPickJpg, 9, lists
    // .WJL, .JPG and .JPEG files and nothing else.
    if (pictureBits != 0) {
        static const struct {
            const char* extension;
            unsigned bit;
        } kPictures[] = {{".WJL", kPickWjl}, {".QDW", kPickQdw}, {".BMP", kPickBmp}, {".JPG", kPickJpg},
                         {".JPEG", kPickJpg}, {".GIF", kPickGif}, {".PNG", kPickPng}};
        for (const auto& picture : kPictures)
            if ((pictureBits & picture.bit) && EndsWith(name, picture.extension)) return true;
        return false;
    }
    return MatchDisplayKind(name, kinds);
}
