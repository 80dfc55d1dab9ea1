// The point picker every 3D view owns for parts dragged onto it. The view hands it the drag as ordinary
// events (start, mouse moves, the drop as a left button press), so that the drop point is found as any
// picked point is, with the snaps of the pick filter; it runs no kernel text and never joins the
// command manager's stack.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CViewPickCommand : public CModelCommand {
public:
    explicit CViewPickCommand(int id);

    // One point in space, taken afresh.
    int OnCommand() override;
    // The point taken clears the record for the next drag; the point stays the last point.
    void NextStep(unsigned code) override;
    void ResetArguments() override;

private:
    CPickArgument m_arg;
};
