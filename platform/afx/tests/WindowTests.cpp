// The window layer: handler tables, sent and posted messages, registered messages, timers,
// pre-translation, idle processing, painting and destruction, under Qt's offscreen platform.
#include "WinApp.h"
#include "WindowDC.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Runs the loop until the condition holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Lets the loop block for a while, so that idle processing runs.
void RunLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the loop block in short turns until done() holds or the time is up, so a loaded machine only
// makes it wait longer.
bool RunLoopUntil(const std::function<bool()>& done, int milliseconds = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) RunLoopFor(10);
    return done();
}

class CommandTable : public CCmdTarget {
public:
    Log log;
    BOOL exAnswer = TRUE;

    void OnPlain() { log.push_back("plain"); }
    void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }
    BOOL OnExtended(UINT id)
    {
        log.push_back("extended " + std::to_string(id));
        return exAnswer;
    }
    void OnShadowed() { log.push_back("shadowed"); }
    void OnUpdateDisable(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnUpdatePassOn(CCmdUI* ui) { ui->ContinueRouting(); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandTable, CCmdTarget)
    ON_COMMAND(100, OnPlain)
    ON_COMMAND_RANGE(200, 209, OnRange)
    ON_COMMAND_EX(300, OnExtended)
    ON_COMMAND(300, OnShadowed)
    ON_UPDATE_COMMAND_UI(100, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(200, OnUpdatePassOn)
END_MESSAGE_MAP()

class DerivedTable : public CommandTable {
public:
    void OnOwn() { log.push_back("own"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedTable, CommandTable)
    ON_COMMAND(100, OnOwn)
END_MESSAGE_MAP()

TEST(HandlerTable, CommandsFindTheFirstEntryOfTheMostDerivedTable)
{
    struct Case {
        UINT id;
        BOOL exAnswer;
        BOOL consumed;
        Log log;
    };
    const Case cases[] = {
        {100, TRUE, TRUE, {"own"}},             // the derived table comes before the base's
        {205, TRUE, TRUE, {"range 205"}},
        {209, TRUE, TRUE, {"range 209"}},
        {210, TRUE, FALSE, {}},
        {300, TRUE, TRUE, {"extended 300"}},    // the second entry for 300 never runs
        {300, FALSE, FALSE, {"extended 300"}},  // an extended handler that declines routes on
        {999, TRUE, FALSE, {}},
    };
    for (const Case& c : cases) {
        DerivedTable table;
        table.exAnswer = c.exAnswer;
        EXPECT_EQ(table.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr), c.consumed) << c.id;
        EXPECT_EQ(table.log, c.log) << c.id;
    }
}

TEST(HandlerTable, AskingForAHandlerCallsNothing)
{
    DerivedTable table;
    AFX_CMDHANDLERINFO info;
    EXPECT_TRUE(table.OnCmdMsg(205, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &table);
    EXPECT_FALSE(table.OnCmdMsg(210, CN_COMMAND, nullptr, &info));
    EXPECT_TRUE(table.log.empty());
}

TEST(HandlerTable, UpdateHandlersEnableAndRouteOn)
{
    struct Case {
        UINT id;
        BOOL handled;   // the update handler answered for the item
        BOOL enabled;
    };
    const Case cases[] = {
        {100, TRUE, FALSE},    // its update handler disables it
        {200, FALSE, TRUE},    // passed on: enabled because a command handler exists
        {205, FALSE, TRUE},    // no update handler, a command handler
        {400, FALSE, FALSE},   // neither
    };
    for (const Case& c : cases) {
        CommandTable table;
        struct Probe : CCmdUI {
            BOOL enabled = TRUE;
            void Enable(BOOL on) override
            {
                enabled = on;
                m_bEnableChanged = TRUE;
            }
        } probe;
        probe.m_nID = c.id;
        EXPECT_EQ(probe.DoUpdate(&table, TRUE), c.handled) << c.id;
        EXPECT_EQ(probe.enabled, c.enabled) << c.id;
        EXPECT_TRUE(table.log.empty());
    }
}

TEST(RegisteredMessages, NumbersComeInTheOrderNamesAreFirstAskedFor)
{
    const UINT first = RegisterWindowMessage("KIRAVEL_TEST_FIRST");
    const UINT second = RegisterWindowMessage("KIRAVEL_TEST_SECOND");
    EXPECT_GE(first, 0xC000u);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(RegisterWindowMessage("KIRAVEL_TEST_FIRST"), first);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

UINT g_lateNumber = 0;   // filled in after the table exists, as other modules do

class RecordingWnd : public CWnd {
public:
    Log* log = nullptr;
    std::string name;
    BOOL refuseClose = FALSE;
    BOOL deleteWhenGone = FALSE;
    COLORREF paintColour = RGB(255, 0, 0);
    int paints = 0;

    void Note(const std::string& what) { log->push_back(name + " " + what); }

    int OnCreate(LPCREATESTRUCT cs)
    {
        Note("create");
        return CWnd::OnCreate(cs);
    }
    void OnDestroy()
    {
        Note("destroy");
        CWnd::OnDestroy();
    }
    void OnClose()
    {
        Note("close");
        if (!refuseClose) CWnd::OnClose();
    }
    void OnTimer(UINT_PTR id) { Note("timer " + std::to_string(id)); }
    void OnChar(UINT nChar, UINT, UINT) { Note(std::string("char ") + char(nChar)); }
    void OnPaint()
    {
        ++paints;
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(client, paintColour);
    }
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam)
    {
        Note("private " + std::to_string(wParam));
        return LRESULT(wParam + lParam);
    }
    LRESULT OnLate(WPARAM wParam, LPARAM)
    {
        Note("late " + std::to_string(wParam));
        return 7;
    }
    LRESULT OnIdleUpdate(WPARAM, LPARAM)
    {
        Note("idle update");
        return 0;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        Note("command " + std::to_string(LOWORD(wParam)));
        return CWnd::OnCommand(wParam, lParam);
    }
    void PostNcDestroy() override
    {
        Note("gone");
        if (deleteWhenGone) delete this;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_WM_CHAR()
    ON_WM_PAINT()
    ON_MESSAGE(WM_USER + 1, OnPrivate)
    ON_REGISTERED_MESSAGE(g_lateNumber, OnLate)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

// An application whose pre-translation and idle processing a test watches.
class WatchingApp : public CWinApp {
public:
    WatchingApp() : CWinApp("WindowTests") {}
    Log seen;
    UINT swallow = 0;   // a message number to take
    std::vector<LONG> idleCounts;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP || pMsg->message >= WM_USER)
            seen.push_back(std::to_string(pMsg->message));
        if (swallow && pMsg->message == swallow) return TRUE;
        return CWinApp::PreTranslateMessage(pMsg);
    }
    BOOL OnIdle(LONG count) override
    {
        idleCounts.push_back(count);
        return CWinApp::OnIdle(count);
    }
};

class KeyWnd : public RecordingWnd {
public:
    LRESULT OnKeyDown(WPARAM key, LPARAM)
    {
        Note("keydown " + std::to_string(key));
        return 0;
    }
    LRESULT OnKeyUp(WPARAM key, LPARAM)
    {
        Note("keyup " + std::to_string(key));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyWnd, RecordingWnd)
    ON_MESSAGE(WM_KEYDOWN, OnKeyDown)
    ON_MESSAGE(WM_KEYUP, OnKeyUp)
END_MESSAGE_MAP()

class FailingWnd : public CWnd {
public:
    int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FailingWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }

    // A window of the test; children get the parent's log.
    RecordingWnd& Make(RecordingWnd& wnd, const char* name, CWnd* parent = nullptr, DWORD style = WS_OVERLAPPEDWINDOW)
    {
        wnd.log = &m_log;
        wnd.name = name;
        EXPECT_TRUE(wnd.CreateEx(0, nullptr, name, style | (parent ? WS_CHILD | WS_VISIBLE : 0),
                                 CRect(0, 0, 120, 80), parent, 0));
        return wnd;
    }

    Log m_log;
};

TEST_F(WindowTest, SentMessagesRunAtOncePostedOnesInTheirOrderThroughTheLoop)
{
    WatchingApp app;
    RecordingWnd wnd;
    Make(wnd, "w");
    m_log.clear();
    EXPECT_EQ(wnd.SendMessage(WM_USER + 1, 3, 4), 7);
    EXPECT_EQ(m_log, (Log{"w private 3"}));

    m_log.clear();
    EXPECT_TRUE(wnd.PostMessage(WM_USER + 1, 1));
    EXPECT_TRUE(wnd.PostMessage(WM_COMMAND, 9));
    EXPECT_TRUE(wnd.PostMessage(WM_USER + 1, 2));
    EXPECT_TRUE(m_log.empty());
    ASSERT_TRUE(PumpUntil([&] { return m_log.size() == 3; }));
    EXPECT_EQ(m_log, (Log{"w private 1", "w command 9", "w private 2"}));
    EXPECT_EQ(app.seen, (Log{std::to_string(WM_USER + 1), std::to_string(WM_USER + 1)}));
}

TEST_F(WindowTest, PreTranslationTakesPostedMessagesAndKeyPressesBeforeTheWindow)
{
    WatchingApp app;
    RecordingWnd wnd;
    Make(wnd, "w");
    app.swallow = WM_USER + 1;
    wnd.PostMessage(WM_USER + 1, 5);
    wnd.PostMessage(WM_USER + 2, 6);
    ASSERT_TRUE(PumpUntil([&] { return app.seen.size() == 2; }));
    EXPECT_TRUE(std::find(m_log.begin(), m_log.end(), "w private 5") == m_log.end());

    KeyWnd keys;
    Make(keys, "k");
    m_log.clear();
    app.seen.clear();
    app.swallow = WM_KEYDOWN;
    QWidget* widget = reinterpret_cast<QWidget*>(keys.m_hWnd);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
    EXPECT_EQ(app.seen, (Log{std::to_string(WM_KEYDOWN), std::to_string(WM_KEYUP)}));
    EXPECT_EQ(m_log, (Log{"k keyup 65"}));   // the press was taken, the release was not

    // Return in a dialog of Qt's own over the window (a file dialog) is that dialog's alone.
    app.seen.clear();
    QWidget foreign(widget, Qt::Dialog);
    QWidget field(&foreign);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &enter);
    EXPECT_TRUE(app.seen.empty());
}

TEST_F(WindowTest, RegisteredMessagesMatchTheNumberTheVariableHoldsWhenTheyArrive)
{
    RecordingWnd wnd;
    Make(wnd, "w");
    const UINT number = RegisterWindowMessage("KIRAVEL_TEST_LATE");
    m_log.clear();
    EXPECT_EQ(wnd.SendMessage(number, 1), 0);   // the variable is still 0: nobody takes it
    g_lateNumber = number;
    EXPECT_EQ(wnd.SendMessage(number, 2), 7);
    EXPECT_EQ(m_log, (Log{"w late 2"}));
    g_lateNumber = 0;
}

TEST_F(WindowTest, TimersAreKeyedByWindowAndIdAndTickThroughTheQueue)
{
    RecordingWnd first, second;
    Make(first, "a");
    Make(second, "b");
    m_log.clear();
    EXPECT_EQ(first.SetTimer(1, 10), 1u);
    EXPECT_EQ(second.SetTimer(1, 10), 1u);
    EXPECT_EQ(first.SetTimer(1, 10), 1u);   // the same id starts over, it does not double
    ASSERT_TRUE(PumpUntil([&] {
        return std::count(m_log.begin(), m_log.end(), "a timer 1") >= 2 &&
               std::count(m_log.begin(), m_log.end(), "b timer 1") >= 2;
    }));
    EXPECT_TRUE(first.KillTimer(1));
    EXPECT_FALSE(first.KillTimer(1));
    EXPECT_EQ(first.SetTimer(0, 10), 0u);
    QCoreApplication::processEvents();
    m_log.clear();
    // The other window's timer keeps ticking; the killed one stays quiet while it does.
    ASSERT_TRUE(PumpUntil([&] { return std::count(m_log.begin(), m_log.end(), "b timer 1") >= 3; }));
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "a timer 1"), 0);
}

TEST_F(WindowTest, IdleProcessingRunsAfterMessagesAndUpdatesTheMainWindowsDescendants)
{
    WatchingApp app;
    RecordingWnd main, child;
    Make(main, "main");
    Make(child, "child", &main);
    app.m_pMainWnd = &main;
    m_log.clear();
    main.PostMessage(WM_USER + 1, 1);
    ASSERT_TRUE(RunLoopUntil([&] {
        return app.idleCounts.size() >= 2 &&
               std::find(m_log.begin(), m_log.end(), "child idle update") != m_log.end();
    }));
    EXPECT_EQ(app.idleCounts[0], 0);
    EXPECT_EQ(app.idleCounts[1], 1);
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "main idle update"), m_log.end());
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "child idle update"), m_log.end());
    // Nothing happened since: the loop stays quiet.
    app.idleCounts.clear();
    RunLoopFor(30);
    EXPECT_TRUE(app.idleCounts.empty());
    app.m_pMainWnd = nullptr;
}

