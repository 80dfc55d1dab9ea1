// CShellingCommand (32903): hollows a solid to a wall of constant thickness, the picked faces becoming
// its openings. In face mode the faces are picked and Enter executes; with the face-set pick option on,
// face sets are collected one after another, each closed with Enter and a question, and executed
// together. The thickness, mode and side come from the shelling panel at execution.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <vector>

class CShellingCommand : public CModelCommand {
public:
    explicit CShellingCommand(int id = 32903);
    ~CShellingCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnEnter() override;
    int OnStepBack() override;
    int OnLButtonDown(int x, int y) override;
    void OnCancel() override;
    void OnKernelError() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;

    // The message of a thin-wall error number: a string id, or 0 for the two told by their own text.
    static CString MessageFor(int errorNumber);
    const std::vector<CString>& Sets() const { return m_sets; }

    double m_dThin = 0.0;
    double m_dEdgeTolerance = 0.01;
    double m_dLoopTolerance = 0.1;
    int m_nMode = 2;
    int m_bOutside = 0;

private:
    bool IsFaceSetKind() const { return m_faces.GetKind() == kFaceChainKind; }
    void ShowStepPrompt();
    // Removes the kernel marks of the collected sets and forgets them.
    void DropSets();

    CPickArgument m_faces;
    std::vector<CString> m_sets;
};
