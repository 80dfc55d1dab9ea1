// CArcData: a circular arc running counter-clockwise from its start point to its end point about
// its centre; a start equal to the end is the whole circle. Copies, records written and records
// read keep the ends on the circle: ends more than a tenth of the radius off it are moved onto it.
#pragma once

#include "DPoint.h"
#include "EntityOperators.h"

class CArcData : public CPrimitive {
    DECLARE_SERIAL(CArcData)
public:
    CArcData() = default;
    CArcData(const CDPoint& centre, double radius, const CDPoint& start, const CDPoint& end)
        : m_Center(centre), m_Start(start), m_End(end), m_dRadius(radius)
    {
    }
    CArcData(const CArcData& other);
    CArcData& operator=(const CArcData& other);

    // Record 259: the prefix, centre, radius, start, end.
    void Serialize(CArchive& ar) override;

    // Scaling by a ratio scales the radius by its X.
    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CArcData(*this); }
    int Entity(CListData& list) override;
    // A device arc (or a short line, for ends on neighbouring pixels that turn under half a turn)
    // when the arc lies in the view, else the arcs of its visible parts.
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    int Draw(CDC& dc, CCADOption& options) override;
    int GetMinMaxRect(CDRect& rect) override;
    DWORD GetClassDataType() const override { return entity_type::kArc; }
    void DebugDump(int level, CStdioFile& file) override;

    // Moves both ends onto the circle when either lies more than a tenth of the radius off it.
    void MakeConsistent();

    CDPoint& Center() { return m_Center; }
    const CDPoint& cCenter() const { return m_Center; }
    CDPoint& Start() { return m_Start; }
    const CDPoint& cStart() const { return m_Start; }
    CDPoint& End() { return m_End; }
    const CDPoint& cEnd() const { return m_End; }
    double& Radius() { return m_dRadius; }
    double cRadius() const { return m_dRadius; }

private:
    CDPoint m_Center;
    CDPoint m_Start;
    CDPoint m_End;
    double m_dRadius = 0;
};
