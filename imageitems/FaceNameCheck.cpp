#include "FaceNameCheck.h"

#include "Gdi.h"

namespace {

constexpr const char* kFallbackFace = "ＭＳ 明朝";

int FindTrueType(const LOGFONT*, const TEXTMETRIC*, DWORD fontType, LPARAM found)
{
    if (fontType & TRUETYPE_FONTTYPE) *reinterpret_cast<BOOL*>(found) = TRUE;
    return 0;
}

}  // namespace

CString CheckFaceName(const char* faceName, int writing)
{
    CString family(faceName ? faceName : "");
    while (!family.empty() && family.front() == '@') family.erase(0, 1);
    BOOL installed = FALSE;
    if (!family.empty())
        EnumFontFamilies(nullptr, family.c_str(), FindTrueType, reinterpret_cast<LPARAM>(&installed));
    if (!installed) family = kFallbackFace;
    return writing == 1 ? "@" + family : family;
}
