/*
 * Edits the size and rotation of a render tree property on a private copy, which reaches the
 * caller's record on OK alone. DoModalWith turns the copy into display units and degrees before
 * the dialog opens and back afterwards; in between, the change handlers write what is typed into
 * m_record and m_dAngle.
 */
#include "panels/DlgCatalogPlacement.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgCatalogPlacement, CDialog)
    ON_EN_CHANGE(4104, OnChangeSize)
    ON_EN_CHANGE(4105, OnChangeAngle)
END_MESSAGE_MAP()

CDlgCatalogPlacement::CDlgCatalogPlacement(CWnd* pParent) : CDialog(IDD_CATALOG_PLACEMENT, pParent) {}

INT_PTR CDlgCatalogPlacement::DoModalWith(CRenderTreeProperty& record)
{
    m_record.CopyFrom(record);
    // The sign of each size is dropped: -2 is edited as 2 and comes back positive.
    for (double* size : {&m_record.size.x, &m_record.size.y, &m_record.size.z}) {
        *size = std::fabs(*size);
        ToDisplayUnit(*size);
    }
    // The record holds radians: a rotation of about 1.5708 is edited as 90.
    m_dAngle = m_record.rotation * kDegreesPerRadian;
    const INT_PTR result = DoModal();
    if (result == IDOK) {
        // The units must be turned back before the copy to the caller, as m_record is still in
        // display units here.
        for (double* size : {&m_record.size.x, &m_record.size.y, &m_record.size.z}) FromDisplayUnit(*size);
        m_record.rotation = float(m_dAngle * kRadiansPerDegree);
        record.CopyFrom(m_record);
    }
    return result;
}

void CDlgCatalogPlacement::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4104, m_editSize);
    DDX_Control(pDX, 4105, m_editAngle);
    DDV_HoldsNumber(pDX, 4104);
    DDV_HoldsNumber(pDX, 4105);
}

BOOL CDlgCatalogPlacement::OnInitDialog()
{
    // The base call attaches m_editSize and m_editAngle through DoDataExchange; they cannot be
    // used before it.
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_editSize.LimitText(16);
    m_editAngle.LimitText(16);
    // Each fill counts as a change: the shown size becomes the size of all three axes.
    m_editSize.SetWindowText(FormatLength(m_record.size.x).c_str());
    m_editAngle.SetWindowText(FormatLength(m_dAngle).c_str());
    UpdateOkButton();
    return FALSE;
}

void CDlgCatalogPlacement::OnChangeSize()
{
    const double size = ReadDoubleOf(&m_editSize);
    m_record.size = CCoord(size, size, size);
    UpdateOkButton();
}

void CDlgCatalogPlacement::OnChangeAngle()
{
    m_dAngle = ReadDoubleOf(&m_editAngle);
    UpdateOkButton();
}

void CDlgCatalogPlacement::UpdateOkButton()
{
    // Testing x is enough, because OnChangeSize gives all three axes the same value.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_record.size.x > 0);
}
