/*
 * Hatches an area whose boundary is either entered point by point or picked as a closed region.
 * Both commands collect a polygon in m_arrPoints and give it to HatchPolygon, which shows it,
 * opens the settings sheet and has the view add a line or pattern hatch. A picked region arrives
 * as separate pieces, which ChainPieces first joins end to end, reversing them where needed. After
 * a hatch or a cancelled sheet the command starts over.
 */
#include "HatchCommands.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dView.h"
#include "CSheet2DHatch.h"
#include "EntityArguments.h"
#include "EntityCrossings.h"
#include "2D/Geo2d.h"
#include "KitCore.h"
#include "2D/PointArguments.h"

#include <cmath>
#include <deque>

IMPLEMENT_DYNAMIC(CHatchCommand, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_Hatching1, CHatchCommand)
IMPLEMENT_DYNCREATE(CReg_Hatching2, CHatchCommand)

namespace {

constexpr int kFirstPointPrompt = 20604;
constexpr int kNextPointPrompt = 20608;
constexpr int kRegionPrompt = 51120;

bool SamePoint(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    // The tolerance lets end points match that were computed separately and differ in their last
    // digits.
    return std::fabs(a.GetX() - b.GetX()) <= 1e-6 && std::fabs(a.GetY() - b.GetY()) <= 1e-6;
}

}   // namespace

void CReg_Hatching1::Start()
{
    m_arrPoints.RemoveAll();
    AskFirstPoint();
}

void CReg_Hatching1::AskFirstPoint()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kFirstPointPrompt, &m_ptInput, m_nStep));
}

void CReg_Hatching1::AskMorePoints()
{
    PushArgument(new CArg_Points(m_pObj, this, m_nCommandId, kNextPointPrompt, &m_arrPoints, 1, m_ptInput, 0, 1));
}

void CReg_Hatching1::OnArgumentDone()
{
    DropArgument();
    // The first point goes into m_arrPoints before the argument for the further points is given
    // that array; the second answer completes the polygon.
    if (m_nStep++ == 0) {
        m_arrPoints.Add(m_ptInput);
        AskMorePoints();
        return;
    }
    HatchPolygon();
    Start();
}

// ---- what both share

// The boundary stays shown while the sheet is open and goes before the hatch is drawn.
void CHatchCommand::HatchPolygon()
{
    // Fewer than three points enclose no area, so the sheet is not even opened.
    if (m_arrPoints.GetSize() <= 2) return;
    std::vector<POINT> outline;
    for (int i = 0; i < m_arrPoints.GetSize(); ++i) outline.push_back(ToScreen(m_arrPoints[i]));
    outline.push_back(outline.front());
    ShowFigure(outline);
    HatchChoice choice;
    CSheet2DHatch sheet{UINT(m_nCommandId)};
    const int result = sheet.EditHatchSettings(choice);
    EraseFigure();
    if (result != 1) return;
    BeginWaitCursor();
    CDR2D_DisplayPointArray boundary;
    for (int i = 0; i < m_arrPoints.GetSize(); ++i) boundary.Add(m_arrPoints[i]);
    // The boundary passed on ends at its first point. Three separate corners become four points,
    // while a polygon that is already closed stays as it is.
    if (!SamePoint(boundary[boundary.GetSize() - 1], boundary[0])) boundary.Add(boundary[0]);
    if (CDr2dView* pView = View()) {
        if (choice.page == 1)
            pView->AddPatternHatch(UINT(m_nCommandId), boundary, choice.patternIndex, choice.patternSize);
        else
            pView->AddLineHatch(UINT(m_nCommandId), boundary, choice.spacing1, choice.spacing2, choice.angle,
                                choice.kind, choice.penType);
    }
    EndWaitCursor();
}

void CReg_Hatching1::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    // Stepping back discards the whole polygon, not just its last point.
    m_arrPoints.RemoveAll();
    AskFirstPoint();
}

// ---- hatch by region

CReg_Hatching2::~CReg_Hatching2()
{
    DeletePieces();
}

void CReg_Hatching2::Start()
{
    m_arrPoints.RemoveAll();
    // Start also runs after each hatch, so the pieces of the last round are freed before the list
    // is filled again.
    DeletePieces();
    m_nStep = 0;
    auto* pArgument = new CArg_Entityes(m_pObj, this, m_nCommandId, kRegionPrompt, &m_pieces, 1);
    pArgument->m_nSelectMethod = CArg_Entityes::kClosedRegion;
    PushArgument(pArgument);
}

void CReg_Hatching2::OnArgumentDone()
{
    DropArgument();
    // The points are copied into m_arrPoints, so the polygon does not depend on the pieces that
    // Start deletes.
    ChainPieces(m_pieces, m_arrPoints);
    HatchPolygon();
    Start();
}

// A piece's entity owns its primitive.
void CReg_Hatching2::DeletePieces()
{
    // GetNext moves the position on before the delete. The list then holds dangling pointers until
    // RemoveAll empties it.
    for (POSITION position = m_pieces.GetHeadPosition(); position;)
        if (auto* pPiece = dynamic_cast<CDR2D_DisplayPrim*>(m_pieces.GetNext(position)))
            delete pPiece->GetEntity();
    m_pieces.RemoveAll();
}

