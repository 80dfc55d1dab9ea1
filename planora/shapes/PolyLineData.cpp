/*
 * Turns a chain of points into an outline that is measured, filled or stroked, and carries a mark
 * at each end through every change. GetRound applies the kind, and OnlyDraw and GetMinMaxRect work
 * on the outline it returns, not on the stored points. Draw adds the marks, which OnlyDraw leaves
 * out. Entity and Draw overwrite the marks' pen attribute with the polyline's just before using
 * them, so both calls change the object.
 */
#include "PolyLineData.h"

#include "Archive.h"
#include "CADOption.h"
#include "DRects.h"
#include "DumpLine.h"
#include "EntityDrawing.h"
#include "EntityRecords.h"
#include "ListData.h"
#include "RecordLayer.h"
#include "Splines.h"

#include <algorithm>

IMPLEMENT_SERIAL(CPolyLineData, CPrimitive, 0)

CPolyLineData::CPolyLineData(const CPolyLineData& other)
    : CPrimitive(other, 1),
      m_nType(other.m_nType),
      m_StartMark(other.m_StartMark),
      m_EndMark(other.m_EndMark),
      m_Points(other.m_Points)
{
}

CPolyLineData& CPolyLineData::operator=(const CPolyLineData& other)
{
    CPrimitive::operator=(other);
    m_nType = other.m_nType;
    m_Points = other.m_Points;
    m_StartMark = other.m_StartMark;
    m_EndMark = other.m_EndMark;
    return *this;
}

void CPolyLineData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, true);
    if (ar.IsStoring()) {
        WriteByte(ar, m_nType);
        // Both marks are written even when their kind is 0, because reading expects the two
        // records in this order before the points.
        WriteRecordWith(ar, kMarkRecord, [&] { m_StartMark.Serialize(ar); });
        WriteRecordWith(ar, kMarkRecord, [&] { m_EndMark.Serialize(ar); });
    } else {
        m_nType = RequiredByte(ar);
        ReadExpectedRecord(ar, kMarkRecord, [&] { m_StartMark.Serialize(ar); });
        ReadExpectedRecord(ar, kMarkRecord, [&] { m_EndMark.Serialize(ar); });
    }
    m_Points.Serialize(ar);
}

template <typename Operation> CPrimitive& CPolyLineData::Each(Operation operation)
{
    // Marks are changed through the CPrimitive operators and the points through their own, hence
    // the generic lambdas below. Marks of kind 0 are included, so one that is given a kind later
    // has kept up with the chain.
    operation(static_cast<CPrimitive&>(m_StartMark));
    operation(static_cast<CPrimitive&>(m_EndMark));
    operation(m_Points);
    return *this;
}

CPrimitive& CPolyLineData::operator+=(const CDOffset& o) { return Each([&](auto& x) { x += o; }); }
CPrimitive& CPolyLineData::operator+=(const CDAngle& a) { return Each([&](auto& x) { x += a; }); }
CPrimitive& CPolyLineData::operator-=(const CDOffset& o) { return Each([&](auto& x) { x -= o; }); }
CPrimitive& CPolyLineData::operator-=(const CDAngle& a) { return Each([&](auto& x) { x -= a; }); }
CPrimitive& CPolyLineData::operator*=(const CRatio& r) { return Each([&](auto& x) { x *= r; }); }
CPrimitive& CPolyLineData::operator*=(double k) { return Each([&](auto& x) { x *= k; }); }
CPrimitive& CPolyLineData::operator/=(const CRatio& r) { return Each([&](auto& x) { x /= r; }); }
CPrimitive& CPolyLineData::operator/=(double k) { return Each([&](auto& x) { x /= k; }); }

int CPolyLineData::GetRound(CDPoints& points)
{
    // The outline is appended to the caller's points. A spline function that returns 0 falls
    // through to the plain points, so a curve that cannot be built still shows as straight
    // segments; only an empty chain returns 0.
    if (m_nType == 1 && QuadraticBSplinePoints(points, m_Points, CCADOption::GetDivnumSpline1())) return 1;
    if (m_nType == 2 && CubicSplinePoints(points, m_Points, CCADOption::GetDivnumSpline2())) return 1;
    if (m_Points.GetSize() == 0) return 0;
    for (int i = 0; i < m_Points.GetSize(); ++i) points = *m_Points.GetAt(i);
    return 1;
}

