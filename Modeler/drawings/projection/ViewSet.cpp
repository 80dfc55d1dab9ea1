// The view set of the drawing exchange: front, plan, bottom, side, back and isometric views as the settings
// select them, laid out on a grid in third-angle or first-angle arrangement with gaps, at one scale.
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "CommandIds.h"
#include "DrawingCurveExtractor.h"
#include "2D/Geo2d.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "drawings/ViewProjection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

constexpr double kTiny = 1e-6;
// Slots 0 to 8 count up each column, three rows at a time. The back view's slot lies outside that
// scheme and is mapped to column 3, row 1.
constexpr int kBackSlot = 9;
constexpr int kColumns = 4;
constexpr int kRows = 3;

}  // namespace

// Assigns the selected views to grid cells, then sizes the columns and rows from them. The extents
// are unscaled model lengths; box serves the straight views and isoBox the isometric one.
ViewSetLayout PlanViewSet(const double box[6], const double isoBox[6])
{
    const ExchangeSettings& x = g_cDr2dObj.m_exchange;
    const bool third = g_cDr2dObj.m_nProjectionMethod == 3;
    ViewSetLayout layout;
    auto put = [&layout](int slot, int view, double u0, double u1, double v0, double v1) {
        // Slot 7 gives column 7 / 3 = 2 and row 7 % 3 = 1, right of the front view in slot 4. The
        // last four values are the view's horizontal and vertical extents in its own frame.
        layout.views.push_back({view, slot == kBackSlot ? 3 : slot / 3, slot == kBackSlot ? 1 : slot % 3, u0, u1, v0, v1});
    };
    const double x0 = box[0], y0 = box[1], z0 = box[2], x1 = box[3], y1 = box[4], z1 = box[5];
    if (x.layFront) put(4, ID_2D_VIEW_FRONT, x0, x1, z0, z1);
    // Row 2 is the top one: in third angle the plan lies above the front view, in first angle
    // below it. The bottom, left and right views change places in the same way.
    if (x.layTop) put(third ? 5 : 3, ID_2D_VIEW_PLAN, x0, x1, y0, y1);
    // The bottom view sees y reversed, so the limits are negated and swapped: y from 10 to 30
    // becomes -30 to -10. The left view's y and the back view's x are treated alike.
    if (x.layUnder) put(third ? 3 : 5, ID_2D_VIEW_BOTTOM, x0, x1, -y1, -y0);
    if (x.layLeft) put(third ? 1 : 7, ID_2D_VIEW_LEFT, -y1, -y0, z0, z1);
    if (x.layRight) put(third ? 7 : 1, ID_2D_VIEW_RIGHT, y0, y1, z0, z1);
    if (x.layBack) put(kBackSlot, ID_2D_VIEW_BACK, -x1, -x0, z0, z1);
    if (x.layIso) {
        static const int isoSlots[4] = {2, 0, 8, 6};
        // Modes 0 to 3 choose top left, bottom left, top right and bottom right; values outside
        // are clamped.
        const int slot = isoSlots[std::clamp(x.layIsoMode, 0, 3)];
        put(slot, ID_2D_VIEW_ISOMETRIC, isoBox[0], isoBox[3], isoBox[1], isoBox[4]);
        // Alone in the right column beside a back view, it shares the back view's column.
        const bool sideInRight = std::any_of(layout.views.begin(), layout.views.end(), [](const ViewCell& v) {
            return v.column == 2 && v.view != ID_2D_VIEW_ISOMETRIC;
        });
        // The isometric view was pushed last, so back() is its cell.
        if (slot / 3 == 2 && !sideInRight && x.layBack) layout.views.back().column = 3;
    }
    double widths[kColumns] = {0, 0, 0, 0}, heights[kRows] = {0, 0, 0};
    bool usedColumn[kColumns] = {}, usedRow[kRows] = {};
    for (const ViewCell& v : layout.views) {
        widths[v.column] = std::max(widths[v.column], v.u1 - v.u0);
        heights[v.row] = std::max(heights[v.row], v.v1 - v.v0);
        usedColumn[v.column] = usedRow[v.row] = true;
    }
    for (ViewCell& v : layout.views) {
        // Centres the view in its cell and cancels its own lower limit. In a column 100 wide, a
        // view from 10 to 50 gets (100 - 40) / 2 - 10 = 20 and so covers 30 to 70.
        v.cellU = (widths[v.column] - (v.u1 - v.u0)) * 0.5 - v.u0;
        v.cellV = (heights[v.row] - (v.v1 - v.v0)) * 0.5 - v.v0;
    }
    for (int c = 0; c < kColumns; ++c) {
        const bool later = std::any_of(usedColumn + c + 1, usedColumn + kColumns, [](bool used) { return used; });
        // The gap is added just when a used column follows, so empty columns take no room and the
        // total ends without a gap. Rows work the same way.
        layout.columns[c] = usedColumn[c] ? widths[c] + (later ? x.layDx : 0.0) : 0.0;
    }
    for (int r = 0; r < kRows; ++r) {
        const bool later = std::any_of(usedRow + r + 1, usedRow + kRows, [](bool used) { return used; });
        layout.rows[r] = usedRow[r] ? heights[r] + (later ? x.layDy : 0.0) : 0.0;
    }
    return layout;
}

