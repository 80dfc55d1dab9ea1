// Euler operations on wires and faces, gluing of wires, and the traversal queries over the topology they make.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include <BRepCheck_Analyzer.hxx>

#include "KitFeatures.h"
#include "KitFixture.h"
#include "Lookup.h"

namespace {

struct Line {
    dbCurve c{};
    Line(std::initializer_list<double> from, std::initializer_list<double> to)
    {
        cv_MallocCurve(&c, 16);
        auto* data = static_cast<dbCvLine*>(c.data);
        std::copy(from.begin(), from.end(), data->start);
        std::copy(to.begin(), to.end(), data->end);
    }
    ~Line() { cv_FreeCurve(&c); }
};

using Point = std::array<double, 3>;

// The wire of a closed polygon built edge by edge: prMevvl, prMev, prMel.
struct Polygon {
    int firstLoop = 0, secondLoop = 0;
    std::vector<int> edges, vertices;
};

Polygon buildPolygon(int body, const std::vector<Point>& points)
{
    Polygon p;
    int edge = 0, v1 = 0, v2 = 0;
    Line first({points[0][0], points[0][1], points[0][2]}, {points[1][0], points[1][1], points[1][2]});
    prMevvl(body, &edge, &v1, &v2, &p.firstLoop, &first.c);
    p.edges.push_back(edge);
    p.vertices = {v1, v2};
    for (size_t i = 2; i < points.size(); ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        Line next({a[0], a[1], a[2]}, {b[0], b[1], b[2]});
        int vertex = 0;
        prMev(body, &edge, &vertex, p.vertices.back(), p.firstLoop, &next.c);
        p.edges.push_back(edge);
        p.vertices.push_back(vertex);
    }
    const Point& a = points.back();
    const Point& b = points.front();
    Line closing({a[0], a[1], a[2]}, {b[0], b[1], b[2]});
    prMel(body, &edge, &p.secondLoop, p.vertices.back(), p.vertices.front(), p.firstLoop, &closing.c);
    p.edges.push_back(edge);
    return p;
}

class EulerTest : public KitTest {};

TEST_F(EulerTest, MevvlMakesAWireOfOneEdgeWithNewNumbers)
{
    const int body = makeBody();
    double box[3] = {0, 0, 0};
    gmGenBlock(box, 2, 2, 2);
    const int loops = rbBLoopNumber(body), edges = rbBEdgeNumber(body), vertices = rbBVertexNumber(body);

    Line line({5, 0, 0}, {8, 4, 0});
    int edge = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &edge, &v1, &v2, &loop, &line.c);
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(edge, edges + 1);
    EXPECT_GT(v1, vertices);
    EXPECT_GT(v2, vertices);
    EXPECT_EQ(loop, loops + 1);
    EXPECT_EQ(rbLGCType(body, loop), 2);
    EXPECT_EQ(rbShType(body, loop), 0);
    EXPECT_EQ(rbLShape(body, loop), 0);
    double p[3];
    rbVPosition(body, v1, p);
    EXPECT_NEAR(p[0], 5, 1e-9);
    rbVPosition(body, v2, p);
    EXPECT_NEAR(p[1], 4, 1e-9);
    EXPECT_NEAR(rbLAccess(body, loop), 1, 0);
}

TEST_F(EulerTest, FullCircleIsAClosedWireOnOneVertexThatTakesASurface)
{
    const int body = makeBody();
    dbCurve circle{};
    cv_MallocCurve(&circle, 32);
    *static_cast<dbCvArc*>(circle.data) = dbCvArc{5, {0, 0, 0}, {0, 0, 1}, {5, 0, 0}, {5, 0, 0}};
    int edge = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &edge, &v1, &v2, &loop, &circle);
    cv_FreeCurve(&circle);
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(v1, v2);
    EXPECT_EQ(rbLShape(body, loop), 1);

    dbSurface plane{};
    plane.kind = 16;
    plane.orient = 1;
    dbSfPlane data{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    plane.data = &data;
    prMsf(body, loop, &plane);
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(rbLGCType(body, loop), 2) << "the circle is the sheet's free boundary";
    EXPECT_EQ(rbLGCType(body, rbBLoopNumber(body)), 4);
    EXPECT_EQ(raLType(body, rbBLoopNumber(body)), 16);
}

