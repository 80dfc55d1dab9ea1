// CPointFigureCommand: a wire command whose steps each take one point (or a typed value in its place) and
// that sends its figure once the last step is given. A member gives the prompt of each step, checks the input of
// the step just completed and takes it over; the step machine, the prompt routine and the return to step 0 for
// the next figure are shared.
#pragma once

#include "WireCommand.h"

class CPointFigureCommand : public CWireCommand {
public:
    void NextStep(unsigned code) override;

protected:
    CPointFigureCommand(int id, int records, const WireErrorTable& errors);

    virtual int PromptOf(int step) const = 0;
    // The main frame's prompt of the step; by rule 100 above the value window's.
    virtual int StatusPromptOf(int step) const { return PromptOf(step) + 100; }
    // The step to enter after the input of the step before `step` was given: `step` when it passes, else the
    // step to ask again, with beep set when the refusal beeps.
    virtual int Check(int step, bool& beep);
    // Takes over what the step before `step` gave.
    virtual void Take(int step);
    // The prompt routine of the step.
    virtual void EnterStep(int step);
};
