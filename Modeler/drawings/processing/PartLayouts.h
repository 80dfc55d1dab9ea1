// Where the views of one part land in its rectangle of a processing sheet, and at which scale: the custom
// placement on a 3 x 3 grid, the three views with the isometric one, and the isometric view alone. Pure
// arithmetic on the views' extents; the gaps derive from the dimension text height g.
#pragma once

#include <array>
#include <vector>

// A view to place: its command id and its extent's width and height at full size.
struct PartViewExtent {
    int view = 0;
    double w = 0;
    double h = 0;
};

// A placed view: the lower-left corner of its extent on the sheet and its hidden-line type.
struct PartViewPlace {
    int view = 0;
    double w = 0, h = 0;
    double x0 = 0, y0 = 0;
    int cell = -1;   // the pattern cell of a custom placement
};

// The views' area of a part: [left, right] x [bottom, top].
struct PartViewArea {
    double left = 0, right = 0, bottom = 0, top = 0;
};

// s0 the largest fitting scale (negative: the views do not fit); s the ratio of whole numbers made of it
// (numerator / denominator), 0 when s0 made none; the views in drawing order.
struct PartViewLayout {
    double s0 = -1;
    double s = 0;
    int numerator = 0;
    int denominator = 0;
    std::vector<PartViewPlace> views;

    bool Fits() const { return s0 >= 0 && s > 0; }
};

// Whether the id names one of the seven views a part can be drawn in.
inline bool IsPartViewCode(int code)
{
    return code >= 37604 && code <= 37610;
}

// The custom placement: a cell whose extent's view is no view code stays empty. nArrange 0 gives equal cells,
// otherwise cells sized to their views.
PartViewLayout LayoutCustomViews(const std::array<PartViewExtent, 9>& cells, const PartViewArea& area, double g,
                                 int nArrange);
// Isometric (top right), plan (top left), right side (bottom right), front (bottom left), in that drawing order.
PartViewLayout LayoutThreeViews(const PartViewExtent& front, const PartViewExtent& plan, const PartViewExtent& right,
                                const PartViewExtent& iso, const PartViewArea& area, double g, int nArrange);
// The isometric view alone, centred.
PartViewLayout LayoutIsometricView(const PartViewExtent& iso, const PartViewArea& area, double g);
