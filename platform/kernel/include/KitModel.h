// The kit's models, frames, bodies and their topology: the model stack, coordinate modes, status and list
// queries, change flags, evaluation queries, primitives and shell booleans.
//
// Numbers of bodies and frames are per model, those of loops, edges, vertices, seams, points and roles per body,
// all from 1. Counts are the highest number in use, dead ones included; status queries return 1 for a live
// number. An entity keeps its number while operations only modify it; new entities take numbers above every
// existing one; numbers are not reused before prCompact. A shell is named by the number of one of its loops.
// Geometry crossing the interface is in the current frame's coordinates in mode 0, model coordinates in mode 1.
// Queries on a dead or unknown element raise a level-2 error and return 0 or leave their outputs empty; lists are
// db_Malloc arrays with the count in the last out-parameter.
#pragma once

#include "KitCore.h"
#include "KitGeometry.h"

extern "C" {

// ---- Models and the model stack -----------------------------------------------------------------------------------

void prPushModel(int model);
void prPopModel(void);
void prChgModel(int* model, int* previous);
void prCreModel(int* model, int* second, char* name, dbMatrix* frame);
// Deletes a model that is neither current nor waiting on the model stack; its number is never reused.
void prDelModel(int model);
int rbMCurrent(void);
int rbMInStatus(int model);
int rbMBodyNumber(int model, int* count = nullptr);
int rbBNumber(int* count = nullptr);
int rbMFrameNumber(int model);
int rbMType(int model);
// 0 incremental, 1 created, 2 deleted, 4 restored from the history.
int rbMAccess(int model);
void rbMClrAccess(int model);

// ---- Frames and coordinate modes ----------------------------------------------------------------------------------

int rbFCurrent(void);
int gmGetFrame(void);
int rbFInStatus(int frame);
int rbFBody(int frame, int* body = nullptr);
// m1 maps frame coordinates to model coordinates (rows x, y, z axis, origin), m2 is its inverse; either may be null.
void rbFMatrix(int frame, dbMatrix m1, dbMatrix m2);
// m21 maps coordinates of frame 1 into frame 2, m12 the reverse; either may be null.
void rbF2FMatrix(int model1, int frame1, int model2, int frame2, dbMatrix m12, dbMatrix m21);
int rbFAccess(int frame);
int rbBFirstFrame(int body, int* frame = nullptr);
int* rbBFrame(int body, int* count);
int rbBCurrent(void);
void prCreFrame(int* frame, int zero, double origin[3], double x[3], double y[3]);
void prAddFrame(int frame, int* body);
void gmBindFrame(int frame);
void prChgFrame(int* newFrame, int* oldFrame);
int gmChgFrame(int frame);
void prRemFrame(int frame, int body);
void prDelFrame(int frame);
void gmDelFrame(int frame);
void gmMoveFrame(int frame, double v[3]);
void gmRotFrame(int frame, int axis, double angle);
int rbSetMcMode(int mode);
int rbGetMcMode(void);

// ---- Bodies and shells as wholes ----------------------------------------------------------------------------------

void prCreBody(int* body, int zero);
void gmDelBody(int body, int flag);
void prDelBody(int body);
// element 0 deletes the body; a face loop is taken out of its shell; a wire's loop deletes the wire.
void moDelBody(int body, int element);
// Peels the face set's faces off their shells into a sheet of their own in the body; what stays of each shell stays
// an (open) shell. *peeled gets the peeled faces, *kept the faces left in their shells (each list ends with 0,
// db_Free), *count the number of faces peeled.
void moPeelFcset(int body, FaceSet* faces, int** peeled, int** kept, int* count);
void prCompact(int body);
// Moves the shell holding *element (a loop or shell number; 0: every shell) from source into target and reports
// the (last) moved shell's new number.
void prAdd(int target, int source, int* newNumber, int* element);
void prDuplicate(int sourceBody, int targetBody, int* shell, int* copy);
// Copies a shell, moved by offset, into the current body: {body, shell}. Shell 0 copies every shell and gives
// {body, the new face loops ..., 0}.
int* gmCopyBody(int body, int shell, double offset[3]);
void prMove(int body, int shell, double v[3]);
void gmMoveBody(int body, int element, double v[3]);
// A copy of the edge, moved by v, as a wire of its own in the same body.
void gmMoveEdge(int body, int edge, double v[3], int zero);
void prNegate(int body, int shell);
int gmIsShNegate(int body, int shell, int flag = 1);
void gmDelShell(int body, const int* shellsOrLoops, int n, int flag);
void gmDelPoint(int body, int* points, int n, int flag);

// ---- Deleting faces, edges, vertices and guide seams ---------------------------------------------------------------
// Each raises and changes nothing when it cannot do the whole deletion.

// Takes the face out of its shell: the rest of the shell stays an open sheet (or sheets), the face's loop lives on
// as the free boundary it leaves; a wire of the face no other face holds stays as a wire. 2005 for a loop that is
// no face.
void gmDelFace(int body, int loop);
// Deletes the edge: a wire loses it (and falls apart there); two faces on one surface that it parts become one
// face. 2058 for any other edge.
void moKillEdge(int body, int edge);
// The two halves of moKillEdge, in the kit's Euler terms, for a piece that must go. prKel kills an edge that parts
// two faces on one surface with the loop it closes: the faces become one. 2058 for any other edge, a wire's among
// them; the caller then tries prKeml. prKeml kills a wire's edge and makes a loop of the rest beyond it: the wire
// falls apart there (a closed wire opens). 2005 for an edge of faces.
void prKel(int body, int* edge);
void prKeml(int body, int* edge);
// Joins the two edges at the vertex into one edge, which keeps the lower number; the vertex goes. 2017 when the
// vertex does not join exactly two edges, or the two edges of a face's boundary do not lie on one curve.
void moMergeEdges(int body, int vertex, int* edge);
// Deletes the edge (flag 1): an edge of a sheet face's hole removes the hole, any other edge goes as moKillEdge
// takes it.
void gmDelEdge(int body, int edge, int flag);
// Joins the edges of the wire holding the loop (0: of every wire of the body) wherever two meet without a kink,
// so that no needless vertex is left.
void moDelFlVertex(int body, int loop);
void gmDelSeam(int body, int* seams, int n, int flag);
// Maps the body with its shells, frames, guide seams and points by the row-vector matrix (rows 0-2 the images of
// the axes, row 3 the translation) in the coordinates of the current mode. A map that is not a similarity (a scale
// along an axis) rebuilds the geometry as splines where it must; the body's frames stay right-handed.
void gmTransformBody(int body, dbMatrix m);
// Merges the faces and edges of each shell that lie on one surface or curve.
void gmSimplifyBody(int body);
// Fuses the body's overlapping solids; wires, sheets and inside-out shells stay as they are.
void gmMergeShells(int body);
// Sews the sheets of two free boundaries (class-2 loops of open sheets) of the body together along them; a sheet
// the gluing closes becomes a solid. 2005 for other loops, 2015 when the boundaries do not lie on one another.
// The flag is the kit's option word (1).
void moGlueFace(int body, int flag, int loopA, int loopB);

// ---- Transfer between models --------------------------------------------------------------------------------------
// Copies share no shapes with their source and keep its model coordinates. The source may be the current model.

// Copies the body of the model, with the frames it owns, into the current model. Target 0 makes a new body that
// keeps the source's numbers, attributes, guide seams and points and roles; a live target body receives the shells
// (as new entities), guide seams, points and frames, but no roles. *copy gets the receiving body. Returns the
// {source frame, copy} pairs in source frame order.
int* prImportBody(int model, int body, int target, int* copy, int* count);
// Copies the shell (a shell or loop number) of the model's body into a new body of the current model; the new body
// owns no frame.
void prImportShell(int model, int body, int shell, int* copy);

// ---- The current body and the stack of saved current bodies ----------------------------------------------------
// A body is made current by making one of its frames current; a body without one gets a frame on the current
// frame's placement.

// A new empty body made current: it takes the current frame when that is a free frame other than frame 1.
void prCreCurBody(int* body);
// Saves the current body and makes a new empty body, on a frame of its own, current.
void prPushNewCurBody(int* body);
// Saves the current body and makes the body current.
void prPushCurBody(int body);
// Makes the body saved last current again.
void prPopCurBody(void);

// ---- Topology and status queries ----------------------------------------------------------------------------------

int rbBInStatus(int body);
int rbLStatus(int body, int n);
int rbEStatus(int body, int n);
int rbVStatus(int body, int n);
int rbSStatus(int body, int n);
int rbPStatus(int body, int n);
int rbRStatus(int body, int n);
const char* rbBName(int body);
int* rbBShell(int body, int* count);
int rbBLoopNumber(int body, int* count = nullptr);
int rbBEdgeNumber(int body, int* count = nullptr);
int rbBVertexNumber(int body, int* count = nullptr);
int rbBSeamNumber(int body, int* count = nullptr);
int rbBPointNumber(int body, int* count = nullptr);
int rbBRoleNumber(int body, int* count = nullptr);
int* rbShLoop(int body, int shell, int* count);
int* rbShEdge(int body, int shell, int* count);
int* rbShVertex(int body, int shell, int* count);
// 0 wire in its body's frame plane, 1 other wire, 2 surface, 3 solid.
int rbShType(int body, int shell);
// 1 inner, 2 without surface, 3 face needing a surface, 4 face.
int rbLGCType(int body, int loop);
int rbLNGType(int body, int loop);
int rbLPCType(int body, int loop);
int rbLPloop(int body, int loop);
int* rbLCloop(int body, int loop, int* count);
int rbLCloopNum(int body, int loop, int* count = nullptr);
int rbLEdge(int body, int loop);
int rbLOneEdge(int body, int loop);
int rbLEdgeNum(int body, int loop);
// count {edge, vertex} pairs in loop order, the vertex where the loop enters the edge.
int* rbLEdgeVertex(int body, int loop, int* count);
int rbLBoundary(int body, int loop, CurveSeq* out);
void rbLNormal(int body, int loop, double n[3]);
void rbLPrNormal(int body, int loop, double n[3]);
int rbLType(int body, int loop);
int rbLSurface(int body, int loop, dbSurface* s);
// 0 open chain, 1 closed, 2 other.
int rbLShape(int body, int loop, int* shape = nullptr);
int rbLTrim(int body, int loop, int* trimmed = nullptr);
int rbLStick(int body, int loop);
// 1 when the edge trims a face beside it: it bounds a hole, or the face is trimmed and the edge runs off its
// surface's natural boundary.
int rbETrim(int body, int edge);
int rbECurve(int body, int edge, dbCurve* c);
int rbEType(int body, int edge);
void rbEVertex(int body, int edge, int* v1, int* v2);
// The two loops beside the edge, first the one that runs it forward.
void rbELoop(int body, int edge, int* l1, int* l2);
int rbEIs2D(int body, int e, int* data = nullptr);
int rbVIs2D(int body, int v, int* data = nullptr);
int rbSIs2D(int body, int s, int* data = nullptr);
int rbPIs2D(int body, int p, int* data = nullptr);
// count {edge, loop} pairs round the vertex.
int* rbVEdgeLoop(int body, int vertex, int* count);
int rbVEdgeNum(int body, int vertex, int* count = nullptr);
int rbVOneEdge(int body, int vertex);
void rbVPosition(int body, int v, double p[3]);
void rbPPosition(int body, int p, double out[3]);
int rbSCurve(int body, int seam, dbCurve* c);
int rbSType(int body, int seam);
int rbSAttribute(int body, int seam);
int rbPAttribute(int body, int point);
int rbSHidden(int body, int seam);
int rbPHidden(int body, int point);
int rbRDimension(int body, int role, RoleDim* rec);
int rbRNoSeed(int body, int role);
int rbRPCType(int body, int role);
int* rbRCrole(int body, int role, int* count);
// count {kind, number} pairs of a member; the type word is not needed.
int* rbRMember(int body, int member, int type, int* count);
// A new role of the body with the dimension record; *role gets its number.
void prMrl(int body, int* role, RoleDim* rec);
// Adds one member to the role: the pair {kind1, n1}, {kind2, n2} (for a radius: the seam (7) and a vertex (5)).
void prArl(int body, int role, int kind1, int n1, int kind2, int n2);

// ---- Euler operations ------------------------------------------------------------------------------------------
// A wire is built edge by edge in the body: curves in the coordinates of the current mode, each starting where the
// operation says; a curve end must lie on its vertex within dbEps.

// A new wire of one edge on the curve, with new start and end vertices and its loop.
void prMevvl(int body, int* edge, int* v1, int* v2, int* loop, dbCurve* c);
// A new edge and end vertex continuing the open wire of the loop from its end vertex fromVertex.
void prMev(int body, int* edge, int* vertex, int fromVertex, int loop, dbCurve* c);
// The edge from v1 to v2, the two ends of the open wire of oldLoop, closing it. When the closed wire lies in one
// plane it becomes a sheet: *loop is its face, whose normal sees the wire run counter-clockwise, a face of class
// 3 until prMsf; oldLoop lives on as the sheet's free boundary. A wire out of plane stays a closed wire (*loop 0).
void prMel(int body, int* edge, int* loop, int v1, int v2, int oldLoop, dbCurve* c);
// How a crossing chain running from firstPiece to lastPiece (kit curve records) can be added to the target body:
// *op is 768 when its pieces can become edges of the body (a live body, pieces of length), else 0. The two ints are
// kit words.
enum { kMakeEdges = 768 };
void prGetMakeNOp(int target, int a, int b, const dbCurve* firstPiece, const dbCurve* lastPiece, int* op);
// Makes the face a shell of its own (a sheet with edges of its own); a wire, or a sheet of one face, is already.
void prMng(int body, int loop);
// Gives a face of class 3, or a closed wire, the surface (which its outline must lie on): a face of class 4. The
// body's other closed wires lying on the surface inside the new face become its holes.
void prMsf(int body, int loop, dbSurface* s);
// Takes the surface off a face of class 4 into *out (sf_FreeSurf); the face becomes class 3. 1 when done.
int prKsf(int body, int loop, dbSurface* out);
// Whether the closed planar outline thisShell (a closed wire or a sheet of one face without holes) stays a lamina of
// its own beside otherShell: 0 when it lies inside otherShell's outline in its plane, where otherShell's lamina takes
// it as a hole; else 1. 2005 for a shell that is no such outline.
int prCheckCloop(int body, int otherShell, int thisShell);
// Glues the open wires of the loops (loops null and n 0: every open wire of the body) where their ends meet within
// dbEps. Returns the loops of the resulting wires, ending with 0 (db_Free).
int* smGlueCurve(int body, int* loops, int n);

// ---- Change (access) flags ----------------------------------------------------------------------------------------
// Body codes: 0 none, 1 new, 2 deleted, 3 attributes only, 4 changed, 5 reset. Entity codes: 0, 1, 2, 3, 4; a dead
// or never-used number reports 2, also after a clear.

int rbBExtAccess(int body);
int rbBAccess(int body);
int rbLAccess(int body, int n);
int rbEAccess(int body, int n);
int rbVAccess(int body, int n);
int rbSAccess(int body, int n);
int rbPAccess(int body, int n);
int rbRAccess(int body, int n);
// (0, 0, 0) every flag of the current model; (frame, 0, 1) one frame; (body, 0, 2) one body's own code;
// (body, n, kind) one entity of kind 3, 4, 5, 7, 8, 9.
void rbClrAccess(int body, int n, int kind);
// The bodies, and the frames, of the current model with a change noted since the flags were last cleared, in
// ascending order (db_Free). A number left out reports what it reported after the clear: 0 while live, 2 while dead.
int* rbMNotedBodies(int* count);
int* rbMNotedFrames(int* count);

// ---- Evaluation queries -------------------------------------------------------------------------------------------

void raBBoundBox(int body, double box[6]);
int raBNoTopology(int body);
void raLBoundBox(int body, int loop, double box[6]);
void raEBoundBox(int body, int edge, double box[6]);
void raBCenter(int body, double c[3]);
void raShCenter(int body, int shell, double c[3]);
// Volume and centre of gravity of the body's or the shell's solids: result[0] the volume, result[1..3] the centre
// (the centre of its faces or edges, volume 0, where it holds no solid). divisions is the kit's integration count
// (clamped to 2..50; the exact integration needs none); transform must be null.
void raBVolume(int body, int divisions, dbMatrix* transform, double* result);
void raShVolume(int body, int shell, int divisions, dbMatrix* transform, double* result);
// The centre of the loop's boundary edges.
void raLCenter(int body, int loop, double c[3]);
// 1 when the face's surface is a plane (within dbEps), or the wire loop lies in one plane; else 0.
int raLFlat(int body, int loop);
// A point on the face.
void raLSfCenter(int body, int loop, double c[3]);
int raLSurfSet(int body, int loop, SurfSet* out);
// The face's area; 2005 for a loop that is no face. The division count is accepted; the integration is exact.
void raLSfarea(int body, int loop, int divisions, double* area);
// The summed areas of the body's or the shell's faces, each as raLSfarea gives it; 0 where there are no faces.
void raBSfarea(int body, int divisions, double* area);
void raShSfarea(int body, int shell, int divisions, double* area);
int raLType(int body, int loop);
// 1 when the loop is degenerate: a face of no area, a hole or cycle of no length; else 0.
int moChkDeLoop(int body, int loop);
// The face's unit normal, as the face is oriented, at the point of its surface nearest p, which p becomes; a zero
// normal where the surface has none.
void raLPntNormal(int body, int loop, double p[3], double n[3]);
// The chain of edges through the vertex: the edge entered at the vertex, continued at either end by the first
// further edge (in increasing number) that accept(body, edge, shared vertex, next edge) takes; no edge twice.
int raEEdseq(int body, int edge, int vertex, int (*accept)(int body, int e1, int v, int e2), EdgeSeq* out);
// Continuity class of the two faces across the edge: 0 not tangent, 1 tangent, 2 curvature-continuous as well.
int raESfCont(int body, int edge);
// Continuity class of two edges leaving the vertex (same codes): smooth when they leave it in opposite directions.
int raECvCont(int body, int e1, int vertex, int e2);
// The face set reachable from the face loop across the edges accept(body, loop, edge, next loop) takes, the loop
// first (rb_FreeFcset).
int raLFcset(int body, int loop, int (*accept)(int body, int l1, int edge, int l2), FaceSet* out);
// The curves of a chain of (edge, vertex) pairs in the chain's direction (cv_FreeCvseq): each edge's curve, reversed
// where the chain enters the edge at its end vertex.
int raEsCvseq(int body, EdgeSeq* edges, CurveSeq* out);
// Every edge of the face set's faces once, in loop order (option 1).
int* raFsEdge(FaceSet* fs, int option, int* count);
// The face set's boundary: the edges of its faces with no other side in the set, as chains running with their
// faces, in the order of the faces' loops (rb_FreeEstab).
int raLTabEdseq(FaceSet* fs, EdgeSeqTable* out);
// The positions of the edge's start (parameter 0) and end vertices.
void raEVertexPosition(int body, int edge, double start[3], double end[3]);
// The point of the edge at parameter t of [0, 1], 0 at its start vertex (the parameter runs evenly along
// the edge's curve).
void raEParamPosition(int body, int edge, double t, double p[3]);
// The derivative of the edge's point by that parameter (the edge's direction, its length the edge's length along a
// straight edge).
void raEParamDeriv(int body, int edge, double t, double d[3]);
// The derivatives by that parameter at the edge's start and end vertices.
void raEVertexDeriv(int body, int edge, double dStart[3], double dEnd[3]);
// The edge's length along its curve; 0 with an error for a dead edge.
double raELength(int body, int edge);
// The point against a face: 3 on the face, 2 on its boundary, 4 off it.
int raLPntFace(int body, int loop, double p[3]);
// The point against the area a planar loop (a wire's cycle or a face's outline) bounds: 3 inside, 2 on the loop, 4
// outside or off its plane; 0 with an error for a loop that lies in no plane.
int raLPntLoop(int body, int loop, double p[3]);

// ---- Primitives and booleans --------------------------------------------------------------------------------------
// The kit's sense of scale for counts: a closed side split into at most one face per degree, a polygon of at most
// as many sides, a torus of at most as many faces; a helix, a divided edge or chain, a grid of copies or of stones
// of at most 10 000 pieces. Beyond it a count makes no stone, only a sink of memory and time, and is refused with
// 2007 before any work.
enum KitScale { kMostFaces = 360, kMostPieces = 10000 };

// Primitives go into the current body, aligned with the current frame.

void gmGenBlock(double bottomCentre[3], double lx, double ly, double lz);
void gmGenCyli(double origin[3], double radius, double height, int n);
void gmGenSphere(double centre[3], double r);
// Regular n-gons have their first corner on the frame's x axis and are given by their circumradius (n >= 3).
// n of the round solids is the number of faces each closed side is split into (n >= 1). A top radius within dbEps
// makes a cone or pyramid end in its apex. Sizes within dbEps raise 2009; counts, kinds, a cone's equal radii or an
// inner radius not below the outer one raise 2007. Counts are bounded by the kit's sense of scale: at most 360 faces a side, sides a
// polygon or faces a torus (n1 x n2), and at most 10 000 helix pieces (turns x divisions); larger ones raise 2007
// before any work.
void gmGenPrism(double origin[3], double radius, double height, int n);
void gmGenCone(double origin[3], double bottomRadius, double topRadius, double height, int n);
void gmGenPyramid(double origin[3], double bottomRadius, double topRadius, double height, int n);
void gmGenTube(double origin[3], double outerRadius, double innerRadius, double height, int n);
// The ring about the frame's z axis; the tube radius must be below the ring radius.
void gmGenTorus(double centre[3], double ringRadius, double tubeRadius, int n1, int n2);
// kind 0-4: tetrahedron, hexahedron, octahedron, dodecahedron, icosahedron; touching 0 puts the corners on the
// sphere of the radius, 1 the faces.
void gmGenPolyhd(double centre[3], double radius, int kind, int touching);
// A wire of turns x divisions pieces rising by height about the frame's z axis, from the point at the radius on
// its x axis; direction 0 turns counter-clockwise seen from above, 1 clockwise.
void gmGenHelix(double centre[3], double radius, double height, int turns, int divisions, int direction);
// op 1 union, 2 first minus second, 3 intersection; the result shells replace both operands in the first body.
void nsShellBoolean(int bodyA, int shellA, int bodyB, int shellB, int op, int flag, int** shells, int* n);
// The point against a solid shell (shell 0: every solid of the body): 3 inside, 2 on the boundary, 4 outside;
// 2005 when the shell is not a solid or the body has none.
int nsChkInclusion(int body, int shell, double p[3]);
// 1 when the two shells meet: they cross, touch, or one solid holds the other; else 0.
int nsChkIntersection(int bodyA, int shellA, int bodyB, int shellB);

// ---- Model files --------------------------------------------------------------------------------------------------
// utWriteModel writes the model (mode 2 with its history, 0 without) to a new file beside path and renames it over
// path. utReadModel reads a file into a new model (with its history when history is 1) and leaves the current model
// as it is; the read model reports everything new. On failure *model is 0 and no model is made. Errors: 3800 and
// 3806 broken data, 3802 not a model file, 3803 another version, 3804 no such model or an unknown mode, 3807 cannot
// write, 3808 cannot open; 3810 broken history, the model read without it.
// utWriteModelBytes and utReadModelBytes do the same with the file's bytes in memory, for a file that keeps a model
// inside its own: the bytes written are a db_Malloc array (db_Free) with their count in *size, null on failure.

void utWriteModel(const char* path, int model, int mode);
void utReadModel(const char* path, int* model, int history);
unsigned char* utWriteModelBytes(int model, int mode, size_t* size);
void utReadModelBytes(const unsigned char* data, size_t size, int* model, int history);

// ---- Exchange files -----------------------------------------------------------------------------------------------
// The n elements are (body, shell) pairs of the current model, shell 0 naming every shell of the body; shapes are
// written in model coordinates, to a new file beside path renamed over it. Errors: 2003, 2004 a dead element,
// 2007 no elements or a bad option, 3807 cannot write, 3808 cannot open or create.

// STL of the faces: segments > 0 divides each quarter turn of a curved face into that many pieces (at most 100),
// segments 0 meshes to the chord tolerance; format 0 ASCII, 1 binary.
void utWriteStl(const char* path, int n, const int* bodies, const int* shells, int segments, double tolerance,
                int format);
// IGES with solids and sheets as boundary representations.
void utWriteIges(const char* path, int n, const int* bodies, const int* shells);
// OBJ of the faces of body bodies[i] of model models[i] (0: the current model), one object per body, each face tessellated as
// sfTessellate does: adaptive 1 by the tolerance, 0 also with each curved direction in at least polyNumber pieces.
void ifwWriteData(const char* path, int n, const int* bodies, const int* models, int polyNumber, double polyTol,
                  int adaptive);
// Reads an IGES file into a new model, one body per translated root shape, and leaves the current model as it is.
// Errors: 3808 cannot open, 3820 not an IGES file or nothing translatable in it; on failure *model is 0.
void utReadIges(const char* path, int* model);

}  // extern "C"

// The kit's reach: sizes and lengths up to ten kilometres (in millimetres), where the length tolerance is still far
// above the spacing of doubles. A size beyond it, or one that is not finite, is refused with 2007.
inline constexpr double kKitReach = 1e7;
