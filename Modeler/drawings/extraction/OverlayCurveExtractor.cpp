/*
 * Turns kernel curves of the current body into overlay primitives appended to the caller's output.
 * The outline and section passes collect edges, silhouettes or section chains and send them
 * through AddProjected, which splits each curve, projects the pieces and hands them to AddCurve.
 * AddCurve picks the simplest primitive that fits: line, arc, and only then a polyline. Whatever
 * is made gets the offsets added and ends in Emit, which sets layer and pen and gives the
 * primitive to the output. The kit reports failures through a shared error word, so it is cleared
 * between steps to keep one bad curve from affecting the next.
 */
#include "drawings/OverlayCurveExtractor.h"

#include "Lib/C2DDataBase.h"
#include "Lib/C2DPolyline.h"
#include "Lib/C2DShapes.h"
#include "Collections.h"
#include "panels/DlgProgress.h"
#include "KitEdits.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Lib/PrimitivePolyline.h"
#include "ProjectedShape.h"

#include <algorithm>
#include <cmath>

COverlayCurveExtractor::COverlayCurveExtractor(CModelerView* pView) : CCurveExtractor(pView) {}

// The panel is a shared one that this class neither creates nor deletes.
CDlgProgress* COverlayCurveExtractor::Progress() const
{
    return g_pDlgProgress;
}

void COverlayCurveExtractor::RunOutline()
{
    const int body = rbBCurrent();
    if (body <= 0 || !BodyTakesPart(body)) return;
    double plane[9];
    PlaneArray(plane);
    const int edges = rbBEdgeNumber(body);
    // The kit numbers edges and loops from 1, so the last number is included.
    for (int edge = 1; edge <= edges; ++edge) {
        if (rbEStatus(body, edge) != 1) continue;
        dbCurve curve {};
        rbECurve(body, edge, &curve);
        if (curve.data) AddProjected(curve, plane, 0);
        cv_FreeCurve(&curve);
        // Cleared for each edge, so that a curve that fails costs only itself and the loop goes
        // on.
        ClearFailure();
    }
    const int loops = rbBLoopNumber(body);
    for (int loop = 1; loop <= loops; ++loop) {
        if (rbLStatus(body, loop) != 1 || rbLPCType(body, loop) != 0) continue;
        // The null box means that no silhouette is left out for its position.
        AddSilhouettes(body, loop, plane, nullptr);
    }
}

// The cut has to be a plane, since its data is read as the nine doubles of one. The result is 1 on
// every path, so a caller cannot tell from it whether anything was added; a failed intersection is
// told to the user by the message.
int COverlayCurveExtractor::ExtractSection(const dbSurface& cut)
{
    const int body = rbBCurrent();
    const auto* pPlane = static_cast<const double*>(cut.data);
    if (body <= 0 || !pPlane || !BodyTakesPart(body)) return 1;
    double plane[9];
    std::copy(pPlane, pPlane + 9, plane);
    dbPointList points {};
    CurveTable chains {};
    moIntBody(body, const_cast<dbSurface*>(&cut), &points, &chains, 0);
    if (ClearFailure()) {
        AfxMessageBox("断面の抽出に失敗しました。", MB_OK);
        return 1;
    }
    for (int g = 0; g < chains.count; ++g)
        for (int c = 0; c < chains.groups[g].count; ++c) AddProjected(chains.groups[g].curves[c], plane, 0);
    // The chains own their curves, so they are released only after the last one has been
    // projected.
    moFreeJPoint(&points);
    moFreeJCurve(&chains);
    return 1;
}

void COverlayCurveExtractor::AddProjected(const dbCurve& curve, const double plane[9], int nAttribute)
{
    CurveSeq segments {0, nullptr};
    if (!SplitCurve(curve, &segments)) return;
    CurveSeq projected {0, nullptr};
    cv_MallocCvseq(&projected, segments.count);
    for (int i = 0; i < segments.count && projected.curves; ++i) {
        dbCurve piece {};
        // The piece is freed in each round, so the sequence needs its own copy. A segment that
        // cannot be projected is passed over and the others are still added.
        if (cvProjPlane(&segments.curves[i], plane, &piece) && piece.data) cv_CopyCurve(&piece, &projected.curves[i]);
        cv_FreeCurve(&piece);
    }
    // A failure left from projecting must not be taken for one of the conversions in AddCurve.
    ClearFailure();
    for (int i = 0; i < projected.count; ++i)
        if (projected.curves[i].data) AddCurve(projected.curves[i], nAttribute);
    cv_FreeCvseq(&projected);
    cv_FreeCvseq(&segments);
}

