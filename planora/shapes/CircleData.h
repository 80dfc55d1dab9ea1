// CCircleData: a full circle, hollow or filled (solid, hatched or gridded) by its fill attribute.
// Drawn on the device as an ellipse, a regular polygon or arcs of the part inside the view.
#pragma once

#include "DPoint.h"
#include "EntityOperators.h"

class CCircleData : public CPrimitive {
    DECLARE_SERIAL(CCircleData)
public:
    // Centre (0, 0), radius 0, with a fill attribute (pattern 0).
    CCircleData() : CPrimitive(1) {}
    // Without a fill attribute.
    CCircleData(const CDPoint& centre, double radius) : m_Center(centre), m_dRadius(radius) {}
    // A fill attribute copied from the source's, none when it has none.
    CCircleData(const CCircleData& other);
    CCircleData& operator=(const CCircleData& other);

    // Record 258: the prefix with a fill record (a default one for a circle without a fill
    // attribute), centre, radius.
    void Serialize(CArchive& ar) override;

    // Scaling by a ratio scales the radius by its X.
    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CCircleData(*this); }
    int Entity(CListData& list) override;
    // Makes a negative radius positive. A circle under 0.707 pixels is the pixel of its centre in
    // the current pen colour; a filled one is filled inside the view; a hollow one wholly in the
    // view is one ellipse or polyline, else the arcs of its visible parts.
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    int Draw(CDC& dc, CCADOption& options) override;
    int GetMinMaxRect(CDRect& rect) override;
    // The closed outline in steps of at most one unit off the circle.
    int GetRound(CDPoints& points) override;
    DWORD GetClassDataType() const override { return entity_type::kCircle; }
    void DebugDump(int level, CStdioFile& file) override;

    CDPoint& Center() { return m_Center; }
    const CDPoint& cCenter() const { return m_Center; }
    double& Radius() { return m_dRadius; }
    double cRadius() const { return m_dRadius; }

private:
    int DrawOutline(CDC& dc, CCADOption& options, double pixelRadius);

    CDPoint m_Center;
    double m_dRadius = 0;
};

// The value operators make a circle without fill attribute from the changed centre and radius.
CCircleData operator+(const CCircleData& circle, const CDOffset& offset);
CCircleData operator-(const CCircleData& circle, const CDOffset& offset);
CCircleData operator+(const CCircleData& circle, const CDAngle& angle);
CCircleData operator-(const CCircleData& circle, const CDAngle& angle);
CCircleData operator*(const CCircleData& circle, double k);
CCircleData operator/(const CCircleData& circle, double k);
CCircleData operator*(const CCircleData& circle, const CRatio& ratio);
CCircleData operator/(const CCircleData& circle, const CRatio& ratio);
