// The extension of a 3D curve: the free end found from the click, the texts of the straight, plane and arc modes
// and what the kernel makes of them, the refused ends, and the panel's Cancel.
#include "framework/ElementRef.h"
#include "ExtendCurve3DCommand.h"
#include "KitGeometry.h"
#include "SolidFixture.h"

#include <cmath>
#include <deque>

namespace {

// Takes its clicks from a queue of edge picks.
class ExtendUnderTest : public Recording<CExtendCurve3DCommand> {
public:
    ExtendUnderTest() : Recording<CExtendCurve3DCommand>(32441) {}
    // Stands in for the pick on the screen: the coordinates are ignored and the front of the queue
    // goes to the current argument. It returns 1 for a pick taken, and 0 with the queue untouched
    // when there is no pick or no argument.
    int AcceptPick(int, int, int) override
    {
        if (picks.empty() || !m_pArg) return 0;
        m_pArg->AddPick(picks.front());
        picks.pop_front();
        return 1;
    }
    std::deque<CElementRef> picks;
};

// The tests build a wire or an arc through command texts, extend one end of it through the panel,
// and then measure the edges that were added to the current body.
class ExtendCurve3DTest : public SolidFixture {
protected:
    ExtendCurve3DTest() : SolidFixture(2) {}
    void TearDown() override
    {
        // A separate command object serves only to write the settings: its fields are set to the
        // defaults and saved, replacing whatever mode, length or angle a test's panel left behind.
        CExtendCurve3DCommand defaults(32441);
        defaults.m_nMode = 0;
        defaults.m_dLineLength = defaults.m_dArcLength = defaults.m_dArcAngle = 0;
        defaults.m_nAxisPosition = 3;
        defaults.m_bSelectFrame = 0;
        defaults.SaveSettings();
        SolidFixture::TearDown();
    }

