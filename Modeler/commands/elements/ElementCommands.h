// The one-argument element commands: the deletion of bodies, shells, faces, edges or vertices (31018, with its
// sheet page of the shell kinds a pick takes; 31035 for shells, edges and vertices), the reversal of bodies or
// shells (31019), and the simplification (31024) and compaction (31023) of bodies. Each takes its picks, runs at the
// end of the pick and waits for the next.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <vector>

class CElementCommand : public CModelCommand {
public:
    CElementCommand(int id, int mask, int fallback);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;

protected:
    // The argument's kind for the selection mode; false for a mode the command does not take.
    virtual bool TakeMode(int mode);
    virtual int Prompt() const;

    CPickArgument m_arg;
    int m_nMask;
    int m_nFallback;
};

class CDeleteElementsCommand : public CElementCommand {
public:
    explicit CDeleteElementsCommand(int id = 31018) : CElementCommand(id, 15, 2) {}

    int OnCommand() override;
    int OnParamInput(int code) override;
    int GetContextMenuRow() override;
    int Execute() override;

    // Bits 8, 4, 2 and 1 of the sheet's four check items: the shell kinds a pick takes (none: every kind).
    static int s_nDeleteFilter;

protected:
    bool TakeMode(int mode) override;
    int Prompt() const override;
    // Edges go by the edge deletion word, or as in the view's edge display.
    virtual bool EdgesByDeletionWord() const;
};

class CDeleteEdgesShellsCommand : public CDeleteElementsCommand {
public:
    explicit CDeleteEdgesShellsCommand(int id = 31035);

    int OnCommand() override;
    int OnParamInput(int) override { return 0; }
    int GetContextMenuRow() override { return CElementCommand::GetContextMenuRow(); }

protected:
    bool TakeMode(int mode) override;
    bool EdgesByDeletionWord() const override { return true; }
};

class CReverseCommand : public CElementCommand {
public:
    explicit CReverseCommand(int id = 31019) : CElementCommand(id, 3, 2) {}

    int GetContextMenuRow() override { return CModelCommand::GetContextMenuRow(); }
    int Execute() override;

protected:
    bool TakeMode(int mode) override;
};

// The simplification (31024, "$smplfy") or compaction (31023, "$compact") of each picked body, in one history step.
class CBodyWordCommand : public CElementCommand {
public:
    explicit CBodyWordCommand(int id);

    int Execute() override;

protected:
    bool TakeMode(int mode) override;
    int Prompt() const override { return 20785; }
};
