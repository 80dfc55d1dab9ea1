/*
 * Runs two dialog pages: one to choose the groups to output, one to go through the resulting parts
 * table. The group page turns kernel bodies into checked rows and stores each check in the body's
 * m_bGroupOutput; the table page lists the rows of g_cPartsList that pass RowIsOutput. List items
 * carry raw pointers to those bodies and rows, so the objects must outlive the page. Both pages
 * end with IDOK to go on or 4 to go back. Joint texts edited in the table live only in the list
 * control until StoreJoints copies them into the rows.
 */
#include "drawings/DlgPresentationGroups.h"

#include "DataExchange.h"
#include "DlgChooseVariant.h"
#include "Lib/DisplayList.h"
#include "KitModel.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "Menu.h"
#include "Lib/MirrorBody.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"
#include "drawings/PresentationDrawing.h"
#include "Screens.h"
#include "Lib/Shell.h"
#include "shell/SystemSettings.h"
#include "TemporaryModel.h"

namespace {

constexpr UINT kGroupTemplate = 1521;
constexpr UINT kTableTemplate = 1522;
constexpr int kList = 4601;
constexpr UINT kGroupMenu = 169;
constexpr UINT kShellMenu = 181;
constexpr int kChooseShell = 4202;

struct TableColumn {
    int width;
    int format;
};
// The position is the column number shared with m_aTableColumns, m_aAlias and the switch in
// TableColumnText, so an entry can't be moved here alone.
constexpr TableColumn kTableColumns[16] = {
    {100, LVCFMT_LEFT},  {40, LVCFMT_RIGHT}, {100, LVCFMT_LEFT}, {60, LVCFMT_LEFT},
    {100, LVCFMT_LEFT},  {120, LVCFMT_LEFT}, {40, LVCFMT_RIGHT}, {60, LVCFMT_RIGHT},
    {40, LVCFMT_RIGHT},  {40, LVCFMT_RIGHT}, {60, LVCFMT_RIGHT}, {40, LVCFMT_RIGHT},
    {40, LVCFMT_RIGHT},  {40, LVCFMT_RIGHT}, {60, LVCFMT_LEFT},  {60, LVCFMT_LEFT},
};

// Gives the text of one cell by column number. Column 10 is the total of column 9 times column 7:
// a quantity of 3 and a cut volume of 0.25 format 0.75. The default branch serves column 15.
CString TableColumnText(int column, const CStoneAttr& row, const CDisplayList* pMirror)
{
    switch (column) {
    case 0: {
        const CBody* pBody = RowGroup(row, pMirror);
        return pBody ? CString(pBody->GetName()) : CString();
    }
    case 1: return FormatString("%d", row.m_nNumber);
    case 2: return row.m_strName;
    case 3: return row.m_strMaterial;
    case 4: return row.m_strFinish;
    case 5: return row.m_strSize;
    case 6:
    case 13: return TableLengthUnit();
    case 7: return FormatStoneLength(row.m_dCutVolume, 1);
    case 8:
    case 11: return "切";
    case 9: return FormatString("%d", row.m_nQuantity);
    case 10: return FormatStoneLength(row.m_nQuantity * row.m_dCutVolume, 1);
    case 12: return row.m_strJoint;
    case 14: return row.m_strUser1;
    default: return row.m_strUser2;
    }
}

}  // namespace

// Inserts all 16 columns whatever the settings say and hides the unwanted ones by width 0. That
// keeps column numbers fixed, which the cell writer and the joint column 12 rely on.
void InsertPartsTableColumns(CListCtrl& list, bool bQuantityHidden)
{
    const CPartsList& parts = g_cPartsList;
    for (int i = 0; i < 16; ++i) {
        // With bQuantityHidden, columns 9, 10 and 11 get width 0 even when their flag is on; 8 and
        // 12 still follow their own flags.
        const bool shown = parts.m_aTableColumns[std::size_t(i)] && !(bQuantityHidden && i >= 9 && i <= 11);
        list.InsertColumn(i, parts.m_aAlias[std::size_t(i)].c_str(), kTableColumns[i].format,
                          shown ? kTableColumns[i].width : 0);
    }
}

