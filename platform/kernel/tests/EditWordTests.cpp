// Element deletion words as the document's delete texts compose them: $ng1, $ke, $deledX, $mrged1, $delax2,
// $delax3.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <BRepCheck_Analyzer.hxx>

#include "BodyMeasures.h"
#include "Model.h"
#include "WordTextFixture.h"

namespace {

using Point = std::array<double, 3>;

// Holds a kit line curve for one scope: the constructor allocates it, the destructor frees it. The
// allocation has to come before the two copies, which write through the data pointer. Pass it by
// address and do not copy it, because a copy would hold the same data pointer and free it a second
// time.
struct Line {
    dbCurve c{};
    Line(const Point& from, const Point& to)
    {
        cv_MallocCurve(&c, 16);
        auto* data = static_cast<dbCvLine*>(c.data);
        std::copy(from.begin(), from.end(), data->start);
        std::copy(to.begin(), to.end(), data->end);
    }
    ~Line() { cv_FreeCurve(&c); }
};

// What a failed edit must leave alone: every number's status and the shells.
struct Snapshot {
    // Index i holds the entry for number i + 1. Two snapshots differ when a status changes and
    // also when a new number appears, since the vectors then differ in length. Positions and
    // curves are not part of it, so a moved vertex would go unnoticed.
    std::vector<int> loops, edges, vertices, shells;
    bool operator==(const Snapshot&) const = default;
};

// Base of the tests below. Shapes are built with chain, block or twinBlock, their elements are
// mostly found by position rather than by a number written into the test, and a word text or a
// direct kit call then edits them. The lookups answer 0 when nothing matches, so a test should
// check a number before it relies on it.
class EditWordTest : public WordTextTest {
protected:
    // The kit's number in the last run's error word.
    int kitNumber() const { return (code >> 10) & 0xFFF; }

    // The counts run over dead numbers too: a deleted edge keeps its number and reads status 0,
    // which is why the status is recorded and not just the count. Loop status and type share one
    // integer, status times ten plus type, so a live loop of type 4 is stored as 14 and a change
    // in either one shows.
    static Snapshot snapshot(int body)
    {
        Snapshot s;
        for (int n = 1; n <= rbBLoopNumber(body); ++n)
            s.loops.push_back(rbLStatus(body, n) * 10 + rbLGCType(body, n));
        for (int n = 1; n <= rbBEdgeNumber(body); ++n)
            s.edges.push_back(rbEStatus(body, n));
        for (int n = 1; n <= rbBVertexNumber(body); ++n)
            s.vertices.push_back(rbVStatus(body, n));
        s.shells = shellsOf(body);
        return s;
    }

    // Writes an element reference as word text: id("L", 3, 7) gives #L{LID[3,7]}, and id("G", 3,
    // 7) gives #G{SID[3,7]}. A letter other than L, E, V or G falls through to PID, so a mistyped
    // kind is not reported here.
    static std::string id(const char* kind, int body, int n)
    {
        return std::string("#") + kind + "{" + (kind[0] == 'L'   ? "LID"
                                                 : kind[0] == 'E' ? "EID"
                                                 : kind[0] == 'V' ? "VID"
                                                 : kind[0] == 'G' ? "SID"
                                                                  : "PID") +
               "[" + std::to_string(body) + "," + std::to_string(n) + "]}";
    }

    // The live face loop whose surface centre lies at the point.
    static int faceAt(int body, const Point& at)
    {
        for (int n = 1; n <= rbBLoopNumber(body); ++n) {
            // Only type 4 counts as a face here. The face that closing a flat wire makes has type
            // 3, so this lookup and faceCount pass over it; tests on such sheets use the number
            // prMel hands back.
            if (rbLStatus(body, n) != 1 || rbLGCType(body, n) != 4)
                continue;
            double c[3];
            raLSfCenter(body, n, c);
            if (std::hypot(c[0] - at[0], c[1] - at[1], c[2] - at[2]) < 1e-6)
                return n;
        }
        return 0;
    }

