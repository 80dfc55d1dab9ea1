/*
 * Fills the controls of an options dialog from two texts and a flag handed to the constructor,
 * once the dialog's window exists.
 */
#include "panels/DlgPartPlaceOptions.h"

#include "Controls.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgPartPlaceOptions, CDialog)
    ON_BN_CLICKED(4201, OnMeasureAgain)
END_MESSAGE_MAP()

CDlgPartPlaceOptions::CDlgPartPlaceOptions(const CString& first, const CString& second, int warning, CWnd* parent)
    : CDialog(IDD_PART_PLACE_OPTIONS, parent), m_strFirst(first), m_strSecond(second), m_bWarning(warning)
{
}

BOOL CDlgPartPlaceOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetDlgItemText(4001, m_strFirst.c_str());
    SetDlgItemText(4002, m_strSecond.c_str());
    // Zero in m_bWarning hides the line; if the template has no control 4003, both calls are
    // skipped.
    if (auto* warning = static_cast<CStatic*>(GetDlgItem(4003))) {
        warning->SetTextColor(RGB(240, 0, 0));
        warning->ShowWindow(m_bWarning ? SW_SHOW : SW_HIDE);
    }
    return TRUE;
}
