// What the primitives drawn in one pass onto a device share: whether it prints, the display style, the zoom,
// the units of pen widths and dashes, the area that culls them and the pen. A pass selects a primitive's pen
// only when its settings differ from those it selected last, draws with a transparent background, and gives
// the device back its pen and background mode when it ends. An overlay pass draws with the pen selected
// before it, in the style's rubber-band colour.
#pragma once

#include "AfxTypes.h"
#include "Gdi.h"

#include <optional>

class CDR2D_DisplayList;
struct Dr2dDisplayStyle;

class DrawPass {
public:
    // The pattern scale is 1 on screen (the drawing scale in line-type mode 2) and the device units a
    // millimetre while printing.
    DrawPass(CDC* pDC, const CDR2D_DisplayList* pList, double dPatternScale, bool overlay);
    ~DrawPass();
    DrawPass(const DrawPass&) = delete;
    DrawPass& operator=(const DrawPass&) = delete;

    // Selects a pen of the settings unless the pass selected one of the same settings last; false when the
    // device takes no such pen.
    bool SelectPen(int nStyle, int nWidth, COLORREF colour);

    CDC* const pDC;
    const bool printing;
    const bool overlay;
    const Dr2dDisplayStyle& style;
    const RECT& area;            // the visible area, the print clip while printing
    const double zoom;
    const double widthUnit;      // of pen widths
    const double dashUnit;       // of dash lengths
    const double pixel;          // a pixel in drawing units, the shortest dash

private:
    struct PenSettings {
        int style;
        int width;
        COLORREF colour;
        bool operator==(const PenSettings&) const = default;
    };
    std::optional<CPen> m_pen;
    std::optional<PenSettings> m_selected;   // the settings of m_pen while the device has it
    CPen* m_pPenBefore = nullptr;   // what the device held before the pass's first pen, null when none
    bool m_bPenTaken = false;
    const int m_nBkModeBefore;
};
