// Documents, views, templates and frames: opening and closing documents in MDI windows, command
// routing, window numbers, menus with update handlers, accelerators, the command line and the
// recent-file list.
#include "AfxRes.h"
#include "CommandLineInfo.h"
#include "DocTemplate.h"
#include "Document.h"
#include "FrameWnd.h"
#include "IniFile.h"
#include "MenuBar.h"
#include "RecentFileList.h"
#include "Resources.h"
#include "View.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
// Shared by all the handlers below. The tests clear it before the step they look at and then
// compare the whole list, so a wrong order, a missing call and an extra call all fail.
Log g_log;

// One id ties together the resources of one window kind: the template's strings and menu go under
// kTemplateId, the main frame's title, menu and accelerators under kMainId.
constexpr UINT kTemplateId = 700;
constexpr UINT kMainId = 701;

// An id is named after the classes whose message maps hold a command handler for it. ID_NOBODY is
// in no map, so it shows what happens to a command that finds no handler.
constexpr UINT ID_VIEW_ONLY = 1001;
constexpr UINT ID_DOC_ONLY = 1002;
constexpr UINT ID_CHILD_ONLY = 1003;
constexpr UINT ID_MAIN_ONLY = 1004;
constexpr UINT ID_APP_ONLY = 1005;
constexpr UINT ID_VIEW_AND_DOC = 1006;
constexpr UINT ID_DOC_AND_MAIN = 1007;
constexpr UINT ID_NOBODY = 1008;
constexpr UINT ID_MAIN_GREYED = 1009;

// Posted messages, timers and queued widget work are delivered only while an event loop runs, and
// the tests have none of their own. The nested loop here delivers them until the timer quits it.
void RunLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Stands in for a real document without touching the disk: creating, opening and deleting are only
// logged, so the tests can name files that do not exist.
class TestDoc : public CDocument {
    DECLARE_DYNCREATE(TestDoc)
public:
    ~TestDoc() override { g_log.push_back("doc deleted"); }
    BOOL OnNewDocument() override
    {
        g_log.push_back("doc new");
        return CDocument::OnNewDocument();
    }
    BOOL OnOpenDocument(const char* path) override
    {
        // Only the file name is logged, so "/tmp/bad.tst" gives "doc open bad.tst" whatever the
        // folder.
        g_log.push_back(std::string("doc open ") + std::filesystem::path(path).filename().string());
        // The path alone decides the result: "bad" anywhere in it, folders included, makes the
        // opening fail.
        return std::string(path).find("bad") == std::string::npos;
    }
    // Reports failure at once, without writing a file or asking for a name.
    BOOL DoSave(const char*, BOOL) override { return FALSE; }
    void OnDocOnly() { g_log.push_back("doc"); }
    // Serves two ids, one shared with the view and one with the main frame. It logs the same "doc"
    // as OnDocOnly, since the tests only need to know which class answered.
    void OnBoth() { g_log.push_back("doc"); }
    DECLARE_MESSAGE_MAP()
};
// Gives the class the runtime information that RUNTIME_CLASS hands to the template in SetUp, from
// which documents are created without naming the type.
IMPLEMENT_DYNCREATE(TestDoc, CDocument)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
    ON_COMMAND(ID_DOC_ONLY, OnDocOnly)
    ON_COMMAND(ID_VIEW_AND_DOC, OnBoth)
    ON_COMMAND(ID_DOC_AND_MAIN, OnBoth)
END_MESSAGE_MAP()

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)
public:
    // Counted per view, so a view that is set up twice shows 2 even when the log looks right.
    int initialUpdates = 0;
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    void OnViewOnly() { g_log.push_back("view"); }
    DECLARE_MESSAGE_MAP()
};
// ID_VIEW_AND_DOC is in this map and in the document's. The routing test expects "view" alone, so
// the view must be asked first and must end the search.
IMPLEMENT_DYNCREATE(TestView, CView)
BEGIN_MESSAGE_MAP(TestView, CView)
    ON_COMMAND(ID_VIEW_ONLY, OnViewOnly)
    ON_COMMAND(ID_VIEW_AND_DOC, OnViewOnly)
END_MESSAGE_MAP()

class TestChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(TestChild)
public:
    void OnChildOnly() { g_log.push_back("child"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestChild, CMDIChildWnd)
BEGIN_MESSAGE_MAP(TestChild, CMDIChildWnd)
    ON_COMMAND(ID_CHILD_ONLY, OnChildOnly)
END_MESSAGE_MAP()

class TestMain : public CMDIFrameWnd {
public:
    // Lets a test compare the menu handle the frame holds as shown with that of a menu it made
    // itself.
    HMENU MenuShown() const { return m_hMenuShown; }
    void OnMainOnly() { g_log.push_back("main"); }
    // Sets only the check mark. The item stays enabled, so the menu test expects MF_ENABLED |
    // MF_CHECKED for it.
    void OnUpdateMain(CCmdUI* ui) { ui->SetCheck(1); }
    // The command has a working handler on purpose: when "greyed" is not logged, the update
    // handler below is what held the command back, not a lack of handlers.
    void OnMainGreyed() { g_log.push_back("greyed"); }
    void OnUpdateGreyed(CCmdUI* ui) { ui->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestMain, CMDIFrameWnd)
    ON_COMMAND(ID_MAIN_ONLY, OnMainOnly)
    ON_COMMAND(ID_DOC_AND_MAIN, OnMainOnly)
    ON_UPDATE_COMMAND_UI(ID_MAIN_ONLY, OnUpdateMain)
    ON_COMMAND(ID_MAIN_GREYED, OnMainGreyed)
    ON_UPDATE_COMMAND_UI(ID_MAIN_GREYED, OnUpdateGreyed)
END_MESSAGE_MAP()

class TestApp : public CWinApp {
public:
    // The resource registrations of the fixture carry the same name.
    TestApp() : CWinApp("DocViewTests") {}
    void OnAppOnly() { g_log.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(ID_APP_ONLY, OnAppOnly)
END_MESSAGE_MAP()

constexpr AfxMenuEntry kMenuEntries[] = {
    {AfxMenuEntryKind::popup, 0, "&File"},
    {AfxMenuEntryKind::item, ID_VIEW_ONLY, "View only"},
    {AfxMenuEntryKind::item, ID_MAIN_ONLY, "Main only\tCtrl+M"},
    {AfxMenuEntryKind::separator, 0, nullptr},
    {AfxMenuEntryKind::item, ID_NOBODY, "Nobody"},
    {AfxMenuEntryKind::item, ID_FILE_MRU_FILE1, "Recent"},
    {AfxMenuEntryKind::end, 0, nullptr},
    {AfxMenuEntryKind::popup, 0, "&Tools"},
    {AfxMenuEntryKind::popup, 0, "&More"},
    {AfxMenuEntryKind::item, ID_APP_ONLY, "App only"},
    {AfxMenuEntryKind::end, 0, nullptr},
    {AfxMenuEntryKind::end, 0, nullptr},
    {AfxMenuEntryKind::popup, 0, "&Window"},
    {AfxMenuEntryKind::item, ID_WINDOW_CASCADE, "&Cascade"},
    {AfxMenuEntryKind::end, 0, nullptr},
};
// FVIRTKEY makes the second field a key code instead of a character. VK_F1 + 1 is F2, and without
// FCONTROL it is meant for the bare key. The ids are cast because the field is a WORD.
constexpr AfxAccelerator kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'M', WORD(ID_MAIN_ONLY)},
    {FVIRTKEY, VK_F1 + 1, WORD(ID_APP_ONLY)},
    {FVIRTKEY | FCONTROL, 'G', WORD(ID_MAIN_GREYED)},
};

// Each test gets a fresh application, template and main frame. Members are destroyed in reverse
// order, so the registrations, declared before m_app, outlive it, and each registration goes
// before the resource it refers to.
class DocViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, though TearDown still runs.
        ASSERT_TRUE(AfxWinInit());
        // The log is global and outlives the fixture, so it may still hold what was logged while
        // the previous test's windows closed.
        g_log.clear();
        m_app.AddDocTemplate(new CMultiDocTemplate(kTemplateId, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestChild),
                                                   RUNTIME_CLASS(TestView)));
        m_main = new TestMain;
        ASSERT_TRUE(m_main->LoadFrame(kMainId));
        m_app.m_pMainWnd = m_main;
        m_main->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The pointer is null when SetUp stopped before setting it, or when the window has already
        // been taken off the application.
        if (m_app.m_pMainWnd) m_app.m_pMainWnd->SendMessage(WM_CLOSE);
        // No event loop is running here, so deletions that Qt put off are carried out by hand.
        // Otherwise widgets of this test could live on into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CDocTemplate* Template()
    {
        // SetUp adds a single template, so the first one is the one wanted. The position is passed
        // by reference and moved on by the call.
        POSITION position = m_app.GetFirstDocTemplatePosition();
        return m_app.GetNextDocTemplate(position);
    }
    int DocumentCount()
    {
        int count = 0;
        // GetNextDoc is called only to move the position on; the document it returns is not
        // needed. An empty list starts with a null position and counts 0.
        for (POSITION position = Template()->GetFirstDocPosition(); position; Template()->GetNextDoc(position))
            ++count;
        return count;
    }
    CString Title(CWnd* wnd)
    {
        CString text;
        wnd->GetWindowText(text);
        return text;
    }
    // The popup of the main frame's menu bar with the title; null when it has none.
    QMenu* BarPopup(const char* title) const
    {
        // A window handle is the pointer to its Qt widget here, so it can be cast straight back
        // and searched for children.
        auto* bar = reinterpret_cast<QWidget*>(m_main->m_hWnd)->findChild<QMenuBar*>();
        if (!bar) return nullptr;
        for (QAction* action : bar->actions())
            if (action->text() == title) return action->menu();
        return nullptr;
    }

    // The template's string is a list of fields parted by line feeds. The first is empty, "Test"
    // is the base of titles such as "Test1", and ".tst" is the extension that MatchDocType
    // compares.
    AfxStringTableRegistration m_strings{"DocViewTests", {{kTemplateId, "\nTest\nTest\nTest files (*.tst)\n.tst\nTest.Document\nTest Document"},
                                                          {kMainId, "Tester"}}};
    // The same entries are registered for the main frame and for the template, so BarPopup finds
    // the same popups whether or not a document window's menu is on the frame.
    AfxMenuResource m_menu{kMainId, kMenuEntries};
    AfxResourceRegistration m_menuRegistration{"DocViewTests", m_menu};
    AfxMenuResource m_docMenu{kTemplateId, kMenuEntries};
    AfxResourceRegistration m_docMenuRegistration{"DocViewTests", m_docMenu};
    AfxAcceleratorResource m_accelerators{kMainId, kAccelerators};
    AfxResourceRegistration m_acceleratorRegistration{"DocViewTests", m_accelerators};
    TestApp m_app;
    TestMain* m_main = nullptr;
};

