// CDAngles: an array of angles. Indexing past the end reads a zero angle without growing, or
// writes after growing the array with zero angles.
#pragma once

#include "Collections.h"
#include "DAngle.h"

class CDAngles : public CArray<CDAngle, const CDAngle&> {
public:
    CDAngle& operator[](int i)
    {
        if (i >= GetSize()) SetSize(i + 1);
        return ElementAt(i);
    }
    CDAngle operator[](int i) const { return i >= 0 && i < GetSize() ? GetAt(i) : CDAngle(); }
};
