/*
 * Implements a straight segment as an entity whose geometry lives in one curve object that it
 * allocates and frees itself. Reading goes through Start and End and most changes of the end
 * points through SetEnds, while moves, rotations, offsets and parameter queries are handed to the
 * Geo2d curve functions. A line on a guide layer is special when moved: it is fitted to a very
 * large square again so that it keeps spanning the drawing.
 */
#include "2D/CDR2D_Line.h"

#include "Archive.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "EntityStorage.h"
#include "2D/Geo2d.h"
#include "RecordStream.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CDR2D_Line, CDR2D_Entity, 1)

namespace {

// Guide lines are kept extended to this square.
constexpr double kGuideExtent = 1e10;

}  // namespace

// The curve is initialised before it is allocated, and its data may still be null afterwards,
// which the accessors allow for. The end points are meant to be supplied through Set or by
// loading.
CDR2D_Line::CDR2D_Line(CDR2D_Layer* pLayer) : CDR2D_Entity(pLayer)
{
    m_nType = DR2D_TYPE_LINE;
    Geo2dInitCurve(&m_curve);
    Geo2dAllocCurve(&m_curve, dbCurveLine);
}

CDR2D_Line::~CDR2D_Line()
{
    Geo2dFreeCurve(&m_curve);
}

// Without curve data the origin is returned, so callers need no null test, but they cannot tell
// this from a line that really starts there.
Geo2dPoint CDR2D_Line::Start() const
{
    const dbCvLine* pData = Data();
    return pData ? Geo2dPoint {pData->start[0], pData->start[1], pData->start[2]} : Geo2dPoint {};
}

Geo2dPoint CDR2D_Line::End() const
{
    const dbCvLine* pData = Data();
    return pData ? Geo2dPoint {pData->end[0], pData->end[1], pData->end[2]} : Geo2dPoint {};
}

// The one place that writes both ends. It first replaces a curve that is missing or of another
// kind, and it writes Z as 0 whatever the arguments hold, which keeps the line in the drawing
// plane. If no data can be allocated, the line is left without ends.
void CDR2D_Line::SetEnds(const Geo2dPoint& start, const Geo2dPoint& end)
{
    if (m_curve.kind != dbCurveLine || !m_curve.data) {
        Geo2dFreeCurve(&m_curve);
        Geo2dAllocCurve(&m_curve, dbCurveLine);
    }
    dbCvLine* pData = Data();
    if (!pData) return;
    pData->start[0] = start.x;
    pData->start[1] = start.y;
    pData->start[2] = 0.0;
    pData->end[0] = end.x;
    pData->end[1] = end.y;
    pData->end[2] = 0.0;
}

int CDR2D_Line::Set(const Geo2dPoint* pStart, const Geo2dPoint* pEnd, int nCurveAttribute, int nPenWidth)
{
    m_nCurveAttribute = nCurveAttribute;
    m_nPenWidth = nPenWidth;
    SetEnds(*pStart, *pEnd);
    return 1;
}

double CDR2D_Line::GetLength() const
{
    const Geo2dPoint start = Start();
    const Geo2dPoint end = End();
    return Geo2dDistance(&start, &end);
}

// The line's own values come before the base part, and the type code is written but not read,
// because the loader has used it to create this object.
void CDR2D_Line::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        const Geo2dPoint start = Start();
        const Geo2dPoint end = End();
        ar << m_nType;
        ar << m_nCurveAttribute;
        ar << start.x << start.y << end.x << end.y;
    } else {
        Geo2dPoint start;
        Geo2dPoint end;
        ar >> m_nCurveAttribute;
        ar >> start.x >> start.y >> end.x >> end.y;
        // Checked while the values are still in locals, before SetEnds puts them into the curve.
        Dr2dRequireFinite(ar, {start.x, start.y, end.x, end.y});
        SetEnds(start, end);
    }
    CDR2D_Entity::SerializeArchive(ar, pKernel);
}

