/*
 * Makes several entities act as one by forwarding operations to the members through Each; nested
 * groups are reached by the same virtual calls. Beside the members lies a cached rectangle, which
 * the transforms change along with them, insertion widens and ReCalcMinMax rebuilds, while
 * GetMinMaxRect measures the members afresh. The two free functions supply the inverted empty box
 * and the widening rule, which CCADDB uses for its own rectangle as well.
 */
#include "GroupData.h"

#include "Archive.h"
#include "DumpLine.h"
#include "LineData.h"
#include "PolyLineData.h"
#include "PrimitiveList.h"
#include "RecordLayer.h"

#include <algorithm>
#include <cfloat>

IMPLEMENT_SERIAL(CGroupData, CPrimitive, 0)

CDRect EmptyMinMax()
{
    // The maxima start at -DBL_MAX, not DBL_MIN, which is a tiny positive number and would win
    // over a box lying wholly in negative coordinates.
    return CDRect(DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX);
}

// Both corners of rect compete for each side: a box from 0 to 10 widened by left 15, right -5 runs
// from -5 to 15. For the same reason an EmptyMinMax box must not be passed as rect, as it would
// stretch box to the full range of double; callers here first test that a rectangle was found.
void WidenMinMax(CDRect& box, const CDRect& rect)
{
    box.left = std::min({box.left, rect.left, rect.right});
    box.right = std::max({box.right, rect.left, rect.right});
    box.top = std::min({box.top, rect.top, rect.bottom});
    box.bottom = std::max({box.bottom, rect.top, rect.bottom});
}

CGroupData::CGroupData() : m_MinMax(EmptyMinMax()) {}

CGroupData::CGroupData(const CGroupData& other) : CPrimitive(other, 0)
{
    *this = other;
}

CGroupData& CGroupData::operator=(const CGroupData& other)
{
    // Without this test DeleteAll would free the very members about to be duplicated.
    if (this == &other) return *this;
    CPrimitive::operator=(other);
    m_ListData.DeleteAll();
    // Duplicate copies a nested group with its own members, so the two groups share none.
    for (POSITION position = other.GetHeadPosition(); position;) m_ListData.AddTail(other.GetNext(position)->Duplicate());
    m_strTitle = other.m_strTitle;
    m_MinMax = other.m_MinMax;
    m_nExtra = other.m_nExtra;
    return *this;
}

void CGroupData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, false);
    if (ar.IsStoring()) {
        WriteString(ar, m_strTitle);
        WriteByte(ar, m_nExtra);
        m_MinMax.Serialize(ar);
        WritePrimitiveList(ar, &m_ListData);
        return;
    }
    RequiredString(ar, m_strTitle);
    m_nExtra = RequiredByte(ar);
    // Read to move the archive past it; ReCalcMinMax replaces the value at the end.
    m_MinMax.Serialize(ar);
    // Read aside, so the present members stay until the new list has been read without an
    // exception.
    CListData members;
    ReadPrimitiveList(ar, &members);
    // Taking from the head and adding at the tail keeps the order read.
    m_ListData.DeleteAll();
    while (!members.IsEmpty()) m_ListData.AddTail(members.RemoveHead());
    ReCalcMinMax();
}

// GetNext has already moved position on when the operation runs. Returning the group lets the
// operators below end in a single return.
template <typename Operation> CPrimitive& CGroupData::Each(Operation operation)
{
    for (POSITION position = GetHeadPosition(); position;) operation(*GetNext(position));
    return *this;
}

