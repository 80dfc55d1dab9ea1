// Chains of edges as curve sequences, copies and smoothed wires.
#include <cmath>

#include <TopExp.hxx>

#include "WireChains.h"
#include "features/FeatureFixture.h"

namespace {

// Fixture for chains given as an EdgeSeq, a count and a flat array of (edge, vertex) pairs in
// which the vertex is the one where the chain enters the edge. That vertex fixes the direction in
// which the edge is run.
class ChainTest : public FeatureTest {
protected:
    // The L-shaped wire (0,0,0) -> (10,0,0) -> (10,10,0) as one wire shell; its (edge, vertex) pairs from the start.
    std::vector<int> bentWire(int body, int& shell)
    {
        BRepBuilderAPI_MakePolygon polygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0));
        shell = addWire(body, polygon.Wire());
        // The edges and vertices have numbers only after addWire has put the wire into the body,
        // so the lookup comes after it.
        const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
        std::vector<int> pairs;
        for (const TopoDS_Edge& e : kit::chainEdges(polygon.Wire())) {
            pairs.push_back(b->edgeOf(e));
            // Standard_True makes FirstVertex respect the edge's orientation, so this is the
            // vertex where the chain enters. The result is {e1, vertex at (0,0,0), e2, vertex at
            // (10,0,0)}: edges at 0 and 2, vertices at 1 and 3.
            pairs.push_back(b->vertexOf(TopExp::FirstVertex(e, Standard_True)));
        }
        return pairs;
    }
};

TEST_F(ChainTest, CurveSequencesRunWithTheChain)
{
    const int body = makeBody();
    int shell = 0;
    std::vector<int> pairs = bentWire(body, shell);
    // Run backwards: the second edge first, entered at (10,10,0).
    std::vector<int> backwards{pairs[2], 0, pairs[0], 0};
    int v1 = 0, v2 = 0;
    rbEVertex(body, pairs[2], &v1, &v2);
    // v2 is the edge's end vertex. Entering there means the edge is run against its own direction.
    backwards[1] = v2;
    rbEVertex(body, pairs[0], &v1, &v2);
    backwards[3] = v2;
    EdgeSeq seq{2, backwards.data()};
    CurveSeq curves{};
    ASSERT_EQ(raEsCvseq(body, &seq, &curves), 1);
    ASSERT_EQ(curves.count, 2);
    double start[3] = {}, end[3] = {};
    cvStartPoint(&curves.curves[0], start);
    cvEndPoint(&curves.curves[1], end);
    // These coordinates show the reversal: run forwards, the second edge would start at y = 0 and
    // the first would end at x = 10.
    EXPECT_NEAR(start[1], 10, 1e-12);
    EXPECT_NEAR(end[0], 0, 1e-12);
    cv_FreeCvseq(&curves);

    // The edge exists but has no vertex 999, so the whole sequence is refused with a return of 0
    // and an error of level 2.
    int bad[2] = {pairs[0], 999};
    EdgeSeq wrong{1, bad};
    EXPECT_EQ(raEsCvseq(body, &wrong, &curves), 0);
    EXPECT_EQ(level(), 2);
}

TEST_F(ChainTest, CopiesOfChainsAndEdgesAreWiresOfTheirOwn)
{
    const int body = makeBody();
    int shell = 0;
    std::vector<int> pairs = bentWire(body, shell);
    EdgeSeq seq{2, pairs.data()};
    const int target = makeBody();
    int copy = 0;
    // With 0 in the body's place the copy lands in target, the body made last, and not in the body
    // that holds the chain.
    smCopyEdseq(body, &seq, 0, &copy);
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(rbShType(target, copy), 0);
    EXPECT_EQ(listOf([&](int* n) { return rbShEdge(target, copy, n); }).size(), 2u);

    int single = 0;
    smCopyEdge(body, pairs[0], body, &single);
    // The shells are the L-shaped wire and the copied edge; the original chain isn't extended by
    // its own copy.
    EXPECT_EQ(shellsOf(body).size(), 2u) << "the copy goes into the named body";
    EXPECT_EQ(listOf([&](int* n) { return rbShEdge(body, single, n); }).size(), 1u);
}

