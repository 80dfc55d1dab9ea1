/*
 * Lets the user choose, row by row, how the parts of g_cPartsList are drawn: sheet layout, views,
 * direction, hidden lines and paper orientation. A list item carries a raw pointer to its row, and
 * the command handlers go from the selection to the rows through SelectedItems and RowOf. A right
 * click opens the menu of the column under the cursor; the chosen setting goes into the selected
 * rows at once and the cells concerned are rewritten. The output ticks are different: they live in
 * the list control until OnOK stores them in the rows and hands the settings on to the rows'
 * children.
 */
#include "drawings/DlgPartDrawingList.h"

#include "DataExchange.h"
#include "DlgDetailOptions.h"
#include "DlgLayoutList.h"
#include "DlgPartDirection.h"
#include "Menu.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"
#include "drawings/ProcessingDrawing.h"
#include "Screens.h"

#include <algorithm>

namespace {

constexpr int kListId = 4601;
constexpr UINT kRowMenu = 179;
constexpr UINT kAddCopy = 4222;
constexpr UINT kSetDirection = 4210;

struct Column {
    const char* title;
    int format;
    int width;
};
// The order fixes the column numbers that ShowRow, ShowColumnMenu and the handlers use as
// literals, so a new column in the middle means renumbering them.
constexpr Column kColumns[] = {{"出力ﾁｪｯｸ", LVCFMT_CENTER, 65}, {"部材番号", LVCFMT_RIGHT, 65},
                               {"部材名称", LVCFMT_LEFT, 180},    {"レイアウト", LVCFMT_RIGHT, 65},
                               {"配置内容", LVCFMT_RIGHT, 65},    {"方向確認", LVCFMT_RIGHT, 65},
                               {"隠線の種類", LVCFMT_RIGHT, 80},  {"用紙の向き", LVCFMT_RIGHT, 80}};

// The column menus by column: 3 layout, 4 views, 5 direction, 6 hidden lines, 7 and beyond orientation.
UINT MenuOfColumn(int column)
{
    switch (column) {
    case 3: return 170;
    case 4: return 171;
    case 5: return 172;
    case 6: return 173;
    default: return column >= 7 ? 178 : 0;
    }
}

}  // namespace

// A value without a text of its own, such as 0, reads as one part per sheet.
CString PartLayoutText(int nLayout)
{
    switch (nLayout) {
    case 2: return "２部材";
    case 3: return "３部材";
    case 4: return "４部材";
    case 6: return "６部材";
    case 9: return "９部材";
    default: return "１部材";
    }
}

// Any non-zero layout kind shows the pattern's name, so a row that OnHiddenType moved from kind 3
// to kind 1 still names its pattern here while PartHiddenText shows the row's own line type.
CString PartViewsText(const CStoneAttr& row)
{
    if (row.m_nLayoutKind != 0 && row.m_pLayout) return row.m_pLayout->m_strName;
    return row.m_nDetailType == 1 ? "３面図" : "アイソメ";
}

// Only kind 3 takes the pattern's name. Otherwise the row's own type counts; -1, the first choice
// of OnHiddenType, has no case and falls to the default, the solid line.
CString PartHiddenText(const CStoneAttr& row)
{
    if (row.m_nLayoutKind == 3 && row.m_pLayout) return row.m_pLayout->m_strName;
    switch (row.m_nDetailHideType) {
    case 0: return "点線";
    case 1: return "破線";
    case 2: return "1点鎖線";
    case 3: return "2点鎖線";
    case 4: return "なし";
    default: return "実線";
    }
}

CString PartPaperDirText(int nPaperDir)
{
    return nPaperDir != 0 ? "横" : "縦";
}

// The result refers to the variant or to the row itself, not to a copy, so it must not be kept
// beyond the life of either.
const CStoneAttr& ShownVariant(const CStoneAttr& row)
{
    return row.m_pLeftPart ? *row.m_pLeftPart : row;
}

