// CSite: the site frame, frame 1 of every model. Besides being a work frame (building, axes, picking,
// deletion) it carries the grave site read from the frame's kernel attributes: its width "F_S_W" and
// depth "F_S_D" (millimetres) and an optional outline "F_S_N"/"F_S_P" of points in the x-y plane. It
// draws the site as a rectangle with its centre lines, or as the closed outline when there is one, and
// offers the rectangle's corners, edge midpoints and centre (or the outline points) for snapping.
#pragma once

#include "Lib/Frame.h"

#include <vector>

class CSite : public CFrame {
    DECLARE_SERIAL(CSite)
public:
    CSite();

    // Width, depth, then the outline count and its points; the frame part is not stored and the
    // grid points are not recomputed on reading.
    void Serialize(CArchive& ar) override;

    // Axes as a frame, then the site, unless the target or select bit is set.
    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    // The site with the part nearest the point (current-frame coordinates) in the state colour.
    void DrawStateAtPoint(CDisplayTables* displayList, CGLViewport* view, const CCoord& point, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    // The frame, then the site attributes; unchanged where an attribute is missing or of the wrong size.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;

    // The site point nearest the point, both in current-frame coordinates; the current frame's origin
    // when no point lies nearer than width + depth.
    CCoord GetNearestSitePoint(CCoord point) const;
    // The nearest site point as a vector of the current frame; point becomes the current frame's
    // origin, so that point + vector is the site point.
    CCoord GetNearestSiteDirection(CCoord& point) const;
    CCoord SnapPoint(const CCoord& point) const { return GetNearestSitePoint(point); }
    CCoord GetPointVector(CCoord& point) const { return GetNearestSiteDirection(point); }

    // Index of the grid point (no outline) or outline point nearest the point, the first of equal
    // ones; -1 when none lies nearer than width + depth.
    int NearestIndex(const CCoord& point) const;

    const std::vector<CCoord>& Outline() const { return outline; }

    double width = 0;
    double depth = 0;
    // Index 3 × row + column: corners 0, 2, 6, 8; edge midpoints 1 (bottom), 3 (left), 5 (right),
    // 7 (top); centre 4.
    CCoord gridPoints[9];

private:
    void ReadSiteAttributes();
    // "F_S_P" as the outline when it holds exactly count points; else the outline stays.
    void ReadOutline(int count);
    void ComputeGridPoints();
    // Nothing without a site to show or while the view renders into an image.
    bool CanDrawSite(const CGLViewport* view) const;
    // The rectangle or outline in the frame colour with the flags' state colours; highlight >= 0
    // draws that part in the state colour and the rest plain. The underlay too unless the axes drew it.
    void DrawSite(CDisplayTables* displayList, CGLViewport* view, int flags, int highlight, bool withUnderlay);

    std::vector<CCoord> outline;
};
