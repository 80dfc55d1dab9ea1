// CRevolvedSurfaceCommand (32401): a surface of revolution of a profile (a wire shell, or edges joined into a
// loop) about a work frame's axis, a guide line or two points; the axis and the angle from CDlgRevolveParams.
#pragma once

#include "TwoArgumentCommand.h"

#include <optional>

class CRevolvedSurfaceCommand : public CTwoArgumentCommand {
public:
    explicit CRevolvedSurfaceCommand(int id = 32401);
    ~CRevolvedSurfaceCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;

    // The revolution text; none when a number would be written non-finite.
    std::optional<CString> CommandText();
    static UINT MessageFor(int errorNumber);

    int m_nJoint = 0;
    int m_nPosition = 1;
    int m_bSelectFrame = 0;
    double m_dAngle = 360.0;
    int m_nDivisions = 4;
    int m_nStyle = 0;

private:
    void EnterProfileArgument();
};
