/*
 * Runs the 2D editing commands from the outside: a command id is routed to g_cDr2dObj, its
 * arguments are fed by picks, typed coordinates, mouse calls and queued dialog answers, and the
 * outcome is read back from the drawing, the prompt number, the undo history or the window's
 * pixels. The commands share global input settings, so the fixture fixes these before a test and
 * restores them afterwards. Order matters within a test: a dialog's answer is queued before the
 * step that opens the dialog, and a running command is cancelled before the undo steps are
 * counted.
 */
#include "2D/CDR2D_Kernel.h"
#include "2D/CValueInputWnd2D.h"
#include "CommandIds.h"
#include "DialogResponder.h"
#include "2D/DrawingFile.h"
#include "EditingFixture.h"
#include "EntityArguments.h"
#include "FileDialog.h"
#include "Helper.h"
#include "RecordingCmdUI.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace editing_test;

// The editing commands run through the switchboard on a drawing's view, points typed from the drawing origin.
class EditingCommandsTest : public EditingFixture {
protected:
    // The base set-up comes first because it makes m_view, which the last lines use. Each global
    // setting is saved before it is overwritten, so TearDown can give the next test the values
    // this one found.
    void SetUp() override
    {
        EditingFixture::SetUp();
        m_unit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);
        m_snap = g_cDr2dObj.m_snap;
        g_cDr2dObj.m_snap.mode = 0;
        m_entryMode = g_cSystemSettings.m_nEntryMode;
        g_cSystemSettings.m_nEntryMode = 0;
        m_view->GetDisplayList().SetGridOrigin(0, 0);
        // A fixed visible range, x from -100 to 300 and y from -100 to 200, keeps the points the
        // tests use on screen, so that WorldToScreen gives positions whose pixels can be read.
        m_view->ZoomToRect(CDR2D_DisplayPoint(-100, -100), CDR2D_DisplayPoint(300, 200));
        AfxPumpMessage();
    }
    // The command is cancelled first, while the drawing it works in may still be open, and the
    // base closes up last. The value window is destroyed only if it was created, since a test that
    // typed nothing may not have one.
    void TearDown() override
    {
        g_cDr2dObj.CancelCommand();
        if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
        g_cDr2dObj.SetInputUnit(m_unit);
        g_cDr2dObj.m_snap = m_snap;
        g_cSystemSettings.m_nEntryMode = m_entryMode;
        EditingFixture::TearDown();
    }

    CComKernel* Current() const { return g_cDr2dObj.GetCurrent(); }
    // The current input object is either an argument, which carries a prompt number, or something
    // else, such as the idle command or a command that handles the mouse itself. The second kind
    // gives 0, which matches none of the prompts the tests expect.
    int Prompt() const
    {
        const auto* pArgument = dynamic_cast<const CComArgment*>(Current());
        return pArgument ? pArgument->m_nPromptId : 0;
    }
    // Enters text as a user would at the value window and confirms it with IDOK. The text is a
    // point such as "105,5" or a single value such as "10", whichever the current argument takes.
    void Type(const char* text)
    {
        Current()->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);
        // The entry box is looked up after the two key calls, not before. If there is no box the
        // text is dropped, but the IDOK below is still sent.
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(text);
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
    }
    // The entity-set argument takes the entities and is confirmed with Enter.
    void Pick(std::initializer_list<CDR2D_Entity*> entities)
    {
        auto* pArgument = dynamic_cast<CEntityArgument*>(Current());
        // A failed assertion returns from Pick alone and the calling test runs on, so the prompt
        // checks after a Pick also show whether the pick was taken.
        ASSERT_NE(pArgument, nullptr);
        // The argument's list holds display primitives, not the entities themselves, so each
        // entity must already be on a display list.
        for (CDR2D_Entity* pEntity : entities) pArgument->m_pList->AddTail(pEntity->GetDisplayPrim());
        Current()->InputId(50002);
    }
    // Queues one answer for the scale and angle dialog; nothing is shown yet. Call it before the
    // Pick whose confirmation brings the dialog up. The lambda keeps the bare pointers, so the
    // texts must live until the dialog is answered, as string literals do.
    void AnswerScaleAngle(const char* scale, const char* angle)
    {
        m_responder.Then(1333, [scale, angle](CDialogDriver& d) {
            d.Type(4101, scale);
            d.Type(4102, angle);
            d.Click(IDOK);
        });
    }

    // The view's pixel as the window shows it.
    COLORREF ViewPixel(POINT p) const
    {
        int width = 0, height = 0;
        // The whole window is grabbed for a single pixel, and ColourNear may do so nine times, so
        // these helpers suit a few checks, not a scan.
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view->m_hWnd, &width, &height);
        // Pixels lie row by row: in a window 800 wide, the point (3, 2) is at index 2 * 800 + 3 =
        // 1603. A point outside the window gives CLR_INVALID, which equals no RGB colour.
        return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height ? pixels[size_t(p.y) * size_t(width) + size_t(p.x)]
                                                                   : CLR_INVALID;
    }

    // Whether a pixel within one of p has the colour (a slanted line may round to the pixel beside).
    bool ColourNear(POINT p, COLORREF colour) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ViewPixel({p.x + dx, p.y + dy}) == colour) return true;
        return false;
    }

    CDialogResponder m_responder;
    // The snap settings as SetUp found them, kept whole although only the mode is changed; m_unit
    // and m_entryMode do the same for the other two globals.
    SnapSettings m_snap;
    int m_unit = 0;
    int m_entryMode = 0;
};

