// CHelicalProjectionCommand (32442): wraps picked edges round a cylindrical or conical face of the model.
// The user picks one edge (or, with the edge-chain pick option on, a sequence closed with Enter), then the
// face; a face of any other surface type is taken back at the click without a word. The kernel's
// "$ProjHelical" adds the wrapped edges; its errors are the command's own messages.
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>

class CHelicalProjectionCommand : public CModelCommand {
public:
    explicit CHelicalProjectionCommand(int id = 32442);

    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    // The selection mode or the edge-chain option changed: argument 0 takes one edge or a sequence.
    int OnDocumentChanged(int mode) override;

    // The kernel text of the picks: the edges, the face and "$ProjHelical".
    CString CommandText();
    // The message a projection error number is shown with.
    static int MessageFor(int errorNumber);

private:
    CPickArgument m_edges;
    CPickArgument m_face;
};

void RegisterProjectionCommands(std::map<int, CommandCreator>& classes);
