// The numbers of the failures the kit reports in dbErrCode (bits 10-21), with the module field of the words it
// raises itself, and the level test its callers share.
#pragma once

#include "KitCore.h"

#ifdef __cplusplus
extern "C" {
#endif

// Module field of the words the kit raises itself (the system's own words use module 240).
enum { kKitModule = 1 };

enum KitErrorNumber {
    kErrNoModel = 2001,        // the model does not exist
    kErrNoFrame = 2002,        // the frame does not exist
    kErrNoBody = 2003,         // the body does not exist or is dead
    kErrNoEntity = 2004,       // the loop, shell, edge, vertex, seam, point or role does not exist or is dead
    kErrWrongKind = 2005,      // an element or holder kind the function does not take
    kErrNullArgument = 2006,   // a required pointer is null
    kErrOutOfRange = 2007,     // a number or mode outside its range
    kErrNoAttribute = 2008,    // the attribute is not set
    kErrDegenerate = 2009,     // zero size, zero vector or parallel axes
    kErrNoNode = 2010,         // no such history node, fence or path
    kErrEmptyStack = 2011,     // prPopModel without a matching push
    kErrNoSurface = 2012,      // the loop has no surface
    kErrNoCurve = 2013,        // the edge or seam has no curve the records can express
    kErrNoMemory = 2014,       // allocation failed (raised at level 3)
    kErrGeometry = 2015,       // an Open CASCADE algorithm failed
    kErrTransaction = 2016,    // transaction calls out of order
    kErrVertexNotJoined = 2017,  // the vertex does not join two edges that can become one
    kWarnFrameKept = 2030,     // warning (level 1): frame 1, the current frame or a body's only frame stays
    kErrRedoAtLeaf = 2101,     // $redo: the current node has no child
    kErrUndoAtRoot = 2124,     // $undo, $cancel: the current node is the root
    kErrBooleanFailed = 2050,  // the boolean could not be computed
    kErrEdgeNotKilled = 2058,  // the edge cannot go: it does not part two faces on one surface
    kErrBooleanRetry = 3495,   // the boolean failed in a way that swapping the operands may avoid
    kErrBooleanEmpty = 3496,   // an operand shell is empty
    kErrBooleanSame = 3498,    // both operands are the same shell
    kErrCompactCurrent = 3771, // the current node lies inside the range to fold
    kErrCompactBranch = 3793,  // a branch leaves the range to fold
    kErrIgesUnreadable = 3820, // not an IGES file, or nothing in it could be translated

    // OBJ files of bodies.
    kErrObjTooComplex = 3382,      // a face could not be tessellated
    kErrObjNoBody = 3383,          // a body does not exist, or none is named
    kErrObjDivisions = 3384,       // the division count lies outside 1 ... 20
    kErrObjWrite = 3385,           // the file cannot be written
    kErrObjMode = 3386,            // the mode is neither 0 nor 1
    kErrObjOpen = 3387,            // the file cannot be opened or created
    kErrObjTolerance = 3389,       // the tolerance is not a positive number

    // Feature operations.
    kErrBlendNotSmooth = 2436,     // blend: the curves would meet the faces with an edge that is not smooth
    kErrBlendClosedOpen = 2438,    // blend: one curve closed, the other open
    kErrSweepNoCrossing = 2478,    // sweep: the path does not meet the section's plane
    kErrDivideNoCrossing = 2592,   // division: the body and the plane do not meet
    kErrDivideFaceSet = 2596,      // division: the body and the face set do not meet
    kErrDraftPlaneCrosses = 2627,  // draft: the plane touches or crosses the face's boundary
    kErrDraftAngle = 2630,         // draft: a taper angle beyond -45 or 45 degrees
    kErrDraftGeometry = 2631,      // draft: the tapered faces could not be computed
    kErrWallFaceSet = 2734,        // thin wall: the open faces lie in more than one solid
    kErrProfileNotPlanar = 2738,   // the wire does not lie in one plane
    kErrProfileOpen = 2739,        // the wire is open, branches or crosses itself
    kErrBevelNotSmooth = 2745,     // chain bevel: the chain is not tangent-continuous (2745-2752 as 2772-2779)
    kErrBevelNoFaces = 2747,
    kErrBevelFaceAngle = 2749,
    kErrBevelGeometry = 2750,
    kErrBevelLaw = 2752,
    kErrLiftPerpendicular = 2756,  // lift: the direction lies in the face's plane
    kErrLiftZeroNormal = 2759,     // lift: the faces' mean normal is a zero vector
    kErrLiftCollides = 2760,       // lift: the lifted faces could not be joined to their neighbours
    kErrRoundNotSmooth = 2772,     // chain round: the chain is not tangent-continuous
    kErrRoundNoFaces = 2774,       // chain round: a face is missing beside the chain
    kErrRoundFaceAngleOnChain = 2776,  // chain round: the faces beside the chain meet at 0 or 180 degrees
    kErrRoundGeometry = 2777,      // chain round: the round could not be computed
    kErrRoundLaw = 2779,           // chain round: the size law takes zero or negative values
    kErrRuledNotSmooth = 3082,     // ruled surface: the curves would give an edge that is not smooth
    kErrRuledClosedOpen = 3083,    // ruled surface: one curve closed, the other open
    kErrRevolveDivision = 3093,    // revolve: the angle and the number of divisions do not fit
    kErrRevolveNotWire = 3094,     // revolve: the shell is not a wire
    kErrRevolveOnAxis = 3098,      // revolve: every edge lies on the axis
    kErrSkinBranch = 3150,         // skin: a section branches
    kErrSkinClosedOpen = 3161,     // skin: closed and open sections mixed
    kErrSkinSamePlane = 3162,      // skin: neighbouring sections lie in one plane
    kErrSkinSections = 3163,       // skin: too few sections
    kErrSkinPathEnds = 3164,       // skin: no section at an end of the trajectory
    kErrSkinPathNotSmooth = 3166,  // skin: the trajectory is not tangent-continuous
    kErrRoundNoFace = 3168,        // round data: a face is missing beside the edge
    kErrLawNotPositive = 3175,     // sweep: the scale law is not positive everywhere
    kErrSweepSelfCrossing = 3176,  // sweep: the section is larger than the path's curvature allows
    kErrPathBranches = 3178,       // sweep: the section or the path branches
    kErrPathNotSmooth = 3179,      // sweep: the path's edges do not join smoothly
    kErrZeroDirection = 3180,      // the direction is a zero vector
    kErrSectionOpen = 3183,        // sweep: the section is not closed
    kErrTabulatedBranch = 3189,    // tabulated surface: the wire branches
    kErrWallGeometry = 3222,       // thin wall: the offset faces could not be computed
    kErrWallCollides = 3234,       // thin wall: the walls run into one another
    kErrRoundFaceAngle = 3547,     // round: the faces beside the edge meet at 0 or 180 degrees
    kErrChamferAll = 3548,         // chamfers carried out at once failed
    kErrFilletAll = 3552,          // fillets carried out at once failed
    kErrFilletGeometry = 3841,     // a fillet could not be computed
    kErrChamferGeometry = 3842,    // a chamfer could not be computed

    // The design history's replays and dimensions.
    kErrAlterSameValue = 2066,     // the new value of the dimension is its present value
    kErrRoleWithoutCommand = 2067, // no recorded command gave the dimension its value
    kErrNoAlteration = 2107,       // no dimension waits for a rebuild
    kErrReplayFailed = 2108,       // a step run again failed, or cannot run again (no recorded text)

    // Curves and wires on the work plane.
    kErrArcRadiusSmall = 2357,     // the radius is too small for the arc
    kErrArcCurve = 2359,           // no tangent arc can be computed for that curve
    kErrArcNoTangent = 2360,       // no tangent arc of that radius exists
    kErrArcNone = 2361,            // no arc meets the conditions
    kErrArcTouchOffEdge = 2362,    // the arc touches the curve outside the edge
    kErrArcDegenerate = 2365,      // the arc would have no length
    kErrCircleRadiusSmall = 2508,  // the radius is too small for the circle
    kErrZeroPlaneVector = 2509,    // the vector has no component in the work plane
    kErrCircleCurve = 2510,        // no tangent circle can be computed for that curve
    kErrCircleNoTangent = 2511,    // no tangent circle of that radius exists
    kErrCircleNone = 2512,         // no circle meets the conditions
    kErrCircleTouchOffEdge = 2513, // the circle touches the curve outside the edge
    kErrCircleDegenerate = 2516,   // the circle would have no length
    kErrWireDegenerate = 2544,     // two points of a polyline or curve coincide
    kErrEllipseNone = 2648,        // no ellipse passes through the points
    kErrChainNotContinuous = 2720, // the edges do not form one chain
    kErrProjectionFailed = 2964,   // the curve cannot be projected along the direction
    kErrLineNoFoot = 2762,         // no foot of the perpendicular or tangent point on the curve
    kErrLineTangentToLine = 2763,  // a tangent to a straight line cannot be drawn
    kErrLineFootOffEdge = 2764,    // the foot or tangent point lies outside the edge
    kErrOffsetParallel = 2877,     // the edge runs along the offset direction
    kErrOffsetTooLarge = 2878,     // the distance is too large for the offset curve
    kErrOffsetNotSmooth = 2880,    // the chain does not join smoothly
    kErrOffsetUnbounded = 2882,    // an unbounded guide line has no offset curve
    kErrExtension = 2315,          // the edge end cannot be extended
    kErrRoundSameEdge = 3051,      // the two edges are one
    kErrRoundShortEdge = 3052,     // an edge is too short for the rounding
    kErrRoundNoArc = 3054,         // no rounding arc of that radius exists
    kErrRoundNotJoined = 3056,     // the two edges do not meet

    // Guides.
    kErrGuideRadiusSmall = 2373,   // the radius is too small for the guide circle
    kErrGuideCircleCurve = 2376,   // no tangent guide circle can be computed for that curve
    kErrGuideCircleNone = 2377,    // no guide circle meets the conditions
    kErrGuideOnePoint = 2384,      // a guide curve needs two points or more
    kErrGuidePointsCoincide = 2386,  // neighbouring points are one point
    kErrGuideNoTangent = 2390,     // no tangent or perpendicular to the curve
    kErrGuideTangentToLine = 2391, // a tangent to a straight line cannot be drawn
    kErrGuideParallel = 2394,      // parallels are drawn from straight lines only
    kErrGuideDegenerate = 2406,    // the guide would be degenerate
    kErrPointsOnALine = 2486,      // the three points lie on one line
    kErrGuideNotCrossed = 2498,    // the guide line does not cross its bounding guide lines

    // Face, edge and vertex edits.
    kErrArcVertexEdges = 2488,     // the vertex does not join exactly two edges
    kErrArcRaysApart = 2489,       // the tangents at the chain's ends do not meet
    kErrArcChainDegenerate = 2490, // the chain is closed or degenerate
    kErrArcChainBranches = 2491,   // the chain branches
    kErrArcStraight = 2492,        // the edge would become a straight line
    kErrArcPlane = 2493,           // the arc's points lie on one line
    kErrArcRadiusBelowChord = 2496,  // the radius is smaller than half the chord
    kErrArcEdgesApart = 2497,      // the two edges do not share an end
    kErrDivideParameter = 2599,    // the division falls on an end of the edge
    kErrDividePlaneMissed = 2602,  // the plane does not cross the edge
    kErrDividePlaneAtEnds = 2603,  // the plane crosses the edge only at its ends
    kErrDivideFaceMissed = 2604,   // the faces do not cross the edge
    kErrDivideFaceAtEnds = 2605,   // the faces cross the edge only at its ends
    kErrDivideSurface = 2607,      // a piece of the face cannot be given a surface
    kErrDivideTwoFaces = 2608,     // the faces cross only along the face's boundary
    kErrDivideSameFaces = 2609,    // the faces are the same
    kErrDivideOffsetHole = 2612,   // a face with holes cannot be divided at an offset
    kErrDivideOffset = 2614,       // the offset is too large for the face
    kErrDivideSameVertex = 2615,   // the two vertices are one
    kErrDivideVertexOff = 2616,    // a vertex does not lie on the face's boundary
    kErrDivideNoCut = 2617,        // no cutting line runs from vertex to vertex across the face
    kErrDivideFaceNoCross = 2618,  // the plane does not cross the face
    kErrDivideOnBoundary = 2619,   // the plane crosses the face only along its boundary
    kErrDivideFacesNoCross = 2620, // the faces do not cross
    kErrMergeVertexBranches = 2829,  // a vertex of the chain joins three edges or more
    kErrMergeNotSmooth = 2830,     // the chain's edges do not join smoothly
    kErrMergeSurfaces = 2835,      // the faces do not lie on one surface
    kErrMergeApart = 2834,         // the faces are not adjacent
    kErrMoveEdgeChain = 2852,      // the edges do not form one chain
    kErrMoveEdgeZeroEdge = 2854,   // the move would leave an edge of no length
    kErrMoveFaceOpen = 2855,       // the face's neighbours cannot follow (an open boundary)
    kErrMoveFaceSetBoundary = 2856,  // the face set has no boundary to move along
    kErrMoveFaceZeroEdge = 2858,   // the move would leave an edge of no length
    kErrMoveVertexZeroEdge = 2862, // the move would leave an edge of no length
    kErrCurveConversion = 3196,    // the curve has no form of that kind
    kErrCurveCode = 3197,          // the code names no curve kind, or its approximation misses the tolerance
    kErrSurfaceConversion = 3212,  // the surface has no form of that kind
    kErrSurfaceCode = 3213,        // the code names no surface kind, or its approximation misses the tolerance
    kErrWeldShortEdge = 3249,      // an edge is shorter than the welding tolerance
};

// Nonzero when dbErrCode reports a failure: level 2 (error) or 3 (fatal).
static inline int dbErrPending(void)
{
    return (dbErrCode & 3) >= 2;
}

#ifdef __cplusplus
}
#endif
