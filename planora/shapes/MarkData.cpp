/*
 * Breaks a mark into elementary circles, lines and polylines, and moves, turns, scales and
 * archives it. MakePieces alone holds the geometry of the kinds. Entity and EntityDraw each give
 * it a sink: the first puts the pieces into a list, the second draws each one and lets it go. The
 * pieces are built afresh from type, centre, direction and parameter at every call, so a change
 * made through the accessors shows at the next draw.
 */
#include "MarkData.h"

#include "Archive.h"
#include "CADOption.h"
#include "CircleData.h"
#include "DumpLine.h"
#include "EntityRecords.h"
#include "LineData.h"
#include "ListData.h"
#include "PolyLineData.h"
#include "RecordLayer.h"

#include <memory>

IMPLEMENT_SERIAL(CMarkData, CPrimitive, 0)
IMPLEMENT_SERIAL(CMarks, CObArray, 0)

namespace {

// Bit 7 of the type, read only by kinds 3 to 5: type 0x83 is kind 3 doubled.
constexpr BYTE kDoubled = 0x80;

// The pieces of a mark, handed one by one to a sink that takes ownership.
template <typename Sink> int MakePieces(const CMarkData& mark, Sink sink)
{
    const double s = mark.cParameter();
    const CDPoint& c = mark.cCenter();
    const CDAngle& direction = mark.cDirection();
    const CDAngle fifteen(15);
    // The reach of an arrow's barb along and across its axis. As cs and sn are the cosine and sine
    // parts of s, a barb is s long.
    const double cs = s * std::cos(fifteen.value), sn = s * std::sin(fifteen.value);
    const bool doubled = (mark.cType() & kDoubled) != 0;
    // A point of the symbol's own frame, turned by the direction and placed at the centre.
    auto at = [&](double x, double y) {
        // The turn comes before the shift: it is about the frame's zero point, so adding c first
        // would swing the symbol away from its centre.
        CDPoint p(x, y);
        p += direction;
        return p + c;
    };
    auto line = [&](const CDPoint& a, const CDPoint& b) { sink(std::make_unique<CLineData>(a, b)); };
    // The sign mirrors the triangle across the centre. As it is symmetric about its axis, -1 gives
    // the same shape as half a turn.
    auto filledTriangle = [&](double sign) {
        auto polyline = std::make_unique<CPolyLineData>();
        polyline->SetSolidPattern(1);
        polyline->SetSolidColor(0);
        CDPoints& points = polyline->Points();
        // Assigning a point to a CDPoints appends it. The chain starts and ends at c, so the ring
        // is closed with four points.
        points = c;
        points = at(sign * cs, sn);
        points = at(sign * cs, -sn);
        points = c;
        sink(std::move(polyline));
    };
    switch (mark.Kind()) {
    case 1:
    case 2: {
        auto circle = std::make_unique<CCircleData>();
        circle->Center() = c;
        circle->Radius() = s;
        if (mark.Kind() == 2) {
            circle->SetSolidPattern(1);
            circle->SetSolidColor(0);
        }
        sink(std::move(circle));
        return 1;
    }
    case 3:
        line(c, at(cs, sn));
        line(c, at(cs, -sn));
        if (doubled) {
            line(c, at(-cs, -sn));
            line(c, at(-cs, sn));
        }
        return 1;
    case 4:
        line(c, at(cs, sn));
        line(c, at(cs, -sn));
        line(at(cs, sn), at(cs, -sn));
        if (doubled) {
            line(c, at(-cs, sn));
            line(c, at(-cs, -sn));
            line(at(-cs, sn), at(-cs, -sn));
        }
        return 1;
    case 5:
        filledTriangle(1);
        if (doubled) filledTriangle(-1);
        return 1;
    // For s = 50 the line runs from (0, -6.25) to (50, -6.25) in the symbol's frame, beside the
    // centre and not through it.
    case 6: line(at(0, -s / 8), at(s, -s / 8)); return 1;
    case 7: line(at(-s, s), at(s, -s)); return 1;
    case 8:
        // Kinds 8 and 9 are built from c directly and not through at, which is why the direction
        // has no effect on them.
        line(CDPoint(c.x - s / 2, c.y), CDPoint(c.x + s / 2, c.y));
        line(CDPoint(c.x, c.y + s / 2), CDPoint(c.x, c.y - s / 2));
        return 1;
    case 9: {
        // Half the arm length times the cosine of 45 degrees, so that the diagonals are as long as
        // the arms of kind 8: s = 50 gives r = 17.68 and a diagonal of 50.
        const double r = s * 0.3535533911865475;
        line(CDPoint(c.x - r, c.y - r), CDPoint(c.x + r, c.y + r));
        line(CDPoint(c.x - r, c.y + r), CDPoint(c.x + r, c.y - r));
        return 1;
    }
    // Kind 0 and unknown kinds never call the sink; the 0 tells Entity's caller that nothing was
    // added.
    default: return 0;
    }
}

}  // namespace

