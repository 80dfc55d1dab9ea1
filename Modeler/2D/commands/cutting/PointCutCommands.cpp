/*
 * Trimming and cut share one course: pick an entity, then give one or two points on it while a
 * preview follows the cursor. ReadEntity stores the ends, centre and angle range, EntityTaken
 * chooses the first question, and PointGiven turns each answer into m_a or m_b, which go to the
 * operation on the view. Lines are handled by points, arcs and ellipses by directions from the
 * centre. The preview is drawn and erased with the same Xor call, so each figure must be erased
 * with the pixels it was drawn with.
 */
#include "PointCutCommands.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Feedback.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CornerCut.h"
#include "2D/Geo2d.h"
#include "KitCurves.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kPointCutMask = 262;   // line, arc or circle, ellipse
// 32 steps give up to 33 points for each curve part, both ends included.
constexpr int kOutlineSteps = 32;

CDR2D_DisplayPoint ToDisplay(const Geo2dPoint& p)
{
    return CDR2D_DisplayPoint(p.x, p.y);
}

}  // namespace

// ---- what trimming and cut share

CRegPointCutCommand::~CRegPointCutCommand()
{
    ErasePreview();
}

void CRegPointCutCommand::Start()
{
    // The preview is erased before anything else is reset, so no figure of the last run stays on
    // the screen.
    ErasePreview();
    m_pCopy1.reset();
    m_pCopy2.reset();
    m_picked.RemoveAll();
    m_pFirst = nullptr;
    AskEntity(0, 51047, kPointCutMask);
}

void CRegPointCutCommand::EndCommand()
{
    ErasePreview();
    CRegPickCommand::EndCommand();
}

void CRegPointCutCommand::OnArgumentDone()
{
    if (!m_pArgument) return;
    if (m_nStep == 0) {
        // Without a usable entity the command starts over with the first question.
        if (!ReadEntity()) {
            Start();
            return;
        }
        EntityTaken();
        return;
    }
    DropArgument();
    PointGiven();
}

void CRegPointCutCommand::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    ErasePreview();
    // Going back from the second point leads to the first one only if that was asked for.
    // Otherwise the entity is given up and the command starts again.
    if (m_nStep == 2 && AskedFirstPoint()) {
        AskFirstPoint();
        return;
    }
    DrawNormal(m_pFirst);
    Start();
}

CDR2D_Entity* CRegPointCutCommand::Entity() const
{
    return m_pFirst ? m_pFirst->GetEntity() : nullptr;
}

bool CRegPointCutCommand::ReadEntity()
{
    TakeArgumentView();
    m_ptPick = ArgumentPick();
    DropArgument();
    m_pFirst = TakePicked();
    CDR2D_Entity* pEntity = Entity();
    if (!pEntity) return false;
    m_nType = pEntity->GetType();
    m_bClosed = 0;
    pEntity->GetStartPoint(&m_start);
    pEntity->GetEndPoint(&m_end);
    // m_a and m_b begin as the entity's own ends, so an end that is not moved later reaches the
    // operation unchanged.
    m_a = m_start;
    m_b = m_end;
    if (m_nType == DR2D_TYPE_ARC) {
        static_cast<CDR2D_Arc*>(pEntity)->GetCenter(&m_centre);
        m_dStartAngle = Geo2dAngleOfLine(&m_centre, &m_a);
        m_dEndAngle = Geo2dAngleOfLine(&m_centre, &m_b);
        // Angles are kept so that the end is larger than the start. An arc from 350 to 10 degrees
        // is stored as 350 to 370; equal angles mean a full circle and are stored as a span of one
        // full turn.
        if (std::fabs(m_dEndAngle - m_dStartAngle) < 1e-6) {
            m_bClosed = 1;
            m_dEndAngle = m_dStartAngle + kTwoPi;
        } else if (m_dEndAngle < m_dStartAngle) {
            m_dEndAngle += kTwoPi;
        }
    } else if (m_nType == DR2D_TYPE_ELLIPSE) {
        auto* pEllipse = static_cast<CDR2D_Ellipse*>(pEntity);
        pEllipse->GetCenter(&m_centre);
        m_dStartAngle = pEllipse->GetStartAngle() + pEllipse->GetRotation();
        m_dEndAngle = pEllipse->GetEndAngle() + pEllipse->GetRotation();
        // An ellipse counts as closed if it is no arc, if its angles coincide or if they lie a
        // full turn apart. In each case the end is then a full turn past the start.
        if (!pEllipse->IsArc() || std::fabs(m_dEndAngle - m_dStartAngle) < 1e-6 ||
            std::fabs(m_dEndAngle - m_dStartAngle - kTwoPi) < 1e-6) {
            m_bClosed = 1;
            if (std::fabs(m_dEndAngle - m_dStartAngle - kTwoPi) >= 1e-6) m_dEndAngle = m_dStartAngle + kTwoPi;
        } else if (m_dEndAngle < m_dStartAngle) {
            m_dEndAngle += kTwoPi;
        }
    }
    return true;
}

