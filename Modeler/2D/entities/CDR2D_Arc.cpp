/*
 * Implements the drawing's arc entity, which is also its full circle: when start and end coincide,
 * IsArc returns 0 and the methods take the circle's path. The geometry lives in one kit curve
 * record holding centre, radius, normal, start and end. The arc runs counter-clockwise from start
 * to end about a normal of +Z, and the angle arithmetic relies on that direction. Points, tangents
 * and parameters are found by splitting the curve into pieces of at most half a turn, with
 * GetMidPoint supplying the cut.
 */
#include "2D/CDR2D_Arc.h"

#include "Archive.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "EntityStorage.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "RecordStream.h"

#include <cmath>
#include <numbers>
#include <utility>

IMPLEMENT_SERIAL(CDR2D_Arc, CDR2D_Entity, 1)

namespace {

// Serves as the tolerance for angles in radians as well as for lengths.
constexpr double kEqual = 1e-6;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Chord tolerance of the outline points.
constexpr double kOutlineTolerance = 0.01;

void SetXY(double v[3], double x, double y)
{
    // Z is cleared too, which is why code that resets a normal through this function sets its
    // third component to 1 afterwards.
    v[0] = x;
    v[1] = y;
    v[2] = 0.0;
}

// Start and end both at the point at angle 0.
void MakeFullCircle(dbCvArc& arc)
{
    // Equal ends are what marks a circle for IsArc, so both are written from the same expression.
    SetXY(arc.start, arc.centre[0] + arc.radius, arc.centre[1]);
    SetXY(arc.end, arc.centre[0] + arc.radius, arc.centre[1]);
}

// Appends the kit's adaptive polyline of the arc record, from its point number nFirst on.
void AppendOutline(dbCvArc arc, int nFirst, CDR2D_DisplayPointArray* pPoints)
{
    // The curve is laid over the parameter, which is this function's own copy and stays alive
    // until the polyline has been made.
    const dbCurve curve = Geo2dCurveOver(dbCurveArc, &arc);
    int nCount = 0;
    double* pCoordinates = cvAdaptPolyline(&curve, kOutlineTolerance, &nCount);
    Geo2dTakeKitError();
    // The kit delivers three coordinates a point, of which x and y are used. The count starts at
    // 0, so nothing is added if the kit yields no points.
    for (int i = nFirst; i < nCount; ++i) pPoints->Add(CDR2D_DisplayPoint(pCoordinates[3 * i], pCoordinates[3 * i + 1]));
    db_Free(pCoordinates);
}

}  // namespace

CDR2D_Arc::CDR2D_Arc(CDR2D_Layer* pLayer) : CDR2D_Entity(pLayer)
{
    m_nType = DR2D_TYPE_ARC;
    // The curve is initialised, then given its arc record; Data() can be used only after that. The
    // destructor frees the curve.
    Geo2dInitCurve(&m_curve);
    Geo2dAllocCurve(&m_curve, dbCurveArc);
    Data().normal[2] = 1.0;
}

CDR2D_Arc::~CDR2D_Arc()
{
    Geo2dFreeCurve(&m_curve);
}

Geo2dPoint CDR2D_Arc::Centre() const
{
    return Geo2dFromArray(Data().centre);
}

Geo2dPoint CDR2D_Arc::Start() const
{
    return Geo2dFromArray(Data().start);
}

Geo2dPoint CDR2D_Arc::End() const
{
    return Geo2dFromArray(Data().end);
}

double CDR2D_Arc::StartAngle() const
{
    const Geo2dPoint centre = Centre();
    const Geo2dPoint start = Start();
    return Geo2dAngleOfLine(&centre, &start);
}

double CDR2D_Arc::EndAngle() const
{
    const Geo2dPoint centre = Centre();
    const Geo2dPoint end = End();
    return Geo2dAngleOfLine(&centre, &end);
}


