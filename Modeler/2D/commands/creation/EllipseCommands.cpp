/*
 * Makes ellipses and elliptic arcs from step-by-step input, given either by centre and axes or by
 * corners and rotation. AskStep sets m_nStep and pushes the argument for it; OnArgumentDone turns
 * the answer into centre, semi-axes and rotation and chooses the next step or Execute. Arcs go on
 * through steps 3 and 4 for their angles, which the base class handles for both ways. Mouse moves
 * write to the same members and redraw the scratch ellipse, so the asking steps reset values that
 * a preview or an earlier answer left behind.
 */
#include "EllipseCommands.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDr2dView.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CRegEllipseCommand, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_Ellipse1, CRegEllipseCommand)
IMPLEMENT_DYNCREATE(CReg_Ellipse2, CRegEllipseCommand)

namespace {

constexpr double kTwoPi = 2 * 3.141592653589793;
constexpr int kCentrePrompt = 20613;
constexpr int kAxisPointPrompt = 20622;
constexpr int kMinorRadiusPrompt = 20623;
constexpr int kFirstCornerPrompt = 20601;
constexpr int kSecondCornerPrompt = 20626;
constexpr int kRotationPrompt = 20627;
constexpr int kStartAnglePrompt = 20883;
constexpr int kEndAnglePrompt = 20884;

}   // namespace

// ---- shared

double CRegEllipseCommand::ApplyEndAngleRule(double e, double rotation, double* pStart)
{
    if (e < 0) e += kTwoPi;
    e -= rotation;
    if (e < *pStart) {
        // Either branch widens the sweep by one turn, so the end lies above the start. With
        // rotation 0, start 1.0 and e 0.5, the start drops to -5.283 and the end stays 0.5. With
        // rotation 2, start -0.5 and e 1.0, e is first -1.0 and then rises to 5.283. Both sweeps
        // are 5.783.
        if (e >= 0 && *pStart > 0)
            *pStart -= kTwoPi;
        else
            e += kTwoPi;
    }
    return e;
}

void CRegEllipseCommand::AskStartAngle()
{
    m_nStep = 3;
    // These values describe the whole ellipse, which stays on show while the start angle is asked.
    m_dStartAngle = 0.0;
    m_dEndAngle = kTwoPi;
    PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kStartAnglePrompt, &m_dStartAngle, m_ptCenter, m_nStep));
}

void CRegEllipseCommand::AskEndAngle()
{
    m_nStep = 4;
    m_dEndAngle = m_dStartAngle;
    PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kEndAnglePrompt, &m_dEndAngle, m_ptCenter, m_nStep));
}

void CRegEllipseCommand::TakeStartAngle()
{
    // The angle may be negative again after the subtraction: direction 0.5 with rotation 2 gives
    // -1.5. This must run once per answer, since a second call would subtract the rotation twice.
    if (m_dStartAngle < 0) m_dStartAngle += kTwoPi;
    m_dStartAngle -= m_dRotation;
}

void CRegEllipseCommand::TakeEndAngle()
{
    m_dEndAngle = ApplyEndAngleRule(m_dEndAngle, m_dRotation, &m_dStartAngle);
}

