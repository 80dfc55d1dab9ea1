/*
 * Takes the thickness of a face either as a typed length (method 0) or up to a target (method 1),
 * the latter with one of two vector methods. DoModalWith converts the length to display units
 * around the panel. Changes of method or length go through ApplyState, which sets the radios, the
 * enabled controls and the OK button from the members.
 */
#include "panels/DlgThickenFace.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CDlgThickenFace, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnThickMethod)
    ON_CONTROL_RANGE(BN_CLICKED, 4403, 4404, OnVectorMethod)
    ON_EN_CHANGE(4101, OnChangeLength)
END_MESSAGE_MAP()

CDlgThickenFace::CDlgThickenFace(CWnd* pParent) : CDialog(IDD_THICKEN_FACE, pParent) {}

void CDlgThickenFace::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, 4101);
}

INT_PTR CDlgThickenFace::DoModalWith()
{
    ToDisplayUnit(m_dLength);
    const INT_PTR result = DoModal();
    // Cancel returns a nonzero code as well, so the length is converted back then too.
    if (result != 0) FromDisplayUnit(m_dLength);
    return result;
}

BOOL CDlgThickenFace::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Filling the edit reads it back: keep the length as given.
    const double length = m_dLength;
    SetDlgItemText(4101, FormatLength(length).c_str());
    m_dLength = length;
    ApplyState();
    return TRUE;
}

void CDlgThickenFace::ApplyState()
{
    if (CWnd* target = GetDlgItem(4402)) target->EnableWindow(m_bTargetAvailable);
    const BOOL toTarget = m_nThickMethod == 1;
    if (CWnd* edit = GetDlgItem(4101)) edit->EnableWindow(!toTarget);
    for (int id : {4403, 4404})
        if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(toTarget);
    CheckRadioButton(4401, 4402, toTarget ? 4402 : 4401);
    CheckRadioButton(4403, 4404, m_nVectorMethod == 1 ? 4404 : 4403);
    // The sign of the length is free, so its size is what counts: -2.5 passes and 0 does not.
    // Going to a target needs no length at all.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(toTarget || std::fabs(m_dLength) > dbEps);
}

void CDlgThickenFace::OnThickMethod(UINT nID)
{
    m_nThickMethod = nID == 4402 ? 1 : 0;
    ApplyState();
}

void CDlgThickenFace::OnVectorMethod(UINT nID)
{
    // No control's state depends on the vector method, so ApplyState is not needed here.
    m_nVectorMethod = nID == 4404 ? 1 : 0;
}

void CDlgThickenFace::OnChangeLength()
{
    m_dLength = ReadDoubleOf(GetDlgItem(4101));
    ApplyState();
}
