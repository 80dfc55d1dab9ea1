// CAngleDimensionCommand: the angle between two legs from a vertex (35052): the vertex, a point on each leg,
// then the position of the arc, which turns to the reflex angle when the legs' normal faces away from the viewer
// and to the vertical angle on the cursor's side.
#pragma once

#include "DimensionCommand.h"

class CAngleDimensionCommand : public CDimensionCommand {
public:
    explicit CAngleDimensionCommand(int id);

    void NextStep(unsigned code) override;
    int OnDocumentChanged(int mode) override;
    bool Place(const CCoord& cursor, const CCoord& direction) override;

private:
    CCoord m_legFirst;
    CCoord m_legSecond;
    CCoord m_viewDirection;
};
