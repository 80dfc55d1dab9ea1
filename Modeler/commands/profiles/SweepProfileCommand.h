// CSweepProfileCommand (32303): a closed flat wire swept along a path shell into a solid, scaled from its stored
// start scale to its end scale in its stored mode; no panel edits them.
#pragma once

#include "TwoArgumentCommand.h"

#include <optional>

class CSweepProfileCommand : public CTwoArgumentCommand {
public:
    explicit CSweepProfileCommand(int id = 32303);
    ~CSweepProfileCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;

    std::optional<CString> CommandText();
    // Whether the path leaves the profile downwards: its nearest end to the profile's centre, followed along the
    // path.
    bool PathRunsDown();

    int m_nMode = 2;
    double m_dStartScale = 1.0;
    double m_dEndScale = 1.0;
};
