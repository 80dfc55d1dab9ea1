// CShelfbook: the two presentations, the docking bar with one tab a folder and the catalogue frame with one
// node a folder; each folder operation reaches both.
#include "FolderEntries.h"
#include "FrameWnd.h"
#include "Helper.h"
#include "MessageService.h"
#include "PartsCatalogFrame.h"
#include "PartsCatalogTree.h"
#include "Resources.h"
#include "Shelfbook.h"
#include "ShelfbookResource.h"
#include "ShelfbookView.h"

namespace {

constexpr const char* kCaption = "パーツブラウザ";

bool HasWindow(const CWnd& window) { return window.m_hWnd != nullptr; }

// Also accepts a null pointer, so that callers can pass m_pCatalogFrame unchecked.
bool HasWindow(const CWnd* window) { return window && window->m_hWnd != nullptr; }

}  // namespace

// Succeeds if at least one of the two presentations was made. With no root path set, the windows
// are made but no folders are added.
int CShelfbook::Create(CFrameWnd* frame, UINT barID, UINT dockBarID)
{
    m_pFrame = frame;
    const BOOL made = m_wndBar.Create(frame, m_sizeHorz, m_sizeVert, m_sizeFloat, barID,
                                      WS_CHILD | WS_VISIBLE | CBRS_TOP);
    if (made) {
        m_wndBar.SetBarStyle(m_wndBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
        m_wndBar.EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(&m_wndBar, dockBarID);
        m_wndBar.SetWindowText(kCaption);
    }
    ReadSettingProfile();
    const BOOL framed = m_pCatalogFrame && !HasWindow(m_pCatalogFrame) && m_pCatalogFrame->CreateCatalogWindow(frame);
    if (m_strRootPath.IsEmpty()) return made || framed;
    // The recent parts come before any folder, and SelectItem falls back to tab 0. The trash is
    // added last.
    AddRecentFolder();
    for (const FolderEntry& entry : ListFolder(m_strRootPath.c_str()))
        if (entry.folder) AddFolder(m_strRootPath + entry.name);
    AddGomibakoFolder();
    return made || framed;
}

// The presentation not in use is hidden whatever show says, so the two are not on screen together.
// A main window that is not a CFrameWnd has no bar to show.
void CShelfbook::ShowShelfbook(int show)
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_pFrame);
    if (m_bCatalogMode) {
        if (HasWindow(m_pCatalogFrame)) m_pCatalogFrame->ShowWindow(show ? SW_SHOW : SW_HIDE);
        if (frame && HasWindow(m_wndBar)) frame->ShowControlBar(&m_wndBar, FALSE, TRUE);
        return;
    }
    if (HasWindow(m_pCatalogFrame)) m_pCatalogFrame->ShowWindow(SW_HIDE);
    if (!frame || !HasWindow(m_wndBar)) return;
    // Shown while it still floats, then docked: the layout that showing runs must not take it for dragged off.
    m_bRedocking = TRUE;
    frame->ShowControlBar(&m_wndBar, show, TRUE);
    frame->DockControlBar(&m_wndBar, m_nDockBarID);
    m_bRedocking = FALSE;
}

int CShelfbook::IsShowShelfbook() const
{
    if (m_bCatalogMode) return HasWindow(m_pCatalogFrame) && (m_pCatalogFrame->GetStyle() & WS_VISIBLE) ? 1 : 0;
    return HasWindow(m_wndBar) && (m_wndBar.GetStyle() & WS_VISIBLE) ? 1 : 0;
}

// Answers 0 while ShowShelfbook is docking the bar again, although the bar may still float at that
// moment, and also while the bar is hidden.
int CShelfbook::IsFloating() const
{
    if (m_bRedocking || !HasWindow(m_wndBar) || !(m_wndBar.GetStyle() & WS_VISIBLE)) return 0;
    return m_wndBar.IsFloating() ? 1 : 0;
}

void CShelfbook::StoreDockBarID()
{
    const UINT id = HasWindow(m_wndBar) ? m_wndBar.GetDockBarID() : 0;
    // Only the four docking sides are remembered. A floating bar's id lies past
    // AFX_IDW_DOCKBAR_BOTTOM, so floating keeps the last side, and ShowShelfbook docks the bar
    // there again.
    if (id >= AFX_IDW_DOCKBAR_TOP && id <= AFX_IDW_DOCKBAR_BOTTOM) m_nDockBarID = id;
}

void CShelfbook::GetBarSize(CSize& horz, CSize& vert, CSize& floating) const
{
    horz = m_wndBar.m_szHorz;
    vert = m_wndBar.m_szVert;
    floating = m_wndBar.m_szFloat;
}

