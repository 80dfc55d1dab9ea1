/*
 * Shows the catalogue as a window of its own, with the folder tree on the left and one list view
 * per folder stacked in the right pane. Each added folder gets a hidden view, which is kept in
 * m_views and handed to the tree. WM_SHOWFOLDERVIEW then names the view to show; its parts are
 * read at that moment if they are not loaded yet. The frame's position and size go back to the
 * CShelfbook object whenever they change.
 */
#include "PartsCatalogFrame.h"

#include "FileAttributes.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "PartsCatalogTree.h"
#include "Shelfbook.h"
#include "ShelfbookView.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CPartsCatalogView, CView)

BOOL CPartsCatalogView::PreCreateWindow(CREATESTRUCT& cs)
{
    // The folder views are children of this pane; clipping keeps its own painting off them.
    cs.style |= WS_CLIPCHILDREN;
    return CView::PreCreateWindow(cs);
}

IMPLEMENT_DYNCREATE(CPartsCatalogFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CPartsCatalogFrame, CFrameWnd)
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_SHOWFOLDERVIEW, OnShowFolderView)
    ON_MESSAGE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
END_MESSAGE_MAP()

namespace {

constexpr const char* kTitle = "パーツブラウザ";
constexpr DWORD kFrameStyle = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr int kStartTreeWide = 160;

}  // namespace

CPartsCatalogFrame::CPartsCatalogFrame(CShelfbook* owner) : m_pOwner(owner) {}

BOOL CPartsCatalogFrame::CreateCatalogWindow(CWnd* owner)
{
    const CatalogRect place = g_pcShelfbook ? g_pcShelfbook->m_rectCatalog : CatalogRect();
    // The stored place is a corner and a size, while CRect wants two corners: the defaults 200,
    // 200, 640, 480 give 200, 200, 840, 680.
    const CRect rect(place.x, place.y, place.x + place.width, place.y + place.height);
    return CreateEx(0, nullptr, kTitle, kFrameStyle, rect, owner, 0, nullptr);
}

BOOL CPartsCatalogFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    const int wide = g_pcShelfbook && g_pcShelfbook->m_nTreeWide > 0 ? g_pcShelfbook->m_nTreeWide : kStartTreeWide;
    CCreateContext context;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CPartsCatalogTree), CSize(wide, 0), &context) ||
        !m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CPartsCatalogView), CSize(0, 0), &context))
        return FALSE;
    m_pTree = dynamic_cast<CPartsCatalogTree*>(m_wndSplitter.GetPane(0, 0));
    m_pRightPane = dynamic_cast<CPartsCatalogView*>(m_wndSplitter.GetPane(0, 1));
    if (!m_pTree || !m_pRightPane) return FALSE;
    // The panes made after the frame's first update get theirs here.
    m_pTree->SendMessage(WM_INITIALUPDATE);
    return TRUE;
}

void CPartsCatalogFrame::PostNcDestroy()
{
    // The owner's pointer is cleared before the base call, which may delete this object.
    if (m_pOwner && m_pOwner->m_pCatalogFrame == this) m_pOwner->m_pCatalogFrame = nullptr;
    CFrameWnd::PostNcDestroy();
}

CShelfbookView* CPartsCatalogFrame::MakeView(const CString& path, bool keepsOrder)
{
    if (!m_pRightPane) return nullptr;
    auto* view = new CShelfbookView;
    CRect client;
    m_pRightPane->GetClientRect(&client);
    CCreateContext context;
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER, client, m_pRightPane,
                      AFX_IDW_PANE_FIRST, &context)) {
        // Without a window nothing else would free the view, so it is deleted here; with one, it
        // is left to its window.
        if (!view->m_hWnd) delete view;
        return nullptr;
    }
    // The recent parts and the trash keep the order they were added in.
    if (keepsOrder) view->GetListCtrl().ModifyStyle(LVS_SORTASCENDING, 0);
    view->SetPath(path);
    m_views.push_back(view);
    return view;
}

BOOL CPartsCatalogFrame::AddFolder(const CString& folder)
{
    const CString path = WithoutTrailingSeparators(folder);
    if (path.IsEmpty()) return FALSE;
    if (CShelfbookView* view = MakeView(path, false); view && m_pTree) m_pTree->AddFolder(path, view);
    return TRUE;
}

BOOL CPartsCatalogFrame::AddRecentFolder()
{
    // The recent parts come from many folders, so this view has no path and is known by its flag
    // and m_pRecentView.
    if (CShelfbookView* view = MakeView(CString(), true)) {
        view->m_bRecent = TRUE;
        m_pRecentView = view;
        if (m_pTree) m_pTree->AddRecentFolder(view);
    }
    return TRUE;
}

BOOL CPartsCatalogFrame::AddTrashFolder(const CString& folder)
{
    if (CShelfbookView* view = MakeView(WithoutTrailingSeparators(folder), true)) {
        view->m_bTrash = TRUE;
        if (m_pTree) m_pTree->AddTrashFolder(view);
    }
    return TRUE;
}

