// Round data, rounding runs and chain rounds, through the words and the kit's rounding functions.
#include <algorithm>
#include <cmath>
#include <utility>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepOffsetAPI_MakeThickSolid.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Vec2d.hxx>

#include "FeatureResults.h"
#include "KitEdits.h"
#include "ModelFile.h"
#include "features/FeatureFixture.h"
#include "operations/rounds/Rounding.h"

namespace {

// Finds edges by the position of their ends and turns them into the operand text the words take,
// so that no test has to know an edge's number beforehand. A typical test builds a block, looks an
// edge up with edgeBetween, passes it through startPair to store round data on it or through
// chainOf to round it at once, runs the text and compares the volume with what the section should
// remove. Edge and loop numbers can outlive their edge or loop, so the lookups count a number as
// live only while its status is 1.
class RoundTest : public FeatureTest {
protected:
    // The edge of the body running along x from (-50, -25, 30) to (50, -25, 30): B's top front edge.
    static int topFrontEdge(int body) { return edgeBetween(body, {-50, -25, 30}, {50, -25, 30}); }

    // Gives 0 when no live edge has these two ends; numbers start at 1, so 0 cannot be mistaken
    // for an edge. The ends must agree to 1e-9 in each coordinate, so points have to be given
    // exactly, not rounded.
    static int edgeBetween(int body, std::array<double, 3> a, std::array<double, 3> b)
    {
        // The upper bound is the highest number given out, not a count of live edges: after a
        // round or a division dead numbers remain in between and must be passed over.
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            if (rbEStatus(body, e) != 1)
                continue;
            double p[3] = {}, q[3] = {};
            raEVertexPosition(body, e, p, q);
            auto same = [](const double* x, const std::array<double, 3>& y) {
                return std::abs(x[0] - y[0]) < 1e-9 && std::abs(x[1] - y[1]) < 1e-9 && std::abs(x[2] - y[2]) < 1e-9;
            };
            // The edge may be stored running either way, so both orders of the ends are tried. A
            // caller that needs a direction must ask rbEVertex for the vertices itself.
            if ((same(p, a) && same(q, b)) || (same(p, b) && same(q, a)))
                return e;
        }
        return 0;
    }

    // The pair text of the edge with its first vertex, and the chain text of that edge alone.
    static std::string startPair(int body, int edge)
    {
        // The vertex in the pair says from which end the edge is run. That decides where a size
        // law starts and which side of the edge the first of two sizes lies on.
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        return pair(body, edge, v1);
    }
    // The space at the end keeps the last word apart from whatever text a test appends.
    static std::string chainOf(int body, int edge) { return "[ " + startPair(body, edge) + "] #m{2} $J2es "; }

    static std::vector<int> liveLoops(int body)
    {
        // Numbers come out in ascending order, which the tests rely on when they compare two lists
        // element by element or take the last entry as the highest number.
        std::vector<int> loops;
        for (int n = 1; n <= rbBLoopNumber(body); ++n)
            if (rbLStatus(body, n) == 1)
                loops.push_back(n);
        return loops;
    }
};