TEST_F(EditingCommandsTest, CopyRepeatsTheDestinationWithAStepEach)
{
    CDR2D_Line* pLine = Line(0, 0, 5, 0);
    // The mark is set once the source line is in the drawing, so the undo walk at the end counts
    // the copies and not the preparation.
    m_doc->GetKernel().SetHistoryMark(DR2D_HISTORY_SAVE);
    m_doc->GetKernel().CloseHistoryMark();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_COPY));
    EXPECT_EQ(Prompt(), 51006);
    AnswerScaleAngle("1", "0");
    Pick({pLine});
    EXPECT_EQ(Prompt(), 51007);
    Type("0,0");
    CDR2D_Feedback& feedback = m_view->GetDisplayList().GetFeedback();
    EXPECT_EQ(feedback.GetPrimitiveCount(), 0) << "the copy's preview waits for the first mouse move";
    const POINT at = m_view->GetDisplayList().WorldToScreen(D(40, 40));
    // The move is handed straight to the current input object, without a window message, so the
    // preview can be checked on the next line with no pumping.
    Current()->OnMouseMove(0, at.x, at.y);
    EXPECT_EQ(feedback.GetPrimitiveCount(), 1) << "it follows the cursor";
    // Each destination is measured from the base point (0, 0), not from the copy before: the third
    // copy is shifted by 30, not by 10 + 20 + 30 = 60.
    for (const char* destination : {"10,0", "20,0", "30,0"}) {
        EXPECT_EQ(Prompt(), 51008);
        Type(destination);
    }
    EXPECT_EQ(Prompt(), 51008) << "the next destination of the same selection";
    Current()->InputId(50002);
    EXPECT_EQ(Prompt(), 51006) << "Enter at the destination asks a new selection";
    EXPECT_EQ(feedback.GetPrimitiveCount(), 0) << "the preview went with the selection";
    const auto lines = Live(DR2D_TYPE_LINE);
    ASSERT_EQ(lines.size(), 4u);
    // Live keeps the drawing's order, so lines[0] is the source and lines[3] the last copy: 0 to 5
    // shifted by 30 gives 30 to 35.
    EXPECT_TRUE(SameSegment(EndsOf(lines[3]), {30, 0, 35, 0}));
    g_cDr2dObj.CancelCommand();
    // Three destinations make three steps; a single step for the whole command would give 1 here.
    EXPECT_EQ(UndoSteps(), 3);
}

