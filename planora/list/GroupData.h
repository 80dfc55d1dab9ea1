// CGroupData: entities (groups too) bound into one entity that moves, turns, scales, draws and is
// stored as a unit. It owns its members, carries a title and a flag byte for the application, and
// keeps a cached bounding rectangle of its members, which AddHead and AddTail widen and
// ReCalcMinMax rebuilds. Its own pen attribute is stored but does not draw the members.
#pragma once

#include "AfxString.h"
#include "EntityOperators.h"
#include "ListData.h"

class CPolyLineData;

class CGroupData : public CPrimitive {
    DECLARE_SERIAL(CGroupData)
public:
    CGroupData();
    // Duplicates of the members, the title, the cached rectangle and the flag.
    CGroupData(const CGroupData& other);
    CGroupData& operator=(const CGroupData& other);

    // Record 267: the prefix, title, flag byte, cached rectangle, the members (a count and their
    // records). The cached rectangle is rebuilt after reading.
    void Serialize(CArchive& ar) override;

    // The cached rectangle and every member.
    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CGroupData(*this); }
    // The members' elementary entities; 0 without members.
    int Entity(CListData& list) override;
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    // Every member with its own tests, pen and brush; 0 without members.
    int Draw(CDC& dc, CCADOption& options) override;
    // The union of the members' rectangles; 0 when none has one. The cache is not used.
    int GetMinMaxRect(CDRect& rect) override;
    DWORD GetClassDataType() const override { return entity_type::kGroup; }
    void DebugDump(int level, CStdioFile& file) override;

    POSITION GetHeadPosition() const { return m_ListData.GetHeadPosition(); }
    CPrimitive* GetNext(POSITION& position) const { return static_cast<CPrimitive*>(m_ListData.GetNext(position)); }
    CPrimitive* GetPrev(POSITION& position) const { return static_cast<CPrimitive*>(m_ListData.GetPrev(position)); }
    // The group takes the member and widens the cached rectangle by its rectangle.
    POSITION AddHead(CPrimitive* member, CCADOption& options);
    POSITION AddTail(CPrimitive* member, CCADOption& options);
    // Rebuilds the cached rectangle from the members, nested groups first.
    void ReCalcMinMax();
    // One line per pair of neighbouring points of the polyline's point list, in its layer, colour,
    // width and line type.
    void PolyLineToGroup(CPolyLineData& polyline, CCADOption& options);
    int IsEmpty() const { return m_ListData.IsEmpty(); }

    CListData& ListData() { return m_ListData; }
    const CListData& cListData() const { return m_ListData; }
    CString& Title() { return m_strTitle; }
    const CString& cTitle() const { return m_strTitle; }
    CDRect& MinMax() { return m_MinMax; }
    const CDRect& cMinMax() const { return m_MinMax; }
    BYTE& Extra() { return m_nExtra; }
    BYTE cExtra() const { return m_nExtra; }

private:
    void Widen(CPrimitive& member);
    template <typename Operation> CPrimitive& Each(Operation operation);

    CListData m_ListData;
    CString m_strTitle;
    CDRect m_MinMax;
    BYTE m_nExtra = 0;
};

// The box that nothing has widened yet: the largest double as minimum, its negative as maximum.
CDRect EmptyMinMax();
// Widens box to hold rect (corners in either order).
void WidenMinMax(CDRect& box, const CDRect& rect);
