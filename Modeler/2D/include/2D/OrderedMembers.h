// Members kept in the order they joined, with look-up and removal in constant time: a removed member leaves a
// hole in the order that the next read closes up, so that taking many members out of a large drawing one by one
// costs no search of the whole order each time.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

template <class T> class OrderedMembers {
public:
    // False when the member is in already.
    bool Add(T* pMember)
    {
        if (!m_places.emplace(pMember, m_order.size()).second) return false;
        m_order.push_back(pMember);
        return true;
    }
    // False when it is not a member.
    bool Remove(const T* pMember)
    {
        const auto found = m_places.find(pMember);
        if (found == m_places.end()) return false;
        m_order[found->second] = nullptr;
        m_places.erase(found);
        ++m_holes;
        return true;
    }
    // Makes room for count more members.
    void Reserve(std::size_t count)
    {
        m_order.reserve(m_order.size() + count);
        m_places.reserve(m_places.size() + count);
    }
    bool Contains(const T* pMember) const { return m_places.count(pMember) != 0; }
    bool IsEmpty() const { return m_places.empty(); }
    // The members in order; valid until the next change.
    const std::vector<T*>& Order() const
    {
        if (m_holes) CloseHoles();
        return m_order;
    }

private:
    void CloseHoles() const
    {
        std::size_t kept = 0;
        for (T* pMember : m_order)
            if (pMember) {
                m_places[pMember] = kept;
                m_order[kept++] = pMember;
            }
        m_order.resize(kept);
        m_holes = 0;
    }

    mutable std::vector<T*> m_order;
    mutable std::unordered_map<const T*, std::size_t> m_places;
    mutable std::size_t m_holes = 0;
};
