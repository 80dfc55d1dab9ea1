/*
 * Describes an ellipse or elliptical arc by centre, rotation, two half axes and a start and end
 * angle, and derives from these a row of kit curves, each within one quadrant. Set joins the two:
 * it normalises the angles, frees the old pieces and has BuildPieces make new ones. Methods that
 * change the shape therefore end in Set, while Move and a rotation within the plane shift
 * parameters and pieces side by side. Angles are kept relative to the rotated first axis.
 * Distance, length and tangent queries run over the pieces.
 */
#include "2D/CDR2D_Ellipse.h"

#include "Archive.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "EntityStorage.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "RecordStream.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CDR2D_Ellipse, CDR2D_Entity, 1)

namespace {

constexpr double kEqual = 1e-6;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kQuarter = std::numbers::pi / 2.0;
// More steps than a start angle within a turn below -2π needs to find its quadrant.
constexpr int kMaxQuadrantSteps = 8;

// The eccentric angle of the point at the polar angle, as record 261 stores it.
double EccentricAngle(double dPolar, double dAxisX, double dAxisY)
{
    // With axes 4 and 2, a polar angle of 45 degrees gives atan2 of 2.83 and 1.41, about 63.4
    // degrees. The result lies between -π and π, so whole turns are lost and the reader has to
    // order the angles again.
    return std::atan2(dAxisX * std::sin(dPolar), dAxisY * std::cos(dPolar));
}

// The polar angle of the point at the eccentric angle.
double PolarAngle(double dEccentric, double dAxisX, double dAxisY)
{
    // The factor 1000 cancels in atan2; it just sets when a sine or cosine counts as zero, here
    // 1e-6 / 1000 = 1e-9. Such a component is not divided by its axis. With axes 4 and 2, 63.4
    // degrees comes back as 45.
    double y = 1000.0 * std::sin(dEccentric);
    double x = 1000.0 * std::cos(dEccentric);
    if (std::fabs(y) > kEqual) y /= dAxisX;
    if (std::fabs(x) > kEqual) x /= dAxisY;
    return std::atan2(y, x);
}

// A stored ellipse whose axes lie beyond the kit's reach is damaged: no drawing holds one, and its pieces could
// not be made.
void RequireAxesInReach(CArchive& ar, double dAxisX, double dAxisY)
{
    // The negated comparison also refuses NaN, for which a plain greater-than test would be false.
    if (!(std::fabs(dAxisX) <= kKitReach && std::fabs(dAxisY) <= kKitReach)) Dr2dThrowDamaged(ar);
}

}  // namespace

CDR2D_Ellipse::CDR2D_Ellipse(CDR2D_Layer* pLayer) : CDR2D_Entity(pLayer), m_dEndAngle(kTwoPi)
{
    m_nType = DR2D_TYPE_ELLIPSE;
    // Each slot is initialised at once, because FreePieces goes over the whole array before any
    // piece has been made.
    for (dbCurve& piece : m_pieces) Geo2dInitCurve(&piece);
}

CDR2D_Ellipse::~CDR2D_Ellipse()
{
    FreePieces();
}

// Frees the unused slots too. AddPiece fills the slots again without initialising them, so this
// relies on a freed curve being ready for reuse.
void CDR2D_Ellipse::FreePieces()
{
    for (dbCurve& piece : m_pieces) Geo2dFreeCurve(&piece);
    m_nPieces = 0;
}

