// CProfileCutCommand: what the hole commands share: the picked faces, the profile wire and the direction, the
// stored direction vector with its panel, and the erasing of the kernel's temporary drawings on Esc.
#pragma once

#include "ModelCommand.h"
#include "PickArgument.h"

class CProfileCutCommand : public CModelCommand {
public:
    ~CProfileCutCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    void ResetArguments() override;
    void OnCancel() override;
    // Typed characters reach the parameter sheet only at the direction step.
    int OnChar(unsigned character, unsigned repeat, unsigned flags) override;
    CPickArgument* GetArgument(int index) override;

    double m_dVector[3] = {};

protected:
    CProfileCutCommand(int id, int directionStep);
    // The vector panel on the stored vector; 1 when confirmed.
    int RunVectorPanel();

    CPickArgument m_faces;
    CPickArgument m_profile;
    CPickArgument m_direction;

private:
    int m_nDirectionStep;
};
