// CDlgAttributeItemLists: the choices offered for the stone attributes, on a working copy of the attribute
// format. A tree shows the group and part items (names, materials, finishes and the user items); the list
// beside it holds the selected item's choices, which can be added, edited, deleted and moved. The user
// items can be named; "PartNumInc" is the check below.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "stone/StoneAttr.h"
#include "TreeCtrl.h"

#include <vector>

class CDlgAttributeItemLists : public CDialog {
public:
    explicit CDlgAttributeItemLists(CWnd* pParent = nullptr);

    CAttributeFormat m_format;
    int m_bPartNumInc = 0;
    CTreeCtrl m_tree;
    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBeginTreeEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndTreeEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndRowEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRename();
    void OnClearUser();
    void OnAdd();
    void OnEditRow();
    void OnDelete();
    void OnUp();
    void OnDown();

    DECLARE_MESSAGE_MAP()

private:
    // What a tree item stands for: a root, a fixed list or a user item (with its caption).
    struct Item {
        std::vector<CString>* list = nullptr;
        CString* caption = nullptr;   // user items only
    };
    const Item* ItemOf(HTREEITEM handle) const;
    bool IsUnnamedUser(HTREEITEM handle) const;
    void StoreList();
    void FillList();
    void EnableRowButtons();

    HTREEITEM m_items[12] = {};
    std::vector<Item> m_itemInfo;
    HTREEITEM m_selected = nullptr;
    bool m_bListChanged = false;
};