TEST_F(DocViewTest, ANewDocumentComesInAWindowOfItsOwnWithItsViewUpdatedOnce)
{
    // A null path asks for a new, untitled document, so OnNewDocument runs and OnOpenDocument does
    // not, as the log shows.
    CDocument* doc = Template()->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(g_log, (Log{"doc new"}));
    EXPECT_EQ(doc->GetTitle(), "Test1");
    POSITION position = doc->GetFirstViewPosition();
    auto* view = dynamic_cast<TestView*>(doc->GetNextView(position));
    ASSERT_NE(view, nullptr);
    // GetNextView moved the position on, and null after one step means that the document has
    // exactly one view.
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(view->initialUpdates, 1);
    CMDIChildWnd* child = m_main->MDIGetActive();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetActiveView(), view);
    EXPECT_EQ(m_main->GetActiveFrame(), child);
    EXPECT_EQ(view->GetParentFrame(), child);
    EXPECT_EQ(child->GetParentFrame(), m_main);
    // The window titles are read only after the loop has run, unlike the document's own title
    // above.
    RunLoopFor(20);
    EXPECT_EQ(Title(child), "Test1");
    EXPECT_EQ(Title(m_main), "Tester - Test1");

    // The second new document numbers on.
    EXPECT_EQ(Template()->OpenDocumentFile(nullptr)->GetTitle(), "Test2");
}

TEST_F(DocViewTest, CommandsRouteViewDocumentChildFrameApplicationMainFrame)
{
    ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
    struct Case {
        UINT id;
        BOOL consumed;
        Log log;
    };
    // The two shared ids show the order: ID_VIEW_AND_DOC logs "view" and not the document too, and
    // ID_DOC_AND_MAIN stops at the document. ID_NOBODY must return FALSE and leave the log empty.
    const Case cases[] = {
        {ID_VIEW_ONLY, TRUE, {"view"}},    {ID_DOC_ONLY, TRUE, {"doc"}},   {ID_CHILD_ONLY, TRUE, {"child"}},
        {ID_MAIN_ONLY, TRUE, {"main"}},    {ID_APP_ONLY, TRUE, {"app"}},   {ID_VIEW_AND_DOC, TRUE, {"view"}},
        {ID_DOC_AND_MAIN, TRUE, {"doc"}},  {ID_NOBODY, FALSE, {}},
    };
    for (const Case& c : cases) {
        g_log.clear();
        // Starts at the main frame, as a menu command does, and must reach the view, document and
        // child frame of the active window from there.
        EXPECT_EQ(m_main->OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr), c.consumed) << c.id;
        EXPECT_EQ(g_log, c.log) << c.id;
    }
    // A posted WM_COMMAND takes the same road.
    g_log.clear();
    m_main->PostMessage(WM_COMMAND, ID_DOC_ONLY);
    RunLoopFor(20);
    EXPECT_EQ(g_log, (Log{"doc"}));
}