// Takes angles relative to dRotation and brings them into the order BuildPieces needs, start not
// above end. The old pieces are gone even if 0 is returned because no new ones could be built.
int CDR2D_Ellipse::Set(int bArc, const Geo2dPoint* pCentre, double dRotation, double dAxisX, double dAxisY,
                       double dStartAngle, double dEndAngle, int nCurveAttribute, int nPenWidth)
{
    m_nCurveAttribute = nCurveAttribute;
    m_nPenWidth = nPenWidth;
    m_bArc = bArc;
    m_centre = Geo2dPoint {pCentre->x, pCentre->y, 0.0};
    m_dRotation = dRotation;
    m_dAxisX = dAxisX;
    m_dAxisY = dAxisY;
    double s = dStartAngle;
    double e = dEndAngle;
    // A span over one turn loses a turn at its end: 0 to 450 degrees becomes 0 to 90.
    if (e - s > kTwoPi) e -= kTwoPi;
    // One angle moves by a turn when the start is above the end: 270 to 90 degrees becomes -90 to
    // 90, and -30 to -60 becomes -30 to 300.
    if (s > e) {
        if (s > 0.0)
            s -= kTwoPi;
        else
            e += kTwoPi;
    }
    // Two negative angles are lifted together, so the span stays the same: -90 to -30 degrees
    // becomes 270 to 330.
    if (s < 0.0 && e < 0.0) {
        s += kTwoPi;
        e += kTwoPi;
    }
    m_dStartAngle = s;
    m_dEndAngle = e;
    FreePieces();
    return BuildPieces();
}

// Fills the next free slot and counts it only on success, so the slots below m_nPieces hold
// finished curves. The two flags tell whether the quarter is cut at the start or end angle or runs
// to the edge of its quadrant.
bool CDR2D_Ellipse::AddPiece(int nQuadrant, bool bHasStart, bool bHasEnd)
{
    if (m_nPieces >= kMaxPieces) return false;
    dbCurve& piece = m_pieces[m_nPieces];
    if (!Geo2dMakeQuarterArcCurve(nQuadrant, &m_centre, m_dAxisX, m_dAxisY, m_dRotation, bHasStart, m_dStartAngle,
                                  bHasEnd, m_dEndAngle, &piece)) {
        Geo2dFreeCurve(&piece);
        return false;
    }
    ++m_nPieces;
    return true;
}

// Expects no pieces, a start angle not below -2π and an end not below the start. Pieces are added
// in drawing order, which GetStartPoint and GetEndPoint rely on when they take the first and the
// last.
int CDR2D_Ellipse::BuildPieces()
{
    if (!m_bArc) {
        if (!AddPiece(1, false, false)) return 0;
        for (int nQuadrant = 2; nQuadrant <= 4; ++nQuadrant) AddPiece(nQuadrant, false, false);
        return 1;
    }
    // The quadrant of the start angle and the boundary where it ends, counted from -2π.
    int nQuadrant = 0;
    double dBoundary = -kTwoPi;
    // For a start of 30 degrees the boundary steps through -270, -180, -90 and 0 to 90, which
    // leaves quadrant 1. A start exactly on a boundary belongs to the quadrant after it.
    for (int nSteps = 0; dBoundary <= m_dStartAngle; ++nSteps) {
        // Eight quarter turns lead from -2π to 2π, so a start beyond that range ends here without
        // pieces.
        if (nSteps == kMaxQuadrantSteps) return 0;
        nQuadrant = nQuadrant % 4 + 1;
        dBoundary += kQuarter;
    }
    // Start and end share a quadrant, so one piece is cut at both sides.
    if (m_dEndAngle <= dBoundary) {
        AddPiece(nQuadrant, true, true);
        return m_nPieces > 0 ? 1 : 0;
    }
    AddPiece(nQuadrant, true, false);
    // Four more quadrants are enough for one turn: 30 to 380 degrees runs through 1, 2, 3, 4 and
    // ends in 1 again.
    for (int i = 0; i < 4; ++i) {
        nQuadrant = nQuadrant % 4 + 1;
        dBoundary += kQuarter;
        if (m_dEndAngle <= dBoundary) {
            AddPiece(nQuadrant, false, true);
            return 1;
        }
        AddPiece(nQuadrant, false, false);
    }
    return m_nPieces > 0 ? 1 : 0;
}

Geo2dPoint* CDR2D_Ellipse::GetCenter(Geo2dPoint* pCentre) const
{
    *pCentre = m_centre;
    return pCentre;
}

