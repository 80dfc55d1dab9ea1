// Qt events become window messages: sizes, painting, focus, activation, keys and characters, mouse
// buttons, moves and wheel, cursor requests, closing, dropped files, posted messages and timer
// ticks. Also the message queue's post and send, timers and registered message numbers.
#include "Cp932.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Letters and digits become their upper-case ASCII codes, and function keys count up from VK_F1:
// Key_F5 gives 0x70 + 4 = 0x74. A key with no entry gives 0, and DispatchKey still sends its key
// message with that 0.
UINT AfxVirtualKeyOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return UINT('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + UINT(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

// The buttons are those held at the time of the event, not the one that caused it. Alt has no flag
// here.
UINT AfxMouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

namespace {

// The messages being dispatched, innermost last. AfxCallWindowProc pushes and pops, and
// AfxCurrentMessage reads the end.
std::vector<MSG>& MessageStack()
{
    static std::vector<MSG> s_stack;
    return s_stack;
}

// Relies on each button's down, up and double-click messages having consecutive numbers: a right
// release is 0x0204 + 1 = 0x0205, WM_RBUTTONUP. A type other than press or release counts as a
// double click, so callers pass button events only. Buttons without a message give 0.
UINT ButtonMessage(QEvent::Type type, Qt::MouseButton button)
{
    const int offset = type == QEvent::MouseButtonPress ? 0 : type == QEvent::MouseButtonRelease ? 1 : 2;
    switch (button) {
    case Qt::LeftButton: return WM_LBUTTONDOWN + UINT(offset);
    case Qt::RightButton: return WM_RBUTTONDOWN + UINT(offset);
    case Qt::MiddleButton: return WM_MBUTTONDOWN + UINT(offset);
    default: return 0;
    }
}

// The key message's lParam: the repeat count, and in the high word the context bit (Alt) and the
// previous-state bit (an auto-repeated press).
LPARAM KeyParam(const QKeyEvent* key, bool release)
{
    // A release sets both the previous-state bit and the top bit. With a count of 1, a plain
    // release gives 0xC0000001 and an auto-repeated press with Alt gives 0x60000001.
    UINT high = 0;
    if (key->modifiers() & Qt::AltModifier) high |= 0x2000;
    if (key->isAutoRepeat() || release) high |= 0x4000;
    if (release) high |= 0x8000;
    return MAKELPARAM(std::max(key->count(), 1), int(high));
}

UINT KeyMessage(const QKeyEvent* key)
{
    const bool release = key->type() == QEvent::KeyRelease;
    const bool alt = (key->modifiers() & Qt::AltModifier) != 0;
    return release ? (alt ? WM_SYSKEYUP : WM_KEYUP) : (alt ? WM_SYSKEYDOWN : WM_KEYDOWN);
}

// Sends the key message first and then, for a press without Alt, the characters the key typed. The
// characters share the key message's lParam.
void DispatchKey(AfxWindowSite& site, QKeyEvent* key)
{
    const bool release = key->type() == QEvent::KeyRelease;
    const bool alt = (key->modifiers() & Qt::AltModifier) != 0;
    const UINT message = KeyMessage(key);
    const LPARAM lParam = KeyParam(key, release);
    AfxNoteKeyboardModifiers(int(key->modifiers()));   // GetKeyState in the handlers
    AfxCallWindowProc(site.wnd, message, AfxVirtualKeyOf(key->key()), lParam);
    // The key handler may have ended the window, so site.wnd is looked at again here and before
    // each character.
    if (release || alt || !site.wnd) return;
    // Characters as the system's handlers read them: one message a CP932 byte.
    const std::string bytes = Cp932FromUtf8(key->text().toStdString());
    // A double-byte character arrives as two WM_CHAR messages, lead byte first: the hiragana "a"
    // comes as 0x82, then 0xA0. The handler has to put them together.
    for (unsigned char byte : bytes) {
        if (!site.wnd) break;
        AfxCallWindowProc(site.wnd, WM_CHAR, byte, lParam);
    }
}

// A move or a press is preceded by WM_SETCURSOR, whose lParam holds the hit-test code in the low
// word and the mouse message in the high word. Releases and double clicks go out without one. The
// position is in the widget's own coordinates.
void DispatchMouse(AfxWindowSite& site, QWidget* widget, QMouseEvent* mouse)
{
    const QPoint at = mouse->position().toPoint();
    const LPARAM lParam = MAKELPARAM(at.x(), at.y());
    const UINT flags = AfxMouseFlags(mouse->buttons(), mouse->modifiers());
    if (mouse->type() == QEvent::MouseMove) {
        AfxCallWindowProc(site.wnd, WM_SETCURSOR, WPARAM(AfxHandleOf(widget)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        if (site.wnd) AfxCallWindowProc(site.wnd, WM_MOUSEMOVE, flags, lParam);
        return;
    }
    const UINT message = ButtonMessage(mouse->type(), mouse->button());
    if (!message) return;
    if (mouse->type() == QEvent::MouseButtonPress)
        AfxCallWindowProc(site.wnd, WM_SETCURSOR, WPARAM(AfxHandleOf(widget)), MAKELPARAM(HTCLIENT, message));
    if (site.wnd) AfxCallWindowProc(site.wnd, message, flags, lParam);
}

// Answers drag events for a window that accepts files. Entering and moving only accept the
// proposed action so that the drop can follow; the drop itself collects the paths and sends
// WM_DROPFILES.
bool DispatchDrop(AfxWindowSite& site, QEvent* event)
{
    if (!site.acceptsFiles) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData() || !drop->mimeData()->hasUrls()) return false;
    if (event->type() != QEvent::Drop) {
        drop->acceptProposedAction();
        return true;
    }
    // URLs that are not local files are left out, so the handler can receive an empty list.
    std::vector<CString> files;
    for (const QUrl& url : drop->mimeData()->urls())
        if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
    drop->acceptProposedAction();
    // The message carries a pointer to this local list, so the handler must be done with the
    // names, or have copied them, before it returns.
    const AfxDropFiles list{files.data(), int(files.size())};
    AfxCallWindowProc(site.wnd, WM_DROPFILES, WPARAM(&list), 0);
    return true;
}

bool HandlesPaint(CWnd* wnd) { return AfxWindowAccess::HandlesPaint(wnd); }

// Reports the outer frame for a top-level window and the widget's geometry in its parent
// otherwise. The record is a local, valid only while the message is handled; its hwndInsertAfter
// and flags stay zero.
void SendPositionChanged(AfxWindowSite& site, QWidget* widget)
{
    const QWidget* outer = AfxOuterWidget(widget);
    const QRect frame = outer->isWindow() ? outer->frameGeometry() : widget->geometry();
    WINDOWPOS position;
    position.hwnd = AfxHandleOf(widget);
    position.x = frame.x();
    position.y = frame.y();
    position.cx = frame.width();
    position.cy = frame.height();
    AfxCallWindowProc(site.wnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

// WM_NCLBUTTONDBLCLK on the caption at the cursor.
void SendCaptionDoubleClick(AfxWindowSite& site, QWidget*)
{
    constexpr WPARAM kCaption = 2;
    // Read from the cursor because the window-state change that also leads here carries no mouse
    // position. These are screen coordinates.
    const QPoint at = QCursor::pos();
    AfxCallWindowProc(site.wnd, WM_NCLBUTTONDBLCLK, kCaption, MAKELPARAM(at.x(), at.y()));
}

// A control's input reaches its window's handlers only when they take it; else Qt's widget does
// what the control does.
bool ControlLeavesInputToQt(AfxWindowSite& site, QEvent* event)
{
    // True leaves the event to Qt. A window that is not a control gets false, so its input is
    // translated whether or not a handler exists.
    if (!site.control) return false;
    auto handles = [&](UINT message) { return AfxWindowAccess::HandlesMessage(site.wnd, message); };
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const UINT message = KeyMessage(static_cast<QKeyEvent*>(event));
        // A press also counts as taken when the window handles just WM_CHAR, because DispatchKey
        // produces the characters from the press.
        return !handles(message) && !(event->type() == QEvent::KeyPress && handles(WM_CHAR));
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const UINT message = ButtonMessage(event->type(), mouse->button());
        return message == 0 || !handles(message);
    }
    case QEvent::MouseMove: return !handles(WM_MOUSEMOVE);
    case QEvent::Wheel: return !handles(WM_MOUSEWHEEL);
    default: return false;
    }
}

}  // namespace

// Gives the window a client image of the widget's size. A change of size drops the old pixels for
// a white image and marks the whole window invalid, so the next paint has to draw everything
// again.
void AfxFitSurface(AfxWindowSite& site, QWidget* widget)
{
    if (site.surface.size() == widget->size()) return;
    // At least one pixel each way, because a QImage with a zero side is null and cannot be painted
    // on: a widget 0 by 50 gets an image 1 by 50.
    QImage surface(widget->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    surface.fill(Qt::white);
    site.surface = std::move(surface);
    site.invalid = QRegion(widget->rect());
}

namespace {

struct TimerEntry {
    // Turns null by itself when the window's widget deletes the timer; the entry stays in the map,
    // so users of the entry test the pointer.
    QPointer<QTimer> timer;
    // True from the posting of a tick until its WM_TIMER is taken up for dispatch.
    bool pending = false;
};

// Keyed by window and id together, so two windows can use the same timer id.
std::map<std::pair<HWND, UINT_PTR>, TimerEntry>& Timers()
{
    static std::map<std::pair<HWND, UINT_PTR>, TimerEntry> s_timers;
    return s_timers;
}

}  // namespace

bool AfxHandKeyTo(QWidget* target, const QKeyEvent& key)
{
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), quint16(key.count()));
    // A new event starts out accepted. Clearing that first makes the result true only when a
    // receiver has really accepted the key.
    copy.setAccepted(false);
    QCoreApplication::sendEvent(target, &copy);
    return copy.isAccepted();
}

// Describes an input event as a message without dispatching it. With no site near the receiver the
// record stays empty; for an event type not listed here it names the window but keeps message 0.
MSG AfxMessageOfInput(QWidget* receiver, QEvent* event)
{
    MSG msg;
    AfxWindowSite* site = AfxNearestSite(receiver);
    if (!site) return msg;
    QWidget* window = AfxWidgetOf(site->wnd->m_hWnd);
    msg.hwnd = site->wnd->m_hWnd;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        msg.message = KeyMessage(key);
        msg.wParam = AfxVirtualKeyOf(key->key());
        msg.lParam = KeyParam(key, event->type() == QEvent::KeyRelease);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The receiver can be a widget inside the site's window, so the position goes through
        // global coordinates into that window's own.
        const QPoint at = window->mapFromGlobal(mouse->globalPosition().toPoint());
        msg.message = event->type() == QEvent::MouseMove ? WM_MOUSEMOVE : ButtonMessage(event->type(), mouse->button());
        msg.wParam = AfxMouseFlags(mouse->buttons(), mouse->modifiers());
        msg.lParam = MAKELPARAM(at.x(), at.y());
        break;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint at = wheel->globalPosition().toPoint();
        msg.message = WM_MOUSEWHEEL;
        // The wheel's turn is the signed high word: with Ctrl held, a delta of -120 gives
        // 0xFF880008. Its position, unlike that of the other mouse messages, stays in screen
        // coordinates.
        msg.wParam = MAKEWPARAM(int(AfxMouseFlags(wheel->buttons(), wheel->modifiers())), wheel->angleDelta().y());
        msg.lParam = MAKELPARAM(at.x(), at.y());
        break;
    }
    default: break;
    }
    return msg;
}

