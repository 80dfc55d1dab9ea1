// Scroll-bar controls (window class "SCROLLBAR", SBS_VERT for a vertical one) on dialog templates or
// made in a window by Create.
//
// A scroll bar keeps a range, a page (the part of the range in sight, which sizes the thumb) and a
// position from the minimum up to maximum - page + 1. It moves only when the program sets it: the
// user's clicks on its arrows and beside its thumb, and drags of the thumb, tell the parent with
// WM_HSCROLL (WM_VSCROLL when vertical): the code in the low word of wParam, the thumb's position in
// the high word for SB_THUMBTRACK and SB_THUMBPOSITION, the bar in lParam; SB_ENDSCROLL follows each
// action. While dragged the thumb shows where it is dragged to; released, it shows the position.
#pragma once

#include "RangeControls.h"

constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;

// Scroll codes (WM_HSCROLL, WM_VSCROLL); SB_THUMBPOSITION and SB_ENDSCROLL come with the up-down control.
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINELEFT = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_LEFT = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_RIGHT = 7;

// The bars of a call: a window's own, or the control itself.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

constexpr UINT ESB_ENABLE_BOTH = 0;
constexpr UINT ESB_DISABLE_BOTH = 3;

// Scroll-bar messages.
constexpr UINT SBM_SETPOS = 0x00E0;          // wParam: the position; the old one back
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;        // wParam, lParam: minimum, maximum
constexpr UINT SBM_GETRANGE = 0x00E3;        // wParam, lParam: int* minimum, maximum
constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;   // lParam: the SCROLLINFO; the position back
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;   // lParam: the SCROLLINFO whose mask says what to fill

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The masked values; a page above the range's length takes the length, and the position is then
    // kept within the minimum and maximum - page + 1. With SIF_DISABLENOSCROLL a bar with nothing
    // to scroll is disabled, and enabled again once it has. The position back.
    int SetScrollInfo(LPCSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    int GetScrollPos() const;
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    // The largest position: maximum - page + 1, not below the minimum.
    int GetScrollLimit() const;
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH);
    void ShowScrollBar(BOOL bShow = TRUE);
};
