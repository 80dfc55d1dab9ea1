/*
 * Moves compound values through an archive one part at a time, in a fixed order that stored data
 * depends on.
 */
#include "ArchiveTransfer.h"

#include "Lib/Color.h"
#include "Lib/Vector3f.h"

void TransferRgb(CArchive& ar, CColor& colour)
{
    Transfer(ar, colour.r);
    Transfer(ar, colour.g);
    Transfer(ar, colour.b);
}

void TransferVector(CArchive& ar, CVector3f& vector)
{
    Transfer(ar, vector.x);
    Transfer(ar, vector.y);
    Transfer(ar, vector.z);
}

void TransferTagAndType(CArchive& ar, const char* tag, int& type)
{
    if (ar.IsStoring()) {
        ar << tag;
    } else {
        // The tag has to be read to reach the type behind it.
        CString read;
        ar >> read;
    }
    Transfer(ar, type);
}
