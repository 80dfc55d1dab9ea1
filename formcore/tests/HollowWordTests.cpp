#include "CustomWordSession.h"
#include "Hollows.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStone = 81'000'000;  // 600 x 150 x 900

class HollowWordTest : public CustomWordSession {
protected:
    // The live edges of the body whose two ends lie at the height, optionally of the length.
    static std::vector<int> EdgesAt(int body, double z, double length = 0)
    {
        std::vector<int> edges;
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            if (rbEStatus(body, e) != 1)
                continue;
            double a[3], b[3];
            raEVertexPosition(body, e, a, b);
            if (std::fabs(a[2] - z) > 1e-6 || std::fabs(b[2] - z) > 1e-6)
                continue;
            if (length > 0 && std::fabs(std::hypot(a[0] - b[0], a[1] - b[1]) - length) > 1e-6)
                continue;
            edges.push_back(e);
        }
        dbErrCode = 0;
        return edges;
    }

    static std::string Edges(int body, const std::vector<int>& edges)
    {
        std::string text = "[ ";
        for (const int e : edges)
            text += Id("E", "EID", {body, e}) + " ";
        return text + "]";
    }
    static std::string Picks(int body, const std::vector<std::pair<int, int>>& picks)
    {
        std::string text = "[ ";
        for (const auto& [e, v] : picks)
            text += Id("J", "JID", {body, e, v}) + " ";
        return text + "]";
    }
    static std::string Reals(std::initializer_list<double> values)
    {
        std::string text;
        for (const double v : values)
            text += "#W{" + std::to_string(v) + "} ";
        return text;
    }
    static std::string List(const char* letter, std::initializer_list<double> values)
    {
        std::string text = "[ ";
        for (const double v : values)
            text += std::string("#") + letter + "{" + std::to_string(v) + "} ";
        return text + "]";
    }
};

