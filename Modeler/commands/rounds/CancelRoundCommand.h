// CCancelRoundCommand (32702): removes the round data of a picked body or face and shows the round data left.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CCancelRoundCommand : public CModelCommand {
public:
    explicit CCancelRoundCommand(int id = 32702);

    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override { return 4; }
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnCancel() override;

private:
    // The round marks of every edge carrying data and the round information of every body.
    static void ShowRoundInformation();

    CPickArgument m_target;
};
