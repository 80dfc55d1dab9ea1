/*
 * Runs a context menu as a self-owning heap object: Create builds and shows a QMenu, its
 * aboutToHide signal queues the deletion, and the destructor releases both the QMenu and the menu
 * handle.
 */
#include "PopupMenu.h"

#include "MenuBar.h"
#include "WindowWidget.h"

#include <QMenu>
#include <QTimer>

IMPLEMENT_DYNAMIC(CBCGPopupMenu, CObject)

namespace {
CBCGPopupMenu* g_pActiveMenu = nullptr;
}  // namespace

CBCGPopupMenu::~CBCGPopupMenu()
{
    // When Create closes an earlier menu, that one's queued deletion runs after g_pActiveMenu
    // already names the new menu, so the pointer is cleared just for its own object.
    if (g_pActiveMenu == this) g_pActiveMenu = nullptr;
    if (m_pQMenu) m_pQMenu->deleteLater();
    CMenu menu;
    if (m_hMenu) menu.Attach(m_hMenu);
}

BOOL CBCGPopupMenu::Create(CWnd* pWndOwner, int x, int y, HMENU hMenu, BOOL, BOOL)
{
    // Stored before the checks so that the failing path's delete destroys the menu too.
    m_hMenu = hMenu;
    if (!pWndOwner || !pWndOwner->m_hWnd || !hMenu) {
        delete this;
        return FALSE;
    }
    if (g_pActiveMenu) g_pActiveMenu->CloseMenu();
    m_pQMenu = AfxMakePopupMenu(AfxWidgetOf(pWndOwner->m_hWnd)->window(), hMenu, pWndOwner);
    m_pQMenu->setAttribute(Qt::WA_NoMouseReplay);
    // The chosen command is posted before the menu hides; the menu goes once both are done.
    QObject::connect(m_pQMenu, &QMenu::aboutToHide, m_pQMenu, [this] {
        QTimer::singleShot(0, m_pQMenu, [this] { delete this; });
    });
    g_pActiveMenu = this;
    m_pQMenu->popup(QPoint(x, y));
    return TRUE;
}

void CBCGPopupMenu::CloseMenu()
{
    if (m_pQMenu && m_pQMenu->isVisible()) m_pQMenu->hide();
    else delete this;
}

CBCGPopupMenu* CBCGPopupMenu::GetActiveMenu()
{
    return g_pActiveMenu;
}
