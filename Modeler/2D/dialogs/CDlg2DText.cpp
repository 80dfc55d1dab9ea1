#include "CDlg2DText.h"

#include "DataExchange.h"
#include "Dr2dSheet.h"

CDlg2DText::CDlg2DText(CWnd* pParent) : CDialog(1328, pParent) {}

int CDlg2DText::DoModalWith(UINT commandId, const CString& text)
{
    m_nCommandId = commandId;
    m_strText = text;
    return int(DoModal());
}

BOOL CDlg2DText::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, m_nCommandId);
    return TRUE;
}

void CDlg2DText::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_strText);
    DDX_Check(pDX, 4301, m_bAngleByMouse);
}
