/*
 * Runs a modal panel with five mode radio buttons and one check box; two thin subclasses supply
 * the template and the check box id. Clicks store the mode and the check state in members at once
 * and then reapply the restriction, so OnOK has nothing left to read from the controls.
 */
#include "panels/DlgGuideDelete.h"

#include "shell/PanelSupport.h"

namespace {

constexpr int kFirstMode = 5551;
constexpr int kSeamCheck = 5556;
constexpr int kPointCheck = 5557;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgGuideDelete, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5551, 5555, OnMode)
END_MESSAGE_MAP()

CDlgGuideDelete::CDlgGuideDelete(UINT nIDTemplate, int checkId, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nCheckId(checkId)
{
}

BOOL CDlgGuideDelete::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // Modes run from 1 to 5 and map to ids 5551 to 5555, so mode 3 checks 5553. A mode outside
    // that range becomes 1.
    if (m_nMode < 1 || m_nMode > 5) m_nMode = 1;
    CheckRadioButton(kFirstMode, kFirstMode + 4, kFirstMode + m_nMode - 1);
    CheckDlgButton(m_nCheckId, m_bActiveBody ? 1 : 0);
    ApplyRestriction();
    return TRUE;
}

void CDlgGuideDelete::ApplyRestriction()
{
    // When m_bRestricted is 1, modes 3 and 4 and the check box are greyed.
    const BOOL enable = m_bRestricted == 1 ? FALSE : TRUE;
    for (int id : {kFirstMode + 2, kFirstMode + 3, m_nCheckId})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CDlgGuideDelete::OnMode(UINT id)
{
    m_nMode = int(id) - kFirstMode + 1;
    ApplyRestriction();
}

void CDlgGuideDelete::OnActiveBody()
{
    m_bActiveBody = IsDlgButtonChecked(m_nCheckId) ? 1 : 0;
    ApplyRestriction();
}

void CDlgGuideDelete::OnOK()
{
    EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CDlgGuideSeamDelete, CDlgGuideDelete)
    ON_BN_CLICKED(kSeamCheck, OnActiveBody)
END_MESSAGE_MAP()

CDlgGuideSeamDelete::CDlgGuideSeamDelete(CWnd* pParent) : CDlgGuideDelete(1111, kSeamCheck, pParent) {}

BEGIN_MESSAGE_MAP(CDlgGuidePointDelete, CDlgGuideDelete)
    ON_BN_CLICKED(kPointCheck, OnActiveBody)
END_MESSAGE_MAP()

CDlgGuidePointDelete::CDlgGuidePointDelete(CWnd* pParent) : CDlgGuideDelete(1112, kPointCheck, pParent) {}
