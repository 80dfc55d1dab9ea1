// CCADDB: the entity list of a drawing, in drawing order, owning its entities. Entities are not
// taken out one by one: a deleted entity is disabled and stays, skipped by the list's own walk
// (the operations ending in 2), until the list is stored. The list numbers its entities as they
// are inserted, counts the insertions and keeps the bounding rectangle of its entities that are
// not on guide layers.
#pragma once

#include "Collections.h"
#include "DRect.h"

class CCADOption;
class CDC;
class CPrimitive;

class CCADDB : public CObList {
    DECLARE_SERIAL(CCADDB)
public:
    CCADDB();
    ~CCADDB() override;
    CCADDB(const CCADDB&) = delete;
    CCADDB& operator=(const CCADDB&) = delete;

    // Each gives the entity the next sequence number, inserts it and enables, counts and measures
    // it. InsertList appends, first setting the line type of dimensions, balloons and leaders to 0
    // and rebuilding a group's cached rectangle. The entity must not be null; 1.
    int InsertList(CCADOption& options, CPrimitive* entity);
    int InsertHeadList(CCADOption& options, CPrimitive* entity);
    int InsertBeforeList(CCADOption& options, POSITION position, CPrimitive* entity);
    int InsertAfterList(CCADOption& options, POSITION position, CPrimitive* entity);

    // The walk over enabled entities: the first (last) one's position; the entity at a position
    // when it is enabled; from a position, the first enabled entity at or after (before) it, the
    // position then left at the next enabled one or null.
    POSITION GetHeadPosition2() const;
    POSITION GetTailPosition2() const;
    CPrimitive* GetAt2(POSITION position) const;
    CPrimitive* GetNext2(POSITION& position) const;
    CPrimitive* GetPrev2(POSITION& position) const;
    // 1 when no entity is enabled.
    int IsEmpty2() const;
    int GetCount2() const { return m_nDataCount; }
    int GetDataCount() const { return m_nDataCount; }
    LONG GetNextSerial() const { return m_nNextSerial; }

    // Widens the bounding rectangle to hold rect (its corners in either order).
    void UpdateMinMax(const CDRect& rect);
    // Widens it by every enabled entity that is not on a guide layer and has a rectangle; it is
    // not reset first.
    void ReCalcMinMax();
    // The bounding rectangle: left and top the minima; inverted while nothing widened it.
    const CDRect& GetMinMax() const { return m_MinMax; }

    // Draws one entity with the copy mix and a transparent background, the clip region made up.
    void SelectedDataDraw(CCADOption& options, CDC& dc, CPrimitive* entity);
    // Draws every enabled entity not on a guide layer, in list order.
    void AllDraw(CDC& dc, CCADOption& options);

    // Storing deletes the disabled entities, then writes the entity list and the next sequence
    // number. Reading adds the entities read (guide-layer ones at the head), takes the next
    // sequence number (the entity count when the list ended early), counts the entities and
    // widens the rectangle. A list cut short throws CArchiveException and stays as it was.
    void Serialize(CArchive& ar) override;

protected:
    int _InsertList(CCADOption& options, POSITION position);

private:
    CPrimitive* Entity(POSITION position) const;

    int m_nDataCount = 0;
    LONG m_nNextSerial = 0;
    CDRect m_MinMax;
};

// An array of entities that deletes them when it dies.
class CArrayData : public CObArray {
public:
    CArrayData() = default;
    ~CArrayData() override;
    CArrayData(const CArrayData&) = delete;
    CArrayData& operator=(const CArrayData&) = delete;
};
