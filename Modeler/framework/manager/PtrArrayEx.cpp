#include "PtrArrayEx.h"

#include <algorithm>

void CPtrArrayEx::SetSize(int size)
{
    if (size < 0) size = 0;
    if (size > m_nMaxSize) {
        const int allocated = std::max(m_nMaxSize + m_nGrowBy, size);
        std::unique_ptr<void*[]> data(new void*[size_t(allocated)]);
        if (m_nSize) std::memcpy(data.get(), m_pData.get(), sizeof(void*) * size_t(m_nSize));
        std::fill(data.get() + m_nSize, data.get() + allocated, nullptr);
        m_pData = std::move(data);
        m_nMaxSize = allocated;
    } else if (size > m_nSize) {
        std::fill(m_pData.get() + m_nSize, m_pData.get() + size, nullptr);
    }
    m_nSize = size;
}

void CPtrArrayEx::SetAtGrow(int index, void* element)
{
    if (index < 0) return;
    if (index >= m_nSize) SetSize(index + 1);
    m_pData[index] = element;
}

int CPtrArrayEx::Add(void* element)
{
    const int index = m_nSize;
    SetAtGrow(index, element);
    return index;
}

void CPtrArrayEx::RemoveAt(int index, int count)
{
    if (index < 0 || count <= 0 || index >= m_nSize) return;
    count = std::min(count, m_nSize - index);
    std::memmove(m_pData.get() + index, m_pData.get() + index + count, sizeof(void*) * size_t(m_nSize - index - count));
    m_nSize -= count;
}

void CPtrArrayEx::SetFirst(void* element)
{
    if (m_nSize == 0) Add(element);
    else m_pData[0] = element;
}
