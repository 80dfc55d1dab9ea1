// CHistoryWindowCommand (31000): the design-history dialog run modally where it was last closed ("Window rect"),
// the command ending as the dialog closes.
#pragma once

#include "framework/ModelCommand.h"

class CHistoryWindowCommand : public CModelCommand {
public:
    explicit CHistoryWindowCommand(int id = 31000);
    ~CHistoryWindowCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;

    const RECT& GetWindowRect() const { return m_rcWindow; }

private:
    RECT m_rcWindow{0, 0, 0, 0};
};
