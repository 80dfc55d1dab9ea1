// The rename of a role (31027): the roles shown by display switch 7 while the command runs, a picked role's name
// asked on the rename panel and given by "$SetRName"; a role with a parameter type is left as it is.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CRenameCommand : public CModelCommand {
public:
    explicit CRenameCommand(int id = 31027);
    ~CRenameCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int CanResume() override { return 1; }
    int GetContextMenuRow() override { return 4; }
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnCancel() override;

protected:
    // Display switch 7 back to its saved value in the view that was switched, when that view is still open.
    void RestoreSwitch();

    CPickArgument m_arg;
    CModelerView* m_pSwitchView = nullptr;
    int m_nSavedSwitch = 0;
};
