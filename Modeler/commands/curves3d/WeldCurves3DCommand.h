// CWeldCurves3DCommand (32440): the picked wire shells of one body welded into connected curves, ends within the
// tolerance joined; the tolerance asked on a value panel once the list is ended.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <optional>

class CWeldCurves3DCommand : public CModelCommand {
public:
    explicit CWeldCurves3DCommand(int id = 32440);
    ~CWeldCurves3DCommand() override;

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int OnLButtonDown(int x, int y) override;
    void OnCancel() override;

    // The weld text; none when the tolerance is not finite.
    std::optional<CString> CommandText();

    double m_dTolerance = 0.1;

private:
    CPickArgument m_wires;
};
