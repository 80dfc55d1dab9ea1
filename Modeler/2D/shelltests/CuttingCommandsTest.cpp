/*
 * Runs the trimming, breaking, joining and guide line commands in a real drawing window and checks
 * which lines remain and where they end. The fixture opens a new drawing, fixes unit, snapping,
 * origin and zoom, and puts the global settings back afterwards. Its helpers feed the current
 * argument of g_cDr2dObj with clicks and typed text and read back its prompt number, so a test
 * follows a command step by step. Lines to work on are put into the kernel and the display list
 * directly, and the results are read from the kernel.
 */
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Feedback.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/CValueInputWnd2D.h"
#include "2D/CuttingCommands.h"
#include "DialogResponder.h"
#include "EntityArguments.h"
#include "DocumentFixture.h"
#include "2D/GuideLineCommands.h"
#include "Helper.h"
#include "shell/MainFrame.h"
#include "MessageService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A new drawing in its view, clicks without snapping, points typed from the drawing origin.
class CuttingCommandsTest : public DocumentFixture {
protected:
    // The input unit and snap settings belong to a global object, so they are saved before being
    // changed. Unit and snapping are neutralised before the drawing opens, and the origin is set
    // to 0,0 so that typed coordinates equal world coordinates.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterCuttingCommands();
        RegisterGuideCommands();
        m_unit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);
        m_snap = g_cDr2dObj.m_snap;
        g_cDr2dObj.m_snap.mode = 0;
        m_app->NewDrawingDocument();
        auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        m_view = frame->GetDrawingView();
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetDocument();
        m_view->GetDisplayList().SetGridOrigin(0, 0);
        // Clicks are turned from world into screen points, so the tests' coordinates need a known
        // view that contains them.
        m_view->ZoomToRect(CDR2D_DisplayPoint(-50, -50), CDR2D_DisplayPoint(150, 100));
        AfxPumpMessage();
    }
    void TearDown() override
    {
        // The running command is ended first, while its drawing still exists; the base class comes
        // last. The value window is global and may not have been created, hence the test of its
        // handle.
        g_cDr2dObj.CancelCommand();
        if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
        g_cDr2dObj.SetInputUnit(m_unit);
        g_cDr2dObj.m_snap = m_snap;
        DocumentFixture::TearDown();
    }

    CDR2D_Kernel& Kernel() { return m_doc->GetKernel(); }
    CComKernel* Current() const { return g_cDr2dObj.GetCurrent(); }
    // 0 means that the current command is not an argument asking for something, as when the idle
    // command runs.
    int Prompt() const
    {
        const auto* pArgument = dynamic_cast<const CComArgment*>(Current());
        return pArgument ? pArgument->m_nPromptId : 0;
    }
    void Click(double x, double y)
    {
        const POINT at = m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y));
        // The move comes before the press, as with a real mouse, so the argument has seen the
        // position it is then given.
        Current()->OnMouseMove(0, at.x, at.y);
        Current()->OnLButtonDown(0, at.x, at.y);
    }
    // Goes through the value window instead of calling the argument: the window is brought up, the
    // box's content is replaced as a whole, and IDOK hands it over.
    void Type(const char* text)
    {
        Current()->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(text);
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
    }
    // Makes a line without a command. The kernel gets the entity first, then the view's display
    // list gets its primitive.
    CDR2D_Line* Line(double x1, double y1, double x2, double y2)
    {
        auto* pLine = new CDR2D_Line(Kernel().GetCurrentLayer());
        const Geo2dPoint a {x1, y1, 0}, b {x2, y2, 0};
        pLine->Set(&a, &b, 0, 1);
        Kernel().AddEntity(pLine, 1);
        pLine->AddToDisplayList(&m_view->GetDisplayList());
        return pLine;
    }
    // The live lines on the layer of the kind (draw or guide).
    std::vector<CDR2D_Line*> Lines(bool bGuide)
    {
        // The kernel's order is kept, and tests index into it: a line drawn second is expected at
        // index 1.
        std::vector<CDR2D_Line*> found;
        for (CDR2D_Entity* pEntity : Kernel().GetEntities())
            if (auto* p = dynamic_cast<CDR2D_Line*>(pEntity); p && (p->IsOnGuideLayer() != 0) == bGuide) found.push_back(p);
        return found;
    }

    SnapSettings m_snap;
    int m_unit = 0;
    CDr2dView* m_view = nullptr;
    CDr2dDoc* m_doc = nullptr;
};

