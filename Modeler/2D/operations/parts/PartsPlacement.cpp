// Placing the entities of a 2D part into a drawing: scaled and turned about the part's reference point, put
// at a point of the drawing, on layers of the same numbers.
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dView.h"

#include <cmath>

namespace {

constexpr double kSmallestScale = 1e-6;
// Relative to the larger value: 1000 and 1000.0000005 count as equal, since 5e-7 is below 1000 *
// 1e-9 = 1e-6.
constexpr double kSameScale = 1e-9;

double LayerFactor(const CDR2D_Layer& layer)
{
    return layer.m_nScaleNumerator != 0 ? double(layer.m_nScaleDenominator) / double(layer.m_nScaleNumerator) : 1.0;
}

bool Differ(double a, double b)
{
    return std::fabs(a - b) > kSameScale * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

// Works out the final scale from three factors, copies the entity onto the drawing's layer, and
// turns, scales and moves the copy. The kernel receives the copy; the part's entity ends as it
// began.
CDR2D_Entity* CDr2dDoc::PlaceEntity(CDR2D_Entity* pEntity, double dPartScale, double dScale, double dAngle,
                                    const Geo2dPoint& reference, const Geo2dPoint& placement,
                                    CDR2D_DisplayList* pList)
{
    CDR2D_Layer* pPartLayer = pEntity->GetLayer();
    CDR2D_Layer* pLayer = nullptr;
    if (pPartLayer) {
        pLayer = m_kernel.SerchLayer(pPartLayer->GetNumber());
        const double layerFactor = LayerFactor(*pPartLayer);
        // With part scale 1 and part layer factor 0.5, a scale of 1 becomes 0.5. If the drawing is
        // at 1 and its layer also at 0.5, the second correction gives 1 * 0.5 / 0.5 = 1 again.
        if (Differ(dPartScale, layerFactor) && dPartScale != 0) dScale = layerFactor * dScale / dPartScale;
        if (!pLayer) {
            pLayer = new CDR2D_Layer();
            pLayer->CopyFrom(*pPartLayer);
            pLayer->SetName("");
            m_kernel.AddDrawLayer(pLayer, 0);
            for (POSITION position = GetFirstViewPosition(); position;)
                if (auto* pPane = dynamic_cast<CDr2dLayerView*>(GetNextView(position))) pPane->RefreshLayers();
        }
    } else {
        pLayer = m_kernel.GetCurrentLayer();
    }
    if (pLayer && Differ(m_kernel.GetScale(), LayerFactor(*pLayer)))
        dScale = m_kernel.GetScale() * dScale / LayerFactor(*pLayer);

    // The part keeps its layer: the copy is made while the entity stands on the drawing's layer.
    pEntity->SetLayer(pLayer);
    CDR2D_Entity* pCopy = pEntity->DeepCopy();
    // Put back before the null test, so a failed copy also leaves the part on its own layer.
    pEntity->SetLayer(pPartLayer);
    if (!pCopy) return nullptr;

    const Geo2dPoint base = {reference.x, reference.y, 0.0};
    const Geo2dVector offset = {placement.x - reference.x, placement.y - reference.y, 0.0};
    const Geo2dVector axis = {0.0, 0.0, 1.0};
    if (pCopy->GetType() == DR2D_TYPE_GROUP)
        for (CDR2D_Entity* pChild : static_cast<CDR2D_Group*>(pCopy)->GetChildren()) pChild->SetLayer(pLayer);
    else
        pCopy->SetOwnerGroup(nullptr);
    // Turning and scaling both leave the reference point fixed, so the move carries it exactly to
    // the placement. Reference (10, 0), placement (50, 20), quarter turn, scale 2: (12, 0) goes to
    // (10, 2), (10, 4), then (50, 24).
    pCopy->Rotate(&base, &axis, dAngle);
    pCopy->Transform(Geo2dScaleAbout(dScale, base.x, base.y));
    pCopy->Move(&offset);
    pCopy->AddToKernel(&m_kernel, 0);
    if (pList) pCopy->AddToDisplayList(pList);
    return pCopy;
}

int CDr2dView::PlaceParts(UINT nCommandId, const CDR2D_EntityList& groups, const CDR2D_EntityList& others,
                          double dPartScale, double dScale, double dAngle, const Geo2dPoint& reference,
                          const Geo2dPoint& placement)
{
    // Zero and negative scales stop here too, before an undo step is opened.
    if (dScale < kSmallestScale) return 0;
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    pDoc->BeginOperation(nCommandId);
    for (const CDR2D_EntityList* pList : {&groups, &others})
        for (CDR2D_Entity* pEntity : *pList) {
            CDR2D_Entity* pPlaced =
                pDoc->PlaceEntity(pEntity, dPartScale, dScale, dAngle, reference, placement, &m_displayList);
            if (!pPlaced) {
                // The step must be closed on this early way out as well.
                pDoc->EndOperation();
                return 0;
            }
            // Without a window the entities are still placed, only not painted.
            if (GetSafeHwnd()) ShowAddedEntity(pPlaced);
        }
    pDoc->EndOperation();
    return 1;
}
