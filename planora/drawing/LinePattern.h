// The dash engine: strokes lines, polylines, outlines and arcs with the line type's pattern,
// keeping the pattern's phase continuous along a whole entity, also when only a clipped piece of
// it is drawn. An entity is drawn as: begin, one or more draw calls, end. The engine's state is the
// library's own, one per process: one entity is drawn with a pattern at a time.
//
// Dash lengths: with pen mode 1 the pattern's sheet lengths in world units (continuous when any is
// under a pixel); with other pen modes fixed screen lengths: the first dash 16 pixels (types 1, 3,
// 4) or 32 (the others but 2), other dashes and every dash of type 2 3 pixels, gaps 3 times the
// width code (codes 1 and 2) or 9 pixels. Types without a usable pattern draw continuous, and so
// does a pattern with a length that is not a positive number. Continuous lines go out as two-point
// polylines, 100 to a poly-polyline call; dashes as a move and a line each.
#pragma once

#include "AfxTypes.h"

class CCADOption;
class CDC;
class CDPoint;
class CDPoints;
class CScreenEnvironment;

// Prepares the dash lengths and the phase for one line whose whole course (world points) is
// reference.
void BeginLinePattern(CDC& dc, BYTE type, BYTE widthCode, const CDPoints& reference, CCADOption& options);
// The same for an arc about centre whose pattern starts at startAngle.
void BeginArcLinePattern(CDC& dc, BYTE type, BYTE widthCode, const CDPoint& centre, double startAngle, double radius,
                         CCADOption& options);
// Draws the world points, the pattern's phase taken from where the first lies on the reference.
void DrawPatternPolyline(CDC& dc, const CDPoints& points, const CScreenEnvironment& screen);
// Draws a flattened arc given in screen coordinates (doubles), the phase counted from the start
// angle.
void DrawPatternArcPoints(CDC& dc, const CDPoints& points, const CScreenEnvironment& screen);
// Frees the lengths and clears the state.
void EndLinePattern();
