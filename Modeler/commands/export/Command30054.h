// CCommand30054: writes the model of the active 3D document as a VRML file. The save dialog opens in
// the folder of the VRML file kind, which remembers where the last export went; the command ends itself
// whether the dialog was confirmed or cancelled.
#pragma once

#include "framework/ModelCommand.h"

class CCommand30054 : public CModelCommand {
public:
    explicit CCommand30054(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
