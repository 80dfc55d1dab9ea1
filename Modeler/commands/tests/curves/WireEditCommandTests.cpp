// The edits of wire ends, corners and edge pairs and the wires through model points: the texts their picks and
// typed values compose, what the kernel makes of them, the picks and values they refuse, and the messages of
// their kernel failures.
#include "CustomCommand.h"
#include "Lib/DisplayList.h"
#include "Lib/MirrorModel.h"
#include "Lib/Vertex.h"
#include "MergeEdgesCommand.h"
#include "WeldCurvesCommand.h"
#include "CurveCommands.h"
#include "korven/ModelerApp.h"
#include "EdgePairCommands.h"
#include "KitErrorMessages.h"
#include "KitLanguage.h"
#include "MessageService.h"
#include "Registry.h"
#include "Resources.h"
#include "framework/SheetParam.h"
#include "SpacePointCommands.h"
#include "TangentCircleCommands.h"
#include "WireCommands.h"
#include "WireEndCommands.h"
#include "WireFixture.h"

#include <cmath>
#include <functional>

namespace {

// Most tests here draw edges into the fixture's body, start a command by its id, feed it clicks,
// queued picks and typed values, and then look at the text it sent and at the lengths or counts
// the kernel reports. Where a test has a table of cases, the body usually keeps the edges of
// earlier cases, so results are measured against an edge number or a total length taken
// beforehand. Picks have to arrive in step order, since their pick type is read from the argument
// that is waiting. Refused input is recognised by an empty record together with the step, beep or
// message that follows. The last test only checks which class belongs to which id.
constexpr int kEdgeMode = 8;

// The custom error number that FailWith reports. The callback is a plain function, so a test hands
// the number over here before it makes the picks that send the text.
int g_failure = 0;
int FailWith(int, void*)
{
    // The failure travels in dbErrCode, as a word built from the custom number; the return value
    // stays 0.
    dbErrCode = CustomErrorWord(g_failure);
    return 0;
}

class WireEditTest : public WireFixture {
public:
    // A line of the body from one point to the other on the work plane; its edge number.
    int Line(double x0, double y0, double x1, double y1)
    {
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(m_document->ExecuteCommand(
            std::string(FormatString("#t{XY[[%g,%g]]} #t{XY[[%g,%g]]} #m{0} $lineX1 $pop;", x0, y0, x1, y1)), 1, 0));
        return rbBEdgeNumber(m_body);
    }
    // The corner (0,0)-(10,0)-(10,10) as one wire: its two edges.
    std::pair<int, int> Corner()
    {
        EXPECT_TRUE(m_document->ExecuteCommand(
            "[ #t{XY[[0,0]]} #t{XY[[10,0]]} #t{XY[[10,10]]} ] #m{0} $polylnX $pop;", 1, 0));
        const int second = rbBEdgeNumber(m_body);
        return {second - 1, second};
    }
    // A click on the edge at the point; with an end, the edge's end nearest the point.
    void PickEdge(CModelCommand& command, int edge, const CCoord& at, bool end = false, int body = 0)
    {
        body = body ? body : m_body;
        int vertex = 0;
        if (end) {
            int first = 0, last = 0;
            rbEVertex(body, edge, &first, &last);
            double p[3];
            rbVPosition(body, first, p);
            // The first vertex is taken if it lies within 1e-6 of the point in x and y, and
            // otherwise the last one, so callers pass the exact place of the end they mean.
            vertex = std::hypot(p[0] - at.x, p[1] - at.y) < 1e-6 ? first : last;
        }
        CElementRef pick(CId(4, rbMCurrent(), body, edge, vertex), m_document);
        pick.m_position = at;
        pick.m_nPickType = command.GetArgument(command.GetStep())->GetPickType();
        Record(command).QueueElement(pick);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
    // Gives the last text sent, or an empty string if there is none, so it can also serve as a
    // failure message. The cast to a reference throws for a command that does not record its
    // texts.
    std::string Sent(CModelCommand& command) const
    {
        const auto& sent = dynamic_cast<WireRecord&>(command).sent;
        return sent.empty() ? std::string() : sent.back();
    }
    // The sizes are compared first because the subtraction is unsigned: with a text shorter than
    // the tail it would wrap round and compare would throw.
    static bool EndsWith(const std::string& text, const std::string& tail)
    {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
    int Live(int before) const
    {
        int count = 0;
        EdgesAfter(before, count);
        return count;
    }
};

TEST_F(WireEditTest, AStraightExtensionRunsOnFromThePickedEndByThePointsFoot)
{
    // The length is the distance from the picked end to the point's foot on the line. For (10,0)
    // and (15,3) the foot is (15,0), which gives 5. For (8,1) the foot (8,0) lies 2 inside the
    // edge, and the wire still runs 2 outwards at angle 0. From the start vertex outwards is 180
    // degrees.
    const struct {
        const char* what;
        CCoord end, point;
        const char* angle;
        double length;
    } cases[] = {
        {"at the end vertex", {10, 0, 0}, {15, 3, 0}, "#a{0.000000}", 5},
        {"at the start vertex", {0, 0, 0}, {-4, 2, 0}, "#a{180.000000}", 4},
        {"with the point behind the end", {10, 0, 0}, {8, 1, 0}, "#a{0.000000}", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int edge = Line(0, 0, 10, 0);
        CModelCommand& command = Run<CExtendWire1Command>(32209);
        command.SetPickMode(0, 0, 0, 0, 0);
        PickEdge(command, edge, c.end, true);
        ASSERT_EQ(command.GetStep(), 1);
        int count = 0;
        // The total is taken over the whole body before and after the click, so the lines of
        // earlier cases cancel out and it does not matter whether the kernel lengthens the edge or
        // adds one.
        const double before = EdgesAfter(0, count);
        Click(command, c.point.x, c.point.y);
        const std::string text = Sent(command);
        EXPECT_NE(text.find(FormatString(" #l{%f} ", c.length) + c.angle + " #m{0} $extndX1"), std::string::npos)
            << text;
        EXPECT_EQ(command.HasFailed(), 0) << text << " " << KitErrorNumber(m_document->GetErrorCode());
        EXPECT_NEAR(EdgesAfter(0, count) - before, c.length, 1e-6) << "the wire runs on by the length";
        // Back at step 0 the command is ready for the next wire end.
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(WireEditTest, AnArcExtensionLeavesTheEndAlongItsTangentOrSendsNothing)
{
    // The arc touches the line at (10,0) and passes through the point, so its radius is (dx² +
    // dy²) / (2|dy|). For (20,10) that is 200 / 20 = 10, with the centre at (10,10) and a quarter
    // turn. The mirrored point differs only in the #m value. On the tangent itself dy is 0 and no
    // radius exists.
    const struct {
        const char* what;
        CCoord point;
        const char* tail;   // empty: nothing sent
    } cases[] = {
        {"to the left", {20, 10, 0}, " #r{10.000000} #a{90.000000} #m{0} $extndX2"},
        {"to the right", {20, -10, 0}, " #r{10.000000} #a{90.000000} #m{1} $extndX2"},
        {"straight ahead", {20, 0, 0}, ""},
        {"behind the end", {5, 5, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int edge = Line(0, 0, 10, 0);
        CModelCommand& command = Run<CExtendWire2Command>(32210);
        command.SetPickMode(0, 0, 0, 0, 0);
        PickEdge(command, edge, CCoord(10, 0, 0), true);
        // Taken after the pick and before the click, so that the length measured below is that of
        // the arc alone.
        const int before = rbBEdgeNumber(m_body);
        Click(command, c.point.x, c.point.y);
        // The command returns to its first step even when the point gives no arc, so this is
        // checked ahead of the branch.
        EXPECT_EQ(command.GetStep(), 0);
        if (!*c.tail) {
            EXPECT_TRUE(Record(command).sent.empty()) << Sent(command);
            continue;
        }
        EXPECT_TRUE(EndsWith(Sent(command), c.tail)) << Sent(command);
        EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode());
        int count = 0;
        EXPECT_NEAR(EdgesAfter(before, count), 10 * std::numbers::pi / 2, 1e-6) << "a quarter circle of radius 10";
    }
}

TEST_F(WireEditTest, BlendsSendTheirWordByTheTwoDimensionSetting)
{
    const struct {
        int twoDimension;
        const char* tail;
    } cases[] = {{1, " $blncvX1;"}, {0, " $BlendCv1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        // The key name holds the command id in hexadecimal: 32205 becomes Command-7dcd. The value
        // is written before the command is run, so that the command starts with the setting of its
        // case.
        CRegistry().WriteInt(std::string(FormatString("Tools\\Command-%04lx", 32205L)).c_str(), "Two Dimension",
                             c.twoDimension);
        const int a = Line(0, 0, 10, 0), b = Line(20, 5, 30, 5);
        CModelCommand& command = Run<CBlendCurveCommand>(32205);
        command.SetPickMode(0, 0, 0, 0, 0);
        // The blend joins the end of the first line at (10,0) to the start of the second at
        // (20,5). Two end picks are enough to send it, with no value typed.
        PickEdge(command, a, CCoord(10, 0, 0), true);
        PickEdge(command, b, CCoord(20, 5, 0), true);
        const std::string text = Sent(command);
        EXPECT_TRUE(EndsWith(text, c.tail)) << text;
        EXPECT_EQ(text.substr(0, 5), "#J{JI") << text;
        EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode());
    }
    // The registry outlasts the test, so the setting is left at 1 for whatever runs next. The loop
    // has no ASSERT that could return before this line.
    CRegistry().WriteInt(std::string(FormatString("Tools\\Command-%04lx", 32205L)).c_str(), "Two Dimension", 1);
}

TEST_F(WireEditTest, CornersAreRoundedAndChamferedByAValueAboveZero)
{
    // Both ids run the same class, and the id decides the prompt and the closing words. Zero is
    // tried for both, and a negative value for the round.
    const struct {
        int id;
        const char* value;
        bool sent;
        const char* tail;
    } cases[] = {
        {32207, "0", false, ""},
        {32207, "-2", false, ""},
        {32207, "2", true, " #r{2.000000} #m{0} $roundX1;"},
        {32208, "0", false, ""},
        {32208, "2", true, "#r{2.000000} $chamferX1;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatString("%d %s", c.id, c.value));
        m_messages.Clear();
        // Each case draws its own corner on top of the earlier ones. The picks name edges by
        // number, so the overlapping corners are not confused.
        const auto [first, second] = Corner();
        CModelCommand& command = Run<CRoundWireCommand>(c.id);
        command.SetPickMode(0, 0, 0, 0, 0);
        PickEdge(command, first, CCoord(5, 0, 0));
        PickEdge(command, second, CCoord(10, 5, 0));
        ASSERT_EQ(command.GetStep(), 2);
        CString asked;
        AfxLoadString(c.id == 32208 ? 20512 : 20524, asked);
        CString title;
        // Without a value window the title stays empty, and the comparison with the prompt reports
        // it.
        if (g_wndValueInput.m_hWnd) g_wndValueInput.GetWindowText(title);
        EXPECT_EQ(title, asked) << "a chamfer asks for its distance, a round for its radius";
        const int before = rbBEdgeNumber(m_body);
        Type(command, c.value);
        if (!c.sent) {
            EXPECT_TRUE(Record(command).sent.empty());
            EXPECT_EQ(command.GetStep(), 2) << "the value is asked again";
            EXPECT_EQ(Beeps(), 1u);
            // The refused value leaves the command waiting at step 2, so it is removed before the
            // next case starts.
            CCommandManager::DeleteAll();
            continue;
        }
        const std::string text = Sent(command);
        EXPECT_TRUE(EndsWith(text, c.tail)) << text;
        // For the round the whole text is compared: each pick is written as its point followed by
        // its body and edge number, in the order of the clicks, ahead of the radius.
        if (c.id == 32207) {
            EXPECT_EQ(text, FormatString("#t{XY[[5.000000,0.000000],A,EID[%d,%d]]} #t{XY[[10.000000,5.000000],A,EID[%d,%d]]}",
                                         m_body, first, m_body, second) + c.tail);
        }
        EXPECT_EQ(command.HasFailed(), 0) << text << " " << KitErrorNumber(m_document->GetErrorCode());
        EXPECT_GT(rbBEdgeNumber(m_body), before) << "the corner's new edge";
        EXPECT_EQ(command.GetStep(), 0);
        CCommandManager::DeleteAll();
    }
}

TEST_F(WireEditTest, TheBoundaryModeSwitchesTheSecondPick)
{
    CModelCommand& command = Run<CExtendWireCommand>(32211);
    command.SetPickMode(0, 0, 0, 0, 0);
    const int edge = Line(0, 0, 10, 0), wall = Line(20, -5, 20, 5);
    PickEdge(command, edge, CCoord(10, 0, 0), true);
    ASSERT_EQ(command.GetStep(), 1);
    EXPECT_EQ(command.GetArgument(1)->GetKind(), 0x10000006);
    // The kind starts as 0x10000006, and the loop ends on mode 0 so that the argument is back at
    // that kind when the wall is picked as an edge below.
    const struct {
        int mode;
        int kind;
    } modes[] = {{1, 0x1000000e}, {0, 0x10000006}};
    for (const auto& m : modes) {
        command.GetSheet()->SetPageValues(17, m.mode);
        // The page value takes effect by the event that carries the page's number, 17. The second
        // argument changes its kind while the step stays 1, so the end picked first is kept.
        command.HandleEvent(m_view, kEventParamInput, 17, 0, 0);
        EXPECT_EQ(command.GetArgument(1)->GetKind(), m.kind);
        EXPECT_EQ(command.GetStep(), 1);
    }
    // The edge ends at x = 10 and the wall stands at x = 20, so the edges numbered above this
    // count must add up to 10.
    const int before = rbBEdgeNumber(m_body);
    PickEdge(command, wall, CCoord(20, 0, 0));
    EXPECT_TRUE(EndsWith(Sent(command), "$ExtendX2")) << Sent(command);
    EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode());
    int count = 0;
    EXPECT_NEAR(EdgesAfter(before, count), 10, 1e-6) << "the edge reaches the wall";
    // The old end, which kept its number and place, is no longer drawn as a free end of the wire.
    int oldEnd = 0;
    // The vertex is looked up by its place, with numbers starting at 1 and the lowest match
    // winning; that is the old end, even if the added edge has a vertex at the same place.
    for (int v = 1; v <= rbBVertexNumber(m_body) && !oldEnd; ++v) {
        double p[3] = {};
        rbVPosition(m_body, v, p);
        if (std::fabs(p[0] - 10) < 1e-6 && std::fabs(p[1]) < 1e-6) oldEnd = v;
    }
    ASSERT_NE(oldEnd, 0);
    // This reads the display list's copy of the model and not the kernel, so it also shows that
    // the display was brought up to date after the extension.
    const CVertex* vertex = m_document->GetDisplayList()->GetModel()->FindVertex(m_body, oldEnd);
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->stick, 0);
    EXPECT_EQ(vertex->dot, 1);
}

TEST_F(WireEditTest, AProjectionSendsTheWordOfItsRecord)
{
    const int edge = Line(0, 0, 10, 0);
    const struct {
        int chain;
        const char* tail;
    } cases[] = {{0, " $ProjCvX1"}, {1, " $ProjCvX2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        CModelCommand& command = Run<CProjectWireCommand>(32127);
        // The pick mode is set before the change is announced, and both come before the pick,
        // because PickEdge reads the pick type from the argument as it stands at that moment.
        command.SetPickMode(0, c.chain, 0, 0, 0);
        command.OnDocumentChanged(8);
        // A chain's pick names the vertex it starts from.
        PickEdge(command, edge, c.chain ? CCoord(0, 0, 0) : CCoord(5, 0, 0), c.chain != 0);
        // A single edge is sent by its click. A chain could still take more edges, so nothing may
        // be sent until Enter.
        if (c.chain) {
            EXPECT_TRUE(Record(command).sent.empty()) << "a chain completes by Enter";
            EXPECT_EQ(command.GetContextMenuRow(), 20);
            Enter(command);
        }
        EXPECT_TRUE(EndsWith(Sent(command), c.tail)) << Sent(command);
        EXPECT_EQ(command.HasFailed(), 0) << Sent(command) << " " << KitErrorNumber(m_document->GetErrorCode());
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(WireEditTest, EdgePairsAreTwoEdgesOfOneBody)
{
    const int a = Line(0, 0, 10, 0), b = Line(5, -5, 5, 5);
    // The case that is sent comes last because it shortens edge a, which all the cases pick at
    // (8,0).
    const struct {
        const char* what;
        int second;   // 0 the same edge again, -1 an edge of another body, 1 another edge
        bool sent;
    } cases[] = {{"the same edge", 0, false}, {"another body's edge", -1, false}, {"two edges", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CModelCommand& command = Run<CTrimEdgeCommand>(33221);
        command.SetPickMode(0, 0, 0, 0, 0);
        PickEdge(command, a, CCoord(8, 0, 0));
        ASSERT_EQ(command.GetStep(), 1);
        // The other body need not exist: PickEdge asks the kernel about an edge only when an end
        // is wanted, so the pick merely carries a different body number.
        if (c.second == 0) PickEdge(command, a, CCoord(2, 0, 0));
        else if (c.second < 0) PickEdge(command, a, CCoord(5, 0, 0), false, m_body + 1);   // the numbers only
        else PickEdge(command, b, CCoord(5, 2, 0));
        if (!c.sent) {
            EXPECT_TRUE(Record(command).sent.empty());
            EXPECT_EQ(command.GetStep(), 1) << "the second edge is asked again";
            // The refused pick must be dropped from the argument as well, so that the next click
            // supplies the second edge afresh.
            EXPECT_FALSE(command.GetArgument(1)->HasPicks());
            continue;
        }
        EXPECT_EQ(Sent(command), FormatString(" #t{XY[[8.000000,0.000000],A,EID[%d,%d]]} #t{XY[[5.000000,2.000000],A,"
                                              "EID[%d,%d]]} $TrimEdge", m_body, a, m_body, b));
        EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode());
        // The edges cross at (5,0). Edge a was picked at x = 8, so the part from 5 to 10 goes, and
        // the number a now stands for the remaining 5.
        EXPECT_NEAR(raELength(m_body, a), 5, 1e-6) << "the part beyond the crossing is gone";
    }
}

TEST_F(WireEditTest, AnEdgeIsDividedAtAPointAnEdgeOrAGuideSeam)
{
    const int a = Line(0, 0, 10, 0), b = Line(4, -5, 4, 5);
    // The guide is a vertical axis line at x = 7. The body counts it among its seams and not its
    // edges, hence the separate count below.
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[7,-5]]} #t{XY[[7,5]]} #m{0} $axlnX1 $pop;", 1, 0));
    const int seam = rbBSeamNumber(m_body);
    // Each row brings its own way of making the second pick and the text that this pick alone
    // should add. A free point adds only coordinates, an edge adds EID and a seam SID, each with
    // the body and its number.
    struct Case {
        const char* what;
        std::function<void(WireEditTest&, CModelCommand&)> second;
        std::string text;
    };
    const Case cases[] = {
        {"a point", [](WireEditTest& t, CModelCommand& c) { t.Click(c, 3, 0); }, " #t{XY[[3.000000,0.000000]]}"},
        {"an edge", [b](WireEditTest& t, CModelCommand& c) { t.PickEdge(c, b, CCoord(4, 0, 0)); },
         FormatString(" #t{XY[[4.000000,0.000000],A,EID[%d,%d]]}", m_body, b)},
        {"a guide seam",
         [seam, this](WireEditTest&, CModelCommand& c) {
             // PickEdge builds ids of type 4 for edges. A seam needs type 7, so its pick is put
             // together here and queued in the same way.
             CElementRef pick(CId(7, rbMCurrent(), m_body, seam, 0), m_document);
             pick.m_position = CCoord(7, 0, 0);
             pick.m_nPickType = c.GetArgument(1)->GetPickType();
             Record(c).QueueElement(pick);
             c.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
         },
         FormatString(" #t{XY[[7.000000,0.000000],A,SID[%d,%d]]}", m_body, seam)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CModelCommand& command = Run<CDivEdgeCommand>(33222);
        command.SetPickMode(0, 0, 0, 0, 0);
        // The first pick is at x = 1 in every case, so the front part of the expected text stays
        // the same and only the middle changes with the row.
        PickEdge(command, a, CCoord(1, 0, 0));
        ASSERT_EQ(command.GetStep(), 1);
        c.second(*this, command);
        EXPECT_EQ(Sent(command), FormatString(" #t{XY[[1.000000,0.000000],A,EID[%d,%d]]}", m_body, a) + c.text +
                                     " $DivEdge");
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(WireEditTest, EdgePairFailuresShowTheCommandsOwnMessages)
{
    // Registers a command that does nothing but fail, so that any error number can be produced
    // without geometry that provokes it.
    ASSERT_EQ(ioDefineCommand("$pairFails", FailWith), 0);
    const int a = Line(0, 0, 10, 0), b = Line(5, -5, 5, 5);
    // The message depends on the command as well as on the number: 3875 gives 22800 for 33221 and
    // 33223 but 22979 for 33222.
    const struct {
        int id;
        int number;
        UINT message;
    } cases[] = {{33221, 2295, 22978}, {33221, 3875, 22800}, {33222, 3875, 22979}, {33223, 2295, 22978},
                 {33223, 3875, 22800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatString("%d %d", c.id, c.number));
        m_messages.Clear();
        // Set before the picks, because the second one already sends the text and runs FailWith.
        g_failure = c.number;
        CModelCommand& command = c.id == 33222   ? Run<CDivEdgeCommand>(c.id)
                                 : c.id == 33221 ? Run<CTrimEdgeCommand>(c.id)
                                                 : Run<CJointEdgeCommand>(c.id);
        command.SetPickMode(0, 0, 0, 0, 0);
        // The command's own text is exchanged for this one. #K{7} puts a value on the
        // interpreter's stack ahead of the failure, so that the $pop; below can tell whether the
        // stack was cleared: a 7 left behind would be popped without an error.
        Record(command).replacement = "#K{7} $pairFails";
        PickEdge(command, a, CCoord(8, 0, 0));
        PickEdge(command, b, CCoord(5, 2, 0));
        ASSERT_EQ(Record(command).sent.size(), 1u);
        const std::vector<RecordedMessage> boxes = Boxes();
        // ASSERT, since the first box is read below and an empty list must not be indexed.
        ASSERT_EQ(boxes.size(), 1u);
        CString expected;
        ASSERT_TRUE(AfxLoadString(c.message, expected));
        EXPECT_EQ(boxes[0].text, expected);
        EXPECT_EQ(Beeps(), 1u);
        EXPECT_EQ(ioInputObject("$pop;")->status, 3) << "the interpreter's stack was cleared";
        ioInputObject(";!");
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(WireEditTest, WiresThroughModelPointsRunOpenOrClosed)
{
    // The closed polyline adds the way back from (10,5) to (0,0), about 11.18, to its 15. The
    // curve's three points lie in one line, so its length is simply 20. The segment from (0,0) to
    // (3,4) is 5 long.
    const struct {
        const char* what;
        // The command's class is a template argument, so each row holds a function that runs its
        // own. The lambdas name their return type because without it they would return a copy and
        // not the running command.
        std::function<CModelCommand&(WireEditTest&)> make;
        std::vector<CCoord> points;
        // The segment has 0 here: its second distinct point completes it with no further input.
        int end;   // 1 Enter, 2 Close
        const char* tail;
        double length;
    } cases[] = {
        {"an open polyline", [](WireEditTest& t) -> CModelCommand& { return t.Run<CPolyline2Command>(32201); },
         {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 5, 0}}, 1, " #m{0} $polyln", 15},
        {"a closed polyline", [](WireEditTest& t) -> CModelCommand& { return t.Run<CPolyline2Command>(32201); },
         {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, 2, " #m{1} $polyln", 15 + std::hypot(10, 5)},
        {"an open curve", [](WireEditTest& t) -> CModelCommand& { return t.Run<CCurve1Command>(32202); },
         {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 1, "#m{0} $curve1 $pop;", 20},
        {"a segment", [](WireEditTest& t) -> CModelCommand& { return t.Run<CPolylinePointsCommand>(32200); },
         {{0, 0, 0}, {0, 0, 0}, {3, 4, 0}}, 0, " ] #m{0} $polyln $pop;", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CModelCommand& command = c.make(*this);
        const int before = rbBEdgeNumber(m_body);
        for (const CCoord& p : c.points) Click(command, p.x, p.y);
        if (c.end == 1) Enter(command);
        if (c.end == 2) Close(command);
        // Two rows click a point twice. If the repeated (0,0) counted for the segment, it would be
        // complete at the second click with no length.
        ASSERT_EQ(Record(command).sent.size(), 1u) << "the point clicked again adds nothing";
        const std::string text = Sent(command);
        EXPECT_TRUE(EndsWith(text, c.tail)) << text;
        EXPECT_EQ(command.HasFailed(), 0) << text << " " << KitErrorNumber(m_document->GetErrorCode());
        int count = 0;
        EXPECT_NEAR(EdgesAfter(before, count), c.length, 1e-6) << text;
        EXPECT_EQ(command.GetStep(), 0);
        CCommandManager::DeleteAll();
    }
}

TEST_F(WireEditTest, ModelPointsAreTypedOnTheCoordinatePageOnly)
{
    CModelCommand& command = Run<CPolyline2Command>(32201);
    CSheetParam* sheet = command.GetSheet();
    ASSERT_NE(sheet, nullptr);
    // A digit typed in the view: the value window refuses it, so it reaches the command's coordinate page
    // instead of an entry the command would drop.
    EXPECT_EQ(g_wndValueInput.OnKeyChar('1', 1, 0), 2) << "before the first point";
    Click(command, 0, 0);
    EXPECT_EQ(g_wndValueInput.OnKeyChar('1', 1, 0), 2) << "after a point";
    // Clears the point clicked above, so that a pick found later can only come from the coordinate
    // page.
    command.GetArgument(0)->Reset();
    // The values are put on the page once and offered under two codes. Code 5 must leave them
    // alone and 257 must take them, which shows that the event's code decides and not the page's
    // contents.
    sheet->SetCoordinate(257, 1, 2, 3);
    EXPECT_EQ(command.HandleEvent(m_view, kEventParamInput, 5, 0, 0), 0);
    EXPECT_FALSE(command.GetArgument(0)->HasPicks()) << "another page's code is ignored";
    command.HandleEvent(m_view, kEventParamInput, 257, 0, 0);
    // Checked by ASSERT because the next line reads the first pick.
    ASSERT_EQ(command.GetArgument(0)->GetPickCount(), 1);
    const CCoord p = command.GetArgument(0)->GetValue(0);
    EXPECT_NEAR(p.x, 1, 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-9);
    EXPECT_NEAR(p.z, 3, 1e-9);
}

TEST_F(WireEditTest, CurvesAreWeldedWithinAToleranceAboveZero)
{
    // The lines leave a gap of 0.004 between x = 10 and x = 10.004. The default of 0.01 and the
    // typed 0.5 both bridge it.
    const struct {
        const char* tolerance;   // typed on the value page; empty: the stored default
        bool sent;
    } cases[] = {{"", true}, {"0", false}, {"0.5", true}};
    g_cSystemSettings.SetUnit(2);   // centimetres: the tolerance is not scaled
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tolerance);
        m_messages.Clear();
        const int a = Line(0, 0, 10, 0), b = Line(10.004, 0, 20, 0);
        CModelCommand& command = Run<CWeldCurvesCommand>(33119);
        // The edge mode is set and announced, and the step is started, before the page is filled
        // in and the edges are picked.
        GetModelerApp()->SetPickMode(kEdgeMode, kEdgeMode);
        command.OnDocumentChanged(kEdgeMode);
        command.NextStep(0);
        // An empty tolerance leaves the page untouched, so that the command works with its stored
        // value.
        if (*c.tolerance) {
            command.GetSheet()->SetLength(6, std::atof(c.tolerance));
            command.HandleEvent(m_view, kEventParamInput, 6, 0, 0);
        }
        PickEdge(command, a, CCoord(5, 0, 0));
        PickEdge(command, b, CCoord(15, 0, 0));
        Enter(command);
        if (!c.sent) {
            EXPECT_TRUE(Record(command).sent.empty());
            // The expected text asks for a tolerance greater than 0. Unlike a refused corner
            // radius, which is asked again at its own step, this refusal takes the command back to
            // step 0.
            EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"許容誤差に 0 よりも大きい数値を指示してください"});
            EXPECT_EQ(command.GetStep(), 0);
            continue;
        }
        const double tolerance = *c.tolerance ? std::atof(c.tolerance) : 0.01;
        EXPECT_TRUE(EndsWith(Sent(command), FormatString("#l{%f} $wldcvX4", tolerance))) << Sent(command);
        EXPECT_EQ(command.HasFailed(), 0) << Sent(command) << " " << KitErrorNumber(m_document->GetErrorCode());
        CCommandManager::DeleteAll();
    }
}

TEST_F(WireEditTest, EdgeChainsAreMergedAndTheFaceModeHandsOverToTheFaceMerge)
{
    // Two edges in line: one chain that merges into one edge.
    ASSERT_TRUE(m_document->ExecuteCommand("[ #t{XY[[0,0]]} #t{XY[[10,0]]} #t{XY[[20,0]]} ] #m{0} $polylnX $pop;", 1, 0));
    const int second = rbBEdgeNumber(m_body), first = second - 1;
    // Both the face and the edge bit are allowed, with edges current. This comes before Run
    // because the kind of the command's first argument is checked right after it.
    GetModelerApp()->SetPickMode(4 | kEdgeMode, kEdgeMode);
    CModelCommand& command = Run<CMergeEdgesCommand>(31021);
    ASSERT_EQ(command.GetArgument(0)->GetKind(), kEdgeChainKind);
    // Both picks go into argument 0, which gathers the chain. Each names its edge's first vertex
    // directly, so no position is needed to find an end.
    for (const int edge : {first, second}) {
        int from = 0, to = 0;
        rbEVertex(m_body, edge, &from, &to);
        CElementRef pick(CId(4, rbMCurrent(), m_body, edge, from), m_document);
        pick.m_nPickType = command.GetArgument(0)->GetPickType();
        Record(command).QueueElement(pick);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
    EXPECT_TRUE(Record(command).sent.empty()) << "a chain completes by Enter";
    Enter(command);
    EXPECT_TRUE(EndsWith(Sent(command), " ] #m{2} $J2es#m{0} #m{1} $mrged2")) << Sent(command);
    EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode());
    int count = 0;
    // The body holds nothing but these two edges, so counting from 0 covers the merged result: 10
    // + 10 in a single edge.
    EXPECT_NEAR(EdgesAfter(0, count), 20, 1e-6);
    EXPECT_EQ(count, 1) << "one edge left";
    // This comes last, since the command gives way to another here and is not used afterwards.
    EXPECT_EQ(command.OnDocumentChanged(4), 0) << "the face mode restarts the merge for faces";
}

TEST_F(WireEditTest, ATangentCircleTouchesItsCurvesOrIsRefused)
{
    const int across = Line(-20, 0, 20, 0), up = Line(0, -20, 0, 20);
    // Works like PickEdge but marks the pick with the tangent snap flag, so that the curve is
    // given as one to touch.
    const auto touch = [this](CModelCommand& command, int edge, const CCoord& at) {
        CElementRef pick(CId(4, rbMCurrent(), m_body, edge, 0), m_document);
        pick.m_position = at;
        pick.m_nSnapFlags = kSnapLetterT;
        pick.m_nPickType = command.GetArgument(command.GetStep())->GetPickType();
        Record(command).QueueElement(pick);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    };
    const struct {
        const char* what;
        // Edge numbers start at 1, which leaves 0 free to mean a click away from any curve.
        int second;          // the second curve's edge; 0 a free point
        const char* radius;
        // The steps are the first curve, the second curve, the radius and the click that chooses
        // the circle. A wrong second pick therefore waits at 1 and a wrong radius at 2.
        int step;            // where the command waits; 0 when sent
        UINT message;
    } cases[] = {
        {"two crossing lines", up, "5", 0, 0},
        {"the same edge twice", across, "", 1, 22328},
        {"a free point as the second curve", 0, "", 1, 22327},
        {"a radius of 0", up, "0", 2, 22182},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.Clear();
        CModelCommand& command = Run<CTangentCircleCommand>(32128);
        command.SetPickMode(0, 0, 0, 0, 0);
        touch(command, across, CCoord(8, 0, 0));
        ASSERT_EQ(command.GetStep(), 1);
        if (c.second) touch(command, c.second, CCoord(c.second == up ? 0 : 3, c.second == up ? 8 : 0, 0));
        else Click(command, 4, 4);
        if (*c.radius) Type(command, c.radius);
        const int before = rbBEdgeNumber(m_body);
        // With radius 5 four circles touch both lines, centred at (±5,±5), and the click at (6,6)
        // chooses the one at (5,5). A refused case has not reached step 3 and gets no click.
        if (command.GetStep() == 3) Click(command, 6, 6);
        EXPECT_EQ(command.GetStep(), c.step);
        std::vector<CString> expected;
        // Without a message the expected list stays empty, so the accepted case also proves that
        // nothing was shown.
        if (c.message) {
            CString text;
            ASSERT_TRUE(AfxLoadString(c.message, text));
            expected.push_back(text);
        }
        EXPECT_EQ(m_messages.Texts(), expected);
        if (c.step) {
            EXPECT_TRUE(Record(command).sent.empty());
            EXPECT_EQ(Beeps(), 1u);
            CCommandManager::DeleteAll();
            continue;
        }
        EXPECT_TRUE(EndsWith(Sent(command), "#r{5.000000} #m{0} $circX3 $pop;")) << Sent(command);
        EXPECT_EQ(command.HasFailed(), 0) << Sent(command) << " " << KitErrorNumber(m_document->GetErrorCode());
        int count = 0;
        EXPECT_NEAR(EdgesAfter(before, count), 10 * std::numbers::pi, 1e-6);
        CCommandManager::DeleteAll();
    }
}

TEST_F(WireEditTest, ATangentCircleThroughAPointTouchesTheCurve)
{
    const int edge = Line(-20, 0, 20, 0);
    CModelCommand& command = Run<CTangentCircleCommand>(32129);
    command.SetPickMode(0, 0, 0, 0, 0);
    PickEdge(command, edge, CCoord(8, 0, 0));
    // A circle of radius 10 that touches the x axis and passes through (0,10) has its centre at
    // (10,10) or (-10,10). The later click at (12,12) chooses the first.
    Click(command, 0, 10);
    ASSERT_EQ(command.GetStep(), 2);
    Type(command, "10");
    ASSERT_EQ(command.GetStep(), 3);
    // Stepping back from the choice of circle must also undo the radius, so it has to be typed
    // again before the circle can be placed.
    EXPECT_EQ(command.OnStepBack(), 1);
    EXPECT_EQ(command.GetStep(), 2) << "back at the radius";
    EXPECT_FALSE(command.GetArgument(2)->IsDecided());
    Type(command, "10");
    const int before = rbBEdgeNumber(m_body);
    Click(command, 12, 12);
    EXPECT_TRUE(EndsWith(Sent(command), "#r{10.000000} #m{0} $circX3 $pop;")) << Sent(command);
    EXPECT_EQ(command.HasFailed(), 0) << Sent(command) << " " << KitErrorNumber(m_document->GetErrorCode());
    int count = 0;
    EXPECT_NEAR(EdgesAfter(before, count), 20 * std::numbers::pi, 1e-6);
}

TEST_F(WireEditTest, ATangentCircleTouchingAtItsPointIsSentByItsCentreAlone)
{
    const int edge = Line(-20, 0, 20, 0);
    CModelCommand& command = Run<CTangentCircleCommand>(32129);
    command.SetPickMode(0, 0, 0, 0, 0);
    // Built by hand because PickEdge sets no snap flag, and here the curve is to be touched
    // exactly at (5,0), the point that is clicked next.
    CElementRef pick(CId(4, rbMCurrent(), m_body, edge, 0), m_document);
    pick.m_position = CCoord(5, 0, 0);
    pick.m_nSnapFlags = kSnapLetterT;
    pick.m_nPickType = command.GetArgument(0)->GetPickType();
    Record(command).QueueElement(pick);
    command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    Click(command, 5, 0);
    Type(command, "3");
    ASSERT_EQ(command.GetStep(), 3);
    const int before = rbBEdgeNumber(m_body);
    // With the touching point fixed at (5,0) and radius 3 the centre is (5,3) or (5,-3). The click
    // at (5,4) takes the upper one, and the text begins with that centre.
    Click(command, 5, 4);
    const std::string text = Sent(command);
    EXPECT_EQ(text.substr(0, 30), "#t{XY[[5.000000,3.000000]]} #t") << text;
    EXPECT_TRUE(EndsWith(text, "#m{0} $circX2 $pop;")) << text;
    EXPECT_EQ(text.find("#r{"), std::string::npos) << "no radius: the centre and the touching point give it";
    EXPECT_EQ(command.HasFailed(), 0) << text << " " << KitErrorNumber(m_document->GetErrorCode());
    int count = 0;
    EXPECT_NEAR(EdgesAfter(before, count), 6 * std::numbers::pi, 1e-6);
}

// Needs no document, so it is a plain TEST. Several ids share a class, such as 32207 with 32208
// and 32128 with 32129, so such a class has to tell its variants apart by the id it is run with.
TEST(WireEditCommandClasses, AreTheFactorysClassesForTheirIds)
{
    EXPECT_EQ(FindCommandClass(32205), &CreateCommandOf<CBlendCurveCommand>);
    EXPECT_EQ(FindCommandClass(32206), &CreateCommandOf<CBlendCurveCommand>);
    EXPECT_EQ(FindCommandClass(32209), &CreateCommandOf<CExtendWire1Command>);
    EXPECT_EQ(FindCommandClass(32210), &CreateCommandOf<CExtendWire2Command>);
    EXPECT_EQ(FindCommandClass(32211), &CreateCommandOf<CExtendWireCommand>);
    EXPECT_EQ(FindCommandClass(32207), &CreateCommandOf<CRoundWireCommand>);
    EXPECT_EQ(FindCommandClass(32208), &CreateCommandOf<CRoundWireCommand>);
    EXPECT_EQ(FindCommandClass(32127), &CreateCommandOf<CProjectWireCommand>);
    EXPECT_EQ(FindCommandClass(32200), &CreateCommandOf<CPolylinePointsCommand>);
    EXPECT_EQ(FindCommandClass(32201), &CreateCommandOf<CPolyline2Command>);
    EXPECT_EQ(FindCommandClass(32202), &CreateCommandOf<CCurve1Command>);
    EXPECT_EQ(FindCommandClass(33221), &CreateCommandOf<CTrimEdgeCommand>);
    EXPECT_EQ(FindCommandClass(33222), &CreateCommandOf<CDivEdgeCommand>);
    EXPECT_EQ(FindCommandClass(33223), &CreateCommandOf<CJointEdgeCommand>);
    EXPECT_EQ(FindCommandClass(33119), &CreateCommandOf<CWeldCurvesCommand>);
    EXPECT_EQ(FindCommandClass(32128), &CreateCommandOf<CTangentCircleCommand>);
    EXPECT_EQ(FindCommandClass(32129), &CreateCommandOf<CTangentCircleCommand>);
}

}  // namespace
