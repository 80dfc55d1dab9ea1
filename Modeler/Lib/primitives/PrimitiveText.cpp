/*
 * Draws a text string in one of several ways and chooses between them on each call. Stroke glyphs
 * from the font file are preferred; failing that, a pick pass gets a rectangle, and ordinary
 * rendering uses bitmaps. The string is converted to CP932 for drawing, and layout counts its
 * bytes, so a double-byte character takes two steps. Stroke layout combines pitch, size and angle
 * into one step per byte, then moves the finished strokes by the placement.
 */
#include "Lib/PrimitiveText.h"

#include "Archive.h"
#include "Cp932.h"
#include "FontBitmaps.h"
#include "Lib/FrameTransform.h"
#include "Lib/GLViewport.h"
#include "Lib/KvFile.h"
#include "Lib/PrimitivePolyline.h"

#include <GL/gl.h>

#include <cmath>

IMPLEMENT_SERIAL(CText, CPrimitive, 0)

namespace {

bool HasDoubleByteCharacter(const std::string& bytes)
{
    // A lead byte is enough to decide, since it only occurs at the start of a double-byte
    // character.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (Cp932ByteType(bytes, i) == Cp932ByteKind::lead)
            return true;
    return false;
}

}  // namespace

CText& CText::Copy(const CText& source)
{
    alignment = source.alignment;
    horizontalPitch = source.horizontalPitch;
    verticalPitch = source.verticalPitch;
    height = source.height;
    width = source.width;
    position = source.position;
    angle = source.angle;
    columnLayout = source.columnLayout;
    slant = source.slant;
    bold = source.bold;
    spare = source.spare;
    verticalGlyphs = source.verticalGlyphs;
    secondString = source.secondString;
    text = source.text;
    placement = source.placement;
    useStrokeFont = source.useStrokeFont;
    return *this;
}

CPrimitive* CText::Clone() const { return new CText(*this); }

int CText::GetType() const { return PRIM_TEXT; }

void CText::Transform(const CFrameTransform* frame) { position = frame->TransformPoint(position); }

void CText::Serialize(CArchive& ar)
{
    CPrimitive::Serialize(ar);
    position.Serialize(ar);
    if (ar.IsStoring()) {
        // Beyond the base data, the archive holds just the position and the string; layout members
        // keep the values they have.
        ar << CString(text);
    } else {
        CString stored;
        ar >> stored;
        text = stored;
    }
}

void CText::StrokeStep(double& stepX, double& stepY) const
{
    // The advance for one byte. With a width of 10, both pitches 1 and an angle of 0, the step is
    // (10, 0) in a row and (0, -10) in a column, which therefore runs downwards.
    double along = horizontalPitch * width;
    double across = verticalPitch * height;
    if (!columnLayout && verticalGlyphs) {
        // For vertical glyphs in a row, the pitch beyond 1 is measured against the other
        // dimension: a width of 10, a height of 20 and a horizontal pitch of 1.5 give 10 + 0.5 *
        // 20 = 20.
        along = width + (horizontalPitch - 1) * height;
        across = (verticalPitch - 1) * width + height;
    }
    if (columnLayout) {
        stepX = across * std::sin(angle);
        stepY = -along * std::cos(angle);
    } else {
        stepX = along * std::cos(angle);
        stepY = across * std::sin(angle);
    }
}

void CText::Draw(CGLViewport* view)
{
    ApplyOwnAttribute();
    const std::string bytes = Cp932FromUtf8(text);
    // Strokes are real lines and leave hits of their own, so this path also serves picking and
    // comes before the render mode is asked for.
    if (DrawStrokes(view, bytes))
        return;
    GLint renderMode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    if (renderMode == GL_SELECT) {
        DrawPickRectangle(view, int(bytes.size()));
        return;
    }
    // Both bitmap paths below start from this raster position, so it must be set before either.
    glRasterPos3d(position.x, position.y, position.z);
    // The lists hold the single-byte characters only; a text with kanji or kana is drawn whole.
    if (HasDoubleByteCharacter(bytes) && DrawBitmapText(text))
        return;
    // Each byte is added to the base to find its display list.
    glListBase(kFontListBase);
    glCallLists(GLsizei(bytes.size()), GL_UNSIGNED_BYTE, bytes.data());
}

