/*
 * Finds one common scale for a part's views and the lower-left corner of each view in the part's
 * area. The layouts work in the same order: divide the area, let Bound lower s0 by the free room
 * over each extent, have SetScale turn s0 into a whole-number ratio, then position the views with
 * that ratio. Positions must come after SetScale, because they use s and not s0. When the views
 * don't fit, the layout is returned early with no views in it, so callers need to test Fits.
 * Nothing is kept between calls; all results travel in the returned layout.
 */
#include "PartLayouts.h"

#include "CommandIds.h"
#include "drawings/ViewProjection.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kTiny = 1e-9;
constexpr double kFiveSixths = 0.8333333333333333;

struct Gaps {
    double g25, g3, g5, g6;
    explicit Gaps(double g) : g25(2.5 * g), g3(3 * g), g5(5 * g), g6(6 * g) {}
    // The gaps a small area leaves, from m the smaller cell side.
    void Reduce(double m)
    {
        // With m = 17 the gaps become g3 = 6, g5 = 10 and g25 = 5; at m = 5 they vanish. g6 is not
        // touched, so code that goes on using it must set it itself.
        g3 = (m - 5) * 0.5;
        g5 = (m - 5) * kFiveSixths;
        g25 = g5 * 0.5;
    }
};

// The smaller of the scale and the free room over the extent; an extent of no size sets no bound.
void Bound(double& s0, double room, double extent)
{
    // Negative room gives a negative s0, which is how a layout that doesn't fit is recognised
    // later.
    if (extent > kTiny) s0 = std::min(s0, room / extent);
}

// The scale as a ratio; s0 stays as found.
void SetScale(PartViewLayout& layout, double s0)
{
    // The maximum value means that no extent set a bound; the scale is then 1. A negative s0
    // returns before the ratio is made, leaving s at 0 so that Fits fails.
    layout.s0 = s0 == std::numeric_limits<double>::max() ? 1.0 : s0;
    if (layout.s0 < 0) return;
    layout.s = RatioOf(layout.s0, &layout.numerator, &layout.denominator);
}

}  // namespace

