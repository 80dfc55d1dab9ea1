// The program's run: AfxWinMain, the message loop with its idle processing, and the
// pre-translation of input and posted messages.
#include "FrameWnd.h"
#include "View.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QInputEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace {

struct LoopState {
    bool idleDue = true;
    LONG idleCount = 0;
    QTimer* idleTimer = nullptr;
    // Qt hands an unused input event on to the parents; it is pre-translated once. The window system
    // hands each new event at the same address as the one before, so the type and time tell them apart.
    const QEvent* lastPretranslated = nullptr;
    QEvent::Type lastType = QEvent::None;
    quint64 lastTimestamp = 0;
    QPointer<QWidget> lastReceiver;
    bool grabbed = false;
    bool running = false;
};

LoopState& Loop()
{
    static LoopState s_loop;
    return s_loop;
}

bool IsPretranslatedInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

class InputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // A window of Qt's own (the file, colour and print dialogs, message boxes, popup lists) runs its input
    // alone, as the system's dialogs do: the windows it sits over, and their accelerators, never see it.
    static bool InWindowOfQt(QWidget* widget)
    {
        for (; widget; widget = widget->parentWidget()) {
            if (auto* site = dynamic_cast<AfxWindowSite*>(widget); site && site->wnd) return false;
            if (widget->isWindow()) return true;
        }
        return false;
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!IsPretranslatedInput(event->type()) || !receiver->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(receiver);
        if (InWindowOfQt(widget)) return false;
        auto* input = static_cast<QInputEvent*>(event);
        LoopState& loop = Loop();
        const bool handedOn = event == loop.lastPretranslated && event->type() == loop.lastType &&
                              input->timestamp() == loop.lastTimestamp && loop.lastReceiver &&
                              widget != loop.lastReceiver && widget->isAncestorOf(loop.lastReceiver);
        if (handedOn) return false;
        loop.lastPretranslated = event;
        loop.lastType = event->type();
        loop.lastTimestamp = input->timestamp();
        loop.lastReceiver = widget;
        AfxNoteKeyboardModifiers(int(input->modifiers()));
        AfxNoteMessageHandled();
        MSG msg = AfxMessageOfInput(widget, event);
        return msg.message != 0 && AfxPreTranslate(msg);
    }
};

// KIRAVEL_TEST_GRAB names a PNG file: once the program first goes idle with its main window shown,
// the active view (else the main window) is written there and the main window is closed.
void RunTestGrab(CWinApp& app)
{
    LoopState& loop = Loop();
    const char* path = std::getenv("KIRAVEL_TEST_GRAB");
    if (loop.grabbed || !path || !*path || !app.m_pMainWnd || !app.m_pMainWnd->IsWindowVisible()) return;
    loop.grabbed = true;
    CWnd* shown = app.m_pMainWnd;
    if (auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd))
        if (CFrameWnd* active = frame->GetActiveFrame(); active && active->GetActiveView())
            shown = active->GetActiveView();
    AfxWidgetOf(shown->m_hWnd)->grab().toImage().convertToFormat(QImage::Format_RGB888).save(QString::fromUtf8(path),
                                                                                             "PNG");
    app.m_pMainWnd->PostMessage(WM_CLOSE);
}

void RunIdle()
{
    LoopState& loop = Loop();
    CWinApp* app = AfxGetApp();
    if (!app) return;
    if (app->OnIdle(loop.idleCount++)) {
        loop.idleTimer->start(0);
        return;
    }
    loop.idleDue = false;
    loop.idleCount = 0;
    RunTestGrab(*app);
}

}  // namespace

void AfxInstallMessageLoop(QApplication& qapp)
{
    LoopState& loop = Loop();
    if (loop.idleTimer) return;
    // The program ends when its main window goes, not when Qt sees no window left.
    QApplication::setQuitOnLastWindowClosed(false);
    qapp.installEventFilter(new InputFilter(&qapp));
    loop.idleTimer = new QTimer(&qapp);
    loop.idleTimer->setSingleShot(true);
    QObject::connect(loop.idleTimer, &QTimer::timeout, loop.idleTimer, RunIdle);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, loop.idleTimer,
                     [] {
                         LoopState& state = Loop();
                         if (state.idleDue && !state.idleTimer->isActive()) state.idleTimer->start(0);
                     });
}

