#include "TwoArgumentCommand.h"

CTwoArgumentCommand::CTwoArgumentCommand(int id) : CModelCommand(id)
{
    m_nArgs = 2;
}

CPickArgument* CTwoArgumentCommand::GetArgument(int index)
{
    if (index == 0) return &m_arg1;
    if (index == 1) return &m_arg2;
    return nullptr;
}

void CTwoArgumentCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg1.Reset();
    m_arg2.Reset();
    m_nStep = 0;
}
