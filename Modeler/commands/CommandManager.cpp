#include "CommandManager.h"

int CCommandManager::Execute(UINT, int)
{
    return 0;
}

int CCommandManager::CanStartAll()
{
    return 1;
}

void CCommandManager::DeleteAll() {}

UINT CCommandManager::GetCurrentId()
{
    return 0;
}

int CCommandManager::GetCurrentKind()
{
    return 0;
}
