// CPartsCatalogTree: the catalogue frame's folder tree. The root level reads 最近使った部品, 部品カタログ and
// ごみ箱; each catalogue folder is a node below the node of its parent folder (below 部品カタログ when that has
// none), labelled with its name without the part from its last dot. A node's item data is the list view of its
// folder, which the frame owns; selecting a node has the frame show that view. The folder popup acts on the node
// right-clicked: rename, delete and add a part for folder nodes, add a folder and find a part everywhere.
#pragma once

#include "ImageList.h"
#include "widgets/multitree/MultiTreeCtrl.h"

class CShelfbookView;

// Sent to the frame when a node is selected: wParam the node's view (0 for the catalogue root), lParam 0.
constexpr UINT WM_SHOWFOLDERVIEW = 0x1400;

class CPartsCatalogTree : public CMultiTreeView {
    DECLARE_DYNCREATE(CPartsCatalogTree)
public:
    CPartsCatalogTree();

    // The folder (no separator at its end) below the node of its parent folder, or below the catalogue root.
    HTREEITEM AddFolder(const CString& folder, CShelfbookView* view);
    // The recent parts, first at the root level; the trash, last.
    HTREEITEM AddRecentFolder(CShelfbookView* view);
    HTREEITEM AddTrashFolder(CShelfbookView* view);
    // The folder's node and its subtree go; nothing when it has none.
    void RemoveFolder(const CString& folder);
    // Selects the folder's node, which shows its view; nothing when it has none.
    void SelectFolder(const CString& folder);
    // The node below start whose view lists the folder (case and separators at the end ignored), depth first.
    HTREEITEM FindFolder(HTREEITEM start, const CString& folder) const;
    // The catalogue root node.
    HTREEITEM GetCatalogRoot() const { return m_hCatalogRoot; }
    CShelfbookView* ViewOf(HTREEITEM item) const;

    void OnInitialUpdate() override;

    // The node under the cursor when the folder popup last opened (null when none).
    HTREEITEM m_hMenuItem = nullptr;

protected:
    void OnSelChanged(NMHDR* pNotify, LRESULT* pResult);
    void OnRightClick(NMHDR* pNotify, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    // The item under the mouse in one of its popups: its prompt on the host's status line.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnRenameFolder();
    void OnRemoveFolder();
    void OnAddPart();
    void OnAddFolder();
    void OnFindPart();
    // Rename, delete and add-part: only for a node below the root level.
    void OnUpdateFolderCommand(CCmdUI* pCmdUI);
    // The popup of menu 2000's first entry at the screen point, for the node there.
    void ShowFolderMenu(CPoint screen);

    HTREEITEM Insert(const char* text, HTREEITEM parent, HTREEITEM after, int image, CShelfbookView* view);
    CShelfbookView* MenuView() const { return ViewOf(m_hMenuItem); }

    CImageList m_images;
    HTREEITEM m_hCatalogRoot = nullptr;

    DECLARE_MESSAGE_MAP()
};
