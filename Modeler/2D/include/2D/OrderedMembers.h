// Members kept in the order they joined, with look-up and removal in constant time: a removed member leaves a
// hole in the order that the next read closes up, so that taking many members out of a large drawing one by one
// costs no search of the whole order each time.
#pragma once

#include "2D/FlatOrderedMembers.h"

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
    // Takes the members among the given ones out in one pass over the order, for a removal of many at once;
    // the number taken out.
    std::size_t RemoveEach(const std::vector<T*>& members)
    {
        if (4 * members.size() < m_places.size()) {
            std::size_t removed = 0;
            for (const T* pMember : members) removed += Remove(pMember);
            return removed;
        }
        FlatOrderedMembers<T> leaving;
        leaving.Reserve(members.size());
        for (T* pMember : members) leaving.Add(pMember);
        std::size_t kept = 0;
        for (T* pMember : m_order)
            if (pMember && !leaving.Contains(pMember)) m_order[kept++] = pMember;
        m_order.resize(kept);
        const std::size_t removed = m_places.size() - kept;
        m_places.clear();
        for (std::size_t place = 0; place < kept; ++place) m_places.emplace(m_order[place], place);
        m_holes = 0;
        return removed;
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