// The eight operators put the cached box through CDRect's own operator instead of measuring the
// members again.
CPrimitive& CGroupData::operator+=(const CDOffset& o) { m_MinMax += o; return Each([&](CPrimitive& m) { m += o; }); }
CPrimitive& CGroupData::operator-=(const CDOffset& o) { m_MinMax -= o; return Each([&](CPrimitive& m) { m -= o; }); }
CPrimitive& CGroupData::operator+=(const CDAngle& a) { m_MinMax += a; return Each([&](CPrimitive& m) { m += a; }); }
CPrimitive& CGroupData::operator-=(const CDAngle& a) { m_MinMax -= a; return Each([&](CPrimitive& m) { m -= a; }); }
CPrimitive& CGroupData::operator*=(const CRatio& r) { m_MinMax *= r; return Each([&](CPrimitive& m) { m *= r; }); }
CPrimitive& CGroupData::operator/=(const CRatio& r) { m_MinMax /= r; return Each([&](CPrimitive& m) { m /= r; }); }
CPrimitive& CGroupData::operator*=(double k) { m_MinMax *= k; return Each([&](CPrimitive& m) { m *= k; }); }
CPrimitive& CGroupData::operator/=(double k) { m_MinMax /= k; return Each([&](CPrimitive& m) { m /= k; }); }

int CGroupData::Entity(CListData& list)
{
    int result = 0;
    // The member call stands on the right of |=, so each member is visited even after one has
    // succeeded.
    Each([&](CPrimitive& member) { result |= member.Entity(list) != 0; });
    return result;
}

int CGroupData::OnlyDraw(CDC& dc, CCADOption& options)
{
    int result = 0;
    Each([&](CPrimitive& member) { result |= member.OnlyDraw(dc, options) != 0; });
    return result;
}

int CGroupData::Draw(CDC& dc, CCADOption& options)
{
    int result = 0;
    Each([&](CPrimitive& member) { result |= member.Draw(dc, options) != 0; });
    return result;
}

int CGroupData::GetMinMaxRect(CDRect& rect)
{
    // When no member has a rectangle, the caller gets this inverted box along with the 0.
    rect = EmptyMinMax();
    int found = 0;
    Each([&](CPrimitive& member) {
        CDRect memberRect;
        if (!member.GetMinMaxRect(memberRect)) return;
        WidenMinMax(rect, memberRect);
        found = 1;
    });
    return found;
}

void CGroupData::Widen(CPrimitive& member)
{
    CDRect rect;
    if (member.GetMinMaxRect(rect)) WidenMinMax(m_MinMax, rect);
}

POSITION CGroupData::AddHead(CPrimitive* member, CCADOption& options)
{
    // The member is dereferenced before it is linked, so it must not be null.
    Widen(*member);
    return m_ListData.AddHead(member);
}

POSITION CGroupData::AddTail(CPrimitive* member, CCADOption& options)
{
    Widen(*member);
    return m_ListData.AddTail(member);
}

void CGroupData::ReCalcMinMax()
{
    // Starting from the empty box lets the cache shrink, which widening alone cannot do.
    m_MinMax = EmptyMinMax();
    Each([&](CPrimitive& member) {
        if (member.GetClassDataType() == entity_type::kGroup) static_cast<CGroupData&>(member).ReCalcMinMax();
        Widen(member);
    });
}

void CGroupData::PolyLineToGroup(CPolyLineData& polyline, CCADOption& options)
{
    const CDPoints& points = polyline.cPoints();
    // Four points give three lines, and fewer than two give none. The last point is joined to the
    // first only if the list itself repeats it.
    for (int k = 0; k + 1 < points.GetSize(); ++k) {
        auto* line = new CLineData(*points.GetAt(k), *points.GetAt(k + 1));
        line->SetLayer(polyline.GetLayer());
        line->SetPenColor(polyline.GetPenColor());
        line->SetPenWidth(polyline.GetPenWidth());
        line->SetPenStyle(polyline.GetPenStyle());
        AddTail(line, options);
    }
}

void CGroupData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "グループ");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "フラグ:0x%02x", m_nExtra);
    DumpLine(level + 1, file, "領域始点 (%.20f,%.20f)", m_MinMax.left, m_MinMax.top);
    DumpLine(level + 1, file, "領域終点 (%.20f,%.20f)", m_MinMax.right, m_MinMax.bottom);
    DumpLine(level + 1, file, "属性文字列");
    // The title goes in as an argument, not as the format, so a percent sign in it is harmless.
    DumpLine(0, file, "%s", m_strTitle.c_str());
    DumpLine(level + 1, file, "所属要素");
    Each([&](CPrimitive& member) { member.DebugDump(level + 2, file); });
}