// OnLayout needs three ranges because 4205, 4207 and 4208, which lie between its ids, belong to
// OnBack and OnViewType. Single ids are still mapped as ranges there, since the handler takes the
// id as its argument.
BEGIN_MESSAGE_MAP(CDlgPartDrawingList, CDialog)
    ON_COMMAND_RANGE(5131, 5132, OnCheckSelected)
    ON_COMMAND_RANGE(5139, 5140, OnCheckAll)
    ON_COMMAND_RANGE(4201, 4204, OnLayout)
    ON_COMMAND_RANGE(4206, 4206, OnLayout)
    ON_COMMAND_RANGE(4209, 4209, OnLayout)
    ON_COMMAND_RANGE(4207, 4208, OnViewType)
    ON_COMMAND_RANGE(4211, 4216, OnHiddenType)
    ON_COMMAND_RANGE(50101, 50106, OnHiddenType)
    ON_COMMAND_RANGE(4220, 4221, OnPaperDir)
    ON_COMMAND(kSetDirection, OnSetDirection)
    ON_COMMAND(4217, OnClearDirection)
    ON_COMMAND(4222, OnAddOrDeleteCopy)
    ON_COMMAND(4223, OnDefaults)
    ON_COMMAND(4218, OnApplyLayout)
    ON_COMMAND(4219, OnEditLayouts)
    ON_COMMAND(4205, OnBack)
    ON_NOTIFY(NM_CLICK, 4601, OnListClick)
    ON_NOTIFY(NM_RCLICK, 4601, OnListRightClick)
END_MESSAGE_MAP()

CDlgPartDrawingList::CDlgPartDrawingList(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgPartDrawingList::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
}

BOOL CDlgPartDrawingList::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds m_list to its control; the list can't be used
    // before it.
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        m_list.InsertColumn(i, kColumns[i].title, kColumns[i].format, kColumns[i].width);
    int item = 0;
    for (const auto& row : g_cPartsList.m_aRows) InsertRow(item++, row.get());
    return TRUE;
}

// The pointer goes into the item data before ShowRow, which finds its row through it. The item
// doesn't own the row, so it has to go before the row is destroyed.
void CDlgPartDrawingList::InsertRow(int item, CStoneAttr* pRow)
{
    m_list.InsertItem(item, "");
    m_list.SetItemData(item, DWORD_PTR(pRow));
    ShowRow(item);
}

void CDlgPartDrawingList::ShowRow(int item)
{
    const CStoneAttr* pRow = RowOf(item);
    if (!pRow) return;
    const CStoneAttr& v = ShownVariant(*pRow);
    m_list.SetItemText(item, 1, FormatString("%d", v.m_nNumber).c_str());
    m_list.SetItemText(item, 2, v.m_strName.c_str());
    m_list.SetItemText(item, 3, PartLayoutText(v.m_nDetailLayout).c_str());
    m_list.SetItemText(item, 4, PartViewsText(v).c_str());
    m_list.SetItemText(item, 5, v.m_bDetailSet == 1 ? "設定済み" : "");
    m_list.SetItemText(item, 6, PartHiddenText(v).c_str());
    m_list.SetItemText(item, 7, PartPaperDirText(v.m_nDetailPaperDir).c_str());
    m_list.SetCheck(item, v.m_bOutput ? TRUE : FALSE);
}

CStoneAttr* CDlgPartDrawingList::RowOf(int item) const
{
    return reinterpret_cast<CStoneAttr*>(m_list.GetItemData(item));
}

// The indices are collected first, so a handler can change items while it goes through them. Items
// without a row are left out, which is why the handlers use RowOf's result unchecked.
std::vector<int> CDlgPartDrawingList::SelectedItems() const
{
    std::vector<int> items;
    for (int item = m_list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = m_list.GetNextItem(item, LVNI_SELECTED))
        if (RowOf(item)) items.push_back(item);
    return items;
}

