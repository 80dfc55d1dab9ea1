/*
 * Loads the window rectangle on construction, lends it to the dialog for one modal run and takes
 * it back afterwards. The registry is written on destruction, not when the dialog closes.
 */
#include "HistoryWindowCommand.h"

#include "framework/CommandManager.h"
#include "panels/DlgHistoryTree.h"
#include "Registry.h"

CHistoryWindowCommand::CHistoryWindowCommand(int id) : CModelCommand(id)
{
    CHistoryWindowCommand::LoadSettings();
}

CHistoryWindowCommand::~CHistoryWindowCommand()
{
    CHistoryWindowCommand::SaveSettings();
}

int CHistoryWindowCommand::LoadSettings()
{
    m_rcWindow = RECT{0, 0, 0, 0};
    CRegistry registry;
    registry.ReadRect(m_strKey.c_str(), "Window rect", &m_rcWindow);
    return 1;
}

int CHistoryWindowCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteRect(m_strKey.c_str(), "Window rect", &m_rcWindow);
    return 1;
}

int CHistoryWindowCommand::OnCommand()
{
    ResetArguments();
    CDlgHistoryTree dialog;
    dialog.m_rcWindow = m_rcWindow;
    dialog.RunModal();
    // Taken back before the command ends, so that SaveSettings in the destructor stores the
    // dialog's last rectangle.
    m_rcWindow = dialog.m_rcWindow;
    CCommandManager::EndCommand();
    return 0;
}
