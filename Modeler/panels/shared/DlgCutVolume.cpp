/*
 * Shows two ready-made texts, a count before and one after, in a two-row list; they are read at
 * opening, so they must be set before that.
 */
#include "panels/DlgCutVolume.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

CDlgCutVolume::CDlgCutVolume(CWnd* pParent) : CDialog(IDD_CUT_VOLUME, pParent) {}

void CDlgCutVolume::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
}

BOOL CDlgCutVolume::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "項目", LVCFMT_LEFT, 120);
    m_list.InsertColumn(1, "数値", LVCFMT_LEFT, 120);
    m_list.InsertItem(0, "切数（目地切り前）");
    m_list.SetItemText(0, 1, m_strBefore.c_str());
    m_list.InsertItem(1, "切数（目地切り後）");
    m_list.SetItemText(1, 1, m_strAfter.c_str());
    // FALSE stops the dialog manager from giving a control the default focus.
    return FALSE;
}