CObList* CDr2dDoc::ProjectViewSet(tagViewRequest request)
{
    const ExchangeSettings& x = g_cDr2dObj.m_exchange;
    // With no view selected the result is an empty list rather than null, and no model is looked
    // for.
    if (!(x.layFront || x.layTop || x.layUnder || x.layLeft || x.layRight || x.layBack || x.layIso))
        return new CObList;
    const ModelSide side = FindModelSide(m_pModelerDoc);
    if (!side.view) return nullptr;
    CModelerDoc& model = *side.document;

    double box[6] = {0, 0, 0, 0, 0, 0}, isoBox[6] = {0, 0, 0, 0, 0, 0};
    ModelBox(model, box, 1);
    if (x.layIso) {
        // The isometric box has to be measured inside that view's frame, so the frame is set
        // briefly and cancelled. The modified flag is put back before KernelRollback records it.
        const BOOL modified = model.IsModified();
        if (model.ExecuteCommand(ViewFrameText(ID_2D_VIEW_ISOMETRIC, side.view), 0, 0)) {
            ModelBox(model, isoBox, 0);
            model.ExecuteCommand("$cancel;", 0, 0);
        }
        model.SetModifiedFlag(modified);
    }
    const ViewSetLayout layout = PlanViewSet(box, isoBox);

    KernelRollback rollback(model);
    // Without hidden-line handling Prepare is skipped; Restore then does nothing, and the
    // destructor still puts back the modified flag.
    if (x.hideMode && !rollback.Prepare(1)) return nullptr;

    double ox = request.first.GetX(), oy = request.first.GetY(), scale = 1.0;
    const double TW = layout.columns[0] + layout.columns[1] + layout.columns[2] + layout.columns[3];
    const double TH = layout.rows[0] + layout.rows[1] + layout.rows[2];
    const double k = m_kernel.GetScale(), W = m_kernel.GetPaperWidth(), H = m_kernel.GetPaperHeight();
    if (x.size == 1 && TW > kTiny && TH > kTiny && k > kTiny) {
        // One ratio is found for the whole grid, gaps included, so the views share a scale.
        const double ratio = RatioOf(std::min(W * kViewFillRatio / TW, H * kViewFillRatio / TH));
        if (ratio > 0) {
            KeepOnPaper(m_kernel, ratio, TW, TH, ox, oy);
            scale = ratio;
        }
    } else if (x.size == 2 && TW > kTiny && TH > kTiny && k > kTiny) {
        const CornerRect rect = RectOf(request);
        const double ratio = RatioOf(std::min(rect.width / TW, rect.height / TH) / k);
        if (ratio > 0) {
            ox = rect.x + (rect.width - k * ratio * TW) * 0.5;
            oy = rect.y + (rect.height - k * ratio * TH) * 0.5;
            scale = ratio;
        }
    }

    auto* pResult = new CObList;
    // Column by column, bottom to top; the fourth column (the back view) last.
    std::vector<ViewCell> order = layout.views;
    std::stable_sort(order.begin(), order.end(), [](const ViewCell& a, const ViewCell& b) {
        return std::tie(a.column, a.row) < std::tie(b.column, b.row);
    });
    for (const ViewCell& v : order) {
        // Cell positions are added unscaled. ProjectViewAt later scales about (ox, oy), which
        // shrinks or grows the grid as a whole: with a total scale of 0.5, a column 100 from ox
        // ends up 50 from it.
        double left = ox, below = oy;
        for (int c = 0; c < v.column; ++c) left += layout.columns[c];
        for (int r = 0; r < v.row; ++r) below += layout.rows[r];
        // A view that cannot be made is left out and the others still follow.
        if (CObList* pView = ProjectViewAt(model, side.view, left + v.cellU, below + v.cellV, v.view, ox, oy, scale)) {
            while (!pView->IsEmpty()) pResult->AddTail(pView->RemoveHead());
            delete pView;
        }
    }
    rollback.Restore();
    return pResult;
}

