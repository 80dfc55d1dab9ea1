/*
 * Measures the 3D model and turns the extents that a kind of view shows into a pixel rectangle at
 * the drawing's zoom. ComputePlacementSize drives it: it takes the model's box, for kinds 5 and 7
 * also a second box along the 3D view's direction, and for kind 7 lets LayoutSize add up a grid of
 * views. The settings and the dimension text height come from the shared g_cDr2dObj, so the same
 * model can give another size once they change.
 */
#include "PlacementSize.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Lib/GLViewport.h"
#include "Lib/Id.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double kFillRatio = 0.85;
// Extents below this count as flat, which also keeps zero out of the divisions in the fit to the
// paper.
constexpr double kTiny = 1e-6;

struct Extents {
    double x = 0, y = 0, z = 0;
};

bool ModelBox(CModelerDoc& model, int mode, Extents& extents)
{
    double box[6] = {0, 0, 0, 0, 0, 0};
    // On failure extents stays as it was, so callers must test the result before using it.
    if (!model.QueryModelGeometry(CId(0, rbMCurrent(), 0, 0, 0), box, mode)) return false;
    extents = {box[3] - box[0], box[4] - box[1], box[5] - box[2]};
    return true;
}

// The 3D view the model is seen in: the active one when the model's document is active, else the first
// parallel view of the document.
const CGLViewport* ModelView(CModelerDoc& model)
{
    const CModelerAppServices* app = GetModelerAppServices();
    if (app && app->GetActiveModelerDoc() == &model && app->GetActiveModelerView())
        return app->GetActiveModelerView()->GetViewport();
    for (const CDisplayListView& view : model.GetViews())
        if (view.viewport && view.viewport->GetCamera().projection != 1) return view.viewport;
    return nullptr;
}

// The model's box in a work frame turned to the 3D view's direction; the 3D document keeps its flag.
bool TurnedBox(CModelerDoc& model, Extents& extents)
{
    const CGLViewport* pView = ModelView(model);
    if (!pView) return false;
    double a1 = 0, a2 = 0, width = 0;
    pView->GetCamera().GetViewAngles(a1, a2, width);
    CString text = "#F{FID[1]} #m{2} $F2h $deffrm2 $selfrm $pop ";
    CString turn;
    turn.Format("#m{2} #a{%f} #m{0} $rotfrm2", a1 + 90);
    text += turn;
    turn.Format("#m{0} #a{%f} #m{0} $rotfrm2", 90 - a2);
    text += turn + ";";
    // Read before the command runs; it is put back whether or not the command succeeds.
    const BOOL modified = model.IsModified();
    bool found = false;
    if (model.ExecuteCommand(text, 0, 0)) {
        // The box has to be taken between the two commands, while the turned frame is in force and
        // before $cancel ends it.
        found = ModelBox(model, 0, extents);
        model.ExecuteCommand("$cancel;", 0, 0);
    }
    model.SetModifiedFlag(modified);
    return found;
}

int Pixels(double value)
{
    // The negated test sends NaN to 0 along with negatives. 12.9 becomes 12, and the cap below
    // avoids a cast that overflows int, which is undefined.
    if (!(value > 0)) return 0;
    return value >= double(INT_MAX) ? INT_MAX : int(value);
}

