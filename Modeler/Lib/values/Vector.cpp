#include "Lib/Vector.h"

#include "Archive.h"
#include "KernelTolerance.h"

#include <cmath>

IMPLEMENT_SERIAL(CVector, CObject, 0)

CVector& CVector::operator=(const CVector& other)
{
    x = other.x;
    y = other.y;
    z = other.z;
    return *this;
}

CCoord CVector::Unit() const { return CCoord(*this).UnitCopy(); }

BOOL CVector::IsZero() const { return std::fabs(x) <= dbEps && std::fabs(y) <= dbEps && std::fabs(z) <= dbEps; }

// The same stored form as CCoord.
void CVector::Serialize(CArchive& ar)
{
    CCoord point(*this);
    if (ar.IsLoading()) {
        ReadCoord(ar, point);
        x = point.x;
        y = point.y;
        z = point.z;
    } else {
        WriteCoord(ar, point);
    }
}
