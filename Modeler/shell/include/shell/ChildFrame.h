// CChildFrame: the window of a 3D document inside the main frame. Its client is a dynamic splitter
// of up to two rows and two columns of 3D views; beside it docks the workspace bar with the model,
// history, colour and viewpoint panes of the document, placed as the profile section "WorkSpace"
// says. While it is active the program is in 3D mode; its title numbers the document's windows when
// it has more than one 3D view.
#pragma once

#include "FrameWnd.h"
#include "widgets/tabbars/SizingTabCtrlBar.h"
#include "SplitterWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The only document window opens maximised in the MDI area.
    void ActivateFrame(int nCmdShow = -1) override;
    // Key messages go no further while the main frame's shortcut keys are off.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Floats the workspace at its stored place when that is pending; the first 3D view calls it
    // once it is ready.
    void ApplyWorkspaceFloat();
    // The workspace's size from the stored one: a width or height of 0 or less, or, docked, one
    // that does not leave 4 pixels of the client area, is the default 200 × 100.
    static CSize WorkspaceSize(int floating, int sizeX, int sizeY, CSize client);

    CSplitterWnd m_wndSplitter;
    CSizingTabCtrlBar m_wndWorkspace;
    // The view shown in print preview, and whether the frame is in it.
    CView* m_pPreviewView = nullptr;
    int m_bPreview = 0;
    // The floating workspace was hidden when the frame lost activation.
    int m_bWorkspaceHidden = 0;
    // The workspace is to float at this point once the first view is ready.
    int m_bFloatPending = 0;
    CPoint m_ptFloat;
    // The largest tracking size is four times the virtual screen when set.
    int m_bLargeTrack = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Embedded, the one view of the framework; otherwise the splitter with its first view.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnSetFocus(CWnd* pOldWnd);
    // Activated, the window brings back a workspace its deactivation hid and makes its first free
    // view the active pane; deactivated, it hides a floating workspace.
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) override;
    // The frame shows no context menu of its own.
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

    DECLARE_MESSAGE_MAP()

private:
    // The 3D mode, the display precision and the 3D shortcut keys.
    void EnterModelMode();
};
