/*
 * Runs the angular dimension command as a chain of steps kept in m_nStep: 0 first line, 1 second
 * line, 2 arc position, 3 text dialog, 4 text position. An Ask method starts a step, usually by
 * pushing an argument that writes its result into a member, and OnArgumentDone takes that result
 * and starts the next step. The angles and the vertex are worked out when the second line is
 * accepted, and the rubber band, the text and the finished dimension all build on them. The band
 * is erased before the values that shape it change.
 */
#include "AngularDimension.h"

#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "CDlg2DDimText.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/DimensionValueText.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

enum Prompt { kLinePosition = 51022, kTextPosition = 51024,
              kDialog = 20843 };

// atan2 gives -π to π, so negative results are raised by a turn: straight down comes out as 270°,
// not -90°. A value within 1e-6 of a full turn becomes 0, so one direction does not appear at both
// ends of the range.
double DirectionOf(const Geo2dPoint& from, const Geo2dPoint& to)
{
    double angle = std::atan2(to.y - from.y, to.x - from.x);
    if (angle < 0) angle += 2 * kPi;
    return std::fabs(angle - 2 * kPi) < 1e-6 ? 0.0 : angle;
}

Geo2dPoint Polar(const Geo2dPoint& centre, double angle, double distance)
{
    return {centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle), 0.0};
}

}  // namespace

double OrientTowardPick(const Geo2dPoint& vertex, const Geo2dPoint& pick, Geo2dPoint* pStart, Geo2dPoint* pEnd)
{
    double a = DirectionOf(vertex, pick);
    double line = DirectionOf(*pStart, *pEnd);
    if (a - line > 1e-6) a -= 2 * kPi;
    if (std::fabs(line - a) > kPi / 2) {
        // The end points are swapped together with the half turn, so that pEnd stays the end the
        // returned direction points to. A line at 0° picked at 180° returns π; one at 270° picked
        // at 90° returns 450°, which AngleBetweenSides brings back into range.
        line += kPi;
        std::swap(*pStart, *pEnd);
    }
    return line;
}

// From 350° to 10° the difference is -340°, and one added turn gives 20°. Equal directions give a
// full turn, not 0. Two passes each way are enough for directions below three half turns, and the
// fixed count also ends the loops for NaN.
double AngleBetweenSides(double first, double second)
{
    double d = second - first;
    for (int i = 0; i < 2; ++i)
        if (!(d >= 1e-6)) d += 2 * kPi;
    for (int i = 0; i < 2; ++i)
        if (d > 2 * kPi) d -= 2 * kPi;
    return d;
}

IMPLEMENT_DYNCREATE(CReg_DimAng, CRegTwoLineDimCommand)

void CReg_DimAng::Start()
{
    StartOver();
}

void CReg_DimAng::AskLinePosition()
{
    m_nStep = 2;
    // Erased while the radius and flags still describe the band on the screen; the reset to zero
    // follows.
    EraseBand();
    m_dRadius = 0.0;
    m_bFirstExtShown = m_bSecondExtShown = 0;
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLinePosition, &m_ptLine, 2));
}

// The arc through the cursor's distance from the vertex, counter-clockwise from the first side to the second,
// with an extension line from a line's end where the arc passes beyond the line.
std::vector<POINT> CReg_DimAng::BandOutline() const
{
    std::vector<POINT> outline;
    const CDR2D_DisplayList* pList = ActiveList();
    if (!pList) return outline;
    auto screen = [pList](const Geo2dPoint& p) { return pList->WorldToScreen(CDR2D_DisplayPoint(p.x, p.y)); };
    // Until the cursor has moved there is no radius, and the band is a single point at the vertex.
    if (m_dRadius <= 0) return {screen(m_vertex), screen(m_vertex)};
    // The outline is one polyline, so putting the line's end before the arc's first point draws
    // the extension line between them. The second end after the loop does the same at the other
    // side.
    if (m_bFirstExtShown) outline.push_back(screen(m_firstEnd));
    const double sweep = AngleBetweenSides(m_dFirstAngle, m_dSecondAngle);
    // About one chord for every 5° and never fewer than two: a sweep of 92° gives 18 + 1 = 19
    // chords and so 20 points.
    const int pieces = std::max(2, int(sweep / (kPi / 36)) + 1);
    for (int i = 0; i <= pieces; ++i) outline.push_back(screen(Polar(m_vertex, m_dFirstAngle + sweep * i / pieces, m_dRadius)));
    if (m_bSecondExtShown) outline.push_back(screen(m_secondEnd));
    return outline;
}

