#include "CommandValueDialogs.h"

#include "DataExchange.h"
#include "2D/Dr2dSheet.h"

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kDegreesToRadians = 0.017453292519943295;

}  // namespace

// ---- scale and angle

CDlg2DScaleAngle::CDlg2DScaleAngle(CWnd* pParent) : CDialog(1333, pParent) {}

int CDlg2DScaleAngle::Run(int titleId, double scale, double angle)
{
    m_nTitleId = titleId;
    m_dScale = scale;
    m_dAngle = angle * kRadiansToDegrees;
    const int result = int(DoModal());
    m_dAngle *= kDegreesToRadians;
    return result;
}

BOOL CDlg2DScaleAngle::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, UINT(m_nTitleId));
    SetDlgItemText(4101, Dr2dLengthText(m_dScale).c_str());
    SetDlgItemText(4102, Dr2dLengthText(m_dAngle).c_str());
    return TRUE;
}

void CDlg2DScaleAngle::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) return;   // shown with the display decimals at opening
    DDX_Text(pDX, 4101, m_dScale);
    DDX_Text(pDX, 4102, m_dAngle);
}

// ---- zoom factor

CDlg2DZoomScale::CDlg2DZoomScale(CWnd* pParent) : CDialog(1355, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DZoomScale, CDialog)
    ON_EN_CHANGE(4101, OnFactorChange)
END_MESSAGE_MAP()

int CDlg2DZoomScale::Run(int titleId, double factor)
{
    m_nTitleId = titleId;
    m_dFactor = factor;
    return int(DoModal());
}

BOOL CDlg2DZoomScale::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, UINT(m_nTitleId));
    m_bShowing = true;
    SetDlgItemText(4101, Dr2dLengthText(m_dFactor).c_str());
    m_bShowing = false;
    return TRUE;
}

void CDlg2DZoomScale::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) return;
    DDX_Text(pDX, 4101, m_dFactor);
}

void CDlg2DZoomScale::OnFactorChange()
{
    if (m_bShowing || !UpdateData(TRUE)) return;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_dFactor >= 0.0 ? TRUE : FALSE);
}

// ---- joining tolerance

CDlg2DJointTolerance::CDlg2DJointTolerance(CWnd* pParent) : CDialog(1361, pParent) {}

int CDlg2DJointTolerance::Run(int titleId, double tolerance, int option)
{
    m_nTitleId = titleId;
    m_dTolerance = tolerance;
    m_nOption = option;
    return int(DoModal());
}

BOOL CDlg2DJointTolerance::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, UINT(m_nTitleId));
    return TRUE;
}

void CDlg2DJointTolerance::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_dTolerance);
    DDV_MinMaxDouble(pDX, m_dTolerance, 1e-6, 1.0);
    DDX_Check(pDX, 4301, m_nOption);
}
