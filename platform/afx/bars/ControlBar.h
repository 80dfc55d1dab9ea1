// Control bars: windows along a frame's edges -- toolbars, dialog bars, sizing bars -- that dock on
// the frame's four dock bars (AFX_IDW_DOCKBAR_TOP, LEFT, RIGHT, BOTTOM), float in a small window of
// their own, or sit fixed at the frame's edge when docking was never enabled for them.
//
// A bar's style word holds window styles (WS_*) in its high bits and bar styles (CBRS_*) in the
// low ones, as Create takes it; GetBarStyle and SetBarStyle work on the bar styles. The frame side
// of docking (EnableDocking, DockControlBar, FloatControlBar, ShowControlBar) is CFrameWnd's.
//
// On a dock bar, toolbars lie in rows: docked with a rectangle, a bar joins the row that the
// rectangle's top (left on a side dock bar) falls in, in the order of the left (top) edges, or
// makes a new row where it falls between rows; docked without one it starts a new last row. Other
// bars lie in the dock bar's area beside the toolbars. A bar the user drops somewhere asks its dock
// context to put it there.
#pragma once

#include "Wnd.h"

#include <vector>

class CControlBar;
class CFrameWnd;

// Bar styles.
constexpr DWORD CBRS_FLOATING = 0x0001;
constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;
constexpr DWORD CBRS_BORDER_3D = 0x0080;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_ALL = 0x0040FFFF;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;

// The frame's dock bars, and the place of floating bars.
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;      // 59419
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;     // 59420
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;    // 59421
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;   // 59422
constexpr UINT AFX_IDW_DOCKBAR_FLOAT = 0xE81F;    // 59423

// The dock bar of an alignment (CBRS_ALIGN_TOP, ... tested in this order); 0 for none.
UINT AfxDockBarIdOfAlignment(DWORD dwStyle);
// The alignment bit of a dock bar id; 0 for an id that names none.
DWORD AfxAlignmentOfDockBarId(UINT nDockBarID);

// One of a frame's four dock bars. Frames make them in EnableDocking; a frame of a toolbar library
// may make its own kind.
class CDockBar : public CObject {
    DECLARE_DYNAMIC(CDockBar)
public:
    CDockBar(CFrameWnd* pFrame, UINT nID) : m_pDockSite(pFrame), m_nID(nID) {}
    UINT GetDockBarID() const { return m_nID; }
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }

protected:
    CFrameWnd* m_pDockSite;
    UINT m_nID;
};

// What happens when the user lets go of a dragged bar. The frame's docking does the work; a derived
// context may remember the place or dock another way.
class CDockContext {
public:
    explicit CDockContext(CControlBar* pBar);
    virtual ~CDockContext() = default;
    CDockContext(const CDockContext&) = delete;
    CDockContext& operator=(const CDockContext&) = delete;

    // The drag ended over the dock bar nDockBarID with the bar at rect (screen coordinates), or,
    // with nDockBarID 0, outside every dock bar with its top-left corner at rect's.
    virtual void EndDrag(UINT nDockBarID, const RECT& rect);
    // A floating bar goes back to the dock bar it was last docked on; a docked one floats where it
    // last floated.
    virtual void ToggleDocking();

    CControlBar* m_pBar;
    CFrameWnd* m_pDockSite;
    // The last place the bar was docked at, and where it last floated.
    UINT m_uMRUDockID = 0;
    CRect m_rectMRUDockPos;
    CPoint m_ptMRUFloatPos;
};

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar() = default;
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle);
    // The sides (CBRS_ALIGN_*) the bar may dock on, with CBRS_FLOAT_MULTI when it may share a
    // floating window; 0 keeps it where it is. Makes the bar's dock context when it has none.
    void EnableDocking(DWORD dwDockStyle);
    DWORD m_dwDockStyle = 0;
    // The frame whose dock bars hold the bar; set when the bar is made in a frame.
    CFrameWnd* m_pDockSite = nullptr;
    // Owned; replaced by setting another before docking is enabled.
    CDockContext* m_pDockContext = nullptr;

    BOOL IsFloating() const;
    // Whether the bar is shown, whether or not its frame is.
    BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    // The id of the dock bar holding the bar, AFX_IDW_DOCKBAR_FLOAT while it floats, 0 while it is
    // fixed or not placed.
    UINT GetDockBarID() const;
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }

    // The size the bar wants docked on a horizontal (bHorz) or vertical dock bar.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);

    // The window that gets the bar's commands and updates them; the frame when none is set.
    void SetOwner(CWnd* pOwnerWnd) { m_pOwner = pOwnerWnd; }
    CWnd* GetOwner() const;

protected:
    // Makes the bar's window in the frame pParentWnd: the WS_* part of dwStyle is its window style
    // and the CBRS_* part its bar style.
    BOOL CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, const char* windowName = nullptr);
    // A bar window of its own kind; the plain bar is a child widget placed by the frame.
    HWND CreatePlatformWindow(const CREATESTRUCT& cs) override;

    DWORD m_dwBarStyle = 0;
    // The size the bar asks for when its window is made.
    CSize m_sizeDefault;
    CWnd* m_pOwner = nullptr;
};

// The place of a docked toolbar among its dock bar's rows (rows counted from the top or left, the
// index within the row from the left or top); FALSE when it is not docked in a row.
BOOL AfxGetToolBarPlace(CControlBar* pBar, UINT& nDockBarID, int& nRow, int& nIndex);
// Docks the toolbars on the dock bar as new rows after the rows there, each row in the order given.
void AfxDockBarsInRows(CFrameWnd* pFrame, UINT nDockBarID, const std::vector<std::vector<CControlBar*>>& rows);
