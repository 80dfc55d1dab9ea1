// Circles and arcs drawn on a device as polylines flattened in screen space, patterned through the
// dash engine when asked.
#pragma once

#include "AfxTypes.h"

class CDC;
class CDPoint;
class CScreenEnvironment;

// 1 when drawn; a circle of a screen radius of a million pixels or more is not.
int DrawCircleCurve(CDC& dc, const CDPoint& centre, double radius, const CScreenEnvironment& screen, int spare,
                    BYTE patterned);
// The arc by increasing screen angle from start to end (a whole circle when they are the same
// point); 1 when drawn.
int DrawArcCurve(CDC& dc, const CDPoint& centre, const CDPoint& end, const CDPoint& start, double radius,
                 const CScreenEnvironment& screen, int spare, BYTE patterned);
