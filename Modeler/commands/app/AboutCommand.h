// The about command (57664): the about box, run at once, then the command ends.
#pragma once

#include "framework/ModelCommand.h"

class CAboutCommand : public CModelCommand {
public:
    explicit CAboutCommand(int id = 57664);
    // Clears the prompt, runs the about box and ends the command; 0.
    int OnCommand() override;
};
