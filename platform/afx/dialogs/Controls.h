// The controls of dialogs: edits, buttons (push, check, radio, group boxes), statics, combo boxes,
// list boxes and report lists, with the Win32 messages and notifications the system uses. Each
// class is a thin face over its control's messages: a call sends the message, and the control's
// kind carries it out (so SendMessage (EM_SETSEL, ...) and CEdit::SetSel do the same).
//
// Notifications reach the parent as WM_COMMAND (control id in the low word of wParam, code in the
// high word, the control in lParam) or WM_NOTIFY. Program writes notify as in Win32: an edit's
// SetWindowText sends EN_CHANGE (single-line edits only, once, also for an unchanged text);
// BM_SETCHECK, CB_SETCURSEL and LB_SETCURSEL are silent; list-view state changes send
// LVN_ITEMCHANGED also when the program makes them.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Gdi.h"
#include "ImageList.h"
#include "Wnd.h"

#include <functional>
#include <memory>
#include <vector>

// Button styles and states.
constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_CHECKBOX = 0x2;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_RADIOBUTTON = 0x4;
constexpr DWORD BS_3STATE = 0x5;
constexpr DWORD BS_AUTO3STATE = 0x6;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_OWNERDRAW = 0xB;
constexpr DWORD BS_TYPEMASK = 0xF;
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
constexpr UINT BST_INDETERMINATE = 2;
constexpr UINT BST_PUSHED = 4;
constexpr UINT BN_CLICKED = 0;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_CLICK = 0x00F5;

// Owner drawing. An owner-drawn button (BS_OWNERDRAW) is painted by its object's DrawItem, as the
// framework reflects WM_DRAWITEM to the control, on a DC whose picture the control keeps as its
// client image (a CClientDC on the control reads it).
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_LISTVIEW = 102;
constexpr UINT ODA_DRAWENTIRE = 0x1;
constexpr UINT ODA_SELECT = 0x2;
constexpr UINT ODA_FOCUS = 0x4;
constexpr UINT ODS_SELECTED = 0x1;
constexpr UINT ODS_DISABLED = 0x4;
constexpr UINT ODS_FOCUS = 0x10;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;   // ODS_ bits: pressed, disabled, focused
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;          // the control's client rectangle
    ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    ULONG_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// Edit styles, notifications and messages.
constexpr DWORD ES_LEFT = 0x0;
constexpr DWORD ES_CENTER = 0x1;
constexpr DWORD ES_RIGHT = 0x2;
constexpr DWORD ES_MULTILINE = 0x4;
constexpr DWORD ES_PASSWORD = 0x20;
constexpr DWORD ES_AUTOHSCROLL = 0x80;
constexpr DWORD ES_READONLY = 0x800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_GETRECT = 0x00B2;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;

// Static styles.
constexpr DWORD SS_LEFT = 0x0;
constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;
constexpr DWORD SS_BLACKFRAME = 0x7;
constexpr DWORD SS_OWNERDRAW = 0xD;
constexpr DWORD SS_BITMAP = 0xE;
constexpr DWORD SS_ETCHEDFRAME = 0x12;
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr DWORD SS_NOTIFY = 0x100;
constexpr DWORD SS_SUNKEN = 0x1000;

// Combo box styles, notifications and messages.
constexpr DWORD CBS_SIMPLE = 0x1;
constexpr DWORD CBS_DROPDOWN = 0x2;
constexpr DWORD CBS_DROPDOWNLIST = 0x3;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x10;
constexpr DWORD CBS_AUTOHSCROLL = 0x40;
constexpr DWORD CBS_SORT = 0x100;
constexpr DWORD CBS_HASSTRINGS = 0x200;
constexpr int CB_ERR = -1;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_SELENDOK = 9;
constexpr UINT CB_LIMITTEXT = 0x0141;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;

// List box styles, notifications and messages. An owner-drawn list box (LBS_OWNERDRAWFIXED) is painted
// row by row by its object's DrawItem, as the framework reflects WM_DRAWITEM to the control: a DC of the
// rows' area, the row's index, its rectangle and data; its rows are all as high as LB_SETITEMHEIGHT says.
constexpr DWORD LBS_NOTIFY = 0x1;
constexpr DWORD LBS_SORT = 0x2;
constexpr DWORD LBS_MULTIPLESEL = 0x8;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x10;
constexpr DWORD LBS_HASSTRINGS = 0x40;
constexpr int LB_ERR = -1;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETITEMRECT = 0x0198;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
constexpr UINT LB_ITEMFROMPOINT = 0x01A9;

