/*
 * Runs the slant dimension as a sequence of numbered steps: each Ask method sets m_nStep before it
 * asks, and OnArgumentDone uses that step to take the answer and choose the next question. Steps 0
 * and 1 take the two directions, 2 and 3 the points, 4 the line position, 5 the dialog and 6 the
 * text position. The directions must cross before the points are asked for, because the measured
 * length and the rubber band both come from intersecting lines in those directions.
 */
#include "SlantDimension.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"

#include <cmath>

namespace {

enum Prompt { kLineDirection = 51071, kExtDirection = 51072, kFirstPoint = 51020, kSecondPoint = 51021,
              kLinePosition = 51022, kTextPosition = 51024, kDialog = 20843 };

Geo2dPoint ToGeo(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint p;
    Geo2dFromDisplayPoint(p, point);
    return p;
}

}  // namespace

bool MeetOfDirections(const Geo2dPoint& p, double angleP, const Geo2dPoint& q, double angleQ, Geo2dPoint* pOut)
{
    const double dx = std::cos(angleP), dy = std::sin(angleP), ex = std::cos(angleQ), ey = std::sin(angleQ);
    // This equals the sine of angleQ - angleP, so it vanishes for parallel and for opposite
    // directions; pOut is then left untouched.
    const double det = dx * ey - dy * ex;
    if (std::fabs(det) < 1e-12) return false;
    // Distance from p along its own direction. With p (0, 0) at 0° and q (3, 4) at 90°, det is 1
    // and t is 3, so the lines meet at (3, 0).
    const double t = ((q.x - p.x) * ey - (q.y - p.y) * ex) / det;
    *pOut = Geo2dPoint{p.x + t * dx, p.y + t * dy, 0.0};
    return true;
}

bool DirectionsCross(double a, double b)
{
    // The sine treats directions half a turn apart as parallel. The limit is wider than the 1e-12
    // in MeetOfDirections, so directions accepted here do have a meeting point there.
    return std::fabs(std::sin(a - b)) >= 1e-6;
}

POINT MeetOfPixelLines(POINT p, double dx, double dy, POINT q, double ex, double ey)
{
    const double det = dx * ey - dy * ex;
    if (std::fabs(det) < 1e-12) return q;
    const double t = ((q.x - p.x) * ey - (q.y - p.y) * ex) / det;
    // The conversion to LONG drops the fraction: 10.9 becomes pixel 10.
    return {LONG(p.x + t * dx), LONG(p.y + t * dy)};
}

CDR2D_Entity* TakePickedDirection(CObList& picked, CDR2D_DisplayList* pList, double* pAngle)
{
    // The head is fetched before the list is emptied; RemoveAll drops only the pointers, so the
    // primitive can still be used below.
    auto* pPrim = picked.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(picked.GetHead());
    picked.RemoveAll();
    if (!pPrim) return nullptr;
    // Reset ahead of the length test, so that a rejected line does not stay marked as picked.
    pPrim->SetState(0);
    if (pList) pList->GetFeedback().RequestRepaint();
    CDR2D_Entity* pEntity = pPrim->GetEntity();
    if (auto* pText = dynamic_cast<CDR2D_Text*>(pEntity)) {
        *pAngle = pText->GetAngle();
        return pEntity;
    }
    Geo2dPoint start{}, end{};
    pEntity->GetStartPoint(&start);
    pEntity->GetEndPoint(&end);
    // So short a line has no usable direction; the caller's angle keeps its old value and the null
    // makes OnArgumentDone ask again.
    if (std::hypot(end.x - start.x, end.y - start.y) < 1e-6) return nullptr;
    *pAngle = std::atan2(end.y - start.y, end.x - start.x);
    return pEntity;
}

IMPLEMENT_DYNCREATE(CReg_DimSlt, CRegDimCommand)

void CReg_DimSlt::Start()
{
    m_nStep = 0;
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    AskDirection(0);
}

void CReg_DimSlt::AskDirection(int step)
{
    // Step 0 is where OnArgumentDone takes the layer of the picked entity, so asking for that pick
    // again first undoes an earlier choice.
    if (step == 0) RestoreLayer();
    m_nStep = step;
    m_selection.RemoveAll();
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, step == 0 ? kLineDirection : kExtDirection,
                                 &m_selection, 0, DR2D_TYPE_LINE | DR2D_TYPE_TEXT, step));
}

void CReg_DimSlt::AskFirstPoint()
{
    m_nStep = 2;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kFirstPoint, &m_ptFirst, 2));
}

void CReg_DimSlt::AskSecondPoint()
{
    m_nStep = 3;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kSecondPoint, &m_ptSecond, CPointArgument::kLine,
                                m_ptFirst, 3));
}

void CReg_DimSlt::AskLinePosition()
{
    m_nStep = 4;
    EraseBand();
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptSecondScreen = ToScreen(m_ptSecond);
    // Corner 1 belongs to the second point and corner 2 to the first. Placed on the points
    // themselves, they reduce the band to the segment between the points until the mouse moves.
    m_ptBandCorner1 = m_ptSecondScreen;
    m_ptBandCorner2 = m_ptFirstScreen;
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLinePosition, &m_ptLine, 4));
}