int CDR2D_Arc::Set(const Geo2dPoint* pCentre, const Geo2dPoint* pStart, const Geo2dPoint* pEnd, int nCurveAttribute,
                   int nPenWidth)
{
    m_nCurveAttribute = nCurveAttribute;
    m_nPenWidth = nPenWidth;
    dbCvArc& arc = Data();
    // The radius is taken from the start alone, so a given end may lie off the circle.
    arc.radius = Geo2dDistance(pCentre, pStart);
    SetXY(arc.centre, pCentre->x, pCentre->y);
    SetXY(arc.normal, 0.0, 0.0);
    arc.normal[2] = 1.0;
    SetXY(arc.start, pStart->x, pStart->y);
    SetXY(arc.end, pEnd->x, pEnd->y);
    // A circle's start is moved to angle 0: about the origin, a start and end of (0, 5) both
    // become (5, 0).
    if (Geo2dSamePoint(pStart, pEnd)) {
        MakeFullCircle(arc);
    } else {
        Geo2dPoint end;
        // The given end must already be in the record, because the kit works out the curve's end
        // from it; the result then replaces it.
        if (Geo2dCurveEndPoint(&m_curve, &end)) SetXY(arc.end, end.x, end.y);
    }
    return 1;
}

Geo2dPoint* CDR2D_Arc::GetCenter(Geo2dPoint* pCentre) const
{
    *pCentre = Centre();
    return pCentre;
}

double CDR2D_Arc::GetRadius() const
{
    return Data().radius;
}

void CDR2D_Arc::SetCenter(const Geo2dPoint* pCentre)
{
    // Radius, start and end stay as they were, so a caller that moves the centre has to bring them
    // into line.
    Geo2dToArray(*pCentre, Data().centre);
}

int CDR2D_Arc::IsArc() const
{
    const dbCvArc& arc = Data();
    return Geo2dSameXYZ(arc.start[0], arc.start[1], arc.start[2], arc.end[0], arc.end[1], arc.end[2]) ? 0 : 1;
}

int CDR2D_Arc::GetMidPoint(Geo2dPoint* pMiddle) const
{
    const dbCvArc& arc = Data();
    // For a circle the middle is the point opposite the start: centre (0, 0) and start (5, 0) give
    // (-5, 0).
    if (!IsArc()) {
        *pMiddle = Geo2dPoint {2.0 * arc.centre[0] - arc.start[0], 2.0 * arc.centre[1] - arc.start[1], 0.0};
        return 1;
    }
    // A negative sweep means the arc passes angle 0: from 350° to 10° the difference is -340°, and
    // a full turn more makes it 20°.
    double dSweep = EndAngle() - StartAngle();
    if (dSweep < 0.0) dSweep += kTwoPi;
    if (dSweep - std::numbers::pi <= kEqual) return Geo2dCurvePosition(&m_curve, 0.5, pMiddle);
    // More than half a turn: the complementary arc's middle, mirrored through the centre.
    dbCvArc complement = arc;
    // An arc from 0° to 270° has a complement from 270° to 360° with its middle at 315°; mirrored
    // through the centre this is 135°, the middle sought. Swapping the ends while keeping the
    // normal at +Z is what yields the complement.
    SetXY(complement.normal, 0.0, 0.0);
    complement.normal[2] = 1.0;
    SetXY(complement.start, arc.end[0], arc.end[1]);
    SetXY(complement.end, arc.start[0], arc.start[1]);
    const dbCurve curve = Geo2dCurveOver(dbCurveArc, &complement);
    Geo2dPoint opposite;
    if (!Geo2dCurvePosition(&curve, 0.5, &opposite)) return 0;
    pMiddle->x = 2.0 * arc.centre[0] - opposite.x;
    pMiddle->y = 2.0 * arc.centre[1] - opposite.y;
    return 1;
}

