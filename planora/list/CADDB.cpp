/*
 * Keeps a drawing's entities in an owning list where deletion is just a cleared enable flag until
 * the list is stored. The four insert methods share one path: number the entity, link it in, then
 * let _InsertList enable, count and measure it. Drawing and rectangle rebuilding go through the
 * walk that skips disabled nodes, while Serialize uses the plain walk when storing because it has
 * to find those nodes and delete them. Loading fills a separate list first, so this one changes
 * only once the archive has been read.
 */
#include "CADDB.h"

#include "Archive.h"
#include "CADOption.h"
#include "GroupData.h"
#include "ListData.h"
#include "Primitive.h"
#include "PrimitiveList.h"
#include "RecordLayer.h"

IMPLEMENT_SERIAL(CCADDB, CObList, 0)

namespace {

// Class types serve as bits here, so a single AND tells whether an entity is one of the three.
constexpr DWORD kAnnotations = entity_type::kDimension | entity_type::kBalloon | entity_type::kPickup;

}  // namespace

// The rectangle starts inverted, so the first one widened into it sets all four sides.
CCADDB::CCADDB() : CObList(10), m_MinMax(EmptyMinMax()) {}

// Disabled entities are still in the list and are freed here too.
CCADDB::~CCADDB()
{
    while (!IsEmpty()) delete RemoveTail();
}

CArrayData::~CArrayData()
{
    // The array holds bare pointers, so the entities must be deleted before RemoveAll forgets
    // them.
    for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
    RemoveAll();
}

CPrimitive* CCADDB::Entity(POSITION position) const
{
    return static_cast<CPrimitive*>(CObList::GetAt(position));
}

int CCADDB::InsertList(CCADOption& options, CPrimitive* entity)
{
    if (entity->GetClassDataType() & kAnnotations) entity->SetPenStyle(0);
    // Only the group's cache is refreshed; the measuring in _InsertList asks the members directly.
    if (entity->GetClassDataType() == entity_type::kGroup) static_cast<CGroupData*>(entity)->ReCalcMinMax();
    // The number follows the order of insertion, not the place in the list: an entity put at the
    // head later still gets a higher one.
    entity->SetSequence(m_nNextSerial++);
    return _InsertList(options, AddTail(entity));
}

int CCADDB::InsertHeadList(CCADOption& options, CPrimitive* entity)
{
    entity->SetSequence(m_nNextSerial++);
    return _InsertList(options, AddHead(entity));
}

int CCADDB::InsertBeforeList(CCADOption& options, POSITION position, CPrimitive* entity)
{
    entity->SetSequence(m_nNextSerial++);
    return _InsertList(options, InsertBefore(position, entity));
}

int CCADDB::InsertAfterList(CCADOption& options, POSITION position, CPrimitive* entity)
{
    entity->SetSequence(m_nNextSerial++);
    return _InsertList(options, InsertAfter(position, entity));
}

int CCADDB::_InsertList(CCADOption& options, POSITION position)
{
    CPrimitive* entity = position ? Entity(position) : nullptr;
    if (!entity) return 0;
    entity->Enable(1);
    ++m_nDataCount;
    CDRect rect;
    // rect has a usable value only when GetMinMaxRect returns non-zero, so it is tested before
    // widening.
    if (!entity->CheckGuide() && entity->GetMinMaxRect(rect)) UpdateMinMax(rect);
    return 1;
}

POSITION CCADDB::GetHeadPosition2() const
{
    POSITION position = GetHeadPosition();
    while (position && !Entity(position)->IsEnable()) CObList::GetNext(position);
    return position;
}

POSITION CCADDB::GetTailPosition2() const
{
    POSITION position = GetTailPosition();
    while (position && !Entity(position)->IsEnable()) CObList::GetPrev(position);
    return position;
}

CPrimitive* CCADDB::GetAt2(POSITION position) const
{
    if (IsEmpty() || !position) return nullptr;
    CPrimitive* entity = Entity(position);
    return entity->IsEnable() ? entity : nullptr;
}

// With A, a disabled B and C in the list, a call at A returns A and leaves position at C; the next
// returns C and leaves null. A loop that tests position therefore never receives a null entity.
CPrimitive* CCADDB::GetNext2(POSITION& position) const
{
    while (position && !Entity(position)->IsEnable()) CObList::GetNext(position);
    if (!position) return nullptr;
    CPrimitive* found = static_cast<CPrimitive*>(CObList::GetNext(position));
    while (position && !Entity(position)->IsEnable()) CObList::GetNext(position);
    return found;
}

CPrimitive* CCADDB::GetPrev2(POSITION& position) const
{
    while (position && !Entity(position)->IsEnable()) CObList::GetPrev(position);
    if (!position) return nullptr;
    CPrimitive* found = static_cast<CPrimitive*>(CObList::GetPrev(position));
    while (position && !Entity(position)->IsEnable()) CObList::GetPrev(position);
    return found;
}

int CCADDB::IsEmpty2() const
{
    // Asks the enable flags, since m_nDataCount does not fall when an entity is disabled.
    return GetHeadPosition2() == nullptr;
}

void CCADDB::UpdateMinMax(const CDRect& rect)
{
    WidenMinMax(m_MinMax, rect);
}

void CCADDB::ReCalcMinMax()
{
    for (POSITION position = GetHeadPosition2(); position;) {
        CPrimitive* entity = GetNext2(position);
        CDRect rect;
        if (!entity->CheckGuide() && entity->GetMinMaxRect(rect)) UpdateMinMax(rect);
    }
}

void CCADDB::SelectedDataDraw(CCADOption& options, CDC& dc, CPrimitive* entity)
{
    options.m_ScreenEnv.MakeupClipRegion();
    dc.SetROP2(R2_COPYPEN);
    dc.SetBkMode(TRANSPARENT);
    entity->Draw(dc, options);
    options.m_ScreenEnv.InitPolyPoly();
}

void CCADDB::AllDraw(CDC& dc, CCADOption& options)
{
    for (POSITION position = GetHeadPosition2(); position;) {
        CPrimitive* entity = GetNext2(position);
        if (entity->GetLayer() >= 0) SelectedDataDraw(options, dc, entity);
    }
    options.m_ScreenEnv.FlushPolyPoly(dc);
}

void CCADDB::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (POSITION position = GetHeadPosition(); position;) {
            // GetNext moves position on before the node is unlinked; at keeps the node to remove.
            const POSITION at = position;
            CPrimitive* entity = static_cast<CPrimitive*>(CObList::GetNext(position));
            if (entity->IsEnable()) continue;
            RemoveAt(at);
            delete entity;
        }
        // Disabled entities had to go first, because WritePrimitiveList writes whatever is in the
        // list.
        WritePrimitiveList(ar, this);
        WriteDWord(ar, DWORD(m_nNextSerial));
        return;
    }
    // Read aside, so that a list cut short leaves this one as it was.
    CListData read;
    bool complete = false;
    ReadPrimitiveList(ar, &read, &complete);
    // The number follows the last record, so it can be read only if the list was read to its end.
    // Otherwise the total stands in: 3 entities here and 5 read give 8.
    const LONG nextSerial = complete ? LONG(RequiredDWord(ar)) : LONG(GetCount() + read.GetCount());
    AddReadEntities(*this, read);
    m_nNextSerial = nextSerial;
    m_nDataCount = GetCount();
    ReCalcMinMax();
}
