// The one-choice panels that share one run: the vertex round panel (radios 4401-4404 as 0-3, worded for
// the round 32700 or the chamfer) and the glue option panel (radios 4401-4403 as 0-2).
#pragma once

#include "Dialog.h"

class CDlgChoicePanel : public CDialog {
public:
    // Keeps the value and runs the panel.
    INT_PTR DoModalWith(int value);

    int m_nValue = 0;    // what the owner passes: the command id or the stored choice
    int m_nChoice = 0;

protected:
    CDlgChoicePanel(UINT nIDTemplate, int choices, CWnd* pParent);
    // Checks the radio of the choice; none for a choice outside the group.
    void CheckChoice(int choice);
    void OnChoice(UINT nID);

    int m_nChoices;

    DECLARE_MESSAGE_MAP()
};

class CDlgVertexRound : public CDlgChoicePanel {
public:
    explicit CDlgVertexRound(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
};

class CDlgGlueOption : public CDlgChoicePanel {
public:
    explicit CDlgGlueOption(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
};
