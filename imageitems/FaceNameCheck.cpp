/*
 * Makes a face name fit a writing direction and the fixed-size font record, and derives the
 * character cell. A caller checks the name first, then stores the result.
 */
#include "FaceNameCheck.h"

#include "Gdi.h"

#include <cstring>

namespace {

constexpr const char* kFallbackFace = "ＭＳ 明朝";

int FindTrueType(const LOGFONT*, const TEXTMETRIC*, DWORD fontType, LPARAM found)
{
    if (fontType & TRUETYPE_FONTTYPE) *reinterpret_cast<BOOL*>(found) = TRUE;
    // Returning 0 ends the enumeration, so the first font reported decides.
    return 0;
}

}  // namespace

CString CheckFaceName(const char* faceName, int writing)
{
    // Null counts as empty and leads to the fallback face. Leading "@" signs go first, so a
    // vertical name is not prefixed twice.
    CString family(faceName ? faceName : "");
    while (!family.empty() && family.front() == '@') family.erase(0, 1);
    BOOL installed = FALSE;
    if (!family.empty())
        EnumFontFamilies(nullptr, family.c_str(), FindTrueType, reinterpret_cast<LPARAM>(&installed));
    if (!installed) family = kFallbackFace;
    return writing == 1 ? "@" + family : family;
}

void StoreFaceName(LOGFONT& font, const char* faceName)
{
    const size_t limit = sizeof(font.lfFaceName) - 1;
    size_t length = std::strlen(faceName);
    // With three-byte characters, 33 bytes are cut to 31, then back to 30: ten whole characters.
    if (length > limit) {
        length = limit;
        // Back to the first byte of the character the limit falls in.
        while (length > 0 && (BYTE(faceName[length]) & 0xC0) == 0x80) --length;
    }
    // The record is cleared before the copy, so faceName must not point into it.
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    std::memcpy(font.lfFaceName, faceName, length);
}

void DeriveCharacterCell(tagFontSetup& font, int writing)
{
    if (writing == 1) {
        font.lf.lfWidth = LONG(font.HorzHeight * 0.5);
        font.lf.lfHeight = font.HorzWidth * 2;
    } else {
        font.lf.lfWidth = font.HorzWidth;
        font.lf.lfHeight = font.HorzHeight;
    }
}
