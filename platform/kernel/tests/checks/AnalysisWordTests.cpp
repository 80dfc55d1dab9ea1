// Analysis displays through the words: contour lines, interference of two models, smoothness of chains and of the
// edges between faces.
#include <cmath>
#include <numeric>

#include "DrawRecorder.h"
#include "KitEdits.h"
#include "KitError.h"
#include "WordTextFixture.h"

namespace {

// Runs the analysis displays, by command text or by direct call, on simple shapes whose lengths,
// counts and positions follow from plain geometry. Each test starts with a new body on its own
// frame, builds a solid or wire, picks the wanted face or edge by status and type, and then asks
// for the display. Draw calls gather in a recording read through DrawRecorder's static functions
// and sorted by a one-letter kind, so tests that compare several displays clear it in between.
// Direct calls report through the global dbErrCode, which a test resets after provoking an error.
class AnalysisWordTest : public WordTextTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because bodyOnFrame already runs command text. It
        // checks that run with EXPECT, so a failure there is reported but does not stop the test
        // that follows.
        WordTextTest::SetUp();
        body = bodyOnFrame();
    }
    // The newest loop of the body that is a face.
    int newestFace() const
    {
        // Counting down makes the highest numbered match win, so after several solids this finds a
        // face of the last one built. 0 means that no loop qualified.
        for (int loop = rbBLoopNumber(body); loop > 0; --loop)
            if (rbLStatus(body, loop) == 1 && rbLGCType(body, loop) == 4)
                return loop;
        return 0;
    }
    // The body's newest face looking up.
    int faceUp() const
    {
        for (int loop = rbBLoopNumber(body); loop >= 1; --loop) {
            double normal[3] = {};
            if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) != 4)
                continue;
            // The normal is asked for only once the loop is known to be a live face. A z above 0.5
            // accepts normals within 60 degrees of straight up, which leaves out the vertical
            // sides of blocks and cylinders.
            rbLNormal(body, loop, normal);
            if (normal[2] > 0.5)
                return loop;
        }
        return 0;
    }
    // One call may carry several lengths, as when a whole box is drawn at once, so both levels are
    // summed.
    static double totalLength(const std::vector<DrawCall>& calls)
    {
        double length = 0;
        for (const DrawCall& call : calls)
            length += std::accumulate(call.lengths.begin(), call.lengths.end(), 0.0);
        return length;
    }
    std::string loopText(int loop) const
    {
        // The trailing space keeps this argument apart from whatever text the caller appends.
        return "#L{LID[" + std::to_string(body) + "," + std::to_string(loop) + "]} ";
    }

    int body = 0;
    DrawRecorder recorder;
};

TEST_F(AnalysisWordTest, ContourLinesOfASphereEveryTen)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #r{50} $Sphere;"), 0) << code;
    const int face = newestFace();
    ASSERT_EQ(run(loopText(face) + "#u{Coord[0,0,1]} #l{10} #C{CTS[3,0,0]} $contln;"), 0) << code;
    const std::vector<DrawCall> lines = DrawRecorder::of('c');
    ASSERT_EQ(lines.size(), 9u) << "heights -40 to 40; the poles only touch";
    double expected = 0;
    // The circle at height h has radius sqrt(50² - h²): at 30 that is 40, which adds 80 pi.
    // Heights of 50 and -50 would give radius 0, hence nine lines and not eleven.
    for (int h = -40; h <= 40; h += 10)
        expected += 2 * M_PI * std::sqrt(50.0 * 50.0 - h * h);
    EXPECT_NEAR(totalLength(lines), expected, 1e-3);
    for (const DrawCall& line : lines) {
        EXPECT_EQ(line.mode, 1024);
        EXPECT_EQ(line.type, 4);
        EXPECT_EQ(line.number, body);
        EXPECT_EQ(line.sub, face);
    }

    const struct {
        const char* arguments;
        int kitError;
    } refused[] = {
        {"#u{Coord[0,0,1]} #l{0}", kit::kErrOutOfRange},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run(loopText(face) + c.arguments + " #C{CTS[3,0,0]} $contln;"), 2);
        // The kit's own error number sits in the twelve bits above the lowest ten of the status
        // code, so it is shifted and masked out before comparing.
        EXPECT_EQ((code >> 10) & 0xFFF, c.kitError);
    }
}

