/*
 * Makes horizontal, vertical and distance dimensions from two points, a line position, a text and
 * a text position. The base class asks for these in order and counts them in m_nStep, while the
 * derived classes supply the length, angle, automatic text point and rubber band shape.
 * OnArgumentDone moves on, StepBack goes back, and CreateDimension ends a round by starting the
 * next. The combined command chooses among the three kinds as the cursor moves and answers the
 * base class for the kind chosen last.
 */
#include "2D/LinearDimensionCommands.h"

#include "2D/CDR2D_Dimension.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "KernelTolerance.h"
#include "2D/PointArguments.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

enum Prompt { kFirstPoint = 51020, kSecondPoint = 51021, kLinePosition = 51022, kTextPosition = 51024,
              kDialog = 20843 };

// Along the x axis (horizontal) or the y axis: the length, the direction of the dimension line and the
// automatic text point on the line through linePoint.
double AxisLength(bool horizontal, const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    return horizontal ? std::fabs(a.GetX() - b.GetX()) : std::fabs(a.GetY() - b.GetY());
}

// The direction runs from a to b. From (0, 0) to (-5, 3) the horizontal answer is pi and the
// vertical one pi/2; equal coordinates give pi or 3 pi/2.
double AxisAngle(bool horizontal, const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    if (horizontal) return b.GetX() > a.GetX() ? 0.0 : kPi;
    return b.GetY() > a.GetY() ? kPi / 2 : 3 * kPi / 2;
}

// Halfway between the points along the measured axis, level with the dimension line: (0, 0) and
// (10, 4) with the line through (3, 20) give (5, 20) when horizontal.
CDR2D_DisplayPoint AxisTextPoint(bool horizontal, const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b,
                                 const CDR2D_DisplayPoint& linePoint)
{
    if (horizontal) return CDR2D_DisplayPoint((a.GetX() + b.GetX()) / 2, linePoint.GetY());
    return CDR2D_DisplayPoint(linePoint.GetX(), (a.GetY() + b.GetY()) / 2);
}

}  // namespace

IMPLEMENT_DYNAMIC(CRegDimTwoPoints, CRegDimCommand)
IMPLEMENT_DYNCREATE(CReg_DimHor, CRegDimTwoPoints)
IMPLEMENT_DYNCREATE(CReg_DimVer, CRegDimTwoPoints)
IMPLEMENT_DYNCREATE(CReg_DimDist, CRegDimTwoPoints)
IMPLEMENT_DYNCREATE(CReg_DimComb, CReg_DimDist)

void CRegDimTwoPoints::Start()
{
    m_nStep = 0;
    // Forgets the saved layer, which is why CreateDimension calls RestoreLayer before Start.
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    AskFirstPoint();
}

void CRegDimTwoPoints::AskFirstPoint()
{
    RestoreLayer();
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kFirstPoint, &m_ptFirst, 0));
}

void CRegDimTwoPoints::AskSecondPoint()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kSecondPoint, &m_ptSecond, CPointArgument::kLine,
                                m_ptFirst, 1));
}

void CRegDimTwoPoints::AskLinePosition()
{
    m_nStep = 2;
    // The old band goes while its points still stand. BeginLinePosition may then choose an
    // orientation and PlaceBand sets the new points before XorBand draws them.
    EraseBand();
    BeginLinePosition();
    PlaceBand();
    XorBand();
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kLinePosition, &m_ptLine, 2));
}

void CRegDimTwoPoints::PlaceBand()
{
    m_ptFirstScreen = ToScreen(m_ptFirst);
    m_ptSecondScreen = ToScreen(m_ptSecond);
    m_ptCursorScreen = m_ptSecondScreen;
}

void CRegDimTwoPoints::AskDimensionText()
{
    m_nStep = 3;
    CDr2dObj::ShowPrompt(kDialog);
    m_strText = ValueText(Measured());
    // A false answer goes back to the line position with a new band; both measured points stay.
    if (!AskLinearText(DimensionId(), DefaultLineAngle(), kPi / 2, TakesDialogLineAngle(), &m_strText, &m_options)) {
        EraseBand();
        AskLinePosition();
        return;
    }
    // No pushed argument reports the end of the dialog, so it is done here; m_nStep goes from 3 to
    // 4.
    OnArgumentDone();
}

void CRegDimTwoPoints::AskTextPosition()
{
    m_nStep = 4;
    // With a textPlace of 0 step 4 asks nothing: the text point is computed and the dimension made
    // at once.
    if (m_options.textPlace == 0) {
        m_ptText = AutoTextPoint();
        CreateDimension();
        return;
    }
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPosition, &m_ptText, 4));
}

