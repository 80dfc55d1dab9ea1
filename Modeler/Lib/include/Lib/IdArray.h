// CIdArray: the growable array of CId values that pick sets, highlight lists and hit lists use.
#pragma once

#include "Lib/Id.h"

class CIdArray {
public:
    CIdArray() = default;
    CIdArray(const CIdArray& other) { Copy(other); }
    CIdArray& operator=(const CIdArray& other);
    ~CIdArray();

    // Empties this array, then appends a copy of each element of the other in order.
    void Copy(const CIdArray& other);

    int GetSize() const { return m_nSize; }
    int GetAllocatedCount() const { return m_nMaxSize; }
    // A copy of element i, which must lie within the array.
    CId GetAt(int i) const { return m_pData[i]; }
    // Element i for changing in place; an index at or past the end first grows the array to i + 1.
    // A negative index empties the array and gives a scratch id that belongs to no element.
    CId& ElementAt(int i);
    // New elements are default ids; growBy -1 keeps the current step; a count of 0 frees the storage.
    void SetSize(int count, int growBy = -1);

private:
    void Reallocate(int capacity);

    CId* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;   // 0: a step from the current count
    CId m_scratch;
};