TEST_F(AnalysisWordTest, InterferenceOfTwoModelsIsTheirCommonBox)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block;"), 0) << code;
    const int first = rbMCurrent();
    ASSERT_EQ(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;"), 0) << code;
    const int second = rbMCurrent();
    // The new body belongs to the second model, which is current by now. Its number is dropped
    // because the words that follow act on the current body.
    bodyOnFrame();
    // The first block spans x -50 to 50, y -25 to 25 and z 0 to 30; this one spans 30 to 70, 5 to
    // 45 and 10 to 50. They share 30 to 50, 5 to 25 and 10 to 30, a cube of side 20 with twelve
    // edges.
    ASSERT_EQ(run("#c{Coord[50,25,10]} #l{40} #l{40} #l{40} $Block;"), 0) << code;
    const std::string models = "#M{MID[" + std::to_string(first) + "]} #M{MID[" + std::to_string(second) + "]} ";

    ASSERT_EQ(run(models + "#C{CTS[2,0,0]} $intmdl;"), 0) << code;
    const std::vector<DrawCall> drawn = DrawRecorder::of('c');
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].lengths.size(), 12u) << "the edges of one box";
    EXPECT_NEAR(totalLength(drawn), 12 * 20, 1e-6);
    EXPECT_EQ(drawn[0].attr, (std::array<int, 3>{2, 0, 0}));

    DrawRecorder::calls().clear();
    ASSERT_EQ(run(models + "#C{CTS[2,0,0]} $intmdl;"), 0) << code << ": again, the same box";
    EXPECT_EQ(DrawRecorder::of('c').size(), 1u);
    // This goes into the second model, at x 495 to 505, well clear of the first model's block. The
    // common part therefore stays the one box.
    ASSERT_EQ(run("#c{Coord[500,0,0]} #l{10} #l{10} #l{10} $Block;"), 0) << code;
    DrawRecorder::calls().clear();
    ASSERT_EQ(run(models + "#C{CTS[2,0,0]} $intmdl;"), 0) << code;
    EXPECT_EQ(DrawRecorder::of('c').size(), 1u) << "a block apart adds nothing";
}

TEST_F(AnalysisWordTest, ChainJointsMarkedByTheirSmoothness)
{
    ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[10,0,0]} #c{Coord[20,0,0]} #c{Coord[20,10,0]} ] #m{0} $polyln;"), 0)
        << code;
    // The chain's pairs: each edge with the vertex the chain enters it at.
    std::string pairs;
    int entry = 0;
    for (int edge = 1; edge <= 3; ++edge) {
        int a = 0, b = 0;
        rbEVertex(body, edge, &a, &b);
        if (edge == 1) {
            // The chain enters its first edge at the end that edge 2 does not share: if a is also
            // an end of edge 2, the entry is b, otherwise a. This relies on edges 1 to 3 being
            // numbered in the order of the polyline.
            int c = 0, d = 0;
            rbEVertex(body, 2, &c, &d);
            entry = (a == c || a == d) ? b : a;
        }
        pairs += "#J{JID[" + std::to_string(body) + "," + std::to_string(edge) + "," + std::to_string(entry) + "]} ";
        // Leaving an edge by its other end gives the vertex where the next one is entered.
        entry = entry == a ? b : a;
    }
    ASSERT_EQ(run("[ " + pairs + "] #m{2} $J2es #C{CTS[3,0,0]} #C{CTS[4,0,0]} $cvcnty;"), 0) << code;
    const std::vector<DrawCall> marks = DrawRecorder::of('m');
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].attr[0], 3) << "straight on at (10, 0)";
    EXPECT_NEAR(marks[0].points[0][0], 10, 1e-9);
    EXPECT_EQ(marks[1].attr[0], 4) << "the corner at (20, 0)";
    EXPECT_NEAR(marks[1].points[0][0], 20, 1e-9);
    EXPECT_EQ(marks[1].sub, 3) << "attached to the edge entered there";
}

