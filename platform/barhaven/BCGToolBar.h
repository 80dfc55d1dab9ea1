// Toolbars of the toolbar library. A toolbar is made from a definition row (its id, style, dock
// sides, default visibility, title and default buttons) and holds a list of buttons: commands,
// each with an image of the library's button images and a text, and separators. A button shows its
// image, its text or both; one without an image shows its text. Clicking a button sends its command
// to the toolbar's owner; while the program is idle, the owner's command route enables and checks
// the buttons (CCmdUI), through the one shared action of each command id.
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

class CBCGToolbarButton {
public:
    CBCGToolbarButton() = default;
    // A command button with an image of the library's images (-1: none) and a text.
    CBCGToolbarButton(UINT uiID, int iImage, const char* lpszText = nullptr, BOOL bUserButton = FALSE);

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

class CBCGToolBar : public CControlBar {
    DECLARE_DYNAMIC(CBCGToolBar)
public:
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
    BOOL RemoveButton(int iIndex);
    // Inserts a copy of the button before iInsertAt (-1: at the end); its index, -1 on failure.
    int InsertButton(const CBCGToolbarButton& button, int iInsertAt = -1);
    int InsertSeparator(int iInsertAt = -1);
    BOOL RemoveAllButtons();
    // Shows the buttons as they are now.
    void AdjustLayout();
    int GetRowHeight() const;
    // Where the button of the index is shown, in the bar's client coordinates; empty for a separator
    // or a button not shown.
    void GetItemRect(int nIndex, CRect* lpRect) const;
    // The tool tip the button of the index shows; empty when the bar shows none.
    CString GetButtonToolTip(int nIndex) const;

    BOOL LoadState(const char* lpszProfileName, int nIndex = -1, UINT uiID = UINT(-1));
    BOOL SaveState(const char* lpszProfileName, int nIndex = -1, UINT uiID = UINT(-1));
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
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // Parses a "Buttons" list; FALSE, leaving buttons untouched, when it is not well formed.
    static BOOL ParseButtons(const CString& list, std::vector<CBCGToolbarButton>& buttons);

    const tagToolbarData* m_pData = nullptr;
    UINT m_nFlyByCommand = 0;
    std::vector<CBCGToolbarButton> m_buttons;
    std::vector<CBCGToolbarButton> m_defaultButtons;

    static CBCGToolBarImages* s_pUserImages;

    DECLARE_MESSAGE_MAP()
};
