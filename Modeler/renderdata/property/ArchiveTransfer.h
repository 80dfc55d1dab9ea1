// Stored values that read and write through one call: the value goes out when the archive stores and
// comes in when it loads.
#pragma once

#include "Archive.h"

class CColor;
class CVector3f;

template <class Value>
void Transfer(CArchive& ar, Value& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// Red, green and blue, three floats.
void TransferRgb(CArchive& ar, CColor& colour);
void TransferVector(CArchive& ar, CVector3f& vector);
// The class tag (written, and read without being compared) and the type that open an aspect's stored form.
void TransferTagAndType(CArchive& ar, const char* tag, int& type);
