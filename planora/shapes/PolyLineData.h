// CPolyLineData: an open or closed chain of points drawn as straight segments (kind 0), as a
// quadratic B-spline on the points (kind 1) or as a cubic spline through them (kind 2), with a mark
// at each end. A filled one (pattern 1 to 3) of more than two points is drawn as a closed area.
#pragma once

#include "DPoints.h"
#include "EntityOperators.h"
#include "MarkData.h"

class CPolyLineData : public CPrimitive {
    DECLARE_SERIAL(CPolyLineData)
public:
    CPolyLineData() : CPrimitive(1) {}
    CPolyLineData(const CPolyLineData& other);
    CPolyLineData& operator=(const CPolyLineData& other);

    // Record 263: the prefix with fill, kind, the start and end marks as records 266, the points.
    void Serialize(CArchive& ar) override;

    // The marks, whatever their kind, and every point.
    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CPolyLineData(*this); }
    // The marks' pieces (each mark taking the polyline's pen attribute), then a copy without marks
    // when there are points; 1.
    int Entity(CListData& list) override;
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    // The marks, then the polyline in the drawing frame; 0 when the polyline is out of the view.
    int Draw(CDC& dc, CCADOption& options) override;
    // The drawn outline's box (a spline's curve), united with the marks'.
    int GetMinMaxRect(CDRect& rect) override;
    // The drawn outline: the spline's curve with the options' division numbers, or the points.
    int GetRound(CDPoints& points) override;
    DWORD GetClassDataType() const override { return entity_type::kPolyLine; }
    void DebugDump(int level, CStdioFile& file) override;

    int GetSize() const { return m_Points.GetSize(); }
    void SetSize(int size) { m_Points.SetSize(size); }
    void RemoveAll() { m_Points.RemoveAll(); }
    CDPoint& operator[](int i) { return m_Points[i]; }
    CDPoint operator[](int i) const { return m_Points[i]; }

    BYTE& Type() { return m_nType; }
    BYTE cType() const { return m_nType; }
    CMarkData& StartMark() { return m_StartMark; }
    const CMarkData& cStartMark() const { return m_StartMark; }
    CMarkData& EndMark() { return m_EndMark; }
    const CMarkData& cEndMark() const { return m_EndMark; }
    CDPoints& Points() { return m_Points; }
    const CDPoints& cPoints() const { return m_Points; }
    CDPoint& Points(int i) { return m_Points[i]; }
    CDPoint cPoints(int i) const { return m_Points[i]; }

private:
    template <typename Operation> CPrimitive& Each(Operation operation);

    BYTE m_nType = 0;
    CMarkData m_StartMark;
    CMarkData m_EndMark;
    CDPoints m_Points;
};