    // The live edge whose ends lie at the two points, in either order.
    static int edgeAt(int body, const Point& a, const Point& b)
    {
        // Only the ends are compared, not the course of the curve between them, so a bent edge is
        // found just like a straight one. If several live edges share the same ends, the lowest
        // number is answered.
        for (int n = 1; n <= rbBEdgeNumber(body); ++n) {
            if (rbEStatus(body, n) != 1)
                continue;
            int v1 = 0, v2 = 0;
            rbEVertex(body, n, &v1, &v2);
            double p[3], q[3];
            rbVPosition(body, v1, p);
            rbVPosition(body, v2, q);
            auto at = [](const double* x, const Point& y) {
                return std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]) < 1e-6;
            };
            if ((at(p, a) && at(q, b)) || (at(p, b) && at(q, a)))
                return n;
        }
        return 0;
    }

    static int vertexAt(int body, const Point& at)
    {
        for (int n = 1; n <= rbBVertexNumber(body); ++n) {
            if (rbVStatus(body, n) != 1)
                continue;
            double p[3];
            rbVPosition(body, n, p);
            if (std::hypot(p[0] - at[0], p[1] - at[1], p[2] - at[2]) < 1e-6)
                return n;
        }
        return 0;
    }

    static int faceCount(int body)
    {
        int faces = 0;
        for (int n = 1; n <= rbBLoopNumber(body); ++n)
            faces += rbLStatus(body, n) == 1 && rbLGCType(body, n) == 4;
        return faces;
    }

    // A 10 x 10 x 10 box with its bottom centred at the origin, in the current body.
    void blockIn(int body)
    {
        // The box reaches from -5 to 5 in x and y and from 0 to 10 in z, so its top face is found
        // at (0, 0, 10) and its top corners at plus or minus 5.
        EXPECT_EQ(run("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block $pop;"), 0) << code;
        EXPECT_EQ(shellsOf(body).size(), 1u);
    }
    int block()
    {
        const int body = bodyOnFrame();
        blockIn(body);
        return body;
    }

    // Two such boxes side by side fused into one solid, x from -5 to 15: its top, front and bottom are each split
    // in two faces on one plane by an edge at x = 5.
    void twinBlockIn(int body)
    {
        EXPECT_EQ(run("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block $pop;"), 0) << code;
        // Centred at x = 10, the second box reaches from 5 to 15 and touches the first along x =
        // 5. Until the merge the body holds two boxes; the shell count of 1 afterwards confirms
        // the fuse before a test builds on it.
        EXPECT_EQ(run("#c{Coord[10,0,0]} #l{10} #l{10} #l{10} $Block $pop;"), 0) << code;
        gmMergeShells(body);
        EXPECT_EQ(shellsOf(body).size(), 1u);
    }
    int twinBlock()
    {
        const int body = bodyOnFrame();
        twinBlockIn(body);
        return body;
    }

    // A chain of line edges through the points in the current body; its edges and vertices in chain order.
    struct Chain {
        int loop = 0;
        std::vector<int> edges, vertices;
    };
    // Needs at least two points, as the first two make the starting edge. prMevvl creates that
    // edge with both vertices and the loop, then each prMev grows the wire from the vertex added
    // last. N points give N vertices and N - 1 edges, with edges[i] running from points[i] to
    // points[i + 1]. The chain stays open; a test that wants it closed adds the last edge with
    // prMel.
    static Chain chain(int body, const std::vector<Point>& points)
    {
        Chain c;
        int edge = 0, v1 = 0, v2 = 0;
        Line first(points[0], points[1]);
        prMevvl(body, &edge, &v1, &v2, &c.loop, &first.c);
        c.edges = {edge};
        c.vertices = {v1, v2};
        for (size_t i = 2; i < points.size(); ++i) {
            Line next(points[i - 1], points[i]);
            int vertex = 0;
            prMev(body, &edge, &vertex, c.vertices.back(), c.loop, &next.c);
            c.edges.push_back(edge);
            c.vertices.push_back(vertex);
        }
        return c;
    }
};

// ---- $ng1 ---------------------------------------------------------------------------------------------------------

TEST_F(EditWordTest, DeletingAFaceOpensTheSolidAndItsLoopStaysAsTheBoundary)
{
    const int body = block();
    const int top = faceAt(body, {0, 0, 10});
    ASSERT_GT(top, 0);
    const int loops = rbBLoopNumber(body), edges = rbBEdgeNumber(body);
    // Done after the box is built and before the run, so that the access value 4 expected below
    // comes from the deletion and not from building the box.
    rbClrAccess(0, 0, 0);

    ASSERT_EQ(run(id("L", body, top) + " $ng1;面の削除"), 0) << code;
    EXPECT_EQ(rbLStatus(body, top), 1);
    EXPECT_EQ(rbLGCType(body, top), 2) << "the loop is now the free boundary";
    EXPECT_EQ(rbLEdgeNum(body, top), 4);
    EXPECT_EQ(rbLAccess(body, top), 4);
    EXPECT_EQ(rbShType(body, top), 2) << "the solid is an open sheet";
    EXPECT_EQ(rbBLoopNumber(body), loops) << "no new numbers";
    // The product checks status and type at once: the opened loop gives 1 * 2 = 2, an untouched
    // face 1 * 4 = 4. A loop that had died would give 0 and fail as well.
    for (int n = 1; n <= loops; ++n)
        EXPECT_EQ(rbLStatus(body, n) * rbLGCType(body, n), n == top ? 2 : 4) << "loop " << n;
    for (int n = 1; n <= edges; ++n)
        EXPECT_EQ(rbEStatus(body, n), 1) << "edge " << n;
    EXPECT_EQ(shellsOf(body).size(), 1u);
}

