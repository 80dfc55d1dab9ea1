// CMainFrame: the main window of the program, an MDI frame of the toolbar library. It places
// itself where the settings say; carries the menu bar, the status bar, the 3D and 2D toolbar sets,
// the tab toolbar, the viewpoint controller (the navigation pad, toggled by 39103), the keyboard
// manager and the image lists that panes and bars share; keeps the bars' state in the configuration
// file; relays the command messages of the panels and the keyboard to the current command; shows
// the bars' context menus; and polls the documents' autosave on its timer. While a query panel waits
// for a pick, the mouse messages behind the frame's cursor requests go to that panel, so that a
// click in the view answers it. It stores its placement for the next start when it closes.
#pragma once

#include "BCGFrame.h"
#include "BCGMenuBar.h"
#include "shell/DlgMainFramePanel.h"
#include "shell/DlgStatusBar.h"
#include "ImageHash.h"
#include "ImageList.h"
#include "KeyboardManager.h"
#include "shell/TabToolBarSet.h"

class CShelfbook;
class CToolbarManager2D;
class CToolbarManager3D;
class CToolbarManagerEx;

class CMainFrame : public CBCGMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL DestroyWindow() override;
    // Without shortcut keys while a pane edits a label (m_bAccelerators 0).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // After the layout: the catalogue keeps the dock its bar sits in, and a bar dragged off its dock turns
    // into the catalogue frame.
    void RecalcLayout(BOOL bNotify = TRUE) override;

    // Where a window stored at rect with the maximised flag goes on a screen of the work area: at
    // the rectangle, moved to the work area's corner when its corner lies outside, a width or
    // height of 0 or less or larger than the work area's taken from the work area.
    static RECT PlaceInWorkArea(const RECT& stored, const RECT& workArea);
    // Whether the window opens maximised: as it was closed, and on a first start, when no rectangle is
    // stored, maximised on the work area.
    static bool OpensMaximized(const RECT& stored, int storedMaximized);

    // 0: the 3D toolbars and status bar, and the viewpoint controller when it is to be shown; 1: the
    // 2D ones, without the tab toolbar and the controller. The tab toolbar is not shown again by going
    // back to 3D.
    void SetToolbarMode(int mode);
    // Docks the bar on the dock bar (null: the one of the bar's alignment), through the library's
    // own docking when the dock bar is the library's.
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, const RECT* lpRect);
    using CFrameWnd::DockControlBar;
    // The bars' saved state, then the bars of missing plug-ins go.
    void LoadBarState();

    CToolbarManager3D* GetToolbarManager3D() const { return m_pToolbarManager3D; }
    CToolbarManager2D* GetToolbarManager2D() const { return m_pToolbarManager2D; }
    CImageList& GetPaneImages() { return m_imagesPanes; }
    CImageList& GetCommandImages() { return m_imagesCommands; }
    CImageList& GetLargeImages() { return m_imagesLarge; }
    CImageList& GetSmallImages() { return m_imagesSmall; }
    // The toolbar under the mouse when its context menu was asked for.
    UINT GetToolbarMenuBarId() const { return m_nToolbarMenuBar; }

    CDlgStatusBar m_wndStatusBar;
    CBCGMenuBar m_wndMenuBar;
    CTabToolBarSet m_wndTabToolBar;
    CBCGKeyboardManager m_KeyboardManager;
    CDlgMainFramePanel m_wndViewpointPanel;
    // Whether the viewpoint controller is to be shown in 3D mode.
    int m_bViewpointPanelVisible = 0;
    // 1 when the frame's shortcut keys act; 0 while a pane edits a label.
    int m_bAccelerators = 1;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Creation step 5: the parts catalogue's root, sizes, extensions, pane and recent parts.
    void CreateCatalogue(CShelfbook& catalogue);
    void OnClose();
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    // Timer 1 ticks every ten seconds from the frame's creation: the autosave poll of the documents.
    void OnTimer(UINT_PTR nIDEvent);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnToggleViewpointPanel();
    void OnUpdateToggleViewpointPanel(CCmdUI* pCmdUI);
    // The panels' and the keyboard's messages to the current command.
    LRESULT OnParamInput(WPARAM wParam, LPARAM lParam);
    LRESULT OnFinishList(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnterKey(WPARAM wParam, LPARAM lParam);
    LRESULT OnCancelCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommandName(WPARAM wParam, LPARAM lParam);
    // Fly-by help of the bars' buttons: wParam the command the mouse is over.
    LRESULT OnFlyBy(WPARAM wParam, LPARAM lParam);
    LRESULT OnFlyByEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnPromptId(WPARAM wParam, LPARAM lParam);
    LRESULT OnIgesOpen(WPARAM wParam, LPARAM lParam);
    LRESULT OnConsoleExecute(WPARAM wParam, LPARAM lParam);
    LRESULT OnToolbarMenu(WPARAM wParam, LPARAM lParam);
    // The catalogue asks for a part file to add to its folder: the open dialog "部品の追加".
    LRESULT OnShelfbookAppendItem(WPARAM wParam, LPARAM lParam);
    // A double click on a catalogue part: the active 3D document starts placing it.
    LRESULT OnShelfbookPutParts(WPARAM wParam, LPARAM lParam);
    // The part chosen in the catalogue goes to the replacement command while it waits for one.
    LRESULT OnShelfbookSelParts(WPARAM wParam, LPARAM lParam);
    LRESULT OnCustomizeHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnResetToolbar(WPARAM wParam, LPARAM lParam);
    void OnCustomize();
    void OnUpdateCustomize(CCmdUI* pCmdUI);
    void OnToolbarDisplay(UINT nID);
    void OnUpdateToolbarDisplay(CCmdUI* pCmdUI);
    void OnToggleBar(UINT nID);
    void OnUpdateToggleBar(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // The toolbar the toolbar menu acts on: the remembered one when the active set has it and it
    // is not the menu bar.
    CBCGToolBar* ToolbarOfMenu() const;
    void LoadCommandImages();
    CToolbarManagerEx* ActiveManager() const;

    CToolbarManager3D* m_pToolbarManager3D = nullptr;
    CToolbarManager2D* m_pToolbarManager2D = nullptr;
    CBCGToolBarImages m_userImages;
    CImageList m_imagesPanes;
    CImageList m_imagesCommands;
    CImageList m_imagesLarge;
    CImageList m_imagesSmall;
    UINT m_nToolbarMenuBar = 0;
};

// The main frame while it exists.
extern CMainFrame* g_pMainFrame;