TEST_F(AnalysisWordTest, EdgesBetweenFacesBySmoothness)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #r{10} #l{20} #j{2} $Cylind $S2fs #C{CTS[2,2,2]} #C{CTS[6,1,2]} $sfcnty;"), 0)
        << code;
    std::vector<DrawCall> smooth, sharp;
    // Only the first number of the attribute tells the two kinds apart: 2 comes from the first
    // colour given, and everything else is counted as sharp.
    for (const DrawCall& call : DrawRecorder::of('c'))
        (call.attr[0] == 2 ? smooth : sharp).push_back(call);
    EXPECT_EQ(smooth.size(), 2u) << "where the side's two faces meet";
    EXPECT_NEAR(totalLength(smooth), 40, 1e-6);
    EXPECT_EQ(sharp.size(), 4u) << "the rims, each in two pieces";
    // Each rim is cut into two half circles of length 10 pi, so four pieces make 40 pi. The two
    // seams above are each as long as the cylinder, 20, which makes 40.
    EXPECT_NEAR(totalLength(sharp), 4 * M_PI * 10, 1e-6);
}

}  // namespace

namespace {

// Plane sections handed back as chains of curves and touching points.
TEST_F(AnalysisWordTest, PlaneSectionsOfBodiesAndFaces)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block;"), 0) << code;
    // The nine values are a point on the plane, its normal and its x direction. The record points
    // into this object's own array, so a Cut has to outlive the calls using it and must not be
    // copied, since the copy's record would still point at the first array.
    struct Cut {
        double plane[9];
        dbSurface record;
        explicit Cut(std::initializer_list<double> values)
        {
            std::copy(values.begin(), values.end(), plane);
            record = dbSurface{dbSurfacePlane, plane, 1, nullptr, {0, 0}};
        }
    };
    auto lengthOf = [](const CurveSeq& group) {
        double total = 0;
        for (int i = 0; i < group.count; ++i) {
            double length = 0;
            cvCurveLen(&group.curves[i], 0, 1, &length);
            total += length;
        }
        return total;
    };

    Cut across({0, 0, 10, 0, 0, 1, 1, 0, 0});
    CurveTable chains{};
    dbPointList points{};
    moIntBody(body, &across.record, &points, &chains, 0);
    ASSERT_EQ(dbErrCode & 3, 0);
    ASSERT_EQ(chains.count, 1);
    EXPECT_EQ(chains.groups[0].count, 4);
    // The cut at height 10 runs round the block: 2 x (100 + 50) = 300.
    EXPECT_NEAR(lengthOf(chains.groups[0]), 300, 1e-6);
    EXPECT_EQ(points.count, 0);
    // The same two tables are filled again by the next cut, so their contents are released first.
    moFreeJCurve(&chains);
    moFreeJPoint(&points);

    Cut corner({50, 25, 30, 1, 1, 1, 1, -1, 0});
    moIntBody(body, &corner.record, &points, &chains, 0);
    EXPECT_EQ(chains.count, 0);
    ASSERT_EQ(points.count, 1) << "the plane only touches the corner";
    EXPECT_NEAR(points.points[0][0], 50, 1e-7);
    moFreeJCurve(&chains);
    moFreeJPoint(&points);

    Cut middle({0, 0, 0, 1, 0, 0, 0, 1, 0});
    // Touching points are not wanted here, so null is passed in place of the list.
    moIntFace(body, faceUp(), &middle.record, nullptr, &chains, 0);
    ASSERT_EQ(chains.count, 1);
    EXPECT_NEAR(lengthOf(chains.groups[0]), 50, 1e-6) << "across the top";
    moFreeJCurve(&chains);

    double sphere[10] = {10, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    dbSurface wrong{dbSurfaceSphere, sphere, 1, nullptr, {0, 0}};
    moIntBody(body, &wrong, &points, &chains, 0);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kit::kErrWrongKind);
    // The error was provoked on purpose and is cleared so that it does not linger in the global
    // code.
    dbErrCode = 0;
}

}  // namespace

