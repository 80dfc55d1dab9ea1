/*
 * Carries out CWnd's operations on Qt widgets, a window's handle being its widget. CreateEx fills
 * a CREATESTRUCT, has CreatePlatformWindow make the widget, links widget and object both ways and
 * then sends the creation messages; DestroyWindow undoes the link before the widget is deleted
 * later. Messages run through WindowProc to the message map in OnWndMsg, and what finds no entry
 * goes to DefWindowProc, where a control's own procedure comes first. Geometry, visibility and
 * titles go to the outer widget that carries the frame, while client coordinates go to the inner
 * one. Handlers may destroy windows while they run, so lists of windows hold QPointers and handles
 * are tested again after a message.
 */
#include "Wnd.h"

#include "Font.h"
#include "fonts/FontSource.h"
#include "FrameWnd.h"
#include "WindowWidget.h"

#include <QAbstractScrollArea>
#include <QDockWidget>
#include <QKeyEvent>
#include <QListView>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <vector>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

// A QCoreApplication alone is not enough: Qt makes widgets only under a QApplication, so the type
// is tested and not just the presence of an instance.
bool HasWidgetApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// A focus set inside a window that is not active yet: the window system hands it over only once it
// activates the window. Until the focus lands anywhere or a mouse button goes down, it counts as the
// focus, as a focus set in Win32 takes at once: the keys the window system gives other windows go to it.
class AwaitedFocus : public QObject {
public:
    // Null while nothing is awaited, once the widget is deleted (the QPointer clears itself) and
    // while it is hidden. Hiding does not end the wait: a widget shown again counts as the focus
    // again.
    static QWidget* Widget()
    {
        QWidget* widget = s_awaited ? s_awaited->m_widget.data() : nullptr;
        return widget && widget->isVisible() ? widget : nullptr;
    }
    static void Await(QWidget* widget)
    {
        // The earlier wait ends first, so that a single filter hands keys on.
        if (s_awaited) s_awaited->End();
        s_awaited = new AwaitedFocus(widget);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // A mouse press ends the wait but is not used up: it is no key, so the next line answers
        // false and the press reaches its receiver.
        if (event->type() == QEvent::MouseButtonPress) End();
        // The order of the tests matters: the event may be cast to QKeyEvent only after IsKey has
        // accepted its type.
        return IsKey(event->type()) && receiver->isWidgetType() &&
               HandOn(static_cast<QWidget*>(receiver), static_cast<QKeyEvent*>(event));
    }

private:
    explicit AwaitedFocus(QWidget* widget) : QObject(qApp), m_widget(widget)
    {
        // A filter on the application object sees the events of every widget, which is needed
        // because the keys arrive at windows other than the awaited one.
        qApp->installEventFilter(this);
        // Focus changing to null only means that some widget lost it; the wait ends when a widget
        // gains it.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now) End();
        });
    }
    ~AwaitedFocus() override
    {
        // Deletion comes later than End, and a new wait may have begun by then; its pointer must
        // not be cleared by the old object.
        if (s_awaited == this) s_awaited = nullptr;
    }
    // Runs inside the object's own event filter or its focusChanged slot, so it must not delete
    // itself at once. Filter and connection are dropped immediately, which keeps the object from
    // acting again before the deferred deletion.
    void End()
    {
        if (s_awaited == this) s_awaited = nullptr;
        qApp->removeEventFilter(this);
        disconnect(qApp, nullptr, this, nullptr);
        deleteLater();
    }

    static bool IsKey(QEvent::Type type)
    {
        // Qt sends ShortcutOverride ahead of a key press to ask whether the focus wants the key
        // for itself. It has to be handed on too, or a shortcut of the other window could take the
        // key first.
        return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    }

    // The key to the awaited focus, when another window got it; a popup and a modal run keep their keys.
    bool HandOn(QWidget* receiver, QKeyEvent* key)
    {
        QWidget* focus = Widget();
        // Keys already inside the awaited widget's window need no help. This test also lets
        // through the copy that AfxHandKeyTo sends, whose receiver lies in that window; without it
        // the copy would be handed on again.
        if (!focus || receiver->window() == focus->window() || receiver->window()->windowType() == Qt::Popup)
            return false;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != focus->window()) return false;
        // An editing key the focus takes (Ctrl+A in an edit) is no shortcut of the other window.
        key->setAccepted(AfxHandKeyTo(focus, *key));
        // Used up even when the focus did not take the key: the other window must not act on it,
        // and the accepted flag set above carries the answer back.
        return true;
    }

    // A QPointer, because the widget may be deleted while its focus is still awaited.
    QPointer<QWidget> m_widget;
    static inline AwaitedFocus* s_awaited = nullptr;
};

// RECT's right and bottom lie just outside the area, while QRect takes a size: {10, 20, 110, 70}
// becomes a rectangle at 10, 20 that is 100 wide and 50 high.
QRect ToQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }
// Adds the size to the corner instead of using QRect::right(), which names the last column inside:
// for x 10 and width 100 that would be 109, not 110.
RECT ToRect(const QRect& rect) { return RECT{rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()}; }

// The restored rectangle of an MDI sub-window, which Qt keeps only for top-level windows.
const char* const kNormalGeometry = "afxNormalGeometry";

// The restored rectangle: a top-level window's from its frame's corner over its client size, the
// form window creation takes back (the frame is not known before a window is shown).
QRect NormalGeometry(QWidget* outer)
{
    if (outer->isWindow()) {
        const QRect normal = outer->normalGeometry().isValid() ? outer->normalGeometry() : outer->geometry();
        // How far the inner area lies inside the frame. With the inner area at (108, 131) and the
        // frame at (100, 100) it is (8, 31), and taking it off the inner corner gives the frame's
        // corner, which QWidget::move expects.
        const QPoint frameOffset = outer->geometry().topLeft() - outer->frameGeometry().topLeft();
        return QRect(normal.topLeft() - frameOffset, normal.size());
    }
    // SetWindowPos and SetWindowPlacement store this property. It counts only while the sub-window
    // is maximised; otherwise the present geometry is the restored one.
    const QVariant stored = outer->property(kNormalGeometry);
    if (outer->isMaximized() && stored.isValid()) return stored.toRect();
    return outer->geometry();
}