// Shifts one angle by a turn when the end is below the start. 300 and 60 degrees become -60 and
// 60, while 30 and -30 become 30 and 330.
void CDR2D_Ellipse::OrderAngles()
{
    if (m_dEndAngle >= m_dStartAngle) return;
    if (m_dEndAngle >= 0.0 && m_dStartAngle > 0.0)
        m_dStartAngle -= kTwoPi;
    else
        m_dEndAngle += kTwoPi;
}

int CDR2D_Ellipse::SetStartAngle(double dAngle)
{
    // The angle comes in measured in the drawing and is stored from the ellipse's own axis: with a
    // rotation of 30 degrees, 90 becomes 60. Passing 1 to Set below turns a full ellipse into an
    // arc.
    m_dStartAngle = dAngle - m_dRotation;
    OrderAngles();
    const Geo2dPoint centre = m_centre;
    return Set(1, &centre, m_dRotation, m_dAxisX, m_dAxisY, m_dStartAngle, m_dEndAngle, m_nCurveAttribute,
               m_nPenWidth);
}

int CDR2D_Ellipse::SetEndAngle(double dAngle)
{
    m_dEndAngle = dAngle - m_dRotation;
    OrderAngles();
    const Geo2dPoint centre = m_centre;
    return Set(1, &centre, m_dRotation, m_dAxisX, m_dAxisY, m_dStartAngle, m_dEndAngle, m_nCurveAttribute,
               m_nPenWidth);
}

double CDR2D_Ellipse::GetLength() const
{
    double dTotal = 0.0;
    for (int i = 0; i < m_nPieces; ++i) {
        double dLength = 0.0;
        if (Geo2dCurveLength(&m_pieces[i], &dLength)) dTotal += dLength;
    }
    return dTotal;
}

void CDR2D_Ellipse::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        ar << m_nType << m_nCurveAttribute;
        ar << m_centre.x << m_centre.y << m_dRotation << m_dAxisX << m_dAxisY << m_dStartAngle << m_dEndAngle;
        ar << m_bArc;
        CDR2D_Entity::SerializeArchive(ar, pKernel);
        return;
    }
    Geo2dPoint centre;
    double dRotation, dAxisX, dAxisY, dStart, dEnd;
    int bArc = 0;
    ar >> m_nCurveAttribute >> centre.x >> centre.y >> dRotation >> dAxisX >> dAxisY >> dStart >> dEnd >> bArc;
    Dr2dRequireFinite(ar, {centre.x, centre.y, dRotation, dAxisX, dAxisY, dStart, dEnd});
    CDR2D_Entity::SerializeArchive(ar, pKernel);
    // Set comes after the base entity has read its part, so it is given the pen width as it stands
    // then. It also rebuilds the pieces, which are not stored.
    Set(bArc, &centre, dRotation, dAxisX, dAxisY, dStart, dEnd, m_nCurveAttribute, m_nPenWidth);
}

// A full ellipse is written with five values and no angles. Loading here expects the seven values
// of an arc and makes an arc; the five-value form is read by ReadEllipseQdw.
void CDR2D_Ellipse::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    CDR2D_Entity::SerializeQdw(ar, pKernel);
    if (ar.IsStoring()) {
        Dr2dWriteCurveHeader(ar, 0);
        for (double value : {m_centre.x, m_centre.y, m_dRotation, m_dAxisX, m_dAxisY}) RecWriteDouble(ar, value);
        if (m_bArc) {
            RecWriteDouble(ar, EccentricAngle(m_dStartAngle, m_dAxisX, m_dAxisY));
            RecWriteDouble(ar, EccentricAngle(m_dEndAngle, m_dAxisX, m_dAxisY));
        }
        return;
    }
    Dr2dSkipSubRecord(ar);
    Geo2dPoint centre;
    double dRotation = 0.0, dAxisX = 0.0, dAxisY = 0.0, t1 = 0.0, t2 = 0.0;
    for (double* pValue : {&centre.x, &centre.y, &dRotation, &dAxisX, &dAxisY, &t1, &t2}) RecReadDouble(ar, *pValue);
    Dr2dRequireFinite(ar, {centre.x, centre.y, dRotation, dAxisX, dAxisY, t1, t2});
    RequireAxesInReach(ar, dAxisX, dAxisY);
    double dStart = PolarAngle(t1, dAxisX, dAxisY);
    double dEnd = PolarAngle(t2, dAxisX, dAxisY);
    // PolarAngle returns -π to π, so an arc across π arrives reversed: 150 to 210 degrees is read
    // as 150 and -150. The start becomes -210, and Set then lifts both to 150 and 210.
    if (dEnd < dStart) {
        if (dStart > 0.0)
            dStart -= kTwoPi;
        else
            dEnd += kTwoPi;
    }
    Set(1, &centre, dRotation, dAxisX, dAxisY, dStart, dEnd, m_nCurveAttribute, m_nPenWidth);
}

