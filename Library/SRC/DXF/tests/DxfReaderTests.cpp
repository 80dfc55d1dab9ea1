// The DXF reader: faces and curves gathered per layer, block references expanded, and the files it refuses.
#include "DxfReader.h"
#include "EzdxfAudit.h"
#include "GeneratedDxf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Groups = std::initializer_list<std::pair<int, std::string>>;

// Writes each pair as two lines, the group code and then its value, in the order given. Nothing is
// escaped, so a value must hold no line break or the pairs after it would shift by a line. {0,
// "EOF"} becomes "0\nEOF\n".
std::string Text(Groups groups)
{
    std::string text;
    for (const auto& [code, value] : groups) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

// The version goes in the $ACADVER variable, so a test picks the release the reader sees while the
// rest of the file stays the same.
std::string Header(const char* version = "AC1009")
{
    return Text({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, version}, {0, "ENDSEC"}});
}

// The body must consist of whole groups, since it is joined in unchanged between the section's
// name and its ENDSEC.
std::string Section(const char* name, const std::string& body)
{
    return Text({{0, "SECTION"}, {2, name}}) + body + Text({{0, "ENDSEC"}});
}

// An empty block text leaves the BLOCKS section out altogether. When there is one it comes before
// ENTITIES, so the blocks are defined ahead of the references to them.
std::string File(const std::string& entities, const std::string& blocks = "", const char* version = "AC1009")
{
    return Header(version) + (blocks.empty() ? "" : Section("BLOCKS", blocks)) + Section("ENTITIES", entities) +
           Text({{0, "EOF"}});
}

// A square of side 10 at height z, its corners in order round it. std::to_string gives six
// decimals, which is exact for the heights used here.
std::string Face(const char* layer, double z)
{
    return Text({{0, "3DFACE"}, {8, layer}, {10, "0"}, {20, "0"}, {30, std::to_string(z)}, {11, "10"}, {21, "0"},
                 {31, std::to_string(z)}, {12, "10"}, {22, "10"}, {32, std::to_string(z)}, {13, "0"}, {23, "10"},
                 {33, std::to_string(z)}});
}

// A line on the x axis. The same arguments give the same text again, which the block test relies
// on to find a line inside a larger file and cut it out.
std::string Line(const char* layer, double x0, double x1)
{
    return Text({{0, "LINE"}, {8, layer}, {10, std::to_string(x0)}, {20, "0"}, {30, "0"}, {11, std::to_string(x1)},
                 {21, "0"}, {31, "0"}});
}

// One scale serves all three axes, and the insertion point lies on the x axis, so a point x inside
// the block lands at insertion + scale * x.
std::string Insert(const char* block, const char* layer, double x, double scale)
{
    return Text({{0, "INSERT"}, {8, layer}, {2, block}, {10, std::to_string(x)}, {20, "0"}, {30, "0"},
                 {41, std::to_string(scale)}, {42, std::to_string(scale)}, {43, std::to_string(scale)}});
}

// The base point is the origin, so a reference moves the block by exactly its insertion point with
// nothing to subtract.
std::string Block(const char* name, const std::string& entities)
{
    return Text({{0, "BLOCK"}, {8, "0"}, {2, name}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}}) + entities +
           Text({{0, "ENDBLK"}});
}

// The corners take codes 71, 72 and so on, in order. They are for the face records of a polyface,
// where they number the vertices from 1 and a minus sign hides the edge starting there; other
// vertices leave the list empty.
std::string Vertex(double x, double y, double z, int flags, std::initializer_list<int> corners = {})
{
    std::string text = Text({{0, "VERTEX"}, {8, "m"}, {10, std::to_string(x)}, {20, std::to_string(y)},
                             {30, std::to_string(z)}, {70, std::to_string(flags)}});
    int code = 71;
    for (int corner : corners) text += Text({{code++, std::to_string(corner)}});
    return text;
}