namespace {

TEST_F(AnalysisWordTest, CurvatureCombsAndPrincipalDirectionsOfACylinder)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #r{10} #l{20} #j{1} $Cylind;"), 0) << code;
    int side = 0;
    for (int loop = 1; loop <= rbBLoopNumber(body) && !side; ++loop)
        if (rbLStatus(body, loop) == 1 && rbLType(body, loop) == 48)
            side = loop;
    ASSERT_NE(side, 0);
    const std::string attributes = " #C{CTS[3,0,0]} #C{CTS[2,0,0]} #C{CTS[5,0,0]} ";

    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        DrawRecorder::calls().clear();
        ASSERT_EQ(run(loopText(side) + "#h{Plane[[0,0,5],[0,0,1],[1,0,0]]} #j{2} #k{100} #l{10} #m{" +
                      std::to_string(mode) + "}" + attributes + "$crssec;"),
                  0)
            << code;
        // Two sections 10 apart, starting from the plane at height 5, give two full circles of 20
        // pi each.
        EXPECT_NEAR(totalLength(DrawRecorder::of('c')), 2 * 2 * M_PI * 10, 1e-6) << "circles at 5 and 15";
        int teeth = 0;
        for (const DrawCall& line : DrawRecorder::of('l')) {
            EXPECT_EQ(line.sub, side);
            if (line.attr[0] != 2)
                continue;
            ++teeth;
            const auto& tip = line.points[1];
            // A tooth is 0.1 x 100 = 10 long and starts at radius 10. Mode 0 points it inward, so
            // its tip reaches the axis; mode 1 points it outward, to radius 20.
            EXPECT_NEAR(std::hypot(tip[0], tip[1]), mode == 0 ? 0 : 20, 1e-6) << "curvature 0.1 x 100";
        }
        // Without this the loop would pass even if no tooth had been drawn.
        EXPECT_GT(teeth, 0);
    }

    DrawRecorder::calls().clear();
    ASSERT_EQ(run(loopText(side) + "#j{2} #l{4} #m{0}" + attributes + "$prndir;"), 0) << code;
    int across = 0, along = 0;
    for (const DrawCall& line : DrawRecorder::of('l')) {
        const double dz = std::abs(line.points[1][2] - line.points[0][2]);
        if (line.attr[0] == 3) {
            ++across;
            EXPECT_NEAR(dz, 0, 1e-9) << "greatest curvature round the axis";
        } else {
            ++along;
            EXPECT_NEAR(dz, 4, 1e-9) << "least along it";
        }
    }
    // Two samples each way make four points, each with one line in either direction.
    EXPECT_EQ(across, 4);
    EXPECT_EQ(along, 4);

    ASSERT_EQ(run("#c{Coord[100,0,0]} #l{10} #l{10} #l{10} $Block;"), 0) << code;
    DrawRecorder::calls().clear();
    // The cylinder's top looks up as well; faceUp picks the block's because it starts from the
    // highest loop number.
    ASSERT_EQ(run(loopText(faceUp()) + "#j{3} #l{4} #m{1}" + attributes + "$prndir;"), 0) << code;
    EXPECT_TRUE(DrawRecorder::of('l').empty());
    EXPECT_EQ(DrawRecorder::of('m').size(), 9u) << "a plane is umbilic everywhere";
}

}  // namespace

namespace {

// The kit's edge and face displays, called directly.
TEST_F(AnalysisWordTest, EdgeAndFaceDisplays)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #r{10} #l{20} #j{1} $Cylind;"), 0) << code;
    int rim = 0, side = 0;
    for (int edge = 1; edge <= rbBEdgeNumber(body) && !rim; ++edge)
        if (rbEStatus(body, edge) == 1 && rbEType(body, edge) == 32)
            rim = edge;
    for (int edge = 1; edge <= rbBEdgeNumber(body) && !side; ++edge)
        if (rbEStatus(body, edge) == 1 && rbEType(body, edge) == 16)
            side = edge;
    ASSERT_TRUE(rim && side);
    const int a[3] = {3, 1, 1}, b[3] = {2, 1, 1}, c[3] = {5, 1, 1};