TEST_F(DocViewTest, ClosingTheLastWindowClosesTheDocumentAndASecondWindowNumbersTheTitles)
{
    CDocument* doc = Template()->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    CMDIChildWnd* first = m_main->MDIGetActive();
    // Opens a second window on the same document, not a second document, which is why both titles
    // below begin with "Test1".
    m_main->PostMessage(WM_COMMAND, ID_WINDOW_NEW);   // as the menu item does
    RunLoopFor(20);
    CMDIChildWnd* second = m_main->MDIGetActive();
    ASSERT_NE(second, first);
    EXPECT_EQ(Title(first), "Test1:1");
    EXPECT_EQ(Title(second), "Test1:2");

    g_log.clear();
    // Posted, so the window closes inside the loop that follows, whereas the SendMessage below has
    // finished when it returns and its log can be checked at once.
    second->PostMessage(WM_CLOSE);
    RunLoopFor(20);
    EXPECT_EQ(g_log, Log{});   // the document stays with its other window
    // With one window left the ":1" goes away again.
    EXPECT_EQ(Title(first), "Test1");
    first->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_log, (Log{"doc deleted"}));
    EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(DocViewTest, AClosedLastWindowIsForgottenAtOnceAndTheNextOneActivates)
{
    ASSERT_NE(m_app.OpenDocumentFile("/tmp/a.tst"), nullptr);
    RunLoopFor(20);
    // Idle work is called by hand, because RunLoopFor runs a plain Qt loop and not the
    // application's own.
    m_app.OnIdle(0);
    EXPECT_EQ(Title(m_main), "Tester - a.tst");
    m_main->MDIGetActive()->SendMessage(WM_CLOSE);
    // Destroys the widgets before the idle call, so the title update below runs with the closed
    // window really gone. A frame that still remembered it would touch a dead widget or keep the
    // old title.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the window's widgets are gone
    m_app.OnIdle(0);
    EXPECT_EQ(Title(m_main), "Tester");

    CDocument* next = m_app.OpenDocumentFile("/tmp/b.tst");
    ASSERT_NE(next, nullptr);
    RunLoopFor(20);
    m_app.OnIdle(0);
    ASSERT_NE(m_main->MDIGetActive(), nullptr);
    // The new window must take the active place that the closed one left empty.
    EXPECT_EQ(m_main->MDIGetActive()->GetActiveDocument(), next);
    EXPECT_EQ(Title(m_main), "Tester - b.tst");
}

TEST_F(DocViewTest, OpeningPicksTheTemplateActivatesAnOpenDocumentAndDropsAFailure)
{
    CDocument* match = nullptr;
    struct Case {
        const char* path;
        CDocTemplate::Confidence confidence;
    };
    // The extension is compared without regard to case. "/tmp/tst" ends in the right letters but
    // has no dot, so it has no matching extension and counts as foreign.
    const Case cases[] = {
        {"/tmp/a.tst", CDocTemplate::yesAttemptNative},
        {"/tmp/a.TST", CDocTemplate::yesAttemptNative},
        {"/tmp/a.other", CDocTemplate::yesAttemptForeign},
        {"/tmp/tst", CDocTemplate::yesAttemptForeign},
    };
    for (const Case& c : cases) EXPECT_EQ(Template()->MatchDocType(c.path, match), c.confidence) << c.path;

    CDocument* doc = m_app.OpenDocumentFile("/tmp/a.tst");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "a.tst");
    // The same path gave yesAttemptNative before it was opened. Now the open document wins, and
    // match is set to it.
    EXPECT_EQ(Template()->MatchDocType("/tmp/a.tst", match), CDocTemplate::yesAlreadyOpen);
    EXPECT_EQ(match, doc);
    g_log.clear();
    // The same pointer comes back and the log stays empty, so the existing window is used and
    // OnOpenDocument is not called a second time.
    EXPECT_EQ(m_app.OpenDocumentFile("/tmp/a.tst"), doc);
    EXPECT_EQ(g_log, Log{});   // not read again

    // The document is created before its file is read. When OnOpenDocument returns FALSE it must
    // be deleted again and leave the template's list, so the count stays at 1 for a.tst.
    EXPECT_EQ(m_app.OpenDocumentFile("/tmp/bad.tst"), nullptr);
    EXPECT_EQ(g_log, (Log{"doc open bad.tst", "doc deleted"}));
    EXPECT_EQ(DocumentCount(), 1);
}