// The check after a rounding or walls looks only at the faces they made or changed, and at the shells: a sound
// rounding passes, a changed face with an open outline or a shell left open does not.
TEST(ChangedSolidCheck, ChangedFacesAndOpenShellsAreFoundTheOthersAreTakenAsTheyWere)
{
    // The unchanged box is the reference in each check below: changedSolidValid gets the shape
    // before and the shape after, and can tell by comparison which faces are new.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(100, 50, 30).Shape();
    BRepFilletAPI_MakeFillet fillet(box);
    // Whichever edge the explorer meets first will do, because a radius of 5 fits beside each edge
    // of a 100 x 50 x 30 box.
    fillet.Add(5, TopoDS::Edge(TopExp_Explorer(box, TopAbs_EDGE).Current()));
    // The comma expression runs Build only if the fillet is not done yet, then asks again, so the
    // assertion sees the state after building.
    ASSERT_TRUE(fillet.IsDone() || (fillet.Build(), fillet.IsDone()));
    EXPECT_TRUE(kit::changedSolidValid(box, fillet.Shape()));

    // The box with its first face made again from its surface and its outline, whole or with one edge left out.
    const TopoDS_Face face = TopoDS::Face(TopExp_Explorer(box, TopAbs_FACE).Current());
    // The map holds each edge of the rectangular face once, four in all, so leaving out the last
    // one gives a wire of three sides that does not close.
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(face, TopAbs_EDGE, edges);
    const auto withFace = [&](int edgeCount) {
        BRepBuilderAPI_MakeWire wire;
        for (int i = 1; i <= edgeCount; ++i)
            wire.Add(TopoDS::Edge(edges(i)));
        const TopoDS_Face made = BRepBuilderAPI_MakeFace(BRep_Tool::Surface(face), wire.Wire(), true);
        Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape;
        // The surface carries no face orientation, so the new face takes that of the face it
        // replaces. Without it a reversed face would enter the shell inside out, and the
        // whole-outline case would fail for a reason other than the one tested.
        reshape->Replace(face, made.Oriented(face.Orientation()));
        return reshape->Apply(box);
    };
    // The control case: a face that is new but whole must pass, so that the failure on the next
    // line can be put down to the missing edge alone.
    EXPECT_TRUE(kit::changedSolidValid(box, withFace(edges.Extent())));
    EXPECT_FALSE(kit::changedSolidValid(box, withFace(edges.Extent() - 1)));

    // Here no remaining face is altered, so a check of changed faces alone would find nothing; the
    // gap shows only in the shell.
    Handle(BRepTools_ReShape) open = new BRepTools_ReShape;
    open->Remove(face);
    EXPECT_FALSE(kit::changedSolidValid(box, open->Apply(box)));

    // A copy of the box, all its faces new, with one edge's curve on a face moved off the edge.
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(box).Shape();
    // Run before the copy is altered, to show that being new does not by itself make the faces
    // fail.
    EXPECT_TRUE(kit::changedSolidValid(box, copy));
    const TopoDS_Face copiedFace = TopoDS::Face(TopExp_Explorer(copy, TopAbs_FACE).Current());
    const TopoDS_Edge copiedEdge = TopoDS::Edge(TopExp_Explorer(copiedFace, TopAbs_EDGE).Current());
    double first = 0, last = 0;
    const Handle(Geom2d_Curve) onFace = BRep_Tool::CurveOnSurface(copiedEdge, copiedFace, first, last);
    ASSERT_FALSE(onFace.IsNull());
    // The edge's curve in space stays where it was while its curve on the plane moves by (1, 1),
    // about 1.41 in length and far beyond the edge's tolerance. The edit goes into the data the
    // copied edge shares with the copy, so the copy itself need not be built again.
    BRep_Builder().UpdateEdge(copiedEdge, Handle(Geom2d_Curve)::DownCast(onFace->Translated(gp_Vec2d(1, 1))),
                              copiedFace, BRep_Tool::Tolerance(copiedEdge));
    EXPECT_FALSE(kit::changedSolidValid(box, copy));
}

// A box 100 x 50 x 30 hollowed into walls 2 thick, open at the top, its four upright outer edges rounded. Rounds that
// reach in from the rim's corners past its inner outline leave the rim's two outlines crossing, and all else sound.
TEST(ChangedSolidCheck, RoundsCuttingAcrossTheRimOfWallsAreFound)
{
    BRepPrimAPI_MakeBox box(gp_Pnt(-50, -25, 0), 100, 50, 30);
    TopTools_ListOfShape open;
    open.Append(box.TopFace());
    BRepOffsetAPI_MakeThickSolid walls;
    // The negative offset puts the walls inside the box, and the intersection join keeps the inner
    // corners sharp. The rim's inner outline therefore has its corners at (±48, ±23), 2 in from
    // each side of the outer ones.
    walls.MakeThickSolidByJoin(box.Shape(), open, -2, 0.01, BRepOffset_Skin, false, false, GeomAbs_Intersection);
    ASSERT_TRUE(walls.IsDone());
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(box.Shape(), TopAbs_EDGE, edges);
    std::vector<TopoDS_Edge> upright;
    // Upright edges are those whose two ends share x and y. They are taken from the box before
    // hollowing, so the outer faces have to carry them over into the walls for the builders below
    // to find them.
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
        const gp_Pnt a = BRep_Tool::Pnt(TopExp::FirstVertex(edge)), b = BRep_Tool::Pnt(TopExp::LastVertex(edge));
        if (std::abs(a.X() - b.X()) < 1e-9 && std::abs(a.Y() - b.Y()) < 1e-9)
            upright.push_back(edge);
    }
    ASSERT_EQ(upright.size(), 4u);

    // An inner corner lies 2 x 1.414 = 2.83 from the outer one along the diagonal. A fillet of
    // radius r cuts 0.414 r in from the corner: 2.07 for 5, which stays on the rim, and 3.31 for
    // 8, which crosses the inner outline. A chamfer of size d cuts 0.707 d in: 1.41 for 2 and 3.54
    // for 5.
    const struct {
        bool fillet;
        double size;
        bool sound;
    } cases[] = {{true, 5, true}, {true, 8, false}, {false, 2, true}, {false, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fillet ? "fillet " : "chamfer ") + std::to_string(c.size));
        BRepFilletAPI_MakeFillet fillet(walls.Shape());
        BRepFilletAPI_MakeChamfer chamfer(walls.Shape());
        for (const TopoDS_Edge& edge : upright) {
            fillet.Add(c.size, edge);
            chamfer.Add(c.size, edge);
        }
        // Both builders receive the edges, but only the one chosen here is built. The cast gives
        // both arms of the conditional a common base type, so the rest of the loop need not know
        // which it is.
        BRepFilletAPI_LocalOperation& round = c.fillet ? static_cast<BRepFilletAPI_LocalOperation&>(fillet) : chamfer;
        round.Build();
        // The builder reports success in the crossing cases too, which is why its answer cannot
        // stand in for the checks that follow.
        ASSERT_TRUE(round.IsDone());
        // The full analysis of the whole shape and the check limited to changed faces must come to
        // the same verdict, sound or not.
        EXPECT_EQ(BRepCheck_Analyzer(round.Shape()).IsValid() == Standard_True, c.sound);
        EXPECT_EQ(kit::changedSolidValid(walls.Shape(), round.Shape()), c.sound);
    }
}