// Every framework window at or below the widget, parents before their children.
void CollectWindows(QWidget* widget, std::vector<QPointer<QWidget>>& out)
{
    // Plain Qt widgets are not listed but are still searched, so a window nested inside one is
    // found. Qt children include owned top-level windows, which are listed as well. A widget whose
    // CWnd has been unlinked is left out.
    if (AfxWindowSite* site = dynamic_cast<AfxWindowSite*>(widget); site && site->wnd) out.emplace_back(widget);
    for (QObject* child : widget->children())
        if (auto* childWidget = qobject_cast<QWidget*>(child)) CollectWindows(childWidget, out);
}

// A window with a frame of its own asks for the sizes the user may drag it to.
void ApplyTrackingSizes(CWnd& wnd)
{
    QWidget* widget = AfxWidgetOf(wnd.m_hWnd);
    QWidget* outer = AfxOuterWidget(widget);
    // Child windows inside a client area have no border to drag and are not asked.
    if (!outer->isWindow() && !qobject_cast<QMdiSubWindow*>(outer)) return;
    const QRect screen = outer->screen() ? outer->screen()->virtualGeometry() : QRect(0, 0, 0, 0);
    MINMAXINFO sizes;
    sizes.ptMaxSize = POINT{screen.width(), screen.height()};
    sizes.ptMaxTrackSize = sizes.ptMaxSize;
    // Kept to tell afterwards whether the handler changed the maximum. If it did not, the widget
    // keeps its own limit instead of being tied to the present screen size.
    const MINMAXINFO asked = sizes;
    wnd.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&sizes));
    // The handler may have destroyed the window.
    if (!wnd.m_hWnd) return;
    if (sizes.ptMaxTrackSize.x != asked.ptMaxTrackSize.x || sizes.ptMaxTrackSize.y != asked.ptMaxTrackSize.y)
        outer->setMaximumSize(std::max<int>(sizes.ptMaxTrackSize.x, 1), std::max<int>(sizes.ptMaxTrackSize.y, 1));
    // A minimum is set as soon as one direction asks for it: 320 by 0 gives a least width of 320
    // and leaves the height free.
    if (sizes.ptMinTrackSize.x > 0 || sizes.ptMinTrackSize.y > 0)
        outer->setMinimumSize(std::max<int>(sizes.ptMinTrackSize.x, 0), std::max<int>(sizes.ptMinTrackSize.y, 0));
}

// A document window in an MDI area that shows its windows maximised would be maximised again as
// soon as it gave up activation: minimising, it asks the area not to. Qt activates a document window
// each time it shows it, as minimising does; one that was not active stays so, kept disabled meanwhile.
void ShowMinimised(QWidget* outer)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(outer);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    const bool kept = area && area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A window that was disabled already is left out, since the setEnabled(true) below would
    // otherwise enable it.
    const bool keptInactive = area && area->activeSubWindow() != sub && sub->isEnabled();
    if (area) area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    if (keptInactive) sub->setEnabled(false);
    outer->showMinimized();
    if (keptInactive) sub->setEnabled(true);
    // Puts back the value read before, so an area that already had the option keeps it.
    if (area) area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, kept);
}

}  // namespace

// CreateEx reads the CW_USEDEFAULT in left and top as a default width and height too, so the zeros
// in right and bottom are not used as a size.
const RECT rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};
// Serves by its address: SetWindowPos compares insertAfter with it.
const CWnd CWnd::wndTop;

void AfxPlaceNewWindow(QWidget* outer, const CREATESTRUCT& cs)
{
    if (cs.x != CW_USEDEFAULT) outer->move(cs.x, cs.y);
    // A top-level window's frame is known only once it is shown; until then the outer size is the inner one.
    if (cs.cx != CW_USEDEFAULT && cs.cx >= 0 && cs.cy >= 0) outer->resize(cs.cx, cs.cy);
    // An explicit hide keeps Qt from showing a child along with its parent; the window appears
    // only when ShowWindow is called for it.
    outer->hide();
}

// Looks just one level up, so the widget must be the direct child of its carrier. Answers the
// widget itself when nothing carries it, and null only for null.
QWidget* AfxOuterWidget(QWidget* widget)
{
    if (!widget) return nullptr;
    QWidget* parent = widget->parentWidget();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parent)) return sub;
    // A dock widget has other children, such as its title bar; only its content stands for the
    // dock.
    if (auto* dock = qobject_cast<QDockWidget*>(parent); dock && dock->widget() == widget) return dock;
    if (parent && parent->property("afxBarHost").toBool()) return parent;
    return widget;
}

// Before a main window has its central widget, the main window itself serves, so the answer
// depends on when it is asked.
QWidget* AfxClientWidget(QWidget* widget)
{
    if (auto* main = qobject_cast<QMainWindow*>(widget); main && main->centralWidget()) return main->centralWidget();
    return widget;
}

QWidget* AfxRowsWidget(QWidget* widget)
{
    auto* rows = qobject_cast<QTreeWidget*>(widget);
    if (!rows) return nullptr;
    auto* icons = rows->findChild<QListView*>();
    // isHidden tells the list's own state whatever its parents do, so the right area is chosen
    // even before the control is on the screen.
    return icons && !icons->isHidden() ? icons->viewport() : rows->viewport();
}