void CRegEllipseCommand::Execute()
{
    EraseFigure();
    BeginWaitCursor();
    if (CDr2dView* pView = View())
        pView->CreateEllipse(UINT(m_nCommandId), m_ptCenter, m_dRotation, m_dAxisA, m_dAxisB, m_dStartAngle,
                             m_dEndAngle);
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CRegEllipseCommand::ShowScratch(double dStartAngle)
{
    Geo2dPoint centre;
    Geo2dFromDisplayPoint(centre, m_ptCenter);
    EraseFigure();
    // The old figure is already gone here, so values that the ellipse refuses leave nothing on
    // screen.
    if (!m_ellScratch.Set(1, &centre, m_dRotation, m_dAxisA, m_dAxisB, dStartAngle, m_dEndAngle, 0, 1)) return;
    const CDR2D_DisplayPrim scratch(&m_ellScratch);
    std::vector<POINT> outline;
    const CDR2D_DisplayPointArray* pPoints = scratch.GetPoints();
    for (int i = 0; i < pPoints->GetSize(); ++i) outline.push_back(ToScreen(pPoints->GetAt(i)));
    ShowFigure(std::move(outline));
}

void CRegEllipseCommand::OnMouseMove(UINT, int x, int y)
{
    if (m_nStep < FirstPreviewStep() || !View() || !List()) return;
    const CDR2D_DisplayPoint cursor = ToWorld(x, y);
    // The end-angle rule may lower the start by a turn. It works on a local copy here, so repeated
    // mouse moves cannot lower m_dStartAngle again and again.
    double start = m_dStartAngle;
    if (m_nStep == 4) {
        double e = Geo2dAngleOfDisplayPoints(m_ptCenter, cursor);
        m_dEndAngle = ApplyEndAngleRule(e, m_dRotation, &start);
    } else if (m_nStep != 3) {
        FollowCursor(cursor);
    }
    ShowScratch(start);
}

void CRegEllipseCommand::RestoreRubberBand()
{
    // In the first preview step a semi-axis can still be 0, and then there is nothing to draw yet.
    if (m_nStep >= FirstPreviewStep() && !FigureShown() && m_dAxisA > 0 && m_dAxisB > 0) ShowScratch(m_dStartAngle);
}

void CRegEllipseCommand::ShowRubberBand()
{
    if (m_nStep >= FirstPreviewStep() && m_dAxisA > 0 && m_dAxisB > 0) ShowScratch(m_dStartAngle);
}

void CRegEllipseCommand::StepBack()
{
    if (m_nStep == 0) return;
    EraseFigure();
    PopArgument();
    // PopArgument leaves m_nStep alone, so this is the question before the one just dropped.
    AskStep(m_nStep - 1);
}

// ---- centre, axis point and second semi-axis

void CReg_Ellipse1::Start()
{
    AskStep(0);
}

void CReg_Ellipse1::AskStep(int nStep)
{
    m_nStep = nStep;
    switch (nStep) {
    case 0:
        PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kCentrePrompt, &m_ptCenter, CPointArgument::kNone,
                                    m_ptCenter, m_nStep));
        break;
    case 1:
        // Stepping back arrives here too, so the earlier length and angles must go. With a length
        // of 0, RestoreRubberBand draws nothing until the cursor has moved.
        m_dAxisA = 0.0;
        m_dStartAngle = 0.0;
        m_dEndAngle = kTwoPi;
        m_bTyped = 0;
        PushArgument(new CArg_ElipPoint(m_pObj, this, m_nCommandId, kAxisPointPrompt, &m_ptAxis, &m_dAxisA,
                                        &m_dRotation, &m_bTyped, m_ptCenter, m_nStep));
        break;
    case 2:
        m_dAxisB = 0.0;
        m_dStartAngle = 0.0;
        m_dEndAngle = kTwoPi;
        PushArgument(new CArg_Radius(m_pObj, this, m_nCommandId, kMinorRadiusPrompt, &m_dAxisB, m_ptCenter, 0,
                                     m_nStep, 0));
        break;
    case 3: AskStartAngle(); break;
    default: AskEndAngle(); break;
    }
}

void CReg_Ellipse1::FollowCursor(const CDR2D_DisplayPoint& cursor)
{
    if (m_nStep == 1) {
        m_dRotation = Geo2dAngleOfDisplayPoints(m_ptCenter, cursor);
        m_dAxisA = Geo2dDistanceDisplayPoints(m_ptCenter, cursor);
        // The second semi-axis is not known yet, so the preview shows half the first; step 2 sets
        // it to 0 again.
        m_dAxisB = m_dAxisA / 2.0;
    } else if (m_nStep == 2) {
        // The full distance counts, in whatever direction from the centre the cursor lies.
        m_dAxisB = Geo2dDistanceDisplayPoints(m_ptCenter, cursor);
    }
}

