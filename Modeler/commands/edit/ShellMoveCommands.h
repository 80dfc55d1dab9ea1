// The moves of picked shells by the work-plane word: the move by a vector (31030) and the move of copies (31031),
// both scaling and turning on the way by the ratio and angle of their panel. The copying command takes edges as
// curves too.
#pragma once

#include "ModelCommand.h"
#include "PickArgument.h"

class CShellMoveCommand : public CModelCommand {
public:
    CShellMoveCommand(int id, int mask, bool copies);
    ~CShellMoveCommand() override;

    int GetKind() override { return 2; }
    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void ResetArguments() override;
    void OnCancel() override;
    int GetContextMenuRow() override;
    int OnParamInput(int code) override;
    void NextStep(unsigned code) override;
    int Execute() override;

    double m_dRatio = 1.0;
    double m_dAngle = 0.0;

protected:
    bool Typed() const { return (m_args[1].GetInputState() & 0xf000) == 0x2000; }
    CString VectorPart();
    CString ScalePart();
    CString TurnPart();
    CString CopyPart() const;
    CString SecondText();
    void ShowElementPrompt();

    CPickArgument m_args[2];
    bool m_bCopies;
    int m_nMask;
};

class CMoveShellsCommand : public CShellMoveCommand {
public:
    explicit CMoveShellsCommand(int id = 31030) : CShellMoveCommand(id, 2, false) {}
};

class CCopyMove2Command : public CShellMoveCommand {
public:
    explicit CCopyMove2Command(int id = 31031) : CShellMoveCommand(id, 10, true) {}
};