CMarkData::CMarkData(const CMarkData& other)
    : CPrimitive(other, 0),
      m_nType(other.m_nType),
      m_Center(other.m_Center),
      m_Direction(other.m_Direction),
      m_dParameter(other.m_dParameter)
{
}

CMarkData& CMarkData::operator=(const CMarkData& other)
{
    CPrimitive::operator=(other);
    m_nType = other.m_nType;
    m_Center = other.m_Center;
    m_Direction = other.m_Direction;
    m_dParameter = other.m_dParameter;
    return *this;
}

void CMarkData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, false);
    if (ar.IsStoring()) {
        WriteByte(ar, m_nType);
        m_Center.Serialize(ar);
        WriteAngle(ar, m_Direction);
        WriteDouble(ar, m_dParameter);
        return;
    }
    m_nType = RequiredByte(ar);
    // MakePieces has no case for kind 16, so it is mapped here, on reading only; a later save
    // writes the 3.
    if ((m_nType & 0x7F) == 16) m_nType = 3;
    m_Center.Serialize(ar);
    m_Direction.Serialize(ar);
    m_dParameter = RequiredDouble(ar);
}

// An offset moves the centre alone, while an angle turns the centre about the drawing's zero point
// and the symbol with it.
CPrimitive& CMarkData::operator+=(const CDOffset& o) { m_Center += o; return *this; }
CPrimitive& CMarkData::operator+=(const CDAngle& a) { m_Center += a; m_Direction += a; return *this; }
CPrimitive& CMarkData::operator-=(const CDOffset& o) { m_Center -= o; return *this; }
CPrimitive& CMarkData::operator-=(const CDAngle& a) { m_Center -= a; m_Direction -= a; return *this; }
// The size is a single number, so a ratio scales it by X only: size 50 under X = 2, Y = 3 becomes
// 100.
CPrimitive& CMarkData::operator*=(const CRatio& r) { m_Center *= r; m_dParameter *= r.X; return *this; }
CPrimitive& CMarkData::operator*=(double k) { m_Center *= k; m_dParameter *= k; return *this; }
CPrimitive& CMarkData::operator/=(const CRatio& r) { m_Center /= r; m_dParameter /= r.X; return *this; }
CPrimitive& CMarkData::operator/=(double k) { m_Center /= k; m_dParameter /= k; return *this; }

int CMarkData::Entity(CListData& list)
{
    return MakePieces(*this, [&](std::unique_ptr<CPrimitive> piece) {
        piece->SetPenAttribute(cAttribute());
        // The list receives a bare pointer, so the unique_ptr must give the piece up or it would
        // be deleted on return.
        list.AddTail(piece.release());
    });
}

int CMarkData::EntityDraw(CDC& dc, CCADOption& options)
{
    // Lines waiting in the batch go out first, even if the layer is hidden; left waiting, they
    // could be painted later, over this mark.
    options.m_ScreenEnv.FlushPolyPoly(dc);
    if (!CheckDisplay(&options.m_LayerDataBase)) return 0;
    int result = 0;
    MakePieces(*this, [&](std::unique_ptr<CPrimitive> piece) {
        piece->SetPenAttribute(cAttribute());
        result |= piece->Draw(dc, options) != 0;
    });
    return result;
}

void CMarkData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "記号");
    CPrimitive::DebugDump(level + 1, file);
    // The whole type is printed in hex, so the doubling bit stays visible.
    DumpLine(level + 1, file, "種別:%02x", m_nType);
    DumpLine(level + 1, file, "配置点 (%.20f,%.20f)", m_Center.x, m_Center.y);
    DumpLine(level + 1, file, "角度:%.20f サイズ:%.20f", m_Direction.value, m_dParameter);
}

void CMarks::Serialize(CArchive& ar)
{
    SerializeRecords(ar, kMarkRecord);
}
