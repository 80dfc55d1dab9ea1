// CHollowRadiusCommand: along picked edges of one body, 32709 a cove of one radius or of two radii left and right,
// from its panel, stop vertices asked for one radius only; 32909 rounds and 32912 chamfers the edges by one radius,
// stop vertices always asked.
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
    int RunOneRadiusPanel();
    EdgeValues CurrentValues() const override;
    bool AsksStopVertices() const override;
};
