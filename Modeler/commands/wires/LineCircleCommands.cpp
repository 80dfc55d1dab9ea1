/*
 * Draws lines and circles from points, angles and lengths. Each command fills its records step by
 * step: Check accepts the inputs or names the step to repeat, Take carries accepted values into
 * the rubber band, and Execute writes the kernel text. The circles share one DrawFeedback, which
 * asks the virtual BandCircle for centre and radius. Values such as m_dLength, m_angle and
 * m_dRadius live beside the records, so a record's typed or clicked state tells whether they are
 * set already or must be measured.
 */
#include "LineCircleCommands.h"

#include "KernelTolerance.h"
#include "MessageService.h"
#include "shell/SystemSettings.h"
#include "shell/CValueInputWnd.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kNoTangentNoPerpendicular = 0x3000;
constexpr int kNoPerpendicular = 0x2000;



}  // namespace

// ---- line between two points

CLineTwoPointsCommand::CLineTwoPointsCommand(int id) : CPointFigureCommand(id, 2, WireErrors::kLine) {}

int CLineTwoPointsCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 16;
    return m_nStep == 1 ? 18 : -1;
}

void CLineTwoPointsCommand::ResetArguments()
{
    CPointFigureCommand::ResetArguments();
    EnterStep(0);
}

int CLineTwoPointsCommand::PromptOf(int step) const
{
    return step == 0 ? 20501 : 20502;
}

void CLineTwoPointsCommand::EnterStep(int step)
{
    CPointFigureCommand::EnterStep(step);
    g_wndValueInput.SetPointText(m_ptLast, 1);
}

int CLineTwoPointsCommand::Check(int step, bool&)
{
    // Two equal points would make a line of no length, so the end point is asked for again.
    return step == 2 && SamePoint(PointOf(0), PointOf(1)) ? 1 : step;
}

void CLineTwoPointsCommand::Take(int step)
{
    // The start is fixed here once; afterwards DrawFeedback moves the end alone.
    if (step == 1) m_band.start = m_band.end = PointOf(0);
}

void CLineTwoPointsCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep != 1) return;
    m_band.end = m_ptLast;
    DrawBand(view, m_band);
}

int CLineTwoPointsCommand::Execute()
{
    return SendWire(TextOf(0) + TextOf(1) + " #m{0} $lineX1 $pop;");
}

// ---- line by angle and length

CLineAngleLengthCommand::CLineAngleLengthCommand(int id) : CPointFigureCommand(id, 3, WireErrors::kLine) {}

int CLineAngleLengthCommand::PromptOf(int step) const
{
    static const int kPrompts[] = {20504, 20509, 20506};
    return kPrompts[step];
}

int CLineAngleLengthCommand::Check(int step, bool& beep)
{
    if (step != 3) return step;
    if ((Record(2).GetInputState() & kInputDecided) == kInputClicked) {
        // The end projected onto the line along the angle.
        m_ptLast = PointOf(2);
        // With start (0,0) and angle 0, a click at (3,4) gives length 3. A click at (-3,4) gives 3
        // too: the sign is dropped, and the line still runs forward along the angle.
        const double along = (m_ptLast.x - Start().x) * std::cos(m_angle.GetRadians()) +
                             (m_ptLast.y - Start().y) * std::sin(m_angle.GetRadians());
        m_dLength = std::fabs(along);
    }
    // Typed lengths pass through this test as well; one that is too short beeps and repeats step
    // 2.
    if (m_dLength > dbEps) return step;
    beep = true;
    return 2;
}

void CLineAngleLengthCommand::Take(int step)
{
    if (step == 1) {
        m_ptLast = PointOf(0);
        m_band.start = m_band.end = m_ptLast;
    } else if (step == 2) {
        if ((Record(1).GetInputState() & kInputDecided) == kInputClicked) {
            m_ptLast = m_band.end = PointOf(1);
            m_angle = C2DAngle::FromVectors(Start(), m_ptLast);
        } else {
            m_ptLast = m_band.end = Start().OffsetPolar(m_angle.GetRadians(), 1.0);
        }
    }
}