void CRegPointCutCommand::AskFirstPoint()
{
    m_nStep = 1;
    // A line needs a point, while for an arc or ellipse a direction seen from the centre is
    // enough.
    if (IsLine())
        PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, FirstPrompt(), &m_ptFirst, 1));
    else
        PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, FirstPrompt(), &m_dFirstAngle, ToDisplay(m_centre), 1));
}

void CRegPointCutCommand::AskSecondPoint()
{
    m_nStep = 2;
    if (IsLine())
        PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, SecondPrompt(), &m_ptSecond, 2));
    else
        PushArgument(
            new CArg_Angle(m_pObj, this, m_nCommandId, SecondPrompt(), &m_dSecondAngle, ToDisplay(m_centre), 2));
}

Geo2dPoint CRegPointCutCommand::OntoLine(const CDR2D_DisplayPoint& point) const
{
    Geo2dPoint onto {point.GetX(), point.GetY(), 0.0};
    CDR2D_Entity* pEntity = Entity();
    // Without a curve, or when the projection does not return 1, the given point is used as it is,
    // so the caller gets a point in every case.
    if (!pEntity || !pEntity->GetCurve()) return onto;
    const double p[3] = {point.GetX(), point.GetY(), 0.0};
    double out[3] = {p[0], p[1], 0.0};
    if (fcPOntoCurve(pEntity->GetCurve(), p, out) == 1) onto = {out[0], out[1], 0.0};
    Geo2dTakeKitError();
    return onto;
}

double CRegPointCutCommand::DirectionOf(const CDR2D_DisplayPoint& point) const
{
    Geo2dPoint p {point.GetX(), point.GetY(), 0.0};
    return Geo2dAngleOfLine(&m_centre, &p);
}

std::unique_ptr<CDR2D_Entity> CRegPointCutCommand::CopyTo(const CDR2D_Entity& from, int bStart, double angle) const
{
    // The change is made on a clone, so the entity in the drawing stays untouched while the
    // preview moves. A failed clone gives null, which the callers test.
    std::unique_ptr<CDR2D_Entity> pCopy(from.Clone());
    if (!pCopy) return nullptr;
    if (m_nType == DR2D_TYPE_ELLIPSE) {
        auto* pEllipse = static_cast<CDR2D_Ellipse*>(pCopy.get());
        if (bStart)
            pEllipse->SetStartAngle(angle);
        else
            pEllipse->SetEndAngle(angle);
        return pCopy;
    }
    Geo2dPoint point;
    // Whatever is not an ellipse is treated as an arc here, so lines must not be passed in. With
    // centre (0, 0), radius 5 and a quarter turn the moved end is (0, 5).
    Geo2dPolarPoint(m_centre, angle, static_cast<const CDR2D_Arc&>(from).GetRadius(), &point);
    if (bStart)
        pCopy->SetStartPoint(&point, 0);
    else
        pCopy->SetEndPoint(&point, 0);
    return pCopy;
}