void COverlayCurveExtractor::AddCurve(const dbCurve& curve, int nAttribute)
{
    if (!curve.data) return;
    // The bounds grow before the shape is known, so a curve too short to be drawn still counts in
    // them.
    ExtendBounds(curve);
    if (curve.kind == dbCurveLine) {
        const auto* line = static_cast<const dbCvLine*>(curve.data);
        MakeLine(line->start, line->end, nAttribute);
        return;
    }
    if (curve.kind == dbCurveArc) {
        MakeArc(*static_cast<const dbCvArc*>(curve.data), nAttribute);
        return;
    }
    // A spline may be a line or an arc in disguise. When the test says so but the conversion
    // yields nothing, control falls through to the polyline, so the curve is not lost.
    dbCurve plain {};
    if (cvIsLine(&curve) == 1) {
        plain.kind = dbCurveLine;
        if (cvConvert(&curve, &plain) == 1 && plain.data) {
            const auto* line = static_cast<const dbCvLine*>(plain.data);
            MakeLine(line->start, line->end, nAttribute);
            cv_FreeCurve(&plain);
            return;
        }
        cv_FreeCurve(&plain);
    } else if (cvIsArc(&curve) == 1) {
        plain.kind = dbCurveArc;
        if (cvConvert(&curve, &plain) == 1 && plain.data) {
            MakeArc(*static_cast<const dbCvArc*>(plain.data), nAttribute);
            cv_FreeCurve(&plain);
            return;
        }
        cv_FreeCurve(&plain);
    }
    // Only a word with bit 2 set is reset: 2 and 3 become 0, while 1 stays.
    if (dbErrCode & 2) dbErrCode = 0;
    MakePolyline(curve, nAttribute);
}

void COverlayCurveExtractor::MakeLine(const double start[3], const double end[3], int nAttribute)
{
    // Only x and y count, so a line along the viewing direction, with ends differing in z alone,
    // makes nothing.
    if (std::abs(start[0] - end[0]) <= dbEps && std::abs(start[1] - end[1]) <= dbEps) return;
    auto* pLine = new C2DLine;
    pLine->m_start = C2DPoint(start[0] + m_dOffsetX, start[1] + m_dOffsetY);
    pLine->m_end = C2DPoint(end[0] + m_dOffsetX, end[1] + m_dOffsetY);
    Emit(pLine, nAttribute);
}

void COverlayCurveExtractor::MakeArc(const dbCvArc& arc, int nAttribute)
{
    // An arc whose normal points down runs clockwise in the drawing. Swapping its ends describes
    // the same arc counter-clockwise: a quarter from (1, 0) to (0, -1) about -z becomes one from
    // (0, -1) to (1, 0).
    const bool down = arc.normal[2] < -dbEps;
    const double* from = down ? arc.end : arc.start;
    const double* to = down ? arc.start : arc.end;
    auto* pArc = new C2DArc;
    pArc->m_centre = C2DPoint(arc.centre[0] + m_dOffsetX, arc.centre[1] + m_dOffsetY);
    pArc->m_start = C2DPoint(from[0] + m_dOffsetX, from[1] + m_dOffsetY);
    pArc->m_end = C2DPoint(to[0] + m_dOffsetX, to[1] + m_dOffsetY);
    pArc->m_dRadius = arc.radius;
    Emit(pArc, nAttribute);
}

void COverlayCurveExtractor::MakePolyline(const dbCurve& curve, int nAttribute)
{
    // Only an ellipse or a free curve goes as a polyline: the overlay has no ellipse.
    if (MakePlainShape(ShapeOfProjectedCurve(curve), nAttribute)) return;
    // Goes in as the wanted division and comes back as the number of points, which is what the
    // loop below runs to. Without a division the last argument is -1 instead of 1.
    int count = m_nDivision;
    double* points = CPolyline::CurveToPoints(&curve, count, 0.0, m_nDivision > 0 ? 1 : -1);
    if (!points || count <= 0) {
        db_Free(points);
        return;
    }
    auto* pPolyline = new C2DPolyline;
    // The points come as one flat run of x, y, z; z is dropped.
    const auto* xyz = reinterpret_cast<const double(*)[3]>(points);
    for (int i = 0; i < count; ++i) pPolyline->m_points.Add(C2DPoint(xyz[i][0] + m_dOffsetX, xyz[i][1] + m_dOffsetY));
    db_Free(points);
    Emit(pPolyline, nAttribute);
}

// Takes over the primitive: it goes to the output or is deleted here, so callers must not touch it
// afterwards. The attribute becomes the pen style by its low byte, so 0 to 255 arrive unchanged.
void COverlayCurveExtractor::Emit(C2DPrimitive* pPrimitive, int nAttribute)
{
    pPrimitive->SetLayer(m_nLayer);
    pPrimitive->Attribute().m_penColor = 1;
    pPrimitive->SetPenWidth(1);
    pPrimitive->SetPenStyle(BYTE(nAttribute));
    if (!m_pOutput) {
        delete pPrimitive;
        return;
    }
    // With the mode set, a database takes the primitive through its own Add; a plain list fails
    // the cast and gets it at its tail like in mode 0.
    if (m_nOutputMode) {
        auto* pDataBase = dynamic_cast<C2DDataBase*>(m_pOutput);
        if (pDataBase) {
            pDataBase->Add(pPrimitive);
            return;
        }
    }
    m_pOutput->AddTail(pPrimitive);
}