namespace {

// The widget whose coordinates are the window's client coordinates: a list's or a tree's rows' area, where its
// mouse messages, hit tests and item rectangles lie; else the window's client widget.
QWidget* CoordinateWidget(QWidget* widget)
{
    QWidget* rows = AfxRowsWidget(widget);
    return rows ? rows : AfxClientWidget(widget);
}

}  // namespace

AfxWindowSite* AfxNearestSite(QWidget* widget)
{
    // Plain Qt widgets on the way are passed over, such as the editor inside a control, and so are
    // window widgets whose CWnd is gone but whose deletion is still pending.
    for (; widget; widget = widget->parentWidget())
        if (auto* site = dynamic_cast<AfxWindowSite*>(widget); site && site->wnd) return site;
    return nullptr;
}

CWnd* AfxDirectChild(const CWnd* parent, int id)
{
    if (!parent || !parent->m_hWnd) return nullptr;
    std::vector<QPointer<QWidget>> windows;
    CollectWindows(AfxWidgetOf(parent->m_hWnd), windows);
    for (const QPointer<QWidget>& widget : windows) {
        CWnd* wnd = dynamic_cast<AfxWindowSite*>(widget.data())->wnd;
        // GetParent decides what is direct, not Qt's parentage: plain widgets may lie between the
        // two windows. GetDlgItem, by contrast, looks only at the Qt children of the client
        // widget.
        if (wnd != parent && wnd->GetDlgCtrlID() == id && wnd->GetParent() == parent) return wnd;
    }
    return nullptr;
}

// Cuts the link in both directions. DestroyWindow and the widget's destructor both come here, and
// the second call finds nothing left to do.
void AfxWindowWidgetGone(AfxWindowSite& site)
{
    if (site.wnd) site.wnd->m_hWnd = nullptr;
    site.wnd = nullptr;
}

CWnd::~CWnd()
{
    // In a base destructor the derived parts are already gone, so virtual calls made while
    // destroying here end at CWnd's own versions. A class that needs its overrides at this point
    // must destroy the window earlier.
    DestroyWindow();
}

// Null for a null handle and for a widget that is no framework window. The cast reads the widget,
// so the handle must belong to one that still exists.
CWnd* CWnd::FromHandle(HWND window)
{
    AfxWindowSite* site = window ? AfxSiteOf(window) : nullptr;
    return site ? site->wnd : nullptr;
}

