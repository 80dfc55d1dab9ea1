/*
 * Asks for a height and one of two modes. While the dialog is open, m_dHeight is in display units;
 * DoModalWith converts it on the way in and out.
 */
#include "panels/DlgDraftHeight.h"

#include "DataExchange.h"
#include "Controls.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kHeightLimit = 16;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDraftHeight, CDialog)
    ON_EN_CHANGE(4101, OnChangeHeight)
    ON_BN_CLICKED(4401, OnMode0)
    ON_BN_CLICKED(4402, OnMode1)
END_MESSAGE_MAP()

CDlgDraftHeight::CDlgDraftHeight(CWnd* pParent) : CDialog(IDD_DRAFT_HEIGHT, pParent) {}

void CDlgDraftHeight::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, 4101);
}

INT_PTR CDlgDraftHeight::DoModalWith()
{
    ToDisplayUnit(m_dHeight);
    const INT_PTR result = DoModal();
    // This runs after Cancel as well: the height was converted before the dialog opened and would
    // otherwise stay in display units.
    FromDisplayUnit(m_dHeight);
    return result;
}

BOOL CDlgDraftHeight::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(4101))) {
        edit->LimitText(kHeightLimit);
        edit->SetWindowText(FormatLength(m_dHeight).c_str());
    }
    // Any mode other than 1 shows the first button.
    CheckRadioButton(4401, 4402, m_nMode == 1 ? 4402 : 4401);
    return TRUE;
}

void CDlgDraftHeight::OnChangeHeight()
{
    m_dHeight = ReadDoubleOf(GetDlgItem(4101));
}

void CDlgDraftHeight::OnMode0()
{
    m_nMode = 0;
}

void CDlgDraftHeight::OnMode1()
{
    m_nMode = 1;
}