// Each case rounds the same edge of a fresh block, 100 long, and compares the missing volume with
// section area times length. For sizes that vary along the edge the section area is averaged over
// it.
TEST_F(RoundTest, ChainRoundsRemoveTheVolumeOfTheirSections)
{
    // What a round of radius 1 takes from a square corner: the unit square less a quarter disc,
    // about 0.2146. It scales with r x r, or with a x b for two sizes.
    const double quarter = 1 - M_PI / 4;
    // Radius 5 removes 0.2146 x 25 x 100 = 536.5 and a bevel of 5 removes 12.5 x 100 = 1250; a
    // bevel of 4 and 6 has the section 4 x 6 / 2 = 12. For a size going from 2 to 6 the mean of (2
    // + 4t) squared is (216 - 8) / 12 = 52 / 3, which replaces r x r.
    const struct {
        const char* words;
        double removed;
        double tolerance;
    } cases[] = {
        {"#m{2} #r{5} #m{1} $lround1", quarter * 25 * 100, 1e-6},
        {"#m{2} #r{5} #m{1} $lbevel1", 12.5 * 100, 1e-6},
        {"#m{3} #r{4} #r{6} #m{1} $lbevel2", 12 * 100, 1e-6},
        {"#m{2} [ #W{0} #W{1} ] [ #W{2} #W{6} ] $WW2g #m{1} $lround3", quarter * 100 * 52 / 3, 1e-2},
        {"#m{3} #r{4} #r{6} #m{1} $lround2", quarter * 4 * 6 * 100, 1e-4},
        {"#m{2} [ #W{0} #W{1} ] [ #W{2} #W{6} ] $WW2g #m{1} $lbevel3", 0.5 * 100 * 52 / 3, 1e-4},
        {"#d{Line[[0,0,0],[1,0,0]]} #m{2} #r{5} #m{1} $lround9", quarter * 25 * 100, 1e-5},
        {"#d{Line[[0,0,0],[1,0,0]]} #m{2} #r{5} #m{1} $lbevel9", 12.5 * 100, 1e-5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // A new block for each case keeps 150000 as the volume to subtract from.
        const int body = blockB();
        const int edge = topFrontEdge(body);
        ASSERT_EQ(run(chainOf(body, edge) + c.words + ";"), 0) << code;
        // The quotient makes the tolerance relative to the material removed, not to the block:
        // 1e-6 of 536.5 is a far finer test than 1e-6 of 150000.
        EXPECT_NEAR((150000 - bodyVolume(body)) / c.removed, 1, c.tolerance);
        EXPECT_TRUE(bodyValid(body));
        EXPECT_EQ(rbEStatus(body, edge), 0) << "the rounded edge is gone";
    }
}

// The cases share one block, so a failed round that left a change behind would also upset the
// cases after it.
TEST_F(RoundTest, ChainRoundsThatCannotBeMadeFailWholly)
{
    const int body = blockB();
    const int front = topFrontEdge(body);
    const int side = edgeBetween(body, {50, -25, 30}, {50, -25, 0});
    int a = 0, b = 0;
    rbEVertex(body, front, &a, &b);
    // The chain turns a right angle where the top edge meets the upright one. It hangs together
    // because b is the vertex both share, which holds when the front edge runs from x = -50 to x =
    // 50.
    const std::string corner = "[ " + pair(body, front, a) + pair(body, side, b) + "] #m{2} $J2es ";
    // The first two chains fail on their corner. The law from 2 to -1 passes zero two thirds of
    // the way along, and a radius of 40 does not fit a side face 30 high.
    const struct {
        std::string text;
        int error;
    } cases[] = {
        {corner + "#m{2} #r{5} #m{1} $lround1;", kErrRoundNotSmooth},
        {corner + "#m{2} #r{5} #m{1} $lbevel1;", kErrBevelNotSmooth},
        {chainOf(body, front) + "#m{2} [ #W{0} #W{1} ] [ #W{2} #W{-1} ] $WW2g #m{1} $lround3;", kErrRoundLaw},
        {chainOf(body, front) + "#m{2} #r{40} #m{1} $lround1;", kErrRoundGeometry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), 2);
        // The error number sits in the twelve bits of code above the lowest ten, so it is shifted
        // down and masked before it is compared.
        EXPECT_EQ((code >> 10) & 0xFFF, c.error);
        EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
        EXPECT_EQ(rbEStatus(body, front), 1);
    }
}

