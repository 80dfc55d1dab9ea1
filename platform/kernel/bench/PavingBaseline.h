// The paving benchmark's baseline: a slab cut into stones with gaps by Open CASCADE's splitter and cut directly,
// with no kit around them. No Open CASCADE type crosses this header, so Formcore's benchmark can link it.
#pragma once

// The slab x 0 to width, y 0 to length, thickness t, cut into stones of size x size with gaps between them the way
// the paving word cuts it (a row off by a plane split, its gap by a cut, then each row into stones alike). Returns
// the number of stones and their volume.
struct PavingBaselineResult {
    int stones = 0;
    double volume = 0.0;
};
PavingBaselineResult PaveDirectly(double width, double length, double t, double size, double gap);
