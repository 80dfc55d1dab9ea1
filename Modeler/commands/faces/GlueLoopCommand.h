// CGlueLoopCommand (32413): the open loops of a shell, a face or a list of edges filled with interpolated
// surfaces; edges are first joined into a closed loop and the new face glued to the faces along them.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CGlueLoopCommand : public CModelCommand {
public:
    explicit CGlueLoopCommand(int id = 32413);

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;

    CString CommandText();
    static UINT MessageFor(int errorNumber);

private:
    bool IsEdgeList() const;

    CPickArgument m_loops;
};
