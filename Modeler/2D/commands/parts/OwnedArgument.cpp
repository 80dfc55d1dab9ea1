/*
 * Records the argument in the command only after a successful push, and before Start runs.
 */
#include "OwnedArgument.h"

#include "CComKernel.h"
#include "CDr2dObj.h"

BOOL PushOwnedArgument(CRegCommand& command, CComArgment* pArgument)
{
    if (!command.m_pObj || !command.m_pObj->PushCommand(CComKernel::kArgument, pArgument)) {
        delete pArgument;
        return FALSE;
    }
    command.m_pArgument = pArgument;
    pArgument->Start();
    return TRUE;
}
