/*
 * Treats a leader polyline and its text as one drawing item: both are moved, turned, scaled,
 * saved, drawn and broken up together. Transformations go straight to the two parts. Before
 * drawing or listing, the item's own pen attribute is copied into both, overwriting what they
 * held. Storing and loading must visit the parts in the same order, polyline first.
 */
#include "PickupData.h"

#include "Archive.h"
#include "CADOption.h"
#include "DumpLine.h"
#include "EntityRecords.h"
#include "RecordLayer.h"

IMPLEMENT_SERIAL(CPickupData, CPrimitive, 0)
IMPLEMENT_SERIAL(CPickups, CObArray, 0)

CPickupData::CPickupData(const CPickupData& other) : CPrimitive(other, 0), m_PolyLine(other.m_PolyLine), m_String(other.m_String) {}

CPickupData& CPickupData::operator=(const CPickupData& other)
{
    CPrimitive::operator=(other);
    m_String = other.m_String;
    m_PolyLine = other.m_PolyLine;
    return *this;
}

void CPickupData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, false);
    if (ar.IsStoring()) {
        WriteRecordWith(ar, kPolyLineRecord, [&] { m_PolyLine.Serialize(ar); });
        WriteRecordWith(ar, kTextRecord, [&] { m_String.Serialize(ar); });
        return;
    }
    // Each part is read back as the record kind it was stored as, so a change of order here must
    // be matched in the storing branch.
    ReadExpectedRecord(ar, kPolyLineRecord, [&] { m_PolyLine.Serialize(ar); });
    ReadExpectedRecord(ar, kTextRecord, [&] { m_String.Serialize(ar); });
}

CPrimitive& CPickupData::operator+=(const CDOffset& o) { m_PolyLine += o; m_String += o; return *this; }
CPrimitive& CPickupData::operator+=(const CDAngle& a) { m_PolyLine += a; m_String += a; return *this; }
CPrimitive& CPickupData::operator-=(const CDOffset& o) { m_PolyLine -= o; m_String -= o; return *this; }
CPrimitive& CPickupData::operator-=(const CDAngle& a) { m_PolyLine -= a; m_String -= a; return *this; }
CPrimitive& CPickupData::operator*=(const CRatio& r) { m_PolyLine *= r; m_String *= r; return *this; }
CPrimitive& CPickupData::operator*=(double k) { m_PolyLine *= k; m_String *= k; return *this; }
CPrimitive& CPickupData::operator/=(const CRatio& r) { m_PolyLine /= r; m_String /= r; return *this; }
CPrimitive& CPickupData::operator/=(double k) { m_PolyLine /= k; m_String /= k; return *this; }

int CPickupData::Entity(CListData& list)
{
    m_PolyLine.SetPenAttribute(cAttribute());
    m_PolyLine.Entity(list);
    m_String.SetPenAttribute(cAttribute());
    m_String.Entity(list);
    return 1;
}

int CPickupData::EntityDraw(CDC& dc, CCADOption& options)
{
    // A hidden layer returns before the attributes are copied, so the parts keep their earlier
    // ones.
    if (!CheckDisplay(&options.m_LayerDataBase)) return 0;
    m_PolyLine.SetPenAttribute(cAttribute());
    // Both results are kept in variables because joining the two calls with || would skip the text
    // whenever the leader was drawn.
    const int leader = m_PolyLine.Draw(dc, options);
    m_String.SetPenAttribute(cAttribute());
    const int text = m_String.Draw(dc, options);
    return leader || text;
}

void CPickupData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "引出線");
    CPrimitive::DebugDump(level + 1, file);
    m_PolyLine.DebugDump(level + 1, file);
    m_String.DebugDump(level + 1, file);
}

void CPickups::Serialize(CArchive& ar)
{
    SerializeRecords(ar, kPickupRecord);
}
