/*
 * Edits the lists of attribute values in m_format through a tree of items and a list of rows. The
 * tree's item data indexes m_itemInfo, whose entries point straight at the lists and captions in
 * m_format. Row edits stay in the list control, marked by m_bListChanged, until the selection
 * moves or OK is pressed and StoreList copies them back. Captions and cleared lists are written at
 * once. m_selected names the item whose rows are on display, so it may change only after StoreList
 * has run.
 */
#include "panels/DlgAttributeItemLists.h"

#include "DataExchange.h"
#include "MessageService.h"
#include "shell/PanelSupport.h"

namespace {

constexpr UINT kTemplate = 1519;
constexpr int kTree = 8113;
constexpr int kList = 4601;
// Shown in the tree for a user item whose stored caption is empty; the caption itself stays empty,
// which is how IsUnnamedUser recognises it.
constexpr const char* kUnnamed = "ユーザー設定";

CString WithoutLeadingBlanks(const char* text)
{
    CString value = text ? text : "";
    const std::size_t first = value.find_first_not_of(" \t");
    return first == std::string::npos ? CString() : CString(value.substr(first));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgAttributeItemLists, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, kTree, OnSelChanged)
    ON_NOTIFY(TVN_BEGINLABELEDIT, kTree, OnBeginTreeEdit)
    ON_NOTIFY(TVN_ENDLABELEDIT, kTree, OnEndTreeEdit)
    ON_NOTIFY(LVN_ENDLABELEDIT, kList, OnEndRowEdit)
    ON_NOTIFY(NM_CLICK, kList, OnListClick)
    ON_BN_CLICKED(4201, OnRename)
    ON_BN_CLICKED(4202, OnClearUser)
    ON_BN_CLICKED(4203, OnAdd)
    ON_BN_CLICKED(4204, OnEditRow)
    ON_BN_CLICKED(4205, OnDelete)
    ON_BN_CLICKED(4206, OnUp)
    ON_BN_CLICKED(4207, OnDown)
END_MESSAGE_MAP()

CDlgAttributeItemLists::CDlgAttributeItemLists(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgAttributeItemLists::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTree, m_tree);
    DDX_Control(pDX, kList, m_list);
}

BOOL CDlgAttributeItemLists::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_list.InsertColumn(0, "内容", LVCFMT_LEFT, 280);
    CAttributeFormat& f = m_format;
    const auto caption = [](const CString& name) { return name.IsEmpty() ? CString(kUnnamed) : name; };
    // The order must match texts and m_items, because the position is the index kept as item data.
    // The empty entries 0 and 5 are the two roots. The group and the part branch share
    // m_materials, so an edit under one appears under the other.
    m_itemInfo = {{},
                  {&f.m_bodyNames, nullptr},
                  {&f.m_materials, nullptr},
                  {&f.m_bodyUser1, &f.m_strBodyUser1Caption},
                  {&f.m_bodyUser2, &f.m_strBodyUser2Caption},
                  {},
                  {&f.m_partNames, nullptr},
                  {&f.m_materials, nullptr},
                  {&f.m_finishes, nullptr},
                  {&f.m_partUser1, &f.m_strPartUser1Caption},
                  {&f.m_partUser2, &f.m_strPartUser2Caption}};
    const CString texts[11] = {"グループ属性", "名称", "材質", caption(f.m_strBodyUser1Caption),
                               caption(f.m_strBodyUser2Caption), "部材属性", "部材名称", "材質",
                               "磨き・仕上げ（作業）", caption(f.m_strPartUser1Caption), caption(f.m_strPartUser2Caption)};
    HTREEITEM root = nullptr;
    for (int i = 0; i < 11; ++i) {
        // A root is inserted at top level and then becomes the parent of the items after it: 1 to
        // 4 go under item 0, and 6 to 10 under item 5.
        const bool isRoot = i == 0 || i == 5;
        m_items[i] = m_tree.InsertItem(texts[i].c_str(), isRoot ? TVI_ROOT : root);
        m_tree.SetItemData(m_items[i], DWORD_PTR(i));
        if (isRoot) root = m_items[i];
    }
    m_tree.Expand(m_items[0], TVE_EXPAND);
    m_tree.Expand(m_items[5], TVE_EXPAND);
    // Selecting an item runs OnSelChanged, which reads m_itemInfo and the item data, so both have
    // to be complete by now.
    m_tree.SelectItem(m_items[1]);
    CheckDlgButton(4301, m_bPartNumInc ? 1 : 0);
    return FALSE;
}

