// The mirrors of picked shells by the work-plane word: 31032 mirrors the shells themselves, 31033 mirrors copies of
// the shells or, in edge mode, of the edges as curves. The mirror is the plane through two points (or an axis)
// upright on the work plane.
#pragma once

#include "ShellMapCommand.h"

class CShellMirrorCommand : public CShellMapCommand {
public:
    CShellMirrorCommand(int id, int mask, bool copies);

    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override;
    int OnParamInput(int code) override;
    void NextStep(unsigned code) override;
    int Execute() override;

private:
    void ShowDirectionPrompt();
};

class CMirrorShellsCommand : public CShellMirrorCommand {
public:
    explicit CMirrorShellsCommand(int id = 31032) : CShellMirrorCommand(id, 2, false) {}
};

class CCopyMirror2Command : public CShellMirrorCommand {
public:
    explicit CCopyMirror2Command(int id = 31033) : CShellMirrorCommand(id, 10, true) {}
};
