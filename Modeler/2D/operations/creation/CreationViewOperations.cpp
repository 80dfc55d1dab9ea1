// The view's creations: one undo step named by the command around the document's creation, then what it made on
// the display list and painted.
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "Collections.h"
#include "CommandIds.h"
#include "ShowNewEntities.h"

// Takes over the list but not the primitives in it. A null list, as the document returns for a
// refused creation, gives 0.
int ShowNewEntities(CDr2dView& view, CObList* pList)
{
    if (!pList) return 0;
    int shown = 0;
    // GetNext returns the element and moves the position on, so the loop ends when the position
    // turns null. An object that is not a display primitive is passed over.
    for (POSITION position = pList->GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(pList->GetNext(position)))
            shown |= view.ShowAddedPrimitive(pPrim) ? 1 : 0;
    // Deleting a CObList frees its nodes, not the objects pointed to, so the primitives live on.
    delete pList;
    return shown;
}

// Only the rectangle command takes the two points as a diagonal; every other command id gets a
// line between them.
int CDr2dView::CreateLineOrRect(UINT nCommandId, const CDR2D_DisplayPointArray& points)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    pDoc->BeginOperation(nCommandId);
    int shown = 0;
    if (nCommandId == ID_2D_RECTANGLE)
        shown = ShowNewEntities(*this, pDoc->CreateRect(points));
    else
        shown = ShowAddedPrimitive(pDoc->CreateLine(points)) ? 1 : 0;
    pDoc->EndOperation();
    return shown;
}

// The angles are in radians, and equal ones give a full circle, which is how the document makes
// one.
int CDr2dView::CreateArc(UINT nCommandId, const CDR2D_DisplayPoint& centre, double radius, double startAngle,
                         double endAngle)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    pDoc->BeginOperation(nCommandId);
    CDR2D_DisplayPrim* pPrim = pDoc->CreateArc(centre, radius, startAngle, endAngle);
    pDoc->EndOperation();
    return ShowAddedPrimitive(pPrim) ? 1 : 0;
}

int CDr2dView::CreateCircle(UINT nCommandId, const CDR2D_DisplayPoint& centre, double radius)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    pDoc->BeginOperation(nCommandId);
    CDR2D_DisplayPrim* pPrim = pDoc->CreateCircle(centre, radius);
    pDoc->EndOperation();
    return ShowAddedPrimitive(pPrim) ? 1 : 0;
}

int CDr2dView::CreateCurve(UINT nCommandId, const CDR2D_DisplayPointArray& points)
{
    // One curve can come back as several entities, hence a list here and ShowNewEntities instead
    // of a single primitive.
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    pDoc->BeginOperation(nCommandId);
    CObList* pList = pDoc->CreateCurve(points);
    pDoc->EndOperation();
    return ShowNewEntities(*this, pList);
}

// Position, size, angle and characters come from the caller; pitch, vertical, bold, italic and
// font come from the shared text settings.
int CDr2dView::CreateText(UINT nCommandId, const CDR2D_DisplayPoint& position, double height, double width,
                          double angle, const CString& text)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    // Sizes are multiplied by the drawing scale before they are stored: height 3.5 at scale 2
    // becomes 7. Pitch is scaled with height and width so that the spacing keeps its proportion;
    // the angle is not scaled.
    const double scale = pDoc->GetKernel().GetScale();
    const TextSettings& settings = g_cDr2dObj.m_text;
    pDoc->BeginOperation(nCommandId);
    CDR2D_DisplayPrim* pPrim =
        pDoc->CreateText(position, height * scale, width * scale, settings.pitch * scale, angle, settings.vertical,
                         settings.bold, settings.italic, text, settings.font);
    pDoc->EndOperation();
    return ShowAddedPrimitive(pPrim) ? 1 : 0;
}

int CDr2dView::CreateEllipse(UINT nCommandId, const CDR2D_DisplayPoint& centre, double rotation, double axisA,
                             double axisB, double startAngle, double endAngle)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return 0;
    pDoc->BeginOperation(nCommandId);
    // The command id goes to the document too, since it decides there between a whole ellipse and
    // an elliptic arc.
    CDR2D_DisplayPrim* pPrim = pDoc->CreateEllipse(nCommandId, centre, rotation, axisA, axisB, startAngle, endAngle);
    pDoc->EndOperation();
    return ShowAddedPrimitive(pPrim) ? 1 : 0;
}