const CDlgAttributeItemLists::Item* CDlgAttributeItemLists::ItemOf(HTREEITEM handle) const
{
    if (!handle) return nullptr;
    const std::size_t index = std::size_t(m_tree.GetItemData(handle));
    // Gives null for a root as well as for no handle: index 5, for example, finds an entry without
    // a list. Callers take null to mean that there is nothing to edit.
    return index < m_itemInfo.size() && m_itemInfo[index].list ? &m_itemInfo[index] : nullptr;
}

bool CDlgAttributeItemLists::IsUnnamedUser(HTREEITEM handle) const
{
    const Item* item = ItemOf(handle);
    return item && item->caption && item->caption->IsEmpty();
}

void CDlgAttributeItemLists::StoreList()
{
    const Item* item = ItemOf(m_selected);
    // Without a change the stored list is left alone, so merely browsing the tree rewrites
    // nothing.
    if (!m_bListChanged || !item) return;
    item->list->clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row) item->list->push_back(m_list.GetItemText(row, 0));
    m_bListChanged = false;
}

void CDlgAttributeItemLists::FillList()
{
    m_list.DeleteAllItems();
    const Item* item = ItemOf(m_selected);
    if (!item) return;
    for (const CString& value : *item->list) m_list.InsertItem(m_list.GetItemCount(), value.c_str());
}

void CDlgAttributeItemLists::OnSelChanged(NMHDR*, LRESULT* pResult)
{
    // Must come before m_selected changes, or the rows on screen would be stored in the list of
    // the newly selected item.
    StoreList();
    m_selected = m_tree.GetSelectedItem();
    const Item* item = ItemOf(m_selected);
    GetDlgItem(4203)->EnableWindow(TRUE);
    // The refilled list has no selected row, so the row buttons start disabled until
    // EnableRowButtons finds one.
    for (int id = 4204; id <= 4207; ++id) GetDlgItem(id)->EnableWindow(FALSE);
    for (int id : {4201, 4202}) GetDlgItem(id)->EnableWindow(TRUE);
    // A root allows nothing, and a fixed item only adding. A user item without a name can only be
    // renamed, since rows may be added once it has a caption. A named user item keeps all three
    // buttons.
    if (!item) {
        for (int id : {4201, 4202, 4203}) GetDlgItem(id)->EnableWindow(FALSE);
    } else if (!item->caption) {
        for (int id : {4201, 4202}) GetDlgItem(id)->EnableWindow(FALSE);
    } else if (item->caption->IsEmpty()) {
        for (int id : {4202, 4203}) GetDlgItem(id)->EnableWindow(FALSE);
    }
    FillList();
    *pResult = 0;
}

void CDlgAttributeItemLists::EnableRowButtons()
{
    const bool row = m_list.GetNextItem(-1, LVNI_SELECTED) >= 0;
    for (int id = 4204; id <= 4207; ++id) GetDlgItem(id)->EnableWindow(row ? TRUE : FALSE);
    GetDlgItem(4203)->EnableWindow(ItemOf(m_selected) && !IsUnnamedUser(m_selected) ? TRUE : FALSE);
}

void CDlgAttributeItemLists::OnListClick(NMHDR*, LRESULT* pResult)
{
    EnableRowButtons();
    *pResult = 0;
}

// A result of 1 cancels the label edit, so roots and fixed items keep their text.
void CDlgAttributeItemLists::OnBeginTreeEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    const Item* item = ItemOf(info->item.hItem);
    *pResult = item && item->caption ? 0 : 1;
}

void CDlgAttributeItemLists::OnEndTreeEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    *pResult = 0;
    const Item* item = ItemOf(info->item.hItem);
    // The text is null when the user cancels the edit.
    if (!item || !item->caption || !info->item.pszText) return;
    const CString name = WithoutLeadingBlanks(info->item.pszText);
    // The placeholder is refused as a name, because a caption stored with that text would look
    // unnamed in the tree while counting as named.
    if (name.IsEmpty() || name == kUnnamed) return;
    *item->caption = name;
    // The result of 0 makes the tree discard the typed label, so the trimmed name is set by hand:
    // "  ABC" is shown and stored as "ABC".
    m_tree.SetItemText(info->item.hItem, name.c_str());
    // Run again for the same item so that the buttons follow the new caption; a user item that has
    // just been named can now take rows. Pending rows are stored on the way.
    OnSelChanged(pNMHDR, pResult);
    *pResult = 0;
}

