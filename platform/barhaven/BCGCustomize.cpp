/*
 * Runs the toolbar customisation dialog and the small dialog that asks for a toolbar's name. No
 * copy of the toolbars is kept here: a handler finds the chosen bar through the manager, changes
 * it directly and then refills what went stale. Refilling runs one way, from FillBars to
 * FillButtons to UpdateControls, so a handler calls the first of the three whose content changed.
 * Rows for bars and commands carry ids as item data, which ties a row to its bar or command.
 */
#include "BCGCustomize.h"

#include "BCGToolBar.h"
#include "Controls.h"
#include "FrameWnd.h"
#include "ImageHash.h"
#include "Resources.h"
#include "ToolbarManager.h"

#include <algorithm>

namespace {

constexpr int kBars = 1001;
constexpr int kShow = 1002;
constexpr int kNewBar = 1003;
constexpr int kRenameBar = 1004;
constexpr int kDeleteBar = 1005;
constexpr int kResetBar = 1006;
constexpr int kButtons = 1007;
constexpr int kRemoveButton = 1008;
constexpr int kCommands = 1009;
constexpr int kAddButton = 1010;
// Shares its number with kBars without a clash, because the two controls sit in different dialogs
// and each dialog looks up ids among its own children.
constexpr int kName = 1001;

constexpr const char* kFont = "ＭＳ Ｐゴシック";
constexpr DWORD kPanel = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
constexpr DWORD kList = kControl | WS_TABSTOP | WS_BORDER | LBS_NOTIFY;
constexpr DWORD kButton = kControl | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kEdit = kControl | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// Labels carry 0xFFFF since no code looks them up. The single closing button is IDOK: edits reach
// the bars as they are made, so closing has nothing to commit.
const AfxDialogControl kCustomizeControls[] = {
    {0xFFFF, "STATIC", "ツールバー:", kControl | SS_LEFT, 8, 6, 120, 8},
    {kBars, "LISTBOX", "", kList, 8, 16, 120, 120},
    {kShow, "BUTTON", "表示する", kControl | WS_TABSTOP | BS_AUTOCHECKBOX, 8, 140, 120, 10},
    {kNewBar, "BUTTON", "新規作成...", kButton, 8, 154, 58, 14},
    {kRenameBar, "BUTTON", "名前の変更...", kButton, 70, 154, 58, 14},
    {kDeleteBar, "BUTTON", "削除", kButton, 8, 172, 58, 14},
    {kResetBar, "BUTTON", "リセット", kButton, 70, 172, 58, 14},
    {0xFFFF, "STATIC", "ボタン:", kControl | SS_LEFT, 136, 6, 110, 8},
    {kButtons, "LISTBOX", "", kList, 136, 16, 110, 152},
    {kRemoveButton, "BUTTON", "ボタンを外す", kButton, 136, 172, 110, 14},
    {0xFFFF, "STATIC", "コマンド:", kControl | SS_LEFT, 254, 6, 130, 8},
    {kCommands, "LISTBOX", "", kList, 254, 16, 130, 152},
    {kAddButton, "BUTTON", "<< ボタンに追加", kButton, 254, 172, 130, 14},
    {IDOK, "BUTTON", "閉じる", kControl | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 338, 194, 46, 14},
};
const AfxDialogTemplate kCustomize = {IDD_BCGBARRES_CUSTOMIZE, "ツールバーのカスタマイズ", kPanel, 0, 0, 392, 216,
                                      kFont, 9, kCustomizeControls};
const AfxResourceRegistration s_customize("BARHAVEN", kCustomize);

const AfxDialogControl kNameControls[] = {
    {0xFFFF, "STATIC", "ツールバー名:", kControl | SS_LEFT, 8, 10, 56, 8},
    {kName, "EDIT", "", kEdit, 66, 8, 120, 12},
    {IDOK, "BUTTON", "OK", kControl | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 88, 28, 46, 14},
    {IDCANCEL, "BUTTON", "キャンセル", kButton, 140, 28, 46, 14},
};
const AfxDialogTemplate kNameTemplate = {IDD_BCGBARRES_TOOLBAR_NAME, "ツールバー名", kPanel, 0, 0, 194, 48, kFont, 9,
                                         kNameControls};
const AfxResourceRegistration s_name("BARHAVEN", kNameTemplate);

CString CommandName(UINT id)
{
    return AfxLoadStringLine(id, 0);
}

CString TitleOf(const CBCGToolBar& bar)
{
    CString title;
    bar.GetWindowText(title);
    return title;
}

// Null when the control is missing or is not a list box, so callers test the result before using
// it.
CListBox* ListOf(CWnd* dialog, int id)
{
    return dynamic_cast<CListBox*>(dialog->GetDlgItem(id));
}

}  // namespace