double CDR2D_Arc::GetLength() const
{
    const double dRadius = Data().radius;
    if (!IsArc()) return kTwoPi * dRadius;
    // The start is brought down below the end: 350° to 10° becomes -10° to 10°, a sweep of 20°.
    double dStart = StartAngle();
    const double dEnd = EndAngle();
    while (dStart > dEnd) dStart -= kTwoPi;
    return (dEnd - dStart) * dRadius;
}

void CDR2D_Arc::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    dbCvArc& arc = Data();
    if (ar.IsStoring()) {
        // The type is written here but not read in the other branch, so whoever loads must have
        // taken it from the archive before calling.
        ar << m_nType << m_nCurveAttribute;
        ar << arc.centre[0] << arc.centre[1] << arc.start[0] << arc.start[1] << arc.end[0] << arc.end[1]
           << arc.radius;
    } else {
        // Values go into locals first and are checked for being finite before they reach the
        // record.
        double cx, cy, sx, sy, ex, ey, r;
        ar >> m_nCurveAttribute >> cx >> cy >> sx >> sy >> ex >> ey >> r;
        Dr2dRequireFinite(ar, {cx, cy, sx, sy, ex, ey, r});
        SetXY(arc.centre, cx, cy);
        SetXY(arc.start, sx, sy);
        SetXY(arc.end, ex, ey);
        SetXY(arc.normal, 0.0, 0.0);
        arc.normal[2] = 1.0;
        arc.radius = r;
    }
    // The base part follows the arc's own values in this format, while SerializeQdw puts it first.
    // The order is part of the file layout.
    CDR2D_Entity::SerializeArchive(ar, pKernel);
}

void CDR2D_Arc::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    CDR2D_Entity::SerializeQdw(ar, pKernel);
    dbCvArc& arc = Data();
    if (ar.IsStoring()) {
        // A circle is stored in a shorter form, a curve header with centre and radius;
        // ReadCircleQdw is the reader for it.
        if (!IsArc()) {
            Dr2dWriteCurveHeader(ar, 0);
            for (double value : {arc.centre[0], arc.centre[1], arc.radius}) RecWriteDouble(ar, value);
            return;
        }
        for (double value : {arc.centre[0], arc.centre[1], arc.radius, arc.start[0], arc.start[1], arc.end[0],
                             arc.end[1]})
            RecWriteDouble(ar, value);
        return;
    }
    // The order must match the writing branch above, with the radius ahead of the ends. The normal
    // is not stored and keeps the value it has.
    for (double* pValue : {&arc.centre[0], &arc.centre[1], &arc.radius, &arc.start[0], &arc.start[1], &arc.end[0],
                           &arc.end[1]})
        RecReadDouble(ar, *pValue);
    Dr2dRequireFinite(ar, {arc.centre[0], arc.centre[1], arc.radius, arc.start[0], arc.start[1], arc.end[0],
                           arc.end[1]});
}

void CDR2D_Arc::ReadCircleQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    CDR2D_Entity::SerializeQdw(ar, pKernel);
    // The sub-record stands between the base part and the numbers, so it has to be passed before
    // centre and radius can be read.
    Dr2dSkipSubRecord(ar);
    dbCvArc& arc = Data();
    for (double* pValue : {&arc.centre[0], &arc.centre[1], &arc.radius}) RecReadDouble(ar, *pValue);
    Dr2dRequireFinite(ar, {arc.centre[0], arc.centre[1], arc.radius});
    // The file holds no ends for a circle; both are rebuilt at angle 0, the same place
    // MakeFullCircle uses.
    arc.start[0] = arc.end[0] = arc.centre[0] + arc.radius;
    arc.start[1] = arc.end[1] = arc.centre[1];
    arc.start[2] = arc.end[2] = arc.centre[2];
}

Geo2dPoint* CDR2D_Arc::GetStartPoint(Geo2dPoint* pPoint) const
{
    *pPoint = Start();
    return pPoint;
}

Geo2dPoint* CDR2D_Arc::GetEndPoint(Geo2dPoint* pPoint) const
{
    *pPoint = End();
    return pPoint;
}