// Gives the folder a view in each presentation that has a window. It does not look for an existing
// tab itself; AppendFolder asks IsExistFolder first.
int CShelfbook::AddFolder(const CString& folder)
{
    if (folder.IsEmpty()) return 0;
    const CString path = WithoutTrailingSeparators(folder);
    CString name, extension;
    SplitPath(path.c_str(), nullptr, nullptr, &name, &extension);
    // The trash is refused because AddGomibakoFolder adds it with its own flag; otherwise Create's
    // loop over the root would show it twice. The extension is joined on again since a folder name
    // may contain a dot.
    if (CString(name + extension).CompareNoCase(kTrashFolderName) == 0) return 0;
    if (HasWindow(m_wndBar)) {
        const int index = m_wndBar.AddView(path.c_str(), RUNTIME_CLASS(CShelfbookView), nullptr, 0,
                                           GetSysColor(COLOR_BTNFACE));
        if (auto* view = dynamic_cast<CShelfbookView*>(m_wndBar.GetView(index))) view->SetPath(path);
    }
    if (HasWindow(m_pCatalogFrame)) m_pCatalogFrame->AddFolder(path);
    return 1;
}

int CShelfbook::AddRecentFolder()
{
    if (HasWindow(m_wndBar)) {
        const int index = m_wndBar.AddView(kRecentFolderName, RUNTIME_CLASS(CShelfbookView), nullptr, 0,
                                           GetSysColor(COLOR_BTNFACE));
        // The flag marks a view with no folder behind it; RemoveFolder and SetIconType treat such
        // a view apart.
        if (auto* view = dynamic_cast<CShelfbookView*>(m_wndBar.GetView(index))) view->m_bRecent = TRUE;
    }
    if (HasWindow(m_pCatalogFrame)) m_pCatalogFrame->AddRecentFolder();
    return 1;
}

int CShelfbook::AddGomibakoFolder()
{
    const CString trash = WithoutTrailingSeparators(m_strRootPath) + "/" + kTrashFolderName;
    if (!IsFolderPath(trash.c_str()) && !CreateFolder(trash.c_str())) return 0;
    // Set only once the folder exists. If it cannot be made, the path keeps its earlier value, and
    // while that is empty, removals delete for good.
    m_strGomibakoPath = trash;
    if (HasWindow(m_wndBar)) {
        const int index = m_wndBar.AddView(trash.c_str(), RUNTIME_CLASS(CShelfbookView), nullptr, 0,
                                           GetSysColor(COLOR_BTNFACE));
        if (auto* view = dynamic_cast<CShelfbookView*>(m_wndBar.GetView(index))) {
            view->SetPath(trash);
            view->m_bTrash = TRUE;
        }
    }
    if (HasWindow(m_pCatalogFrame)) m_pCatalogFrame->AddTrashFolder(trash);
    return 1;
}

// Reloads the folder from disk wherever it is shown, which the part operations call after changing
// files. The result is 1 even if no view shows the folder; only an empty path gives 0.
int CShelfbook::UpdateFolder(const CString& folder)
{
    if (folder.IsEmpty()) return 0;
    if (auto* view = dynamic_cast<CShelfbookView*>(m_wndBar.GetView(m_wndBar.FindViewIndex(folder)))) {
        view->ResetImages();
        view->LoadItems();
    }
    if (HasWindow(m_pCatalogFrame))
        if (CShelfbookView* view = m_pCatalogFrame->FindView(WithoutTrailingSeparators(folder))) {
            view->ResetImages();
            view->LoadItems();
        }
    return 1;
}

// Tells whether a tab shows the folder, not whether it exists on disk.
int CShelfbook::IsExistFolder(const CString& folder) const
{
    return !folder.IsEmpty() && m_wndBar.FindViewIndex(folder) >= 0 ? 1 : 0;
}

// Rebuilds the recent view of both presentations from m_listRecent, in the list's order. Each view
// is cleared first, since AddRecentItem adds to what is there.
int CShelfbook::CreateRecentList()
{
    if (HasWindow(m_wndBar) && m_wndBar.m_pRecentView) {
        m_wndBar.m_pRecentView->Clear();
        for (const CString& path : m_listRecent) m_wndBar.m_pRecentView->AddRecentItem(path);
    }
    if (HasWindow(m_pCatalogFrame))
        if (CShelfbookView* recent = m_pCatalogFrame->GetRecentView()) {
            recent->Clear();
            for (const CString& path : m_listRecent) recent->AddRecentItem(path);
        }
    return 1;
}

