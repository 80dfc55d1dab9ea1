// Drawing steps the entity classes share.
#pragma once

#include "AfxTypes.h"

#include <vector>

class CCADOption;
class CDC;
class CDPoint;
class CDPoints;
class CDRect;
class CScreenEnvironment;

// The device point of a world point, each coordinate kept within 2^28 pixels of the device's
// origin: far off stays far off, and sums of a few such coordinates do not overflow.
CPoint BoundedScreenPoint(const CScreenEnvironment& screen, const CDPoint& point);
// The segment's two ends as a point list.
CDPoints PointsOf(const CDRect& segment);
// The world points on the screen.
std::vector<POINT> ScreenPoints(const CDPoints& points, const CScreenEnvironment& screen);
// A polyline through the world points.
void DrawScreenPolyline(CDC& dc, const CDPoints& points, const CScreenEnvironment& screen);
// Draws the chain's segments from point k to point k + 1, each cut to the view: with a move and a
// line for line type 0 (or in pen mode 2, whose pens lay their own dashes, unless
// devicePensDash is false), else dashed by the dash engine along the whole chain. Segments of
// zero length are passed over when asked. 1 when any segment was visible.
int DrawChainSegments(CDC& dc, CCADOption& options, const CDPoints& chain, BYTE lineType, BYTE widthCode,
                      bool skipZeroLength, bool devicePensDash = true);
