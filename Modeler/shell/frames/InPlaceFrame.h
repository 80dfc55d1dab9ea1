// CInPlaceFrame: the frame of a 3D document edited in place inside another program's window. It
// carries its own toolbar set, made in the container's frame, routes the command messages of the
// panels to the current command like the main frame, and shows the command's name, prompt and
// cursor coordinates through the update handlers of 40001 to 40005. The platform offers no
// in-place editing, so no document is ever activated in place; the class keeps its shape.
#pragma once

#include "FrameWnd.h"

#include <memory>

class CToolbarManagerIp;

class CInPlaceFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CInPlaceFrame)
public:
    CInPlaceFrame();
    ~CInPlaceFrame() override;

    // The set's toolbars in the container's frame; 1.
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc);
    CToolbarManagerIp* GetToolbarManager() const { return m_pToolbarManager.get(); }

protected:
    LRESULT OnParamInput(WPARAM wParam, LPARAM lParam);
    LRESULT OnFinishList(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnterKey(WPARAM wParam, LPARAM lParam);
    LRESULT OnCancelCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommandName(WPARAM wParam, LPARAM lParam);
    LRESULT OnPromptId(WPARAM wParam, LPARAM lParam);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnUpdateCommandName(CCmdUI* pCmdUI);
    void OnUpdatePrompt(CCmdUI* pCmdUI);
    void OnUpdateCoordinate(CCmdUI* pCmdUI);

    std::unique_ptr<CToolbarManagerIp> m_pToolbarManager;

    DECLARE_MESSAGE_MAP()
};
