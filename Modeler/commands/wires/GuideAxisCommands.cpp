/*
 * Sends a guide axis with the limits it is to run between. The command id fixes the number of seam
 * picks, one or three, and IsChange tells the two forms apart wherever prompts, menu row or text
 * differ. NextStep runs Execute once the records are full, then clears them and asks for the first
 * axis again.
 */
#include "CommandIds.h"
#include "GuideAxisCommands.h"

namespace {

constexpr int kSeamAtPointKind = 0x1000000e;
constexpr int kOnCurrentBody = 0x1100;

}  // namespace

CGuideAxisCommand::CGuideAxisCommand(int id) : CWireCommand(id, id == ID_WIRE_LIMIT_AXIS ? 1 : 3, WireErrors::kPolyline)
{
    for (CPickArgument& record : m_args) {
        record.SetKind(kSeamAtPointKind, 0, 0);
        record.SetFlags(kOnCurrentBody);
    }
}

bool CGuideAxisCommand::IsChange() const
{
    return m_nID != ID_WIRE_LIMIT_AXIS;
}

int CGuideAxisCommand::GetKind()
{
    return 0;
}

int CGuideAxisCommand::GetContextMenuRow()
{
    return IsChange() && m_nStep > 0 ? 18 : 16;
}

void CGuideAxisCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    if (step >= m_nArgs) {
        Execute();
        ResetArguments();
        step = 0;
    }
    m_nStep = step;
    // The one-pick form stays at record 0 with one prompt; the other counts its prompts from 20870
    // to 20872.
    if (!IsChange()) {
        SetCurrentArgument(&Record(0));
        ShowPrompt(20870);
        return;
    }
    if (step == 0) Deactivate();
    else Activate();
    SetCurrentArgument(&Record(step));
    ShowPrompt(20870 + step);
}

CString CGuideAxisCommand::SeamPointText(int record) const
{
    const CPickArgument& seam = m_args[std::size_t(record)];
    const CCoord at = seam.GetValue(0);
    const CId id = seam.GetPickedId(0);
    CString text;
    text.Format("#t{XY[[%f,%f],A,SID[%d,%d]]}", at.x, at.y, id.body, id.entity);
    return text;
}

int CGuideAxisCommand::Execute()
{
    // Here $limaxX stands where the three-pick form names its two bounding seams; both forms end
    // in $chgaxX.
    if (!IsChange()) return SendCommandText(SeamPointText(0) + "$limaxX #m{0} $chgaxX", 1);
    CString bounds;
    const CId first = m_args[1].GetPickedId(0), second = m_args[2].GetPickedId(0);
    bounds.Format(" #G{SID[%d,%d]} #G{SID[%d,%d]}", first.body, first.entity, second.body, second.entity);
    return SendCommandText(SeamPointText(0) + bounds + "#m{0} $chgaxX", 1);
}