// Storing the data and making the round are separate steps: after $spedrd6 the edge still exists
// and merely carries its size, and the solid changes when rdLcFillet runs.
TEST_F(RoundTest, StoredDataRoundsLikeTheChainRoundAndKeepsNumbers)
{
    const int body = blockB();
    const int edge = topFrontEdge(body);
    const std::vector<int> loopsBefore = liveLoops(body);
    // Noted before the round, so that the new face can be told from the old ones by its number.
    const int highest = rbBLoopNumber(body);
    ASSERT_EQ(run(startPair(body, edge) + "#m{2} #r{5} $spedrd6;"), 0) << code;
    EXPECT_EQ(rbERound(body, edge), 1);
    rdLcFillet(body);
    EXPECT_EQ(level(), 0);
    EXPECT_NEAR(bodyVolume(body), 150000 - (1 - M_PI / 4) * 2500, 1e-6);
    const std::vector<int> loopsAfter = liveLoops(body);
    // One face more, the round itself. The old faces must fill the front of the list unchanged,
    // which works as a comparison because liveLoops lists in ascending order.
    ASSERT_EQ(loopsAfter.size(), loopsBefore.size() + 1);
    EXPECT_TRUE(std::equal(loopsBefore.begin(), loopsBefore.end(), loopsAfter.begin())) << "untouched faces keep";
    EXPECT_GT(loopsAfter.back(), highest) << "the round face takes the highest number";
    EXPECT_EQ(rbEStatus(body, edge), 0);
}

// The same stored data goes through both runs: rdFillet makes all rounds or none, while rdLcFillet
// makes those that fit. Radius 40 is too large for the side 30 high, and radius 5 on the upright
// edge fits.
TEST_F(RoundTest, AnEdgeTheRoundDoesNotFitKeepsItsDataWhileTheOthersRound)
{
    const int body = blockB();
    const int front = topFrontEdge(body);
    const int vertical = edgeBetween(body, {50, 25, 0}, {50, 25, 30});
    ASSERT_EQ(run(startPair(body, front) + "#m{2} #r{40} $spedrd6;"), 0) << code;
    ASSERT_EQ(run(startPair(body, vertical) + "#m{2} #r{5} $spedrd6;"), 0) << code;

    // At once, the too-large round fails everything and changes nothing.
    rdFillet(body);
    EXPECT_EQ(number(), kErrFilletAll);
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
    // The failure was expected, and its code is cleared so that level() below speaks for the next
    // run alone.
    dbErrCode = 0;

    rdLcFillet(body);
    EXPECT_EQ(level(), 0);
    // Just the upright edge of length 30 is rounded: 0.2146 x 25 x 30 = 160.95 is gone. The run
    // also ends at level 0 although one edge was passed over.
    EXPECT_NEAR(bodyVolume(body), 150000 - (1 - M_PI / 4) * 25 * 30, 1e-6);
    EXPECT_EQ(rbEStatus(body, front), 1);
    EXPECT_EQ(rbERound(body, front), 1) << "what failed keeps its data";
    EXPECT_EQ(rbEStatus(body, vertical), 0);
}