// The type number is taken from Qt on the first call and stays the same for the run, so the
// posting side and AfxHandleWindowEvent compare equal values.
QEvent::Type AfxPostedMessageEventType()
{
    static const auto s_type = QEvent::Type(QEvent::registerEventType());
    return s_type;
}

namespace {

// The posted messages not yet handled, in the order they were posted. Other threads post too.
struct QueuedMessages {
    std::mutex mutex;
    // Pointers that are not owned: each event enters itself when constructed and removes itself
    // when destroyed.
    std::vector<const AfxPostedMessageEvent*> events;
};

// Kept to the end of the run: events still queued when the application object goes leave it last.
QueuedMessages& Queued()
{
    static auto* s_queued = new QueuedMessages;
    return *s_queued;
}

}  // namespace

AfxPostedMessageEvent::AfxPostedMessageEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    : QEvent(AfxPostedMessageEventType()), window(window), message(message), wParam(wParam), lParam(lParam)
{
    // Tied to the event's own lifetime, so a message that Qt discards along with its window leaves
    // the list too, without having been handled.
    QueuedMessages& queued = Queued();
    const std::lock_guard<std::mutex> lock(queued.mutex);
    queued.events.push_back(this);
}

AfxPostedMessageEvent::~AfxPostedMessageEvent()
{
    QueuedMessages& queued = Queued();
    const std::lock_guard<std::mutex> lock(queued.mutex);
    const auto found = std::find(queued.events.begin(), queued.events.end(), this);
    if (found != queued.events.end()) queued.events.erase(found);
}