// Fills hidden columns too. The item must already be in the list, since only its texts are set
// here.
void WritePartsTableRow(CListCtrl& list, int item, const CStoneAttr& row, const CDisplayList* pMirror)
{
    for (int i = 0; i < 16; ++i) list.SetItemText(item, i, TableColumnText(i, row, pMirror).c_str());
}

// A nonzero unit type overrides the unit stored in the parts list.
CString TableLengthUnit()
{
    return g_cSystemSettings.m_nUnitType != 0 ? CString("寸") : g_cPartsList.m_strUnit;
}

// ---- group page

BEGIN_MESSAGE_MAP(CDlgGroupSelect, CDialog)
    ON_NOTIFY(NM_CLICK, kList, OnListClick)
    ON_NOTIFY(NM_RCLICK, kList, OnListRightClick)
    ON_BN_CLICKED(5139, OnAll)
    ON_BN_CLICKED(5140, OnNone)
    ON_COMMAND_RANGE(5131, 5132, OnSelected)
    ON_BN_CLICKED(4201, OnBack)
END_MESSAGE_MAP()

CDlgGroupSelect::CDlgGroupSelect(CWnd* pParent) : CDialog(kGroupTemplate, pParent) {}

void CDlgGroupSelect::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

// Builds one row for each listed body. Soil and site bodies get no row and have their output flag
// cleared here, because StoreChecks reaches only bodies that have a row.
BOOL CDlgGroupSelect::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "出力ﾁｪｯｸ", LVCFMT_CENTER, 65);
    m_list.InsertColumn(1, "グループ名称", LVCFMT_LEFT, 200);
    m_list.InsertColumn(2, "部材点数", LVCFMT_LEFT, 65);
    int count = 0;
    rbBNumber(&count);
    // Kernel body numbers start at 1, so the count itself is the last valid number.
    for (int body = 1; body <= count; ++body) {
        // Without a mirror no body can be looked up, and the list stays empty.
        if (rbBInStatus(body) != 1 || !m_pMirror) continue;
        auto* pBody = dynamic_cast<CBody*>(m_pMirror->FindElement(2, body, 0));
        if (!pBody) continue;
        if (IsSoilOrSiteName(pBody->GetName())) {
            pBody->m_bGroupOutput = 0;
            continue;
        }
        const int row = m_list.InsertItem(m_list.GetItemCount(), "");
        m_list.SetItemText(row, 1, pBody->GetName().c_str());
        m_list.SetItemText(row, 2, FormatString("%d", pBody->shells.GetCount()).c_str());
        m_list.SetItemData(row, DWORD_PTR(pBody));
        // The first state of the check comes from the body's visibility, not from an
        // m_bGroupOutput stored earlier.
        m_list.SetCheck(row, pBody->visible ? TRUE : FALSE);
    }
    GetDlgItem(IDOK)->SetWindowText("次  へ");
    return TRUE;
}

void CDlgGroupSelect::StoreChecks()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (auto* pBody = reinterpret_cast<CBody*>(m_list.GetItemData(row)))
            pBody->m_bGroupOutput = m_list.GetCheck(row) ? 1 : 0;
}

// A click outside the rows reports item -1 and is ignored. Clicks in the name and count columns
// leave the check alone, so rows can be selected there for OnSelected.
void CDlgGroupSelect::OnListClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pInfo = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (pInfo->iItem >= 0 && pInfo->iSubItem == 0) m_list.SetCheck(pInfo->iItem, !m_list.GetCheck(pInfo->iItem));
    *pResult = 0;
}

