// Trimmed faces given back the full extent of their surfaces: holes removed, trimming edges replaced by the
// natural boundary of the surface.
#pragma once

#include <vector>

#include "KitCore.h"
#include "KitGeometry.h"

// What a list of faces needs: trims undone, holes removed.
struct TrimScan {
    bool trimmed = false;
    bool holes = false;
};

// Over the live faces of class 4: trimmed when an edge of one is a trim edge, holes when one has inner loops.
TrimScan ScanTrimmedFaces(int body, const std::vector<int>& faces);

// Removes the holes of the faces (with scan.holes) and untrims the trimmed ones (with scan.trimmed), whose numbers
// the list then holds. False at the first failure.
bool UntrimFaces(int body, std::vector<int>& faces, const TrimScan& scan);

// Restores the face to its surface's natural boundary, without its holes; *result gets the face that replaces it.
// 1 on success.
int UntrimFace(int body, int face, int* result);

// The same restricted to the trimming edges the sequence picks (those whose curves match a picked edge beside the
// source face), the face keeping its holes; raises 3874 when the picks cover a run or a whole-loop trim only in
// part. 1 on success.
int UntrimFaceAlongEdges(int body, const EdgeSeq& sequence, int copy, int source, int* result);

// Whether the edge trims: a trim edge of the kit, or an end off every curve of the natural boundary.
bool IsTrimmingEdge(int body, int edge, const double* start, const double* end, const CurveSeq& natural);
