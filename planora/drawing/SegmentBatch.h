// SegmentBatch: a collector of two-point segments in device coordinates, drawn 100 at a time with
// one poly-polyline call.
#pragma once

#include "AfxTypes.h"

#include <vector>

class CDC;

class SegmentBatch {
public:
    static constexpr int kCapacity = 100;

    // Keeps the segment; the hundredth draws them all.
    void Add(CDC& dc, const CPoint& from, const CPoint& to);
    // Draws what is kept.
    void Flush(CDC& dc);

private:
    std::vector<POINT> m_points;
};
