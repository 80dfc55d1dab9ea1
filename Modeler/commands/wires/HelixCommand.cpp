/*
 * Takes an axis point and a radius, then asks a panel for the remaining values and sends the
 * helix. The preview circle is also working state: it holds the centre and the radius that
 * NextStep checks and Execute sends. A radius comes from the second point or from the sheet, and
 * m_bRadiusTyped decides which one counts. Settings are read on construction, so the panel starts
 * from them.
 */
#include "HelixCommand.h"

#include "panels/DlgHelix.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "Registry.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kPointKind = 10;
constexpr int kCoordinatePage = 257;
constexpr int kOffsetPage = 261;
constexpr int kValuePage = 1;
constexpr UINT kCoordinateCaption = 20016;
constexpr UINT kValueCaption = 20020;

}  // namespace

CHelixCommand::CHelixCommand(int id) : CWireCommand(id, 2, WireErrors::kPolyline)
{
    for (CPickArgument& record : m_args) record.SetKind(kPointKind, 0, 0);
    m_circle.SetAxisXYZ(0, 0, 1);
    // Member initialisers have run by now, so the stored settings are read over the defaults and
    // not the other way round.
    LoadSettings();
}

int CHelixCommand::LoadSettings()
{
    CRegistry registry;
    m_dValue = 0.0;
    registry.ReadDouble(m_strKey.c_str(), "Radius", &m_dValue);
    registry.ReadDouble(m_strKey.c_str(), "Height", &m_dHeight);
    registry.ReadInt(m_strKey.c_str(), "Step Number", &m_nSteps);
    registry.ReadInt(m_strKey.c_str(), "Divide Number", &m_nDivisions);
    registry.ReadInt(m_strKey.c_str(), "Rotate Direction", &m_nDirection);
    return 1;
}

int CHelixCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteDouble(m_strKey.c_str(), "Radius", m_dValue);
    registry.WriteDouble(m_strKey.c_str(), "Height", m_dHeight);
    registry.WriteInt(m_strKey.c_str(), "Step Number", m_nSteps);
    registry.WriteInt(m_strKey.c_str(), "Divide Number", m_nDivisions);
    registry.WriteInt(m_strKey.c_str(), "Rotate Direction", m_nDirection);
    return 1;
}

int CHelixCommand::GetContextMenuRow()
{
    return m_nStep > 0 ? 11 : 10;
}

int CHelixCommand::OnCommand()
{
    if (m_pSheet) {
        m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
        m_pSheet->AddPages(kValuePage, kValueCaption);
    }
    ResetArguments();
    return 1;
}

void CHelixCommand::EnterStep(int step)
{
    m_nStep = step;
    if (step == 0) Deactivate();
    else Activate();
    SetCurrentArgument(&Record(step));
    // Coming back to the radius step drops an earlier typed value, so a new point is measured
    // again.
    if (step == 1) m_bRadiusTyped = 0;
    if (m_pSheet) m_pSheet->SelectPage(step);
    ShowPrompt(step == 0 ? 20613 : 20615);
}

void CHelixCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    if (step == 2) {
        // A typed radius is already in the circle and has no point in record 1 to measure.
        if (!m_bRadiusTyped) {
            m_circle.SetRadiusFromPoint(Record(1).GetValue(0));
            m_dValue = m_circle.ArcData().radius;
        }
        // The test reads the circle, so it covers typed and picked radii alike; a refusal falls
        // through to the step 1 branch below.
        if (m_circle.ArcData().radius <= dbEps) {
            MessageBeep(1);
            step = 1;
        }
    }
    // The centre has to be in the circle before the second point is measured, since the radius is
    // taken from it.
    if (step == 1) m_circle.SetCentre(m_ptLast = PointOf(0));
    if (step == 2) {
        Execute();
        ResetArguments();
        step = 0;
    }
    EnterStep(step);
}

void CHelixCommand::DrawFeedback(CModelerView* view, int)
{
    // Before the centre is picked the circle follows the cursor. A typed radius shows at its size;
    // otherwise centre and cursor coincide, the radius is 0 and nothing is drawn.
    if (!Record(0).HasPicks()) m_circle.SetCentre(m_ptLast);
    if (!Record(1).HasPicks() && !m_bRadiusTyped) m_circle.SetRadiusFromPoint(m_ptLast);
    const dbCvArc& arc = m_circle.ArcData();
    if (arc.radius <= dbEps) return;
    SetCircle(m_circle, CCoord(arc.centre[0], arc.centre[1], arc.centre[2]), arc.radius);
    DrawBand(view, m_circle);
}

int CHelixCommand::OnParamInput(int code)
{
    if (code == kCoordinatePage || code == kOffsetPage) return CModelCommand::OnParamInput(code);
    if (code != kValuePage || !m_pSheet) return 0;
    m_pSheet->GetLength(kValuePage, m_dValue);
    m_circle.SetRadius(m_dValue);
    // Marking the record as typed lets the step count as answered without a pick.
    Record(1).SetInputState(kInputTyped);
    m_nStep = 1;
    m_bRadiusTyped = 1;
    return 1;
}

int CHelixCommand::Execute()
{
    CDlgHelix panel;
    // Cancelling returns 1 like success, and NextStep then clears both points either way.
    if (panel.DoModalWith(m_dHeight, m_nSteps, m_nDivisions, m_nDirection) != IDOK) return 1;
    CString tail;
    tail.Format("#r{%f} #l{%f} #j{%d} #j{%d} #m{%d} $hlxcv", m_circle.ArcData().radius, m_dHeight, m_nSteps,
                m_nDivisions, m_nDirection);
    SendCommandText(TextOf(0) + tail, 1);
    return 1;
}
