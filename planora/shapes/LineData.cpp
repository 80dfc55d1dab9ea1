/*
 * Keeps a straight segment by its two end points, and moves, stores, draws and crosses it with
 * other entities. Drawing clips to the view first and then takes one of three routes: a line
 * pattern, a batch of segments or a device polyline. CalcCrossPoints chooses its calculation by
 * the other entity's data type and adds the points it finds to the caller's list.
 */
#include "LineData.h"

#include "Archive.h"
#include "CADOption.h"
#include "CrossPoints.h"
#include "DArc.h"
#include "DCircle.h"
#include "DPoints.h"
#include "DumpLine.h"
#include "EntityRecords.h"
#include "LinePattern.h"
#include "ListData.h"
#include "RecordLayer.h"
#include "SegmentBatch.h"
#include "SegmentGeometry.h"
#include "ArcData.h"
#include "CircleData.h"
#include "EntityDrawing.h"

#include <algorithm>

IMPLEMENT_SERIAL(CLineData, CPrimitive, 0)

CLineData::CLineData(const CLineData& other) : CPrimitive(other, 0), m_Start(other.m_Start), m_End(other.m_End) {}

CLineData& CLineData::operator=(const CLineData& other)
{
    CPrimitive::operator=(other);
    m_Start = other.m_Start;
    m_End = other.m_End;
    return *this;
}

void CLineData::Serialize(CArchive& ar)
{
    // A line has no fill part, hence false; the ends follow, start first, in both directions.
    SerializePrefix(ar, false);
    m_Start.Serialize(ar);
    m_End.Serialize(ar);
}

CPrimitive& CLineData::operator+=(const CDOffset& offset) { m_Start += offset; m_End += offset; return *this; }
CPrimitive& CLineData::operator+=(const CDAngle& angle) { m_Start += angle; m_End += angle; return *this; }
CPrimitive& CLineData::operator-=(const CDOffset& offset) { m_Start -= offset; m_End -= offset; return *this; }
CPrimitive& CLineData::operator-=(const CDAngle& angle) { m_Start -= angle; m_End -= angle; return *this; }
CPrimitive& CLineData::operator*=(const CRatio& ratio) { m_Start *= ratio; m_End *= ratio; return *this; }
CPrimitive& CLineData::operator*=(double k) { m_Start *= k; m_End *= k; return *this; }
CPrimitive& CLineData::operator/=(const CRatio& ratio) { m_Start /= ratio; m_End /= ratio; return *this; }
CPrimitive& CLineData::operator/=(double k) { m_Start /= k; m_End /= k; return *this; }

int CLineData::Entity(CListData& list)
{
    // A line cannot be broken down further, so the list gets a copy, not this object itself.
    list.AddTail(Duplicate());
    return 1;
}

int CLineData::OnlyDraw(CDC& dc, CCADOption& options)
{
    CScreenEnvironment& screen = options.m_ScreenEnv;
    // The rectangle stands for a directed segment, the start as its top left and the end as its
    // bottom right; clipping shortens it in place.
    CDRect visible(m_Start, m_End);
    if (!ClipLineToRect(screen.m_rcView, visible)) return 0;
    if (GetPenStyle() != 0 && options.m_nPenMode != CCADOption::kDevicePens) {
        // The pattern is begun on the whole line though only the visible part is drawn, so the
        // dashes do not shift as the view moves.
        CDPoints course;
        course = m_Start;
        course = m_End;
        BeginLinePattern(dc, GetPenStyle(), GetPenWidth(), course, options);
        DrawPatternPolyline(dc, PointsOf(visible), screen);
        EndLinePattern();
        return 1;
    }
    const CPoint from = screen.WorldToScreen(visible.TopLeft()), to = screen.WorldToScreen(visible.BottomRight());
    if (screen.m_nSegmentBatch && options.m_pSegmentBatch) {
        options.m_pSegmentBatch->Add(dc, from, to);
    } else {
        const POINT points[2] = {from, to};
        dc.Polyline(points, 2);
    }
    return 1;
}

