// CBCGPopupMenu: a context menu of the toolbar library. Create shows the menu at a point on the
// screen and takes the menu over; the chosen command reaches the owner window as WM_COMMAND, after
// the menu has closed. The object deletes itself and the menu when the menu closes. While it is
// open, GetActiveMenu names it.
#pragma once

#include "Menu.h"
#include "Object.h"

class CWnd;
class QMenu;

class CBCGPopupMenu : public CObject {
    DECLARE_DYNAMIC(CBCGPopupMenu)
public:
    CBCGPopupMenu() = default;
    ~CBCGPopupMenu() override;

    // Shows hMenu (its items run their update handlers through the owner first) at (x, y); FALSE,
    // destroying the menu, when there is no owner window.
    BOOL Create(CWnd* pWndOwner, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);
    HMENU GetMenu() const { return m_hMenu; }
    // Closes the menu as if the user had dismissed it.
    void CloseMenu();

    static CBCGPopupMenu* GetActiveMenu();

private:
    HMENU m_hMenu = nullptr;
    QMenu* m_pQMenu = nullptr;
};
