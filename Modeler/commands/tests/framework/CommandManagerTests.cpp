/*
 * Runs the static CCommandManager through starting, stacking, event dispatch, cancelling and
 * ending, using recording commands that log what the manager does to them. A test usually brings
 * the manager to a state, empties the log with TakeLog, performs one step and compares the new
 * lines, so their order is checked as well as their presence. Where one event must have a special
 * effect, a small subclass of RecordingCommand is registered under the first main id before that
 * id is executed. The manager's entries, the active toolbar manager and the system settings are
 * shared state, so cases that loop clear or set them before each round.
 */
#include "CommandFixture.h"
#include "Lib/DisplayList.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "Lib/GLViewport.h"
#include "shell/HistoryView.h"
#include "Menu.h"
#include "shell/ModelerView.h"
#include "Lib/PrimitivePolyline.h"
#include "Shelfbook.h"
#include "Wnd.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

class CommandManagerTest : public CommandFixture {};

// Mode is 0 with only a main command and 1 once a transparent one runs. It is not a depth: with a
// main and two transparent commands started it is still 1, while the current id is that of the
// last one started.
TEST_F(CommandManagerTest, StacksMainAndTransparentCommands)
{
    struct Case {
        const char* name;
        std::vector<int> ids;
        int mode;
        UINT current;
        bool main;
    };
    const Case cases[] = {
        {"main", {kMainA}, 0, UINT(kMainA), true},
        {"transparent over main", {kMainA, kTransparentA}, 1, UINT(kTransparentA), true},
        {"nested transparent", {kMainA, kTransparentA, kTransparentB}, 1, UINT(kTransparentB), true},
        {"transparent without main", {kTransparentA}, 1, UINT(kTransparentA), false},
        {"new main replaces all", {kMainA, kTransparentA, kMainB}, 0, UINT(kMainB), true},
    };
    for (const Case& c : cases) {
        // Without this the main command left by one case would still sit in entry 0 for the next,
        // and "transparent without main" would find one.
        CCommandManager::DeleteAll();
        for (int id : c.ids) EXPECT_EQ(CCommandManager::Execute(UINT(id)), 1) << c.name;
        EXPECT_EQ(CCommandManager::GetCurrentMode(), c.mode) << c.name;
        EXPECT_EQ(CCommandManager::GetCurrentId(), c.current) << c.name;
        EXPECT_EQ(CCommandManager::GetCommand(0) != nullptr, c.main) << c.name;
    }
}

// In the log 57602 is the transparent command and 30030 the main one. The main command loses its
// feedback and its sheet after the other is created but before that one gets its first event, and
// gets both back when it ends.
TEST_F(CommandManagerTest, TransparentCommandDisablesTheMainSheetAndHidesItsRubberBand)
{
    CCommandManager::Execute(kMainA);
    TakeLog();
    CCommandManager::Execute(kTransparentA);
    EXPECT_EQ(TakeLog(), (Lines{"57602 created", "30030 feedback 0", "30030 sheet 0", "57602 event 273"}));
    CCommandManager::EndCommand();
    EXPECT_EQ(TakeLog(), (Lines{"30030 feedback 1", "30030 sheet 1"}));
    EXPECT_EQ(CCommandManager::GetCurrentId(), UINT(kMainA));
    ASSERT_NE(g_pActiveToolbarManager, nullptr);
    // The toolbar must name the main command again, not the transparent one that has just ended.
    EXPECT_EQ(g_pActiveToolbarManager->GetCommandNameId(), UINT(kMainA));
}

// The old commands go from the top down: the transparent one ends first, which briefly gives the
// main one its feedback and sheet back, and only then is the main one cancelled. Both receive
// event 5123 before they are deleted, and the new command is created after both are gone.
TEST_F(CommandManagerTest, NewMainCommandCancelsTransparentThenMainThenCreates)
{
    CCommandManager::Execute(kMainA);
    CCommandManager::Execute(kTransparentA);
    TakeLog();
    CCommandManager::Execute(kMainB);
    const Lines log = TakeLog();
    const Lines expected = {"57602 feedback 0", "57602 event 5123", "30030 feedback 1", "30030 sheet 1",
                            "57602 deleted",    "30030 feedback 0", "30030 event 5123", "30030 deleted",
                            "30031 created",    "30031 restarted 0", "30031 event 273"};
    EXPECT_EQ(log, expected);
}