void CLineAngleLengthCommand::OnMouseMove(int flags, int x, int y)
{
    CPointFigureCommand::OnMouseMove(flags, x, y);
    if (m_nStep == 1) {
        m_band.end = m_ptLast;
    } else if (m_nStep == 2) {
        const double a = m_angle.GetRadians();
        // Same projection as in Check, so the band shows the length a click here would give.
        const double along = (m_ptLast.x - Start().x) * std::cos(a) + (m_ptLast.y - Start().y) * std::sin(a);
        m_band.end = Start().OffsetPolar(a, std::fabs(along));
    }
}

int CLineAngleLengthCommand::OnParamInput(int code)
{
    CCoord point;
    if (ReadTypedPoint(code, point)) {
        if (!m_pArg) return 0;
        m_ptLast = point;
        m_pArg->SetPointAt(0, point);
        // A typed point is marked as clicked on purpose: Take and Check then derive the angle or
        // the length from it, as they do for a mouse pick.
        m_pArg->SetInputState(kInputClicked);
        return 1;
    }
    if (m_nStep == 1) {
        double radians = 0.0;
        if (!ReadTypedAngle(code, radians)) return 0;
        // In this mode the typed angle is added to the one m_angle holds: 15 degrees typed on top
        // of 30 gives 45.
        if (g_cSystemSettings.m_nEntryMode) radians += m_angle.GetRadians();
        m_angle = C2DAngle(radians);
        m_angle.Normalize();
        m_ptLast = m_band.end = Start().OffsetPolar(m_angle.GetRadians(), 1.0);
        Record(1).SetPointAt(0, m_ptLast);
        Record(1).SetInputState(kInputTyped);
        return 1;
    }
    double length = 0.0;
    // Zero, negative and tiny lengths are refused with 0 before any member or record changes.
    if (m_nStep != 2 || !ReadTypedValue(code, length) || length <= 0.0 || length <= dbEps) return 0;
    m_dLength = length;
    m_ptLast = m_band.end = Start().OffsetPolar(m_angle.GetRadians(), length);
    Record(2).SetPointAt(0, m_ptLast);
    Record(2).SetInputState(kInputTyped);
    return 1;
}

void CLineAngleLengthCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep >= 1) DrawBand(view, m_band);
}

int CLineAngleLengthCommand::Execute()
{
    double angle = m_angle.GetRadians();
    // The angle is brought to between minus and plus 180 degrees, then sent as its size with a
    // direction flag. 270 degrees becomes -90, which goes out as 90 with flag 1.
    if (angle > std::numbers::pi) angle -= 2 * std::numbers::pi;
    if (angle < -std::numbers::pi) angle += 2 * std::numbers::pi;
    const double degrees = angle * 180.0 / std::numbers::pi;
    CString tail;
    tail.Format("#l{%f} #u{Coord[1,0,0]} #a{%f} #m{%d} #m{0} $lineX2;", m_dLength, std::fabs(degrees),
                degrees < 0.0 ? 1 : 0);
    return SendWire(TextOf(0) + tail);
}

// ---- circles

CCircleFigureCommand::CCircleFigureCommand(int id, int records) : CPointFigureCommand(id, records, WireErrors::kCircle)
{
    m_band.SetAxisXYZ(0, 0, 1);
}

void CCircleFigureCommand::DrawFeedback(CModelerView* view, int)
{
    CCoord centre;
    double radius = 0.0;
    // A false result means there is no circle yet, and centre and radius are then ignored.
    if (!BandCircle(centre, radius) || radius <= dbEps) return;
    SetCircle(m_band, centre, radius);
    DrawBand(view, m_band);
}

CCircleCentreRadiusCommand::CCircleCentreRadiusCommand(int id) : CCircleFigureCommand(id, 2)
{
    Record(0).SetMask(kNoTangentNoPerpendicular);
    Record(1).SetMask(kNoPerpendicular);
}

int CCircleCentreRadiusCommand::PromptOf(int step) const
{
    return step == 0 ? 20513 : 20515;
}

void CCircleCentreRadiusCommand::EnterStep(int step)
{
    CCircleFigureCommand::EnterStep(step);
    if (step == 1) {
        // The flag is cleared on each entry to the radius step, also after a refused radius, so
        // that a following click is measured.
        m_bRadiusTyped = 0;
        g_wndValueInput.SetPointText(m_ptLast, 1);
    }
}

int CCircleCentreRadiusCommand::Check(int step, bool& beep)
{
    if (step != 2) return step;
    // A typed radius leaves no point in record 1, so the distance is taken for picks alone.
    // Execute sends the value found here when the point is a free one.
    if (!m_bRadiusTyped) m_dRadius = Distance(PointOf(0), PointOf(1));
    if (m_dRadius > 0.0) return step;
    beep = true;
    return 1;
}

