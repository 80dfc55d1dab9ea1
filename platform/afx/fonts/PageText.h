// Text on a printer page: the laid-out glyphs drawn as text through Qt's font of the same font file,
// so that a PDF keeps them as text (searchable, copyable) in their places, turns and sizes. Inside the
// layer; not for callers.
#pragma once

#include "AfxTypes.h"

class FontInstance;
class QPainter;
struct LaidOutText;

// Draws the glyphs in the colour with the painter in device pixels (its transform is replaced); a face
// Qt cannot take draws its glyph outlines instead.
void DrawTextOnPage(QPainter& painter, const FontInstance& font, const LaidOutText& text, COLORREF colour);
