// Members kept in the order they joined, with look-up and removal in constant time: a removed member leaves a
// hole in the order that the next read closes up, so that taking many members out of a large drawing one by one
// costs no search of the whole order each time. The places of the members sit in an open table by address,
// so that adding and removing one allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T> class OrderedMembers {
public:
    // False when the member is in already, or null.
    bool Add(T* pMember)
    {
        if (!pMember || Find(pMember) != kNone) return false;
        Insert(pMember, m_order.size());
        m_order.push_back(pMember);
        return true;
    }
    // False when it is not a member.
    bool Remove(const T* pMember)
    {
        const std::size_t slot = Find(pMember);
        if (slot == kNone) return false;
        m_order[m_slots[slot].place] = nullptr;
        Erase(slot);
        ++m_holes;
        return true;
    }
    // Makes room for count more members.
    void Reserve(std::size_t count)
    {
        m_order.reserve(m_order.size() + count);
        Grow(m_count + count);
    }
    bool Contains(const T* pMember) const { return Find(pMember) != kNone; }
    bool IsEmpty() const { return m_count == 0; }
    // The members in order; valid until the next change.
    const std::vector<T*>& Order() const
    {
        if (m_holes) CloseHoles();
        return m_order;
    }

private:
    static constexpr std::size_t kNone = ~std::size_t(0);

    // A member and its place in the order; no member in an empty slot.
    struct Slot {
        const T* pMember = nullptr;
        std::size_t place = 0;
    };

    // The slot a member's search starts from: the high bits of its address times the golden ratio.
    std::size_t Home(const T* pMember) const
    {
        return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(pMember)) * 0x9E3779B97F4A7C15ull) >>
                           m_shift);
    }

    std::size_t Find(const T* pMember) const
    {
        if (m_slots.empty() || !pMember) return kNone;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(pMember);; i = (i + 1) & mask) {
            if (m_slots[i].pMember == pMember) return i;
            if (!m_slots[i].pMember) return kNone;
        }
    }

    void Insert(const T* pMember, std::size_t place)
    {
        Grow(m_count + 1);
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = Home(pMember);
        while (m_slots[i].pMember) i = (i + 1) & mask;
        m_slots[i] = Slot {pMember, place};
        ++m_count;
    }

    // Empties the slot and moves back each later slot of the run that its search would no longer reach.
    void Erase(std::size_t i)
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t j = (i + 1) & mask; m_slots[j].pMember; j = (j + 1) & mask) {
            const std::size_t home = Home(m_slots[j].pMember);
            if (((j - home) & mask) >= ((j - i) & mask)) {
                m_slots[i] = m_slots[j];
                i = j;
            }
        }
        m_slots[i] = Slot {};
        --m_count;
    }

    // Keeps the table at most three quarters full for count members.
    void Grow(std::size_t count)
    {
        if (count * 4 <= m_slots.size() * 3) return;
        std::size_t size = 16;
        int bits = 4;
        while (count * 4 > size * 3) {
            size *= 2;
            ++bits;
        }
        std::vector<Slot> old(size);
        old.swap(m_slots);
        m_shift = 64 - bits;
        m_count = 0;
        for (const Slot& slot : old)
            if (slot.pMember) Insert(slot.pMember, slot.place);
    }

    void CloseHoles() const
    {
        std::size_t kept = 0;
        for (T* pMember : m_order)
            if (pMember) {
                m_slots[Find(pMember)].place = kept;
                m_order[kept++] = pMember;
            }
        m_order.resize(kept);
        m_holes = 0;
    }

    mutable std::vector<T*> m_order;
    mutable std::vector<Slot> m_slots;   // a power of two of them, or none
    int m_shift = 64;
    std::size_t m_count = 0;
    mutable std::size_t m_holes = 0;
};