TEST_F(CuttingCommandsTest, TrimAndBreakAskTheirEntitiesAndStartAgain)
{
    // The boundary stands at x = 50 and the line runs from 0 to 100. A pick at 80 names the side
    // to remove, so 0 to 50 is left.
    CDR2D_Line* pBoundary = Line(50, -40, 50, 40);
    Line(0, 0, 100, 0);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37593));
    EXPECT_EQ(Prompt(), 51082);
    Click(50, 20);
    EXPECT_EQ(Prompt(), 51083);
    Click(50, 20);
    EXPECT_EQ(Prompt(), 51083) << "the boundary itself is asked again";
    Click(80, 0);
    EXPECT_EQ(Prompt(), 51082) << "after the cut the command starts again";
    std::vector<CDR2D_Line*> lines = Lines(false);
    ASSERT_EQ(lines.size(), 2u);
    Geo2dPoint s, e;
    lines[1]->GetStartPoint(&s);
    lines[1]->GetEndPoint(&e);
    EXPECT_NEAR(s.x, 0, 1e-6);
    EXPECT_NEAR(e.x, 50, 1e-6) << "the piece away from the pick stays";

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37592));
    EXPECT_EQ(Prompt(), 51012);
    // The trimmed line now ends at x = 50, exactly where the second line crosses it. Breaking
    // there would split off a piece of no length, so the count stays at 2.
    Click(20, 0);
    Click(50, -30);
    EXPECT_EQ(Prompt(), 51012);
    EXPECT_EQ(Lines(false).size(), 2u) << "a crossing at the end of the line is no cut";
    EXPECT_TRUE(pBoundary->IsLive());
}

TEST_F(CuttingCommandsTest, GuidePitchesAreRefusedAlongTheLinesAndWhenTooDense)
{
    struct Case {
        UINT id;
        const char* refused;
        const char* taken;
    };
    // The view shows at least -50..150 by -50..100.
    const std::vector<Case> cases = {
        {37540, "5,0", "0,50"},
        {37541, "0,5", "50,0"},
        {37540, "0,0.001", "0,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        const size_t before = Lines(true).size();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(c.id));
        Type("0,0");
        EXPECT_EQ(Prompt(), 51045);
        Type(c.refused);
        EXPECT_EQ(Prompt(), 51045) << "the pitch is asked again";
        EXPECT_EQ(Lines(true).size(), before);
        Type(c.taken);
        EXPECT_GT(Lines(true).size(), before);
        EXPECT_LE(Lines(true).size() - before, 20u);
    }
}

// The ends lie 0.003 apart in x and 0.004 in y, a distance of 0.005, which is within the typed
// 0.01. Both move to the mean, (40.0015, 0.002).
TEST_F(CuttingCommandsTest, JointTakesItsToleranceFromTheDialog)
{
    Line(0, 0, 40, 0);
    Line(40.003, 0.004, 80, 0.004);
    const int savedMethod = g_cDr2dObj.m_nSelectionMethod;
    g_cDr2dObj.m_nSelectionMethod = 0;
    CDialogResponder responder;
    int shown = 0;
    responder.Then(1361, [&shown](CDialogDriver& d) {
        ++shown;
        d.Type(4101, "0.01");
        d.Click(IDOK);
    });
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37625));
    EXPECT_EQ(Prompt(), 51061);
    Click(20, 0);
    Click(60, 0.004);
    // Closes the selection, and that is when the tolerance dialog appears; its answer was queued
    // beforehand.
    Current()->InputId(50002);
    // Put back ahead of the ASSERT below, which could leave the test early.
    g_cDr2dObj.m_nSelectionMethod = savedMethod;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Prompt(), 51061) << "the command asks a new selection";
    const std::vector<CDR2D_Line*> lines = Lines(false);
    ASSERT_EQ(lines.size(), 2u);
    Geo2dPoint end, start;
    lines[0]->GetEndPoint(&end);
    lines[1]->GetStartPoint(&start);
    EXPECT_NEAR(end.x, start.x, 1e-9);
    EXPECT_NEAR(end.y, start.y, 1e-9) << "the parallel ends meet at their mean";
    EXPECT_NEAR(end.x, 40.0015, 1e-9);
}

