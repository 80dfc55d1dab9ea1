// CPickHit: one picked element reference as a hit list keeps it: the reference, the element found for
// it (and the second element of an edge-and-loop, edge-and-vertex or loop-and-vertex pair) and its hit
// point. CPickHitList: the records of one hit list, in the order they were added.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Id.h"
#include "Object.h"

#include <list>
#include <memory>

class CElement;

class CPickHit : public CObject {
public:
    CPickHit() = default;
    // The reference with its hit point, both element pointers and a copy of the hit point.
    CPickHit(const CPickHit& other) : CObject() { Copy(other); }
    CPickHit& operator=(const CPickHit& other) { return Copy(other); }
    CPickHit& Copy(const CPickHit& other);

    // A copy of the point, or none.
    void SetHitPoint(const CCoord* point);

    CId m_id;
    CElement* m_pPrimary = nullptr;     // not owned; null when no element was found
    CElement* m_pSecondary = nullptr;   // not owned; the pair's second element
    std::unique_ptr<CCoord> m_pHitPoint;
};

class CPickHitList : public CObject {
public:
    using Records = std::list<CPickHit>;

    void AddTail(const CPickHit& hit) { m_records.push_back(hit); }
    void RemoveAll() { m_records.clear(); }
    // 1 when a record has a reference equal to id (the five words).
    int Contains(const CId& id) const;
    // The first record with an equal reference copied into hit; 0 when there is none.
    int Find(const CId& id, CPickHit& hit) const;
    // Removes the first record with an equal reference; 0 when there is none.
    int Remove(const CId& id);
    BOOL IsEmpty() const { return m_records.empty(); }
    int GetCount() const { return int(m_records.size()); }
    CPickHit& GetHead() { return m_records.front(); }

    Records::iterator begin() { return m_records.begin(); }
    Records::iterator end() { return m_records.end(); }

private:
    Records m_records;
};