// A window whose message runs a loop of its own before it changes what the update handlers show, as a command
// that asks the user first does.
class AskingWnd : public RecordingWnd {
public:
    bool done = false;
    LRESULT OnAsk(WPARAM, LPARAM)
    {
        RunLoopFor(30);
        done = true;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AskingWnd, RecordingWnd)
    ON_MESSAGE(WM_USER + 3, OnAsk)
END_MESSAGE_MAP()

TEST_F(WindowTest, IdleProcessingRunsAgainAfterAMessageThatRanALoopOfItsOwn)
{
    struct SeeingApp : WatchingApp {
        const AskingWnd* wnd = nullptr;
        std::vector<bool> seenDone;
        BOOL OnIdle(LONG count) override
        {
            if (count == 0) seenDone.push_back(wnd->done);
            return WatchingApp::OnIdle(count);
        }
    } app;
    AskingWnd main;
    Make(main, "main");
    app.wnd = &main;
    app.m_pMainWnd = &main;
    main.PostMessage(WM_USER + 3);
    EXPECT_TRUE(RunLoopUntil([&] { return !app.seenDone.empty() && app.seenDone.back(); }))
        << "the bars still show the state from before the message's end";
    app.m_pMainWnd = nullptr;
}

TEST_F(WindowTest, InvalidatedPartsAreRepaintedOnceWhenTheQueueRunsEmpty)
{
    RecordingWnd wnd;
    Make(wnd, "w");
    wnd.ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([&] { return wnd.paints > 0; }));
    QCoreApplication::processEvents();
    const int before = wnd.paints;
    wnd.paintColour = RGB(0, 0, 255);
    CRect part(0, 0, 10, 10);
    wnd.InvalidateRect(&part);
    wnd.Invalidate();
    ASSERT_TRUE(RunLoopUntil([&] { return wnd.paints > before; }));
    RunLoopFor(30);
    EXPECT_EQ(wnd.paints, before + 1);
    const QImage shown = reinterpret_cast<QWidget*>(wnd.m_hWnd)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(60, 40), QColor(0, 0, 255));

    // UpdateWindow paints at once; without an invalid part it paints nothing.
    wnd.Invalidate();
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, before + 2);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, before + 2);
}

