// CHollowCommand (32707): an angled groove cut along picked edges of one body, its roundings on the left and right
// side and its side angles from its panel; with the vertex stop asked for, picked vertices end it short of them.
#pragma once

#include "HollowEdgesCommand.h"

class CHollowCommand : public CHollowEdgesCommand {
public:
    explicit CHollowCommand(int id);
    ~CHollowCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;

    // The roundings in millimetres, the side angles in degrees.
    double m_dRoundL = 0.0;
    double m_dRoundR = 0.0;
    double m_dAngleL = 0.0;
    double m_dAngleR = 0.0;

protected:
    int RunPanel() override;
    EdgeValues CurrentValues() const override;
};
