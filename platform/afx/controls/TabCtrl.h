// CTabCtrl: the tab control. Its tabs (a label and an optional image of its image list) lie in
// rows of kRowHeight pixels along the top of the window, or along the bottom with TCS_BOTTOM; the
// rest is the display area that the parent fills with the chosen page. With TCS_MULTILINE tabs that
// do not fit in one row wrap into further rows; otherwise one row scrolls with two arrow buttons.
// Choosing a tab with the mouse sends the parent WM_NOTIFY with TCN_SELCHANGING (a nonzero answer
// keeps the old tab) and then TCN_SELCHANGE; SetCurSel sends nothing.
#pragma once

#include "AfxString.h"
#include "Wnd.h"

#include <vector>

class CFont;
class CImageList;

// Styles.
constexpr DWORD TCS_BOTTOM = 0x0002;
constexpr DWORD TCS_MULTILINE = 0x0200;
constexpr DWORD TCS_FOCUSONBUTTONDOWN = 0x1000;
constexpr DWORD TCS_FOCUSNEVER = 0x8000;

// Notifications.
constexpr UINT TCN_SELCHANGE = UINT(-551);
constexpr UINT TCN_SELCHANGING = UINT(-552);

// Item fields.
constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    const char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    static constexpr int kRowHeight = 21;

    CTabCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Inserts a tab before nItem (at the end when nItem is past it); its index, -1 on failure.
    int InsertItem(int nItem, const char* lpszItem, int nImage = -1);
    int InsertItem(int nItem, const TCITEM* pTabCtrlItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const { return int(m_items.size()); }
    // The label, image and parameter of the tab as the mask asks.
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem, CString* label = nullptr) const;

    int GetCurSel() const { return m_nCurSel; }
    // The previous selection; -1 when nItem is no tab. -1 leaves no tab selected.
    int SetCurSel(int nItem);
    int GetRowCount() const;
    // The tab's rectangle in client coordinates; FALSE when it is not shown.
    BOOL GetItemRect(int nItem, RECT* lpRect) const;
    // The tab under the point (client coordinates), -1 when none.
    int HitTest(CPoint point) const;
    // Turns a window rectangle into its display area (bLarger FALSE) or back.
    void AdjustRect(BOOL bLarger, RECT* lpRect) const;

    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImageList; }
    void SetFont(CFont* pFont);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    struct Item {
        CString label;
        int image = -1;
        LPARAM param = 0;
        CRect rect;   // client coordinates; empty when the tab is scrolled away
    };

    // Places the tabs in rows and sets their rectangles.
    void Layout();
    int TabWidth(const Item& item) const;
    // The scroll arrows of a single row that does not fit: their rectangles, empty when none show.
    CRect ScrollLeftRect() const;
    CRect ScrollRightRect() const;
    // Tells the parent of a selection by the user; FALSE when the parent kept the old one.
    BOOL SelectByUser(int nItem);

    std::vector<Item> m_items;
    int m_nCurSel = -1;
    int m_nRows = 1;
    int m_nFirstShown = 0;
    bool m_bOverflow = false;
    CImageList* m_pImageList = nullptr;
    CFont* m_pFont = nullptr;
};
