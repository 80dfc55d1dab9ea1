/*
 * Lists the part files of a folder as icons and passes the user's actions to g_pcShelfbook, which
 * may be null and is tested before each use. LoadItems, AddItem and AddRecentItem all end in
 * AddListed, which makes a record in m_items, a picture in m_images and a row whose item data
 * points to the record. Handlers go from a row to its record through that pointer, so a record
 * must outlive its row. ResetImages has to run before files are added, since it sets the icon size
 * and the image list.
 */
#include "ShelfbookView.h"

#include "FolderEntries.h"
#include "Gdi.h"
#include "Helper.h"
#include "MessageService.h"
#include "Menu.h"
#include "OleDataSource.h"
#include "OleDropTarget.h"
#include "PartsDragData.h"
#include "Resources.h"
#include "Screens.h"
#include "Shelfbook.h"
#include "ShelfbookResource.h"
#include "Thumbnails.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <sys/stat.h>

IMPLEMENT_DYNCREATE(CShelfbookView, CListView)

BEGIN_MESSAGE_MAP(CShelfbookView, CListView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_NOTIFY(NM_CLICK, CListView::kListId, OnClick)
    ON_NOTIFY(NM_DBLCLK, CListView::kListId, OnDoubleClick)
    ON_NOTIFY(NM_RCLICK, CListView::kListId, OnRightClick)
    ON_NOTIFY(LVN_BEGINDRAG, CListView::kListId, OnBeginDrag)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_COMMAND(ID_SHELFBOOK_RENAME_PART, OnRenamePart)
    ON_COMMAND(ID_SHELFBOOK_REMOVE_PART, OnRemovePart)
    ON_COMMAND(ID_SHELFBOOK_ADD_PART, OnAddPart)
    ON_COMMAND(ID_SHELFBOOK_REMOVE_FOLDER, OnRemoveFolder)
    ON_COMMAND(ID_SHELFBOOK_MOVE_PART, OnMovePart)
    ON_COMMAND(ID_SHELFBOOK_ADD_FOLDER, OnAddFolder)
    ON_COMMAND_RANGE(ID_SHELFBOOK_ICON_LARGE, ID_SHELFBOOK_ICON_SMALL, OnIconSize)
    ON_UPDATE_COMMAND_UI(ID_SHELFBOOK_RENAME_PART, OnUpdatePartCommand)
    ON_UPDATE_COMMAND_UI(ID_SHELFBOOK_REMOVE_PART, OnUpdatePartCommand)
    ON_UPDATE_COMMAND_UI(ID_SHELFBOOK_MOVE_PART, OnUpdatePartCommand)
    ON_UPDATE_COMMAND_UI(ID_SHELFBOOK_ADD_PART, OnUpdateAddPart)
    ON_UPDATE_COMMAND_UI(ID_SHELFBOOK_ADD_FOLDER, OnUpdateAddPart)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SHELFBOOK_ICON_LARGE, ID_SHELFBOOK_ICON_SMALL, OnUpdateIconSize)
    ON_COMMAND_RANGE(ID_SHELFBOOK_SORT_NAME_UP, ID_SHELFBOOK_SORT_DATE_DOWN, OnSortType)
    ON_COMMAND(ID_SHELFBOOK_FIND_PART, OnFindPart)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SHELFBOOK_SORT_NAME_UP, ID_SHELFBOOK_SORT_DATE_DOWN, OnUpdateSortType)
END_MESSAGE_MAP()

namespace {

constexpr const char* kVanished = "このアイテムは削除されたか、別の場所に移動しました。";

// The fields have a fixed width and run from year to second, so comparing two of these texts also
// compares the times: "2024/02/03 ..." sorts before "2024/11/01 ...". CompareItems depends on
// this. A file that cannot be examined gives empty text.
CString ModifiedText(const CString& path)
{
    struct stat status {};
    if (stat(ToSlashPath(path.c_str()).c_str(), &status) != 0) return {};
    std::tm local {};
    localtime_r(&status.st_mtime, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

}  // namespace

// Without a host both types start at 0; sort type 0 makes Sort do nothing and leaves the rows in
// the control's own label order.
CShelfbookView::CShelfbookView()
    : m_nIconType(g_pcShelfbook ? g_pcShelfbook->GetIconType() : 0),
      m_nSortType(g_pcShelfbook ? g_pcShelfbook->GetSortType() : 0)
{
}

CShelfbookView::~CShelfbookView() = default;

BOOL CShelfbookView::PreCreateWindow(CREATESTRUCT& cs)
{
    // The low 16 bits hold the styles particular to the list control. They are replaced as a
    // whole, so no other view mode can mix with LVS_ICON, while the general window styles in the
    // upper half stay.
    cs.style = (cs.style & ~0xFFFFu) | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING |
               LVS_AUTOARRANGE;
    return CListView::PreCreateWindow(cs);
}

int CShelfbookView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListView::OnCreate(lpCreateStruct) == -1) return -1;
    // This must follow the base class call, which creates the control; it gives the view its icon
    // size and first image list before files are added.
    Clear();
    return 0;
}

