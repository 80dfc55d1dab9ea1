// CToolbarManagerEx: a set of the main frame's toolbars -- the 3D set, the 2D set or the in-place
// set -- made from the set's definition rows, laid out the set's default way, and the status-bar
// traffic of the running command: its name, its prompt, the cursor coordinates and their precision.
// One manager is active at a time (g_pActiveToolbarManager); the main frame switches them.
#pragma once

#include "Lib/Coord.h"
#include "ToolbarManager.h"
#include "shell/ToolbarRows.h"

#include <memory>
#include <span>
#include <vector>

class CControlBar;
class CDlgStatusBar;
class CFrameWnd;
class CWnd;

class CToolbarManagerEx : public CToolbarManager {
    DECLARE_DYNAMIC(CToolbarManagerEx)
public:
    // kind 0: the 3D set, 1: the 2D set.
    CToolbarManagerEx(std::span<const ToolbarRowSpec> rows, int kind);
    // Destroys and deletes the set's bars; clears g_pActiveToolbarManager when it is this one.
    ~CToolbarManagerEx() override;

    // When another manager is active, this one becomes the active one and shows its set.
    virtual void MakeActive();
    virtual CFrameWnd* GetFrame() const { return m_pFrame; }
    // Where the command's name, prompt and coordinates are shown; null for none.
    virtual void SetStatusBar(CDlgStatusBar* pStatusBar) { m_pStatusBar = pStatusBar; }
    CDlgStatusBar* GetStatusBar() const { return m_pStatusBar; }
    virtual CToolbarManagerEx* GetManager() { return this; }
    // Tidies the toolbar with the id after the saved state was loaded: 1, or 0 when there is no
    // such toolbar.
    virtual int PrepareToolBar(UINT uiID);
    // The toolbar of the row at the index; null when there is none.
    virtual CBCGToolBar* GetToolBarAt(int index) const;
    int GetToolBarCount() const { return int(m_toolBars.size()); }
    // The set's definition rows, in order.
    const CToolbarRows& GetRows() const { return m_rows; }

    virtual UINT GetCommandNameId() const { return m_nCommandNameId; }
    virtual UINT GetPromptId() const { return m_nPromptId; }
    // Shows the text of the string from its first line break up to the next as the command's name
    // (nothing for 0); returns the previous id.
    virtual UINT SetCommandName(UINT uiID);
    // The name a status bar shows for the command: its string from the first line break up to the
    // next, without the break; empty for 0.
    static CString CommandName(UINT uiID);
    // Shows the whole string as the prompt (nothing for 0) and keeps it with the command manager;
    // returns the previous id.
    virtual UINT SetPromptId(UINT uiID);
    // Shows a passing text in the prompt pane; the prompt id stays.
    void ShowMessage(const char* text);
    // Fly-by help: the prompt pane shows the command's description (the string's third line, else its
    // second) while the mouse is over one of its buttons, and the prompt again when it leaves.
    void ShowFlyBy(UINT commandId);
    void EndFlyBy();
    virtual CCoord GetCursorCoord() const { return m_cursorCoord; }
    virtual void SetCursorCoord(const CCoord& coord);
    virtual int GetPrecision() const { return m_nPrecision; }
    virtual void SetPrecision(int nPrecision) { m_nPrecision = nPrecision; }

    // Docks the bar to the right of the other in its row, or in the row below it.
    virtual void DockBeside(CControlBar* pBar, CControlBar* pOther);
    virtual void DockBelow(CControlBar* pBar, CControlBar* pOther);
    // The frame lays its bars out; the bar takes the side of the other; returns the id of that
    // side's dock bar (0 when the other has none) with the other bar's window rectangle and the
    // bar's own window size.
    virtual UINT PrepareDocking(CControlBar* pBar, CControlBar* pOther, CSize& size, CRect& rect);

    // Makes the set's toolbars in the frame, their commands going to the owner: 1, or -1 when a
    // toolbar could not be made (the bars made so far stay).
    int CreateToolBars(CFrameWnd* pFrame, CWnd* pOwner);

    // 0 for the 3D set, 1 for the 2D set.
    int m_nKind;

protected:
    // Changes of the rows before the bars are made.
    virtual void PrepareRows() {}
    // The bar of the row; null when the set has no bar for the row yet.
    virtual CBCGToolBar* MakeRowBar(int index);
    // Whether the set's bars dock through the main frame when dropped.
    virtual bool UsesToolBarDockContext() const { return true; }
    virtual void ApplyDefaultLayout() = 0;
    // The toolbar with the id, null when the set has none.
    CBCGToolBar* Bar(UINT uiID) const { return GetToolBar(uiID); }

    CToolbarRows m_rows;
    std::vector<std::unique_ptr<CBCGToolBar>> m_toolBars;   // by row; null where none was made
    CFrameWnd* m_pFrame = nullptr;
    CDlgStatusBar* m_pStatusBar = nullptr;
    UINT m_nCommandNameId = 0;
    UINT m_nPromptId = 0;
    CCoord m_cursorCoord;
    int m_nPrecision;
};

// The active set, null before one is activated.
extern CToolbarManagerEx* g_pActiveToolbarManager;
