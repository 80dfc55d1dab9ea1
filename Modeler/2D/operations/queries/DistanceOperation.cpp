// The view's operations that only show: the distance between two points and the data of one entity.
#include "2D/CDr2dView.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Layer.h"
#include "CDlg2DDistance.h"
#include "CDlg2DEntityInfo.h"
#include "2D/CDr2dDoc.h"
#include "CommandIds.h"

#include <cmath>

BOOL CDr2dView::ShowDistance(const CDR2D_DisplayPoint points[2])
{
    const Geo2dPoint first {points[0].GetX(), points[0].GetY(), 0.0};
    const Geo2dPoint second {points[1].GetX(), points[1].GetY(), 0.0};
    CDlg2DDistance dialog(this);
    dialog.DoModalWith(ID_2D_DISTANCE, first, second);
    return TRUE;
}

BOOL CDr2dView::ListEntity(CDR2D_DisplayPrim* pPrim)
{
    const CDR2D_Entity* pEntity = pPrim ? pPrim->GetEntity() : nullptr;
    const UINT nTemplate = pEntity ? CDlg2DEntityInfo::TemplateOf(*pEntity) : 0;
    if (nTemplate == 0) return TRUE;
    CDr2dDoc* pDoc = GetDocument();
    const double drawingScale = pDoc ? pDoc->GetKernel().GetScale() : 1.0;
    int scaleDiffers = 0;
    double ratio = 1.0;
    // A layer's factor as the drawing's (denominator over numerator); a scale word of 0 or below counts as the
    // drawing's.
    const CDR2D_Layer* pLayer = pEntity->GetLayer();
    if (pLayer && pLayer->m_nScaleNumerator > 0 && pLayer->m_nScaleDenominator > 0 && drawingScale > 0.0) {
        const double layerScale = double(pLayer->m_nScaleDenominator) / double(pLayer->m_nScaleNumerator);
        if (std::fabs(layerScale - drawingScale) > 1e-6) {
            scaleDiffers = 1;
            ratio = layerScale / drawingScale;
        }
    }
    CDlg2DEntityInfo dialog(this, nTemplate, pEntity);
    dialog.SetScales(drawingScale, scaleDiffers, ratio);
    dialog.DoModal();
    return TRUE;
}
