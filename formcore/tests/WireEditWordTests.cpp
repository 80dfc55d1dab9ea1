/*
 * Checks the words that divide, trim, join, copy and weld wires, and those that lay seams. A test
 * draws lines in the current body, names edges and positions through pick texts, runs a word and
 * then measures the live edges, since an edit may split or replace edges and so change their
 * numbers. The member body is what the pick helpers write into their text, so it must name the
 * body being edited. Two rules behind the edits, where a crossing lies and how an arc grows, are
 * also tested directly without a body.
 */
#include "wires/CrossingEdit.h"
#include "WireWordSession.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Curves drawn through the kit's curve hook: their attribute records.
std::vector<std::array<int, 3>> g_drawn;

// Takes the place of the drawing hook: it notes the three attribute numbers of each curve and
// draws nothing.
int RecordCurve(int, int, const dbCurve*, const int* attr, int, int, int)
{
    g_drawn.push_back({attr[0], attr[1], attr[2]});
    return 0;
}

// Holds the pick texts and measuring helpers that the trim and weld tests use too.
class WireEditWordTest : public WireWordSession {
protected:
    // Picks on an edge or a seam.
    std::string OnEdge(double x, double y, int edge) const
    {
        // A pick carries both a position and the edge it lies on. The position matters as well: it
        // tells a trimming word which side of the crossing is meant.
        return "#t{XY[[" + Num(x) + "," + Num(y) + "],A,EID[" + std::to_string(body) + "," + std::to_string(edge) +
               "]]} ";
    }
    std::string OnSeam(double x, double y, int seam) const
    {
        return "#t{XY[[" + Num(x) + "," + Num(y) + "],A,SID[" + std::to_string(body) + "," + std::to_string(seam) +
               "]]} ";
    }

    static double Length(int body, int edge) { return EdgeLength(body, edge); }
    static std::vector<int> LiveEdges(int body) { return LiveEdgesOf(body); }
    // The lengths of the body's live edges, in edge-number order.
    static std::vector<double> Lengths(int body)
    {
        std::vector<double> lengths;
        for (const int e : LiveEdges(body)) lengths.push_back(Length(body, e));
        return lengths;
    }
    // The live edge of the body passing through the point.
    int EdgeThrough(double x, double y) const
    {
        // Finds an edge by place, for use after an edit when its number is no longer known. The
        // first match wins, so the point should lie inside an edge and not on a vertex that two
        // edges share.
        const double p[3] = {x, y, 0};
        for (const int e : LiveEdges(body)) {
            dbCurve curve{};
            rbECurve(body, e, &curve);
            double t = 0;
            const double d = cvDistPoint(&curve, p, &t);
            // Freed before the distance is tested, so the early return leaks nothing.
            cv_FreeCurve(&curve);
            if (d < 1e-9) return e;
        }
        ADD_FAILURE() << "no edge through " << x << "," << y;
        return 0;
    }
    static std::vector<int> LiveSeams(int body)
    {
        std::vector<int> seams;
        for (int s = 1; s <= rbBSeamNumber(body); ++s)
            if (rbSStatus(body, s) == 1) seams.push_back(s);
        return seams;
    }
    static void ExpectLengths(int body, std::vector<double> expected, const std::string& label)
    {
        // Both lists are sorted, so neither the order nor the numbers of the pieces matter, only
        // their lengths.
        std::vector<double> lengths = Lengths(body);
        std::sort(lengths.begin(), lengths.end());
        std::sort(expected.begin(), expected.end());
        // Guards the loop below against reading past the shorter list. It leaves only this helper;
        // the calling test goes on.
        ASSERT_EQ(lengths.size(), expected.size()) << label;
        for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], expected[i], 1e-6) << label;
    }

};

TEST_F(WireEditWordTest, DivEdgeSplitsAtAFreePointOrACrossing)
{
    const int edge = Line(0, 0, 100, 0);
    // The free point at x 30 cuts the line of 100 into 30 and 70.
    Do(OnEdge(80, 0, edge) + Free(30, 0) + "$DivEdge;");
    ExpectLengths(body, {30, 70}, "at a free point");

    const int cutter = Line(20, -10, 20, 10);
    // The pick at x 25 lies on the piece from 0 to 30, which the cutter at x 20 splits into 20 and
    // 10. The other 20 in the list is the cutter, which must stay whole.
    Do(OnEdge(25, 0, EdgeThrough(25, 0)) + OnEdge(20, 5, cutter) + "$DivEdge;");
    ExpectLengths(body, {20, 10, 70, 20}, "at the crossing with another edge");

    Do("[ " + Free(60, -10) + Free(60, 10) + "] #m{0} $axlnX6;");
    const int seam = LiveSeams(body).back();
    // The seam at x 60 splits the piece from 30 to 100 into 30 and 40. The seam is no edge and
    // adds no length to the list.
    Do(OnEdge(90, 0, EdgeThrough(90, 0)) + OnSeam(60, 3, seam) + "$DivEdge;");
    ExpectLengths(body, {20, 10, 30, 40, 20}, "at the crossing with a seam");
}