TEST(DxfReader, RefusesWhatItCannotRead)
{
    struct Case {
        const char* what;
        std::string bytes;
        DxfReadResult expected;
    };
    // The header promises 3 x 3 = 9 vertices but two follow, so a reader that trusted the counts
    // would index past the end.
    const std::string mesh = Text({{0, "POLYLINE"}, {8, "m"}, {66, "1"}, {70, "16"}, {71, "3"}, {72, "3"}}) +
                             Vertex(0, 0, 0, 64) + Vertex(1, 0, 0, 64) + Text({{0, "SEQEND"}});
    // Three positions are followed by a face record that names corners 1, 2 and 9; the 9 has no
    // vertex behind it.
    const std::string polyface = Text({{0, "POLYLINE"}, {8, "m"}, {66, "1"}, {70, "64"}, {71, "3"}, {72, "1"}}) +
                                 Vertex(0, 0, 0, 192) + Vertex(1, 0, 0, 192) + Vertex(0, 1, 0, 192) +
                                 Vertex(0, 0, 0, 128, {1, 2, 9}) + Text({{0, "SEQEND"}});
    // The binary signature is built with an explicit length of 22 because it has 21 visible and
    // control characters and a closing zero byte, which a plain C string would drop. The
    // unreadable cases begin with a good header, so that they get past the version check and fail
    // for their own reason.
    const Case cases[] = {
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a", 22) + "rest", DxfReadResult::version},
        {"no header", Section("ENTITIES", Face("1", 0)) + Text({{0, "EOF"}}), DxfReadResult::version},
        {"release 10", File(Face("1", 0), "", "AC1006"), DxfReadResult::version},
        {"not a DXF file", "hello\nworld\n", DxfReadResult::version},
        {"code not a number", Header() + "x\nSECTION\n", DxfReadResult::unreadable},
        {"section never ended", Header() + Text({{0, "SECTION"}, {2, "ENTITIES"}}) + Face("1", 0),
         DxfReadResult::unreadable},
        {"mesh larger than its vertices", File(mesh), DxfReadResult::unreadable},
        {"polyface corner beyond its vertices", File(polyface), DxfReadResult::unreadable},
        {"release 2018", File(Face("1", 0), "", "AC1032"), DxfReadResult::ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DxfGeometry geometry;
        EXPECT_EQ(ReadDxf(c.bytes, geometry), c.expected);
        // A refused file must leave no partly gathered layers behind, even when the fault comes
        // after a complete face, as in the section that never ends.
        if (c.expected != DxfReadResult::ok) EXPECT_TRUE(geometry.layers.empty());
    }
}

TEST(DxfReader, FacesAndCurvesGoToTheirLayers)
{
    // The bulge (code 42) stands between the two points and so belongs to the first: it bends the
    // segment that leaves (0, 0).
    const std::string lw = Text({{0, "LWPOLYLINE"}, {8, "c"}, {90, "2"}, {70, "0"}, {10, "0"}, {20, "0"}, {42, "1"},
                                 {10, "2"}, {20, "0"}});
    const std::string circle = Text({{0, "CIRCLE"}, {8, "c"}, {10, "5"}, {20, "5"}, {30, "1"}, {40, "2"}});
    // A solid holds its shape as modeller data that yields neither polygons nor polylines here. It
    // is expected to be counted in skippedSolids and to add no layer "s".
    const std::string solid = Text({{0, "3DSOLID"}, {8, "s"}, {1, "acis data"}});
    DxfGeometry geometry;
    ASSERT_EQ(ReadDxf(File(Face("1", 0) + Face("1", 5) + Line("2", 0, 7) + lw + circle + solid), geometry),
              DxfReadResult::ok);
    // Layers come in the order they are first met: "1", "2", then "c", which holds the bulged
    // polyline before the circle. The size is asserted first because the indexing below depends on
    // it.
    ASSERT_EQ(geometry.layers.size(), 3u);
    EXPECT_EQ(geometry.layers[0].name, "1");
    EXPECT_EQ(geometry.layers[0].polygons.size(), 2u);
    EXPECT_EQ(geometry.layers[1].polylines.size(), 1u);
    ASSERT_EQ(geometry.layers[2].polylines.size(), 2u);
    EXPECT_EQ(geometry.skippedSolids, 1);
    // Bulge 1 from (0, 0) to (2, 0): the half circle counter-clockwise about (1, 0), through (1, -1).
    const auto& arc = geometry.layers[2].polylines[0];
    // Starting from 0 tells the two sides apart: an arc bent the wrong way runs through (1, 1),
    // keeps every y at or above 0 and fails the check for -1. The tight tolerance also needs a
    // point practically at the middle of the arc.
    double lowest = 0;
    for (const DxfPoint& p : arc) {
        EXPECT_NEAR(std::hypot(p.x - 1, p.y), 1.0, 1e-9);
        lowest = std::min(lowest, p.y);
    }
    EXPECT_NEAR(lowest, -1.0, 1e-9);
    // The circle closes on itself at its radius.
    const auto& ring = geometry.layers[2].polylines[1];
    EXPECT_NEAR(ring.front().x, ring.back().x, 1e-9);
    for (const DxfPoint& p : ring) EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 2.0, 1e-9);
}

