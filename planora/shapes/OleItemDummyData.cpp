/*
 * Keeps the rectangle of an embedded object and moves, turns, scales, archives and outlines it.
 * GetRound gives the rectangle as a closed chain, from which both the box and the drawing are
 * taken. No angle is stored: a turn ends up entirely in the origin.
 */
#include "OleItemDummyData.h"

#include "Archive.h"
#include "DPoints.h"
#include "PolyLineData.h"
#include "RecordLayer.h"

IMPLEMENT_SERIAL(COleItemDummyData, CPrimitive, 0)

COleItemDummyData::COleItemDummyData(const COleItemDummyData& other)
    : CPrimitive(other, 1), m_Origin(other.m_Origin), m_dHeight(other.m_dHeight), m_dWidth(other.m_dWidth)
{
}

COleItemDummyData& COleItemDummyData::operator=(const COleItemDummyData& other)
{
    CPrimitive::operator=(other);
    m_Origin = other.m_Origin;
    m_dHeight = other.m_dHeight;
    m_dWidth = other.m_dWidth;
    return *this;
}

void COleItemDummyData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, true);
    m_Origin.Serialize(ar);
    if (ar.IsStoring()) {
        WriteDouble(ar, m_dHeight);
        WriteDouble(ar, m_dWidth);
        // A filler byte: reading drops its value but must consume it to stay in step with the
        // record's layout.
        WriteByte(ar, 0);
        return;
    }
    m_dHeight = RequiredDouble(ar);
    m_dWidth = RequiredDouble(ar);
    RequiredByte(ar);
}

void COleItemDummyData::TurnCentre(const CDAngle& angle)
{
    // The origin is a corner, so the centre is found, turned and stepped back from. With origin
    // (0,0), width 200 and height 100, half a turn takes the centre from (100,50) to (-100,-50)
    // and the origin to (-200,-100).
    const CDPoint half(m_dWidth / 2, m_dHeight / 2);
    m_Origin = (m_Origin + half) + angle - half;
}

CPrimitive& COleItemDummyData::operator+=(const CDOffset& o) { m_Origin += o; return *this; }
CPrimitive& COleItemDummyData::operator-=(const CDOffset& o) { m_Origin -= o; return *this; }
CPrimitive& COleItemDummyData::operator+=(const CDAngle& a) { TurnCentre(a); return *this; }
CPrimitive& COleItemDummyData::operator-=(const CDAngle& a) { TurnCentre(CDAngle(-a.value)); return *this; }

CPrimitive& COleItemDummyData::operator*=(const CRatio& r)
{
    m_Origin *= r;
    // Both sides take the X factor, so the proportions stay: 100 by 50 under X = 2 becomes 200 by
    // 100, whatever Y is.
    m_dHeight *= r.X;
    m_dWidth *= r.X;
    return *this;
}

CPrimitive& COleItemDummyData::operator/=(const CRatio& r)
{
    m_Origin /= r;
    m_dHeight /= r.X;
    m_dWidth /= r.X;
    return *this;
}

CPrimitive& COleItemDummyData::operator*=(double k)
{
    m_Origin *= k;
    m_dHeight *= k;
    m_dWidth *= k;
    return *this;
}

CPrimitive& COleItemDummyData::operator/=(double k)
{
    m_Origin /= k;
    m_dHeight /= k;
    m_dWidth /= k;
    return *this;
}

int COleItemDummyData::GetRound(CDPoints& points)
{
    const double x = m_Origin.x, y = m_Origin.y;
    // Each assignment appends, and the first corner is repeated to close the chain. Origin
    // (10,20), width 100 and height 50 give (10,20), (110,20), (110,70), (10,70), (10,20).
    points = CDPoint(x, y);
    points = CDPoint(x + m_dWidth, y);
    points = CDPoint(x + m_dWidth, y + m_dHeight);
    points = CDPoint(x, y + m_dHeight);
    points = CDPoint(x, y);
    return 1;
}

int COleItemDummyData::GetMinMaxRect(CDRect& rect)
{
    CDPoints outline;
    GetRound(outline);
    return outline.GetMinMaxRect(rect);
}

int COleItemDummyData::OnlyDraw(CDC& dc, CCADOption& options)
{
    CDRect rect;
    if (!GetMinMaxRect(rect)) return 0;
    // A temporary polyline does the drawing. Its OnlyDraw is called and not its Draw, as the frame
    // step belongs to this object's own Draw. Its result is dropped, so 1 does not mean that
    // something was visible.
    CPolyLineData outline;
    GetRound(outline.Points());
    outline.SetPenAttribute(cAttribute());
    outline.OnlyDraw(dc, options);
    return 1;
}
