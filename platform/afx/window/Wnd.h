// CWnd: a window of the framework. Each window has a handle (m_hWnd, opaque outside this layer) and
// a handler table; the platform's events reach it as window messages through WindowProc:
// creation, destruction, size, painting, focus, activation, keys, characters, mouse buttons and
// moves, the cursor request, timers, closing and posted or sent messages. A message no handler
// takes goes to DefWindowProc, the platform's default (WM_CLOSE destroys the window, WM_SYSCOMMAND
// SC_CLOSE closes it, WM_SETCURSOR asks the parent and then shows the arrow, WM_RBUTTONUP sends
// WM_CONTEXTMENU with the place on the screen, which a child passes on to its parent).
//
// Painting: a window whose table handles WM_PAINT keeps an image of its client area. Invalidated
// parts are repainted by one WM_PAINT when the queue runs empty (or at once by UpdateWindow); a
// CPaintDC draws into the image, and the screen shows the image.
//
// Windows that must outlive their creator's scope (frames, views, the splash) delete themselves in
// PostNcDestroy, after their window is gone.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "CmdTarget.h"
#include "WinMessages.h"

#include <vector>

class CFont;
class CFrameWnd;
struct CCreateContext;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// In dialog templates the two box bits mark a control that starts a group and one the Tab key stops at.
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;   // the CCreateContext of frames and views
    HWND hwndParent = nullptr;
    UINT nID = 0;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    DWORD style = 0;
    CString lpszName;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// The placement of a frame: its show state and its restored (normal) rectangle, in the
// coordinates of its parent's client area; a top-level window's is its frame's corner on the screen
// with its client size, which creating a window at that rectangle gives back.
struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = SW_SHOWNORMAL;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// A place or size the platform chooses.
constexpr LONG CW_USEDEFAULT = LONG(0x80000000);
// A rectangle that lets the platform choose the place and size.
extern const RECT rectDefault;

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd() = default;
    ~CWnd() override;   // destroys the window it created

    // The object of a window of this layer; null for a handle that has none.
    static CWnd* FromHandle(HWND window);
    HWND GetSafeHwnd() const { return m_hWnd; }

    // Makes the window: PreCreateWindow may change the record, then WM_CREATE (a handler answering
    // -1 fails the creation and destroys the window) and WM_SIZE follow; WS_VISIBLE shows it. A
    // child (WS_CHILD) lies in its parent's client area; anything else is a top-level window owned
    // by the parent, a WS_POPUP without caption a borderless one. Needs the graphical application
    // object; FALSE without it or when this object already has a window.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT nID, CCreateContext* context = nullptr);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT nID, void* param = nullptr);
    // A hidden top-level window whose outer rectangle is rect (screen coordinates).
    BOOL CreateTopLevel(const char* title, const RECT& rect);
    // Sends WM_DESTROY to the window and then to its descendants, removes the windows and lets each
    // object know through PostNcDestroy, descendants first.
    virtual BOOL DestroyWindow();

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Offered every key, mouse and posted message for this window before it is dispatched; TRUE
    // takes it. The application offers a message to the window and each parent in turn.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs the table's handler for the message; FALSE when there is none.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND: routes the command id through OnCmdMsg, with a control's notification code (the
    // high word of wParam when lParam names the control); TRUE when consumed. An accelerator's command
    // whose update handlers disable it is consumed without running.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: the table's ON_NOTIFY entry for the control id and code; TRUE when one ran.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Changes the window style bits; FALSE when nothing changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    virtual void PostNcDestroy() {}
    // The platform's default for the message being handled.
    LRESULT Default();

    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

    // Ticks post WM_TIMER (id) to the window; an id already running starts over. Returns the id,
    // 0 without a window or for id 0.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);

    BOOL ShowWindow(int nCmdShow);
    void UpdateWindow();
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL bErase = TRUE);
    // Whether a part of the window waits to be painted; the rectangle around it into rect when given.
    BOOL GetUpdateRect(RECT* rect, BOOL bErase = FALSE) const;
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;

    // The client area from (0, 0).
    void GetClientRect(RECT* rect) const;
    // The outer rectangle, frame and caption included, in screen coordinates.
    BOOL GetWindowRect(RECT* rect) const;
    // Between client coordinates of this window and the screen's.
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    // Top-level windows: outer rectangle on the screen; children: in the parent's client area.
    void MoveWindow(int x, int y, int width, int height, BOOL bRepaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL bRepaint = TRUE);
    // Moves (x, y: the outer top-left corner) and sizes (cx, cy: outer size) as the flags allow;
    // insertAfter &wndTop brings the window above its siblings, any other keeps the z-order.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    BOOL IsZoomed() const;
    BOOL IsIconic() const;
    // Centres the window over the alternate window, else over its parent, else on the screen.
    void CenterWindow(CWnd* alternate = nullptr);

    CWnd* GetParent() const;
    // A child window moves into the client area of the new parent, keeping its place numbers and whether it is
    // shown; the old parent, null without a window.
    CWnd* SetParent(CWnd* pNewParent);
    // The nearest frame above this window; null when there is none.
    CFrameWnd* GetParentFrame() const;
    // The first window with the id among the descendants, parents before their children; a window
    // that has a descendant with its own id stands back for it. Null when none.
    CWnd* GetDescendantWindow(int nID) const;
    // The child window with the id; null when there is none.
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const { return int(m_nID); }
    void SetDlgCtrlID(int nID) { m_nID = UINT(nID); }
    // The creation style, with WS_VISIBLE as the window's own flag (set while it is not hidden itself).
    DWORD GetStyle() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // The caption, or a control's text: WM_SETTEXT and WM_GETTEXT.
    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    // The font the window and its text use (WM_SETFONT); null for the platform's.
    void SetFont(CFont* font, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    // Accepts files dropped from other programs; each drop sends WM_DROPFILES with the list.
    void DragAcceptFiles(BOOL bAccept = TRUE);

    HWND m_hWnd = nullptr;
    // The place above all siblings, for SetWindowPos.
    static const CWnd wndTop;

    // Handlers of the platform messages; derived classes hide them with their own and call these
    // for the default processing.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSetFocus(CWnd* pOldWnd);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnDropFiles(const CString* files, int count);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnKillFocus(CWnd* pNewWnd);

protected:
    // Makes the platform window for the record; frames make their own kinds. Null on failure.
    virtual HWND CreatePlatformWindow(const CREATESTRUCT& cs);

    DWORD m_dwStyle = 0;
    UINT m_nID = 0;

    friend struct AfxWindowAccess;
};