TEST_F(WireEditWordTest, DivEdgeRefusesEndsAndMissingCrossings)
{
    const int edge = Line(0, 0, 100, 0);
    const int parallel = Line(0, 10, 100, 10);
    struct Case {
        std::string at;
        int number;
    };
    // The first two points lie on an end or within a hair of it, and the third is off the line
    // beyond its start, so there is nothing to divide. The parallel line never meets the edge,
    // which has an error number of its own.
    const Case cases[] = {
        {Free(1e-7, 0), 3875},
        {Free(100, 0), 3875},
        {Free(-20, 3), 3875},
        {OnEdge(50, 10, parallel), 2295},
    };
    for (const Case& c : cases) {
        Fails(OnEdge(50, 0, edge) + c.at + "$DivEdge;", c.number);
        // All cases share the same two lines, so a refused division must leave both whole or the
        // next case would start from a changed wire.
        ExpectLengths(body, {100, 100}, c.at);
    }
}

TEST_F(WireEditWordTest, GluCvCopiesTheClosedChainAndWhatTouchesIt)
{
    Do("[ " + Free(0, 0) + Free(100, 0) + Free(100, 100) + Free(0, 100) + "] #m{1} $polylnX $pop;");
    const std::vector<int> square = LiveEdges(body);
    ASSERT_EQ(square.size(), 4u);
    Line(100, 100, 150, 150);
    Line(300, 300, 400, 300);  // touches nothing

    g_drawn.clear();
    // The hook is global. It is put back straight after the run, before any ASSERT could leave the
    // test and keep RecordCurve in place.
    const auto hook = dr_Curve;
    dr_Curve = RecordCurve;
    const int bodies = rbBNumber();
    // Listed against the wire's running order: every edge is copied turned round.
    std::string list = "[ ";
    for (const int e : {square[0], square[3], square[2], square[1]}) list += EdgeId(e);
    Do(list + "] $GluCv $pop;");
    dr_Curve = hook;

    const int made = rbBNumber();
    ASSERT_EQ(made, bodies + 1);
    // Five of the six source edges are copied: the four sides and the diagonal that touches the
    // corner (100,100). The separate line at 300 stays behind.
    ExpectLengths(made, {100, 100, 100, 100, 50 * std::sqrt(2.0)}, "the square and the line at its corner");
    ASSERT_EQ(g_drawn.size(), 10u) << "each copy drawn before and after";
    for (std::size_t i = 0; i < g_drawn.size(); ++i)
        EXPECT_EQ(g_drawn[i], (std::array<int, 3>{5, 1, 1})) << i;
    // Copying must not use up the source, so all six edges are still there.
    ExpectLengths(body, {100, 100, 100, 100, 50 * std::sqrt(2.0), 100}, "the source body unchanged");
}

TEST_F(WireEditWordTest, GluCvRefusesAChainThatDoesNotClose)
{
    const int a = Line(0, 0, 100, 0);
    const int b = Line(100, 0, 100, 100);
    const int c = Line(0, 100, 0, 0);
    const int before = rbBNumber();
    // The three sides leave a gap from (100,100) to (0,100). The refusal has to come before a new
    // body is made, as the unchanged body count shows.
    Fails("[ " + EdgeId(a) + EdgeId(b) + EdgeId(c) + "] $GluCv;", 3876);
    EXPECT_EQ(rbBNumber(), before) << "no body made";
}

TEST_F(WireEditWordTest, AuxiliaryLinesLaySeamsOpenOrClosed)
{
    const std::string points = "[ " + Free(0, 0) + Free(100, 0) + Free(100, 50) + "] ";
    Do(points + "#m{0} $axlnX6;");
    // Three points give two seams when open. The closed run adds three more, which makes five.
    EXPECT_EQ(LiveSeams(body).size(), 2u);
    Do(points + "#m{1} $axlnX6;");
    EXPECT_EQ(LiveSeams(body).size(), 5u);

    // The highest-numbered seam is the closing one, laid last. Turning it into an edge lets Length
    // measure it: from (100,50) back to the origin, about 111.8.
    const int seam = LiveSeams(body).back();
    const std::size_t edges = LiveEdges(body).size();
    Do(Id("G", "SID", {body, seam}) + " $seamcv;");
    ASSERT_EQ(LiveEdges(body).size(), edges + 1);
    EXPECT_NEAR(Length(body, LiveEdges(body).back()), std::hypot(100.0, 50.0), 1e-6) << "from the last point back";
}

