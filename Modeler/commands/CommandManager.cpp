/*
 * Gives the answers of a command stack on which nothing runs: operations do nothing and queries
 * return fixed values. The two readers of the pick state are the exception, as they ask the host
 * set through SetHost.
 */
#include "CommandManager.h"

namespace {

// Borrowed, not owned: the host must stay alive until SetHost replaces it or sets null.
CCommandHost* g_pHost = nullptr;

}  // namespace

void CCommandManager::SetHost(CCommandHost* host)
{
    g_pHost = host;
}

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

int CCommandManager::SetEntryPrompt(int, int)
{
    return 20700;
}

UINT CCommandManager::GetCurrentId()
{
    return 0;
}

int CCommandManager::GetCurrentMode()
{
    // Not 0, which would mean that a main command runs.
    return -1;
}

int CCommandManager::GetCurrentKind()
{
    return 0;
}

void CCommandManager::DispatchEvent(CWnd*, UINT, WPARAM, LPARAM, LPARAM) {}

void CCommandManager::SendOptionCommand(UINT) {}

void CCommandManager::OnViewActivated(CWnd*, CWnd*) {}

int CCommandManager::GetPickFilter()
{
    return g_pHost ? g_pHost->GetPickFilter(0) : 0;
}

void CCommandManager::SetPickFlags(int) {}

void CCommandManager::GetPickState(int& faceset, int& edgeseq, int& loopAuto, int& edgeAuto, int& navigator)
{
    // Zeroed first, so without a host all five options come back as 0. The order of the array is
    // that of the parameters.
    int options[5] = {};
    if (g_pHost) g_pHost->GetPickOptions(options);
    faceset = options[0];
    edgeseq = options[1];
    loopAuto = options[2];
    edgeAuto = options[3];
    navigator = options[4];
}

void CCommandManager::SetPickMode(int, int, int, int, int) {}

int CCommandManager::GetContextMenuRow()
{
    return 0;
}

int CCommandManager::BuildContextMenu(CMenu*, int, int, int)
{
    return 0;
}

void CCommandManager::FreeContextMenus() {}
