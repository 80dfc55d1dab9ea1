/*
 * Opens the project dialog in its edit mode for the command's document; without a document it
 * shows only the prompt and ends.
 */
#include "ProjectInfoCommand.h"

#include "framework/CommandManager.h"
#include "shell/DlgProjectInfo.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kEditMode = 1;

}  // namespace

int CProjectInfoCommand::OnCommand()
{
    ShowPrompt(kPromptPanel);
    if (m_pDoc) {
        CDlgProjectInfo dialog;
        dialog.m_nMode = kEditMode;
        dialog.RunForDocument(m_pDoc, m_nID);
    }
    CCommandManager::EndCommand();
    return 0;
}