// Adds up the widths until x lies inside. With the initial widths 65, 65 and 180, x = 129 is
// column 1 and x = 130 column 2. Beyond the last column the result is the column count, 8, which
// MenuOfColumn treats like the orientation column.
int CDlgPartDrawingList::ColumnAt(int x) const
{
    int right = 0;
    for (int column = 0; column < m_list.GetColumnCount(); ++column) {
        right += m_list.GetColumnWidth(column);
        if (x < right) return column;
    }
    return m_list.GetColumnCount();
}

void CDlgPartDrawingList::ShowColumnMenu(int column, POINT at)
{
    const std::vector<int> selected = SelectedItems();
    CMenu menu;
    CMenu* popup = nullptr;
    if (column <= 2) {
        if (!menu.LoadMenu(kRowMenu) || !(popup = menu.GetSubMenu(0))) return;
        if (selected.empty()) {
            popup->EnableMenuItem(5131, MF_GRAYED);
            popup->EnableMenuItem(5132, MF_GRAYED);
        }
        if (selected.size() != 1) {
            popup->EnableMenuItem(kAddCopy, MF_GRAYED);
        } else if (RowOf(selected.front())->m_bCopy) {
            // A row that is itself a copy gets the entry replaced by one that reads "delete" under
            // the same command id, so OnAddOrDeleteCopy receives both and decides by m_bCopy. The
            // search ends at once because the menu has just been changed.
            for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
                if (popup->GetMenuItemID(i) != kAddCopy) continue;
                popup->RemoveMenu(UINT(i), MF_BYPOSITION);
                popup->InsertMenu(UINT(i), MF_BYPOSITION | MF_STRING, kAddCopy, "削除");
                break;
            }
        }
    } else {
        const UINT id = MenuOfColumn(column);
        if (selected.empty() || id == 0 || !menu.LoadMenu(id) || !(popup = menu.GetSubMenu(0))) return;
        // OnSetDirection works on a single row, so the entry is greyed when several are selected;
        // clearing the direction stays possible for all of them.
        if (column == 5 && selected.size() != 1) popup->EnableMenuItem(kSetDirection, MF_GRAYED);
    }
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CDlgPartDrawingList::OnListRightClick(NMHDR*, LRESULT* pResult)
{
    POINT at {};
    GetCursorPos(&at);
    RECT rect {};
    m_list.GetWindowRect(&rect);
    ShowColumnMenu(ColumnAt(at.x - rect.left), at);
    *pResult = 0;
}

void CDlgPartDrawingList::OnListClick(NMHDR*, LRESULT* pResult)
{
    POINT at {};
    GetCursorPos(&at);
    POINT local = at;
    m_list.ScreenToClient(&local);
    const int item = m_list.HitTest(CPoint(local.x, local.y));
    RECT icon {};
    // A click on the label beside the check box toggles it as the box does.
    if (item >= 0 && ColumnAt(local.x) == 0 && m_list.GetItemRect(item, &icon, LVIR_ICON) && local.x >= icon.right)
        m_list.SetCheck(item, !m_list.GetCheck(item));
    *pResult = 0;
}

// Only the tick in the control changes here; m_bOutput follows in OnOK.
void CDlgPartDrawingList::OnCheckSelected(UINT nId)
{
    for (int item : SelectedItems()) m_list.SetCheck(item, nId == 5131 ? TRUE : FALSE);
}

