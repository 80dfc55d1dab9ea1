// CAddSurfaceCommand (31037): the faces of a picked body or shell, or one picked face, that still need a surface
// of their own are given one; a pick without such a face is refused before anything is sent.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CAddSurfaceCommand : public CModelCommand {
public:
    explicit CAddSurfaceCommand(int id = 31037);

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;

    CString CommandText();
    // The refusal of the pick: 0 when it holds a face needing a surface, else the message.
    UINT CheckPick();
    static UINT MessageFor(int errorNumber);

private:
    void AskElements();

    CPickArgument m_elements;
};
