/*
 * Points are stored in pairs, so half their number is the segment count; fewer than a hundred
 * segments wait until Flush is called.
 */
#include "SegmentBatch.h"

#include "Gdi.h"

void SegmentBatch::Add(CDC& dc, const CPoint& from, const CPoint& to)
{
    m_points.push_back(from);
    m_points.push_back(to);
    if (m_points.size() >= 2 * std::size_t(kCapacity)) Flush(dc);
}

void SegmentBatch::Flush(CDC& dc)
{
    if (m_points.empty()) return;
    const std::vector<DWORD> counts(m_points.size() / 2, 2);
    dc.PolyPolyline(m_points.data(), counts.data(), int(counts.size()));
    m_points.clear();
}
