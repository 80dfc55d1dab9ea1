/*
 * Turns a LOGFONT into a usable font object by splitting the face name, finding its family and
 * realising an instance that CDC::SelectObject later hands to the device. The stock font takes the
 * same route.
 */
#include "FontInstance.h"
#include "FontSource.h"
#include "GdiDevice.h"

#include <cstring>

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    // A font is created once; a second call is refused and leaves the first font intact.
    if (m_created || !logFont) return FALSE;
    const FaceName face = ReadFaceName(logFont->lfFaceName, LF_FACESIZE);
    std::shared_ptr<const FontInstance> instance = RealizeFont(FamilyOfFace(face.name), *logFont);
    // Members are set after this test, so a failed call leaves the object uncreated and it can be
    // tried again.
    if (!instance) return FALSE;
    m_logFont = *logFont;
    m_instance = std::move(instance);
    m_vertical = face.vertical;
    m_created = true;
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* faceName)
{
    LOGFONT logFont{height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                    outPrecision, clipPrecision, quality, pitchAndFamily, {}};
    // The array starts zeroed and its last byte is not written, so a long name is cut but stays
    // terminated.
    if (faceName) std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    if (!m_created || !logFont) return 0;
    *logFont = m_logFont;
    return int(sizeof(LOGFONT));
}

CFont& StockSystemFont()
{
    static CFont font;
    // Tried again on later calls for as long as creation fails.
    if (!font.IsCreated())
        font.CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    return font;
}
