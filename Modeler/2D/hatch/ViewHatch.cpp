// The view's hatches: the hatch operation's step, then what it made on the display list and painted.
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "HatchOperations.h"
#include "ShowNewEntities.h"

int CDr2dView::AddLineHatch(UINT nCommandId, const CDR2D_DisplayPointArray& boundary, double a, double b, double c,
                            int kind, int penType)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    return ShowNewEntities(*this, LineHatchOperation(*pDoc, nCommandId, boundary, a, b, c, kind, penType));
}

int CDr2dView::AddPatternHatch(UINT nCommandId, const CDR2D_DisplayPointArray& boundary, int index, double size)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    return ShowNewEntities(*this, PatternHatchOperation(*pDoc, nCommandId, boundary, index, size));
}