CShelfbookView* CPartsCatalogFrame::FindView(const CString& folder) const
{
    for (CShelfbookView* view : m_views)
        if (!view->m_bRecent && NamesSameFolder(view->GetPath(), folder)) return view;
    return nullptr;
}

LRESULT CPartsCatalogFrame::OnShowFolderView(WPARAM wParam, LPARAM)
{
    auto* view = reinterpret_cast<CShelfbookView*>(wParam);
    // The pointer arrives as a plain message parameter, so it is only compared with the known
    // views before it is used. A view that has been removed is thus ignored.
    if (!view || std::find(m_views.begin(), m_views.end(), view) == m_views.end()) return 1;
    if (!view->m_bLoaded && !view->m_bRecent) view->LoadItems();
    if (m_pShownView && m_pShownView != view && m_pShownView->m_hWnd) m_pShownView->ShowWindow(SW_HIDE);
    view->ShowWindow(SW_SHOW);
    m_pShownView = view;
    return 1;
}

void CPartsCatalogFrame::SelectItem(const CString& file)
{
    CString drive, folder, name, extension;
    SplitPath(file.c_str(), &drive, &folder, &name, &extension);
    // The folder is chosen first, because the part is then looked for in whichever view is shown.
    if (m_pTree) m_pTree->SelectFolder(drive + folder);
    if (m_pShownView) m_pShownView->SelectItemByName(name);
}

void CPartsCatalogFrame::RemoveMissingFolders()
{
    for (auto it = m_views.begin(); it != m_views.end();) {
        CShelfbookView* view = *it;
        // The recent view has no folder on disk that could be missing, so it stays in any case.
        if (view == m_pRecentView || GetFileAttributes(view->GetPath().c_str()) != INVALID_FILE_ATTRIBUTES) {
            ++it;
            continue;
        }
        // The tree entry goes first, while the view can still give its path. The view also leaves
        // m_pShownView and m_views before its window is destroyed, so neither keeps a dead
        // pointer. The iterator comes from erase, which is why only the branch above advances it.
        if (m_pTree) m_pTree->RemoveFolder(view->GetPath());
        if (m_pShownView == view) m_pShownView = nullptr;
        it = m_views.erase(it);
        view->DestroyWindow();
    }
}

void CPartsCatalogFrame::ResetImages()
{
    if (m_views.empty()) return;
    const int type = g_pcShelfbook ? g_pcShelfbook->GetIconType() : 0;
    for (CShelfbookView* view : m_views) {
        view->m_nIconType = type;
        // Marks the view as out of date; a hidden folder reads its parts again when it is next
        // shown, and only the visible one reloads at once.
        view->m_bLoaded = FALSE;
        view->ResetImages();
    }
    if (m_pShownView && !m_pShownView->m_bRecent) m_pShownView->Reload();
}

void CPartsCatalogFrame::SetSortType(int type)
{
    for (CShelfbookView* view : m_views) {
        view->m_nSortType = type;
        view->Sort();
    }
}

void CPartsCatalogFrame::FitViews()
{
    // Size messages can arrive before OnCreateClient has set the right pane.
    if (!m_pRightPane || !m_pRightPane->m_hWnd) return;
    CRect client;
    m_pRightPane->GetClientRect(&client);
    // Hidden views are resized too, so each one fits as soon as it is shown.
    for (CShelfbookView* view : m_views) view->MoveWindow(client, TRUE);
}

void CPartsCatalogFrame::StoreRect()
{
    if (!g_pcShelfbook || !m_hWnd) return;
    CRect rect;
    GetWindowRect(&rect);
    g_pcShelfbook->SetCatalogRect(rect);
}

void CPartsCatalogFrame::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
    FitViews();
    StoreRect();
}

void CPartsCatalogFrame::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CFrameWnd::OnWindowPosChanged(lpwndpos);
    // Catches plain moves, which bring no size message.
    StoreRect();
}

LRESULT CPartsCatalogFrame::OnNcLButtonDblClk(WPARAM, LPARAM)
{
    // A double click on the title bar or border switches to the docking bar. The mode is cleared
    // before ShowShelfbook, which picks the window to show by it. The base class is not called, so
    // the usual maximizing does not happen.
    ShowWindow(SW_HIDE);
    if (g_pcShelfbook) {
        g_pcShelfbook->SetCatalogMode(FALSE);
        g_pcShelfbook->ShowShelfbook(TRUE);
    }
    return 0;
}

void CPartsCatalogFrame::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits itself, so they are masked off: 0xF063 still counts as
    // SC_CLOSE, 0xF060. Closing only hides the frame, which keeps its tree and loaded views for
    // the next showing.
    if ((nID & 0xFFF0) == SC_CLOSE) {
        ShowWindow(SW_HIDE);
        return;
    }
    CFrameWnd::OnSysCommand(nID, lParam);
}
