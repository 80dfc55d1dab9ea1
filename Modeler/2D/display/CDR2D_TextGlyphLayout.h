// CDR2D_TextGlyphLayout: turns a text entity into something visible, each time it is drawn: either its
// characters drawn with a system font (DrawWithFont), or the characters built as polylines, from the built-in
// stroke font or as cell boxes, and drawn (BuildGlyphs, DrawGlyphs). Every character cell is placed by the rule
// of the text's extent, so the drawing fills the text's box. One instance serves the whole program
// (g_cTextGlyphLayout), on the user-interface thread, one drawing call at a time; it holds the glyphs of the
// text last built.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Font.h"
#include "2D/Geo2dTypes.h"
#include "Object.h"
#include "Lib/PrimitivePolyline.h"

class CDC;
class CDR2D_DisplayList;
class CDR2D_DisplayPoint;
class CDR2D_Text;

class CDR2D_TextGlyphLayout : public CObject {
public:
    // Cell advance, line height, the gap added after a character and the gap between lines, of the text last
    // built: the cell is the width (the height for vertical texts), the line the other size.
    void GetCellMetrics(double* pAdvance, double* pLineHeight, double* pExtraGap, double* pLineGap) const;
    // Rebuilds the glyphs of the text with its first cell at the drawing position: stroke-font polylines when
    // the stroke font is loaded and the simplified text display is off, else one closed five-point box a cell.
    // A double-byte lead byte without a valid trail byte ends the text. Returns 1.
    int BuildGlyphs(const CDR2D_Text* pText, const CDR2D_DisplayPoint& position);
    // Draws every glyph as one polyline in view pixels with the device context's pen.
    void DrawGlyphs(CDC* pDC, CDR2D_DisplayList* pList);
    // Draws the text with a system font in the colour; 0, drawing nothing, when the glyphs must be drawn
    // instead: with the simplified text display, in the stroke font, or below 5 pixels of character height
    // (2 pixels while the list draws a picture).
    int DrawWithFont(CDC* pDC, CDR2D_DisplayList* pList, const CDR2D_Text* pText, COLORREF colour);
    // The font DrawWithFont makes for the text at the zoom: its sizes in pixels (a vertical text's swapped),
    // the escapement from the angle (negated for a printer, a quarter turn less for a printout turned by one).
    static LOGFONT FontFor(const CDR2D_Text& text, double dZoom, BOOL bPrinting, BOOL bQuarterTurn);

    const CPolylineArray& GetGlyphs() const { return m_glyphs; }

private:
    // Takes the text's definition, with the first cell at the position.
    void TakeText(const CDR2D_Text& text, const Geo2dPoint& position);
    // Calls place(cell position, CP932 bytes of the character) for each character in order.
    template <class Place>
    void ForEachCell(Place place) const;
    // The cell's turn: the angle, a quarter more for vertical texts.
    double CellAngle() const;

    CPolylineArray m_glyphs;
    CString m_strText;
    double m_dHeight = 0.0;
    double m_dWidth = 0.0;
    double m_dSpacing = 0.0;
    double m_dAngle = 0.0;
    Geo2dPoint m_position;
    int m_bVertical = 0;
};

extern CDR2D_TextGlyphLayout g_cTextGlyphLayout;
