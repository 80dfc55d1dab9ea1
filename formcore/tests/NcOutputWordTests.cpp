/*
 * Runs $MoldOutLoop and $MoldOutLine on blocks and wires and compares the G-code files they write
 * line by line. A test builds its geometry, composes the word's text with Loop or Line, runs it
 * and reads the file back through FileLines, which wants CR LF after each line. Mode 0 gives
 * absolute G90 programs, mode 1 incremental G91 ones. The last tests turn to cost and failure: a
 * very long curve, paths that cannot be written and a write that breaks off.
 */
#include "MouldTestSupport.h"
#include "testing/FileSizeLimit.h"
#include "testing/RunCost.h"

#include <cmath>
#include <sys/resource.h>
#include <csignal>

namespace {

using Lines = std::vector<std::string>;

class NcOutputWordTest : public MouldWordSession {
protected:
    // x and y are the picked point, at z 0; the vertex nearest to it decides where the program
    // starts.
    static std::string Loop(const std::string& path, int mode, int body, int loop, double x, double y)
    {
        return FileLiteral(path) + " #m{" + std::to_string(mode) + "} " + LoopId(body, loop) + " " + Coord(x, y, 0) +
               " $MoldOutLoop;";
    }

    // $MoldOutLine of the chain picked as (edge, vertex) items of the current body, each vertex where the edge meets
    // the next, so where the traversal leaves it.
    static std::string Line(const std::string& path, int mode, const std::vector<std::pair<int, int>>& pairs)
    {
        std::string text = "[ ";
        // The body is read while the text is composed, so Line must be called while the body
        // holding these edges is still current.
        for (const auto& [edge, vertex] : pairs)
            text += Id("J", "JID", {rbBCurrent(), edge, vertex}) + " ";
        return text + "] #m{2} $J2es " + FileLiteral(path) + " #m{" + std::to_string(mode) + "} $MoldOutLine;";
    }

    // A cubic Bézier curve through the control points.
    static dbCurve Cubic(const std::array<std::array<double, 3>, 4>& points)
    {
        dbCurve c{};
        cv_MallocCurve(&c, dbCurveBezier, 3);
        auto& bezier = *static_cast<dbCvBezier*>(c.data);
        for (int p = 0; p < 4; ++p)
            std::copy(points[p].begin(), points[p].end(), bezier.points[p]);
        return c;
    }

