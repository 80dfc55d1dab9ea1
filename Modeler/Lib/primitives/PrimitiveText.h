// CText: a 3D text label at a position. Frames and roles use it for their labels, which draw as
// bitmap text of constant screen size facing the viewer; in GL selection mode the label draws as a
// rectangle of its size on the screen, so that it can be picked.
#pragma once

#include "Matrix.h"
#include "Primitive.h"

#include <string>

class CText : public CPrimitive {
    DECLARE_SERIAL(CText)
public:
    CText() = default;
    CText(const CText& other) : CPrimitive(other) { Copy(other); }
    CText& operator=(const CText& other) { return Copy(other); }

    CText& Copy(const CText& source);

    CPrimitive* Clone() const override;
    // The text's bytes through the viewport's bitmap-font lists at the position.
    void Draw(CGLViewport* view) override;
    int GetType() const override;
    // The primitive part, the position and the text; nothing else is stored.
    void Serialize(CArchive& ar) override;

    std::string text;
    CCoord position;
    CMatrix orientation;   // the plane the text faces
    double height = 16.0;
    double width = 8.0;
    int stroke = 1;
};