// Looks in posting order and stops at the first match. The match runs with the queue's mutex held,
// and that mutex is not recursive: a match that posts a message or looks into the queue itself
// would lock it a second time.
BOOL AfxFindQueuedMessage(HWND window, const std::function<bool(const MSG&)>& match, MSG* pFound)
{
    QueuedMessages& queued = Queued();
    const std::lock_guard<std::mutex> lock(queued.mutex);
    for (const AfxPostedMessageEvent* event : queued.events) {
        if (window && event->window != window) continue;
        MSG msg;
        msg.hwnd = event->window;
        msg.message = event->message;
        msg.wParam = event->wParam;
        msg.lParam = event->lParam;
        if (!match(msg)) continue;
        if (pFound) *pFound = msg;
        return TRUE;
    }
    return FALSE;
}

QEvent::Type AfxPaintRequestEventType()
{
    static const auto s_type = QEvent::Type(QEvent::registerEventType());
    return s_type;
}

// Null outside a dispatch. The pointer goes into the stack's storage, so it holds only until the
// next nested dispatch or the end of the current one; copy the record to keep it longer.
const MSG* AfxCurrentMessage()
{
    return MessageStack().empty() ? nullptr : &MessageStack().back();
}

// The common way into a window's handlers for translated events, posted messages and SendMessage.
// A null or handleless window gets no call and gives 0.
LRESULT AfxCallWindowProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!wnd || !wnd->m_hWnd) return 0;
    MSG msg;
    msg.hwnd = wnd->m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Pushed for the length of the call, so a handler that sends another message finds its own on
    // top again once the inner call returns.
    MessageStack().push_back(msg);
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    MessageStack().pop_back();
    return result;
}

