// Element conversions and geometry value words, on a block with guide seams and a guide point.
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>

#include "KitError.h"
#include "Model.h"
#include "ModelWordFixture.h"

namespace kit::lang {
namespace {

// Body 1 is a box with x and y in [-5, 5] and z in [0, 10]. Tests hand a text to valueOf() and
// compare the one string it returns, either the described result or the failure.
class ConversionWordTest : public ModelWordTest {
protected:
    void SetUp() override
    {
        ModelWordTest::SetUp();
        makeBox();  // body 1, frame 2 at the origin, current
        Body& b = editBody(*currentModel(), 1);
        // A line cut to parameters 0 to 4, so it runs from (0,0,20) to (4,0,20). Appended first,
        // it is seam 1.
        SeamEntry line;
        line.curve = new Geom_Line(gp_Lin(gp_Pnt(0, 0, 20), gp_Dir(1, 0, 0)));
        line.first = 0.0;
        line.last = 4.0;
        b.seams.append(line);
        // Seam 2 is an arc about (1,2,3) with radius 2 that covers one radian.
        SeamEntry arc;
        arc.curve = new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
        arc.first = 0.0;
        arc.last = 1.0;
        b.seams.append(arc);
        PointEntry point;
        point.position = gp_Pnt(1, 2, 0);
        b.points.append(point);
    }

    // The face of body 1 whose normal is n.
    static int faceWithNormal(double x, double y, double z)
    {
        // Loops are not filtered by type here, as a plain box has just its six faces. The result
        // is 0 when no normal matches.
        for (int loop = 1; loop <= rbBLoopNumber(1); ++loop) {
            double n[3] = {};
            rbLNormal(1, loop, n);
            if (std::abs(n[0] - x) + std::abs(n[1] - y) + std::abs(n[2] - z) < 1e-9)
                return loop;
        }
        return 0;
    }

    static gp_Pnt vertex(int body, int v)
    {
        double p[3] = {};
        rbVPosition(body, v, p);
        return gp_Pnt(p[0], p[1], p[2]);
    }

    // The edge of the body from p to q (either way round).
    static int edgeBetween(int body, const gp_Pnt& p, const gp_Pnt& q)
    {
        // Which end an edge starts at is not known beforehand, so both orders are tried. The
        // result is 0 if no edge joins the points.
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            int v1 = 0, v2 = 0;
            rbEVertex(body, e, &v1, &v2);
            const gp_Pnt a = vertex(body, v1), b = vertex(body, v2);
            if ((a.Distance(p) < 1e-9 && b.Distance(q) < 1e-9) || (a.Distance(q) < 1e-9 && b.Distance(p) < 1e-9))
                return e;
        }
        return 0;
    }

    // startOf and endOf look in body 1 only; edges of other bodies need rbEVertex directly.
    static int startOf(int edge)
    {
        int v1 = 0, v2 = 0;
        rbEVertex(1, edge, &v1, &v2);
        return v1;
    }

    static int endOf(int edge)
    {
        int v1 = 0, v2 = 0;
        rbEVertex(1, edge, &v1, &v2);
        return v2;
    }

    // The top value, described with a line's second point or a plane's normal and x axis.
    std::string value()
    {
        // describe() gives the kind's letter and a bracketed part. The further triples are added
        // behind it, so a plane ends up as "h(1,0,0) 0,0,1 1,0,0".
        std::string text = describe(top());
        if (top().kind == Kind::Plane)
            text += " " + numbers(1) + " " + numbers(2);
        if (top().kind == Kind::Line)
            text += " " + numbers(1);
        // For these five kinds the first bracket is written anew from numbers(), keeping the
        // letter before it and the triples after it. Other kinds keep the text of describe().
        const Kind kind = top().kind;
        if (kind != Kind::Coord && kind != Kind::Vector && kind != Kind::UnitVector && kind != Kind::Plane &&
            kind != Kind::Line)
            return text;
        return text.substr(0, 1) + "(" + numbers() + ")" + text.substr(text.find(')') + 1);
    }

    // What valueOf gives for a kit error with that number.
    static std::string kitError(int number)
    {
        // The code packs status 2 into the low two bits, the module above them and the error
        // number from bit 10 up.
        return "failed 2 " + std::to_string(2 | kKitModule << 2 | number << 10);
    }