TEST_F(ChainTest, SmoothedChainsMeetTangentAtTheirVertices)
{
    const int body = makeBody();
    int shell = 0;
    std::vector<int> pairs = bentWire(body, shell);
    const std::vector<int> vertices = listOf([&](int* n) { return rbShVertex(body, shell, n); });
    EdgeSeq seq{2, pairs.data()};
    smRfnEdseqG0ToG1(body, &seq);
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(rbEStatus(body, pairs[0]), 1) << "edges keep their numbers";
    EXPECT_EQ(rbEStatus(body, pairs[2]), 1);
    // The shell is looked up again instead of reusing its number from before. Comparing the whole
    // lists demands the same vertex numbers in the same order.
    EXPECT_EQ(listOf([&](int* n) { return rbShVertex(body, shellsOf(body)[0], n); }), vertices);
    // At the corner both curves now run along (1, 1, 0).
    dbCurve first{}, second{};
    rbECurve(body, pairs[0], &first);
    rbECurve(body, pairs[2], &second);
    double a[3] = {}, b[3] = {};
    // Curves run from 0 to 1, so the first at 1 and the second at 0 are both at the corner
    // (10,0,0). Only the angle is compared: the tangents must agree in direction, while their
    // lengths may differ.
    cvDeriv(&first, 1.0, a);
    cvDeriv(&second, 0.0, b);
    EXPECT_LT(gp_Vec(a[0], a[1], a[2]).Angle(gp_Vec(b[0], b[1], b[2])), 1e-9);
    cv_FreeCurve(&first);
    cv_FreeCurve(&second);

    // Edges of faces are left to the surface words.
    const int block = blockB();
    const int edge = listOf([&](int* n) { return rbShEdge(block, shellsOf(block)[0], n); })[0];
    int v1 = 0, v2 = 0;
    rbEVertex(block, edge, &v1, &v2);
    // v1 is a true vertex of the edge, so the pair itself is valid and the refusal is due to the
    // edge bordering faces.
    int facePair[2] = {edge, v1};
    EdgeSeq faceEdge{1, facePair};
    smRfnEdseqG0ToG1(block, &faceEdge);
    EXPECT_EQ(number(), kErrWrongKind);
}

TEST_F(ChainTest, BlendCurvesLeaveAndEnterTheirEdgesAlongThem)
{
    const int body = makeBody();
    // e1 runs (0,0,0) -> (10,0,0); e2 runs (20,20,0) -> (20,10,0), so it is entered at its last vertex.
    const int first = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const int second = lineWire(body, gp_Pnt(20, 20, 0), gp_Pnt(20, 10, 0));
    const int e1 = listOf([&](int* n) { return rbShEdge(body, first, n); })[0];
    const int e2 = listOf([&](int* n) { return rbShEdge(body, second, n); })[0];
    int a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    rbEVertex(body, e1, &a1, &b1);
    rbEVertex(body, e2, &a2, &b2);
    // New edges get numbers above the present count, which is how the blend is told from e1 and
    // e2.
    const int edgesBefore = rbBEdgeNumber(body);

    int blend = 0;
    // The blend leaves e1 at b1, which is (10,0,0), and enters e2 at b2, which is (20,10,0).
    smBlendCvEdgeEdge(body, e1, b1, e2, b2, 1, &blend);
    ASSERT_EQ(level(), 0);
    EXPECT_GT(blend, edgesBefore) << "a new edge";
    double p[3] = {}, q[3] = {};
    raEVertexPosition(body, blend, p, q);
    EXPECT_LT(gp_Pnt(p[0], p[1], p[2]).Distance(gp_Pnt(10, 0, 0)), 1e-9);
    EXPECT_LT(gp_Pnt(q[0], q[1], q[2]).Distance(gp_Pnt(20, 10, 0)), 1e-9);
    dbCurve curve{};
    rbECurve(body, blend, &curve);
    double start[3] = {}, end[3] = {};
    cvDeriv(&curve, 0.0, start);
    cvDeriv(&curve, 1.0, end);
    cv_FreeCurve(&curve);
    EXPECT_LT(gp_Vec(start[0], start[1], start[2]).Angle(gp_Vec(1, 0, 0)), 1e-9) << "leaves e1 along it";
    // e2 itself runs towards smaller y. Entered at its last vertex it is travelled backwards, so
    // the blend has to arrive along (0,1,0).
    EXPECT_LT(gp_Vec(end[0], end[1], end[2]).Angle(gp_Vec(0, 1, 0)), 1e-9) << "enters e2 along it";
    EXPECT_EQ(rbEStatus(body, e1), 1) << "the edges stay";
    EXPECT_EQ(rbEStatus(body, e2), 1);

    const struct {
        int vertex1, vertex2, error;
    } failures[] = {
        {a2, b2, kErrOutOfRange},  // not a vertex of e1
        {b1, a1, kErrOutOfRange},  // not a vertex of e2
    };
    for (const auto& f : failures) {
        dbErrCode = 0;
        // Starting from -1 shows that the refused call itself sets the result to 0.
        int none = -1;
        smBlendCvEdgeEdge(body, e1, f.vertex1, e2, f.vertex2, 1, &none);
        EXPECT_EQ(number(), f.error);
        EXPECT_EQ(none, 0);
    }
    // Ends that coincide have no blend.
    dbErrCode = 0;
    // The new wire starts where e1 ends, so b1 and a3 are at the same place and the blend would
    // have no length.
    const int touching = lineWire(body, gp_Pnt(10, 0, 0), gp_Pnt(10, 5, 0));
    const int e3 = listOf([&](int* n) { return rbShEdge(body, touching, n); })[0];
    int a3 = 0, b3 = 0;
    rbEVertex(body, e3, &a3, &b3);
    smBlendCvEdgeEdge(body, e1, b1, e3, a3, 1, &blend);
    EXPECT_EQ(number(), kErrDegenerate);
}