int CDR2D_Arc::GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const
{
    const dbCvArc& arc = Data();
    const double cx = arc.centre[0], cy = arc.centre[1], r = arc.radius;
    pPoints->Add(CDR2D_DisplayPoint(cx, cy));
    pPoints->Add(CDR2D_DisplayPoint(arc.start[0], arc.start[1]));
    // A circle offers its centre and four quadrant points, the start being the one at angle 0. An
    // arc offers centre, start, end and middle.
    if (!IsArc()) {
        pPoints->Add(CDR2D_DisplayPoint(cx, cy + r));
        pPoints->Add(CDR2D_DisplayPoint(cx - r, cy));
        pPoints->Add(CDR2D_DisplayPoint(cx, cy - r));
        return 1;
    }
    pPoints->Add(CDR2D_DisplayPoint(arc.end[0], arc.end[1]));
    Geo2dPoint middle;
    if (!GetMidPoint(&middle)) {
        // This empties the whole array, including points that were in it before the call.
        pPoints->RemoveAll();
        return 0;
    }
    pPoints->Add(CDR2D_DisplayPoint(middle.x, middle.y));
    return 1;
}

double CDR2D_Arc::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    const Geo2dPoint query {x, y, 0.0};
    const Geo2dPoint centre = Centre();
    const double dAngle = Geo2dAngleOfLine(&centre, &query);
    double dStart = StartAngle();
    const double dEnd = EndAngle();
    Geo2dPoint nearest;
    // Equal angles mean a full circle, where the nearest point lies in the direction of the query.
    if (std::fabs(dStart - dEnd) < kEqual) {
        Geo2dPolarPoint(centre, dAngle, Data().radius, &nearest);
    } else {
        const double dSweep = dStart > dEnd ? dEnd - dStart + kTwoPi : dEnd - dStart;
        // Moves the start below the query's angle. For an arc from 350° to 10° and a query at 5°,
        // the start becomes -10°, and the query lies 15° into a sweep of 20°.
        if (dStart > dAngle) dStart -= kTwoPi;
        const double dInto = dAngle - dStart;
        // Past the sweep, the nearer end is chosen at the middle of the gap, which lies at half
        // the sweep plus 180°. With a sweep of 90° that is 225°: a query at 100° takes the end,
        // one at 300° the start.
        if (dInto <= dSweep)
            Geo2dPolarPoint(centre, dAngle, Data().radius, &nearest);
        else
            nearest = dInto > dSweep / 2.0 + std::numbers::pi ? Start() : End();
    }
    *pNearX = nearest.x;
    *pNearY = nearest.y;
    return Geo2dDistance(&query, &nearest);
}

int CDR2D_Arc::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    const dbCvArc arc = Data();
    // One crossing with a side of the rectangle is enough; the crossing points themselves are not
    // used.
    return TestRectBySides(lowerLeft, upperRight, [&arc](const Geo2dPoint& from, const Geo2dPoint& to) {
        Geo2dPoint crossings[2];
        return Geo2dIntersectSegmentArc(from, to, arc, crossings) > 0;
    });
}

CDR2D_Entity* CDR2D_Arc::Clone() const
{
    auto* pCopy = new CDR2D_Arc(m_pLayer);
    CopyBaseTo(*pCopy);
    const Geo2dPoint centre = Centre();
    const Geo2dPoint start = Start();
    const Geo2dPoint end = End();
    // Set fills the copy's own curve record, so the two arcs share no geometry. The caller
    // receives the new object and has to delete it.
    pCopy->Set(&centre, &start, &end, m_nCurveAttribute, m_nPenWidth);
    return pCopy;
}

int CDR2D_Arc::Move(const Geo2dVector* pOffset)
{
    Geo2dMoveCurve(&m_curve, pOffset);
    return 1;
}

