// The toolbar customisation (36006): the toolbar library's customisation dialog for the active set of the main
// frame's toolbars, with user toolbars, offering the commands of the command table; the customisation file is
// written when it closes.
#pragma once

#include "framework/ModelCommand.h"

class CCommand36006 : public CModelCommand {
public:
    explicit CCommand36006(int id = 36006) : CModelCommand(id) {}
    int OnCommand() override;
};
