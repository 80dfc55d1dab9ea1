// The kit's edits of faces, edges and vertices: moves, divisions and kind conversions; and plane sections of bodies
// and faces.
//
// Every edit works in the current model, renumbers through the algorithm's history (changed faces, edges and
// vertices keep their numbers, new ones take numbers above every existing one), checks its result, and on failure
// raises a level-2 error and leaves the model as it was. Geometry crossing the interface is in the coordinates of
// the current mode.
#pragma once

#include "KitGeometry.h"
#include "KitModel.h"

extern "C" {

// ---- Moves ---------------------------------------------------------------------------------------------------------

// Moves the vertex by v; its edges follow, straight, and the faces round it are rebuilt.
void prTv(int body, int vertex, double v[3]);

// ---- Divisions -----------------------------------------------------------------------------------------------------

// Divides the face by a cut from vertex v1 to vertex v2 of its boundary. 2615 one vertex, 2616 a vertex off the
// boundary, 2617 no cut across the face.
void gmDivFace2Vert(int body, int face, int v1, int v2);
// Divides the edge into n equal pieces (n >= 1; 1 leaves it whole).
void gmDivEdge(int body, int edge, int n);
// Divides the edge at parameter t of (0, 1) from its start vertex; *v gets the new vertex. 2599 when t lies on an
// end.
void moMakeVertex(int body, int edge, double t, int* v);

// ---- Kind conversions ------------------------------------------------------------------------------------------------
// Exact forms only: 3196 (curves) and 3212 (surfaces) when the shape has no form of that kind; 2005 for an edge or
// face of another present kind. *flag and *status get 1 when done.

// A straight edge to kind 48, 64, 80 or 96; an arc to 64 or 96.
void moConvLine(int body, int edge, int kind, int* flag);
void moConvArc(int body, int edge, int kind, int* flag);
// A plane face to 80, 96, 176 or 192; a sphere, cylinder or cone face to 96 or 192.
void moConvPlane(int body, int loop, int kind, int* flag);
void moConvQuad(int body, int loop, int kind, int* flag);
// A free-form edge that is straight becomes a line, one on a circle an arc; a free-form face that is flat a plane.
void moAddLine(int body, int edge, int* status);
void moAddArc(int body, int edge, int* status);
void moAddPlane(int body, int loop, int* status);

// ---- Plane sections ------------------------------------------------------------------------------------------------
// cut is a surface record of kind 16 (2005 for another kind). chains (a CurveTable) gets one group per connected
// chain of the section, its pieces in chain order; points (a dbPointList) the points where the plane only touches.
// Either may be null; zero is a kit word. Freed with moFreeJCurve and moFreeJPoint.

void moIntBody(int body, dbSurface* cut, void* points, void* chains, int zero);
void moIntFace(int body, int loop, dbSurface* cut, void* points, void* chains, int zero);
void moFreeJCurve(void* chains);
void moFreeJPoint(void* points);

}  // extern "C"
