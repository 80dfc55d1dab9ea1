#include "KitSession.h"
#include "NcProgram.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Point {
    double x, y, z;
};

dbCurve Line(Point a, Point b)
{
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveLine);
    auto& line = *static_cast<dbCvLine*>(c.data);
    const double ends[2][3] = {{a.x, a.y, a.z}, {b.x, b.y, b.z}};
    for (int i = 0; i < 3; ++i) {
        line.start[i] = ends[0][i];
        line.end[i] = ends[1][i];
    }
    return c;
}

// An arc about (0, 0, 0) with the normal's z, counter-clockwise about it from start to end.
dbCurve Arc(double radius, double normalZ, Point start, Point end)
{
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveArc);
    auto& arc = *static_cast<dbCvArc*>(c.data);
    arc.radius = radius;
    arc.normal[2] = normalZ;
    const double points[2][3] = {{start.x, start.y, start.z}, {end.x, end.y, end.z}};
    for (int i = 0; i < 3; ++i) {
        arc.start[i] = points[0][i];
        arc.end[i] = points[1][i];
    }
    return c;
}

// A cubic Bézier bow from (0, 0) to (s, 0).
dbCurve Bow(double s)
{
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveBezier, 3);
    auto& bezier = *static_cast<dbCvBezier*>(c.data);
    const double points[4][3] = {{0, 0, 0}, {0.3 * s, 0.4 * s, 0}, {0.7 * s, 0.4 * s, 0}, {s, 0, 0}};
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < 3; ++i)
            bezier.points[p][i] = points[p][i];
    return c;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type from = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    EXPECT_EQ(from, text.size()) << "text after the last CR LF";
    return lines;
}

// Writes the curves (each freed) and returns the program's lines.
std::vector<std::string> Program(bool incremental, std::vector<std::pair<dbCurve, bool>> curves)
{
    NcProgram program(incremental);
    for (auto& [curve, backwards] : curves) {
        EXPECT_TRUE(program.Add(curve, backwards));
        cv_FreeCurve(&curve);
    }
    return Lines(program.Text());
}

using Text = std::vector<std::string>;

// An arc about the centre with the normal's z, from the angle a to the angle b (degrees) counter-clockwise about
// the normal.
dbCurve ArcAbout(Point centre, double radius, double normalZ, double a, double b)
{
    auto at = [&](double degrees) {
        const double t = degrees * std::numbers::pi / 180.0;
        const double turn = normalZ > 0 ? 1.0 : -1.0;
        return Point{centre.x + radius * std::cos(t), centre.y + turn * radius * std::sin(t), 0};
    };
    dbCurve c = Arc(radius, normalZ, at(a), at(b));
    auto& arc = *static_cast<dbCvArc*>(c.data);
    arc.centre[0] = centre.x;
    arc.centre[1] = centre.y;
    return c;
}

// A move as a G-code reader takes it: where it ends and, for G02 and G03, its R word, the centre of its arc and
// the arc's middle.
struct ReadMove {
    int g = 0;
    double x = 0, y = 0;
    double r = 0;
    double cx = 0, cy = 0;
    double mx = 0, my = 0;
};

// Reads G90, G91 and G00 to G03 moves with X, Y and R words the way a machine control does: the positions modal,
// absolute after G90 and steps after G91; an R arc turns the short way round, a negative R the long way.
std::vector<ReadMove> ReadGCode(const std::vector<std::string>& lines)
{
    std::vector<ReadMove> moves;
    bool incremental = false;
    double x = 0, y = 0;
    for (const std::string& line : lines) {
        if (line == "G90" || line == "G91") {
            incremental = line == "G91";
            continue;
        }
        ReadMove move;
        move.g = std::atoi(line.c_str() + 1);
        double nx = incremental ? x : NAN, ny = incremental ? y : NAN, r = 0;
        const char* p = line.c_str() + 3;
        while (*p) {
            const char word = *p++;
            char* end = nullptr;
            const double value = std::strtod(p, &end);
            p = end;
            if (word == 'X')
                nx = incremental ? x + value : value;
            else if (word == 'Y')
                ny = incremental ? y + value : value;
            else if (word == 'R')
                r = value;
        }
        move.x = std::isnan(nx) ? x : nx;
        move.y = std::isnan(ny) ? y : ny;
        if (move.g == 2 || move.g == 3) {
            const double dx = move.x - x, dy = move.y - y, chord = std::hypot(dx, dy);
            const double h = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
            // The short arc's centre lies left of the chord for G03, right for G02; the long arc's opposite.
            const double side = (move.g == 3 ? 1.0 : -1.0) * (r < 0 ? -1.0 : 1.0);
            move.cx = (x + move.x) / 2 - side * h * dy / chord;
            move.cy = (y + move.y) / 2 + side * h * dx / chord;
            // Counter-clockwise about the centre, the arc lies right of the chord; clockwise, left of it.
            const double right = move.g == 3 ? 1.0 : -1.0;
            move.r = r;
            move.mx = move.cx + right * std::fabs(r) * dy / chord;
            move.my = move.cy - right * std::fabs(r) * dx / chord;
        }
        x = move.x;
        y = move.y;
        moves.push_back(move);
    }
    return moves;
}

