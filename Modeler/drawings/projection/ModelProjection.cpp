// The 2D document's projections of the linked 3D model into a new layer: one view, or the section with the
// current work frame's xy plane.
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "DrawingCurveExtractor.h"
#include "2D/Geo2d.h"
#include "drawings/PresentationDrawing.h"
#include "drawings/ViewProjection.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 1e-6;

// Where a view of the box lands: the extractor's offsets and, in a fit mode, the matrix that scales it about its
// lower-left corner. Fitting gives the layer its own scale and makes it current.
struct Placement {
    double offsetX = 0, offsetY = 0;
    bool scaled = false;
    Geo2dMatrix matrix;
};

// Mode 1 fits the box to the paper and mode 2 fits it into the picked rectangle. Any other mode, a
// flat box or a failed ratio puts the lower-left corner at the first point, unscaled. Mode 2 with
// kernel scale 1, a 100 x 50 box and a 200 x 200 rectangle at (10, 10): s = min(2, 4) = 2, and if
// the ratio is 2 the corner goes to x = 10, y = 10 + (200 - 100) / 2 = 60.
Placement PlaceView(CDR2D_Kernel& kernel, CDR2D_Layer& layer, const tagViewRequest& request, const double box[6],
                    int fitMode)
{
    Placement place;
    double x = request.first.GetX(), y = request.first.GetY();
    const double w = box[3] - box[0], h = box[4] - box[1];
    const double k = kernel.GetScale();
    const double W = kernel.GetPaperWidth(), H = kernel.GetPaperHeight();
    // Guards the divisions by w, h and k below.
    const bool extent = w > kTiny && h > kTiny && k > kTiny;
    double q = 0;
    // Returns the ratio that the layer really stores, so the geometry is scaled by the same value.
    // A result of 0 leaves both the layer and the kernel untouched.
    auto ownScale = [&](double s) {
        int numerator = 0, denominator = 0;
        const double ratio = RatioOf(s, &numerator, &denominator);
        if (ratio <= 0) return 0.0;
        layer.m_nScaleNumerator = numerator;
        layer.m_nScaleDenominator = denominator;
        layer.m_bOwnScale = 1;
        kernel.SetCurrentLayer(&layer);
        return ratio;
    };
    if (fitMode == 1 && extent && W > kTiny && H > kTiny) {
        const double ratio = ownScale(std::min(W * kViewFillRatio / w, H * kViewFillRatio / h));
        if (ratio > 0) {
            q = k * ratio;
            KeepOnPaper(kernel, ratio, w, h, x, y);
        }
    } else if (fitMode == 2 && extent) {
        const CornerRect rect = RectOf(request);
        const double s = std::min(rect.width / w, rect.height / h);
        // Rectangle sizes already include the kernel scale k, so k is divided out to get the
        // layer's ratio. A rectangle without width or height gives s = 0 and falls back to
        // unscaled placement.
        const double ratio = s > kTiny ? ownScale(s / k) : 0.0;
        if (ratio > 0) {
            q = ratio * k;
            x = rect.x + (rect.width - q * w) * 0.5;
            y = rect.y + (rect.height - q * h) * 0.5;
        }
    }
    if (q > 0) {
        place.scaled = true;
        place.matrix = Geo2dScaleAbout(q, x, y);
    }
    // The extractor's shift comes before the matrix. It brings the box corner to (x, y), the fixed
    // point of the scaling, so the corner stays there.
    place.offsetX = x - box[0];
    place.offsetY = y - box[1];
    return place;
}

const tagViewPlane kViewPlane = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};

}  // namespace