TEST_F(RoundTest, ARoundedSolidRoundsAgain)
{
    // Each run works on the solid the one before left: fillets, then chamfers, then fillets of the chain.
    const int body = blockB();
    // The three numbers are looked up once, on the untouched block, and used after later runs, so
    // each run has to leave the numbers of the other edges alone.
    const int front = topFrontEdge(body);
    const int bottom = edgeBetween(body, {-50, -25, 0}, {50, -25, 0});
    const int vertical = edgeBetween(body, {50, 25, 0}, {50, 25, 30});
    ASSERT_EQ(run(startPair(body, front) + "#m{2} #r{5} $spedrd6;"), 0) << code;
    rdLcFillet(body);
    ASSERT_EQ(run(startPair(body, bottom) + "#m{2} #r{4} $spedrd6;"), 0) << code;
    // The size was stored with the same word as for the fillet; whether it becomes a fillet or a
    // chamfer is settled by the run that uses it.
    rdLcChamfer(body);
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(rbERound(body, bottom), 0) << "the chamfer was made";
    EXPECT_EQ(rbEStatus(body, bottom), 0);
    ASSERT_EQ(run(chainOf(body, vertical) + "#m{2} #r{3} #m{1} $lround1;"), 0) << code;
    // The three do not touch, so their volumes simply add up: 0.2146 x (25 x 100 + 9 x 30) = 594.4
    // for the fillets and 4 x 4 / 2 x 100 = 800 for the chamfer.
    EXPECT_NEAR(bodyVolume(body), 150000 - (1 - M_PI / 4) * (25 * 100 + 9 * 30) - 8 * 100, 1e-6);
    EXPECT_TRUE(bodyValid(body));
}

// One size, then two sizes, then none: the two undos walk back through these states in reverse,
// and the solid itself is never rounded.
TEST_F(RoundTest, UndoRestoresVolumeNumbersAndRoundData)
{
    const int body = blockB();
    const int edge = topFrontEdge(body);
    ASSERT_EQ(run(startPair(body, edge) + "#m{2} #r{5} $spedrd6;"), 0) << code;
    const std::vector<int> loops = liveLoops(body);
    ASSERT_EQ(run(startPair(body, edge) + "#m{3} #r{4} #r{6} $spedrd7;"), 0) << code;
    ASSERT_EQ(run(bodyText(body) + "$canlrd1;"), 0) << code;
    EXPECT_EQ(rbERound(body, edge), 0);
    ASSERT_EQ(run("$undo;"), 0) << code;
    EXPECT_EQ(rbERound(body, edge), 1);
    const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
    // rbERound gives 1 for one size and for two, so the stored data has to be asked which of the
    // states came back.
    EXPECT_TRUE(b->edges.at(edge).round->twoSizes());
    ASSERT_EQ(run("$undo;"), 0) << code;
    // The body is looked up again and not reached through b, which was taken before this undo.
    EXPECT_FALSE(kit::bodyIfLive(kit::currentModel(), body)->edges.at(edge).round->twoSizes());
    EXPECT_EQ(liveLoops(body), loops);
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
}