// Report lists (list views). An owner-drawn list (LVS_OWNERDRAWFIXED) has its parent draw each row
// it shows when it gets WM_DRAWITEM: a DC of the rows' area in the list's client coordinates, the
// row's index and its bounds across every column.
constexpr DWORD LVS_ICON = 0x0;
constexpr DWORD LVS_REPORT = 0x1;
constexpr DWORD LVS_SINGLESEL = 0x4;
constexpr DWORD LVS_SHOWSELALWAYS = 0x8;
constexpr DWORD LVS_SORTASCENDING = 0x10;
constexpr DWORD LVS_SORTDESCENDING = 0x20;
constexpr DWORD LVS_AUTOARRANGE = 0x100;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x400;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_TYPEMASK = 0x3;
constexpr DWORD LVS_EX_GRIDLINES = 0x1;
constexpr DWORD LVS_EX_CHECKBOXES = 0x4;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x20;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr int LVCFMT_JUSTIFYMASK = 0x3;
constexpr UINT LVIS_FOCUSED = 0x1;
constexpr UINT LVIS_SELECTED = 0x2;
constexpr UINT LVIS_CUT = 0x4;
constexpr UINT LVIS_DROPHILITED = 0x8;
constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT LVIF_TEXT = 0x1;
constexpr UINT LVIF_IMAGE = 0x2;
constexpr UINT LVIF_PARAM = 0x4;
constexpr UINT LVIF_STATE = 0x8;
constexpr UINT LVCF_FMT = 0x1;
constexpr UINT LVCF_WIDTH = 0x2;
constexpr UINT LVCF_TEXT = 0x4;
constexpr UINT LVM_SETBKCOLOR = 0x1001;
constexpr UINT LVM_SETTEXTCOLOR = 0x1024;
constexpr UINT LVM_SETTEXTBKCOLOR = 0x1026;
constexpr UINT LVNI_ALL = 0x0;
constexpr UINT LVNI_FOCUSED = 0x1;
constexpr UINT LVNI_SELECTED = 0x2;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;
constexpr int LVA_DEFAULT = 0x0;
constexpr UINT LVFI_STRING = 0x2;
constexpr UINT LVFI_PARTIAL = 0x8;
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_ICON = 1;
constexpr int LVIR_LABEL = 2;
constexpr UINT LVN_ITEMCHANGED = UINT(-101);
constexpr UINT LVN_BEGINLABELEDIT = UINT(-105);
constexpr UINT LVN_ENDLABELEDIT = UINT(-106);
// A click on a column's header: iSubItem the column, iItem -1.
constexpr UINT LVN_COLUMNCLICK = UINT(-108);
// A row pressed with the left button and moved the system's drag distance: iItem and ptAction of the press.
constexpr UINT LVN_BEGINDRAG = UINT(-109);
constexpr UINT NM_CLICK = UINT(-2);
constexpr UINT NM_DBLCLK = UINT(-3);
constexpr UINT NM_RCLICK = UINT(-5);
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }

// A row or a cell as GetItem and SetItem take it: the fields the mask names.
struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    char* pszText = nullptr;   // a buffer of cchTextMax bytes when reading
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

// What FindItem looks for: a label (LVFI_STRING), or its start (LVFI_PARTIAL), ignoring case.
struct LVFINDINFO {
    UINT flags = 0;
    const char* psz = nullptr;
    LPARAM lParam = 0;
};

// A row's label edit as the parent hears it: LVN_BEGINLABELEDIT (a nonzero answer refuses the edit) and
// LVN_ENDLABELEDIT (the typed text, null when cancelled; a nonzero answer takes it as the row's text).
struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    char* pszText = nullptr;   // a buffer of cchTextMax bytes when reading
    int cchTextMax = 0;
    int iSubItem = 0;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};

// Handlers of control notifications: void handler().
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)

// A control of its own kind made in code; templates make theirs from their class names.
BOOL AfxCreateControl(CWnd& control, const char* className, const char* text, DWORD style, const RECT& rect,
                      CWnd* parent, UINT nID);