class NcProgramTest : public KitSession {};

TEST_F(NcProgramTest, LinesWriteTheCoordinatesThatMove)
{
    const Point a{10, 0, 0}, b{60, 0, 0}, c{60, 50, 0}, d{10, 50, 0};
    auto square = [&] {
        return std::vector<std::pair<dbCurve, bool>>{
            {Line(a, b), false}, {Line(c, b), true}, {Line(c, d), false}, {Line(a, d), true}};
    };
    EXPECT_EQ(Program(false, square()),
              (Text{"G90", "G00X10.000Y0.000Z0", "G01X60.000", "G01Y50.000", "G01X10.000", "G01Y0.000"}));
    EXPECT_EQ(Program(true, square()),
              (Text{"G91", "G00X10.000Y0.000Z0", "G01X50.000", "G01Y50.000", "G01X-50.000", "G01Y-50.000"}));
    // A diagonal moves both; a vertical line is skipped, even before the header; a line run twice the same way
    // writes nothing the second time.
    const Point above{10, 0, 30};
    EXPECT_EQ(Program(false, {{Line(a, above), false}, {Line(a, c), false}, {Line(a, c), true}, {Line(a, c), true}}),
              (Text{"G90", "G00X10.000Y0.000Z0", "G01X60.000Y50.000", "G01X10.000Y0.000"}));
}

TEST_F(NcProgramTest, ArcsTurnByNormalAndDirection)
{
    const Point east{50, 0, 0}, west{-50, 0, 0};
    struct Case {
        double normalZ;
        bool backwards;
        std::vector<std::string> expected;
    } cases[] = {
        {1, false, {"G90", "G00X50.000Y0.000Z0", "G03X0.000Y50.000R50.000", "G03X-50.000Y0.000R50.000"}},
        {1, true, {"G90", "G00X-50.000Y0.000Z0", "G02X0.000Y50.000R50.000", "G02X50.000Y0.000R50.000"}},
        {-1, false, {"G90", "G00X50.000Y0.000Z0", "G02X0.000Y-50.000R50.000", "G02X-50.000Y0.000R50.000"}},
        {-1, true, {"G90", "G00X-50.000Y0.000Z0", "G03X0.000Y-50.000R50.000", "G03X50.000Y0.000R50.000"}},
    };
    // Half circles go in two quarter arcs.
    for (const Case& c : cases)
        EXPECT_EQ(Program(false, {{Arc(50, c.normalZ, east, west), c.backwards}}), c.expected)
            << c.normalZ << " " << c.backwards;
    // A full circle goes round in four; a quarter arc is one move.
    EXPECT_EQ(Program(false, {{Arc(50, 1, east, east), false}}),
              (Text{"G90", "G00X50.000Y0.000Z0", "G03X0.000Y50.000R50.000", "G03X-50.000Y0.000R50.000",
                    "G03X0.000Y-50.000R50.000", "G03X50.000Y0.000R50.000"}));
    EXPECT_EQ(Program(true, {{Arc(50, 1, east, {0, 50, 0}), false}, {Arc(50, 1, {0, 50, 0}, west), false}}),
              (Text{"G91", "G00X50.000Y0.000Z0", "G03X-50.000Y50.000R50.000", "G03X-50.000Y-50.000R50.000"}));
}

