// CToolbarManager: one set of toolbars of a frame, shown together while the set is active. The
// manager remembers which of its bars are to be shown (IsShowBar); deactivating the set stores that
// and hides them, activating shows them again.
//
// State: SaveState writes, for every bar of the set, its buttons (CBCGToolBar::SaveState) and its
// place in the section "<section>Toolbar-<id>": "Visible" (1 or 0, whether it is to be shown),
// "DockBar" (59419 top, 59420 left, 59421 right, 59422 bottom, 59423 floating), for a docked bar
// "Row" and "Index" (its row among the rows holding bars of the set, counted from the top or left,
// and its place in the row), for a floating one "Left" and "Top" (its place on the screen).
// LoadState takes back every value that is well formed and keeps the present one otherwise; the set's
// bars docked by the state lie in rows of their own after the other bars of their dock bar.
//
// User toolbars (ids from the context's first to last user id) are made, renamed and deleted by the
// library's customisation; the set owns them and makes them in the frame it was given for them. The
// customisation profile keeps them, each in a section "<user section>Toolbar-<id>" with its "Name" and
// "Buttons"; their places are kept with the other bars' by SaveState.
#pragma once

#include "AfxString.h"
#include "Object.h"

#include <map>
#include <memory>
#include <vector>

class CBCGMenuBar;
class CBCGToolBar;
class CFrameWnd;
class CIniFile;
class CWnd;

class CToolbarManager : public CObject {
    DECLARE_DYNAMIC(CToolbarManager)
public:
    CToolbarManager() = default;
    ~CToolbarManager() override;
    CToolbarManager(const CToolbarManager&) = delete;
    CToolbarManager& operator=(const CToolbarManager&) = delete;

    void InitContext(const char* lpszSection, const char* lpszUserSection, UINT uiFirstUserId, UINT uiLastUserId);
    const CString& GetSection() const { return m_strSection; }
    const CString& GetUserSection() const { return m_strUserSection; }
    UINT GetFirstUserId() const { return m_uiFirstUserId; }
    UINT GetLastUserId() const { return m_uiLastUserId; }

    // Takes the bar into the set (it stays its maker's); the bar is to be shown when it is now.
    void AddToolbar(CBCGToolBar* pBar);
    CBCGToolBar* GetToolBar(UINT uiID) const;
    const std::vector<CBCGToolBar*>& GetToolBars() const { return m_bars; }
    int GetUserBarCount() const { return int(m_userBars.size()); }

    // User toolbars are made in the frame, their commands sent to the owner; none before this is called.
    void EnableUserToolbars(CFrameWnd* pFrame, CWnd* pOwner);
    // A new empty user toolbar with the name, docked at the top, under the id (0: the first free one of the
    // range); null when the id is taken or outside the range, the range is full or the set makes none.
    CBCGToolBar* CreateUserToolbar(const char* lpszName, UINT uiID = 0);
    BOOL IsUserToolbar(UINT uiID) const;
    // FALSE for a bar that is not a user toolbar of the set, or an empty name.
    BOOL RenameUserToolbar(UINT uiID, const char* lpszName);
    BOOL DeleteUserToolbar(UINT uiID);
    // The user toolbars in a customisation profile. Loading replaces the set's user toolbars by the profile's;
    // a section without a name or whose buttons do not parse is skipped.
    void LoadUserToolbars(const CIniFile& profile);
    void SaveUserToolbars(CIniFile& profile) const;
    // Every set that was given a context, in that order.
    static const std::vector<CToolbarManager*>& GetManagers();
    // Whether the bar is to be shown while the set is active; FALSE for an id not in the set.
    BOOL IsShowBar(UINT uiID) const;
    // Takes the bar out of the set and destroys its window; FALSE for an id not in the set.
    BOOL RemoveBar(UINT uiID);
    // The frame's menu bar, which the set never hides.
    void SetMenuBar(CBCGMenuBar* pMenuBar) { m_pMenuBar = pMenuBar; }
    CBCGMenuBar* GetMenuBar() const { return m_pMenuBar; }

    virtual void SetActive(BOOL bActive) { m_bActive = bActive; }
    BOOL IsActive() const { return m_bActive; }
    // Shows the bars that are to be shown.
    virtual void Activate();
    // Stores which bars show and hides them all.
    virtual void Deactivate();
    // Each bar is to be shown exactly when it shows now.
    virtual void StoreVisible();

    BOOL LoadState(const char* lpszSection);
    BOOL SaveState(const char* lpszSection);

protected:
    std::vector<CBCGToolBar*> m_bars;
    std::map<UINT, BOOL> m_visible;
    CBCGMenuBar* m_pMenuBar = nullptr;
    BOOL m_bActive = FALSE;
    CString m_strSection;
    CString m_strUserSection;
    UINT m_uiFirstUserId = 0;
    UINT m_uiLastUserId = 0;
    CFrameWnd* m_pUserFrame = nullptr;
    CWnd* m_pUserOwner = nullptr;
    std::vector<std::unique_ptr<CBCGToolBar>> m_userBars;
};
