// CDR2D_Dot: a filled circle (type code 64), the dot marks of dimensions, leaders and balloons. Its geometry is
// a kit arc block of a full circle; it has no curve attribute and no record in the drawing file (its owners
// write their own marks). The dot owns the block's kit data.
#pragma once

#include "2D/CDR2D_Entity.h"
#include "KitGeometry.h"

class CDR2D_Dot : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Dot)

public:
    // Radius 0 at the origin.
    explicit CDR2D_Dot(CDR2D_Layer* pLayer = nullptr);
    ~CDR2D_Dot() override;

    // The full circle of the radius about the centre (z 0); returns 1.
    int Set(const Geo2dPoint* pCentre, double dRadius);
    Geo2dPoint* GetCenter(Geo2dPoint* pCentre) const;
    double GetRadius() const { return Data().radius; }

    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // No body in either direction.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override {}
    dbCurve* GetCurve() override { return &m_curve; }
    // The centre.
    int GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const override;
    // Outside the disc the distance to its rim, in its outer half too, in its inner half the distance to the
    // centre; the nearest position is always the centre.
    double GetDistance(double x, double y, double* pNearX, double* pNearY) const override;
    int TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const override;
    CDR2D_Entity* Clone() const override;
    int Move(const Geo2dVector* pOffset) override;
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    // Moves by to - from, wherever from lies.
    int Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo) override;
    int Transform(Geo2dMatrix matrix) override;

private:
    dbCvArc& Data() const { return *static_cast<dbCvArc*>(m_curve.data); }

    dbCurve m_curve;
};