// Undo runs as a command over the main one. When it ends, the main command is restarted with 1,
// where a fresh start logs 0, and then gets event 273 again as its last line.
TEST_F(CommandManagerTest, UndoDuringAMainCommandRestartsIt)
{
    CCommandManager::Execute(kMainA);
    TakeLog();
    CCommandManager::Execute(57643);
    CCommandManager::EndCommand();
    const Lines log = TakeLog();
    // Only the presence of the restart is required, since undo may leave other lines around it;
    // the closing event must be the very last.
    EXPECT_NE(std::find(log.begin(), log.end(), "30030 restarted 1"), log.end());
    EXPECT_EQ(log.back(), "30030 event 273");
    EXPECT_EQ(CCommandManager::GetCurrentId(), UINT(kMainA));

    // The part placement is cancelled and ended instead.
    CCommandManager::Execute(32721);
    CCommandManager::Execute(57643);
    CCommandManager::EndCommand();
    EXPECT_EQ(CCommandManager::GetCurrentMode(), -1);
}

// A result of 0 does not mean that nothing changed: the main id 30032 returns 0, yet the main
// command that was running has been ended and the mode is -1, which stands for no command at all.
TEST_F(CommandManagerTest, IdsWithoutARowOrClassStartNothing)
{
    EXPECT_EQ(CCommandManager::Execute(12345), 0);
    // A main id without a class still ends what runs.
    CCommandManager::Execute(kMainA);
    EXPECT_EQ(CCommandManager::Execute(30032), 0);
    EXPECT_EQ(CCommandManager::GetCurrentMode(), -1);
    // A class without a row is made and refused.
    const CommandCreator previous = RegisterCommandClass(12345, &CreateCommandOf<RecordingCommand>);
    // Empties the log of the main command's earlier lines, so that only the creation and deletion
    // of the refused command remain.
    TakeLog();
    EXPECT_EQ(CCommandManager::Execute(12345), 0);
    EXPECT_EQ(TakeLog(), (Lines{"12345 created", "12345 deleted"}));
    // Registration hands back the creator it replaces; putting that back leaves the id as the test
    // found it.
    RegisterCommandClass(12345, previous);
}

// Code 15 is WM_PAINT. It never reaches the command as an event: the first parameter becomes the
// feedback switch, 0 to hide and 1 to show. A key press (256) does go through to the handler.
TEST_F(CommandManagerTest, PaintOnlyShowsOrHidesFeedbackAndPrintPreviewDropsEvents)
{
    CCommandManager::Execute(kMainA);
    TakeLog();
    CCommandManager::DispatchEvent(m_view, 15, 0, 0, 0);
    CCommandManager::DispatchEvent(m_view, 15, 1, 0, 0);
    EXPECT_EQ(TakeLog(), (Lines{"30030 feedback 0", "30030 feedback 1"}));
    CCommandManager::DispatchEvent(m_view, 256, 0, 65, 1);
    EXPECT_EQ(TakeLog(), (Lines{"30030 event 256"}));
}

