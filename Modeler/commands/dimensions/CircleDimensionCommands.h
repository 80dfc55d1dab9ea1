// CCircleDimensionCommand: the diameter (35053) or radius (35054) of a picked circle or arc edge. After the edge a
// preview follows the cursor on the circle's plane (the diameter through it, or the radius towards it); its click
// fixes the direction, and the next one places the text.
#pragma once

#include "DimensionCommand.h"
#include "Lib/PrimitiveArc.h"

class CCircleDimensionCommand : public CDimensionCommand {
public:
    explicit CCircleDimensionCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    void NextStep(unsigned code) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    bool Place(const CCoord& cursor, const CCoord& direction) override;

    // Where the cursor's ray meets the circle's plane, or the centre when it misses; false when it misses.
    bool Preview(const CCoord& cursor, const CCoord& direction);

private:
    bool IsRadius() const;
    // Where the ray meets the plane through the centre across the axis; false when it misses.
    bool MeetPlane(const CCoord& cursor, const CCoord& direction, CCoord& meet) const;

    CArcPrimitive m_circle;
    CCoord m_centre;
    CCoord m_axis;
    CCoord m_preview;
};