void CCircleCentreRadiusCommand::Take(int step)
{
    if (step == 1) m_ptLast = PointOf(0);
}

int CCircleCentreRadiusCommand::OnParamInput(int code)
{
    double radius = 0.0;
    if (m_nStep == 1 && ReadTypedValue(code, radius)) {
        m_dRadius = radius;
        m_bRadiusTyped = 1;
        Record(1).SetInputState(kInputTyped);
        return 1;
    }
    // Whatever is not a radius at step 1 goes to the base.
    return CCircleFigureCommand::OnParamInput(code);
}

bool CCircleCentreRadiusCommand::BandCircle(CCoord& centre, double& radius) const
{
    // Until the centre is decided the cursor stands in for it.
    centre = m_args[0].IsDecided() ? PointOf(0) : m_ptLast;
    radius = m_nStep >= 1 ? Distance(centre, m_ptLast) : 0.0;
    return m_nStep >= 1;
}

int CCircleCentreRadiusCommand::Execute()
{
    CPickArgument& point = Record(1);
    // A point that refers to no element is sent as a plain radius: centre (0,0) and free point
    // (3,4) give 5 with $circX1. A point with an element goes out as a point with $circX2, so the
    // reference is kept in the text.
    if (!m_bRadiusTyped && point.GetIdCountAt(0) == 0) m_bRadiusTyped = 1;
    CString text = TextOf(0);
    if (m_bRadiusTyped) {
        CString tail;
        tail.Format("#r{%f} #m{0} $circX1 $pop;", m_dRadius);
        return SendWire(text + tail);
    }
    return SendWire(text + TextOf(1) + " #m{0} $circX2 $pop;");
}

CCircleCentrePointCommand::CCircleCentrePointCommand(int id) : CCircleFigureCommand(id, 2)
{
    Record(0).SetMask(kNoTangentNoPerpendicular);
    Record(1).SetMask(kNoPerpendicular);
}

int CCircleCentrePointCommand::PromptOf(int step) const
{
    return step == 0 ? 20513 : 20514;
}

bool CCircleCentrePointCommand::BandCircle(CCoord& centre, double& radius) const
{
    centre = PointOf(0);
    radius = Distance(centre, m_ptLast);
    // At step 0 the result is false, so the values worked out above go unused.
    return m_nStep >= 1;
}

int CCircleCentrePointCommand::Execute()
{
    return SendWire(TextOf(0) + TextOf(1) + " #m{0} $circX2 $pop;");
}

CCircleDiameterCommand::CCircleDiameterCommand(int id) : CCircleFigureCommand(id, 2)
{
    Record(0).SetMask(kNoTangentNoPerpendicular);
    Record(1).SetMask(kNoTangentNoPerpendicular);
}

int CCircleDiameterCommand::PromptOf(int step) const
{
    return step == 0 ? 20516 : 20517;
}

void CCircleDiameterCommand::EnterStep(int step)
{
    CCircleFigureCommand::EnterStep(step);
    if (step == 1) g_wndValueInput.SetPointText(m_ptLast, 1);
}

int CCircleDiameterCommand::Check(int step, bool&)
{
    // Points that coincide within the tolerance give no circle, and the second one is asked for
    // again.
    return step == 2 && Distance(PointOf(0), PointOf(1)) / 2.0 <= dbEps ? 1 : step;
}

bool CCircleDiameterCommand::BandCircle(CCoord& centre, double& radius) const
{
    const CCoord first = PointOf(0);
    // The centre is the middle of the two points: (0,0) and (6,8) give centre (3,4) and radius 5.
    centre = CCoord((first.x + m_ptLast.x) / 2.0, (first.y + m_ptLast.y) / 2.0, (first.z + m_ptLast.z) / 2.0);
    radius = Distance(first, m_ptLast) / 2.0;
    return m_nStep >= 1;
}

int CCircleDiameterCommand::Execute()
{
    CString tail;
    // The radius is worked out again from the two points sent with it, so it does not depend on
    // the preview.
    tail.Format("#r{%f} #m{0} $circX3;", Distance(PointOf(0), PointOf(1)) / 2.0);
    return SendWire(TextOf(0) + TextOf(1) + tail);
}
