// The view-transform operations of a 2D view on its display list: the paper, the extents, the previous view,
// zooming in and out (about the cursor when the settings ask for it), scrolling, a window and a pan by two
// points, the layer-scale conversions and the label step of the rulers. Each operation that changes the view
// leaves the display list's transform rebuilt and the switchboard's current object's feedback redrawn; the view
// repaints. Each answers TRUE when it changed the view.
#pragma once

#include "AfxTypes.h"

class CDR2D_DisplayList;
class CDR2D_DisplayPoint;
class CDR2D_Kernel;
class CDr2dObj;

class CDr2dViewTransform {
public:
    CDr2dViewTransform(CDR2D_DisplayList& list, const CDR2D_Kernel* pKernel, CDr2dObj& settings)
        : m_list(list), m_pKernel(pKernel), m_settings(settings)
    {
    }

    // The paper at the drawing scale with a margin of 1 % on each side.
    BOOL ZoomToPaper();
    BOOL ZoomExtents();
    BOOL ZoomPrevious();
    // 37506 and 37510 zoom in by the first and second zoom factor, 37507 and 37511 out; pCursor is the drawing
    // point under the cursor when it lies in the view (kept in place when the settings zoom about the cursor).
    BOOL ZoomIn(UINT nId, const CDR2D_DisplayPoint* pCursor = nullptr);
    BOOL ZoomOut(UINT nId, const CDR2D_DisplayPoint* pCursor = nullptr);
    // The mouse wheel: the factor 1 + 0.1 x notches (delta / 120) x the wheel step, about the cursor when it is
    // in the view; bPush keeps the view in the history first (once for a burst of notches). A factor not above
    // the kit's tolerance (a fast spin back) changes nothing.
    BOOL ZoomByWheel(int nDelta, int nWheelStep, const CDR2D_DisplayPoint* pCursor, BOOL bPush);
    // 37512-37515 right, left, up and down by the visible size over the first scroll divisor, 37516-37519 by
    // the second.
    BOOL ScrollView(UINT nId);
    BOOL ZoomToRect(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b);
    BOOL PanByPoints(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b);

    // Lengths between the drawing and the current layer's own scale; a scale word that is 0 or negative counts
    // as the drawing's scale.
    void ScaleToLayer(double* pValue) const;
    void ScaleFromLayer(double* pValue) const;

    // The rulers' label step for the smaller visible extent e and the pitch m: the largest of 5, 2 and 1 times a
    // power of ten from 5e7 down that is below e / 4 (5e-9 after sixteen steps), at least m.
    static double RulerLabelStep(double e, double m);

private:
    BOOL Zoom(double factor, const CDR2D_DisplayPoint* pCursor);
    void KeepUnderCursor(double factor, const CDR2D_DisplayPoint* pCursor);
    BOOL Changed();
    // The current layer's scale over the drawing's: 1 without one or with a word that is not positive.
    double LayerRatio() const;

    CDR2D_DisplayList& m_list;
    const CDR2D_Kernel* m_pKernel;
    CDr2dObj& m_settings;
};