TEST_F(EulerTest, ClosedPlanarWireBecomesAFaceAwaitingItsSurface)
{
    const int body = makeBody();
    const Polygon p = buildPolygon(body, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}});
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(p.edges, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(p.firstLoop, 1);
    EXPECT_EQ(p.secondLoop, 2);
    EXPECT_EQ(rbLGCType(body, p.firstLoop), 2) << "the wire's loop lives on as the free boundary";
    EXPECT_EQ(rbLGCType(body, p.secondLoop), 3);
    EXPECT_EQ(rbShType(body, p.secondLoop), 2);

    double n[3];
    rbLNormal(body, p.secondLoop, n);
    EXPECT_NEAR(n[2], 1, 1e-9) << "the points run counter-clockwise seen from the normal";

    SurfSet set{};
    ASSERT_EQ(raLSurfSet(body, p.secondLoop, &set), 1);
    ASSERT_EQ(set.count, 1);
    EXPECT_EQ(set.surfaces[0].kind, 16);
    prMsf(body, p.secondLoop, &set.surfaces[0]);
    sf_FreeSfset(&set);
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(rbLGCType(body, p.secondLoop), 4);
    EXPECT_EQ(rbBEdgeNumber(body), 4) << "the face keeps the wire's edges";
    double c[3];
    raLSfCenter(body, p.secondLoop, c);
    EXPECT_NEAR(c[2], 0, 1e-9);
}

TEST_F(EulerTest, ClockwisePolygonFacesDown)
{
    const int body = makeBody();
    const Polygon p = buildPolygon(body, {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}});
    double n[3];
    rbLNormal(body, p.secondLoop, n);
    EXPECT_NEAR(n[2], -1, 1e-9);
}

TEST_F(EulerTest, WireOutOfPlaneClosesWithoutAFace)
{
    const int body = makeBody();
    const Polygon p = buildPolygon(body, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 5}});
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(p.secondLoop, 0);
    EXPECT_EQ(rbLGCType(body, p.firstLoop), 2);
    EXPECT_EQ(rbLShape(body, p.firstLoop), 1);
    EXPECT_EQ(rbShType(body, p.firstLoop), 1);
}

TEST_F(EulerTest, FrameCoordinatesInModeZero)
{
    const double origin[3] = {0, 0, 10}, x[3] = {1, 0, 0}, y[3] = {0, 0, 1};
    const int body = makeBody(origin, x, y);
    const Polygon p = buildPolygon(body, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    ASSERT_EQ(level(), 0);
    rbSetMcMode(1);
    double v[3], n[3];
    rbVPosition(body, p.vertices[2], v);
    EXPECT_NEAR(v[2], 11, 1e-9);
    rbLNormal(body, p.secondLoop, n);
    EXPECT_NEAR(n[1], -1, 1e-9) << "the frame's z axis";
}

TEST_F(EulerTest, WrongOperandsRaiseAndChangeNothing)
{
    const int body = makeBody();
    Line first({0, 0, 0}, {1, 0, 0});
    int edge = 0, v1 = 0, v2 = 0, loop = 0, vertex = 0, outLoop = 0;
    prMevvl(body, &edge, &v1, &v2, &loop, &first.c);
    Line second({1, 0, 0}, {2, 0, 0});
    prMev(body, &edge, &vertex, v2, loop, &second.c);
    const int v3 = vertex;
    ASSERT_EQ(level(), 0);

    struct Case {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"curve away from the vertex",
         [&] { Line c({5, 5, 0}, {6, 6, 0}); prMev(body, &edge, &vertex, v3, loop, &c.c); }},
        {"branch from the middle", [&] { Line c({1, 0, 0}, {1, 5, 0}); prMev(body, &edge, &vertex, v2, loop, &c.c); }},
        {"close a middle vertex",
         [&] { Line c({1, 0, 0}, {0, 0, 0}); prMel(body, &edge, &outLoop, v2, v1, loop, &c.c); }},
        {"zero length", [&] { Line c({2, 0, 0}, {2, 0, 0}); prMev(body, &edge, &vertex, v3, loop, &c.c); }},
        {"no curve", [&] { prMevvl(body, &edge, &vertex, &vertex, &outLoop, nullptr); }},
        {"dead body", [&] { Line c({0, 0, 0}, {1, 0, 0}); prMevvl(99, &edge, &vertex, &vertex, &outLoop, &c.c); }},
        {"surface on an open wire", [&] { SurfSet s{}; prMsf(body, loop, s.surfaces); }},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        c.call();
        EXPECT_EQ(level(), 2) << c.what;
    }
    EXPECT_EQ(rbBEdgeNumber(body), 2);
    EXPECT_EQ(rbBVertexNumber(body), 3);
    EXPECT_EQ(rbLShape(body, loop), 0);
}

