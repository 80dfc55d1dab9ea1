/*
 * Collects a centre, a radius, the direction of the first corner and a number of sides, then sends
 * the corners as one closed polyline. Radius and direction come from a point or a typed number;
 * m_bRadiusTyped and m_bAngleTyped record which, and the check, the takeover and the sending
 * depend on them. Take must have run before Corners, which reads the radius from m_dRadius.
 */
#include "PolygonCommands.h"

#include "Lib/C2DAngle.h"
#include "shell/CValueInputWnd.h"
#include "CommandIds.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"
#include "Registry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kCountKind = 8;
constexpr int kMinimumSides = 3;
constexpr int kMaximumSides = 360;


}  // namespace

CPolygonCommand::CPolygonCommand(int id)
    : CPointFigureCommand(id, 4, WireErrors::kPolyline), m_bCircumscribed(id == ID_WIRE_CIRCUMSCRIBED_POLYGON)
{
    Record(3).SetKind(kCountKind, 0, 0);
    m_circle.SetAxisXYZ(0, 0, 1);
    LoadSettings();
}

int CPolygonCommand::LoadSettings()
{
    CRegistry registry;
    m_nSides = kMinimumSides;
    registry.ReadInt(m_strKey.c_str(), "Divide Number", &m_nSides);
    return 1;
}

int CPolygonCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteInt(m_strKey.c_str(), "Divide Number", m_nSides);
    return 1;
}

int CPolygonCommand::PromptOf(int step) const
{
    static const int kPrompts[] = {20513, 20515, 20527, 20023};
    return kPrompts[step];
}

void CPolygonCommand::EnterStep(int step)
{
    // Entering a step forgets its typed value, so a figure begun after a typed one reads its
    // points again.
    if (step == 1) m_bRadiusTyped = 0;
    if (step == 2) m_bAngleTyped = 0;
    if (step < 3) {
        CPointFigureCommand::EnterStep(step);
        if (step == 1) g_wndValueInput.SetPointText(PointOf(0), 1);
        return;
    }
    // The count step skips the shared routine because it shows an integer, and its status prompt
    // 20803 does not follow the plus-100 rule.
    m_nStep = step;
    SetCurrentArgument(&Record(step));
    g_wndValueInput.SetIntegerText(m_nSides);
    g_wndValueInput.Show(1);
    g_wndValueInput.SetPrompt(20023);
    ShowPrompt(20803);
}

int CPolygonCommand::Check(int step, bool& beep)
{
    int again = step;
    // The step tested is one past the input: step 2 judges the radius, step 3 the direction, step
    // 4 the count. With 361 sides, step 4 turns into 3 and the count is asked again.
    if (step == 2 && !(m_bRadiusTyped ? m_dRadius > dbEps : Distance(PointOf(0), PointOf(1)) > dbEps)) again = 1;
    else if (step == 3 && !m_bAngleTyped && Distance(PointOf(0), PointOf(2)) <= dbEps) again = 2;
    else if (step == 4 && (m_nSides < kMinimumSides || m_nSides > kMaximumSides)) again = 3;
    beep = again != step;
    return again;
}

void CPolygonCommand::Take(int step)
{
    if (step == 1) {
        m_ptLast = PointOf(0);
        m_circle.SetCentre(m_ptLast);
    } else if (step == 2 && !m_bRadiusTyped) {
        m_ptLast = PointOf(1);
        m_dRadius = Distance(PointOf(0), m_ptLast);
    } else if (step == 3 && m_bAngleTyped) {
        // Corners works in radians, so a typed 90 becomes about 1.5708 here.
        m_dStartAngle *= std::numbers::pi / 180.0;
    }
}

int CPolygonCommand::OnEnter()
{
    return m_nStep == 3 ? 1 : CPointFigureCommand::OnEnter();
}

int CPolygonCommand::OnParamInput(int code)
{
    CCoord point;
    if (m_nStep < 3 && ReadTypedPoint(code, point)) return TakeTypedPoint(point);
    double value = 0.0;
    if (m_nStep == 1 && ReadTypedValue(code, value)) {
        m_dRadius = value;
        m_bRadiusTyped = 1;
    } else if (m_nStep == 2 && ReadTypedValue(code, value, 0)) {
        m_dStartAngle = value;
        m_bAngleTyped = 1;
    } else if (!(m_nStep == 3 && ReadTypedCount(code, m_nSides))) {
        return 0;
    }
    Record(m_nStep).SetInputState(kInputTyped);
    return 1;
}

void CPolygonCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep < 1 || m_nStep > 3) return;
    const CCoord centre = PointOf(0);
    const double radius = m_nStep == 1 ? Distance(centre, m_ptLast) : m_dRadius;
    if (radius > dbEps) {
        SetCircle(m_circle, centre, radius);
        DrawBand(view, m_circle);
    }
    if (m_nStep == 1) return;
    // At step 3 the line stays as step 2 last set it, so cursor moves during the count do not turn
    // it.
    if (m_nStep == 2) m_direction = CLine(CCoord(centre.x, centre.y, 0), CCoord(m_ptLast.x, m_ptLast.y, 0));
    DrawBand(view, m_direction);
}

std::vector<CCoord> CPolygonCommand::Corners(const CCoord& centre, int sides, double startAngle) const
{
    const double step = 2 * std::numbers::pi / sides;
    // When the sides touch the circle, the corners lie further out: radius 10 with 4 sides gives
    // 10 / cos(pi/4), about 14.14. At least 3 sides keep the cosine at 0.5 or more.
    const double radius = m_bCircumscribed ? m_dRadius / std::cos(std::numbers::pi / sides) : m_dRadius;
    std::vector<CCoord> corners;
    for (int i = 0; i < sides; ++i)
        corners.emplace_back(centre.x + radius * clCos(i * step + startAngle),
                             centre.y + radius * clSin(i * step + startAngle), centre.z);
    return corners;
}

int CPolygonCommand::Execute()
{
    const CCoord centre = PointOf(0);
    if (!m_bAngleTyped) {
        // A clicked direction is measured from the x direction at the centre and replaces any
        // earlier start angle.
        C2DAngle start(centre, CCoord(centre.x + 1.0, centre.y, centre.z), PointOf(2));
        start.Within2PI();
        m_dStartAngle = start.GetRadians();
    }
    CString text = "[ ";
    for (const CCoord& corner : Corners(centre, m_nSides, m_dStartAngle)) text += " " + PointText(corner.x, corner.y);
    return SendWire(text + " ] #m{1} $polylnX $pop;");
}
