/*
 * Draws circles and arcs by asking for their values one after another and handing them to the
 * view. Each question is an argument that writes into a member; when it is done, OnArgumentDone
 * drops it and uses m_nStep to choose the next question or Execute, which starts over afterwards.
 * The arc also keeps a preview in screen pixels, whose end follows the mouse while the two angles
 * are asked.
 */
#include "ArcCommands.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDr2dView.h"
#include "CurveInputDialogs.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CReg_Circle, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_Arc, CDraftCommand)

namespace {

constexpr int kCentrePrompt = 20613;
constexpr int kRadiusPrompt = 20624;
constexpr int kStartAnglePrompt = 20883;
constexpr int kEndAnglePrompt = 20884;

CDR2D_DisplayPoint PolarPoint(const CDR2D_DisplayPoint& centre, double radius, double angle)
{
    return CDR2D_DisplayPoint(centre.GetX() + radius * std::cos(angle), centre.GetY() + radius * std::sin(angle));
}

}   // namespace

// ---- circle

void CReg_Circle::Start()
{
    AskCenter();
}

void CReg_Circle::AskCenter()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kCentrePrompt, &m_ptCenter, CPointArgument::kNone,
                                m_ptCenter, m_nStep));
}

void CReg_Circle::AskRadius()
{
    // m_nStep is already 1 here, because OnArgumentDone raised it before the call.
    PushArgument(new CArg_Radius(m_pObj, this, m_nCommandId, kRadiusPrompt, &m_dRadius, m_ptCenter, 0, m_nStep, 1));
}

void CReg_Circle::OnArgumentDone()
{
    DropArgument();
    const int old = m_nStep++;
    if (old == 0)
        AskRadius();
    else
        Execute();
}

void CReg_Circle::Execute()
{
    BeginWaitCursor();
    if (CDr2dView* pView = View()) pView->CreateCircle(UINT(m_nCommandId), m_ptCenter, m_dRadius);
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

int CReg_Circle::DialogInput()
{
    CDlg2DCircle dialog;
    if (dialog.DoModalWith(UINT(m_nCommandId), m_ptCenter, m_dRadius, List()) != 1) return -1;
    m_ptCenter = CDR2D_DisplayPoint(dialog.m_dCentreX, dialog.m_dCentreY);
    m_dRadius = dialog.m_dRadius;
    // This is the step of the last question, so the next OnArgumentDone goes straight to Execute.
    m_nStep = 1;
    return 1;
}

void CReg_Circle::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    AskCenter();
}

// ---- arc

void CReg_Arc::Start()
{
    AskCenter();
}

void CReg_Arc::AskCenter()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kCentrePrompt, &m_ptCenter, CPointArgument::kNone,
                                m_ptCenter, m_nStep));
}

void CReg_Arc::AskRadius()
{
    m_nStep = 1;
    PushArgument(new CArg_Radius(m_pObj, this, m_nCommandId, kRadiusPrompt, &m_dRadius, m_ptCenter, 0, m_nStep, 1));
}

void CReg_Arc::PlacePreview()
{
    m_ptScrCenter = ToScreen(m_ptCenter);
    if (m_nStep <= 2) {
        m_ptScrStart = ToScreen(CDR2D_DisplayPoint(m_ptCenter.GetX() + m_dRadius, m_ptCenter.GetY()));
        m_nScrRadius = int(m_ptScrStart.x - m_ptScrCenter.x);
    } else {
        // The point at angle 0 now serves just to measure the radius in pixels, while the start
        // lies at its own angle. Centre (10, 10), radius 5 and start angle pi/2 put the start at
        // (10, 15).
        const POINT east = ToScreen(CDR2D_DisplayPoint(m_ptCenter.GetX() + m_dRadius, m_ptCenter.GetY()));
        m_nScrRadius = int(east.x - m_ptScrCenter.x);
        m_ptScrStart = ToScreen(PolarPoint(m_ptCenter, m_dRadius, m_dStartAngle));
    }
    // Equal start and end make ScreenArcOutline return a full circle, which is what shows until
    // the mouse moves.
    m_ptScrEnd = m_ptScrStart;
}

void CReg_Arc::DrawPreview()
{
    ShowFigure(ScreenArcOutline(m_ptScrCenter, m_nScrRadius, m_ptScrStart, m_ptScrEnd));
}

void CReg_Arc::AskStartAngle()
{
    m_nStep = 2;
    PlacePreview();
    if (PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kStartAnglePrompt, &m_dStartAngle, m_ptCenter,
                                    m_nStep)))
        DrawPreview();
}

void CReg_Arc::AskEndAngle()
{
    m_nStep = 3;
    EraseFigure();
    m_dEndAngle = m_dStartAngle;
    PlacePreview();
    if (PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kEndAnglePrompt, &m_dEndAngle, m_ptCenter,
                                    m_nStep)))
        DrawPreview();
}

void CReg_Arc::OnArgumentDone()
{
    DropArgument();
    // An end angle equal to the start is not accepted: the end is asked again with m_nStep still
    // 3, and centre, radius and start are kept. The comparison is exact, so 0 and 2 pi count as
    // different.
    if (m_nStep == 3 && m_dStartAngle == m_dEndAngle) {
        AskEndAngle();
        return;
    }
    const int old = m_nStep++;
    switch (old) {
    case 0: AskRadius(); break;
    case 1: AskStartAngle(); break;
    case 2: AskEndAngle(); break;
    default: Execute(); break;
    }
}

void CReg_Arc::Execute()
{
    EraseFigure();
    BeginWaitCursor();
    if (CDr2dView* pView = View())
        pView->CreateArc(UINT(m_nCommandId), m_ptCenter, m_dRadius, m_dStartAngle, m_dEndAngle);
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_Arc::OnMouseMove(UINT, int x, int y)
{
    if (m_nStep < 2 || !List()) return;
    // The cursor need not lie on the circle, since only its direction from the centre matters to
    // the outline. In step 2 the arc runs from angle 0 to the cursor and so shows the start angle
    // itself; in step 3 it runs from the chosen start.
    m_ptScrEnd = POINT{x, y};
    DrawPreview();
}

void CReg_Arc::RestoreRubberBand()
{
    if (m_nStep >= 2 && !FigureShown()) DrawPreview();
}

void CReg_Arc::ShowRubberBand()
{
    if (m_nStep < 2) return;
    // The pixels are worked out again from the drawing values, which also moves the end back to
    // the start.
    PlacePreview();
    DrawPreview();
}

int CReg_Arc::DialogInput()
{
    CDlg2DArc dialog;
    if (dialog.DoModalWith(UINT(m_nCommandId), m_ptCenter, m_dRadius, m_dStartAngle, m_dEndAngle, List()) != 1)
        return -1;
    m_ptCenter = CDR2D_DisplayPoint(dialog.m_dCentreX, dialog.m_dCentreY);
    m_dRadius = dialog.m_dRadius;
    m_dStartAngle = dialog.m_dStartAngle;
    m_dEndAngle = dialog.m_dEndAngle;
    // Step 3 makes the next OnArgumentDone create the arc, unless both angles are equal; then the
    // end is asked again.
    m_nStep = 3;
    return 1;
}

void CReg_Arc::StepBack()
{
    if (m_nStep == 0) return;
    EraseFigure();
    PopArgument();
    // m_nStep still names the question being left, so each case asks the one before it.
    switch (m_nStep) {
    case 1: AskCenter(); break;
    case 2: AskRadius(); break;
    default: AskStartAngle(); break;
    }
}
