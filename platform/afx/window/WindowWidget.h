// Inside the window layer: the Qt widgets that carry framework windows. A window's handle is its
// widget; the widget turns Qt's events into window messages for its CWnd and keeps what painting
// needs (the client image and the part waiting to be repainted). Not part of the layer's interface.
#pragma once

#include "Gdi.h"
#include "Wnd.h"

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CFrameWnd;
class CFont;
class QApplication;
class QKeyEvent;
class QMdiSubWindow;

// WM_GETTEXT's copy: the text into a buffer of size bytes with its terminator, cut before a UTF-8
// character that does not fit whole; answers the bytes copied.
std::size_t AfxCopyText(const std::string& text, char* buffer, std::size_t size);
// The Qt font that draws the logical font on widgets.
QFont AfxQtFontOf(const CFont& font);

// Pre-translation of input and idle processing for the application's loop; once per process.
void AfxInstallMessageLoop(QApplication& qapp);
// Qt's own texts (its standard buttons, the words of its dialogs) in the language of the locale, from Qt's
// installed translations; replaces what an earlier call installed. False when none are installed for it.
bool AfxInstallQtTranslations(const QLocale& locale);
// The program's language for Qt's own texts: Japanese, whatever the system's locale.
bool AfxInstallProgramTranslations();
// Ends CWinApp::Run's loop with the exit code; nothing while it does not run.
void AfxEndRun(int exitCode);

