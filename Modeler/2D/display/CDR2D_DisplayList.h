// CDR2D_DisplayList: the display list of one 2D view. It holds each primitive once and refers to it (the
// entity owns it, so an entity may show in the lists of several views), and it maps drawing units to the view's pixels through its
// drawing-to-screen matrix (the kit's row-vector layout: x' = x·m0 + y·m4 + m12, y' = x·m1 + y·m5 + m13), whose
// first element is the zoom (pixels per drawing unit); the view sets it from its visible area.
#pragma once

#include "AfxTypes.h"
#include "Geo2dTypes.h"
#include "Object.h"

#include <vector>

class CDR2D_DisplayPoint;
class CDR2D_DisplayPrim;
class CDR2D_Layer;

class CDR2D_DisplayList : public CObject {
    DECLARE_DYNAMIC(CDR2D_DisplayList)

public:
    CDR2D_DisplayList() = default;

    // Appends the primitive unless it is listed; nonzero when it is in the list afterwards.
    int AddPrim(CDR2D_DisplayPrim* pPrim);
    // Takes the primitive out; 0 when it was not listed.
    int RemovePrim(CDR2D_DisplayPrim* pPrim);
    int HasPrim(const CDR2D_DisplayPrim* pPrim) const;
    // Rebuilds every primitive whose entity lies on the layer, every primitive when the layer is null.
    void RebuildLayer(const CDR2D_Layer* pLayer);
    const std::vector<CDR2D_DisplayPrim*>& GetPrims() const { return m_prims; }

    // The drawing-to-screen matrix; the identity at first.
    const Geo2dMatrix& GetScreenMatrix() const { return m_screenMatrix; }
    void SetScreenMatrix(const Geo2dMatrix& matrix) { m_screenMatrix = matrix; }
    // View pixels per drawing unit: the matrix's first element, or its second when the first is below 1e-6
    // (the view turned by a quarter turn for printing).
    double GetZoom() const;
    // The point in view pixels, each coordinate truncated toward zero and kept within ±2^29, which
    // leaves room for the one-pixel step of a point and for the width of a dot's box.
    POINT WorldToScreen(const CDR2D_DisplayPoint& point) const;
    // Set while a printout is drawn turned by a quarter turn.
    int IsQuarterTurn() const { return m_bQuarterTurn; }
    void SetQuarterTurn(int bQuarterTurn) { m_bQuarterTurn = bQuarterTurn; }

private:
    std::vector<CDR2D_DisplayPrim*> m_prims;
    Geo2dMatrix m_screenMatrix;
    int m_bQuarterTurn = 0;
};
