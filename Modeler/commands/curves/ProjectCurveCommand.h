// CProjectCurveCommand (33117): an edge or an edge chain projected onto a face or a face set along a work-frame axis,
// through two points or by a typed vector, as new wires of the current body.
#pragma once

#include "ModelCommand.h"
#include "PickArgument.h"

#include <optional>

class CProjectCurveCommand : public CModelCommand {
public:
    explicit CProjectCurveCommand(int id = 33117);
    ~CProjectCurveCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    void OnCancel() override;
    int OnChar(unsigned character, unsigned repeat, unsigned flags) override;
    int OnDocumentChanged(int mode) override;

    // The projection text; none when the direction has no length.
    std::optional<CString> CommandText();

    int m_nDirection = 2;
    int m_bSelectFrame = 0;
    double m_dVector[3] = {0.0, 0.0, 1.0};

private:
    // The direction panel, with the vector panel after it for a typed vector; false when it was cancelled.
    bool AskDirection();
    void ShowFacesPrompt();
    void ShowCurvesPrompt();

    CPickArgument m_faces;
    CPickArgument m_curves;
    CPickArgument m_direction;
};
