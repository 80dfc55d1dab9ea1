// CSashFeatureCommand (32907): cuts a band (a groove or a bead) round picked faces of a stone at a position,
// optionally repeated in steps towards a second point. The faces are ended with Enter, then the band panel
// runs, then the position (and the second point) are picked or typed.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CSashFeatureCommand : public CModelCommand {
public:
    explicit CSashFeatureCommand(int id = 32907);
    ~CSashFeatureCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    int OnCommand() override;
    int OnStepBack() override;
    int OnParamInput(int code) override;
    int OnDocumentChanged(int mode) override;

    // The text of the picks and the settings.
    CString SashText();
    // The band panel; 1 when confirmed.
    int RunPanel();

    int m_nDir = 0;
    int m_nFigure = 0;
    int m_nType = 0;
    int m_bRound = 1;
    int m_nCenter = 0;
    double m_dWidth = 4.545;
    double m_dHeight = 4.545;
    int m_bIncrement = 0;
    double m_dIncrement = 0.0;

private:
    void ShowPositionPrompt();

    CPickArgument m_faces;
    CPickArgument m_position;
    CPickArgument m_second;
};
