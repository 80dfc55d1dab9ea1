// CLineRoundCommand (32703 rounds, 32704 chamfers): rounds or chamfers one edge or an edge chain in one kernel
// command, with a constant or linearly varying size, optionally measured against an axis of a frame (the
// control line). The sizes come from the edge round panel, which opens at every start on a constant size of 0.
#pragma once

#include "ModelCommand.h"
#include "PickArgument.h"
#include "RoundSupport.h"

class CLineRoundCommand : public CModelCommand {
public:
    explicit CLineRoundCommand(int id);
    ~CLineRoundCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    void OnCancel() override;
    int OnEnter() override;
    int ToggleParamSheet() override;
    int OnDocumentChanged(int mode) override;

    // The command's first argument current, the prompt of its kind.
    static void ShowStepMessage(CModelCommand& command);
    // The message of a line-round error number.
    static int MessageFor(int errorNumber);
    // Beeps, shows the message of the document's kernel error and clears the kernel stack.
    static void ReportKernelError(CModelerDoc* document);
    // The text of the picks.
    CString RoundText();
    RoundValues m_values;
    // The control line: measured against it or not, an axis of the world frame or of the work frame, the axis.
    int m_nLineOptions[3] = {0, 0, 2};

private:
    bool IsRound() const { return m_nID == 32703; }
    void SetKindFromOption();

    CPickArgument m_edges;
};