TEST_F(EulerTest, SurfaceMustCarryTheOutline)
{
    const int body = makeBody();
    const Polygon p = buildPolygon(body, {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
    dbSurface plane{};
    plane.kind = 16;
    plane.orient = 1;
    dbSfPlane data{{0, 0, 1}, {0, 0, 1}, {1, 0, 0}};
    plane.data = &data;
    prMsf(body, p.secondLoop, &plane);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(rbLGCType(body, p.secondLoop), 3);
}

TEST_F(EulerTest, MngTakesAFaceOutOfItsShellKeepingItsNumber)
{
    const int body = makeBox();
    const std::vector<int> before = shellsOf(body);
    ASSERT_EQ(before.size(), 1u);
    const int face = 3;
    double normal[3];
    rbLNormal(body, face, normal);

    prMng(body, face);
    ASSERT_EQ(level(), 0);
    const std::vector<int> after = shellsOf(body);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(rbLStatus(body, face), 1);
    EXPECT_EQ(rbShType(body, face), 2);
    EXPECT_EQ(loopsOf(body, face).size(), 2u) << "the face and its free boundary";
    EXPECT_EQ(rbShType(body, after[0] == face ? after[1] : after[0]), 2) << "the box is open now";
    double now[3];
    rbLNormal(body, face, now);
    EXPECT_NEAR(now[0] * normal[0] + now[1] * normal[1] + now[2] * normal[2], 1, 1e-9);

    prMng(body, face);
    EXPECT_EQ(level(), 0) << "a sheet of one face is a shell of its own already";
    EXPECT_EQ(shellsOf(body).size(), 2u);
}

TEST_F(EulerTest, GlueCurveJoinsWiresThatMeetEndToEnd)
{
    const int body = makeBody();
    int e1 = 0, e2 = 0, e3 = 0, v1 = 0, v2 = 0, l1 = 0, l2 = 0, l3 = 0;
    Line a({0, 0, 0}, {1, 0, 0}), b({2, 1, 0}, {1, 0, 0}), c({5, 5, 0}, {6, 5, 0});
    prMevvl(body, &e1, &v1, &v2, &l1, &a.c);
    prMevvl(body, &e2, &v1, &v2, &l2, &b.c);
    prMevvl(body, &e3, &v1, &v2, &l3, &c.c);

    int* glued = smGlueCurve(body, nullptr, 0);
    ASSERT_EQ(level(), 0);
    ASSERT_NE(glued, nullptr);
    std::vector<int> wires;
    for (int* w = glued; *w; ++w)
        wires.push_back(*w);
    db_Free(glued);
    EXPECT_EQ(wires.size(), 2u);
    EXPECT_EQ(shellsOf(body).size(), 2u);
    EXPECT_EQ(rbEStatus(body, e1) + rbEStatus(body, e2), 2) << "the edges keep their numbers";
    const int joined = rbLStatus(body, l1) ? l1 : l2;
    EXPECT_EQ(rbLEdgeNum(body, joined), 2);
    EXPECT_EQ(rbLShape(body, joined), 0);
    EXPECT_EQ(rbBVertexNumber(body), 6) << "none was made";
    int live = 0;
    for (int v = 1; v <= 6; ++v)
        live += rbVStatus(body, v);
    EXPECT_EQ(live, 5) << "the meeting ends became one vertex";

    EdgeSeq seq{};
    int start = 0, end = 0;
    rbEVertex(body, e1, &start, &end);
    ASSERT_EQ(raEEdseq(body, e1, start, [](int, int, int, int) { return 1; }, &seq), 1);
    ASSERT_EQ(seq.count, 2);
    EXPECT_EQ(seq.pairs[0], e1);
    EXPECT_EQ(seq.pairs[1], start);
    EXPECT_EQ(seq.pairs[2], e2);
    rb_FreeEdseq(&seq);

    int only[] = {l3};
    db_Free(smGlueCurve(body, only, 1));
    EXPECT_EQ(level(), 0) << "a lone wire has nothing to meet";
    int face[] = {99};
    EXPECT_EQ(smGlueCurve(body, face, 1), nullptr);
    EXPECT_EQ(level(), 2);
}

TEST_F(EulerTest, GlueCurveClosesAWireWhoseEndsMeet)
{
    // Three sides of a square joined, then the fourth, which meets the chain at both ends.
    const int body = makeBody();
    Line sides[] = {Line({0, 0, 0}, {1, 0, 0}), Line({1, 0, 0}, {1, 1, 0}), Line({1, 1, 0}, {0, 1, 0}),
                    Line({0, 0, 0}, {0, 1, 0})};
    int loops[4] = {}, edges[4] = {};
    for (int i = 0; i < 4; ++i) {
        int v1 = 0, v2 = 0;
        prMevvl(body, &edges[i], &v1, &v2, &loops[i], &sides[i].c);
    }
    int wire = loops[0];
    for (int i = 1; i < 4; ++i)
        gmGlueTwoCvShell(body, wire, loops[i], &wire);
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(rbLEdgeNum(body, wire), 4);
    int live = 0;
    for (int v = 1; v <= rbBVertexNumber(body); ++v)
        live += rbVStatus(body, v);
    EXPECT_EQ(live, 4) << "the last meeting closed the wire";
    for (const int edge : edges)
        EXPECT_EQ(rbEStatus(body, edge), 1) << "edge " << edge << " keeps its number";
    prKng(body, wire);
    EXPECT_EQ(level(), 0) << "a closed wire makes a face";
}

TEST_F(EulerTest, AClosedWireTakesAFreeFormSurfaceWhicheverWayItRuns)
{
    const std::vector<std::vector<Point>> outlines = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                                                      {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}};
    for (const std::vector<Point>& corners : outlines) {
        const int body = makeBody();
        int wire = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point& a = corners[i];
            const Point& b = corners[(i + 1) % corners.size()];
            Line side({a[0], a[1], a[2]}, {b[0], b[1], b[2]});
            int edge = 0, v1 = 0, v2 = 0, loop = 0;
            prMevvl(body, &edge, &v1, &v2, &loop, &side.c);
            if (wire == 0)
                wire = loop;
            else
                gmGlueTwoCvShell(body, wire, loop, &wire);
        }
        // The plane as a free-form patch, whose bounded extent shows which side the face lies on.
        dbSurface plane{};
        plane.kind = 16;
        plane.orient = 1;
        dbSfPlane data{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
        plane.data = &data;
        dbSurface patch{};
        ASSERT_EQ(sfConvert(&plane, 192, &patch), 1);
        prMsf(body, wire, &patch);
        sf_FreeSurf(&patch);
        ASSERT_EQ(level(), 0);
        const int face = rbBLoopNumber(body);
        ASSERT_EQ(rbLGCType(body, face), 4);
        double area = 0;
        raLSfarea(body, face, 0, &area);
        EXPECT_NEAR(area, 1, 1e-9);
        const kit::Body* made = kit::bodyIfLive(kit::currentModel(), body);
        EXPECT_TRUE(BRepCheck_Analyzer(made->compound()).IsValid()) << "the face lies inside its outline";
    }
}

TEST_F(EulerTest, FaceSetEdgesAndBoundaryRuns)
{
    const int body = makeBox();
    const std::vector<int> loops = loopsOf(body, 1);
    ASSERT_EQ(loops.size(), 6u);
    std::vector<int> two = {loops[0], loops[1]};
    double n0[3], n1[3];
    rbLNormal(body, two[0], n0);
    rbLNormal(body, two[1], n1);
    const bool adjacent = std::fabs(n0[0] * n1[0] + n0[1] * n1[1] + n0[2] * n1[2]) < 0.5;
    FaceSet fs{body, 2, two.data()};

    int count = 0;
    db_Free(raFsEdge(&fs, 1, &count));
    EXPECT_EQ(count, adjacent ? 7 : 8);

    EdgeSeqTable table{};
    ASSERT_EQ(raLTabEdseq(&fs, &table), 1);
    ASSERT_EQ(table.count, adjacent ? 1 : 2);
    EXPECT_EQ(table.sequences[0].count, adjacent ? 6 : 4);
    for (int s = 0; s < table.count; ++s) {
        const EdgeSeq& seq = table.sequences[s];
        for (int i = 0; i + 1 < seq.count; ++i) {
            int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
            rbEVertex(body, seq.pairs[2 * i], &a1, &a2);
            rbEVertex(body, seq.pairs[2 * i + 2], &b1, &b2);
            const int exit = seq.pairs[2 * i + 1] == a1 ? a2 : a1;
            EXPECT_EQ(seq.pairs[2 * i + 3], exit) << "each edge is entered where the last one left";
        }
    }
    rb_FreeEstab(&table);
    raFsEdge(&fs, 2, &count);
    EXPECT_EQ(level(), 2);
}

TEST_F(EulerTest, PointNormalProjectsOntoTheFace)
{
    const int body = makeBody();
    double centre[3] = {0, 0, 0};
    gmGenSphere(centre, 2);
    const std::vector<int> loops = loopsOf(body, 1);
    double p[3] = {0, 0, 5}, normal[3];
    raLPntNormal(body, loops[0], p, normal);
    ASSERT_EQ(level(), 0);
    EXPECT_NEAR(p[2], 2, 1e-6);
    EXPECT_NEAR(normal[2], 1, 1e-6);
}

}  // namespace
