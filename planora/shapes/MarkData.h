// CMarkData: a small symbol at a point, turned by a direction and sized by a parameter: kinds 1
// circle, 2 dot, 3 open, 4 closed and 5 filled arrowheads (bit 7 of the type doubles them, turned
// half a turn about the centre), 6 offset line, 7 oblique tick, 8 and 9 crosses (not turned).
// Arrowheads have their tip at the centre and point against their direction. A mark draws through
// the circles, lines and polylines it is made of, in its own pen attribute. CMarks: the owning
// array of marks a dimension keeps.
#pragma once

#include "DPoint.h"
#include "EntityArray.h"
#include "EntityOperators.h"

class CMarkData : public CPrimitive {
    DECLARE_SERIAL(CMarkData)
public:
    CMarkData() = default;
    CMarkData(const CMarkData& other);
    CMarkData& operator=(const CMarkData& other);

    // Record 266: the prefix, type, centre, direction, parameter. A kind 16 reads as kind 3.
    void Serialize(CArchive& ar) override;

    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CMarkData(*this); }
    // The circles, lines and polylines of the kind, in the mark's pen attribute; 1 for kinds 1 to 9.
    int Entity(CListData& list) override;
    int OnlyDraw(CDC& dc, CCADOption& options) override { return EntityDraw(dc, options); }
    int Draw(CDC& dc, CCADOption& options) override { return EntityDraw(dc, options); }
    DWORD GetClassDataType() const override { return entity_type::kMark; }
    void DebugDump(int level, CStdioFile& file) override;

    // Draws the pieces of the kind one by one, each with its own visibility test and pen, when the
    // mark's layer is shown; nonzero when any was drawn.
    int EntityDraw(CDC& dc, CCADOption& options);
    // The kind: the type without its doubling bit.
    BYTE Kind() const { return m_nType & 0x7F; }

    BYTE& Type() { return m_nType; }
    BYTE cType() const { return m_nType; }
    CDPoint& Center() { return m_Center; }
    const CDPoint& cCenter() const { return m_Center; }
    CDAngle& Direction() { return m_Direction; }
    const CDAngle& cDirection() const { return m_Direction; }
    double& Parameter() { return m_dParameter; }
    double cParameter() const { return m_dParameter; }

private:
    BYTE m_nType = 0;
    CDPoint m_Center;
    CDAngle m_Direction;
    double m_dParameter = 50.0;
};

class CMarks : public EntityArray<CMarkData> {
    DECLARE_SERIAL(CMarks)
public:
    CMarks() = default;
    using EntityArray<CMarkData>::operator=;

    // A count, then one record 266 per mark. Reading sizes the array to the count (checked
    // against the bytes left) and reads each mark in place.
    void Serialize(CArchive& ar) override;
};
