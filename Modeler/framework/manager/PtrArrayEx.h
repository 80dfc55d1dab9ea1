// CPtrArrayEx: a plain growable array of pointers. Growing past the allocated size allocates the larger
// of (allocated + grow step) and the size asked for, copies and zero-fills the new tail; shrinking only
// lowers the size.
#pragma once

#include <cstring>
#include <memory>

class CPtrArrayEx {
public:
    CPtrArrayEx() = default;
    CPtrArrayEx(const CPtrArrayEx&) = delete;
    CPtrArrayEx& operator=(const CPtrArrayEx&) = delete;

    int GetSize() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    int GetAllocatedSize() const { return m_nMaxSize; }
    void SetGrowBy(int step) { m_nGrowBy = step; }
    void SetSize(int size);
    void* GetAt(int index) const { return index >= 0 && index < m_nSize ? m_pData[index] : nullptr; }
    void*& ElementAt(int index) { return m_pData[index]; }
    // Sets the element, growing the array to reach it.
    void SetAtGrow(int index, void* element);
    int Add(void* element);
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { m_nSize = 0; }
    void* GetFirst() const { return GetAt(0); }
    void* GetLast() const { return GetAt(m_nSize - 1); }
    // Replaces element 0, appending it when the array is empty.
    void SetFirst(void* element);

private:
    std::unique_ptr<void*[]> m_pData;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;
};