int CPolyLineData::Entity(CListData& list)
{
    for (CMarkData* mark : {&m_StartMark, &m_EndMark}) {
        if (mark->Kind() == 0) continue;
        mark->SetPenAttribute(cAttribute());
        mark->Entity(list);
    }
    if (m_Points.GetSize() > 0) {
        // The marks' pieces are already in the list, so the copy loses its marks, or they would
        // come twice. It keeps its kind: a spline stays a spline and is not broken into lines.
        auto* bare = new CPolyLineData(*this);
        bare->m_StartMark.Type() = 0;
        bare->m_EndMark.Type() = 0;
        list.AddTail(bare);
    }
    return 1;
}

int CPolyLineData::OnlyDraw(CDC& dc, CCADOption& options)
{
    CDPoints outline;
    if (!GetRound(outline)) return 0;
    const BYTE pattern = FillPattern();
    // Two points enclose no area, so such a chain is stroked even with a fill pattern of 1 to 3.
    if (pattern >= 1 && pattern <= 3 && outline.GetSize() > 2) {
        // The clipper is given a closed ring: (0,0), (10,0), (10,10) gets a second (0,0) at its
        // end. A chain that is already closed is left alone.
        if (*outline.GetAt(0) != *outline.GetAt(outline.GetUpperBound())) outline = CDPoint(*outline.GetAt(0));
        CDRegionArray pieces;
        if (!options.m_ScreenEnv.m_rcView.RectClippingPolygon(pieces, outline)) return 0;
        FillRound(dc, pieces, pattern != 1, options);
        return 1;
    }
    if (pattern > 3) return 0;
    return DrawChainSegments(dc, options, outline, GetPenStyle(), GetPenWidth(), true);
}

int CPolyLineData::Draw(CDC& dc, CCADOption& options)
{
    int marks = 0;
    for (CMarkData* mark : {&m_StartMark, &m_EndMark}) {
        if (mark->Kind() == 0) continue;
        mark->SetPenAttribute(cAttribute());
        // Marks are drawn before the polyline's own view test, as each of their pieces tests its
        // visibility itself. They stay on the screen even if that test then returns 0.
        marks |= mark->Draw(dc, options) != 0;
    }
    if (!CheckMinMax(options)) return 0;
    // DrawInFrame must stand first: with marks in front, the || would skip the chain as soon as a
    // mark had been drawn.
    return DrawInFrame(dc, options) != 0 || marks;
}

int CPolyLineData::GetMinMaxRect(CDRect& rect)
{
    CDPoints outline;
    if (!GetRound(outline)) return 0;
    outline.GetMinMaxRect(rect);
    for (CMarkData* mark : {&m_StartMark, &m_EndMark}) {
        CDRect markRect;
        if (mark->Kind() == 0 || !mark->GetMinMaxRect(markRect)) continue;
        // The smaller left and top and the larger right and bottom win: a chain box (0,0)-(100,0)
        // and a mark box (-5,-5)-(5,5) give (-5,-5)-(100,5).
        rect.left = std::min(rect.left, markRect.left);
        rect.top = std::min(rect.top, markRect.top);
        rect.right = std::max(rect.right, markRect.right);
        rect.bottom = std::max(rect.bottom, markRect.bottom);
    }
    return 1;
}

void CPolyLineData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "ポリライン");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "種別:%d", m_nType);
    DumpLine(level + 1, file, "通過点");
    for (int i = 0; i < m_Points.GetSize(); ++i)
        DumpLine(level + 2, file, "%3d:(%.20f, %.20f)", i, m_Points.GetAt(i)->x, m_Points.GetAt(i)->y);
    // Marks are dumped whatever their kind; a type of 00 shows an end without one.
    m_StartMark.DebugDump(level + 1, file);
    m_EndMark.DebugDump(level + 1, file);
}