TEST_F(CuttingCommandsTest, ClosingTheDrawingACommandWorksInEndsIt)
{
    Line(50, -40, 50, 40);
    Line(0, 0, 100, 0);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37593));
    Click(50, 20);
    ASSERT_EQ(Prompt(), 51083);
    // The document is remembered and a second drawing opened, so the one being closed is not the
    // active one. The waiting command holds a boundary from the closing drawing and must end with
    // it.
    CDr2dDoc* pFirst = m_doc;
    m_app->NewDrawingDocument();
    AfxPumpMessage();
    ASSERT_NE(g_cDr2dObj.m_pActiveView, static_cast<CView*>(m_view)) << "another drawing is active";
    pFirst->OnCloseDocument();
    // The view goes away with its document, so the pointer must not be used again.
    m_view = nullptr;
    EXPECT_EQ(g_cDr2dObj.GetCurrent(), static_cast<CComKernel*>(g_cDr2dObj.GetIdleCommand()));
}

TEST_F(CuttingCommandsTest, TrimmingMovesTheNearerEndAndCutTakesOutAPiece)
{
    Line(0, 0, 100, 0);
    // Lists start and end x of each line in the kernel's order, so one comparison covers both the
    // number of lines and their extent.
    const auto ends = [this] {
        std::vector<double> xs;
        for (CDR2D_Line* pLine : Lines(false)) {
            Geo2dPoint s, e;
            xs.push_back(pLine->GetStartPoint(&s)->x);
            xs.push_back(pLine->GetEndPoint(&e)->x);
        }
        return xs;
    };
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37635));
    EXPECT_EQ(Prompt(), 51047);
    // 90 is nearer to the end at 100, so that end is the one to move.
    Click(90, 0);
    EXPECT_EQ(Prompt(), 51005);
    EXPECT_EQ(dynamic_cast<CRegCommand*>(static_cast<CComArgment*>(Current())->m_pOwner)->m_nStep, 2)
        << "picked near its end only the second point is asked";
    const POINT at = m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(110, 0));
    Current()->OnMouseMove(0, at.x, at.y);
    EXPECT_GT(m_view->GetDisplayList().GetFeedback().GetCount(), 0) << "the piece that stays is shown";
    // The point is dropped square onto the line: (120,5) becomes (120,0), and the line grows from
    // 100 to 120. The command then starts over, and the pick at 10 moves the start to -20 in the
    // same way.
    Type("120,5");
    EXPECT_EQ(ends(), (std::vector<double> {0, 120})) << "the point moved onto the line lengthens it";
    EXPECT_EQ(m_view->GetDisplayList().GetFeedback().GetCount(), 0);
    Click(10, 0);
    Type("-20,3");
    EXPECT_EQ(ends(), (std::vector<double> {-20, 120}));
    g_cDr2dObj.CancelCommand();

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37624));
    Click(50, 0);
    EXPECT_EQ(Prompt(), 51066);
    // Given as 60 and then 30, the points still bound the piece from 30 to 60. What is left runs
    // from -20 to 30 and from 60 to 120.
    Type("60,0");
    EXPECT_EQ(Prompt(), 51067);
    Type("30,0");
    EXPECT_EQ(ends(), (std::vector<double> {-20, 30, 60, 120})) << "the points in either order";
    EXPECT_EQ(m_view->GetDisplayList().GetFeedback().GetCount(), 0);
}

TEST_F(CuttingCommandsTest, EraseAllGuideLinesAsksFirst)
{
    CMessageRecorder messages;
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37549));
    EXPECT_TRUE(messages.Texts().empty()) << "without guide lines nothing is asked";
    EXPECT_EQ(g_cDr2dObj.GetCurrent(), static_cast<CComKernel*>(g_cDr2dObj.GetIdleCommand()));

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37535));
    Type("10,20");
    g_cDr2dObj.CancelCommand();
    ASSERT_EQ(Lines(true).size(), 2u);
    for (int answer : {IDNO, IDYES}) {
        messages.Clear();
        // The answer is queued before the command runs, because the question is asked within
        // RouteCommand. No keeps both guide lines and Yes removes them.
        messages.QueueAnswer(answer);
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37549));
        EXPECT_EQ(messages.Texts(), std::vector<CString> {"全ての補助線を消去しますか？"});
        EXPECT_EQ(Lines(true).size(), answer == IDNO ? 2u : 0u);
        EXPECT_EQ(g_cDr2dObj.GetCurrent(), static_cast<CComKernel*>(g_cDr2dObj.GetIdleCommand()));
    }
    m_doc->Undo(&m_view->GetDisplayList());
    EXPECT_EQ(Lines(true).size(), 2u) << "one undo step brings them back";
}