TEST_F(ChainTest, MovingAnEndsTangentHandleOfAWireEdgeChangesItsDerivativeThere)
{
    const int body = makeBody();
    const int wire = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const int edge = listOf([&](int* n) { return rbShEdge(body, wire, n); })[0];
    // smModCvTngVertex is given an edge number but no body, so the body must be current until the
    // pop further down.
    prPushCurBody(body);
    const auto derivatives = [&](double at[2][3]) {
        dbCurve curve{};
        rbECurve(body, edge, &curve);
        cvDeriv(&curve, 0.0, at[0]);
        cvDeriv(&curve, 1.0, at[1]);
        cv_FreeCurve(&curve);
    };
    // The handle is a third of the derivative pointing into the curve: at the end it points back along it.
    const struct {
        int s;
        gp_Vec move;
        gp_Vec change;
    } cases[] = {{0, gp_Vec(0, 10, 0), gp_Vec(0, 30, 0)}, {1, gp_Vec(-2, 5, 1), gp_Vec(6, -15, -3)}};
    // The change is three times the move at the start and minus three times at the end: (0,10,0)
    // gives (0,30,0), and (-2,5,1) gives (6,-15,-3). The second case works on the curve already
    // bent by the first, so the derivatives are read again in each round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        double before[2][3] = {};
        derivatives(before);
        double tangent[3] = {c.move.X(), c.move.Y(), c.move.Z()};
        smModCvTngVertex(edge, c.s, tangent, 1);
        ASSERT_EQ(level(), 0) << number();
        EXPECT_EQ(rbEStatus(body, edge), 1) << "the edge keeps its number";
        double p[3] = {}, q[3] = {}, at[2][3] = {};
        raEVertexPosition(body, edge, p, q);
        EXPECT_LT(gp_Pnt(p[0], p[1], p[2]).Distance(gp_Pnt(0, 0, 0)), 1e-9);
        EXPECT_LT(gp_Pnt(q[0], q[1], q[2]).Distance(gp_Pnt(10, 0, 0)), 1e-9);
        derivatives(at);
        const gp_Vec changed = gp_Vec(at[c.s][0], at[c.s][1], at[c.s][2]) -
                               gp_Vec(before[c.s][0], before[c.s][1], before[c.s][2]);
        // 1 - c.s is the other end, whose derivative must stay as it was.
        const gp_Vec kept(at[1 - c.s][0], at[1 - c.s][1], at[1 - c.s][2]);
        EXPECT_LT((changed - c.change).Magnitude(), 1e-6);
        EXPECT_LT((kept - gp_Vec(before[1 - c.s][0], before[1 - c.s][1], before[1 - c.s][2])).Magnitude(), 1e-6);
    }
    double before[2][3] = {}, after[2][3] = {};
    derivatives(before);
    double zero[3] = {0, 0, 0};
    // Moving by nothing is accepted as a success and leaves the curve unchanged, unlike the
    // refused calls below.
    smModCvTngVertex(edge, 0, zero, 1);
    EXPECT_EQ(level(), 0) << "a zero move";
    derivatives(after);
    EXPECT_LT(gp_Vec(after[0][0] - before[0][0], after[0][1] - before[0][1], after[0][2] - before[0][2]).Magnitude(),
              1e-9);
    // A handle moved onto its end leaves no tangent there.
    double ontoTheEnd[3] = {-before[0][0] / 3, -before[0][1] / 3, -before[0][2] / 3};
    smModCvTngVertex(edge, 0, ontoTheEnd, 1);
    EXPECT_EQ(number(), kErrDegenerate);
    dbErrCode = 0;
    double up[3] = {0, 0, 1};
    // Ends are numbered 0 and 1, so 2 is out of range.
    smModCvTngVertex(edge, 2, up, 1);
    EXPECT_EQ(number(), kErrOutOfRange);
    dbErrCode = 0;
    prPopCurBody();

    // An edge of a solid: the faces beside it follow the bent edge and the solid stays closed.
    const int block = blockB();
    const int edgeOfBlock = listOf([&](int* n) { return rbShEdge(block, shellsOf(block)[0], n); })[0];
    const std::vector<int> loops = listOf([&](int* n) { return rbShLoop(block, shellsOf(block)[0], n); });
    // Lists the end vertices of each edge in the shell's edge order. Since the pairs are ordered,
    // comparing two lists also finds an edge that was turned round, not just one that was
    // renumbered.
    const auto ends = [&] {
        std::vector<std::pair<int, int>> pairs;
        for (const int e : listOf([&](int* n) { return rbShEdge(block, shellsOf(block)[0], n); })) {
            int first = 0, second = 0;
            rbEVertex(block, e, &first, &second);
            pairs.emplace_back(first, second);
        }
        return pairs;
    };
    const std::vector<std::pair<int, int>> endsBefore = ends();
    dbCurve curve{};
    rbECurve(block, edgeOfBlock, &curve);
    double along[3] = {};
    cvDeriv(&curve, 0.0, along);
    cv_FreeCurve(&curve);
    // Turned a fifth of its length out of the faces' corner.
    const gp_Vec straight(along[0], along[1], along[2]);
    // A straight of (100,0,0) becomes (100,20,20): a fifth of the length sideways and a fifth
    // upwards.
    const gp_Vec bentAway = straight + gp_Vec(0, 0, 1).Crossed(straight) * 0.2 + gp_Vec(0, 0, straight.Magnitude() * 0.2);
    // The derivative changes by three times the handle's move, so a third of the wanted difference
    // is passed.
    const gp_Vec move = (bentAway - straight) / 3;
    double bend[3] = {move.X(), move.Y(), move.Z()};
    prPushCurBody(block);
    smModCvTngVertex(edgeOfBlock, 0, bend, 1);
    prPopCurBody();
    ASSERT_EQ(level(), 0) << number();
    ASSERT_EQ(shellsOf(block).size(), 1u);
    // The shell must still have the type of a closed solid; 3 here, against 0 for the copied wire
    // above.
    EXPECT_EQ(shellType(block, shellsOf(block)[0]), 3);
    EXPECT_TRUE(bodyValid(block));
    EXPECT_EQ(listOf([&](int* n) { return rbShLoop(block, shellsOf(block)[0], n); }), loops) << "faces keep numbers";
    EXPECT_EQ(ends(), endsBefore) << "the edges of the faces filled anew keep their numbers and run as before";
    // The curve is fetched again because the copy read before the change was freed and held the
    // straight edge.
    rbECurve(block, edgeOfBlock, &curve);
    cvDeriv(&curve, 0.0, along);
    cv_FreeCurve(&curve);
    EXPECT_LT((gp_Vec(along[0], along[1], along[2]) - bentAway).Magnitude(), 1e-6);
}

}  // namespace
