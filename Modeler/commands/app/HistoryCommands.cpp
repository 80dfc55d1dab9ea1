/*
 * Runs undo or redo by sending the word its constructor stored.
 */
#include "HistoryCommands.h"

#include "framework/CommandManager.h"

int CHistoryStepCommand::OnCommand()
{
    ShowPrompt(0);
    SendCommand(m_word);
    CCommandManager::EndCommand();
    return 0;
}
