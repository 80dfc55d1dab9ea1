/*
 * Deletes guide lines or guide points by gathering picks, turning the mode and the body option
 * into one kernel text and sending it. Modes 1 and 2 work on picks, and NextStep runs the command
 * when the single argument is complete. Modes 3 to 5 need no picks and run straight from the
 * panel. The text has three forms: one for a plane view, one for the current body, and one put
 * together body by body from lists of picks or visible guides.
 */
#include "GuideDeleteCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "panels/DlgGuideDelete.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "CommandSettings.h"

namespace {

constexpr int kSeamKind = 0x1000000E;
constexpr int kPointKind = 0x1000000F;
constexpr int kSeamMode = 32;
constexpr int kPointMode = 64;

}  // namespace

CGuideDeleteCommand::CGuideDeleteCommand(int id) : CModelCommand(id)
{
    m_nArgs = 1;
    RenewPlaneFlag();
    // The plane flag gives the starting value of the body option, so it has to be set before
    // LoadSettings is handed that variable.
    m_bActiveBody = m_bPlane;
    CGuideDeleteCommand::LoadSettings();
}

CGuideDeleteCommand::~CGuideDeleteCommand()
{
    CGuideDeleteCommand::SaveSettings();
}

int CGuideDeleteCommand::LoadSettings()
{
    // Lines and points use different value names, so the two commands keep separate modes and body
    // options. SaveSettings must use the same names.
    ReadCommandSettings(m_strKey, {{IsSeams() ? "Seam Delete Mode" : "Point Delete Mode", &m_nMode},
                                   {IsSeams() ? "Seam Active Body" : "Point Active Body", &m_bActiveBody}});
    return 1;
}

int CGuideDeleteCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{IsSeams() ? "Seam Delete Mode" : "Point Delete Mode", &m_nMode},
                                    {IsSeams() ? "Seam Active Body" : "Point Active Body", &m_bActiveBody}});
    return 1;
}

void CGuideDeleteCommand::RenewPlaneFlag()
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    // The flag is 1 only for an active view in view mode 2; without services or a view it is 0.
    m_bPlane = view && ViewFace(view)->GetViewMode() == 2 ? 1 : 0;
}

CPickArgument* CGuideDeleteCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CGuideDeleteCommand::OnCommand()
{
    const int mode = IsSeams() ? kSeamMode : kPointMode;
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(mode, mode);
    OnDocumentChanged(mode);
    SetArgumentCount(1);
    RenewPlaneFlag();
    // OnDocumentChanged has just written a mask through ResetArguments, so this one has to come
    // after it.
    m_arg.SetMask(m_bPlane ? 0x1100 : 0x2200);
    // A remembered mode of 3 to 5 would leave nothing to pick, so the panel opens at once. It
    // returns 1 only when the user changes to a picking mode.
    if (m_nMode >= 3 && m_nMode <= 5) return ToggleParamSheet();
    return 1;
}

int CGuideDeleteCommand::OnDocumentChanged(int mode)
{
    if (mode == kSeamMode || mode == kPointMode) m_arg.SetKind(mode == kSeamMode ? kSeamKind : kPointKind, 0, GetPickOption());
    ResetArguments();
    return 1;
}

int CGuideDeleteCommand::ToggleParamSheet()
{
    CDlgGuideSeamDelete seams;
    CDlgGuidePointDelete points;
    CDlgGuideDelete& panel = IsSeams() ? static_cast<CDlgGuideDelete&>(seams) : points;
    panel.m_nMode = m_nMode;
    panel.m_bActiveBody = m_bActiveBody;
    panel.m_bRestricted = m_bPlane;
    if (panel.DoModal() != IDOK) return 0;
    m_nMode = panel.m_nMode;
    m_bActiveBody = panel.m_bActiveBody;
    ResetArguments();
    // The command has ended after this branch, so it returns 0 just as a cancelled panel does.
    if (m_nMode >= 3) {
        Execute();
        CCommandManager::EndCommand();
        return 0;
    }
    return 1;
}

void CGuideDeleteCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg.SetMask(m_bActiveBody ? 0x2100 : 0x2200);
    m_nStep = 0;
}

void CGuideDeleteCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // Step 1 means the only argument is complete. ResetArguments sets the step back to 0, so the
    // code below asks for the next picks.
    if (m_nStep == 1) {
        Execute();
        ResetArguments();
    }
    if (m_arg.HasPicks()) {
        Activate();
        return;
    }
    Deactivate();
    SetCurrentArgument(&m_arg);
    if (IsSeams()) ShowPrompt(m_nMode == 2 ? 20796 : 20704);
    else ShowPrompt(m_nMode == 2 ? 20797 : 20705);
}

CString CGuideDeleteCommand::GuideList(int body, int mode) const
{
    const int model = rbMCurrent();
    int count = 0;
    if (IsSeams()) rbBSeamNumber(body, &count);
    else rbBPointNumber(body, &count);
    CString list;
    for (int n = 1; n <= count; ++n) {
        const int status = IsSeams() ? rbSStatus(body, n) : rbPStatus(body, n);
        const int hidden = IsSeams() ? rbSHidden(body, n) : rbPHidden(body, n);
        // Hidden guides and those whose status is not 1 never enter the list.
        if (status != 1 || hidden) continue;
        const int plane = IsSeams() ? rbSIs2D(body, n) : rbPIs2D(body, n);
        if (mode == 3 && plane != 1) continue;
        if (mode == 4 && plane == 1) continue;
        list += IsSeams() ? FormatString(" #G{SID[%d,%d,%d]}", model, body, n)
                          : FormatString(" #P{PID[%d,%d,%d]}", model, body, n);
    }
    return list;
}

CString CGuideDeleteCommand::PickList(int body)
{
    CString list;
    for (int i = 0; i < m_arg.GetPickCount(); ++i) {
        if (m_arg.GetPickedId(i).body != body) continue;
        CString piece;
        m_arg.GetItemText(i, piece);
        list += " " + piece;
    }
    return list;
}

CString CGuideDeleteCommand::CommandText()
{
    const CString word = IsSeams() ? "$delaxX1" : "$delaxX2";
    const CString spaceWord = IsSeams() ? "$delax2" : "$delax3";
    CString picks;
    m_arg.GetCommandText(picks);
    const bool several = GetPickOption() != 0;
    const auto picked = [&](const CString& suffix) { return several ? picks + suffix : " [ " + picks + " ]" + suffix; };
    // In a plane view modes 3 and 4 give an empty text, and Execute then sends nothing.
    if (m_bPlane) {
        switch (m_nMode) {
        case 1: return picked(" #m{0} " + word);
        case 2: return picked(" #m{1} " + word);
        case 5: return " [ ] #m{1} " + word;
        default: return "";
        }
    }
    const auto spaced = [&](const CString& suffix) { return several ? picks + suffix : " [ " + picks + " ]" + suffix; };
    // Modes 1 to 3 on the current body need no listing. Modes 4 and 5 go on to the loop below,
    // which then covers just that body.
    if (m_bActiveBody && m_nMode <= 3) {
        if (m_nMode == 1) return spaced("#m{0} " + spaceWord);
        if (m_nMode == 2) return spaced("#m{1} " + spaceWord);
        return " [ ] #m{1} " + word;
    }
    CString text;
    int bodies = 0;
    rbBNumber(&bodies);
    const int first = m_bActiveBody ? rbBCurrent() : 1;
    const int last = m_bActiveBody ? rbBCurrent() : bodies;
    for (int body = first; body <= last; ++body) {
        if (IsSeams() && rbBInStatus(body) != 1) continue;
        if (m_nMode == 1) {
            const CString list = PickList(body);
            if (!list.IsEmpty()) text += " [" + list + " ] #m{0} " + spaceWord;
        } else if (m_nMode == 2) {
            const CString list = PickList(body);
            // All but the picked ones means every guide on a body without picks, so its full list
            // goes out with #m{0}, the flag that deletes what is listed.
            if (!list.IsEmpty()) text += " [" + list + " ] #m{1} " + spaceWord;
            else text += " [" + GuideList(body, 5) + " ] #m{0} " + spaceWord;
        } else {
            const CString list = GuideList(body, m_nMode);
            if (!list.IsEmpty()) text += " [" + list + " ] #m{0} " + spaceWord;
        }
    }
    return text;
}

int CGuideDeleteCommand::Execute()
{
    const CString text = CommandText();
    if (!text.IsEmpty()) SendCommandText(text, 1);
    return 1;
}
