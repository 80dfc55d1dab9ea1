/*
 * Drives the words that read shells, loops, edges, face sets and planes by running command text,
 * then compares what they leave on the stack with values worked out by hand. Each text normally
 * ends in one of the capture words that SetUp defines; its callback copies the result into the
 * global g_taken, and the test reads it from there after the run. Entries pile up in the order the
 * capture words run, so a test indexes them by position. One test calls a word directly on
 * hand-made argument records, and the cutting of a boundary into runs is also tested alone,
 * without a body.
 */
#include "CustomWordSession.h"
#include "MessageService.h"
#include "TopologyRuns.h"

#include <cmath>

namespace {

// What the capture words took off the stack.
struct Taken {
    // When one text has several capture words, the first takes what lies on top of the stack, so
    // it gets the lower index.
    std::vector<std::array<double, 3>> points;
    std::vector<std::vector<int>> lists;                  // loop or edge numbers
    std::vector<std::vector<std::vector<int>>> sequences;  // edge numbers of each edge sequence
};
// Global because a word's callback is a plain function that receives only a count and the argument
// records, with no way to reach the fixture.
Taken g_taken;

// A list argument holds an array of pointers, one to each element id, and count tells how many.
// Only the entity number is kept, so a result from the wrong body would not show here. An empty
// list gives an empty vector.
std::vector<int> Entities(const ArgRecord& record)
{
    std::vector<int> out;
    for (int i = 0; i < record.count; ++i)
        out.push_back(static_cast<const dbElemId*>(static_cast<void**>(record.value)[i])->entity);
    return out;
}

// Serves the coordinate, vector and unit vector words alike, since each hands over three doubles
// in a row.
int TakePoint(int, void* args)
{
    const auto* p = static_cast<const double*>(static_cast<const ArgRecord*>(args)[0].value);
    g_taken.points.push_back({p[0], p[1], p[2]});
    return 0;
}

int TakeList(int, void* args)
{
    g_taken.lists.push_back(Entities(static_cast<const ArgRecord*>(args)[0]));
    return 0;
}

// A single element is passed as a pointer straight to its id, without the pointer array that
// Entities expects. It is stored as a list of one, so single loops and lists are checked the same
// way.
int TakeLoop(int, void* args)
{
    g_taken.lists.push_back({static_cast<const dbElemId*>(static_cast<const ArgRecord*>(args)[0].value)->entity});
    return 0;
}

// The two records follow the order of the template, the deeper stack item first. After $sfPlane
// that makes the wire number 0 and the face number 1 of the entry.
int TakeLoopPair(int, void* args)
{
    const auto* records = static_cast<const ArgRecord*>(args);
    g_taken.lists.push_back({static_cast<const dbElemId*>(records[0].value)->entity,
                             static_cast<const dbElemId*>(records[1].value)->entity});
    return 0;
}

// Two levels deep: the list points to further argument records, and each of those is itself a list
// of edge ids that Entities can read. One call adds one entry even when the list is empty, so a
// test can tell "no runs" from "the word never got here".
int TakeSequences(int, void* args)
{
    const ArgRecord& list = static_cast<const ArgRecord*>(args)[0];
    std::vector<std::vector<int>> sequences;
    for (int i = 0; i < list.count; ++i)
        sequences.push_back(Entities(*static_cast<const ArgRecord*>(static_cast<void**>(list.value)[i])));
    g_taken.sequences.push_back(std::move(sequences));
    return 0;
}

// The extra braces wrap the lone sequence in a list of one, so its edges are read as
// sequences[i][0], as they are for the list word.
int TakeSequence(int, void* args)
{
    g_taken.sequences.push_back({Entities(static_cast<const ArgRecord*>(args)[0])});
    return 0;
}

class TopologyWordTest : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        // The global outlives the fixture; entries left by an earlier test would shift every index
        // and count.
        g_taken = {};
        // The template decides the shape of the record the callback gets: a type with "*+" arrives
        // as a list, a bare type as a single element. A callback must therefore be paired with a
        // template of the shape it casts to.
        for (const auto& [tmpl, callback] : std::initializer_list<std::pair<const char*, CustomCallback>>{
                 {"$TqPoint <coord>", TakePoint},
                 {"$TqVector <vector>", TakePoint},
                 {"$TqUnit <unitvector>", TakePoint},
                 {"$TqLoops <loop*+>", TakeList},
                 {"$TqLoop <loop>", TakeLoop},
                 {"$TqEdges <edge*+>", TakeList},
                 {"$TqPair <loop> <loop>", TakeLoopPair},
                 {"$TqSeqs <edgeseq*+>", TakeSequences},
                 {"$TqSeq <edgeseq>", TakeSequence}})
            ASSERT_EQ(ioDefineCommand(tmpl, callback), 0) << tmpl;
    }

    // The block's face whose normal is the direction.
    static int FaceFacing(int body, double x, double y, double z)
    {
        // Looks only at the body's first shell. The three coordinate differences are summed, so
        // the direction must be given as a unit vector: (0,0,2) would match no face.
        for (int loop : Loops(body, Shells(body).front())) {
            double n[3];
            rbLNormal(body, loop, n);
            if (std::fabs(n[0] - x) + std::fabs(n[1] - y) + std::fabs(n[2] - z) < 1e-9)
                return loop;
        }
        // A function that returns a value cannot use ASSERT, so the failure is recorded and the
        // test runs on with loop 0.
        ADD_FAILURE() << "no face facing " << x << "," << y << "," << z;
        return 0;
    }

    static std::string FaceSet(int body, const std::vector<int>& loops)
    {
        // For loops 3 and 5 the text is "[", their two ids and "] $L2fs"; the closing word turns
        // the list of loops into one face set on the stack.
        std::string text = "[";
        for (int loop : loops)
            text += " " + LoopId(body, loop);
        return text + " ] $L2fs";
    }

    // A wire through the points in the current body, edge by edge, closed back to the first point when asked; its
    // loop.
    static int Wire(const std::vector<std::array<double, 3>>& points, bool closed = false)
    {
        const int body = rbBCurrent();
        // One curve record serves the whole wire. Its end points are overwritten before each edge
        // is made, and it is freed once, after the last edge.
        dbCurve line{};
        cv_MallocCurve(&line, 16);
        auto* data = static_cast<dbCvLine*>(line.data);
        // v1 keeps the first vertex for the closing edge, while last moves along with the growing
        // end. Four points give three edges, or four when closed; fewer than two points make
        // nothing and return loop 0.
        int edge = 0, v1 = 0, last = 0, loop = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            std::copy(points[i - 1].begin(), points[i - 1].end(), data->start);
            std::copy(points[i].begin(), points[i].end(), data->end);
            if (i == 1) {
                prMevvl(body, &edge, &v1, &last, &loop, &line);
            } else {
                // The new vertex gets its own variable because the same call still needs last as
                // the vertex to grow from.
                int vertex = 0;
                prMev(body, &edge, &vertex, last, loop, &line);
                last = vertex;
            }
        }
        if (closed) {
            // The closing edge joins two vertices that already exist, last and v1, so it makes no
            // vertex but splits off a face, whose number is not needed here.
            std::copy(points.back().begin(), points.back().end(), data->start);
            std::copy(points.front().begin(), points.front().end(), data->end);
            int face = 0;
            prMel(body, &edge, &face, last, v1, loop, &line);
        }
        cv_FreeCurve(&line);
        EXPECT_EQ(dbErrCode & 3, 0);
        return loop;
    }

    static void ExpectPoint(const std::array<double, 3>& p, double x, double y, double z)
    {
        EXPECT_NEAR(p[0], x, 1e-9);
        EXPECT_NEAR(p[1], y, 1e-9);
        EXPECT_NEAR(p[2], z, 1e-9);
    }
};