// The copy's preview is drawn by the view's paint one copy after the other while no input waits; any mouse
// move waiting in the queue stops it, so the next position is drawn sooner.
TEST_F(EditingCommandsTest, TheCopyPreviewGivesWayToWaitingInput)
{
    std::vector<CDR2D_Entity*> lines;
    // Lines at y = 0, 2 and 4, from x = 0 to 50. Three of them let the drawn count tell a complete
    // preview from one that stopped.
    for (int i = 0; i < 3; ++i) lines.push_back(Line(0, 2.0 * i, 50, 2.0 * i));
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_COPY));
    AnswerScaleAngle("1", "0");
    auto* pArgument = dynamic_cast<CEntityArgument*>(Current());
    ASSERT_NE(pArgument, nullptr);
    // The list is filled by hand because Pick takes a braced list, not a vector; the confirmation
    // that follows is the same.
    for (CDR2D_Entity* pLine : lines) pArgument->m_pList->AddTail(pLine->GetDisplayPrim());
    Current()->InputId(50002);
    Type("0,0");
    ASSERT_EQ(Prompt(), 51008);
    CDR2D_Feedback& feedback = m_view->GetDisplayList().GetFeedback();
    // With the base at (0, 0) the cursor at (20, 61) puts the copies at y = 61, 63 and 65, from x
    // = 20 to 70, well clear of the originals.
    const POINT cursor = m_view->GetDisplayList().WorldToScreen(D(20, 61));
    Current()->OnMouseMove(0, cursor.x, cursor.y);
    // At x = 43 both originals (0 to 50) and copies (20 to 70) are crossed: (43, 61) lies on the
    // first line's copy and (43, 4) on the third original.
    const POINT onCopy = m_view->GetDisplayList().WorldToScreen(D(43, 61));
    const POINT onLine = m_view->GetDisplayList().WorldToScreen(D(43, 4));
    for (const bool moveWaits : {false, true}) {
        // A plain move to where the cursor is: the drawing itself does not give way to it, the preview does.
        if (moveWaits) m_view->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
        // UpdateWindow paints at once, inside the call, without taking messages from the queue, so
        // a move posted just before is still waiting while the view paints. Pumping in between
        // would handle the move and spoil the case.
        m_view->Invalidate();
        m_view->UpdateWindow();
        EXPECT_EQ(feedback.GetDrawnPrimitiveCount(), moveWaits ? 0 : 3) << moveWaits;
        EXPECT_NE(ViewPixel(onLine), g_cDr2dObj.m_display.back) << moveWaits << ": the drawing is drawn whole";
        if (moveWaits)
            EXPECT_EQ(ViewPixel(onCopy), g_cDr2dObj.m_display.back) << "the copies wait";
        else
            EXPECT_NE(ViewPixel(onCopy), g_cDr2dObj.m_display.back) << "the copies show at the cursor";
        // Handles the posted move, so that the repaint after the loop finds no input waiting.
        AfxPumpMessage();
    }
    // Once the move is handled the queue is empty and every copy is drawn again.
    m_view->Invalidate();
    m_view->UpdateWindow();
    EXPECT_EQ(feedback.GetDrawnPrimitiveCount(), 3);
    g_cDr2dObj.CancelCommand();
    EXPECT_EQ(feedback.GetPrimitiveCount(), 0);
}

// The detail view command asks its gap in a dialog; the view that becomes active again when the dialog closes
// is the command's own, so the command goes on to make the detail and starts over.
TEST_F(EditingCommandsTest, TheDetailViewOutlivesItsGapDialog)
{
    Line(-5, 0, 5, 0);
    // Read before the command runs, because the detail is expected on the layer numbered one above
    // the highest used so far.
    const int last = m_doc->GetKernel().GetLastUsedLayerNumber();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37652));
    EXPECT_EQ(Prompt(), 20613);
    // While the gap dialog is up, the answer first tells the running command that its view became
    // active, as happens when a dialog closes, and then presses OK. A command that ended itself on
    // that call would not get as far as the layer checked below.
    m_responder.Then(1355, [](CDialogDriver& d) {
        if (CComKernel* pCurrent = g_cDr2dObj.GetCurrent()) pCurrent->OnActivateView(TRUE);
        d.Click(IDOK);
    });
    // The entries must come in this order, one for each argument the command asks in turn; a text
    // with a comma is a point, one without is a value.
    for (const char* entry : {"0,0", "10", "50,50", "100,100", "20"}) Type(entry);
    // Nothing pending proves that the dialog was really shown; without this check a command that
    // skipped it could pass.
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(Prompt(), 20613) << "the command starts over";
    CDR2D_Layer* pDetail = m_doc->GetKernel().SerchLayer(last + 1);
    ASSERT_NE(pDetail, nullptr);
    EXPECT_EQ(pDetail->GetName(), "部分拡大図");
}

