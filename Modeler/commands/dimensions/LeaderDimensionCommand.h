// CLeaderDimensionCommand: a leader note (35060): an arrow point, the note's plane, a knee and an end point on the
// plane, then the note's text on its panel. The text runs along the line from the knee to the end.
#pragma once

#include "PlaneDimensionCommand.h"

class CLeaderDimensionCommand : public CPlaneDimensionCommand {
public:
    explicit CLeaderDimensionCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    void NextStep(unsigned code) override;
    // Turns the note to the viewer, lays its text along the line from the knee and adds it.
    int Execute() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    // Places the knee (placing it) or the end point (after it) where the cursor's ray meets the note's plane.
    bool Place(const CCoord& cursor, const CCoord& direction) override;

private:
    CString m_strNote;
};
