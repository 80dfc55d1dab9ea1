// CDR2D_Ellipse: a full ellipse or an elliptic arc drawn counter-clockwise (type code 256). It is described by
// its centre, rotation (the direction of its own x axis), two semi-axes and the start and end angles (polar
// angles of the end points seen from the centre in the ellipse's own frame; the end angle exceeds the start
// angle; not used for a full ellipse). For display, picking and the kit's curve operations it keeps up to five
// pieces: rational quadratic segments (kind 64), one per quadrant of its own frame or part of one, in drawing
// order, rebuilt from the description whenever it changes. The ellipse owns the pieces' kit data.
//
// The drawing files write a full ellipse as record 260 and an elliptic arc as record 261, the only place where
// the angles are eccentric (parametric) angles.
#pragma once

#include "2D/CDR2D_Entity.h"
#include "KitGeometry.h"

class CDR2D_Ellipse : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Ellipse)

public:
    static constexpr int kMaxPieces = 5;

    // A full ellipse at the origin with both axes 0 and no pieces.
    explicit CDR2D_Ellipse(CDR2D_Layer* pLayer = nullptr);
    ~CDR2D_Ellipse() override;

    // Stores the description (arc flag 0: a full ellipse) and rebuilds the pieces; 0 when no piece could be
    // built (the first quadrant of a full ellipse, a start angle that cannot be placed, an arc without
    // pieces).
    int Set(int bArc, const Geo2dPoint* pCentre, double dRotation, double dAxisX, double dAxisY, double dStartAngle,
            double dEndAngle, int nCurveAttribute, int nPenWidth);
    Geo2dPoint* GetCenter(Geo2dPoint* pCentre) const;
    double GetAxisX() const { return m_dAxisX; }
    double GetAxisY() const { return m_dAxisY; }
    double GetRotation() const { return m_dRotation; }
    double GetStartAngle() const { return m_dStartAngle; }
    double GetEndAngle() const { return m_dEndAngle; }
    int IsArc() const { return m_bArc; }
    int GetPieceCount() const { return m_nPieces; }
    dbCurve* GetPartAt(int n) { return &m_pieces[n]; }
    const dbCurve* GetPartAt(int n) const { return &m_pieces[n]; }
    // Make the start or end the absolute direction given (less the rotation) and the ellipse an arc.
    int SetStartAngle(double dAngle);
    int SetEndAngle(double dAngle);
    // The sum of the pieces' lengths.
    double GetLength() const;
    // Reads the body of a full-ellipse record (260); SerializeQdw reads elliptic-arc records (261).
    void ReadEllipseQdw(CArchive& ar, CDR2D_Kernel* pKernel);

    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SetCurveAttribute(int nPenType) override { m_nCurveAttribute = nPenType; }
    int GetCurveAttribute() const override { return m_nCurveAttribute; }
    // The start of the first piece, the end of the last.
    Geo2dPoint* GetStartPoint(Geo2dPoint* pPoint) const override;
    Geo2dPoint* GetEndPoint(Geo2dPoint* pPoint) const override;
    dbCurve* GetCurve() override { return &m_pieces[0]; }
    // Centre, start and end.
    int GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const override;
    double GetDistance(double x, double y, double* pNearX, double* pNearY) const override;
    int TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const override;
    CDR2D_Entity* Clone() const override;
    int Move(const Geo2dVector* pOffset) override;
    // About the drawing's normal the pieces turn in place; about an axis in the plane the ellipse turns over
    // and is described anew.
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    int Transform(Geo2dMatrix matrix) override;
    // Left of the drawing direction at the nearest point, which is inside for a counter-clockwise ellipse.
    int IsOnInnerSide(Geo2dPoint point) const override;
    // The direction of the point from the centre becomes the start or end; meeting the other one makes the
    // ellipse full.
    void SetStartPoint(const Geo2dPoint* pPoint, int nMode) override;
    void SetEndPoint(const Geo2dPoint* pPoint, int nMode) override;
    // The points of the display primitive's outline.
    int GetEndPoints(CDR2D_DisplayPointArray* pPoints) const override;
    // The parameter on the first piece that holds the point (not offset by the piece's index).
    int GetParameter(const Geo2dPoint* pPoint, double* pParameter) const override;
    int GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const override;
    int GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const override;

private:
    void FreePieces();
    int BuildPieces();
    // Builds one quadrant piece (cut where asked) into the next slot; false when the kit cannot.
    bool AddPiece(int nQuadrant, bool bHasStart, bool bHasEnd);
    // Keeps the end angle above the start angle after one of them changed.
    void OrderAngles();
    // The direction of the point from the centre becomes the start or the end.
    void SetEndByPoint(const Geo2dPoint& point, bool bStart);
    // The nearest piece's point; -1 when there is no piece.
    int NearestPiece(const Geo2dPoint& point, Geo2dPoint* pNearest) const;

    int m_nCurveAttribute = 0;
    int m_nPieces = 0;
    dbCurve m_pieces[kMaxPieces];
    Geo2dPoint m_centre;
    double m_dRotation = 0.0;
    double m_dAxisX = 0.0;
    double m_dAxisY = 0.0;
    double m_dStartAngle = 0.0;
    double m_dEndAngle;
    int m_bArc = 0;
};
