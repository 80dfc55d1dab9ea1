/*
 * Turns a list of entities into a count followed by records, and back. Writing finds ids in a
 * table and reading creates entities from a switch, so a new class needs an entry in both. The
 * reader gathers entities in a local list and hands them over at the end through AddReadEntities.
 * Groups call the same two functions for their members, and a depth counter limits that recursion
 * while reading.
 */
#include "PrimitiveList.h"

#include "ArcData.h"
#include "Archive.h"
#include "BalloonData.h"
#include "CircleData.h"
#include "ColorMatrix.h"
#include "DimensionData.h"
#include "EllipseData.h"
#include "EntityRecords.h"
#include "GroupData.h"
#include "LineData.h"
#include "ListData.h"
#include "MarkData.h"
#include "OleItemDummyData.h"
#include "PickupData.h"
#include "PolyLineData.h"
#include "RecordLayer.h"
#include "RegionData.h"
#include "TextData.h"

#include <vector>

namespace {

// Deepest nesting of groups a reader accepts.
constexpr int kDeepestGroups = 64;
// Shared by nested reads, which have no common object to keep it in. It is a plain int, so reading
// belongs to one thread at a time.
int s_readDepth = 0;

// Counts one running ReadPrimitiveList; the destructor lowers the depth again when an exception
// leaves that function too.
struct ReadDepth {
    explicit ReadDepth(CArchive& ar)
    {
        // The extra one is for the drawing's own list: it has depth 1, the members of an outermost
        // group depth 2, and those of the 64th nested group depth 65.
        if (++s_readDepth > kDeepestGroups + 1) {
            // A constructor that throws gets no destructor call, so the step is taken back here.
            --s_readDepth;
            AfxThrowArchiveException(CArchiveException::genericException,
                                     ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
        }
    }
    ~ReadDepth() { --s_readDepth; }
};

struct RecordOfType {
    DWORD type;
    WORD id;
};

constexpr RecordOfType kRecords[] = {
    {entity_type::kLine, kLineRecord},         {entity_type::kCircle, kCircleRecord},
    {entity_type::kArc, kArcRecord},           {entity_type::kEllipse, kEllipseRecord},
    {entity_type::kEllipseArc, kEllipseArcRecord}, {entity_type::kText, kTextRecord},
    {entity_type::kPolyLine, kPolyLineRecord}, {entity_type::kDimension, kDimensionRecord},
    {entity_type::kBalloon, kBalloonRecord},   {entity_type::kMark, kMarkRecord},
    {entity_type::kGroup, kGroupRecord},       {entity_type::kPickup, kPickupRecord},
    {entity_type::kOleItem, kOleItemRecord},   {entity_type::kRaster, kRasterRecord},
    {entity_type::kRegion, kRegionRecord},
};

}  // namespace

void AddReadEntities(CObList& list, CListData& read)
{
    std::vector<CObject*> guides;
    while (!read.IsEmpty() && static_cast<CPrimitive*>(read.GetHead())->CheckGuide()) guides.push_back(read.RemoveHead());
    // Going backwards keeps the block's order: guides G2, G1 and then A, added to a list holding
    // X, give G2, G1, X, A.
    for (auto it = guides.rbegin(); it != guides.rend(); ++it) list.AddHead(*it);
    while (!read.IsEmpty()) list.AddTail(read.RemoveHead());
}

WORD RecordIdOf(const CPrimitive& entity)
{
    const DWORD type = entity.GetClassDataType();
    // Answering 0 here keeps the count and the written records in step, as both loops of
    // WritePrimitiveList ask this function.
    if (type == entity_type::kGroup && static_cast<const CGroupData&>(entity).IsEmpty()) return 0;
    for (const RecordOfType& record : kRecords)
        if (record.type == type) return record.id;
    return 0;
}

CPrimitive* CreateEntityOfRecord(WORD id)
{
    switch (id) {
    case kLineRecord: return new CLineData;
    case kCircleRecord: return new CCircleData;
    case kArcRecord: return new CArcData;
    case kEllipseRecord: return new CEllipseData;
    case kEllipseArcRecord: return new CEllipseArcData;
    case kTextRecord: return new CTextData;
    case kPolyLineRecord: return new CPolyLineData;
    case kDimensionRecord: return new CDimensionData;
    case kBalloonRecord: return new CBalloonData;
    case kMarkRecord: return new CMarkData;
    case kGroupRecord: return new CGroupData;
    case kPickupRecord: return new CPickupData;
    case kOleItemRecord: return new COleItemDummyData;
    case kRasterRecord: return new CColorMatrix;
    case kRegionRecord: return new CRegionData;
    default: return nullptr;
    }
}

int WritePrimitiveList(CArchive& ar, CObList* list)
{
    DWORD count = 0;
    // The count stands before the records, so it takes a walk of its own.
    for (POSITION position = list->GetHeadPosition(); position;)
        count += RecordIdOf(*static_cast<CPrimitive*>(list->GetNext(position))) != 0;
    WriteDWord(ar, count);
    for (POSITION position = list->GetHeadPosition(); position;) {
        CPrimitive* entity = static_cast<CPrimitive*>(list->GetNext(position));
        // For a group, Serialize comes back into this function and nests the members' records
        // inside the group's.
        if (const WORD id = RecordIdOf(*entity)) WriteRecordWith(ar, id, [&] { entity->Serialize(ar); });
    }
    return 1;
}

int ReadPrimitiveList(CArchive& ar, CObList* list, bool* complete)
{
    const RecordReadScope scope;
    const ReadDepth depth(ar);
    const DWORD count = RequiredDWord(ar);
    CListData read;
    bool whole = true;
    // The count only limits the loop and reserves no memory, so an excessive one ends in the
    // exception below when the bytes run out.
    for (DWORD i = 0; i < count; ++i) {
        const PlanoraRecord record = BeginReadRecord(ar);
        if (!record.open) RequireRead(ar, 0, kRecHeaderSize);
        // The end mark is excepted so that it falls through to the null entity below and ends the
        // list.
        if (record.length == 0 && record.id != kRecordEndMark) {
            FinishReadRecord(ar, record);
            continue;
        }
        // Held by unique_ptr so that an exception from Serialize, or the continue for an empty
        // group, frees it.
        std::unique_ptr<CPrimitive> entity(CreateEntityOfRecord(record.id));
        if (!entity) {
            FinishReadRecord(ar, record);
            whole = false;
            break;
        }
        entity->Serialize(ar);
        FinishReadRecord(ar, record);
        // Inner groups are dropped while their outer group is being read, so a group holding only
        // empty groups is empty by now and goes too.
        if (entity->GetClassDataType() == entity_type::kGroup && static_cast<CGroupData&>(*entity).IsEmpty()) continue;
        // Each guide goes in front of the one before: G1, A, G2 in the archive become G2, G1, A.
        if (entity->CheckGuide()) read.AddHead(entity.release());
        else read.AddTail(entity.release());
    }
    // The caller's list is first touched here, after the last read that can throw.
    AddReadEntities(*list, read);
    if (complete) *complete = whole;
    return 1;
}
