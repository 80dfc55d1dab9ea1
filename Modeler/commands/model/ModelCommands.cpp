#include "ModelCommands.h"

#include "framework/CommandManager.h"

namespace {

constexpr int kModelKind = 0x10000001;
constexpr int kPromptModel = 20783;

}  // namespace

int CModelDefineCommand::OnCommand()
{
    SendCommandText("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;", 1);
    CCommandManager::EndCommand();
    return 0;
}

CModelPickCommand::CModelPickCommand(int id, int count, const char* word) : CModelCommand(id), m_pWord(word)
{
    for (CPickArgument& argument : m_args) argument.SetKind(kModelKind, 0, 0);
    SetArgumentCount(count);
}

CPickArgument* CModelPickCommand::GetArgument(int index)
{
    return index >= 0 && index < m_nArgs ? &m_args[index] : nullptr;
}

int CModelPickCommand::OnCommand()
{
    ResetArguments();
    SetCurrentArgument(&m_args[0]);
    ShowPrompt(kPromptModel);
    return 1;
}

void CModelPickCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= m_nArgs) {
        Execute();
        ResetArguments();
    }
    SetCurrentArgument(&m_args[m_nStep]);
    ShowPrompt(kPromptModel);
}

int CModelPickCommand::Execute()
{
    CString text;
    for (int i = 0; i < m_nArgs; ++i) {
        CString pick;
        m_args[i].GetCommandText(pick);
        text += pick;
    }
    SendCommandText(text + m_pWord, 1);
    return 1;
}

void CModelPickCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}
