// Modify by dimension (31001): the model's dimensions shown while the command runs; a picked dimension takes a
// typed length, radius or angle at once, the context item rebuilds the model from the altered dimensions, and Esc
// drops the alterations not yet rebuilt by going back to the node of the start or the last rebuild.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CModifyDimensionCommand : public CModelCommand {
public:
    explicit CModifyDimensionCommand(int id = 31001);
    ~CModifyDimensionCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int CanResume() override { return 1; }
    int GetContextMenuRow() override { return 7; }
    int GetExecuteCaption() override { return 20267; }
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnExecute() override;
    void OnCancel() override;

protected:
    // Sends the text under the history label, the command's own name kept for its settings.
    int SendLabelled(const CString& text, const CString& label);
    // Display switch 7 back in the saved view, when that view is still open.
    void RestoreSwitch();

    CPickArgument m_arg;
    int m_nSavedSwitch = 0;
    void* m_pSavedNode = nullptr;
    CModelerView* m_pSavedView = nullptr;
    CString m_strLabel;
};
