// The element picker (31002): one element of the kind the current pick mode chooses, picked and kept; it runs no
// kernel text. Every 3D view owns one for layers dragged onto it: the view hands it the drag as ordinary events
// (start, mouse moves, the drop as a left button press) and gives the dropped layer to the element it picked.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CElementPickCommand : public CModelCommand {
public:
    explicit CElementPickCommand(int id);

    // Every pick mode allowed (faces when none is set), the argument of the mode's kind.
    int OnCommand() override;
    // The argument takes the element kind of the pick mode (bodies, shells, faces, edges, vertices, guide seams
    // or guide points); another mode keeps the kind. The arguments are reset either way.
    void OnPickModeChanged(int mode);
    // The pick stays in the argument until the next start.
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override { return 1; }
    int GetContextMenuRow() override { return 4; }

    // The element picked, else the candidate under the cursor (preview); kind 0 when there is none.
    CId GetPickedElement(bool preview = false) const;

private:
    CPickArgument m_arg;
};
