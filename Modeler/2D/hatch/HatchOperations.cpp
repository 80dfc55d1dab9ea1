/*
 * Runs a hatch of the document between BeginOperation and EndOperation, after bringing its lengths
 * to drawing units. A null list from the document is passed on, and the operation is still closed.
 */
#include "HatchOperations.h"

#include "2D/CDr2dDoc.h"
#include "HatchPresets.h"

CObList* LineHatchOperation(CDr2dDoc& doc, UINT nCommandId, const CDR2D_DisplayPointArray& boundary, double a,
                            double b, double c, int kind, int penType)
{
    const double scale = doc.GetKernel().GetScale();
    doc.BeginOperation(nCommandId);
    // Only the lengths a and b are scaled; c is an angle.
    CObList* pList = doc.AddLineHatch(boundary, a * scale, b * scale, c, kind, penType);
    doc.EndOperation();
    return pList;
}

CObList* PatternHatchOperation(CDr2dDoc& doc, UINT nCommandId, const CDR2D_DisplayPointArray& boundary, int index,
                               double size)
{
    // With size 3 at scale 50, s is 150, so an entry with a = 1 gets a spacing of 150.
    const double s = size * doc.GetKernel().GetScale();
    doc.BeginOperation(nCommandId);
    CObList* pList = nullptr;
    if (const HatchPreset* pPreset = FindHatchPreset(index)) {
        pList = pPreset->stonePattern >= 0
                    ? doc.AddBishanHatch(boundary, pPreset->stonePattern, pPreset->a * s, pPreset->b * s)
                    : doc.AddLineHatch(boundary, pPreset->a * s, pPreset->b * s, pPreset->c, pPreset->kind,
                                       pPreset->penType);
    }
    doc.EndOperation();
    return pList;
}