// The context travels as lpCreateParams, where a WM_CREATE handler can find it.
BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT nID, CCreateContext* context)
{
    return CreateEx(0, className, windowName, style, rect, parent, nID, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* /*className*/, const char* windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT nID, void* param)
{
    // An object carries one window at a time; creating again needs a DestroyWindow first.
    if (m_hWnd || !HasWidgetApplication()) return FALSE;
    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.nID = nID;
    cs.x = rect.left;
    cs.y = rect.top;
    // Edges become sizes: left 10 and right 210 give cx 200. With a default edge the subtraction
    // would be meaningless, so the size becomes a default as well.
    cs.cx = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
    cs.cy = rect.top == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
    cs.style = style;
    cs.lpszName = windowName;
    cs.dwExStyle = exStyle;
    // Runs before any widget exists, so a refusal leaves nothing to clean up. It may change cs,
    // which is why the code below reads cs and no longer the arguments.
    if (!PreCreateWindow(cs)) return FALSE;

    const HWND handle = CreatePlatformWindow(cs);
    AfxWindowSite* site = handle ? AfxSiteOf(handle) : nullptr;
    if (!site) return FALSE;
    // Both links must stand before WM_CREATE is sent: the handler is found through them and
    // usually creates children that need this handle.
    site->wnd = this;
    m_hWnd = handle;
    m_dwStyle = cs.style;
    m_nID = cs.nID;
    QWidget* widget = AfxWidgetOf(handle);
    widget->setWindowTitle(QString::fromUtf8(cs.lpszName.c_str()));
    if (cs.style & WS_DISABLED) widget->setEnabled(false);

    // A handler answering -1 refuses the window, which is then destroyed in the ordinary way,
    // WM_DESTROY included.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (!m_hWnd) return FALSE;   // the creation handler destroyed it
    ApplyTrackingSizes(*this);
    CRect client;
    GetClientRect(&client);
    // Qt holds back resize events until a widget is shown, so the first size is reported here. A
    // client of 300 by 200 travels as low word 300 and high word 200.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    if (cs.style & WS_VISIBLE) ShowWindow((cs.style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    return TRUE;
}

HWND CWnd::CreatePlatformWindow(const CREATESTRUCT& cs)
{
    QWidget* parent = cs.hwndParent ? AfxWidgetOf(cs.hwndParent) : nullptr;
    AfxWindowWidget<QWidget>* widget;
    if (cs.style & WS_CHILD) {
        // A child of a main window goes into its central widget. The Qt parent owns the new
        // widget; if the parent is deleted first, the widget's destructor clears the handle.
        widget = new AfxWindowWidget<QWidget>(parent ? AfxClientWidget(parent) : nullptr);
    } else {
        Qt::WindowFlags flags = Qt::Window;
        if ((cs.style & WS_POPUP) && !(cs.style & WS_CAPTION)) flags |= Qt::FramelessWindowHint;
        // The parent's top-level window becomes the Qt parent, so the new window stays a window of
        // its own but is deleted along with that one.
        widget = new AfxWindowWidget<QWidget>(parent ? parent->window() : nullptr, flags);
    }
    AfxPlaceNewWindow(widget, cs);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    widget->setMouseTracking(true);
    // A click gives the window the focus, the Tab key does not.
    widget->setFocusPolicy(Qt::ClickFocus);
    return AfxHandleOf(widget);
}

BOOL CWnd::CreateTopLevel(const char* title, const RECT& rect)
{
    return CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW, rect, nullptr, 0);
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return FALSE;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    const QPointer<QWidget> outer = AfxOuterWidget(widget);
    std::vector<QPointer<QWidget>> windows;   // this window first, parents before children
    CollectWindows(widget, windows);

    // Every window hears WM_DESTROY while all handles are still linked, so a handler can still
    // reach its parent and children. A handler may delete widgets further down the list, hence the
    // test of each pointer.
    for (const QPointer<QWidget>& each : windows)
        if (each)
            if (CWnd* wnd = dynamic_cast<AfxWindowSite*>(each.data())->wnd) AfxCallWindowProc(wnd, WM_DESTROY, 0, 0);

    // A WM_DESTROY handler may have destroyed some of the windows already.
    std::vector<CWnd*> owners;
    for (const QPointer<QWidget>& each : windows) {
        if (!each) continue;
        auto* site = dynamic_cast<AfxWindowSite*>(each.data());
        if (site->wnd) owners.push_back(site->wnd);
        // From here the objects have no handle: a repeated DestroyWindow returns FALSE, and events
        // still arriving at the widget find no CWnd.
        AfxWindowWidgetGone(*site);
    }
    // The widget may be the one whose event is being handled: it goes once that is done.
    if (outer) {
        outer->hide();
        // Taken out of the area at once, so the area does not count the sub-window until its
        // deferred deletion.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(outer.data()); sub && sub->mdiArea())
            sub->mdiArea()->removeSubWindow(sub);
        outer->deleteLater();
    }
    // Children before parents. PostNcDestroy may delete the object, this one included, so no
    // member may be touched after the loop.
    for (auto it = owners.rbegin(); it != owners.rend(); ++it) AfxWindowDestroyed(*it);
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// The message map goes first and the default follows only when nothing handled the message; a
// handler that wants both calls Default itself.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        *pResult = 0;
        // FindNotifyEntry picks the handler, and its answer goes through pResult, cleared above
        // for handlers that leave it alone.
        return OnNotify(wParam, lParam, pResult);
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message);
    if (!entry) return FALSE;
    AfxMessageCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    // Not read after the call: a window message with an entry counts as handled.
    BOOL consumed = TRUE;
    *pResult = entry->pfn(this, call, consumed);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    AfxWindowSite* site = m_hWnd ? AfxSiteOf(m_hWnd) : nullptr;
    // A control's procedure may take any message, even those in the switch below, such as
    // WM_SETTEXT for an edit whose text is not a window title.
    if (site && site->control) {
        LRESULT result = 0;
        if (site->control->Handle(this, message, wParam, lParam, result)) return result;
    }
    switch (message) {
    case WM_SETTEXT:
        if (m_hWnd)
            AfxOuterWidget(AfxWidgetOf(m_hWnd))
                ->setWindowTitle(QString::fromUtf8(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        return TRUE;
    case WM_GETTEXTLENGTH:
    case WM_GETTEXT: {
        const std::string title = m_hWnd ? AfxOuterWidget(AfxWidgetOf(m_hWnd))->windowTitle().toStdString() : "";
        // Counted in UTF-8 bytes without the terminator, so an é counts as 2.
        if (message == WM_GETTEXTLENGTH) return LRESULT(title.size());
        return LRESULT(AfxCopyText(title, reinterpret_cast<char*>(lParam), std::size_t(wParam)));
    }
    case WM_SETFONT:
        if (site) {
            // Only the pointer is stored, so the font object must outlive its use here. Null is
            // stored as well but leaves the widget's present font as it is.
            site->font = reinterpret_cast<CFont*>(wParam);
            if (site->font) AfxWidgetOf(m_hWnd)->setFont(AfxQtFontOf(*site->font));
        }
        return 0;
    case WM_GETFONT: return site ? reinterpret_cast<LRESULT>(site->font) : 0;
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SYSCOMMAND:
        // Win32 keeps the low four bits of the command for itself: 0xF063 masked gives 0xF060,
        // SC_CLOSE. WM_CLOSE is sent instead of destroying directly, so a handler can still
        // refuse.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(WM_CLOSE);
        return 0;
    case WM_SETCURSOR:
        // The parent is asked first, and TRUE from it ends the matter; only then does the widget
        // fall back to the inherited cursor.
        if (CWnd* parent = GetParent(); parent && parent->SendMessage(WM_SETCURSOR, wParam, lParam)) return TRUE;
        if (LOWORD(std::uintptr_t(lParam)) == HTCLIENT && m_hWnd) AfxWidgetOf(m_hWnd)->unsetCursor();
        return FALSE;
    case WM_PAINT:
        // With no handler to paint it, the invalid part must be dropped here, or UpdateWindow
        // would run WM_PAINT for it again on every call.
        if (AfxWindowSite* site = m_hWnd ? AfxSiteOf(m_hWnd) : nullptr) site->invalid = QRegion();
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_ACTIVATE;
    case WM_RBUTTONUP: {
        // The macros keep the sign, as positions left of or above the client area are negative.
        // WM_CONTEXTMENU carries screen coordinates, hence the conversion.
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(&at);
        SendMessage(WM_CONTEXTMENU, WPARAM(m_hWnd), MAKELPARAM(at.x, at.y));
        return 0;
    }
    // wParam is passed on unchanged, so an ancestor that shows the menu still learns which window
    // was clicked.
    case WM_CONTEXTMENU:
        // A child that shows no menu of its own leaves it to its parent.
        if ((m_dwStyle & WS_CHILD) || AfxOuterWidget(AfxWidgetOf(m_hWnd)) != AfxWidgetOf(m_hWnd))
            if (CWnd* parent = GetParent()) parent->SendMessage(message, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

namespace {

// What a command's update handlers say of it; a command without one counts as enabled.
class EnableQueryCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        // The base call keeps the usual effect; the answer is stored besides, because OnCommand
        // reads it after the update.
        CCmdUI::Enable(bOn);
        m_bEnabled = bOn;
    }
    BOOL m_bEnabled = TRUE;
};

}  // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Menus and accelerators leave lParam 0; a control names itself there and its code counts.
    const UINT id = UINT(LOWORD(wParam));
    if (!lParam && HIWORD(wParam) == 1) {
        // An accelerator of a command whose item is greyed is consumed without running.
        EnableQueryCmdUI query;
        query.m_nID = id;
        query.DoUpdate(this, FALSE);
        if (!query.m_bEnabled) return TRUE;
    }
    // An accelerator's 1 in the high word is no notification code and becomes CN_COMMAND. From a
    // control, wParam 0x03000065 gives id 101 and code 0x300.
    const int code = lParam ? int(HIWORD(wParam)) : CN_COMMAND;
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header) return FALSE;
    // The entry is looked up by the id and code in the header; wParam is not consulted.
    const AFX_MSGMAP_ENTRY* entry = FindNotifyEntry(UINT(header->idFrom), int(header->code));
    if (!entry) return FALSE;
    AfxMessageCall call;
    call.message = WM_NOTIFY;
    call.lParam = lParam;
    call.id = UINT(header->idFrom);
    call.extra = pResult;
    BOOL consumed = TRUE;
    entry->pfn(this, call, consumed);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    // A bit named in both arguments ends up set, since adding comes last. Only the stored style
    // changes, the widget is not touched, and TRUE means that some bit really changed.
    const DWORD style = (m_dwStyle & ~dwRemove) | dwAdd;
    if (style == m_dwStyle) return FALSE;
    m_dwStyle = style;
    return TRUE;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    if (!m_hWnd) return;
    std::vector<QPointer<QWidget>> windows;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    if (bDeep) {
        CollectWindows(widget, windows);
        // CollectWindows lists the starting window first, but the message is meant for its
        // descendants only.
        if (!windows.empty() && windows.front() == widget) windows.erase(windows.begin());
    } else {
        for (QObject* child : AfxClientWidget(widget)->children())
            if (auto* site = dynamic_cast<AfxWindowSite*>(child); site && site->wnd)
                windows.emplace_back(qobject_cast<QWidget*>(child));
    }
    // The list is complete before the first message goes out, so handlers may create or destroy
    // windows; destroyed ones read as null and are skipped.
    for (const QPointer<QWidget>& child : windows)
        if (child) ::SendMessage(AfxHandleOf(child), message, wParam, lParam);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_hWnd) return FALSE;
    QWidget* outer = AfxOuterWidget(AfxWidgetOf(m_hWnd));
    const BOOL wasVisible = outer->isVisible();
    switch (nCmdShow) {
    case SW_HIDE: outer->hide(); break;
    case SW_SHOWMAXIMIZED: outer->showMaximized(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: ShowMinimised(outer); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: outer->showNormal(); break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        // Set just around this one show, so later shows activate the window as usual.
        outer->setAttribute(Qt::WA_ShowWithoutActivating, true);
        outer->show();
        outer->setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    default: outer->show(); break;
    }
    // A minimised document window hides its inside itself; shown, the inside would activate the window.
    const bool minimised = nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED;
    // Showing the carrier does not show an inner widget that was hidden itself, so a window in a
    // sub-window or dock is shown separately.
    if (outer != AfxWidgetOf(m_hWnd) && nCmdShow != SW_HIDE && !minimised) AfxWidgetOf(m_hWnd)->show();
    return wasVisible;
}

