/*
 * Owns the 2D elements of a drawing, numbers them and carries them through the archive as framed
 * records. The two list functions also serve C2DGroup, whose members form a nested list inside the
 * group's own record, so reading and writing recurse through groups.
 */
#include "Lib/C2DDataBase.h"

#include "Archive.h"
#include "Lib/C2DGroup.h"
#include "Lib/C2DPolyline.h"
#include "Lib/C2DText.h"
#include "RecordStream.h"

#include <memory>

IMPLEMENT_SERIAL(C2DDataBase, CObList, 0)

namespace {

// A number inside this range that has no class, such as 264, is skipped on reading; one outside it
// ends the list.
constexpr WORD kFirstElementRecord = 257;
constexpr WORD kLastElementRecord = 272;

C2DPrimitive* NewElementOfRecord(WORD type)
{
    switch (type) {
        case 257: return new C2DLine;
        case 258: return new C2DCircle;
        case 259: return new C2DArc;
        case 260: return new C2DEllipse;
        case 261: return new C2DEllipseArc;
        case 262: return new C2DText;
        case 263: return new C2DPolyline;
        case 266: return new C2DMark;
        case 267: return new C2DGroup;
        default: return nullptr;
    }
}

void DeleteElements(CObList& list)
{
    while (!list.IsEmpty()) delete list.RemoveHead();
}

}  // namespace

WORD C2DRecordType(int typeCode)
{
    switch (typeCode) {
        case 1: return 257;
        case 2: return 258;
        case 4: return 259;
        case 8: return 260;
        case 16: return 261;
        case 32: return 262;
        case 64: return 263;
        case 512: return 266;
        case 1024: return 267;
        default: return 0;
    }
}

int WriteElementList(CArchive& ar, CObList& list)
{
    int count = 0;
    // The count precedes the records, so it must leave out the same elements that the loop below
    // passes over.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (C2DRecordType(static_cast<C2DPrimitive*>(list.GetNext(pos))->GetType())) ++count;
    RecWriteLong(ar, count);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        C2DPrimitive* pElement = static_cast<C2DPrimitive*>(list.GetNext(pos));
        const WORD type = C2DRecordType(pElement->GetType());
        if (!type) continue;
        const RecWriteFrame frame = RecBeginWrite(ar, type);
        pElement->Serialize(ar);
        RecFinishWrite(ar, frame);
    }
    return 1;
}

int ReadElementList(CArchive& ar, CObList& list)
{
    int count = 0;
    RecReadLongToInt(ar, count);
    // Every record takes at least its header.
    if (count < 0 || ULONGLONG(count) * kRecHeaderSize > RecBytesLeft(ar))
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < count; ++i) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        if (frame.type < kFirstElementRecord || frame.type > kLastElementRecord) {
            RecFinishRead(ar, frame);
            return 1;   // the list ends here
        }
        std::unique_ptr<C2DPrimitive> element;
        if (frame.length != 0) element.reset(NewElementOfRecord(frame.type));
        if (element) element->Serialize(ar);
        // The frame is finished before an element is rejected, so that the next pass starts at the
        // next record.
        RecFinishRead(ar, frame);
        if (!element || element->CheckGuide()) continue;
        // A group that held only guides arrives here empty, since its own read dropped them
        // through this same function.
        if (auto* pGroup = dynamic_cast<C2DGroup*>(element.get()); pGroup && pGroup->m_elements.IsEmpty()) continue;
        list.AddTail(element.release());
    }
    return 1;
}

C2DDataBase::~C2DDataBase()
{
    // CObList frees its nodes but not the objects they point to.
    RemoveAll();
}

// Takes ownership of the element. RemoveAll leaves the counter as it is, so numbers are not reused
// after it.
int C2DDataBase::Add(C2DPrimitive* pPrimitive)
{
    pPrimitive->SetNumber(++m_nNextNumber);
    AddTail(pPrimitive);
    pPrimitive->Enable(1);
    ++m_nElementCount;
    return 1;
}

void C2DDataBase::RemoveAll()
{
    DeleteElements(*this);
    m_nElementCount = 0;
}

// Works depth first, a group before its members: a line, a group of two and a line get 1, 2 (with
// 3 and 4 inside) and 5.
void C2DDataBase::Renumber(CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        C2DPrimitive* pElement = static_cast<C2DPrimitive*>(list.GetNext(pos));
        pElement->SetNumber(++m_nNextNumber);
        if (auto* pGroup = dynamic_cast<C2DGroup*>(pElement)) Renumber(pGroup->m_elements);
    }
}

void C2DDataBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            const POSITION at = pos;
            C2DPrimitive* pElement = static_cast<C2DPrimitive*>(GetNext(pos));
            if (!pElement->IsEnable()) {
                // Storing deletes disabled elements for good, not just from the archive. GetNext
                // has already moved pos on, so removing the node at the saved position does not
                // break the loop.
                RemoveAt(at);
                delete pElement;
            }
        }
        WriteElementList(ar, *this);
        RecWriteLong(ar, int(m_nNextNumber));
        return;
    }
    // Read into a separate list first, so an exception during the read leaves the present elements
    // in place.
    C2DList read;
    ReadElementList(ar, read);
    int storedCounter = 0;
    RecReadLongToInt(ar, storedCounter);   // numbered afresh below
    RemoveAll();
    while (!read.IsEmpty()) AddTail(read.RemoveHead());
    m_nElementCount = GetCount();
    m_nNextNumber = 0;
    Renumber(*this);
}