void CDlgAttributeItemLists::OnRename()
{
    if (const Item* item = ItemOf(m_selected); item && item->caption) m_tree.EditLabel(m_selected);
}

void CDlgAttributeItemLists::OnClearUser()
{
    const Item* item = ItemOf(m_selected);
    if (!item || !item->caption) return;
    item->caption->Empty();
    item->list->clear();
    m_tree.SetItemText(m_selected, kUnnamed);
    m_list.DeleteAllItems();
    // The list has been emptied directly, so no pending row edits remain for StoreList to write.
    m_bListChanged = false;
}

void CDlgAttributeItemLists::OnAdd()
{
    if (!ItemOf(m_selected)) {
        AfxMessageBox("項目を選択してください。", MB_OK);
        return;
    }
    if (IsUnnamedUser(m_selected)) {
        AfxMessageBox("ユーザー設定項目名を設定してください。\n「ユーザー設定」のままでは追加できません。", MB_OK);
        return;
    }
    const int row = m_list.InsertItem(m_list.GetItemCount(), "");
    m_list.SetItemState(-1, 0, LVIS_SELECTED);   // the new row alone is selected
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The row counts as a change before its text is typed. If the edit ends blank, OnEndRowEdit
    // removes the row again.
    m_bListChanged = true;
    EnableRowButtons();
    m_list.EditLabel(row);
}

void CDlgAttributeItemLists::OnEditRow()
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row >= 0) m_list.EditLabel(row);
}

void CDlgAttributeItemLists::OnEndRowEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    const int row = info->item.iItem;
    const CString current = m_list.GetItemText(row, 0);
    // A cancelled edit has null text and falls back to the current one. For a row just made by
    // OnAdd that is empty, so cancelling deletes the row. Blanks are stripped for the test only;
    // the stored text keeps them.
    const CString text = info->item.pszText ? CString(info->item.pszText) : current;
    if (WithoutLeadingBlanks(text.c_str()).IsEmpty()) {
        m_list.DeleteItem(row);
    } else {
        m_list.SetItemText(row, 0, text.c_str());
    }
    m_bListChanged = true;
    EnableRowButtons();
}

void CDlgAttributeItemLists::OnDelete()
{
    // Runs from the bottom because a deletion shifts the rows below it: with rows 1 and 3
    // selected, removing 3 first leaves 1 in place.
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
        if (m_list.GetItemState(row, LVIS_SELECTED)) m_list.DeleteItem(row);
    m_bListChanged = true;
    EnableRowButtons();
}

void CDlgAttributeItemLists::OnUp()
{
    // Runs from the top so that selected neighbours move together. With C and D selected in A B C
    // D, C passes B, then D passes B, giving A C D B with rows 1 and 2 selected.
    for (int row = 1; row < m_list.GetItemCount(); ++row) {
        if (!m_list.GetItemState(row, LVIS_SELECTED)) continue;
        const CString above = m_list.GetItemText(row - 1, 0);
        m_list.SetItemText(row - 1, 0, m_list.GetItemText(row, 0).c_str());
        m_list.SetItemText(row, 0, above.c_str());
        m_list.SetItemState(row, 0, LVIS_SELECTED);
        m_list.SetItemState(row - 1, LVIS_SELECTED, LVIS_SELECTED);
    }
    m_bListChanged = true;
}

void CDlgAttributeItemLists::OnDown()
{
    const int last = m_list.GetItemCount() - 1;
    // With the last row selected nothing moves, so a selected block is not squeezed against the
    // end.
    if (last < 0 || m_list.GetItemState(last, LVIS_SELECTED)) return;
    // Runs from the bottom; going downwards would meet a moved row again and carry it to the end.
    // With A and B selected in A B C D the result is C A B D.
    for (int row = last - 1; row >= 0; --row) {
        if (!m_list.GetItemState(row, LVIS_SELECTED)) continue;
        const CString below = m_list.GetItemText(row + 1, 0);
        m_list.SetItemText(row + 1, 0, m_list.GetItemText(row, 0).c_str());
        m_list.SetItemText(row, 0, below.c_str());
        m_list.SetItemState(row, 0, LVIS_SELECTED);
        m_list.SetItemState(row + 1, LVIS_SELECTED, LVIS_SELECTED);
    }
    m_bListChanged = true;
}

void CDlgAttributeItemLists::OnOK()
{
    // Rows of the item still selected have not been copied yet, as no selection change follows.
    StoreList();
    m_bPartNumInc = IsDlgButtonChecked(4301) ? 1 : 0;
    EndDialog(IDOK);
}
