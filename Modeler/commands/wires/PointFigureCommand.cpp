/*
 * Runs the shared step machine: NextStep finds the next step, lets Check refuse it or Take store
 * it, then sends a finished figure or prompts for more input.
 */
#include "PointFigureCommand.h"

#include "MessageService.h"

CPointFigureCommand::CPointFigureCommand(int id, int records, const WireErrorTable& errors)
    : CWireCommand(id, records, errors)
{
}

int CPointFigureCommand::Check(int step, bool&)
{
    return step;
}

void CPointFigureCommand::Take(int) {}

void CPointFigureCommand::EnterStep(int step)
{
    EnterPrompt(step, PromptOf(step), StatusPromptOf(step));
}

void CPointFigureCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    bool beep = false;
    // Check sees forward moves alone; a step kept or gone back to goes straight to Take.
    const int checked = step > m_nStep ? Check(step, beep) : step;
    if (checked != step) {
        if (beep) MessageBeep(1);
        step = checked;
    } else {
        Take(step);
    }
    if (step >= m_nArgs) {
        Execute();
        ResetArguments();
        step = 0;
    }
    EnterStep(step);
}