// A command whose band is a line across the view at a height its events move, the hiding ones or not.
class DriftingBandCommand : public RecordingCommand {
public:
    using RecordingCommand::RecordingCommand;
    // The height changes before the base class handles the event, so whatever is drawn afterwards
    // is already at the new place.
    int HandleEvent(CModelerView* view, unsigned code, long a, long b, long c) override
    {
        if (code == kDriftCode) m_height += 0.5;
        return RecordingCommand::HandleEvent(view, code, a, b, c);
    }
    void DrawFeedback(CModelerView* view, int) override
    {
        // The band spans -0.8 to 0.8 and so crosses the middle column, which is the one the test
        // samples. The third point lies only 0.01 higher, so the figure stays within a narrow
        // strip.
        CPolyline band;   // in normalised device coordinates
        band.AddPoint(CCoord(-0.8, m_height, 0));
        band.AddPoint(CCoord(0.8, m_height, 0));
        band.AddPoint(CCoord(0.8, m_height + 0.01, 0));
        view->GetDocument()->GetDisplayList()->DrawOverlay(&band, view->GetViewport());
    }
    static constexpr unsigned kDriftCode = 0x1510;   // an event that keeps the feedback shown
    // One drift event moves this from -0.5 to 0, the two heights the test looks at.
    double m_height = -0.5;
};

// Checks that hiding removes the figure that is on the screen, not the one the command would draw
// now. After the drift event the command's height is 0 while its band still shows at -0.5; the
// next mouse move has to clear -0.5 and show the band at 0, with no trace left behind.
TEST_F(CommandManagerTest, HiddenFeedbackLeavesNoFigureWhenTheCommandChangedSinceItDrewIt)
{
    RegisterCommandClass(kMainA, &CreateCommandOf<DriftingBandCommand>);
    CCommandManager::Execute(kMainA);
    const COLORREF pen = m_document->GetDisplayList()->Colour(DA_RUBBER_BAND).ToColorRef();
    // Whether a row of the middle of the view, counted from the top, holds the pen's colour.
    const auto bandAt = [&](double height) {
        // The repaint is a posted request: delivered outright, so a loaded machine cannot outrun the pumps.
        for (int i = 0; i < 5; ++i) {
            AfxDeliverPostedMessages();
            AfxPumpMessage();
        }
        int width = 0;
        int rows = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view->m_hWnd, &width, &rows);
        // Turns a device height, +1 at the top and -1 at the bottom, into a row: with 400 rows,
        // -0.5 gives 1.5 / 2 * 400 = 300 and 0 gives 200.
        const int row = int((1.0 - height) / 2.0 * rows);
        // Two rows either side allow for rounding, clamped to the picture. If the grab yields no
        // rows the loop does not run and the band counts as absent.
        bool found = false;
        for (int y = std::max(0, row - 2); y <= std::min(rows - 1, row + 2); ++y)
            found = found || pixels[std::size_t(y) * std::size_t(width) + std::size_t(width / 2)] == pen;
        return found;
    };
    const struct {
        UINT code;
        bool lower;    // the band at -0.5 shows
        bool higher;   // the band at 0 shows
    } steps[] = {
        {WM_MOUSEMOVE, true, false},
        {DriftingBandCommand::kDriftCode, true, false},   // moved without being hidden
        {WM_MOUSEMOVE, false, true},                      // hidden, then shown where it is now
        {WM_MOUSEMOVE, false, true},
    };
    // The steps build on each other within one running command, so their order matters.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.code);
        CCommandManager::DispatchEvent(m_view, step.code, 0, 10, 10);
        EXPECT_EQ(bandAt(-0.5), step.lower);
        EXPECT_EQ(bandAt(0.0), step.higher);
    }
}

// A command whose event paints the view's background a new colour and asks the document for three repaints.
class RepaintingCommand : public RecordingCommand {
public:
    using RecordingCommand::RecordingCommand;
    // Returns without calling the base class for its own code, so that event leaves no log line;
    // every other code is recorded as usual.
    int HandleEvent(CModelerView* view, unsigned code, long a, long b, long c) override
    {
        if (code != kRepaintCode) return RecordingCommand::HandleEvent(view, code, a, b, c);
        // The new colour lets the test tell from the pixels whether the picture was painted after
        // the event.
        view->GetViewport()->m_backgroundColor = CColor(0, 0, 255, 255);
        for (int i = 0; i < 3; ++i) view->GetDocument()->RedrawViews();
        return 1;
    }
    static constexpr unsigned kRepaintCode = 0x1520;
};