TEST_F(NcProgramTest, ArcsReadBackWithTheirCentresAndEnds)
{
    // Every reader cuts each arc move with its centre and its middle within the numbers' precision of the model's
    // arc, and none is given a radius of no sign it would refuse; the sweeps around a half and a full turn are those
    // where the centre of an R arc is lost most easily.
    struct Case {
        const char* name;
        Point centre;
        double radius, normalZ, from, to;  // degrees counter-clockwise about the normal
        bool backwards;
    } cases[] = {
        {"quarter", {0, 1000, 0}, 50, 1, 0, 90, false},
        {"three quarters", {0, 1000, 0}, 50, 1, 0, 270, false},
        {"three quarters run backwards", {0, 1000, 0}, 50, 1, 0, 270, true},
        {"three quarters about -z", {0, 1000, 0}, 50, -1, 0, 270, false},
        {"half", {0, 1000, 0}, 50, 1, 0, 180, false},
        {"full circle", {0, 1000, 0}, 50, 1, 0, 360, false},
        {"full circle about -z run backwards", {0, 1000, 0}, 50, -1, 90, 450, true},
        {"long arc off the grid", {12.3456, -7.891, 0}, 33.3333, 1, 20, 300, false},
        {"short arc off the grid run backwards", {12.3456, -7.891, 0}, 33.3333, -1, 200, 301, true},
        {"90 degrees off the grid", {-41.2718, 63.0049, 0}, 48.7654, 1, 13, 103, false},
        {"179 degrees off the grid", {-41.2718, 63.0049, 0}, 48.7654, 1, 13, 192, false},
        {"181 degrees off the grid", {-41.2718, 63.0049, 0}, 48.7654, 1, 13, 194, false},
        {"190 degrees off the grid run backwards", {-41.2718, 63.0049, 0}, 48.7654, 1, 13, 203, true},
        {"270 degrees off the grid about -z", {-41.2718, 63.0049, 0}, 48.7654, -1, 13, 283, false},
        {"359 degrees off the grid", {-41.2718, 63.0049, 0}, 48.7654, 1, 13, 372, false},
        {"359 degrees of a large arc", {250.125, -120.4567, 0}, 412.3457, 1, 37, 396, false},
    };
    for (const Case& c : cases)
        for (const bool incremental : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (incremental ? " incremental" : " absolute"));
            dbCurve curve = ArcAbout(c.centre, c.radius, c.normalZ, c.from, c.to);
            double start[3], end[3];
            cvPosition(&curve, c.backwards ? 1.0 : 0.0, start);
            cvPosition(&curve, c.backwards ? 0.0 : 1.0, end);
            const bool clockwise = (c.normalZ > 0) == c.backwards;
            const std::vector<ReadMove> moves = ReadGCode(Program(incremental, {{curve, c.backwards}}));
            ASSERT_GE(moves.size(), 2u);
            EXPECT_NEAR(moves[0].x, start[0], 1e-3);
            EXPECT_NEAR(moves[0].y, start[1], 1e-3);
            for (std::size_t i = 1; i < moves.size(); ++i) {
                SCOPED_TRACE("move " + std::to_string(i));
                EXPECT_EQ(moves[i].g, clockwise ? 2 : 3);
                EXPECT_GT(moves[i].r, 0.0);
                EXPECT_NEAR(moves[i].cx, c.centre.x, 1e-3);
                EXPECT_NEAR(moves[i].cy, c.centre.y, 1e-3);
                EXPECT_NEAR(std::hypot(moves[i].mx - c.centre.x, moves[i].my - c.centre.y), c.radius, 1e-3)
                    << "the middle of the cut";
            }
            EXPECT_NEAR(moves.back().x, end[0], 1e-3);
            EXPECT_NEAR(moves.back().y, end[1], 1e-3);
        }
}

TEST_F(NcProgramTest, IncrementalStepsAddUpToTheAbsolutePositions)
{
    // A bow of about 153 unit samples, none on the thousandths grid.
    dbCurve bow = Bow(1.0);
    double length = 0.0;
    cvCurveLen(&bow, 0.0, 1.0, &length);
    cv_FreeCurve(&bow);
    const double scale = 152.6 / length;
    for (const bool backwards : {false, true}) {
        const std::vector<ReadMove> absolute = ReadGCode(Program(false, {{Bow(scale), backwards}}));
        const std::vector<ReadMove> steps = ReadGCode(Program(true, {{Bow(scale), backwards}}));
        ASSERT_GT(absolute.size(), 150u);
        ASSERT_EQ(steps.size(), absolute.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            ASSERT_NEAR(steps[i].x, absolute[i].x, 1e-9) << "move " << i;
            ASSERT_NEAR(steps[i].y, absolute[i].y, 1e-9) << "move " << i;
        }
    }
}

TEST_F(NcProgramTest, OtherCurvesAreSampledAtUnitSteps)
{
    dbCurve bow = Bow(1.0);
    double length = 0.0;
    cvCurveLen(&bow, 0.0, 1.0, &length);
    cv_FreeCurve(&bow);
    for (const bool backwards : {false, true}) {
        const Text lines = Program(false, {{Bow(5.5 / length), backwards}});
        ASSERT_GE(lines.size(), 3u);
        EXPECT_LE(lines.size(), 2u + 6u);
        const double start = backwards ? 5.5 / length : 0.0, end = backwards ? 0.0 : 5.5 / length;
        char first[64];
        std::snprintf(first, sizeof first, "G00X%.3fY0.000Z0", start);
        EXPECT_EQ(lines[1], first);
        char last[64];
        std::snprintf(last, sizeof last, "G01X%.3fY0.000", end);
        EXPECT_EQ(lines.back(), last);
        for (std::size_t i = 2; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(0, 4), "G01X");
    }
}

