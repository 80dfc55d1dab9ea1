/*
 * Turns model edges, silhouettes and section curves into 2D drawing entities on a layer. Bodies
 * are walked shell by shell, each 3D curve is projected and split by AddProjected, and AddCurve
 * picks the simplest entity that fits: line, arc, ellipse, then free curve. The Make methods add
 * the drawing offset and pass the entity to Emit, which settles who owns it. Hidden-line curves
 * from the base class enter at AddCurve without a further projection.
 */
#include "DrawingCurveExtractor.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "panels/DlgProgress.h"
#include "2D/Dr2dHost.h"
#include "2D/Geo2d.h"
#include "KitEdits.h"
#include "KitModel.h"
#include "ProjectedShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A kit array freed when it goes.
struct KitList {
    int* items = nullptr;
    int count = 0;
    // Each list owns its array, so an instance must not be copied: both copies would free the same
    // items.
    ~KitList() { db_Free(items); }
};

}  // namespace

CDrawingCurveExtractor::CDrawingCurveExtractor(CModelerView* pView) : CCurveExtractor(pView) {}

// Defined here, where CDlgProgress is a complete type, because the owning pointer must be able to
// delete it.
CDrawingCurveExtractor::~CDrawingCurveExtractor() = default;

int CDrawingCurveExtractor::ExtractOutline(const tagViewPlane& plane)
{
    m_pProgress = std::make_unique<CDlgProgress>();
    // Without a window the extraction still runs, just with no progress and no way to cancel.
    if (!m_pProgress->Show()) m_pProgress.reset();
    const int result = CCurveExtractor::ExtractOutline(plane);
    // Merging waits until all curves are in, and covers the whole list, including entities that
    // were there before this call.
    if (m_pOutput) MergeDuplicateEntities(*m_pOutput);
    if (m_pProgress) m_pProgress->Close();
    m_pProgress.reset();
    return result;
}

std::vector<int> CDrawingCurveExtractor::Bodies() const
{
    std::vector<int> bodies;
    // A processing sheet draws the part's copy, the current body, alone.
    if (g_cDr2dObj.m_bPartsDrawing) {
        // Only the status is tested here, not the visibility that BodyTakesPart also asks for.
        const int current = rbBCurrent();
        if (current > 0 && rbBInStatus(current) == 1) bodies.push_back(current);
        ClearFailure();
        return bodies;
    }
    const int count = rbMBodyNumber(rbMCurrent());
    // Body numbers start at 1 and run up to the count; numbers whose status is not 1 are passed
    // over.
    for (int body = 1; body <= count; ++body)
        if (BodyTakesPart(body)) bodies.push_back(body);
    ClearFailure();
    return bodies;
}

void CDrawingCurveExtractor::RunOutline()
{
    for (int body : Bodies()) {
        // The body's box goes along to the silhouette step, which uses it to drop pieces reaching
        // outside the body.
        double box[6] = {0, 0, 0, 0, 0, 0};
        raBBoundBox(body, box);
        ClearFailure();
        KitList shells;
        shells.items = rbBShell(body, &shells.count);
        for (int i = 0; i < shells.count; ++i)
            if (ShellTakesPart(body, shells.items[i], 0)) OutlineOfShell(body, shells.items[i], box);
    }
}

// Edges come first, then the silhouettes of loops with status 1 and type 0. An edge that is also a
// silhouette can thus appear twice until the merge in ExtractOutline.
void CDrawingCurveExtractor::OutlineOfShell(int body, int shell, const double box[6])
{
    double plane[9];
    PlaneArray(plane);
    KitList edges;
    edges.items = rbShEdge(body, shell, &edges.count);
    for (int i = 0; i < edges.count; ++i) {
        if (rbEStatus(body, edges.items[i]) != 1) continue;
        // Starts empty so that a failed fetch is recognised by its null data.
        dbCurve curve {};
        rbECurve(body, edges.items[i], &curve);
        if (curve.data) AddProjected(curve, plane, 0);
        cv_FreeCurve(&curve);
        ClearFailure();
    }
    KitList loops;
    loops.items = rbShLoop(body, shell, &loops.count);
    for (int i = 0; i < loops.count; ++i) {
        const int loop = loops.items[i];
        if (rbLStatus(body, loop) != 1 || rbLPCType(body, loop) != 0) continue;
        AddSilhouettes(body, loop, plane, box);
    }
}

