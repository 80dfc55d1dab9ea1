#include "Lib/IdArray.h"

#include <algorithm>
#include <memory>
#include <new>

CIdArray& CIdArray::operator=(const CIdArray& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

CIdArray::~CIdArray() { SetSize(0); }

void CIdArray::Copy(const CIdArray& other)
{
    SetSize(0);
    SetSize(other.m_nSize);
    for (int i = 0; i < other.m_nSize; ++i)
        m_pData[i].Assign(other.m_pData[i]);
}

CId& CIdArray::ElementAt(int i)
{
    if (i < 0) {
        SetSize(0);
        m_scratch = CId();
        return m_scratch;
    }
    if (i >= m_nSize)
        SetSize(i + 1);
    return m_pData[i];
}

void CIdArray::SetSize(int count, int growBy)
{
    if (growBy != -1)
        m_nGrowBy = growBy;

    if (count == 0) {
        std::destroy_n(m_pData, m_nSize);
        ::operator delete(m_pData);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
        return;
    }
    if (count <= m_nSize) {
        // Shrinking keeps the allocation.
        std::destroy_n(m_pData + count, m_nSize - count);
        m_nSize = count;
        return;
    }
    if (m_pData == nullptr) {
        Reallocate(count);
    } else if (count > m_nMaxSize) {
        const int step = m_nGrowBy > 0 ? m_nGrowBy : std::clamp(m_nSize / 8, 4, 1024);
        Reallocate(std::max(m_nMaxSize + step, count));
    }
    std::uninitialized_default_construct_n(m_pData + m_nSize, count - m_nSize);
    m_nSize = count;
}

void CIdArray::Reallocate(int capacity)
{
    CId* fresh = static_cast<CId*>(::operator new(sizeof(CId) * std::size_t(capacity)));
    std::uninitialized_move_n(m_pData, m_nSize, fresh);
    std::destroy_n(m_pData, m_nSize);
    ::operator delete(m_pData);
    m_pData = fresh;
    m_nMaxSize = capacity;
}