// Reads the five-value body of a full ellipse, for which the angles are set to one whole turn.
void CDR2D_Ellipse::ReadEllipseQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    CDR2D_Entity::SerializeQdw(ar, pKernel);
    Dr2dSkipSubRecord(ar);
    Geo2dPoint centre;
    double dRotation = 0.0, dAxisX = 0.0, dAxisY = 0.0;
    for (double* pValue : {&centre.x, &centre.y, &dRotation, &dAxisX, &dAxisY}) RecReadDouble(ar, *pValue);
    Dr2dRequireFinite(ar, {centre.x, centre.y, dRotation, dAxisX, dAxisY});
    RequireAxesInReach(ar, dAxisX, dAxisY);
    Set(0, &centre, dRotation, dAxisX, dAxisY, 0.0, kTwoPi, m_nCurveAttribute, m_nPenWidth);
}

Geo2dPoint* CDR2D_Ellipse::GetStartPoint(Geo2dPoint* pPoint) const
{
    *pPoint = Geo2dPoint {};
    if (m_nPieces > 0) Geo2dCurveStartPoint(&m_pieces[0], pPoint);
    return pPoint;
}

Geo2dPoint* CDR2D_Ellipse::GetEndPoint(Geo2dPoint* pPoint) const
{
    *pPoint = Geo2dPoint {};
    if (m_nPieces > 0) Geo2dCurveEndPoint(&m_pieces[m_nPieces - 1], pPoint);
    return pPoint;
}

int CDR2D_Ellipse::GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const
{
    Geo2dPoint start;
    Geo2dPoint end;
    GetStartPoint(&start);
    GetEndPoint(&end);
    pPoints->Add(CDR2D_DisplayPoint(m_centre.x, m_centre.y));
    pPoints->Add(CDR2D_DisplayPoint(start.x, start.y));
    pPoints->Add(CDR2D_DisplayPoint(end.x, end.y));
    return 1;
}

// Returns the index of the closest piece, or -1 if none gives a distance, in which case pNearest
// is untouched. On equal distances the earlier piece wins.
int CDR2D_Ellipse::NearestPiece(const Geo2dPoint& point, Geo2dPoint* pNearest) const
{
    double dBest = DR2D_NO_DISTANCE;
    int nBest = -1;
    for (int i = 0; i < m_nPieces; ++i) {
        double dDistance = 0.0;
        Geo2dPoint nearest;
        if (!Geo2dNearestOnCurve(&m_pieces[i], &point, &nearest, &dDistance) || dDistance >= dBest) continue;
        dBest = dDistance;
        nBest = i;
        *pNearest = nearest;
    }
    return nBest;
}

double CDR2D_Ellipse::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    const Geo2dPoint query {x, y, 0.0};
    Geo2dPoint nearest;
    if (NearestPiece(query, &nearest) < 0) return DR2D_NO_DISTANCE;
    *pNearX = nearest.x;
    *pNearY = nearest.y;
    return Geo2dDistance(&query, &nearest);
}