// The width and height of all views laid out in a grid of four columns and three rows.
void LayoutSize(const Extents& box, const Extents& turned, double& w, double& h)
{
    const ExchangeSettings& e = g_cDr2dObj.m_exchange;
    const bool thirdAngle = g_cDr2dObj.m_nProjectionMethod == 3;
    // An entry ends up as the largest extent in its column or row; 0 marks it empty, which costs
    // neither space nor gap.
    double columns[4] = {0, 0, 0, 0};
    double rows[3] = {0, 0, 0};
    // Cells: top, bottom, left and right views by the projection method; front (1, 1), back (3, 1).
    const int topRow = thirdAngle ? 2 : 0, bottomRow = thirdAngle ? 0 : 2;
    const int leftColumn = thirdAngle ? 0 : 2, rightColumn = thirdAngle ? 2 : 0;
    if (e.layTop || e.layFront || e.layUnder) columns[1] = box.x;
    if (e.layFront || e.layBack || e.layLeft || e.layRight) rows[1] = box.z;
    if (e.layTop) rows[topRow] = std::max(rows[topRow], box.y);
    if (e.layUnder) rows[bottomRow] = std::max(rows[bottomRow], box.y);
    if (e.layLeft) columns[leftColumn] = std::max(columns[leftColumn], box.y);
    if (e.layRight) columns[rightColumn] = std::max(columns[rightColumn], box.y);
    if (e.layBack) columns[3] = box.x;
    if (e.layIso) {
        // Mode 0 takes column 0 and row 2, mode 1 column 0 and row 0, mode 2 column 2 and row 2,
        // others column 2 and row 0.
        const int isoColumn = (e.layIsoMode == 0 || e.layIsoMode == 1) ? 0 : 2;
        const int isoRow = (e.layIsoMode == 0 || e.layIsoMode == 2) ? 2 : 0;
        if (isoColumn == 2 && columns[2] <= 0 && e.layBack)
            columns[3] = std::max(columns[3], turned.x);   // beside the back view
        else
            columns[isoColumn] = std::max(columns[isoColumn], turned.x);
        rows[isoRow] = std::max(rows[isoRow], turned.y);
    }
    w = 0;
    for (int c = 0; c < 4; ++c) {
        const double width = std::max(columns[c], 0.0);
        const bool later = std::any_of(columns + c + 1, columns + 4, [](double v) { return v > 0; });
        // A gap follows a filled column only when a later one is filled: widths 0, 100, 0, 100
        // with a layDx of 20 give 220.
        w += width + (c < 3 && width > 0 && later ? e.layDx : 0.0);
    }
    h = 0;
    for (int r = 0; r < 3; ++r) {
        const double height = std::max(rows[r], 0.0);
        const bool later = std::any_of(rows + r + 1, rows + 3, [](double v) { return v > 0; });
        h += height + (r < 2 && height > 0 && later ? e.layDy : 0.0);
    }
}

}  // namespace

PlacementSize ComputePlacementSize(int kind, CDr2dDoc& document, const CDR2D_DisplayList& list)
{
    PlacementSize size;
    CModelerDoc* pModel = document.GetModelerDoc();
    if (rbMCurrent() <= 0 || !pModel || kind < 2 || kind > 7) return size;
    const CDR2D_Kernel& kernel = document.GetKernel();
    const double p = list.GetZoom();
    const ExchangeSettings& e = g_cDr2dObj.m_exchange;
    // A text height of 3 at scale 1 and zoom 4 gives 2.5 * 3 * 1 * 4 = 30 pixels.
    const int dimensionMargin = Pixels(2.5 * g_cDr2dObj.m_dimension.StrHeight * kernel.GetScale() * p);

    Extents box;
    double w = 0, h = 0;
    if (kind == 6) {
        if (!ModelBox(*pModel, 0, box)) return size;
        w = box.x;
        h = box.y;
    } else {
        if (e.drawDimensions) size.margins[2] = size.margins[3] = dimensionMargin;
        if (!ModelBox(*pModel, 1, box)) return size;
        if (kind == 2) w = box.x, h = box.y;
        if (kind == 3) w = box.x, h = box.z;
        if (kind == 4) w = box.y, h = box.z;
        if (kind == 5 || kind == 7) {
            Extents turned;
            if (!TurnedBox(*pModel, turned)) return size;
            // These replace the margins set above: a dimension margin of 30 gives 30 at the right
            // and top, 45 at the left and bottom.
            if (e.drawDimensions) {
                size.margins[0] = size.margins[1] = dimensionMargin;
                size.margins[2] = size.margins[3] = Pixels(1.5 * dimensionMargin);
            }
            if (kind == 5)
                w = turned.x, h = turned.y;
            else
                LayoutSize(box, turned, w, h);
        }
    }
    // A flat model has no extent to fit: no rectangle.
    const double fitW = kind == 5 ? box.x : w, fitH = kind == 5 ? box.y : h;
    if (w < kTiny || h < kTiny || fitW < kTiny || fitH < kTiny) return size;
    double s = 1.0;
    // The smaller ratio is taken so that both directions fit: on 420 by 297 paper at scale 1,
    // extents of 714 by 300 give 0.5 and about 0.84, so s is 0.5.
    if (e.size == 1)
        s = std::min(kernel.GetPaperWidth() * kFillRatio * kernel.GetScale() / fitW,
                     kernel.GetPaperHeight() * kFillRatio * kernel.GetScale() / fitH);
    size.width = Pixels(s * p * w);
    size.height = Pixels(s * p * h);
    return size;
}
