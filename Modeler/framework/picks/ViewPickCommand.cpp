#include "framework/ViewPickCommand.h"

namespace {

constexpr int kPointInSpace = 10;

}  // namespace

CViewPickCommand::CViewPickCommand(int id) : CModelCommand(id)
{
    m_pArg = &m_arg;
}

int CViewPickCommand::OnCommand()
{
    m_arg.SetKind(kPointInSpace, 0, 0);
    m_nArgs = 1;
    ResetArguments();
    return 1;
}

void CViewPickCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) ResetArguments();
}

void CViewPickCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
    SetCurrentArgument(&m_arg);
}
