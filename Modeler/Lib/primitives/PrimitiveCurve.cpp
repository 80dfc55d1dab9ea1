/*
 * Keeps an edge's curve as a private copy that can be moved, pulled at one end, reshaped through
 * its control points and drawn. The primitive owns its kit curve: each replacement frees the old
 * one first, and the destructor frees the last. Body and edge numbers are kept beside it so that
 * an end adjustment can start afresh from the model. Drawing divides the curve into a temporary
 * CPolyline, while a curve set passes end adjustments on to its members.
 */
#include "Lib/PrimitiveCurve.h"

#include "Lib/FrameTransform.h"
#include "KitCore.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"
#include "Lib/PrimitivePolyline.h"

// ---- CCurvePrimitive ------------------------------------------------------------------------------------------------

CCurvePrimitive::CCurvePrimitive(const dbCurve& curve)
{
    // The caller's curve stays the caller's; this primitive frees only its own copy.
    cv_CopyCurve(&curve, &m_curve);
    UpdateMidPoint();
}

CCurvePrimitive& CCurvePrimitive::operator=(const CCurvePrimitive& other)
{
    // Without this test, freeing m_curve below would destroy the very curve that is about to be
    // copied.
    if (&other == this)
        return *this;
    m_body = other.m_body;
    m_edge = other.m_edge;
    m_startFixed = other.m_startFixed;
    m_endFixed = other.m_endFixed;
    for (int i = 0; i < 3; ++i)
        m_mid[i] = other.m_mid[i];
    cv_FreeCurve(&m_curve);
    cv_CopyCurve(&other.m_curve, &m_curve);
    return *this;
}

CCurvePrimitive::~CCurvePrimitive() { cv_FreeCurve(&m_curve); }

// The mid point is the position at parameter 0.5, so it has to be taken again after the curve
// changes.
void CCurvePrimitive::UpdateMidPoint() { cvPosition(&m_curve, 0.5, m_mid); }

int CCurvePrimitive::SetEdge(int body, int edge)
{
    m_body = body;
    m_edge = edge;
    // The old curve goes first because the kit call overwrites the structure. On failure the
    // method returns 0 with the body and edge numbers already replaced.
    cv_FreeCurve(&m_curve);
    rbECurve(body, edge, &m_curve);
    if (KitFailedAtLevelTwo())
        return 0;
    UpdateMidPoint();
    return KitFailedAtLevelTwo() ? 0 : 1;
}

void CCurvePrimitive::SetFixed(int which, int value)
{
    if (which)
        m_endFixed = value;
    else
        m_startFixed = value;
}

void CCurvePrimitive::Move(const CCoord& vector)
{
    double v[3];
    ToTriple(vector, v);
    cvMove(&m_curve, v);
    UpdateMidPoint();
}

void CCurvePrimitive::AdjustEnd(const CCoord& point, int method)
{
    // A fixed end is not moved. The start is the one that follows the point unless it is fixed, so
    // with both ends free only the start moves.
    if (m_startFixed && m_endFixed)
        return;
    if (m_curve.kind != 0)
        cv_FreeCurve(&m_curve);
    double p[3];
    ToTriple(point, p);
    if (method == 1 || method == 2) {
        // The edge's curve is fetched anew for every adjustment, so repeated calls during a drag
        // do not build upon one another.
        rbECurve(m_body, m_edge, &m_curve);
        dbCurve adjusted{};
        if (!m_startFixed)
            cvAdjStartPoint(&m_curve, p, method, &adjusted);
        else
            cvAdjEndPoint(&m_curve, p, method, &adjusted);
        cv_FreeCurve(&m_curve);
        cv_CopyCurve(&adjusted, &m_curve);
        cv_FreeCurve(&adjusted);
    } else {
        // Any other method gives up the edge's shape and puts a straight line between its two
        // vertices, after which the free end is placed on the point.
        cv_MallocCurve(&m_curve, dbCurveLine);
        auto* line = static_cast<dbCvLine*>(m_curve.data);
        int v1 = 0, v2 = 0;
        rbEVertex(m_body, m_edge, &v1, &v2);
        rbVPosition(m_body, v1, line->start);
        rbVPosition(m_body, v2, line->end);
        double* moved = !m_startFixed ? line->start : line->end;
        for (int i = 0; i < 3; ++i)
            moved[i] = p[i];
    }
    UpdateMidPoint();
}

void CCurvePrimitive::ConvertKind(int from, int to)
{
    if (m_curve.kind != from)
        return;
    dbCurve converted{};
    // The wanted kind is written into the result beforehand, as that is how cvConvert learns what
    // to convert to.
    converted.kind = to;
    cvConvert(&m_curve, &converted);
    cv_FreeCurve(&m_curve);
    cv_CopyCurve(&converted, &m_curve);
    cv_FreeCurve(&converted);
}

int CCurvePrimitive::NearestControlPoint(const CCoord& point, double out[4])
{
    // Lines and arcs are turned into Bezier forms so that they have control points to grab. The
    // conversion stays in m_curve after the search, and MoveControlPoint then works on the same
    // form.
    ConvertKind(dbCurveLine, dbCurveBezier);
    ConvertKind(dbCurveArc, dbCurveRationalBezier);
    double p[3];
    ToTriple(point, p);
    const int count = cvCpNumber(&m_curve);
    int best = 0;
    double bestDistance = 0.0;
    // The first and last control points are left out. A curve with 4 of them offers indices 1 and
    // 2; one with 2 offers none, and the result is 0 with out unwritten. Since 0 is not a
    // candidate, it also serves as the mark for nothing found yet.
    for (int i = 1; i <= count - 2; ++i) {
        double control[4];
        cvFNPoint(&m_curve, i, control);
        const double d = clDistPoint(control, p);
        if (best == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            for (int k = 0; k < 4; ++k)
                out[k] = control[k];
        }
    }
    return best;
}

int CCurvePrimitive::MoveControlPoint(int index, const CCoord& offset)
{
    double v[3];
    ToTriple(offset, v);
    return cvMvFNPoint(&m_curve, v, index);
}

void CCurvePrimitive::TransformInverse(const CFrameTransform* frame) { cvTrans(&m_curve, frame->worldToFrame); }

CPrimitive* CCurvePrimitive::Clone() const { return new CCurvePrimitive(*this); }

bool CCurvePrimitive::Divide(CPolyline& points) const
{
    // Kind 0 stands for no curve, and such a primitive draws nothing.
    if (m_curve.kind == 0)
        return false;
    points.SetFromCurve(&m_curve);
    return points.GetCount() > 0;
}

void CCurvePrimitive::Draw(CGLViewport* view)
{
    CPolyline points;
    if (!Divide(points))
        return;
    ApplyOwnAttribute();
    points.Draw(view);
}

void CCurvePrimitive::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    CPolyline points;
    if (Divide(points))
        points.DrawGdi(frame, dc, view);
}

void CCurvePrimitive::Transform(const CFrameTransform* frame) { cvTrans(&m_curve, frame->frameToWorld); }

int CCurvePrimitive::GetType() const { return PRIM_CURVE; }

// ---- CCurveSetPrimitive ---------------------------------------------------------------------------------------------

void CCurveSetPrimitive::AdjustEndsAll(const CCoord& point, int method)
{
    // Every member decides by its own fixed flags which end moves, if either.
    for (CCurvePrimitive& curve : Members())
        curve.AdjustEnd(point, method);
}

CPrimitive* CCurveSetPrimitive::Clone() const { return new CCurveSetPrimitive(*this); }

int CCurveSetPrimitive::GetType() const { return PRIM_CURVESET; }
