// CPlaneDimensionCommand: a dimension placed in a plane the user chooses on the frame-selection panel: a plane of
// a frame (the current one, or one picked), a face, the plane across an edge at its picked end, or three points.
// The choice and its panel values are the command's settings.
#pragma once

#include "DimensionCommand.h"

// The message of a plane that cannot carry the dimension.
constexpr const char* kPlaneRefused = "指定された平面では寸法を生成できません";

class CPlaneDimensionCommand : public CDimensionCommand {
public:
    int LoadSettings() override;
    int SaveSettings() override;

    // The plane settings: 0 XY, 1 YZ, 2 ZX of a frame, 3 a face, 4 across an edge, 5 three points.
    int m_nPosition = 0;
    int m_bSelectFrame = 0;
    int m_bReverse = 0;

protected:
    CPlaneDimensionCommand(int id, int records, int kind, int placingStep, int planeRecord);

    // The normal of the chosen plane and an axis in it (work-frame coordinates); false when the plane record gives
    // none.
    bool PlaneNormal(CCoord& normal, CCoord& axis);
    // The frame-selection panel, then the plane record made current (completed at once for a plane of the
    // current frame); false when the panel was cancelled.
    bool ChoosePlane();
    void EnterPlaneStep();

    int m_nPlaneRecord;
};
