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
// Fills the hole of a face: the inner loop becomes the outer loop of a new face on the surface of the face around
// it, which loses the hole; a hole closed at both ends parts its walls and filling faces from the rest as a shell of
// their own (a sheet when their sides disagree). *face and *loop get the new face's loop. 2005 for a loop that is
// not an inner loop.
void prKclmpl(int body, int* face, int* loop);
// How prKclmpl sides its faces: 1 as the face around the hole, 0 (at start) as the hole's loop runs. Returns the
// old mode; 2007 for another mode.
int prSetSfMode(int mode);
// The outline face (a face or free boundary of the current body) with the body's other outlines inside it in its
// plane as holes (flag 1; 0 fills the outline alone) becomes one sheet, as $laminaX makes it.
void ftConvLamina(int face, int flag);
// The curve, lying on the plane (origin, normal, x axis), becomes planar edges of the body: the body's wire and sheet
// edges in that plane and the curve are merged at their ends and crossings, every closed region they bound becomes a
// face seeing the plane's normal (regions sharing edges one sheet), and edges bounding no region stay wires of one
// edge each. *edges gets the curve's edges ending with 0 (db_Free; null: not wanted). The two counters are the kit's
// option words (0). 2738 a curve off the plane.
void moMakePlNEdge(int body, int a, int b, dbCurve* c, double plane[9], int** edges);
// The edges of the loop offset by d (above dbEps) on the work plane towards the side of the point, as a new wire of
// the body: neighbouring offset lines that part are extended until they cross, ones that cross are cut back to the
// crossing, arcs about their corners join other edges. 2009 for a distance not above dbEps.
void ftOffEdge2(int body, int loop, double d, double toward[3]);
// Deletes the dangling (stick) edges of the body's wires: edges with an end no other edge reaches, one after another
// until none is left. The second word is the kit's option word (0).
void ftDelStick(int body, int zero);
// Deletes the degenerate loop (0: every degenerate loop of the body): a face of sheet without area, a wire without
// length. Faces of solids stay.
void moDelDeLoop(int body, int loop);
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

// Extends the sheet across the free edges of the chain: each edge gets a face that leaves it tangent to the face
// beside it and reaches an outer edge the length away (smExtSfLength) or on the plane (origin, normal, x axis:
// smExtSfPlane); neighbouring extensions meet on straight sides along the mitre of their directions. *out gets four
// sequences, one pair per edge of the chain: the chain's edges, the sides where the chain enters them, the outer edges,
// the sides where it leaves them (rb_FreeEstab). The flag is the kit's option word (1). 2005 an edge without exactly
// one face beside it, 2007 a length that is not positive, 2009 a plane the extension does not reach or a chain that
// turns back on itself.
void smExtSfLength(int body, EdgeSeq* edges, int flag, double length, EdgeSeqTable* out);
void smExtSfPlane(int body, EdgeSeq* edges, int flag, double plane[9], EdgeSeqTable* out);

// ---- Revolutions and sweeps -----------------------------------------------------------------------------------------

// Revolves the section (a face of a sheet of one face, its free boundary, or a closed planar wire made a sheet first)
// about the axis by the angle into a solid; angle2 is the angle of each division of the faces that close on
// themselves (the revolution's angle for one). The flag is the kit's option word (32). 3098 a section on the axis.
void moRvlSection(int body, int loop, double axisPoint[3], double axisDir[3], double angle, double angle2, int flag);
// Sweeps the section along the path wire (a wire shell of the same body, named by a loop) into a solid. Mode 0: the
// sections keep their direction; 1: they turn with the path's Frenet frame; 2: with that frame kept from twisting.
// 3176 a section the path's curvature cannot carry.
void smSweepFace(int body, int sectionLoop, int pathLoop, int mode);

// ---- Skins, ruled and blend surfaces --------------------------------------------------------------------------------

