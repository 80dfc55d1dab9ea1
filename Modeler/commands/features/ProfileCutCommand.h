// CProfileCutCommand: what the hole commands share: the start in their pick mode with the coordinate page, the
// picked faces, the profile wire and the direction, the direction, depth, through flag and stored vector of their
// settings with the vector panel, and the erasing of the kernel's temporary drawings on Esc.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CProfileCutCommand : public CModelCommand {
public:
    ~CProfileCutCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;
    void ResetArguments() override;
    void OnCancel() override;
    // Typed characters reach the parameter sheet only at the direction step.
    int OnChar(unsigned character, unsigned repeat, unsigned flags) override;
    CPickArgument* GetArgument(int index) override;

    int m_nDirection = 2;
    double m_dDepth = 10.0;
    int m_bPenetrate = 0;
    double m_dVector[3] = {};

protected:
    CProfileCutCommand(int id, int pickMode, int directionStep);
    // The vector panel on the stored vector; 1 when confirmed.
    int RunVectorPanel();

    CPickArgument m_faces;
    CPickArgument m_profile;
    CPickArgument m_direction;

private:
    int m_nPickMode;
    int m_nDirectionStep;
};
