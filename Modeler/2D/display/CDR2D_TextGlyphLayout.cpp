/*
 * Places a text cell by cell and draws it with a system font or as polylines. Both ways first copy
 * the text into the members with TakeText, then let ForEachCell work out the positions, so they
 * agree on where a character stands. DrawWithFont comes first and returns 0 when it declines; the
 * caller then calls BuildGlyphs and, after it, DrawGlyphs, which draws whatever was built last.
 */
#include "CDR2D_TextGlyphLayout.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Text.h"
#include "Cp932.h"
#include "2D/Dr2dHost.h"
#include "Gdi.h"
#include "2D/Geo2d.h"
#include "Lib/KvFile.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

CDR2D_TextGlyphLayout g_cTextGlyphLayout;

namespace {

// Angles up to this size leave a cell unturned.
constexpr double kUnrotated = 0.001;
// Texts smaller than this many pixels are drawn as glyphs.
constexpr double kSmallestFontPixels = 5.0;
// A picture is looked at shrunk or printed: its texts keep their font down to this size, where cell boxes
// would fill into blocks.
constexpr double kSmallestPictureFontPixels = 2.0;

bool IsTrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

bool IsStrokeFontFace(const CString& face)
{
    // Windows marks the vertical form of a font with a leading @, so both spellings count as the
    // stroke font.
    return face == CDR2D_Text::kStrokeFontFace || face == CString("@") + CDR2D_Text::kStrokeFontFace;
}

}  // namespace

// ForEachCell, CellAngle and GetCellMetrics read these members, so this must run before them for
// each text.
void CDR2D_TextGlyphLayout::TakeText(const CDR2D_Text& text, const Geo2dPoint& position)
{
    m_strText = *text.GetString();
    m_dHeight = text.GetCharHeight();
    m_dWidth = text.GetCharWidth();
    m_dSpacing = text.GetCharSpacing();
    m_dAngle = text.GetAngle();
    m_bVertical = text.IsVertical();
    m_position = Geo2dPoint {position.x, position.y, 0.0};
}

double CDR2D_TextGlyphLayout::CellAngle() const
{
    return m_bVertical ? m_dAngle + std::numbers::pi / 2.0 : m_dAngle;
}

void CDR2D_TextGlyphLayout::GetCellMetrics(double* pAdvance, double* pLineHeight, double* pExtraGap,
                                           double* pLineGap) const
{
    const double dCell = m_bVertical ? m_dHeight : m_dWidth;
    *pAdvance = dCell + m_dSpacing;
    *pLineHeight = m_bVertical ? m_dWidth : m_dHeight;
    *pExtraGap = m_dSpacing;
    *pLineGap = 0.0;
}

// Horizontal cells with width 10 and spacing 2 start at 0, 12 and 19 for a double-byte character
// followed by two single-byte ones: 1 x 10 + 2, then 1.5 x 10 + 4. In vertical text the position
// is the far end of the cell, so height 10 and spacing 2 give 10, 22 and 34.
template <class Place>
void CDR2D_TextGlyphLayout::ForEachCell(Place place) const
{
    // The byte tests below hold for CP932, not for the UTF-8 of the stored string.
    const std::string bytes = Cp932FromUtf8(m_strText);
    const double dCos = std::cos(m_dAngle);
    const double dSin = std::sin(m_dAngle);
    double dCells = 0.0;   // cells covered so far, half a cell a single-byte character in horizontal text
    int nPlaced = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char character[3] = {bytes[i], 0, 0};
        const bool bDouble = IsDBCSLeadByte(static_cast<unsigned char>(bytes[i]));
        if (bDouble) {
            if (i + 1 >= bytes.size() || !IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) return;
            character[1] = bytes[++i];
        }
        const double dAlong = m_bVertical ? (nPlaced + 1) * m_dHeight + nPlaced * m_dSpacing
                                          : dCells * m_dWidth + nPlaced * m_dSpacing;
        place(Geo2dPoint {m_position.x + dCos * dAlong, m_position.y + dSin * dAlong, 0.0}, character);
        dCells += bDouble ? 1.0 : 0.5;
        ++nPlaced;
    }
}

int CDR2D_TextGlyphLayout::BuildGlyphs(const CDR2D_Text* pText, const CDR2D_DisplayPoint& position)
{
    TakeText(*pText, Geo2dPoint {position.GetX(), position.GetY(), 0.0});
    m_glyphs.RemoveAll();
    // Open is tried last, so that a successful one is always matched by the Close below.
    if (g_kvFile.IsLoaded() && !Dr2dHost::Current().IsSimpleTextDisplay() && g_kvFile.Open()) {
        ForEachCell([&](const Geo2dPoint& cell, const char* character) {
            CkvGlyphRequest request;
            request.height = m_dHeight;
            // Half the cell width, which is what a single-byte character takes up.
            request.width = m_dWidth / 2.0;
            request.angle = m_dAngle;
            request.bold = pText->IsBold();
            request.slant = pText->IsItalic();
            request.vertical = m_bVertical;
            request.originX = cell.x;
            request.originY = cell.y;
            // Points into a buffer local to ForEachCell, good for the length of this call.
            request.character = character;
            request.output = &m_glyphs;
            g_kvFile.BuildGlyph(request);
        });
        g_kvFile.Close();
        return 1;
    }
    const double dTurn = CellAngle();
    const Geo2dVector zAxis {0.0, 0.0, 1.0};
    ForEachCell([&](const Geo2dPoint& cell, const char*) {
        // The box is a full cell wide for single-byte characters too. In vertical text the quarter
        // turn lays its height back along the line, from the far end to the near one: a first cell
        // at 10 with height 10 covers 0 to 10.
        Geo2dPoint corners[5] = {cell,
                                 {cell.x + m_dWidth, cell.y, 0.0},
                                 {cell.x + m_dWidth, cell.y + m_dHeight, 0.0},
                                 {cell.x, cell.y + m_dHeight, 0.0},
                                 cell};
        // The first and last corners are the pivot itself and need no turning.
        if (std::fabs(dTurn) > kUnrotated)
            for (int i = 1; i < 4; ++i) Geo2dRotatePoint(&cell, &zAxis, dTurn, &corners[i]);
        CPolyline box;
        for (const Geo2dPoint& corner : corners) box.AddPoint(CCoord(corner.x, corner.y, 0.0));
        m_glyphs.Add(box);
    });
    return 1;
}

