// The curve and surface analysis displays on a block and a circle: the curvature listing, the texts the kernel draws
// from, the cross section through a work-frame plane, the normal check's samples and its markers in the view's
// picture until Esc, and the drawings Esc takes from every edge or face.
#include "framework/CommandFactory.h"
#include "CurveAnalysisCommands.h"
#include "Lib/DisplayList.h"
#include "KitCore.h"
#include "KitModel.h"
#include "ResourceIds.h"
#include "SolidFixture.h"
#include "SurfaceAnalysisCommands.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Puts one block, 100 by 50 by 30, into the current body: centred on the origin in x and y,
// standing on z = 0. That is why the tests find its top at (0, 0, 30) and a side at (50, 0, 15).
class AnalysisDisplayTest : public SolidFixture {
protected:
    AnalysisDisplayTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        // The point lies on the face, 2 is the z axis and the sign is the side the face looks to:
        // up for the top, down for the bottom.
        m_top = FaceAt(0, 0, 30, 2, 1);
        m_bottom = FaceAt(0, 0, 0, 2, -1);
        ASSERT_NE(m_top, 0);
        ASSERT_NE(m_bottom, 0);
    }

    // Fills the argument of the step the command is at, then completes that step as a mouse click
    // would. The command must have been started, and answers to dialogs it opens must be queued
    // beforehand, because they run inside NextStep.
    void Pick(CModelCommand& command, int kind, int entity, int sub = 0)
    {
        PickElements(*command.GetArgument(command.GetStep()), kind, {entity}, sub);
        command.NextStep(kEventLButtonUp);
    }

    // A live straight edge of the block.
    static int StraightEdge()
    {
        // Edge numbers run from 1 up to and including the count, and a number may belong to an
        // edge that is no longer live, hence the status test. The lowest live one is the block's
        // even after a circle was added, as the block came first. 0 means none was found.
        for (int e = 1; e <= rbBEdgeNumber(rbBCurrent()); ++e)
            if (rbEStatus(rbBCurrent(), e) == 1) return e;
        return 0;
    }

    // Uses the current model and body, so the text is right only while the block's body is the
    // current one.
    std::string Face(int loop) const
    {
        return FormatString("#L{LID[%d,%d,%d]}", rbMCurrent(), rbBCurrent(), loop).c_str();
    }

    int m_top = 0;
    int m_bottom = 0;
};

TEST_F(AnalysisDisplayTest, CurvatureListsEachPointWithItsRadius)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[0,0]]} #r{10} #m{0} $circX1 $pop;", 1, 0));
    // The circle was added last to the body, so the highest edge number is its own.
    const int circle = rbBEdgeNumber(rbBCurrent());
    const struct {
        int edge, divide;
        const char* radius;
    } cases[] = {
        {StraightEdge(), 1, "曲率半径　：　∞"},
        {circle, 2, "曲率半径　：　         10.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        CCurvatureCommand command(34001);
        command.m_nDivide = c.divide;
        const std::vector<CString> lines = command.CurvatureLines(rbBCurrent(), c.edge);
        // Dividing by 1 gives the two ends and 6 lines, by 2 three points and 9 lines.
        ASSERT_EQ(lines.size(), std::size_t(3 * (c.divide + 1))) << "a point, its radius and a blank each";
        for (int i = 0; i <= c.divide; ++i) {
            // 22 counts bytes: seven characters of three bytes each in UTF-8 and the bracket. The
            // coordinates behind it are left unchecked.
            EXPECT_EQ(lines[std::size_t(3 * i)].substr(0, 22), CString("計測座標　：　("));
            EXPECT_EQ(lines[std::size_t(3 * i + 1)], CString(c.radius));
            EXPECT_TRUE(lines[std::size_t(3 * i + 2)].empty());
        }
    }
}

// Global because dr_Erase is a plain function pointer, and its replacement can carry no state of
// its own.
std::vector<std::pair<int, int>> g_erased;   // kind, entity of each analysis drawing erased
int g_markers = 0;