TEST(DxfReader, MeshesBecomePolygons)
{
    std::string polyface = Text({{0, "POLYLINE"}, {8, "pf"}, {66, "1"}, {70, "64"}, {71, "4"}, {72, "2"}});
    // The four positions must come before the face records, whose corner numbers count them: 1 is
    // (0, 0), 2 is (1, 0), 3 is (1, 1) and 4 is (0, 1).
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) polyface += Vertex(x, y, 0, 192);
    // Two triangles share the diagonal from 1 to 3. In the second the corner is written -3, so
    // polygons[1][1] has to be position 3, whose x is 1; a reader that dropped the sign wrongly or
    // skipped the corner would give another value or size.
    polyface += Vertex(0, 0, 0, 128, {1, 2, 3}) + Vertex(0, 0, 0, 128, {1, -3, 4}) + Text({{0, "SEQEND"}});
    // Codes 71 and 72 give 2 rows of 3 vertices, and the inner loop below runs along a row, so the
    // vertices arrive in the order the counts imply.
    std::string grid = Text({{0, "POLYLINE"}, {8, "g"}, {66, "1"}, {70, "16"}, {71, "2"}, {72, "3"}});
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) grid += Vertex(i, j, 0, 64);
    grid += Text({{0, "SEQEND"}});
    DxfGeometry geometry;
    ASSERT_EQ(ReadDxf(File(polyface + grid), geometry), DxfReadResult::ok);
    ASSERT_EQ(geometry.layers.size(), 2u);
    EXPECT_EQ(geometry.layers[0].polygons.size(), 2u);
    EXPECT_EQ(geometry.layers[0].polygons[1][1].x, 1.0);   // the hidden edge's corner is still a corner
    EXPECT_EQ(geometry.layers[1].polygons.size(), 2u);     // 1 x 2 quads of a 2 x 3 grid
}

TEST(DxfReader, BlockReferencesExpandNestedAndStopAtTheirDepth)
{
    // B holds A at 10 with scale 2, which checks that transformations are chained from the inside
    // out. SELF draws one line and then refers to itself, so its expansion ends at the depth limit
    // alone.
    const std::string blocks = Block("A", Line("0", 0, 1)) + Block("B", Insert("A", "0", 10, 2)) +
                               Block("SELF", Line("0", 0, 1) + Insert("SELF", "0", 0, 1));
    DxfGeometry geometry;
    ASSERT_EQ(ReadDxf(File(Insert("B", "ref", 100, 3), blocks), geometry), DxfReadResult::ok);
    ASSERT_EQ(geometry.layers.size(), 1u);
    EXPECT_EQ(geometry.layers[0].name, "ref");   // layer "0" inside a block takes the reference's
    const auto& line = geometry.layers[0].polylines.at(0);
    EXPECT_DOUBLE_EQ(line[0].x, 130.0);   // 100 + 3 * (10 + 2 * 0)
    EXPECT_DOUBLE_EQ(line[1].x, 136.0);

    // The geometry of the first read is used again on purpose: the result must replace it, not add
    // to it. Each level of SELF gives one line, so the line count equals the number of levels
    // expanded, and reaching the limit still counts as ok.
    ASSERT_EQ(ReadDxf(File(Insert("SELF", "0", 0, 1), blocks), geometry), DxfReadResult::ok);
    EXPECT_EQ(geometry.layers.at(0).polylines.size(), size_t(kDxfMaxInsertDepth));

    // Ten references a level, sixteen levels deep: far more lines than the bounds let through, so it is refused;
    // so is the same fan of empty blocks.
    std::string fan;
    // Builds blocks L0 up to L followed by the depth limit, one more block than the limit. The
    // last holds the single line and no references, so no reference names a block that does not
    // exist.
    for (int level = 0; level <= kDxfMaxInsertDepth; ++level) {
        std::string inside = level == kDxfMaxInsertDepth ? Line("0", 0, 1) : std::string();
        for (int i = 0; i < 10 && level < kDxfMaxInsertDepth; ++i)
            inside += Insert(("L" + std::to_string(level + 1)).c_str(), "0", i, 1);
        fan += Block(("L" + std::to_string(level)).c_str(), inside);
    }
    EXPECT_EQ(ReadDxf(File(Insert("L0", "0", 0, 1), fan), geometry), DxfReadResult::tooLarge);
    EXPECT_TRUE(geometry.layers.empty());
    // The line's text occurs once in the fan, in the last block, and is found by generating it
    // again. With it gone nothing drawable is left, so the second refusal shows that the
    // references themselves must count towards the bounds.
    const size_t leaf = fan.rfind(Line("0", 0, 1));
    fan.erase(leaf, Line("0", 0, 1).size());
    EXPECT_EQ(ReadDxf(File(Insert("L0", "0", 0, 1), fan), geometry), DxfReadResult::tooLarge);
}