// The caller owns the returned list of display primitives; null means nothing was projected. Each
// exit after a successful Prepare calls Restore, because the KernelRollback destructor puts back
// no more than the modified flag.
CObList* CDr2dDoc::ProjectModelView(tagViewRequest request)
{
    if (g_cDr2dObj.m_nPresentationView == 1 || g_cDr2dObj.m_nPresentationView == 2)
        return ProjectPresentationView(*this, request);
    const ModelSide side = FindModelSide(m_pModelerDoc);
    if (!side.view) return nullptr;
    const ExchangeSettings& x = g_cDr2dObj.m_exchange;
    KernelRollback rollback(*side.document);
    if (!rollback.Prepare(x.hideMode)) return nullptr;
    const CString frameText = ViewFrameText(request.view, side.view);
    // Ids without a frame of their own, such as the section, give an empty text and end here.
    if (frameText.empty() || !DocumentFace(side.document)->ExecuteCommand(frameText, 0, 0)) {
        rollback.Restore();
        return nullptr;
    }
    std::unique_ptr<CDR2D_Layer> ownedLayer = NewViewLayer(m_kernel, request.view);
    CDR2D_Layer* pLayer = ownedLayer.get();
    if (!m_kernel.AddDrawLayer(pLayer, 0)) {
        rollback.Restore();
        return nullptr;
    }
    // The kernel has accepted the layer, so the unique_ptr lets go; pLayer stays valid for the
    // steps below.
    ownedLayer.release();

    // Read before PlaceView, which may make the new layer current.
    CDR2D_Layer* pPrevious = m_kernel.GetCurrentLayer();
    double box[6] = {0, 0, 0, 0, 0, 0};
    ModelBox(*side.document, box);
    const Placement place = PlaceView(m_kernel, *pLayer, request, box, x.size);
    CDR2D_Group* pGroup = x.group ? AddViewGroup(m_kernel, pLayer) : nullptr;

    CObList extracted;
    auto extractor = MakeExtractor(side.view, &extracted, pLayer, place.offsetX, place.offsetY);
    extractor->ExtractOutline(kViewPlane);
    auto* pResult = new CObList;
    AddExtracted(m_kernel, extracted, place.scaled ? &place.matrix : nullptr, pGroup, *pResult);
    // Must run while the view's frame is still current, since AddOverallDimensions takes its
    // transform from the current frame. It gets the same offsets and matrix as the curves, so both
    // line up.
    if (x.drawDimensions)
        AddOverallDimensions(*side.document, request.view, place.offsetX, place.offsetY,
                             place.scaled ? &place.matrix : nullptr, pGroup, *pResult);
    FinishViewGroup(pGroup, *pResult);
    if (x.size != 0) m_kernel.SetCurrentLayer(pPrevious);
    rollback.Restore();
    return pResult;
}

// Unlike ProjectModelView this sets no view frame and prepares no rollback: the cut uses the work
// frame as it stands, and no overall dimensions are added.
CObList* CDr2dDoc::ProjectSectionView(tagViewRequest request)
{
    const ModelSide side = FindModelSide(m_pModelerDoc);
    if (!side.view) return nullptr;
    const ExchangeSettings& x = g_cDr2dObj.m_exchange;
    std::unique_ptr<CDR2D_Layer> ownedLayer = NewViewLayer(m_kernel, ID_2D_VIEW_SECTION);
    CDR2D_Layer* pLayer = ownedLayer.get();
    if (!m_kernel.AddDrawLayer(pLayer, 0)) return nullptr;
    ownedLayer.release();

    double box[6] = {0, 0, 0, 0, 0, 0};
    ModelBox(*side.document, box);
    const Placement place = PlaceView(m_kernel, *pLayer, request, box, x.size);
    CDR2D_Group* pGroup = x.group ? AddViewGroup(m_kernel, pLayer) : nullptr;

    CObList extracted;
    auto extractor = MakeExtractor(side.view, &extracted, pLayer, place.offsetX, place.offsetY);
    // Zero point, z direction and x direction, the same nine numbers as kViewPlane. The surface
    // points into this local array, so the array has to live until ExtractSection returns.
    double plane[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
    dbSurface cut {};
    cut.kind = 16;
    cut.data = plane;
    cut.orient = 1;
    extractor->ExtractSection(cut);
    auto* pResult = new CObList;
    AddExtracted(m_kernel, extracted, place.scaled ? &place.matrix : nullptr, pGroup, *pResult);
    FinishViewGroup(pGroup, *pResult);
    return pResult;
}