// Cuts each face with the plane and draws the resulting curves. A surface without data yields
// nothing, yet still returns 1.
int CDrawingCurveExtractor::ExtractSection(const dbSurface& cut)
{
    const auto* pPlane = static_cast<const double*>(cut.data);
    if (!pPlane) return 1;
    double plane[9];
    // The surface data is read as nine doubles in the same order that PlaneArray writes.
    std::copy(pPlane, pPlane + 9, plane);
    for (int body : Bodies()) {
        KitList shells;
        shells.items = rbBShell(body, &shells.count);
        for (int i = 0; i < shells.count; ++i) {
            // Unlike the outline, a section leaves out shells that have no element in the display
            // list.
            if (!ShellTakesPart(body, shells.items[i], 1)) continue;
            KitList loops;
            loops.items = rbShLoop(body, shells.items[i], &loops.count);
            for (int l = 0; l < loops.count; ++l) {
                dbPointList points {};
                CurveTable chains {};
                moIntFace(body, loops.items[l], const_cast<dbSurface*>(&cut), &points, &chains, 0);
                if (!ClearFailure())
                    for (int g = 0; g < chains.count; ++g)
                        for (int c = 0; c < chains.groups[g].count; ++c)
                            AddProjected(chains.groups[g].curves[c], plane, 0);
                // The intersection points are freed undrawn; only the curve chains become
                // entities, and they are projected before being freed.
                moFreeJPoint(&points);
                moFreeJCurve(&chains);
            }
        }
    }
    return 1;
}

// One curve may become several pieces. AddCurve copies what it needs into entities, so the pieces
// are freed right after.
void CDrawingCurveExtractor::AddProjected(const dbCurve& curve, const double plane[9], int nAttribute)
{
    CurveSeq pieces {0, nullptr};
    Geo2dProjectCurveSegments(&curve, plane, &pieces);
    for (int i = 0; i < pieces.count; ++i)
        if (pieces.curves[i].data) AddCurve(pieces.curves[i], nAttribute);
    Geo2dFreeCurveSeq(&pieces);
    ClearFailure();
}

void CDrawingCurveExtractor::AddCurve(const dbCurve& curve, int nAttribute)
{
    if (!curve.data) return;
    // Taken before the offset is added, so the bounds are in projected coordinates, not in sheet
    // positions.
    ExtendBounds(curve);
    // On success the caller must free the result; on failure it is already freed and the error
    // code cleared, so the next attempt starts fresh.
    auto converted = [&curve](int kind, dbCurve& out) {
        out = dbCurve {};
        out.kind = kind;
        if (cvConvert(&curve, &out) == 1 && out.data) return true;
        cv_FreeCurve(&out);
        if (dbErrCode & 2) dbErrCode = 0;
        return false;
    };
    switch (curve.kind) {
    case dbCurveLine: {
        const auto* line = static_cast<const dbCvLine*>(curve.data);
        MakeLine(line->start, line->end, nAttribute);
        return;
    }
    case dbCurveArc:
        MakeArc(*static_cast<const dbCvArc*>(curve.data), nAttribute);
        return;
    case dbCurveComposite: {
        // A composite is tried as one arc first, so that an arc stored in pieces becomes a single
        // entity. Otherwise its segments are drawn one by one.
        if (cvIsArc(&curve) == 1) {
            dbCurve arc;
            if (converted(dbCurveArc, arc)) {
                MakeArc(*static_cast<const dbCvArc*>(arc.data), nAttribute);
                cv_FreeCurve(&arc);
            } else {
                MakeFreeCurve(curve, nAttribute);
            }
            return;
        }
        if (dbErrCode & 2) dbErrCode = 0;
        const auto* seq = static_cast<const CurveSeq*>(curve.data);
        for (int i = 0; i < seq->count; ++i) {
            const dbCurve& segment = seq->curves[i];
            if (!segment.data) continue;
            if (segment.kind == dbCurveLine) {
                const auto* line = static_cast<const dbCvLine*>(segment.data);
                MakeLine(line->start, line->end, nAttribute);
            } else if (segment.kind == dbCurveArc) {
                MakeArc(*static_cast<const dbCvArc*>(segment.data), nAttribute);
            } else {
                MakeFreeCurve(segment, nAttribute);
            }
        }
        return;
    }
    default:
        break;
    }
    dbCurve plain;
    // Other kinds may still be straight or circular. The line test comes first, and a failed
    // conversion falls through to the arc test and finally to the free curve.
    if (cvIsLine(&curve) == 1 && converted(dbCurveLine, plain)) {
        const auto* line = static_cast<const dbCvLine*>(plain.data);
        MakeLine(line->start, line->end, nAttribute);
        cv_FreeCurve(&plain);
        return;
    }
    if (dbErrCode & 2) dbErrCode = 0;
    if (cvIsArc(&curve) == 1 && converted(dbCurveArc, plain)) {
        MakeArc(*static_cast<const dbCvArc*>(plain.data), nAttribute);
        cv_FreeCurve(&plain);
        return;
    }
    if (dbErrCode & 2) dbErrCode = 0;
    MakeFreeCurve(curve, nAttribute);
}

