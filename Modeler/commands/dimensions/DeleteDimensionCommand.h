// CDeleteDimensionCommand: every click on a dimension deletes it from the model (35061); the command stays at its
// one step.
#pragma once

#include "DimensionCommand.h"

class CDeleteDimensionCommand : public CDimensionCommand {
public:
    explicit CDeleteDimensionCommand(int id);

    void NextStep(unsigned code) override;
    int Execute() override;
    // Deletes the dimension under the click: 1, or 0 when there is none.
    int OnLButtonDown(int x, int y) override;
    int OnDocumentChanged(int mode) override;
    bool Place(const CCoord& cursor, const CCoord& direction) override;
};
