/*
 * Defines, rotates or places a work frame by sending kernel command text. The define command asks
 * for the plane in a panel first; that choice fixes what m_arg accepts, FrameText combines the
 * picks with the choice, and a successful Execute also ends the command. The rotate command takes
 * no pick: its first NextStep completes the argument itself and a later one opens the panel and
 * sends the text. The place command sends a fixed text and ends at once. The define and rotate
 * commands keep their settings in the registry between runs.
 */
#include "FrameCommands.h"

#include "framework/CommandManager.h"
#include "panels/DlgFrameRotate.h"
#include "panels/DlgFrameSelect.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Registry.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kPromptOrigin = 20607;
constexpr int kPromptFace = 20776;
constexpr int kPromptEdge = 20777;
constexpr int kPromptFirstPoint = 20778;
constexpr int kPointPage = 257;
constexpr UINT kPointCaption = 20016;
constexpr int kFrameKind = 0x10000002;

// The plane of frame 1 that an axis position 0-2 names, as the kit's plane mode.
const char* const kBasePlaneMode[] = {"#m{2}", "#m{0}", "#m{1}"};

}  // namespace

CFrameDefineCommand::CFrameDefineCommand(int id) : CModelCommand(id)
{
    CFrameDefineCommand::LoadSettings();
}

CFrameDefineCommand::~CFrameDefineCommand()
{
    // A virtual call in a destructor runs this class's version, since any derived part is already
    // gone.
    SaveSettings();
}

int CFrameDefineCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    // Zeroed first, so a read that leaves its target alone ends in position 0, not reversed and
    // without an origin pick.
    m_nPosition = m_bReverse = m_bOrigin = 0;
    registry.ReadInt(key, "Axis Position", &m_nPosition);
    registry.ReadInt(key, "Reverse", &m_bReverse);
    registry.ReadInt(key, "Origin", &m_bOrigin);
    return 1;
}

int CFrameDefineCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Axis Position", m_nPosition);
    registry.WriteInt(key, "Reverse", m_bReverse);
    registry.WriteInt(key, "Origin", m_bOrigin);
    return 1;
}

CPickArgument* CFrameDefineCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CFrameDefineCommand::OnCommand()
{
    ShowPrompt(kPromptPanel);
    CDlgFrameSelect panel(nullptr, FALSE);
    if (panel.DoModalWith(m_nPosition, m_bReverse, m_bOrigin) != IDOK) {
        OnCancel();
        CCommandManager::EndCommand();
        return 0;
    }
    m_nPosition = panel.m_nPosition;
    m_bReverse = panel.m_bReverse;
    m_bOrigin = panel.m_bSelectFrame;
    const bool basePlane = m_nPosition >= 0 && m_nPosition <= 2;
    // Execute ends the command itself when it succeeds, so EndCommand is called here only after a
    // failure and does not run twice.
    if (basePlane && !m_bOrigin) {
        // Nothing to pick: the frame is made at once and the command ends either way.
        if (!Execute()) CCommandManager::EndCommand();
        return 0;
    }
    // The position decides the argument: 0 to 2 take a point as origin, 3 a face, 4 an edge, and
    // any other value a series of points. This must precede the prompt below, which is chosen from
    // the argument's kind and sub-kind.
    if (basePlane) {
        m_arg.SetKind(10, 0, 0);
        if (m_pSheet) m_pSheet->AddPages(kPointPage, kPointCaption);
    } else if (m_nPosition == 3) {
        m_arg.SetKind(2, 4, 0);
    } else if (m_nPosition == 4) {
        m_arg.SetKind(2, 5, 0);
    } else {
        m_arg.SetKind(2, 6, 0);
        if (m_pSheet) m_pSheet->AddPages(kPointPage, kPointCaption);
    }
    SetArgumentCount(1);
    ResetArguments();
    ShowArgumentPrompt();
    return 1;
}

void CFrameDefineCommand::ShowArgumentPrompt()
{
    if (!m_arg.HasPicks()) {
        Deactivate();
        SetCurrentArgument(&m_arg);
    }
    if (m_arg.GetKind() == 10) {
        ShowPrompt(kPromptOrigin);
        return;
    }
    switch (m_arg.GetSubKind()) {
    case 4: ShowPrompt(kPromptFace); break;
    case 5: ShowPrompt(kPromptEdge); break;
    default: {
        const int points = m_arg.GetPickCount();
        if (points == 1) Activate();
        // The prompt numbers follow on from the first point: no points give 20778, one gives
        // 20779, and two or more stay at 20780.
        ShowPrompt(kPromptFirstPoint + std::min(points, 2));
    }
    }
}

void CFrameDefineCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        // Success means Execute has already ended the command, so nothing more may be done with it
        // here. After a failure the picks are cleared and asked for again.
        if (Execute()) return;
        ResetArguments();
    }
    ShowArgumentPrompt();
}

