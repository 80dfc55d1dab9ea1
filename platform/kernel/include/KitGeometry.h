// The kit's geometry records and the families that work on them: curves (cv), surfaces and tessellation (sf),
// intersections (cr), plain geometric calculation (cl) and planar solvers (fc).
//
// Conventions:
// - Parameters run from 0 to 1 over every curve (arcs and composites too) and over each direction of a surface.
//   A composite curve of n segments gives segment i the parameters [i/n, (i+1)/n]. A plane, sphere, cylinder or
//   cone maps [0, 1] onto the parameter box of its boundary data; an untrimmed sphere onto its whole surface, and
//   an unbounded direction of an untrimmed plane, cylinder or cone takes the surface's own parameter unchanged.
// - Records the kit hands out are allocated with db_Malloc (each array one block) and belong to the caller, who
//   frees them with the free function named beside the record. Free functions accept null and empty records,
//   leave the error word alone and zero what they freed.
// - Failures are reported only through dbErrCode (level 2); out-parameters are then left empty.
// - Rational control points are Euclidean x, y, z followed by the weight (not pre-multiplied).
#pragma once

#include <stddef.h>

extern "C" {

// Curve kinds (word 0 of dbCurve).
enum {
    dbCurveLine = 16,
    dbCurveArc = 32,
    dbCurveBezier = 48,
    dbCurveRationalBezier = 64,
    dbCurveBSpline = 80,
    dbCurveRationalBSpline = 96,
    dbCurveComposite = 1008
};

// Surface kinds (word 0 of dbSurface). The Gregory and offset kinds of old models are recognised and refused.
enum {
    dbSurfacePlane = 16,
    dbSurfaceSphere = 32,
    dbSurfaceCylinder = 48,
    dbSurfaceCone = 64,
    dbSurfaceBezier = 80,
    dbSurfaceRationalBezier = 96,
    dbSurfaceBSpline = 176,
    dbSurfaceRationalBSpline = 192
};

typedef struct dbCurve {
    int kind;     // curve kind
    void* data;   // the kind's data (dbCvLine, dbCvArc, ... , CurveSeq for a composite); null: no curve
    int bound;    // 0 unbounded (an infinite line, a full circle), 1 bounded
    int kit[2];   // zero
} dbCurve;

// 16: parameter 0 at start, 1 at end; an unbounded line extends both ways.
typedef struct dbCvLine {
    double start[3];
    double end[3];
} dbCvLine;

// 32: counter-clockwise about the normal from start to end; start = end or bound 0 is a full circle.
typedef struct dbCvArc {
    double radius;
    double centre[3];
    double normal[3];
    double start[3];
    double end[3];
} dbCvArc;

// 48: degree n and n + 1 control points.
typedef struct dbCvBezier {
    int degree;
    double (*points)[3];
} dbCvBezier;

// 64: degree n and n + 1 weighted control points (x, y, z, w).
typedef struct dbCvRBezier {
    int degree;
    double (*points)[4];
} dbCvRBezier;

// 80: order k = degree + 1, n control points, k + n knots (non-periodic).
typedef struct dbCvBSpline {
    int order;
    int count;
    double (*points)[3];
    double* knots;
} dbCvBSpline;

// 96: as 80 with weighted control points.
typedef struct dbCvRBSpline {
    int order;
    int count;
    double (*points)[4];
    double* knots;
} dbCvRBSpline;

// A curve sequence (cv_FreeCvseq); also the data of a composite curve (1008), whose segments run end to end.
typedef struct CurveSeq {
    int count;
    dbCurve* curves;
} CurveSeq;

// Groups of curves, such as the silhouettes of a surface (cv_FreeCstab).
typedef struct CurveTable {
    int count;
    CurveSeq* groups;
} CurveTable;

// One crossing of two surfaces: its curve pieces in chain order.
typedef struct CrossCurve {
    int count;
    dbCurve* pieces;
    int kit[3];
} CrossCurve;

// Crossing table of crSurfSurf (crFreeCstab).
typedef struct CrossTable {
    int count;
    CrossCurve* crossings;
} CrossTable;

// Parameters of crossings (cr_FreeCvParam, cr_FreeSfParam): curve parameters one per crossing, surface
// parameters as (u, v) pairs, so a surface list holds 2 × count doubles.
typedef struct ParamList {
    int count;
    double* params;
} ParamList;

typedef struct dbSurface {
    int kind;          // surface kind
    void* data;        // the kind's data (dbSfPlane, ...)
    int orient;        // 1: the face runs with the surface; other: the face uses the surface reversed
    CurveSeq* bound;   // boundary data: outer boundary then holes, each a closed chain; null when untrimmed
    int kit[2];        // the kit's own (zero in records the caller builds): the model face the record was made from
} dbSurface;

// 16: origin, unit normal (z axis), unit x axis. The same nine doubles form a plane record.
typedef struct dbSfPlane {
    double origin[3];
    double normal[3];
    double xaxis[3];
} dbSfPlane;

// 32: radius, centre, z axis, x axis.
typedef struct dbSfSphere {
    double radius;
    double centre[3];
    double axis[3];
    double xaxis[3];
} dbSfSphere;

// 48: radius, a point on the axis, axis direction, x direction.
typedef struct dbSfCylinder {
    double radius;
    double point[3];
    double axis[3];
    double xaxis[3];
} dbSfCylinder;

// 64: ratio k (the radius at unit distance from the apex along the axis), apex, axis direction, x direction.
typedef struct dbSfCone {
    double ratio;
    double apex[3];
    double axis[3];
    double xaxis[3];
} dbSfCone;

// 80: degrees and (u + 1)(v + 1) control points, point (i, j) at index i × (vdegree + 1) + j.
typedef struct dbSfBezier {
    int udegree;
    int vdegree;
    double (*points)[3];
} dbSfBezier;

// 96: as 80 with weighted control points.
typedef struct dbSfRBezier {
    int udegree;
    int vdegree;
    double (*points)[4];
} dbSfRBezier;

// 176: orders, counts, ucount × vcount control points (point (i, j) at index i × vcount + j), uorder + ucount
// u knots and vorder + vcount v knots.
typedef struct dbSfBSpline {
    int uorder;
    int vorder;
    int ucount;
    int vcount;
    double (*points)[3];
    double* uknots;
    double* vknots;
} dbSfBSpline;

// 192: as 176 with weighted control points.
typedef struct dbSfRBSpline {
    int uorder;
    int vorder;
    int ucount;
    int vcount;
    double (*points)[4];
    double* uknots;
    double* vknots;
} dbSfRBSpline;

// Surfaces of a face (sf_FreeSfset).
typedef struct SurfSet {
    int count;
    dbSurface* surfaces;
    int kit;
} SurfSet;

// Row-vector matrix: x' = x·m0 + y·m4 + z·m8 + m12 (and so on); rows 0-2 are the images of the axes, row 3
// the translation; m3 = m7 = m11 = 0, m15 = 1. The same array is an OpenGL matrix.
typedef double dbMatrix[16];

// Plane record: origin, unit normal, unit x axis. Box: minimum x, y, z, then maximum x, y, z.
typedef double dbPlane[9];
typedef double dbBox[6];

// Point list of the drawing hooks.
typedef struct dbPointList {
    int count;
    double (*points)[3];
} dbPointList;

// Index run of a tessellation: kind 1 runs of count 3 are triangles, other kind 1 runs triangle strips; both
// counter-clockwise seen from the normal side.
typedef struct dbPolyRun {
    int count;
    int* indices;
    int kind;
    struct dbPolyRun* next;
} dbPolyRun;

// Tessellation of one surface (sfFreePoly). Strip runs come first, then the triangles.
typedef struct dbPolygon {
    int count;               // vertices
    double (*points)[3];
    double (*normals)[3];    // unit, pointing out of the face as it is oriented
    dbPolyRun* runs;
} dbPolygon;

// Point table argument of sfTessellate; callers always pass null.
typedef struct sfPolyPntTab sfPolyPntTab;

// ---- Records: allocation, copies, frees -------------------------------------------------------------------------

// Allocates zeroed data of a kind into a cleared record and sets its bound flag to 1: 16 and 32 need no count;
// 48 and 64 take the degree; 1008 the number of segments (empty records); 80 and 96 the order, then the count.
void cv_MallocCurve(dbCurve* c, int kind, int count = 0, int count2 = 0);
// Deep copy into dst (whose old data is not freed); returns 1, or 0 when src holds no curve.
int cv_CopyCurve(const dbCurve* src, dbCurve* dst);
void cv_FreeCurve(dbCurve* c);
// A sequence of n cleared records.
void cv_MallocCvseq(CurveSeq* s, int n);
void cv_FreeCvseq(CurveSeq* s);
void cv_FreeCstab(CurveTable* t);
void crFreeCstab(CrossTable* t);
void cr_FreeCvParam(ParamList* p);
void cr_FreeSfParam(ParamList* p);

// sf_CopySurf copies the surface without its boundary data, sf_CopyBound the boundary data (replacing dst's),
// sf_CopySfset a whole set with boundaries. Each returns 1, or 0 when there is nothing to copy.
int sf_CopySurf(const dbSurface* src, dbSurface* dst);
int sf_CopyBound(const dbSurface* src, dbSurface* dst);
int sf_CopySfset(const SurfSet* src, SurfSet* dst);
void sf_FreeSurf(dbSurface* s);
void sf_FreeSfset(SurfSet* s);
void sfFreePoly(dbPolygon* p);

// ---- Curves (cv) -----------------------------------------------------------------------------------------------

// Divides the curve into *count points (at least 2) from parameter a to parameter b (callers pass 0, 1), both
// ends included, evenly in the parameter; a kit array of *count × 3 doubles, the count written back.
double* cvPolyline(const dbCurve* c, int* count, int a, int b);
// Points whose chords stay within tol of the curve (a line gives its two ends); a partial list may come with an
// error.
double* cvAdaptPolyline(const dbCurve* c, double tol, int* count);
void cvPosition(const dbCurve* c, double t, double p[3]);
void cvDeriv(const dbCurve* c, double t, double d[3]);            // with respect to the normalised parameter
void cvCurvature(const dbCurve* c, double t, double k[3]);        // curvature vector κN
void cvStartPoint(const dbCurve* c, double p[3]);
void cvEndPoint(const dbCurve* c, double p[3]);
// Control points of lines (their ends), Bézier and B-spline curves, as x, y, z, w (w = 1 when not rational).
int cvCpNumber(const dbCurve* c);
void cvFNPoint(const dbCurve* c, int i, double p[4]);
int cvMvFNPoint(dbCurve* c, const double v[3], int i);            // moves point i by v; 1 when done
// A copy whose start (end) lies at p. Method 1 moves the end control point (a B-spline's so that its end moves
// by the full offset); method 2, and every arc, stretches the whole curve about its other end.
void cvAdjStartPoint(const dbCurve* c, const double p[3], int method, dbCurve* out);
void cvAdjEndPoint(const dbCurve* c, const double p[3], int method, dbCurve* out);
int cvCurveLen(const dbCurve* c, double t0, double t1, double* len);   // 1 when measured
// Distance to the nearest point and its parameter (bounded curves within [0, 1]).
double cvDistPoint(const dbCurve* c, const double p[3], double* t);
// Parameter of the nearest point: 2 when p lies on the curve within dbEps, 1 otherwise, 0 on failure.
int cvParameter(const dbCurve* c, const double p[3], double* t);
// Minimum distance and the nearest points, either curve unbounded or bounded; the two ints are kit words (0).
int cvDistCurve(const dbCurve* c1, const dbCurve* c2, double* d, double p1[3], double p2[3], int = 0, int = 0);
void cvChgOrder(dbCurve* c);                                       // reverses in place
void cvDivide(const dbCurve* c, double t, dbCurve* before, dbCurve* after);
void cvMove(dbCurve* c, const double v[3]);
void cvRotate(dbCurve* c, const double centre[3], const double axis[3], double angle);
// Transforms in place; arcs under a map that does not keep circles become rational B-splines.
void cvTrans(dbCurve* c, const dbMatrix m);
// Orthogonal projection; arcs not parallel to the plane become rational B-splines. 1 when done.
int cvProjPlane(const dbCurve* c, const double plane[9], dbCurve* out);
int cvIsLine(const dbCurve* c);
int cvIsArc(const dbCurve* c);                                     // 2 an arc record, 1 an arc in another form
void cvBoundBox(const dbCurve* c, double box[6]);                  // an unbounded curve over [0, 1]
// Conversion to the kind preset in out->kind: 16 (a straight curve), 32 (a curve on one circle), 48 and 64 (one
// segment; arcs up to about three quarters of a turn as rational segments), 96 (any curve, composites joined) or
// 1008 (the curve as a one-segment composite). 1 when done, 0 when the curve has no such form.
int cvConvert(const dbCurve* c, dbCurve* out);
// 2 the same curve in the same direction, 1 the same curve run the other way, 0 different.
int cvMatch(const dbCurve* a, const dbCurve* b);
int cvDegree(const dbCurve* c);                                    // lines 1, arcs 2, composites their highest
// A copy raised in degree by `by` (lines and arcs become Bézier segments); 1 when done.
int cvElevation(const dbCurve* c, int by, dbCurve* out);
// Lowers the degree in place by `by` when the result stays within dbEps of the curve; 1 when done.
int cvReduction(dbCurve* c, int by);
// Offset curves at distance d towards the side the vector points to, in the plane of the curve (a straight curve:
// the plane holding the vector); one piece per segment, free-form pieces within tol. An arc whose radius the
// offset consumes fails (error 2878).
int cvOffsetCurve(const dbCurve* c, const double side[3], double d, CurveSeq* out, double tol);
// The curve through n points (kind 1 open, 2 closed) as a one-curve sequence: a line through two points, else a
// cubic B-spline; the four ints are kit options (0).
int cvGenCurve(int n, double (*pts)[3], int degree, int kind, int, int, int, int, CurveSeq* out);
// A B-spline of the degree through the points (mode 1), its parameter spaced by the chords between them. A
// cubic leaves the first point along startTangent and reaches the last along endTangent where they are not null
// (double[3]; a tangent no longer than dbEps is an error); the other two pointers are kit options (null).
int cvGenBspl(int n, double (*pts)[3], int degree, int mode, void* startTangent, void* endTangent, void*, void*,
              dbCurve* out);
// Mode 2: the circle through three points as two arcs, first to second and second to third.
int cvGenArc(double (*pts)[3], int mode, CurveSeq* out);
// Blends tangent (flag 1) to a's end and b's start, or from c's end to a point: cubic and quadratic Bézier curves.
int cvBlendCvCv(const dbCurve* a, const dbCurve* b, dbCurve* out, int flag);
int cvBlendCvPnt(const dbCurve* c, const double p[3], dbCurve* out, int flag);
// A composite's segments as a sequence (any other curve as a sequence of one), and a sequence as one composite.
int cvSegcvToCvseq(const dbCurve* composite, CurveSeq* out);
int cvCvseqToSegcv(const CurveSeq* s, dbCurve* out);
int cvCvseqBoundBox(const CurveSeq* s, double box[6]);
// Splits a sequence at parameter t of its curve number index (from 0) into the curves before and after.
int cvCvseqDivide(const CurveSeq* s, int index, double t, CurveSeq* before, CurveSeq* after);
int cvCvseqChgOrder(CurveSeq* s);                                  // reverses the order and every curve
// Centre of the area and unit normal (counter-clockwise seen from it) of a closed chain.
int cvCvseqNormal(const CurveSeq* s, double centre[3], double normal[3]);

// ---- Surfaces and tessellation (sf) -----------------------------------------------------------------------------

// Tessellates one surface within its boundary data into a cleared polygon record. tol is the chordal tolerance
// (none given: a thousandth of the face's size); flags: 0x80 strips wanted, 0x100 count is the least number of
// divisions of each curved parameter direction; pts is unused (null). Returns 1, or 0 with a level-2 error.
int sfTessellate(dbSurface* s, int count, double tol, int flags, sfPolyPntTab* pts, dbPolygon* out);
// Tessellates n surfaces as sfTessellate does, into the n cleared records of out, their meshes made side by side
// on several threads. done[i] becomes 1 for each surface tessellated and 0 for one sfTessellate would refuse; such a
// surface raises no error here (tessellated alone it says why). Returns the count tessellated.
int sfTessellateMany(dbSurface* surfaces, int n, int count, double tol, int flags, dbPolygon* out, int* done);
double sfSurfArea(dbSurface* s, int divisions, int flag);         // area within the boundary; the ints unused
// Converts to a rational Bézier patch (96, exact where the surface is one span, else the nearest polynomial
// patch) or a rational B-spline (192), over the surface's parameter box; orientation and boundary kept.
int sfConvert(const dbSurface* s, int kind, dbSurface* out);
void sfPosition(const dbSurface* s, double u, double v, double p[3]);
int sfParameter(const dbSurface* s, const double p[3], double* u, double* v);   // of the nearest point; 1 done
void sfNormal(const dbSurface* s, double u, double v, double n[3]);   // unit, orientation flag applied
void sfPntNormal(const dbSurface* s, const double p[3], double n[3]);
// A point (its foot on the surface) or a parameter pair against the boundary data: 1 inside, 2 on the
// boundary, 4 outside.
int sfPntBound(const dbSurface* s, const double p[3]);
int sfPntTrim(const dbSurface* s, double u, double v);
// Distance from p to its foot on the whole surface; signed (positive on the normal's side) when a normal is
// given.
double sfDistPoint(const dbSurface* s, const double p[3], double foot[3] = nullptr, const double normal[3] = nullptr);
// Minimum distances between two surfaces and between a curve and a surface, within their boundaries, with the
// nearest points (p1 on the first argument); the ints are kit words (0).
double sfDistSurf(const dbSurface* a, const dbSurface* b, double p1[3], double p2[3], int = 0, int = 0);
double sfDistCurve(const dbCurve* c, const dbSurface* s, double p1[3], double p2[3], int = 0, int = 0, int = 0);
// The box edges of the whole surface as a closed chain running round it as it is oriented; tol unused (the
// edges are exact).
int sfApprGenBound(const dbSurface* s, double tol, CurveSeq* out);
// cu: the curve of constant u (running with v), cv: the curve of constant v (running with u); either may be
// null.
int sfIsoPrmCurve(const dbSurface* s, double u, double v, dbCurve* cu, dbCurve* cv);
// Silhouette curves of the surface seen along dir, within its boundary data: one group per connected outline, its
// pieces cubic B-splines (a plane has none).
int sfSilhouette(const dbSurface* s, const double dir[3], CurveTable* out);
void sfMove(dbSurface* s, const double v[3]);
// Transforms in place; under a map that does not keep its kind the surface becomes a B-spline.
void sfTrans(dbSurface* s, const dbMatrix m);

// ---- Hidden lines (ig) -------------------------------------------------------------------------------------------

// Hidden-line removal of the live shells of n bodies (bodies[i] of model models[i]) seen along eye with up and
// origin, all in the current coordinates; the curves come back projected into the plane through origin across
// eye (its x axis up x -eye, its y axis up), z 0: lines (16), arcs counter-clockwise about +z (32), anything else
// exact (80, 96). Sharp edges and outlines of curved faces are always drawn; option bit 0x01 leaves out the
// tangent edges where curved faces meet, 0x10 also hands out the hidden curves; other bits are accepted. Pieces
// not longer than dbEps are dropped. Curves are freed with cv_FreeCurve, the arrays with db_Free. A body that does
// not exist or a failing algorithm: level 2, both counts 0. The last argument is a kit word (0).
void igHiddenLineBody(int n, const int* bodies, const int* models, const double eye[3], const double up[3],
                      const double origin[3], int options, int* nVisible, dbCurve** visible, int* nHidden,
                      dbCurve** hidden, int zero);

// ---- Intersections (cr) ------------------------------------------------------------------------------------------

// Crossings of two curves, parameters pairwise in both lists (in order along a). Mode bit 0 keeps a within its
// ends and bit 1 keeps b; a line or arc not kept extends to its whole line or circle (other curves cannot). 1 proper
// crossings found, 6 only touching or overlapping contact, 0 none, -1 error.
int crCurveCurve(const dbCurve* a, const dbCurve* b, ParamList* ta, ParamList* tb, int mode);
// Crossings of a curve with a surface, within the surface's boundary data when it has some, in order along the
// curve; mode 2 extends a line or arc to its whole line or circle. 1 when there are crossings, else 0.
int crCurveSurf(const dbCurve* c, const dbSurface* s, ParamList* tc, ParamList* ts, int mode);
// Crossing curves of two surfaces, one chain per crossing. Mode bit 0 keeps a within its boundary and bit 1
// keeps b; a surface not kept is extended. 1 with a table, 2 the surfaces are one surface, 7 no crossing.
int crSurfSurf(const dbSurface* a, const dbSurface* b, CrossTable* out, int mode);
// The pieces of each group's curves that lie within the surface's boundary, one output group per input group.
int crCstabDivByBound(const dbSurface* s, CurveTable* in, CurveTable* pieces);

// ---- Geometric calculation (cl): pure functions on doubles ------------------------------------------------------
// Planes are dbPlane records, lines two points (six doubles) standing for the infinite line through them.

void clUnitVector(double v[3]);                                        // a zero vector stays and warns
double clDistPoint(const double p[3], const double q[3]);
double clDistPoint2(const double p[3], const double q[3]);             // squared distance in x-y
double clDistPlane(const double p[3], const double plane[9]);          // positive on the normal side
double clDistLine(const double p[3], const double a[3], const double b[3]);
double clDistBoxPoint(const double box[6], const double p[3]);         // 0 inside
double clVectorAngle(const double a[3], const double b[3]);            // 0 … π
// Angle from one vector to another counter-clockwise about the axis, 0 … 2π, after projecting both onto the
// plane across the axis; π/2 when a projection vanishes. clRotatePoint by this angle about the axis turns from
// onto to.
double clGetAngle(const double from[3], const double to[3], const double axis[3]);
double clAtan2(double y, double x);
double clTan(double x);                                                // error where the cosine vanishes
double clCos(double x);
double clSin(double x);
double clFabs(double x);
int clSameVector(const double a[3], const double b[3]);                // 1: every component within dbEps
int clParaVector(const double a[3], const double b[3]);                // 1: parallel either way
int clVertVector(const double a[3], const double b[3]);                // 1: perpendicular
int clIsLine(const double p[3], const double q[3], const double r[3]); // 1: collinear
// Rotations in radians, right-handed about the axis.
void clRotateVector(const double axis[3], double angle, const double v[3], double out[3]);
void clRotatePoint(const double centre[3], const double axis[3], double angle, const double p[3], double out[3]);
void clMirrorPoint(const double p[3], const double plane[9], double out[3]);
// Placement matrix with rows x, y, z, origin (axes taken as given) and its inverse; either may be null.
void clMakeMatrix(const double origin[3], const double x[3], const double y[3], const double z[3], dbMatrix m,
                  dbMatrix inv);
void clMakeAxes(const dbMatrix m, double o[3], double x[3], double y[3], double z[3]);
void clMulMatrix(const dbMatrix a, const dbMatrix b, dbMatrix out);    // a then b
int clSameMatrix(const dbMatrix a, const dbMatrix b);
void clTransPoint(const dbMatrix m, const double p[3], double out[3]);
void clTransVector(const dbMatrix m, const double v[3], double out[3]);
void clTransCoord(const dbMatrix m, const double p[3], double out[3], int flag = 1);   // flag 1: a point
int clInPlane(const double p[3], const double plane[9]);               // 2 in it, 3 normal side, 4 other side
int clOnPlane(const double p[3], const double plane[9]);               // 1: on it
int clPlanePlane(const double a[9], const double b[9], double linePoint[3], double lineDir[3]);   // 1: they meet
// 1: one crossing point; 2: the line lies in the plane; 7: parallel, no point.
int clLinePlane(const double line[6], const double plane[9], double out[3]);
// Nearest points, the first on line a: 1 the lines cross; 6 skew, nearest points; 2 they coincide; 7 parallel.
int clLineLine(const double a[6], const double b[6], double out[6]);
void clLinePosition(const double p0[3], const double p1[3], double t, double out[3]);
void clProjPlane(const double p[3], const double plane[9], double out[3]);
void clProjLine(const double p[3], const double a[3], const double b[3], double out[3]);
void clProjCirc(const double p[3], const dbCurve* circle, double out[3]);   // nearest point on the full circle
int clNormal3(const double a[3], const double b[3], const double c[3], double n[3]);   // 0 and a warning: collinear
int clOnLineSeg(const double p[3], const double a[3], const double b[3], double* t);
int clOnArc(const double p[3], const dbCurve* arc);
int clSameLine(const double a[6], const double b[6]);
void clArcPosition(double r, const double c[3], const double n[3], const double s[3], const double e[3], double t,
                   double out[3]);
int clBoxBox(const double a[6], const double b[6]);
int clBoxLine(const double box[6], const double line[6]);               // the infinite line meets the box
int clBoxPoint(const double box[6], const double p[3]);

// ---- Planar solvers (fc) -----------------------------------------------------------------------------------------

// Crossings of the infinite line through line[0] and line[1] with the circle of radius r about the centre, the
// line lying in the circle's plane: 2 points in order along the line, 1 where the line touches the circle (within
// dbEps), 0 when it misses it. ref is the circle's reference point (centre + r along its x direction); the
// crossings do not depend on it. A line of two coinciding points fails.
int fcLineCirc(const double line[2][3], const double centre[3], double r, const double ref[3], double out[2][3]);

}  // extern "C"
