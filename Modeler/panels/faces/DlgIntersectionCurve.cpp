/*
 * Offers two alternatives as radios and keeps the pick in m_nChoice as 0 or 1; a caption and
 * labels must be set before the panel opens, since OnInitDialog is what applies them.
 */
#include "panels/DlgIntersectionCurve.h"

#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgIntersectionCurve, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnChoice)
END_MESSAGE_MAP()

CDlgIntersectionCurve::CDlgIntersectionCurve(CWnd* pParent) : CDialog(IDD_INTERSECTION_CURVE, pParent) {}

void CDlgIntersectionCurve::SetLabel(int index, const CString& label)
{
    // Any other index is ignored, which keeps the write inside the two labels.
    if (index == 0 || index == 1) m_strLabels[index] = label;
}

BOOL CDlgIntersectionCurve::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    if (m_nChoice != 1) m_nChoice = 0;
    CheckRadioButton(4401, 4402, m_nChoice == 1 ? 4402 : 4401);
    if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption.c_str());
    // An empty label leaves the text of the dialog template in place.
    for (int i = 0; i < 2; ++i)
        if (!m_strLabels[i].IsEmpty()) SetDlgItemText(4401 + i, m_strLabels[i].c_str());
    return TRUE;
}

void CDlgIntersectionCurve::OnChoice(UINT nID)
{
    m_nChoice = nID == 4402 ? 1 : 0;
}
