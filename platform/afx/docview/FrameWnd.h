// Frames: a frame window holds views (or an MDI client) and the menu bar, routes commands to its
// active view first, translates accelerators, and closes documents with it. CMDIFrameWnd is the
// main window of a multi-document program, on a Qt main window whose client is an MDI area;
// CMDIChildWnd is one document window inside it.
#pragma once

#include "AfxString.h"
#include "Menu.h"
#include "Wnd.h"

class CDocTemplate;
class CDocument;
class CMDIChildWnd;
class CView;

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
    // Fits the first pane to the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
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

    CView* m_pViewActive = nullptr;
    CString m_strTitle;
    BOOL m_bTitleDue = FALSE;

    DECLARE_MESSAGE_MAP()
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
    // Shows the menu of the active document window's template, or the frame's own.
    void OnUpdateFrameMenu(HMENU hMenuAlt);

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void RecalcLayout(BOOL bNotify = TRUE) override {}
    // Called when Qt moves the activation between document windows.
    void OnChildActivated(CMDIChildWnd* pActivated);

    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTile();

    HWND m_pActiveChild = nullptr;   // the child that heard of its activation last
    HMENU m_hMenuShown = nullptr;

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

    friend class CMDIFrameWnd;
    DECLARE_MESSAGE_MAP()
};