void CDrawingCurveExtractor::MakeLine(const double start[3], const double end[3], int nAttribute)
{
    // A segment whose ends agree within dbEps on all three axes is dropped.
    if (std::abs(start[0] - end[0]) <= dbEps && std::abs(start[1] - end[1]) <= dbEps &&
        std::abs(start[2] - end[2]) <= dbEps)
        return;
    const Geo2dPoint p {start[0] + m_dOffsetX, start[1] + m_dOffsetY, 0}, q {end[0] + m_dOffsetX, end[1] + m_dOffsetY, 0};
    auto* pLine = new CDR2D_Line(m_pLayer);
    pLine->Set(&p, &q, nAttribute, Dr2dHost::Current().GetCurrentPenWidth());
    Emit(pLine);
}

void CDrawingCurveExtractor::MakeArc(const dbCvArc& arc, int nAttribute)
{
    // A normal pointing to -z means the arc runs clockwise in the drawing, so its ends are swapped
    // to run anticlockwise. A clockwise quarter from (0, 1) to (1, 0) about the origin becomes one
    // from (1, 0) to (0, 1) and covers the same points.
    const bool down = arc.normal[2] < -dbEps;
    const double* from = down ? arc.end : arc.start;
    const double* to = down ? arc.start : arc.end;
    const Geo2dPoint centre {arc.centre[0] + m_dOffsetX, arc.centre[1] + m_dOffsetY, 0};
    const Geo2dPoint start {from[0] + m_dOffsetX, from[1] + m_dOffsetY, 0}, end {to[0] + m_dOffsetX, to[1] + m_dOffsetY, 0};
    auto* pArc = new CDR2D_Arc(m_pLayer);
    pArc->Set(&centre, &start, &end, nAttribute, Dr2dHost::Current().GetCurrentPenWidth());
    Emit(pArc);
}

// The shape is examined once more, so a spline that is really a line, arc or ellipse does not end
// up as a free curve.
void CDrawingCurveExtractor::MakeFreeCurve(const dbCurve& curve, int nAttribute)
{
    const ProjectedShape shape = ShapeOfProjectedCurve(curve);
    if (MakePlainShape(shape, nAttribute)) return;
    if (shape.kind == ProjectedShape::ellipse) {
        MakeEllipse(shape, nAttribute);
        return;
    }
    auto* pCurve = new CDR2D_Curve(m_pLayer);
    if (!pCurve->Set(&curve, nAttribute, Dr2dHost::Current().GetCurrentPenWidth())) {
        delete pCurve;
        ClearFailure();
        return;
    }
    const Geo2dVector offset {m_dOffsetX, m_dOffsetY, 0};
    // Set takes the curve without the offset, so the finished entity is moved instead.
    pCurve->Move(&offset);
    Emit(pCurve);
}

void CDrawingCurveExtractor::MakeEllipse(const ProjectedShape& shape, int nAttribute)
{
    const Geo2dPoint centre {shape.centre[0] + m_dOffsetX, shape.centre[1] + m_dOffsetY, 0};
    auto* pEllipse = new CDR2D_Ellipse(m_pLayer);
    // The first argument is 0 for a whole ellipse and 1 for a part between the two angles.
    if (!pEllipse->Set(shape.whole ? 0 : 1, &centre, shape.rotation, shape.axisX, shape.axisY, shape.startAngle,
                       shape.endAngle, nAttribute, Dr2dHost::Current().GetCurrentPenWidth())) {
        delete pEllipse;
        return;
    }
    Emit(pEllipse);
}

// Takes over the entity, which callers must not touch afterwards. CObList does not delete its
// elements, so the list's owner has to. Without a list the entity is deleted at once, though
// AddCurve has still counted its bounds.
void CDrawingCurveExtractor::Emit(CDR2D_Entity* pEntity)
{
    if (m_pOutput)
        m_pOutput->AddTail(pEntity);
    else
        delete pEntity;
}