    std::string valueOf(const std::string& text)
    {
        if (!run(text))
            return "failed " + std::to_string(status.status) + " " + std::to_string(status.code);
        // The string is made before the stack is cleared, because value() reads the top of the
        // stack.
        const std::string out = value();
        in.clear();
        return out;
    }
};

// Lists of a body's, shell's and face set's elements: their kinds, counts and first items.
TEST_F(ConversionWordTest, ElementLists)
{
    // A box has one shell, six faces and twelve edges; the two seams and the point come from
    // SetUp. In the last two rows modes 1,0,0,0 keep the six faces and 0,1,1,1 keep none, which
    // must still give a list.
    const struct {
        const char* text;
        Kind kind;
        Kind itemKind;
        size_t count;
    } cases[] = {
        {"#B{BID[1]} $B2S", Kind::List, Kind::Shell, 1},
        {"#B{BID[1]} $B2L", Kind::List, Kind::Loop, 6},
        {"#B{BID[1]} $B2E", Kind::List, Kind::Edge, 12},
        {"#B{BID[1]} $B2G", Kind::List, Kind::Seam, 2},
        {"#B{BID[1]} $B2P", Kind::List, Kind::Point, 1},
        {"#L{LID[1,1]} $L2S1 $S2E", Kind::List, Kind::Edge, 12},
        {"#L{LID[1,1]} $L2S1 $S2L", Kind::List, Kind::Loop, 6},
        {"#L{LID[1,1]} $L2S1 $S2fs", Kind::FaceSet, Kind::Loop, 6},
        {"#L{LID[1,1]} $L2S1 $S2fs $fs2L", Kind::List, Kind::Loop, 6},
        {"[ #L{LID[1,2]} #L{LID[1,3]} ] $L2fs", Kind::FaceSet, Kind::Loop, 2},
        {"#B{BID[1]} $B2L #m{1} #m{0} #m{0} #m{0} $Lx2L", Kind::List, Kind::Loop, 6},
        {"#B{BID[1]} $B2L #m{0} #m{1} #m{1} #m{1} $Lx2L", Kind::List, Kind::Loop, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(run(c.text)) << c.text << " " << status.code;
        // The word has to use up its operands: a single value may remain.
        ASSERT_EQ(in.stack().size(), 1u) << c.text;
        EXPECT_EQ(top().kind, c.kind) << c.text;
        ASSERT_EQ(top().items.size(), c.count) << c.text;
        for (const Value& item : top().items) {
            EXPECT_EQ(item.kind, c.itemKind) << c.text;
            EXPECT_EQ(item.element.body, 1) << c.text;
        }
        in.clear();
    }
    // $unlist leaves the items with their count on top, so $pop drops the count and $S2B gets the
    // shell.
    EXPECT_EQ(valueOf("#B{BID[1]} $B2S $unlist $pop $S2B"), "B1");
}

TEST_F(ConversionWordTest, B2FGivesTheFirstFrameFirst)
{
    // Frame 3 is bound to body 1 here and to body 2 in the next text. Body 1 must then be back to
    // its own frame alone, which the last check shows.
    ASSERT_TRUE(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 #B{BID[1]} $bndfrm2;"));  // frame 3
    ASSERT_TRUE(run("#F{FID[3]} $selfrm $pop #F{FID[1]} $selfrm $pop $defbd #F{FID[3]} #B{BID[2]} $bndfrm2;"));
    // Body 2's first frame is its own (4); frame 3 came later.
    EXPECT_EQ(valueOf("#B{BID[2]} $B2F"), "[F4 F3]");
    EXPECT_EQ(valueOf("#B{BID[1]} $B2F"), "[F2]");
}

TEST_F(ConversionWordTest, ShellsOfLoopsAndEdges)
{
    const int top = faceWithNormal(0, 0, 1);
    // The shell reached from the body is the yardstick; the routes from a face, a list, a face set
    // and an edge must end at the same one.
    const std::string shell = valueOf("#B{BID[1]} $B2S $unlist $pop");
    const std::string l = "#L{LID[1," + std::to_string(top) + "]}";
    const struct {
        std::string text;
    } cases[] = {
        {l + " $L2S1"},
        {l + " $L2S2"},
        {"[ " + l + " ] $L2S2"},
        {"[ " + l + " ] $L2fs $L2S2"},
        {"#E{EID[1,3]} $E2S1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueOf(c.text), shell) << c.text;
    // A mode is no face, list or face set, so the word refuses it.
    EXPECT_EQ(valueOf("#m{0} $L2S2"), "failed 3 -4");
}

TEST_F(ConversionWordTest, FacesGiveCentresAndNormals)
{
    const std::string top = "#L{LID[1," + std::to_string(faceWithNormal(0, 0, 1)) + "]}";
    const std::string side = "#L{LID[1," + std::to_string(faceWithNormal(1, 0, 0)) + "]}";
    EXPECT_EQ(valueOf(top + " $L2c1"), "c(0,0,10)");
    EXPECT_EQ(valueOf(top + " $L2u"), "u(0,0,1)");
    // The +x face has normal (1,0,0), and $u2u turns it round.
    EXPECT_EQ(valueOf(side + " $L2u $u2u"), "u(-1,0,0)");
}

TEST_F(ConversionWordTest, FaceSetsHoldFacesOfOneBody)
{
    // Both boxes have a loop 1, so the two faces differ in their body alone.
    makeBox();  // body 2
    EXPECT_EQ(valueOf("[ #L{LID[1,1]} #L{LID[2,1]} ] $L2fs"), "failed 3 -4");
}

TEST_F(ConversionWordTest, EdgesAndVertices)
{
    // The top face's corner (5, 5, 10) and its two edges there.
    const gp_Pnt corner(5, 5, 10);
    // alongY lies on x = 5 and alongX on y = 5; they meet at the corner.
    const int alongY = edgeBetween(1, gp_Pnt(5, -5, 10), corner);
    const int alongX = edgeBetween(1, gp_Pnt(-5, 5, 10), corner);
    // edgeBetween gives 0 for no match, and 0 must not go into the texts below.
    ASSERT_TRUE(alongX && alongY);
    const std::string ex = "#E{EID[1," + std::to_string(alongX) + "]}";
    const std::string ey = "#E{EID[1," + std::to_string(alongY) + "]}";
    EXPECT_EQ(valueOf(ex + " $E2c1"), "c(0,5,10)");
    // Mode 0 picks the edge's start vertex.
    EXPECT_EQ(valueOf(ex + " #m{0} $E2J"), "J1." + std::to_string(alongX) + "." + std::to_string(startOf(alongX)));
    EXPECT_EQ(valueOf(ex + " #m{1} $E2J $J2E"), "E1." + std::to_string(alongX));
    // $E2c2 wants the centre of an arc, which a straight edge does not have.
    EXPECT_EQ(valueOf(ex + " $E2c2"), kitError(2013));

    // From its end at the corner an edge's tangent runs along the edge's parameter.
    const int v = endOf(alongX);
    const gp_Pnt at = vertex(1, v);
    const std::string j = "#J{JID[1," + std::to_string(alongX) + "," + std::to_string(v) + "]}";
    // The edge may run either way along x. If it ends at x = 5 the tangent line is "d(5,5,10)
    // 6,5,10", if at -5 it is "d(-5,5,10) -6,5,10".
    const double sign = at.X() > 0 ? 1 : -1;
    char line[96];
    std::snprintf(line, sizeof line, "d(%g,5,10) %g,5,10", at.X(), at.X() + sign);
    EXPECT_EQ(valueOf(j + " $J2d1"), line);
    const std::string plane = valueOf(j + " $J2h1");
    // The normal follows the first space. Six characters hold "-1,0,0" in full, while "1,0,0" is
    // one shorter and takes the next space with it.
    EXPECT_EQ(plane.substr(plane.find(' ') + 1, 6), sign > 0 ? "1,0,0 " : "-1,0,0");
    EXPECT_EQ(valueOf("#V{VID[1," + std::to_string(v) + "]} $V2c"),
              "c(" + lang::number(at.X()) + ",5,10)");
}

// Picked (edge, vertex) items name where each edge meets the next; the sequence records where the chain enters.
TEST_F(ConversionWordTest, EdgeChains)
{
    const gp_Pnt a(-5, 5, 10), corner(5, 5, 10), b(5, -5, 10);
    const int first = edgeBetween(1, a, corner), second = edgeBetween(1, corner, b);
    // An edge of the bottom face that shares no vertex with first.
    const int far = edgeBetween(1, gp_Pnt(-5, -5, 0), gp_Pnt(5, -5, 0));
    // Gives the edge's vertex at p. If the start is elsewhere the end is returned unchecked, so p
    // must be one of the two ends.
    auto vertexAt = [&](int edge, const gp_Pnt& p) {
        return vertex(1, startOf(edge)).Distance(p) < 1e-9 ? startOf(edge) : endOf(edge);
    };
    // The trailing space lets items be joined into one bracketed text.
    auto pair = [](int e, int v) { return "#J{JID[1," + std::to_string(e) + "," + std::to_string(v) + "]} "; };
    // The chain enters first at a and second at the corner, although the picks below name the
    // vertices where edges are left.
    const std::string chain = "es[J1." + std::to_string(first) + "." + std::to_string(vertexAt(first, a)) + " J1." +
                              std::to_string(second) + "." + std::to_string(vertexAt(second, corner)) + "]";
    const int meet = vertexAt(first, corner);
    EXPECT_EQ(valueOf("[ " + pair(first, meet) + pair(second, vertexAt(second, b)) + "] #m{2} $J2es"), chain);
    // The first item's picked vertex does not matter where the second edge decides.
    EXPECT_EQ(valueOf("[ " + pair(first, vertexAt(first, a)) + pair(second, meet) + "] #m{2} $J2es"), chain);
    // The count that $unlist leaves on top shows that the chain became a list of two items.
    EXPECT_EQ(valueOf("[ " + pair(first, meet) + pair(second, meet) + "] #m{2} $J2es $es2J $unlist"), "K2");
    // The two edges have no vertex in common, so they form no chain.
    EXPECT_EQ(valueOf("[ " + pair(first, meet) + pair(far, startOf(far)) + "] #m{2} $J2es"), "failed 3 -4");
}

TEST_F(ConversionWordTest, ArcEdges)
{
    makeBody();  // body 2
    double origin[3] = {0, 0, 0};
    gmGenCyli(origin, 3, 7, 1);
    int arc = 0;
    for (int e = 1; e <= rbBEdgeNumber(2) && !arc; ++e) {
        int v1 = 0, v2 = 0;
        rbEVertex(2, e, &v1, &v2);
        // The cylinder has circles at z = 0 and z = 7; asking for z above 1 picks the upper one,
        // whose centre is (0,0,7).
        if (rbEType(2, e) == dbCurveArc && vertex(2, v1).Z() > 1)
            arc = e;
    }
    ASSERT_NE(arc, 0);
    EXPECT_EQ(valueOf("#E{EID[2," + std::to_string(arc) + "]} $E2c2"), "c(0,0,7)");
}

TEST_F(ConversionWordTest, GuidesGivePointsAndLines)
{
    EXPECT_EQ(valueOf("#P{PID[1,1]} $P2c"), "c(1,2,0)");
    EXPECT_EQ(valueOf("#G{SID[1,1]} $G2d"), "d(0,0,20) 4,0,20");
    EXPECT_EQ(valueOf("#G{SID[1,2]} $G2c"), "c(1,2,3)");
    // Seam 2 is an arc and gives no line, so this fails with the same number as asking a straight
    // edge for a centre.
    EXPECT_EQ(valueOf("#G{SID[1,2]} $G2d"), kitError(2013));
    // The guides do not count: the line at z = 20 lies above the box, yet the centre stays at z =
    // 5.
    EXPECT_EQ(valueOf("#B{BID[1]} $B2c"), "c(0,0,5)");
    EXPECT_EQ(valueOf("#L{LID[1,1]} $L2S1 $S2c"), "c(0,0,5)");
}

// Results are in the current frame's coordinates in mode 0 and in model coordinates in mode 1.
TEST_F(ConversionWordTest, ResultsFollowTheCoordinateMode)
{
    // The new frame sits at (0,0,5) with x along model y and y along model -x. The guide point
    // (1,2,0) is (1,2,-5) from its origin, so its frame coordinates are (2,-1,-5).
    const double origin[3] = {0, 0, 5}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0};
    makeBody(origin, x, y);
    EXPECT_EQ(valueOf("#P{PID[1,1]} $P2c"), "c(2,-1,-5)");
    EXPECT_EQ(valueOf("#c{Coord[2,-1,-5]} $c2t"), "t(2,-1)");
    // From here coordinates are read and written in the model's system, so the same point is given
    // as (1,2,0).
    rbSetMcMode(1);
    EXPECT_EQ(valueOf("#P{PID[1,1]} $P2c"), "c(1,2,0)");
    EXPECT_EQ(valueOf("#c{Coord[1,2,0]} $c2t"), "t(2,-1)");  // still the work plane's own coordinates
    // The mode is put back so that it does not outlast this test.
    rbSetMcMode(0);
}

TEST_F(ConversionWordTest, GeometryValues)
{
    const std::string degenerate = kitError(2009);
    // Some rows traced: (4,6,3) - (1,2,3) = (3,4,0), whose length is 5. The line direction (0,0,2)
    // moved to (1,1,1) ends at (1,1,3). The unit vector given as (0,0,2) is scaled to length 1, so
    // its line ends at (1,0,1). The first mode of $h2h can turn the normal and the second the x
    // axis. $cxn2c averages its points, whether they come as a list or as a single one.
    const struct {
        const char* text;
        std::string value;
    } cases[] = {
        {"#c{Coord[1,2,3]} #c{Coord[4,6,3]} $cc2v", "v(3,4,0)"},
        {"#c{Coord[1,2,3]} #c{Coord[4,6,3]} $cc2l", "l5"},
        {"#c{Coord[1,2,3]} #c{Coord[4,6,3]} $cc2d", "d(1,2,3) 4,6,3"},
        {"#c{Coord[1,1,0]} #c{Coord[3,1,0]} #c{Coord[1,5,0]} $ccc2h", "h(1,1,0) 0,0,1 1,0,0"},
        {"#c{Coord[1,1,1]} #d{Line[[0,0,0],[0,0,2]]} $cd2d", "d(1,1,1) 1,1,3"},
        {"#c{Coord[1,1,1]} #h{Plane[[0,0,0],[0,1,0],[1,0,0]]} $ch2h", "h(1,1,1) 0,1,0 1,0,0"},
        {"#c{Coord[1,0,0]} #u{Coord[0,0,2]} $cu2d", "d(1,0,0) 1,0,1"},
        {"#c{Coord[1,2,3]} #v{Coord[1,1,1]} $cv2c", "c(2,3,4)"},
        {"[ #c{Coord[0,0,0]} #c{Coord[2,4,6]} ] $cxn2c", "c(1,2,3)"},
        {"#c{Coord[0,0,0]} #c{Coord[2,4,6]} #K{2} $list $cxn2c", "c(1,2,3)"},
        {"#c{Coord[2,4,6]} $cxn2c", "c(2,4,6)"},
        {"#c{Coord[3,4,5]} $c2t", "t(3,4)"},
        {"#d{Line[[0,0,0],[1,2,3]]} $d2d", "d(1,2,3) 0,0,0"},
        {"#h{Plane[[1,0,0],[0,0,1],[1,0,0]]} #m{1} #m{0} $h2h", "h(1,0,0) 0,0,-1 1,0,0"},
        {"#h{Plane[[1,0,0],[1,0,0],[0,1,0]]} #m{3} #m{1} $h2h", "h(1,0,0) -1,0,0 0,-1,0"},
        {"#u{Coord[0,0,1]} $u2u", "u(0,0,-1)"},
        {"#u{Coord[0,0,1]} $u2v", "v(0,0,1)"},
        {"#v{Coord[0,3,4]} $v2u", "u(0,0.6,0.8)"},
        {"#v{Coord[0,3,4]} $v2l", "l5"},
        {"#v{Coord[0,3,4]} $v2v", "v(0,-3,-4)"},
        {"#v{Coord[0,3,4]} #k{0.5} $vk2v", "v(0,1.5,2)"},
        // Failures: a zero vector, three points on a line, an unknown plane turn, no points.
        {"#v{Coord[0,0,0]} $v2u", degenerate},
        {"#c{Coord[0,0,0]} #c{Coord[1,0,0]} #c{Coord[2,0,0]} $ccc2h", degenerate},
        {"#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} #m{2} #m{0} $h2h", "failed 3 -4"},
        {"[ ] $cxn2c", "failed 3 -4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueOf(c.text), c.value) << c.text;

    const std::string normal = valueOf("#c{Coord[1,0,0]} #u{Coord[0,0,1]} $cu2h");
    // A point and a normal leave the x axis free, so the comparison covers just the 15 characters
    // up to the end of the normal.
    EXPECT_EQ(normal.substr(0, 15), "h(1,0,0) 0,0,1 ") << normal;
}

// The crossing of two picked edges in the work plane, nearest the first pick.
TEST_F(ConversionWordTest, CrossingOfTwoPickedCurves)
{
    const int alongX = edgeBetween(1, gp_Pnt(-5, 5, 10), gp_Pnt(5, 5, 10));
    const int alongY = edgeBetween(1, gp_Pnt(5, -5, 10), gp_Pnt(5, 5, 10));
    // Parallel to alongX, so the two never cross and the word fails with 2015.
    const int parallel = edgeBetween(1, gp_Pnt(-5, -5, 10), gp_Pnt(5, -5, 10));
    // Picks lie at (4,4) in the work plane and name the edge that was hit; the crossing (5,5)
    // follows from the edges, not from the pick position.
    auto pick = [](int edge) { return "#t{XY[[4,4],A,EID[1," + std::to_string(edge) + "]]} "; };
    EXPECT_EQ(valueOf(pick(alongX) + pick(alongY) + "#m{0} $tt2t"), "t(5,5)");
    EXPECT_EQ(valueOf(pick(alongX) + pick(parallel) + "#m{0} $tt2t"), kitError(2015));
    // The first pick names no edge, so there is no curve to cross.
    EXPECT_EQ(valueOf("#t{XY[[4,4]]} " + pick(alongY) + "#m{0} $tt2t"), "failed 3 -4");
}

}  // namespace
}  // namespace kit::lang
