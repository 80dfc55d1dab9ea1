#include "CurveInputDialogs.h"

#include "2D/CDR2D_DisplayList.h"
#include "DataExchange.h"
#include "2D/Dr2dSheet.h"

#include <cmath>

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kSmallest = 1e-6;

void OriginOf(const CDR2D_DisplayList* view, double& x, double& y)
{
    x = view ? view->GetGridOriginX() : 0.0;
    y = view ? view->GetGridOriginY() : 0.0;
}

}  // namespace

// ---- circle

CDlg2DCircle::CDlg2DCircle() : CDialog(1326, nullptr) {}

CDlg2DCircle::CDlg2DCircle(UINT nIDTemplate) : CDialog(nIDTemplate, nullptr) {}

int CDlg2DCircle::DoModalWith(UINT commandId, CDR2D_DisplayPoint centre, double radius, const CDR2D_DisplayList* view)
{
    double originX = 0.0;
    double originY = 0.0;
    OriginOf(view, originX, originY);
    m_nCommandId = commandId;
    m_dCentreX = centre.GetX() - originX;
    m_dCentreY = centre.GetY() - originY;
    m_dRadius = radius;
    const int result = int(DoModal());
    if (result == IDOK) {
        m_dCentreX += originX;
        m_dCentreY += originY;
    }
    return result;
}

BOOL CDlg2DCircle::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, m_nCommandId);
    SetDlgItemText(4101, Dr2dLengthText(m_dCentreX).c_str());
    SetDlgItemText(4102, Dr2dLengthText(m_dCentreY).c_str());
    SetDlgItemText(4103, Dr2dLengthText(m_dRadius).c_str());
    return TRUE;
}

void CDlg2DCircle::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) return;   // shown with the display decimals at opening
    DDX_MeasuredNumber(pDX, 4101, m_dCentreX);
    DDX_MeasuredNumber(pDX, 4102, m_dCentreY);
    DDX_MeasuredNumber(pDX, 4103, m_dRadius);
}

// A radius below the smallest length keeps the dialog without a message.
void CDlg2DCircle::OnOK()
{
    if (!UpdateData(TRUE) || m_dRadius < kSmallest) return;
    EndDialog(IDOK);
}

// ---- arc

CDlg2DArc::CDlg2DArc() : CDlg2DCircle(1327) {}

int CDlg2DArc::DoModalWith(UINT commandId, CDR2D_DisplayPoint centre, double radius, double startAngle,
                           double endAngle, const CDR2D_DisplayList* view)
{
    m_dStartAngle = startAngle * kRadiansToDegrees;
    m_dEndAngle = endAngle * kRadiansToDegrees;
    const int result = CDlg2DCircle::DoModalWith(commandId, centre, radius, view);
    if (result == IDOK) {
        m_dStartAngle *= kDegreesToRadians;
        m_dEndAngle *= kDegreesToRadians;
    }
    return result;
}

BOOL CDlg2DArc::OnInitDialog()
{
    CDlg2DCircle::OnInitDialog();
    SetDlgItemText(4104, Dr2dLengthText(m_dStartAngle).c_str());
    SetDlgItemText(4105, Dr2dLengthText(m_dEndAngle).c_str());
    return TRUE;
}

void CDlg2DArc::DoDataExchange(CDataExchange* pDX)
{
    CDlg2DCircle::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) return;
    DDX_MeasuredNumber(pDX, 4104, m_dStartAngle);
    DDX_MeasuredNumber(pDX, 4105, m_dEndAngle);
}

// Equal start and end angles keep the dialog without a message, as a radius below the smallest length does.
void CDlg2DArc::OnOK()
{
    if (!UpdateData(TRUE) || m_dRadius < kSmallest) return;
    if (std::fabs((m_dEndAngle - m_dStartAngle) * kDegreesToRadians) < kSmallest) return;
    EndDialog(IDOK);
}
