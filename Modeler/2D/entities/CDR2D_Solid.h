// CDR2D_Solid: a filled polygon (type code 32), above all the filled arrow heads of dimensions and leaders; the
// polygon closes from its last vertex back to the first. It has no record in the drawing file (the annotations
// that own solids write their own marks); its native form holds its vertices.
#pragma once

#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_PointArray.h"

class CDR2D_Solid : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Solid)

public:
    // More vertices than a drawing's polygon holds.
    static constexpr int kMaxVertices = 1000000;

    explicit CDR2D_Solid(CDR2D_Layer* pLayer = nullptr);

    // The vertices become the three points; returns 1.
    int SetTriangle(Geo2dPoint a, Geo2dPoint b, Geo2dPoint c);
    // The vertices become a copy of the points; returns 1.
    int SetPoints(const CDR2D_PointArray* pPoints);
    const CDR2D_PointArray& GetVertices() const { return m_vertices; }

    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // No body in either direction.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override {}
    int GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const override;
    // To the nearest edge, the closing edge included; 1e16 for fewer than two vertices.
    double GetDistance(double x, double y, double* pNearX, double* pNearY) const override;
    int TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const override;
    CDR2D_Entity* Clone() const override;
    int Move(const Geo2dVector* pOffset) override;
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    // Every vertex at the point picked moves to the new one.
    int Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo) override;
    int Transform(Geo2dMatrix matrix) override;

private:
    // The edges in order, the closing edge last: edge i runs from vertex i to the next one.
    Geo2dPoint EdgeEnd(int i) const { return m_vertices[(i + 1) % m_vertices.GetSize()]; }

    CDR2D_PointArray m_vertices;
};