TEST_F(WireEditWordTest, AxProjXReturnsTheSeamAlreadyThere)
{
    const int edge = Line(0, 0, 30, 40);
    const std::string text = Id("E", "EID", {body, edge}) + " $axProjX";
    Do(text + " $pop;");
    const std::vector<int> seams = LiveSeams(body);
    ASSERT_EQ(seams.size(), 1u);
    dbCurve curve{};
    rbSCurve(body, seams[0], &curve);
    double length = 0;
    cvCurveLen(&curve, 0, 1, &length);
    cv_FreeCurve(&curve);
    // The edge from (0,0) to (30,40) has length 50, and its projection onto the plane it lies in
    // must be as long.
    EXPECT_NEAR(length, 50, 1e-9);

    // The second run must find the seam laid by the first: the list of live seams stays the same,
    // with no twin on top.
    Do(text + " $pop;");
    EXPECT_EQ(LiveSeams(body), seams);
}

}  // namespace

namespace {

using WireTrimTest = WireEditWordTest;

TEST_F(WireTrimTest, TrimEdgeCutsBackLengthensOrLeavesAlone)
{
    struct Case {
        double cutterX;
        std::vector<double> lengths;  // of the edited wire
    };
    const Case cases[] = {
        {50, {50}},        // cut back: the picked side goes
        {120, {100, 20}},  // lengthened by a line from the nearer end
        {100, {100}},      // the crossing on the end: unchanged
    };
    for (const Case& c : cases) {
        // Each case gets a fresh body, and the member is reassigned so that the picks below name
        // it.
        body = BodyOnFrame();
        const int edge = Line(0, 0, 100, 0);
        const int cutter = Line(c.cutterX, -10, c.cutterX, 10);
        Do(OnEdge(80, 0, edge) + OnEdge(c.cutterX, 5, cutter) + "$TrimEdge;");
        std::vector<double> lengths;
        for (const int e : LiveEdges(body))
            if (e != cutter) lengths.push_back(Length(body, e));
        ASSERT_EQ(lengths.size(), c.lengths.size()) << c.cutterX;
        for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], c.lengths[i], 1e-6) << c.cutterX;
        // One shell for the edited wire and one for the cutter. In the lengthened case this shows
        // that the added piece of 20 hangs on to the old 100.
        EXPECT_EQ(Shells(body).size(), 2u) << "the edited wire stays one wire";
    }
    // Cut with the pick on the other side: the near part goes and the far part stays.
    body = BodyOnFrame();
    const int edge = Line(0, 0, 100, 0);
    const int cutter = Line(30, -10, 30, 10);
    // The pick at x 10 lies before the crossing at 30, so the part from 0 to 30 goes and 70 stays.
    Do(OnEdge(10, 0, edge) + OnEdge(30, 5, cutter) + "$TrimEdge;");
    const int kept = EdgeThrough(60, 0);
    ASSERT_NE(kept, 0);
    EXPECT_NEAR(Length(body, kept), 70, 1e-6);
    EXPECT_EQ(LiveEdges(body).size(), 2u);
}

TEST_F(WireTrimTest, JointEdgeLengthensBothAndJoinsThem)
{
    const int a = Line(0, 0, 40, 0);
    const int b = Line(50, 10, 50, 60);
    Do(OnEdge(40, 0, a) + OnEdge(50, 10, b) + "$JointEdge;");
    double length = 0;
    for (const int e : LiveEdges(body)) length += Length(body, e);
    // The lines would meet at (50,0), so each grows by 10: 40 + 10 + 50 + 10 = 110.
    EXPECT_NEAR(length, 110, 1e-6);
    EXPECT_EQ(Shells(body).size(), 1u) << "one wire";
    int corner = 0;
    for (int v = 1; v <= rbBVertexNumber(body); ++v) {
        if (rbVStatus(body, v) != 1) continue;
        double p[3];
        rbVPosition(body, v, p);
        if (std::hypot(p[0] - 50, p[1]) < 1e-9) corner = v;
    }
    ASSERT_NE(corner, 0);
    // Two edges at one vertex prove a real joint. Ends that merely lay on the same spot would be
    // two vertices with one edge each.
    EXPECT_EQ(rbVEdgeNum(body, corner), 2);
}