TEST_F(DocViewTest, MenusGreyItemsWithoutHandlersAndAcceleratorsOfEnabledItemsBecomeCommands)
{
    ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMainId));
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    // Updates a separately loaded copy of the menu, with m_main as the target that is asked about
    // each item.
    AfxUpdateMenuItems(file->GetSafeHmenu(), m_main);
    struct Case {
        UINT id;
        UINT state;
    };
    // An item needs only a command handler somewhere on the route to be enabled: ID_VIEW_ONLY has
    // no update handler. ID_MAIN_ONLY also gets its check from OnUpdateMain.
    const Case cases[] = {
        {ID_VIEW_ONLY, MF_ENABLED},
        {ID_MAIN_ONLY, MF_ENABLED | MF_CHECKED},
        {ID_NOBODY, MF_GRAYED},
        {ID_FILE_MRU_FILE1, MF_GRAYED},   // the recent-file list is empty
    };
    for (const Case& c : cases) EXPECT_EQ(file->GetMenuState(c.id, MF_BYCOMMAND), c.state) << c.id;

    g_log.clear();
    // The keys go to the view's widget, as typing does, although the accelerator table belongs to
    // the main frame.
    QWidget* view = reinterpret_cast<QWidget*>(m_main->MDIGetActive()->GetActiveView()->m_hWnd);
    // With Control held, M carries the text "\x0d", which is also the character of the Return key,
    // so the match has to rest on key and modifier.
    QKeyEvent control(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier, "\x0d");
    QCoreApplication::sendEvent(view, &control);
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m");
    QCoreApplication::sendEvent(view, &plain);
    QKeyEvent function(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &function);
    // The shortcut of an item its update handler greys does nothing.
    QKeyEvent greyed(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier, "\x07");
    QCoreApplication::sendEvent(view, &greyed);
    // Only Ctrl+M and F2 leave a trace: the plain M lacks the modifier and Ctrl+G is greyed. No
    // loop runs in between, so the commands must be carried out before sendEvent returns.
    EXPECT_EQ(g_log, (Log{"main", "app"}));
}

TEST_F(DocViewTest, AnItemOfASubmenuPostsItsCommandOnceHoweverOftenItsMenuOpened)
{
    QMenu* tools = BarPopup("&Tools");
    ASSERT_NE(tools, nullptr);
    QMenu* more = nullptr;
    // Connecting an item anew at each opening would make one click send several commands. Three
    // openings followed by one trigger bring that out.
    for (int opening = 0; opening < 3; ++opening) {
        tools->popup(QPoint(10, 10));
        // Looked up afresh each time, since an opening may replace the submenu and leave the
        // earlier pointer stale.
        more = nullptr;
        for (QAction* action : tools->actions())
            if (action->menu()) more = action->menu();
        ASSERT_NE(more, nullptr);
        more->popup(QPoint(60, 10));
        more->hide();
        tools->hide();
    }
    ASSERT_EQ(more->actions().size(), 1);
    g_log.clear();
    more->actions().front()->trigger();
    // The item posts its command, so nothing is logged until the loop runs. It runs long enough
    // for a second copy to show up as well.
    RunLoopFor(20);
    EXPECT_EQ(g_log, (Log{"app"}));
}