TEST_F(EditWordTest, DeletingTheOnlyFaceOfASheetLeavesItsOutlineAsAWire)
{
    const int body = bodyOnFrame();
    Chain c = chain(body, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
    int edge = 0, face = 0;
    Line closing({4, 3, 0}, {0, 0, 0});
    // Joins the last vertex back to the first. The three points lie in a plane, so prMel also
    // answers a new face loop, while c.loop goes on as the outline. After the deletion it is the
    // face's number that dies and c.loop that carries the three edges.
    prMel(body, &edge, &face, c.vertices.back(), c.vertices.front(), c.loop, &closing.c);
    ASSERT_EQ(rbLGCType(body, face), 3);

    ASSERT_EQ(run(id("L", body, face) + " $ng1;面の削除"), 0) << code;
    EXPECT_EQ(rbLStatus(body, face), 0) << "the outline's own loop takes the wire";
    EXPECT_EQ(rbLGCType(body, c.loop), 2);
    EXPECT_EQ(rbShType(body, c.loop), 0);
    EXPECT_EQ(rbLEdgeNum(body, c.loop), 3);
    EXPECT_EQ(rbLShape(body, c.loop), 1) << "closed";
}

TEST_F(EditWordTest, DeletingALoopThatIsNoFaceFailsAndChangesNothing)
{
    const int body = bodyOnFrame();
    const Chain c = chain(body, {{0, 0, 0}, {4, 0, 0}});
    const Snapshot before = snapshot(body);
    EXPECT_EQ(run(id("L", body, c.loop) + " $ng1;面の削除"), 2);
    // Taken from bits 10 to 21 of the run's error code, whereas the 2 above is the value run
    // itself answers.
    EXPECT_EQ(kitNumber(), 2005);
    EXPECT_EQ(snapshot(body), before);
}

// ---- $ke and $deledX ----------------------------------------------------------------------------------------------

TEST_F(EditWordTest, DeletingAWireEdgeCutsTheWireThere)
{
    struct Case {
        const char* what;
        std::vector<Point> points;
        size_t edge;                  // position in the chain
        size_t wires;                 // wires afterwards
        std::vector<size_t> lonely;   // positions of vertices that go with the edge
    };
    // Cutting edge 1 of a three-edge chain leaves edges 0 and 2 as separate wires, and each vertex
    // still has an edge. Cutting the last edge strands only vertex 2, and cutting a lone edge
    // strands both of its vertices. Opening a ring leaves one wire and strands none.
    const Case cases[] = {
        {"middle of an open chain", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {8, 3, 0}}, 1, 2, {}},
        {"end of an open chain", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 1, 1, {2}},
        {"the only edge", {{0, 0, 0}, {4, 0, 0}}, 0, 0, {0, 1}},
        {"a closed chain out of plane opens", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 5}, {0, 0, 0}}, 2, 1, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int body = bodyOnFrame();
        std::vector<Point> points = k.points;
        // A repeated first point marks a ring. It is dropped before chain runs, which would
        // otherwise make a second vertex at the same place; prMel then closes the ring between the
        // existing end vertices, and its edge is appended as the last position.
        const bool closed = points.size() > 2 && points.front() == points.back();
        if (closed)
            points.pop_back();
        Chain c = chain(body, points);
        if (closed) {
            int edge = 0, loop = 0;
            Line closing(points.back(), points.front());
            prMel(body, &edge, &loop, c.vertices.back(), c.vertices.front(), c.loop, &closing.c);
            ASSERT_EQ(loop, 0) << "no face: the wire is not planar";
            c.edges.push_back(edge);
        }
        const int doomed = c.edges[k.edge];
        ASSERT_EQ(run(id("E", body, doomed) + " $ke;稜線の削除"), 0) << code;
        EXPECT_EQ(shellsOf(body).size(), k.wires);
        for (int e : c.edges)
            EXPECT_EQ(rbEStatus(body, e), e == doomed ? 0 : 1) << "edge " << e;
        for (size_t v = 0; v < c.vertices.size(); ++v) {
            const bool goes = std::find(k.lonely.begin(), k.lonely.end(), v) != k.lonely.end();
            EXPECT_EQ(rbVStatus(body, c.vertices[v]), goes ? 0 : 1) << "vertex " << v;
        }
        // Deleting the only edge leaves no wire, so nothing is asked about the loop in that case.
        if (k.wires > 0) {
            EXPECT_EQ(rbLStatus(body, c.loop), 1) << "the wire's loop stays with a piece";
        }
    }
}

