// CLengthDimensionCommand: the length of two points, true (35050) or along an axis of the dimension plane
// (35051): the two points, the plane (chosen on the frame-selection panel: a plane of a frame, a face, across an
// edge, three points), then the position of the text.
#pragma once

#include "DimensionCommand.h"

class CLengthDimensionCommand : public CDimensionCommand {
public:
    explicit CLengthDimensionCommand(int id);

    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int OnDocumentChanged(int mode) override;
    bool Place(const CCoord& cursor, const CCoord& direction) override;

    // The plane settings: 0 XY, 1 YZ, 2 ZX of a frame, 3 a face, 4 across an edge, 5 three points.
    int m_nPosition = 0;
    int m_bSelectFrame = 0;
    int m_bReverse = 0;

private:
    // The plane's normal and axis from the plane record; false when it gives no plane.
    bool TakePlane();
    // The frame-selection panel, then the plane record made current (completed at once for a plane of the
    // current frame); false when the panel was cancelled.
    bool ChoosePlane();
    void EnterPlaneStep();
    bool IsAlongAxis() const;
};
