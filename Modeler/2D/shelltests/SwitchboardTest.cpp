/*
 * Drives a command board with commands and arguments that write their life events to a shared log,
 * then compares that log with the expected order. Routing a drafting id creates a command, whose
 * Start puts an argument on top of it on the board. What a later id, an end or a cancel does to
 * that pair then shows up as lines in the log. Taking the log also empties it, so a comparison
 * sees just what happened since the last one. The command creators are registered outside the
 * board, so the fixture puts the earlier ones back after a test.
 */
#include "2D/CComKernel.h"
#include "2D/CDr2dObj.h"
#include "CommandIds.h"
#include "View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

// A line is the id, a space and the event, such as "37561 created". Tests compare whole lines, so
// the wording here is part of what they expect.
void Log(int id, const std::string& what)
{
    g_log.push_back(std::to_string(id) + " " + what);
}

// An argument that logs what happens to it.
class LoggingArgument : public CComArgment {
public:
    LoggingArgument(CDr2dObj* pObj, CComKernel* pOwner, int id) : CComArgment(pObj, pOwner, id, 20613) {}
    ~LoggingArgument() override { Log(m_nCommandId, "argument deleted"); }
    void OnSuspend() override { Log(m_nCommandId, "argument suspended"); }
};

// A drafting command that asks for one argument at each step and counts its steps.
class LoggingCommand : public CRegCommand {
public:
    LoggingCommand(CDr2dObj* pObj, int id) : CRegCommand(pObj, id) { Log(id, "created"); }
    // This body runs before the base class destructors, so "deleted" is logged ahead of anything
    // the base does while it goes.
    ~LoggingCommand() override { Log(m_nCommandId, "deleted"); }
    void Start() override
    {
        m_nStep = 0;
        Ask();
    }
    // Deletes the argument that has just finished and asks for the next one. A pointer to the old
    // argument is dangling once this returns.
    void OnArgumentDone() override
    {
        delete m_pArgument;
        m_pArgument = nullptr;
        ++m_nStep;
        Log(m_nCommandId, "step " + std::to_string(m_nStep));
        Ask();
    }
    void EndCommand() override
    {
        Log(m_nCommandId, "ended");
        EndAndDelete();
    }
    void OnSuspend() override { Log(m_nCommandId, "suspended"); }

private:
    void Ask()
    {
        m_pArgument = new LoggingArgument(m_pObj, this, m_nCommandId);
        // The argument is on the board before it starts, so it is already the current command
        // while its Start runs.
        m_pObj->PushCommand(CComKernel::kArgument, m_pArgument);
        m_pArgument->Start();
    }
};

// A transparent command that stays until it is ended.
class LoggingTransparent : public CExtCommand {
public:
    LoggingTransparent(CDr2dObj* pObj, int id) : CExtCommand(pObj, id) { Log(id, "created"); }
    ~LoggingTransparent() override { Log(m_nCommandId, "deleted"); }
    // This command pushes no argument, so it is itself on top of the board and a test can end it
    // through GetCurrent.
    void EndCommand() override
    {
        Log(m_nCommandId, "ended");
        EndAndDelete();
    }
    void OnSuspend() override { Log(m_nCommandId, "suspended"); }
};

class DrawingView : public CView {
protected:
    void OnDraw(CDC*) override {}
};

class SwitchboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        // Registering returns the creator that was there before. Braced values are evaluated left
        // to right, so index 0 holds the line, 1 the circle and 2 the zoom window, as TearDown
        // expects.
        m_previous = {RegisterDrawingCommandClass(ID_2D_LINE, &CreateDrawingCommand<LoggingCommand>),
                      RegisterDrawingCommandClass(ID_2D_CIRCLE, &CreateDrawingCommand<LoggingCommand>),
                      RegisterDrawingCommandClass(ID_2D_ZOOM_WINDOW, &CreateDrawingCommand<LoggingTransparent>)};
        m_board.m_pActiveView = &m_view;
    }
    void TearDown() override
    {
        // Commands a test left running go first, while view and board still exist. The lines this
        // logs are wiped by the next SetUp.
        m_board.CancelCommand();
        RegisterDrawingCommandClass(ID_2D_LINE, m_previous[0]);
        RegisterDrawingCommandClass(ID_2D_CIRCLE, m_previous[1]);
        RegisterDrawingCommandClass(ID_2D_ZOOM_WINDOW, m_previous[2]);
    }
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> lines;
        // The swap hands the lines over and leaves the log empty in one step.
        lines.swap(g_log);
        return lines;
    }
    bool Idle() const { return m_board.GetCurrent() == m_board.GetIdleCommand() && m_board.GetMode() == 0; }

    DrawingView m_view;
    // Declared after the view, so it is destroyed first and its active view pointer stays valid to
    // the end.
    CDr2dObj m_board;
    std::vector<Dr2dCommandCreator> m_previous;
};

using Lines = std::vector<std::string>;