BEGIN_MESSAGE_MAP(CBCGToolbarCustomize, CDialog)
    ON_LBN_SELCHANGE(kBars, OnBarChange)
    ON_BN_CLICKED(kShow, OnShow)
    ON_BN_CLICKED(kNewBar, OnNewBar)
    ON_BN_CLICKED(kRenameBar, OnRenameBar)
    ON_BN_CLICKED(kDeleteBar, OnDeleteBar)
    ON_BN_CLICKED(kResetBar, OnResetBar)
    ON_LBN_SELCHANGE(kButtons, OnButtonChange)
    ON_BN_CLICKED(kRemoveButton, OnRemoveButton)
    ON_LBN_SELCHANGE(kCommands, OnCommandChange)
    ON_BN_CLICKED(kAddButton, OnAddButton)
END_MESSAGE_MAP()

CBCGToolbarCustomize::CBCGToolbarCustomize(CToolbarManager* pManager, const std::vector<UINT>& commands,
                                           CWnd* pParent)
    : CDialog(IDD_BCGBARRES_CUSTOMIZE, pParent), m_pManager(pManager)
{
    // Unnamed commands and repeats are dropped, the first of equal ids being kept: 5, 7, 5 with 7
    // unnamed leaves just 5.
    for (UINT id : commands)
        if (!CommandName(id).empty() && std::find(m_commands.begin(), m_commands.end(), id) == m_commands.end())
            m_commands.push_back(id);
    // Stable, so commands that share a name stay in the order they were offered.
    std::stable_sort(m_commands.begin(), m_commands.end(),
                     [](UINT a, UINT b) { return CommandName(a) < CommandName(b); });
}

BOOL CBCGToolbarCustomize::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The id travels with the row as item data, so OnAddButton need not map a row number back into
    // m_commands.
    if (CListBox* list = ListOf(this, kCommands))
        for (UINT id : m_commands) list->SetItemData(list->AddString(CommandName(id).c_str()), id);
    FillBars(0);
    return TRUE;
}

// Looks the bar up by id on each call instead of keeping a pointer, so a deleted bar cannot linger
// here. A bar returned also means m_pManager is not null, which the handlers rely on.
CBCGToolBar* CBCGToolbarCustomize::SelectedBar() const
{
    const auto* list = dynamic_cast<const CListBox*>(GetDlgItem(kBars));
    if (!list || !m_pManager || list->GetCurSel() < 0) return nullptr;
    return m_pManager->GetToolBar(UINT(list->GetItemData(list->GetCurSel())));
}

// Selects the bar whose id is given, or the first row when no bar has it; an empty list gets no
// selection.
void CBCGToolbarCustomize::FillBars(UINT select)
{
    CListBox* list = ListOf(this, kBars);
    if (!list || !m_pManager) return;
    list->ResetContent();
    int selected = 0;
    for (CBCGToolBar* bar : m_pManager->GetToolBars()) {
        const int row = list->AddString(TitleOf(*bar).c_str());
        list->SetItemData(row, DWORD_PTR(bar->GetDlgCtrlID()));
        if (UINT(bar->GetDlgCtrlID()) == select) selected = row;
    }
    list->SetCurSel(list->GetCount() > 0 ? selected : -1);
    // Setting the selection from code sends no LBN_SELCHANGE, so the button list has to be
    // refilled by hand.
    FillButtons();
}

// Separators get a row too, and the list is not sorted, so a row number equals the button's index
// in the bar; OnRemoveButton depends on that. Refilling drops the selection, which turns the
// remove button off until a row is chosen again.
void CBCGToolbarCustomize::FillButtons()
{
    CListBox* list = ListOf(this, kButtons);
    if (!list) return;
    list->ResetContent();
    if (CBCGToolBar* bar = SelectedBar())
        for (int i = 0; i < bar->GetCount(); ++i) {
            const CBCGToolbarButton* button = bar->GetButton(i);
            list->AddString(button->IsSeparator() ? "----" : CommandName(button->m_nID).c_str());
        }
    UpdateControls();
}

void CBCGToolbarCustomize::UpdateControls()
{
    CBCGToolBar* bar = SelectedBar();
    const BOOL user = bar && m_pManager->IsUserToolbar(UINT(bar->GetDlgCtrlID()));
    CheckDlgButton(kShow, bar && bar->IsVisible() ? BST_CHECKED : BST_UNCHECKED);
    const auto enable = [this](int id, BOOL on) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
    };
    enable(kShow, bar != nullptr);
    enable(kResetBar, bar != nullptr);
    enable(kRenameBar, user);
    enable(kDeleteBar, user);
    // The id range bounds the number of user toolbars: with first id 100 and last id 109 ten fit,
    // and the button goes off at the tenth.
    enable(kNewBar, m_pManager && m_pManager->GetUserBarCount() <
                                      int(m_pManager->GetLastUserId() - m_pManager->GetFirstUserId() + 1));
    const CListBox* buttons = ListOf(this, kButtons);
    const CListBox* commands = ListOf(this, kCommands);
    enable(kRemoveButton, bar && buttons && buttons->GetCurSel() >= 0);
    enable(kAddButton, bar && commands && commands->GetCurSel() >= 0);
}

