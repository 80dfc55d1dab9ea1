// CHelixCommand: a helix about an axis point (32203) with the radius of a second point or of the sheet's value
// page, and its height, turns, divisions per turn and direction from its panel.
#pragma once

#include "framework/PickArgument.h"
#include "Lib/PrimitiveArc.h"
#include "WireCommand.h"

class CHelixCommand : public CWireCommand {
public:
    explicit CHelixCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    // The panel, then the text; a cancelled panel sends nothing.
    int Execute() override;
    int OnCommand() override;
    // The sheet's value page gives the radius; its coordinate pages go to the base.
    int OnParamInput(int code) override;

private:
    void EnterStep(int step);

    CArcPrimitive m_circle{1};
    double m_dHeight = 0.0;
    int m_nSteps = 1;
    int m_nDivisions = 4;
    int m_nDirection = 0;
    int m_bRadiusTyped = 0;
};