void CWnd::UpdateWindow()
{
    AfxWindowSite* site = m_hWnd ? AfxSiteOf(m_hWnd) : nullptr;
    // Paints at once instead of waiting for the queued request; without an invalid part no
    // WM_PAINT is sent.
    if (site && !site->invalid.isEmpty()) AfxPaintInvalidPart(*site, AfxWidgetOf(m_hWnd));
}

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL)
{
    AfxWindowSite* site = m_hWnd ? AfxSiteOf(m_hWnd) : nullptr;
    if (!site) return;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    // Clipped to the widget, so a rectangle wholly outside adds nothing to the region; null means
    // the whole widget.
    const QRect area = rect ? ToQRect(*rect) & widget->rect() : widget->rect();
    site->invalid += area;
    widget->update(area);
    // While a request is pending, further calls only enlarge the region, so many small
    // invalidations lead to one WM_PAINT. The low priority places it behind ordinary queued
    // events.
    if (!site->paintRequested) {
        site->paintRequested = true;
        QCoreApplication::postEvent(widget, new QEvent(AfxPaintRequestEventType()), Qt::LowEventPriority);
    }
}

BOOL CWnd::GetUpdateRect(RECT* rect, BOOL) const
{
    const AfxWindowSite* site = m_hWnd ? AfxSiteOf(m_hWnd) : nullptr;
    // The bounding box, not the exact region: 10 by 10 squares at (0, 0) and (90, 90) give {0, 0,
    // 100, 100}.
    const QRect area = site ? site->invalid.boundingRect() : QRect();
    if (rect) *rect = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    return area.isEmpty() ? FALSE : TRUE;
}

BOOL CWnd::IsWindowVisible() const
{
    // False also while a parent is hidden, unlike the WS_VISIBLE bit that GetStyle reports.
    return m_hWnd && AfxOuterWidget(AfxWidgetOf(m_hWnd))->isVisible();
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_hWnd) return FALSE;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    // Qt counts a widget under a disabled parent as disabled, so the answer can be TRUE for a
    // window never disabled itself.
    const BOOL wasDisabled = !widget->isEnabled();
    widget->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd && AfxWidgetOf(m_hWnd)->isEnabled();
}