// Carries out a requested paint into the client image outside Qt's paint event, then has the
// widget show the result. AfxPaintWindow is the counterpart inside the paint event.
void AfxPaintInvalidPart(AfxWindowSite& site, QWidget* widget)
{
    AfxFitSurface(site, widget);
    // Cleared before WM_PAINT goes out, so a request made by the handler itself remains set.
    site.paintRequested = false;
    if (site.invalid.isEmpty() || !site.wnd) return;
    AfxCallWindowProc(site.wnd, WM_PAINT, 0, 0);
    // A handler that drew nothing through a paint DC still counts as having painted.
    site.invalid = QRegion();
    widget->update();
}

// Returns false, having drawn nothing, when the window has no paint handler. Otherwise it brings
// the client image up to date and copies the exposed parts of it to the widget.
bool AfxPaintWindow(AfxWindowSite& site, QWidget* widget, const QRegion& exposed)
{
    if (!site.wnd || !HandlesPaint(site.wnd)) return false;
    AfxFitSurface(site, widget);
    // With nothing invalid the handler is not run; uncovering a window just shows the kept image
    // again.
    if (!site.invalid.isEmpty()) {
        site.paintRequested = false;
        AfxCallWindowProc(site.wnd, WM_PAINT, 0, 0);
        site.invalid = QRegion();
    }
    // Opened after WM_PAINT, so no painter is active on the widget while the handler runs. Source
    // and target rectangles are the same because image and widget share one coordinate system.
    QPainter painter(widget);
    for (const QRect& rect : exposed) painter.drawImage(rect, site.surface, rect);
    return true;
}