// A SPLINE given by fit points only, on its own layer, with the end tangents when given.
std::string FitPointSpline(const char* layer, const std::vector<DxfPoint>& fit, const DxfPoint* start,
                           const DxfPoint* end)
{
    // Knots (72) and control points (73) are given as 0, leaving the fit points, whose number in
    // 74 must match the code 11 groups that follow. A null tangent writes no group at all, unlike
    // a tangent of zero length, which is written as three zeros.
    std::string text = Text({{0, "SPLINE"}, {100, "AcDbEntity"}, {8, layer}, {100, "AcDbSpline"}, {70, "8"},
                             {71, "3"}, {72, "0"}, {73, "0"}, {74, std::to_string(fit.size())}});
    const auto vector = [](int code, const DxfPoint& v) {
        return Text({{code, std::to_string(v.x)}, {code + 10, std::to_string(v.y)}, {code + 20, std::to_string(v.z)}});
    };
    if (start) text += vector(12, *start);
    if (end) text += vector(13, *end);
    for (const DxfPoint& p : fit) text += vector(11, p);
    return text;
}

double Distance(const DxfPoint& a, const DxfPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The angle between the directions from a to b and from b to c, in degrees.
double Turn(const DxfPoint& a, const DxfPoint& b, const DxfPoint& c)
{
    // The three points must follow each other at a distance, as a segment of no length would
    // divide zero by zero. For (0, 0), (1, 0), (1, 1) the cosine is 0 and the turn 90 degrees.
    const DxfPoint u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - b.x, c.y - b.y, c.z - b.z};
    const double cosine = (u.x * v.x + u.y * v.y + u.z * v.z) / (Distance(a, b) * Distance(b, c));
    // Rounding can bring the cosine of a straight run slightly above 1, where acos gives no
    // number; the clamp turns that into 0 degrees.
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi;
}

// The largest distance from the points (one polyline a line of x y z values) to ezdxf's cubic through the fit
// points of each SPLINE of the file: with the file's end tangents the one CAD programs make of them, without them
// its chord-length interpolation. One line a spline: its layer and that distance.
constexpr const char* kEzdxfFitPointCurves = R"(from ezdxf.math import Vec3, fit_points_to_cad_cv, global_bspline_interpolation
rows = [[float(v) for v in line.split()] for line in open(sys.argv[1] + '.points')]
def segment_distance(p, a, b):
    ab = b - a
    t = min(max((p - a).dot(ab) / ab.magnitude_square, 0.0), 1.0)
    return (a + ab * t - p).magnitude
for spline, row in zip(doc.modelspace().query('SPLINE'), rows):
    fit = Vec3.list(spline.fit_points)
    tangents = [Vec3(spline.dxf.get(name, (0, 0, 0))) for name in ('start_tangent', 'end_tangent')]
    if all(t.magnitude > 0 for t in tangents):
        reference = fit_points_to_cad_cv(fit, tangents=tangents)
    else:
        reference = global_bspline_interpolation(fit, degree=3, method='chord')
    dense = list(reference.approximate(20000))
    worst, j = 0.0, 0
    for p in (Vec3(row[i:i + 3]) for i in range(0, len(row), 3)):
        while j + 1 < len(dense) and (dense[j + 1] - p).magnitude <= (dense[j] - p).magnitude:
            j += 1
        worst = max(worst, min(segment_distance(p, dense[i], dense[i + 1]) for i in (max(j - 1, 0), min(j, len(dense) - 2))))
    print(spline.dxf.layer, worst)
)";

