// The path bracket of CDC: BeginPath, EndPath and GetPath (the text calls add to the path, DcText.cpp).
#include "GdiDevice.h"

#include <cmath>

BOOL CDC::BeginPath()
{
    m_device->path.clear();
    m_device->pathOpen = true;
    m_device->pathEnded = false;
    return TRUE;
}

BOOL CDC::EndPath()
{
    if (!m_device->pathOpen) return FALSE;
    m_device->pathOpen = false;
    m_device->pathEnded = true;
    return TRUE;
}

int CDC::GetPath(POINT* points, BYTE* types, int count) const
{
    const HDC__& device = *m_device;
    if (!device.pathEnded) return -1;
    const int size = int(device.path.size());
    if (count == 0) return size;
    if (count < size || !points || !types) return -1;
    for (int i = 0; i < size; ++i) {
        points[i] = POINT{LONG(std::lround(device.path[std::size_t(i)].x)), LONG(std::lround(device.path[std::size_t(i)].y))};
        types[i] = device.path[std::size_t(i)].type;
    }
    return size;
}
