/*
 * Blocks in a modal dialog before ending the command, so it never waits for picks.
 */
#include "AboutCommand.h"

#include "framework/CommandManager.h"
#include "panels/DlgAbout.h"

CAboutCommand::CAboutCommand(int id) : CModelCommand(id) {}

int CAboutCommand::OnCommand()
{
    ShowPrompt(0);
    CDlgAbout dialog;
    dialog.DoModal();
    CCommandManager::EndCommand();
    return 0;
}