void CReg_DimAng::PlaceBand(const Geo2dPoint& cursor)
{
    m_dRadius = std::hypot(cursor.x - m_vertex.x, cursor.y - m_vertex.y);
    // An extension is needed where the arc meets the side outside the picked segment. For a
    // segment running from 10 to 50 away from the vertex, a radius of 30 needs none and a radius
    // of 70 does.
    m_bFirstExtShown = Geo2dOnSegment(Polar(m_vertex, m_dFirstAngle, m_dRadius), m_firstStart, m_firstEnd) ? 0 : 1;
    m_bSecondExtShown = Geo2dOnSegment(Polar(m_vertex, m_dSecondAngle, m_dRadius), m_secondStart, m_secondEnd) ? 0 : 1;
}

void CReg_DimAng::AskDimensionText()
{
    m_nStep = 3;
    CDr2dObj::ShowPrompt(kDialog);
    const double degrees = AngleBetweenSides(m_dFirstAngle, m_dSecondAngle) * 57.29577951308232;
    const tagDimAttr& settings = g_cDr2dObj.GetDimensionSettings();
    // The dialog opens with the measured angle as its text; what it returns replaces this, and the
    // marks taken from the settings too.
    m_strText = DimensionValueText(degrees, settings) + "°";
    m_nTextPlace = 0;
    m_nTextHorizontal = 0;
    m_nStartMarkType = settings.StartMarkType;
    m_nEndMarkType = settings.EndMarkType;
    m_nStartPickLine = settings.StartPickLine;
    m_nEndPickLine = settings.EndPickLine;
    m_nMarkSide = 0;
    CDlg2DDimAngleText dialog(m_pObj ? m_pObj->m_pActiveView : nullptr);
    if (dialog.DoModalWith(UINT(m_nCommandId), 3, m_strText, 0, 0, m_nTextPlace, m_nTextHorizontal, m_nStartMarkType,
                           m_nEndMarkType, m_nStartPickLine, m_nEndPickLine, m_nMarkSide) != IDOK) {
        // Leaving the dialog without OK goes back one step, to the arc position, with both lines
        // kept.
        EraseBand();
        AskLinePosition();
        return;
    }
    m_strText = dialog.m_strText;
    m_nTextPlace = dialog.m_nTextPlace;
    m_nTextHorizontal = dialog.m_bTextHorizontal;
    m_nStartMarkType = dialog.m_nStartMarkType;
    m_nEndMarkType = dialog.m_nEndMarkType;
    m_nStartPickLine = dialog.m_nStartPickLine;
    m_nEndPickLine = dialog.m_nEndPickLine;
    m_nMarkSide = dialog.m_nMarkSide;
    // This step pushed no argument that could report its end, so it calls the handler itself;
    // m_nStep is still 3, which leads on to AskTextPosition.
    OnArgumentDone();
}

void CReg_DimAng::AskTextPosition()
{
    m_nStep = 4;
    // Place 0 needs no picked point, so the dimension is made at once and the text point is set to
    // a fixed value instead of one left from an earlier run.
    if (m_nTextPlace == 0) {
        m_ptText = CDR2D_DisplayPoint(0, 0);
        CreateDimension();
        return;
    }
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPosition, &m_ptText, 4));
}

// Works from the copied points, so the lines can be released before the dimension is added. The
// layer is restored even when there is no document, and the closing Start makes the command ready
// for the next dimension.
void CReg_DimAng::CreateDimension()
{
    BeginWaitCursor();
    EraseBand();
    ReleasePrim(m_pFirstLine);
    ReleasePrim(m_pSecondLine);
    if (CDr2dDoc* pDoc = ActiveDocument()) {
        pDoc->BeginOperation(UINT(m_nCommandId));
        CDR2D_Dimension* pMade = pDoc->AddAngleDimension(
            m_vertex, m_firstEnd, m_secondEnd, m_ptLine, m_ptText, m_strText, m_nTextPlace, m_nTextHorizontal,
            m_nStartMarkType, m_nEndMarkType, m_nStartPickLine, m_nEndPickLine, m_nMarkSide);
        pDoc->EndOperation();
        if (CDr2dView* pView = ActiveView(); pMade && pView) pView->ShowAddedEntity(pMade);
    }
    m_nStep = 0;
    RestoreLayer();
    EndWaitCursor();
    Start();
}