// Checks the command's path through prompts, dialog and typed points, where the operations tests
// call the view's functions directly.
TEST_F(EditingCommandsTest, MoveWithScaleAndAngleAndEraseInOneStep)
{
    CDR2D_Line* pLine = Line(10, 5, 15, 5);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_MOVE));
    EXPECT_EQ(Prompt(), 51003);
    AnswerScaleAngle("2", "90");
    Pick({pLine});
    Type("5,5");
    Type("105,5");
    EXPECT_EQ(Prompt(), 51003) << "a move starts over";
    auto lines = Live(DR2D_TYPE_LINE);
    ASSERT_EQ(lines.size(), 1u);
    // From the base (5, 5) the ends lie 5 and 10 to the right. Scale 2 makes that 10 and 20, the
    // quarter turn points it upwards, and the destination (105, 5) gives (105, 15) and (105, 25).
    EXPECT_TRUE(SameSegment(EndsOf(lines[0]), {105, 15, 105, 25}));

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_ERASE));
    EXPECT_EQ(Prompt(), 51009);
    // Set after the move, so that the step count at the end covers the erase alone.
    m_doc->GetKernel().SetHistoryMark(DR2D_HISTORY_SAVE);
    m_doc->GetKernel().CloseHistoryMark();
    Pick({lines[0]});
    EXPECT_EQ(Prompt(), 51009);
    EXPECT_TRUE(Live(DR2D_TYPE_LINE).empty());
    // The name stored with the undo step must be the first line of the command's own string
    // resource.
    CString undo, name;
    m_doc->GetKernel().GetUndoName(undo);
    LoadStringFirstLine(ID_2D_ERASE, name);
    EXPECT_EQ(undo, name);
    g_cDr2dObj.CancelCommand();
    EXPECT_EQ(UndoSteps(), 1);
}

// Undo (37584) and redo (37585) as the edit menu sends them: one step walked with the view's list, the running
// command ended first, the command gone at once; nothing to walk changes nothing.
TEST_F(EditingCommandsTest, UndoAndRedoWalkOneStepAndEndAtOnce)
{
    CDR2D_Line* pLine = Line(10, 5, 15, 5);
    const std::vector<CDR2D_DisplayPrim*>& prims = m_view->GetDisplayList().GetPrims();
    // prims is a reference to the view's list, so every call of this lambda searches the list as
    // it is then, not as it was at the start.
    auto shown = [&] { return std::find(prims.begin(), prims.end(), pLine->GetDisplayPrim()) != prims.end(); };
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_ERASE));
    Pick({pLine});
    ASSERT_TRUE(Live(DR2D_TYPE_LINE).empty());
    ASSERT_EQ(Prompt(), 51009) << "the erase waits for its next selection";
    CString erase;
    LoadStringFirstLine(ID_2D_ERASE, erase);
    CString label;
    AfxLoadString(20120, label);
    // String 20120 is a format for the undo entry's text, and the name of the erase command is put
    // into it.
    EXPECT_EQ(UpdateOf(m_doc, 37584).text, FormatString(label.c_str(), erase.c_str()));
    EXPECT_EQ(UpdateOf(m_doc, 37584).enabled, 1);

    // The rows build on each other and must keep their order: each starts from the state the one
    // before left. The line is erased at the start, comes back with the first undo, stays through
    // the empty second undo, goes with the redo, stays away through the empty redo and comes back
    // once more.
    const struct {
        const char* what;
        UINT id;
        bool lineAfter;
        int redoEnabled;
    } cases[] = {
        {"undo", 37584, true, 1},
        {"nothing more to undo", 37584, true, 1},
        {"redo", 37585, false, 0},
        {"nothing more to redo", 37585, false, 0},
        {"undo again", 37584, true, 1},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(m_doc->OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr)) << c.what;
        // For the first row this also shows that the erase, which was still waiting for a
        // selection, was ended by the undo.
        EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand()) << c.what << ": ended at once";
        EXPECT_EQ(Live(DR2D_TYPE_LINE).size(), c.lineAfter ? 1u : 0u) << c.what;
        EXPECT_EQ(shown(), c.lineAfter) << c.what << ": on the view's list";
        EXPECT_EQ(UpdateOf(m_doc, 37585).enabled, c.redoEnabled) << c.what;
    }
}

