/*
 * Collects wire shells of a single body, asks for a tolerance and sends the weld text built from
 * both. OnLButtonDown keeps the list to the first shell's body, and NextStep opens the value panel
 * once the list is ended. After OK the text is sent and the picks are dropped; after a cancel they
 * stay, so the list can be continued or ended again.
 */
#include "WeldCurves3DCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgInputValue.h"
#include "Formcore.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kWireTypes = 2;
constexpr int kFaceMode = 4;
constexpr int kKeptChannel = 768;
constexpr int kPromptWires = 20711;
constexpr int kPromptPanel = 20843;
constexpr UINT kToleranceLabel = 20047;
constexpr double kLargestTolerance = 1000000.0;

}  // namespace

CWeldCurves3DCommand::CWeldCurves3DCommand(int id) : CModelCommand(id)
{
    CWeldCurves3DCommand::LoadSettings();
}

CWeldCurves3DCommand::~CWeldCurves3DCommand()
{
    CWeldCurves3DCommand::SaveSettings();
}

int CWeldCurves3DCommand::LoadSettings()
{
    // Set before the read, so a repeated load starts from 0.1 and not from the value in use.
    m_dTolerance = 0.1;
    CRegistry().ReadDouble(m_strKey.c_str(), "Tolerance", &m_dTolerance);
    return 1;
}

int CWeldCurves3DCommand::SaveSettings()
{
    CRegistry().WriteDouble(m_strKey.c_str(), "Tolerance", m_dTolerance);
    return 1;
}

CPickArgument* CWeldCurves3DCommand::GetArgument(int index)
{
    return index == 0 ? &m_wires : nullptr;
}

void CWeldCurves3DCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_wires.Reset();
    m_nStep = 0;
}

// The row changes as soon as the list holds a shell.
int CWeldCurves3DCommand::GetContextMenuRow()
{
    return m_wires.HasPicks() ? 6 : 4;
}

int CWeldCurves3DCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kFaceMode, kFaceMode);
    m_nArgs = 1;
    OnDocumentChanged(kFaceMode);
    Deactivate();
    ResetArguments();
    SetCurrentArgument(&m_wires);
    ShowPrompt(kPromptWires);
    return 1;
}

// The pick option is passed on as 1 or 0 in the argument's kind, so the kind has to be set again
// when the option changes.
int CWeldCurves3DCommand::OnDocumentChanged(int)
{
    m_wires.SetKind(kShellKind, 0, GetPickOption() ? 1 : 0);
    m_wires.m_nShapeClassMask = kWireTypes;
    ResetArguments();
    return 1;
}

int CWeldCurves3DCommand::OnLButtonDown(int x, int y)
{
    const int before = m_wires.GetPickCount();
    const int result = CModelCommand::OnLButtonDown(x, y);
    // The first pick decides the body and is not compared. With one shell of body 5 in the list, a
    // click on body 7 raises the count from 1 to 2, fails the comparison below and is taken out
    // again.
    if (m_nStep != 0 || before == 0 || m_wires.GetPickCount() <= before) return result;
    if (m_wires.GetPickedId(m_wires.GetPickCount() - 1).body == m_wires.GetPickedId(0).body) return result;
    // A shell of another body cannot be welded with the first.
    m_wires.ClearTempDisplay();
    m_wires.RemoveLast();
    m_wires.ShowPicks();
    if (m_pDoc) GetCommandDocument()->RedrawViews();
    return 0;
}

void CWeldCurves3DCommand::OnCancel()
{
    // dr_Erase is a function pointer that may be null, hence the test before the call.
    if (dr_Erase) dr_Erase(kKeptChannel, 0, 0, 0);
    CModelCommand::OnCancel();
}

void CWeldCurves3DCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        ShowPrompt(kPromptPanel);
        CDlgInputValue panel;
        panel.SetRange(0.0, kLargestTolerance);
        // The panel edits a copy, so a cancel leaves the stored tolerance alone.
        double tolerance = m_dTolerance;
        if (panel.DoModalWith(UINT(m_nID), kToleranceLabel, tolerance) == IDOK) {
            m_dTolerance = tolerance;
            // Execute reads the picks for the text, so they may be reset only afterwards.
            Execute();
            ResetArguments();
        } else {
            if (dr_Erase) dr_Erase(kKeptChannel, 0, 0, 0);
            // Back to the pick step with the list still filled and open for input.
            m_nStep = 0;
            m_wires.SetInputState(0);
        }
    }
    if (m_wires.HasPicks()) Activate();
    else Deactivate();
    if (!m_wires.HasPicks()) SetCurrentArgument(&m_wires);
    // Set directly, since SetCurrentArgument is called only for an empty list.
    m_pArg = &m_wires;
    ShowPrompt(kPromptWires);
}

// The picks come first, then the tolerance, then the command name.
std::optional<CString> CWeldCurves3DCommand::CommandText()
{
    const auto tolerance = KernelReal(m_dTolerance);
    if (!tolerance) return std::nullopt;
    CString wires;
    m_wires.GetCommandText(wires);
    return wires + FormatString(" #l{%s} ", tolerance->c_str()) + "$wldcvX3D";
}

int CWeldCurves3DCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(*text, 1);
}

void CWeldCurves3DCommand::OnKernelError()
{
    MessageBeep(1);
    // Without a document the number is 0, which leads to the general message; only 3598 has its
    // own.
    const int number = m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
    AfxMessageBox(number == 3598 ? 25002u : 22800u, MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}
