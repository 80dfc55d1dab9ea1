/*
 * Converts one picked edge curve or face surface at a time by sending interpreter text. OnCommand
 * sets the pick mode and passes it to OnDocumentChanged, which decides whether the single argument
 * takes faces or edges; that kind then steers the prompts, the panel and the command text. When a
 * pick completes the argument, NextStep has ChooseCode fill m_nType and m_nCode, and Execute runs
 * only if a code was chosen. The argument is reset afterwards, so the command waits for another
 * pick.
 */
#include "TypeConversionCommand.h"

#include "framework/CommandHost.h"
#include "panels/Dlg31036.h"
#include "Formcore.h"
#include "KitErrorMessages.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kPromptFace = 20787;
constexpr int kPromptEdge = 20788;
constexpr UINT kNotConvertible = 22983;

struct TypeCode {
    int type, edge, face;
};
// A nonzero code is the kernel type divided by 16: 112 gives face code 7 and 1008 gives edge code
// 63. A 0 means the type has no code on that side, as 112 has none for an edge.
const TypeCode kCodes[] = {
    {16, 1, 1},    {32, 2, 2},    {48, 3, 3},    {64, 4, 4},     {80, 5, 5},     {96, 6, 6},  {112, 0, 7},
    {128, 0, 8},   {144, 0, 9},   {176, 0, 11},  {192, 0, 12},   {976, 0, 61},   {1008, 63, 0},
};

// Runs the panel with the proposed code and the present kind; the chosen code on OK, else 0.
template <class Panel>
int ChooseOn(int code, int type)
{
    Panel panel;
    panel.m_nCode = code;
    panel.m_nType = type;
    return panel.DoModal() == IDOK ? panel.m_nCode : 0;
}

UINT MessageForError(int number)
{
    // Two pairs of numbers share a message each; any other number, 0 included, gets the general
    // one.
    if (number == 3196 || number == 3212) return 22981;
    if (number == 3197 || number == 3213) return 22982;
    return 22800;
}

}  // namespace

CCommand31036::CCommand31036(int id) : CModelCommand(id)
{
    m_arg.SetKind(kEdgeKind, 0, 0);
}

int CCommand31036::EdgeCode(int type)
{
    for (const TypeCode& c : kCodes)
        if (c.type == type) return c.edge;
    return 0;
}

int CCommand31036::FaceCode(int type)
{
    for (const TypeCode& c : kCodes)
        if (c.type == type) return c.face;
    return 0;
}

CPickArgument* CCommand31036::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CCommand31036::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(12, 8);
    // The mode is read back and applied here so that the argument's kind is set before the prompt
    // is chosen from it; without app services edges (8) are assumed.
    OnDocumentChanged(app ? app->GetPickMode() : 8);
    SetArgumentCount(1);
    ResetArguments();
    SetCurrentArgument(&m_arg);
    ShowPrompt(PicksEdges() ? kPromptEdge : kPromptFace);
    return 1;
}

int CCommand31036::OnDocumentChanged(int mode)
{
    m_nCode = 0;
    // Any other mode keeps the argument's present kind and picks, though the code is already
    // cleared.
    if (mode != 4 && mode != 8) return 0;
    m_arg.SetKind(mode == 4 ? kFaceKind : kEdgeKind, 0, 0);
    ResetArguments();
    return 1;
}

int CCommand31036::GetContextMenuRow()
{
    return m_bStepped ? 5 : 4;
}

bool CCommand31036::ChooseCode()
{
    const CId id = m_arg.GetPickedId(0);
    if (PicksEdges()) {
        if (rbEStatus(id.body, id.entity) != 1) return false;
        m_nType = rbEType(id.body, id.entity);
        m_nCode = EdgeCode(m_nType);
        if (!m_nCode) return false;
        ShowPrompt(kPromptPanel);
        m_nCode = ChooseOn<CDlg31036Curve>(m_nCode, m_nType);
        return m_nCode != 0;
    }
    if (rbLStatus(id.body, id.entity) != 1) return false;
    m_nType = rbLType(id.body, id.entity);
    // These face types are refused with a message; another type without a face code is refused
    // silently below.
    if (m_nType == 0 || m_nType == 272 || m_nType == 1008) {
        AfxMessageBox(kNotConvertible, MB_OK);
        return false;
    }
    m_nCode = FaceCode(m_nType);
    if (!m_nCode) return false;
    ShowPrompt(kPromptPanel);
    m_nCode = ChooseOn<CDlg31036>(m_nCode, m_nType);
    return m_nCode != 0;
}

void CCommand31036::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        m_bStepped = 1;
        if (ChooseCode()) Execute();
    }
    ResetArguments();
    SetCurrentArgument(&m_arg);
    ShowPrompt(PicksEdges() ? kPromptEdge : kPromptFace);
}

int CCommand31036::Execute()
{
    CString text;
    m_arg.GetCommandText(text);
    // Code 4 on an edge appends " #m{4} $tcv4 " after the text of the pick.
    text += FormatString(PicksEdges() ? " #m{%d} $tcv4 " : " #m{%d} $tsf4 ", m_nCode);
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    SendCommandText(text, 1);
    return 1;
}

void CCommand31036::OnKernelError()
{
    MessageBeep(1);
    const int number = m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
    AfxMessageBox(MessageForError(number), MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}

void CCommand31036::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg.Reset();
    m_nStep = 0;
}