    const struct {
        double length;
        int mode;
        double tipRadius;
        size_t lines;
    } combs[] = {{0, 0, 0, 9}, {5, 0, 5, 9}, {0, 1, 20, 9}, {0, 2, 0, 18}};
    // Eight steps round the rim give nine teeth, and mode 2 draws them on both sides, hence 18. A
    // length of 0 leaves the size to the curvature, 0.1 x 100 = 10, while a length of 5 fixes it,
    // so the tip stops at radius 5.
    for (const auto& comb : combs) {
        SCOPED_TRACE(comb.mode);
        DrawRecorder::calls().clear();
        evDrwEdCurvature(body, rim, 8, 100, comb.length, comb.mode, a, b);
        ASSERT_EQ(dbErrCode & 3, 0);
        const std::vector<DrawCall> teeth = DrawRecorder::of('l');
        ASSERT_EQ(teeth.size(), comb.lines);
        EXPECT_NEAR(std::hypot(teeth[0].points[1][0], teeth[0].points[1][1]), comb.tipRadius, 1e-6);
        EXPECT_EQ(teeth[0].type, 5);
        EXPECT_EQ(teeth[0].sub, rim);
        EXPECT_EQ(DrawRecorder::of('p').size(), comb.mode == 2 ? 2u : 1u) << "the line through the tips";
    }
    evDrwEdCurvature(body, rim, 0, 100, 0, 0, a, b);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kit::kErrOutOfRange);
    dbErrCode = 0;

    int start = 0, end = 0;
    rbEVertex(body, side, &start, &end);
    double from[3], to[3];
    rbVPosition(body, end, from);
    rbVPosition(body, start, to);
    DrawRecorder::calls().clear();
    // The pair names the edge and the vertex to start from, here its end, so the tangents must run
    // towards its start. That is why the expected sign of the z step depends on which end is
    // higher.
    const int fromEnd[2] = {side, end};
    evDrwEdTangent(body, fromEnd, 2, 1, 3, a, b);
    const std::vector<DrawCall> tangents = DrawRecorder::of('l');
    ASSERT_EQ(tangents.size(), 3u);
    EXPECT_NEAR(tangents[0].points[0][2], from[2], 1e-9) << "from the given vertex";
    EXPECT_NEAR(tangents[0].points[1][2] - tangents[0].points[0][2], to[2] > from[2] ? 3 : -3, 1e-9);
    EXPECT_EQ(DrawRecorder::of('m').size(), 1u);

    DrawRecorder::calls().clear();
    evDrwEdFrenet(body, fromEnd, 2, 3, a, b, c);
    EXPECT_EQ(DrawRecorder::of('l').size(), 3u) << "a straight edge has tangents only";
    DrawRecorder::calls().clear();
    const int onRim[2] = {rim, 0};
    evDrwEdFrenet(body, onRim, 2, 3, a, b, c);
    // Three points on a curved edge each get a tangent, a normal and a binormal. The straight edge
    // has no curvature to define the last two.
    EXPECT_EQ(DrawRecorder::of('l').size(), 9u);

    ASSERT_EQ(run("#c{Coord[100,0,0]} #l{10} #l{10} #l{10} $Block;"), 0) << code;
    DrawRecorder::calls().clear();
    evDrwLpNet(body, faceUp(), 2, 0, a);
    EXPECT_EQ(DrawRecorder::of('p').size(), 6u) << "three curves each way";
    DrawRecorder::calls().clear();
    evDrwLpNet(body, faceUp(), 2, 1, a);
    ASSERT_EQ(DrawRecorder::of('m').size(), 1u);
    EXPECT_EQ(DrawRecorder::of('m')[0].points.size(), 9u);
    evDrwLpNet(body, faceUp(), 21, 0, a);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kit::kErrOutOfRange);
    dbErrCode = 0;
}

}  // namespace
