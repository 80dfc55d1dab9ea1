// CDR2D_Curve: a free curve (type code 8): any curve a kit curve block holds (line, arc, polynomial or rational
// segment, B-spline, segmented curve), typically a spline through points the user placed. Beside the block it
// keeps those defining points, so that the curve can be remade through them; operations that move, rotate or
// transform the curve keep them in step, a division empties them. In the drawing file a free curve travels as a
// polyline record (263) and comes back as a spline through its points. The curve owns its block's kit data.
#pragma once

#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_PointArray.h"
#include "KitGeometry.h"

class CDR2D_Curve : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Curve)

public:
    // Curve attribute 0, a block of kind 48 without data, no defining points.
    explicit CDR2D_Curve(CDR2D_Layer* pLayer = nullptr);
    ~CDR2D_Curve() override;

    // Sets the curve attribute and pen width and copies the curve into the block; nonzero when the kit copied
    // it. The defining points are kept.
    int Set(const dbCurve* pCurve, int nCurveAttribute, int nPenWidth);
    // Fills the defining points from the curve (through a polyline: a curve that has them keeps them); 0 when
    // no points could be had.
    int RebuildDefiningPoints();
    const CDR2D_PointArray& GetDefiningPoints() const { return m_definingPoints; }
    CDR2D_PointArray& GetDefiningPoints() { return m_definingPoints; }
    double GetLength() const;

    // Kinds 48, 64, 80 and 96 store their control points (and knots); other kinds are stored as a rational
    // B-spline (96). Loading refuses counts that do not fit the archive, an order below 2 or above the count,
    // non-finite numbers, and a curve the kit cannot hold.
    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // Storing writes the body of a polyline record through the points (nothing when there are none); loading
    // reads nothing, as the record is read as a polyline.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SetCurveAttribute(int nPenType) override { m_nCurveAttribute = nPenType; }
    int GetCurveAttribute() const override { return m_nCurveAttribute; }
    Geo2dPoint* GetStartPoint(Geo2dPoint* pPoint) const override;
    Geo2dPoint* GetEndPoint(Geo2dPoint* pPoint) const override;
    dbCurve* GetCurve() override { return &m_curve; }
    // By kind: a line's ends and middle, an arc's centre, ends and middle, the control points of segments and
    // B-splines; other kinds add nothing and answer 0.
    int GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const override;
    double GetDistance(double x, double y, double* pNearX, double* pNearY) const override;
    int TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const override;
    CDR2D_Entity* Clone() const override;
    int Move(const Geo2dVector* pOffset) override;
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    // Moves the end or control point picked; an arc by the arc's rules without moving it when picked
    // elsewhere; a segmented curve refuses (0).
    int Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo) override;
    int Divide(double dParameter, int bKeepSecond) override;
    int Transform(Geo2dMatrix matrix) override;
    // Several offset pieces are joined into one segmented curve.
    int Offset(const Geo2dVector* pSide, double dDistance) override;
    int IsOnInnerSide(Geo2dPoint point) const override;
    // Remake the curve as a spline through its points with the first or last one replaced.
    void SetStartPoint(const Geo2dPoint* pPoint, int nMode) override;
    void SetEndPoint(const Geo2dPoint* pPoint, int nMode) override;
    int GetEndPoints(CDR2D_DisplayPointArray* pPoints) const override;
    int GetParameter(const Geo2dPoint* pPoint, double* pParameter) const override;
    int GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const override;
    int GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const override;

private:
    // Remakes the curve through its points with one end replaced.
    void ReplaceEnd(const Geo2dPoint& point, bool bStart);
    void LoadControlPoints(CArchive& ar, int nKind);

    int m_nCurveAttribute = 0;
    dbCurve m_curve;
    CDR2D_PointArray m_definingPoints;
};