// A ruled sheet between the edge running from vertex v1 and edge e2 running from its end nearer v1, joined to the
// sheets the edges bound.
void smRulSfEdgeEdge(int body, int e1, int v1, int e2);
// A ruled sheet from the chain (free edges of a sheet, or wire edges) to the apex, straight from each point of the
// chain, joined to the sheet the chain bounds; a wire the chain uses up goes into it. 2005 edges of a solid, 2009 an
// apex at a vertex of the chain. The flag is the kit's option word.
void smRulSfEdseqPoint(int body, EdgeSeq* edges, double apex[3], int flag);
// The same with a blend sheet: it leaves the chain across the faces beside it, tangent to them, and is smooth at the
// apex (its tangent plane there square to the chain's normal).
void smBlendSfEdseqPoint(int body, EdgeSeq* edges, double apex[3], int flag);
// Makes the chain of wire edges tangent-continuous: each edge becomes a cubic between its own vertices, leaving and
// reaching them along the mean of the chain's directions there (an open chain's ends keep their own). 2005 for edges
// that bound faces.
void smRfnEdseqG0ToG1(int body, EdgeSeq* edges);
// A wire edge of its own from the end v1 of edge e1 to the end v2 of edge e2, leaving e1 and entering e2 along their
// directions there (a cubic); *blend gets the edge. The flag is the kit's option word (1). 2007 a vertex that does
// not end its edge, 2009 ends that coincide.
void smBlendCvEdgeEdge(int body, int e1, int v1, int e2, int v2, int flag, int* blend);
// Moves the tangent handle at the start (s 0) or end (s 1) of the curve of an edge of the current body by the vector:
// the handle is a third of the derivative there (along the parameter running 0 to 1 from the first vertex) pointing
// into the curve, as on a cubic, so the derivative at the start changes by three times the vector and at the end by
// minus three times it. The ends and the other end's derivative are kept; the faces beside the edge are filled anew
// within their edges. A zero move changes nothing. The flag is the kit's option word (1). 2005 an edge beside a face
// with holes, 2007 an s other than 0 and 1, 2009 a move that leaves a zero derivative, 2015 faces that cannot be
// filled.
void smModCvTngVertex(int edge, int s, double tangent[3], int flag);
// Makes the two faces of the edge meet tangent-continuously along it: each is filled anew within its edges, touching
// the mean of their tangent planes along the edge; faces already tangent stay. 2005 an edge without two faces or
// beside a face with holes, 2009 faces folded onto one another, 2015 a filling that cannot be made.
void smRfnLpG0ToG1(int body, int edge);
// Makes the faces round the vertex meet tangent-continuously across every edge at it that has two faces, each
// edge as smRfnLpG0ToG1 does.
void smRfnVtLpG0ToG1(int body, int vertex);
// Makes the edge continue the surrounding edge tangent-continuously where they share a vertex: the edge leaves it the
// way the surrounding edge runs into it, its other end and that end's tangent kept; the faces beside the edge are
// filled anew within their edges. 2009 edges without a shared vertex.
void smRfnSrndEdG0ToG1(int body, int surrounding, int edge);
// A polyline through the n points (closed: back to the first) as a wire in the current body; *body gets the body,
// *edges its edges in order (db_Free).
void smGenPolyline(double (*pts)[3], int n, int closed, int* body, int** edges);

// ---- Gluing and welding ---------------------------------------------------------------------------------------------

// Sews the sheets holding the faces into one sheet where their boundaries lie on one another (within 1e-3); a sheet
// that closes becomes a solid. A single face glued is itself.
void smGlueSurf(int body, int* faceLoops, int n);
// The same for the two sheets holding the loops.
void gmGlueTwoSfShell(int body, int loopA, int loopB);
// The shell holding the loop glued to the shell (a loop or shell number): sheets sewn where their boundaries lie on
// one another (a sheet that closes becomes a solid), solids fused where they touch; *glued gets the result's shell.
void moGlueShell(int body, int loop, int shell, int* glued);
// Joins the two open wires where their ends meet into one wire, closed where both ends meet; *out gets its loop.
void gmGlueTwoCvShell(int body, int loopA, int loopB, int* out);
// Sews the sheets of the list (shell or loop numbers) where their boundaries lie within tol1 of one another, letting
// gaps up to tol2 close; a sheet that closes becomes a solid. *out gets the resulting shells (db_Free), *outN their
// count. The last two words are the kit's options (0, 0).
void smApprGlueSurf(int body, int* list, int n, int** out, int* outN, double tol1, double tol2, int a, int b);

// ---- Size functions, tapers and drafts -------------------------------------------------------------------------------

// A size function of the parameter 0..1 (an opaque handle, freed with fnFreeFunc): a smooth curve through n points
// given as (parameter, value) pairs, the parameters rising from 0 to 1; a polynomial of the degree with degree + 1
// coefficients, the constant first. 2007 for points that do not rise from 0 to 1.
void* fnSpline(double* points, int n);
void* fnPolynomial(int degree, double* coeffs);
void fnFreeFunc(void* fn);

// A taper as taEvStTaper takes and taEvGtTaper gives it: kind 0, the function giving the side's inward lean per unit
// of height (a polynomial of degree 1 with coefficients (0, tan(angle)) for a plane side at the angle).
typedef struct dbTaper {
    int kind;
    void* function;
} dbTaper;

