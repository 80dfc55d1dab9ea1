/*
 * Stores pick results and looks them up by id. Each CPickHit owns its hit point, so Copy
 * duplicates the point.
 */
#include "Lib/PickHit.h"

#include <algorithm>

CPickHit& CPickHit::Copy(const CPickHit& other)
{
    if (&other == this)
        return *this;
    m_id = other.m_id;
    m_pPrimary = other.m_pPrimary;
    m_pSecondary = other.m_pSecondary;
    SetHitPoint(other.m_pHitPoint.get());
    return *this;
}

void CPickHit::SetHitPoint(const CCoord* point)
{
    // The copy is made before the old point is freed, so the argument may be this record's own
    // point.
    m_pHitPoint = point ? std::make_unique<CCoord>(*point) : nullptr;
}

int CPickHitList::Contains(const CId& id) const
{
    return std::any_of(m_records.begin(), m_records.end(), [&](const CPickHit& hit) { return hit.m_id.IsEqual(id); })
               ? 1
               : 0;
}

int CPickHitList::Find(const CId& id, CPickHit& hit) const
{
    for (const CPickHit& record : m_records) {
        // Written before the comparison, so after a miss hit holds the last record, or is
        // untouched if the list is empty.
        hit = record;
        if (record.m_id.IsEqual(id))
            return 1;
    }
    return 0;
}

int CPickHitList::Remove(const CId& id)
{
    const auto found =
        std::find_if(m_records.begin(), m_records.end(), [&](const CPickHit& hit) { return hit.m_id.IsEqual(id); });
    if (found == m_records.end())
        return 0;
    m_records.erase(found);
    return 1;
}