// The boundary is a ring, so a run may pass the end of the list. With items 1 and 4 of six blank,
// one run is 2, 3 and the next starts at 5 and goes on to 0. Two blanks side by side within the
// list give no empty run between them, but blanks at both the first and the last place do give an
// empty last run. Callers must be ready for that empty run.
TEST(RunsBetweenBlanksTest, CutsTheBoundaryAtItsBlankItems)
{
    constexpr bool B = true, o = false;
    struct Case {
        const char* what;
        std::vector<bool> blank;
        std::vector<std::vector<int>> runs;
    } cases[] = {
        {"second and fifth of six blank", {o, B, o, o, B, o}, {{2, 3}, {5, 0}}},
        {"first and last blank: the last piece is empty", {B, o, o, B}, {{1, 2}, {}}},
        {"none blank: whole", {o, o, o}, {{0, 1, 2}}},
        {"all blank: nothing", {B, B}, {}},
        {"empty: nothing", {}, {}},
        {"one blank in the middle", {o, o, B, o}, {{3, 0, 1}}},
        {"a blank run of two", {o, B, B, o, o}, {{3, 4, 0}}},
        {"last blank only", {o, o, B}, {{0, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunsBetweenBlanks(c.blank), c.runs) << c.what;
}

// The mean starts at zero and is halved after each face is added, so it depends on the order of
// the faces. Top first gives (0, 0, 0.5); the side then gives (0.5, 0, 0.25). A true average would
// be (0.5, 0, 0.5). The unit form is the same vector divided by its length, about 0.559.
TEST_F(TopologyWordTest, FaceSetMeanNormalHalvesAtEachFace)
{
    const int body = BlockBody();
    const int top = FaceFacing(body, 0, 0, 1), side = FaceFacing(body, 1, 0, 0);
    Do(FaceSet(body, {top, side}) + " $fs2v- $TqVector;");
    Do(FaceSet(body, {top, side}) + " $fs2u- $TqUnit;");
    ASSERT_EQ(g_taken.points.size(), 2u);
    ExpectPoint(g_taken.points[0], 0.5, 0, 0.25);
    const double length = std::sqrt(0.5 * 0.5 + 0.25 * 0.25);
    ExpectPoint(g_taken.points[1], 0.5 / length, 0, 0.25 / length);
}

// Selector 1 picks the faces whose normal points against the direction, selector 0 all the others.
// For the direction (1,0,0) the dot products are 1, -1 and four times 0, so selector 1 gives one
// face and selector 0 gives five.
TEST_F(TopologyWordTest, ShellLoopsByTheDirectionOfTheirNormals)
{
    const int body = BlockBody();
    const int shell = Shells(body).front();
    const int bottom = FaceFacing(body, 0, 0, -1), minusX = FaceFacing(body, -1, 0, 0);
    const std::string s = ShellId(body, shell);
    Do(s + " #m{0} $Sx2L- $TqLoops;");
    Do(s + " #m{1} $Sx2L- $TqLoops;");
    Do(s + " #u{Coord[1,0,0]} #m{0} $Sx2L2- $TqLoops;");
    Do(s + " #u{Coord[1,0,0]} #m{1} $Sx2L2- $TqLoops;");
    // The direction is written with length 3 and must still single out the bottom face.
    Do(s + " #u{Coord[0,0,3]} #m{1} $Sx2L3- $TqLoops;");
    Do(s + " " + LoopId(body, bottom) + " $Sx2fs- $fs2L $TqLoops;");
    ASSERT_EQ(g_taken.lists.size(), 6u);
    EXPECT_EQ(g_taken.lists[0].size(), 5u) << "upright sides count as facing up";
    EXPECT_EQ(g_taken.lists[1], std::vector<int>{bottom});
    EXPECT_EQ(g_taken.lists[2].size(), 5u);
    EXPECT_EQ(g_taken.lists[3], std::vector<int>{minusX});
    EXPECT_EQ(g_taken.lists[4], std::vector<int>{bottom});
    // The face set must hold every loop but the given one. The vectors are compared as they stand,
    // so the order must also be that of Loops.
    std::vector<int> others = Loops(body, shell);
    others.erase(std::find(others.begin(), others.end(), bottom));
    EXPECT_EQ(g_taken.lists[5], others);
}

TEST_F(TopologyWordTest, FaceCentreAndNormalAtAPoint)
{
    const int body = BlockBody();
    const int top = FaceFacing(body, 0, 0, 1);
    // Makes a second model current, so that the next word meets a face of a model that is not the
    // current one.
    Do("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;");
    ASSERT_NE(rbMCurrent(), 1);
    Do(Id("L", "LID", {1, body, top}) + " $L2c- $TqPoint;");
    EXPECT_NE(rbMCurrent(), 1) << "the loop's model is pushed and popped";
    // Back to the first model, since the loop id in the next text names no model.
    Do("#M{MID[1]} $selrmdl $pop;");
    // The point lies 100 above the top face and must land straight below itself, at z 900. The
    // foot point is on top of the stack and the normal under it, hence the order of the two
    // capture words.
    Do(LoopId(body, top) + " " + Coord(10, 20, 1000) + " $Lc2uc- $TqPoint $TqUnit;");
    ASSERT_EQ(g_taken.points.size(), 3u);
    EXPECT_NEAR(g_taken.points[0][2], 900, 1e-9);
    ExpectPoint(g_taken.points[1], 10, 20, 900);
    ExpectPoint(g_taken.points[2], 0, 0, 1);
}

TEST_F(TopologyWordTest, WireChainAndItsEndPoints)
{
    const int body = BodyOnFrame();
    const int loop = Wire({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}});
    const std::string s = ShellId(body, loop);
    Do(s + " $S2es1 $TqSeq;");
    Do(s + " $S2es1 #m{0} $es2c $TqPoint;");
    Do(s + " $S2es1 #m{1} $es2c $TqPoint;");
    ASSERT_EQ(g_taken.sequences.size(), 1u);
    // The body is new, so its edges are numbered from 1 in the order Wire made them, and the
    // sequence must follow the wire from its first point.
    EXPECT_EQ(g_taken.sequences[0][0], (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(g_taken.points.size(), 2u);
    ExpectPoint(g_taken.points[0], 0, 0, 0);
    ExpectPoint(g_taken.points[1], 0, 10, 0);
}

TEST_F(TopologyWordTest, LoopsBesideAClosedWire)
{
    const int body = BodyOnFrame();
    const int loop = Wire({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 5}}}, true);
    ASSERT_EQ(rbLShape(body, loop), 1);
    // The wire is turned to face away from the vector, as the side filled last.
    for (const double z : {1.0, -1.0, -1.0}) {
        // The second and third rounds use the same vector. The third therefore meets a wire that
        // already faces away and must leave it that way instead of turning it each time.
        Do(ShellId(body, loop) + " #v{Coord[0,0," + std::to_string(z) + "]} $GtLpFc $TqPair;");
        double normal[3] = {};
        rbLNormal(body, loop, normal);
        EXPECT_LT(normal[2] * z, 0) << z;
    }
    EXPECT_EQ(g_taken.lists, (std::vector<std::vector<int>>{{loop, loop}, {loop, loop}, {loop, loop}}))
        << "a wire has its loop on both sides";
}

TEST_F(TopologyWordTest, EdgeSequenceEndFailsRatherThanGiveAnUnsetPoint)
{
    const int body = BodyOnFrame();
    Wire({{{0, 0, 0}}, {{10, 0, 0}}});
    int mode = 0;
    // The wire has the single edge 1, so edge 99 does not exist. The record is built by hand in
    // the shape of a list argument: a count and an array of pointers.
    dbElemId dead{17, 1, body, 99, 1};
    void* items[] = {&dead};
    const std::vector<ArgRecord> records = {ArgRecord{0, 1, items, 0, 0}, Record(&mode)};
    dbErrCode = 0;
    EXPECT_EQ(CallWord("$es2c", records), 0);
    // The callback returns 0 even on failure; the error is found in the low two bits of dbErrCode.
    EXPECT_EQ(dbErrCode & 3, 2);

    dbElemId live{17, 1, body, 1, 1};
    void* liveItems[] = {&live};
    // The edge is valid this time, but an error is already pending. The word must neither clear
    // that error nor put its own in its place.
    dbErrCode = CustomErrorWord(3868);
    EXPECT_EQ(CallWord("$es2c", {ArgRecord{0, 1, liveItems, 0, 0}, Record(&mode)}), 0)
        << "a pending error gives no point";
    EXPECT_EQ(dbErrCode, CustomErrorWord(3868));
    dbErrCode = 0;
}

TEST_F(TopologyWordTest, FaceSetEdges)
{
    const int body = BlockBody();
    Do(FaceSet(body, {FaceFacing(body, 0, 0, 1), FaceFacing(body, 1, 0, 0)}) + " $fs2E $TqEdges;");
    ASSERT_EQ(g_taken.lists.size(), 1u);
    // Two faces with four edges each make eight, and the edge between top and side is counted
    // once, which leaves seven.
    EXPECT_EQ(g_taken.lists[0].size(), 7u) << "the shared edge once";
}

TEST_F(TopologyWordTest, BoundaryRunsLeaveOutEdgesBesideLoopsWithoutSurface)
{
    const int body = BlockBody();
    const int top = FaceFacing(body, 0, 0, 1), bottom = FaceFacing(body, 0, 0, -1);
    const int front = FaceFacing(body, 0, -1, 0), right = FaceFacing(body, 1, 0, 0);
    moDelBody(body, top);  // an open box: the top outline borders the sheet's free boundary
    ASSERT_EQ(dbErrCode & 3, 0);
    // An edge lies at the opening when either of the two loops beside it has class 2, the class of
    // the free boundary that appeared when the top face was deleted.
    auto bordersOpening = [&](int edge) {
        int l1 = 0, l2 = 0;
        rbELoop(body, edge, &l1, &l2);
        return rbLGCType(body, l1) == 2 || rbLGCType(body, l2) == 2;
    };

    Do(FaceSet(body, {bottom}) + " #m{0} $_fs2es3- $TqSeqs;");
    Do(FaceSet(body, {front, right}) + " #m{0} $_fs2es3- $TqSeqs;");
    ASSERT_EQ(g_taken.sequences.size(), 2u);
    // The bottom face touches only the four sides, so none of its edges is left out and they form
    // one run.
    ASSERT_EQ(g_taken.sequences[0].size(), 1u) << "no blank: the whole boundary";
    EXPECT_EQ(g_taken.sequences[0][0].size(), 4u);

    std::vector<int> kept;
    for (const std::vector<int>& run : g_taken.sequences[1]) {
        for (int edge : run) {
            EXPECT_FALSE(bordersOpening(edge)) << edge;
            kept.push_back(edge);
        }
    }
    EXPECT_EQ(kept.size(), 4u) << "the two faces' six boundary edges less the two at the opening";
    ASSERT_FALSE(g_taken.sequences[1].empty());
    // The upper edges of the two faces meet at a corner, so the four edges left follow one another
    // without a break. Only the first run is measured, since a boundary that starts and ends at a
    // blank item may bring an empty run as well.
    EXPECT_EQ(g_taken.sequences[1][0].size(), 4u) << "one unbroken run";
}

TEST_F(TopologyWordTest, BoundaryOfAFaceAllAtTheOpeningGivesNoRun)
{
    BodyOnFrame();
    Do("[ " + Coord(0, 0, 0) + " " + Coord(5, 0, 0) + " " + Coord(0, 5, 0) + " ] $sfPlane $TqPair;");
    ASSERT_EQ(g_taken.lists.size(), 1u);
    // The sheet is a lone triangle, so all three edges border its free boundary and are blank. The
    // word must still deliver a list, only an empty one.
    Do(FaceSet(rbBCurrent(), {g_taken.lists[0][1]}) + " #m{0} $_fs2es3- $TqSeqs;");
    ASSERT_EQ(g_taken.sequences.size(), 1u);
    EXPECT_TRUE(g_taken.sequences[0].empty());
}

TEST_F(TopologyWordTest, PlaneThroughPointsMakesAPlanarFace)
{
    const int body = BodyOnFrame("#h{Plane[[0,0,50],[0,1,0],[1,0,0]]}");
    Do("[ " + Coord(0, 0, 0) + " " + Coord(40, 0, 0) + " " + Coord(40, 30, 0) + " " + Coord(0, 30, 0) +
       " ] $sfPlane $TqPair;");
    ASSERT_EQ(g_taken.lists.size(), 1u);
    const int wire = g_taken.lists[0][0], face = g_taken.lists[0][1];
    EXPECT_EQ(rbLGCType(body, wire), 2) << "the outline, the sheet's free boundary";
    EXPECT_EQ(rbLGCType(body, face), 4);
    EXPECT_EQ(raLType(body, face), 16);
    EXPECT_EQ(rbShType(body, face), 2);
    EXPECT_EQ(rbLEdgeNum(body, face), 4);
    // In this mode the normal and box come out in the coordinates outside the body's frame, which
    // the expected values use. The old mode is put back before the checks.
    const int previous = rbSetMcMode(1);
    double n[3], box[6];
    rbLNormal(body, face, n);
    raLBoundBox(body, face, box);
    rbSetMcMode(previous);
    EXPECT_NEAR(n[1], 1, 1e-9) << "the frame's z axis, seen from which the points run counter-clockwise";
    // The frame's y axis is z cross x, (0,1,0) x (1,0,0) = (0,0,-1). A point with local y 30 thus
    // lies at height 50 - 30 = 20, so the box runs from z 20 to 50 and is flat in y.
    const double expected[6] = {0, 0, 20, 40, 0, 50};  // the frame's y axis runs down
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], expected[i], 1e-6) << i;
}