// Stores the taper on the edge of the {edge, vertex} pair for a following draft; the flag is the kit's option word (1).
void taEvStTaper(int body, int* edgeVertex, int flag, void* taper);
// Reads the taper of the {edge, vertex} pair: 1 when the edge has one, *flag 1 and *fn a new function (fnFreeFunc).
int taEvGtTaper(int body, int* edgeVertex, int* flag, void** fn);
// Extrudes the face (a face of a sheet of one face, its free boundary, or a closed planar wire made a sheet first) up to
// the plane (origin, normal, x axis), its sides leaning by the tapers stored on their edges: with round corners where
// the sides meet (taLGenTaper, all sides at one angle) or sharp ones. 2627 a plane that touches or crosses the face,
// 2630 a taper beyond 45 degrees, 2631 sides that cannot be computed.
void taLGenTaper(int body, int loop, double plane[9]);
void taLGenSharpTaper(int body, int loop, double plane[9]);

// ---- Roundings ------------------------------------------------------------------------------------------------------
// Round data waits on edges and vertices (saved with the model, restored by undo) until a rounding run carries it out.
// Kind (the mode) 3 gives two sizes, left and right of the edge as it runs from the vertex, any other kind one size.

// Stores a constant round size on the edge, starting at the vertex (0: its first vertex). 3168 an edge without a face
// on each side, 3547 faces meeting at 0 or 180 degrees, 2007 a size that is not positive.
void rdSpecREdge6(int body, int edge, int vertex, int kind, double r);
// The same for every edge of the list, which ends with 0.
void rdSpecREdge2(int body, int* edges, int kind, double r);
// 1 while round data waits on the edge (a rounding run that could not round it leaves it there), else 0.
int rbERound(int body, int edge);
// The round data kind stored on the vertex, 0 for none (3 keeps the callers from running the vertex pass).
int rbVRound(int body, int vertex);
// Draws the body's round marks through dr_Draw: the edges (type 5) and vertices (type 6) carrying round data, in
// the attribute record (3, 1, 1). The other words are the callers' options (3, -1, -1).
void flShowRInfo(int body, int mode, int a, int b);
// The vertex pass: every piece of round data of the body carried out at once as fillets (chamfers); when that fails,
// 3552 (3548) and the body is left as it was.
void rdFillet(int body);
void rdChamfer(int body);
// The edge pass: the same, and when the whole fails, contour by contour; a contour that fails keeps its data.
void rdLcFillet(int body);
void rdLcChamfer(int body);
// Rounds (chamfers) the edge of the {edge, vertex} pair at once with sizes from the functions along it from the vertex,
// f1 on the left, f2 on the right (null: as f1). The other words are the callers' options (0, 2, 1). 3841 (3842) a
// rounding that cannot be computed.
void flFillet(int body, int* edgeVertex, int zero, int two, void* f1, void* f2, int one);
void flChamfer(int body, int* edgeVertex, int zero, int two, void* f1, void* f2, int one);

// ---- Divisions ------------------------------------------------------------------------------------------------------

// Divides the body's solids and sheets by the plane (origin, normal, x axis); mode 1 moves the pieces on the normal
// side into the body of the current frame, mode 0 keeps every piece in the body. Returns {body, its shells ..., 0}
// (db_Free); 2592 when the plane meets no shell.
int* gmDivBodyPlane(int body, double plane[9], int mode);
// Cuts away what lies on the plane's normal side.
void gmCutBodyPlane(int body, double plane[9]);
// Divides the body's solids and sheets by the faces of the n face sets (a shell holding one of the faces stays whole).
// Returns {body, its shells ..., 0}; 2596 when the faces meet no shell. The last two words are the kit's options.
int* gmDivBodyFcset(int body, FaceSet* fs, int n, int flag, int zero);
// Divides the body by the face set and keeps the pieces on its normal side (side 1) or behind it (side 0).
void gmCutBodyFcset(int body, FaceSet* fs, int side);
// Divides the faces of set a where the faces of set b cross them; the pieces keep the faces' attributes.
void gmDivFcsetFcset(FaceSet* a, FaceSet* b);
// Divides each of two shells by the other: the pieces replace them in their bodies and are reported as kit arrays.
// Returns 1 when either was divided, else 0.
int nsDivShell(int bA, int sA, int bB, int sB, int* nA, int** piecesA, int* nB, int** piecesB);
// Combines every solid and sheet of body b with those of body a (op 1 union, 2 difference, 3 intersection); the flag
// is the kit's option word.
void nsBodyBoolean(int bodyA, int bodyB, int op, int flag);

}  // extern "C"