DWORD CWnd::GetStyle() const
{
    // WS_VISIBLE is the window's own flag: a child not hidden itself keeps it inside a hidden parent.
    const bool shown = m_hWnd && !AfxOuterWidget(AfxWidgetOf(m_hWnd))->isHidden();
    // The stored bit is replaced by the widget's present state, as showing and hiding do not
    // update m_dwStyle.
    return (m_dwStyle & ~WS_VISIBLE) | (shown ? WS_VISIBLE : 0);
}

void CWnd::GetClientRect(RECT* rect) const
{
    if (!rect) return;
    *rect = RECT{};
    if (!m_hWnd) return;
    const QWidget* client = AfxClientWidget(AfxWidgetOf(m_hWnd));
    // For a scroll area, such as an MDI area as central widget, the client is the viewport without
    // the frame and Qt's own scroll bars.
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(client)) client = area->viewport();
    const AfxWindowSite* site = AfxSiteOf(m_hWnd);
    // A client 400 wide with a vertical bar of 17 reports a right edge of 383; the result never
    // goes below 0.
    const QSize taken = site ? site->scrollBarsTaken : QSize();
    *rect = RECT{0, 0, std::max(client->width() - taken.width(), 0), std::max(client->height() - taken.height(), 0)};
}

BOOL CWnd::GetWindowRect(RECT* rect) const
{
    if (!m_hWnd || !rect) return FALSE;
    QWidget* outer = AfxOuterWidget(AfxWidgetOf(m_hWnd));
    QRect frame = outer->frameGeometry();
    // Qt gives a child's geometry in its parent's coordinates; only the corner needs mapping, the
    // size stays.
    if (!outer->isWindow()) frame.moveTopLeft(outer->parentWidget()->mapToGlobal(frame.topLeft()));
    *rect = ToRect(frame);
    return TRUE;
}

void CWnd::ClientToScreen(POINT* point) const
{
    if (!m_hWnd || !point) return;
    const QPoint global = CoordinateWidget(AfxWidgetOf(m_hWnd))->mapToGlobal(QPoint(point->x, point->y));
    *point = POINT{global.x(), global.y()};
}

void CWnd::ClientToScreen(RECT* rect) const
{
    if (!rect) return;
    // Only the corner is converted and the size carried over: {5, 5, 25, 15} in a client area at
    // (100, 200) becomes {105, 205, 125, 215}.
    POINT corner{rect->left, rect->top};
    ClientToScreen(&corner);
    *rect = RECT{corner.x, corner.y, corner.x + rect->right - rect->left, corner.y + rect->bottom - rect->top};
}

void CWnd::ScreenToClient(POINT* point) const
{
    if (!m_hWnd || !point) return;
    const QPoint local = CoordinateWidget(AfxWidgetOf(m_hWnd))->mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{local.x(), local.y()};
}

void CWnd::ScreenToClient(RECT* rect) const
{
    if (!rect) return;
    POINT corner{rect->left, rect->top};
    ScreenToClient(&corner);
    *rect = RECT{corner.x, corner.y, corner.x + rect->right - rect->left, corner.y + rect->bottom - rect->top};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER);
}

void CWnd::MoveWindow(const RECT& rect, BOOL bRepaint)
{
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_hWnd) return FALSE;
    QWidget* outer = AfxOuterWidget(AfxWidgetOf(m_hWnd));
    // Only wndTop changes the stacking order; any other insertAfter leaves it as it is.
    if (insertAfter == &wndTop && !(flags & SWP_NOZORDER)) outer->raise();
    if (!(flags & SWP_NOSIZE)) {
        // cx and cy include the frame; Qt sizes the inner part.
        const QRect frame = outer->frameGeometry();
        const QSize inner = outer->size();
        // With a frame of 216 by 239 around an inner 200 by 200, asking for 316 by 339 resizes the
        // inner part to 300 by 300. A widget without a frame takes the size unchanged.
        outer->resize(std::max(cx - (frame.width() - inner.width()), 0),
                      std::max(cy - (frame.height() - inner.height()), 0));
    }
    if (!(flags & SWP_NOMOVE)) outer->move(x, y);   // a top-level window moves by its outer corner
    // Recorded for NormalGeometry. Skipped while maximised, so that the maximised size does not
    // overwrite the rectangle to return to.
    if (!outer->isWindow() && !outer->isMaximized()) outer->setProperty(kNormalGeometry, outer->geometry());
    return TRUE;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if (!m_hWnd || !placement) return FALSE;
    QWidget* outer = AfxOuterWidget(AfxWidgetOf(m_hWnd));
    // Tells how the window is sized, not whether it is shown: SW_HIDE is never answered.
    placement->showCmd = outer->isMaximized()   ? SW_SHOWMAXIMIZED
                         : outer->isMinimized() ? SW_SHOWMINIMIZED
                                                : SW_SHOWNORMAL;
    placement->rcNormalPosition = ToRect(NormalGeometry(outer));
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    if (!m_hWnd || !placement) return FALSE;
    QWidget* outer = AfxOuterWidget(AfxWidgetOf(m_hWnd));
    const QRect normal = ToQRect(placement->rcNormalPosition);
    // Read before the window is restored below, since the non-activating cases need to know the
    // earlier state.
    const bool maximised = outer->isMaximized();
    // Qt takes the restored rectangle of a maximised window only while the window is restored.
    if (maximised) outer->showNormal();
    if (outer->isWindow()) {
        outer->move(normal.topLeft());   // a top-level window moves by its frame's corner
        outer->resize(normal.size());
    } else {
        // A child has no separate frame offset here, so the rectangle applies directly in the
        // parent's coordinates, the form NormalGeometry returns for it.
        outer->setGeometry(normal);
        outer->setProperty(kNormalGeometry, normal);
    }
    switch (placement->showCmd) {
    case SW_SHOWMAXIMIZED: outer->showMaximized(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: ShowMinimised(outer); break;
    case SW_HIDE: outer->hide(); break;
    // The restoring above undid a maximised state, so these cases must put it back.
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        // Shown as it was, without activation.
        if (maximised) outer->showMaximized();
        else outer->show();
        break;
    default: outer->showNormal(); break;
    }
    return TRUE;
}

