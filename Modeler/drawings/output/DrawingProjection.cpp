/*
 * Runs a curve extractor on a view, as a section or an outline, into a bound list and keeps the
 * resulting 2D extent. Bind() has to supply the list before Project() runs, and GetExtent()
 * answers from the last Project(). Instances come from a factory that can be replaced at run time.
 */
#include "drawings/DrawingProjection.h"

#include "Collections.h"
#include "drawings/OverlayCurveExtractor.h"

namespace {

DrawingProjectionFactory g_factory = nullptr;

}  // namespace

void CDrawingProjection::Bind(CObList* pTarget, int bDatabase)
{
    m_pTarget = pTarget;
    m_bDatabase = bDatabase;
}

int CDrawingProjection::Project()
{
    // Cleared before the early return, so a run that yields no bounds can't leave the previous
    // extent readable.
    m_bExtentValid = 0;
    if (!m_pTarget) return 0;
    COverlayCurveExtractor extractor(m_pView);
    extractor.SetOutput(m_pTarget, m_bDatabase);
    extractor.m_nHiddenMode = m_nHiddenMode;
    extractor.m_nHiddenAttribute = m_nHiddenLine;
    extractor.m_nDivision = m_nDivisions;
    extractor.m_nLayer = m_nLayer;
    extractor.m_dOffsetX = m_dOffsetX;
    extractor.m_dOffsetY = m_dOffsetY;
    int result = 0;
    if (m_nMode == 2) {
        double plane[9];
        for (int i = 0; i < 9; ++i) plane[i] = m_placement[i];
        dbSurface cut {};
        cut.kind = 16;
        // data points at the local array, so plane has to outlive the ExtractSection() call.
        cut.data = plane;
        cut.orient = 1;
        result = extractor.ExtractSection(cut);
    } else {
        const tagViewPlane plane = {{m_placement[0], m_placement[1], m_placement[2]},
                                    {m_placement[3], m_placement[4], m_placement[5]},
                                    {m_placement[6], m_placement[7], m_placement[8]}};
        result = extractor.ExtractOutline(plane);
    }
    if (extractor.m_bBoundsValid) {
        // Elements 2 and 5 of the bounds are left out. Bounds of 5 and 25 with m_dOffsetX at 100
        // give 105 and 125 in m_extent[0] and m_extent[2].
        m_extent[0] = extractor.m_dBounds[0] + m_dOffsetX;
        m_extent[1] = extractor.m_dBounds[1] + m_dOffsetY;
        m_extent[2] = extractor.m_dBounds[3] + m_dOffsetX;
        m_extent[3] = extractor.m_dBounds[4] + m_dOffsetY;
        m_bExtentValid = 1;
    }
    return result;
}

int CDrawingProjection::GetExtent(double rect[4]) const
{
    if (!m_bExtentValid) return 0;
    for (int i = 0; i < 4; ++i) rect[i] = m_extent[i];
    return 1;
}

void SetDrawingProjectionFactory(DrawingProjectionFactory factory)
{
    g_factory = factory;
}

std::unique_ptr<CDrawingProjection> MakeDrawingProjection(CModelerView* pView)
{
    // With no factory set, a plain CDrawingProjection is made.
    return g_factory ? g_factory(pView) : std::make_unique<CDrawingProjection>(pView);
}