// Stands in for dr_Erase. Calls in another mode than 1024 are let through unrecorded, and the
// return value is 1 either way, so the caller carries on.
int RecordErase(int mode, int kind, int, int entity)
{
    if (mode == 1024) g_erased.emplace_back(kind, entity);
    return 1;
}

// Adds up the points handed over and not the calls, so the total does not depend on how the
// samples are grouped.
int CountMarker(int, int count, const double (*)[3], const int*, int, int, int)
{
    g_markers += count;
    return 1;
}

TEST_F(AnalysisDisplayTest, EscErasesTheDrawingsOfEveryEdgeOrFace)
{
    // The kernel's hook is replaced for the whole process and must be put back. The checks in
    // between are EXPECTs, which do not leave the test, so a failed one still reaches the restore.
    const auto erase = dr_Erase;
    dr_Erase = RecordErase;
    int liveEdges = 0, liveFaces = 0;
    // The numbers also cover edges and faces that are gone; counting by status gives the number of
    // drawings that Esc has to take away.
    for (int e = 1; e <= rbBEdgeNumber(rbBCurrent()); ++e) liveEdges += rbEStatus(rbBCurrent(), e) == 1;
    for (int f = 1; f <= rbBLoopNumber(rbBCurrent()); ++f) liveFaces += rbLStatus(rbBCurrent(), f) == 1;
    const struct {
        int id, kind, count;
    } cases[] = {
        {34001, 5, liveEdges}, {34003, 5, liveEdges}, {34004, 5, liveEdges},
        {34006, 4, liveFaces}, {34010, 4, liveFaces}, {34002, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<CModelCommand> command(FindCommandClass(c.id)(c.id));
        // Cleared after the command is made, so that what is counted comes from OnCancel alone.
        g_erased.clear();
        command->OnCancel();
        const long kinds = std::count_if(g_erased.begin(), g_erased.end(), [&](auto e) { return e.first == c.kind; });
        EXPECT_EQ(kinds, c.count);
    }
    dr_Erase = erase;
    EXPECT_EQ(FindCommandClass(34007), nullptr) << "the menu's 34007 makes no command";
}

TEST_F(AnalysisDisplayTest, TheKernelDrawsTheFaceAndChainDisplays)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[0,0]]} #r{10} #m{0} $circX1 $pop;", 1, 0));
    const int circle = rbBEdgeNumber(rbBCurrent());
    int v1 = 0, v2 = 0;
    // A vertex of the circle, handed over with the pick below as its sub-element.
    rbEVertex(rbBCurrent(), circle, &v1, &v2);
    {
        Recording<CContinuityCommand> command(34002);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindEdge, {circle}, v1);
        command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u);
        const std::string text(command.sent[0]);
        // Checks the tail that holds the two colours and the word; the picked edge stands before
        // it and is left open.
        EXPECT_NE(text.find("#C{CTS[3,0,0]} #C{CTS[4,0,0]} $cvcnty"), std::string::npos) << text;
        EXPECT_EQ(command.HasFailed(), 0) << text;
    }
    {
        Recording<CContourLineCommand> command(34008);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        // Queued before the pick, which opens the dialog. The typed 10 comes back in the text as
        // #l{10.000000}.
        responder.Then(IDD_INPUT_VALUE, [](CDialogDriver& d) {
            d.Type(4101, "10");
            d.Click(IDOK);
        });
        Pick(command, kKindLoop, FaceAt(50, 0, 15, 0, 1));
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(std::string(command.sent[0]),
                  Face(FaceAt(50, 0, 15, 0, 1)) + " #u{Coord[0,0,1]} #l{10.000000} #C{CTS[3,0,0]} $contln");
        EXPECT_EQ(command.HasFailed(), 0);
        EXPECT_EQ(command.GetStep(), 0) << "ready for the next face";
    }
    {
        Recording<CCrossSectionCommand> command(34005);
        command.m_nAxisPosition = 0;
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        responder.Then(IDD_FRAME_SELECT, [](CDialogDriver& d) {
            d.Click(5208);
            // Clicking toggles, so the check is clicked only when it is on; either way it ends up
            // off.
            if (d.Check(5220)) d.Click(5220);
            d.Click(IDOK);
        });
        Pick(command, kKindLoop, FaceAt(50, 0, 15, 0, 1));
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_TRUE(command.sent.empty()) << "the work frame's plane completes through the finish list";
        // The second dialog belongs to the finish event, so its answer is queued after the first
        // has been used up by the pick.
        responder.Then(IDD_CURVATURE_DISPLAY, [](CDialogDriver& d) {
            d.Type(4103, "5");
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u);
        const std::string text(command.sent[0]);
        // rfind from position 0 finds a match at the very start or nowhere: the text must begin
        // with the picked face.
        EXPECT_EQ(text.rfind(Face(FaceAt(50, 0, 15, 0, 1)), 0), 0u) << text;
        EXPECT_NE(text.find("#j{1} #k{1.000000} #l{5.000000} #m{1} #C{CTS[3,0,0]} #C{CTS[2,0,0]} #C{CTS[5,0,0]} "
                            "$crssec"),
                  std::string::npos)
            << text;
        EXPECT_EQ(command.HasFailed(), 0) << text;
    }
}