BOOL CWnd::IsZoomed() const
{
    return m_hWnd && AfxOuterWidget(AfxWidgetOf(m_hWnd))->isMaximized();
}

BOOL CWnd::IsIconic() const
{
    return m_hWnd && AfxOuterWidget(AfxWidgetOf(m_hWnd))->isMinimized();
}

void CWnd::CenterWindow(CWnd* alternate)
{
    if (!m_hWnd) return;
    QWidget* outer = AfxOuterWidget(AfxWidgetOf(m_hWnd));
    CWnd* over = alternate ? alternate : GetParent();
    QRect area;
    // An alternate or parent without a window does not count, and the screen's available area is
    // used instead.
    if (over && over->m_hWnd) {
        RECT rect;
        over->GetWindowRect(&rect);
        area = ToQRect(rect);
    } else if (QScreen* screen = outer->screen()) {
        area = screen->availableGeometry();
    }
    if (area.isEmpty()) return;
    QRect frame = outer->frameGeometry();
    // A frame 200 wide over an area from 100 to 500 gets its left edge at 200. Nothing keeps a
    // frame larger than the area inside it.
    frame.moveCenter(area.center());
    // The centre was worked out in screen coordinates, but a child is moved in those of its
    // parent.
    outer->move(outer->isWindow() ? frame.topLeft() : outer->parentWidget()->mapFromGlobal(frame.topLeft()));
}

CWnd* CWnd::GetParent() const
{
    if (!m_hWnd) return nullptr;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    // A recorded owner takes precedence over the widget tree, as such a window has no Qt parent to
    // climb to.
    if (AfxWindowSite* site = AfxSiteOf(m_hWnd); site && site->owner) return FromHandle(site->owner);
    QWidget* outer = AfxOuterWidget(widget);
    // A child frame lies in the MDI client; the frame that holds the client is its parent.
    if (outer != widget) widget = outer;
    // The search starts above the carrier, so the window never finds itself. An owned top-level
    // window reaches its owner the same way, through its Qt parent.
    AfxWindowSite* site = AfxNearestSite(widget->parentWidget());
    return site ? site->wnd : nullptr;
}