TEST_F(WindowTest, ClientDrawingStaysUntilTheNextPaint)
{
    RecordingWnd wnd;
    Make(wnd, "w");
    wnd.ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([&] { return wnd.paints > 0; }));
    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(10, 10, 5, 5, RGB(0, 255, 0));
    }
    RunLoopFor(20);
    QImage shown = reinterpret_cast<QWidget*>(wnd.m_hWnd)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(12, 12), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(30, 30), QColor(255, 0, 0));
    wnd.Invalidate();
    wnd.UpdateWindow();
    shown = reinterpret_cast<QWidget*>(wnd.m_hWnd)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(12, 12), QColor(255, 0, 0));
}

TEST_F(WindowTest, DestructionTellsParentsFirstAndLetsChildrenGoFirst)
{
    auto* parent = new RecordingWnd;
    auto* child = new RecordingWnd;
    parent->deleteWhenGone = child->deleteWhenGone = TRUE;
    Make(*parent, "parent");
    Make(*child, "child", parent);
    m_log.clear();
    EXPECT_TRUE(parent->DestroyWindow());
    EXPECT_EQ(m_log, (Log{"parent destroy", "child destroy", "child gone", "parent gone"}));
}

// A child moved into another window: its parent, its place in the new client area and whether it is shown; it goes
// with its new parent.
TEST_F(WindowTest, AChildMovedToAnotherParentKeepsItsPlaceAndGoesWithIt)
{
    RecordingWnd first, second, shown, hidden;
    Make(first, "first");
    Make(second, "second");
    Make(shown, "shown", &first);
    Make(hidden, "hidden", &first);
    shown.MoveWindow(5, 7, 30, 20);
    hidden.ShowWindow(SW_HIDE);
    EXPECT_EQ(shown.SetParent(&second), &first);
    EXPECT_EQ(hidden.SetParent(&second), &first);
    EXPECT_EQ(shown.GetParent(), &second);
    EXPECT_TRUE(shown.IsWindowVisible() || !second.IsWindowVisible());
    EXPECT_FALSE(hidden.IsWindowVisible());
    CRect place;
    shown.GetWindowRect(&place);
    second.ScreenToClient(&place);
    EXPECT_EQ(place, CRect(5, 7, 35, 27));
    m_log.clear();
    second.DestroyWindow();
    for (const char* note : {"shown destroy", "hidden destroy"})
        EXPECT_NE(std::find(m_log.begin(), m_log.end(), note), m_log.end()) << note;
    EXPECT_EQ(shown.GetSafeHwnd(), nullptr);
    CWnd none;
    EXPECT_EQ(none.SetParent(&first), nullptr);
}

