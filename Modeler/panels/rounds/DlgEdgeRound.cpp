/*
 * Edits the sizes and options of an edge round or chamfer; the command number picks the wording.
 * The chosen tab is the type, and ApplyType shows one, two or four size edits for it and sets the
 * buttons from the members. The edit and button handlers write straight back to those members.
 * Sizes are in display units only while the dialog runs.
 */
#include "panels/DlgEdgeRound.h"

#include "DataExchange.h"
#include "DlgLineRoundOptions.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "TabCtrl.h"

namespace {

constexpr int kTabs = 5356;
constexpr int kFirstSize = 4101;
constexpr int kFirstLabel = 5057;
constexpr int kTypeLabel = 5061;
constexpr int kFirstMode = 4401;
constexpr int kFirstOverflow = 4404;
constexpr int kOptions = 8067;

struct Wording {
    const char* round;
    const char* chamfer;
};

// The labels of edits 4101-4104 by type; null where the edit is hidden.
const Wording kLabels[4][4] = {
    {{"丸め値(&R)", "面取り値(&R)"}, {}, {}, {}},
    {{"始点丸め値(&S)", "始点面取り値(&S)"}, {"終点丸め値(&E)", "終点面取り値(&E)"}, {}, {}},
    {{"左側丸め値(&L)", "左側面取り値(&L)"}, {"右側丸め値(&R)", "右側面取り値(&R)"}, {}, {}},
    {{"左側始点丸め値", "左側始点面取り値"},
     {"    終点丸め値", "    終点面取り値"},
     {"右側始点丸め値", "右側始点面取り値"},
     {"    終点丸め値", "    終点面取り値"}},
};

int ShownSizes(int type)
{
    // Also the number of filled entries in the kLabels row of that type; the two must agree, or
    // ApplyType would use a null label.
    return type == 0 ? 1 : type == 3 ? 4 : 2;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgEdgeRound, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, kTabs, OnSelChange)
    ON_CONTROL_RANGE(EN_CHANGE, kFirstSize, kFirstSize + 3, OnChangeSize)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstMode, kFirstMode + 2, OnMode)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstOverflow, kFirstOverflow + 2, OnOverflow)
    ON_BN_CLICKED(kOptions, OnOptions)
END_MESSAGE_MAP()

CDlgEdgeRound::CDlgEdgeRound(CWnd* pParent) : CDialog(IDD_EDGE_ROUND, pParent) {}

void CDlgEdgeRound::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id = kFirstSize; id <= kFirstSize + 3; ++id) DDV_HoldsNumber(pDX, id);
}

INT_PTR CDlgEdgeRound::DoModalWith(int commandId)
{
    m_nCommand = commandId;
    for (double& size : m_dSize) ToDisplayUnit(size);
    const INT_PTR result = DoModal();
    // Cancel gives a nonzero result as well, so the sizes, hidden ones included, are converted
    // back then too.
    if (result != 0)
        for (double& size : m_dSize) FromDisplayUnit(size);
    return result;
}

bool CDlgEdgeRound::IsChamfer() const
{
    return m_nCommand == 32701 || m_nCommand == 32704;
}

CTabCtrl* CDlgEdgeRound::Tabs()
{
    // Null when the control is missing or of another class, so callers test the result.
    return dynamic_cast<CTabCtrl*>(GetDlgItem(kTabs));
}

BOOL CDlgEdgeRound::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    for (int i = 0; i < 4; ++i) static_cast<CEdit*>(GetDlgItem(kFirstSize + i))->LimitText(16);
    // The command number also serves as the number of the caption string.
    SetCaptionFromString(this, UINT(m_nCommand));
    if (CTabCtrl* tabs = Tabs()) {
        const char* names[] = {"一定", "始終", "左右", "左右始終"};
        for (int i = 0; i < 4; ++i) tabs->InsertItem(i, names[i]);
        // Selecting a tab from code sends no TCN_SELCHANGE, which is why ApplyType is called
        // below.
        tabs->SetCurSel(m_nType);
    }
    GetDlgItem(kTypeLabel)->SetWindowText(IsChamfer() ? "面取りﾀｲﾌﾟ(&T)" : "丸めﾀｲﾌﾟ(&T)");
    if (m_nCommand == 32700 || m_nCommand == 32701) GetDlgItem(kOptions)->ShowWindow(SW_HIDE);
    ApplyType();
    return TRUE;
}

