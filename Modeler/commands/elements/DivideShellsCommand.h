// The divisions of bodies and shells by a plane or a face set chosen in the body-division wizard: every piece
// kept (31022 in body and shell mode, CDivideShellsCommand) or, with a point that goes with the cutting tool,
// the shell the divide word separates deleted (31048, CDivideShells2Command). A face set on the element being
// divided is refused before anything is sent.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CDivideShellsCommand : public CModelCommand {
public:
    explicit CDivideShellsCommand(int id = 31022);
    ~CDivideShellsCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void ResetArguments() override;

    // The text that divides the picked elements; empty when the face set belongs to one of them (told).
    CString DivideText();

    int m_nDivideMode = 0;
    int m_nAxisPosition = 3;
    int m_bAxisReverse = 0;
    int m_bSelectFrame = 0;

protected:
    bool CutsAndDeletes() const { return m_nID == 31048; }
    bool PicksBodies() const { return m_args[0].GetKind() == kBodyKind; }
    bool ByFaceSet() const { return m_args[1].GetKind() == kFaceSetKind; }
    void ShowElementPrompt();
    void ShowToolPrompt();
    void RunWizard();
    // Whether the face set of argument 1 lies in the element it would divide (the message shown).
    bool FaceSetInElement();

    static constexpr int kBodyKind = 0x10000003;
    static constexpr int kShellKind = 0x10000004;
    static constexpr int kFaceSetKind = 0x1000000b;

    CPickArgument m_args[3];
};

class CDivideShells2Command : public CDivideShellsCommand {
public:
    explicit CDivideShells2Command(int id = 31048) : CDivideShellsCommand(id) {}
};
