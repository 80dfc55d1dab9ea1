// CDR2D_Point: a single drawing point (type code 1). It has no record of its own in the drawing file
// (the writer passes points over); its native form is the point's x and y.
#pragma once

#include "2D/CDR2D_Entity.h"

class CDR2D_Point : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Point)

public:
    // At (0, 0, 0).
    explicit CDR2D_Point(CDR2D_Layer* pLayer = nullptr);

    void SetPoint(const Geo2dPoint* pPoint) { m_point = *pPoint; }
    const Geo2dPoint& GetPoint() const { return m_point; }

    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    int GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const override;
    // The nearest position handed back is the queried one itself.
    double GetDistance(double x, double y, double* pNearX, double* pNearY) const override;
    CDR2D_Entity* Clone() const override;
    int Move(const Geo2dVector* pOffset) override;
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    // Moves the point by to - from, wherever from lies.
    int Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo) override;
    int Transform(Geo2dMatrix matrix) override;

private:
    Geo2dPoint m_point;
};
