// CWnd: a window of the framework. So far the side of a top-level window that dialog placement
// needs: its rectangle on the screen and moving or sizing it. The platform window is reached
// through the handle m_hWnd, which is opaque outside this layer.
#pragma once

#include "AfxTypes.h"

struct HWND__;
using HWND = HWND__*;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();   // destroys the window it created
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Creates a hidden top-level window whose outer rectangle is rect (screen coordinates).
    // Needs the graphical application object (AfxWinInit); FALSE without it or when this object
    // already has a window.
    BOOL CreateTopLevel(const char* title, const RECT& rect);
    BOOL DestroyWindow();
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The outer rectangle, frame and caption included, in screen coordinates.
    BOOL GetWindowRect(RECT* rect) const;
    // Moves (x, y: the outer top-left corner) and sizes (cx, cy: outer size) the window as the
    // flags allow. The z-order is kept; insertAfter is not used yet.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);

    HWND m_hWnd = nullptr;
};

// Starts the graphical application object for this process when none exists yet, keeping the C
// number format; TRUE when a graphical application object is running afterwards.
BOOL AfxWinInit();