void CReg_DimAng::OnArgumentDone()
{
    // The picked point has to be copied out before DropArgument gives up the argument that holds
    // it. It stays at zero when the argument is of another type.
    Geo2dPoint pick{};
    if (const auto* pArgument = dynamic_cast<const CComArgment*>(m_pArgument))
        Geo2dFromDisplayPoint(pick, pArgument->m_ptPicked);
    DropArgument();
    CDR2D_DisplayPrim* pPicked =
        m_selection.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(m_selection.GetHead());
    m_selection.RemoveAll();
    switch (m_nStep) {
    case 0: {
        Geo2dPoint start{}, end{};
        if (pPicked) {
            pPicked->GetEntity()->GetStartPoint(&start);
            pPicked->GetEntity()->GetEndPoint(&end);
        }
        // A line without length gives no direction: asked again.
        if (!pPicked || std::hypot(end.x - start.x, end.y - start.y) < 1e-6) {
            if (pPicked) pPicked->SetState(0);
            Start();
            return;
        }
        m_firstPick = pick;
        m_pFirstLine = pPicked;
        TakeLayerOf(pPicked->GetEntity());
        AskSecondLine();
        return;
    }
    case 1: {
        // The same line picked twice has no single crossing, so the second line is asked for again
        // and the first is kept.
        if (!pPicked || pPicked == m_pFirstLine) {
            AskSecondLine();
            return;
        }
        m_pSecondLine = pPicked;
        m_secondPick = pick;
        m_pFirstLine->GetEntity()->GetStartPoint(&m_firstStart);
        m_pFirstLine->GetEntity()->GetEndPoint(&m_firstEnd);
        pPicked->GetEntity()->GetStartPoint(&m_secondStart);
        pPicked->GetEntity()->GetEndPoint(&m_secondEnd);
        const bool lengthless = std::hypot(m_secondEnd.x - m_secondStart.x, m_secondEnd.y - m_secondStart.y) < 1e-6;
        // Without a crossing there is no vertex to measure about, as with parallel lines. Only the
        // second line is released, and the user picks another.
        if (lengthless || !Geo2dIntersectLines(m_firstStart, m_firstEnd, m_secondStart, m_secondEnd, &m_vertex)) {
            ReleasePrim(m_pSecondLine);
            AskSecondLine();
            return;
        }
        // Needs the vertex from the intersection above. It may swap the stored ends, so from here
        // on m_firstEnd and m_secondEnd lie on the picked sides.
        m_dFirstAngle = OrientTowardPick(m_vertex, m_firstPick, &m_firstStart, &m_firstEnd);
        m_dSecondAngle = OrientTowardPick(m_vertex, m_secondPick, &m_secondStart, &m_secondEnd);
        AskLinePosition();
        return;
    }
    case 2: {
        Geo2dPoint line{};
        Geo2dFromDisplayPoint(line, m_ptLine);
        // A point on the vertex would give an arc without radius, so the position is asked for
        // again.
        if (std::hypot(line.x - m_vertex.x, line.y - m_vertex.y) < 1e-6)
            AskLinePosition();
        else
            AskDimensionText();
        return;
    }
    case 3: AskTextPosition(); return;
    default: CreateDimension(); return;
    }
}

// Undoes one step: from the text position back to the dialog, from the arc position back to the
// second line with the first kept. At step 0 there is nothing to undo.
void CReg_DimAng::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    switch (m_nStep) {
    case 4: AskDimensionText(); break;
    case 2:
        EraseBand();
        ReleasePrim(m_pSecondLine);
        AskSecondLine();
        break;
    default:
        ReleasePrim(m_pFirstLine);
        AskFirstLine();
        break;
    }
}

void CReg_DimAng::OnMouseMove(UINT, int x, int y)
{
    CDR2D_DisplayList* pList = ActiveList();
    if (!BandFollows() || !pList) return;
    CDR2D_DisplayPoint at;
    pList->ScreenToWorld(x, y, &at);
    Geo2dPoint cursor{};
    Geo2dFromDisplayPoint(cursor, at);
    // The order matters: erase with the old radius, compute the new one, then draw. Placing first
    // would lose the values the drawn band was made from.
    EraseBand();
    PlaceBand(cursor);
    XorBand();
}

// Redraws the band from the stored radius and flags, without a new cursor position.
void CReg_DimAng::ShowRubberBand()
{
    if (!BandFollows()) return;
    EraseBand();
    XorBand();
}
