// The chain of a multiple continuous dimension: end points collected from windows, ordered along the
// measured axis (x horizontal, y vertical), merged where they stand at one level, and the layer most of the
// collected entities lie on.
#pragma once

#include "AfxString.h"
#include "2D/Geo2dTypes.h"

#include <functional>
#include <vector>

class CDR2D_Entity;

// Inserts the point before the first collected point further along the axis when it lies in the window (the
// border inside); false when it lies outside.
bool AddPointInWindow(std::vector<Geo2dPoint>& collected, const Geo2dPoint& windowMin, const Geo2dPoint& windowMax,
                      const Geo2dPoint& point, bool vertical);
// At least two points, the first and the last more than the kit's tolerance apart along the axis.
bool IsChainUsable(const std::vector<Geo2dPoint>& collected, bool vertical);

struct MultiChain {
    std::vector<Geo2dPoint> points;
    std::vector<CString> texts;   // one per interval, then the overall text with the parent prefix
};
// Points at one level within the tolerance merge into one, which moves across toward the dimension line when
// the later one lies nearer it; every other step along the axis makes an interval.
MultiChain BuildMultiChain(const std::vector<Geo2dPoint>& collected, const Geo2dPoint& linePoint, bool vertical,
                           const std::function<CString(double)>& valueText);

// The draw layer number most of the entities lie on, the lowest of equal counts; -1 when none lies on a draw
// layer. Counted by number, whatever the numbers are.
int MostUsedLayerNumber(const std::vector<const CDR2D_Entity*>& entities);