bool CText::DrawStrokes(CGLViewport* view, const std::string& bytes)
{
    // Open comes last so that the file is opened only when strokes will really be drawn. Past this
    // point the code must reach Close, which is why the loop below leaves by break and not by
    // return.
    if (!g_kvFile.IsLoaded() || !useStrokeFont || !g_kvFile.Open())
        return false;
    const int n = int(bytes.size());
    CkvGlyphRequest request;
    // Vertical glyphs are requested at twice the height and half the width: 20 by 10 becomes 40 by
    // 5.
    request.height = verticalGlyphs ? 2 * height : height;
    request.width = verticalGlyphs ? width / 2 : width;
    request.angle = angle;
    request.bold = bold;
    request.slant = slant;
    request.vertical = verticalGlyphs;
    double stepX = 0.0;
    double stepY = 0.0;
    StrokeStep(stepX, stepY);
    // Centring shifts the start back by half the total advance: 4 bytes at a step of 10 start at
    // -20.
    const double x0 = alignment == kCentred ? -0.5 * n * stepX : 0.0;
    const double y0 = alignment == kCentred ? -0.5 * n * stepY : 0.0;
    CPolylineArray strokes;
    request.output = &strokes;
    for (int i = 0; i < n;) {
        const Cp932ByteKind kind = Cp932ByteType(bytes, std::size_t(i));
        if (kind != Cp932ByteKind::single && kind != Cp932ByteKind::lead)
            break;   // a lead byte without its trail byte ends the string
        // A single-byte character gets a zero as its second byte. The array lives for one pass of
        // the loop, so the request's pointer is good only for the BuildGlyph call in that pass.
        const char character[2] = {bytes[std::size_t(i)], kind == Cp932ByteKind::lead ? bytes[std::size_t(i) + 1] : '\0'};
        request.character = character;
        // The index counts bytes, so the character after a double-byte one at 0 starts at two
        // steps.
        request.originX = x0 + i * stepX;
        request.originY = y0 + i * stepY;
        g_kvFile.BuildGlyph(request);
        i += kind == Cp932ByteKind::lead ? 2 : 1;
    }
    for (int s = 0; s < strokes.GetSize(); ++s) {
        CPolyline& stroke = strokes[s];
        // The glyphs were laid out around a local origin, and the placement moves them from there
        // just before drawing.
        for (int p = 0; p < stroke.GetCount(); ++p)
            stroke.SetPoint(p, stroke.GetPoint(p).Transform(placement));
        stroke.Draw(view);
    }
    g_kvFile.Close();
    return true;
}

// Bitmaps leave no hits: the rectangle of the text's screen extent stands in for them, at the depth of
// the position.
void CText::DrawPickRectangle(CGLViewport* view, int byteCount)
{
    // A view that reports no font cell size falls back on the text's own width and height.
    const double cellWidth = view->GetFontCellWidth() ? view->GetFontCellWidth() : width;
    const double cellHeight = view->GetFontCellHeight() ? view->GetFontCellHeight() : height;
    const CPoint anchor = view->ModelToScreen(position);
    const double depth = view->ModelToNDC(position).z;
    const double right = anchor.x + byteCount * cellWidth;
    // Screen rows grow downwards, so the top is found by subtracting. Five bytes in cells of 8 by
    // 16 at (100, 200) span 100 to 140 across and 184 to 200 down.
    const double top = anchor.y - cellHeight;
    // The first corner is repeated as the fifth because the polyline draws an open strip.
    const double corners[5][2] = {{double(anchor.x), double(anchor.y)}, {right, double(anchor.y)}, {right, top},
                                  {double(anchor.x), top}, {double(anchor.x), double(anchor.y)}};
    CPolyline outline;
    for (const auto& corner : corners) {
        CCoord ndc = view->ScreenToNDC(int(std::lround(corner[0])), int(std::lround(corner[1])));
        // A pixel carries no depth, so the position's own is put in before going back to model
        // space.
        ndc.z = depth;
        outline.AddPoint(view->NDCToModel(ndc));
    }
    outline.Draw(view);
}