int CDR2D_Arc::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    Geo2dRotateCurve(&m_curve, pCentre, pAxis, dAngle);
    dbCvArc& arc = Data();
    // A rotation about an axis in the plane can turn the normal to -Z, which reverses the
    // direction of travel. A quarter from 0° to 90° turned over about the x axis ends at -90°;
    // after the swap it runs from -90° to 0° about +Z and covers the same points.
    if (arc.normal[2] < kEqual) {
        for (int i = 0; i < 3; ++i) std::swap(arc.start[i], arc.end[i]);
        SetXY(arc.normal, 0.0, 0.0);
        arc.normal[2] = 1.0;
    }
    return 1;
}

int CDR2D_Arc::Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo)
{
    Geo2dPoint middle;
    // The middle can be grabbed on an arc but not on a circle, so a circle passes null.
    const bool bMiddle = IsArc() && GetMidPoint(&middle);
    StretchArcCurve(&m_curve, bMiddle ? &middle : nullptr, pFrom, pTo, true);
    return 1;
}

void CDR2D_Arc::StretchArcCurve(dbCurve* pCurve, const Geo2dPoint* pMiddle, const Geo2dPoint* pFrom,
                                const Geo2dPoint* pTo, bool bMoveElsewhere)
{
    dbCvArc& arc = *static_cast<dbCvArc*>(pCurve->data);
    const Geo2dPoint centre = Geo2dFromArray(arc.centre);
    const Geo2dPoint start = Geo2dFromArray(arc.start);
    const Geo2dPoint end = Geo2dFromArray(arc.end);
    const Geo2dVector offset {pTo->x - pFrom->x, pTo->y - pFrom->y, 0.0};
    const double dFromCentre = Geo2dDistance(pFrom, &centre);
    // The grabbed point is matched in a fixed order, and the centre comes first: dragging it moves
    // the whole curve, circle or arc.
    if (dFromCentre < kEqual) {
        Geo2dMoveCurve(pCurve, &offset);
        return;
    }
    if (Geo2dSamePoint(&start, &end)) {
        // Grabbed on or within the rim, a circle is resized to reach the target: a target 8 from
        // the centre gives radius 8. Grabbed outside, it is moved.
        if (dFromCentre - arc.radius < kEqual) {
            arc.radius = Geo2dDistance(pTo, &centre);
            MakeFullCircle(arc);
        } else {
            Geo2dMoveCurve(pCurve, &offset);
        }
        return;
    }
    Geo2dPoint onCircle;
    if (Geo2dSamePoint(pFrom, &start)) {
        // The target is stored first so that the kit can derive the arc's start from it; the
        // radius does not change.
        SetXY(arc.start, pTo->x, pTo->y);
        if (Geo2dCurveStartPoint(pCurve, &onCircle)) SetXY(arc.start, onCircle.x, onCircle.y);
    } else if (Geo2dSamePoint(pFrom, &end)) {
        SetXY(arc.end, pTo->x, pTo->y);
        if (Geo2dCurveEndPoint(pCurve, &onCircle)) SetXY(arc.end, onCircle.x, onCircle.y);
    } else if (pMiddle && Geo2dSamePoint(pFrom, pMiddle)) {
        // Dragging the middle changes the radius while the centre stays. The radius must be set
        // before both ends are asked for again, because they depend on it.
        arc.radius = Geo2dDistance(pTo, &centre);
        if (Geo2dCurveStartPoint(pCurve, &onCircle)) SetXY(arc.start, onCircle.x, onCircle.y);
        if (Geo2dCurveEndPoint(pCurve, &onCircle)) SetXY(arc.end, onCircle.x, onCircle.y);
    } else if (bMoveElsewhere) {
        Geo2dMoveCurve(pCurve, &offset);
    }
}