// The 3D import reads a spline given by fit points as the curve through them, not as straight lines joining
// them: every fit point is on it, it turns smoothly, leaves and arrives along the file's tangents, and it is the
// chord-length cubic an independent reader (ezdxf) makes of the same fit points.
TEST(DxfReader, FitPointSplinesFollowTheCurveThroughTheirPoints)
{
    std::vector<DxfPoint> wave;
    // Nine points that bend in y while climbing in z, so a reader that ignored the height would
    // miss them.
    for (int i = 0; i <= 8; ++i) wave.push_back({5.0 * i, 6 * std::sin(0.8 * i), 0.5 * i});
    const DxfPoint along{1, 0, 0}, down{0, -1, 0}, none{0, 0, 0};
    // offReference is the largest distance allowed between the imported curve and ezdxf's. It is
    // wide where the ends are free and tight where the tangents fix them.
    const struct Case {
        const char* layer;
        const DxfPoint* start;
        const DxfPoint* end;
        double offReference;
    } cases[] = {
        // The free ends differ from the kit's by their end conditions only.
        {"no tangents", nullptr, nullptr, 0.15},
        {"both tangents", &along, &down, 1e-5},
        {"tangents of no length", &none, &none, 0.15},
    };
    std::string entities;
    // Each spline has its own layer, so geometry.layers[k] belongs to cases[k] and the script's
    // output can be matched by name.
    for (const Case& c : cases) entities += FitPointSpline(c.layer, wave, c.start, c.end);
    const std::string bytes = File(entities, "", "AC1015");
    DxfGeometry geometry;
    ASSERT_EQ(ReadDxf(bytes, geometry), DxfReadResult::ok);
    ASSERT_EQ(geometry.layers.size(), std::size(cases));
    std::ostringstream imported;
    // Seventeen digits carry a double through text unchanged. The default six would write 12.34567
    // as 12.3457, an error of 3e-5 that already exceeds the 1e-5 allowed with tangents.
    imported.precision(17);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.layer);
        ASSERT_EQ(geometry.layers[k].polylines.size(), 1u);
        const std::vector<DxfPoint>& curve = geometry.layers[k].polylines[0];
        // More than 36 points for the nine fit points; straight joins would give just nine.
        ASSERT_GT(curve.size(), 4 * wave.size());
        for (const DxfPoint& fit : wave) {
            double nearest = HUGE_VAL;
            for (const DxfPoint& p : curve) nearest = std::min(nearest, Distance(p, fit));
            EXPECT_LT(nearest, 0.005) << "through (" << fit.x << ", " << fit.y << ", " << fit.z << ")";
        }
        double sharpest = 0;
        for (size_t i = 1; i + 1 < curve.size(); ++i)
            sharpest = std::max(sharpest, Turn(curve[i - 1], curve[i], curve[i + 1]));
        EXPECT_LT(sharpest, 8.0) << "no corners at the fit points";
        // Compares addresses, so this holds for the case with real tangents and not for the zero
        // ones, which have no direction to check.
        if (c.start == &along) {
            const DxfPoint &first = curve.front(), &last = curve.back();
            // A made-up point one unit before the start gives the incoming direction (1, 0, 0),
            // the start tangent. Likewise a point one unit below the end gives the outgoing
            // direction (0, -1, 0), so a small turn means the curve follows the tangent.
            EXPECT_LT(Turn({first.x - 1, first.y, first.z}, first, curve[1]), 4.0) << "leaves along the start tangent";
            EXPECT_LT(Turn(curve[curve.size() - 2], last, {last.x, last.y - 1, last.z}), 4.0)
                << "arrives along the end tangent";
        }
        for (const DxfPoint& p : curve) imported << p.x << ' ' << p.y << ' ' << p.z << ' ';
        imported << '\n';
    }
    // A tangent of no length is none.
    const std::vector<DxfPoint>& free = geometry.layers[0].polylines[0];
    const std::vector<DxfPoint>& zeroTangents = geometry.layers[2].polylines[0];
    // The sizes are compared first because the loop indexes both curves by the same i. The points
    // must then agree exactly.
    ASSERT_EQ(zeroTangents.size(), free.size());
    for (size_t i = 0; i < free.size(); ++i) EXPECT_EQ(Distance(zeroTangents[i], free[i]), 0.0) << i;

    // The process number keeps test runs in parallel from overwriting each other's files. The
    // script finds the points by adding ".points" to the path it is given, so both names must keep
    // this form.
    const std::string dxf = testing::TempDir() + "fit-points" + std::to_string(getpid()) + ".dxf";
    // The unnamed streams close at the end of their statements, so both files are complete before
    // python opens them.
    std::ofstream(dxf, std::ios::binary) << bytes;
    std::ofstream(dxf + ".points") << imported.str();
    const EzdxfReport report = RunEzdxf(dxf, kEzdxfFitPointCurves);
    // Both files are removed before any check that can leave the test, so a skip or a failure does
    // not leave them behind.
    std::remove(dxf.c_str());
    std::remove((dxf + ".points").c_str());
    if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_TRUE(report.ran) << report.output;
    std::istringstream lines(report.output);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "errors 0");
    for (const Case& c : cases) {
        std::string layer;
        double off = HUGE_VAL;
        ASSERT_TRUE(std::getline(lines, line)) << report.output;
        // The layer names contain spaces, so the line is split at its last one: "both tangents
        // 2e-06" gives "both tangents" and 2e-06.
        const size_t space = line.rfind(' ');
        layer = line.substr(0, space);
        off = std::stod(line.substr(space + 1));
        EXPECT_EQ(layer, c.layer);
        EXPECT_LT(off, c.offReference) << c.layer;
    }
}

