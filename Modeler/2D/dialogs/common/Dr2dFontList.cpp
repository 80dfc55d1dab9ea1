#include "Dr2dFontList.h"

#include "Controls.h"
#include "Font.h"
#include "Gdi.h"

#include <utility>

namespace {

int CollectFace(const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM data)
{
    auto* faces = reinterpret_cast<std::pair<bool, std::vector<CString>>*>(data);
    if (!(type & TRUETYPE_FONTTYPE)) return 1;
    if (faces->first && font->lfCharSet != SHIFTJIS_CHARSET) return 1;
    faces->second.emplace_back(font->lfFaceName);
    return 1;
}

}  // namespace

std::vector<CString> Dr2dFontFaces(bool shiftJisOnly)
{
    std::pair<bool, std::vector<CString>> collected{shiftJisOnly, {}};
    EnumFontFamilies(nullptr, nullptr, &CollectFace, reinterpret_cast<LPARAM>(&collected));
    std::vector<CString> faces;
    for (const CString& face : collected.second) {
        if (face.empty() || face[0] == '@') continue;
        bool listed = false;
        for (const CString& kept : faces) listed = listed || kept.rfind(face, 0) == 0;
        if (!listed) faces.push_back(face);
    }
    faces.emplace_back(kStrokeFontFace);
    return faces;
}

void FillDr2dFontList(CComboBox& list, bool shiftJisOnly, const CString& face)
{
    list.ResetContent();
    for (const CString& name : Dr2dFontFaces(shiftJisOnly)) list.AddString(name.c_str());
    list.SetCurSel(list.FindString(-1, face.c_str()));
}