TEST_F(WireTrimTest, JointEdgeCutsOneBackAndLengthensTheOther)
{
    const int a = Line(0, 0, 60, 0);
    const int b = Line(50, 10, 50, 60);
    // The pick at x 55 lies on the part of the first line beyond the crossing at 50, so that part
    // of 10 is removed, while the second line grows down by 10.
    Do(OnEdge(55, 0, a) + OnEdge(50, 10, b) + "$JointEdge;");
    double length = 0;
    for (const int e : LiveEdges(body)) length += Length(body, e);
    EXPECT_NEAR(length, 110, 1e-6) << "50 kept, 10 added, 50 as it was";
    EXPECT_EQ(Shells(body).size(), 1u);
}

TEST_F(WireTrimTest, TrimEdgeLengthensAnArcRoundItsCircle)
{
    Do(Free(0, 0) + Free(20, 0) + "#a{90} #m{0} #m{0} $arcX1 $pop;");
    const int arc = LiveEdges(body).back();
    dbCurve curve{};
    rbECurve(body, arc, &curve);
    // Copied out by value, because the curve's data is given up on the next line while the centre
    // and normal are needed further down.
    const dbCvArc circle = *static_cast<const dbCvArc*>(curve.data);
    cv_FreeCurve(&curve);
    double start[3], end[3];
    raEVertexPosition(body, arc, start, end);
    // A chord of the circle from 30 degrees beyond the arc's end, away from the arc: its crossing there lies ahead.
    const double turn = circle.normal[2] > 0 ? 1 : -1;
    const double endAngle = std::atan2(end[1] - circle.centre[1], end[0] - circle.centre[0]);
    auto onCircle = [&](double degrees) {
        const double angle = endAngle + turn * degrees * M_PI / 180;
        return std::array<double, 2>{circle.centre[0] + 20 * std::cos(angle), circle.centre[1] + 20 * std::sin(angle)};
    };
    const auto ahead = onCircle(30), across = onCircle(150);
    const int cutter = Line(ahead[0], ahead[1], across[0], across[1]);
    Do(OnEdge(end[0], end[1], arc) + OnEdge(ahead[0], ahead[1], cutter) + "$TrimEdge;");
    const auto edges = LiveEdges(body);
    // The arc, the cutter and one added piece: lengthening puts a new edge at the end and leaves
    // the old arc alone.
    ASSERT_EQ(edges.size(), 3u);
    const int added = edges.back();
    double a[3], b[3];
    raEVertexPosition(body, added, a, b);
    for (const double* p : {a, b}) EXPECT_NEAR(std::hypot(p[0] - circle.centre[0], p[1] - circle.centre[1]), 20, 1e-6);
    // 30 degrees of a circle of radius 20 are about 10.47 long. A straight piece between the same
    // ends would measure about 10.35, so the length shows that the addition is an arc.
    EXPECT_NEAR(Length(body, added), 20 * M_PI / 6, 1e-6) << "30 degrees on round the circle";
}

TEST(CrossingEditRules, WhereTheCrossingLiesAndWhichWayAnArcGrows)
{
    const double start[3] = {0, 0, 0}, end[3] = {100, 0, 0};
    struct Place {
        double x, t;
        int expected;
    };
    // The result is 0 on an end, -1 inside the curve and 1 beyond it. The parameter alone cannot
    // decide: it stops at 1 for both x 100 and x 120, so the distance from the ends has to tell
    // them apart. The last case is off the end by 1e-9 and still counts as on it.
    for (const Place& p : {Place{0, 0, 0}, Place{100, 1, 0}, Place{50, 0.5, -1}, Place{120, 1, 1}, Place{-5, 0, 1},
                           Place{1e-9, 1e-11, 0}}) {
        const double crossing[3] = {p.x, 0, 0};
        EXPECT_EQ(ClassifyCrossing(start, end, crossing, p.t), p.expected) << p.x;
    }
    using enum ArcLengthening;
    // The two mixed pairs, true with -1 and false with 1, both give EndToCrossing. The other two
    // differ in whether the new arc runs from the crossing to the start or to the end.
    EXPECT_EQ(ArcLengtheningFor(true, 1.0), CrossingToStart);
    EXPECT_EQ(ArcLengtheningFor(true, -1.0), EndToCrossing);
    EXPECT_EQ(ArcLengtheningFor(false, 1.0), EndToCrossing);
    EXPECT_EQ(ArcLengtheningFor(false, -1.0), CrossingToEnd);
}

