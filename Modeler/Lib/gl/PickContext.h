// CPickContext: what a pick hands down the element tree besides the viewport: the pick line through the
// cursor, two points on it, so that a face whose box the line misses can leave the pick at once.
#pragma once

class CPickContext {
public:
    double line[6] = {};   // a point, then a second point, in model coordinates
};
