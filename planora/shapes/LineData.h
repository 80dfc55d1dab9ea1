// CLineData: the straight segment of a drawing, and the elementary entity that ellipses, groups made
// of polylines and outlines break into.
#pragma once

#include "DPoint.h"
#include "EntityOperators.h"

class CDPoints;

class CLineData : public CPrimitive {
    DECLARE_SERIAL(CLineData)
public:
    CLineData() = default;
    CLineData(const CDPoint& start, const CDPoint& end) : m_Start(start), m_End(end) {}
    CLineData(const CLineData& other);
    CLineData& operator=(const CLineData& other);

    // Record 257: the prefix, start, end.
    void Serialize(CArchive& ar) override;

    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CLineData(*this); }
    int Entity(CListData& list) override;
    // The part inside the view: dashed by the dash engine for a broken line type outside pen mode
    // 2, else one two-point polyline (or a segment of the options' batch when the screen
    // environment asks for batches). 0 when nothing is visible.
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    int Draw(CDC& dc, CCADOption& options) override { return DrawInFrame(dc, options); }
    int GetMinMaxRect(CDRect& rect) override;
    DWORD GetClassDataType() const override { return entity_type::kLine; }
    void DebugDump(int level, CStdioFile& file) override;

    // Appends the crossings with a line (of the two infinite lines), a circle or an arc; nonzero
    // when any was found.
    int CalcCrossPoints(CDPoints& points, CPrimitive* other);

    CDPoint& Start() { return m_Start; }
    const CDPoint& cStart() const { return m_Start; }
    CDPoint& End() { return m_End; }
    const CDPoint& cEnd() const { return m_End; }

private:
    CDPoint m_Start;
    CDPoint m_End;
};

// The value operators make a line of default attributes between the changed points.
CLineData operator+(const CLineData& line, const CDOffset& offset);
CLineData operator-(const CLineData& line, const CDOffset& offset);
CLineData operator+(const CLineData& line, const CDAngle& angle);
CLineData operator-(const CLineData& line, const CDAngle& angle);
CLineData operator*(const CLineData& line, double k);
CLineData operator/(const CLineData& line, double k);
CLineData operator*(const CLineData& line, const CRatio& ratio);
CLineData operator/(const CLineData& line, const CRatio& ratio);