void CRegDimTwoPoints::CreateDimension()
{
    BeginWaitCursor();
    EraseBand();
    MakeLinearDimension(DimensionId(), m_ptFirst, m_ptSecond, m_ptLine, m_ptText, m_strText, m_options);
    m_nStep = 0;
    RestoreLayer();
    EndWaitCursor();
    Start();
}

void CRegDimTwoPoints::OnArgumentDone()
{
    // Only the first point decides the layer, taken while that point's argument still exists.
    if (m_nStep == 0) TakeLayerOfSnapped();
    DropArgument();
    // The step is raised first, so each case names the step to begin. A refused second point is
    // asked again, and AskSecondPoint sets m_nStep back to 1.
    switch (++m_nStep) {
    case 1: AskSecondPoint(); break;
    case 2:
        if (RefusesSecond())
            AskSecondPoint();
        else
            AskLinePosition();
        break;
    case 3: AskDimensionText(); break;
    case 4: AskTextPosition(); break;
    default: CreateDimension(); break;
    }
}

void CRegDimTwoPoints::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    // m_nStep still holds the step being left: 4 returns to the dialog, 2 to the second point and
    // 1 to the first.
    switch (m_nStep) {
    case 4: AskDimensionText(); break;
    case 2:
        EraseBand();
        AskSecondPoint();
        break;
    default: AskFirstPoint(); break;
    }
}

void CRegDimTwoPoints::OnMouseMove(UINT nFlags, int x, int y)
{
    if (!BandFollows() || !ActiveList()) return;
    if (!m_bBandShown) {
        MoveBand(nFlags, x, y);
        return;
    }
    // Drawing the same outline twice by XOR removes it, so the first call needs the old points and
    // the second the moved ones.
    XorBand();
    MoveBand(nFlags, x, y);
    XorBand();
}

// The view moved under the band: it is drawn again at the measured points.
void CRegDimTwoPoints::ShowRubberBand()
{
    if (!BandFollows()) return;
    EraseBand();
    // PlaceBand puts the cursor on the second point, so the last position is kept and set again
    // after it.
    const POINT cursor = m_ptCursorScreen;
    PlaceBand();
    m_ptCursorScreen = cursor;
    XorBand();
}

// ---- horizontal

double CReg_DimHor::Measured() const
{
    return AxisLength(true, m_ptFirst, m_ptSecond);
}

double CReg_DimHor::DefaultLineAngle() const
{
    return AxisAngle(true, m_ptFirst, m_ptSecond);
}

CDR2D_DisplayPoint CReg_DimHor::AutoTextPoint() const
{
    return AxisTextPoint(true, m_ptFirst, m_ptSecond, m_ptLine);
}

std::vector<POINT> CReg_DimHor::BandOutline() const
{
    // The corners take each point's own x and the cursor's y: points (100, 200) and (300, 240)
    // with the cursor at y 150 give (300, 150) and (100, 150).
    return {m_ptFirstScreen, m_ptSecondScreen, {m_ptSecondScreen.x, m_ptCursorScreen.y},
            {m_ptFirstScreen.x, m_ptCursorScreen.y}, m_ptFirstScreen};
}

// ---- vertical

double CReg_DimVer::Measured() const
{
    return AxisLength(false, m_ptFirst, m_ptSecond);
}

double CReg_DimVer::DefaultLineAngle() const
{
    return AxisAngle(false, m_ptFirst, m_ptSecond);
}

CDR2D_DisplayPoint CReg_DimVer::AutoTextPoint() const
{
    return AxisTextPoint(false, m_ptFirst, m_ptSecond, m_ptLine);
}

std::vector<POINT> CReg_DimVer::BandOutline() const
{
    return {m_ptFirstScreen, m_ptSecondScreen, {m_ptCursorScreen.x, m_ptSecondScreen.y},
            {m_ptCursorScreen.x, m_ptFirstScreen.y}, m_ptFirstScreen};
}

// ---- distance

double CReg_DimDist::Measured() const
{
    return std::hypot(m_ptSecond.GetX() - m_ptFirst.GetX(), m_ptSecond.GetY() - m_ptFirst.GetY());
}

// Two coincident points give the direction 0.
double CReg_DimDist::DefaultLineAngle() const
{
    const double dx = m_ptSecond.GetX() - m_ptFirst.GetX();
    const double dy = m_ptSecond.GetY() - m_ptFirst.GetY();
    if (dx == 0 && dy == 0) return 0.0;
    double angle = std::atan2(dy, dx);
    if (angle < 0) angle += 2 * kPi;
    // A tiny negative angle such as -1e-9 becomes almost a full turn above; it counts as 0 here,
    // so a level line does not get an angle near 2 pi.
    return std::fabs(angle - 2 * kPi) < 1e-6 ? 0.0 : angle;
}

std::vector<POINT> CReg_DimDist::BandOutline() const
{
    return {m_ptFirstScreen, m_ptSecondScreen, m_ptBandCorner1, m_ptBandCorner2, m_ptFirstScreen};
}