// The popup names this dialog as its owner, so a chosen command arrives in this message map.
// TrackPopupMenu wants screen coordinates, which is what GetCursorPos delivers.
void CDlgGroupSelect::OnListRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CMenu menu;
    if (!menu.LoadMenu(kGroupMenu)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    POINT at {};
    GetCursorPos(&at);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CDlgGroupSelect::OnAll()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetCheck(row, TRUE);
    m_list.SetFocus();
}

void CDlgGroupSelect::OnNone()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetCheck(row, FALSE);
    m_list.SetFocus();
}

// Command 5131 checks the selected rows and 5132 unchecks them. GetNextItem searches after the
// given index, so -1 starts at the top and a result of -1 ends the loop.
void CDlgGroupSelect::OnSelected(UINT id)
{
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        m_list.SetCheck(row, id == 5131 ? TRUE : FALSE);
}

// Going back keeps the checks as well; the result code is all that differs from OnOK.
void CDlgGroupSelect::OnBack()
{
    StoreChecks();
    EndDialog(4);
}

void CDlgGroupSelect::OnOK()
{
    StoreChecks();
    EndDialog(IDOK);
}

// ---- parts-table page

BEGIN_MESSAGE_MAP(CDlgPartsTablePage, CDialog)
    ON_BN_CLICKED(4201, OnBack)
    ON_BN_CLICKED(4202, OnChooseShell)
    ON_NOTIFY(NM_CLICK, kList, OnListClick)
    ON_NOTIFY(NM_RCLICK, kList, OnListRightClick)
END_MESSAGE_MAP()

CDlgPartsTablePage::CDlgPartsTablePage(CWnd* pParent) : CDialog(kTableTemplate, pParent) {}

void CDlgPartsTablePage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

// The displayed texts come from PresentationRow, while the item data points to the list's own row.
// StoreJoints and OnChooseShell therefore work on that row and its children, not on the variant
// being shown.
BOOL CDlgPartsTablePage::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    InsertPartsTableColumns(m_list, false);
    for (const auto& pRow : g_cPartsList.m_aRows) {
        const CStoneAttr& shown = PresentationRow(*pRow);
        if (!RowIsOutput(shown, m_pMirror)) continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), "");
        WritePartsTableRow(m_list, row, shown, m_pMirror);
        m_list.SetItemData(row, DWORD_PTR(pRow.get()));
    }
    // Column 12 is the joint text, the one cell value that StoreJoints reads back.
    m_list.m_nEditColumn = 12;
    GetDlgItem(IDOK)->SetWindowText("完  了");
    EnableChooseShell(false);
    return TRUE;
}

void CDlgPartsTablePage::EnableChooseShell(bool bEnable)
{
    if (CWnd* pButton = GetDlgItem(kChooseShell)) pButton->EnableWindow(bEnable ? TRUE : FALSE);
}

// Returns null when nothing is selected; pItem, if given, then receives -1.
CStoneAttr* CDlgPartsTablePage::FirstSelectedRow(int* pItem) const
{
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (pItem) *pItem = item;
    return item >= 0 ? reinterpret_cast<CStoneAttr*>(m_list.GetItemData(item)) : nullptr;
}

void CDlgPartsTablePage::OnListClick(NMHDR*, LRESULT* pResult)
{
    const CStoneAttr* pRow = FirstSelectedRow();
    // Only a row that stands for more than one piece offers a choice of shell.
    EnableChooseShell(pRow && pRow->m_nQuantity > 1);
    *pResult = 0;
}

void CDlgPartsTablePage::OnListRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Switched off first, so that the early return for no row or a single piece leaves the button
    // disabled.
    EnableChooseShell(false);
    const CStoneAttr* pRow = FirstSelectedRow();
    if (!pRow || pRow->m_nQuantity <= 1) return;
    EnableChooseShell(true);
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kShellMenu) ? menu.GetSubMenu(0) : nullptr;
    if (!popup) return;
    POINT at {};
    GetCursorPos(&at);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