TEST_F(EditWordTest, DeletingTheEdgeBetweenTwoFacesOnOnePlaneMergesThem)
{
    const int body = twinBlock();
    const int left = faceAt(body, {0, 0, 10}), right = faceAt(body, {10, 0, 10});
    const int edge = edgeAt(body, {5, -5, 10}, {5, 5, 10});
    // One check covers three lookups, as the product is 0 if any of them found nothing.
    ASSERT_GT(left * right * edge, 0);
    const int faces = faceCount(body);
    // Looked up before the edit, to show afterwards that the equally mergeable pair of faces on
    // the bottom was left alone under the same edge number.
    const int others = edgeAt(body, {5, -5, 0}, {5, 5, 0});
    const int loops = rbBLoopNumber(body), edges = rbBEdgeNumber(body);

    ASSERT_EQ(run(id("E", body, edge) + " $ke;稜線の削除"), 0) << code;
    EXPECT_EQ(rbBLoopNumber(body), loops);
    EXPECT_EQ(rbBEdgeNumber(body), edges) << "no new numbers";
    EXPECT_EQ(rbEStatus(body, edge), 0);
    EXPECT_EQ(faceCount(body), faces - 1);
    const int kept = std::min(left, right), gone = std::max(left, right);
    EXPECT_EQ(rbLStatus(body, gone), 0);
    EXPECT_EQ(faceAt(body, {5, 0, 10}), kept) << "one face over both, under the lower number";
    // Each half of the top had 4 edges. Without the shared one, 3 + 3 = 6 remain: the front and
    // back sides are still split at x = 5, because the vertices there also carry the splits of the
    // front and back faces.
    EXPECT_EQ(rbLEdgeNum(body, kept), 6);
    EXPECT_EQ(edgeAt(body, {5, -5, 0}, {5, 5, 0}), others) << "the bottom stays split";
    EXPECT_EQ(rbShType(body, kept), 3);
}