void CReg_DimDist::PlaceBand()
{
    CRegDimTwoPoints::PlaceBand();
    m_ptBandCorner1 = m_ptSecondScreen;
    m_ptBandCorner2 = m_ptFirstScreen;
}

// The cursor's foot on the perpendicular through the first point, and that foot moved along the segment.
void CReg_DimDist::MoveBand(UINT, int x, int y)
{
    m_ptCursorScreen = {x, y};
    const double sx = m_ptSecondScreen.x - m_ptFirstScreen.x, sy = m_ptSecondScreen.y - m_ptFirstScreen.y;
    const double nx = -sy, ny = sx;   // the segment turned a quarter turn
    const double n2 = nx * nx + ny * ny;
    double fx = m_ptFirstScreen.x, fy = m_ptFirstScreen.y;
    // Points that fall on one pixel give n2 = 0; the foot then stays on the first point and the
    // division is skipped.
    if (n2 > 0) {
        // t is the cursor's offset along the normal in segment lengths. For (100, 200) to (300,
        // 200) and the cursor at (250, 150) it is -0.25, which puts the foot at (100, 150) and the
        // other corner at (300, 150).
        const double t = ((x - m_ptFirstScreen.x) * nx + (y - m_ptFirstScreen.y) * ny) / n2;
        fx += t * nx;
        fy += t * ny;
    }
    m_ptBandCorner2 = {LONG(fx), LONG(fy)};
    m_ptBandCorner1 = {LONG(fx + sx), LONG(fy + sy)};
}

// ---- combined

double CReg_DimComb::Measured() const
{
    if (m_nOrientation == kDistance) return CReg_DimDist::Measured();
    return AxisLength(m_nOrientation == kHorizontal, m_ptFirst, m_ptSecond);
}

bool CReg_DimComb::RefusesSecond() const
{
    // Points that coincide within 1e-6 on both axes leave no direction to measure along, so
    // OnArgumentDone asks for the second one again.
    return std::fabs(m_ptFirst.GetX() - m_ptSecond.GetX()) < 1e-6 && std::fabs(m_ptFirst.GetY() - m_ptSecond.GetY()) < 1e-6;
}

double CReg_DimComb::DefaultLineAngle() const
{
    if (m_nOrientation == kDistance) return CReg_DimDist::DefaultLineAngle();
    return AxisAngle(m_nOrientation == kHorizontal, m_ptFirst, m_ptSecond);
}

UINT CReg_DimComb::DimensionId() const
{
    // Indexed by m_nOrientation, so the order must match the values of kHorizontal, kVertical and
    // kDistance.
    const UINT ids[] = {37568, 37569, 37567};
    return ids[m_nOrientation];
}

CDR2D_DisplayPoint CReg_DimComb::AutoTextPoint() const
{
    if (m_nOrientation == kDistance) return CReg_DimDist::AutoTextPoint();
    return AxisTextPoint(m_nOrientation == kHorizontal, m_ptFirst, m_ptSecond, m_ptLine);
}

void CReg_DimComb::BeginLinePosition()
{
    const POINT a = ToScreen(m_ptFirst), b = ToScreen(m_ptSecond);
    // The starting kind, until the mouse moves: a pair 200 pixels apart across and 50 down starts
    // horizontal, equal extents start vertical.
    m_nOrientation = std::abs(b.y - a.y) < std::abs(b.x - a.x) ? kHorizontal : kVertical;
}

// The orientation left by the last move decides the length, angle, text point and command id used
// afterwards.
void CReg_DimComb::MoveBand(UINT nFlags, int x, int y)
{
    constexpr UINT kShift = 4;
    const POINT a = m_ptFirstScreen, b = m_ptSecondScreen;
    // Shift gives the distance kind only if the points differ on both screen axes; otherwise
    // CombinedOrientation decides, Shift or not.
    if (nFlags & kShift && std::abs(b.x - a.x) > dbEps && std::abs(b.y - a.y) > dbEps)
        m_nOrientation = kDistance;
    else
        m_nOrientation = CombinedOrientation(a, b, x, y) == 0 ? kHorizontal : kVertical;
    // Each case sets both corners as well as the cursor, because the outline of CReg_DimDist is
    // drawn from the corners.
    switch (m_nOrientation) {
    case kHorizontal:
        m_ptBandCorner1 = {b.x, LONG(y)};
        m_ptBandCorner2 = {a.x, LONG(y)};
        m_ptCursorScreen = {x, y};
        break;
    case kVertical:
        m_ptBandCorner1 = {LONG(x), b.y};
        m_ptBandCorner2 = {LONG(x), a.y};
        m_ptCursorScreen = {x, y};
        break;
    default: CReg_DimDist::MoveBand(nFlags, x, y); break;
    }
}
