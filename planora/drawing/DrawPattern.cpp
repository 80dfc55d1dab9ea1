/*
 * Manages the dash patterns of the line types and the flat table of pitches behind them.
 * SetDefAllData builds a list from a pitch table, and SetPitchData copies a list's lengths back
 * into one; both find a type's place through kGroups. The list owns its patterns, so removing or
 * replacing them deletes them. Loading collects the new data apart and replaces the old only once
 * reading is done.
 */
#include "DrawPattern.h"

#include "Archive.h"
#include "RecordLayer.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

IMPLEMENT_SERIAL(CDrawPattern, CObject, 0)
IMPLEMENT_SERIAL(CDrawPatternList, CObList, 0)

namespace {

// Types 0 to 4 occur twice. Lookups by type return the first match, so the order matters.
constexpr BYTE kDefaultTypeList[] = {0, 2, 1, 3, 4, 0, 2, 1, 5, 3, 6, 4, 7};
constexpr BYTE kLastStoredType = 7;

struct PitchGroup {
    // An index into the flat table, counted in values.
    int offset;
    int count;
};

// Where each patterned type's lengths lie in the flat table, by type 1 to 7.
constexpr PitchGroup kGroups[8] = {{0, 0}, {2, 2}, {0, 2}, {6, 4}, {14, 6}, {4, 2}, {10, 4}, {20, 6}};

// The order must agree with the offsets in kGroups: type 2 starts at 0, type 1 at 2, type 5 at 4,
// and type 7 fills 20 to 25. Moving a row means changing its offset too.
constexpr double kBuiltInPitches[CLinePitchData::kValueCount] = {
    1.0, 1.5,                             // type 2
    3.0, 1.5,                             // type 1
    3.0, 1.5,                             // type 5
    14.0, 1.0, 1.0, 1.0,                  // type 3
    14.0, 1.0, 1.0, 1.0,                  // type 6
    14.0, 1.0, 1.0, 1.0, 1.0, 1.0,        // type 4
    14.0, 1.0, 1.0, 1.0, 1.0, 1.0,        // type 7
};

bool Patterned(BYTE type)
{
    // Guards the indexing of kGroups, which has entries only up to 7.
    return type >= 1 && type <= 7;
}

// Type, count and total: what every stored pattern has besides its elements.
constexpr ULONGLONG kSmallestPatternBytes = 1 + 4 + 8;

}  // namespace

int DefaultElementCount(BYTE type)
{
    return Patterned(type) ? kGroups[type].count : 1;
}

// ---- CDrawPattern

CDrawPattern::CDrawPattern(const CDrawPattern& other) : CObject()
{
    *this = other;
}

CDrawPattern& CDrawPattern::operator=(const CDrawPattern& other)
{
    m_nType = other.m_nType;
    m_nCount = other.m_nCount;
    std::copy(std::begin(other.m_dElements), std::end(other.m_dElements), std::begin(m_dElements));
    m_dTotal = other.m_dTotal;
    return *this;
}

void CDrawPattern::SetDefaultData(const CLinePitchData& pitches, BYTE type)
{
    m_nType = type;
    m_nCount = DefaultElementCount(type);
    // Other types keep a count of 1 from DefaultElementCount but have no length; their elements
    // are left untouched.
    if (!Patterned(type)) {
        m_dTotal = 0;
        return;
    }
    int count;
    const double* lengths = pitches.Group(type, count);
    const double* builtIn = kBuiltInPitches + kGroups[type].offset;
    m_dTotal = 0;
    for (int i = 0; i < count; ++i) {
        // Each length that is not positive is replaced by its built-in one separately. Type 1 with
        // pitches 5 and 0 gets 5 and 1.5, a total of 6.5.
        m_dElements[i] = lengths[i] > 0 ? lengths[i] : builtIn[i];
        m_dTotal += m_dElements[i];
    }
}

void CDrawPattern::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Clamped so that the count written matches the elements written and the loop stays inside
        // the array.
        const int count = std::clamp(m_nCount, 0, kMaxElements);
        WriteByte(ar, m_nType);
        WriteDWord(ar, DWORD(count));
        for (int i = 0; i < count; ++i) WriteDouble(ar, m_dElements[i]);
        WriteDouble(ar, m_dTotal);
        return;
    }
    CDrawPattern read;
    LONG count;
    RequireRead(ar, ReadByte(ar, read.m_nType), 1);
    RequireRead(ar, ReadDWord(ar, count), 4);
    count = std::max<LONG>(count, 0);
    // The extra one stands for the total that follows the elements. Widening before the addition
    // keeps the largest count from overflowing.
    CheckRecordCount(ar, ULONGLONG(count) + 1, 8);
    for (LONG i = 0; i < count; ++i) {
        double element;
        RequireRead(ar, ReadDouble(ar, element), 8);
        // Surplus elements are still read, so that the archive stands at the total afterwards, but
        // they are not kept.
        if (i < kMaxElements) read.m_dElements[i] = element;
    }
    RequireRead(ar, ReadDouble(ar, read.m_dTotal), 8);
    read.m_nCount = std::min<LONG>(count, kMaxElements);
    *this = read;
}

// ---- CDrawPatternList

CDrawPatternList::CDrawPatternList(const CDrawPatternList& other) : CObList()
{
    *this = other;
}

CDrawPatternList& CDrawPatternList::operator=(const CDrawPatternList& other)
{
    // Needed because RemoveList would otherwise delete the very patterns about to be copied.
    if (this == &other) return *this;
    RemoveList();
    for (POSITION position = other.GetHeadPosition(); position;)
        AddTail(static_cast<const CDrawPattern*>(other.GetNext(position))->Duplicate());
    return *this;
}

