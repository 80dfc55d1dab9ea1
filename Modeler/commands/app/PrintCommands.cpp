/*
 * Each command does its whole job in one OnCommand call and then ends itself through the command
 * manager, so none stays active.
 */
#include "PrintCommands.h"

#include "framework/CommandManager.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"

namespace {

constexpr int kPromptDialog = 20843;
constexpr int kPromptPrinting = 20847;

}  // namespace

int CPrintCommand::OnCommand()
{
    ShowPrompt(kPromptPrinting);
    // Without a view nothing is printed, but the command must still end.
    if (m_pView) m_pView->PrintView();
    CCommandManager::EndCommand();
    return 0;
}

int CPrintPreviewCommand::OnCommand()
{
    if (m_pView) m_pView->PreviewView();
    CCommandManager::EndCommand();
    return 0;
}

int CPrintSetupCommand::OnCommand()
{
    ShowPrompt(kPromptDialog);
    if (CModelerAppServices* app = GetModelerAppServices()) app->DoPrintSetup();
    CCommandManager::EndCommand();
    return 0;
}