void CDlgEdgeRound::ApplyType()
{
    const bool known = m_nType >= 0 && m_nType <= 3;
    // An unknown type shows no sizes, which also keeps it from indexing kLabels further down.
    const int shown = known ? ShownSizes(m_nType) : 0;
    for (int i = 0; i < 4; ++i) {
        CWnd* label = GetDlgItem(kFirstLabel + i);
        CWnd* edit = GetDlgItem(kFirstSize + i);
        const int show = i < shown ? SW_SHOW : SW_HIDE;
        label->ShowWindow(show);
        edit->ShowWindow(show);
        if (i >= shown) continue;
        const Wording& wording = kLabels[m_nType][i];
        label->SetWindowText(IsChamfer() ? wording.chamfer : wording.round);
        // Filling the edit runs OnChangeSize, which stores the formatted text read back. The size
        // is kept aside and restored, so switching tabs does not round it.
        const double size = m_dSize[i];
        edit->SetWindowText(FormatLength(size).c_str());
        m_dSize[i] = size;
    }
    for (int i = 0; i < 3; ++i) {
        // Modes 2 to 4 belong to buttons 4401 to 4403, and OnMode adds the 2 again. Types 2 and 3
        // lock the buttons but keep the mode.
        CheckDlgButton(kFirstMode + i, m_nMode == i + 2 ? BST_CHECKED : BST_UNCHECKED);
        GetDlgItem(kFirstMode + i)->EnableWindow(m_nType != 2 && m_nType != 3);
    }
    // The reverse of OnOverflow: button 4404 is -1, 4405 is 0 and 4406 is 1. Values other than 0
    // and 1 show the first button.
    const int overflowButton = m_nOverflow == 0 ? 1 : m_nOverflow == 1 ? 2 : 0;
    for (int i = 0; i < 3; ++i) CheckDlgButton(kFirstOverflow + i, i == overflowButton ? BST_CHECKED : BST_UNCHECKED);
    UpdateOkButton();
}

void CDlgEdgeRound::OnSelChange(NMHDR*, LRESULT* result)
{
    if (CTabCtrl* tabs = Tabs()) m_nType = tabs->GetCurSel();
    ApplyType();
    if (result) *result = 0;
}

void CDlgEdgeRound::OnChangeSize(UINT nID)
{
    m_dSize[nID - kFirstSize] = ReadDoubleOf(GetDlgItem(int(nID)));
    UpdateOkButton();
}

void CDlgEdgeRound::OnMode(UINT nID)
{
    m_nMode = int(nID) - kFirstMode + 2;
}

void CDlgEdgeRound::OnOverflow(UINT nID)
{
    m_nOverflow = int(nID) - kFirstOverflow - 1;
}

void CDlgEdgeRound::OnOptions()
{
    CDlgLineRoundOptions options(this);
    options.m_bMode = m_nLineOptions[0];
    options.m_bCoordinate = m_nLineOptions[1];
    options.m_nAxis = m_nLineOptions[2];
    // The options dialog works on copies, so Cancel leaves the three stored values as they were.
    if (options.DoModal() != IDOK) return;
    m_nLineOptions[0] = options.m_bMode;
    m_nLineOptions[1] = options.m_bCoordinate;
    m_nLineOptions[2] = options.m_nAxis;
}

void CDlgEdgeRound::UpdateOkButton()
{
    bool ok = true;
    if (m_nType >= 0 && m_nType <= 3)
        for (int i = 0; i < ShownSizes(m_nType); ++i) ok = ok && m_dSize[i] >= 0;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