class CBitmap;

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    // Shows a copy of the bitmap's picture in place of the text; null takes the picture away.
    void SetBitmap(const CBitmap* bitmap);
    // The size of the picture shown; 0 by 0 without one.
    SIZE GetBitmapSize() const;
    // The colour the text is drawn in.
    void SetTextColor(COLORREF color);
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    int GetCheck() const;
    // Silent: no BN_CLICKED.
    void SetCheck(int nCheck);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    DWORD GetButtonStyle() const;
    // Paints an owner-drawn button; a button without a class of its own draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    // Limits the text to nChars CP932 bytes (0: the platform's limit).
    void LimitText(int nChars = 0);
    int GetLimitText() const;
    // Selects from start to end (CP932 bytes; -1 end: to the end; start 255 end 0 selects all
    // that a 16-character field holds with the caret at the start).
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(const char* text, BOOL bCanUndo = FALSE);
    void SetReadOnly(BOOL bReadOnly = TRUE);
    // The formatting rectangle the text is laid out in (multi-line edits).
    void GetRect(RECT* rect) const;
    // The width of one line of the text and the height of a line as the edit lays them out in its font.
    CSize GetTextExtent(const CString& text) const;
};

// An owner-drawn combo box (CBS_OWNERDRAWFIXED) has its items and its selection field (ODS_COMBOBOXEDIT) drawn
// by DrawItem, each on a DC of the item's picture over the window colour: ODA_SELECT when the item's selected
// state changed since it was last drawn, else ODA_DRAWENTIRE. The item height is asked once, through
// MeasureItem, when the list is first laid out. Both go to the parent (WM_DRAWITEM, WM_MEASUREITEM) unless
// the control's class draws its items itself.
class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    using CWnd::Create;
    // Makes the combo window in the parent with the style (CBS_ and WS_ bits), place and id.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    int AddString(const char* text);
    int InsertString(int nIndex, const char* text);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // Silent: no CBN_SELCHANGE.
    int SetCurSel(int nSelect);
    void GetLBText(int nIndex, CString& text) const;
    int GetLBTextLen(int nIndex) const;
    int FindString(int nStartAfter, const char* text) const;
    int FindStringExact(int nIndexStart, const char* text) const;
    int SelectString(int nStartAfter, const char* text);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR data);
    BOOL LimitText(int nMaxChars);
    // The height of the list's items (an owner-drawn box's as its MeasureItem gave it).
    int GetItemHeight(int nIndex) const;
    // Drops the list under the field or closes it, as a click on the arrow does, without a notification.
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
};

// The rows of the combo's dropped list as the screen shows them, from the top of its first shown row:
// width × height colours, rows from the top; empty when the list is not dropped.
std::vector<COLORREF> AfxGrabDroppedListPixels(HWND combo, int* width, int* height);

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    int AddString(const char* text);
    int InsertString(int nIndex, const char* text);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    void GetText(int nIndex, CString& text) const;
    int FindStringExact(int nIndexStart, const char* text) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR data);
    // The row's rectangle in the client area; LB_ERR for no such row.
    int GetItemRect(int nIndex, RECT* rect) const;
    // The height of every row (owner-drawn lists).
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    // The row nearest the point of the client area in the low word; the high word 1 when the point
    // lies outside every row.
    UINT ItemFromPoint(CPoint point, BOOL& bOutside) const;
    // Paints a row of an owner-drawn list box; a list box without a class of its own draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};

// Progress bars (window class "msctls_progress32"): a position within a range, 0 to 100 at first.
constexpr UINT PBM_SETRANGE = WM_USER + 1;   // lParam: MAKELPARAM(lower, upper); the old range back
constexpr UINT PBM_SETPOS = WM_USER + 2;     // wParam: the position, kept within the range; the old one back
constexpr UINT PBM_GETPOS = WM_USER + 8;
class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    void SetRange(short nLower, short nUpper);
    int SetPos(int nPos);
    int GetPos() const;
};

