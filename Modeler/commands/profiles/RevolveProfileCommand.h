// CRevolveProfileCommand (32302): a closed flat wire revolved into a solid about an axis (a work frame's X, Y or Z
// axis, a guide line or two points), forward by one angle and, optionally, backward by a second, each in its number
// of divisions. The panel CDlgRevolveProfile takes the axis and the angles; a cyan arrow on the profile shows its
// normal meanwhile.
#pragma once

#include "Lib/Coord.h"
#include "TwoArgumentCommand.h"

#include <optional>

class CRevolveProfileCommand : public CTwoArgumentCommand {
public:
    explicit CRevolveProfileCommand(int id = 32302);
    ~CRevolveProfileCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    void OnCancel() override;
    int OnChar(unsigned character, unsigned repeat, unsigned flags) override;

    // The revolution text; none when a number would be written non-finite.
    std::optional<CString> CommandText();
    // 1 unless the plane through the axis and the profile's centre faces down.
    int SideFlag();

    int m_nPosition = 1;
    int m_bSelectFrame = 0;
    double m_dAngle = 360.0;
    int m_nDivisions = 4;
    int m_nStyle = 0;
    double m_dBackAngle = 0.0;
    int m_nBackDivisions = 0;

private:
    bool PickedProfileUsable();
    bool RunPanel();
    void EnterProfileArgument();
    void ShowMarker();
    void RemoveMarker();

    int m_nBody = 0;
    int m_nShell = 0;
    int m_nFront = 0;
    int m_nBack = 0;
    CCoord m_centre;
    CCoord m_normal;
    bool m_bMarker = false;
};
