#include "FileCommands.h"

#include "CommandManager.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"

namespace {

constexpr int kDocumentFileKind = 1;
constexpr int kDocumentFilterKind = 0;
constexpr int kPromptChoose = 20844;

}  // namespace

void OpenModelDocumentsByDialog()
{
    if (CModelerApp* app = GetModelerApp()) app->OpenFilesOfKind(0, kDocumentFileKind, kDocumentFilterKind);
}

int COpenCommand::OnCommand()
{
    // Opening a file ends the running commands, this one among them: nothing of this object is used after.
    OpenModelDocumentsByDialog();
    CCommandManager::EndCommand();
    return 0;
}

int CSaveCommand::OnCommand()
{
    if (m_pDoc) m_pDoc->SaveProject();
    CCommandManager::EndCommand();
    return 0;
}

int CSaveAsCommand::OnCommand()
{
    ShowPrompt(kPromptChoose);
    if (m_pDoc) m_pDoc->DoSave(nullptr, TRUE);
    CCommandManager::EndCommand();
    return 0;
}