TEST_F(SwitchboardTest, IdsAreRoutedByRange)
{
    m_board.m_pActiveView = nullptr;
    EXPECT_FALSE(m_board.RouteCommand(ID_2D_LINE)) << "no active view";
    m_board.m_pActiveView = &m_view;
    // This id is reported as not handled, while 37614 on the next line counts as handled although
    // no command comes of it.
    EXPECT_FALSE(m_board.RouteCommand(37500));
    EXPECT_TRUE(m_board.RouteCommand(37614)) << "a drafting id without a class";
    EXPECT_TRUE(Idle());

    ASSERT_TRUE(m_board.RouteCommand(ID_2D_LINE));
    EXPECT_EQ(TakeLog(), (Lines {"37561 created"}));
    EXPECT_EQ(m_board.GetMode(), int(CComKernel::kArgument));
    EXPECT_EQ(m_board.GetCurrent()->m_pView, &m_view);
    EXPECT_TRUE(m_board.RouteCommand(37651)) << "ids outside the drawing range cancel";
    EXPECT_TRUE(Idle());
    // A cancel works from the top down: the argument goes before the command below it, and both
    // are suspended before they are deleted.
    EXPECT_EQ(TakeLog(), (Lines {"37561 argument suspended", "37561 argument deleted", "37561 suspended", "37561 deleted"}));
}

TEST_F(SwitchboardTest, ADraftingIdOverAnArgumentEndsBoth)
{
    m_board.RouteCommand(ID_2D_LINE);
    auto* pArgument = dynamic_cast<CComArgment*>(m_board.GetCurrent());
    ASSERT_NE(pArgument, nullptr);
    pArgument->FinishArgument();   // step 1 asks again
    // Drops the lines of the creation and of the first step. That step deleted pArgument, so the
    // pointer must not be used from here on.
    TakeLog();
    m_board.RouteCommand(ID_2D_CIRCLE);
    // The command ends through the argument and takes the argument it owns with it.
    EXPECT_EQ(TakeLog(), (Lines {"37561 ended", "37561 deleted", "37561 argument deleted", "37563 created"}));
    EXPECT_EQ(m_board.GetCurrent()->m_nCommandId, int(ID_2D_CIRCLE));
}

TEST_F(SwitchboardTest, ATransparentCommandRunsOverTheArgumentAndResumesIt)
{
    m_board.RouteCommand(ID_2D_LINE);
    CComKernel* pArgument = m_board.GetCurrent();
    TakeLog();
    m_board.RouteCommand(ID_2D_ZOOM_WINDOW);
    // The new command is created before the argument below it is suspended.
    EXPECT_EQ(TakeLog(), (Lines {"37502 created", "37561 argument suspended"}));
    EXPECT_EQ(m_board.GetMode(), int(CComKernel::kTransparent));
    m_board.GetCurrent()->EndCommand();
    EXPECT_EQ(TakeLog(), (Lines {"37502 ended", "37502 deleted"}));
    // The same object is current again, not a new argument, so what it had gathered is kept.
    EXPECT_EQ(m_board.GetCurrent(), pArgument);
    EXPECT_EQ(m_board.GetMode(), int(CComKernel::kArgument));
}

TEST_F(SwitchboardTest, ADraftingIdOverATransparentCommandCancelsTheChainWithoutEnds)
{
    m_board.RouteCommand(ID_2D_LINE);
    m_board.RouteCommand(ID_2D_ZOOM_WINDOW);
    TakeLog();
    m_board.RouteCommand(ID_2D_CIRCLE);
    // The argument logs no second "suspended" since the zoom window had already suspended it. Its
    // command was not suspended then and logs it here.
    EXPECT_EQ(TakeLog(), (Lines {"37502 suspended", "37502 deleted", "37561 argument deleted", "37561 suspended",
                                 "37561 deleted", "37563 created"}));
}

TEST_F(SwitchboardTest, ACancelDeletesEachArgumentOnce)
{
    // The argument leaves its owner before it goes, so the owner's end does not delete it again.
    m_board.RouteCommand(ID_2D_LINE);
    TakeLog();
    m_board.RouteCommand(ID_2D_ZOOM_WINDOW);
    m_board.CancelCommand();
    const Lines log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "37561 argument deleted"), 1);
    EXPECT_TRUE(Idle());
}

TEST_F(SwitchboardTest, OneShotSnapChoices)
{
    m_board.m_snap.mode = 0x304;
    const struct {
        UINT id;
        int mode;
    } choices[] = {{37526, 0x101}, {37527, 0x5}, {37528, 0x201}, {37529, 0x3}, {37530, 0x11}, {37531, 0x0},
                   {37532, 0x305}};
    // The choices do not add up. The last row gives 0x305, the original 0x304 with bit 0x1 added,
    // although the row before it left 0x0.
    for (const auto& c : choices) {
        EXPECT_TRUE(m_board.RouteCommand(c.id));
        EXPECT_EQ(m_board.m_snap.mode, c.mode) << c.id;
        EXPECT_EQ(m_board.m_nSnapCommandId, int(c.id));
    }
    m_board.EndSnapOverride();
    EXPECT_EQ(m_board.m_snap.mode, 0x304) << "the mode before the first choice";
    EXPECT_EQ(m_board.m_nSnapCommandId, 0);
}

TEST_F(SwitchboardTest, OnlyArgumentsRecordTheirClicks)
{
    m_board.RouteCommand(ID_2D_LINE);
    CComKernel* pArgument = m_board.GetCurrent();
    // The click does not finish this argument, so the pointer is still good for the next line.
    pArgument->OnLButtonDown(0, 12, 34);
    EXPECT_EQ(pArgument->m_nClickX, 12);
    m_board.GetIdleCommand()->OnLButtonDown(0, 12, 34);
    EXPECT_EQ(m_board.GetIdleCommand()->m_nClickX, 0);
}

}  // namespace
