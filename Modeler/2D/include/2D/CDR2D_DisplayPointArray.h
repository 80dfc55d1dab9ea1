// CDR2D_DisplayPointArray: a growable array of display points.
#pragma once

#include "2D/CDR2D_DisplayPoint.h"

#include <vector>

class CDR2D_DisplayPointArray {
public:
    // Appends a copy of the point; returns its index.
    int Add(const CDR2D_DisplayPoint& point)
    {
        m_points.push_back(point);
        return int(m_points.size()) - 1;
    }
    int GetSize() const { return int(m_points.size()); }
    const CDR2D_DisplayPoint& GetAt(int index) const { return m_points[std::size_t(index)]; }
    const CDR2D_DisplayPoint& operator[](int index) const { return GetAt(index); }
    void RemoveAll() { m_points.clear(); }
    void RemoveLast()
    {
        if (!m_points.empty()) m_points.pop_back();
    }

private:
    std::vector<CDR2D_DisplayPoint> m_points;
};