void CDR2D_Line::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    // The base record comes first in both directions; the line's four coordinates follow it
    // directly.
    CDR2D_Entity::SerializeQdw(ar, pKernel);
    dbCvLine* pData = Data();
    if (ar.IsStoring()) {
        const Geo2dPoint start = Start();
        const Geo2dPoint end = End();
        RecWriteDouble(ar, start.x);
        RecWriteDouble(ar, start.y);
        RecWriteDouble(ar, end.x);
        RecWriteDouble(ar, end.y);
    } else if (pData) {
        // These reads go straight into the curve, so the coordinates are checked only after they
        // are stored. Z is not in the record and keeps its value.
        RecReadDouble(ar, pData->start[0]);
        RecReadDouble(ar, pData->start[1]);
        RecReadDouble(ar, pData->end[0]);
        RecReadDouble(ar, pData->end[1]);
        Dr2dRequireFinite(ar, {pData->start[0], pData->start[1], pData->end[0], pData->end[1]});
    }
}

Geo2dPoint* CDR2D_Line::GetStartPoint(Geo2dPoint* pPoint) const
{
    *pPoint = Start();
    return pPoint;
}

Geo2dPoint* CDR2D_Line::GetEndPoint(Geo2dPoint* pPoint) const
{
    *pPoint = End();
    return pPoint;
}

// Gives start, end and the point at parameter 0.5, in that order. If the middle cannot be found
// the whole array is emptied, including points the caller had put there before. The qualified call
// always uses the line's own end points, even in a derived class.
int CDR2D_Line::GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const
{
    CDR2D_Line::GetEndPoints(pPoints);
    Geo2dPoint middle;
    if (!Geo2dCurvePosition(&m_curve, 0.5, &middle)) {
        pPoints->RemoveAll();
        return 0;
    }
    pPoints->Add(CDR2D_DisplayPoint(middle.x, middle.y));
    return 1;
}

double CDR2D_Line::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    return DistanceToCurve(&m_curve, x, y, pNearX, pNearY);
}

// Answers 1 when both ends lie in the rectangle, which suffices because a rectangle is convex, -1
// when the line meets a side, and 0 otherwise. For a rectangle from (0,0) to (4,4), the line from
// (-1,2) to (5,2) has both ends outside but meets the right side, so it gives -1.
int CDR2D_Line::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    const Geo2dPoint start = Start();
    const Geo2dPoint end = End();
    const auto inside = [&](const Geo2dPoint& p) {
        return lowerLeft.x <= p.x && p.x <= upperRight.x && lowerLeft.y <= p.y && p.y <= upperRight.y;
    };
    if (inside(start) && inside(end)) return 1;

    const Geo2dPoint corners[4] = {
        {lowerLeft.x, lowerLeft.y, 0.0},
        {upperRight.x, lowerLeft.y, 0.0},
        {upperRight.x, upperRight.y, 0.0},
        {lowerLeft.x, upperRight.y, 0.0},
    };
    Geo2dPoint crossing;
    for (int i = 0; i < 4; ++i)
        if (Geo2dIntersectSegments(start, end, corners[i], corners[(i + 1) % 4], &crossing)) return -1;
    return 0;
}

// The copy allocates its own curve, so editing it does not touch this line. It is not live and is
// not entered in the owner group's child list, although it points to that group.
CDR2D_Entity* CDR2D_Line::Clone() const
{
    auto* pCopy = new CDR2D_Line(m_pLayer);
    pCopy->SetLive(0);
    pCopy->SetOwnerGroup(m_pOwnerGroup);
    pCopy->SetColor(m_nColor);
    const Geo2dPoint start = Start();
    const Geo2dPoint end = End();
    pCopy->Set(&start, &end, m_nCurveAttribute, m_nPenWidth);
    return pCopy;
}

int CDR2D_Line::Move(const Geo2dVector* pOffset)
{
    Geo2dMoveCurve(&m_curve, pOffset);
    // A plain move would carry the ends of a guide line off the large square: shifted 5 to the
    // right, a horizontal guide would run from -1e10+5 to 1e10+5. Both ends are therefore fitted
    // to the square again.
    if (IsOnGuideLayer()) {
        Geo2dPoint start = Start();
        Geo2dPoint end = End();
        Geo2dClipLine(&start, &end, -kGuideExtent, kGuideExtent, kGuideExtent, -kGuideExtent, 1);
        SetEnds(start, end);
    }
    return 1;
}

