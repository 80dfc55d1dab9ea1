// Guide lines: endless lines (segments reaching the square of ±1e10 about the origin) and full circles on the
// drawing's current guide layer, in the guide pen of the settings. The document operations add them to the
// store in the open undo step and to the display list, and answer a new list of their primitives (null when
// nothing could be made: no current guide layer, too few or coinciding points, a count below 2, more lines
// than kMostGuideLines). The view operations make each call one undo step and paint what was made.
#pragma once

#include "AfxTypes.h"
#include "2D/Geo2dTypes.h"

#include <vector>

class CDR2D_DisplayList;
class CDR2D_DisplayPoint;
class CDr2dDoc;
class CDr2dView;
class CObList;

constexpr int kMostGuideLines = 10000;

// The shown area of a display list: left, bottom, right, top.
struct GuideArea {
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;
};
GuideArea ShownArea(const CDR2D_DisplayList& list);

// 37533 horizontal, 37534 vertical, 37535 both through the point.
CObList* AddGuideAxisLines(CDr2dDoc& doc, UINT nId, const Geo2dPoint& point, CDR2D_DisplayList* pList);
// 37536 and 37539 the line through the two points, 37537 their perpendicular bisector.
CObList* AddGuideLineThrough(CDr2dDoc& doc, UINT nId, const std::vector<Geo2dPoint>& points, CDR2D_DisplayList* pList);
// 37540 horizontal, 37541 vertical, 37542 both families at the pitch (the second point, relative to the first)
// across the shown area, lines through multiples of the pitch from the base only where they are shown.
CObList* AddGuidePitchLines(CDr2dDoc& doc, UINT nId, const std::vector<Geo2dPoint>& points, CDR2D_DisplayList* pList);
// How many lines the pitch makes across the area.
long long GuidePitchLineCount(UINT nId, const Geo2dPoint& base, const Geo2dPoint& pitch, const GuideArea& area);
// 37543: lines parallel to the one through the first two points, stepping by the third (a vector), across the
// shown area.
CObList* AddGuideParallels(CDr2dDoc& doc, const std::vector<Geo2dPoint>& points, CDR2D_DisplayList* pList);
// How many parallels the step makes across the area; -1 when the points give none.
long long GuideParallelCount(const std::vector<Geo2dPoint>& points, const GuideArea& area);
// 37544: the count - 1 lines across the segment at its equal divisions.
CObList* AddGuideDivisions(CDr2dDoc& doc, const std::vector<Geo2dPoint>& points, int nCount, CDR2D_DisplayList* pList);
// 37538 and 37546: a full circle.
CObList* AddGuideCircle(CDr2dDoc& doc, const Geo2dPoint& centre, double radius, CDR2D_DisplayList* pList);
// 37545: the count - 1 lines through the centre dividing the sweep from the start angle to the end angle (a
// sweep of 0 a full turn).
CObList* AddGuideRays(CDr2dDoc& doc, const Geo2dPoint& centre, double startAngle, double endAngle, int nCount,
                      CDR2D_DisplayList* pList);

// The view operations, each one undo step named by the id; 1 when something was made.
int GuideLinesOperation(CDr2dView& view, UINT nId, const std::vector<CDR2D_DisplayPoint>& points, int nCount);
int GuideCircleOperation(CDr2dView& view, UINT nId, const CDR2D_DisplayPoint& centre, double radius);
int GuideRaysOperation(CDr2dView& view, UINT nId, const CDR2D_DisplayPoint& centre, double startAngle,
                       double endAngle, int nCount);
// The guide entities of the primitives leave the drawing in one undo step and are painted out; 1 when any did.
int EraseGuidesOperation(CDr2dView& view, UINT nId, const CObList& prims);
// The view's grid and rulers measured from the point from now on; no undo step.
int SetGridOrigin(CDr2dView& view, const CDR2D_DisplayPoint& point);
