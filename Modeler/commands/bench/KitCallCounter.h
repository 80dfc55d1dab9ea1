// Counts what the display's update asks of the kit in this process: surfaces tessellated and bounding boxes
// computed. The executable's sfTessellate, raLBoundBox and raBBoundBox stand in front of the kit's (the
// program's libraries reach them through the dynamic linker), count the call and forward it.
#pragma once

#include "KitGeometry.h"

#include <dlfcn.h>

namespace kitcalls {
inline long tessellations = 0;
inline long boxes = 0;

template <class F>
F Kit(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace kitcalls

extern "C" int sfTessellate(dbSurface* s, int count, double tol, int flags, sfPolyPntTab* pts, dbPolygon* out)
{
    static const auto kit = kitcalls::Kit<int (*)(dbSurface*, int, double, int, sfPolyPntTab*, dbPolygon*)>(
        "sfTessellate");
    ++kitcalls::tessellations;
    return kit(s, count, tol, flags, pts, out);
}

extern "C" int sfTessellateMany(dbSurface* s, int n, int count, double tol, int flags, dbPolygon* out, int* done)
{
    static const auto kit = kitcalls::Kit<int (*)(dbSurface*, int, int, double, int, dbPolygon*, int*)>(
        "sfTessellateMany");
    kitcalls::tessellations += n;
    return kit(s, n, count, tol, flags, out, done);
}

extern "C" void raLBoundBox(int body, int loop, double box[6])
{
    static const auto kit = kitcalls::Kit<void (*)(int, int, double*)>("raLBoundBox");
    ++kitcalls::boxes;
    kit(body, loop, box);
}

extern "C" void raBBoundBox(int body, double box[6])
{
    static const auto kit = kitcalls::Kit<void (*)(int, double*)>("raBBoundBox");
    ++kitcalls::boxes;
    kit(body, box);
}
