// The moves of picked shells by the work-plane word: the move by a vector (31030) and the move of copies (31031),
// both scaling and turning on the way by the ratio and angle of their panel. The copying command takes edges as
// curves too.
#pragma once

#include "ShellMapCommand.h"

class CShellMoveCommand : public CShellMapCommand {
public:
    CShellMoveCommand(int id, int mask, bool copies);
    ~CShellMoveCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override;
    int OnParamInput(int code) override;
    void NextStep(unsigned code) override;
    int Execute() override;

    double m_dRatio = 1.0;
    double m_dAngle = 0.0;

protected:
    bool Typed() const { return (m_args[1].GetInputState() & 0xf000) == 0x2000; }
    // A point of the vector typed in the keyboard value window, taken at the vector's step; 1 when taken.
    int TakeTypedPoint(int code);
    // The element step's prompts, with the base point's in the keyboard value window.
    void ShowElementStep();
    CString VectorPart();
    CString ScalePart();
    CString TurnPart();
};

class CMoveShellsCommand : public CShellMoveCommand {
public:
    explicit CMoveShellsCommand(int id = 31030) : CShellMoveCommand(id, 2, false) {}
};

class CCopyMove2Command : public CShellMoveCommand {
public:
    explicit CCopyMove2Command(int id = 31031) : CShellMoveCommand(id, 10, true) {}
};
