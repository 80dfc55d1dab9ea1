// CGmPointArray: the growable array of CGmPoint that CGmPolygon holds.
#pragma once

#include "GmPoint.h"

#include <vector>

class CArchive;

class CGmPointArray {
public:
    int GetSize() const { return int(m_points.size()); }
    int GetAllocatedCount() const { return m_nMaxSize; }
    const CGmPoint& operator[](int i) const { return m_points[std::size_t(i)]; }
    CGmPoint& operator[](int i) { return m_points[std::size_t(i)]; }

    // New points are (0, 0, 0). growBy -1 keeps the current step; a step of 0 grows by an eighth of the count,
    // at least 4 and at most 1024 points. A count of 0 frees the storage.
    void SetSize(int count, int growBy = -1);
    int Add(const CGmPoint& point);
    void RemoveAll() { SetSize(0); }

    // The count, then per point a word that carries no data (0) and the x, y and z floats. Loading keeps the
    // array's own points and overwrites their coordinates.
    void Serialize(CArchive& ar);

private:
    std::vector<CGmPoint> m_points;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;
};