std::vector<CDR2D_DisplayPoint> CRegPointCutCommand::OutlineOf(CDR2D_Entity& entity)
{
    std::vector<CDR2D_DisplayPoint> outline;
    Geo2dPoint s, e;
    entity.GetStartPoint(&s);
    entity.GetEndPoint(&e);
    // Ends that coincide give an empty outline, and DrawPreview leaves out figures with fewer than
    // two points.
    if (Geo2dSamePoint(&s, &e)) return outline;
    std::vector<const dbCurve*> parts;
    // An ellipse can consist of several curve pieces; their points are joined in piece order into
    // one outline.
    if (entity.GetType() == DR2D_TYPE_ELLIPSE) {
        auto& ellipse = static_cast<CDR2D_Ellipse&>(entity);
        for (int i = 0; i < ellipse.GetPieceCount(); ++i) parts.push_back(ellipse.GetPartAt(i));
    } else if (entity.GetCurve()) {
        parts.push_back(entity.GetCurve());
    }
    for (const dbCurve* pPart : parts)
        for (int i = 0; i <= kOutlineSteps; ++i) {
            Geo2dPoint p;
            if (Geo2dCurvePosition(pPart, double(i) / kOutlineSteps, &p)) outline.push_back(ToDisplay(p));
        }
    return outline;
}

void CRegPointCutCommand::ErasePreview()
{
    // Drawing the same pixels a second time removes them. That is why the pixels themselves and
    // their display list are kept, and not the drawing points, which would land elsewhere after a
    // zoom.
    if (m_pShownList)
        for (const std::vector<POINT>& figure : m_shown) m_pShownList->GetFeedback().Xor(figure, g_cDr2dObj.m_display.rubber1);
    m_shown.clear();
    m_pShownList = nullptr;
}

void CRegPointCutCommand::DrawPreview()
{
    // The old figures go first, even when there is nothing new to draw, so a preview never stays
    // behind at step 0.
    ErasePreview();
    CDr2dView* pView = WorkView();
    if (!pView || m_nStep < 1) return;
    CDR2D_DisplayList& list = pView->GetDisplayList();
    for (const std::vector<CDR2D_DisplayPoint>& figure : Preview(m_ptCursor)) {
        if (figure.size() < 2) continue;
        std::vector<POINT> pixels;
        for (const CDR2D_DisplayPoint& point : figure) pixels.push_back(list.WorldToScreen(point));
        list.GetFeedback().Xor(pixels, g_cDr2dObj.m_display.rubber1);
        m_shown.push_back(pixels);
    }
    m_pShownList = &list;
}

void CRegPointCutCommand::OnMouseMove(UINT, int x, int y)
{
    CDr2dView* pView = WorkView();
    // Before step 1 there is no entity to preview, and without a window the cursor cannot be
    // placed in the drawing.
    if (m_nStep < 1 || !pView || !pView->GetSafeHwnd()) return;
    // The cursor is kept as a drawing point, which lets ShowRubberBand place the preview again
    // without a new mouse move.
    pView->GetDisplayList().ScreenToWorld(x, y, &m_ptCursor);
    DrawPreview();
}

// After a change of the view the figures are placed again from the cursor's drawing point.
void CRegPointCutCommand::ShowRubberBand()
{
    DrawPreview();
}

void CRegPointCutCommand::Finish(const CDR2D_DisplayPrim*)
{
    ErasePreview();
    m_pCopy1.reset();
    m_pCopy2.reset();
    // Step 0 stops mouse moves from drawing a preview during the operation. m_pFirst, m_a and m_b
    // are left alone because the operation is called with them next.
    m_nStep = 0;
    DrawNormal(m_pFirst);
}

// ---- trimming

void CReg_Triming::EntityTaken()
{
    m_ptFirst = ToDisplay(m_a);
    m_ptSecond = ToDisplay(m_b);
    m_pCopy1.reset(Entity()->Clone());
    if (IsLine()) {
        Geo2dPoint pick {m_ptPick.GetX(), m_ptPick.GetY(), 0.0};
        // The end nearer to the pick is the one that moves. On a line from 0 to 10 picked at 7 the
        // distances are 3 and 7, so the end moves; a tie moves the start.
        m_bNearEnd = Geo2dDistanceXY(&m_b, &pick) < Geo2dDistanceXY(&m_a, &pick);
    } else if (!m_bClosed) {
        double aP = DirectionOf(m_ptPick);
        // The pick is brought into the stored range before comparing. For an arc from 350 to 420
        // degrees a pick at 10 becomes 370, 20 from the start and 50 from the end, so the start
        // moves.
        if (aP < m_dStartAngle) aP += kTwoPi;
        m_bNearEnd = m_dEndAngle - aP < aP - m_dStartAngle;
    } else {
        // A closed entity has no nearer end, so it begins with the start and PointGiven asks for
        // the end afterwards.
        m_bNearEnd = 0;
    }
    m_ptCursor = m_ptPick;
    if (m_bNearEnd)
        AskSecondPoint();
    else
        AskFirstPoint();
}