TEST_F(HollowWordTest, RebatesCovesAndOvolosTakeTheirSectionAlongTheEdge)
{
    const struct {
        const char* name;
        std::initializer_list<double> values;  // A, B, C, D, E
        double removed;
    } cases[] = {
        {"rebate", {20, 10, 0, 0, 0}, 120'000},
        {"rebate with a leaning wall", {20, 10, 10, 0, 0}, 600 * (200 + 50 * std::tan(10 * kPi / 180))},
        {"cove", {0, 0, 0, 0, 10}, 15'000 * kPi},
        {"ovolo", {5, 5, 0, 0, 10}, 600 * (225 - 25 * kPi)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int body = BlockBody();
        const std::vector<int> top = EdgesAt(body, 900, 600);
        ASSERT_EQ(top.size(), 2u);
        Do(Edges(body, {top[0]}) + " " + Reals(c.values) + "$Hollow1 $pop;");
        EXPECT_NEAR(Volume(body), kStone - c.removed, kStone * 1e-6);
    }
}

TEST_F(HollowWordTest, EveryEarlierWordTakesItsEdgesItsOwnWay)
{
    const struct {
        const char* word;
        double removed;
    } cases[] = {
        {"$Hollow", 120'000},  // an edge sequence and four values: a rebate
        {"$Hollow2", 120'000},
        {"$Hollow3", 120'000},
        {"$Hollow4", 15'000 * kPi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const int body = BlockBody();
        const int edge = EdgesAt(body, 900, 600)[0];
        int start = 0, end = 0;
        rbEVertex(body, edge, &start, &end);
        const std::string pick = Picks(body, {{edge, end}});
        const std::string word = c.word;
        if (word == "$Hollow")
            Do(pick + " #m{2} $J2es " + Reals({20, 10, 0, 0}) + "$Hollow $pop;");
        else if (word == "$Hollow4")
            Do(pick + " #K{2} " + Reals({0, 0, 0, 0, 10}) + "[ ] $Hollow4 $pop;");
        else
            Do(pick + " " + Reals({20, 10, 0, 0, 0}) + (word == "$Hollow3" ? "[ ] " : "") + word + " $pop;");
        EXPECT_NEAR(Volume(body), kStone - c.removed, kStone * 1e-6);
    }
}

TEST_F(HollowWordTest, AnEdgePickedTwiceIsCutOnce)
{
    const int body = BlockBody();
    const int edge = EdgesAt(body, 900, 600)[0];
    Do(Edges(body, {edge, edge}) + " " + Reals({0, 0, 0, 0, 10}) + "$Hollow1 $pop;");
    EXPECT_NEAR(Volume(body), kStone - 15'000 * kPi, kStone * 1e-6);
}

TEST_F(HollowWordTest, CovesRoundTheTopMeetAtTheCorners)
{
    const int body = BlockBody();
    const std::vector<int> top = EdgesAt(body, 900);
    ASSERT_EQ(top.size(), 4u);
    Do(Edges(body, top) + " " + Reals({0, 0, 0, 0, 10}) + "$Hollow1 $pop;");
    EXPECT_NEAR(Volume(body), kStone - (37'500 * kPi - 8'000.0 / 3), kStone * 1e-6);
}

TEST_F(HollowWordTest, AnOvoloOnAnInnerCornerFillsTheCorner)
{
    const int body = BlockBody();
    BodyOnFrame();
    Do("#c{Coord[0,150,0]} #l{600} #l{150} #l{300} $Block $pop;");
    Do(BodyId(body) + " " + BodyId(rbBCurrent()) + " $union2 $pop;");
    const double before = Volume(body);
    const std::vector<int> inner = EdgesAt(body, 300, 600);
    ASSERT_EQ(inner.size(), 2u);
    // The inner edge is the one at y = 75 (the other runs along the far side of the second block).
    int edge = 0;
    for (const int e : inner) {
        double a[3], b[3];
        raEVertexPosition(body, e, a, b);
        if (std::fabs(a[1] - 75) < 1e-6)
            edge = e;
    }
    ASSERT_NE(edge, 0);
    Do(Edges(body, {edge}) + " " + Reals({5, 5, 0, 0, 10}) + "$Hollow1 $pop;");
    EXPECT_NEAR(Volume(body), before + 15'000 * kPi, before * 1e-6);
}

TEST_F(HollowWordTest, FillsRoundACubeOnASlabMeetRoundItsCorners)
{
    // A 100 cube standing on a 400 x 400 x 100 slab: the four edges round its foot are inner corners. An ovolo, and
    // an elliptic ovolo of equal semi-axes, fill them with quarter discs that meet in an eighth of a ball outside
    // each corner of the cube.
    const double added = 4 * 100 * 25 * kPi + 4 * (4 * kPi * 1000 / 3) / 8;
    for (const char* word : {"#K{3} #W{5} #W{5} #W{0} #W{0} #W{10}", "#K{6} #W{5} #W{5} #W{10} #W{10} #W{0}"}) {
        SCOPED_TRACE(word);
        const int body = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #l{400} #l{400} #l{100} $Block $pop;");
        BodyOnFrame();
        Do("#c{Coord[0,0,100]} #l{100} #l{100} #l{100} $Block $pop;");
        Do(BodyId(body) + " " + BodyId(rbBCurrent()) + " $union2 $pop;");
        std::vector<std::pair<int, int>> foot;
        for (const int e : EdgesAt(body, 100, 100)) {
            int v1 = 0, v2 = 0;
            rbEVertex(body, e, &v1, &v2);
            foot.push_back({e, v2});
        }
        ASSERT_EQ(foot.size(), 4u);
        const double before = Volume(body);
        Do(Picks(body, foot) + " " + word + " [ ] $Hollow4 $pop;");
        EXPECT_NEAR(Volume(body) - before, added, added * 1e-6);
    }
}

TEST_F(HollowWordTest, NoUsableEdgeCutsNothing)
{
    const int body = BlockBody();
    Do(Edges(body, {}) + " " + Reals({0, 0, 0, 0, 10}) + "$Hollow1 $pop;");
    EXPECT_NEAR(Volume(body), kStone, 1e-3);
}

TEST_F(HollowWordTest, ACoveRunsRoundACircularEdgeAndASectionWiderThanItsRadiusFails)
{
    auto column = [] {
        const int body = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #r{50} #l{100} #j{1} $Cylind $pop;");
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            double a[3], b[3];
            raEVertexPosition(body, e, a, b);
            if (rbEType(body, e) == 32 && std::fabs(a[2] - 100) < 1e-6)
                return std::pair{body, e};
        }
        return std::pair{body, 0};
    };
    const auto [body, edge] = column();
    ASSERT_NE(edge, 0);
    const double before = Volume(body);
    Do(Edges(body, {edge}) + " " + Reals({0, 0, 0, 0, 10}) + "$Hollow1 $pop;");
    // The quarter disc turned round the axis at its centroid (Pappus).
    const double removed = 25 * kPi * 2 * kPi * (50 - 40 / (3 * kPi));
    EXPECT_NEAR(before - Volume(body), removed, removed * 1e-4);

    const auto [other, top] = column();
    Fails(Edges(other, {top}) + " " + Reals({5, 5, 0, 0, 60}) + "$Hollow1;", 3897);
    EXPECT_NEAR(Volume(other), before, before * 1e-9);
}

TEST_F(HollowWordTest, AnEdgeBesideAFaceWithoutSurfaceFails)
{
    // A sheet's edge has its free boundary on one side.
    const int body = BodyOnFrame();
    Do("[ " + Coord(-10, -10, 0) + " " + Coord(10, -10, 0) + " " + Coord(10, 10, 0) + " " + Coord(-10, 10, 0) +
       " ] $sfPlane $pop $pop;");
    const std::vector<int> edges = EdgesAt(body, 0, 20);
    ASSERT_FALSE(edges.empty());
    Fails(Edges(body, {edges[0]}) + " " + Reals({5, 5, 0, 0, 0}) + "$Hollow1;", 2308);
    Fails(Edges(body, {edges[0]}) + " " + Reals({5, 5, 0, 0, 10}) + "$Hollow1;", 2308);  // the ovolo's turn test
}

// $Hollow5 on one edge: mode, five values, the marked vertices and their trim distances.
std::string Hollow5(int body, int edge, int vertex, int mode, double e, const std::string& marks, const std::string& trims)
{
    auto id = [](const char* l, const char* n, std::initializer_list<int> v) {
        std::string t = std::string("#") + l + "{" + n + "[";
        for (int x : v) t += std::to_string(x) + ",";
        t.back() = ']';
        return t + "}";
    };
    return "[ " + id("J", "JID", {body, edge, vertex}) + " ] [ #K{" + std::to_string(mode) +
           "} ] [ #W{0} ] [ #W{0} ] [ #W{0} ] [ #W{0} ] [ #W{" + std::to_string(e) + "} ] " + marks + " " + trims +
           " $Hollow5";
}

// A 20 high prism on the outline of a Bezier arch from (0, 0) to (60, 0) closed 30 below it; its body and the arch's
// top edge with the vertex at (60, 0, 20).
struct ArchPrism {
    int body = 0, edge = 0, farVertex = 0;
};

ArchPrism MakeArchPrism(std::vector<std::array<double, 3>> arch)
{
    ArchPrism prism;
    prism.body = rbBCurrent();
    dbCvBezier bezier{int(arch.size()) - 1, reinterpret_cast<double(*)[3]>(arch.data())};
    dbCurve curve{dbCurveBezier, &bezier, 1, {0, 0}};
    auto line = [](dbCvLine& l, const std::array<double, 3>& a, const std::array<double, 3>& b) {
        std::copy(a.begin(), a.end(), l.start);
        std::copy(b.begin(), b.end(), l.end);
        return dbCurve{dbCurveLine, &l, 1, {0, 0}};
    };
    const std::array<double, 3> corner1{60, -30, 0}, corner2{0, -30, 0};
    dbCvLine l1{}, l2{}, l3{};
    dbCurve down = line(l1, arch.back(), corner1), back = line(l2, corner1, corner2), up = line(l3, corner2, arch.front());
    int edge = 0, first = 0, last = 0, loop = 0, v3 = 0, v4 = 0, face = 0;
    prMevvl(prism.body, &edge, &first, &last, &loop, &curve);
    prMev(prism.body, &edge, &v3, last, loop, &down);
    prMev(prism.body, &edge, &v4, v3, loop, &back);
    prMel(prism.body, &edge, &face, v4, first, loop, &up);
    double lift[3] = {0, 0, 20};
    gmLiftFace(prism.body, face, lift);
    for (int e = 1; e <= rbBEdgeNumber(prism.body) && !prism.edge; ++e) {
        double a[3], b[3];
        raEVertexPosition(prism.body, e, a, b);
        if (rbEStatus(prism.body, e) != 1 || rbEType(prism.body, e) != dbCurveBezier || a[2] < 10)
            continue;
        int start = 0, end = 0;
        rbEVertex(prism.body, e, &start, &end);
        prism.edge = e;
        prism.farVertex = a[0] > 30 ? start : end;
    }
    return prism;
}

TEST_F(HollowWordTest, FreeFormEdgesAreDroppedByTheEarlierWordsAndCutByTheLaterOne)
{
    BodyOnFrame();
    const ArchPrism prism = MakeArchPrism({{0, 0, 0}, {20, 20, 0}, {40, 20, 0}, {60, 0, 0}});
    ASSERT_NE(prism.edge, 0);
    const double before = Volume(prism.body), length = raELength(prism.body, prism.edge);
    Do(Edges(prism.body, {prism.edge}) + " " + Reals({0, 0, 0, 0, 2}) + "$Hollow1 $pop;");
    EXPECT_NEAR(Volume(prism.body), before, 1e-6) << "the arch is no line or arc";
    Do(Picks(prism.body, {{prism.edge, prism.farVertex}}) + " #K{2} " + Reals({0, 0, 0, 0, 2}) + "[ ] $Hollow4 $pop;");
    EXPECT_NEAR(Volume(prism.body), before, 1e-6);

    Do(Hollow5(prism.body, prism.edge, prism.farVertex, 2, 2, "[ ]", "[ ]") + " $pop;");
    // A cove of radius 2 along the arch: a quarter disc along its length, less or more where it bends.
    const double along = length * kPi;
    EXPECT_NEAR(before - Volume(prism.body), along, 0.05 * along);
}

TEST_F(HollowWordTest, AZeroTangentOrNormalAtTheTurnTestFails)
{
    // The arch's first two control points coincide: its tangent is zero at (0, 0, 20). The turn test is made at the
    // end away from the picked vertex.
    {
        BodyOnFrame();
        const ArchPrism prism = MakeArchPrism({{0, 0, 0}, {0, 0, 0}, {30, 30, 0}, {60, 0, 0}});
        ASSERT_NE(prism.edge, 0);
        const double before = Volume(prism.body);
        Fails("[ " + Id("J", "JID", {prism.body, prism.edge, prism.farVertex}) +
                  " ] [ #K{3} ] [ #W{2} ] [ #W{2} ] [ #W{0} ] [ #W{0} ] [ #W{4} ] [ ] [ ] $Hollow5;",
              2313);
        EXPECT_NEAR(Volume(prism.body), before, 1e-6);
    }
    // A cone's straight edge from its base to its apex, where the faces have no normal.
    {
        const int body = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #r{50} #l{100} #j{4} $Cone1 $pop;");
        int edge = 0, base = 0;
        for (int e = 1; e <= rbBEdgeNumber(body) && !edge; ++e) {
            if (rbEStatus(body, e) != 1 || rbEType(body, e) != dbCurveLine)
                continue;
            double a[3], b[3];
            int start = 0, end = 0;
            raEVertexPosition(body, e, a, b);
            rbEVertex(body, e, &start, &end);
            edge = e;
            base = a[2] < b[2] ? start : end;
        }
        ASSERT_NE(edge, 0);
        const double before = Volume(body);
        Fails(Picks(body, {{edge, base}}) + " " + Reals({5, 5, 0, 0, 10}) + "$Hollow2;", 2309);
        EXPECT_NEAR(Volume(body), before, 1e-6);
    }
}

TEST_F(HollowWordTest, WhenEveryOrderOfTheCutsEndsUndoneTheStoneStaysAsItWas)
{
    // A cone of two faces standing on a 200 x 200 x 10 plate. A rebate 300 wide across the plate's bottom and 15 deep
    // along a bottom edge takes the whole plate and the cone's foot: what is left is a cone of two faces again, so
    // the cut is undone and the next order tried; whichever cut comes first does the same. Turned the other way the
    // rebate is 15 wide and cuts a strip off the plate.
    const struct {
        size_t cuts;
        bool acrossTheBottom;
        int error;
        double removed;
    } cases[] = {{1, true, 2050, 0}, {2, true, 2050, 0}, {1, false, 0, 200 * 15 * 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cuts << " cuts, " << c.acrossTheBottom);
        const int body = BodyOnFrame();
        Do("#c{Coord[0,0,-10]} #l{200} #l{200} #l{10} $Block $pop;");
        BodyOnFrame();
        Do("#c{Coord[0,0,0]} #r{50} #l{100} #j{1} $Cone1 $pop;");
        Do(BodyId(body) + " " + BodyId(rbBCurrent()) + " $union2 $pop;");
        // Two opposite bottom edges; the bottom face is the one they share.
        std::vector<int> bottom = EdgesAt(body, -10, 200);
        ASSERT_EQ(bottom.size(), 4u);
        int firstA = 0, firstB = 0, secondA = 0, secondB = 0;
        rbELoop(body, bottom[0], &firstA, &firstB);
        const auto opposite = std::find_if(bottom.begin() + 1, bottom.end(), [&](int e) {
            int s0 = 0, e0 = 0, s1 = 0, e1 = 0;
            rbEVertex(body, bottom[0], &s0, &e0);
            rbEVertex(body, e, &s1, &e1);
            return s1 != s0 && s1 != e0 && e1 != s0 && e1 != e0;
        });
        rbELoop(body, *opposite, &secondA, &secondB);
        const int bottomFace = firstA == secondA || firstA == secondB ? firstA : firstB;
        std::string picks = "[ ", lists;
        for (const int edge : {bottom[0], *opposite}) {
            if (picks.size() > 2 && c.cuts == 1)
                break;
            int start = 0, end = 0, faceA = 0, faceB = 0;
            rbEVertex(body, edge, &start, &end);
            rbELoop(body, edge, &faceA, &faceB);
            // Picked at its end the edge keeps its faces in order, and A runs across its first face.
            const bool atEnd = (faceA == bottomFace) == c.acrossTheBottom;
            picks += Id("J", "JID", {body, edge, atEnd ? end : start}) + " ";
        }
        for (const char* item : {"#K{1}", "#W{300}", "#W{15}", "#W{0}", "#W{0}", "#W{0}"})
            lists += "[ " + std::string(item) + (c.cuts == 2 ? std::string(" ") + item : "") + " ] ";
        const double before = Volume(body);
        const size_t loops = Loops(body, Shells(body)[0]).size();
        const std::string text = picks + "] " + lists + "[ ] [ ] $Hollow5";
        if (c.error)
            Fails(text + ";", c.error);
        else
            Do(text + " $pop;");
        EXPECT_NEAR(before - Volume(body), c.removed, 1e-6 * before);
        ASSERT_EQ(Shells(body).size(), 1u);
        if (c.error) {
            EXPECT_EQ(Loops(body, Shells(body)[0]).size(), loops) << "the stone as it was";
        }
    }
}

TEST_F(HollowWordTest, TheWordLeavesNoWorkBodyFrameOrModeBehind)
{
    auto liveBodies = [] {
        int live = 0;
        for (int b = 1; b <= rbMBodyNumber(rbMCurrent()); ++b)
            live += rbBInStatus(b) == 1;
        dbErrCode = 0;
        return live;
    };
    auto liveFrames = [] {
        int live = 0;
        for (int f = 1; f <= rbMFrameNumber(rbMCurrent()); ++f)
            live += rbFInStatus(f) == 1;
        dbErrCode = 0;
        return live;
    };
    const int body = BlockBody();
    const int edge = EdgesAt(body, 900, 600)[0];
    const int bodies = liveBodies(), frames = liveFrames(), frame = rbFCurrent(), mode = rbGetMcMode();
    Do(Edges(body, {edge}) + " " + Reals({5, 5, 0, 0, 10}) + "$Hollow1 $pop;");
    const int bottom = EdgesAt(body, 0, 600)[0];
    int start = 0, end = 0;
    rbEVertex(body, bottom, &start, &end);
    Fails(Picks(body, {{bottom, end}}) + " #K{10} " + Reals({5, 5, 0, 0, 10}) + "[ ] $Hollow4;", 2007);
    EXPECT_EQ(liveBodies(), bodies);
    EXPECT_EQ(liveFrames(), frames);
    EXPECT_EQ(rbFCurrent(), frame);
    EXPECT_EQ(rbGetMcMode(), mode);
}

TEST_F(HollowWordTest, OgeesAreWorkedInTheLoopOrderOfTheirFace)
{
    const int body = BlockBody();
    const std::vector<int> top = EdgesAt(body, 900);
    // The top face: the loop whose edges are the four top edges, in its own order.
    std::vector<int> loopOrder;
    for (int loop = 1; loop <= rbBLoopNumber(body) && loopOrder.empty(); ++loop) {
        int count = 0;
        int* pairs = rbLEdgeVertex(body, loop, &count);
        std::vector<int> edges;
        for (int k = 0; k < count; ++k)
            edges.push_back(pairs[2 * k]);
        db_Free(pairs);
        if (count == 4 && std::is_permutation(edges.begin(), edges.end(), top.begin()))
            loopOrder = edges;
    }
    ASSERT_EQ(loopOrder.size(), 4u);
    std::vector<dbElemId> picks;
    for (const int i : {2, 0, 3, 1})
        picks.push_back({17, rbMCurrent(), body, loopOrder[size_t(i)], 0});
    std::vector<int> worked;
    for (const int i : HollowWorkOrder(picks, 21))
        worked.push_back(picks[size_t(i)].entity);
    EXPECT_EQ(worked, loopOrder);

    std::string list = "[ ";
    for (const dbElemId& pick : picks) {
        int v1 = 0, v2 = 0;
        rbEVertex(body, pick.entity, &v1, &v2);
        list += Id("J", "JID", {body, pick.entity, v2}) + " ";
    }
    const std::string four = "[ #W{12} #W{12} #W{12} #W{12} ] ";
    Do(list + "] [ #K{21} #K{21} #K{21} #K{21} ] " + four + "[ #W{8} #W{8} #W{8} #W{8} ] " +
       "[ #W{0} #W{0} #W{0} #W{0} ] [ #W{0} #W{0} #W{0} #W{0} ] [ #W{0} #W{0} #W{0} #W{0} ] [ ] [ ] $Hollow5 $pop;");
    const double removed = kStone - Volume(body);
    EXPECT_GT(removed, 0.1 * 1500 * 96) << "the ogee runs round the top";
    EXPECT_LT(removed, 0.9 * 1500 * 96);
    EXPECT_EQ(HollowWorkOrder(picks, 2), (std::vector<int>{0, 1, 2, 3})) << "lower modes keep the picked order";
    picks[1].body = picks[1].entity = 0;
    EXPECT_EQ(HollowWorkOrder(picks, 2), (std::vector<int>{0, 2, 3})) << "a cleared pick is left out";
}

TEST_F(HollowWordTest, ATrimmedMarkedEndStartsTheCutAwayFromTheVertex)
{
    const struct {
        double trim;
        double keptAt;  // a point of the groove this far from the vertex stays stone, -1: none does
    } cases[] = {{100, 50}, {600, -1}, {800, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trim);
        const int body = BlockBody();
        const int edge = EdgesAt(body, 900, 600)[0];
        int start = 0, end = 0;
        rbEVertex(body, edge, &start, &end);
        double a[3], b[3];
        raEVertexPosition(body, edge, a, b);
        Do(Hollow5(body, edge, end, 2, 10, "[ " + Id("V", "VID", {body, start}) + " ]",
                   "[ #W{" + std::to_string(c.trim) + "} ]") + " $pop;");
        // Points of the groove 1 mm in from both faces, along the edge from its start.
        const double inward = a[1] > 0 ? -1 : 1;
        auto inStone = [&](double s) {
            double p[3] = {a[0] + (b[0] - a[0]) * s / 600, a[1] + inward, 899};
            return nsChkInclusion(body, 0, p) == 3;
        };
        if (c.keptAt > 0)
            EXPECT_TRUE(inStone(c.keptAt));
        else
            EXPECT_FALSE(inStone(50)) << "the whole edge is cut";
        EXPECT_FALSE(inStone(300));
        EXPECT_FALSE(inStone(550));
    }
}

TEST_F(HollowWordTest, EllipticAndSteppedSectionsRemoveTheirArea)
{
    const struct {
        int mode;
        std::initializer_list<double> values;  // A, B, C, D, E
        double area;                           // of the section, -1: an ogee, within its A x B box
    } cases[] = {
        {5, {0, 0, 10, 6, 0}, 15 * kPi},
        {6, {5, 5, 10, 6, 0}, 165 - 15 * kPi},
        {8, {5, 5, 5, 5, 0}, 75},
        {11, {4, 6, 0, 0, 0}, 76 - 13 * kPi},  // 10 x 10 less the 6 x 4 corner and two quarter discs
        {21, {12, 8, 0, 0, 0}, -1},
        {24, {12, 8, 4, 3, 0}, -1},
        {27, {12, 8, 4, 3, 0}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const int body = BlockBody();
        const int edge = EdgesAt(body, 900, 600)[0];
        int start = 0, end = 0;
        rbEVertex(body, edge, &start, &end);
        const std::vector<double> v(c.values);
        std::string text = Picks(body, {{edge, end}}) + " [ #K{" + std::to_string(c.mode) + "} ] ";
        for (const double value : v)
            text += "[ #W{" + std::to_string(value) + "} ] ";
        Do(text + "[ ] [ ] $Hollow5 $pop;");
        const double removed = kStone - Volume(body);
        if (c.area > 0) {
            EXPECT_NEAR(removed, 600 * c.area, 600 * c.area * 1e-6);
        } else {
            EXPECT_GT(removed, 600 * 0.1 * v[0] * v[1]);
            EXPECT_LT(removed, 600 * 0.9 * v[0] * v[1]);
        }
    }
}

TEST_F(HollowWordTest, ARebateGoesRoundAReflexCornerOfTheTop)
{
    // An L-shaped stone: its top has a reflex corner at (150, 75, 900) between an edge 450 long along y = 75 and one
    // 150 long along x = 150.
    auto stone = [] {
        const int body = BlockBody();
        BodyOnFrame();
        Do("#c{Coord[225,150,0]} #l{150} #l{150} #l{900} $Block $pop;");
        Do(BodyId(body) + " " + BodyId(rbBCurrent()) + " $union2 $pop;");
        std::vector<std::pair<int, int>> picks;  // the two edges, each with its end vertex
        for (const double length : {450.0, 150.0})
            for (const int e : EdgesAt(body, 900, length)) {
                double a[3], b[3];
                raEVertexPosition(body, e, a, b);
                const bool atCorner = (std::fabs(a[0] - 150) < 1e-6 && std::fabs(a[1] - 75) < 1e-6) ||
                                      (std::fabs(b[0] - 150) < 1e-6 && std::fabs(b[1] - 75) < 1e-6);
                const bool onTheOutline = std::max(a[1], b[1]) > 224 || std::min(a[0], b[0]) < -299;
                int v1 = 0, v2 = 0;
                rbEVertex(body, e, &v1, &v2);
                if (atCorner && onTheOutline)
                    picks.push_back({e, v2});
            }
        return std::pair{body, picks};
    };
    const struct {
        size_t edges;
        double removed;
    } cases[] = {{1, 45'000}, {2, 60'000 + 250 * kPi}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edges);
        const auto [body, picks] = stone();
        ASSERT_EQ(picks.size(), 2u);
        const double before = Volume(body);
        std::string list = "[ ", modes = "[ ", zeros = "[ ", sizes = "[ ";
        for (size_t i = 0; i < c.edges; ++i) {
            list += Id("J", "JID", {body, picks[i].first, picks[i].second}) + " ";
            modes += "#K{1} ";
            zeros += "#W{0} ";
            sizes += "#W{10} ";
        }
        Do(list + "] " + modes + "] " + sizes + "] " + sizes + "] " + zeros + "] " + zeros + "] " + zeros +
           "] [ ] [ ] $Hollow5 $pop;");
        EXPECT_NEAR(before - Volume(body), c.removed, c.removed * 1e-6);
    }
}

TEST_F(HollowWordTest, AnOvoloWithAMarkedEndEndsRoundedThere)
{
    const double full = 600 * (225 - 25 * kPi);  // the ovolo A 5, B 5, E 10 along the whole edge
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "$Hollow5" : "$Hollow3");
        const int body = BlockBody();
        const int edge = EdgesAt(body, 900, 600)[0];
        int start = 0, end = 0;
        rbEVertex(body, edge, &start, &end);
        const std::string mark = "[ " + Id("V", "VID", {body, start}) + " ]";
        if (later)
            Do(Picks(body, {{edge, end}}) + " [ #K{3} ] [ #W{5} ] [ #W{5} ] [ #W{0} ] [ #W{0} ] [ #W{10} ] " + mark +
               " [ #W{0} ] $Hollow5 $pop;");
        else
            Do(Picks(body, {{edge, end}}) + " " + Reals({5, 5, 0, 0, 10}) + mark + " $Hollow3 $pop;");
        const double removed = kStone - Volume(body);
        // The cut's end at the marked vertex is rounded: some of the ovolo's last stretch stays.
        EXPECT_LT(removed, full - 100);
        EXPECT_GT(removed, 0.95 * full);
    }
}

TEST_F(HollowWordTest, AnUnmatchedEndIsCarriedThroughAChamferedCorner)
{
    // The stone's vertical edge at (300, -75) chamfered 8: the top front edge stops 8 short of the corner, where the
    // top face and the chamfer still reach on. The rebate runs on through the corner; at the plain far end it stops.
    const int body = BlockBody();
    int vertical = 0, v1 = 0, v2 = 0;
    for (int e = 1; e <= rbBEdgeNumber(body) && !vertical; ++e) {
        double a[3], b[3];
        raEVertexPosition(body, e, a, b);
        if (std::fabs(a[0] - 300) < 1e-6 && std::fabs(b[0] - 300) < 1e-6 && std::fabs(a[1] + 75) < 1e-6 &&
            std::fabs(b[1] + 75) < 1e-6)
            vertical = e;
    }
    ASSERT_NE(vertical, 0);
    rbEVertex(body, vertical, &v1, &v2);
    Do(Id("J", "JID", {body, vertical, v1}) + " #m{2} #r{8} $spedrd6;");
    Do(BodyId(body) + " $lChamfer1;");
    int front = 0;
    for (const int e : EdgesAt(body, 900, 592)) {
        double a[3], b[3];
        raEVertexPosition(body, e, a, b);
        if (std::fabs(a[1] + 75) < 1e-6)
            front = e;
    }
    ASSERT_NE(front, 0);
    rbEVertex(body, front, &v1, &v2);
    const double before = Volume(body);
    Do(Picks(body, {{front, v2}}) + " [ #K{1} ] [ #W{10} ] [ #W{10} ] [ #W{0} ] [ #W{0} ] [ #W{0} ] [ ] [ ] $Hollow5 $pop;");
    // 592 x 10 x 10 along the edge, and past its end the part of the 8 long prolongation the chamfer leaves.
    EXPECT_NEAR(before - Volume(body), 59'200 + 480, 1e-6 * kStone);
}

TEST_F(HollowWordTest, NeighboursSharingNoFaceAtAClosedCornerMeetAsTheirTwoCuts)
{
    // The stone under a hipped cap with 45 degree slopes: at (300, -75, 900) the front and right base edges of the cap
    // meet with the hip and the stone's corner edge, and share no face; no face reaches on past the corner. Cut
    // together, they remove what their two cuts made alone remove together: nothing is added at the corner.
    auto stone = [] {
        const int body = BlockBody();
        BodyOnFrame();
        Do("#c{Coord[0,0,900]} #l{600} #l{150} #l{100} $Block $pop;");
        const int cap = rbBCurrent();
        const double planes[4][9] = {{0, -75, 900, 0, -1, 1, 1, 0, 0},
                                     {0, 75, 900, 0, 1, 1, 1, 0, 0},
                                     {-300, 0, 900, -1, 0, 1, 0, 1, 0},
                                     {300, 0, 900, 1, 0, 1, 0, 1, 0}};
        for (const auto& plane : planes) {
            double p[9];
            std::copy(std::begin(plane), std::end(plane), p);
            gmCutBodyPlane(cap, p);
        }
        Do(BodyId(body) + " " + BodyId(cap) + " $union2 $pop;");
        int front = 0, right = 0;
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            double a[3], b[3];
            raEVertexPosition(body, e, a, b);
            if (rbEStatus(body, e) != 1 || std::fabs(a[2] - 900) > 1e-6 || std::fabs(b[2] - 900) > 1e-6)
                continue;
            if (std::fabs(a[1] + 75) < 1e-6 && std::fabs(b[1] + 75) < 1e-6)
                front = e;
            if (std::fabs(a[0] - 300) < 1e-6 && std::fabs(b[0] - 300) < 1e-6)
                right = e;
        }
        dbErrCode = 0;
        return std::array{body, front, right};
    };
    auto cut = [](int body, const std::vector<int>& edges) {
        std::string picks = "[ ", modes = "[ ", sizes = "[ ", zeros = "[ ";
        for (const int e : edges) {
            int start = 0, end = 0;
            rbEVertex(body, e, &start, &end);
            picks += Id("J", "JID", {body, e, end}) + " ";
            modes += "#K{1} ";
            sizes += "#W{10} ";
            zeros += "#W{0} ";
        }
        Do(picks + "] " + modes + "] " + sizes + "] " + sizes + "] " + zeros + "] " + zeros + "] " + zeros +
           "] [ ] [ ] $Hollow5 $pop;");
    };
    const auto [both, front, right] = stone();
    ASSERT_NE(front, 0);
    ASSERT_NE(right, 0);
    const double whole = Volume(both);
    cut(both, {front, right});
    const auto [alone1, front1, right1] = stone();
    cut(alone1, {front1});
    const auto [alone2, front2, right2] = stone();
    cut(alone2, {right2});
    const double v1 = Volume(alone1), v2 = Volume(alone2);
    ASSERT_LT(v1, whole - 1000);
    ASSERT_LT(v2, whole - 1000);
    Do(BodyId(alone1) + " " + BodyId(alone2) + " $union2 $pop;");
    // What both cuts leave is what each leaves: v1 + v2 - the union of the two.
    EXPECT_NEAR(Volume(both), v1 + v2 - Volume(alone1), 1e-6 * whole);
}

// A stone lifted 150 along y from the outline in the plane y = -75, then cut by the plane through the point with the
// normal (the side the normal points to goes): one front face however the outline steps.
int LiftedStone(const std::vector<std::array<double, 3>>& outline, const std::array<double, 6>& cut)
{
    const int body = rbBCurrent();
    const int n = int(outline.size());
    std::vector<dbCvLine> lines(n);
    std::vector<dbCurve> curves(n);
    for (int i = 0; i < n; ++i) {
        std::copy(outline[i].begin(), outline[i].end(), lines[i].start);
        std::copy(outline[(i + 1) % n].begin(), outline[(i + 1) % n].end(), lines[i].end);
        curves[i] = dbCurve{dbCurveLine, &lines[i], 1, {0, 0}};
    }
    int edge = 0, first = 0, last = 0, loop = 0, face = 0;
    prMevvl(body, &edge, &first, &last, &loop, &curves[0]);
    for (int i = 1; i < n - 1; ++i) {
        int next = 0;
        prMev(body, &edge, &next, last, loop, &curves[i]);
        last = next;
    }
    prMel(body, &edge, &face, last, first, loop, &curves[n - 1]);
    double lift[3] = {0, 150, 0};
    gmLiftFace(body, face, lift);
    double plane[9] = {cut[0], cut[1], cut[2], cut[3], cut[4], cut[5], 1, 0, 0};
    gmCutBodyPlane(body, plane);
    return body;
}

// The live straight edge from a to b (either way round), 0 for none.
int EdgeFromTo(int body, const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    auto at = [](const double* p, const std::array<double, 3>& q) {
        return std::fabs(p[0] - q[0]) < 1e-6 && std::fabs(p[1] - q[1]) < 1e-6 && std::fabs(p[2] - q[2]) < 1e-6;
    };
    for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
        double p[3], q[3];
        raEVertexPosition(body, e, p, q);
        if (rbEStatus(body, e) == 1 && ((at(p, a) && at(q, b)) || (at(p, b) && at(q, a))))
            return e;
    }
    dbErrCode = 0;
    return 0;
}

TEST_F(HollowWordTest, AtACornerWithANeighbourSharingNoFaceTheSectionTurnsOnPastTheEnd)
{
    // A stone of two steps, the higher one's front bevelled at 45 degrees: at V = (300, -75, 900) the lower step's
    // front top edge (front / top, square) meets the bevel's edge up the riser (bevel / riser, square), the bevel's
    // foot and the front face's edge up the riser; the front face runs on past V. Rebates 10 x 10 on the first two.
    BodyOnFrame();
    const int body = LiftedStone({{-300, -75, 0}, {500, -75, 0}, {500, -75, 900}, {300, -75, 900}, {300, -75, 1000},
                                  {-300, -75, 1000}}, {0, -75, 900, 0, -1, 1});
    const int step = EdgeFromTo(body, {300, -75, 900}, {500, -75, 900});
    const int bevel = EdgeFromTo(body, {300, -75, 900}, {300, 25, 1000});
    ASSERT_NE(step, 0);
    ASSERT_NE(bevel, 0);
    std::string picks = "[ ";
    for (const int e : {step, bevel}) {
        int start = 0, end = 0;
        rbEVertex(body, e, &start, &end);
        picks += Id("J", "JID", {body, e, end}) + " ";
    }
    const double before = Volume(body);
    Do(picks + "] [ #K{1} #K{1} ] [ #W{10} #W{10} ] [ #W{10} #W{10} ] [ #W{0} #W{0} ] [ #W{0} #W{0} ] [ #W{0} #W{0} ]"
               " [ ] [ ] $Hollow5 $pop;");
    // The step's rebate section turns a quarter turn about its diagonal through V, from the riser's plane to the
    // bevel's, beyond V. A point s along that axis and d off it, turned by t, lies d sin t behind the riser and d cos t
    // under the bevel, (s + d cos t) / sqrt 2 behind the front face. The 10 x 10 section is |s| <= d <= 10 sqrt 2 - |s|.
    // Removed beyond the two rebates: for s < 0 the turns that stay behind the front, acos(-s / d); for s >= 0 those
    // outside the bevel edge's own 10 x 10 rebate, 2 acos(10 / d) for d > 10.
    const double r = 10 * std::sqrt(2.0);
    const int n = 600;
    double piece = 0;
    for (int i = 0; i < n; ++i) {
        const double s = -r / 2 + (i + 0.5) * r / n, lo = std::fabs(s), hi = r - lo;
        for (int j = 0; j < n; ++j) {
            const double d = lo + (j + 0.5) * (hi - lo) / n;
            const double turns = s < 0 ? std::acos(-s / d) : d > 10 ? 2 * std::acos(10 / d) : 0.0;
            piece += turns * d * (hi - lo) / n * r / n;
        }
    }
    // The rebates themselves: 200 and 100 sqrt 2 long.
    const double rebates = 200 * 100 + 100 * std::sqrt(2.0) * 100;
    EXPECT_NEAR(piece, 517.67, 0.01);
    EXPECT_NEAR(before - Volume(body), rebates + piece, 0.2);
}

TEST_F(HollowWordTest, ListsShorterThanTheEdgesAndModesWithoutProfileFail)
{
    const int body = BlockBody();
    const int edge = EdgesAt(body, 900, 600)[0];
    int start = 0, end = 0;
    rbEVertex(body, edge, &start, &end);
    const std::string pick = Picks(body, {{edge, end}});
    const std::string mark = "[ " + Id("V", "VID", {body, start}) + " ]";
    Fails(pick + " [ ] [ #W{0} ] [ #W{0} ] [ #W{0} ] [ #W{0} ] [ #W{10} ] [ ] [ ] $Hollow5;", 2007);
    Fails(pick + " [ #K{2} ] [ #W{0} ] [ #W{0} ] [ #W{0} ] [ ] [ #W{10} ] [ ] [ ] $Hollow5;", 2007);
    Fails(Hollow5(body, edge, end, 2, 10, mark, "[ ]") + ";", 2007);
    Fails(pick + " #K{10} " + Reals({5, 5, 0, 0, 10}) + "[ ] $Hollow4;", 2007);
    EXPECT_NEAR(Volume(body), kStone, 1e-3) << "nothing changed";
    EXPECT_EQ(EdgesAt(body, 900).size(), 4u) << "no edge divided";
}

// A 40 x 20 x 20 stone and one of its 40-long top edges with its vertices.
struct SmallStone {
    int body = 0, edge = 0, start = 0, end = 0;
};

class HollowRoundTest : public HollowWordTest {
protected:
    static SmallStone Small()
    {
        SmallStone s;
        s.body = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #l{40} #l{20} #l{20} $Block $pop;");
        s.edge = EdgesAt(s.body, 20, 40)[0];
        rbEVertex(s.body, s.edge, &s.start, &s.end);
        return s;
    }
};

TEST_F(HollowRoundTest, RoundModesFilletOrChamferTheEdgeFadingInAtMarkedVertices)
{
    constexpr double kCorner = 1 - kPi / 4;  // a fillet's section per square of its radius
    const struct {
        int mode;
        bool marked;
        double removed;
        double tolerance;
    } cases[] = {
        {33, false, 360 * kCorner, 1e-6},
        {33, true, 302.4 * kCorner, 5e-3},
        {34, false, 180, 1e-6},
        {34, true, 151.2, 5e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.marked ? " marked" : ""));
        const SmallStone s = Small();
        const std::string marks = c.marked ? "[ " + Id("V", "VID", {s.body, s.start}) + " ]" : "[ ]";
        Do(Hollow5(s.body, s.edge, s.end, c.mode, 3, marks, c.marked ? "[ #W{5} ]" : "[ ]") + " $pop;");
        EXPECT_NEAR(Volume(s.body), 16'000 - c.removed, c.removed * c.tolerance);
    }
}

TEST_F(HollowRoundTest, OnlyTheFirstEdgesModeCounts)
{
    const SmallStone s = Small();
    const std::vector<int> edges = EdgesAt(s.body, 20, 40);
    ASSERT_EQ(edges.size(), 2u);
    std::string picks = "[ ";
    for (const int e : edges) {
        int v1 = 0, v2 = 0;
        rbEVertex(s.body, e, &v1, &v2);
        picks += Id("J", "JID", {s.body, e, v2}) + " ";
    }
    Do(picks + "] [ #K{33} #K{34} ] " + std::string(4, ' ') +
       "[ #W{0} #W{0} ] [ #W{0} #W{0} ] [ #W{0} #W{0} ] [ #W{0} #W{0} ] [ #W{3} #W{3} ] [ ] [ ] $Hollow5 $pop;");
    EXPECT_NEAR(Volume(s.body), 16'000 - 720 * (1 - kPi / 4), 1e-6 * 16'000) << "both edges filleted";
}

}  // namespace