// Loads every shell of the selected row into a temporary model and lets the user choose there. If
// a cell is being edited, the click just commits the edit and the user has to press again.
void CDlgPartsTablePage::OnChooseShell()
{
    if (m_list.IsEditing()) {
        m_list.EndEdit(TRUE);
        return;
    }
    // Must come before the row is rewritten below: WritePartsTableRow fills column 12 from the
    // stored row and would replace a joint text that exists only in the list.
    StoreJoints();
    int item = -1;
    CStoneAttr* pRow = FirstSelectedRow(&item);
    if (!m_pDocument || !m_pView || !pRow || pRow->m_nQuantity < 2) return;
    CTemporaryModel model;
    if (!model.m_pView) return;
    CDlgChooseVariant chooser(this);
    chooser.m_pRow = pRow;
    chooser.m_pMirror = m_pMirror;
    chooser.m_pView = model.m_pView;
    chooser.m_pFrame = model.m_pFrame;
    const int project = m_pDocument->GetKernelModel();
    // Adds one body number per shell in the order of m_aShells, so both arrays share an index. The
    // number is taken from rbFCurrent right after the command, before the next import runs.
    for (const CShell* pShell : pRow->m_aShells) {
        CId id;
        pShell->GetId(id);
        model.m_pDocument->ExecuteCommand(FormatString("#S{SH[%d,%d,%d]} $import8 ", project, id.body, id.entity) +
                                              "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm3 $dup " +
                                              "#F{FID[1]} $posbd1 $pop $selfrm $pop;",
                                          1, 0);
        int body = 0;
        rbFBody(rbFCurrent(), &body);
        chooser.m_aBodies.push_back(body);
    }
    m_pView->GetCamera().GetViewAngles(chooser.m_dHorizontal, chooser.m_dVertical, chooser.m_dDistance);
    model.MakeCurrent();
    // PresentationRow is asked again after the dialog, so the line shows whichever row it returns
    // after the choice.
    if (chooser.DoModal() == IDOK) WritePartsTableRow(m_list, item, PresentationRow(*pRow), m_pMirror);
    // Runs after OK and Cancel alike, since the temporary model is needed only while the chooser
    // is open.
    model.Close(m_pView);
    m_list.SetFocus();
}

// The list gets keys first; otherwise the dialog would turn Enter into OnOK and Escape into
// OnCancel while a cell is being edited.
BOOL CDlgPartsTablePage::PreTranslateMessage(MSG* pMsg)
{
    if (m_list.HandleEditKey(pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

// Copies the joint text to the row and to all its children, so it stays the same whichever variant
// is presented.
void CDlgPartsTablePage::StoreJoints()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (auto* pRow = reinterpret_cast<CStoneAttr*>(m_list.GetItemData(row))) {
            pRow->m_strJoint = m_list.GetItemText(row, 12);
            for (auto& variant : pRow->m_aChildren) variant->m_strJoint = pRow->m_strJoint;
        }
}

void CDlgPartsTablePage::OnOK()
{
    if (m_list.IsEditing()) {
        m_list.EndEdit(TRUE);
        return;
    }
    // With no row to output, the finish button acts like the back button and returns 4.
    if (m_list.GetItemCount() == 0) {
        EndDialog(4);
        return;
    }
    StoreJoints();
    EndDialog(IDOK);
}

// During an edit, Cancel ends only the edit, passing FALSE where the other buttons pass TRUE.
// Otherwise the page closes without StoreJoints, so joint texts not stored before are dropped.
void CDlgPartsTablePage::OnCancel()
{
    if (m_list.IsEditing()) {
        m_list.EndEdit(FALSE);
        return;
    }
    EndDialog(IDCANCEL);
}

void CDlgPartsTablePage::OnBack()
{
    if (m_list.IsEditing()) {
        m_list.EndEdit(TRUE);
        return;
    }
    StoreJoints();
    EndDialog(4);
}