// Projects one cell of the set. Once the frame command has succeeded, each way out issues the
// cancel command, so the next view does not start in this one's frame.
CObList* CDr2dDoc::ProjectViewAt(CModelerDoc& model, CModelerView* pView, double offsetX, double offsetY, int view,
                                 double centreX, double centreY, double scale)
{
    const ExchangeSettings& x = g_cDr2dObj.m_exchange;
    const CString frameText = ViewFrameText(view, pView);
    if (frameText.empty() || !model.ExecuteCommand(frameText, 0, 0)) return nullptr;
    std::unique_ptr<CDR2D_Layer> ownedLayer = NewViewLayer(m_kernel, view);
    CDR2D_Layer* pLayer = ownedLayer.get();
    if (!m_kernel.AddDrawLayer(pLayer, 0)) {
        model.ExecuteCommand("$cancel;", 0, 0);
        return nullptr;
    }
    ownedLayer.release();
    CDR2D_Layer* pPrevious = m_kernel.GetCurrentLayer();
    Geo2dMatrix matrix;
    bool scaled = false;
    if (x.size != 0) {
        int numerator = 0, denominator = 0;
        if (RatioOf(scale, &numerator, &denominator) > 0) {
            pLayer->m_nScaleNumerator = numerator;
            pLayer->m_nScaleDenominator = denominator;
            pLayer->m_bOwnScale = 1;
            m_kernel.SetCurrentLayer(pLayer);
            // The fixed point is the corner of the whole grid, not of this view, which keeps the
            // cells in proportion to each other.
            matrix = Geo2dScaleAbout(m_kernel.GetScale() * numerator / denominator, centreX, centreY);
            scaled = true;
        }
    }
    CDR2D_Group* pGroup = x.group ? AddViewGroup(m_kernel, pLayer) : nullptr;
    CObList extracted;
    auto extractor = MakeExtractor(pView, &extracted, pLayer, offsetX, offsetY);
    const tagViewPlane plane = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    extractor->ExtractOutline(plane);
    auto* pResult = new CObList;
    AddExtracted(m_kernel, extracted, scaled ? &matrix : nullptr, pGroup, *pResult);
    // Comes before the cancel below, because the dimensions are computed in the current frame.
    if (x.drawDimensions)
        AddOverallDimensions(model, view, offsetX, offsetY, scaled ? &matrix : nullptr, pGroup, *pResult);
    FinishViewGroup(pGroup, *pResult);
    // Gives the current layer back before the next view reads it.
    if (x.size != 0) m_kernel.SetCurrentLayer(pPrevious);
    model.ExecuteCommand("$cancel;", 0, 0);
    return pResult;
}