PartViewLayout LayoutCustomViews(const std::array<PartViewExtent, 9>& cells, const PartViewArea& area, double g,
                                 int nArrange)
{
    PartViewLayout layout;
    bool occupied[9];
    int rowCount[3] = {0, 0, 0}, columnCount[3] = {0, 0, 0};
    for (int k = 0; k < 9; ++k) {
        occupied[k] = IsPartViewCode(cells[k].view);
        if (occupied[k]) ++rowCount[k / 3], ++columnCount[k % 3];
    }
    // Only rows and columns holding a view share the area. Views in cells 0 and 8 alone give R = 2
    // and C = 2, so each gets half the width and half the height.
    const int R = int(std::count_if(rowCount, rowCount + 3, [](int n) { return n > 0; }));
    const int C = int(std::count_if(columnCount, columnCount + 3, [](int n) { return n > 0; }));
    if (R == 0 || C == 0) {
        // No view at all: the part's layer at 1/1.
        layout.s0 = layout.s = 1;
        layout.numerator = layout.denominator = 1;
        return layout;
    }
    const double W = area.right - area.left, H = area.top - area.bottom;
    const double colW = W / C, rowH = H / R;
    Gaps gap(g);
    double cw[9] = {}, ch[9] = {};
    double s0 = std::numeric_limits<double>::max();
    if (nArrange == 0) {
        // Full gaps are kept only while they leave at least 5 in both directions. With colW = 20
        // and g = 4, g5 is 20 and nothing remains, so the gaps are reduced.
        if (colW - gap.g5 < 5 || rowH - gap.g5 < 5) gap.Reduce(std::min(colW, rowH));
        for (int k = 0; k < 9; ++k) {
            // An empty cell in a used column keeps its width, which holds the columns in line; a
            // column without views takes none.
            cw[k] = columnCount[k % 3] ? colW : 0;
            ch[k] = rowCount[k / 3] ? rowH : 0;
        }
        for (int k = 0; k < 9; ++k) {
            if (!occupied[k]) continue;
            // The isometric view gets twice the margin of the others. The tightest bound of all
            // views wins, as they share one scale.
            const double margin = cells[k].view == ID_2D_VIEW_ISOMETRIC ? gap.g5 : gap.g25;
            Bound(s0, cw[k] - margin, cells[k].w);
            Bound(s0, ch[k] - margin, cells[k].h);
        }
    } else {
        if (colW - gap.g6 < 5 || rowH - gap.g6 < 5) gap.Reduce(std::min(colW, rowH));
        double tallest[3] = {0, 0, 0}, sumTallest = 0;
        for (int r = 0; r < 3; ++r) {
            if (!rowCount[r]) continue;
            double sumW = 0;
            for (int c = 0; c < 3; ++c)
                if (occupied[r * 3 + c]) sumW += cells[r * 3 + c].w, tallest[r] = std::max(tallest[r], cells[r * 3 + c].h);
            // A row's views divide the width left after its gaps in proportion to their own
            // widths. With W = 200, g3 = 10 and widths 30 and 60, k is 180 / 90 = 2 and the cells
            // are 70 and 130 wide, together 200 again.
            const double k = sumW > kTiny ? (W - rowCount[r] * gap.g3) / sumW : 0;
            for (int c = 0; c < 3; ++c)
                if (occupied[r * 3 + c]) cw[r * 3 + c] = k * cells[r * 3 + c].w + gap.g3;
            sumTallest += tallest[r];
        }
        for (int r = 0; r < 3; ++r) {
            if (!rowCount[r]) continue;
            const double height = sumTallest > kTiny ? (H - R * gap.g3) / sumTallest * tallest[r] : 0;
            // All three cells of the row get the height, occupied or not, because the placement
            // loop reads it from the row's first cell.
            for (int c = 0; c < 3; ++c) ch[r * 3 + c] = height + gap.g3;
        }
        for (int k = 0; k < 9; ++k) {
            if (!occupied[k]) continue;
            // For ordinary views this takes off just the g3 added to the cell, so the width bound
            // comes out as k; the isometric view needs the larger gap.
            const double margin = cells[k].view == ID_2D_VIEW_ISOMETRIC ? gap.g5 : gap.g3;
            Bound(s0, cw[k] - margin, cells[k].w);
            Bound(s0, ch[k] - margin, cells[k].h);
        }
    }
    SetScale(layout, s0);
    if (!layout.Fits()) return layout;
    const double s = layout.s;
    // Views other than the isometric one are moved off the centre of their cell by t, in a
    // direction that depends on the view: with g5 = 20 it is 4.6.
    const double t = 0.23 * gap.g5;
    double y = area.top;
    for (int r = 0; r < 3; ++r) {
        // Rows run downwards from the top of the area, so after the subtraction y is the lower
        // edge of the row.
        y -= ch[r * 3];
        double x = area.left;
        for (int c = 0; c < 3; ++c) {
            const int k = r * 3 + c;
            const double left = x;
            // x advances before empty cells are skipped, so a gap in the grid still takes up its
            // column's width.
            x += cw[k];
            if (!occupied[k]) continue;
            double ox = (cw[k] - s * cells[k].w) * 0.5, oy = (ch[k] - s * cells[k].h) * 0.5;
            switch (cells[k].view) {
            case ID_2D_VIEW_BOTTOM: ox += t, oy += t; break;
            case ID_2D_VIEW_RIGHT: ox -= t, oy -= t; break;
            case ID_2D_VIEW_ISOMETRIC: break;
            default: ox += t, oy -= t; break;
            }
            layout.views.push_back({cells[k].view, cells[k].w, cells[k].h, left + ox, y + oy, k});
        }
    }
    return layout;
}