int CDR2D_Arc::Divide(double dParameter, int bKeepSecond)
{
    double dStart = StartAngle();
    double dEnd = EndAngle();
    // A circle has equal angles and would otherwise have no sweep to divide. Starting at 0°,
    // parameter 0.25 cuts at 90°, and keeping the second part leaves the arc from 90° round to 0°.
    if (std::fabs(dEnd - dStart) < kEqual) dEnd += kTwoPi;
    // From 350° to 10° the start becomes -10°, so parameter 0.5 cuts at 0° rather than at 180°.
    if (dStart > dEnd) dStart -= kTwoPi;
    Geo2dPoint cut;
    Geo2dPolarPoint(Centre(), dStart + (dEnd - dStart) * dParameter, Data().radius, &cut);
    SetXY(bKeepSecond ? Data().start : Data().end, cut.x, cut.y);
    return 1;
}

int CDR2D_Arc::Transform(Geo2dMatrix matrix)
{
    dbCvArc& arc = Data();
    // Centre, start and end are mapped one by one, and the radius is then measured again from the
    // new centre and start: scaling by 2 turns radius 5 into 10.
    for (double* pPoint : {arc.centre, arc.start, arc.end}) {
        Geo2dPoint point = Geo2dFromArray(pPoint);
        Geo2dTransformPoint(matrix, point, &point);
        Geo2dToArray(point, pPoint);
    }
    const Geo2dPoint centre = Centre();
    const Geo2dPoint start = Start();
    arc.radius = Geo2dDistance(&centre, &start);
    return 1;
}

int CDR2D_Arc::Offset(const Geo2dVector* pSide, double dDistance)
{
    // Angles and centre are read before the record changes, as the new ends are placed from them
    // at the new radius.
    const double dStart = StartAngle();
    const double dEnd = EndAngle();
    const Geo2dPoint centre = Centre();
    dbCvArc& arc = Data();
    double dRadius = arc.radius + dDistance;
    bool bSwap = false;
    if (pSide->z > kEqual) {
        dRadius = arc.radius - dDistance;
        // A distance equal to the radius would shrink the arc to a point. It is refused with 0
        // before anything has been changed.
        if (std::fabs(dRadius) < kEqual) return 0;
        if (dRadius < 0.0) {
            dRadius = -dRadius;
            bSwap = true;
        }
    }
    arc.radius = dRadius;
    Geo2dPoint start;
    Geo2dPoint end;
    Geo2dPolarPoint(centre, bSwap ? dEnd : dStart, dRadius, &start);
    Geo2dPolarPoint(centre, bSwap ? dStart : dEnd, dRadius, &end);
    SetXY(arc.start, start.x, start.y);
    SetXY(arc.end, end.x, end.y);
    return 1;
}

int CDR2D_Arc::IsOnInnerSide(Geo2dPoint point) const
{
    const Geo2dPoint centre = Centre();
    // A point exactly on the circle does not count as inside.
    return Geo2dDistance(&centre, &point) < Data().radius ? 1 : 0;
}

void CDR2D_Arc::SetStartPoint(const Geo2dPoint* pPoint, int nMode)
{
    // The point is stored as given, without adjusting the radius or placing it on the circle as
    // Set does for the end; SetEndPoint works the same way.
    Geo2dToArray(*pPoint, Data().start);
}

void CDR2D_Arc::SetEndPoint(const Geo2dPoint* pPoint, int nMode)
{
    Geo2dToArray(*pPoint, Data().end);
}

bool CDR2D_Arc::Halves(dbCvArc halves[2]) const
{
    Geo2dPoint middle;
    if (!GetMidPoint(&middle)) return false;
    // Both halves begin as full copies to take over centre, radius and normal, and then meet at
    // the middle. For a circle they run from the start to the opposite point and back, so neither
    // has coinciding ends.
    halves[0] = halves[1] = Data();
    SetXY(halves[0].end, middle.x, middle.y);
    SetXY(halves[1].start, middle.x, middle.y);
    return true;
}

