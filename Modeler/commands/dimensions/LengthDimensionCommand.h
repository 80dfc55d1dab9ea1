// CLengthDimensionCommand: the length of two points, true (35050) or along an axis of the dimension plane
// (35051): the two points, the plane (chosen on the frame-selection panel: a plane of a frame, a face, across an
// edge, three points), then the position of the text.
#pragma once

#include "PlaneDimensionCommand.h"

class CLengthDimensionCommand : public CPlaneDimensionCommand {
public:
    explicit CLengthDimensionCommand(int id);

    void NextStep(unsigned code) override;
    int OnDocumentChanged(int mode) override;
    bool Place(const CCoord& cursor, const CCoord& direction) override;

private:
    // The plane's normal and axis from the plane record; false when it gives no plane or one along the points.
    bool TakePlane();
    bool IsAlongAxis() const;
};
