#include "Lib/Plane.h"

#include "Archive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CPlane, CObject, 0)

CPlane& CPlane::Assign(const CPlane& other)
{
    std::copy_n(other.origin, 3, origin);
    std::copy_n(other.normal, 3, normal);
    std::copy_n(other.xDir, 3, xDir);
    return *this;
}

void CPlane::Serialize(CArchive& ar)
{
    for (double* triple : {origin, normal, xDir})
        for (int i = 0; i < 3; ++i) {
            if (ar.IsLoading())
                ar >> triple[i];
            else
                ar << triple[i];
        }
}
