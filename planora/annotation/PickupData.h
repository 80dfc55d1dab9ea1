// CPickupData: a leader, a polyline pointing at something with a text at its other end. It lends
// both its pen attribute whenever they are drawn or broken up. CPickups: the owning array of the
// leaders a dimension keeps.
#pragma once

#include "EntityArray.h"
#include "EntityOperators.h"
#include "PolyLineData.h"
#include "TextData.h"

class CPickupData : public CPrimitive {
    DECLARE_SERIAL(CPickupData)
public:
    CPickupData() = default;
    CPickupData(const CPickupData& other);
    CPickupData& operator=(const CPickupData& other);

    // Record 268: the prefix, the leader as record 263, the text as record 262.
    void Serialize(CArchive& ar) override;

    // The leader, then the text.
    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CPickupData(*this); }
    int Entity(CListData& list) override;
    int OnlyDraw(CDC& dc, CCADOption& options) override { return EntityDraw(dc, options); }
    int Draw(CDC& dc, CCADOption& options) override { return EntityDraw(dc, options); }
    DWORD GetClassDataType() const override { return entity_type::kPickup; }
    void DebugDump(int level, CStdioFile& file) override;

    // The leader and the text, each drawn whole in the pickup's pen attribute, when the pickup's
    // layer is shown.
    int EntityDraw(CDC& dc, CCADOption& options);

    CPolyLineData& PolyLine() { return m_PolyLine; }
    const CPolyLineData& cPolyLine() const { return m_PolyLine; }
    CDPoint& PolyLine(int i) { return m_PolyLine.Points(i); }
    CDPoint cPolyLine(int i) const { return m_PolyLine.cPoints(i); }
    CTextData& String() { return m_String; }
    const CTextData& cString() const { return m_String; }

private:
    CPolyLineData m_PolyLine;
    CTextData m_String;
};

class CPickups : public EntityArray<CPickupData> {
    DECLARE_SERIAL(CPickups)
public:
    CPickups() = default;
    using EntityArray<CPickupData>::operator=;

    // A count, then one record 268 per leader.
    void Serialize(CArchive& ar) override;
};