int CDR2D_Ellipse::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    return TestRectBySides(lowerLeft, upperRight, [this](const Geo2dPoint& from, const Geo2dPoint& to) {
        Geo2dPoint crossings[2];
        for (int i = 0; i < m_nPieces; ++i)
            if (Geo2dIntersectSegmentCurve(from, to, &m_pieces[i], crossings)) return true;
        return false;
    });
}

CDR2D_Entity* CDR2D_Ellipse::Clone() const
{
    auto* pCopy = new CDR2D_Ellipse(m_pLayer);
    CopyBaseTo(*pCopy);
    // The copy builds pieces of its own from the parameters, so the two ellipses share no kit
    // data.
    pCopy->Set(m_bArc, &m_centre, m_dRotation, m_dAxisX, m_dAxisY, m_dStartAngle, m_dEndAngle, m_nCurveAttribute,
               m_nPenWidth);
    return pCopy;
}

// A shift changes neither axes nor angles, so the centre and the existing pieces move together
// without a rebuild.
int CDR2D_Ellipse::Move(const Geo2dVector* pOffset)
{
    for (int i = 0; i < m_nPieces; ++i) Geo2dMoveCurve(&m_pieces[i], pOffset);
    m_centre.x += pOffset->x;
    m_centre.y += pOffset->y;
    return 1;
}

int CDR2D_Ellipse::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    // About an axis along z the shape and drawing direction stay, so the pieces are turned in
    // place. The angles are relative to m_dRotation and need no change.
    if (std::fabs(pAxis->x) < kEqual && std::fabs(pAxis->y) < kEqual) {
        for (int i = 0; i < m_nPieces; ++i) Geo2dRotateCurve(&m_pieces[i], pCentre, pAxis, dAngle);
        Geo2dRotatePoint(pCentre, pAxis, dAngle, &m_centre);
        m_dRotation += dAngle;
        if (m_dRotation > kTwoPi) m_dRotation -= kTwoPi;
        return 1;
    }
    // Turned over: the axis point and both ends are turned and the ellipse described anew; start and end swap
    // because the turn reverses the drawing direction.
    Geo2dPoint axisPoint;
    Geo2dPoint start;
    Geo2dPoint end;
    // The end of the first half axis is carried along because its new direction from the centre
    // gives the new rotation.
    Geo2dPolarPoint(m_centre, m_dRotation, m_dAxisX, &axisPoint);
    GetStartPoint(&start);
    GetEndPoint(&end);
    for (Geo2dPoint* pPoint : {&m_centre, &axisPoint, &start, &end}) Geo2dRotatePoint(pCentre, pAxis, dAngle, pPoint);
    m_dRotation = Geo2dAngleOfLine(&m_centre, &axisPoint);
    if (m_dRotation < 0.0) m_dRotation += kTwoPi;
    m_dStartAngle = Geo2dAngleOfLine(&m_centre, &end) - m_dRotation;
    m_dEndAngle = Geo2dAngleOfLine(&m_centre, &start) - m_dRotation;
    OrderAngles();
    const Geo2dPoint centre = m_centre;
    Set(m_bArc, &centre, m_dRotation, m_dAxisX, m_dAxisY, m_dStartAngle, m_dEndAngle, m_nCurveAttribute,
        m_nPenWidth);
    return 1;
}