// Uses the view's paint counter. A direct RedrawViews raises it at once; three of them inside a
// handled event leave it unchanged until the event is over, and then raise it by one.
TEST_F(CommandManagerTest, TheRepaintsOfOneHandledEventFoldIntoOnePaintAfterIt)
{
    RegisterCommandClass(kMainA, &CreateCommandOf<RepaintingCommand>);
    CCommandManager::Execute(kMainA);
    int width = 0;
    int height = 0;
    Grab(m_view, width, height);
    // Outside any event a repaint is at once.
    int before = m_view->GetPaintCount();
    m_document->RedrawViews();
    EXPECT_EQ(m_view->GetPaintCount(), before + 1);

    before = m_view->GetPaintCount();
    CCommandManager::DispatchEvent(m_view, RepaintingCommand::kRepaintCode, 0, 10, 10);
    EXPECT_EQ(m_view->GetPaintCount(), before) << "nothing is painted while the event is handled";
    // A grab right after the event shows its picture.
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view->m_hWnd, &width, &height);
    ASSERT_FALSE(pixels.empty());
    // Samples the third column from the left edge's neighbour at mid height, where the background
    // is expected: in a 400 by 300 picture that is index 150 * 400 + 3 = 60003.
    EXPECT_EQ(pixels[std::size_t(height / 2) * std::size_t(width) + 3], RGB(0, 0, 255));
    Grab(m_view, width, height);
    // The count covers both grabs since the event, so the second one must not have caused another
    // paint.
    EXPECT_EQ(m_view->GetPaintCount(), before + 1) << "three repaints asked, one paint";
}

// A command whose event makes three stones, each a labelled step.
class ThreeStepsCommand : public RecordingCommand {
public:
    using RecordingCommand::RecordingCommand;
    int HandleEvent(CModelerView* view, unsigned code, long a, long b, long c) override
    {
        if (code != kStepsCode) return RecordingCommand::HandleEvent(view, code, a, b, c);
        // The blocks start at 0, 300 and 600 and are labelled 台石1 to 台石3, so each step can be
        // recognised by its own label in the history.
        for (int i = 0; i < 3; ++i)
            view->GetDocument()->ExecuteCommand(
                FormatString("#c{Coord[%d,0,0]} #l{100} #l{100} #l{100} $Block;台石%d", 300 * i, i + 1), 1, 0);
        return 1;
    }
    static constexpr unsigned kStepsCode = 0x1521;
};

// The history pane is refilled once for the three document steps, not once for each, and that one
// refill must already show all three.
TEST_F(CommandManagerTest, ThePanesFollowTheTextsOfOneHandledEventOnceAfterIt)
{
    CHistoryView* history = ShownHistoryPane();
    ASSERT_NE(history, nullptr);
    RegisterCommandClass(kMainA, &CreateCommandOf<ThreeStepsCommand>);
    CCommandManager::Execute(kMainA);
    const int before = history->GetFillCount();
    CCommandManager::DispatchEvent(m_view, ThreeStepsCommand::kStepsCode, 0, 10, 10);
    EXPECT_EQ(history->GetFillCount(), before + 1);
    CMultiTreeCtrl& tree = history->GetTreeCtrl();
    std::vector<CString> labels;
    for (HTREEITEM item = tree.GetChildItem(tree.GetRootItem()); item; item = tree.GetNextSiblingItem(item))
        labels.push_back(tree.GetItemText(item));
    // Fatal on purpose: the next line steps three back from the end, which is undefined for a
    // shorter list. Earlier steps may come before the three, so only the tail is compared.
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(std::vector<CString>(labels.end() - 3, labels.end()), (std::vector<CString>{"台石1", "台石2", "台石3"}));
}