TEST_F(EditWordTest, AnEdgeThatDoesNotPartTwoFacesOnOneSurfaceStays)
{
    struct Case {
        const char* what;
        bool openTop;  // the box loses its top first, so its top edges border one face
        Point a, b;
    };
    const Case cases[] = {
        {"between faces at a right angle", false, {-5, -5, 10}, {5, -5, 10}},
        {"on the boundary of a sheet", true, {-5, -5, 10}, {5, -5, 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int body = block();
        if (k.openTop) {
            // The snapshot is taken after this step, so the opening of the box is not counted as a
            // change made by the refused edit.
            ASSERT_EQ(run(id("L", body, faceAt(body, {0, 0, 10})) + " $ng1;"), 0) << code;
        }
        const int edge = edgeAt(body, k.a, k.b);
        const Snapshot before = snapshot(body);
        EXPECT_EQ(run(id("E", body, edge) + " $ke;稜線の削除"), 2);
        EXPECT_EQ(kitNumber(), 2058);
        EXPECT_EQ(snapshot(body), before);

        // Cleared so that the level and number read below can only come from this direct call. It
        // is cleared again at the end, so the expected error does not carry over into the next
        // case.
        dbErrCode = 0;
        moKillEdge(body, edge);
        EXPECT_EQ(level(), 2);
        EXPECT_EQ(number(), 2058);
        EXPECT_EQ(snapshot(body), before) << "the kit call itself leaves the body alone";
        dbErrCode = 0;
    }
}

// A piece cut loose goes as the edge separation takes it: prKel, and after its 2058 prKeml with the same arguments.
TEST_F(EditWordTest, APieceGoesByPrKelOrAfterIts2058ByPrKeml)
{
    enum class Remover { kel, keml, neither };
    struct Case {
        const char* what;
        // The loop below creates the body and passes it in, which is why the makers use blockIn
        // and twinBlockIn; block and twinBlock would each open another body.
        std::function<int(int body)> make;  // makes the shape, answers the edge to remove
        Remover remover;
        int kemlNumber;     // the error prKeml leaves when it is tried, 0 for none
        int faceChange;     // faces gained
        int shellChange;    // shells gained
        double volume;      // of the body afterwards
    };
    // Merging two faces on one plane removes only the edge between them, so the volume stays at 2
    // * 1000 = 2000. The refused box keeps its 1000, and wires have no volume. Cutting a wire in
    // the middle turns one shell into two, while taking off its end leaves one.
    const Case cases[] = {
        {"between two faces on one plane",
         [this](int body) {
             twinBlockIn(body);
             return edgeAt(body, {5, -5, 10}, {5, 5, 10});
         },
         Remover::kel, 0, -1, 0, 2000},
        {"between faces at a right angle",
         [this](int body) {
             blockIn(body);
             return edgeAt(body, {-5, -5, 10}, {5, -5, 10});
         },
         Remover::neither, 2005, 0, 0, 1000},
        {"in the middle of a wire",
         [](int body) { return chain(body, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}).edges[1]; },
         Remover::keml, 0, 0, 1, 0},
        {"at the end of a wire",
         [](int body) { return chain(body, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}).edges[1]; },
         Remover::keml, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int body = bodyOnFrame();
        int edge = k.make(body);
        ASSERT_GT(edge, 0);
        const int faces = faceCount(body), shells = static_cast<int>(shellsOf(body).size());
        const Snapshot before = snapshot(body);

        dbErrCode = 0;
        // Starts with the first call tried and moves on with each refusal: to keml once prKel
        // fails, to neither once prKeml fails too. The snapshot from before the first call serves
        // for both, since a refused prKel must already have left the body as it was.
        Remover removedBy = Remover::kel;
        prKel(body, &edge);
        if (level() == 2) {
            EXPECT_EQ(number(), 2058);
            EXPECT_EQ(snapshot(body), before) << "a refused prKel changes nothing";
            dbErrCode = 0;
            removedBy = Remover::keml;
            prKeml(body, &edge);
            if (level() == 2) {
                EXPECT_EQ(number(), k.kemlNumber);
                EXPECT_EQ(snapshot(body), before) << "a refused prKeml changes nothing";
                dbErrCode = 0;
                removedBy = Remover::neither;
            }
        }
        EXPECT_EQ(removedBy, k.remover);
        EXPECT_EQ(rbEStatus(body, edge), k.remover == Remover::neither ? 1 : 0);
        EXPECT_EQ(faceCount(body), faces + k.faceChange);
        EXPECT_EQ(static_cast<int>(shellsOf(body).size()), shells + k.shellChange);
        EXPECT_NEAR(bodyVolume(body), k.volume, 1e-6);
        // The numbers checked above say nothing about the shapes behind them. BRepCheck_Analyzer
        // has Open CASCADE check the topology and geometry of each remaining shell, wires
        // included.
        const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
        ASSERT_NE(b, nullptr);
        for (const kit::Shell& shell : b->shells)
            EXPECT_TRUE(BRepCheck_Analyzer(shell.shape).IsValid()) << "what is left is sound";
    }
}

TEST_F(EditWordTest, DeletingEdgesAsAListIsAllOrNothing)
{
    const int body = twinBlock();
    const int top = edgeAt(body, {5, -5, 10}, {5, 5, 10});
    const int front = edgeAt(body, {5, -5, 0}, {5, -5, 10});
    const int corner = edgeAt(body, {-5, -5, 10}, {-5, 5, 10});
    const int faces = faceCount(body);

    const Snapshot before = snapshot(body);
    // The top edge could go by itself, but the corner edge lies between faces at a right angle.
    // The removable edge is listed first on purpose of the check: deleting it before the second
    // one is refused would show in the snapshot.
    EXPECT_EQ(run("[ " + id("E", body, top) + " " + id("E", body, corner) + " ]#m{0} $deledX;"), 2);
    EXPECT_EQ(kitNumber(), 2058);
    EXPECT_EQ(snapshot(body), before);

    ASSERT_EQ(run("[ " + id("E", body, top) + " " + id("E", body, front) + " ]#m{0} $deledX;"), 0) << code;
    EXPECT_EQ(rbEStatus(body, top), 0);
    EXPECT_EQ(rbEStatus(body, front), 0);
    EXPECT_EQ(faceCount(body), faces - 2);
}

// ---- $mrged1 ------------------------------------------------------------------------------------------------------

TEST_F(EditWordTest, JoiningTwoWireEdgesAtTheirVertex)
{
    struct Case {
        const char* what;
        std::vector<Point> points;
        int type;  // rbEType of the joined edge
    };
    const Case cases[] = {
        {"on one line", {{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}, 16},
        {"at a corner", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 80},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int body = bodyOnFrame();
        const Chain c = chain(body, k.points);
        rbClrAccess(0, 0, 0);
        ASSERT_EQ(run(id("V", body, c.vertices[1]) + " #m{1} #m{1} $mrged1;頂点の削除"), 0) << code;
        EXPECT_EQ(rbVStatus(body, c.vertices[1]), 0);
        EXPECT_EQ(rbEStatus(body, c.edges[0]), 1) << "the lower number goes on";
        EXPECT_EQ(rbEStatus(body, c.edges[1]), 0);
        EXPECT_EQ(rbEAccess(body, c.edges[0]), 4);
        EXPECT_EQ(rbEType(body, c.edges[0]), k.type);
        EXPECT_EQ(edgeAt(body, k.points.front(), k.points.back()), c.edges[0]);
        EXPECT_EQ(rbLEdgeNum(body, c.loop), 1);
        dbCurve curve{};
        ASSERT_EQ(rbECurve(body, c.edges[0], &curve), 1);
        // The type and the ends do not show whether the curve still passes the old vertex. In the
        // corner case a straight line from (0, 0, 0) to (4, 3, 0) would miss (4, 0, 0) by 12 / 5 =
        // 2.4, so the distance tells the two apart.
        double nearest = 1e9;
        // The limit of 0.05 allows for the sampling. With evenly spread parameters, 200 steps over
        // a length of 10 lie 0.05 apart, so a curve through the vertex has a sample within 0.025
        // of it.
        for (int i = 0; i <= 200; ++i) {
            double p[3];
            cvPosition(&curve, i / 200.0, p);
            const Point& corner = k.points[1];
            nearest = std::min(nearest, std::hypot(p[0] - corner[0], p[1] - corner[1], p[2] - corner[2]));
        }
        cv_FreeCurve(&curve);
        EXPECT_LT(nearest, 0.05) << "the joined curve still runs through the old vertex";
    }
}

TEST_F(EditWordTest, NeedlessVerticesGoWhereTheWireRunsOnSmoothly)
{
    const int body = bodyOnFrame();
    // Four edges with one real corner at (10, 0, 0). Vertices 1 and 3 lie inside straight runs, so
    // removing them leaves one edge of length 10 and one of length 8.
    const Chain c = chain(body, {{0, 0, 0}, {4, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 8, 0}});
    const Chain kinked = chain(body, {{0, 20, 0}, {5, 20, 0}, {5, 25, 0}});
    moDelFlVertex(body, c.loop);
    EXPECT_EQ(dbErrCode & 3, 0);
    EXPECT_EQ(rbLEdgeNum(body, c.loop), 2) << "one edge on each side of the corner";
    EXPECT_EQ(rbVStatus(body, c.vertices[1]), 0);
    EXPECT_EQ(rbVStatus(body, c.vertices[2]), 1) << "the corner stays";
    EXPECT_EQ(rbVStatus(body, c.vertices[3]), 0);
    EXPECT_NE(edgeAt(body, {0, 0, 0}, {10, 0, 0}), 0);
    EXPECT_NE(edgeAt(body, {10, 0, 0}, {10, 8, 0}), 0);
    EXPECT_EQ(rbLEdgeNum(body, kinked.loop), 2) << "only the wire of the loop is looked at";

    const Chain straight = chain(body, {{0, 40, 0}, {3, 40, 0}, {6, 40, 0}});
    moDelFlVertex(body, 0);
    EXPECT_EQ(rbLEdgeNum(body, straight.loop), 1) << "loop 0: every wire of the body";
}

TEST_F(EditWordTest, DeletingAnEdgeOfAHoleRemovesTheHole)
{
    // A 10 x 10 sheet with a cylinder of radius 2 through its middle.
    const int tool = bodyOnFrame();
    // The cylinder starts at z = -5 and is 10 high, so it passes right through the sheet at z = 0
    // and its cut stays clear of the outline.
    double origin[3] = {5, 5, -5};
    gmGenCyli(origin, 2, 10, 1);
    const int body = bodyOnFrame();
    Chain c = chain(body, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    int edge = 0, face = 0;
    Line closing({0, 10, 0}, {0, 0, 0});
    prMel(body, &edge, &face, c.vertices.back(), c.vertices.front(), c.loop, &closing.c);
    int* made = nullptr;
    int count = 0;
    // The array handed back in made belongs to the caller and is freed unread. The test finds the
    // result through the body's loops instead, where the hole shows up as a live loop of type 1.
    nsShellBoolean(body, shellsOf(body).back(), tool, shellsOf(tool).back(), 2, 1, &made, &count);
    db_Free(made);
    ASSERT_EQ(dbErrCode & 3, 0);
    int hole = 0;
    for (int n = 1; n <= rbBLoopNumber(body); ++n)
        if (rbLStatus(body, n) == 1 && rbLGCType(body, n) == 1)
            hole = n;
    ASSERT_NE(hole, 0) << "the cylinder cut a hole into the sheet";
    int pairs = 0;
    // This array is the caller's to free as well, so the edge number is copied out first. The
    // first entry will do, since any edge of the hole should take the whole hole with it.
    int* edges = rbLEdgeVertex(body, hole, &pairs);
    ASSERT_GT(pairs, 0);
    const int holeEdge = edges[0];
    db_Free(edges);

    ASSERT_NE(edgeAt(body, {0, 0, 0}, {10, 0, 0}), 0);
    gmDelEdge(body, holeEdge, 1);
    EXPECT_EQ(dbErrCode & 3, 0);
    EXPECT_EQ(rbLStatus(body, hole), 0);
    EXPECT_EQ(rbEStatus(body, holeEdge), 0);
    EXPECT_EQ(shellsOf(body).size(), 1u);
    EXPECT_EQ(rbShType(body, shellsOf(body).back()), 2);
    EXPECT_NE(edgeAt(body, {0, 0, 0}, {10, 0, 0}), 0) << "the outline stays";

    // The same call on a wire must not take the whole loop: only the middle edge goes and both
    // neighbours live on.
    const Chain wire = chain(body, {{0, 30, 0}, {5, 30, 0}, {5, 35, 0}, {5, 40, 0}});
    gmDelEdge(body, wire.edges[1], 1);
    EXPECT_EQ(rbEStatus(body, wire.edges[1]), 0) << "a wire edge goes as it does by moKillEdge";
    EXPECT_EQ(rbEStatus(body, wire.edges[0]), 1);
    EXPECT_EQ(rbEStatus(body, wire.edges[2]), 1);
}

TEST_F(EditWordTest, JoiningTwoEdgesOfASolidThatLieOnOneLine)
{
    const int body = twinBlock();
    // Four edges meet at (5, -5, 10) on the fused box: the left and right halves of the top front
    // edge and the splits of the top and front faces. Deleting the two splits leaves just the
    // halves, which lie on one line, and that is what the vertex removal needs.
    ASSERT_EQ(run("[ " + id("E", body, edgeAt(body, {5, -5, 10}, {5, 5, 10})) + " " +
                  id("E", body, edgeAt(body, {5, -5, 0}, {5, -5, 10})) + " ]#m{0} $deledX;"),
              0)
        << code;
    const int vertex = vertexAt(body, {5, -5, 10});
    const int left = edgeAt(body, {-5, -5, 10}, {5, -5, 10}), right = edgeAt(body, {5, -5, 10}, {15, -5, 10});
    ASSERT_EQ(rbVEdgeNum(body, vertex), 2);
    const int edges = rbBEdgeNumber(body);

    ASSERT_EQ(run(id("V", body, vertex) + " #m{1} #m{1} $mrged1 $dup;頂点の削除"), 0) << code;
    EXPECT_EQ(rbVStatus(body, vertex), 0);
    EXPECT_EQ(edgeAt(body, {-5, -5, 10}, {15, -5, 10}), std::min(left, right));
    EXPECT_EQ(rbEStatus(body, std::max(left, right)), 0);
    EXPECT_EQ(rbBEdgeNumber(body), edges) << "no new numbers";
    EXPECT_EQ(rbShType(body, shellsOf(body).front()), 3);
}

TEST_F(EditWordTest, AVertexThatDoesNotJoinTwoEdgesOnOneCurveStays)
{
    const int body = block();
    // The box, the wire and the sheet share one body but lie apart in x, so a lookup by position
    // cannot pick an element of the wrong shape, and one snapshot covers them all.
    const Chain wire = chain(body, {{20, 0, 0}, {24, 0, 0}});
    // Vertex 1 at (34, 0, 0) lies between two edges on one line, vertex 2 at (38, 0, 0) is a true
    // corner. The first is removable and the second is not, on the same sheet.
    const Chain outline = chain(body, {{30, 0, 0}, {34, 0, 0}, {38, 0, 0}, {38, 3, 0}});
    int edge = 0, face = 0;
    Line closing({38, 3, 0}, {30, 0, 0});
    prMel(body, &edge, &face, outline.vertices.back(), outline.vertices.front(), outline.loop, &closing.c);
    ASSERT_GT(face, 0);
    struct Case {
        const char* what;
        int vertex;
    };
    const Case cases[] = {
        {"three edges meet at a box corner", vertexAt(body, {-5, -5, 0})},
        {"the end of a wire", wire.vertices[1]},
        {"a corner of a sheet", outline.vertices[2]},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Snapshot before = snapshot(body);
        EXPECT_EQ(run(id("V", body, k.vertex) + " #m{1} #m{1} $mrged1;頂点の削除"), 2);
        EXPECT_EQ(kitNumber(), 2017);
        EXPECT_EQ(snapshot(body), before);
    }

    // The sheet's vertex between two edges on one line does go.
    ASSERT_EQ(run(id("V", body, outline.vertices[1]) + " #m{1} #m{1} $mrged1;頂点の削除"), 0) << code;
    EXPECT_EQ(rbVStatus(body, outline.vertices[1]), 0);
    EXPECT_EQ(edgeAt(body, {30, 0, 0}, {38, 0, 0}), outline.edges[0]);
    // The sheet had three chain edges and the closing one; joining two of them leaves 3.
    EXPECT_EQ(rbLEdgeNum(body, face), 3);
}

// ---- $delax2, $delax3 ---------------------------------------------------------------------------------------------

TEST_F(EditWordTest, GuidesGoListedOrAllButTheListed)
{
    struct Case {
        const char* what;
        int mode;
        std::vector<int> alive;  // of guides 1-3 after deleting guide 2
    };
    // The list names guide 2 alone, so the two modes must give exactly opposite patterns. A mode
    // that was ignored would fail one of the cases.
    const Case cases[] = {
        {"mode 0 deletes the listed", 0, {1, 0, 1}},
        {"mode 1 keeps only the listed", 1, {0, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int body = bodyOnFrame();
        // A fresh body numbers its guides from 1, so pass i makes guide i + 1, running from (0, i)
        // to (10, i).
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(run("#t{XY[[0," + std::to_string(i) + "]]} #t{XY[[10," + std::to_string(i) +
                          "]]} #m{0} $axlnX1;"),
                      0)
                << code;
        // The points are appended straight to the model, without a word text. They are numbered
        // from 1 like the guides, so the same expected pattern serves both.
        kit::Body& b = kit::editBody(*kit::currentModel(), body);
        for (int i = 0; i < 3; ++i) {
            kit::PointEntry point;
            point.position = gp_Pnt(i, 0, 0);
            b.points.append(point);
        }

        ASSERT_EQ(run("[ " + id("G", body, 2) + " ] #m{" + std::to_string(k.mode) + "} $delax2;補助線の削除"), 0)
            << code;
        ASSERT_EQ(run("[ " + id("P", body, 2) + " ] #m{" + std::to_string(k.mode) + "} $delax3;補助点の削除"), 0)
            << code;
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(rbSStatus(body, n), k.alive[n - 1]) << "seam " << n;
            EXPECT_EQ(rbPStatus(body, n), k.alive[n - 1]) << "point " << n;
            if (!k.alive[n - 1]) {
                EXPECT_EQ(rbSAccess(body, n), 2);
            }
        }
    }
}

TEST_F(EditWordTest, DeletingADeadGuideFailsAndKeepsTheOthers)
{
    const int body = bodyOnFrame();
    ASSERT_EQ(run("#t{XY[[0,0]]} #t{XY[[10,0]]} #m{0} $axlnX1;"), 0) << code;
    // Only guide 1 exists; 7 was never made. The live guide stands first in the list, so a
    // deletion that worked through the list without checking it would already have removed it
    // before reaching 7.
    EXPECT_NE(run("[ " + id("G", body, 1) + " " + id("G", body, 7) + " ] #m{0} $delax2;"), 0);
    EXPECT_EQ(rbSStatus(body, 1), 1);

    dbErrCode = 0;
    // Same order as in the text above, now passed directly to the kit call, to show that the check
    // is made there too and not only by the word.
    int seams[] = {1, 7};
    gmDelSeam(body, seams, 2, 1);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(rbSStatus(body, 1), 1) << "the kit call checks the whole list first";
    dbErrCode = 0;
}

}  // namespace