// The files of a WM_DROPFILES: wParam points at an AfxDropFiles.
struct AfxDropFiles {
    const CString* files;
    int count;
};

// The window as the screen shows it, its children included: width × height colours, rows from the
// top; empty for a window that does not exist.
std::vector<COLORREF> AfxGrabWindowPixels(HWND window, int* width, int* height);

// The period in milliseconds of the window's running timer with the id; 0 when none runs.
UINT AfxGetTimerElapse(HWND window, UINT_PTR id);

// Starts the graphical application object for this process when none exists yet, keeping the C
// number format; TRUE when a graphical application object is running afterwards.
BOOL AfxWinInit();

// Handler thunks of the platform messages.
namespace afx_thunks {

template <auto F>
LRESULT OnCreate(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    return (Target<F>(t)->*F)(reinterpret_cast<LPCREATESTRUCT>(call.lParam));
}
template <auto F>
LRESULT OnSize(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(UINT(call.wParam), int(LOWORD(std::uintptr_t(call.lParam))),
                       int(HIWORD(std::uintptr_t(call.lParam))));
    return 0;
}
template <auto F>
LRESULT OnTimer(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(UINT_PTR(call.wParam));
    return 0;
}
template <auto F>
LRESULT OnWindow(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)));
    return 0;
}
template <auto F>
LRESULT OnSetCursor(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    return (Target<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)),
                              UINT(short(LOWORD(std::uintptr_t(call.lParam)))),
                              UINT(HIWORD(std::uintptr_t(call.lParam))));
}
template <auto F>
LRESULT OnKey(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(UINT(call.wParam), UINT(LOWORD(std::uintptr_t(call.lParam))),
                       UINT(HIWORD(std::uintptr_t(call.lParam))));
    return 0;
}
template <auto F>
LRESULT OnMouse(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(UINT(call.wParam), CPoint(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam)));
    return 0;
}
template <auto F>
LRESULT OnWheel(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    return (Target<F>(t)->*F)(UINT(LOWORD(call.wParam)), short(HIWORD(call.wParam)),
                              CPoint(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam)));
}
template <auto F>
LRESULT OnScroll(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(UINT(LOWORD(call.wParam)), UINT(HIWORD(call.wParam)),
                       CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)));
    return 0;
}
template <auto F>
LRESULT OnContextMenu(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)),
                       CPoint(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam)));
    return 0;
}
template <auto F>
LRESULT OnActivate(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(UINT(LOWORD(call.wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)),
                       BOOL(HIWORD(call.wParam) != 0));
    return 0;
}
template <auto F>
LRESULT OnSysCommand(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(UINT(call.wParam), call.lParam);
    return 0;
}
template <auto F>
LRESULT OnDropFiles(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    const auto* drop = reinterpret_cast<const AfxDropFiles*>(call.wParam);
    (Target<F>(t)->*F)(drop->files, drop->count);
    return 0;
}
template <auto F>
LRESULT OnWindowPosChanged(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(reinterpret_cast<WINDOWPOS*>(call.lParam));
    return 0;
}
template <auto F>
LRESULT OnGetMinMaxInfo(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(reinterpret_cast<MINMAXINFO*>(call.lParam));
    return 0;
}
template <auto F>
LRESULT Plain(CCmdTarget* t, const AfxMessageCall&, BOOL&)
{
    (Target<F>(t)->*F)();
    return 0;
}

}  // namespace afx_thunks

