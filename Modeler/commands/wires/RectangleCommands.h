// Axis-parallel rectangles on the work plane, sent as closed polylines of their four corners: by two opposite
// corners (32123) and by the centre and a corner (32124).
#pragma once

#include "PointFigureCommand.h"

#include <array>

class CRectangleCommand : public CPointFigureCommand {
public:
    explicit CRectangleCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int Execute() override;

    // The four corners in the order they are sent, for the first point (a corner, or the centre) and a corner.
    std::array<CCoord, 4> Corners(const CCoord& first, const CCoord& corner) const;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;
    void EnterStep(int step) override;

private:
    bool m_bFromCentre;
};
