// The projection service of the drawing export: over a 3D view, bound to an overlay element list, it projects the
// kernel's current body along the current frame's z axis with hidden-line processing (or, in mode 2, takes its
// section by the frame's plane) into overlay primitives on the layer, moved by the offset, and reports their
// extent.
#pragma once

#include <memory>

class CModelerView;
class CObList;

class CDrawingProjection {
public:
    explicit CDrawingProjection(CModelerView* pView) : m_pView(pView) {}
    virtual ~CDrawingProjection() = default;

    // The list the primitives go to; bDatabase: numbered into a C2DDataBase, else appended.
    void Bind(CObList* pTarget, int bDatabase);
    // 1 when it ran; what it made is added to the bound list.
    virtual int Project();
    // Minimum x, minimum y, maximum x, maximum y of what the last run made; 0 when it made nothing.
    int GetExtent(double rect[4]) const;

    int m_nMode = 0;
    int m_nHiddenMode = 0;
    int m_nHiddenLine = 2;
    int m_nDivisions = 8;
    int m_nLayer = 0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    double m_placement[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};

protected:
    CModelerView* m_pView;
    CObList* m_pTarget = nullptr;
    int m_bDatabase = 0;
    int m_bExtentValid = 0;
    double m_extent[4] = {0, 0, 0, 0};
};

// The service the export makes over a view; a test may put its own in place (null: the real one again).
using DrawingProjectionFactory = std::unique_ptr<CDrawingProjection> (*)(CModelerView* pView);
void SetDrawingProjectionFactory(DrawingProjectionFactory factory);
std::unique_ptr<CDrawingProjection> MakeDrawingProjection(CModelerView* pView);