#define AFX_WM_ENTRY(message, thunk, memberFxn)                                                           \
    {message, 0, 0, 0, nullptr, &afx_thunks::thunk<&ThisClass::memberFxn>},

#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, OnCreate, OnCreate)
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, Plain, OnDestroy)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, Plain, OnClose)
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, Plain, OnPaint)
#define ON_WM_SIZE() AFX_WM_ENTRY(WM_SIZE, OnSize, OnSize)
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, OnTimer, OnTimer)
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, OnWindow, OnSetFocus)
#define ON_WM_SETCURSOR() AFX_WM_ENTRY(WM_SETCURSOR, OnSetCursor, OnSetCursor)
#define ON_WM_KEYDOWN() AFX_WM_ENTRY(WM_KEYDOWN, OnKey, OnKeyDown)
#define ON_WM_CHAR() AFX_WM_ENTRY(WM_CHAR, OnKey, OnChar)
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY(WM_LBUTTONDOWN, OnMouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, OnMouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_WM_ENTRY(WM_LBUTTONDBLCLK, OnMouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM_ENTRY(WM_RBUTTONDOWN, OnMouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY(WM_RBUTTONUP, OnMouse, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_WM_ENTRY(WM_RBUTTONDBLCLK, OnMouse, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_WM_ENTRY(WM_MBUTTONDOWN, OnMouse, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_WM_ENTRY(WM_MBUTTONUP, OnMouse, OnMButtonUp)
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, OnMouse, OnMouseMove)
// BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt): pt on the screen.
#define ON_WM_MOUSEWHEEL() AFX_WM_ENTRY(WM_MOUSEWHEEL, OnWheel, OnMouseWheel)
// void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar): the control that scrolled (a slider or
// an up-down control); nPos counts for the thumb codes only. OnVScroll likewise.
#define ON_WM_HSCROLL() AFX_WM_ENTRY(WM_HSCROLL, OnScroll, OnHScroll)
#define ON_WM_VSCROLL() AFX_WM_ENTRY(WM_VSCROLL, OnScroll, OnVScroll)
// void OnContextMenu(CWnd* pWnd, CPoint pos): pos on the screen.
#define ON_WM_CONTEXTMENU() AFX_WM_ENTRY(WM_CONTEXTMENU, OnContextMenu, OnContextMenu)
#define ON_WM_ACTIVATE() AFX_WM_ENTRY(WM_ACTIVATE, OnActivate, OnActivate)
#define ON_WM_SYSCOMMAND() AFX_WM_ENTRY(WM_SYSCOMMAND, OnSysCommand, OnSysCommand)
#define ON_WM_DROPFILES() AFX_WM_ENTRY(WM_DROPFILES, OnDropFiles, OnDropFiles)
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, OnWindow, OnKillFocus)
#define ON_WM_WINDOWPOSCHANGED() AFX_WM_ENTRY(WM_WINDOWPOSCHANGED, OnWindowPosChanged, OnWindowPosChanged)
#define ON_WM_GETMINMAXINFO() AFX_WM_ENTRY(WM_GETMINMAXINFO, OnGetMinMaxInfo, OnGetMinMaxInfo)
#define ON_WM_MOUSELEAVE() AFX_WM_ENTRY(WM_MOUSELEAVE, Plain, OnMouseLeave)
