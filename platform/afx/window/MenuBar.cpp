#include "MenuBar.h"

#include "CmdTarget.h"
#include "Wnd.h"
#include "WindowWidget.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <cstdlib>

namespace {

void FillPopup(QMenu* qmenu, HMENU menu, QPointer<QWidget> target);

QString Caption(const CString& text) { return QString::fromUtf8(text.c_str()); }

QMenu* MakePopup(QWidget* parent, const CString& text, HMENU menu, QPointer<QWidget> target)
{
    auto* qmenu = new QMenu(Caption(text), parent);
    // Popups are filled when they open, so that update handlers and inserted items count.
    QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu, menu, target] { FillPopup(qmenu, menu, target); });
    return qmenu;
}

void AddItem(QWidget* owner, QMenu* into, QMenuBar* bar, const AfxMenuItemView& item, QPointer<QWidget> target)
{
    if (item.flags & MF_SEPARATOR) {
        if (into) into->addSeparator();
        return;
    }
    if (item.flags & MF_POPUP) {
        QMenu* popup = MakePopup(owner, item.text, item.popup, target);
        if (into) into->addMenu(popup);
        else bar->addMenu(popup);
        return;
    }
    auto* action = new QAction(Caption(item.text), owner);
    action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    action->setCheckable((item.flags & MF_CHECKED) != 0);
    action->setChecked((item.flags & MF_CHECKED) != 0);
    const UINT id = item.id;
    QObject::connect(action, &QAction::triggered, action, [target, id] {
        if (target) PostMessage(AfxHandleOf(target), WM_COMMAND, id, 0);
    });
    if (into) into->addAction(action);
    else bar->addAction(action);
}

void FillPopup(QMenu* qmenu, HMENU menu, QPointer<QWidget> target)
{
    qmenu->clear();
    if (!AfxIsLiveMenu(menu) || !target) return;
    AfxUpdateMenuItems(menu, CWnd::FromHandle(AfxHandleOf(target)));
    CMenu* model = CMenu::FromHandle(menu);
    for (int i = 0; i < model->GetMenuItemCount(); ++i)
        AddItem(qmenu, qmenu, nullptr, AfxMenuItemAt(menu, i), target);
}

}  // namespace

void AfxUpdateMenuItems(HMENU menu, CWnd* target)
{
    if (!target || !AfxIsLiveMenu(menu)) return;
    CMenu* model = CMenu::FromHandle(menu);
    CCmdUI state;
    state.m_pMenu = model;
    state.m_nIndexMax = UINT(model->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = model->GetMenuItemID(int(state.m_nIndex));
        if (state.m_nID == 0 || state.m_nID == UINT(-1)) continue;
        state.m_bContinueRouting = FALSE;
        // An item without any handler is greyed, as the framework's frames do.
        state.DoUpdate(target, TRUE);
        // Handlers may have added or removed items.
        state.m_nIndexMax = UINT(model->GetMenuItemCount());
    }
}

void AfxShowMenuBar(QMainWindow* window, HMENU menu, CWnd* target)
{
    if (!menu) {
        window->setMenuBar(nullptr);
        return;
    }
    auto* bar = new QMenuBar(window);
    const QPointer<QWidget> targetWidget = target ? AfxWidgetOf(target->m_hWnd) : nullptr;
    CMenu* model = CMenu::FromHandle(menu);
    for (int i = 0; i < model->GetMenuItemCount(); ++i)
        AddItem(bar, nullptr, bar, AfxMenuItemAt(menu, i), targetWidget);
    window->setMenuBar(bar);   // deletes the previous bar
}

BOOL CMenu::TrackPopupMenu(UINT, int x, int y, CWnd* pWnd) const
{
    if (!m_hMenu || !pWnd || !pWnd->m_hWnd) return FALSE;
    QWidget* owner = AfxWidgetOf(pWnd->m_hWnd);
    QMenu popup(owner);
    FillPopup(&popup, m_hMenu, QPointer<QWidget>(owner));
    // Nobody can choose from a popup in a batch run or on the offscreen platform: it is dismissed.
    const bool nobodyChooses =
        std::getenv("KIRAVEL_BATCH") != nullptr || QGuiApplication::platformName() == QLatin1String("offscreen");
    if (!nobodyChooses) popup.exec(QPoint(x, y));
    return TRUE;
}
