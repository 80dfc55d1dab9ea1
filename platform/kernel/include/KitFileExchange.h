// Foreign files read into new models: Wavefront OBJ and bodies of polygons and polylines (the DXF library
// hands its layers over this way).
#pragma once

#include "KitCore.h"

#ifdef __cplusplus
extern "C" {
#endif

enum KitObjReadError {
    kErrObjFormat = 3358,      // a malformed line or a corner number outside the vertices read
    kErrObjNoFaces = 3359,     // no face in the file, or nothing to build
    kErrObjCannotOpen = 3360,  // the file cannot be opened
};

// Reads a Wavefront OBJ file into a new model, one body per object ("o"), its polygons sewn into shells, a closed
// shell a solid; the current model stays. Errors: 3358, 3359, 3360; on failure *model is 0.
void ifaRead(const char* path, int* model);
// A new model of polygon bodies: body b has faceCounts[b] polygons, polygon p cornerCounts[p] corners, the
// corners' coordinates following one another in xyz; each body's polygons are sewn into shells, a closed shell a
// solid. Body b then has wireCounts[b] polylines of pointCounts[w] points from wireXyz, kept as wire edges (wire
// counts may be null). Polygons without area are left out. Errors: 2006 a missing list, 2007 a negative count,
// 3359 nothing to build; on failure *model is 0.
void ifaPolygonModel(int nBodies, const int* faceCounts, const int* cornerCounts, const double* xyz,
                     const int* wireCounts, const int* pointCounts, const double* wireXyz, int* model);

#ifdef __cplusplus
}
#endif