bool AfxInstallQtTranslations(const QLocale& locale)
{
    static QTranslator* s_installed = nullptr;
    if (s_installed) {
        QCoreApplication::removeTranslator(s_installed);
        delete s_installed;
        s_installed = nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, u"qt"_qs, u"_"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    QCoreApplication::installTranslator(translator.get());
    s_installed = translator.release();
    return true;
}

bool AfxInstallProgramTranslations()
{
    return AfxInstallQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
}

void AfxNoteMessageHandled()
{
    Loop().idleDue = true;
    Loop().idleCount = 0;
}

namespace {

// The target window and each of its parents in turn, up to the stop window, may take the message.
BOOL PreTranslateUpTo(MSG* pMsg, HWND stop)
{
    for (CWnd* wnd = CWnd::FromHandle(pMsg->hwnd); wnd; wnd = wnd->GetParent()) {
        const HWND handle = wnd->m_hWnd;
        if (wnd->PreTranslateMessage(pMsg)) return TRUE;
        if (handle == stop) break;
    }
    return FALSE;
}

}  // namespace

bool AfxPreTranslate(MSG& msg)
{
    // Without an application object (tools, tests) the windows still see their messages first.
    CWinApp* app = AfxGetApp();
    return app ? app->PreTranslateMessage(&msg) != FALSE : PreTranslateUpTo(&msg, nullptr) != FALSE;
}

void AfxWindowDestroyed(CWnd* wnd)
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == wnd) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    wnd->PostNcDestroy();
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return PreTranslateUpTo(pMsg, m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr);
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        if (m_pMainWnd && m_pMainWnd->m_hWnd) {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // A start that waits for clients without giving the user control ends when no document is open.
    if (!AfxOleGetUserCtrl() && !AfxHasOpenDocuments()) return ExitInstance();
    if (auto* qapp = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        AfxInstallMessageLoop(*qapp);
        Loop().running = true;
        QApplication::exec();
        Loop().running = false;
    }
    return ExitInstance();
}

void AfxPumpMessage()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Without the loop running (a test or a benchmark driving the program) the pump stands in for it, and the
    // windows destroyed meanwhile go as the loop would delete them.
    if (!Loop().running) AfxDestroyPendingWindows();
}

void AfxDeliverPostedMessages()
{
    QCoreApplication::sendPostedEvents();
}

void AfxDestroyPendingWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

struct HeldMessage {
    QPointer<QObject> receiver;
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<HeldMessage>& HeldMessages()
{
    static std::vector<HeldMessage> s_held;
    return s_held;
}

// Lets through what belongs to the window and holds or drops the rest.
class WindowOnlyFilter : public QObject {
public:
    explicit WindowOnlyFilter(QWidget* window) : m_window(window) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const bool own = receiver == m_window || (receiver->isWidgetType() && m_window &&
                                                  m_window->isAncestorOf(static_cast<QWidget*>(receiver)));
        if (own) return false;
        if (event->type() == AfxPostedMessageEventType()) {
            auto* posted = static_cast<AfxPostedMessageEvent*>(event);
            HeldMessages().push_back({receiver, posted->window, posted->message, posted->wParam, posted->lParam});
            return true;
        }
        return IsPretranslatedInput(event->type()) || event->type() == QEvent::ShortcutOverride;
    }

private:
    QPointer<QWidget> m_window;
};

}  // namespace

void AfxPumpWindowMessages(CWnd* window)
{
    if (!window || !window->m_hWnd) return;
    WindowOnlyFilter filter(AfxWidgetOf(window->m_hWnd));
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&filter);
}

void AfxReleaseHeldMessages()
{
    std::vector<HeldMessage> held;
    held.swap(HeldMessages());
    for (const HeldMessage& message : held)
        if (message.receiver)
            QCoreApplication::postEvent(message.receiver,
                                        new AfxPostedMessageEvent(message.window, message.message, message.wParam,
                                                                  message.lParam),
                                        Qt::HighEventPriority);
}

void AfxEndRun(int exitCode)
{
    if (Loop().running) QCoreApplication::exit(exitCode);
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    static int s_argc = 0;
    s_argc = argc;
    if (!QCoreApplication::instance()) new QApplication(s_argc, argv);   // lives as long as the process
    std::setlocale(LC_NUMERIC, "C");
    AfxInstallProgramTranslations();
    if (auto* qapp = qobject_cast<QApplication*>(QCoreApplication::instance())) AfxInstallMessageLoop(*qapp);
    for (int i = 1; i < argc; ++i) app->m_arguments.emplace_back(argv[i]);
    if (!app->InitInstance()) {
        if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

namespace {
BOOL g_userControl = TRUE;
}

void AfxOleSetUserCtrl(BOOL bUserCtrl)
{
    g_userControl = bUserCtrl;
}

BOOL AfxOleGetUserCtrl()
{
    return g_userControl;
}