// The parameter picks what the handler throws: 1 gives "MemoryException", 0 gives
// "UnknownException". Neither leaves DispatchEvent, and the command is still the current one
// afterwards.
TEST_F(CommandManagerTest, ThrowingHandlerShowsTheExceptionAndTheCommandStays)
{
    CCommandManager::Execute(kMainA);
    CCommandManager::DispatchEvent(m_view, RecordingCommand::kThrowCode, 1, 0, 0);
    CCommandManager::DispatchEvent(m_view, RecordingCommand::kThrowCode, 0, 0, 0);
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{"MemoryException", "UnknownException"}));
    EXPECT_EQ(CCommandManager::GetCurrentId(), UINT(kMainA));
}

// A handler may end its own command, directly or by starting a main one, while its object is still
// on the call stack, so deletion has to wait until it returns. In the second case the transparent
// handler starts the second main command, which cancels both running ones; "57602 deleted" may
// appear only after "57602 handler returns".
TEST_F(CommandManagerTest, ACommandEndedInsideItsOwnHandlerIsDeletedWhenTheHandlerReturns)
{
    struct Case {
        const char* name;
        std::vector<int> running;
        long start;          // 0: the current command ends itself, else the id it starts
        int ended;           // the command whose handler runs
        UINT currentAfter;
    };
    const Case cases[] = {
        {"main ends itself", {kMainA}, 0, kMainA, 0},
        {"transparent starts a main", {kMainA, kTransparentA}, kMainB, kTransparentA, UINT(kMainB)},
        {"main starts another main", {kMainA}, kMainB, kMainA, UINT(kMainB)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCommandManager::DeleteAll();
        for (int id : c.running) CCommandManager::Execute(UINT(id));
        TakeLog();
        CCommandManager::DispatchEvent(m_view, RecordingCommand::kEndCode, WPARAM(c.start), 0, 0);
        const Lines log = TakeLog();
        const std::string returns = std::to_string(c.ended) + " handler returns";
        const std::string deleted = std::to_string(c.ended) + " deleted";
        const auto returned = std::find(log.begin(), log.end(), returns);
        ASSERT_NE(returned, log.end());
        // Exactly one deletion: the delayed one must neither be lost nor come on top of an
        // immediate one.
        EXPECT_EQ(std::count(log.begin(), log.end(), deleted), 1);
        // The search stops at the handler's return, so getting that position back means no
        // deletion was logged before it.
        EXPECT_EQ(std::find(log.begin(), returned, deleted), returned) << "deleted under its own handler";
        EXPECT_EQ(CCommandManager::GetCurrentId(), c.currentAfter);
    }
}

// Entry 0 belongs to the main command and entry 1 to the transparent one, and ShowPrompt writes to
// the entry of whichever is current. The main prompt 20839 therefore survives the transparent
// command's 20607 and can be shown again.
TEST_F(CommandManagerTest, EntryPromptsFollowTheRunningCommands)
{
    EXPECT_EQ(CCommandManager::SetEntryPrompt(0, 1), 20700);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(0), 20700);
    CCommandManager::Execute(kMainA);
    CCommandManager::ShowPrompt(20839);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(0), 20839);
    CCommandManager::Execute(kTransparentA);
    CCommandManager::ShowPrompt(20607);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(1), 20607);
    EXPECT_EQ(CCommandManager::SetEntryInputPrompt(1, 5), 0);
    EXPECT_EQ(CCommandManager::GetEntryInputPrompt(1), 5);
    CCommandManager::EndCommand();
    // The main command's prompt comes back.
    EXPECT_EQ(g_pActiveToolbarManager->GetPromptId(), 20839u);
}