CString CFrameDefineCommand::FrameText()
{
    CString picks;
    m_arg.GetCommandText(picks);
    CString plane;
    if (m_nPosition >= 0 && m_nPosition <= 2) {
        // Positions 0, 1 and 2 map to plane modes 2, 0 and 1. Position 0 without an origin gives
        // #F{FID[1]} #m{2} $F2h; with one, the picked point goes in front and $ch2h behind.
        const CString base = CString("#F{FID[1]} ") + kBasePlaneMode[m_nPosition] + " $F2h ";
        plane = m_bOrigin ? CString(picks + base + "$ch2h ") : base;
    } else {
        plane = picks;
    }
    // Cleared on each call, so identifiers from an earlier face or edge do not remain when the
    // current position has none.
    m_nPickedKind = m_nPickedBody = 0;
    if ((m_nPosition == 3 || m_nPosition == 4) && m_arg.HasPicks()) {
        const CId id = m_arg.GetPickedId(0);
        m_nPickedKind = id.model;
        m_nPickedBody = id.body;
    }
    CString text;
    // A positive rbBCurrent takes precedence over the picked element. Otherwise a face or edge
    // pick supplies the model and body for $deffrm3, and the remaining positions use $deffrm1,
    // which gets the plane alone.
    if (rbBCurrent() > 0) {
        text = plane + "$deffrm2 $selfrm $delfrm";
    } else if (m_nPosition == 3 || m_nPosition == 4) {
        text = "#B{BID[" + CString(KernelInt(m_nPickedKind)) + "," + CString(KernelInt(m_nPickedBody)) + "]} " + plane +
               "$deffrm3 $selfrm $delfrm";
    } else {
        text = plane + "$deffrm1 $selfrm $delfrm";
    }
    // Position 2 is turned over unless Reverse is set; the others when it is.
    const bool reverse = m_nPosition == 2 ? !m_bReverse : m_bReverse != 0;
    // Position 2 with Reverse 0 gets this suffix and with Reverse 1 does not; position 0 behaves
    // the other way round. It has to stay at the end, as it works on the frame the text before it
    // has made and selected.
    if (reverse) text += " $getfrm2 $rfnfrm3";
    return text;
}

int CFrameDefineCommand::Execute()
{
    if (!SendCommandText(FrameText(), 1)) return 0;
    // OnCancel is used for the clean-up after success as well, before EndCommand, the same pair as
    // for a cancelled panel.
    OnCancel();
    CCommandManager::EndCommand();
    return 1;
}

int CFrameDefineCommand::GetContextMenuRow()
{
    // Rows 10 and 11 belong to point input, where the row changes with the first point; face and
    // edge picks use row 4 throughout.
    if (m_arg.GetKind() == 10 || (m_arg.GetKind() == 2 && m_arg.GetSubKind() == 6))
        return m_arg.HasPicks() ? 11 : 10;
    return 4;
}

int CFrameDefineCommand::OnStepBack()
{
    const int result = CModelCommand::OnStepBack();
    // Once the last pick is gone, a further way back leads to the panel, so the command is started
    // again. Cancelling that panel ends the command and returns 0.
    if (result == 0 && !m_arg.HasPicks()) return OnCommand();
    return result;
}

void CFrameDefineCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg.Reset();
    m_nStep = 0;
}

CFrameRotateCommand::CFrameRotateCommand(int id) : CModelCommand(id)
{
    // The kind is fixed for the command's lifetime, so it is set here once and OnCommand only has
    // to reset the picks.
    m_arg.SetKind(kFrameKind, 0, 0);
    SetArgumentCount(1);
    CFrameRotateCommand::LoadSettings();
}

CFrameRotateCommand::~CFrameRotateCommand()
{
    SaveSettings();
}

int CFrameRotateCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nAxis = 2;
    m_dAngle = 0.0;
    registry.ReadInt(key, "Axis", &m_nAxis);
    registry.ReadDouble(key, "Rotate Angle", &m_dAngle);
    return 1;
}

int CFrameRotateCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Axis", m_nAxis);
    registry.WriteDouble(key, "Rotate Angle", m_dAngle);
    return 1;
}

CPickArgument* CFrameRotateCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CFrameRotateCommand::OnCommand()
{
    ResetArguments();
    return 1;
}

void CFrameRotateCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // Step 1 is reached after the argument has been completed by the code below. The command ends
    // whether the panel was confirmed, cancelled or the text failed.
    if (m_nStep == 1) {
        Execute();
        CCommandManager::EndCommand();
        return;
    }
    // The current work frame is the argument: it is ended at once, without a pick.
    SetCurrentArgument(&m_arg);
    m_arg.SetInputState(kInputClicked);
    PostFinishList();
}

int CFrameRotateCommand::Execute()
{
    ShowPrompt(kPromptPanel);
    CDlgFrameRotate panel;
    // A cancelled panel leaves axis and angle as they were, and those values are what the
    // destructor saves.
    if (panel.DoModal() != IDOK) return 0;
    m_nAxis = panel.m_nAxis;
    m_dAngle = panel.m_dAngle;
    CString picks;
    m_arg.GetCommandText(picks);
    // Axis 2 and an angle of 90 add #m{2} #a{90.000000} #m{0} $rotfrm2 after the text of the
    // frame.
    return SendCommandText(picks + FormatString("#m{%d} #a{%f} #m{0} $rotfrm2", m_nAxis, m_dAngle), 1);
}

void CFrameRotateCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg.Reset();
    m_nStep = 0;
}

int CFramePlaceCommand::OnCommand()
{
    SendCommandText("$getfrm2 $strdis #m{1} $chkfrm $enddis #F{FID[1]} $posfrm", 1);
    CCommandManager::EndCommand();
    // The command has already ended at this point, and 0 reports that no picking follows, as in
    // the define command's early exits.
    return 0;
}

void RegisterFrameCommands(std::map<int, CommandCreator>& classes)
{
    // Assigning by index replaces a creator already stored under the same number, so a later
    // registration wins.
    classes[36108] = &CreateCommandOf<CFrameDefineCommand>;
    classes[36104] = &CreateCommandOf<CFrameRotateCommand>;
    classes[36107] = &CreateCommandOf<CFramePlaceCommand>;
}
