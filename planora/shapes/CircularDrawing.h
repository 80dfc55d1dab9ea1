// The drawing steps circles and arcs share: their box on the device, the pieces of them that the
// view leaves visible drawn as device arcs, as polylines or with the line type's dashes.
#pragma once

#include "AfxTypes.h"
#include "DPoint.h"

class CCADOption;
class CDArc;
class CDArcs;
class CDC;
class CScreenEnvironment;

struct CircleOnScreen {
    CDPoint centre;
    double radius = 0;
    double pixelRadius = 0;   // the radius in whole pixels
    CRect box;                // the device box of Ellipse and Arc
    bool oddBox = false;      // the box's left and right edges add up to an odd number
};
CircleOnScreen OnScreen(const CDPoint& centre, double radius, const CScreenEnvironment& screen);

// Moves the device points of an arc's start and end one pixel along the circle where they lie at a
// quarter point, as the device's arcs need for a box of odd width.
void NudgeQuadrantPoints(const CDArc& arc, CPoint& start, CPoint& end);
// A piece whose ends fall on one device pixel and that turns less than half a turn: too short to
// draw. A piece whose ends are one point is the whole circle and is drawn.
bool TooShortToDraw(const CDArc& piece, const CPoint& start, const CPoint& end);
// Each piece as a polyline of at most one point per 1/m of a turn (m from the pixel radius).
void DrawPiecePolylines(CDC& dc, const CircleOnScreen& circle, const CDArcs& pieces, const CScreenEnvironment& screen);
// Each piece dashed by the line type, the dashes laid from startAngle.
void DrawPatternPieces(CDC& dc, CCADOption& options, const CircleOnScreen& circle, const CDArcs& pieces,
                       BYTE lineType, BYTE widthCode, double startAngle);
// The direction of p from the centre in [0, 2 pi).
double AngleFromCentre(const CDPoint& centre, const CDPoint& p);