void CReg_Ellipse1::OnArgumentDone()
{
    DropArgument();
    switch (m_nStep) {
    case 0: AskStep(1); break;
    case 1:
        // Typed length and angle are used as they stand. For a point both are taken from m_ptAxis:
        // centre (0, 0) and point (3, 4) give a length of 5 and a rotation of 0.927.
        if (!m_bTyped) {
            m_dRotation = Geo2dAngleOfDisplayPoints(m_ptCenter, m_ptAxis);
            if (m_dRotation < 0) m_dRotation += kTwoPi;
            m_dAxisA = Geo2dDistanceDisplayPoints(m_ptCenter, m_ptAxis);
        }
        // A first axis without length is asked again.
        AskStep(m_dAxisA > 1e-6 ? 2 : 1);
        break;
    case 2:
        // A full ellipse ends here, with the angles 0 and 2 pi that AskStep has set.
        if (IsArcCommand())
            AskStep(3);
        else
            Execute();
        break;
    case 3:
        // The start must be relative to the first axis before step 4, where the end is compared
        // with it.
        TakeStartAngle();
        AskStep(4);
        break;
    default:
        TakeEndAngle();
        Execute();
        break;
    }
}

// ---- corners and rotation

void CReg_Ellipse2::Start()
{
    AskStep(0);
}

void CReg_Ellipse2::AskStep(int nStep)
{
    m_nStep = nStep;
    switch (nStep) {
    case 0:
        PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kFirstCornerPrompt, &m_ptCorner1,
                                    CPointArgument::kNone, m_ptCorner1, m_nStep));
        break;
    case 1:
        PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kSecondCornerPrompt, &m_ptCorner2,
                                    CPointArgument::kRectangle, m_ptCorner1, m_nStep));
        break;
    case 2:
        m_dRotation = 0.0;
        m_dStartAngle = 0.0;
        m_dEndAngle = kTwoPi;
        PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kRotationPrompt, &m_dRotation, m_ptCenter, m_nStep));
        break;
    case 3: AskStartAngle(); break;
    default: AskEndAngle(); break;
    }
}

void CReg_Ellipse2::FollowCursor(const CDR2D_DisplayPoint& cursor)
{
    if (m_nStep == 2) m_dRotation = Geo2dAngleOfDisplayPoints(m_ptCenter, cursor);
}

void CReg_Ellipse2::OnArgumentDone()
{
    DropArgument();
    switch (m_nStep) {
    case 0: AskStep(1); break;
    case 1:
        // Corners (0, 0) and (10, 4) give semi-axes 5 and 2 and the centre (5, 2). The absolute
        // values let the corners come in any order.
        m_dAxisA = std::fabs(m_ptCorner1.GetX() - m_ptCorner2.GetX()) / 2.0;
        m_dAxisB = std::fabs(m_ptCorner1.GetY() - m_ptCorner2.GetY()) / 2.0;
        // A rectangle without width or height holds no ellipse, so the second corner is asked
        // again and the first is kept.
        if (m_dAxisA < 1e-6 || m_dAxisB < 1e-6) {
            AskStep(1);
            break;
        }
        // The centre must be set before step 2, whose angle argument and preview both turn about
        // it.
        m_ptCenter = CDR2D_DisplayPoint((m_ptCorner1.GetX() + m_ptCorner2.GetX()) / 2.0,
                                        (m_ptCorner1.GetY() + m_ptCorner2.GetY()) / 2.0);
        AskStep(2);
        break;
    case 2:
        if (m_dRotation < 0) m_dRotation += kTwoPi;
        if (IsArcCommand())
            AskStep(3);
        else
            Execute();
        break;
    case 3:
        TakeStartAngle();
        AskStep(4);
        break;
    default:
        // This may still lower m_dStartAngle by a turn, so it has to come before Execute passes
        // both angles on.
        TakeEndAngle();
        Execute();
        break;
    }
}
