// CDimensionCommand: the frame of the commands that place a 3D dimension. It holds the argument records and the
// dimension being placed, draws it as the rubber band while its placing step waits for the text position, and
// adds a copy to the model's dimension list when the last step is given. Points are taken in the coordinates of
// the current work frame.
#pragma once

#include "framework/CommandFactory.h"
#include "Lib/Dimension3D.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>
#include <vector>

class CDimensionCommand : public CModelCommand {
public:
    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    // Adds a copy of the dimension to the model's list, marks the document modified and redraws.
    int Execute() override;
    int OnCommand() override;
    // Erases the temporary markers, then cancels as the base does.
    void OnCancel() override;

    // Fills the dimension for the cursor at `cursor` (work-frame coordinates), seen along `direction`; false
    // when there is nothing to draw.
    virtual bool Place(const CCoord& cursor, const CCoord& direction) = 0;

    const CDimension3D& Dimension() const { return m_dimension; }

    // The point or vector in the coordinates of the current work frame.
    static CCoord ToWorkFrame(const CCoord& point);
    static CCoord VectorToWorkFrame(const CCoord& vector);

protected:
    CDimensionCommand(int id, int records, int kind, int placingStep);

    // The point of the record's last pick, in work-frame coordinates.
    CCoord PickedPoint(int record) const;
    // The prompt routine of a point step: the record current, the prompt shown; step 0 inactive, later steps
    // active.
    void EnterStep(int step, int prompt);
    // The last step given: with the measure (the value or the offset the kind needs) above the tolerance the
    // dimension is added and the records reset (step 0); else a beep, and the placing step again.
    int AddIfPlaced(double measure);
    // The text of a value: the format with the display precision.
    static CString ValueText(const char* format, double value);

    std::vector<CPickArgument> m_args;
    CDimension3D m_dimension;

private:
    int m_nPlacingStep;
};

void RegisterDimensionCommands(std::map<int, CommandCreator>& classes);