// A focus set in a window the window system has not activated yet counts at once, as keys typed meanwhile
// are meant for it, until the focus lands anywhere.
TEST_F(WindowTest, AFocusSetInAWindowNotYetActiveCountsUntilTheFocusLands)
{
    RecordingWnd first, firstChild, second, secondChild;
    Make(first, "first");
    Make(firstChild, "first child", &first);
    first.ShowWindow(SW_SHOW);
    QWidget* firstWindow = reinterpret_cast<QWidget*>(first.m_hWnd);
    firstWindow->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return firstWindow->isActiveWindow(); }));
    firstChild.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &firstChild);

    Make(second, "second");
    Make(secondChild, "second child", &second);
    second.ShowWindow(SW_SHOW);
    EXPECT_EQ(secondChild.SetFocus(), &firstChild);
    EXPECT_EQ(CWnd::GetFocus(), &secondChild) << "before the window system activates the second window";
    // The keys the window system still gives the first window go to the second window's focus.
    m_log.clear();
    for (const char key : {'4', '0'}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(reinterpret_cast<QWidget*>(firstChild.m_hWnd), &press);
    }
    EXPECT_EQ(m_log, (Log{"second child char 4", "second child char 0"}));

    // The user clicks in the first window, which the window system keeps active: its focus stays.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(reinterpret_cast<QWidget*>(firstChild.m_hWnd), &press);
    EXPECT_EQ(CWnd::GetFocus(), &firstChild);

    // Hidden, the window awaiting the focus does not have it.
    secondChild.SetFocus();
    second.ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetFocus(), &firstChild);
}

