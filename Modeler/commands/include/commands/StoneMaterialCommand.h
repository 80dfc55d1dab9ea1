// The stone material command (37001): bodies, shells or faces picked by the pick mode are given a
// material chosen in the material catalogue, which starts from the first pick's material. The
// material number goes onto every pick and, for bodies and shells, the material's name into the stone
// attributes. The texts run as one history step: the first that fails stops the rest, the model goes
// back to where it was and the failure is told once. The catalogue's edit choice opens the material
// window on the chosen material, its create choice on the document's default material; the window's
// OK (registering the material) assigns the edited material and the picks stay; its cancel and close
// bring the catalogue back.
#pragma once

#include "commands/StoneAttributeCommand.h"

#include <vector>

class CStoneMaterialCommand : public CStoneAttributeCommand {
public:
    explicit CStoneMaterialCommand(int id = 37001);
    ~CStoneMaterialCommand() override;

    int OnCommand() override;
    int OnPicked() override;
    int Execute() override;
    int CanFinish() override { return 0; }
    void Apply() override;
    void OnHolderClosed() override;
    // The working copies into the material, the decal left out.
    int ApplyAll() override;

protected:
    // The edited material's aspects become the working copies.
    void TakeAspects();
    virtual void OpenHolder();
    // Runs one text of the assignment; 0 when the kernel refused it.
    virtual int RunText(const CString& text);
    // The texts of the picks for the material of the index; empty when a text cannot be formed.
    std::vector<CString> AssignmentTexts(int index);
    // The material of the index on the body or the shell, and the material's name in its stone
    // attributes; FALSE when the attribute text cannot be formed.
    BOOL AddBodyTexts(std::vector<CString>& texts, int body, int index, const CString& materialName);
    BOOL AddShellTexts(std::vector<CString>& texts, int body, int shell, int index, const CString& materialName);
    int LayerOf(int kind, int body, int entity);
    // The texts as one history step; the first failure rolls the model back. 1 when all ran.
    int RunAssignment(const std::vector<CString>& texts);

    // Set when the catalogue's choice is assigned without the window.
    int m_bAssignUnedited = 1;
    // Set by the window's OK until the window is gone.
    int m_bApplied = 0;
};
