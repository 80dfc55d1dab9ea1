// Toolbars of the toolbar library. A toolbar is made from a definition row (its id, style, dock
// sides, default visibility, title and default buttons) and holds a list of buttons: commands,
// each with an image of the library's button images and a text, and separators. A button shows its
// image, its text or both; one without an image shows its text. Clicking a button sends its command
// to the toolbar's owner; while the program is idle, the toolbar's own update handlers and then the
// owner's command route enable and check the buttons (CCmdUI), through the one shared action of each
// command id. A button may show a window of its own (a combo box, a text field) in place of a tool button.
//
// Button images: the library keeps one list of 16 × 15 images (AddImage) and a table from command
// ids to its images (g_ImageHash, ImageHash.h); a button takes the image of its command.
//
// State: SaveState writes the buttons of a toolbar as readable keys in the section
// "<section>Toolbar-<id>" of the application's profile: "Buttons" lists the command ids in order,
// 0 for a separator, each followed by ":" and the parts it shows ("i" image, "t" text).
// LoadState takes such a list back when it is well formed and names known commands only, and keeps
// the buttons otherwise. LoadParameters and SaveParameters keep the library's options (tool tips,
// shortcut keys in tool tips, large images) in a section of their own.
#pragma once

#include "AfxString.h"
#include "ControlBar.h"
#include "Controls.h"

#include <memory>
#include <vector>

class CBitmap;
class CBCGToolBarImages;

// A default button record of a definition row.
constexpr BYTE TBSTATE_ENABLED = 0x04;
constexpr BYTE TBSTYLE_BUTTON = 0x00;
constexpr BYTE TBSTYLE_SEP = 0x01;
struct TBBUTTON {
    int iBitmap;          // 1: a button of the second image strip
    int idCommand;
    BYTE fsState;
    BYTE fsStyle;
    BYTE bReserved[2];
    DWORD_PTR dwData;     // the button's image id
    INT_PTR iString;
};

// A toolbar definition row.
struct tagToolbarData {
    UINT nID;
    DWORD dwStyle;
    DWORD dwDockStyle;
    BOOL bVisible;
    char szTitle[256];
    int nButtons;
    const TBBUTTON* pButtons;
};

// Button styles.
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;

class CBCGToolBar;
class CComboBox;
class CStatic;

class CBCGToolbarButton {
public:
    CBCGToolbarButton() = default;
    // A command button with an image of the library's images (-1: none) and a text.
    CBCGToolbarButton(UINT uiID, int iImage, const char* lpszText = nullptr, BOOL bUserButton = FALSE);
    virtual ~CBCGToolbarButton() = default;

    // A copy of the button of its own class, without the window the button shows.
    virtual CBCGToolbarButton* CreateCopy() const { return new CBCGToolbarButton(*this); }
    // The window the button shows in the toolbar in place of a tool button, made anew whenever the toolbar
    // lays its buttons out (the former one destroyed); null for a plain button.
    virtual CWnd* CreateButtonWindow(CBCGToolBar* pParent) { return nullptr; }
    // A notification of the button's window (the WM_COMMAND code); TRUE when the button acted on it.
    virtual BOOL NotifyCommand(int iNotifyCode) { return FALSE; }

    BOOL IsSeparator() const { return (m_nStyle & TBBS_SEPARATOR) != 0; }
    int GetImage() const { return m_iImage; }
    void SetImage(int iImage) { m_iImage = iImage; }

    UINT m_nID = 0;
    UINT m_nStyle = TBBS_BUTTON;
    int m_iImage = -1;
    BOOL m_bUserButton = FALSE;
    CString m_strText;
    // What the button shows.
    BOOL m_bImage = TRUE;
    BOOL m_bText = FALSE;
};

// A button that shows a combo box of the width, made with the style (CBS_ and WS_ bits; the toolbar adds
// WS_CHILD and WS_VISIBLE) and the button's command as its id. The list the combo shows is its
// class's: a subclass makes its own in CreateComboWindow. When the user's choice ends (CBN_SELENDOK) the
// button keeps the chosen index.
class CBCGToolbarComboBoxButton : public CBCGToolbarButton {
public:
    CBCGToolbarComboBoxButton() = default;
    CBCGToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWNLIST, int iWidth = 150);
    CBCGToolbarComboBoxButton(const CBCGToolbarComboBoxButton& other);
    ~CBCGToolbarComboBoxButton() override;

    CBCGToolbarButton* CreateCopy() const override { return new CBCGToolbarComboBoxButton(*this); }
    CWnd* CreateButtonWindow(CBCGToolBar* pParent) override;
    // CBN_SELENDOK and CBN_SELCHANGE take the combo's selection as the button's; TRUE for those.
    BOOL NotifyCommand(int iNotifyCode) override;

    // The combo window of the button, null while it has none.
    CComboBox* GetComboBox() const { return m_pWndCombo; }
    DWORD GetComboStyle() const { return m_dwStyle; }
    int GetWidth() const { return m_iWidth; }
    int GetCurSel() const { return m_iSelIndex; }

protected:
    // Makes the combo window in the parent at the rectangle: a window object the button then owns, or null
    // when none could be made.
    virtual CComboBox* CreateComboWindow(CWnd* pWndParent, const CRect& rect);

private:
    void DestroyCombo();

    DWORD m_dwStyle = CBS_DROPDOWNLIST;
    int m_iWidth = 150;
    int m_iSelIndex = -1;
    CComboBox* m_pWndCombo = nullptr;
};

