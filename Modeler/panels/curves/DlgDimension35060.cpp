#include "panels/DlgDimension35060.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kTextEdit = 8001;
constexpr int kTextLimit = 256;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDimension35060, CDialog)
    ON_EN_CHANGE(kTextEdit, OnChangeText)
END_MESSAGE_MAP()

CDlgDimension35060::CDlgDimension35060(CWnd* pParent) : CDialog(IDD_DIMENSION_NOTE, pParent) {}

INT_PTR CDlgDimension35060::DoModalWith(CString& text)
{
    m_strText = text;
    const INT_PTR result = DoModal();
    if (result == IDOK) text = m_strText;
    return result;
}

void CDlgDimension35060::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTextEdit, m_edit);
}

BOOL CDlgDimension35060::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_edit.LimitText(kTextLimit);
    m_edit.SetWindowText(m_strText.c_str());
    UpdateOkButton();
    return TRUE;
}

void CDlgDimension35060::OnChangeText()
{
    m_edit.GetWindowText(m_strText);
    UpdateOkButton();
}

void CDlgDimension35060::UpdateOkButton()
{
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(!m_strText.IsEmpty());
}
