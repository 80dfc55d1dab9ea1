// The kit's feature operations: sheets and lifts, revolutions, sweeps, skins, ruled surfaces, gluing and welding,
// thin walls and tapers, roundings and divisions.
//
// Every operation works in the current model, renumbers through the algorithm's history (untouched faces, edges
// and vertices keep their numbers, new ones take numbers above every existing one), checks its result before it
// replaces a shell, and on failure raises a level-2 error and leaves the model as it was. Geometry crossing the
// interface is in the coordinates of the current mode; angles are radians.
#pragma once

#include "KitModel.h"

extern "C" {

// ---- Sheets, surfaces for loops, lifts and copies -------------------------------------------------------------------

// The closed planar wire of the loop becomes a sheet of one face (class 3) on its edges; the body's other closed
// wires lying inside it in its plane become the face's holes. 2738 a wire out of plane, 2739 an open or crossing wire.
void prKng(int body, int loop);
// Gives the loop a surface of its own: a face of class 3 becomes class 4; a closed wire is filled with a face (a
// plane, else a surface through its edges); a free boundary of a sheet is filled with a face joining the sheet, which
// becomes a solid when it closes.
void smAddSfLoop(int body, int face);
// Extrudes the face of a sheet of one face (named by the face, its free boundary, or a closed planar wire that is
// made a sheet first) by the vector into a solid. 2756 a vector in the face's plane, 2009 a zero vector.
void gmLiftFace(int body, int loop, double v[3]);
// Lifts the face of a solid by the vector: material is added (or, against the face's normal, taken away) and the
// neighbouring faces follow where they lie in one surface with the new sides.
void moLiftFace(int body, int face, double v[3]);
// The same for the faces of a face set together; faces of a sheet move by the vector and are joined to where they
// were by side faces. 2759 faces whose mean normal is zero.
void moLiftFcset(FaceSet* faces, double v[3]);
// Copies the face, moved by v, into the target body (0: the current body) as a sheet of its own; *copy gets its loop.
void smCopyLoop(int body, int loop, int target, double v[3], int* copy);
// Copies the faces of the set, moved by v, into the target body (0: the current body), faces that share edges in one
// sheet. Returns the copies' loops in the set's order, ending with 0 (db_Free).
int* smCopyFcset(FaceSet* faces, int target, double v[3]);
// Copies the edge as a wire of its own into the target body (0: the current body); *loop gets the wire's loop.
void smCopyEdge(int body, int edge, int target, int* loop);
// Copies the chain as one wire running as the chain does into the target body (0: the current body).
void smCopyEdseq(int body, EdgeSeq* edges, int target, int* loop);

}  // extern "C"