TEST(CommandLine, SwitchesAndFilesSetTheShellCommand)
{
    // Relative paths are files of the folder the program was started in, which the parse runs in;
    // "~" stands for it below.
    char pattern[] = "/tmp/kiravel-command-line-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
    // array and not a string literal.
    const std::filesystem::path started = mkdtemp(pattern);
    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    std::filesystem::current_path(started);
    struct Case {
        std::vector<std::string> arguments;
        int command;
        BOOL splash;
        BOOL embedded;
        const char* file;
        const char* printer;
    };
    // Print switches depend on case: "/p" prints, while "/P" is ignored as unknown and its file is
    // simply opened. For "-pt" the first plain argument is the file and the second the printer.
    // "/Automation" hides the splash like "/EMBEDDING" but does not set the embedded flag. A
    // relative path is joined to the folder without being tidied, so "../b.wjl" keeps its dots.
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, TRUE, FALSE, "", ""},
        {{"a.wjl"}, CCommandLineInfo::FileOpen, TRUE, FALSE, "~/a.wjl", ""},
        {{"/p", "a.wjl"}, CCommandLineInfo::FilePrint, TRUE, FALSE, "~/a.wjl", ""},
        {{"-pt", "a.wjl", "printer"}, CCommandLineInfo::FilePrintTo, TRUE, FALSE, "~/a.wjl", "printer"},
        {{"/P", "a.wjl"}, CCommandLineInfo::FileOpen, TRUE, FALSE, "~/a.wjl", ""},
        {{"/UNREGSERVER"}, CCommandLineInfo::AppUnregister, TRUE, FALSE, "", ""},
        {{"/EMBEDDING"}, CCommandLineInfo::FileNew, FALSE, TRUE, "", ""},
        {{"/Automation"}, CCommandLineInfo::FileNew, FALSE, FALSE, "", ""},
        {{"/unknown", "b.wjl"}, CCommandLineInfo::FileOpen, TRUE, FALSE, "~/b.wjl", ""},
        {{"drawings/墓所 1.qdw"}, CCommandLineInfo::FileOpen, TRUE, FALSE, "~/drawings/墓所 1.qdw", ""},
        {{"../b.wjl"}, CCommandLineInfo::FileOpen, TRUE, FALSE, "~/../b.wjl", ""},
        // Absolute paths: a further '/' or an existing entry of the root folder.
        {{"/home/mason/a.wjl"}, CCommandLineInfo::FileOpen, TRUE, FALSE, "/home/mason/a.wjl", ""},
        {{"/p", "/home/mason/a.wjl"}, CCommandLineInfo::FilePrint, TRUE, FALSE, "/home/mason/a.wjl", ""},
        {{"/tmp"}, CCommandLineInfo::FileOpen, TRUE, FALSE, "/tmp", ""},
    };
    for (const Case& c : cases) {
        // A new application for each case, so arguments do not pile up from one case to the next.
        CWinApp app("CommandLine");
        for (const std::string& argument : c.arguments) app.m_arguments.emplace_back(argument);
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        const std::string label = c.arguments.empty() ? "(none)" : c.arguments.back();
        std::string file = c.file;
        // Drops only the "~" and keeps the slash after it: "~/a.wjl" becomes the start folder
        // followed by "/a.wjl".
        if (file.starts_with('~')) file = started.string() + file.substr(1);
        EXPECT_EQ(info.m_nShellCommand, c.command) << label;
        EXPECT_EQ(info.m_bShowSplash, c.splash) << label;
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded) << label;
        EXPECT_EQ(info.m_strFileName, file) << label;
        EXPECT_EQ(info.m_strPrinterName, c.printer) << label;
        // This setting is kept outside app and info and would carry over to the next case, so it
        // is set back after each one.
        AfxOleSetUserCtrl(TRUE);
    }
    std::filesystem::current_path(before);
    // Removed only after the process has moved out of it.
    std::filesystem::remove_all(started);
}

// The program reads the list from one store and then turns its profile functions to another (its
// configuration file): each change lands in the list's own store at once, not only at the end.
TEST(RecentFileList, WritesEachChangeToTheStoreItWasReadFrom)
{
    char pattern[] = "/tmp/kiravel-recent-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    const std::string listStore = (folder / "list.ini").string();
    const std::string otherStore = (folder / "other.ini").string();
    // Puts one entry in the store beforehand, so the load below has something to read and the
    // later checks can see it shift.
    WritePrivateProfileString("Recent File List", "File1", "/a/old.wjl", listStore.c_str());
    CWinApp app("RecentFileList");
    app.m_pszProfileName = listStore.c_str();
    app.LoadStdProfileSettings(4);
    // The profile name is a bare pointer into the string, so both path strings are declared before
    // app and outlive it.
    app.m_pszProfileName = otherStore.c_str();
    // Reads the file anew on each call, so it sees what has been written and not what the list
    // holds in memory. A missing entry gives an empty string.
    auto stored = [&](const char* entry) {
        char text[256] = {};
        GetPrivateProfileString("Recent File List", entry, "", text, sizeof text, listStore.c_str());
        return std::string(text);
    };

    app.AddToRecentFileList("/a/new.wjl");
    EXPECT_EQ(stored("File1"), "/a/new.wjl");
    EXPECT_EQ(stored("File2"), "/a/old.wjl");
    app.m_pRecentFileList->Remove(0);
    // Removing the first entry moves the old one up from File2 to File1, and File2 must be
    // cleared, or the entry would be read twice at the next start.
    EXPECT_EQ(stored("File1"), "/a/old.wjl");
    EXPECT_EQ(stored("File2"), "");
    // Neither change may have created the second store, and the profile name must still point to
    // it afterwards.
    EXPECT_FALSE(std::filesystem::exists(otherStore));
    EXPECT_EQ(app.m_pszProfileName, otherStore.c_str());
    std::filesystem::remove_all(folder);
}