    // An arc of radius 50, counter-clockwise about its normal from start to end, so normalZ -1
    // takes the same ends through the other half. The centre is not set here: the tests count on
    // the origin, and both ends must lie 50 from it. Equal ends give a full circle.
    static dbCurve ArcCurve(double normalZ, const std::array<double, 3>& start, const std::array<double, 3>& end)
    {
        dbCurve c{};
        cv_MallocCurve(&c, dbCurveArc);
        auto& arc = *static_cast<dbCvArc*>(c.data);
        arc.radius = 50;
        arc.normal[2] = normalZ;
        std::copy(start.begin(), start.end(), arc.start);
        std::copy(end.begin(), end.end(), arc.end);
        return c;
    }
};

TEST_F(NcOutputWordTest, ClosedLoopStartsAfterTheNearestVertexInTheKitsOrder)
{
    const int body = BodyOnFrame();
    // 50 by 50 about x 35, y 25: the top runs over x 10 to 60 and y 0 to 50.
    Do("#c{Coord[35,25,0]} #l{50} #l{50} #l{10} $Block $pop;");
    const int top = FaceFacing(body, 1);
    ASSERT_NE(top, 0);
    const std::string path = PathOf("top.nc");
    // The pick lies nearest the corner (10, 0), where the closed program both begins and ends.
    // Four edges give four G01 lines, each with just the coordinate that changes.
    Do(Loop(path, 0, body, top, 9, -1));
    EXPECT_EQ(FileLines(path),
              (Lines{"G90", "G00X10.000Y0.000Z0", "G01X60.000", "G01Y50.000", "G01X10.000", "G01Y0.000"}));
    // In mode 1 the G00 line still holds the start position, and the moves after it are steps: 60
    // - 10 gives X50.000, the way back X-50.000.
    Do(Loop(path, 1, body, top, 9, -1));
    EXPECT_EQ(FileLines(path),
              (Lines{"G91", "G00X10.000Y0.000Z0", "G01X50.000", "G01Y50.000", "G01X-50.000", "G01Y-50.000"}));
    // Near the far corner the program starts there.
    Do(Loop(path, 0, body, top, 70, 60));
    EXPECT_EQ(FileLines(path),
              (Lines{"G90", "G00X60.000Y50.000Z0", "G01X10.000", "G01Y0.000", "G01X60.000", "G01Y50.000"}));
    EXPECT_EQ(rbGetMcMode(), 0) << "the mode is restored";
}

TEST_F(NcOutputWordTest, OpenChainStartsAtTheNearerEnd)
{
    const int body = BodyOnFrame();
    std::vector<int> vertices;
    const int loop = Polyline({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, &vertices);
    const std::string path = PathOf("chain.nc");
    // This pick is nearest the chain's last vertex, so the wire is written against the order it
    // was built in.
    Do(Loop(path, 0, body, loop, 101, 49));
    EXPECT_EQ(FileLines(path), (Lines{"G90", "G00X100.000Y50.000Z0", "G01Y0.000", "G01X0.000"}));
    Do(Loop(path, 0, body, loop, -1, 1));
    EXPECT_EQ(FileLines(path), (Lines{"G90", "G00X0.000Y0.000Z0", "G01X100.000", "G01Y50.000"}));

    // Both ends equally far: the end the pair list reaches first, the pairs read as where each edge is left.
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    int firstEnd = 0;
    // A firstEnd of 0 means no end found yet. The corner at (100, 0) is passed over, being neither
    // front nor back.
    for (int i = 0; i < count && !firstEnd; ++i) {
        int a = 0, b = 0;
        rbEVertex(body, pairs[2 * i], &a, &b);
        const int exit = a == pairs[2 * i + 1] ? b : a;
        if (exit == vertices.front() || exit == vertices.back())
            firstEnd = exit;
    }
    db_Free(pairs);
    Do(Loop(path, 0, body, loop, 50, 25));
    EXPECT_EQ(FileLines(path)->at(1), firstEnd == vertices.front() ? "G00X0.000Y0.000Z0" : "G00X100.000Y50.000Z0");
}

TEST_F(NcOutputWordTest, EdgeSequencesKeepTheirOrderAndDirection)
{
    BodyOnFrame();
    const std::string path = PathOf("line.nc");
    const auto ccw = OneEdge(ArcCurve(1, {50, 0, 0}, {-50, 0, 0}));
    // The vertex is where the edge is left: naming the arc's last one runs it forwards as G03,
    // naming its first one, as below, runs it backwards as G02. The half turn is cut in two
    // quarters at (0, 50).
    Do(Line(path, 0, {{ccw[0], ccw[2]}}));
    EXPECT_EQ(FileLines(path),
              (Lines{"G90", "G00X50.000Y0.000Z0", "G03X0.000Y50.000R50.000", "G03X-50.000Y0.000R50.000"}));
    Do(Line(path, 0, {{ccw[0], ccw[1]}}));
    EXPECT_EQ(FileLines(path),
              (Lines{"G90", "G00X-50.000Y0.000Z0", "G02X0.000Y50.000R50.000", "G02X50.000Y0.000R50.000"}));
    const auto cw = OneEdge(ArcCurve(-1, {50, 0, 0}, {-50, 0, 0}));
    // Half way along, the arc about -z must be at (0, -50), which proves the curve itself before
    // its program is compared.
    double below[3];
    raEParamPosition(rbBCurrent(), cw[0], 0.5, below);
    EXPECT_NEAR(below[1], -50, 1e-6);
    Do(Line(path, 0, {{cw[0], cw[2]}}));
    EXPECT_EQ(FileLines(path),
              (Lines{"G90", "G00X50.000Y0.000Z0", "G02X0.000Y-50.000R50.000", "G02X-50.000Y0.000R50.000"}));
    // A full circle named with its first vertex runs backwards too, in four quarter arcs.
    const auto circle = OneEdge(ArcCurve(1, {50, 0, 0}, {50, 0, 0}));
    Do(Line(path, 0, {{circle[0], circle[1]}}));
    EXPECT_EQ(FileLines(path), (Lines{"G90", "G00X50.000Y0.000Z0", "G02X0.000Y-50.000R50.000",
                                      "G02X-50.000Y0.000R50.000", "G02X0.000Y50.000R50.000",
                                      "G02X50.000Y0.000R50.000"}));

    // A 3D edge is written as its shadow; vertical edges write nothing at all.
    const double origin[3] = {0, 0, 0}, far[3] = {30, 40, 70};
    const auto slanted = OneEdge(LineCurve(origin, far));
    Do(Line(path, 0, {{slanted[0], slanted[2]}}));
    EXPECT_EQ(FileLines(path), (Lines{"G90", "G00X0.000Y0.000Z0", "G01X30.000Y40.000"}));
    BodyOnFrame();
    std::vector<int> v;
    const int riser = Polyline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, &v);
    int count = 0;
    int* pairs = rbLEdgeVertex(rbBCurrent(), riser, &count);
    // Two pairs are needed, as pairs[0] to pairs[3] are read below.
    ASSERT_GE(count, 2);
    Do(Line(path, 0, {{pairs[0], pairs[1]}, {pairs[2], pairs[3]}}));
    db_Free(pairs);
    // FileLines gives nullopt for a missing file, so this asks for a file that exists but is
    // empty, without even the header.
    EXPECT_EQ(FileLines(path), Lines{});
}

TEST_F(NcOutputWordTest, CurvesAreSampledAlongTheirLength)
{
    BodyOnFrame();
    dbCurve bow = Cubic({{{0, 0, 0}, {1.5, 2, 0}, {3.5, 2, 0}, {5, 0, 0}}});
    auto& bezier = *static_cast<dbCvBezier*>(bow.data);
    double length = 0;
    cvCurveLen(&bow, 0, 1, &length);
    // Length grows with the control points, so this factor makes the curve 5.5 long.
    for (auto& point : std::span(bezier.points, 4))
        for (double& x : point)
            x *= 5.5 / length;
    // OneEdge frees the curve, so bezier must not be used from here on; the expected end is worked
    // out from length instead.
    const auto edge = OneEdge(bow);
    const std::string path = PathOf("spline.nc");
    Do(Line(path, 0, {{edge[0], edge[2]}}));
    const auto lines = FileLines(path);
    ASSERT_TRUE(lines);
    ASSERT_GE(lines->size(), 3u);
    // The header, the G00 line and at most six moves, as 5.5 takes six steps of at most one unit.
    EXPECT_LE(lines->size(), 8u);
    char last[64];
    std::snprintf(last, sizeof last, "G01X%.3fY0.000", 5 * 5.5 / length);
    EXPECT_EQ(lines->back(), last);
}

// A free curve 5e8 long: sampled at the points of the chord tolerance, not at 5e8 unit steps, and the program
// streamed to its file instead of held whole.
TEST_F(NcOutputWordTest, LongFreeCurveIsWrittenAtOnce)
{
    BodyOnFrame();
    const auto edge = OneEdge(Cubic({{{0, 0, 0}, {1.5e8, 1e7, 0}, {3.5e8, 1e7, 0}, {5e8, 0, 0}}}));
    const std::string path = PathOf("long.nc");
    // Should the curve be written at unit steps again, its file stops at 64 MiB instead of filling the disk.
    RunCost cost;
    WithFileSizeLimit(rlim_t(64) << 20, [&] { cost = CostOf([&] { Do(Line(path, 0, {{edge[0], edge[2]}})); }); });
#ifdef __SANITIZE_ADDRESS__
    constexpr double kSeconds = 12.0;   // the address checks slow the walk several times over
#else
    constexpr double kSeconds = 3.0;
#endif
    EXPECT_LT(cost.cpuSeconds, kSeconds);
    // Unit steps would make 5e8 lines, over 10 GB at more than 20 bytes each.
    EXPECT_LT(cost.peakGrowthBytes, 1e9);
    const auto lines = FileLines(path);
    ASSERT_TRUE(lines);
    EXPECT_GT(lines->size(), 10u);
    EXPECT_LT(lines->size(), 1000000u);
    EXPECT_EQ(lines->back(), "G01X500000000.000Y0.000");
}

TEST_F(NcOutputWordTest, BadPathsLeaveNoFile)
{
    const int body = BodyOnFrame();
    Do("#c{Coord[35,25,0]} #l{50} #l{50} #l{10} $Block $pop;");
    const int top = FaceFacing(body, 1);
    for (const std::string& path : {std::string(), m_folder.string(), PathOf("missing/top.nc")}) {
        Fails(Loop(path, 0, body, top, 9, -1), 3898);
        EXPECT_EQ(rbGetMcMode(), 0);
    }
    // A refused path must neither create the missing folder nor leave a partial file.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
    // A path is only a path: shell words in it name an odd file.
    const std::string odd = PathOf("a; rm -rf x $(id).nc");
    Do(Loop(odd, 0, body, top, 9, -1));
    EXPECT_TRUE(std::filesystem::exists(odd));
}

// A write that fails leaves the previous program as it was.
TEST_F(NcOutputWordTest, FailedWriteKeepsThePreviousProgram)
{
    const int body = BodyOnFrame();
    Do("#c{Coord[35,25,0]} #l{50} #l{50} #l{10} $Block $pop;");
    const int top = FaceFacing(body, 1);
    const std::string path = PathOf("old.nc");
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the size limit is set.
        std::ofstream(path, std::ios::binary) << "OLD\r\n";
    }
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails instead, and the word can report it.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // The G90 line takes 5 bytes with its CR LF, so the G00 line already goes past 8. Lowering
    // just the soft limit lets it be raised again afterwards.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    dbErrCode = 0;
    const ioCiStat status = Run(Loop(path, 0, body, top, 9, -1).c_str());
    // The limit and the signal hold for the whole process, so both are put back before the checks,
    // whose own output could otherwise be cut off.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(status.status, 2);
    // The error number sits in the 12 bits above the lowest ten of the code; it is the one bad
    // paths give as well.
    EXPECT_EQ((status.code >> 10) & 0xfff, 3898);
    Run(";!");
    EXPECT_EQ(FileLines(path), Lines{"OLD"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1) << "no temporary file is left";
}

}  // namespace
