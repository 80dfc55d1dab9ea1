// The kit's edits of faces, edges and vertices: moves, divisions and kind conversions; plane sections of bodies and
// faces; the analysis displays of edges and faces.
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

// Divides the face of the current body along its outline offset inwards by d. Returns {body, the new face's loop,
// 0} (db_Free), null with 2612 for a face with holes, 2614 when the distance leaves nothing inside. A distance
// within dbEps of 0 leaves the face whole and returns it.
int* gmDivFace(int face, double d);
// Divides the face by a cut from vertex v1 to vertex v2 of its boundary. 2615 one vertex, 2616 a vertex off the
// boundary, 2617 no cut across the face.
void gmDivFace2Vert(int body, int face, int v1, int v2);
// Divides the edge into n equal pieces (1 <= n <= 10 000, else 2007; 1 leaves it whole).
void gmDivEdge(int body, int edge, int n);
// Divides the edge at parameter t of (0, 1) from its start vertex; *v gets the new vertex. 2599 when t lies on an
// end.
void moMakeVertex(int body, int edge, double t, int* v);
// The same measured from the given end vertex; returns the new vertex (0 on failure).
int gmDivEdgeParam(int body, int edge, int vertex, double t);
// Divides *edge at *t from its start; *newVertex and *newEdge get the new vertex and the piece beyond it. At t 0.0
// or 1.0 a wire edge instead takes a fresh vertex (*newVertex) at that end and comes loose from its neighbours, its
// wire falling apart there; *newEdge stays 0. 2005 for an edge of a face or one closed on itself.
void prMve(int body, int* newVertex, int* newEdge, int* edge, double* t);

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
// A free-form face that is a plane, sphere, cylinder or cone within the length tolerance takes that surface.
void moAddQuad(int body, int loop, int* status);

// ---- Patch division ------------------------------------------------------------------------------------------------
// The free-form faces of a shell split along the isolines of their surfaces' interior knots; a shell divides as a
// whole, so the one-face forms divide the shell holding the face. The mode ints are kit words.

void moDivAllPatch(int body, int mode);
void moPrevDivPatch(int body, int zero);
void moSsDivPatch(int body, int loop, SurfSet* surfaces, int mode);
void moGenMesh(int body, int loop, dbSurface* surface);
// Merges faces that lie on one surface back into one, in every shell of the body.
void moPostDelPatch(int body);

// ---- Control points ------------------------------------------------------------------------------------------------

typedef struct MoveRec {
    double direction[3];
    double distance;
} MoveRec;

// Moves control point cpNumber (from 0) of the edge's curve, in its B-spline form (a line: its two ends), along the
// direction by the distance; an end point moves the vertex, whose other edges follow straight (kind 4, an edge).
// Kind 3, a face of a B-spline or Bézier surface: control point cpNumber (from 0, row by row of u) of its surface
// moves; the face's edges and vertices go where their parameters lie on the new surface, the neighbours follow.
// 2005 for another kind or surface.
void moMovePoint(int body, int entity, int kind, int cpNumber, MoveRec* m);
// Shows the control points of a face's surface or an edge's curve (their B-spline form) as markers and their
// polygon, attached to the element (1024); the two ints are kit words.
void shDrwLoop(int body, int loop, int a, int b);
void shDrwEdge(int body, int edge, int a, int b);

// An interactive drag of the edge's control point nearest start (a kit process, $getproc kind 1): dgDrawMdfcv3 draws
// the curve as it would be with that point moved from start to p (attached to the edge), dgEndMdfcv3 ends the drag
// and writes p - start, dgClearMdfcv3 ends it; ending erases the drawing. endFlag, one and out are kit words.
void dgStartMdfcv3(int body, int edge, int endFlag, const double start[3], int one, const int* attr, void* out);
void dgDrawMdfcv3(const double p[3]);
void dgEndMdfcv3(const double p[3], double result[3]);
void dgClearMdfcv3(void);

// ---- Plane sections ------------------------------------------------------------------------------------------------
// cut is a surface record of kind 16 (2005 for another kind). chains (a CurveTable) gets one group per connected
// chain of the section, its pieces in chain order; points (a dbPointList) the points where the plane only touches.
// Either may be null; zero is a kit word. Freed with moFreeJCurve and moFreeJPoint.

void moIntBody(int body, dbSurface* cut, void* points, void* chains, int zero);
void moIntFace(int body, int loop, dbSurface* cut, void* points, void* chains, int zero);
void moFreeJCurve(void* chains);
void moFreeJPoint(void* points);

// ---- Analysis displays ---------------------------------------------------------------------------------------------
// Drawn through the hooks attached to the element (mode 1024; type 5 edge, 4 face), so dr_Erase(1024, type, body,
// entity) removes them. n counts divisions (1 to 1000, else 2007); attributes are colour, style, width.

// The curvature comb of the edge at n + 1 points: teeth of curvature x factor (attrA), at most length long when
// length > 0, towards the centre of curvature (mode 0), away from it (1) or both (2); the line through the tips
// (attrB).
void evDrwEdCurvature(int body, int edge, int n, double factor, double length, int mode, const int* attrA,
                      const int* attrB);
// Tangent lines of the length at n + 1 points along the edge of {edge, vertex}, running away from the vertex (attrA),
// and markers at the points (attrB); factor is a kit word.
void evDrwEdTangent(int body, const int* entitySub, int n, double factor, double length, const int* attrA,
                    const int* attrB);
// Frenet frames of the length at n + 1 points along the edge of {edge, vertex}: tangent (a), principal normal (b),
// binormal (c); where the edge is straight only the tangent.
void evDrwEdFrenet(int body, const int* entitySub, int n, double length, const int* a, const int* b, const int* c);
// The parameter net of the face: n + 1 curves of constant u and of constant v across its parameter range, the parts
// on the face (mode 0), or the net's crossings on the face as markers (mode 1); n from 1 to 20.
void evDrwLpNet(int body, int face, int n, int mode, const int* attr);

}  // extern "C"