// Translates one Qt event for the window. True means the event has been dealt with here; false
// leaves it to Qt's own handling, even where a message has been sent for it, as with focus and
// size changes.
bool AfxHandleWindowEvent(AfxWindowSite& site, QWidget* widget, QEvent* event)
{
    if (!site.wnd) return false;
    const QEvent::Type type = event->type();
    if (type == AfxPostedMessageEventType()) {
        auto* posted = static_cast<AfxPostedMessageEvent*>(event);
        if (posted->message == WM_TIMER) {
            // The mark is cleared before the handler runs, so a timer that fires during a long
            // handler can queue its next tick.
            auto found = Timers().find({AfxHandleOf(widget), UINT_PTR(posted->wParam)});
            if (found != Timers().end()) found->second.pending = false;
        }
        MSG msg;
        msg.hwnd = AfxHandleOf(widget);
        msg.message = posted->message;
        msg.wParam = posted->wParam;
        msg.lParam = posted->lParam;
        AfxNoteMessageHandled();
        // A message that the pre-translation takes does not reach the window's handlers.
        if (!AfxPreTranslate(msg)) AfxCallWindowProc(site.wnd, msg.message, msg.wParam, msg.lParam);
        // Once more after it: a message that ran a loop of its own (a question to the user) may have had its
        // idle pass before it changed what the update handlers show.
        AfxNoteMessageHandled();
        return true;
    }
    if (type == AfxPaintRequestEventType()) {
        // A paint event that came first has already painted and cleared the mark, which makes this
        // request a no-op.
        if (site.paintRequested) AfxPaintInvalidPart(site, widget);
        return true;
    }
    switch (type) {
    case QEvent::Move:
        SendPositionChanged(site, widget);
        return false;
    case QEvent::NonClientAreaMouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) SendCaptionDoubleClick(site, widget);
        return false;
    case QEvent::WindowStateChange:
        // The window manager takes the caption's double click and maximizes: a window without a maximize box
        // hears it as the double click it was and stays as it is.
        if (widget->isWindow() && widget->isMaximized() && !(site.wnd->GetStyle() & WS_MAXIMIZEBOX) &&
            (site.wnd->GetStyle() & WS_CAPTION) == WS_CAPTION) {
            widget->showNormal();
            SendCaptionDoubleClick(site, widget);
        }
        return false;
    case QEvent::Resize: {
        SendPositionChanged(site, widget);
        // The handler of the position message may have ended the window.
        if (!site.wnd) return false;
        // Every resize makes a self-painting window wholly invalid. Windows without a paint
        // handler are given no client image here.
        if (HandlesPaint(site.wnd)) {
            AfxFitSurface(site, widget);
            site.invalid = QRegion(widget->rect());
        }
        const QWidget* outer = AfxOuterWidget(widget);
        const UINT kind = outer->isMaximized() ? SIZE_MAXIMIZED : outer->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
        RECT client;
        site.wnd->GetClientRect(&client);
        AfxCallWindowProc(site.wnd, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
        return false;
    }
    case QEvent::FocusIn:
        AfxCallWindowProc(site.wnd, WM_SETFOCUS, 0, 0);
        return false;
    case QEvent::FocusOut:
        AfxCallWindowProc(site.wnd, WM_KILLFOCUS, 0, 0);
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Activation goes to top-level windows; the widgets inside them get the Qt event too, but
        // no message.
        if (widget->isWindow())
            AfxCallWindowProc(site.wnd, WM_ACTIVATE, type == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE, 0);
        return false;
    case QEvent::Close:
        // Closing is the window's own decision, taken by its WM_CLOSE handler.
        event->ignore();
        AfxCallWindowProc(site.wnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!site.translatesInput || ControlLeavesInputToQt(site, event)) return false;
        DispatchKey(site, static_cast<QKeyEvent*>(event));
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (!site.translatesInput || ControlLeavesInputToQt(site, event)) return false;
        // Focus is moved before the button message goes out, so the handler can already rely on
        // it.
        if (type == QEvent::MouseButtonPress && (widget->focusPolicy() & Qt::ClickFocus))
            widget->setFocus(Qt::MouseFocusReason);
        DispatchMouse(site, widget, static_cast<QMouseEvent*>(event));
        event->accept();
        return true;
    case QEvent::Wheel: {
        if (!site.translatesInput || ControlLeavesInputToQt(site, event)) return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint at = wheel->globalPosition().toPoint();
        const UINT flags = AfxMouseFlags(wheel->buttons(), wheel->modifiers());
        AfxCallWindowProc(site.wnd, WM_MOUSEWHEEL, MAKEWPARAM(int(flags), wheel->angleDelta().y()),
                          MAKELPARAM(at.x(), at.y()));
        event->accept();
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        // An installed drop handler gets all four drag events, and file dropping is then not
        // considered. Without one, a leave event must stay out of DispatchDrop, which casts to
        // QDropEvent, a class the leave event does not derive from.
        if (site.dropHandler) return site.dropHandler->HandleDrag(widget, event);
        return type != QEvent::DragLeave && DispatchDrop(site, event);
    case QEvent::ContextMenu: {
        // A window that takes its own mouse input asks for its menu from its right button's release.
        event->accept();
        if (site.translatesInput) return true;
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        AfxCallWindowProc(site.wnd, WM_CONTEXTMENU, WPARAM(AfxHandleOf(widget)), MAKELPARAM(at.x(), at.y()));
        return true;
    }
    case QEvent::Leave:
        if (site.tracksLeave) {
            // Cleared before the message, so the handler can ask for the next leave with
            // TrackMouseEvent and have the request stand.
            site.tracksLeave = false;
            AfxCallWindowProc(site.wnd, WM_MOUSELEAVE, 0, 0);
        }
        return false;
    default:
        return false;
    }
}

// Only the window and the leave flag are used. A call without TME_LEAVE withdraws an earlier
// request.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track)
{
    AfxWindowSite* site = track && track->hwndTrack ? AfxSiteOf(track->hwndTrack) : nullptr;
    if (!site) return FALSE;
    site->tracksLeave = (track->dwFlags & TME_LEAVE) != 0;
    return TRUE;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window || !AfxSiteOf(window)) return FALSE;
    // Qt owns the event from here and deletes it after delivery or together with the widget.
    // Delivery comes back through AfxHandleWindowEvent.
    QCoreApplication::postEvent(AfxWidgetOf(window), new AfxPostedMessageEvent(window, message, wParam, lParam));
    return TRUE;
}

