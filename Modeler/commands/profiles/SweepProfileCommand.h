// CSweepProfileCommand (32303): a closed flat wire swept along a path shell into a solid, scaled from a start scale
// at the profile to an end scale at the far end of the path. No panel: the mode and the scales are the stored ones.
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

    // The sweep text; none when a scale would be written non-finite.
    std::optional<CString> CommandText();
    // Whether the path leaves the profile behind the face the profile's sheet gets (the sheet faces the way the
    // wire runs round): the tangent at the path's end nearest the profile's centre, pointing into the path, makes a
    // dot product with the face's normal below the kit's tolerance. The swept solid is then inside out and is
    // turned.
    bool PathRunsBehindProfile();

    int m_nMode = 2;
    double m_dStartScale = 1.0;
    double m_dEndScale = 1.0;

private:
    bool PickedProfileClosed();
    void EnterProfileArgument();
    void EnterPathArgument();
};