namespace {

using Chain = std::deque<CDR2D_DisplayPoint>;

// Where a piece joins the chain.
enum class Join { Append, AppendReversed, Prepend, PrependReversed, None };

// Chooses the end of the chain where a piece goes and whether it is turned round; meets tells if
// they share a point there. Neither chain nor piece may be empty, as their first and last points
// are read unchecked.
Join JoinOf(const Chain& chain, const CDR2D_DisplayPointArray& piece, bool& meets)
{
    const CDR2D_DisplayPoint& first = chain.front();
    const CDR2D_DisplayPoint& last = chain.back();
    const CDR2D_DisplayPoint& start = piece[0];
    const CDR2D_DisplayPoint& end = piece[piece.GetSize() - 1];
    meets = true;
    // Shared points are tried before distances, and the back of the chain before its front.
    if (SamePoint(last, start)) return Join::Append;
    if (SamePoint(last, end)) return Join::AppendReversed;
    if (SamePoint(first, start)) return Join::Prepend;
    if (SamePoint(first, end)) return Join::PrependReversed;
    meets = false;
    const double d1 = Geo2dDistanceDisplayPoints(last, start);
    const double d2 = Geo2dDistanceDisplayPoints(last, end);
    const double d3 = Geo2dDistanceDisplayPoints(first, start);
    const double d4 = Geo2dDistanceDisplayPoints(first, end);
    // Without a shared point the one smallest distance decides. Distances 2, 5, 7 and 9 append the
    // piece as it is; a tie for the smallest gives None, and ChainPieces then leaves the piece
    // out.
    if (d1 < d2 && d1 < d3 && d1 < d4) return Join::Append;
    if (d2 < d1 && d2 < d3 && d2 < d4) return Join::AppendReversed;
    if (d3 < d1 && d3 < d2 && d3 < d4) return Join::Prepend;
    if (d4 < d1 && d4 < d2 && d4 < d3) return Join::PrependReversed;
    return Join::None;
}

// The piece's outline points: a line its two ends, an arc its outline within 0.01; an ellipse or free curve,
// whose primitive keeps only the display's coarser points, its curves followed within 0.01.
CDR2D_DisplayPointArray OutlineOf(const CDR2D_DisplayPrim& piece)
{
    CDR2D_Entity* pEntity = piece.GetEntity();
    const int type = pEntity ? pEntity->GetType() : 0;
    if (type != DR2D_TYPE_ELLIPSE && type != DR2D_TYPE_CURVE) return *piece.GetPoints();
    CDR2D_DisplayPointArray points;
    for (const dbCurve& curve : Geo2dCurvesOfEntity(pEntity)) {
        int count = 0;
        double* pCoordinates = cvAdaptPolyline(&curve, 0.01, &count);
        Geo2dTakeKitError();
        // Each point takes three numbers, of which the first two are used. From the second curve
        // on, point 0 is skipped because it repeats the end of the curve before. A null result
        // adds nothing.
        for (int i = points.GetSize() ? 1 : 0; pCoordinates && i < count; ++i)
            points.Add(CDR2D_DisplayPoint(pCoordinates[3 * i], pCoordinates[3 * i + 1]));
        // The coordinates are allocated anew for each curve and must be released here.
        db_Free(pCoordinates);
    }
    return points;
}

}   // namespace

// A piece that meets the chain leaves out its shared point; one only nearest keeps all its points. Pieces put in
// front go one point at a time, so they end up reversed before the old first point.
void ChainPieces(const CObList& pieces, CDR2D_DisplayPointArray& polygon)
{
    Chain chain;
    for (POSITION position = pieces.GetHeadPosition(); position;) {
        const auto* pPiece = dynamic_cast<const CDR2D_DisplayPrim*>(pieces.GetNext(position));
        if (!pPiece) continue;
        const CDR2D_DisplayPointArray points = OutlineOf(*pPiece);
        const int n = points.GetSize();
        if (n == 0) continue;
        // The first piece with points sets the direction that later pieces are fitted to.
        if (chain.empty()) {
            for (int i = 0; i < n; ++i) chain.push_back(points[i]);
            continue;
        }
        bool meets = false;
        const Join join = JoinOf(chain, points, meets);
        const int skip = meets ? 1 : 0;
        switch (join) {
        case Join::Append:
            for (int i = skip; i < n; ++i) chain.push_back(points[i]);
            break;
        case Join::AppendReversed:
            // A piece of four points that meets the chain with its last one starts at index 2 and
            // runs down to 0.
            for (int i = n - 1 - skip; i >= 0; --i) chain.push_back(points[i]);
            break;
        case Join::Prepend:
            for (int i = skip; i < n; ++i) chain.push_front(points[i]);
            break;
        case Join::PrependReversed:
            // Taking the points backwards while pushing to the front keeps their order: chain R S
            // and piece P Q R give P Q R S.
            for (int i = n - 1 - skip; i >= 0; --i) chain.push_front(points[i]);
            break;
        case Join::None: break;
        }
    }
    // If no piece had points the polygon ends up empty, and HatchPolygon returns without doing
    // anything.
    polygon.RemoveAll();
    for (const CDR2D_DisplayPoint& point : chain) polygon.Add(point);
}