CWnd* CWnd::SetParent(CWnd* pNewParent)
{
    if (!m_hWnd) return nullptr;
    CWnd* previous = GetParent();
    QWidget* widget = AfxWidgetOf(m_hWnd);
    // Qt's setParent hides the widget and moves it to the new parent's corner, so visibility and
    // position are saved here and put back. Without a new parent the widget becomes a top-level
    // window.
    const bool shown = !widget->isHidden();
    const QPoint place = widget->pos();
    widget->setParent(pNewParent && pNewParent->m_hWnd ? AfxClientWidget(AfxWidgetOf(pNewParent->m_hWnd)) : nullptr);
    widget->move(place);
    if (shown) widget->show();
    return previous;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts at the parent, so a frame asking for its parent frame does not get itself.
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (parent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(parent);
    return nullptr;
}

// Searches one level only, and the first match in Qt's child order wins; GetDescendantWindow goes
// deeper.
CWnd* CWnd::GetDlgItem(int nID) const
{
    if (!m_hWnd) return nullptr;
    for (QObject* child : AfxClientWidget(AfxWidgetOf(m_hWnd))->children())
        if (auto* site = dynamic_cast<AfxWindowSite*>(child); site && site->wnd && site->wnd->GetDlgCtrlID() == nID)
            return site->wnd;
    return nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID) const
{
    if (!m_hWnd) return nullptr;
    std::vector<QPointer<QWidget>> windows;
    CollectWindows(AfxWidgetOf(m_hWnd), windows);
    for (const QPointer<QWidget>& widget : windows) {
        CWnd* wnd = dynamic_cast<AfxWindowSite*>(widget.data())->wnd;
        if (wnd == this || wnd->GetDlgCtrlID() != nID) continue;
        // A window with the id of its parent stands for it: a splitter's first pane for the splitter.
        if (CWnd* inner = wnd->GetDescendantWindow(nID)) return inner;
        return wnd;
    }
    return nullptr;
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = GetFocus();
    if (!m_hWnd) return previous;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    widget->setFocus(Qt::OtherFocusReason);
    // The wait covers just the case where Qt withholds the focus because the window is inactive. A
    // hidden or disabled widget could not take keys and is not awaited.
    if (QApplication::focusWidget() != widget && widget->isVisible() && widget->isEnabled() &&
        !widget->window()->isActiveWindow())
        AwaitedFocus::Await(widget);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    if (!HasWidgetApplication()) return nullptr;
    // The awaited widget comes before Qt's focus widget, so a handler that asks right after
    // SetFocus gets the window it set.
    QWidget* awaited = AwaitedFocus::Widget();
    AfxWindowSite* site = AfxNearestSite(awaited ? awaited : QApplication::focusWidget());
    return site ? site->wnd : nullptr;
}

void CWnd::SetWindowText(const char* text)
{
    // Goes to the window's procedure, so a WM_SETTEXT handler or a control's own procedure can
    // take the text; null is sent as an empty text.
    if (m_hWnd) AfxCallWindowProc(const_cast<CWnd*>(this), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

void CWnd::GetWindowText(CString& text) const
{
    text.clear();
    if (!m_hWnd) return;
    const int length = GetWindowTextLength();
    // One byte more for the terminator: for "abc" the length is 3, the buffer 4 and the count
    // copied 3.
    std::string buffer(std::size_t(length) + 1, '\0');
    const LRESULT copied = AfxCallWindowProc(const_cast<CWnd*>(this), WM_GETTEXT, WPARAM(buffer.size()),
                                             reinterpret_cast<LPARAM>(buffer.data()));
    // The count answered decides, not the length asked for earlier, since a handler may copy less;
    // a negative answer gives an empty text.
    text.assign(buffer.data(), std::size_t(std::max<LRESULT>(copied, 0)));
}

int CWnd::GetWindowTextLength() const
{
    return m_hWnd ? int(AfxCallWindowProc(const_cast<CWnd*>(this), WM_GETTEXTLENGTH, 0, 0)) : 0;
}

void CWnd::SetFont(CFont* font, BOOL bRedraw)
{
    if (m_hWnd) SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return m_hWnd ? reinterpret_cast<CFont*>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0)) : nullptr;
}

std::size_t AfxCopyText(const std::string& text, char* buffer, std::size_t size)
{
    if (!buffer || size == 0) return 0;
    FillTextField(text.c_str(), buffer, size);
    // Measured in the buffer because the text may have been cut. With size 2 there is room for one
    // byte, so an é, which needs two, is left out and the answer is 0.
    return std::strlen(buffer);
}

QFont AfxQtFontOf(const CFont& font)
{
    LOGFONT logFont{};
    font.GetLogFont(&logFont);
    const FaceName face = ReadFaceName(logFont.lfFaceName, sizeof logFont.lfFaceName);
    QFont qfont(QString::fromStdString(FamilyOfFace(face.name)));
    // The sign is dropped: heights of -12 and 12 both give 12 pixels. Height 0 keeps Qt's default
    // size.
    if (logFont.lfHeight != 0) qfont.setPixelSize(std::max<int>(1, std::abs(logFont.lfHeight)));
    // Weights become bold or not: 400 and 500 stay normal, 600 and 700 are bold.
    qfont.setBold(logFont.lfWeight >= 600);
    qfont.setItalic(logFont.lfItalic != 0);
    return qfont;
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    AfxWindowSite* site = m_hWnd ? AfxSiteOf(m_hWnd) : nullptr;
    if (!site) return;
    site->acceptsFiles = bAccept != FALSE;
    // Qt delivers drags only to widgets that accept drops, so the flag in the site alone would
    // have no effect.
    AfxWidgetOf(m_hWnd)->setAcceptDrops(site->acceptsFiles);
}

LRESULT CWnd::Default()
{
    const MSG* current = AfxCurrentMessage();
    // Uses the message's original parameters, so changes a handler made to its own arguments do
    // not reach the default processing. Outside a handler there is no message and the answer is 0.
    return current ? DefWindowProc(current->message, current->wParam, current->lParam) : 0;
}

// These base handlers all run the default processing of the current message, which is what a
// derived handler gets by calling its base.
int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnDropFiles(const CString*, int) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }

std::vector<COLORREF> AfxPixelsOf(const QImage& picture, int* width, int* height)
{
    // One known format without alpha, whatever the picture came in. Both size pointers are written
    // without a test and must not be null.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    *width = rgb.width();
    *height = rgb.height();
    std::vector<COLORREF> pixels;
    pixels.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            // COLORREF keeps red in the lowest byte, the reverse of QRgb: red 0x11, green 0x22 and
            // blue 0x33 give 0x332211.
            pixels.push_back(COLORREF(qRed(pixel)) | (COLORREF(qGreen(pixel)) << 8) | (COLORREF(qBlue(pixel)) << 16));
        }
    return pixels;
}

std::vector<COLORREF> AfxGrabWindowPixels(HWND window, int* width, int* height)
{
    std::vector<COLORREF> pixels;
    // An unusable handle gives an empty list and leaves the width and height as the caller set
    // them.
    if (!window || !AfxSiteOf(window)) return pixels;
    QWidget* widget = AfxWidgetOf(window);
    QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A grab does not reach into native surfaces: the windows that draw on one give their picture.
    QList<QWidget*> windows = widget->findChildren<QWidget*>();
    // findChildren leaves out the widget itself, which may have a native surface too.
    windows.prepend(widget);
    QPainter painter(&picture);
    for (QWidget* each : windows) {
        AfxWindowSite* site = dynamic_cast<AfxWindowSite*>(each);
        if (!site || !site->shownPicture || !each->isVisible()) continue;
        const QImage shown = site->shownPicture();
        // Drawn over the grab at the window's place within the grabbed widget; a null picture
        // leaves the grabbed pixels.
        if (!shown.isNull()) painter.drawImage(each->mapTo(widget, QPoint(0, 0)), shown);
    }
    // The painter has to release the image before its pixels are read.
    painter.end();
    return AfxPixelsOf(picture, width, height);
}

BOOL AfxWinInit()
{
    // An application object that exists already is kept as it is; the answer is FALSE when it
    // cannot carry widgets.
    if (QCoreApplication::instance()) return HasWidgetApplication();
    // QApplication keeps references to argc and argv for its whole life, so they are static and
    // not locals.
    static int argc = 1;
    static char name[] = "kiravel";
    static char* argv[] = {name, nullptr};
    // Lives as long as the process: windows and timers may outlast any owner we could give it.
    auto* qapp = new QApplication(argc, argv);
    AfxInstallMessageLoop(*qapp);
    // Qt switches to the user's locale; numbers printed into files and command texts, and scanned
    // back, keep the C form with its decimal point.
    std::setlocale(LC_NUMERIC, "C");
    return TRUE;
}
