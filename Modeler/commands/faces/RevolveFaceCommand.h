// The faces of a stone moved through space into new material: CRevolveFaceCommand (33201) revolves one face or a
// face set about an axis (the axis and angle from CDlgRevolveParams); CSweepFaceCommand (33202) sweeps one face
// along a path shell from the stored start scale to the end scale.
#pragma once

#include "FaceCommand.h"

#include <optional>

class CRevolveFaceCommand : public CFaceCommand {
public:
    explicit CRevolveFaceCommand(int id = 33201);
    ~CRevolveFaceCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;

    // The revolution text; none when the angle is not finite.
    std::optional<CString> CommandText();

    int m_nPosition = 5;
    int m_bSelectFrame = 0;
    int m_nDivisions = 4;
    int m_nStyle = 0;
    double m_dAngle = 360.0;
};

class CSweepFaceCommand : public CTwoArgumentCommand {
public:
    explicit CSweepFaceCommand(int id = 33202);
    ~CSweepFaceCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;

    // The sweep text; none when a scale is not finite.
    std::optional<CString> CommandText();

    int m_nMode = 2;
    double m_dStartScale = 1.0;
    double m_dEndScale = 1.0;
};
