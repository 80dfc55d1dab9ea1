/*
 * Two option panels share a base that maps a row of buttons from 4401 to an index in m_nChoice.
 * DoModalWith stores its argument in m_nValue, which each panel reads in its own way: one as a
 * command that picks the wording, the other as the starting choice.
 */
#include "panels/DlgChoicePanels.h"

#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kFirstChoice = 4401;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgChoicePanel, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstChoice, kFirstChoice + 3, OnChoice)
END_MESSAGE_MAP()

CDlgChoicePanel::CDlgChoicePanel(UINT nIDTemplate, int choices, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nChoices(choices)
{
}

INT_PTR CDlgChoicePanel::DoModalWith(int value)
{
    m_nValue = value;
    return DoModal();
}

void CDlgChoicePanel::CheckChoice(int choice)
{
    for (int i = 0; i < m_nChoices; ++i) CheckDlgButton(kFirstChoice + i, i == choice ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgChoicePanel::OnChoice(UINT nID)
{
    const int choice = int(nID) - kFirstChoice;
    // The message map covers four buttons for both panels; in the one with three choices, 4404
    // gives 3 and is ignored.
    if (choice < m_nChoices) m_nChoice = choice;
}

CDlgVertexRound::CDlgVertexRound(CWnd* pParent) : CDlgChoicePanel(IDD_VERTEX_ROUND, 4, pParent) {}

BOOL CDlgVertexRound::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool round = m_nValue == 32700;
    SetWindowText(round ? "頂点丸め設定" : "頂点面取り設定");
    GetDlgItem(kFirstChoice)->SetWindowText(round ? "丸め値を重視" : "面取り値を重視");
    CheckChoice(m_nChoice >= 1 && m_nChoice <= 3 ? m_nChoice : 0);
    return TRUE;
}

CDlgGlueOption::CDlgGlueOption(CWnd* pParent) : CDlgChoicePanel(IDD_GLUE_OPTION, 3, pParent) {}

BOOL CDlgGlueOption::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_nChoice = m_nValue;
    // A value outside 0 to 2 leaves the three buttons unchecked.
    CheckChoice(m_nChoice);
    return TRUE;
}
