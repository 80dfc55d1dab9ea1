// CEdgeRoundCommand (32700 rounds, 32701 chamfers): attaches round data to picked edges, faces, edge chains or
// vertices, one data text per pick, and rounds every edge carrying data in one run from the context menu's
// execute item. The sizes come from the edge round panel (the vertex round panel for vertices).
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "commands/RoundSupport.h"

class CEdgeRoundCommand : public CModelCommand {
public:
    explicit CEdgeRoundCommand(int id);
    ~CEdgeRoundCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    int GetExecuteCaption() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    void OnCancel() override;
    int OnExecute() override;
    int ToggleParamSheet() override;
    int OnDocumentChanged(int mode) override;

    // The data text of the picks, without the ";".
    CString RoundDataText();
    // The text of the rounding run.
    CString RoundingRunText() const;
    // Sends the data text of the picks.
    int SetRoundData();
    // Rounds every edge carrying data; tells of edges left unrounded.
    int ExecuteRounds();
    // The edge round panel, or the vertex panel for a vertex argument; its result.
    int RunPanel();

    RoundValues m_values;
    int m_nVertex = 0;
    int m_nAction = -1;

protected:
    bool IsRound() const { return m_nID == 32700; }
    void SetKindFromPickMode();
    int PromptOfKind() const;

    CPickArgument m_picks;
    RoundMarks m_marks;
};