void CShelfbookView::OnSetFocus(CWnd* pOldWnd)
{
    CListView::OnSetFocus(pOldWnd);
    // Focus is a second way to the first listing, beside the choice of the tab in CShelfbookBar.
    // Whichever comes first sets m_bLoaded and the other then does nothing.
    if (!m_bLoaded && !m_bRecent) LoadItems();
}

// The index counts records in the order they were listed, which a sorted control need not share.
// Code that starts from a row on the screen reads the row's item data instead.
const CPartsListItem* CShelfbookView::GetItem(int row) const
{
    return row >= 0 && row < int(m_items.size()) ? m_items[size_t(row)].get() : nullptr;
}

// The order matters twice. The rows go before the records their item data points to, and the
// control receives the new image list before the assignment to m_images frees the old one.
void CShelfbookView::ResetImages()
{
    if (m_pList->m_hWnd) m_pList->DeleteAllItems();
    m_items.clear();
    m_iconSize = g_pcShelfbook ? g_pcShelfbook->GetIconSize(m_nIconType) : CSize(64, 64);
    auto images = std::make_unique<CImageList>();
    images->Create(int(m_iconSize.cx), int(m_iconSize.cy), ILC_COLOR24 | ILC_MASK, 0, 1);
    if (m_pList->m_hWnd) m_pList->SetImageList(images.get(), LVSIL_NORMAL);
    m_images = std::move(images);
}

BOOL CShelfbookView::Clear()
{
    ResetImages();
    return TRUE;
}

// LoadItems only appends, so the list is emptied first; without that each part would appear twice.
void CShelfbookView::Reload()
{
    ResetImages();
    LoadItems();
    Invalidate();
}

BOOL CShelfbookView::LoadItems(const CString& folder)
{
    if (!folder.IsEmpty()) m_strPath = folder;
    if (m_strPath.IsEmpty()) return FALSE;
    const CString listed = WithoutTrailingSeparators(m_strPath) + "/";
    const std::vector<FolderEntry> entries = ListFolder(m_strPath.c_str());
    // The thumbnails by their names in upper case, so that each part finds its own without another listing.
    std::map<std::string, CString> bitmaps;
    for (const FolderEntry& entry : entries) {
        CString upper = entry.name;
        // "Chair.bmp" is stored under "CHAIR.BMP", where a part named "chair" finds it below
        // whatever the case of either name. A file called just ".bmp" is passed over, and of two
        // names that differ only in case emplace keeps the first one listed.
        if (!entry.folder && upper.MakeUpper().size() > 4 && upper.Right(4) == ".BMP") bitmaps.emplace(upper, entry.name);
    }
    for (const FolderEntry& entry : entries) {
        if (entry.folder || !IsPartFile(entry.name)) continue;
        CString name, extension;
        SplitPath(entry.name.c_str(), nullptr, nullptr, &name, &extension);
        CString key = name + ".BMP";
        const auto bitmap = bitmaps.find(key.MakeUpper());
        AddListed(listed + entry.name, bitmap == bitmaps.end() ? CString() : listed + bitmap->second);
    }
    // This is set for an empty folder too, so it is not read again at each focus. A view without a
    // path returned earlier and stays unloaded, to be tried again.
    m_bLoaded = TRUE;
    Sort();
    return TRUE;
}

// Types 3 and 4 compare dates, and 2 and 4 turn the result round. For dates of 2024 in a and 2023
// in b the comparison is above zero; type 3 puts b first, type 4 negates it and puts a first. A
// missing date is empty text and so comes last in descending order.
int CShelfbookView::CompareItems(const CPartsListItem& a, const CPartsListItem& b, int sortType)
{
    const bool byDate = sortType == 3 || sortType == 4;
    const int order = (byDate ? a.date : a.name).CompareNoCase((byDate ? b.date : b.name).c_str());
    return sortType == 2 || sortType == 4 ? -order : order;
}

