// The section a sash band is swept with, in the plane of an end frame of the cutting line: x out of the face (the
// band's depth T), y up (its width W about the line, placed by the alignment), reaching R into the stone.
#pragma once

#include <array>
#include <vector>

// How far the band lies above (toward the frame's y) and below the cutting line: align 0 all below, 2 all above,
// 1 half each way.
struct BandOffsets {
    double above = 0;
    double below = 0;
};
BandOffsets OffsetsFor(int align, double width);

// One piece of a section outline: a line from start to end, or an arc about the centre counter-clockwise (about
// the frame's z) from start to end.
struct SectionPiece {
    bool arc = false;
    std::array<double, 2> start{}, end{}, centre{};
    double radius = 0;
};

// Rectangular: (T, a) to (-R, a) to (-R, -b) to (T, -b) and back. Circular: the circle of radius (a + b) / 2 about
// (0, (a - b) / 2) as four quarter arcs from the top; with arcPath set, the part of it beyond x = -R (when the
// circle reaches there) is replaced by a straight piece at x = -R.
std::vector<SectionPiece> SashSection(bool circular, BandOffsets offsets, double reach, double depth, bool arcPath);