int CDR2D_Arc::GetEndPoints(CDR2D_DisplayPointArray* pPoints) const
{
    dbCvArc halves[2];
    if (!Halves(halves)) return 0;
    AppendOutline(halves[0], 0, pPoints);
    // The second half starts at point 1, because its point 0 is the middle that the first half has
    // already added.
    AppendOutline(halves[1], 1, pPoints);
    return 1;
}

int CDR2D_Arc::GetParameter(const Geo2dPoint* pPoint, double* pParameter) const
{
    dbCvArc pieces[4];
    int nPieces = 0;
    if (IsArc()) {
        if (!Halves(pieces)) return 0;
        nPieces = 2;
    } else {
        const dbCvArc& arc = Data();
        const double cx = arc.centre[0], cy = arc.centre[1], r = arc.radius;
        // The circle is cut into quarters starting at angle 0. The fifth corner repeats the first,
        // so the last quarter closes the circle.
        const double corners[5][2] = {{cx + r, cy}, {cx, cy + r}, {cx - r, cy}, {cx, cy - r}, {cx + r, cy}};
        for (int i = 0; i < 4; ++i) {
            pieces[i] = arc;
            SetXY(pieces[i].normal, 0.0, 0.0);
            pieces[i].normal[2] = 1.0;
            SetXY(pieces[i].start, corners[i][0], corners[i][1]);
            SetXY(pieces[i].end, corners[i + 1][0], corners[i + 1][1]);
        }
        nPieces = 4;
    }
    // The result is the piece's index plus the parameter within it: 0.5 in the second piece gives
    // 1.5. Where two pieces meet, the earlier one answers.
    for (int i = 0; i < nPieces; ++i) {
        const dbCurve piece = Geo2dCurveOver(dbCurveArc, &pieces[i]);
        double t = 0.0;
        if (Geo2dCurveParameter(&piece, pPoint, &t)) {
            *pParameter = i + t;
            return 1;
        }
    }
    return 0;
}

int CDR2D_Arc::GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const
{
    dbCvArc halves[2];
    if (!Halves(halves)) return 0;
    // The halves are tried in turn; a point that the kit accepts on neither gives 0, which
    // GetDirection passes on.
    for (dbCvArc& half : halves) {
        const dbCurve piece = Geo2dCurveOver(dbCurveArc, &half);
        if (Geo2dCurveTangent(&piece, pPoint, pTangent)) return 1;
    }
    return 0;
}

int CDR2D_Arc::GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const
{
    Geo2dVector tangent;
    if (!GetTangent(pPoint, &tangent)) return 0;
    const double sign = bReverse ? -1.0 : 1.0;
    // Steps from the point along the tangent, or against it when reversed; the step is then
    // brought back to the circle. On a unit circle at (1, 0) with tangent (0, 1), the step ends at
    // (1, 1) and lands at 45°, about (0.707, 0.707).
    const Geo2dPoint ahead {pPoint->x + sign * tangent.x, pPoint->y + sign * tangent.y, pPoint->z + sign * tangent.z};
    const Geo2dPoint centre = Centre();
    Geo2dPoint onCircle;
    Geo2dPolarPoint(centre, Geo2dAngleOfLine(&centre, &ahead), Data().radius, &onCircle);
    // If the step lands on the point itself, the chord is too short to give a direction, so the
    // tangent is used.
    if (std::fabs(onCircle.x - pPoint->x) <= dbEps && std::fabs(onCircle.y - pPoint->y) <= dbEps &&
        std::fabs(onCircle.z - pPoint->z) <= dbEps) {
        *pDirection = tangent;
        return 1;
    }
    // The chord is normalised and, when reversed, turned round again, so that the result points
    // the way of the tangent in both cases. The example above gives about (-0.383, 0.924), and
    // reversed (0.383, 0.924).
    Geo2dVector direction {onCircle.x - pPoint->x, onCircle.y - pPoint->y, onCircle.z - pPoint->z};
    Geo2dUnitVector(&direction);
    *pDirection = Geo2dVector {sign * direction.x, sign * direction.y, sign * direction.z};
    return 1;
}
