#include "CDlg2DProfileOption.h"

#include "2D/Dr2dSheet.h"

namespace {

constexpr int kFirstButton = 4401;
constexpr int kButtons = 3;

}  // namespace

CDlg2DProfileOption::CDlg2DProfileOption(CWnd* pParent) : CDialog(1359, pParent) {}

int CDlg2DProfileOption::Run(int titleId, int& choice)
{
    m_nTitleId = titleId;
    m_nChoice = choice >= 0 && choice < kButtons ? choice : 0;
    const int result = int(DoModal());
    if (result == IDOK) choice = m_nChoice;
    return result;
}

BOOL CDlg2DProfileOption::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, UINT(m_nTitleId));
    CheckDlgButton(kFirstButton + m_nChoice, 1);
    return TRUE;
}

void CDlg2DProfileOption::OnOK()
{
    for (int i = 0; i < kButtons; ++i)
        if (IsDlgButtonChecked(kFirstButton + i)) m_nChoice = i;
    EndDialog(IDOK);
}