std::vector<std::vector<CDR2D_DisplayPoint>> CReg_Triming::Preview(const CDR2D_DisplayPoint& cursor)
{
    if (IsLine()) {
        // The end that does not move is the anchor, and the figure runs from it to the cursor's
        // place on the line.
        const Geo2dPoint anchor = m_bNearEnd ? m_a : m_b;
        return {{ToDisplay(anchor), ToDisplay(OntoLine(cursor))}};
    }
    if (!m_pCopy1) return {};
    // The copy of the last mouse move is the source of the next one. Only the end being asked for
    // changes, so the other keeps its place, including a first point already given on a closed
    // entity.
    m_pCopy1 = CopyTo(*m_pCopy1, m_nStep == 1, DirectionOf(cursor));
    if (!m_pCopy1) return {};
    return {OutlineOf(*m_pCopy1)};
}

void CReg_Triming::PointGiven()
{
    if (m_nStep == 1) {
        // Opening a closed entity takes two points. The copy that now starts at the first one is
        // kept as the base for the second.
        if (m_bClosed) {
            m_pCopy1 = CopyTo(*Entity(), 1, m_dFirstAngle);
            if (m_pCopy1) m_pCopy1->GetStartPoint(&m_a);
            AskSecondPoint();
            return;
        }
        if (IsLine()) {
            // Only the start is replaced here; m_b still holds the entity's own end when Execute
            // trims to both.
            m_a = OntoLine(m_ptFirst);
        } else if (m_nType == DR2D_TYPE_ARC) {
            Geo2dPolarPoint(m_centre, m_dFirstAngle, static_cast<CDR2D_Arc*>(Entity())->GetRadius(), &m_a);
        } else if (auto pCopy = CopyTo(*Entity(), 1, m_dFirstAngle)) {
            pCopy->GetStartPoint(&m_a);
        }
        Execute();
        return;
    }
    if (IsLine()) {
        m_b = OntoLine(m_ptSecond);
    } else if (m_nType == DR2D_TYPE_ARC) {
        Geo2dPolarPoint(m_centre, m_dSecondAngle, static_cast<CDR2D_Arc*>(Entity())->GetRadius(), &m_b);
    } else if (auto pCopy = CopyTo(m_pCopy1 ? *m_pCopy1 : *Entity(), 0, m_dSecondAngle)) {
        // The end is read back from a copy; if no copy could be made, m_b keeps the value it had.
        pCopy->GetEndPoint(&m_b);
    }
    Execute();
}

void CReg_Triming::Execute()
{
    BeginWaitCursor();
    // Preview and highlight are removed before the operation changes the entity they were drawn
    // from.
    Finish(m_pFirst);
    if (CDr2dView* pView = WorkView()) TrimToPointsOperation(*pView, UINT(m_nCommandId), m_pFirst, m_a, m_b);
    EndWaitCursor();
    Start();
}


// ---- cut

double CReg_Cut::IntoRange(double angle) const
{
    // On a closed entity every direction meets the curve, so nothing has to be adjusted.
    if (m_bClosed) return angle;
    if (angle > m_dEndAngle) angle -= kTwoPi;
    if (angle < m_dStartAngle) angle += kTwoPi;
    // A direction outside the arc goes to the nearer end. For a range of 350 to 420 degrees with
    // its middle at 385, 100 becomes 460, which is 75 past the middle, and gives 420; 300 becomes
    // 660, which is 275 past it, and gives 350.
    if (angle > m_dEndAngle)
        angle = angle - (m_dStartAngle + m_dEndAngle) / 2 <= std::numbers::pi ? m_dEndAngle : m_dStartAngle;
    return angle;
}

