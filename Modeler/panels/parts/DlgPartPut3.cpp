#include "DlgPartPut3.h"

#include "DataExchange.h"
#include "Helper.h"
#include "KitModel.h"
#include "ModelerDoc.h"
#include "PanelSupport.h"
#include "ResourceIds.h"


BEGIN_MESSAGE_MAP(CDlgPartPut3, CDlgPartPreview)
    ON_EN_CHANGE(4101, EnableTurnButtons)
    ON_BN_CLICKED(4202, OnRotateMinus)
    ON_BN_CLICKED(4203, OnRotatePlus)
END_MESSAGE_MAP()

CDlgPartPut3::CDlgPartPut3(CWnd* parent) : CDlgPartPreview(IDD_PART_PUT3, parent) {}

void CDlgPartPut3::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
    DDX_Check(pDX, 4301, m_bMirror1);
    DDX_Check(pDX, 4302, m_bMirror2);
}

BOOL CDlgPartPut3::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowPart();
    ShowTurnStep(m_dAngle);
    SetUpList(m_list, "変数", 45);
    m_list.Fill();
    return TRUE;
}

void CDlgPartPut3::Rotate(double sign)
{
    m_list.EndEdit(TRUE);
    m_dAngle = ReadDoubleOf(GetDlgItem(4101));
    const double angle = sign * m_dAngle;
    if (TurnPart(angle, m_list.m_arrRecords)) m_dTotalAngle += angle;
}

void CDlgPartPut3::DeletePlacedModel()
{
    if (m_nPlacedModel > 0 && rbMInStatus(m_nPlacedModel) == 1 && m_pDocument)
        m_pDocument->ExecuteCommand(FormatString("#M{MID[%d]} $delrmdl;", m_nPlacedModel), 0, 0);
    m_nPlacedModel = m_nPlacedBody = 0;
}

void CDlgPartPut3::OnOK()
{
    m_list.EndEdit(TRUE);
    if (!UpdateData(TRUE) || !m_pDocument) return;
    DeletePlacedModel();
    // The finished body goes into a model of its own, so that the preview model stays as it was shown.
    if (!Send(FormatString("#M{MID[%d]} $selrmdl;", m_nModel)) ||
        !Send("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl; #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 "
              "$selfrm;"))
        return;
    const int placed = rbMCurrent();
    if (placed == m_nModel) return;
    m_nPlacedModel = placed;
    if (!Send(FormatString("#B{BID[%d,%d]} $import7 $B2F {$selfrm} $map1;", m_nModel, m_nBody))) {
        m_pDocument->SelectModel(0);
        DeletePlacedModel();
        return;
    }
    int count = 0;
    rbMBodyNumber(m_nPlacedModel, &count);
    for (int b = count; b >= 1 && !m_nPlacedBody; --b)
        if (rbBInStatus(b) == 1) m_nPlacedBody = b;
    m_pDocument->SelectModel(0);
    if (!m_nPlacedBody) {
        DeletePlacedModel();
        return;
    }
    CDialog::OnOK();
}
