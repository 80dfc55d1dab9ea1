/*
 * Takes a balloon apart into primitives, moves and scales it, and stores and loads it. EachPart is
 * the one walk over the pieces: Entity runs it with a receiver that appends to a list, EntityDraw
 * with one that draws, so both yield the same pieces in the same order. Each plays that role for
 * the transforms, applying one operation to the held geometry. The radius is a bare number outside
 * Each, so the scaling operators adjust it themselves.
 */
#include "BalloonData.h"

#include "AnnotationParts.h"
#include "Archive.h"
#include "CADOption.h"
#include "CircleData.h"
#include "DumpLine.h"
#include "EntityRecords.h"
#include "LineData.h"
#include "ListData.h"
#include "RecordLayer.h"

#include <memory>

using namespace planora;

IMPLEMENT_SERIAL(CBalloonData, CPrimitive, 0)

CBalloonData::CBalloonData()
{
    // Two points from the start let Start and End refer to different points.
    m_PolyLine.SetSize(2);
}

CBalloonData::CBalloonData(const CBalloonData& other) : CPrimitive(other, 0)
{
    *this = other;
}

CBalloonData& CBalloonData::operator=(const CBalloonData& other)
{
    if (this == &other) return *this;
    CPrimitive::operator=(other);
    m_nType = other.m_nType;
    m_dRadius = other.m_dRadius;
    m_Center = other.m_Center;
    m_PolyLine = other.m_PolyLine;
    m_String = other.m_String;
    m_Region = other.m_Region;
    m_Lines = other.m_Lines;
    return *this;
}

void CBalloonData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, false);
    if (ar.IsStoring()) {
        WriteByte(ar, m_nType);
        m_Center.Serialize(ar);
        WriteDouble(ar, m_dRadius);
        WriteRecordWith(ar, kPolyLineRecord, [&] { m_PolyLine.Serialize(ar); });
        m_Region.Serialize(ar);
        WriteRecordWith(ar, kTextRecord, [&] { m_String.Serialize(ar); });
        return;
    }
    // Reads in the order the storing branch writes, since the values follow one another without
    // names. m_Lines is not touched, so an object that is loaded over keeps the lines it had.
    m_nType = RequiredByte(ar);
    m_Center.Serialize(ar);
    m_dRadius = RequiredDouble(ar);
    ReadExpectedRecord(ar, kPolyLineRecord, [&] { m_PolyLine.Serialize(ar); });
    m_Region.Serialize(ar);
    ReadExpectedRecord(ar, kTextRecord, [&] { m_String.Serialize(ar); });
}

// Shifts and turns need nothing beyond this, as they leave the radius alone. The casts make the
// operation use the operators declared by CPrimitive.
template <typename Operation> CPrimitive& CBalloonData::Each(Operation operation)
{
    operation(m_Center);
    operation(static_cast<CPrimitive&>(m_PolyLine));
    operation(static_cast<CPrimitive&>(m_String));
    operation(m_Region);
    operation(m_Lines);
    return *this;
}

CPrimitive& CBalloonData::operator+=(const CDOffset& o) { return Each([&](auto& x) { x += o; }); }
CPrimitive& CBalloonData::operator-=(const CDOffset& o) { return Each([&](auto& x) { x -= o; }); }
CPrimitive& CBalloonData::operator+=(const CDAngle& a) { return Each([&](auto& x) { x += a; }); }
CPrimitive& CBalloonData::operator-=(const CDAngle& a) { return Each([&](auto& x) { x -= a; }); }

CPrimitive& CBalloonData::operator*=(double k)
{
    m_dRadius *= k;
    return Each([&](auto& x) { x *= k; });
}

CPrimitive& CBalloonData::operator/=(double k)
{
    m_dRadius /= k;
    return Each([&](auto& x) { x /= k; });
}

CPrimitive& CBalloonData::operator*=(const CRatio& r)
{
    // A ratio has two factors but the circle one radius, so X alone scales it: radius 5 with X 2
    // and Y 3 becomes 10.
    m_dRadius *= r.X;
    return Each([&](auto& x) { x *= r; });
}

CPrimitive& CBalloonData::operator/=(const CRatio& r)
{
    m_dRadius /= r.X;
    return Each([&](auto& x) { x /= r; });
}

template <typename Parts> void CBalloonData::EachPart(Parts& parts)
{
    const CStanderdAttribute& pen = cAttribute();
    auto line = [&](const CDPoint& from, const CDPoint& to) {
        auto made = std::make_unique<CLineData>(from, to);
        made->SetPenAttribute(pen);
        parts.Made(std::move(made));
    };
    // The pen is written into the held parts before they are handed over, so drawing or listing
    // changes them.
    m_PolyLine.SetPenAttribute(pen);
    parts.Whole(m_PolyLine);
    for (int i = 0; i < m_Lines.GetSize(); ++i) line(m_Lines.GetAt(i)->TopLeft(), m_Lines.GetAt(i)->BottomRight());
    m_String.SetPenAttribute(pen);
    parts.Whole(m_String);
    // Mark() is the start mark inside m_PolyLine, handed over here as a part of its own.
    Mark().SetPenAttribute(pen);
    parts.Whole(Mark());
    if (m_nType == 0) {
        auto circle = std::make_unique<CCircleData>();
        circle->SetPenAttribute(pen);
        circle->Center() = m_Center;
        circle->Radius() = m_dRadius;
        parts.Made(std::move(circle));
    } else if (m_nType >= 1 && m_nType <= 4 && m_Region.GetSize() >= 1) {
        const int n = m_Region.GetSize();
        // The closing side comes first, then the rest in order: four points give 3-0, 0-1, 1-2,
        // 2-3. The size test above keeps n - 1 from being -1.
        line(*m_Region.GetAt(n - 1), *m_Region.GetAt(0));
        for (int k = 1; k < n; ++k) line(*m_Region.GetAt(k - 1), *m_Region.GetAt(k));
    }
}

int CBalloonData::Entity(CListData& list)
{
    ListedParts parts(list);
    EachPart(parts);
    return 1;
}

int CBalloonData::EntityDraw(CDC& dc, CCADOption& options)
{
    // The flush comes before the layer test, so it happens for a hidden layer too.
    options.m_ScreenEnv.FlushPolyPoly(dc);
    if (!CheckDisplay(&options.m_LayerDataBase)) return 0;
    DrawnParts parts(dc, options);
    EachPart(parts);
    return parts.Result();
}

void CBalloonData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "風船");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "種別:%d", m_nType);
    DumpLine(level + 1, file, "半径 (%.20f)", m_dRadius);
    DumpLine(level + 1, file, "中心 (%.20f, %.20f)", m_Center.x, m_Center.y);
    m_PolyLine.DebugDump(level + 1, file);
    m_String.DebugDump(level + 1, file);
}
