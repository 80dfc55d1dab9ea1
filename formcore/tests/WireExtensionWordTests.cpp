/*
 * Runs command words that lengthen or join wires and measures the edges they leave behind. Each
 * test draws lines or an arc on the session's body, names a wire end by edge and vertex, runs a
 * word on it and finds the added edge at the tail of the live edges. Lengths, end positions and
 * the number of edges at a vertex show whether the new piece continues the wire; refusals are
 * checked by error code.
 */
#include "WireWordSession.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

class WireExtensionWordTest : public WireWordSession {
protected:
    std::string End(int edge, int vertex) const { return Id("J", "JID", {body, edge, vertex}) + " "; }

    // The vertex of the edge lying at the point.
    int VertexAt(int edge, double x, double y) const
    {
        // Compares x and y only, as the wires are drawn in the XY plane. Vertices are numbered
        // from 1, so 0 can stand for none; a miss also records a failure, which makes a call to
        // this a check in itself.
        int v[2] = {0, 0};
        rbEVertex(body, edge, &v[0], &v[1]);
        for (const int vertex : v) {
            double p[3];
            rbVPosition(body, vertex, p);
            if (std::hypot(p[0] - x, p[1] - y) < 1e-9) return vertex;
        }
        ADD_FAILURE() << "no vertex of edge " << edge << " at " << x << "," << y;
        return 0;
    }
    // Takes a count of live edges, not an edge number, and skips that many from the front. This
    // works while the word under test deletes no earlier edge and gives new ones higher numbers;
    // the count must not exceed the present one.
    std::vector<int> NewEdges(std::size_t before) const
    {
        const auto edges = LiveEdgesOf(body);
        return {edges.begin() + long(before), edges.end()};
    }
    // The edges' far ends from the wire's old end, each at the given distance from the centre.
    void ExpectOnCircle(const std::vector<int>& edges, const double centre[3], double radius) const
    {
        for (const int e : edges) {
            double a[3], b[3];
            raEVertexPosition(body, e, a, b);
            EXPECT_NEAR(std::hypot(a[0] - centre[0], a[1] - centre[1]), radius, 1e-6) << e;
            EXPECT_NEAR(std::hypot(b[0] - centre[0], b[1] - centre[1]), radius, 1e-6) << e;
        }
    }

};

TEST_F(WireExtensionWordTest, ExtndX4ContinuesStraightOrAlongTheArcsCircle)
{
    const int line = Line(0, 0, 100, 0);
    Do(End(line, VertexAt(line, 100, 0)) + "#K{0} #l{10} $ExtndX4;");
    auto added = NewEdges(1);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NEAR(EdgeLength(body, added[0]), 10, 1e-9);
    EXPECT_NE(VertexAt(added[0], 110, 0), 0) << "straight on";
    // A count of 2 means the new edge shares the old end's vertex; a separate edge starting at the
    // same point would leave it at 1.
    EXPECT_EQ(rbVEdgeNum(body, VertexAt(line, 100, 0)), 2) << "the wire continues";

    Do(Free(0, 100) + Free(20, 100) + "#a{90} #m{0} #m{0} $arcX1 $pop;");
    const int arc = LiveEdgesOf(body).back();
    dbCurve curve{};
    rbECurve(body, arc, &curve);
    ASSERT_EQ(curve.kind, 32);
    // Copied by value because the curve is freed next, while centre and radius are needed further
    // down. The kind check must come first, as the cast rests on it.
    const dbCvArc circle = *static_cast<const dbCvArc*>(curve.data);
    cv_FreeCurve(&curve);
    ASSERT_NEAR(circle.radius, 20, 1e-9);
    int v1 = 0, v2 = 0;
    rbEVertex(body, arc, &v1, &v2);

    struct Case {
        int mode;
        double value;
        std::vector<double> lengths;
    };
    // On radius 20, mode 2 takes a length along the arc: 20 pi is half of the circumference 40 pi.
    // Mode 1 takes degrees: 45 of them give 20 * pi / 4 = 5 pi, in one edge.
    const Case cases[] = {
        {2, 20 * kPi, {10 * kPi, 10 * kPi}},  // half a turn: two quarters
        {1, 45, {5 * kPi}},                   // 45 degrees
    };
    int end = v2;
    for (const Case& c : cases) {
        const std::size_t before = LiveEdgesOf(body).size();
        Do(End(arc, end) + "#K{" + std::to_string(c.mode) + "} #l{" + Num(c.value) + "} $ExtndX4;");
        const auto made = NewEdges(before);
        ASSERT_EQ(made.size(), c.lengths.size()) << c.mode;
        for (std::size_t i = 0; i < made.size(); ++i) EXPECT_NEAR(EdgeLength(body, made[i]), c.lengths[i], 1e-6);
        ExpectOnCircle(made, circle.centre, 20);
        // The arc's own 90 degrees, 180 at v2 and 45 at v1 make 315, so the wire does not run into
        // itself.
        end = v1;  // the next case grows the other end
    }
}

TEST_F(WireExtensionWordTest, ExtndX5ReachesThePlaneOrAddsNothing)
{
    const int line = Line(0, 0, 100, 0);
    const std::string end = End(line, VertexAt(line, 100, 0));
    // The plane y = 5 is parallel to the line, so there is nothing to reach, and that counts as no
    // error. The end stays free for the plane x = 150, which lies 50 ahead of it.
    Do(end + "#h{Plane[[0,5,0],[0,1,0],[1,0,0]]} $ExtndX5;");
    EXPECT_EQ(LiveEdgesOf(body).size(), 1u) << "a plane along the tangent";
    EXPECT_EQ(dbErrCode, 0);
    Do(end + "#h{Plane[[150,0,0],[1,0,0],[0,1,0]]} $ExtndX5;");
    const auto added = NewEdges(1);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NEAR(EdgeLength(body, added[0]), 50, 1e-9);
}