TEST_F(RoundTest, RoundDataNeedsTwoFacesThatDoNotMeetFlat)
{
    // A sheet's free edge has a face on one side only.
    const int sheet = makeBody();
    const int wire = polygonWire(sheet, rectangle(0, 0, 10, 10));
    ASSERT_EQ(run(shell(sheet, wire) + "$LaminaX1;"), 0) << code;
    // Each edge of the unattached square sheet is free, so the first in the list will do.
    const int free = listOf([&](int* n) { return rbShEdge(sheet, shellsOf(sheet)[0], n); })[0];
    EXPECT_EQ(run(startPair(sheet, free) + "#m{2} #r{1} $spedrd6;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrRoundNoFace);

    // The faces of a cylinder split in two meet flat at the seams.
    makeBody();
    // The call takes no body number: the cylinder goes into the current body, so a new one is made
    // first to keep it apart from the sheet.
    double origin[3] = {0, 0, 0};
    gmGenCyli(origin, 10, 20, 2);
    const int cylinder = rbBCurrent();
    int seam = 0;
    for (int e = 1; e <= rbBEdgeNumber(cylinder) && !seam; ++e)
        if (rbEStatus(cylinder, e) == 1 && rbEType(cylinder, e) == 16)
            seam = e;
    ASSERT_NE(seam, 0);
    EXPECT_EQ(run(startPair(cylinder, seam) + "#m{2} #r{1} $spedrd6;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrRoundFaceAngle);

    const int body = blockB();
    // The same edge takes a size of 5 in other tests, so what is refused here is the size of zero.
    EXPECT_EQ(run(startPair(body, topFrontEdge(body)) + "#m{2} #r{0} $spedrd6;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrOutOfRange);
}

// Four commands are run and the last cancels the round data, so the saved state has no round on
// the front edge while the history still holds one. Both have to come through writing and reading.
TEST_F(RoundTest, RoundDataAndTapersAreSavedWithTheModelAndItsHistory)
{
    const int body = blockB();
    const int front = topFrontEdge(body);
    const int vertical = edgeBetween(body, {50, 25, 0}, {50, 25, 30});
    int v1 = 0, v2 = 0;
    rbEVertex(body, vertical, &v1, &v2);
    ASSERT_EQ(run(startPair(body, front) + "#m{3} [ #W{0} #W{1} ] [ #W{2} #W{6} ] $WW2g [ #W{0} #W{1} ] [ #W{1} #W{1} ] "
                  "$WW2g $spedrd9;"),
              0)
        << code;
    ASSERT_EQ(run(startPair(body, vertical) + "#m{1} #a{5} $spang1;"), 0) << code;
    ASSERT_EQ(run("#V{VID[" + std::to_string(body) + "," + std::to_string(v1) + "]} #m{3} $spvtrd4;"), 0) << code;
    ASSERT_EQ(run(bodyText(body) + "$canlrd1;"), 0) << code;

    const std::vector<std::uint8_t> bytes = kit::writeModelBytes(rbMCurrent(), true);
    ASSERT_FALSE(bytes.empty());
    const int read = kit::readModelBytes(bytes.data(), bytes.size(), true);
    ASSERT_NE(read, 0);
    ASSERT_EQ(level(), 0);
    // Makes the model read back the current one, so the lookups and the undo below work on it and
    // not on the model it was written from. The pop at the end restores the earlier one.
    prPushModel(read);
    const kit::Body* after = kit::bodyIfLive(kit::currentModel(), body);
    EXPECT_FALSE(after->edges.at(front).round) << "cancelled before the save";
    ASSERT_TRUE(after->edges.at(vertical).taper);
    // The word takes the taper in degrees, and the edge holds it in radians: 5 becomes 0.0873.
    EXPECT_NEAR(after->edges.at(vertical).taper->angle, 5 * M_PI / 180, 1e-15);
    // The history brings back what the last command cancelled.
    ASSERT_EQ(run("$undo;"), 0) << code;
    after = kit::bodyIfLive(kit::currentModel(), body);
    ASSERT_TRUE(after->edges.at(front).round);
    // The left law runs from 2 to 6, so halfway along it gives 4. The right law is constant at 1,
    // which makes the round one of two sizes.
    EXPECT_EQ(after->edges.at(front).round->left.at(0.5), 4);
    EXPECT_TRUE(after->edges.at(front).round->twoSizes());
    EXPECT_EQ(rbVRound(body, v1), 3);
    prPopModel();
}

// Kept at file level because the drawing hook is a plain function pointer and can carry no state
// of its own.
std::vector<std::pair<int, int>> g_marks;

int recordMark(int type, int, int sub, const int* attr)
{
    // Keeps just the marks drawn with the attributes 3, 1, 1 and tolerates a call without
    // attributes; the type and the number of the edge or vertex are what the test compares.
    if (attr && attr[0] == 3 && attr[1] == 1 && attr[2] == 1)
        g_marks.emplace_back(type, sub);
    return 0;
}

TEST_F(RoundTest, CancellingDataOfAFaceAndShowingTheMarks)
{
    const int body = blockB();
    const int front = topFrontEdge(body);
    const int vertical = edgeBetween(body, {50, 25, 0}, {50, 25, 30});
    ASSERT_EQ(run(startPair(body, front) + "#m{2} #r{5} $spedrd6;"), 0) << code;
    ASSERT_EQ(run(startPair(body, vertical) + "#m{2} #r{5} $spedrd6;"), 0) << code;
    int v1 = 0, v2 = 0;
    rbEVertex(body, vertical, &v1, &v2);
    ASSERT_EQ(run("#V{VID[" + std::to_string(body) + "," + std::to_string(v1) + "]} #m{3} $spvtrd4;"), 0) << code;
    EXPECT_EQ(rbVRound(body, v1), 3);

    // The hook is shared by the whole process, so the earlier one is put back as soon as the marks
    // are drawn.
    auto* saved = dr_Draw;
    dr_Draw = recordMark;
    g_marks.clear();
    flShowRInfo(body, 3, -1, -1);
    dr_Draw = saved;
    // The order in which marks are drawn is not part of the test, so both lists are sorted before
    // they are compared.
    std::sort(g_marks.begin(), g_marks.end());
    std::vector<std::pair<int, int>> expected{{5, front}, {5, vertical}, {6, v1}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(g_marks, expected);

    // The front edge bounds the top face and loses its data. The upright edge meets that face in
    // one vertex only and keeps its own.
    const int top = faceFacing(body, 0, 0, 1);
    ASSERT_EQ(run(loop(body, top) + "$canlrd2;"), 0) << code;
    EXPECT_EQ(rbERound(body, front), 0) << "an edge of the top face";
    EXPECT_EQ(rbERound(body, vertical), 1);
}

TEST_F(RoundTest, VariableRoundsFromSizeFunctions)
{
    const int body = blockB();
    const int edge = topFrontEdge(body);
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    // Coefficients go by rising power: the size is 2 + 4t, from 2 at v1 to 6 at the other end.
    double coefficients[2] = {2, 4};
    void* law = fnPolynomial(1, coefficients);
    int pairOfEdge[2] = {edge, v1};
    flFillet(body, pairOfEdge, 0, 2, law, law, 1);
    // The law still belongs to the caller after the round and is freed here once, although it was
    // passed for both sides.
    fnFreeFunc(law);
    EXPECT_EQ(level(), 0);
    EXPECT_NEAR((150000 - bodyVolume(body)) / ((1 - M_PI / 4) * 100 * 52 / 3), 1, 1e-2);

    // Two functions: a chamfer 2 on the left and 2 to 6 on the right.
    const int other = blockB();
    const int otherEdge = topFrontEdge(other);
    rbEVertex(other, otherEdge, &v1, &v2);
    double constant[1] = {2};
    void* left = fnPolynomial(0, constant);
    void* right = fnPolynomial(1, coefficients);
    int otherPair[2] = {otherEdge, v1};
    flChamfer(other, otherPair, 0, 2, left, right, 1);
    fnFreeFunc(left);
    fnFreeFunc(right);
    EXPECT_EQ(level(), 0);
    // The section is half of 2 times a size whose mean is 4, so the chamfer removes 4 x 100 = 400.
    EXPECT_NEAR((150000 - bodyVolume(other)) / (0.5 * 2 * 4 * 100), 1, 1e-4);
}

// Two rounds are made one after the other on the pieces of one edge, and the second starts from
// size zero at the corner of the block.
TEST_F(RoundTest, APieceOfADividedEdgeAndASizeFromZeroRoundOnlyThatPiece)
{
    const double quarter = 1 - M_PI / 4;
    const struct {
        bool fillet;
        double constantPart;  // removed by the constant size 5 on the 75 piece
        double growingPart;   // removed by the size growing from 0 to 4 over the 25 piece
    } cases[] = {
        {true, quarter * 25 * 75, quarter * 16 * 25 / 3.0},
        {false, 12.5 * 75, 8 * 25 / 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fillet ? "fillet" : "chamfer");
        const int body = blockB();
        const int edge = topFrontEdge(body);
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        // A quarter of the length from v1 puts the new vertex at x = -25, provided v1 is the end
        // at x = -50. The pieces are then looked up by position, as the division decides which of
        // them keeps the old number.
        const int middle = gmDivEdgeParam(body, edge, v1, 0.25);
        ASSERT_NE(middle, 0);
        const int rest = edgeBetween(body, {-25, -25, 30}, {50, -25, 30});
        const int start = edgeBetween(body, {-50, -25, 30}, {-25, -25, 30});
        ASSERT_NE(rest, 0);
        ASSERT_NE(start, 0);
        rdSpecREdge6(body, rest, middle, 2, 5);
        c.fillet ? rdFillet(body) : rdChamfer(body);
        EXPECT_EQ(level(), 0);
        EXPECT_NEAR(150000 - bodyVolume(body), c.constantPart, 1e-6 * c.constantPart) << "the piece alone";

        // The size 4t is zero at v1 and 4 at the middle vertex. The mean of its square is 16 / 3,
        // so over a length of 25 the chamfer removes 8 x 25 / 3 = 66.7.
        double coefficients[2] = {0, 4};
        void* law = fnPolynomial(1, coefficients);
        int piece[2] = {start, v1};
        (c.fillet ? flFillet : flChamfer)(body, piece, 0, 2, law, law, 1);
        fnFreeFunc(law);
        EXPECT_EQ(level(), 0);
        // The tolerance is measured on the growing part alone, so an error there cannot hide
        // behind the larger constant part.
        EXPECT_NEAR(150000 - bodyVolume(body), c.constantPart + c.growingPart, 5e-3 * c.growingPart);
    }
}

}  // namespace

TEST_F(RoundTest, TwoEqualSizesRoundLikeOne)
{
    // The edges round the top face, so the rounds meet at its corners: two equal sizes must not take another path.
    std::vector<double> volumes;
    for (const int kind : {2, 3}) {
        const int body = blockB();
        // The list of edges ends with a 0, which is how the call finds its length.
        std::vector<int> edges = {topFrontEdge(body), edgeBetween(body, {50, -25, 30}, {50, 25, 30}),
                                  edgeBetween(body, {50, 25, 30}, {-50, 25, 30}),
                                  edgeBetween(body, {-50, 25, 30}, {-50, -25, 30}), 0};
        rdSpecREdge2(body, edges.data(), kind, 5);
        rdFillet(body);
        EXPECT_EQ(level(), 0) << "kind " << kind;
        EXPECT_TRUE(bodyValid(body));
        volumes.push_back(bodyVolume(body));
    }
    // The edges measure 300 together. Setting aside the last 5 at each end, where two rounds share
    // a corner, leaves 260 rounded in full, so more than 250 lengths' worth of section must be
    // gone.
    EXPECT_LT(volumes[0], 150000 - (1 - M_PI / 4) * 25 * 250);
    EXPECT_NEAR(volumes[1], volumes[0], 1e-6);
}

TEST_F(RoundTest, RoundsThatMeetAcrossAFaceTakeItWhole)
{
    // The long top edges of a block 100 x 20 x 50 rounded to half the top's width: a full round top. Constant sizes,
    // two sizes and laws; each size across the top is 10, the height down the sides 10 or 15.
    const double quarter = 1 - M_PI / 4;
    // Each round takes 0.2146 x 10 x height x 100 from the 100000 of the block: two of height 10
    // leave about 95708, two of height 15 about 93562. The law cases use constant laws and must
    // give the same volumes as the plain sizes.
    const struct {
        const char* sizes;
        double height;
    } cases[] = {
        {"#m{2} #r{10} $spedrd6", 10},
        {"#m{3} [ #W{0} #W{1} ] [ #W{10} #W{10} ] $WW2g [ #W{0} #W{1} ] [ #W{10} #W{10} ] $WW2g $spedrd9", 10},
        {"#m{3} #r{15} #r{10} $spedrd7", 15},
        {"#m{3} [ #W{0} #W{1} ] [ #W{15} #W{15} ] $WW2g [ #W{0} #W{1} ] [ #W{10} #W{10} ] $WW2g $spedrd9", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizes);
        const int body = makeBody();
        double centre[3] = {0, 0, 0};
        gmGenBlock(centre, 100, 20, 50);
        // The block stands on its given centre point, so its top lies at z = 50 and not at 25.
        const int front = edgeBetween(body, {-50, -10, 50}, {50, -10, 50});
        const int back = edgeBetween(body, {50, 10, 50}, {-50, 10, 50});
        int v1 = 0, v2 = 0;
        rbEVertex(body, front, &v1, &v2);
        // Run so that the first size lies down the side: front from x = 50, back from x = -50.
        const double* p = nullptr;
        double at[3];
        rbVPosition(body, v1, at);
        p = at;
        ASSERT_EQ(run(pair(body, front, p[0] > 0 ? v1 : v2) + c.sizes + ";"), 0) << code;
        rbEVertex(body, back, &v1, &v2);
        rbVPosition(body, v1, at);
        ASSERT_EQ(run(pair(body, back, at[0] < 0 ? v1 : v2) + c.sizes + ";"), 0) << code;
        rdFillet(body);
        EXPECT_EQ(level(), 0) << number();
        EXPECT_TRUE(bodyValid(body));
        EXPECT_NEAR(bodyVolume(body) / (100000 - 2 * quarter * 10 * c.height * 100), 1, 1e-6);
        // The two rounds meet at y = 0 and leave no flat strip between them; faceFacing answers 0
        // when it finds no such face.
        EXPECT_EQ(faceFacing(body, 0, 0, 1), 0) << "the top is gone";
        EXPECT_EQ(rbERound(body, front) + rbERound(body, back), 0);
    }
}

// The first size or law is the one that goes too far: 60 against a side 50 high, or 10 growing to
// 60, which passes 50 after four fifths of the edge.
TEST_F(RoundTest, ARoundReachingPastItsFaceFailsAndLeavesTheSolid)
{
    // Down the 50 high side of a block 100 x 20 x 50: two sizes, and two laws growing past the side.
    for (const char* sizes : {"#m{3} #r{60} #r{10} $spedrd7",
                              "#m{3} [ #W{0} #W{1} ] [ #W{10} #W{60} ] $WW2g [ #W{0} #W{1} ] [ #W{10} #W{10} ] $WW2g "
                              "$spedrd9"}) {
        SCOPED_TRACE(sizes);
        const int body = makeBody();
        double centre[3] = {0, 0, 0};
        gmGenBlock(centre, 100, 20, 50);
        const int front = edgeBetween(body, {-50, -10, 50}, {50, -10, 50});
        int v1 = 0, v2 = 0;
        rbEVertex(body, front, &v1, &v2);
        double at[3];
        rbVPosition(body, v1, at);
        // Starting at x = 50 lays the first size down the side, as for the front edge in the full
        // round above.
        ASSERT_EQ(run(pair(body, front, at[0] > 0 ? v1 : v2) + sizes + ";"), 0) << code;
        rdFillet(body);
        EXPECT_EQ(number(), kErrFilletAll);
        EXPECT_NEAR(bodyVolume(body), 100000, 1e-6);
        // Cleared so that the second pass does not start with the error of the first.
        dbErrCode = 0;
    }
}
