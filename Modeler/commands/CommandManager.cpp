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

void CCommandManager::EndCommand() {}

int CCommandManager::DispatchEvent(CView*, UINT, UINT_PTR, UINT_PTR, UINT_PTR)
{
    return 0;
}

int CCommandManager::GetCurrentMode()
{
    return -1;
}

int CCommandManager::SetEntryPrompt(int, int)
{
    return 20700;
}

UINT CCommandManager::GetCurrentId()
{
    return 0;
}

int CCommandManager::GetCurrentKind()
{
    return 0;
}
