// Frames: a frame window holds views (or an MDI client) and the menu bar, routes commands to its
// active view first, translates accelerators, and closes documents with it. CMDIFrameWnd is the
// main window of a multi-document program, on a Qt main window whose client is an MDI area;
// CMDIChildWnd is one document window inside it.
#pragma once

#include "AfxString.h"
#include "ControlBar.h"
#include "Menu.h"
#include "Wnd.h"

#include <memory>

class CDocTemplate;
class CDocument;
class CMDIChildWnd;
class CStatusBar;
class CView;
struct AfxDockSite;

// What a frame needs to make its views.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// Frame styles: the title shows the active document's name.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD FWS_PREFIXTITLE = 0x00004000;

// The id of a frame's first view pane; further panes count on by row × 16 + column.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame from resource nIDResource: the title from its string (up to the first
    // "\n"), its menu and its accelerator table.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    // The view gets OnActivateView (the previous one first) and the focus.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view has the user's attention: the active document window of an MDI frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // Shows the frame (nCmdShow -1: as it is) and brings it forward.
    virtual void ActivateFrame(int nCmdShow = -1);
    // Gives the document's views their first update and shows the frame when bMakeVisible.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Lays the bars out and fits the first pane to the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    // Docking of control bars (ControlBar.h). EnableDocking makes the dock bars of the sides
    // (CBRS_ALIGN_*) bars may dock on.
    void EnableDocking(DWORD dwDockStyle);
    // The dock bar with the id, null when docking on that side is not enabled.
    CDockBar* GetDockBar(UINT nDockBarID) const;
    // Docks the bar on the dock bar (0: the one of the bar's alignment) at the rectangle (screen
    // coordinates; null: a new last row). Nothing for a side docking is not enabled on.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, const RECT* lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, const RECT* lpRect = nullptr);
    // Floats the bar with its top-left corner at the point (screen coordinates); CBRS_ALIGN_LEFT or
    // CBRS_ALIGN_RIGHT in dwStyle lays it out vertically.
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The bar of this frame with the id, null when there is none.
    CControlBar* GetControlBar(UINT nID) const;
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // The title is brought up to date when the program next goes idle.
    void DelayUpdateFrameTitle() { m_bTitleDue = TRUE; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const char* title) { m_strTitle = CString(title); }

    // The view, then this frame, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Key presses go through the accelerator table.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    // The resource id the frame was loaded from.
    UINT m_nIDHelp = 0;
    // The frame's number among its document's windows, shown after the title; 0 when it is the only one.
    int m_nWindow = -1;

protected:
    HWND CreatePlatformWindow(const CREATESTRUCT& cs) override;
    // Makes the view the context names as the first pane.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    void UpdateFrameTitleForDocument(const char* documentName);
    // Shows the menu as the frame's menu bar.
    void ShowMenu(HMENU menu);
    void PostNcDestroy() override { delete this; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnDropFiles(const CString* files, int count);
    LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);
    // The command's prompt, or the text lParam points at, in the status bar's message pane (the MDI
    // frame's for a document window); the idle text again when the command goes.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopMessageString(WPARAM, LPARAM);
    // Show or hide the toolbar and the status bar, checked while they show.
    void OnViewToolBar();
    void OnViewStatusBar();
    void OnUpdateViewToolBar(CCmdUI* pCmdUI);
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);
    // Shows the bar when it is hidden and hides it when it shows (through the frame it docks in); its toggle's
    // item is enabled while the bar exists and checked while it shows. The toolbar and status bar are found by
    // their ids, a document window's in its MDI frame.
    void ToggleBar(CControlBar* pBar);
    static void UpdateBarToggle(CCmdUI* pCmdUI, const CControlBar* pBar);

    // The dock bar a frame makes for a side in EnableDocking.
    virtual CDockBar* CreateDockBar(UINT nDockBarID);

    CView* m_pViewActive = nullptr;
    CString m_strTitle;
    BOOL m_bTitleDue = FALSE;
    std::unique_ptr<AfxDockSite> m_pDockSite;

    friend AfxDockSite& AfxDockSiteOf(CFrameWnd& frame);

    DECLARE_MESSAGE_MAP()

private:
    // The active view takes the focus after the events now waiting, unless it has it then.
    void FocusActiveViewOnceSettled();
    // The bar of the id in this frame, else, for a document window, in its MDI frame.
    CControlBar* MainBar(UINT nID);
    CStatusBar* MessageBar();
};

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    // The active document window, or null.
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CWnd* pWndActivate);
    CFrameWnd* GetActiveFrame() override;
    // The MDI client: the area the document windows live in.
    HWND m_hWndMDIClient = nullptr;

    // The active document window first, then the frame's own route.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The bars only: the MDI client fills the rest by itself.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // Shows the menu of the active document window's template, or the frame's own.
    void OnUpdateFrameMenu(HMENU hMenuAlt);

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // Called when Qt moves the activation between document windows.
    void OnChildActivated(CMDIChildWnd* pActivated);
    // Called by a document window as it is destroyed: its handle is no longer the active child's.
    void OnChildDestroyed(HWND hWndChild);

    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTile();

    HWND m_pActiveChild = nullptr;   // the child that heard of its activation last
    HMENU m_hMenuShown = nullptr;

    friend class CMDIChildWnd;

    DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The accelerators of the main frame act; the child translates none of its own.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The shared menu of the document's template.
    HMENU m_hMenuShared = nullptr;

protected:
    HWND CreatePlatformWindow(const CREATESTRUCT& cs) override;
    // WM_MDIACTIVATE: wParam the window losing activation, lParam the one gaining it.
    LRESULT OnMDIActivateMessage(WPARAM wParam, LPARAM lParam);
    virtual void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);

    friend class CMDIFrameWnd;
    DECLARE_MESSAGE_MAP()
};
