#include "FaceNameList.h"

#include "Controls.h"
#include "Font.h"
#include "Gdi.h"

namespace {

int AddTrueTypeFamily(const LOGFONT* logFont, const TEXTMETRIC*, DWORD fontType, LPARAM list)
{
    if (!(fontType & TRUETYPE_FONTTYPE)) return 1;
    const FaceName face = ReadFaceName(logFont->lfFaceName, LF_FACESIZE);
    if (face.vertical || face.name.empty()) return 1;
    reinterpret_cast<CComboBox*>(list)->AddString(face.name.c_str());
    return 1;
}

}  // namespace

void AddTrueTypeFaceNames(CComboBox& list)
{
    // The families do not depend on the device: the listing needs no DC.
    EnumFontFamilies(nullptr, nullptr, AddTrueTypeFamily, reinterpret_cast<LPARAM>(&list));
}