TEST_F(WindowTest, ClosingAsksTheWindowWhichMayRefuse)
{
    RecordingWnd wnd;
    Make(wnd, "w");
    wnd.refuseClose = TRUE;
    m_log.clear();
    wnd.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_EQ(m_log, (Log{"w close"}));
    EXPECT_NE(wnd.m_hWnd, nullptr);
    wnd.refuseClose = FALSE;
    QCloseEvent close;
    QCoreApplication::sendEvent(reinterpret_cast<QWidget*>(wnd.m_hWnd), &close);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(m_log, (Log{"w close", "w close", "w destroy", "w gone"}));
}

TEST_F(WindowTest, ACreationHandlerAnsweringMinusOneFailsTheCreation)
{
    FailingWnd wnd;
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, "fails", WS_OVERLAPPEDWINDOW, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

// A program's application object: InitInstance may fail, or make a main window that the loop
// closes again.
class RunApp : public CWinApp {
public:
    RunApp(Log& log, BOOL succeed, BOOL userControl) : CWinApp("RunApp"), m_log(log), m_succeed(succeed)
    {
        AfxOleSetUserCtrl(userControl);
    }
    BOOL InitInstance() override
    {
        m_log.push_back("init");
        auto* main = new RecordingWnd;
        main->log = &m_log;
        main->name = "main";
        main->deleteWhenGone = TRUE;
        main->CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0);
        m_pMainWnd = main;
        main->PostMessage(WM_CLOSE);
        return m_succeed;
    }
    int ExitInstance() override
    {
        m_log.push_back("exit");
        return 3;
    }

private:
    Log& m_log;
    BOOL m_succeed;
};

TEST_F(WindowTest, TheRunAlwaysEndsWithExitInstance)
{
    struct Case {
        BOOL succeed;
        BOOL userControl;
        Log log;
    };
    const Case cases[] = {
        // The loop runs until the main window's close has destroyed it.
        {TRUE, TRUE, {"init", "main create", "main close", "main destroy", "main gone", "exit"}},
        // A failed start destroys the main window and still exits.
        {FALSE, TRUE, {"init", "main create", "main destroy", "main gone", "exit"}},
        // A start that waits for a client with no document open ends at once; its main window
        // outlives the run here.
        {TRUE, FALSE, {"init", "main create", "exit", "main destroy", "main gone"}},
    };
    for (const Case& c : cases) {
        Log log;
        {
            RunApp app(log, c.succeed, c.userControl);
            char name[] = "kiravel";
            char* argv[] = {name, nullptr};
            EXPECT_EQ(AfxWinMain(1, argv), 3);
            if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        }
        AfxOleSetUserCtrl(TRUE);
        QCoreApplication::processEvents();
        EXPECT_EQ(log, c.log);
    }
}

}  // namespace