// The drawing window's shortcut keys go to the drawing, also after a model window had the keyboard: Ctrl+Z
// undoes the drawing's last step and Ctrl+Y redoes it.
TEST_F(EditingCommandsTest, CtrlZAndCtrlYUndoAndRedoTheDrawing)
{
    CDR2D_Line* pLine = Line(10, 5, 15, 5);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_ERASE));
    Pick({pLine});
    // The erase is ended here, so the keys are tested with no command running, unlike in the test
    // before.
    g_cDr2dObj.CancelCommand();
    ASSERT_TRUE(Live(DR2D_TYPE_LINE).empty());
    auto* pFrame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(pFrame, nullptr);
    // Puts the program in the state a model window leaves behind; the focus message then has to
    // make the drawing's shortcut table the current one.
    m_app->SetActiveFrameKind(0);
    pFrame->SendMessage(WM_SETFOCUS);
    // Finds the command bound to Ctrl plus a key in the main frame's present table, or 0 if there
    // is none. The flags must match exactly, so an entry that also needs Shift or Alt is passed
    // over.
    const auto commandOfControl = [](WPARAM key) -> UINT {
        const HACCEL table = g_pMainFrame->m_hAccelTable;
        // Called without a buffer, CopyAcceleratorTable returns the number of entries; the second
        // call fills the vector made to that size.
        std::vector<AfxAccelerator> entries(std::size_t(CopyAcceleratorTable(table, nullptr, 0)));
        CopyAcceleratorTable(table, entries.data(), int(entries.size()));
        for (const AfxAccelerator& entry : entries)
            if (entry.key == key && entry.fVirt == (FVIRTKEY | FCONTROL)) return UINT(entry.cmd);
        return 0u;
    };
    const struct {
        const char* what;
        WPARAM key;
        size_t linesAfter;
    } cases[] = {
        {"Ctrl+Z", 'Z', 1},
        {"Ctrl+Y", 'Y', 0},
    };
    for (const auto& c : cases) {
        const UINT command = commandOfControl(c.key);
        ASSERT_NE(command, 0u) << c.what;
        // The 1 in the high word marks a WM_COMMAND that comes from an accelerator rather than
        // from a menu.
        g_pMainFrame->SendMessage(WM_COMMAND, MAKEWPARAM(command, 1), 0);
        EXPECT_EQ(Live(DR2D_TYPE_LINE).size(), c.linesAfter) << c.what;
    }
}