int CLineData::GetMinMaxRect(CDRect& rect)
{
    // The ends may come in any order: (5, 1) to (2, 3) gives (2, 1, 5, 3). A level line gives a
    // box of no height.
    rect = CDRect(std::min(m_Start.x, m_End.x), std::min(m_Start.y, m_End.y), std::max(m_Start.x, m_End.x),
                  std::max(m_Start.y, m_End.y));
    return 1;
}

void CLineData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "直線");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "始点 (%.20f, %.20f)", m_Start.x, m_Start.y);
    DumpLine(level + 1, file, "終点 (%.20f, %.20f)", m_End.x, m_End.y);
}

int CLineData::CalcCrossPoints(CDPoints& points, CPrimitive* other)
{
    const CDRect segment(m_Start, m_End);
    int candidates = 0;
    // A null entity counts as kPrimitive, which ends in the default branch with 0. The casts below
    // rely on the data type telling the real class.
    switch (other ? other->GetClassDataType() : entity_type::kPrimitive) {
    case entity_type::kLine: {
        const auto* line = static_cast<CLineData*>(other);
        CDPoint crossing;
        if (!LineCrossPoint(crossing, segment, CDRect(line->cStart(), line->cEnd()))) return 0;
        points = crossing;
        return 1;
    }
    case entity_type::kCircle: {
        const auto* circle = static_cast<CCircleData*>(other);
        const int within = CrossLineCircle(segment, CDCircle(circle->cCenter(), circle->cRadius()), points, candidates);
        // Unlike in the arc case, all the points CrossLineCircle added stay in the list.
        return within > 0 || candidates > 0;
    }
    case entity_type::kArc: {
        const auto* arcData = static_cast<CArcData*>(other);
        const CDArc arc(arcData->cCenter(), arcData->cRadius(), arcData->cStart(), arcData->cEnd());
        const int first = points.GetSize();
        CrossLineCircle(segment, CDCircle(arc.center, arc.radius), points, candidates);
        // Without this return, GetAt(first) would ask for a point that was never added.
        if (candidates == 0) return 0;
        // A tangent point stands for both crossings.
        const bool on1 = OnArcSide(arc, *points.GetAt(first));
        const bool on2 = candidates == 2 ? OnArcSide(arc, *points.GetAt(first + 1)) : on1;
        // Moves the accepted point to the front, since SetSize cuts from the tail. With first = 3
        // and just the second crossing on the arc, accepted is 1 and the list ends with 4 points;
        // with neither on it, the list goes back to 3.
        if (candidates == 2 && !on1 && on2) SwapPoints(*points.GetAt(first), *points.GetAt(first + 1));
        const int accepted = candidates == 2 ? int(on1) + int(on2) : int(on1);
        points.SetSize(first + accepted);
        return accepted > 0;
    }
    default: return 0;
    }
}

// Built from two points alone, the result does not carry the operand's attributes; the compound
// operators above change the line in place and leave them as they are.
CLineData operator+(const CLineData& line, const CDOffset& offset) { return CLineData(line.cStart() + offset, line.cEnd() + offset); }
CLineData operator-(const CLineData& line, const CDOffset& offset) { return CLineData(line.cStart() - offset, line.cEnd() - offset); }
CLineData operator+(const CLineData& line, const CDAngle& angle) { return CLineData(line.cStart() + angle, line.cEnd() + angle); }
CLineData operator-(const CLineData& line, const CDAngle& angle) { return CLineData(line.cStart() - angle, line.cEnd() - angle); }
CLineData operator*(const CLineData& line, double k) { return CLineData(line.cStart() * k, line.cEnd() * k); }
CLineData operator/(const CLineData& line, double k) { return CLineData(line.cStart() / k, line.cEnd() / k); }
CLineData operator*(const CLineData& line, const CRatio& ratio) { return CLineData(line.cStart() * ratio, line.cEnd() * ratio); }
CLineData operator/(const CLineData& line, const CRatio& ratio) { return CLineData(line.cStart() / ratio, line.cEnd() / ratio); }
