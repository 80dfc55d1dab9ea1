// CProjectInfoCommand (30040): the project information of the command's document, in the project dialog's
// edit mode; the command ends with the dialog.
#pragma once

#include "framework/ModelCommand.h"

class CProjectInfoCommand : public CModelCommand {
public:
    explicit CProjectInfoCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
