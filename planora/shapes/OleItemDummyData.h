// COleItemDummyData: the place and size an object embedded from another application takes in a
// drawing: an axis-parallel rectangle from its origin (the corner of least x and y), drawn as its
// outline. The embedded object itself is not held.
#pragma once

#include "DPoint.h"
#include "EntityOperators.h"

class COleItemDummyData : public CPrimitive {
    DECLARE_SERIAL(COleItemDummyData)
public:
    COleItemDummyData() : CPrimitive(1) {}
    COleItemDummyData(const COleItemDummyData& other);
    COleItemDummyData& operator=(const COleItemDummyData& other);

    // Record 270: the prefix with fill, origin, height, width and a byte 0.
    void Serialize(CArchive& ar) override;

    // Turning turns the rectangle's centre; the rectangle stays axis-parallel and keeps its size.
    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new COleItemDummyData(*this); }
    // The outline as a polyline in the placeholder's pen attribute; 1 once there is an outline.
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    int Draw(CDC& dc, CCADOption& options) override { return DrawInFrame(dc, options); }
    int GetMinMaxRect(CDRect& rect) override;
    int GetRound(CDPoints& points) override;
    DWORD GetClassDataType() const override { return entity_type::kOleItem; }

    CDPoint& Origin() { return m_Origin; }
    double& Height() { return m_dHeight; }
    double& Width() { return m_dWidth; }

private:
    void TurnCentre(const CDAngle& angle);

    CDPoint m_Origin;
    double m_dHeight = 100.0;
    double m_dWidth = 100.0;
};
