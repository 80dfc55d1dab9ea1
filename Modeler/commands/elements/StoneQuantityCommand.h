// The stone quantity report (37325): the model's stones in 切 before and after the joint cuts, shown in the
// quantity panel; the command ends in its start.
#pragma once

#include "framework/ModelCommand.h"

class CStoneQuantityCommand : public CModelCommand {
public:
    explicit CStoneQuantityCommand(int id = 37325) : CModelCommand(id) {}

    int OnCommand() override;
};