void CShelfbookView::Sort()
{
    if (m_nSortType < 1 || m_nSortType > 4 || !m_pList->m_hWnd) return;
    // The record pointers are collected before the rows are deleted, as the rows are where they
    // are read from. The records in m_items do not move, so the same pointers serve the rebuilt
    // rows, and each keeps its image index.
    std::vector<const CPartsListItem*> rows;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        if (const auto* item = reinterpret_cast<const CPartsListItem*>(m_pList->GetItemData(row))) rows.push_back(item);
    // The sort is stable: parts with equal keys, such as the same date, keep the order they had on
    // the screen.
    std::stable_sort(rows.begin(), rows.end(), [this](const CPartsListItem* a, const CPartsListItem* b) {
        return CompareItems(*a, *b, m_nSortType) < 0;
    });
    // The rows keep this order: the label order is the control's only while nothing is sorted.
    m_pList->ModifyStyle(LVS_SORTASCENDING, 0);
    m_pList->DeleteAllItems();
    for (const CPartsListItem* item : rows) {
        const int row = m_pList->InsertItem(m_pList->GetItemCount(), item->name.c_str(), item->image);
        m_pList->SetItemData(row, DWORD_PTR(item));
    }
}

bool CShelfbookView::IsPartFile(const CString& file) const
{
    int kind = 0;
    // The kind is not needed here and is dropped. Without a host no file counts as a part, so
    // LoadItems then adds no rows yet still returns TRUE.
    return g_pcShelfbook && g_pcShelfbook->IsPartFile(file, kind);
}

void CShelfbookView::AddItem(const CString& file)
{
    if (IsPartFile(file)) AddListed(file, BitmapBeside(file));
}

// Neither the extension nor the existence of the file is checked. A file that is gone is still
// listed, with an empty date, until a double click on it finds that out.
BOOL CShelfbookView::AddRecentItem(const CString& file)
{
    if (!m_bRecent) return FALSE;
    AddListed(file, BitmapBeside(file));
    return TRUE;
}

// For "D:/cat/chair.x" this looks in "D:/cat/" for "chair.BMP". It searches the folder for a
// single file, while LoadItems uses the map from its one listing.
CString CShelfbookView::BitmapBeside(const CString& file)
{
    CString drive, folder, name, extension;
    SplitPath(file.c_str(), &drive, &folder, &name, &extension);
    return FindFileNoCase((drive + folder).c_str(), (name + ".BMP").c_str());
}

void CShelfbookView::AddListed(const CString& file, const CString& bitmap)
{
    auto item = std::make_unique<CPartsListItem>();
    CString drive, folder, extension;
    SplitPath(file.c_str(), &drive, &folder, &item->name, &extension);
    item->path = file;
    item->date = ModifiedText(file);
    // This is the name a thumbnail would have, stored whether or not such a file exists; the
    // picture itself comes from the bitmap argument.
    MakePath(item->thumbnailPath, drive.c_str(), folder.c_str(), item->name.c_str(), ".BMP");
    const ThumbnailImage picture = ThumbnailOfFile(bitmap.c_str(), int(m_iconSize.cx), int(m_iconSize.cy));
    CBitmap thumbnail;
    // White is given as the mask colour, matching the ILC_MASK image list. If no bitmap can be
    // made, image stays -1 and the part is listed all the same.
    if (m_images && thumbnail.CreateBitmap(picture.width, picture.height, 1, 32, picture.pixels.data()))
        item->image = m_images->Add(&thumbnail, RGB(255, 255, 255));
    if (m_pList->m_hWnd) {
        // While LVS_SORTASCENDING is on, the control may place the row elsewhere than at the end,
        // so the item data is set on the row it returns.
        const int row = m_pList->InsertItem(m_pList->GetItemCount(), item->name.c_str(), item->image);
        m_pList->SetItemData(row, DWORD_PTR(item.get()));
    }
    // Moving the unique_ptr leaves the record at its address, so the pointer just stored in the
    // row stays valid, also when the vector grows.
    m_items.push_back(std::move(item));
}

