// CText: a string drawn in the 3D view: the axis letters of work frames and of the axis indicator, the
// labels of roles and of the grid, and the values of 3D dimensions. With the stroke font loaded and the
// use-stroke-font flag set, the string is drawn as line strokes laid out in the text's own plane
// (z = 0) and placed in space by the placement matrix; otherwise as bitmap characters at the position,
// from the viewport's font display lists. In GL selection mode bitmap text is replaced by a rectangle of
// its screen extent, so that it can be picked. Bytes and character pitches count on the text's CP932
// form.
#pragma once

#include "Lib/Matrix.h"
#include "Lib/Primitive.h"

#include <string>

class CText : public CPrimitive {
    DECLARE_SERIAL(CText)
public:
    CText() = default;
    CText(const CText& other) : CPrimitive(other) { Copy(other); }
    CText& operator=(const CText& other) { return Copy(other); }

    // Everything but the primitive part.
    CText& Copy(const CText& source);

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    // Moves the bitmap anchor; the stroke text follows the placement matrix, which stays.
    void Transform(const CFrameTransform* frame) override;
    int GetType() const override;
    // The primitive part, the position and the text; nothing else is stored.
    void Serialize(CArchive& ar) override;

    // The origin of each byte's glyph in the text plane, as the stroke drawing lays the string out.
    void StrokeStep(double& stepX, double& stepY) const;

    static constexpr unsigned char kCentred = 7;

    unsigned char alignment = 6;       // 7: centred on its origin along the writing direction
    double horizontalPitch = 1.0;      // character pitch along the line, in character widths
    double verticalPitch = 1.0;        // pitch across the line, in character heights
    double height = 16.0;
    double width = 8.0;                // of a single-byte character; double-byte ones are twice as wide
    CCoord position;                   // anchor of bitmap text and of its pick rectangle
    double angle = 0.0;                // writing direction in the text plane, radians
    int columnLayout = 0;              // non-zero: the characters follow each other downwards
    int slant = 0;
    int bold = 0;
    int spare = 0;
    int verticalGlyphs = 0;            // glyphs for vertical writing
    std::string secondString;          // copied with the text, not drawn
    std::string text;                  // UTF-8
    int useStrokeFont = 1;             // 0: always bitmap text
    CMatrix placement;                 // the text plane to the model

private:
    // 0 when the stroke font was not used (not loaded, not wanted, or its file does not open).
    bool DrawStrokes(CGLViewport* view, const std::string& bytes);
    void DrawPickRectangle(CGLViewport* view, int byteCount);
};
