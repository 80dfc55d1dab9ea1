// Trackbars (window class "msctls_trackbar32") and up-down controls ("msctls_updown32") on dialog
// templates or made in a window by Create.
//
// A trackbar tells its parent of every move the user makes with WM_HSCROLL (WM_VSCROLL when
// vertical): the code in the low word of wParam, the position in the high word for the thumb
// codes, the trackbar in lParam. Inside the handler GetPos already answers the new position. A drag
// sends TB_THUMBTRACK for each move, then TB_THUMBPOSITION and TB_ENDTRACK on release; a key or a
// click beside the thumb sends its code and TB_ENDTRACK. SetPos and SetRange are silent.
//
// An up-down control steps its position within its range by its arrows: the parent first hears
// WM_NOTIFY with UDN_DELTAPOS (a nonzero answer keeps the position), then WM_VSCROLL (WM_HSCROLL with
// UDS_HORZ) with SB_THUMBPOSITION and SB_ENDSCROLL. With UDS_SETBUDDYINT the buddy's text shows the
// position (the buddy hears it as any SetWindowText) and is read back before each step. The buddy
// is the control before it in the template (UDS_AUTOBUDDY) or the one SetBuddy names; UDS_ALIGNRIGHT
// and UDS_ALIGNLEFT put the control beside it, inside the buddy's old place. On a template the
// control's text "lower,upper" gives its range; without it the range is 100 down to 0, as the
// platform has it.
#pragma once

#include "Controls.h"

// Trackbar styles.
constexpr DWORD TBS_AUTOTICKS = 0x0001;
constexpr DWORD TBS_VERT = 0x0002;
constexpr DWORD TBS_HORZ = 0x0000;
constexpr DWORD TBS_TOP = 0x0004;
constexpr DWORD TBS_BOTH = 0x0008;
constexpr DWORD TBS_NOTICKS = 0x0010;

// Trackbar messages.
constexpr UINT TBM_GETPOS = WM_USER;
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
constexpr UINT TBM_SETTIC = WM_USER + 4;
constexpr UINT TBM_SETPOS = WM_USER + 5;          // lParam: the position
constexpr UINT TBM_SETRANGE = WM_USER + 6;        // lParam: MAKELPARAM(minimum, maximum)
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_CLEARTICS = WM_USER + 9;
constexpr UINT TBM_GETNUMTICS = WM_USER + 16;
constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;
constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
constexpr UINT TBM_SETLINESIZE = WM_USER + 23;
constexpr UINT TBM_GETLINESIZE = WM_USER + 24;

// Trackbar notification codes (WM_HSCROLL, WM_VSCROLL).
constexpr UINT TB_LINEUP = 0;
constexpr UINT TB_LINEDOWN = 1;
constexpr UINT TB_PAGEUP = 2;
constexpr UINT TB_PAGEDOWN = 3;
constexpr UINT TB_THUMBPOSITION = 4;
constexpr UINT TB_THUMBTRACK = 5;
constexpr UINT TB_TOP = 6;
constexpr UINT TB_BOTTOM = 7;
constexpr UINT TB_ENDTRACK = 8;

// Up-down styles.
constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ALIGNLEFT = 0x0008;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;

// Up-down messages.
constexpr UINT UDM_SETRANGE = WM_USER + 101;   // lParam: MAKELPARAM(upper, lower)
constexpr UINT UDM_GETRANGE = WM_USER + 102;   // MAKELPARAM(upper, lower)
constexpr UINT UDM_SETPOS = WM_USER + 103;     // lParam: the position; the old one back
constexpr UINT UDM_GETPOS = WM_USER + 104;     // the position, nonzero high word when the buddy reads wrong
constexpr UINT UDM_SETBUDDY = WM_USER + 105;   // wParam: the buddy's window; the old one back
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
constexpr UINT UDM_SETRANGE32 = WM_USER + 111; // wParam: lower, lParam: upper
constexpr UINT UDM_GETRANGE32 = WM_USER + 112; // wParam, lParam: int* lower, upper
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
constexpr UINT UDM_GETPOS32 = WM_USER + 114;   // lParam: BOOL* set when the buddy reads wrong

// Scroll codes an up-down control sends.
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_ENDSCROLL = 8;

constexpr UINT UDN_DELTAPOS = UINT(-722);
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;     // the position before the step
    int iDelta = 0;   // the step proposed
};

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetPos() const;
    // Silent; kept within the range.
    void SetPos(int nPos);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    // Silent; the position is kept within the new range.
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    // The steps of the arrow keys and of Page Up/Down and clicks beside the thumb; the old one back.
    int GetLineSize() const;
    int SetLineSize(int nSize);
    int GetPageSize() const;
    int SetPageSize(int nSize);
    // Ticks: every nFreq positions (TBS_AUTOTICKS), or one at a position; the two ends always count.
    void SetTicFreq(int nFreq);
    BOOL SetTic(int nTic);
    void ClearTics(BOOL bRedraw = FALSE);
    UINT GetNumTics() const;
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The position; with UDS_SETBUDDYINT read from the buddy's text (the old position with a
    // nonzero high word when the text is no number within the range).
    int GetPos() const;
    int GetPos32(BOOL* pbError = nullptr) const;
    // Silent; kept within the range and shown in the buddy with UDS_SETBUDDYINT. The old one back.
    int SetPos(int nPos);
    int SetPos32(int nPos);
    // nLower is the end the down arrow moves to, nUpper the up arrow's (it may be the smaller).
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    void GetRange32(int& nLower, int& nUpper) const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
};
