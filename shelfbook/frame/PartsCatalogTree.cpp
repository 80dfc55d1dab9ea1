/*
 * Fills the catalogue's tree and passes on what the user does in it. Nodes are made through
 * Insert, which stores a node's list view as its item data; ViewOf reads it back, and the folder
 * search and the popup's folder commands go by that view's path, not by the label. A new selection
 * is sent to the parent frame as WM_SHOWFOLDERVIEW. The popup's folder commands act on
 * m_hMenuItem, which ShowFolderMenu sets, and leave the work to g_pcShelfbook. OnInitialUpdate has
 * to run before folders are added for them to hang from the catalogue root.
 */
#include "PartsCatalogTree.h"

#include "Helper.h"
#include "Menu.h"
#include "Resources.h"
#include "Shelfbook.h"
#include "ShelfbookResource.h"
#include "ShelfbookView.h"

#include "FolderEntries.h"
#include "FrameWnd.h"
#include "Screens.h"

IMPLEMENT_DYNCREATE(CPartsCatalogTree, CMultiTreeView)

BEGIN_MESSAGE_MAP(CPartsCatalogTree, CMultiTreeView)
    ON_NOTIFY(TVN_SELCHANGED, CMultiTreeView::kTreeId, OnSelChanged)
    ON_NOTIFY(NM_RCLICK, CMultiTreeView::kTreeId, OnRightClick)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_WM_SIZE()
    ON_COMMAND(ID_SHELFBOOK_RENAME_FOLDER, OnRenameFolder)
    ON_COMMAND(ID_SHELFBOOK_REMOVE_FOLDER, OnRemoveFolder)
    ON_COMMAND(ID_SHELFBOOK_ADD_PART, OnAddPart)
    ON_COMMAND(ID_SHELFBOOK_ADD_FOLDER, OnAddFolder)
    ON_COMMAND(ID_SHELFBOOK_FIND_PART, OnFindPart)
    ON_UPDATE_COMMAND_UI(ID_SHELFBOOK_RENAME_FOLDER, OnUpdateFolderCommand)
    ON_UPDATE_COMMAND_UI(ID_SHELFBOOK_REMOVE_FOLDER, OnUpdateFolderCommand)
    ON_UPDATE_COMMAND_UI(ID_SHELFBOOK_ADD_PART, OnUpdateFolderCommand)
END_MESSAGE_MAP()

namespace {

// The strip's pictures: closed, then open (selected).
constexpr int kBookPicture = 0;
constexpr int kFolderPicture = 2;
constexpr int kBinPicture = 6;

constexpr const char* kCatalogRootText = "部品カタログ";

// The folder's path as the nodes compare it: "/" separators, one at its end.
CString Normalised(const CString& folder)
{
    // The separator put back at the end makes a parent path cut from a longer one, such as
    // "lib/A/", equal to a view's path "lib/A".
    return WithoutTrailingSeparators(ToSlashPath(folder.c_str())) + "/";
}

}  // namespace

CPartsCatalogTree::CPartsCatalogTree() = default;

void CPartsCatalogTree::OnInitialUpdate()
{
    CMultiTreeView::OnInitialUpdate();
    CMultiTreeCtrl& tree = GetTreeCtrl();
    tree.SetMultiSelect(FALSE);
    // A repeated initial update finds the image list and the root node already there and makes
    // neither again.
    if (!m_images.GetSafeHandle()) {
        const AfxResourceSetScope resources(kShelfbookResourceSet);
        m_images.Create(IDB_SHELFBOOK_TREE, 16, 8, kShelfbookTreeMask);
    }
    tree.SetImageList(&m_images, TVSIL_NORMAL);
    if (!m_hCatalogRoot) m_hCatalogRoot = Insert(kCatalogRootText, TVI_ROOT, TVI_LAST, kBookPicture, nullptr);
}

// image is the first of a pair: 2 gives picture 2 to the resting node and 3 to the selected one.
// Returns null when the control does not take the item.
HTREEITEM CPartsCatalogTree::Insert(const char* text, HTREEITEM parent, HTREEITEM after, int image,
                                    CShelfbookView* view)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM item = tree.InsertItem(text, parent, after);
    if (!item) return nullptr;
    tree.SetItemImage(item, image, image + 1);
    tree.SetItemData(item, DWORD_PTR(view));
    return item;
}

// Null both for no node and for the catalogue root, whose item data is null.
CShelfbookView* CPartsCatalogTree::ViewOf(HTREEITEM item) const
{
    return item ? reinterpret_cast<CShelfbookView*>(GetTreeCtrl().GetItemData(item)) : nullptr;
}

HTREEITEM CPartsCatalogTree::AddFolder(const CString& folder, CShelfbookView* view)
{
    // The parent has to be in the tree first: "lib/A/B" is split into "lib/A/" and "B", and
    // without a node for "lib/A" the new node goes below the catalogue root and is not moved when
    // "lib/A" is added later.
    CString drive, directory, name;
    SplitPath(WithoutTrailingSeparators(folder).c_str(), &drive, &directory, &name, nullptr);
    HTREEITEM parent = FindFolder(m_hCatalogRoot, drive + directory);
    if (!parent) parent = m_hCatalogRoot ? m_hCatalogRoot : TVI_ROOT;
    const HTREEITEM item = Insert(name.c_str(), parent, TVI_LAST, kFolderPicture, view);
    // TVI_ROOT is a place to insert at, not a node that can be expanded.
    if (parent != TVI_ROOT) GetTreeCtrl().Expand(parent, TVE_EXPAND);
    return item;
}