// A list view: in report view (LVS_REPORT) rows of texts in columns, each row with its data, state
// bits and state image; in icon view (LVS_ICON) the same rows shown as the images of the normal image
// list with their labels below, in cells of the icon spacing, arranged in lines from the top left.
// With LVS_SORTASCENDING or LVS_SORTDESCENDING a new row takes its place by its label, ignoring case.
class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    int InsertColumn(int nCol, const char* heading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
    // The column goes with its heading and the rows' texts in it; the columns after it move left.
    BOOL DeleteColumn(int nCol);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnCount() const;
    // The column's format, width and heading as the mask asks (the heading cut to cchTextMax - 1 bytes on a
    // character boundary); FALSE for no such column.
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    int InsertItem(int nItem, const char* text);
    // A row with the small image nImage (-1: none).
    int InsertItem(int nItem, const char* text, int nImage);
    // The fields the mask names of the row or its sub-item: the text copied into pszText (cut to
    // cchTextMax - 1 bytes on a character boundary), the small image, the state bits of stateMask
    // (LVIS_CUT, LVIS_DROPHILITED and the overlay as set by SetItemState) and the data.
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int nItem, int nSubItem, const char* text);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR data);
    DWORD_PTR GetItemData(int nItem) const;
    // Sets the bits of mask to state: LVIS_SELECTED, LVIS_FOCUSED, LVIS_STATEIMAGEMASK (the state
    // image's index plus one, shifted by 12), and LVIS_CUT, LVIS_DROPHILITED and the overlay, which
    // only an owner-drawn list shows; row -1 sets them on every row. Each change sends LVN_ITEMCHANGED.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    // The next row after nItem (-1: from the first) with the flags' states; -1 when none.
    int GetNextItem(int nItem, int nFlags) const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    // The row's rectangle in the list's client area (the area below the header): LVIR_BOUNDS across
    // every column, LVIR_ICON the place of its small image, which follows the state image (empty in a
    // list without small images), LVIR_LABEL its first column after the images. In icon view: the
    // cell, the image centred at its top, the label below the image.
    BOOL GetItemRect(int nItem, RECT* rect, UINT nCode) const;
    // Repaints the row, or the rows from first to last.
    BOOL Update(int nItem);
    BOOL RedrawItems(int nFirst, int nLast);
    // The row at the point of the client area, -1 when none.
    int HitTest(CPoint point) const;
    // With LVS_EX_CHECKBOXES every row inserted after it shows a check box the user can toggle.
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    DWORD GetExtendedStyle() const;
    // Edits the row's first column in place: the edit control, or null when the parent refused. Enter
    // or leaving the edit ends it with its text, Esc cancels it.
    CEdit* EditLabel(int nItem);
    CEdit* GetEditControl() const;
    void CancelEditLabel();
    // An edit over the cell's place (the column's part of the row) holding the cell's text, all of it
    // selected, with the focus; owned by the caller, who ends it. leave is called once the focus has left it.
    // Null for a cell that does not exist.
    std::unique_ptr<CEdit> OpenCellEdit(int nItem, int nSubItem, std::function<void()> leave);
    // The cell's place in the list's client area; FALSE for a cell that does not exist.
    BOOL GetCellRect(int nItem, int nSubItem, RECT* rect) const;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The row's check box (LVS_EX_CHECKBOXES); FALSE for a row without one.
    BOOL GetCheck(int nItem) const;
    BOOL SetCheck(int nItem, BOOL bCheck = TRUE);
    // The state images (LVSIL_STATE) or the small images (LVSIL_SMALL, drawn by owner-drawn lists).
    // The icon view's cells: each cx wide and cy high (the distance between the left edges and the
    // tops of neighbours); the previous spacing back, (0, 0) while the cells fit the images.
    CSize SetIconSpacing(int cx, int cy);
    CSize SetIconSpacing(CSize size);
    // Lays the icons out again in lines from the top left.
    BOOL Arrange(UINT nCode);
    // The first row after nStart (-1: from the first) whose label is the text, or begins with it
    // (LVFI_PARTIAL), ignoring case; -1 when none.
    int FindItem(LVFINDINFO* pFindInfo, int nStart = -1) const;
    // The state images (LVSIL_STATE), the small images (LVSIL_SMALL, drawn by owner-drawn lists) or
    // the icon view's images (LVSIL_NORMAL).
    CImageList* SetImageList(CImageList* imageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    // The colours of the list's background, its texts and behind its texts; the setters send
    // LVM_SETBKCOLOR, LVM_SETTEXTCOLOR and LVM_SETTEXTBKCOLOR.
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const;
    BOOL SetTextColor(COLORREF cr);
    COLORREF GetTextBkColor() const;
    BOOL SetTextBkColor(COLORREF cr);
    // Paints a row of an owner-drawn list (LVS_OWNERDRAWFIXED) on a DC of the rows' picture; the
    // parent is sent WM_DRAWITEM unless a class of its own draws its rows.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};