// Guide lines moved and copied over a running line command, which resumes when they end.
TEST_F(CuttingCommandsTest, GuideLinesMoveAndCopyOverTheRunningCommand)
{
    // Horizontal guide lines are left out. The values are sorted so that the comparison does not
    // depend on where the kernel keeps moved or copied lines.
    const auto xs = [this] {
        std::vector<double> found;
        for (CDR2D_Line* pLine : Lines(true)) {
            Geo2dPoint s, e;
            pLine->GetStartPoint(&s);
            pLine->GetEndPoint(&e);
            if (std::fabs(s.x - e.x) < 1e-9) found.push_back(s.x);
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    // Fills the selection argument's list directly instead of clicking, then finishes it. The
    // ASSERT leaves this lambda only, not the test.
    const auto pickVertical = [this] {
        auto* pArgument = dynamic_cast<CArg_GuideEntityes*>(Current());
        ASSERT_NE(pArgument, nullptr);
        for (CDR2D_Line* pLine : Lines(true)) {
            Geo2dPoint s, e;
            pLine->GetStartPoint(&s);
            pLine->GetEndPoint(&e);
            if (std::fabs(s.x - e.x) < 1e-9) pArgument->m_pList->AddTail(pLine->GetDisplayPrim());
        }
        Current()->InputId(50002);
    };
    CDialogResponder responder;
    int shown = 0;
    const auto answer = [&](const char* scale, const char* angle, int button) {
        // The reply runs after this lambda has returned, so its parameters are captured by value;
        // the counter belongs to the test and is shared by reference.
        responder.Then(1333, [&shown, scale, angle, button](CDialogDriver& d) {
            ++shown;
            d.Type(4101, scale);
            d.Type(4102, angle);
            d.Click(button);
        });
    };
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37534));
    Type("10,0");
    g_cDr2dObj.CancelCommand();
    ASSERT_EQ(xs(), (std::vector<double> {10}));

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37561));
    Type("0,0");
    // Remembered to see, after each guide command, that the line command is back at the same step
    // with its first point kept.
    const int linePrompt = Prompt();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37551));
    EXPECT_EQ(Prompt(), 51006);
    answer("1", "0", IDCANCEL);
    pickVertical();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Prompt(), 51006) << "Cancel in the dialog asks the selection again";
    answer("1", "0", IDOK);
    pickVertical();
    EXPECT_EQ(Prompt(), 51007);
    Type("0,0");
    // The base is (0,0), so each target means a shift of 5. It is applied to the last copy, not
    // the original: 10 gives 15, then 20, then 25.
    for (const char* target : {"5,0", "5,0", "5,0"}) {
        EXPECT_EQ(Prompt(), 51008);
        Type(target);
    }
    EXPECT_EQ(xs(), (std::vector<double> {10, 15, 20, 25})) << "each copy goes on from the last";
    Current()->InputId(50002);
    EXPECT_EQ(Prompt(), 51006) << "finishing the target starts over";
    Current()->EndCommand();
    EXPECT_EQ(Prompt(), linePrompt) << "the line command goes on";

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37550));
    EXPECT_EQ(Prompt(), 51003);
    answer("1", "0", IDOK);
    pickVertical();
    EXPECT_EQ(Prompt(), 51004);
    Type("0,0");
    EXPECT_EQ(Prompt(), 51005);
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 51004) << "a step back at the target asks the base again";
    // The new base (10,0) replaces (0,0), so the target (13,30) shifts by 3 in x: 10, 15, 20, 25
    // become 13, 18, 23, 28. The shift in y does not show in these values.
    Type("10,0");
    Type("13,30");
    EXPECT_EQ(Prompt(), 51003) << "a move starts over";
    EXPECT_EQ(xs(), (std::vector<double> {13, 18, 23, 28}));
    // Two dialogs for the copy, one of them cancelled, and one for the move; stepping back did not
    // open it again.
    EXPECT_EQ(shown, 3);
    Current()->EndCommand();
    EXPECT_EQ(Prompt(), linePrompt);
}

}  // namespace
