// CHollowRadiusCommand (32709): a cove cut along picked edges of one body, of one radius or of two radii left and
// right, from its panel; stop vertices are asked for one radius only.
#pragma once

#include "HollowEdgesCommand.h"

class CHollowRadiusCommand : public CHollowEdgesCommand {
public:
    explicit CHollowRadiusCommand(int id);
    ~CHollowRadiusCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;

    // "Type" 0 one radius, 1 two radii; the radii in millimetres.
    int m_nType = 0;
    double m_dRadius = 0.0;
    double m_dRadL = 0.0;
    double m_dRadR = 0.0;

protected:
    int RunPanel() override;
    EdgeValues CurrentValues() const override;
    bool AsksStopVertices() const override;
};
