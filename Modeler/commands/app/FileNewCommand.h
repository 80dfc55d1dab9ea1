// File New: asks how the new work starts (unless the start-up command line is being processed or the
// program runs for a client), then makes the new 3D document or runs the open dialog. 30000 ends at once.
#pragma once

#include "ModelCommand.h"

class CFileNewCommand : public CModelCommand {
public:
    explicit CFileNewCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