void CShelfbook::SelectItem(const CString& file)
{
    if (!PathExists(file.c_str())) return;
    if (HasWindow(m_pCatalogFrame)) m_pCatalogFrame->SelectItem(file);
    CString drive, folder, name, extension;
    SplitPath(file.c_str(), &drive, &folder, &name, &extension);
    const int index = m_wndBar.FindViewIndex(drive + folder);
    if (index < 0) {
        m_wndBar.SetActiveView(0);
        return;
    }
    m_wndBar.SetActiveView(index);
    if (auto* view = dynamic_cast<CShelfbookView*>(m_wndBar.GetView(index))) view->SelectItemByName(name);
}

void CShelfbook::SelectLastItem()
{
    // The list runs from newest to oldest, so this takes the most recent part that still exists.
    for (const CString& path : m_listRecent)
        if (PathExists(path.c_str())) {
            SelectItem(path);
            return;
        }
}

void CShelfbook::SetIconType(int type)
{
    if (type == m_nIconType) return;
    m_nIconType = type;
    for (int index = 0; index < m_wndBar.GetTabCount(); ++index)
        if (auto* view = dynamic_cast<CShelfbookView*>(m_wndBar.GetView(index))) {
            // Tabs are only marked here and read again when needed, for instance by FindItem; just
            // the active tab is reloaded at once, which spares reading every folder.
            view->m_bLoaded = FALSE;
            view->m_nIconType = type;
            view->ResetImages();
        }
    // The recent view is left out because it is filled from m_listRecent, by CreateRecentList at
    // the end.
    if (auto* active = dynamic_cast<CShelfbookView*>(m_wndBar.GetActiveView()); active && !active->m_bRecent)
        active->Reload();
    if (HasWindow(m_pCatalogFrame)) m_pCatalogFrame->ResetImages();
    CreateRecentList();
}

// A new order needs no file access: the items already in the views are sorted in place.
void CShelfbook::SetSortType(int type)
{
    if (type == m_nSortType) return;
    m_nSortType = type;
    for (int index = 0; index < m_wndBar.GetTabCount(); ++index)
        if (auto* view = dynamic_cast<CShelfbookView*>(m_wndBar.GetView(index))) {
            view->m_nSortType = type;
            view->Sort();
        }
    if (HasWindow(m_pCatalogFrame)) m_pCatalogFrame->SetSortType(type);
}

// Returns 0 only when the user declines. With silent set there is no question, which RenameFolder
// uses to drop the tab of a folder that has moved.
int CShelfbook::RemoveFolder(const CString& folder, int silent)
{
    const bool toTrash = !m_strGomibakoPath.IsEmpty() && IsFolderPath(m_strGomibakoPath.c_str());
    if (!silent) {
        CString name, extension;
        SplitPath(WithoutTrailingSeparators(folder).c_str(), nullptr, nullptr, &name, &extension);
        CString question = "フォルダ  『 " + name + extension + " 』  を削除します。\n\n";
        question += toTrash ? " フォルダに部品がある場合、部品は 『ごみ箱』 に保管されます。\n\nよろしいですか？"
                            : "本当に削除してもよろしいですか？";
        if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return 0;
    }
    ExecuteRemoveFolder(folder, toTrash);
    if (toTrash) UpdateFolder(m_strGomibakoPath);
    for (int index = 0; index < m_wndBar.GetTabCount();) {
        auto* view = dynamic_cast<CShelfbookView*>(m_wndBar.GetView(index));
        // Checks every tab, not just the folder's own, so tabs of subfolders that went with it are
        // dropped too. The recent view has no folder to miss.
        if (view && !view->m_bRecent && !PathExists(view->GetPath().c_str()) && m_wndBar.RemoveView(index)) {
            view->DestroyWindow();
            // The next tab has slid into this index, so it is not advanced: with tabs 0, 1, 2,
            // removing 1 turns 2 into 1, which is checked next. A tab that cannot be removed is
            // stepped over, so the loop ends.
            continue;
        }
        ++index;
    }
    if (HasWindow(m_pCatalogFrame)) m_pCatalogFrame->RemoveMissingFolders();
    return 1;
}

void CShelfbook::ShowCommandPrompt(UINT id) const
{
    if (!m_pFrame || !m_pFrame->m_hWnd) return;
    CString prompt;
    {
        // The resource set is switched just for loading the string; the block ends the scope
        // before the message is sent.
        const AfxResourceSetScope resources(kShelfbookResourceSet);
        prompt = AfxLoadStringLine(id, 0);
    }
    // SendMessage returns only after the frame has handled the message, so a pointer to the local
    // string is enough.
    m_pFrame->SendMessage(WM_SETMESSAGESTRING, id, LPARAM(prompt.c_str()));
}

void CShelfbook::EndCommandPrompt() const
{
    if (m_pFrame && m_pFrame->m_hWnd) m_pFrame->SendMessage(WM_POPMESSAGESTRING, 0, 0);
}
