// CSkinTrajectoryCommand (32406-32408): a skin of sections along trajectories, in three modes: one section shell
// along its own trajectory (1), several sections along one trajectory (2: with edges each section closed by
// Enter, the list by the execute item), or two shells (3). The mode comes from the id or from CDlgSkinTrajectory,
// which the parameter-sheet item opens.
#pragma once

#include "TwoArgumentCommand.h"

class CSkinTrajectoryCommand : public CTwoArgumentCommand {
public:
    explicit CSkinTrajectoryCommand(int id = 32406);

    void ResetArguments() override;
    int GetContextMenuRow() override;
    int GetExecuteCaption() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int OnEnter() override;
    int OnExecute() override;
    int OnStepBack() override;
    int ToggleParamSheet() override;

    CString CommandText();
    static UINT MessageFor(int errorNumber);

    int GetMode() const { return m_nMode; }
    int GetSectionCount() const { return m_nSections; }

private:
    bool IsEdgeInput() const;
    bool GatheringSections() const;
    void SetKinds();
    void CloseSection();
    void ShowStepPrompt() override;

    int m_nMode = 1;
    int m_nPickMode = 2;
    CString m_sections = "[";
    CString m_sectionEdges = "[";
    int m_nSections = 0;
};
