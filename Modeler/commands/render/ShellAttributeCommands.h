// The material lists of the stones. 37051 (CShellAttributeCommand) lists the model's shells, or its
// groups, with their materials; after OK every changed shell gets its new material and the material's
// name in its stone attributes (in group mode every changed group, or every group when the list was
// switched to groups since the last run). 37052 (CShellAttribute2Command) lists the distinct
// materials of the faces; after OK every shell of a replaced material gets the replacement. Either
// runs its texts as one history step (the first failure takes the model back and is told once) and
// ends. 37051 keeps the list's mode ("Shell Mode") for its next run.
#pragma once

#include "commands/StoneMaterialCommand.h"

class CDlgMaterialAssign;

class CShellAttributeCommand : public CStoneMaterialCommand {
public:
    explicit CShellAttributeCommand(int id = 37051);
    ~CShellAttributeCommand() override;

    int OnCommand() override;
    int LoadSettings() override;
    int SaveSettings() override;

    int m_nShellMode = 0;

protected:
    // Runs the list; the texts of its OK into texts. FALSE when it was cancelled.
    virtual BOOL RunList(std::vector<CString>& texts);
    // The material entered in the document's list; -1 when it was not.
    int Enter(CRenderMaterialProperty& material);
};

class CShellAttribute2Command : public CShellAttributeCommand {
public:
    explicit CShellAttribute2Command(int id = 37052);

protected:
    BOOL RunList(std::vector<CString>& texts) override;
};
