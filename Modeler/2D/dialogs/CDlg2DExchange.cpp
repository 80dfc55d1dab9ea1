/*
 * Edits the view layout settings of g_cDr2dObj through member copies. DoModalWith fills the
 * members, shows the dialog and writes them back only after IDOK, so a cancel changes nothing
 * there. The side and plan view boxes are positions rather than fixed views: which view each
 * stands for follows m_nProjection, in the captions and in both mappings of DoModalWith.
 */
#include "2D/CDlg2DExchange.h"

#include "2D/CDr2dObj.h"
#include "Controls.h"
#include "DataExchange.h"
#include "2D/Dr2dSheet.h"

namespace {

constexpr int kThirdAngle = 3;
constexpr int kFirstAngle = 1;

CComboBox* Projections(CDialog& dialog)
{
    return dynamic_cast<CComboBox*>(dialog.GetDlgItem(4501));
}

}  // namespace

CDlg2DExchange::CDlg2DExchange(CWnd* pParent) : CDialog(1353, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DExchange, CDialog)
    ON_CBN_SELCHANGE(4501, OnProjection)
    ON_BN_CLICKED(7018, OnIsoView)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnCorner)
END_MESSAGE_MAP()

int CDlg2DExchange::DoModalWith(UINT commandId)
{
    CDr2dObj& obj = g_cDr2dObj;
    ExchangeSettings& x = obj.m_exchange;
    m_nCommandId = commandId;
    m_nProjection = obj.m_nProjectionMethod;
    const bool third = m_nProjection == kThirdAngle;
    m_nIsoCorner = x.layIsoMode;
    m_bBackView = x.layBack;
    m_bFrontView = x.layFront;
    m_bIsoView = x.layIso;
    // In third angle the first side box stands for the left view and the first plan box for the
    // top view; otherwise each pair swaps. The write-back must mirror this, or views would change
    // places.
    m_bSideView1 = third ? x.layLeft : x.layRight;
    m_bSideView2 = third ? x.layRight : x.layLeft;
    m_bPlanView1 = third ? x.layTop : x.layUnder;
    m_bPlanView2 = third ? x.layUnder : x.layTop;
    m_dSpacingX = x.layDx;
    m_dSpacingY = x.layDy;
    m_bDrawDimensions = x.drawDimensions;
    if (DoModal() != IDOK) return 2;
    // The projection may have changed in the dialog, so the mapping is chosen afresh. A tick stays
    // with its box: opened in third angle with layLeft set and switched to first angle, that box
    // now sets layRight.
    const bool thirdNow = m_nProjection == kThirdAngle;
    obj.m_nProjectionMethod = m_nProjection;
    x.layIsoMode = m_nIsoCorner;
    x.layBack = m_bBackView;
    x.layFront = m_bFrontView;
    x.layIso = m_bIsoView;
    (thirdNow ? x.layLeft : x.layRight) = m_bSideView1;
    (thirdNow ? x.layRight : x.layLeft) = m_bSideView2;
    (thirdNow ? x.layTop : x.layUnder) = m_bPlanView1;
    (thirdNow ? x.layUnder : x.layTop) = m_bPlanView2;
    x.layDx = m_dSpacingX;
    x.layDy = m_dSpacingY;
    x.drawDimensions = m_bDrawDimensions;
    return 1;
}

BOOL CDlg2DExchange::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, m_nCommandId);
    if (CComboBox* list = Projections(*this)) {
        // OnProjection decodes the list index, so third angle has to stay at 0 and first angle at
        // 1.
        list->AddString("第三角法");
        list->AddString("第一角法");
        list->SetCurSel(m_nProjection == kThirdAngle ? 0 : 1);
    }
    ShowProjection();
    for (int corner = 0; corner < 4; ++corner) CheckDlgButton(4401 + corner, m_nIsoCorner == corner ? 1 : 0);
    EnableCorners();
    return TRUE;
}

void CDlg2DExchange::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, 5227, m_bBackView);
    DDX_Check(pDX, 7015, m_bFrontView);
    DDX_Check(pDX, 7018, m_bIsoView);
    DDX_Check(pDX, 7014, m_bSideView1);
    DDX_Check(pDX, 7016, m_bSideView2);
    DDX_Check(pDX, 7013, m_bPlanView1);
    DDX_Check(pDX, 7017, m_bPlanView2);
    DDX_Text(pDX, 4101, m_dSpacingX);
    DDX_Text(pDX, 4102, m_dSpacingY);
    DDX_Check(pDX, 4301, m_bDrawDimensions);
}

void CDlg2DExchange::ShowProjection()
{
    const bool third = m_nProjection == kThirdAngle;
    SetDlgItemText(7014, third ? "左側面図" : "右側面図");
    SetDlgItemText(7016, third ? "右側面図" : "左側面図");
    SetDlgItemText(7013, third ? "平面図" : "下面図");
    SetDlgItemText(7017, third ? "下面図" : "平面図");
}

void CDlg2DExchange::OnProjection()
{
    const CComboBox* list = Projections(*this);
    // A missing list counts as third angle, and no selection (-1) as first angle.
    m_nProjection = list && list->GetCurSel() != 0 ? kFirstAngle : kThirdAngle;
    ShowProjection();
}

void CDlg2DExchange::EnableCorners()
{
    for (int id = 4401; id <= 4404; ++id)
        if (CWnd* corner = GetDlgItem(id)) corner->EnableWindow(m_bIsoView ? TRUE : FALSE);
}

void CDlg2DExchange::OnIsoView()
{
    // The member is refreshed first because EnableCorners looks at it, not at the button.
    m_bIsoView = IsDlgButtonChecked(7018) ? 1 : 0;
    EnableCorners();
}

void CDlg2DExchange::OnCorner(UINT nId)
{
    m_nIsoCorner = int(nId) - 4401;
}