std::vector<POINT> CReg_DimSlt::BandOutline() const
{
    // Runs from the first point to the second, along its extension line to corner 1, along the
    // dimension line to corner 2 and back.
    return {m_ptFirstScreen, m_ptSecondScreen, m_ptBandCorner1, m_ptBandCorner2, m_ptFirstScreen};
}

void CReg_DimSlt::AskDimensionText()
{
    m_nStep = 5;
    CDr2dObj::ShowPrompt(kDialog);
    Geo2dPoint a{}, b{};
    const Geo2dPoint line = ToGeo(m_ptLine);
    // a and b are where the extension lines reach the dimension line; step 1 has already ruled out
    // parallel directions. For points (0, 0) and (30, 40) and a horizontal dimension line,
    // vertical extension lines give 30, while extension lines at 45° give 10.
    MeetOfDirections(ToGeo(m_ptFirst), m_dExtAngle, line, m_dLineAngle, &a);
    MeetOfDirections(ToGeo(m_ptSecond), m_dExtAngle, line, m_dLineAngle, &b);
    m_strText = ValueText(std::hypot(b.x - a.x, b.y - a.y));
    if (!AskLinearText(UINT(m_nCommandId), m_dLineAngle, m_dExtAngle, false, &m_strText, &m_options)) {
        EraseBand();
        AskLinePosition();
        return;
    }
    // No argument was pushed for the dialog, so the move to the next step is started by hand.
    OnArgumentDone();
}

void CReg_DimSlt::AskTextPosition()
{
    m_nStep = 6;
    // A textPlace of 0 needs no picked position, so the dimension is made at once with (0, 0)
    // passed as the text point.
    if (m_options.textPlace == 0) {
        m_ptText = CDR2D_DisplayPoint(0, 0);
        CreateDimension();
        return;
    }
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPosition, &m_ptText, 6));
}

void CReg_DimSlt::CreateDimension()
{
    BeginWaitCursor();
    EraseBand();
    LinearDimensionOptions options = m_options;
    // Subtracted in a copy, so m_options keeps the absolute angle. A line at 30° with extension
    // lines at 120° passes on 90°.
    options.extAngle = m_options.extAngle - m_dLineAngle;   // from the dimension line
    MakeLinearDimension(UINT(m_nCommandId), m_ptFirst, m_ptSecond, m_ptLine, m_ptText, m_strText, options);
    m_nStep = 0;
    // Has to come before Start, which clears m_pSavedLayer.
    RestoreLayer();
    EndWaitCursor();
    Start();
}

void CReg_DimSlt::OnArgumentDone()
{
    // The finished argument goes before an Ask method pushes the next one.
    DropArgument();
    switch (m_nStep) {
    case 0:
        if (CDR2D_Entity* pPicked = TakePickedDirection(m_selection, ActiveList(), &m_dLineAngle)) {
            TakeLayerOf(pPicked);
            AskDirection(1);
        } else {
            AskDirection(0);
        }
        return;
    case 1:
        // A direction along the first (either way) gives no crossing: asked again.
        if (TakePickedDirection(m_selection, ActiveList(), &m_dExtAngle) && DirectionsCross(m_dLineAngle, m_dExtAngle))
            AskFirstPoint();
        else
            AskDirection(1);
        return;
    case 2: AskSecondPoint(); return;
    case 3:
        // Coinciding points leave nothing to measure, so the second point is asked for again.
        if (std::hypot(m_ptSecond.GetX() - m_ptFirst.GetX(), m_ptSecond.GetY() - m_ptFirst.GetY()) >= 1e-6)
            AskLinePosition();
        else
            AskSecondPoint();
        return;
    case 4: AskDimensionText(); return;
    case 5: AskTextPosition(); return;
    default: CreateDimension(); return;
    }
}

void CReg_DimSlt::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    switch (m_nStep) {
    case 1: AskDirection(0); break;
    case 2: AskDirection(1); break;
    case 3: AskFirstPoint(); break;
    case 4:
        EraseBand();
        AskSecondPoint();
        break;
    default: AskDimensionText(); break;
    }
}

void CReg_DimSlt::OnMouseMove(UINT, int x, int y)
{
    if (!BandFollows() || !ActiveList()) return;
    EraseBand();
    // The view's y axis points down.
    const double lx = std::cos(m_dLineAngle), ly = -std::sin(m_dLineAngle);
    const double ex = std::cos(m_dExtAngle), ey = -std::sin(m_dExtAngle);
    // The line through the cursor in the dimension direction is cut with the extension line
    // through each point, so the band shows the dimension as it would be placed here.
    m_ptBandCorner1 = MeetOfPixelLines({x, y}, lx, ly, m_ptSecondScreen, ex, ey);
    m_ptBandCorner2 = MeetOfPixelLines({x, y}, lx, ly, m_ptFirstScreen, ex, ey);
    XorBand();
}

void CReg_DimSlt::ShowRubberBand()
{
    if (!BandFollows()) return;
    // Erased before the positions change, because BandOutline is built from them.
    EraseBand();
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptSecondScreen = ToScreen(m_ptSecond);
    m_ptBandCorner1 = m_ptFirstScreen;
    m_ptBandCorner2 = m_ptSecondScreen;
    XorBand();
}