int CDR2D_Line::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    Geo2dRotateCurve(&m_curve, pCentre, pAxis, dAngle);
    return 1;
}

// Picking an end moves that end alone; any other point shifts the whole line. For a line from
// (0,0) to (4,0), dragging (4,0) to (4,3) gives (0,0) to (4,3), while dragging (2,0) to (2,1)
// gives (0,1) to (4,1). The start is tested first, so it wins when both ends coincide.
int CDR2D_Line::Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo)
{
    const Geo2dPoint start = Start();
    const Geo2dPoint end = End();
    if (Geo2dSamePoint(pFrom, &start)) {
        SetEnds(*pTo, end);
    } else if (Geo2dSamePoint(pFrom, &end)) {
        SetEnds(start, *pTo);
    } else {
        const Geo2dVector offset {pTo->x - pFrom->x, pTo->y - pFrom->y, 0.0};
        Geo2dMoveCurve(&m_curve, &offset);
    }
    return 1;
}

int CDR2D_Line::Divide(double dParameter, int bKeepSecond)
{
    return Geo2dKeepCurvePart(&m_curve, dParameter, bKeepSecond);
}

int CDR2D_Line::Transform(Geo2dMatrix matrix)
{
    Geo2dTransformCurve(&m_curve, &matrix);
    return 1;
}

// The result is accepted only if it is exactly one straight curve; otherwise the line stays as it
// was and the answer is 0. The curve has to be taken before the sequence is freed, and the
// sequence is freed on both paths.
int CDR2D_Line::Offset(const Geo2dVector* pSide, double dDistance)
{
    CurveSeq result {0, nullptr};
    if (!Geo2dOffsetCurve(&m_curve, *pSide, dDistance, &result)) {
        Geo2dFreeCurveSeq(&result);
        return 0;
    }
    const bool bOneLine = result.count == 1 && result.curves[0].kind == dbCurveLine;
    if (bOneLine) Geo2dTakeCurve(&m_curve, &result.curves[0]);
    Geo2dFreeCurveSeq(&result);
    return bOneLine ? 1 : 0;
}

// Tells whether the point lies to the left of the direction from start to end. For a line from
// (0,0) to (1,0), the point (0,1) is a quarter turn ahead and gives 1, while (0,-1) is three
// quarters ahead and gives 0.
int CDR2D_Line::IsOnInnerSide(Geo2dPoint point) const
{
    const Geo2dPoint start = Start();
    const Geo2dPoint end = End();
    double a = Geo2dAngleOfLine(&start, &end);
    const double b = Geo2dAngleOfLine(&start, &point);
    // Brings the line's angle below the point's, so the difference is not negative: a line at 3π/2
    // and a point at 0 give a = -π/2 and a difference of π/2.
    if (a > b) a -= 2.0 * std::numbers::pi;
    // The tolerance keeps a point straight behind the start, exactly half a turn away, on the
    // inner side despite rounding.
    return (b - a) - std::numbers::pi <= 1e-6 ? 1 : 0;
}

void CDR2D_Line::SetStartPoint(const Geo2dPoint* pPoint, int nMode)
{
    SetEnds(*pPoint, End());
}

void CDR2D_Line::SetEndPoint(const Geo2dPoint* pPoint, int nMode)
{
    SetEnds(Start(), *pPoint);
}

// Adds to the array without clearing it, so points already there are kept.
int CDR2D_Line::GetEndPoints(CDR2D_DisplayPointArray* pPoints) const
{
    const Geo2dPoint start = Start();
    const Geo2dPoint end = End();
    pPoints->Add(CDR2D_DisplayPoint(start.x, start.y));
    pPoints->Add(CDR2D_DisplayPoint(end.x, end.y));
    return 1;
}

int CDR2D_Line::GetParameter(const Geo2dPoint* pPoint, double* pParameter) const
{
    return Geo2dCurveParameter(&m_curve, pPoint, pParameter);
}

int CDR2D_Line::GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const
{
    return Geo2dCurveTangent(&m_curve, pPoint, pTangent);
}

// A straight line has the same direction at each of its points, so the tangent serves directly and
// no probing as in DirectionByNearest is needed.
int CDR2D_Line::GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const
{
    return GetTangent(pPoint, pDirection);
}