// Sends the centre, the ends of both half axes and the start and end points through the matrix and
// reads the parameters back from them. A uniform scale of 2 turns axes 4 and 2 into 8 and 4 and
// leaves the angles as they were.
int CDR2D_Ellipse::Transform(Geo2dMatrix matrix)
{
    Geo2dPoint axisX;
    Geo2dPoint axisY;
    Geo2dPoint start;
    Geo2dPoint end;
    Geo2dPolarPoint(m_centre, m_dRotation, m_dAxisX, &axisX);
    Geo2dPolarPoint(m_centre, m_dRotation + kQuarter, m_dAxisY, &axisY);
    GetStartPoint(&start);
    GetEndPoint(&end);
    Geo2dPoint centre = m_centre;
    for (Geo2dPoint* pPoint : {&centre, &axisX, &axisY, &start, &end}) Geo2dTransformPoint(matrix, *pPoint, pPoint);
    double dRotation = Geo2dAngleOfLine(&centre, &axisX);
    if (dRotation < 0.0) dRotation += kTwoPi;
    m_dRotation = dRotation;
    m_dAxisX = Geo2dDistance(&centre, &axisX);
    m_dAxisY = Geo2dDistance(&centre, &axisY);
    m_dStartAngle = Geo2dAngleOfLine(&centre, &start) - dRotation;
    m_dEndAngle = Geo2dAngleOfLine(&centre, &end) - dRotation;
    OrderAngles();
    Set(m_bArc, &centre, m_dRotation, m_dAxisX, m_dAxisY, m_dStartAngle, m_dEndAngle, m_nCurveAttribute,
        m_nPenWidth);
    return 1;
}

int CDR2D_Ellipse::IsOnInnerSide(Geo2dPoint point) const
{
    Geo2dPoint nearest;
    // The nearest piece alone is asked, since a piece farther off could place the same point on
    // its other side. Without pieces the answer is 0.
    const int nPiece = NearestPiece(point, &nearest);
    return nPiece < 0 ? 0 : Geo2dIsLeftOfCurve(&m_pieces[nPiece], &point);
}

void CDR2D_Ellipse::SetStartPoint(const Geo2dPoint* pPoint, int nMode)
{
    SetEndByPoint(*pPoint, true);
}

void CDR2D_Ellipse::SetEndPoint(const Geo2dPoint* pPoint, int nMode)
{
    SetEndByPoint(*pPoint, false);
}

// The point need not lie on the ellipse, because just its direction from the centre is used.
void CDR2D_Ellipse::SetEndByPoint(const Geo2dPoint& point, bool bStart)
{
    const double a = Geo2dAngleOfLine(&m_centre, &point) - m_dRotation;
    m_bArc = 1;
    (bStart ? m_dStartAngle : m_dEndAngle) = a;
    // Meeting the other end makes the ellipse full.
    if (std::fabs(a - (bStart ? m_dEndAngle : m_dStartAngle)) <= dbEps) {
        // One whole turn. BuildPieces does not look at the angles while m_bArc is 0.
        m_dStartAngle = -kTwoPi;
        m_dEndAngle = 0.0;
        m_bArc = 0;
    } else {
        OrderAngles();
    }
    const Geo2dPoint centre = m_centre;
    Set(m_bArc, &centre, m_dRotation, m_dAxisX, m_dAxisY, m_dStartAngle, m_dEndAngle, m_nCurveAttribute,
        m_nPenWidth);
}

int CDR2D_Ellipse::GetEndPoints(CDR2D_DisplayPointArray* pPoints) const
{
    AppendDisplayOutline(pPoints);
    return 1;
}

// The parameter is that of the first piece to accept the point, not one running over the whole
// ellipse, and the piece is not reported.
int CDR2D_Ellipse::GetParameter(const Geo2dPoint* pPoint, double* pParameter) const
{
    for (int i = 0; i < m_nPieces; ++i)
        if (Geo2dCurveParameter(&m_pieces[i], pPoint, pParameter)) return 1;
    return 0;
}

int CDR2D_Ellipse::GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const
{
    // At a joint between two pieces the earlier one answers first.
    for (int i = 0; i < m_nPieces; ++i)
        if (Geo2dCurveTangent(&m_pieces[i], pPoint, pTangent)) return 1;
    return 0;
}

int CDR2D_Ellipse::GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const
{
    Geo2dVector tangent;
    if (!GetTangent(pPoint, &tangent)) return 0;
    DirectionByNearest(pPoint, tangent, bReverse, pDirection);
    return 1;
}
