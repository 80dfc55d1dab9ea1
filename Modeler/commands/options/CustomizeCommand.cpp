#include "CustomizeCommand.h"

#include "BCGCustomize.h"
#include "BCGFrame.h"
#include "framework/CommandManager.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManagerEx.h"

#include <vector>

int CCommand36006::OnCommand()
{
    if (g_pActiveToolbarManager) {
        std::vector<UINT> commands;
        for (int index = 0; index < CCommandManager::GetCommandCount(); ++index)
            commands.push_back(UINT(CCommandManager::GetCommandInfoAt(index).nID));
        CBCGToolbarCustomize dialog(g_pActiveToolbarManager, commands);
        dialog.DoModal();
        SaveCustomizeProfile(g_cSystemSettings.m_strCustomizeFile.c_str());
    }
    CCommandManager::EndCommand();
    return 0;
}