TEST_F(AnalysisDisplayTest, TheNormalCheckMarksSamplesAgainstTheDirection)
{
    const auto marker = dr_Marker;
    dr_Marker = CountMarker;
    const double up[3] = {0, 0, 1};
    const struct {
        // A division by n gives n + 1 samples each way: 11 x 11 = 121 for 10, and 3 x 3 = 9 for 2.
        // The bottom looks down, against the direction up, so all its samples count; the top looks
        // along it, so none do.
        int face, divide, marked;
        const char* what;
    } cases[] = {
        {m_bottom, 10, 121, "a downward face, every sample"},
        {m_top, 10, 0, "an upward face, none"},
        {m_bottom, 2, 9, "three by three"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_markers = 0;
        EXPECT_EQ(CNormalDirectionCheckCommand::MarkAgainstDirection(rbBCurrent(), c.face, c.divide, up), c.marked);
        EXPECT_EQ(g_markers, c.marked);
    }
    dr_Marker = marker;
}

TEST_F(AnalysisDisplayTest, TheNormalCheckMarkersShowInTheViewUntilEsc)
{
    GetModelerApp()->SetPickMode(127, 4);
    GetModelerApp()->SetPickModeBits(4);
    const COLORREF colour = m_document->GetDisplayList()->GetColorTableEntry(3);
    // Counts the picture's pixels of exactly this colour. Messages are delivered and pumped for a
    // few rounds first, so that a redraw asked for just before is painted when the pixels are
    // read.
    const auto count = [&] {
        for (int i = 0; i < 5; ++i) {
            AfxDeliverPostedMessages();
            AfxPumpMessage();
        }
        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view->m_hWnd, &width, &height);
        return std::count(pixels.begin(), pixels.end(), colour);
    };
    // Other parts of the picture may use the same colour, so the later counts are compared with
    // this one and not with 0.
    const long before = count();
    Recording<CNormalDirectionCheckCommand> command(34013);
    responder.Then(IDD_NORMAL_DIRECTION, [](CDialogDriver& d) {
        d.Type(4104, "-1");
        d.Click(IDOK);
    });
    ASSERT_NE(command.HandleEvent(m_view, kEventStart, 0, 0, 0), 0);
    Pick(command, kKindLoop, m_top);
    EXPECT_TRUE(command.sent.empty());
    m_document->RedrawViews();
    const long marked = count();
    EXPECT_GT(marked, before) << "the top faces away from (0, 0, -1): its samples are marked";
    command.OnCancel();
    // The picture has to be redrawn after OnCancel before it is counted, just as it was after the
    // markers were set.
    m_document->RedrawViews();
    EXPECT_EQ(count(), before);
}

}  // namespace