void CReg_Cut::EntityTaken()
{
    m_ptCursor = m_ptPick;
    if (!IsLine()) {
        m_pCopy1.reset(Entity()->Clone());
        m_pCopy2.reset(Entity()->Clone());
    }
    AskFirstPoint();
}

std::vector<std::vector<CDR2D_DisplayPoint>> CReg_Cut::Preview(const CDR2D_DisplayPoint& cursor)
{
    if (IsLine()) {
        const CDR2D_DisplayPoint onto = ToDisplay(OntoLine(cursor));
        if (m_nStep == 1) return {{ToDisplay(m_start), onto}};
        // The two figures are what remains of the line; the gap between m_a and the cursor is the
        // part to be cut out.
        return {{ToDisplay(m_end), onto}, {ToDisplay(m_start), ToDisplay(m_a)}};
    }
    const double angle = IntoRange(DirectionOf(cursor));
    if (m_nStep == 1) {
        auto pPiece = CopyTo(*Entity(), 0, angle);
        return pPiece ? std::vector<std::vector<CDR2D_DisplayPoint>> {OutlineOf(*pPiece)}
                      : std::vector<std::vector<CDR2D_DisplayPoint>> {};
    }
    std::vector<std::vector<CDR2D_DisplayPoint>> figures;
    if (m_bClosed) {
        // On a closed entity one piece remains: it starts at the cursor's direction and runs round
        // to the first point, where the copy ends.
        if (m_pCopy1)
            if (auto pPiece = CopyTo(*m_pCopy1, 1, angle)) figures.push_back(OutlineOf(*pPiece));
        return figures;
    }
    // On an open arc two pieces remain, from the start to the first point and from the cursor to
    // the end.
    if (m_pCopy1) figures.push_back(OutlineOf(*m_pCopy1));
    if (auto pPiece = CopyTo(*Entity(), 1, angle)) figures.push_back(OutlineOf(*pPiece));
    return figures;
}

void CReg_Cut::PointGiven()
{
    CDR2D_Entity* pEntity = Entity();
    if (m_nStep == 1) {
        if (IsLine()) {
            double x = 0, y = 0;
            pEntity->GetDistance(m_ptFirst.GetX(), m_ptFirst.GetY(), &x, &y);
            m_a = {x, y, 0.0};
        } else {
            // The angle is brought into the arc's range first, so a direction beside the arc cuts
            // at one of its ends. The preview uses the same rule and shows the same place.
            m_dFirstAngle = IntoRange(m_dFirstAngle);
            // The first piece runs from the start to the first point; on a closed entity it starts there too.
            m_pCopy1 = CopyTo(*pEntity, 0, m_dFirstAngle);
            if (m_pCopy1) m_pCopy1->GetEndPoint(&m_a);
            if (m_bClosed && m_pCopy1) m_pCopy1 = CopyTo(*m_pCopy1, 1, m_dFirstAngle);
        }
        // The figure of the first step is removed before the next question; the following mouse
        // move draws the pieces of step 2.
        ErasePreview();
        AskSecondPoint();
        return;
    }
    if (IsLine()) {
        double x = 0, y = 0;
        pEntity->GetDistance(m_ptSecond.GetX(), m_ptSecond.GetY(), &x, &y);
        m_b = {x, y, 0.0};
    } else {
        m_dSecondAngle = IntoRange(m_dSecondAngle);
        // The second piece starts at the second point, so its start, read from the copy, is the
        // other end of the gap.
        if (auto pPiece = CopyTo(*pEntity, 1, m_dSecondAngle)) pPiece->GetStartPoint(&m_b);
    }
    BeginWaitCursor();
    // The copies are no longer needed here, because the cut is described by the entity and the two
    // points alone. These are passed in the order in which they were entered.
    Finish(m_pFirst);
    if (CDr2dView* pView = WorkView()) CutBetweenPointsOperation(*pView, UINT(m_nCommandId), m_pFirst, m_a, m_b);
    EndWaitCursor();
    Start();
}


