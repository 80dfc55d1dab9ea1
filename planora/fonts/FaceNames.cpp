/*
 * Lists installed font faces through GDI callbacks and answers questions about a face from that
 * listing. The callbacks receive their target object through the LPARAM: AddListedFace filters
 * names into a FaceNameList, KeepFontInfo fills a CGetFont. GetChangeFaceName and TrueTypeCheck
 * set the list's switches first, then call EnumFaceNames and search the result.
 */
#include "FaceNames.h"

#include "Gdi.h"
#include "PlanoraStrings.h"

#include <cstring>

namespace {

bool IsVerticalFace(const char* face)
{
    return face[0] == '@';
}

int AddListedFace(const LOGFONT* logFont, const TEXTMETRIC*, DWORD fontType, LPARAM lParam)
{
    auto& list = *reinterpret_cast<FaceNameList*>(lParam);
    const char* face = logFont->lfFaceName;
    // The length is bounded by the array size, so a name that fills it without a terminating null
    // is not read past its end.
    const CString name(face, strnlen(face, LF_FACESIZE));
    const bool orientation = (list.m_nVertical == 1) == IsVerticalFace(name.c_str());
    const bool type = list.m_nTrueTypeOnly == 0 || (fontType & TRUETYPE_FONTTYPE) != 0;
    const bool charset = list.m_nShiftJisOnly != 1 || logFont->lfCharSet == SHIFTJIS_CHARSET;
    if (orientation && type && charset) list.AddTail(name);
    return 1;
}

int KeepFontInfo(const LOGFONT*, const TEXTMETRIC* metrics, DWORD fontType, LPARAM lParam)
{
    auto& info = *reinterpret_cast<CGetFont*>(lParam);
    info.m_nFontType = fontType;
    info.m_Metric = *metrics;
    // Returning 0 ends the listing. Without a TrueType face it runs on, and the last face reported
    // stays in info.
    return (fontType & TRUETYPE_FONTTYPE) ? 0 : 1;
}

}  // namespace

CGetFont::CGetFont() : m_nFontType(0), m_Metric()
{
    m_Metric.tmPitchAndFamily = 4;
    m_Metric.tmCharSet = SHIFTJIS_CHARSET;
}

int EnumFaceNames(FaceNameList& list)
{
    const int result = EnumFontFamilies(nullptr, nullptr, AddListedFace, reinterpret_cast<LPARAM>(&list));
    // Added whatever the filters let through, so the list has at least one entry, which
    // TrueTypeCheck relies on when it takes the head.
    list.AddTail(LoadPlanoraString(list.m_nVertical == 1 ? IDS_PLANORA_STROKE_FONT_VERTICAL : IDS_PLANORA_STROKE_FONT));
    return result;
}

int GetFontInfo(CDC& dc, CGetFont& info, const CString& face)
{
    return EnumFontFamilies(dc.GetSafeHdc(), face.c_str(), KeepFontInfo, reinterpret_cast<LPARAM>(&info));
}

int GetChangeFaceName(CString& face, int vertical, int sjisOnly)
{
    const CString strokeFont = LoadPlanoraString(IDS_PLANORA_STROKE_FONT);
    const CString verticalStrokeFont = LoadPlanoraString(IDS_PLANORA_STROKE_FONT_VERTICAL);
    if (face == strokeFont) {
        face = verticalStrokeFont;
        return 1;
    }
    if (face == verticalStrokeFont) {
        face = strokeFont;
        return 1;
    }
    FaceNameList list;
    list.m_nVertical = vertical;
    list.m_nShiftJisOnly = sjisOnly;
    list.m_nTrueTypeOnly = 0;
    EnumFaceNames(list);
    for (POSITION position = list.GetHeadPosition(); position;) {
        const CString& name = list.GetNext(position);
        // A vertical name is the longer one: "@Arial" contains "Arial", so the containment test
        // turns round with the direction. The first match in listing order wins.
        const bool matches = vertical == 1 ? name.find(face) != CString::npos : face.find(name) != CString::npos;
        if (matches) {
            face = name;
            return 1;
        }
    }
    return 0;
}

int TrueTypeCheck(const CString& face, CString& out)
{
    FaceNameList list;
    list.m_nTrueTypeOnly = 1;
    list.m_nShiftJisOnly = 1;
    // The list must have the face's own orientation, or an "@" face could not be found in it.
    list.m_nVertical = !face.empty() && IsVerticalFace(face.c_str()) ? 1 : 0;
    EnumFaceNames(list);
    if (list.Find(face)) {
        out = face;
        return 1;
    }
    out = list.GetHead();
    return 0;
}
