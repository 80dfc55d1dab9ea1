// CDR2D_PointArray: a growable array of point records, in which texts keep their reference points, free curves
// their defining points, polylines their points and solids their vertices.
#pragma once

#include "2D/Geo2dTypes.h"

#include <vector>

class CDR2D_PointArray {
public:
    int GetSize() const { return int(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    // Resizes to nCount points; new ones are (0, 0, 0), a count of 0 empties the array.
    void SetSize(int nCount) { m_points.resize(std::size_t(nCount < 0 ? 0 : nCount)); }
    void RemoveAll() { m_points.clear(); }
    // Appends a copy; returns its index.
    int Add(const Geo2dPoint& point)
    {
        m_points.push_back(point);
        return int(m_points.size()) - 1;
    }
    const Geo2dPoint& GetAt(int index) const { return m_points[std::size_t(index)]; }
    Geo2dPoint& ElementAt(int index) { return m_points[std::size_t(index)]; }
    const Geo2dPoint& operator[](int index) const { return GetAt(index); }
    Geo2dPoint& operator[](int index) { return ElementAt(index); }
    // The points one after another, x, y, z each; null for an empty array.
    const Geo2dPoint* GetData() const { return m_points.empty() ? nullptr : m_points.data(); }

    auto begin() { return m_points.begin(); }
    auto end() { return m_points.end(); }
    auto begin() const { return m_points.begin(); }
    auto end() const { return m_points.end(); }

private:
    std::vector<Geo2dPoint> m_points;
};
