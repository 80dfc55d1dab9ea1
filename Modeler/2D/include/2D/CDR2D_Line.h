// CDR2D_Line: a straight segment (type code 2). Its geometry is a kit curve block of the line kind, so
// that the kit's position, nearest-point, division, offset and transformation serve it directly. The line
// owns the block's kit data; every operation that replaces the geometry frees the old data first.
//
// Lines on guide layers are construction lines: after a move they are extended again to the square of
// plus and minus 1e10 drawing units.
#pragma once

#include "2D/CDR2D_Entity.h"
#include "KitGeometry.h"

class CDR2D_Line : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Line)

public:
    // Curve attribute 0, both ends at (0, 0, 0).
    explicit CDR2D_Line(CDR2D_Layer* pLayer = nullptr);
    ~CDR2D_Line() override;

    // Sets the curve attribute and the pen width and stores both points with z = 0; returns 1.
    int Set(const Geo2dPoint* pStart, const Geo2dPoint* pEnd, int nCurveAttribute, int nPenWidth);
    double GetLength() const;

    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SetCurveAttribute(int nPenType) override { m_nCurveAttribute = nPenType; }
    int GetCurveAttribute() const override { return m_nCurveAttribute; }
    Geo2dPoint* GetStartPoint(Geo2dPoint* pPoint) const override;
    Geo2dPoint* GetEndPoint(Geo2dPoint* pPoint) const override;
    dbCurve* GetCurve() override { return &m_curve; }
    // Start, end and middle; on a kit failure the whole array is emptied and 0 answered.
    int GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const override;
    double GetDistance(double x, double y, double* pNearX, double* pNearY) const override;
    // Both ends within the rectangle (borders included) 1; meeting one of its sides -1; else 0.
    int TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const override;
    CDR2D_Entity* Clone() const override;
    int Move(const Geo2dVector* pOffset) override;
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    // From the start moves the start, from the end the end, from anywhere else the whole line.
    int Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo) override;
    // The parameter runs from 0 at the start to 1 at the end.
    int Divide(double dParameter, int bKeepSecond) override;
    int Transform(Geo2dMatrix matrix) override;
    // Replaces the line by its offset when the kit gives exactly one line.
    int Offset(const Geo2dVector* pSide, double dDistance) override;
    // Left of the direction start to end, or on the line.
    int IsOnInnerSide(Geo2dPoint point) const override;
    void SetStartPoint(const Geo2dPoint* pPoint, int nMode) override;
    void SetEndPoint(const Geo2dPoint* pPoint, int nMode) override;
    int GetEndPoints(CDR2D_DisplayPointArray* pPoints) const override;
    int GetParameter(const Geo2dPoint* pPoint, double* pParameter) const override;
    // The unit derivative at a point on the line; 0 and the vector untouched for a point off it.
    int GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const override;
    int GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const override;

private:
    dbCvLine* Data() const { return static_cast<dbCvLine*>(m_curve.data); }
    Geo2dPoint Start() const;
    Geo2dPoint End() const;
    void SetEnds(const Geo2dPoint& start, const Geo2dPoint& end);

    int m_nCurveAttribute = 0;
    dbCurve m_curve;
};