TEST_F(EditingCommandsTest, TheFrameReadAddsTheFrameOnLayer0InOneStepAndACancelChangesNothing)
{
    // A frame file of one line on a draw layer of its own.
    const std::string framePath = PathOf("frame.qdw");
    {
        // This kernel lives only within the block, so the reads below depend on the written file
        // and not on objects in memory.
        CDR2D_Kernel frame;
        // Layer 5 is chosen to differ from layer 0, where the line must arrive; a read that kept
        // the file's layer would be noticed.
        auto* pLayer = new CDR2D_Layer(5, "枠", 0);
        frame.AddDrawLayer(pLayer, 1);
        auto* pLine = new CDR2D_Line(pLayer);
        const Geo2dPoint a {0, 0, 0}, b {200, 0, 0};
        pLine->Set(&a, &b, 0, 1);
        frame.AddEntity(pLine, 1);
        CString message;
        ASSERT_EQ(WriteQdwFile(framePath.c_str(), frame, QdwFileForm::compound, {}, message), QdwWriteResult::written)
            << message;
    }
    Line(10, 5, 15, 5);
    const size_t entities = m_doc->GetKernel().GetEntities().size();
    const size_t layers = m_doc->GetKernel().GetDrawLayers().size();
    // The test needs a drawing without layer 0, or finding that layer afterwards would prove
    // nothing.
    ASSERT_EQ(m_doc->GetKernel().SerchLayer(0), nullptr);
    const RecordingCmdUI undoBefore = UpdateOf(m_doc, 37584);

    CDialogResponder responder;
    // The answers are used in the order queued: the first run of the command meets the cancel, the
    // second the path.
    responder.Then(IDD_FILE_OPEN, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    responder.Then(IDD_FILE_OPEN, [&framePath](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, framePath.c_str());
        d.Click(IDOK);
    });
    // The same command is sent twice. After the cancelled run the entities, the layers and the
    // undo text must be as before, so the second run starts from an unchanged drawing.
    for (const char* what : {"cancelled", "read"}) {
        EXPECT_TRUE(m_doc->OnCmdMsg(37582, CN_COMMAND, nullptr, nullptr)) << what;
        EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand()) << what << ": ended at once";
        if (std::string(what) == "cancelled") {
            EXPECT_EQ(m_doc->GetKernel().GetEntities().size(), entities);
            EXPECT_EQ(m_doc->GetKernel().SerchLayer(0), nullptr);
            EXPECT_EQ(UpdateOf(m_doc, 37584).text, undoBefore.text) << "no step of its own";
        }
    }
    EXPECT_EQ(responder.Pending(), 0);

    const CDR2D_Kernel& kernel = m_doc->GetKernel();
    ASSERT_EQ(kernel.GetEntities().size(), entities + 1);
    const CDR2D_Layer* pFrameLayer = kernel.SerchLayer(0);
    ASSERT_NE(pFrameLayer, nullptr);
    EXPECT_EQ(pFrameLayer->GetName(), "図面枠");
    EXPECT_EQ(kernel.GetDrawLayers().size(), layers + 1) << "the frame file's layers stay out";
    // An added entity goes to the end of the drawing's list, so the frame's line is the last one.
    CDR2D_Entity* pFrameLine = kernel.GetEntities().back();
    EXPECT_EQ(pFrameLine->GetLayer(), pFrameLayer);
    const std::vector<CDR2D_DisplayPrim*>& prims = m_view->GetDisplayList().GetPrims();
    EXPECT_NE(std::find(prims.begin(), prims.end(), pFrameLine->GetDisplayPrim()), prims.end()) << "shown in the view";

    CString name;
    LoadStringFirstLine(37582, name);
    CString label;
    AfxLoadString(20120, label);
    EXPECT_EQ(UpdateOf(m_doc, 37584).text, FormatString(label.c_str(), name.c_str()));
    // A single undo must take back both the line and the new layer 0.
    EXPECT_NE(m_doc->Undo(&m_view->GetDisplayList()), -1);
    EXPECT_EQ(kernel.GetEntities().size(), entities) << "one step takes the read back";
    EXPECT_EQ(kernel.SerchLayer(0), nullptr);
}

TEST_F(EditingCommandsTest, OverlapAsksItsConditionsAndJoins)
{
    struct Case {
        int answer;
        std::size_t lines;
    };
    // Cancelling the conditions leaves both lines; OK joins 0 to 10 and 5 to 20 into one line from
    // 0 to 20.
    const Case cases[] = {{IDCANCEL, 2}, {IDOK, 1}};
    for (const Case& c : cases) {
        CDR2D_Line* pA = Line(0, 0, 10, 0);
        CDR2D_Line* pB = Line(5, 0, 20, 0);
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37634));
        EXPECT_EQ(Prompt(), 51081);
        const int answer = c.answer;
        m_responder.Then(1547, [answer](CDialogDriver& d) { d.Click(answer); });
        Pick({pA, pB});
        EXPECT_EQ(Prompt(), 51081) << "the command starts over";
        const auto lines = Live(DR2D_TYPE_LINE);
        EXPECT_EQ(lines.size(), c.lines) << c.answer;
        g_cDr2dObj.CancelCommand();
        // Removes what this case left, so the next one counts its own lines only. The vector is a
        // copy, so erasing does not disturb the loop.
        for (CDR2D_Entity* pEntity : lines) Drop(pEntity);
    }
}

