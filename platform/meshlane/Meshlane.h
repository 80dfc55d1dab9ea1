// CMeshlane: the tessellation fallback. The model mirror calls it for a surface that the kernel's own
// tessellation refused but that has an area; it fills the same polygon record, with triangles only,
// allocated by the kernel's allocator so that sfFreePoly frees it. The program holds one object and
// reaches it through g_pcMeshlane.
#pragma once

#include "KitGeometry.h"

class CMeshlane {
public:
    CMeshlane();
    virtual ~CMeshlane();
    CMeshlane(const CMeshlane&) = delete;
    CMeshlane& operator=(const CMeshlane&) = delete;

    // Shares the running kernel; starts it (running start once) only when nothing has. Non-zero on success.
    int Initialize(void (*start)(void), void (*end)(void));
    // Releases the kernel; stops it only when Initialize started it. Always 1.
    int Terminate();

    // Tessellates the surface into a cleared polygon record: at least count cells per parameter direction
    // where the face's own mesh cannot be had, chords within tolerance, kind-1 runs of three indices
    // counter-clockwise seen from the face's normal side. flags and points are accepted as the kernel
    // takes them and do not change the result. Non-zero when the record was filled; 0 leaves it empty.
    int sfTessellate(dbSurface* surface, int count, double tolerance, int flags, sfPolyPntTab* points,
                     dbPolygon* polygon);

private:
    int m_bStartedKernel = 0;
    int m_nReferences = 0;
};

// The first CMeshlane made while none was registered; null once it is destroyed.
extern CMeshlane* g_pcMeshlane;
