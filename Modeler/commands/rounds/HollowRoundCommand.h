// CHollowRoundCommand (32708): a rounded groove or step cut along picked edges of one body. The section (roundings
// left and right, one radius, two radii or two steps) comes from its panel; stop vertices are asked for one radius
// and two steps only.
#pragma once

#include "HollowEdgesCommand.h"

class CHollowRoundCommand : public CHollowEdgesCommand {
public:
    explicit CHollowRoundCommand(int id);
    ~CHollowRoundCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;

    // "Type" 0 one radius, 1 two radii, 2 two steps; the sizes in millimetres.
    int m_nType = 0;
    double m_dRoundL = 0.0;
    double m_dRoundR = 0.0;
    double m_dRad = 0.0;
    double m_dRadL = 0.0;
    double m_dRadR = 0.0;

protected:
    int RunPanel() override;
    EdgeValues CurrentValues() const override;
    bool AsksStopVertices() const override;
};
