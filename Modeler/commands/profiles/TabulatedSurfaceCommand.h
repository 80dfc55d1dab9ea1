// CTabulatedSurfaceCommand (32400): a surface made by moving a profile (a wire shell, or edges joined into a loop)
// along a direction given by two points or a vector typed on the parameter sheet.
#pragma once

#include "TwoArgumentCommand.h"

#include <optional>

class CTabulatedSurfaceCommand : public CTwoArgumentCommand {
public:
    explicit CTabulatedSurfaceCommand(int id = 32400);
    ~CTabulatedSurfaceCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int OnParamInput(int code) override;

    std::optional<CString> CommandText();
    // The message of a kit error number.
    static UINT MessageFor(int errorNumber);

    int m_nJoint = 0;

private:
    bool IsEdgeProfile() const;
    void ShowStepPrompt() override;
};