TEST_F(EditingCommandsTest, AWorkViewThatGoesEndsTheCommand)
{
    CDR2D_Line* pLine = Line(0, 0, 5, 0);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37590));
    Pick({pLine});
    EXPECT_EQ(Prompt(), 51010) << "the mirror line's first point";

    // The second drawing must be open before the first closes, so that there is one left to take
    // the erase command below.
    CDr2dView* pOther = NewDrawing();
    ASSERT_NE(pOther, nullptr);
    ASSERT_NE(pOther, m_view);
    m_doc->OnCloseDocument();
    // The closed drawing's pointers are cleared so that nothing later in the test or the fixture
    // reaches through them.
    m_doc = nullptr;
    m_view = nullptr;
    AfxPumpMessage();
    EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand()) << "the command working in the closed drawing ended";
    // The other drawing takes commands as before.
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_ERASE));
    EXPECT_EQ(Prompt(), 51009);
    g_cDr2dObj.CancelCommand();
}

TEST_F(EditingCommandsTest, EditObjectScalesByItsHandleAndDeletesInOneStep)
{
    // Twenty units across the view instead of hundreds: one pixel is then a small fraction of a
    // unit, which the 0.05 tolerance below relies on.
    m_view->ZoomToRect(CDR2D_DisplayPoint(-5, -5), CDR2D_DisplayPoint(15, 15));
    CDR2D_Line* pLine = Line(0, 0, 10, 10);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37657));
    EXPECT_EQ(Prompt(), 51121);
    Pick({pLine});
    // After the pick the command itself is the current input object, not an argument, so it is
    // recognised by its command id; Prompt would give 0.
    ASSERT_EQ(Current()->m_nCommandId, 37657);
    EXPECT_EQ(m_view->GetDisplayList().GetFeedback().GetCount(), 4) << "four handles";

    // The lower-left handle dragged to the middle of the diagonal: half the size about the upper-right corner.
    const POINT corner = m_view->GetDisplayList().WorldToScreen(D(0, 0));
    const POINT middle = m_view->GetDisplayList().WorldToScreen(D(5, 5));
    // The press is two pixels off the corner on purpose: a handle must be caught near its centre,
    // not just exactly on it.
    Current()->OnLButtonDown(0, corner.x + 2, corner.y - 2);
    CDR2D_Feedback& feedback = m_view->GetDisplayList().GetFeedback();
    EXPECT_EQ(feedback.GetPrimitiveCount(), 0) << "the drag's copies show from the first move on";
    Current()->OnMouseMove(0, middle.x, middle.y);
    ASSERT_EQ(feedback.GetPrimitiveCount(), 1);
    // The scaled copy lies over the upper half of the line, mixed into it; the lower half is the line alone.
    m_view->Invalidate();
    m_view->UpdateWindow();
    const POINT lower = m_view->GetDisplayList().WorldToScreen(D(2.5, 2.5));
    const POINT upper = m_view->GetDisplayList().WorldToScreen(D(7.5, 7.5));
    // The preview is combined with what lies beneath by exclusive or, so over the line it shows
    // rubber1 ^ layer colour. The copy runs from (5, 5) to (10, 10): (7.5, 7.5) is on it, (2.5,
    // 2.5) is not.
    const COLORREF mixed = g_cDr2dObj.m_display.rubber1 ^ m_layer->GetColor();
    EXPECT_TRUE(ColourNear(lower, m_layer->GetColor()) && !ColourNear(lower, mixed)) << "the line alone";
    EXPECT_TRUE(ColourNear(upper, mixed)) << "the copy over the line";
    Current()->OnLButtonUp(0, middle.x, middle.y);
    EXPECT_EQ(feedback.GetPrimitiveCount(), 0) << "the preview goes with the drop";
    auto lines = Live(DR2D_TYPE_LINE);
    ASSERT_EQ(lines.size(), 1u);
    const Ends scaled = EndsOf(lines[0]);
    // The dragged corner comes from a pixel position and is therefore rounded, while the opposite
    // corner is the fixed point of the scaling and must stay exact.
    EXPECT_NEAR(std::min(scaled.x0, scaled.x1), 5, 0.05);
    EXPECT_NEAR(std::min(scaled.y0, scaled.y1), 5, 0.05);
    EXPECT_NEAR(std::max(scaled.x0, scaled.x1), 10, 1e-9) << "the opposite corner stays";
    EXPECT_NEAR(std::max(scaled.y0, scaled.y1), 10, 1e-9);
    ASSERT_EQ(Current()->m_nCommandId, 37657) << "the result keeps its handles";

    m_doc->GetKernel().SetHistoryMark(DR2D_HISTORY_SAVE);
    m_doc->GetKernel().CloseHistoryMark();
    // Input 46 deletes the selected line, after which the command goes back to its pick.
    Current()->OnCharInput(46);
    EXPECT_TRUE(Live(DR2D_TYPE_LINE).empty());
    EXPECT_EQ(Prompt(), 51121) << "a new pick";
    CString undo, name;
    m_doc->GetKernel().GetUndoName(undo);
    LoadStringFirstLine(37657, name);
    EXPECT_EQ(undo, name);
    g_cDr2dObj.CancelCommand();
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(EditingCommandsTest, EditObjectDragMovesAndWithCtrlCopies)
{
    m_view->ZoomToRect(CDR2D_DisplayPoint(-5, -5), CDR2D_DisplayPoint(25, 25));
    struct Case {
        UINT flags;
        std::size_t lines;
    };
    // 0x8 is MK_CONTROL: without it the drag replaces the line, with it the original stays and
    // there are two.
    const Case cases[] = {{0, 1}, {0x8, 2}};
    for (const Case& c : cases) {
        CDR2D_Line* pLine = Line(0, 0, 10, 10);
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37657));
        Pick({pLine});
        const POINT grab = m_view->GetDisplayList().WorldToScreen(D(5, 5));
        // From (5, 5) to (15, 5) is a shift of 10 in x, so the line arrives at (10, 0) to (20,
        // 10).
        const POINT drop = m_view->GetDisplayList().WorldToScreen(D(15, 5));
        Current()->OnLButtonDown(0, grab.x, grab.y);
        Current()->OnMouseMove(c.flags, drop.x, drop.y);
        m_view->Invalidate();
        m_view->UpdateWindow();
        // (17.5, 7.5) lies on the shifted line and away from the original, so the preview is mixed
        // with the background here, not with the layer's colour.
        const POINT onCopy = m_view->GetDisplayList().WorldToScreen(D(17.5, 7.5));
        const COLORREF copy = g_cDr2dObj.m_display.rubber1 ^ g_cDr2dObj.m_display.back;
        EXPECT_TRUE(ColourNear(onCopy, copy)) << c.flags << ": the dragged copy";
        Current()->OnLButtonUp(c.flags, drop.x, drop.y);
        const auto lines = Live(DR2D_TYPE_LINE);
        ASSERT_EQ(lines.size(), c.lines) << c.flags;
        // With Ctrl the list holds the original and then the copy, without it just the moved line;
        // the last one is the result in both cases.
        const Ends moved = EndsOf(lines.back());
        EXPECT_NEAR(std::min(moved.x0, moved.x1), 10, 0.1) << c.flags;
        EXPECT_NEAR(std::max(moved.y0, moved.y1), 10, 0.1) << c.flags;
        g_cDr2dObj.CancelCommand();
        for (CDR2D_Entity* pEntity : lines) Drop(pEntity);
    }
}

}  // namespace
