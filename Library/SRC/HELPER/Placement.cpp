// Where a dialog opens, and the work areas of the monitors.
#include "Helper.h"

#include "Screens.h"
#include "Wnd.h"

#include <algorithm>

namespace {

// Placement mode flags.
constexpr int kCentreOnCursor = 1;
constexpr int kTopBelowCaption = 2;
constexpr int kBottom = 4;
constexpr int kLeft = 8;
constexpr int kRight = 16;
constexpr int kCentreOnWorkArea = 32;

int g_placementMode = kCentreOnWorkArea;

// The right and bottom edges belong to the outside.
bool IsInside(const RECT& area, LONG x, LONG y)
{
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

}  // namespace

int GetPlacementMode() { return g_placementMode; }

int SetPlacementMode(int flags)
{
    const int previous = g_placementMode;
    g_placementMode = flags;
    return previous;
}

POINT ComputeWindowPlacement(const RECT& window, const RECT& workArea, POINT cursor, int captionHeight,
                             int mode, int where)
{
    if (where == 0) return POINT{window.left, window.top};
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;

    POINT at;
    if (where > 0 || (mode & kCentreOnWorkArea)) {
        at.x = workArea.left + (workArea.right - workArea.left - width) / 2;
        at.y = workArea.top + (workArea.bottom - workArea.top - height) / 2;
    } else {
        if (mode & kCentreOnCursor) at = POINT{cursor.x - width / 2, cursor.y - height / 2};
        if (mode & kTopBelowCaption) at.y = workArea.top + captionHeight;
        if (mode & kBottom) at.y = workArea.bottom - height;
        if (mode & kLeft) at.x = workArea.left;
        if (mode & kRight) at.x = workArea.right - width;
    }

    // Back inside the work area, whose top lies one caption lower; the top-left corner is tested
    // last so that a window larger than the area keeps that corner visible.
    RECT area = workArea;
    area.top += captionHeight;
    if (!IsInside(area, at.x + width, at.y + height)) {
        at.x -= std::max<LONG>(0, at.x + width - area.right);
        at.y -= std::max<LONG>(0, at.y + height - area.bottom);
    }
    if (!IsInside(area, at.x, at.y)) {
        at.x += std::max<LONG>(0, area.left - at.x);
        at.y += std::max<LONG>(0, area.top - at.y);
    }
    if (at.x == 0) at.x = 1;
    return at;
}

BOOL PlaceWindowNearCursor(CWnd* window, int where)
{
    if (where == 0 || !window) return FALSE;
    RECT rect, workArea;
    POINT cursor;
    if (!window->GetWindowRect(&rect) || !GetWorkAreaOfWindow(window, &workArea) || !GetCursorPos(&cursor))
        return FALSE;
    const POINT at =
        ComputeWindowPlacement(rect, workArea, cursor, AfxGetCaptionHeight(), g_placementMode, where);
    return window->SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
}

BOOL GetWorkAreaFromPoint(POINT point, RECT* area) { return AfxGetWorkAreaNearPoint(point, area); }

BOOL GetWorkAreaOfWindow(CWnd* window, RECT* area) { return AfxGetWorkAreaNearWindow(window, area); }