// A button that shows a text of its own in a field of the width.
class CBCGToolbarStaticButton : public CBCGToolbarButton {
public:
    CBCGToolbarStaticButton(UINT uiID, int iWidth, const char* lpszText = nullptr);
    CBCGToolbarStaticButton(const CBCGToolbarStaticButton& other);
    ~CBCGToolbarStaticButton() override;

    CBCGToolbarButton* CreateCopy() const override { return new CBCGToolbarStaticButton(*this); }
    CWnd* CreateButtonWindow(CBCGToolBar* pParent) override;

    // The text the field shows, now and after the next layout.
    void SetText(const char* lpszText);
    CStatic* GetStatic() const { return m_pWndStatic; }
    int GetWidth() const { return m_iWidth; }

private:
    int m_iWidth;
    CStatic* m_pWndStatic = nullptr;
};

class CBCGToolBar : public CControlBar {
    DECLARE_DYNAMIC(CBCGToolBar)
public:
    using ButtonList = std::vector<std::unique_ptr<CBCGToolbarButton>>;

    CBCGToolBar();
    ~CBCGToolBar() override;

    // The definition row the toolbar is made from; it must outlive the toolbar.
    void ConnectToolbarData(const tagToolbarData* pData) { m_pData = pData; }
    const tagToolbarData* GetToolbarData() const { return m_pData; }
    // Makes the toolbar in the frame with the window and bar styles and the id: 1 when made, 0 when
    // the window could not be made.
    virtual int Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Replaces the buttons by the records' (and remembers them as the defaults); TRUE when made.
    virtual BOOL SetButtons(const TBBUTTON* pButtons, int nCount);
    // Puts the default buttons back.
    virtual void OnReset();

    int GetCount() const { return int(m_buttons.size()); }
    // The button at the index, null outside the list.
    CBCGToolbarButton* GetButton(int iIndex) const;
    // The index of the first button of the command, -1 when none.
    int CommandToIndex(UINT nIDFind) const;
    BOOL RemoveButton(int iIndex);
    // Inserts a copy of the button (of its own class) before iInsertAt (-1: at the end); its index, -1 on
    // failure.
    int InsertButton(const CBCGToolbarButton& button, int iInsertAt = -1);
    // Puts a copy of the button in the place of every button of the command; how many were replaced.
    int ReplaceButton(UINT uiCmd, const CBCGToolbarButton& button);
    int InsertSeparator(int iInsertAt = -1);
    BOOL RemoveAllButtons();
    // Shows the buttons as they are now.
    void AdjustLayout();
    // The height of a row of buttons: an image with the button's frame.
    int GetRowHeight() const;
    // Where the button of the index is shown, in the bar's client coordinates; empty for a separator
    // or a button not shown.
    void GetItemRect(int nIndex, CRect* lpRect) const;
    // The tool tip the button of the index shows; empty when the bar shows none.
    CString GetButtonToolTip(int nIndex) const;

    // The buttons as the state keeps them ("Buttons"); a list that is not well formed or names an unknown
    // command is refused and the buttons kept.
    CString GetButtonList() const;
    BOOL SetButtonList(const CString& list);

    virtual BOOL LoadState(const char* lpszProfileName, int nIndex = -1, UINT uiID = UINT(-1));
    virtual BOOL SaveState(const char* lpszProfileName, int nIndex = -1, UINT uiID = UINT(-1));
    // The profile section of a toolbar's own keys.
    static CString StateSection(const char* lpszProfileName, UINT uiID);

    // The library's images: adds the bitmap's 16 × 15 images, masked by crMask; the index of the
    // first, -1 when none was added.
    static int AddImage(CBitmap* pBitmap, COLORREF crMask);
    static int GetImagesCount();
    // Every command of the image table shows its library image in the menus too.
    static void ShowImagesInMenus();
    // The user images, shown by user buttons.
    static void SetUserImages(CBCGToolBarImages* pUserImages) { s_pUserImages = pUserImages; }
    static CBCGToolBarImages* GetUserImages() { return s_pUserImages; }
    // The text of a command's button, from the command's string: the part after its first line
    // break, up to the next one. FALSE when there is none.
    static BOOL GetCommandButtonText(UINT uiCmd, CString& text);
    // A command the program knows: it has a button image or a string.
    static BOOL IsCommandKnown(UINT uiCmd);

    // The library's options, in the section of the application's profile.
    static BOOL LoadParameters(const char* lpszProfileName);
    static BOOL SaveParameters(const char* lpszProfileName);
    static BOOL s_bShowTooltips;
    static BOOL s_bShowShortcutKeys;
    static BOOL s_bLargeIcons;

    // The frame gets BCGM_TOOLBARMENU with the toolbar's window in wParam and the point.
    void OnContextMenu(CWnd* pWnd, CPoint point);
    // Fly-by help, for a bar with CBRS_FLYBY: the owner hears WM_SETMESSAGESTRING with the command of the
    // button the mouse is over, and WM_POPMESSAGESTRING when the mouse has left the buttons.
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void SetFlyByCommand(UINT uiCmd);

protected:
    HWND CreatePlatformWindow(const CREATESTRUCT& cs) override;
    // A notification from a button's window goes to the button.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // Parses a "Buttons" list; FALSE, leaving buttons untouched, when it is not well formed.
    static BOOL ParseButtons(const CString& list, ButtonList& buttons);
    static ButtonList CopyOf(const ButtonList& buttons);

    const tagToolbarData* m_pData = nullptr;
    UINT m_nFlyByCommand = 0;
    ButtonList m_buttons;
    ButtonList m_defaultButtons;

    static CBCGToolBarImages* s_pUserImages;

    DECLARE_MESSAGE_MAP()
};