BOOL CShelfbookView::FindItemText(CString& text, BOOL exact) const
{
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        const auto* item = reinterpret_cast<const CPartsListItem*>(m_pList->GetItemData(row));
        if (!item) continue;
        // The first match from the top wins. For the text "air" the inexact search finds "Chair"
        // and text becomes "Chair"; when nothing matches, text is left as it was.
        if (exact ? item->name.CompareNoCase(text.c_str()) == 0 : item->name.Find(text.c_str()) >= 0) {
            text = item->name;
            return TRUE;
        }
    }
    return FALSE;
}

// Labels carry no extension, so two files of one folder can share a label. The search therefore
// goes through all rows and counts the matches, 0 meaning that none was found.
int CShelfbookView::SelectItemByName(const CString& name)
{
    int selected = 0;
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        const auto* item = reinterpret_cast<const CPartsListItem*>(m_pList->GetItemData(row));
        if (!item || item->name.CompareNoCase(name.c_str()) != 0) continue;
        m_pList->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_pList->EnsureVisible(row, TRUE);
        ++selected;
    }
    return selected;
}

void CShelfbookView::OnClick(NMHDR* pNotify, LRESULT* pResult)
{
    const auto* record = reinterpret_cast<const NMLISTVIEW*>(pNotify);
    // A click on the empty area comes with iItem -1, for which there is no record to look up.
    const auto* item = record->iItem >= 0 ? reinterpret_cast<const CPartsListItem*>(m_pList->GetItemData(record->iItem))
                                          : nullptr;
    if (item && g_pcShelfbook) g_pcShelfbook->SelParts(item->path);
    *pResult = 0;
}

void CShelfbookView::OnDoubleClick(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    const int row = reinterpret_cast<const NMLISTVIEW*>(pNotify)->iItem;
    const auto* item = row >= 0 ? reinterpret_cast<const CPartsListItem*>(m_pList->GetItemData(row)) : nullptr;
    if (!item || !g_pcShelfbook) return;
    if (PathExists(item->path.c_str())) {
        g_pcShelfbook->PutParts(item->path);
        return;
    }
    // In a folder or trash list a missing file is passed over without a message and its row stays;
    // only the recent list drops it.
    if (!m_bRecent) return;
    AfxMessageBox(kVanished, MB_OK | MB_ICONINFORMATION);
    // The row goes first, while the record it points to still exists. The record is then found by
    // its address, since its place in m_items may differ from the row number.
    m_pList->DeleteItem(row);
    // The row's record goes too; the rows left keep theirs.
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if (it->get() == item) {
            m_items.erase(it);
            break;
        }
}

// The pointers are valid only until the list is emptied or the record erased, so callers copy the
// paths before a call that may list the folder again.
std::vector<const CPartsListItem*> CShelfbookView::SelectedItems() const
{
    std::vector<const CPartsListItem*> items;
    for (int row = m_pList->GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_pList->GetNextItem(row, LVNI_SELECTED))
        if (const auto* item = reinterpret_cast<const CPartsListItem*>(m_pList->GetItemData(row))) items.push_back(item);
    return items;
}

void CShelfbookView::OnBeginDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    std::vector<CString> paths;
    for (const CPartsListItem* item : SelectedItems()) paths.push_back(item->path);
    if (paths.empty()) return;
    std::vector<BYTE> block;
    // A path the system code page cannot hold is never offered in another form.
    if (!WritePartsDragBlock(paths, block)) {
        MessageBeep(MB_OK);
        return;
    }
    COleDataSource source;
    source.CacheData(RegisterClipboardFormat(kPartsDragFormat), std::move(block));
    // The resulting drop effect is not used: whatever the target chooses, this view does not
    // change its rows after the drag.
    source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &GetListCtrl());
}

// The list takes its right button itself and tells it as NM_RCLICK: the menu opens at the cursor.
void CShelfbookView::OnRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CPoint cursor;
    GetCursorPos(&cursor);
    OnContextMenu(this, cursor);
}

void CShelfbookView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    {
        // The inner braces end this scope once the menu is loaded, so the resource set is not held
        // while the popup is open.
        const AfxResourceSetScope resources(kShelfbookResourceSet);
        if (!menu.LoadMenu(IDR_SHELFBOOK_MENU)) return;
    }
    if (CMenu* popup = menu.GetSubMenu(1)) popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CShelfbookView::OnRenamePart()
{
    std::vector<CString> paths;
    for (const CPartsListItem* item : SelectedItems()) paths.push_back(item->path);
    // Renaming lists the folder again, so the paths are taken first.
    for (const CString& path : paths)
        if (g_pcShelfbook) g_pcShelfbook->RenameItem(path);
}

