// CSkinningEdgesCommand (32405 in the edge mode): a skin surface through sections that are single edges, or
// edge chains collected one after another (each closed by the execute item, the skin made by Enter); the start
// and end conditions from CDlgSkinningEnds, kept with those of the shell mode.
#pragma once

#include "framework/ElementRef.h"
#include "SkinningCommand.h"

#include <vector>

class CSkinningEdgesCommand : public CSkinningCommand {
public:
    explicit CSkinningEdgesCommand(int id = 32405);
    ~CSkinningEdgesCommand() override;

    void ResetArguments() override;
    int GetContextMenuRow() override;
    int GetEnterCaption() override;
    int GetExecuteCaption() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnDocumentChanged(int mode) override;
    int OnStepBack() override;
    void OnCancel() override;
    int OnEnter() override;
    int OnExecute() override;

    bool IsChainMode() const;
    // The skin text of the single edges or the collected chains with the stored conditions.
    CString CommandText();
    int GetChainCount() const { return int(m_chains.size()); }

private:
    struct Chain {
        CString text;
        CIdArray edges;
    };

    void CollectCurrentChain();
    void ClearChains();
    // Takes the kit's display of the chains' texts away.
    void EraseChainDisplay(const std::vector<Chain>& chains);
    void ShowSectionPrompt();

    std::vector<Chain> m_chains;
};
