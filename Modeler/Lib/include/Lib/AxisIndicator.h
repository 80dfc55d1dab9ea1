// CAxisIndicator: the small X/Y/Z arrow triad that the display list draws in the lower left corner of
// every view, turned like the current work frame, with bitmap letters at the arrow tips.
#pragma once

#include "Lib/Matrix.h"
#include "Lib/PrimitiveText.h"

class CGLViewport;
struct GLUquadric;

class CAxisIndicator {
public:
    // The letters at (0, 0, 1.8) of their arrows, identity placement, size preset 0.
    CAxisIndicator();

    // Sizes of preset 0, 1 or 2 (the display option for the indicator's size); other values change nothing.
    void ApplySizePreset(int preset);
    // Takes the matrix's orientation; the translation is dropped. Returns 1.
    int SetMatrix(const CMatrix& matrix);
    // Into a square GL viewport of the preset's size in the lower left corner of the view, its own
    // projection and the view's direction; GL state is restored afterwards.
    void Draw(CGLViewport* view);

    CText labels[3];
    CMatrix placement;
    double shaftRadius = 0.1;
    double shaftLength = 1.0;
    double headRadius = 0.3;
    double headLength = 0.6;
    int viewportSize = 100;

private:
    void DrawArrow(CGLViewport* view, GLUquadric* quadric, const CColor& colour, CText& label) const;
    int m_nPreset = 0;
};
