/*
 * Keeps an owned list of outline elements, transforms them in place and stores or loads them.
 * Copying goes through Duplicate, so no two regions share an element and each can delete its own.
 * The compound operators run over the list through EachElement, and the plain ones apply them to a
 * copy. Loading gathers the elements outside the region and hands them over at the end.
 */
#include "DRegion.h"

#include "Archive.h"
#include "DAngle.h"
#include "DOffset.h"
#include "Ratio.h"
#include "RecordLayer.h"

#include <memory>
#include <new>
#include <vector>

IMPLEMENT_SERIAL(CDRegion, CObList, 0)

namespace {

// The smallest stored element: a kind byte, a spline kind and an empty point list.
constexpr ULONGLONG kSmallestElementBytes = 6;

// These numbers are the kind bytes in stored data and must agree with what each class returns from
// OWNID; changing one would make existing data load as another type. An unknown kind gives null.
std::unique_ptr<CDRgnElement> NewElementOfKind(BYTE kind)
{
    switch (kind) {
    case 0: return std::make_unique<CDRgnElement>();
    case 1: return std::make_unique<CDRgnElementLine>();
    case 2: return std::make_unique<CDRgnElementCW>();
    case 3: return std::make_unique<CDRgnElementCCW>();
    case 4: return std::make_unique<CDRgnElementSpline>();
    default: return nullptr;
    }
}

}  // namespace

CDRegion::CDRegion(const CDRegion& other) : CObList(10)
{
    *this = other;
}

CDRegion& CDRegion::operator=(const CDRegion& other)
{
    // Without this test, assigning a region to itself would delete the elements it is about to
    // copy.
    if (this == &other) return *this;
    RemoveAll();
    for (POSITION position = other.GetHeadPosition(); position;) AddTail(other.GetNext(position)->Duplicate());
    return *this;
}

CDRegion& CDRegion::operator=(const CDRgnElement& element)
{
    // Appends rather than replaces: assigning two elements in turn to an empty region leaves both
    // in it.
    AddTail(element.Duplicate());
    return *this;
}

CDRegion& CDRegion::operator=(const CDRgnElement* element)
{
    // The pointer is dereferenced at once, so it must not be null.
    return *this = *element;
}

void CDRegion::RemoveAll()
{
    while (!IsEmpty()) delete RemoveTail();
}

void CDRegion::RemoveAt(POSITION position)
{
    // The element is deleted while the position is still valid; the base call then removes just
    // the list node.
    delete GetAt(position);
    CObList::RemoveAt(position);
}

template <typename Operation> CDRegion& CDRegion::EachElement(Operation operation)
{
    // GetNext moves the position on before the operation runs. Operations change elements in place
    // and leave the list itself alone.
    for (POSITION position = GetHeadPosition(); position;) operation(*GetNext(position));
    return *this;
}

CDRegion& CDRegion::operator+=(const CDOffset& offset) { return EachElement([&](CDRgnElement& e) { e += offset; }); }
CDRegion& CDRegion::operator-=(const CDOffset& offset) { return EachElement([&](CDRgnElement& e) { e -= offset; }); }
CDRegion& CDRegion::operator+=(const CDPoint& point) { return EachElement([&](CDRgnElement& e) { e += point; }); }
CDRegion& CDRegion::operator-=(const CDPoint& point) { return EachElement([&](CDRgnElement& e) { e -= point; }); }
CDRegion& CDRegion::operator+=(const CDAngle& angle) { return EachElement([&](CDRgnElement& e) { e += angle; }); }
CDRegion& CDRegion::operator-=(const CDAngle& angle) { return EachElement([&](CDRgnElement& e) { e -= angle; }); }
CDRegion& CDRegion::operator*=(double k) { return EachElement([&](CDRgnElement& e) { e *= k; }); }
CDRegion& CDRegion::operator/=(double k) { return EachElement([&](CDRgnElement& e) { e /= k; }); }
CDRegion& CDRegion::operator*=(const CRatio& ratio) { return EachElement([&](CDRgnElement& e) { e *= ratio; }); }
CDRegion& CDRegion::operator/=(const CRatio& ratio) { return EachElement([&](CDRgnElement& e) { e /= ratio; }); }
// The compound operator returns a reference, so the result is copied out of the temporary: each of
// these plain operators duplicates every element twice.
CDRegion CDRegion::operator+(const CDOffset& offset) const { return CDRegion(*this) += offset; }
CDRegion CDRegion::operator-(const CDOffset& offset) const { return CDRegion(*this) -= offset; }
CDRegion CDRegion::operator+(const CDPoint& point) const { return CDRegion(*this) += point; }
CDRegion CDRegion::operator-(const CDPoint& point) const { return CDRegion(*this) -= point; }
CDRegion CDRegion::operator+(const CDAngle& angle) const { return CDRegion(*this) += angle; }
CDRegion CDRegion::operator-(const CDAngle& angle) const { return CDRegion(*this) -= angle; }
CDRegion CDRegion::operator*(double k) const { return CDRegion(*this) *= k; }
CDRegion CDRegion::operator/(double k) const { return CDRegion(*this) /= k; }
CDRegion CDRegion::operator*(const CRatio& ratio) const { return CDRegion(*this) *= ratio; }
CDRegion CDRegion::operator/(const CRatio& ratio) const { return CDRegion(*this) /= ratio; }

void CDRegion::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDWord(ar, DWORD(GetCount()));
        for (POSITION position = GetHeadPosition(); position;) {
            CDRgnElement* element = GetNext(position);
            // The kind goes ahead of the body because loading must create the right type before it
            // can read the rest.
            WriteByte(ar, element->OWNID());
            element->Serialize(ar);
        }
        return;
    }
    DWORD count;
    RequireRead(ar, ReadDWord(ar, count), 4);
    // The count is checked before the loop against the least an element can take; 1000 elements
    // need at least 6000 bytes.
    CheckRecordCount(ar, count, kSmallestElementBytes);
    // Read aside: the region takes the elements only once all have been read.
    std::vector<std::unique_ptr<CDRgnElement>> read;
    // Only a failed allocation is caught here. An archive exception passes through, and the vector
    // frees what was read before the region has been touched.
    try {
        for (DWORD i = 0; i < count; ++i) {
            BYTE kind;
            RequireRead(ar, ReadByte(ar, kind), 1);
            std::unique_ptr<CDRgnElement> element = NewElementOfKind(kind);
            // Loading stops just past the unknown kind byte, and the elements before it are still
            // added.
            if (!element) break;
            element->Serialize(ar);
            read.push_back(std::move(element));
        }
    } catch (const std::bad_alloc&) {
        // Out of memory ends the element list; what was read stays.
    }
    // release() gives up the pointer, since the region deletes its elements itself and a second
    // owner would delete them again.
    for (std::unique_ptr<CDRgnElement>& element : read) AddTail(element.release());
}
