#include "AboutCommand.h"

#include "CommandManager.h"
#include "DlgAbout.h"

CAboutCommand::CAboutCommand(int id) : CModelCommand(id) {}

int CAboutCommand::OnCommand()
{
    ShowPrompt(0);
    CDlgAbout dialog;
    dialog.DoModal();
    CCommandManager::EndCommand();
    return 0;
}