HTREEITEM CPartsCatalogTree::AddRecentFolder(CShelfbookView* view)
{
    // This node and the trash are siblings of the catalogue root, so a search from that root, as
    // in RemoveFolder and SelectFolder, does not reach them.
    return Insert(kRecentFolderName, TVI_ROOT, TVI_FIRST, kBookPicture, view);
}

HTREEITEM CPartsCatalogTree::AddTrashFolder(CShelfbookView* view)
{
    return Insert(kTrashFolderName, TVI_ROOT, TVI_LAST, kBinPicture, view);
}

HTREEITEM CPartsCatalogTree::FindFolder(HTREEITEM start, const CString& folder) const
{
    if (!start) return nullptr;
    const CMultiTreeCtrl& tree = GetTreeCtrl();
    const CString wanted = Normalised(folder);
    for (HTREEITEM child = tree.GetChildItem(start); child; child = tree.GetNextSiblingItem(child)) {
        if (const CShelfbookView* view = ViewOf(child))
            if (Normalised(view->GetPath()).CompareNoCase(wanted.c_str()) == 0) return child;
        // A child's subtree is searched before its next sibling; start itself is not compared.
        if (tree.ItemHasChildren(child))
            if (HTREEITEM found = FindFolder(child, folder)) return found;
    }
    return nullptr;
}

void CPartsCatalogTree::RemoveFolder(const CString& folder)
{
    if (HTREEITEM item = FindFolder(m_hCatalogRoot, folder)) {
        if (m_hMenuItem == item) m_hMenuItem = nullptr;
        GetTreeCtrl().DeleteItem(item);
    }
}

void CPartsCatalogTree::SelectFolder(const CString& folder)
{
    if (HTREEITEM item = FindFolder(m_hCatalogRoot, folder)) GetTreeCtrl().SelectItem(item);
}

void CPartsCatalogTree::OnSelChanged(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    const auto* record = reinterpret_cast<const NMTREEVIEW*>(pNotify);
    // Without a newly selected node the frame keeps the view it shows.
    if (!record->itemNew.hItem) return;
    // Sent, not posted: the frame has handled the change when this handler returns.
    if (CWnd* owner = GetParentFrame())
        owner->SendMessage(WM_SHOWFOLDERVIEW, WPARAM(ViewOf(record->itemNew.hItem)), 0);
}

void CPartsCatalogTree::OnRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CPoint cursor;
    GetCursorPos(&cursor);
    ShowFolderMenu(cursor);
}

// The popup opens on the right click itself; the context-menu message that follows it is taken here.
void CPartsCatalogTree::OnContextMenu(CWnd*, CPoint) {}

void CPartsCatalogTree::ShowFolderMenu(CPoint screen)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    CPoint client = screen;
    tree.ScreenToClient(&client);
    // Set before the popup opens, because the greying of its entries and the command chosen from
    // it read this node. A click beside the nodes gives null, which leaves only adding a folder
    // and finding a part.
    m_hMenuItem = tree.HitTest(client);
    CMenu menu;
    {
        const AfxResourceSetScope resources(kShelfbookResourceSet);
        if (!menu.LoadMenu(IDR_SHELFBOOK_MENU)) return;
    }
    if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

void CPartsCatalogTree::OnSize(UINT nType, int cx, int cy)
{
    CMultiTreeView::OnSize(nType, cx, cy);
    // A width of 0 is not stored, so a collapsed pane does not overwrite the kept width.
    if (g_pcShelfbook && cx > 0) g_pcShelfbook->SetTreeWide(cx);
}

void CPartsCatalogTree::OnUpdateFolderCommand(CCmdUI* pCmdUI)
{
    // A folder below the catalogue root has a parent and is enabled; the three root-level nodes
    // have none and are greyed.
    pCmdUI->Enable(m_hMenuItem && GetTreeCtrl().GetParentItem(m_hMenuItem));
}

void CPartsCatalogTree::OnRenameFolder()
{
    if (CShelfbookView* view = MenuView(); view && g_pcShelfbook) g_pcShelfbook->RenameFolder(view->GetPath());
}

void CPartsCatalogTree::OnRemoveFolder()
{
    if (CShelfbookView* view = MenuView(); view && g_pcShelfbook) g_pcShelfbook->RemoveFolder(view->GetPath(), 0);
}

void CPartsCatalogTree::OnAddPart()
{
    if (CShelfbookView* view = MenuView(); view && g_pcShelfbook) g_pcShelfbook->AppendItem(view->GetPath());
}

void CPartsCatalogTree::OnAddFolder()
{
    if (g_pcShelfbook) g_pcShelfbook->AppendFolder();
}

void CPartsCatalogTree::OnFindPart()
{
    if (g_pcShelfbook) g_pcShelfbook->FindItem();
}

LRESULT CPartsCatalogTree::OnSetMessageString(WPARAM wParam, LPARAM)
{
    if (g_pcShelfbook) g_pcShelfbook->ShowCommandPrompt(UINT(wParam));
    return 0;
}

LRESULT CPartsCatalogTree::OnPopMessageString(WPARAM, LPARAM)
{
    if (g_pcShelfbook) g_pcShelfbook->EndCommandPrompt();
    return 0;
}