// Goes straight to the window procedure, past the queue and the pre-translation hooks.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    AfxWindowSite* site = window ? AfxSiteOf(window) : nullptr;
    return site ? AfxCallWindowProc(site->wnd, message, wParam, lParam) : 0;
}

void PostQuitMessage(int exitCode)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // Only the program's run ends; nested loops (modal runs, tests) are not asked.
    QMetaObject::invokeMethod(app, [exitCode] { AfxEndRun(exitCode); }, Qt::QueuedConnection);
}

UINT RegisterWindowMessage(const char* name)
{
    static std::map<std::string, UINT> s_numbers;
    if (!name || !*name) return 0;
    // The size is read before the insertion, so the first name gets 0xC000 and the second 0xC001.
    // For a known name emplace changes nothing and hands back the existing entry.
    auto [entry, added] = s_numbers.emplace(name, UINT(0xC000 + s_numbers.size()));
    return entry->second;
}

// Starts the timer, or restarts it with the new interval if the window already has one of that id.
// The third parameter is not used: ticks arrive as posted WM_TIMER messages.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*)
{
    if (!m_hWnd || id == 0) return 0;
    const HWND window = m_hWnd;
    // Finds the entry or makes an empty one. The test below covers both a new entry and one whose
    // timer has been deleted.
    TimerEntry& entry = Timers()[{window, id}];
    if (!entry.timer) {
        entry.timer = new QTimer(AfxWidgetOf(window));   // dies with the window
        QObject::connect(entry.timer, &QTimer::timeout, entry.timer, [window, id] {
            TimerEntry& ticking = Timers()[{window, id}];
            // Like WM_TIMER, a tick waits in the queue at most once.
            if (ticking.pending) return;
            ticking.pending = true;
            ::PostMessage(window, WM_TIMER, id, 0);
        });
    }
    // A restart forgets a tick still in the queue, so that tick does not hold back the first one
    // of the new interval.
    entry.pending = false;
    entry.timer->start(int(elapse));
    return id;
}

// The interval in milliseconds, or 0 when the timer was not set, was killed or went with its
// window.
UINT AfxGetTimerElapse(HWND window, UINT_PTR id)
{
    auto found = Timers().find({window, id});
    if (found == Timers().end() || !found->second.timer || !found->second.timer->isActive()) return 0;
    return UINT(found->second.timer->interval());
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    auto found = Timers().find({m_hWnd, id});
    if (found == Timers().end()) return FALSE;
    // Read before the delete: an entry whose timer already went with its window is removed as
    // well, but the answer is FALSE.
    const bool running = found->second.timer != nullptr;
    // A handler of WM_TIMER can get here without deleting a timer in the middle of its own signal,
    // because ticks are posted rather than handled inside the timeout. A tick already queued is
    // still delivered after the kill.
    delete found->second.timer.data();
    Timers().erase(found);
    return running;
}