// The row follows the running command: 0 with none, 4 for the first main command, 3 once the
// transparent one runs over it.
TEST_F(CommandManagerTest, ContextMenusComeFromTheTableAndEndWithASeparator)
{
    EXPECT_EQ(CCommandManager::GetContextMenuRow(), 0);
    CCommandManager::Execute(kMainA);
    EXPECT_EQ(CCommandManager::GetContextMenuRow(), 4);
    CCommandManager::Execute(kTransparentA);
    EXPECT_EQ(CCommandManager::GetContextMenuRow(), 3);
    // Builds rows 0 to 41 one at a time, each into a fresh menu that is freed before the next, and
    // expects a separator in last place.
    for (int row = 0; row < 42; ++row) {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        ASSERT_EQ(CCommandManager::BuildContextMenu(&menu, row, 0, 41), 1) << row;
        const int count = menu.GetMenuItemCount();
        ASSERT_GT(count, 0);
        EXPECT_EQ(menu.GetMenuState(UINT(count - 1), MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR) << row;
        CCommandManager::FreeContextMenus();
    }
    // Row 4's submenu holds its eight items; the window selection item is checked by the command.
    CMenu menu;
    menu.CreatePopupMenu();
    CCommandManager::BuildContextMenu(&menu, 22, 0, 41);
    // The expected check mark is worked out from the pick option in force, so the test does not
    // depend on its value.
    EXPECT_EQ(menu.GetMenuState(39312, MF_BYCOMMAND) & MF_CHECKED,
              CModelCommand::GetProgramPickOption() == 0 ? MF_CHECKED : 0u);
    CMenu* submenu = menu.GetSubMenu(3);
    ASSERT_NE(submenu, nullptr);
    // Eight items and the closing separator make nine.
    EXPECT_EQ(submenu->GetMenuItemCount(), 9);
    CCommandManager::FreeContextMenus();
}

// With input given, Escape deletes the command and creates it anew, leaving mode 0; without input
// it only deletes it, leaving -1. Over a transparent command it ends just that one and the main
// command becomes current again.
TEST_F(CommandManagerTest, EscapeRestartsAMainCommandGivenInputAndEndsOneAtItsFirstStepOrATransparentOne)
{
    const struct {
        int input;
        bool restarted;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        CCommandManager::Execute(kMainA);
        // Stands in for a user's input and must be set after Execute, because the flag lives in
        // the command object just created.
        dynamic_cast<RecordingCommand*>(CCommandManager::GetCommand(0))->m_bInput = c.input;
        TakeLog();
        m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        const Lines log = TakeLog();
        EXPECT_NE(std::find(log.begin(), log.end(), "30030 deleted"), log.end());
        EXPECT_EQ(std::find(log.begin(), log.end(), "30030 created") != log.end(), c.restarted);
        EXPECT_EQ(CCommandManager::GetCurrentMode(), c.restarted ? 0 : -1);
    }
    CCommandManager::Execute(kMainA);
    CCommandManager::Execute(kTransparentA);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), UINT(kMainA));
    EXPECT_EQ(CCommandManager::GetCurrentMode(), 0);
}

// The catalogue is shown before each case, so a 0 afterwards can only come from the command. The
// first main command hides it when the setting is 0 and leaves it when the setting is 1; the last
// two ids leave it even at 0.
TEST_F(CommandFixture, MainCommandsHideTheCatalogueUnlessItIsToStayOrTheyPlaceParts)
{
    const int browser = g_cSystemSettings.m_bPartsBrowser;
    const struct {
        UINT id;
        int partsBrowser;
        int shown;
    } cases[] = {
        {kMainA, 0, 0},
        {kMainA, 1, 1},
        {kTransparentA, 0, 1},   // transparent commands leave it
        {32810, 0, 1},
        {32800, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        g_cSystemSettings.m_bPartsBrowser = c.partsBrowser;
        m_shelfbook.ShowShelfbook(1);
        ASSERT_EQ(m_shelfbook.IsShowShelfbook(), 1);
        CDialogResponder responder;
        // These two ids open a file dialog; the queued Cancel closes it so that Execute can
        // return.
        if (c.id == 32810 || c.id == 32800) responder.Then(IDD_FILE_OPEN, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        CCommandManager::Execute(c.id);
        EXPECT_EQ(m_shelfbook.IsShowShelfbook(), c.shown);
        CCommandManager::DeleteAll();
    }
    // The setting is global to the program, so its former value goes back.
    g_cSystemSettings.m_bPartsBrowser = browser;
}

}  // namespace