TEST_F(WireExtensionWordTest, BlendCv2RunsTangentFromTheEndToThePoint)
{
    const int line = Line(0, 0, 100, 0);
    Do(End(line, VertexAt(line, 100, 0)) + Coord(150, 50, 0) + " $BlendCv2 $pop;");
    const auto added = NewEdges(1);
    ASSERT_EQ(added.size(), 1u);
    double a[3], b[3];
    raEVertexPosition(body, added[0], a, b);
    EXPECT_NEAR(std::hypot(a[0] - 100, a[1]), 0, 1e-9);
    EXPECT_NEAR(std::hypot(b[0] - 150, b[1] - 50), 0, 1e-9);
    dbCurve curve{};
    rbECurve(body, added[0], &curve);
    double d[3];
    cvDeriv(&curve, 0, d);
    cv_FreeCurve(&curve);
    // Dividing by the length leaves the direction, as the size of the derivative depends on the
    // parametrisation. A zero y part alone would also accept a curve setting off backwards, hence
    // the check on the sign of x.
    EXPECT_NEAR(d[1] / std::hypot(d[0], d[1]), 0, 1e-9) << "tangent to the line";
    EXPECT_GT(d[0], 0);
    EXPECT_EQ(rbVEdgeNum(body, VertexAt(line, 100, 0)), 2) << "glued to the line";
}

TEST_F(WireExtensionWordTest, BlendCv1JoinsTwoEndsAndNotAnEdgeToItself)
{
    const int first = Line(0, 0, 100, 0);
    const int second = Line(150, 50, 150, 150);
    Do(End(first, VertexAt(first, 100, 0)) + End(first, VertexAt(first, 0, 0)) + "$BlendCv1;");
    EXPECT_EQ(LiveEdgesOf(body).size(), 2u) << "one edge twice: nothing made";

    Do(End(first, VertexAt(first, 100, 0)) + End(second, VertexAt(second, 150, 50)) + "$BlendCv1 $pop;");
    const auto added = NewEdges(2);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(rbVEdgeNum(body, VertexAt(first, 100, 0)), 2);
    EXPECT_EQ(rbVEdgeNum(body, VertexAt(second, 150, 50)), 2);
    EXPECT_EQ(Shells(body).size(), 1u) << "one wire";
}

}  // namespace

namespace {

TEST_F(WireExtensionWordTest, ExtendX2ReachesTheCrossingEdgeOrReportsWhyNot)
{
    const int line = Line(0, 0, 100, 0);
    const int target = Line(150, -20, 150, 20);
    const int apart = Line(-50, 30, 200, 30);  // parallel: never reached
    const int end = VertexAt(line, 100, 0);
    Fails(End(line, end) + Id("E", "EID", {body, apart}) + " $ExtendX2;", 3846);
    // The target lies behind the start end: not ahead of it.
    Fails(End(line, VertexAt(line, 0, 0)) + Id("E", "EID", {body, target}) + " $ExtendX2;", 3846);

    Do(End(line, end) + Id("E", "EID", {body, target}) + " $ExtendX2 $pop;");
    const int added = LiveEdgesOf(body).back();
    EXPECT_NEAR(EdgeLength(body, added), 50, 1e-9);
    EXPECT_NE(VertexAt(added, 150, 0), 0) << "ends on the target";
    // The command that has just succeeded now fails, with 3844 instead of 3846: the target is
    // still ahead, but this end has already been extended.
    Fails(End(line, end) + Id("E", "EID", {body, target}) + " $ExtendX2;", 3844);
}

TEST_F(WireExtensionWordTest, ExtendX1FollowsTheArcToTheSeam)
{
    Do(Free(0, 0) + Free(20, 0) + "#a{90} #m{0} #m{0} $arcX1 $pop;");
    const int arc = LiveEdgesOf(body).back();
    dbCurve curve{};
    rbECurve(body, arc, &curve);
    const dbCvArc circle = *static_cast<const dbCvArc*>(curve.data);
    cv_FreeCurve(&curve);
    int v1 = 0, v2 = 0;
    rbEVertex(body, arc, &v1, &v2);
    // A seam through the centre, square to the chord: it crosses the circle twice, one crossing ahead of each end.
    Do("[ " + Free(circle.centre[0] - 100, circle.centre[1]) + Free(circle.centre[0] + 100, circle.centre[1]) +
       "] #m{0} $axlnX6;");
    int seam = 0;
    for (int s = 1; s <= rbBSeamNumber(body); ++s)
        if (rbSStatus(body, s) == 1) seam = s;
    const std::size_t before = LiveEdgesOf(body).size();
    Do(End(arc, v2) + Id("G", "SID", {body, seam}) + " $ExtendX1 $pop;");
    const auto made = NewEdges(before);
    ASSERT_EQ(made.size(), 1u);
    ExpectOnCircle(made, circle.centre, circle.radius);
    double a[3], b[3];
    raEVertexPosition(body, made[0], a, b);
    // The seam runs along y = centre y, so an end on it has that y. Either end may be the one, as
    // the direction of the new edge is left open.
    EXPECT_TRUE(std::fabs(a[1] - circle.centre[1]) < 1e-9 || std::fabs(b[1] - circle.centre[1]) < 1e-9)
        << "one end on the seam";
}

}  // namespace