// The procedure of a control's kind (edit, button, combo box, ...), as its window class held it in
// Win32: the messages of that kind, carried out on the control's widget. A window's default
// processing offers each message to it first.
class AfxControlProc {
public:
    virtual ~AfxControlProc() = default;
    // Carries out a message of the kind; false leaves it to the windows' common default.
    virtual bool Handle(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

// What a window's drop target does with the drags Qt delivers to the window.
class AfxDropHandler {
public:
    virtual ~AfxDropHandler() = default;
    // A drag entered, moved, left or dropped; true when the event is used up.
    virtual bool HandleDrag(QWidget* widget, QEvent* event) = 0;
};

// What each window widget has besides its Qt base.
class AfxWindowSite {
public:
    virtual ~AfxWindowSite() = default;

    CWnd* wnd = nullptr;
    QImage surface;            // the client image of a painting window
    HDC__* lentTo = nullptr;   // the window DC drawing into the client image just now
    QRegion invalid;           // waiting for WM_PAINT
    bool paintRequested = false;
    bool acceptsFiles = false;
    bool tracksLeave = false;  // one WM_MOUSELEAVE is wanted
    AfxDropHandler* dropHandler = nullptr;   // the window's drop target, which takes every drag
    // A window whose picture a native surface over its client area shows (OpenGL) hands it out here,
    // at the client area's size; a null picture leaves the grab to the widgets.
    std::function<QImage()> shownPicture;
    // Frames leave the pointer and keyboard to their children and to Qt.
    bool translatesInput = true;
    // The size the window asks its layout for, when set (bars sized by the program).
    QSize preferredSize;
    // A control's kind; its input goes to its window's handlers only where they take the message,
    // else the widget handles it as Qt does.
    std::unique_ptr<AfxControlProc> control;
    CFont* font = nullptr;     // set by WM_SETFONT; the caller keeps it
    // The owner of a top-level window that has no Qt parent (a dialog): its GetParent.
    HWND owner = nullptr;
    // What the window's own scroll bars take from its client area: the vertical bar's width at the
    // right, the horizontal bar's height at the bottom (0 while hidden).
    QSize scrollBarsTaken{0, 0};
};

// Events of the layer: a posted message, and a repaint of the invalid part once the queue runs
// empty.
// The virtual key of a Qt key (0 for one without), and the MK_ flags of buttons and modifiers.
UINT AfxVirtualKeyOf(int key);
UINT AfxMouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

QEvent::Type AfxPostedMessageEventType();
QEvent::Type AfxPaintRequestEventType();

// While it lives, the event is among the messages that wait in the queue (AfxFindQueuedMessage).
class AfxPostedMessageEvent : public QEvent {
public:
    AfxPostedMessageEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    ~AfxPostedMessageEvent() override;
    AfxPostedMessageEvent(const AfxPostedMessageEvent&) = delete;
    AfxPostedMessageEvent& operator=(const AfxPostedMessageEvent&) = delete;

    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Turns a Qt event of the widget into messages; true when the event is used up.
bool AfxHandleWindowEvent(AfxWindowSite& site, QWidget* widget, QEvent* event);
// Paints the widget from its client image, running WM_PAINT first for an invalid part; false for
// a window that does not paint itself, which Qt then paints.
bool AfxPaintWindow(AfxWindowSite& site, QWidget* widget, const QRegion& exposed);
// The widget is going away without DestroyWindow (its Qt parent went first).
void AfxWindowWidgetGone(AfxWindowSite& site);

template <class Base>
class AfxWindowWidget : public Base, public AfxWindowSite {
public:
    template <class... Args>
    explicit AfxWindowWidget(Args&&... args) : Base(std::forward<Args>(args)...)
    {
    }
    ~AfxWindowWidget() override { AfxWindowWidgetGone(*this); }

    QSize sizeHint() const override { return preferredSize.isValid() ? preferredSize : Base::sizeHint(); }

protected:
    bool event(QEvent* event) override
    {
        if (AfxHandleWindowEvent(*this, this, event))
            return true;
        return Base::event(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (!AfxPaintWindow(*this, this, event->region()))
            Base::paintEvent(event);
    }
};

inline QWidget* AfxWidgetOf(HWND window) { return reinterpret_cast<QWidget*>(window); }
inline HWND AfxHandleOf(QWidget* widget) { return reinterpret_cast<HWND>(widget); }
inline AfxWindowSite* AfxSiteOf(HWND window) { return dynamic_cast<AfxWindowSite*>(AfxWidgetOf(window)); }

// The picture's colours, rows from the top, with its width and height.
std::vector<COLORREF> AfxPixelsOf(const QImage& picture, int* width, int* height);

// Puts a new window's frame widget where the record says (CW_USEDEFAULT: where Qt puts it), hidden.
void AfxPlaceNewWindow(QWidget* outer, const CREATESTRUCT& cs);
// The widget that carries the window's frame: the MDI sub-window of a child frame, the dock widget
// or floating window of a control bar, else the widget itself.
QWidget* AfxOuterWidget(QWidget* widget);
// The client widget of a frame: it has the frame lay its panes out when it changes size.
QWidget* AfxMakeFrameClient(CFrameWnd* frame);
// The widget a child window of this window is placed in: the central widget of a main window.
QWidget* AfxClientWidget(QWidget* widget);
// The rows' area of a list or tree control's widget (its icon view's while the list shows icons); null for
// other widgets.
QWidget* AfxRowsWidget(QWidget* widget);
// The nearest window widget at or above the widget, or null.
AfxWindowSite* AfxNearestSite(QWidget* widget);
// The child window of the window with the id (not a deeper descendant); null when none.
CWnd* AfxDirectChild(const CWnd* parent, int id);

// Dispatches a message to the window's procedure, keeping it as the message being handled.
LRESULT AfxCallWindowProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
// Sizes the client image to the widget; a new image is white and wholly invalid.
void AfxFitSurface(AfxWindowSite& site, QWidget* widget);
// Runs WM_PAINT for the invalid part and shows the image.
void AfxPaintInvalidPart(AfxWindowSite& site, QWidget* widget);
// The message an input event stands for, addressed to the nearest window at or above the receiver;
// message 0 when there is none.
MSG AfxMessageOfInput(QWidget* receiver, QEvent* event);
// The modifier keys of the input event being handled, for GetKeyState.
void AfxNoteKeyboardModifiers(int modifiers);
// A copy of the key that the window system gave another window, sent to the widget that is meant to have the
// keyboard; whether the widget took it.
bool AfxHandKeyTo(QWidget* target, const QKeyEvent& key);
// Offers a message to the application's pre-translation; true when taken.
bool AfxPreTranslate(MSG& msg);
// Marks the loop as having handled a message, so that idle processing runs again.
void AfxNoteMessageHandled();
// The message being handled, or null outside a handler.
const MSG* AfxCurrentMessage();
// The window is gone: the application forgets it as its main window (and ends the loop), then the
// object hears of it through PostNcDestroy.
void AfxWindowDestroyed(CWnd* wnd);

// The framework's access to the insides of windows.
struct AfxWindowAccess {
    static bool HandlesPaint(CWnd* wnd) { return wnd->FindMessageEntry(WM_PAINT) != nullptr; }
    static bool HandlesMessage(CWnd* wnd, UINT message) { return wnd->FindMessageEntry(message) != nullptr; }
    static void SetStyle(CWnd& wnd, DWORD style) { wnd.m_dwStyle = style; }
    static DWORD Style(const CWnd& wnd) { return wnd.m_dwStyle; }
};
