#include "ModalInput.h"

#include "Dialog.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace {

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
    }
}

bool IsKey(QEvent::Type type) { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }

// A key the window system gave another window goes to the run's focus, as keyboard input follows
// the focus, which the run's dialog holds: so keys typed before the dialog came up land in it.
void HandOnKey(QWidget* dialog, const QKeyEvent& key)
{
    AfxHandKeyTo(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
}

bool IsButton(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

// The top-level widget an event goes to: the receiver's window, or the widget a window of the
// window system carries (Qt hands the event on to the child under the mouse from there).
QWidget* TopLevelOf(QObject* receiver)
{
    if (receiver->isWidgetType()) return static_cast<QWidget*>(receiver)->window();
    if (auto* window = qobject_cast<QWindow*>(receiver))
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) return top;
    return nullptr;
}

// The window that owns a top-level window: its Qt parent's, else the owner a dialog keeps.
QWidget* OwnerOf(const QWidget* top)
{
    if (QWidget* parent = top->parentWidget()) return parent->window();
    const auto* site = dynamic_cast<const AfxWindowSite*>(top);
    return site && site->owner ? AfxWidgetOf(site->owner)->window() : nullptr;
}

bool TakesInput(QWidget* top, const QWidget* dialog)
{
    if (top->isModal() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip) return true;
    for (const QWidget* window = top; window; window = OwnerOf(window))
        if (window == dialog) return true;
    return false;
}

// The button message of a press or release; a double click's second press is a press.
UINT ButtonMessageOf(QWidget* under, QEvent* event)
{
    const UINT message = AfxMessageOfInput(under, event).message;
    switch (message) {
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: return message - (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
    default: return message;
    }
}

// A button on a disabled window: the cursor request to its top-level window.
void SendCursorRequest(QObject* receiver, QWidget* top, QEvent* event)
{
    QWidget* under = receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : nullptr;
    if (!under) under = top->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (!under) under = top;
    AfxWindowSite* frame = AfxNearestSite(top);
    AfxWindowSite* hit = AfxNearestSite(under);
    const UINT message = ButtonMessageOf(under, event);
    if (!frame || !hit || !message) return;
    frame->wnd->SendMessage(WM_SETCURSOR, WPARAM(hit->wnd->m_hWnd), MAKELPARAM(int(HTERROR), int(message)));
}

class ModalInputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!IsInput(event->type())) return false;
        CDialog* run = AfxGetInnermostModalDialog();
        if (!run || !run->m_hWnd) return false;
        QWidget* top = TopLevelOf(receiver);
        QWidget* dialog = AfxWidgetOf(run->m_hWnd);
        if (!top || TakesInput(top, dialog->window())) return false;
        if (IsKey(event->type())) {
            HandOnKey(dialog->window(), *static_cast<QKeyEvent*>(event));
            return true;
        }
        // Qt tells a window of a double click after the press it also sends; a widget gets it
        // instead of the press.
        const bool doubledPress = event->type() == QEvent::MouseButtonDblClick && !receiver->isWidgetType();
        if (IsButton(event->type()) && !doubledPress && !top->isEnabled()) SendCursorRequest(receiver, top, event);
        return true;
    }
};

int g_openGates = 0;
ModalInputFilter* g_filter = nullptr;

}  // namespace

AfxModalInputGate::AfxModalInputGate()
{
    if (g_openGates++ > 0) return;
    if (auto* qapp = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        g_filter = new ModalInputFilter(qapp);
        qapp->installEventFilter(g_filter);
    }
}

AfxModalInputGate::~AfxModalInputGate()
{
    if (--g_openGates > 0) return;
    delete g_filter;
    g_filter = nullptr;
}