TEST_F(TopologyWordTest, PointsOutOfOnePlaneCloseAWireWithoutAFace)
{
    const int body = BodyOnFrame();
    // The faces lie on top of the stack and the wire beneath. The list word takes the faces
    // because here there are none, which a template for a single loop could not express.
    Do("[ " + Coord(0, 0, 0) + " " + Coord(40, 0, 0) + " " + Coord(40, 30, 0) + " " + Coord(0, 30, 20) +
       " ] $sfPlane $TqLoops $TqLoop;");
    ASSERT_EQ(g_taken.lists.size(), 2u);
    EXPECT_TRUE(g_taken.lists[0].empty()) << "no face";
    const int wire = g_taken.lists[1][0];
    EXPECT_EQ(rbLGCType(body, wire), 2);
    EXPECT_EQ(rbLShape(body, wire), 1);
    EXPECT_EQ(rbLEdgeNum(body, wire), 4);
}

TEST_F(TopologyWordTest, PlaneThroughTooFewPointsDoesNothing)
{
    // Two points fix no plane, and the word must find that out before it makes its first edge: the
    // body has to stay empty.
    const int body = BodyOnFrame();
    Do("[ " + Coord(0, 0, 0) + " " + Coord(40, 0, 0) + " ] $sfPlane;");
    EXPECT_EQ(rbBLoopNumber(body), 0);
    EXPECT_EQ(rbBEdgeNumber(body), 0);
}