TEST(RecentFileList, KeepsTheNewestFirstWithoutCaseDuplicatesAndShowsThemInTheMenu)
{
    CRecentFileList list(0, "Recent File List", "File%d", 3);
    // The list holds three. After "two" it is two, one; "ONE" replaces "one" and moves to the
    // front with its new spelling: ONE, two. Then come three, ONE, two, and "four" pushes "two"
    // out.
    for (const char* path : {"/a/one.wjl", "/a/two.wjl", "/a/ONE.wjl", "/a/three.wjl", "/a/four.wjl"}) list.Add(path);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list[0], "/a/four.wjl");
    EXPECT_EQ(list[1], "/a/three.wjl");
    EXPECT_EQ(list[2], "/a/ONE.wjl");

    CMenu menu;
    ASSERT_TRUE(menu.CreateMenu());
    menu.AppendMenu(MF_STRING, 10, "before");
    menu.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "Recent");
    menu.AppendMenu(MF_STRING, 11, "after");
    CCmdUI ui;
    ui.m_pMenu = &menu;
    // Points at the placeholder item between "before" and "after", which UpdateMenu replaces with
    // the three files.
    ui.m_nIndex = 1;
    ui.m_nID = ID_FILE_MRU_FILE1;
    list.UpdateMenu(&ui);
    // Three items less the placeholder plus three files make five. The files stand at 1 to 3 with
    // consecutive ids, and "after" moves from 2 to 4.
    ASSERT_EQ(menu.GetMenuItemCount(), 5);
    CString caption;
    menu.GetMenuString(2, caption, MF_BYPOSITION);
    EXPECT_EQ(caption, "&2 /a/three.wjl");
    EXPECT_EQ(menu.GetMenuItemID(3), ID_FILE_MRU_FILE1 + 2);
    EXPECT_EQ(menu.GetMenuItemID(4), 11u);
    // The index is left on the last file put in, so a caller that steps on by one continues with
    // "after" and does not visit the new items again.
    EXPECT_EQ(ui.m_nIndex, 3u);
}

}  // namespace

TEST_F(DocViewTest, AMaximisedDocumentWindowMinimisesAndRestoresWhileAnotherIsMaximised)
{
    ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
    CMDIChildWnd* first = m_main->MDIGetActive();
    first->ActivateFrame(SW_SHOWMAXIMIZED);
    RunLoopFor(20);
    ASSERT_TRUE(first->IsZoomed());
    // Opened while the first window is maximised, so the minimise below acts on a window that is
    // no longer the active one.
    ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
    CMDIChildWnd* second = m_main->MDIGetActive();
    ASSERT_NE(first, second);
    RunLoopFor(20);

    first->ShowWindow(SW_MINIMIZE);
    RunLoopFor(20);
    EXPECT_TRUE(first->IsIconic());
    second->ShowWindow(SW_SHOWMAXIMIZED);
    second->ActivateFrame();
    RunLoopFor(20);
    EXPECT_TRUE(first->IsIconic()) << "maximising another window keeps this one minimised";
    EXPECT_TRUE(second->IsZoomed());

    first->ShowWindow(SW_RESTORE);
    RunLoopFor(20);
    // Only the end of the minimised state is checked, not whether the window comes back maximised
    // or at its normal size.
    EXPECT_FALSE(first->IsIconic());
}

// A window minimised while another is active, or while it is active itself, gives way to the one activated
// after it: that one stays active, with its own menu on the frame.
TEST_F(DocViewTest, AWindowActivatedAfterAnotherIsMinimisedStaysActive)
{
    for (const bool minimisedWasActive : {false, true}) {
        SCOPED_TRACE(minimisedWasActive ? "the minimised window was active" : "another window was active");
        ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
        CMDIChildWnd* minimised = m_main->MDIGetActive();
        minimised->ActivateFrame(SW_SHOWMAXIMIZED);
        ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
        CMDIChildWnd* shown = m_main->MDIGetActive();
        ASSERT_NE(minimised, shown);
        CMenu shownMenu;
        ASSERT_TRUE(shownMenu.CreateMenu());
        // An empty menu made here has a handle that no other window uses, so the check at the end
        // can tell whose menu is on the frame. The frame is then told to choose its menu again,
        // because the handle changed after the window was activated.
        shown->m_hMenuShared = shownMenu.GetSafeHmenu();
        m_main->OnUpdateFrameMenu(nullptr);
        // A view of a window of its own, as a GL view has: the window system shows it again after the minimise.
        reinterpret_cast<QWidget*>(minimised->GetActiveView()->m_hWnd)->winId();
        if (minimisedWasActive) minimised->MDIActivate();
        RunLoopFor(20);

        minimised->ShowWindow(SW_MINIMIZE);
        if (!minimisedWasActive) EXPECT_EQ(m_main->MDIGetActive(), shown) << "minimising did not activate";
        shown->ShowWindow(SW_SHOWMAXIMIZED);
        shown->ActivateFrame();
        // A longer wait than elsewhere, so a late activation of the minimised window would still
        // arrive before the checks.
        RunLoopFor(50);
        EXPECT_TRUE(minimised->IsIconic());
        EXPECT_TRUE(shown->IsZoomed());
        EXPECT_EQ(m_main->MDIGetActive(), shown);
        EXPECT_EQ(m_main->MenuShown(), shownMenu.GetSafeHmenu());

        // The second round needs a frame without documents. This also closes the window that
        // refers to shownMenu before that menu goes out of scope.
        m_app.CloseAllDocuments(FALSE);
        RunLoopFor(20);
    }
}

