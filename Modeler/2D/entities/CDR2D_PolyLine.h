// CDR2D_PolyLine: a point list with a curve mode (type code 0), the form in which free curves and chains of
// straight segments travel through the drawing file (record 263), and the go-between through which a free
// curve is remade after an end moved. A polyline never belongs to a drawing: the drawing reader reads a record
// into a temporary one and converts it (ToEntities), and a free curve is written by filling one from it
// (FromCurve). The record carries two end marks; this program writes them empty and turns a start mark found
// in a file into arc and line entities of the drawing.
#pragma once

#include "AfxTypes.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_PointArray.h"

#include <memory>
#include <vector>

class CDR2D_Curve;

class CDR2D_PolyLine : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_PolyLine)

public:
    // How the points make a curve.
    enum CurveMode : BYTE { kStraight = 0, kSmoothedSpline = 1, kSpline = 2 };
    // More points than a drawing's polyline holds.
    static constexpr int kMaxPoints = 1000000;

    explicit CDR2D_PolyLine(CDR2D_Layer* pLayer = nullptr);

    // The curve's defining points, or else points sampled from it within 0.1, in spline mode with the curve's
    // colour, layer, curve attribute and pen width; 0 when no points could be had.
    int FromCurve(const CDR2D_Curve* pCurve);
    // New entities on the polyline's layer: a line for each pair of consecutive points in straight mode, one
    // free curve through the points (smoothed first in mode 1) in the spline modes, none for fewer than two
    // points. False, leaving nothing, when the kit cannot make the spline.
    bool ToEntities(std::vector<std::unique_ptr<CDR2D_Entity>>& entities);
    // Replaces three or more points by samples of the quadratic B-spline they define, the first and last
    // points kept.
    void Smooth();

    CDR2D_PointArray& GetPoints() { return m_points; }
    const CDR2D_PointArray& GetPoints() const { return m_points; }
    int GetCurveMode() const { return m_nCurveMode; }
    void SetCurveMode(int nMode) { m_nCurveMode = BYTE(nMode); }

    // The body of record 263.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SetCurveAttribute(int nPenType) override { m_nCurveAttribute = nPenType; }
    int GetCurveAttribute() const override { return m_nCurveAttribute; }

private:
    // Reads the start mark's sub-record and adds the entities of its mark to the store.
    void ReadStartMark(CArchive& ar, CDR2D_Kernel* pKernel);
    // Reads the end mark's sub-record: its prefix into the polyline, the rest passed over.
    void ReadEndMark(CArchive& ar, CDR2D_Kernel* pKernel);

    int m_nCurveAttribute = 0;
    BYTE m_nCurveMode = kStraight;
    CDR2D_PointArray m_points;
};
