// CChainRoundCommand: what the line rounds and the edge-chain rounds share: one edge, or an edge chain collected
// until Enter when the edge-chain pick option is on, marked active while a chain holds picks; Esc erasing the round
// marks; the step message; the edge-sequence text of the picks; and the errors of the chain rounds.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CChainRoundCommand : public CModelCommand {
public:
    explicit CChainRoundCommand(int id) : CModelCommand(id) {}

    CPickArgument* GetArgument(int index) override;
    // A complete edge or chain is sent once the command has its values; then the next is awaited.
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    // Beeps, shows the message of the document's kernel error and clears the kernel stack.
    void OnKernelError() override;
    int OnLButtonDown(int x, int y) override;
    void OnCancel() override;
    int OnEnter() override;
    int OnDocumentChanged(int mode) override;

    // The command's first argument current, the prompt of its kind.
    static void ShowStepMessage(CModelCommand& command);
    // The message of a chain-round error number.
    static int MessageFor(int errorNumber);

protected:
    // The values asked for each complete edge or chain before it is sent; false sends nothing.
    virtual bool AskValues() { return true; }
    // The argument's kind by the edge-chain pick option.
    void SetKindFromOption();
    // The picks as an edge sequence.
    CString EdgeSequenceText();

    CPickArgument m_edges;
};
