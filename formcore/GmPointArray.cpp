#include "GmPointArray.h"

#include "Archive.h"

#include <algorithm>

void CGmPointArray::SetSize(int count, int growBy)
{
    if (growBy >= 0) m_nGrowBy = growBy;
    count = std::max(count, 0);
    if (count == 0) {
        m_points = {};
        m_nMaxSize = 0;
        return;
    }
    if (count > m_nMaxSize) {
        int capacity = count;
        if (m_nMaxSize > 0) {
            const int step = m_nGrowBy > 0 ? m_nGrowBy : std::clamp(GetSize() / 8, 4, 1024);
            capacity = std::max(m_nMaxSize + step, count);
        } else {
            capacity = std::max(count, m_nGrowBy);
        }
        m_points.reserve(std::size_t(capacity));
        m_nMaxSize = capacity;
    }
    m_points.resize(std::size_t(count));
}

int CGmPointArray::Add(const CGmPoint& point)
{
    const int index = GetSize();
    SetSize(index + 1);
    m_points[std::size_t(index)] = point;
    return index;
}

void CGmPointArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetSize()));
        for (const CGmPoint& point : m_points) ar << 0 << point.x << point.y << point.z;
        return;
    }
    // Read first: a damaged count then ends at the end of the data instead of sizing the array by it.
    const DWORD count = ar.ReadCount();
    std::vector<float> coords;
    for (DWORD i = 0; i < count; ++i) {
        int unused = 0;
        float x = 0, y = 0, z = 0;
        ar >> unused >> x >> y >> z;
        coords.insert(coords.end(), {x, y, z});
    }
    SetSize(int(count));
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        m_points[i].x = coords[3 * i];
        m_points[i].y = coords[3 * i + 1];
        m_points[i].z = coords[3 * i + 2];
    }
}
