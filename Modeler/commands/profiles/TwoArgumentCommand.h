// CTwoArgumentCommand: the base of the profile commands that take two arguments: argument i is record i,
// and the reset clears both and goes back to the first step.
#pragma once

#include "ModelCommand.h"
#include "PickArgument.h"

class CTwoArgumentCommand : public CModelCommand {
public:
    explicit CTwoArgumentCommand(int id);

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;

protected:
    CPickArgument m_arg1;
    CPickArgument m_arg2;
};
