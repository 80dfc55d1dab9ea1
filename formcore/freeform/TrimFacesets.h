// One face set trimmed by another: the part of it on one side of the other, extended as far as it needs to reach.
#pragma once

#include <array>
#include <vector>

#include "KitCore.h"

// The box a region block takes: its bottom centre and side lengths, centred on the box {min x, y, z, max x, y, z},
// each side 5 longer than the box's extent, an extent below 10 counting as 10.
struct EnclosingBlock {
    std::array<double, 3> bottomCentre{};
    std::array<double, 3> sides{};
};
EnclosingBlock EnclosingBlockOf(const double box[6]);

// Makes the block enclosing the box in the current body.
void MakeEnclosingBlock(const double box[6]);

// Extends the free edges of the cutting faces in the body to the six planes around the box, each half the box's
// extent (at least 10) plus 10 from its centre.
void ExtendCuttingFaces(int body, const double box[6]);

// Extends every live edge of the body between a face and a free side to the plane (origin, normal, x axis); the
// faces are given surfaces of their own, free-form, first. Failures are cleared.
void ExtendFreeEdgesToPlane(int body, const double plane[9]);

// The part of face set A on one side of face set B (side 1: the one side, else the other) as new faces in A's
// body; false with nothing made when it fails (3865 when the region cannot be cut).
bool TrimFacesetByFaceset(FaceSet& a, FaceSet& b, int side, std::vector<int>& copies);