CDrawPattern* CDrawPatternList::GetAt2(BYTE type) const
{
    // Returns the first pattern of the type, still owned by the list, or null when there is none.
    for (POSITION position = GetHeadPosition(); position;) {
        CDrawPattern* pattern = static_cast<CDrawPattern*>(GetNext(position));
        if (pattern->m_nType == type) return pattern;
    }
    return nullptr;
}

void CDrawPatternList::DeleteData(BYTE type)
{
    CDrawPattern* pattern = GetAt2(type);
    if (!pattern) return;
    // Unlinked before it is deleted, so the list never holds a dangling pointer. Only the first
    // pattern of the type goes; a later one of the same type stays.
    RemoveAt(Find(pattern));
    delete pattern;
}

void CDrawPatternList::SetData(BYTE type, const CArray<int, int>& values)
{
    auto pattern = std::make_unique<CDrawPattern>();
    pattern->m_nType = type;
    const CDrawPattern* old = GetAt2(type);
    // The element count comes from the pattern being replaced, not from the values: with 4
    // elements and values 10 and 2, the result is 10, 2, 0, 0 and a total of 12. Surplus values
    // are ignored.
    pattern->m_nCount = old ? std::clamp(old->m_nCount, 0, int(CDrawPattern::kMaxElements)) : DefaultElementCount(type);
    pattern->m_dTotal = 0;
    for (int i = 0; i < pattern->m_nCount; ++i) {
        pattern->m_dElements[i] = i < values.GetSize() ? double(values[i]) : 0.0;
        pattern->m_dTotal += pattern->m_dElements[i];
    }
    // The old pattern goes only now, after its count has been used; the new one joins at the tail,
    // not in the old place.
    if (old) DeleteData(type);
    AddTail(pattern.release());
}

void CDrawPatternList::RemoveList()
{
    while (!IsEmpty()) delete static_cast<CDrawPattern*>(RemoveTail());
}

void CDrawPatternList::SetDefAllData(const CLinePitchData& pitches)
{
    RemoveList();
    for (BYTE type : kDefaultTypeList) {
        auto pattern = std::make_unique<CDrawPattern>();
        pattern->SetDefaultData(pitches, type);
        AddTail(pattern.release());
    }
}

void CDrawPatternList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDWord(ar, DWORD(GetCount()));
        // Patterns are written bare, without class information, so loading creates each
        // CDrawPattern itself.
        for (POSITION position = GetHeadPosition(); position;) GetNext(position)->Serialize(ar);
        return;
    }
    DWORD count;
    RequireRead(ar, ReadDWord(ar, count), 4);
    CheckRecordCount(ar, count, kSmallestPatternBytes);
    // Holds the patterns while reading; an exception frees them and leaves the list as it was.
    std::vector<std::unique_ptr<CDrawPattern>> read;
    for (DWORD i = 0; i < count; ++i) {
        auto pattern = std::make_unique<CDrawPattern>();
        pattern->Serialize(ar);
        // A pattern of a higher type has to be read to get past it, then is dropped, so the list
        // may end up shorter than the stored count.
        if (pattern->m_nType <= kLastStoredType) read.push_back(std::move(pattern));
    }
    RemoveList();
    for (auto& pattern : read) AddTail(pattern.release());
}

// ---- CLinePitchData

CLinePitchData::CLinePitchData()
{
    std::copy(std::begin(kBuiltInPitches), std::end(kBuiltInPitches), std::begin(m_dPitch));
}

CLinePitchData& CLinePitchData::operator=(const CLinePitchData& other)
{
    std::copy(std::begin(other.m_dPitch), std::end(other.m_dPitch), std::begin(m_dPitch));
    return *this;
}

bool CLinePitchData::operator==(const CLinePitchData& other) const
{
    return SameValues(m_dPitch, other.m_dPitch, kValueCount) != 0;
}

const double* CLinePitchData::Group(BYTE type, int& count) const
{
    count = 0;
    if (!Patterned(type)) return nullptr;
    count = kGroups[type].count;
    // Points into this object's own table, so it is valid only while the object lives. Type 4
    // gives the six values from index 14.
    return m_dPitch + kGroups[type].offset;
}

void CLinePitchData::SetPitchData(const CDrawPatternList& list)
{
    for (BYTE type : kDefaultTypeList) {
        const CDrawPattern* pattern = Patterned(type) ? list.GetAt2(type) : nullptr;
        if (!pattern || pattern->m_nCount < 1) continue;
        // The smallest of the three keeps the copy inside the pattern's array and out of the next
        // group: a type 1 pattern with 4 elements copies 2. Zero lengths are copied as they are;
        // SetDefaultData later replaces them.
        const int copied = std::min({pattern->m_nCount, kGroups[type].count, int(CDrawPattern::kMaxElements)});
        std::copy(pattern->m_dElements, pattern->m_dElements + copied, m_dPitch + kGroups[type].offset);
    }
}

// ---- CDrawSubData

CDrawSubData& CDrawSubData::operator=(const CDrawSubData& other)
{
    // The length comes from the array's declaration, so the copy follows if that changes.
    std::copy(std::begin(other.m_nValue), std::end(other.m_nValue), std::begin(m_nValue));
    m_nFlag1 = other.m_nFlag1;
    m_dValue = other.m_dValue;
    m_Angle = other.m_Angle;
    m_nFlag2 = other.m_nFlag2;
    return *this;
}
