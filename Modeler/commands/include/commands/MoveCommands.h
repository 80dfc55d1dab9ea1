// The move (31010 in body and shell mode) and the repeated copy (31013) of bodies and shells from a base point to
// a target point, turned on the way when the rotation panel says so. The move goes back to picking after each
// move; the copy keeps its elements and base point and waits for the next target until it is finished.
#pragma once

#include "commands/DragCommand.h"

class CMoveCommand : public CDragCommand {
public:
    explicit CMoveCommand(int id = 31010);

    int OnDocumentChanged(int mode) override;
    int GetExecuteCaption() override;
    int OnExecute() override;

protected:
    int BasePrompt() const override { return 20763; }
    int TargetPrompt() const override { return 20764; }
    void EnterBaseStep() override { Deactivate(); }
    void AfterApply(bool applied) override;
    int ShellTargetRow() const override { return 34; }
    bool TrialMakesNewElements() const override { return false; }
    std::pair<CString, int> ElementText(int index) override;
    bool ApplyBodiesAcross() override;
};

class CRepeatCopyCommand : public CDragCommand {
public:
    explicit CRepeatCopyCommand(int id = 31013);

    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int GetExecuteCaption() override;
    int OnExecute() override;
    int OnEnter() override;

protected:
    int BasePrompt() const override { return 20781; }
    int TargetPrompt() const override { return 20782; }
    void EnterBaseStep() override { Activate(); }
    void AfterApply(bool applied) override;
    int ShellTargetRow() const override { return 35; }
    bool TrialMakesNewElements() const override { return true; }
    std::pair<CString, int> ElementText(int index) override;
    bool ApplyBodiesAcross() override;
};
