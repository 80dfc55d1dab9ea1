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
    // A value typed on the parameter sheet becomes the command's point and the only value of argument 2, marked
    // with the typed state; the step becomes 1.
    void TakeTypedValue(const CCoord& value, int state);
    // The vector of the sheet's vector page.
    CCoord SheetVector(int page) const;
    // A picked profile refused: a beep and the message, the kit's marks of open vertices and the document's
    // temporary points taken away.
    void RefuseProfile(const char* message);

    CPickArgument m_arg1;
    CPickArgument m_arg2;
};
