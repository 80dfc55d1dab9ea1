// CTwoArgumentCommand: the base of the profile commands that take two arguments: argument i is record i,
// and the reset clears both and goes back to the first step.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <optional>

class CTwoArgumentCommand : public CModelCommand {
public:
    explicit CTwoArgumentCommand(int id);

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    // Argument 1, then argument 2, then the execution and argument 1 again; back from 2 to 1 clears both.
    void NextStep(unsigned code) override;

protected:
    // The prompt of the current step.
    virtual void ShowStepPrompt() {}
    // A value typed on the parameter sheet becomes the command's point and the only value of argument 2, marked
    // with the typed state; the step becomes 1.
    void TakeTypedValue(const CCoord& value, int state);
    // The vector of the sheet's vector page.
    CCoord SheetVector(int page) const;
    // Argument `arg` takes a profile by the selection mode: a wire shell of the current body (shell mode) or edges
    // of the current model collected up to Enter (edge mode).
    static void SetProfileKind(CPickArgument& arg, int mode);
    static bool IsEdgeKind(const CPickArgument& arg);
    // The profile of argument 1: the shell, or the picked edges joined into a loop and made a shell.
    CString ProfileText(int joint);
    // Argument 2 becomes the axis of a revolution for a frame position 0-5 ("Position") and "Select Frame": a frame
    // axis of the work frame closes at once, the others ask for their picks.
    void EnterAxisArgument(int position, int selectFrame);
    void ShowAxisPrompt();
    // CDlgRevolveParams on the axis, angle, divisions and style; the values come back on OK.
    bool RunRevolveParams(int& position, int& selectFrame, double& angle, int& divisions, int& style);
    // "#a{|angle|} #m{direction} #j{divisions} #m{style} ", the direction 1 for an angle not above 0; none for an
    // angle that is not finite.
    static std::optional<CString> RevolutionText(double angle, int divisions, int style);
    // 1 when argument 2 holds two coincident axis points; the second is dropped with a beep.
    bool DropCoincidentAxisPoint();
    // The kit error number of the document's last error.
    int KernelErrorNumber() const;
    // A kernel error told by its message: a beep, the message and the interpreter's stack cleared.
    static void ReportKernelError(UINT message);
    // A picked profile refused: a beep and the message, the kit's marks of open vertices and the document's
    // temporary points taken away.
    void RefuseProfile(const char* message);

    CPickArgument m_arg1;
    CPickArgument m_arg2;
};
