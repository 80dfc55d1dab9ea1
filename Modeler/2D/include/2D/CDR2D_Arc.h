// CDR2D_Arc: a circular arc drawn counter-clockwise from its start point to its end point, or a full circle
// (type code 4). An arc whose start and end coincide is a circle, which the drawing files write as their own
// record (258, an arc 259). The geometry is a kit curve block of the arc kind (radius, centre, normal (0, 0, 1),
// start, end); the radius equals the distance from the centre to the start, and a full circle starts and ends
// at the point at angle 0. The arc owns the block's kit data.
//
// Angles are directions seen from the centre in [0, 2π); the sweep is the end angle minus the start angle, plus
// 2π when negative.
#pragma once

#include "2D/CDR2D_Entity.h"
#include "KitGeometry.h"

class CDR2D_Arc : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Arc)

public:
    // Curve attribute 0, radius 0, centre, start and end at the origin.
    explicit CDR2D_Arc(CDR2D_Layer* pLayer = nullptr);
    ~CDR2D_Arc() override;

    // Sets the curve attribute and pen width, the radius (distance from the centre to the start), the centre
    // and the start with z 0. Coinciding start and end make a full circle; otherwise the end is put on the
    // circle in the direction of the given end. Returns 1.
    int Set(const Geo2dPoint* pCentre, const Geo2dPoint* pStart, const Geo2dPoint* pEnd, int nCurveAttribute,
            int nPenWidth);
    Geo2dPoint* GetCenter(Geo2dPoint* pCentre) const;
    double GetRadius() const;
    void SetCenter(const Geo2dPoint* pCentre);
    // 1 for an open arc, 0 for a full circle.
    int IsArc() const;
    // The point halfway along the arc (a circle: opposite the start); 0 when the kit cannot give it.
    int GetMidPoint(Geo2dPoint* pMiddle) const;
    double GetLength() const;
    // Reads the body of a circle record (258); SerializeQdw reads arc records (259).
    void ReadCircleQdw(CArchive& ar, CDR2D_Kernel* pKernel);

    // The stretch of an arc block: picked at the centre it moves; a circle picked on or inside it takes the
    // radius to the new point, else moves; an arc picked at an end moves that end round the circle, picked at
    // the middle given (null when there is none) changes its radius, and picked elsewhere moves when
    // bMoveElsewhere.
    static void StretchArcCurve(dbCurve* pCurve, const Geo2dPoint* pMiddle, const Geo2dPoint* pFrom,
                                const Geo2dPoint* pTo, bool bMoveElsewhere);

    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SetCurveAttribute(int nPenType) override { m_nCurveAttribute = nPenType; }
    int GetCurveAttribute() const override { return m_nCurveAttribute; }
    Geo2dPoint* GetStartPoint(Geo2dPoint* pPoint) const override;
    Geo2dPoint* GetEndPoint(Geo2dPoint* pPoint) const override;
    dbCurve* GetCurve() override { return &m_curve; }
    // Centre and start; then a circle's points at a quarter, half and three quarter turns, or an arc's end and
    // middle. A middle the kit cannot give empties the array and answers 0.
    int GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const override;
    double GetDistance(double x, double y, double* pNearX, double* pNearY) const override;
    int TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const override;
    CDR2D_Entity* Clone() const override;
    int Move(const Geo2dVector* pOffset) override;
    // A rotation that turns the arc over swaps its ends, so that it runs counter-clockwise again.
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    // From the centre moves the arc; a circle picked on or inside it takes the radius to the new point; an arc
    // picked at an end moves that end round the circle, picked at its middle changes the radius; else it moves.
    int Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo) override;
    // The parameter is the share of the sweep (a circle: of the full turn).
    int Divide(double dParameter, int bKeepSecond) override;
    int Transform(Geo2dMatrix matrix) override;
    // The radius shrinks by the distance with a side of positive z, else grows; a radius that would vanish
    // refuses (0), one that turns negative flips the arc to the other side of the centre.
    int Offset(const Geo2dVector* pSide, double dDistance) override;
    // Strictly inside the circle.
    int IsOnInnerSide(Geo2dPoint point) const override;
    // Store the point as it is; nothing else is recomputed.
    void SetStartPoint(const Geo2dPoint* pPoint, int nMode) override;
    void SetEndPoint(const Geo2dPoint* pPoint, int nMode) override;
    // The arc's two halves sampled within 0.01.
    int GetEndPoints(CDR2D_DisplayPointArray* pPoints) const override;
    // Arcs run from 0 to 2 over their two halves, circles from 0 to 4 over their quarters from angle 0.
    int GetParameter(const Geo2dPoint* pPoint, double* pParameter) const override;
    int GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const override;
    int GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const override;

private:
    dbCvArc& Data() const { return *static_cast<dbCvArc*>(m_curve.data); }
    Geo2dPoint Centre() const;
    Geo2dPoint Start() const;
    Geo2dPoint End() const;
    // The arc split at its middle into two arc records; false when the middle cannot be had.
    bool Halves(dbCvArc halves[2]) const;
    double StartAngle() const;
    double EndAngle() const;

    int m_nCurveAttribute = 0;
    dbCurve m_curve;
};
