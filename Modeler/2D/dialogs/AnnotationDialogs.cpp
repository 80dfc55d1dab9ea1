/*
 * These modal dialogs collect the text of a drawing annotation, with its tip mark and, for a
 * balloon, its frame. Callers go through DoModalWith, which stores the starting values in members,
 * runs the dialog and returns its result; after IDOK the same members hold the answers. The
 * balloon dialog builds on the leader dialog, so its handlers add the frame and leave the rest to
 * the leader's. The dialog for a picked annotation stands apart and moves its text by data
 * exchange.
 */
#include "AnnotationDialogs.h"

#include "CommandIds.h"
#include "DataExchange.h"
#include "2D/Dr2dSheet.h"

namespace {

constexpr int kTerminalKinds = 6;
constexpr int kFrameKinds = 5;

}  // namespace

// ---- leader

CDlg2DLeader::CDlg2DLeader(CWnd* pParent) : CDialog(1347, pParent) {}

CDlg2DLeader::CDlg2DLeader(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DLeader, CDialog)
    ON_EN_CHANGE(4101, OnTextChange)
END_MESSAGE_MAP()

int CDlg2DLeader::DoModalWith(UINT commandId, int terminalKind, const CString& text)
{
    m_nCommandId = commandId;
    m_nTerminalKind = terminalKind;
    m_strText = text;
    return int(DoModal());
}

BOOL CDlg2DLeader::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, m_nCommandId);
    // A kind outside 0 to 5 checks no button, and CheckedIndex then hands the same value back on
    // OK.
    if (m_nTerminalKind >= 0 && m_nTerminalKind < kTerminalKinds) CheckDlgButton(4401 + m_nTerminalKind, 1);
    SetDlgItemText(4101, m_strText.c_str());
    // Sets the state of the OK button for the starting text.
    OnTextChange();
    return TRUE;
}

void CDlg2DLeader::OnTextChange()
{
    // The member follows the box at each change, so it holds the typed text even after Cancel.
    GetDlgItemText(4101, m_strText);
    const bool ok = !m_strText.IsEmpty() || AllowsEmptyText();
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok ? TRUE : FALSE);
}

bool CDlg2DLeader::AllowsEmptyText() const
{
    return m_nCommandId == ID_2D_COORDINATE_LEADER;
}

int CDlg2DLeader::CheckedIndex(int first, int count, int kept) const
{
    for (int i = 0; i < count; ++i)
        if (IsDlgButtonChecked(first + i)) return i;
    return kept;
}

void CDlg2DLeader::OnOK()
{
    GetDlgItemText(4101, m_strText);
    m_nTerminalKind = CheckedIndex(4401, kTerminalKinds, m_nTerminalKind);
    EndDialog(IDOK);
}

// ---- balloon

CDlg2DBalloon::CDlg2DBalloon(CWnd* pParent) : CDlg2DLeader(1346, pParent) {}

int CDlg2DBalloon::DoModalWith(UINT commandId, int frameKind, int terminalKind, const CString& text)
{
    m_nFrameKind = frameKind;
    return CDlg2DLeader::DoModalWith(commandId, terminalKind, text);
}

BOOL CDlg2DBalloon::OnInitDialog()
{
    CDlg2DLeader::OnInitDialog();
    // The frame buttons start at 4407, right after the six tip buttons 4401 to 4406.
    if (m_nFrameKind >= 0 && m_nFrameKind < kFrameKinds) CheckDlgButton(4407 + m_nFrameKind, 1);
    return TRUE;
}

void CDlg2DBalloon::OnOK()
{
    // The frame is read first, because the leader's OnOK ends the dialog.
    m_nFrameKind = CheckedIndex(4407, kFrameKinds, m_nFrameKind);
    CDlg2DLeader::OnOK();
}

// ---- text of a picked balloon or leader

CDlg2DLeaderEdit::CDlg2DLeaderEdit(CWnd* pParent) : CDialog(1348, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DLeaderEdit, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnChoice)
END_MESSAGE_MAP()

int CDlg2DLeaderEdit::DoModalWith(UINT commandId, const CString& text, int isBalloon)
{
    m_nCommandId = commandId;
    m_strText = text;
    m_bBalloon = isBalloon;
    return int(DoModal());
}

BOOL CDlg2DLeaderEdit::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, m_nCommandId);
    // A balloon has no placement to choose: both buttons are disabled and neither is checked.
    for (int id : {4401, 4402})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(m_bBalloon ? FALSE : TRUE);
    if (!m_bBalloon) CheckDlgButton(4401, 1);
    return TRUE;
}

void CDlg2DLeaderEdit::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_strText);
}

void CDlg2DLeaderEdit::OnChoice(UINT nId)
{
    m_nLeaderChoice = nId == 4401 ? 1 : 0;
}
