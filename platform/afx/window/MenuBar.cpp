#include "MenuBar.h"

#include "CmdTarget.h"
#include "PopupMenuChooser.h"
#include "Wnd.h"
#include "WindowWidget.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <cstdlib>
#include <map>
#include <vector>

namespace {

void FillPopup(QMenu* qmenu, HMENU menu, QPointer<QWidget> target);

// The item under the mouse gives its prompt to the target's status line; the closing popup takes it away.
void ConnectPrompts(QMenu* qmenu, QPointer<QWidget> target)
{
    QObject::connect(qmenu, &QMenu::hovered, qmenu, [target](QAction* action) {
        if (!target || action->menu() || action->isSeparator()) return;
        SendMessage(AfxHandleOf(target), WM_SETMESSAGESTRING, action->data().toUInt(), 0);
    });
    QObject::connect(qmenu, &QMenu::aboutToHide, qmenu, [target] {
        if (target) SendMessage(AfxHandleOf(target), WM_POPMESSAGESTRING, 0, 0);
    });
}

QString Caption(const CString& text) { return QString::fromUtf8(text.c_str()); }

QMenu* MakePopup(QWidget* parent, const CString& text, HMENU menu, QPointer<QWidget> target)
{
    auto* qmenu = new QMenu(Caption(text), parent);
    qmenu->setToolTipsVisible(true);
    // Popups are filled when they open, so that update handlers and inserted items count.
    QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu, menu, target] { FillPopup(qmenu, menu, target); });
    // The items' actions are shared; the menu says where their commands go.
    QObject::connect(qmenu, &QMenu::triggered, qmenu, [qmenu, target](QAction* action) {
        if (!target || action->menu() || !qmenu->actions().contains(action)) return;
        PostMessage(AfxHandleOf(target), WM_COMMAND, action->data().toUInt(), 0);
    });
    ConnectPrompts(qmenu, target);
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
    QAction* action = AfxCommandAction(item.id);
    action->setText(Caption(item.text));
    // A tool tip that only repeats the caption is left out.
    const QString toolTip = Caption(item.toolTip);
    action->setToolTip(toolTip == action->text() ? QString() : toolTip);
    action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    action->setCheckable((item.flags & MF_CHECKED) != 0);
    action->setChecked((item.flags & MF_CHECKED) != 0);
    if (into) {
        into->addAction(action);
        return;
    }
    // A command right on the menu bar.
    auto* own = new QAction(Caption(item.text), owner);
    own->setEnabled(action->isEnabled());
    const UINT id = item.id;
    QObject::connect(own, &QAction::triggered, own, [target, id] {
        if (target) PostMessage(AfxHandleOf(target), WM_COMMAND, id, 0);
    });
    bar->addAction(own);
}

AfxPopupExtension& PopupExtension()
{
    static AfxPopupExtension s_extension = nullptr;
    return s_extension;
}

void FillPopup(QMenu* qmenu, HMENU menu, QPointer<QWidget> target)
{
    // The submenus of the last filling go: a menu posts the command of any of its actions triggered anywhere,
    // and they hold the shared actions still.
    std::vector<QMenu*> submenus;
    for (QAction* action : qmenu->actions())
        if (QMenu* submenu = action->menu(); submenu && submenu->parent() == qmenu) submenus.push_back(submenu);
    for (QMenu* submenu : submenus) delete submenu;
    qmenu->clear();
    if (!AfxIsLiveMenu(menu) || !target) return;
    AfxUpdateMenuItems(menu, CWnd::FromHandle(AfxHandleOf(target)));
    CMenu* model = CMenu::FromHandle(menu);
    for (int i = 0; i < model->GetMenuItemCount(); ++i)
        AddItem(qmenu, qmenu, nullptr, AfxMenuItemAt(menu, i), target);
    if (PopupExtension() && target) PopupExtension()(qmenu, menu, CWnd::FromHandle(AfxHandleOf(target)));
}

}  // namespace

void AfxSetPopupExtension(AfxPopupExtension extension)
{
    PopupExtension() = extension;
}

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

QMenu* AfxMakePopupMenu(QWidget* parent, HMENU menu, CWnd* target)
{
    const QPointer<QWidget> targetWidget = target && target->m_hWnd ? AfxWidgetOf(target->m_hWnd) : nullptr;
    return MakePopup(parent, CString(), menu, targetWidget);
}

QAction* AfxCommandAction(UINT id)
{
    static auto* s_owner = new QObject;   // the actions last as long as the process
    static std::map<UINT, QAction*> s_actions;
    QAction*& action = s_actions[id];
    if (!action) {
        action = new QAction(s_owner);
        action->setData(id);
    }
    return action;
}

void AfxShowMenuBar(QMainWindow* window, HMENU menu, CWnd* target)
{
    // A menu bar made elsewhere (a library's) is kept and filled again.
    QMenuBar* bar = window->menuWidget() ? qobject_cast<QMenuBar*>(window->menuWidget()) : nullptr;
    if (bar) {
        for (QMenu* popup : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) popup->deleteLater();
        bar->clear();
    }
    if (!menu) {
        if (bar && bar->property("afxOwnBar").toBool()) window->setMenuBar(nullptr);
        return;
    }
    if (!bar) {
        bar = new QMenuBar(window);
        bar->setProperty("afxOwnBar", true);
        window->setMenuBar(bar);
    }
    const QPointer<QWidget> targetWidget = target ? AfxWidgetOf(target->m_hWnd) : nullptr;
    CMenu* model = CMenu::FromHandle(menu);
    for (int i = 0; i < model->GetMenuItemCount(); ++i)
        AddItem(bar, nullptr, bar, AfxMenuItemAt(menu, i), targetWidget);
}

BOOL CMenu::TrackPopupMenu(UINT, int x, int y, CWnd* pWnd) const
{
    if (!m_hMenu || !pWnd || !pWnd->m_hWnd) return FALSE;
    QWidget* owner = AfxWidgetOf(pWnd->m_hWnd);
    QMenu popup(owner);
    popup.setToolTipsVisible(true);
    FillPopup(&popup, m_hMenu, QPointer<QWidget>(owner));
    ConnectPrompts(&popup, QPointer<QWidget>(owner));
    UINT chosen = 0;
    if (CPopupMenuChooser* chooser = CPopupMenuChooser::Current()) {
        std::vector<std::pair<UINT, bool>> items;
        std::vector<CPopupMenuChooser::ShownItem> shown;
        for (QAction* action : popup.actions())
            if (!action->isSeparator() && !action->menu()) {
                items.emplace_back(action->data().toUInt(), action->isEnabled());
                shown.push_back({action->data().toUInt(), action->isEnabled(), action->text().toStdString(),
                                 action->toolTip().toStdString()});
            }
        chooser->Offered(std::move(shown));
        chosen = chooser->Choose(items);
    } else if (std::getenv("KIRAVEL_BATCH") == nullptr && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // Nobody can choose in a batch run or on the offscreen platform: the popup is dismissed there.
        // Items of the popup's own count here; those of its submenus post their commands themselves.
        QAction* action = popup.exec(QPoint(x, y));
        if (action && !action->menu() && popup.actions().contains(action)) chosen = action->data().toUInt();
    }
    if (chosen) ::PostMessage(pWnd->m_hWnd, WM_COMMAND, chosen, 0);
    return TRUE;
}
