// The grid a paving is cut on: its origin moved for the border joint and the half-stone shift, its pitches, and
// the index ranges of the cutting planes over the paving's box. A pure function of the dialog's values.
#pragma once

struct PavingLayout {
    double originX = 0.0;  // grid origin as given
    double originY = 0.0;
    bool jointAttributes = false;  // joints recorded on the faces (no gaps)
    bool halfShift = false;        // the origin moved back by half a stone width
    double width = 0.0;            // stone width (along x)
    double length = 0.0;           // stone length (along y)
    double joint = 0.0;            // joint between stones
    double border = 0.0;           // joint along the outlines
};

struct PavingGrid {
    double x = 0.0, y = 0.0;    // grid origin
    double px = 0.0, py = 0.0;  // pitches
    int i0 = 0, i1 = 0;         // column indices
    int j0 = 0, j1 = 0;         // row indices
};

// The pitches of the grid along x and y: the stone sizes, with the joint added when it is a real gap.
void PavingPitches(const PavingLayout& layout, double& px, double& py);

// The grid over the box (minimum x, y, z, maximum x, y, z). Pitches within dbEps of 0 are the caller's to refuse,
// and so are grids of more stones than MostPavingStones allows.
PavingGrid PlanPavingGrid(const PavingLayout& layout, const double box[6]);

// How many stones the grid over the box cuts at most, counted in doubles so that no count overflows.
double MostPavingStones(const PavingLayout& layout, const double box[6]);