TEST_F(TopologyWordTest, CompactNodesFoldsTheRunOrTellsWhyNot)
{
    BodyOnFrame();
    // Nodes are remembered by stage and step, not by pointer, because folding removes nodes;
    // trGetNode can then tell whether a number still exists.
    std::vector<std::pair<int, int>> nodes;
    for (int i = 0; i < 3; ++i) {
        Do(Coord(100.0 * i, 0, 0) + " #l{10} #l{10} #l{10} $Block $pop;");
        void* node = trGetCurrentNode();
        nodes.emplace_back(trGetStage(node), trGetStep(node));
    }
    auto nodeText = [&](int i) { return Id("N", "NID", {nodes[i].first, nodes[i].second}); };

    CMessageRecorder messages;
    // The middle node becomes current, inside the run to be folded. The word must then refuse with
    // a message alone, leaving dbErrCode at 0 and all nodes in place.
    Do(nodeText(1) + " $goto;");
    Do(nodeText(0) + " " + nodeText(2) + " #U{\"三段\"} $trCptNd+;");
    EXPECT_EQ(dbErrCode, 0);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], CString("指定したノード簡に、カレントノードが存在します。"));
    EXPECT_NE(trGetNode(nodes[2].first, nodes[2].second), nullptr) << "nothing folded";

    // With the last node of the run current the fold is allowed. The message count stays at the
    // one from the refusal.
    Do(nodeText(2) + " $goto;");
    Do(nodeText(0) + " " + nodeText(2) + " #U{\"三段\"} $trCptNd+;");
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(trGetNode(nodes[2].first, nodes[2].second), nullptr) << "folded into the first node";
    EXPECT_STREQ(trGetLabel(trGetNode(nodes[0].first, nodes[0].second)), "三段");
}

}  // namespace
