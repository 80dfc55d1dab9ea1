// Monitors, the mouse cursor and window metrics, from the platform's screens. Every function
// answers 0 while the program runs without a graphical application object.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

class CWnd;

// Work area (the screen minus task bars and panels) of the monitor nearest to a screen point.
BOOL AfxGetWorkAreaNearPoint(POINT point, RECT* area);
// Work area of the monitor that holds most of the window, else of the one nearest to it.
BOOL AfxGetWorkAreaNearWindow(const CWnd* window, RECT* area);
// Metrics: the width of a vertical scroll bar (from the widget style); the width and height of the virtual
// screen, the rectangle that holds every monitor.
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CXVIRTUALSCREEN = 78;
constexpr int SM_CYVIRTUALSCREEN = 79;
int GetSystemMetrics(int index);
// The mouse cursor in screen coordinates.
BOOL GetCursorPos(POINT* point);
// Height of a window caption (title bar), from the widget style; 0 without a widget application.
int AfxGetCaptionHeight();

// The primary display: its device description, its size in pixels and its colour depth in bits.
struct AfxDisplayInfo {
    CString description;
    int width = 0;
    int height = 0;
    int depth = 0;
};
BOOL AfxGetPrimaryDisplay(AfxDisplayInfo* info);
