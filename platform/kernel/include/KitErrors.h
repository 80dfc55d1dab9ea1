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
};

// Nonzero when dbErrCode reports a failure: level 2 (error) or 3 (fatal).
static inline int dbErrPending(void)
{
    return (dbErrCode & 3) >= 2;
}

#ifdef __cplusplus
}
#endif
