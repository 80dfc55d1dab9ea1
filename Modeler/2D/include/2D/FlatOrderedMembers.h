// Members kept in order as OrderedMembers keeps them, each one's place found through a flat table hashed by
// address, at most half full, instead of a node of its own: a member costs no allocation of its own (only the order
// and the table grow now and then) and removing one frees nothing, so that an edit taking thousands of entities out
// of a drawing and into its undo step costs a probe or two each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <class T> class FlatOrderedMembers {
public:
    // False when the member is in already.
    bool Add(T* pMember)
    {
        if (2 * (m_count + 1) > m_slots.size()) Grow(m_count + 1);
        const std::size_t at = Find(pMember);
        if (m_slots[at]) return false;
        m_order.push_back(pMember);
        m_slots[at] = std::uint32_t(m_order.size());
        ++m_count;
        return true;
    }
    // False when it is not a member.
    bool Remove(const T* pMember)
    {
        if (m_slots.empty()) return false;
        const std::size_t at = Find(pMember);
        if (!m_slots[at]) return false;
        m_order[m_slots[at] - 1] = nullptr;
        Vacate(at);
        --m_count;
        ++m_holes;
        return true;
    }
    // Makes room for count more members.
    void Reserve(std::size_t count)
    {
        m_order.reserve(m_order.size() + count);
        if (2 * (m_count + count) > m_slots.size()) Grow(m_count + count);
    }
    bool Contains(const T* pMember) const { return !m_slots.empty() && m_slots[Find(pMember)]; }
    bool IsEmpty() const { return m_count == 0; }
    // The members in order; valid until the next change.
    const std::vector<T*>& Order() const
    {
        if (m_holes) CloseHoles();
        return m_order;
    }

private:
    std::size_t Home(const T* pMember) const
    {
        return std::size_t((std::uintptr_t(pMember) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    // The member's slot, or the free slot where its run of slots ends.
    std::size_t Find(const T* pMember) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = Home(pMember);
        while (m_slots[at] && m_order[m_slots[at] - 1] != pMember) at = (at + 1) & mask;
        return at;
    }

    // The first free slot from the member's home on, for a member known not to be in the table.
    std::size_t FreeSlot(const T* pMember) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = Home(pMember);
        while (m_slots[at]) at = (at + 1) & mask;
        return at;
    }

    // Frees the slot and moves back each later slot of its run that may stand there, so that no run has a gap
    // before its member.
    void Vacate(std::size_t at)
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t next = (at + 1) & mask; m_slots[next]; next = (next + 1) & mask) {
            const std::size_t home = Home(m_order[m_slots[next] - 1]);
            // The member at next may stand at at unless its home lies after at, up to next.
            if (((next - home) & mask) >= ((next - at) & mask)) {
                m_slots[at] = m_slots[next];
                at = next;
            }
        }
        m_slots[at] = 0;
    }

    // A table at most half full with count members, holding those there are.
    void Grow(std::size_t count)
    {
        int bits = 4;
        while ((std::size_t(1) << bits) < 2 * count) ++bits;
        std::vector<std::uint32_t> old(std::size_t(1) << bits, 0);
        old.swap(m_slots);
        m_shift = 64 - bits;
        for (const std::uint32_t slot : old)
            if (slot) m_slots[FreeSlot(m_order[slot - 1])] = slot;
    }

    // Closes the holes in the order and enters the members again at their new places.
    void CloseHoles() const
    {
        std::size_t kept = 0;
        for (T* pMember : m_order)
            if (pMember) m_order[kept++] = pMember;
        m_order.resize(kept);
        std::fill(m_slots.begin(), m_slots.end(), 0);
        for (std::size_t place = 0; place < kept; ++place)
            m_slots[FreeSlot(m_order[place])] = std::uint32_t(place + 1);
        m_holes = 0;
    }

    mutable std::vector<T*> m_order;
    // Place in m_order + 1 of the member hashed there, or 0 for a free slot.
    mutable std::vector<std::uint32_t> m_slots;
    std::size_t m_count = 0;
    int m_shift = 64;
    mutable std::size_t m_holes = 0;
};
