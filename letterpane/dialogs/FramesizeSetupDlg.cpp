/*
 * Keeps the frame's size and the two choices in m_setup while the user edits, and derives from
 * that record which controls are usable. The size and check-box handlers store their value first
 * and then call EnableControls, which reads the record and not the controls. Showing a size raises
 * the edit's change notice, so ShowSizes also stores the shown text back through the handlers.
 */
#include "FramesizeSetupDlg.h"

#include "DataExchange.h"
#include "LetterpaneResource.h"
#include "SizeFields.h"

BEGIN_MESSAGE_MAP(CFramesizeSetupDlg, CDialog)
    ON_EN_CHANGE(IDC_FRAMESIZE_WIDTH, OnChangeWidth)
    ON_EN_CHANGE(IDC_FRAMESIZE_HEIGHT, OnChangeHeight)
    ON_BN_CLICKED(IDC_FRAMESIZE_FIT_TEXT, OnFitText)
    ON_BN_CLICKED(IDC_FRAMESIZE_BY_MOUSE, OnByMouse)
    ON_CBN_SELCHANGE(IDC_FRAMESIZE_UNIT, OnSelectUnit)
END_MESSAGE_MAP()

namespace {

// In pixels, whatever unit is shown.
constexpr int kSmallestFrame = 2;

void Enable(CDialog& dialog, int id, bool enable)
{
    if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(enable);
}

}  // namespace

CFramesizeSetupDlg::CFramesizeSetupDlg(CWnd* pParentWnd) : CDialog(IDD_FRAMESIZE_SETUP, pParentWnd) {}

void CFramesizeSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_FRAMESIZE_UNIT, m_listUnit);
    for (int id : {IDC_FRAMESIZE_WIDTH, IDC_FRAMESIZE_HEIGHT}) DDV_HoldsNumber(pDX, id);
}

BOOL CFramesizeSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(IDC_FRAMESIZE_FIT_TEXT, m_setup.bFitText != 0);
    CheckDlgButton(IDC_FRAMESIZE_BY_MOUSE, m_setup.bByMouse != 0);
    // May set m_nUnit to 0, so it comes before ShowSizes.
    FillUnitList(m_listUnit, m_nUnit, m_bPixelOnly);
    SendDlgItemMessage(IDC_FRAMESIZE_WIDTH, EM_LIMITTEXT, kSizeEditLimit);
    SendDlgItemMessage(IDC_FRAMESIZE_HEIGHT, EM_LIMITTEXT, kSizeEditLimit);
    ShowSizes();
    EnableControls();
    // Hiding leaves the check as it is: a bByMouse set by the caller still disables the other
    // controls and is returned by OnOK.
    if (CWnd* byMouse = GetDlgItem(IDC_FRAMESIZE_BY_MOUSE)) byMouse->ShowWindow(m_bMouseUI ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CFramesizeSetupDlg::ShowSizes()
{
    ShowSize(*this, IDC_FRAMESIZE_WIDTH, m_setup.nWidth, m_nUnit, m_nQuality);
    ShowSize(*this, IDC_FRAMESIZE_HEIGHT, m_setup.nHeight, m_nUnit, m_nQuality);
}

void CFramesizeSetupDlg::EnableControls()
{
    // The sizes count even while their edits are disabled: 320 by 1 blocks OK with the fit choice
    // set too.
    Enable(*this, IDOK, m_setup.nWidth >= kSmallestFrame && m_setup.nHeight >= kSmallestFrame);
    const bool byMouse = m_setup.bByMouse != 0;
    const bool sizesTyped = !byMouse && m_setup.bFitText == 0;
    Enable(*this, IDC_FRAMESIZE_FIT_TEXT, !byMouse);
    Enable(*this, IDC_FRAMESIZE_WIDTH, sizesTyped);
    Enable(*this, IDC_FRAMESIZE_HEIGHT, sizesTyped);
}

void CFramesizeSetupDlg::OnChangeWidth()
{
    m_setup.nWidth = ReadSize(*this, IDC_FRAMESIZE_WIDTH, m_nUnit, m_nQuality);
    EnableControls();
}

void CFramesizeSetupDlg::OnChangeHeight()
{
    m_setup.nHeight = ReadSize(*this, IDC_FRAMESIZE_HEIGHT, m_nUnit, m_nQuality);
    EnableControls();
}

void CFramesizeSetupDlg::OnFitText()
{
    m_setup.bFitText = int(IsDlgButtonChecked(IDC_FRAMESIZE_FIT_TEXT));
    EnableControls();
}

void CFramesizeSetupDlg::OnByMouse()
{
    m_setup.bByMouse = int(IsDlgButtonChecked(IDC_FRAMESIZE_BY_MOUSE));
    EnableControls();
}

void CFramesizeSetupDlg::OnSelectUnit()
{
    // Stored first, because ShowSizes formats and the change handlers parse in this unit.
    m_nUnit = ChosenUnit(m_listUnit);
    ShowSizes();
}

void CFramesizeSetupDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // Reading the boxes again turns other nonzero values from the caller into 1.
    m_setup.bFitText = int(IsDlgButtonChecked(IDC_FRAMESIZE_FIT_TEXT));
    m_setup.bByMouse = int(IsDlgButtonChecked(IDC_FRAMESIZE_BY_MOUSE));
    CDialog::OnOK();
}