TEST_F(WireTrimTest, ACurveThatIsNeitherLineNorArcIsNotLengthened)
{
    Do("[ " + Free(0, 0) + Free(30, 20) + Free(60, 0) + "] #m{0} $curveX1 $pop;");
    // The edge count doubles as the number of the newest edge, here the spline just drawn.
    const int spline = rbBEdgeNumber(body);
    const std::vector<double> before = Lengths(body);
    const double beyond[3] = {80, 0, 0}, pick[3] = {55, 2, 0};
    dbErrCode = 0;
    EXPECT_EQ(EditAtCrossing(body, spline, beyond, pick), 0);
    // The error number sits in the twelve bits above the lowest ten of dbErrCode, so it has to be
    // shifted and masked out.
    EXPECT_EQ((dbErrCode >> 10) & 0xfff, 3843);
    dbErrCode = 0;
    // The lengths are compared exactly: a refused edit may not touch the curve at all.
    EXPECT_EQ(Lengths(body), before);
}

}  // namespace

namespace {

// Adds wires that run freely in space, since the free points of the other tests lie in the plane
// of the frame.
class WireWeldTest : public WireEditWordTest {
protected:
    // A straight wire in space; its shell.
    int SpaceLine(const std::array<double, 3>& a, const std::array<double, 3>& b)
    {
        Do("[ " + Coord(a[0], a[1], a[2]) + " " + Coord(b[0], b[1], b[2]) + " ] #m{0} $polyln $pop;");
        return Shells(body).back();
    }
    std::string ShellList(const std::vector<int>& shells) const
    {
        std::string text = "[ ";
        for (const int s : shells) text += ShellId(body, s) + " ";
        return text + "] ";
    }
    // The live vertices at the point.
    std::size_t VerticesAt(const std::array<double, 3>& p) const
    {
        // Counts instead of finding one, because ends can share a place without being joined, in
        // which case several vertices lie there.
        std::size_t n = 0;
        for (int v = 1; v <= rbBVertexNumber(body); ++v) {
            if (rbVStatus(body, v) != 1) continue;
            double at[3];
            rbVPosition(body, v, at);
            if (std::hypot(at[0] - p[0], at[1] - p[1], at[2] - p[2]) < 1e-9) ++n;
        }
        return n;
    }
};

TEST_F(WireWeldTest, EndsWithinTheToleranceMeetAtTheHighestNumberedOne)
{
    const std::array<double, 3> anchor{100, 0.3, 50.2};
    // The wires are made in the order written, as a braced list is evaluated from left to right,
    // so the anchor belongs to the last wire with the highest numbers. The other two ends are
    // about 0.36 and 0.47 away from it, both within the tolerance of 1.
    const std::vector<int> shells = {SpaceLine({0, 0, 0}, {100, 0, 50}), SpaceLine({100.3, 0, 50}, {200, 0, 0}),
                                     SpaceLine(anchor, {100, 100, 100})};
    Do(ShellList(shells) + "#l{1} $wldcvX3D $pop;");
    EXPECT_EQ(VerticesAt({100, 0, 50}), 0u);
    EXPECT_EQ(VerticesAt({100.3, 0, 50}), 0u);
    EXPECT_GE(VerticesAt(anchor), 1u) << "every end moved onto the last wire's";
    EXPECT_EQ(Shells(body).size(), 2u) << "two of the three wires glued into one; a third cannot branch off it";
}

TEST_F(WireWeldTest, ToleranceZeroOnlyGluesEndsThatMeet)
{
    const std::vector<int> shells = {SpaceLine({0, 0, 0}, {100, 0, 50}), SpaceLine({100, 0, 50}, {200, 0, 0}),
                                     SpaceLine({200.3, 0, 0}, {300, 0, 50})};
    Do(ShellList(shells) + "#l{0} $wldcvX3D $pop;");
    // The first two wires share (100,0,50) exactly and become one. The third starts 0.3 away,
    // which a tolerance of 0 does not bridge.
    EXPECT_EQ(Shells(body).size(), 2u);
    EXPECT_EQ(VerticesAt({200.3, 0, 0}), 1u) << "not moved";
}

TEST_F(WireWeldTest, AnEdgeNoLongerThanTheToleranceIsRefused)
{
    // The second wire is only 0.8 long, so with a tolerance of 1 both its ends could be drawn to
    // one point and the edge would vanish.
    const std::vector<int> shells = {SpaceLine({0, 0, 0}, {100, 0, 50}), SpaceLine({100.3, 0, 50}, {100.3, 0.8, 50})};
    Fails(ShellList(shells) + "#l{1} $wldcvX3D;", 3598);
    // The refusal covers the whole list: the first wire's end, although only 0.3 from its
    // neighbour, has not moved either.
    EXPECT_EQ(VerticesAt({100, 0, 50}), 1u);
    EXPECT_EQ(Shells(body).size(), 2u);
}

}  // namespace