void CDR2D_TextGlyphLayout::DrawGlyphs(CDC* pDC, CDR2D_DisplayList* pList)
{
    std::vector<POINT> pixels;
    for (int i = 0; i < m_glyphs.GetSize(); ++i) {
        const CPolyline& glyph = m_glyphs[i];
        pixels.clear();
        for (int k = 0; k < glyph.GetCount(); ++k) {
            const CCoord point = glyph.GetPoint(k);
            pixels.push_back(pList->WorldToScreen(CDR2D_DisplayPoint(point.x, point.y)));
        }
        pDC->Polyline(pixels.data(), int(pixels.size()));
    }
}

LOGFONT CDR2D_TextGlyphLayout::FontFor(const CDR2D_Text& text, double dZoom, BOOL bPrinting, BOOL bQuarterTurn)
{
    const bool bVertical = text.IsVertical();
    const double dTall = bVertical ? text.GetCharWidth() : text.GetCharHeight();
    const double dWide = bVertical ? text.GetCharHeight() : text.GetCharWidth();
    LOGFONT font {};
    // A vertical text of height 20 and width 10 at zoom 2 gets lfHeight 20 and lfWidth 20. The
    // width is halved because GDI wants the average character width, about half a double-byte
    // cell.
    font.lfHeight = LONG(dZoom * dTall);
    font.lfWidth = LONG(dZoom * dWide * 0.5);
    font.lfEscapement = LONG(RadToDeg(text.GetAngle()) * 10.0);
    // The escapement is in tenths of a degree. The sign must change before the quarter turn is
    // taken off: 300 becomes -300 and then -1200, while the other order would give 600.
    if (bPrinting) font.lfEscapement = -font.lfEscapement;
    if (bQuarterTurn) font.lfEscapement -= 900;
    font.lfWeight = text.IsBold() ? FW_BOLD : FW_NORMAL;
    font.lfItalic = BYTE(text.IsItalic() ? 1 : 0);
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfClipPrecision = 18;
    font.lfQuality = 1;
    font.lfPitchAndFamily = 4;
    FillTextField(text.GetFontFace().c_str(), font.lfFaceName, LF_FACESIZE);
    return font;
}

// The early tests come before any change to the device. A font that can't be made also returns 0,
// and BuildGlyphs then takes the text again.
int CDR2D_TextGlyphLayout::DrawWithFont(CDC* pDC, CDR2D_DisplayList* pList, const CDR2D_Text* pText, COLORREF colour)
{
    const double dZoom = pList->GetZoom();
    const double dSmallest = pList->IsDrawingPicture() ? kSmallestPictureFontPixels : kSmallestFontPixels;
    if (Dr2dHost::Current().IsSimpleTextDisplay() || IsStrokeFontFace(pText->GetFontFace()) ||
        pText->GetCharHeight() * dZoom < dSmallest)
        return 0;
    TakeText(*pText, *pText->GetOrigin());
    const LOGFONT logFont = FontFor(*pText, dZoom, pDC->IsPrinting(), pList->IsQuarterTurn());
    CFont font;
    if (!font.CreateFontIndirect(&logFont)) return 0;
    CFont* pOldFont = pDC->SelectObject(&font);
    const COLORREF oldColour = pDC->SetTextColor(colour);
    // The alignment matches the point ForEachCell gives: the start of a horizontal cell, but the
    // far end of a vertical one, from which the character reaches back.
    const UINT nOldAlign = pDC->SetTextAlign(m_bVertical ? TA_BOTTOM | TA_RIGHT : TA_BOTTOM);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    ForEachCell([&](const Geo2dPoint& cell, const char* character) {
        const POINT pixel = pList->WorldToScreen(CDR2D_DisplayPoint(cell.x, cell.y));
        // Characters go out one at a time so that the cells, not the font's own advances, set the
        // spacing.
        pDC->TextOut(pixel.x, pixel.y, Utf8FromCp932(character));
    });
    pDC->SetBkMode(nOldMode);
    pDC->SetTextAlign(nOldAlign);
    pDC->SetTextColor(oldColour);
    // The font must leave the device before its destructor deletes it.
    pDC->SelectObject(pOldFont);
    return 1;
}