TEST_F(NcProgramTest, GentleCurvesAreSampledWithinTheChordTolerance)
{
    // Bows far flatter than a unit step can see: fewer samples than unit steps, every one on the curve.
    for (const double span : {1000.0, 20000.0}) {
        SCOPED_TRACE(span);
        dbCurve bow{};
        cv_MallocCurve(&bow, dbCurveBezier, 3);
        const double points[4][3] = {{0, 0, 0}, {0.3 * span, 0.01 * span, 0}, {0.7 * span, 0.01 * span, 0}, {span, 0, 0}};
        auto& bezier = *static_cast<dbCvBezier*>(bow.data);
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < 3; ++i)
                bezier.points[p][i] = points[p][i];
        NcProgram program(false);
        ASSERT_TRUE(program.Add(bow, false));
        const std::vector<ReadMove> moves = ReadGCode(Lines(program.Text()));
        EXPECT_LT(moves.size(), span / 4);
        for (const ReadMove& move : moves) {
            const double at[3] = {move.x, move.y, 0};
            double t = 0;
            EXPECT_LT(cvDistPoint(&bow, at, &t), 0.001 + 0.0005) << move.x << " " << move.y;
        }
        EXPECT_NEAR(moves.back().x, span, 1e-9);
        cv_FreeCurve(&bow);
    }
}

TEST_F(NcProgramTest, AnOutputTakesTheTextInPieces)
{
    // A zigzag of 10 000 lines: about 200 KB of program.
    auto zigzag = [](NcProgram& program) {
        for (int k = 0; k < 10000; ++k) {
            dbCurve line = Line({double(k), double(k % 2), 0}, {k + 1.0, double((k + 1) % 2), 0});
            ASSERT_TRUE(program.Add(line, false));
            cv_FreeCurve(&line);
        }
    };
    NcProgram kept(true);
    zigzag(kept);
    const std::string whole = kept.Text();
    ASSERT_GT(whole.size(), 2u * 64 * 1024) << "a program of several pieces";
    std::vector<std::string> pieces;
    NcProgram streamed(true, [&](const void* data, size_t size) {
        pieces.emplace_back(static_cast<const char*>(data), size);
        return true;
    });
    zigzag(streamed);
    EXPECT_LT(streamed.Text().size(), 64u * 1024) << "the output took the rest";
    ASSERT_TRUE(streamed.Flush());
    EXPECT_TRUE(streamed.Text().empty());
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_LT(piece.size(), 64u * 1024 + 64);
        joined += piece;
    }
    EXPECT_EQ(joined, whole);

    // A write that fails is told by Flush, and nothing more is sent.
    int writes = 0;
    NcProgram failing(true, [&](const void*, size_t) {
        ++writes;
        return false;
    });
    zigzag(failing);
    EXPECT_FALSE(failing.Flush());
    EXPECT_EQ(writes, 1);
}

TEST_F(NcProgramTest, EdgesAreProjectedOntoTheWorkingPlane)
{
    EXPECT_EQ(Program(false, {{Line({0, 0, 0}, {30, 40, 70}), false}}),
              (Text{"G90", "G00X0.000Y0.000Z0", "G01X30.000Y40.000"}));
    // Vertical edges project to points: nothing is written.
    EXPECT_TRUE(Program(false, {{Line({5, 5, 0}, {5, 5, 70}), false}, {Line({5, 5, 70}, {5, 5, 0}), true}}).empty());
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(NcProgramTest, CurveTheKitCannotProjectFails)
{
    NcProgram program(false);
    const dbCurve empty{dbCurveBezier, nullptr, 1, {0, 0}};
    EXPECT_FALSE(program.Add(empty, false));
    EXPECT_TRUE(program.Text().empty());
    dbErrCode = 0;
}

TEST_F(NcProgramTest, NumbersRoundingToZeroHaveNoSign)
{
    EXPECT_EQ(Program(true, {{Line({0, 0, 0}, {-1e-4, 2, 0}), false}}),
              (Text{"G91", "G00X0.000Y0.000Z0", "G01X0.000Y2.000"}));
}

}  // namespace