PartViewLayout LayoutThreeViews(const PartViewExtent& front, const PartViewExtent& plan, const PartViewExtent& right,
                                const PartViewExtent& iso, const PartViewArea& area, double g, int nArrange)
{
    PartViewLayout layout;
    const double W = area.right - area.left, H = area.top - area.bottom;
    Gaps gap(g);
    double s0 = std::numeric_limits<double>::max();
    // Half the smaller side, since the area is divided into two columns and two rows.
    const double m = std::min(W, H) * 0.5;
    if (nArrange == 0) {
        const double maxW = std::max({front.w, right.w, plan.w, iso.w});
        const double maxH = std::max({front.h, right.h, plan.h, iso.h});
        if (W / 2 - gap.g5 < 5 || H / 2 - gap.g5 < 5) gap.Reduce(m);
        Bound(s0, W / 2 - gap.g25, maxW);
        Bound(s0, W / 2 - gap.g5, iso.w);
        Bound(s0, H / 2 - gap.g25, maxH);
        Bound(s0, H / 2 - gap.g5, iso.h);
        SetScale(layout, s0);
        if (!layout.Fits()) return layout;
        const double s = layout.s;
        // The g25 margin lies on the outer side of both columns: left views are centred between
        // g25 and W / 2, right ones between W / 2 and W - g25. With W = 200, g25 = 10 and a front
        // view 60 wide at scale, leftX is 25 from the area's left edge.
        const double leftX = (W / 2 - gap.g25 - s * front.w) * 0.5 + gap.g25 + area.left;
        const double rightX = (W / 2 - gap.g25 - s * right.w) * 0.5 + W / 2 + area.left;
        const double bottomY = (H / 2 - gap.g25 - s * front.h) * 0.5 + area.bottom;
        const double topY = (H / 2 - gap.g25 - s * plan.h) * 0.5 + H / 2 + area.bottom;
        layout.views = {{ID_2D_VIEW_ISOMETRIC, iso.w, iso.h, (W / 2 - s * iso.w) * 0.5 + W / 2 + area.left,
                         (H / 2 - s * iso.h) * 0.5 + H / 2 + area.bottom},
                        {ID_2D_VIEW_PLAN, plan.w, plan.h, leftX, topY},
                        {right.view, right.w, right.h, rightX, bottomY},
                        {ID_2D_VIEW_FRONT, front.w, front.h, leftX, bottomY}};
        return layout;
    }
    // The columns and rows are sized to the views here: the front view sets the left width and
    // lower height, the larger of its two views the right width and upper height.
    const double wL = front.w, wR = std::max(right.w, iso.w);
    const double hB = front.h, hT = std::max(plan.h, iso.h);
    if (W / 2 - gap.g6 < 5 || H / 2 - gap.g6 < 5) {
        gap.Reduce(m);
        // Keeps g6 at twice the reduced g3: m = 25 gives g3 = 10 and g6 = 20.
        gap.g6 = m - 5;
    }
    Bound(s0, W - gap.g6, wL + wR);
    // The scale from the widths alone, needed to know the right column's width when the isometric
    // view is tested against it. With W = 224, g = 4, wL = 60 and wR = 40, s1 is 2 and the room is
    // 80 + 12 - 20 = 72, so an isometric view 40 wide lowers s0 to 1.8.
    const double s1 = s0;
    Bound(s0, s1 * wR + gap.g3 - gap.g5, iso.w);
    // The heights get their own scale for the same reason: the upper row's height must not be
    // taken from an s0 already lowered by the widths.
    double s3 = std::numeric_limits<double>::max();
    Bound(s3, H - gap.g6, hT + hB);
    s0 = std::min(s0, s3);
    Bound(s0, s3 * hT + gap.g3 - gap.g5, iso.h);
    SetScale(layout, s0);
    if (!layout.Fits()) return layout;
    const double s = layout.s;
    // xs and ys are the dividing lines between columns and rows, with the spare room split evenly
    // on both sides. In the example above at s = 1.8, xs is 108 + 10 + 12 = 130.
    const double xs = s * wL + ((W - gap.g6) - s * (wL + wR)) * 0.5 + gap.g3;
    const double ys = s * hB + ((H - gap.g6) - s * (hT + hB)) * 0.5 + gap.g3;
    const double T = H - ys, Bh = ys - gap.g3;
    const double leftX = ((xs - gap.g25) - s * front.w) * 0.5 + gap.g25 + area.left;
    const double rightX = ((W - xs - gap.g25) - s * right.w) * 0.5 + xs + area.left;
    // Adding g inside the halved term lifts the lower views, and likewise the plan, by g / 2 above
    // the centre of their room.
    const double bottomY = ((Bh - s * front.h) + g) * 0.5 + area.bottom;
    const double planY = (((T - gap.g3) - s * plan.h) + g) * 0.5 + ys + area.bottom;
    layout.views = {{ID_2D_VIEW_ISOMETRIC, iso.w, iso.h, ((W - xs) - s * iso.w) * 0.5 + xs + area.left,
                     (T - s * iso.h) * 0.5 + ys + area.bottom},
                    {ID_2D_VIEW_PLAN, plan.w, plan.h, leftX, planY},
                    {right.view, right.w, right.h, rightX, bottomY},
                    {ID_2D_VIEW_FRONT, front.w, front.h, leftX, bottomY}};
    return layout;
}

PartViewLayout LayoutIsometricView(const PartViewExtent& iso, const PartViewArea& area, double g)
{
    PartViewLayout layout;
    const double W = area.right - area.left, H = area.top - area.bottom;
    double G = 5 * g;
    // The reduced gap is worked out from half the smaller side: for an area of 22 by 22 and g = 4,
    // G falls from 20 to (11 - 5) * 5 / 6 = 5.
    if (W - G < 5 || H - G < 5) G = (std::min(W, H) / 2 - 5) * kFiveSixths;
    double s0 = std::numeric_limits<double>::max();
    Bound(s0, W - G, iso.w);
    Bound(s0, H - G, iso.h);
    SetScale(layout, s0);
    if (!layout.Fits()) return layout;
    const double s = layout.s;
    layout.views = {{ID_2D_VIEW_ISOMETRIC, iso.w, iso.h, (W - s * iso.w) * 0.5 + area.left,
                     (H - s * iso.h) * 0.5 + area.bottom}};
    return layout;
}
