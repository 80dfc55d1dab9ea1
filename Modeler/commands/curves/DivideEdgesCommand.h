// CDivideEdgesCommand (31022 in edge mode): one edge or an edge chain set divided by a plane, by faces, at a length
// or into a number of pieces, the method chosen in the edge-division wizard.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <optional>

class CDivideEdgesCommand : public CModelCommand {
public:
    explicit CDivideEdgesCommand(int id = 31022);
    ~CDivideEdgesCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnParamInput(int code) override;
    int OnDocumentChanged(int mode) override;

    // The kernel text of the picks by the kinds of both arguments; none for a pair that has no division word.
    std::optional<CString> CommandText();

    int m_nDivideMode = 0;
    int m_nAxisPosition = 3;
    int m_bSelectFrame = 0;
    int m_bAxisReverse = 0;
    int m_nDivideNumber = 2;
    double m_dLength = 0.0;

private:
    // Runs the wizard; false when it was cancelled.
    bool RunWizard();
    // The divider by the method; true when it is complete at once.
    bool SetDividerArgument();
    void ShowEdgesPrompt();
    void ShowDividerPrompt();
    void AskEdges();

    CPickArgument m_edges;
    CPickArgument m_divider;
};
