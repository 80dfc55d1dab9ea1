// CSkinningCommand (32405 in the shell and vertex modes): a skin surface through picked section shells (or
// vertices), the list ended with Enter; the start and end conditions from CDlgSkinningEnds.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <optional>

class CSkinningCommand : public CModelCommand {
public:
    explicit CSkinningCommand(int id = 32405);
    ~CSkinningCommand() override;

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;

    // The skin text of the picks with the stored conditions.
    CString CommandText();

    int m_nStartMode = 0;
    int m_nEndMode = 0;

protected:
    CPickArgument m_sections;
};
