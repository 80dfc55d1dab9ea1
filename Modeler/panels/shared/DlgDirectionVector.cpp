/*
 * Asks for the three components of a direction. The members fill the edits at opening, and after
 * that a change in an edit is read back into its member at once and OK is checked again. The
 * members thus follow the typing even if the dialog is then cancelled.
 */
#include "panels/DlgDirectionVector.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgDirectionVector, CDialog)
    ON_EN_CHANGE(5437, OnChangeX)
    ON_EN_CHANGE(5438, OnChangeY)
    ON_EN_CHANGE(5439, OnChangeZ)
END_MESSAGE_MAP()

CDlgDirectionVector::CDlgDirectionVector(CWnd* pParent) : CDialog(IDD_DIRECTION_VECTOR, pParent) {}

void CDlgDirectionVector::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5437, m_editX);
    DDX_Control(pDX, 5438, m_editY);
    DDX_Control(pDX, 5439, m_editZ);
    DDV_HoldsNumber(pDX, 5437);
    DDV_HoldsNumber(pDX, 5438);
    DDV_HoldsNumber(pDX, 5439);
}

BOOL CDlgDirectionVector::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    const double parts[] = {m_dX, m_dY, m_dZ};
    CEdit* edits[] = {&m_editX, &m_editY, &m_editZ};
    for (int i = 0; i < 3; ++i) {
        edits[i]->LimitText(16);
        edits[i]->SetWindowText(FormatLength(parts[i]).c_str());
    }
    UpdateOkButton();
    return TRUE;
}

void CDlgDirectionVector::OnChangeX()
{
    m_dX = ReadDoubleOf(&m_editX);
    UpdateOkButton();
}

void CDlgDirectionVector::OnChangeY()
{
    m_dY = ReadDoubleOf(&m_editY);
    UpdateOkButton();
}

void CDlgDirectionVector::OnChangeZ()
{
    m_dZ = ReadDoubleOf(&m_editZ);
    UpdateOkButton();
}

void CDlgDirectionVector::UpdateOkButton()
{
    // A direction needs one component other than zero. The test is exact, without a tolerance: 0,
    // 0, 0.001 enables OK.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_dX != 0 || m_dY != 0 || m_dZ != 0);
}
