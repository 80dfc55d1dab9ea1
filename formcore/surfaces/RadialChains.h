// The input of a radial surface prepared from picked kernel elements, for callers outside the command language:
// picked edges ordered into one chain, a direction for every chain edge square to it and to a plane normal, and the
// normal and centre of the profile the chain forms. Exported by plain name.
#pragma once

#include "KitCore.h"

extern "C" {

// A count and that many element records.
typedef struct ScIdList {
    int count;
    dbElemId* records;
} ScIdList;

// Orders the picked edges (records of the current model) into one chain that starts with the first pick and runs
// toward the second: output records of kind 17 with each edge's entry vertex, allocated with db_Malloc for the
// caller. Duplicates are taken out of the input and the model word of every chained input record is set to 0.
// Returns 1, or 0 after a beep and a message box when the picks are of another model, too few or not one chain.
int ScArgToEdgeSeq3(ScIdList* input, ScIdList* output);

// One unit vector per chain record (out: count vectors), square to the plane normal v and to the edge, all turned
// the same way about v. Returns 0 for a zero v (nothing written) or an edge running along v.
int ScGetRadialSweepVector(const ScIdList* chain, double vx, double vy, double vz, double (*out)[3]);

// The normal and centre of the closed profile the chain forms (an open chain closed by a straight edge); a single
// edge gives its direction and the middle of its box. Returns 0 (zero vectors) when there is none.
int ScGetRadialNrmVector(const ScIdList* chain, double normal[3], double centre[3]);

}  // extern "C"