void CShelfbookView::OnRemovePart()
{
    const std::vector<const CPartsListItem*> items = SelectedItems();
    // The path is passed as a copy, so the text survives even if the folder is listed again during
    // the call and the record is freed.
    if (!items.empty() && g_pcShelfbook) g_pcShelfbook->RemoveItem(CString(items.front()->path));
}

void CShelfbookView::OnMovePart()
{
    const std::vector<const CPartsListItem*> items = SelectedItems();
    if (items.empty() || !g_pcShelfbook) return;
    g_pcShelfbook->MoveItem(CString(items.front()->path));
}

void CShelfbookView::OnAddFolder()
{
    if (g_pcShelfbook) g_pcShelfbook->AppendFolder();
}

void CShelfbookView::OnAddPart()
{
    if (g_pcShelfbook) g_pcShelfbook->AppendItem(m_strPath);
}

void CShelfbookView::OnRemoveFolder()
{
    // This command has no update handler to grey it, so the recent and trash lists are refused
    // here.
    if (g_pcShelfbook && !m_bRecent && !m_bTrash) g_pcShelfbook->RemoveFolder(m_strPath, 0);
}

void CShelfbookView::OnIconSize(UINT nID)
{
    const int type = nID == ID_SHELFBOOK_ICON_LARGE ? 3 : nID == ID_SHELFBOOK_ICON_MEDIUM ? 2 : 1;
    // The type is only stored here and told to the host. The pictures change when ResetImages next
    // runs and asks for the size of this type.
    m_nIconType = type;
    if (g_pcShelfbook) g_pcShelfbook->SetIconType(type);
}

void CShelfbookView::OnFindPart()
{
    if (g_pcShelfbook) g_pcShelfbook->FindItem();
}

void CShelfbookView::OnSortType(UINT nID)
{
    // The four sort commands must have consecutive numbers in the order of the sort types:
    // ID_SHELFBOOK_SORT_NAME_UP gives 1 and the number two above it gives 3, ascending date. The
    // choice holds for this view alone.
    m_nSortType = int(nID - ID_SHELFBOOK_SORT_NAME_UP) + 1;
    Sort();
}

void CShelfbookView::OnUpdateSortType(CCmdUI* pCmdUI)
{
    // The reverse of OnSortType: type 3 checks the command two above the first, and type 0 checks
    // none.
    pCmdUI->SetCheck(m_nSortType >= 1 && pCmdUI->m_nID == ID_SHELFBOOK_SORT_NAME_UP + UINT(m_nSortType) - 1 ? 1 : 0);
}

void CShelfbookView::OnUpdatePartCommand(CCmdUI* pCmdUI)
{
    // The trash is not excluded, so its parts can be renamed, moved and removed like those of a
    // folder.
    pCmdUI->Enable(!m_bRecent && m_pList->GetNextItem(-1, LVNI_SELECTED) >= 0);
}

void CShelfbookView::OnUpdateAddPart(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bRecent && !m_bTrash);
}

void CShelfbookView::OnUpdateIconSize(CCmdUI* pCmdUI)
{
    // The mark follows the host's icon type, not this view's m_nIconType. With type 0 no command
    // is checked.
    const int type = g_pcShelfbook ? g_pcShelfbook->GetIconType() : 0;
    const UINT checked = type == 3 ? ID_SHELFBOOK_ICON_LARGE : type == 2 ? ID_SHELFBOOK_ICON_MEDIUM
                                                                         : type == 1 ? ID_SHELFBOOK_ICON_SMALL : 0;
    pCmdUI->SetCheck(pCmdUI->m_nID == checked ? 1 : 0);
}

LRESULT CShelfbookView::OnSetMessageString(WPARAM wParam, LPARAM)
{
    if (g_pcShelfbook) g_pcShelfbook->ShowCommandPrompt(UINT(wParam));
    return 0;
}

LRESULT CShelfbookView::OnPopMessageString(WPARAM, LPARAM)
{
    if (g_pcShelfbook) g_pcShelfbook->EndCommandPrompt();
    return 0;
}