    static std::vector<int> EdgesOf(int shell)
    {
        int count = 0;
        int* listed = rbShEdge(rbBCurrent(), shell, &count);
        std::vector<int> edges(listed, listed + count);
        // The kernel allocates the list and the caller must free it, so the numbers are copied
        // into the vector first.
        db_Free(listed);
        return edges;
    }
    // Looks only at the two end vertices of the edge. A result of 0 means that neither lies at the
    // point, and the tests use that as a check of where an edge ends.
    static int VertexAt(int edge, double x, double y, double z)
    {
        int v[2] = {};
        rbEVertex(rbBCurrent(), edge, &v[0], &v[1]);
        for (int vertex : v) {
            double p[3];
            rbVPosition(rbBCurrent(), vertex, p);
            if (std::hypot(p[0] - x, p[1] - y, p[2] - z) < 1e-9) return vertex;
        }
        return 0;
    }
    // Edges of the body beyond the count there were.
    static std::vector<int> NewEdges(int before)
    {
        std::vector<int> made;
        // New edges are numbered after the existing ones, so the walk starts just past the old
        // count. The caller must take that count before the extension is sent.
        for (int edge = before + 1; edge <= rbBEdgeNumber(rbBCurrent()); ++edge)
            if (rbEStatus(rbBCurrent(), edge) == 1) made.push_back(edge);
        return made;
    }
    // The vertex in the id tells the command which end of the edge was clicked.
    CElementRef EdgePick(int edge, int vertex)
    {
        return CElementRef(CId(0x10000009, rbMCurrent(), rbBCurrent(), edge, vertex), m_document);
    }
    // The command started, the edge end clicked and the panel answered.
    void Extend(ExtendUnderTest& command, int edge, int vertex, const std::function<void(CDialogDriver&)>& panel)
    {
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        // The pick and the panel's answer must both be waiting before the button event, since that
        // one event takes the pick, opens the panel and can send the text.
        command.picks.push_back(EdgePick(edge, vertex));
        responder.Then(1150, panel);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
};

TEST_F(ExtendCurve3DTest, AStraightEdgeGrowsAtItsFreeEndByTheLength)
{
    // One line, and a wire of two lines picked at its inner vertex: both grow where the wire ends.
    struct Case {
        const char* what;
        const char* wire;
        // The vertex clicked, the vertex the text must name, and the far end of the new edge. The
        // first two differ when the click falls on an inner vertex.
        double pick[3];
        double end[3];
        double grown[3];
    };
    const Case cases[] = {
        {"one line picked at its end", "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} ] #m{0} $polyln $pop;", {100, 0, 0},
         {100, 0, 0}, {150, 0, 0}},
        {"the inner vertex of a wire", "[ #c{Coord[0,0,0]} #c{Coord[50,0,0]} #c{Coord[50,80,0]} ] #m{0} $polyln $pop;",
         {50, 0, 0}, {50, 80, 0}, {50, 130, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBody();
        const int shell = MakeShell(c.wire);
        // The last edge of the wire. In the second case it runs from (50,0,0) to (50,80,0), so its
        // start is the inner vertex to click.
        const int edge = EdgesOf(shell).back();
        const int before = rbBEdgeNumber(rbBCurrent());
        ExtendUnderTest command;
        // Starts as true so that the check below also fails if the panel never opens.
        bool arcsOffered = true;
        Extend(command, edge, VertexAt(edge, c.pick[0], c.pick[1], c.pick[2]), [&](CDialogDriver& d) {
            arcsOffered = d.IsEnabled(4404);
            d.Click(4402);
            d.Type(4101, "50");
            d.Click(IDOK);
        });
        EXPECT_FALSE(arcsOffered) << "a line has no curvature";
        ASSERT_EQ(command.sent.size(), 1u);
        // The text names the free end, not the clicked vertex: for the wire picked at (50,0,0) it
        // must carry the vertex at (50,80,0).
        EXPECT_EQ(command.sent[0], FormatString("#J{JID[%d,%d,%d]} #K{0} #l{50.000000} $ExtndX4", rbBCurrent(), edge,
                                                VertexAt(edge, c.end[0], c.end[1], c.end[2])));
        EXPECT_EQ(command.HasFailed(), 0);
        const auto made = NewEdges(before);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_NEAR(raELength(rbBCurrent(), made[0]), 50, 1e-9);
        // The 50 typed is added in the direction of the edge, so the wire ending at y 80 reaches y
        // 130.
        EXPECT_NE(VertexAt(made[0], c.grown[0], c.grown[1], c.grown[2]), 0);
        EXPECT_EQ(command.GetStep(), 0) << "the next end is asked";
    }
}

TEST_F(ExtendCurve3DTest, UpToTheWorkFramesPlaneTheEdgeEndsAtThePlane)
{
    // The line runs down from z 100 to z 40 and is picked at its lower end. Extended to the plane
    // z = 0, it must gain an edge ending at (10,0,0).
    const int shell = MakeShell("[ #c{Coord[10,0,100]} #c{Coord[10,0,40]} ] #m{0} $polyln $pop;");
    const int edge = EdgesOf(shell).back();
    const int before = rbBEdgeNumber(rbBCurrent());
    ExtendUnderTest command;
    Extend(command, edge, VertexAt(edge, 10, 0, 40), [](CDialogDriver& d) {
        d.Click(4403);
        d.Click(5207);
        d.Click(IDOK);
    });
    // With this mode the panel's OK sends nothing yet: the command moves on to ask for the plane,
    // and the finish-list event completes it.
    EXPECT_EQ(command.GetStep(), 1);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    EXPECT_NE(text.find("#m{2} $F2h $ExtndX5"), std::string::npos) << text;
    const auto made = NewEdges(before);
    ASSERT_EQ(made.size(), 1u) << text;
    EXPECT_NE(VertexAt(made[0], 10, 0, 0), 0) << text;
}

TEST_F(ExtendCurve3DTest, AnArcEndOffersTheArcModesAndGrowsAlongItsCircle)
{
    // A quarter circle about (0,100) starting at (20,100), so its radius is 20.
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[0,100]]} #t{XY[[20,100]]} #a{90} #m{0} #m{0} $arcX1 $pop;", 1, 0));
    const int arc = rbBEdgeNumber(rbBCurrent());
    int v1 = 0, v2 = 0;
    rbEVertex(rbBCurrent(), arc, &v1, &v2);
    struct Case {
        const char* radio;
        int click;
        int edit;
        const char* typed;
        double length;
    };
    // Expected lengths on the radius of 20: the typed 31.415927 is 10π itself, and 45 degrees is
    // π/4 × 20 = 5π.
    const Case cases[] = {
        {"by an arc length", 4405, 4102, "31.415927", 10 * std::numbers::pi},
        {"by an angle", 4406, 4103, "45", 5 * std::numbers::pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        // Counted anew in each pass, because the first case has already added edges to the same
        // body.
        const int before = rbBEdgeNumber(rbBCurrent());
        ExtendUnderTest command;
        double radius = 0;
        Extend(command, arc, v2, [&](CDialogDriver& d) {
            EXPECT_TRUE(d.IsEnabled(4404));
            d.Click(c.click);
            d.Type(c.edit, c.typed);
            d.Click(IDOK);
        });
        radius = command.m_dRadius;
        EXPECT_EQ(command.m_bCurved, 1);
        EXPECT_NEAR(radius, 20, 1e-6);
        ASSERT_EQ(command.sent.size(), 1u);
        const auto made = NewEdges(before);
        double total = 0;
        // The extension may come as more than one edge, so the lengths are added up. The tolerance
        // of 1e-5 leaves room for the typed length, which is rounded to six decimals.
        for (int edge : made) total += raELength(rbBCurrent(), edge);
        EXPECT_NEAR(total, c.length, 1e-5) << command.sent[0].c_str();
    }
}

TEST_F(ExtendCurve3DTest, EndsThatCannotGrowAreRefusedAndACancelledPanelSendsNothing)
{
    // The closing #m{1} joins the last point to the first, so each vertex belongs to two edges and
    // there is no end to extend.
    const int closed = MakeShell(
        "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;");
    const int edge = EdgesOf(closed).front();
    int v1 = 0, v2 = 0;
    rbEVertex(rbBCurrent(), edge, &v1, &v2);
    ExtendUnderTest command;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    command.picks.push_back(EdgePick(edge, v1));
    // No panel answer is queued here, as the click must be refused before any panel opens. The
    // refusal shows as a return of 0 and an argument left without picks.
    EXPECT_EQ(command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10), 0);
    EXPECT_FALSE(command.GetArgument(0)->HasPicks()) << "a closed wire has no free end";
    EXPECT_EQ(responder.Pending(), 0);

    const int line = MakeShell("[ #c{Coord[0,0,200]} #c{Coord[100,0,200]} ] #m{0} $polyln $pop;");
    const int open = EdgesOf(line).front();
    // The same command goes on without a new start event, so this also checks that a refusal
    // leaves it ready for another end.
    command.picks.push_back(EdgePick(open, VertexAt(open, 100, 0, 200)));
    responder.Then(1150, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    EXPECT_TRUE(command.sent.empty());
    // Cancel drops the pick and returns to the first step, so the user can click another end.
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_FALSE(command.GetArgument(0)->HasPicks());
}

}  // namespace
