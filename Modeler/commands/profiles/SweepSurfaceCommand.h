// CSweepSurfaceCommand (32402): a surface swept by a profile along a path (both wire shells, or both edges
// joined into loops), with a scale law from the start to the end of the path; mode and scales from
// CDlgSweepSurface.
#pragma once

#include "TwoArgumentCommand.h"

#include <optional>

class CSweepSurfaceCommand : public CTwoArgumentCommand {
public:
    explicit CSweepSurfaceCommand(int id = 32402);
    ~CSweepSurfaceCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;

    // The sweep text of the picks with the stored mode and scales; none when a scale is not finite.
    std::optional<CString> CommandText();
    // The message of a kit error number; `closedPath` decides error 3179.
    UINT MessageFor(int errorNumber, bool closedPath) const;
    // Whether the picked path closes on itself.
    bool IsPathClosed();

    int m_nJoint = 0;
    int m_nMode = 2;
    double m_dStartScale = 1.0;
    double m_dEndScale = 1.0;

private:
    void ShowStepPrompt() override;
};
