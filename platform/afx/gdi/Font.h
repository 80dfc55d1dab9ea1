// Logical fonts, text metrics and the installed font families (EnumFontFamilies in Gdi.h lists them).
//
// Face names are the system's. The Japanese faces it names map to installed families: "ＭＳ 明朝" to
// IPAMincho, "ＭＳ ゴシック" and "ＭＳゴシック" to IPAGothic, "ＭＳ Ｐゴシック" and "ＭＳ Ｐ ゴシック" to IPAPGothic; any
// other name goes to fontconfig, which substitutes the nearest installed family (preferring one that
// covers Japanese), so an unknown face still draws. A leading "@" names the vertical form of a face:
// full-width characters stand upright in text that runs downwards. Files made elsewhere may name a face by
// its font file instead (FaceOfFontFile).
//
// Sizes (CFont in Gdi.h): a negative lfHeight is the em in pixels, a positive one the cell height,
// design ascent plus descent (for the IPA faces the em), 0 a default of 16 pixels; |lfWidth| is
// the average character width (for the IPA faces half the em), 0 keeping the face's proportions.
// Both are bounded to 1024 pixels. lfQuality 3 draws without antialiasing. A bold weight (600 and
// more) or italic that the installed face lacks is made from its outlines. Underline and
// strike-out run along the whole line, in rows and in columns, where the face's post and OS/2
// tables put them (an underline below the cell raised into it).
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int LF_FACESIZE = 32;

// A logical font, field for field and byte for byte the record the system stores and hands on.
// The face name is UTF-8, read within its 32 bytes: it needs no terminator when it fills them.
struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;     // tenths of a degree counter-clockwise; -900 or 2700 runs text downwards
    LONG lfOrientation;
    LONG lfWeight;         // 400 normal, 700 bold
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONT) == 60);

// A face name as a LOGFONT holds it: read within its 32 bytes, cut back to a whole UTF-8
// character, leading "@" marks removed and noted.
struct FaceName {
    std::string name;
    bool vertical = false;
};
FaceName ReadFaceName(const char* faceBytes, std::size_t size);
// Writes the name into a LOGFONT face name with its terminator, cut at a whole character.
void WriteFaceName(std::string_view name, char (&faceBytes)[LF_FACESIZE]);

// The system face a font file of the system the face names come from holds first ("msmincho.ttc" holds
// "ＭＳ 明朝"), the file named with or without its folder, in any case; empty for another file.
std::string FaceOfFontFile(std::string_view fileName);

constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SHIFTJIS_CHARSET = 128;

constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE NONANTIALIASED_QUALITY = 3;

constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;

// tmPitchAndFamily bits. TMPF_FIXED_PITCH set means a variable pitch, as in Win32.
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;

struct TEXTMETRIC {
    LONG tmHeight;           // cell height: ascent + descent
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;  // cell height less the em
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};

// Font types EnumFontFamilies reports.
constexpr DWORD RASTER_FONTTYPE = 0x0001;
constexpr DWORD TRUETYPE_FONTTYPE = 0x0004;

// An installed family as EnumFontFamilies lists it.
struct AfxFontFamily {
    CString name;
    BOOL trueType = TRUE;    // scalable outlines (TrueType or OpenType); FALSE for bitmap fonts
    BOOL japanese = FALSE;   // covers Japanese text
    BOOL fixedPitch = FALSE;
};

// Fixes the installed families EnumFontFamilies lists to the given ones for the object's lifetime
// (tests); the system's families come back when it ends. Only the listing changes: fonts are still
// made from the installed families.
class AfxFontFamilyListOverride {
public:
    explicit AfxFontFamilyListOverride(std::vector<AfxFontFamily> families);
    ~AfxFontFamilyListOverride();
    AfxFontFamilyListOverride(const AfxFontFamilyListOverride&) = delete;
    AfxFontFamilyListOverride& operator=(const AfxFontFamilyListOverride&) = delete;

private:
    std::optional<std::vector<AfxFontFamily>> m_previous;
};
