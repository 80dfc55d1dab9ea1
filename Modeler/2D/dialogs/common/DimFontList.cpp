/*
 * Collects the system's faces through a GDI enumeration callback, filters them into an ordered
 * list and fills a combo box from it.
 */
#include "DimFontList.h"

#include "Controls.h"
#include "Gdi.h"

namespace {

const char* const kStrokeFont = "Queloフォント";

struct Collected {
    int shiftJisOnly;
    std::vector<CString> faces;
};

int CollectFace(const LOGFONT* logFont, const TEXTMETRIC*, DWORD fontType, LPARAM lParam)
{
    auto* pCollected = reinterpret_cast<Collected*>(lParam);
    if ((fontType & TRUETYPE_FONTTYPE) && (!pCollected->shiftJisOnly || logFont->lfCharSet == SHIFTJIS_CHARSET))
        pCollected->faces.emplace_back(logFont->lfFaceName);
    // A nonzero result keeps the enumeration going.
    return 1;
}

}   // namespace

std::vector<CString> DimensionFontNames(int shiftJisOnly)
{
    Collected collected {shiftJisOnly, {}};
    EnumFontFamilies(nullptr, nullptr, &CollectFace, reinterpret_cast<LPARAM>(&collected));
    std::vector<CString> names;
    for (const CString& face : collected.faces) {
        if (face.empty() || face[0] == '@') continue;
        bool listed = false;
        // The test is for a prefix, so order matters: once "Arial Black" is listed, "Arial" is
        // dropped, while in the reverse order both stay.
        for (const CString& name : names) listed = listed || name.rfind(face, 0) == 0;
        if (!listed) names.push_back(face);
    }
    // Added after the filter, so the stroke font is present even when the system yields no face.
    names.emplace_back(kStrokeFont);
    return names;
}

void FillDimensionFontList(CComboBox& combo, int shiftJisOnly, const CString& font)
{
    combo.ResetContent();
    for (const CString& name : DimensionFontNames(shiftJisOnly)) combo.AddString(name.c_str());
    combo.SelectString(-1, font.c_str());
}
