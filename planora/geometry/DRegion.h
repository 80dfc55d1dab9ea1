// CDRegion: an outline, the ordered list of the outline elements it owns. Its first element is a
// plain one holding the start point; a further plain element ends the loop in hand and starts the
// next, so a region holds an outline and its holes. Assigning an element appends a copy of it;
// assigning a region replaces the elements by copies of the other's.
#pragma once

#include "Collections.h"
#include "DRgnElement.h"

class CListData;

class CDRegion : public CObList {
    DECLARE_SERIAL(CDRegion)
public:
    explicit CDRegion(int blockSize = 10) : CObList(blockSize) {}
    CDRegion(const CDRegion& other);
    ~CDRegion() override { RemoveAll(); }

    CDRegion& operator=(const CDRegion& other);
    CDRegion& operator=(const CDRgnElement& element);
    CDRegion& operator=(const CDRgnElement* element);

    POSITION Find(CDRgnElement* element, POSITION after = nullptr) const { return CObList::Find(element, after); }
    CDRgnElement* GetHead() const { return Element(CObList::GetHead()); }
    CDRgnElement* GetTail() const { return Element(CObList::GetTail()); }
    CDRgnElement* GetAt(POSITION position) const { return Element(CObList::GetAt(position)); }
    CDRgnElement* GetNext(POSITION& position) const { return Element(CObList::GetNext(position)); }
    CDRgnElement* GetPrev(POSITION& position) const { return Element(CObList::GetPrev(position)); }

    // The region takes ownership of what it is given.
    POSITION AddHead(CDRgnElement* element) { return CObList::AddHead(element); }
    POSITION AddTail(CDRgnElement* element) { return CObList::AddTail(element); }
    POSITION InsertAfter(POSITION position, CDRgnElement* element) { return CObList::InsertAfter(position, element); }
    POSITION InsertBefore(POSITION position, CDRgnElement* element) { return CObList::InsertBefore(position, element); }
    // Deletes every element, from the tail end.
    void RemoveAll();
    // Deletes the element there.
    void RemoveAt(POSITION position);
    // Hand the element back to the caller.
    CDRgnElement* RemoveHead() { return Element(CObList::RemoveHead()); }
    CDRgnElement* RemoveTail() { return Element(CObList::RemoveTail()); }
    // Replaces the stored element; the one it held is the caller's.
    void SetAt(POSITION position, CDRgnElement* element) { CObList::SetAt(position, element); }

    // Each element in order.
    CDRegion& operator+=(const CDOffset& offset);
    CDRegion& operator-=(const CDOffset& offset);
    CDRegion& operator+=(const CDPoint& point);
    CDRegion& operator-=(const CDPoint& point);
    CDRegion& operator+=(const CDAngle& angle);
    CDRegion& operator-=(const CDAngle& angle);
    CDRegion& operator*=(double k);
    CDRegion& operator/=(double k);
    CDRegion& operator*=(const CRatio& ratio);
    CDRegion& operator/=(const CRatio& ratio);
    CDRegion operator+(const CDOffset& offset) const;
    CDRegion operator-(const CDOffset& offset) const;
    CDRegion operator+(const CDPoint& point) const;
    CDRegion operator-(const CDPoint& point) const;
    CDRegion operator+(const CDAngle& angle) const;
    CDRegion operator-(const CDAngle& angle) const;
    CDRegion operator*(double k) const;
    CDRegion operator/(double k) const;
    CDRegion operator*(const CRatio& ratio) const;
    CDRegion operator/(const CRatio& ratio) const;

    // Appends to the list the entity of every element that draws one (GetNakedFrame with the
    // element before it); 1 when any was appended.
    int GetNakedFrame(CListData& list);

    // The element count, then each element's kind byte and body. Reading appends the elements; a
    // kind byte other than 0 to 4 ends them. A body cut short throws CArchiveException and leaves
    // the region as it was.
    void Serialize(CArchive& ar) override;

private:
    static CDRgnElement* Element(CObject* object) { return static_cast<CDRgnElement*>(object); }
    template <typename Operation> CDRegion& EachElement(Operation operation);
};
