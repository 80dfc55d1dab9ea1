// CProjectCurveCommand (33117): an edge or an edge chain projected onto a face or a face set along a work-frame axis,
// through two points or by a typed vector, as new wires of the current body. It keeps the records, settings and
// direction steps of the face division by projection.
#pragma once

#include "DivideFaceByProjectionCommand.h"

#include <optional>

class CProjectCurveCommand : public CDivideFaceByProjectionCommand {
public:
    explicit CProjectCurveCommand(int id = 33117);

    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;

    // The projection text; none when the direction has no length.
    std::optional<CString> CommandText();

private:
    // The direction panel, with the vector panel after it for a typed vector; false when it was cancelled.
    bool AskDirection();
    void ShowTargetPrompt();
    void ShowCurvePrompt();
};