void CBCGToolbarCustomize::OnBarChange()
{
    FillButtons();
}

void CBCGToolbarCustomize::OnShow()
{
    CBCGToolBar* bar = SelectedBar();
    if (!bar || !bar->m_pDockSite) return;
    // An auto check box has already flipped when the click arrives, so its state is the visibility
    // wanted. UpdateControls then sets the box from the bar itself.
    bar->m_pDockSite->ShowControlBar(bar, IsDlgButtonChecked(kShow) == BST_CHECKED, FALSE);
    if (m_pManager->IsActive()) m_pManager->StoreVisible();
    UpdateControls();
}

void CBCGToolbarCustomize::OnNewBar()
{
    CString name;
    // With two user toolbars present the name proposed ends in 3; the user may type another.
    name.Format("ユーザー定義 %d", m_pManager->GetUserBarCount() + 1);
    CBCGToolbarNameDlg dialog(name.c_str(), this);
    if (dialog.DoModal() != IDOK) return;
    CBCGToolBar* bar = m_pManager->CreateUserToolbar(dialog.m_strName.c_str());
    if (!bar) return;
    FillBars(UINT(bar->GetDlgCtrlID()));
}

void CBCGToolbarCustomize::OnRenameBar()
{
    CBCGToolBar* bar = SelectedBar();
    if (!bar) return;
    // Taken before the list is rebuilt, so that the renamed bar can be selected again.
    const UINT id = UINT(bar->GetDlgCtrlID());
    CBCGToolbarNameDlg dialog(TitleOf(*bar).c_str(), this);
    if (dialog.DoModal() != IDOK || !m_pManager->RenameUserToolbar(id, dialog.m_strName.c_str())) return;
    FillBars(id);
}

void CBCGToolbarCustomize::OnDeleteBar()
{
    CBCGToolBar* bar = SelectedBar();
    if (!bar) return;
    CString question;
    question.Format("ツールバー「%s」を削除しますか?", TitleOf(*bar).c_str());
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The bar pointer must not be used after this call; the refill starts again from the manager's
    // list.
    m_pManager->DeleteUserToolbar(UINT(bar->GetDlgCtrlID()));
    FillBars(0);
}

void CBCGToolbarCustomize::OnResetBar()
{
    // OnReset lays the bar out itself, so no AdjustLayout is needed here, unlike after
    // RemoveButton and InsertButton.
    if (CBCGToolBar* bar = SelectedBar()) bar->OnReset();
    FillButtons();
}

void CBCGToolbarCustomize::OnButtonChange()
{
    UpdateControls();
}

void CBCGToolbarCustomize::OnRemoveButton()
{
    CBCGToolBar* bar = SelectedBar();
    const CListBox* list = ListOf(this, kButtons);
    // Without a selection GetCurSel gives -1, which RemoveButton turns down with FALSE.
    if (!bar || !list || !bar->RemoveButton(list->GetCurSel())) return;
    bar->AdjustLayout();
    FillButtons();
}

void CBCGToolbarCustomize::OnCommandChange()
{
    UpdateControls();
}

void CBCGToolbarCustomize::OnAddButton()
{
    CBCGToolBar* bar = SelectedBar();
    const CListBox* list = ListOf(this, kCommands);
    if (!bar || !list || list->GetCurSel() < 0) return;
    const UINT id = UINT(list->GetItemData(list->GetCurSel()));
    CString text;
    CBCGToolBar::GetCommandButtonText(id, text);
    // The bar stores its own copy, so a temporary is enough. If the text is empty and there is no
    // image, AdjustLayout shows the command's number.
    bar->InsertButton(CBCGToolbarButton(id, g_ImageHash.GetImageOfCommand(id), text.c_str()));
    bar->AdjustLayout();
    FillButtons();
}

BEGIN_MESSAGE_MAP(CBCGToolbarNameDlg, CDialog)
    ON_EN_CHANGE(kName, OnNameChange)
END_MESSAGE_MAP()

CBCGToolbarNameDlg::CBCGToolbarNameDlg(const char* lpszName, CWnd* pParent)
    : CDialog(IDD_BCGBARRES_TOOLBAR_NAME, pParent), m_strName(lpszName ? lpszName : "")
{
}

BOOL CBCGToolbarNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Setting the text can raise EN_CHANGE at once, and OnNameChange then overwrites m_strName;
    // the copy keeps the source text alive during the call.
    const CString name = m_strName;
    SetDlgItemText(kName, name.c_str());
    // Called directly so that OK gets its state even if setting the text raised no notification.
    OnNameChange();
    return TRUE;
}

// Keeps m_strName in step with the edit control, so callers can read it after DoModal, when the
// window is gone. It changes even if the user then cancels, hence the callers' test for IDOK.
void CBCGToolbarNameDlg::OnNameChange()
{
    GetDlgItemText(kName, m_strName);
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_strName.empty() ? FALSE : TRUE);
}