// Fit points the kit passes no curve through (two at one place) keep the straight lines joining them.
TEST(DxfReader, FitPointsWithoutACurveStayJoinedStraight)
{
    const std::vector<DxfPoint> fit = {{0, 0, 0}, {4, 2, 0}, {4, 2, 0}, {9, 0, 0}};
    DxfGeometry geometry;
    ASSERT_EQ(ReadDxf(File(FitPointSpline("s", fit, nullptr, nullptr), "", "AC1015"), geometry), DxfReadResult::ok);
    ASSERT_EQ(geometry.layers.at(0).polylines.size(), 1u);
    const std::vector<DxfPoint>& line = geometry.layers[0].polylines[0];
    // The repeated point is kept too: four points in, four out, with none merged.
    ASSERT_EQ(line.size(), fit.size());
    for (size_t i = 0; i < fit.size(); ++i) EXPECT_EQ(Distance(line[i], fit[i]), 0.0) << i;
}

// Small files whose blocks multiply into millions of lines are refused by the bounds, in both forms the reader
// gives, while a drawing of 100 000 entities is read whole.
TEST(DxfReader, ExpandedBlocksStayWithinTheBounds)
{
    // model is the result expected of ReadDxf and drawing that of ReadDxfDrawing. Both block files
    // come to 30 * (2^16 - 1) = 1 966 050 lines over sixteen levels.
    const struct {
        const char* what;
        std::string bytes;
        DxfReadResult model, drawing;
    } cases[] = {
        {"a block inserting itself twice", SelfInsertingBlockDxf(), DxfReadResult::tooLarge,
         DxfReadResult::unreadable},   // the drawing form refuses nesting past the limit before the bounds
        {"blocks doubling to the nesting limit", DoublingBlocksDxf(), DxfReadResult::tooLarge, DxfReadResult::tooLarge},
        {"a drawing of 100 000 entities", GeneratedDrawingDxf(100'000), DxfReadResult::ok, DxfReadResult::ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DxfGeometry geometry;
        EXPECT_EQ(ReadDxf(c.bytes, geometry), c.model);
        DxfDrawing drawing;
        EXPECT_EQ(ReadDxfDrawing(c.bytes, drawing), c.drawing);
        if (c.model != DxfReadResult::ok) {
            EXPECT_TRUE(geometry.layers.empty());
        }
        if (c.drawing != DxfReadResult::ok) {
            EXPECT_TRUE(drawing.entities.empty());
        }
    }
    DxfDrawing drawing;
    ASSERT_EQ(ReadDxfDrawing(GeneratedDrawingDxf(100'000), drawing), DxfReadResult::ok);
    // A polyline counts as one entity with its three vertices and SEQEND, and texts count as well,
    // so the total is exactly the number generated.
    EXPECT_EQ(drawing.entities.size(), 100'000u);
}

}  // namespace
