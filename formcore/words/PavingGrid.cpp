#include "PavingGrid.h"

#include <cmath>

#include "KernelTolerance.h"

namespace {

// The first and the end index of the planes from the origin every pitch over [lo, hi]: an end on the origin starts
// one pitch in, so no plane falls on the border.
void IndexRange(double lo, double hi, double origin, double pitch, int& first, int& end)
{
    first = std::abs(lo - origin) > dbEps ? static_cast<int>(std::trunc((lo - origin) / pitch)) : 1;
    end = std::abs(hi - origin) > dbEps ? static_cast<int>(std::trunc((hi - origin) / pitch)) + 2 : 2;
    if (first == end)
        ++end;
}

}  // namespace

void PavingPitches(const PavingLayout& layout, double& px, double& py)
{
    px = layout.jointAttributes ? layout.width : layout.width + layout.joint;
    py = layout.jointAttributes ? layout.length : layout.length + layout.joint;
}

double MostPavingStones(const PavingLayout& layout, const double box[6])
{
    double px = 0, py = 0;
    PavingPitches(layout, px, py);
    // Each index range holds the planes over the box and two more.
    return ((box[3] - box[0]) / std::abs(px) + 3) * ((box[4] - box[1]) / std::abs(py) + 3);
}

PavingGrid PlanPavingGrid(const PavingLayout& layout, const double box[6])
{
    PavingGrid grid;
    grid.x = layout.originX;
    grid.y = layout.originY;
    if (layout.halfShift)
        grid.x -= layout.width * 0.5;
    else if (!layout.jointAttributes)
        grid.x += layout.border;
    if (!layout.jointAttributes)
        grid.y += layout.border;
    PavingPitches(layout, grid.px, grid.py);
    IndexRange(box[0], box[3], grid.x, grid.px, grid.i0, grid.i1);
    IndexRange(box[1], box[4], grid.y, grid.py, grid.j0, grid.j1);
    return grid;
}
