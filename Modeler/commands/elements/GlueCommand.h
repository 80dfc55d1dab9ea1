// The glue of picked elements (31020): the shells of picked bodies, several picked shells or one shell through its
// loop, in the manner of the glue option panel (0 shell, 1 surface, 2 curve words), which runs at every start.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CGlueCommand : public CModelCommand {
public:
    explicit CGlueCommand(int id = 31020);
    ~CGlueCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int ToggleParamSheet() override;
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override { return m_arg.HasPicks() ? 12 : 10; }
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnCancel() override;
    int LoadSettings() override;
    int SaveSettings() override;

    int GetOption() const { return m_nOption; }

protected:
    // The option panel; false when it was not confirmed.
    bool AskOption();

    CPickArgument m_arg;
    int m_nOption = 0;
};