TEST_F(DocViewTest, TheFrameNamesTheDocumentOnlyWhileItsWindowIsNotMaximised)
{
    ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
    CMDIChildWnd* child = m_main->MDIGetActive();
    RunLoopFor(20);
    m_app.OnIdle(0);
    ASSERT_EQ(Title(m_main), "Tester - Test1");
    // The maximised window's title stands in brackets after the frame's name, and only there.
    child->ShowWindow(SW_SHOWMAXIMIZED);
    RunLoopFor(20);
    ASSERT_TRUE(child->IsZoomed());
    EXPECT_EQ(Title(m_main), "Tester - [Test1]");
    child->ShowWindow(SW_RESTORE);
    RunLoopFor(20);
    EXPECT_EQ(Title(m_main), "Tester - Test1");
}

TEST_F(DocViewTest, CascadedWindowsStepDownByATitleBarAndEachKeepsMostOfTheArea)
{
    std::vector<QMdiSubWindow*> windows;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
        // The frame's widget sits inside the QMdiSubWindow that Qt moves and sizes, so the loop
        // climbs the parents until it finds that one. It ends with null when there is none.
        QWidget* widget = reinterpret_cast<QWidget*>(m_main->MDIGetActive()->m_hWnd);
        while (widget && !qobject_cast<QMdiSubWindow*>(widget)) widget = widget->parentWidget();
        ASSERT_NE(widget, nullptr);
        windows.push_back(static_cast<QMdiSubWindow*>(widget));
    }
    m_main->PostMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    RunLoopFor(20);
    QMdiArea* area = windows[0]->mdiArea();
    const QRect viewport = area->viewport()->rect();
    // The active window is the last and on top.
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), windows.back());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const QRect at = windows[i]->geometry();
        EXPECT_TRUE(viewport.contains(at)) << i;
        // A cascade that shrank the windows to fit would pass the containment check, so each must
        // also keep at least half of the width and height.
        EXPECT_GE(at.width(), viewport.width() / 2) << i;
        EXPECT_GE(at.height(), viewport.height() / 2) << i;
        if (i == 0) continue;
        const QRect before = windows[i - 1]->geometry();
        EXPECT_GT(at.top(), before.top()) << i << ": its title bar shows below the one before";
        EXPECT_GT(at.left(), before.left()) << i;
    }
}

TEST_F(DocViewTest, TheWindowMenuListsTheDocumentWindowsAndActivatesTheOneChosen)
{
    ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
    CMDIChildWnd* first = m_main->MDIGetActive();
    ASSERT_NE(Template()->OpenDocumentFile(nullptr), nullptr);
    CMDIChildWnd* second = m_main->MDIGetActive();
    ASSERT_NE(first, second);
    QMenu* window = BarPopup("&Window");
    ASSERT_NE(window, nullptr);
    // The list is read while the popup is open, since opening it brings the entries up to date.
    // Separators and the fixed Cascade item are left out, and the check mark is kept to show the
    // active window.
    const auto listed = [&] {
        window->popup(QPoint(10, 10));
        std::vector<std::pair<std::string, bool>> items;
        for (QAction* action : window->actions())
            if (!action->isSeparator() && action->text() != "&Cascade")
                items.emplace_back(action->text().toStdString(), action->isChecked());
        window->hide();
        return items;
    };
    using Items = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(listed(), (Items{{"&1 " + Title(first), false}, {"&2 " + Title(second), true}}));
    // Opened again it lists them once.
    listed();
    window->popup(QPoint(10, 10));
    QAction* chosen = nullptr;
    // Searched after this opening, because actions from an earlier one may have been replaced.
    for (QAction* action : window->actions())
        if (action->text().startsWith("&1 ")) chosen = action;
    ASSERT_NE(chosen, nullptr);
    chosen->trigger();
    window->hide();
    RunLoopFor(20);
    EXPECT_EQ(m_main->MDIGetActive(), first);
    // The numbers stay with the windows in the order they were opened; only the check mark moves
    // to the chosen one.
    EXPECT_EQ(listed(), (Items{{"&1 " + Title(first), true}, {"&2 " + Title(second), false}}));
}