void CDlgPartDrawingList::OnCheckAll(UINT nId)
{
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        if (RowOf(item)) m_list.SetCheck(item, nId == 5139 ? TRUE : FALSE);
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnLayout(UINT nId)
{
    // Indexed by the command id minus 4201: 4206 reads entry 5, six parts, and 4209 entry 8, nine
    // parts. The zeros stand at ids the message map sends to other handlers, so they are never
    // read.
    static const int kLayouts[] = {1, 2, 3, 4, 0, 6, 0, 0, 9};
    for (int item : SelectedItems()) {
        CStoneAttr* pRow = RowOf(item);
        pRow->m_nDetailLayout = kLayouts[nId - 4201];
        m_list.SetItemText(item, 3, PartLayoutText(pRow->m_nDetailLayout).c_str());
    }
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnViewType(UINT nId)
{
    for (int item : SelectedItems()) {
        CStoneAttr* pRow = RowOf(item);
        pRow->m_nDetailType = nId == 4208 ? 1 : 0;
        // A plain view type ends the use of a pattern. The hidden-line text may have come from
        // that pattern, so the row returns to the parts list's default type and both cells are
        // rewritten.
        if (pRow->m_nLayoutKind != 0) {
            pRow->m_nLayoutKind = 0;
            pRow->m_pLayout = nullptr;
            pRow->m_nDetailHideType = g_cPartsList.DetailHideType;
        }
        m_list.SetItemText(item, 4, PartViewsText(*pRow).c_str());
        m_list.SetItemText(item, 6, PartHiddenText(*pRow).c_str());
    }
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnHiddenType(UINT nId)
{
    // Two id ranges carry the same six choices: 4213 and 50103 both give index 2, stored as 1, the
    // broken line. Index 0 is stored as -1, solid, and index 5 as 4, none.
    const int index = int(nId >= 50101 ? nId - 50101 : nId - 4211);
    for (int item : SelectedItems()) {
        CStoneAttr* pRow = RowOf(item);
        pRow->m_nDetailHideType = index - 1;
        // The pattern goes on supplying the views, but leaving kind 3 makes PartHiddenText read
        // the type just stored.
        if (pRow->m_nLayoutKind != 0) pRow->m_nLayoutKind = 1;
        m_list.SetItemText(item, 6, PartHiddenText(*pRow).c_str());
    }
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnPaperDir(UINT nId)
{
    for (int item : SelectedItems()) {
        CStoneAttr* pRow = RowOf(item);
        pRow->m_nDetailPaperDir = nId == 4220 ? 1 : 0;
        m_list.SetItemText(item, 7, PartPaperDirText(pRow->m_nDetailPaperDir).c_str());
    }
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnSetDirection()
{
    const std::vector<int> selected = SelectedItems();
    if (selected.empty() || !m_pDocument || !m_pView) return;
    if (EditPartDirection(*RowOf(selected.front()), m_pDocument, m_pView, this) == IDOK) ShowRow(selected.front());
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnClearDirection()
{
    for (int item : SelectedItems()) {
        CStoneAttr* pRow = RowOf(item);
        // ShowRow reads the direction from m_pLeftPart when there is one, so clearing the row
        // alone would let the old mark reappear at the next ShowRow.
        for (CStoneAttr* pTarget : {pRow, pRow->m_pLeftPart}) {
            if (!pTarget) continue;
            pTarget->m_bDetailSet = 0;
            pTarget->m_dDetailValue1 = pTarget->m_dDetailValue2 = pTarget->m_dDetailValue3 = 0;
            pTarget->m_nDetailValue1 = 0;
            pTarget->m_nDetailValue2 = 1;
        }
        m_list.SetItemText(item, 5, "");
    }
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnAddOrDeleteCopy()
{
    const std::vector<int> selected = SelectedItems();
    if (selected.size() != 1) return;
    const int item = selected.front();
    CStoneAttr* pRow = RowOf(item);
    auto& rows = g_cPartsList.m_aRows;
    // The row is looked up by its pointer, since the insert and the erase need its iterator in the
    // owning vector.
    const auto at = std::find_if(rows.begin(), rows.end(), [pRow](const auto& row) { return row.get() == pRow; });
    if (at == rows.end()) return;
    if (pRow->m_bCopy) {
        // The item goes first because its data points at the row, which the erase destroys.
        m_list.DeleteItem(item);
        rows.erase(at);
    } else {
        // The tick lives only in the control until OnOK, so it is stored first and the copy is
        // made from a row that is up to date.
        pRow->m_bOutput = m_list.GetCheck(item) ? 1 : 0;
        auto copy = std::make_unique<CStoneAttr>(*pRow);
        copy->m_bCopy = 1;
        CStoneAttr* pCopy = copy.get();
        // The copy goes right behind its original in the rows and in the list alike, which keeps
        // item i on row i as OnEditLayouts expects. pCopy was taken beforehand because the move
        // empties the unique_ptr.
        rows.insert(at + 1, std::move(copy));
        InsertRow(item + 1, pCopy);
    }
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnApplyLayout()
{
    const std::vector<int> selected = SelectedItems();
    if (selected.empty()) return;
    // The pattern the selected rows share, when they share one.
    CStoneLayout* pCandidate = nullptr;
    // Rows without a pattern don't count: A, none, A gives A, while A, B gives none. The break
    // matters, since after A, B a third row with C would otherwise pass as the shared pattern.
    for (int item : selected) {
        CStoneLayout* pLayout = RowOf(item)->m_pLayout;
        if (!pLayout) continue;
        if (!pCandidate) {
            pCandidate = pLayout;
        } else if (pLayout != pCandidate) {
            pCandidate = nullptr;
            break;
        }
    }
    CDlgLayoutApply chooser(this);
    const auto& layouts = g_cPartsList.m_aLayouts;
    for (std::size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i].get() == pCandidate) chooser.m_nSelected = int(i);
    if (chooser.DoModal() != IDOK || chooser.m_nSelected < 0 || chooser.m_nSelected >= int(layouts.size())) return;
    // The rows take a raw pointer; the pattern stays owned by m_aLayouts and has to live as long
    // as a row refers to it.
    CStoneLayout* pChosen = layouts[std::size_t(chooser.m_nSelected)].get();
    for (int item : selected) {
        CStoneAttr* pRow = RowOf(item);
        pRow->m_nLayoutKind = 3;
        pRow->m_pLayout = pChosen;
        m_list.SetItemText(item, 4, PartViewsText(*pRow).c_str());
        m_list.SetItemText(item, 6, PartHiddenText(*pRow).c_str());
    }
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnEditLayouts()
{
    CDlgLayoutList layouts(this);
    layouts.DoModal();
    // Goes by position: item i shows row i, because OnInitDialog fills the list in the rows' order
    // and OnAddOrDeleteCopy changes both at the same place.
    if (layouts.m_bRowsChanged)
        for (int item = 0; item < m_list.GetItemCount(); ++item) {
            const auto& rows = g_cPartsList.m_aRows;
            if (item >= int(rows.size())) break;
            m_list.SetItemText(item, 4, PartViewsText(*rows[std::size_t(item)]).c_str());
            m_list.SetItemText(item, 6, PartHiddenText(*rows[std::size_t(item)]).c_str());
        }
    m_list.SetFocus();
}

void CDlgPartDrawingList::OnDefaults()
{
    CDlgDetailOptions options(this);
    options.FromDefaults(g_cPartsList);
    if (options.DoModal() == IDOK) options.ToDefaults(g_cPartsList);
    m_list.SetFocus();
}

// Leaves without passing through OnOK, so the ticks don't reach m_bOutput. Settings made through
// the column menus are already in the rows.
void CDlgPartDrawingList::OnBack()
{
    EndDialog(kBack);
}

// The children take the row's tick and its layout, view, hidden-line and paper settings. The
// direction is not among them, so a child keeps its own.
void CDlgPartDrawingList::OnOK()
{
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        CStoneAttr* pRow = RowOf(item);
        if (!pRow) continue;
        pRow->m_bOutput = m_list.GetCheck(item) ? 1 : 0;
        for (auto& variant : pRow->m_aChildren) {
            variant->m_bOutput = pRow->m_bOutput;
            variant->m_nDetailLayout = pRow->m_nDetailLayout;
            variant->m_nDetailType = pRow->m_nDetailType;
            variant->m_nDetailHideType = pRow->m_nDetailHideType;
            variant->m_nDetailPaperDir = pRow->m_nDetailPaperDir;
        }
    }
    CDialog::OnOK();
}
