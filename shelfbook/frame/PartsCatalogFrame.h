// CPartsCatalogFrame: the catalogue as a window of its own ("パーツブラウザ", owned by the main frame), the folder
// tree on the left and the parts list of the selected folder on the right. It makes one hidden list a folder
// inside the right pane (CPartsCatalogView) and shows the one whose node is selected; its place is kept in the
// catalogue's frame rectangle. Its close button only hides it; a double click on its caption hides it and docks
// the catalogue's bar again.
#pragma once

#include "FrameWnd.h"
#include "SplitterWnd.h"
#include "View.h"

#include <vector>

class CPartsCatalogTree;
class CShelfbook;
class CShelfbookView;

// The right pane: a plain view that holds the folder lists as its children.
class CPartsCatalogView : public CView {
    DECLARE_DYNCREATE(CPartsCatalogView)
public:
    void OnDraw(CDC*) override {}

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};

class CPartsCatalogFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CPartsCatalogFrame)
public:
    // The catalogue object that holds the frame; the frame clears its pointer there when its window goes.
    explicit CPartsCatalogFrame(CShelfbook* owner = nullptr);

    // Makes the hidden window at the catalogue's rectangle, owned by the frame.
    BOOL CreateCatalogWindow(CWnd* owner);
    // A list for the folder and its node; FALSE only for an empty path.
    BOOL AddFolder(const CString& folder);
    BOOL AddRecentFolder();
    BOOL AddTrashFolder(const CString& folder);
    // The first list whose folder is the path (case ignored, the whole text compared); null when none.
    CShelfbookView* FindView(const CString& folder) const;
    // Shows the part's folder and selects the part there.
    void SelectItem(const CString& file);
    // The lists of folders gone from the disk, and their nodes, go; the recent parts stay.
    void RemoveMissingFolders();
    // Every list takes the catalogue's icon size; the shown one lists its folder again.
    void ResetImages();
    // Every list takes the sort order.
    void SetSortType(int type);

    CPartsCatalogTree* GetTree() const { return m_pTree; }
    CShelfbookView* GetShownView() const { return m_pShownView; }
    CShelfbookView* GetRecentView() const { return m_pRecentView; }
    const std::vector<CShelfbookView*>& GetViews() const { return m_views; }

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void PostNcDestroy() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    LRESULT OnShowFolderView(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam);
    virtual void OnSysCommand(UINT nID, LPARAM lParam);

    // A hidden list in the right pane; null when it cannot be made.
    CShelfbookView* MakeView(const CString& path, bool keepsOrder);
    void FitViews();
    void StoreRect();

    CShelfbook* m_pOwner;
    CSplitterWnd m_wndSplitter;
    CPartsCatalogTree* m_pTree = nullptr;
    CPartsCatalogView* m_pRightPane = nullptr;
    std::vector<CShelfbookView*> m_views;
    CShelfbookView* m_pShownView = nullptr;
    CShelfbookView* m_pRecentView = nullptr;

    DECLARE_MESSAGE_MAP()
};
