/*
 * Two dialogs that edit one text, the first with an optional length limit and the second refusing
 * an empty text. Typing updates m_strText and the state of OK at once. The caller's string is
 * replaced on IDOK and stays untouched otherwise.
 */
#include "panels/DlgRename.h"

#include "Cp932.h"
#include "DataExchange.h"
#include "Helper.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgRename, CDialog)
    ON_EN_CHANGE(4101, OnChangeText)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDlgHistoryNode, CDialog)
    ON_EN_CHANGE(5145, OnChangeText)
END_MESSAGE_MAP()

CDlgRename::CDlgRename(CWnd* pParent) : CDialog(IDD_RENAME, pParent) {}

// Until this is called with a limit, length plays no part in the state of OK, and an empty text
// passes too.
void CDlgRename::SetMaxLength(int maximum)
{
    m_bCheckLength = 1;
    m_nMaxLength = maximum;
}

INT_PTR CDlgRename::DoModalWith(UINT captionId, UINT labelId, CString& text)
{
    m_nCaptionID = captionId;
    m_nLabelID = labelId;
    m_strText = text;
    const INT_PTR result = DoModal();
    if (result == IDOK) text = m_strText;
    return result;
}

void CDlgRename::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5057, m_staticLabel);
    DDX_Control(pDX, 4101, m_edit);
}

BOOL CDlgRename::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    SetTextFromString(&m_staticLabel, m_nLabelID);
    m_edit.LimitText(256);
    m_edit.SetWindowText(m_strText.c_str());
    UpdateOkButton();
    return TRUE;
}

void CDlgRename::OnChangeText()
{
    m_edit.GetWindowText(m_strText);
    UpdateOkButton();
}

void CDlgRename::UpdateOkButton()
{
    // The limit applies to what Cp932Length returns, not to the string's own size, and a length
    // equal to it passes: with a limit of 8, 8 passes and 9 does not.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(!m_bCheckLength || Cp932Length(m_strText) <= m_nMaxLength);
}

CDlgHistoryNode::CDlgHistoryNode(CWnd* pParent) : CDialog(IDD_HISTORY_NODE, pParent) {}

INT_PTR CDlgHistoryNode::DoModalWith(UINT captionId, CString& text)
{
    m_nCaptionID = captionId;
    m_strText = text;
    const INT_PTR result = DoModal();
    if (result == IDOK) text = m_strText;
    return result;
}

void CDlgHistoryNode::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5144, m_staticLabel);
    DDX_Control(pDX, 5145, m_edit);
}

BOOL CDlgHistoryNode::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    CString caption;
    // With id 0 or a string that cannot be loaded, title and label keep the texts of the template.
    if (m_nCaptionID && LoadStringFirstLine(m_nCaptionID, caption)) {
        SetWindowText(caption.c_str());
        // The label repeats the caption with a fixed suffix, given as its code-page bytes.
        static const char kSuffix[] = {'\x28', '\x1E', '\x4E', '\x1F', '\xC5', '\x29'};
        // The array has no terminating null, so its size must be passed along.
        m_staticLabel.SetWindowText((caption + Utf8FromCp932(std::string_view(kSuffix, sizeof kSuffix))).c_str());
    }
    m_edit.SetWindowText(m_strText.c_str());
    // Needed at opening too, so that OK starts disabled for an empty text.
    UpdateOkButton();
    return TRUE;
}

void CDlgHistoryNode::OnChangeText()
{
    m_edit.GetWindowText(m_strText);
    UpdateOkButton();
}

void CDlgHistoryNode::UpdateOkButton()
{
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(!m_strText.IsEmpty());
}
