// Divisions of bodies and shells by planes, face sets and one another.
#include <algorithm>
#include <cmath>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Pln.hxx>

#include "features/FeatureFixture.h"

namespace {

// Fixture for dividing bodies. Most tests cut block B, which is 100 by 50 and stands from z = 0 to
// 30, at height 10, giving a lower piece of 50000 and an upper one of 100000. The pieces are
// recognised by volume and by how far they were moved.
class DivisionTest : public FeatureTest {
protected:
    // The volumes of the body's shells, smallest first, with each shell's lowest z.
    static std::vector<std::pair<double, double>> pieces(int body)
    {
        std::vector<std::pair<double, double>> result;
        for (int shell : shellsOf(body)) {
            const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
            const TopoDS_Shape& shape = b->shells[b->shellOfLoop(shell)].shape;
            // With no density given, Mass after VolumeProperties is the volume.
            GProp_GProps props;
            BRepGProp::VolumeProperties(shape, props);
            double box[6] = {};
            raLBoundBox(body, shell, box);
            // Starts above any height used here and comes down to the lowest box among the shell's
            // loops.
            double low = 1e9;
            for (int l : loopsOf(body, shell)) {
                double lb[6] = {};
                raLBoundBox(body, l, lb);
                low = std::min(low, lb[2]);
            }
            // Rounding to six decimals lets the tests compare whole lists with ==, which tiny
            // errors of the volume computation would otherwise break.
            result.emplace_back(std::round(props.Mass() * 1e6) / 1e6, std::round(low * 1e6) / 1e6);
        }
        // Sorting makes the result independent of the order in which the pieces were numbered.
        std::sort(result.begin(), result.end());
        return result;
    }

    // A square sheet of side 400 at the height, facing up, in a body of its own; its face.
    int planeSheet(double z, int& body)
    {
        // The wire is drawn in the new body and $LaminaX1 fills it with a face. The body number
        // goes back through the parameter because loops are named by body and number together.
        body = makeBody();
        const int wire = polygonWire(body, rectangle(-200, -200, 200, 200, z));
        EXPECT_EQ(run(shell(body, wire) + "$LaminaX1;"), 0) << code;
        return newestFace(body);
    }

    static constexpr const char* kAtTen = "#h{Plane[[0,0,10],[0,0,1],[1,0,0]]} ";
};

TEST_F(DivisionTest, DividingByAPlaneSortsTheSidesAndMovesTheNearOne)
{
    // The move is 5 down, so the lowest z tells which piece went: -5 is the lower one moved from
    // 0, and 5 is the upper one moved from 10. In mode 0 the point decides: at z = 0 the lower
    // piece is moved, at z = 20 the upper one.
    const struct {
        const char* point;
        const char* mode;
        std::vector<std::pair<double, double>> result;
    } cases[] = {
        {"#c{Coord[0,0,0]} ", "#m{1}", {{50000, -5}, {100000, 10}}},
        {"#c{Coord[0,0,0]} ", "#m{2}", {{50000, 0}, {100000, 5}}},
        {"#c{Coord[0,0,0]} ", "#m{0}", {{50000, -5}, {100000, 10}}},
        {"#c{Coord[0,0,20]} ", "#m{0}", {{50000, 0}, {100000, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.point) + c.mode);
        const int body = blockB();
        ASSERT_EQ(run(bodyText(body) + kAtTen + c.point + "#v{Coord[0,0,-5]} " + c.mode + " $divbd1;"), 0) << code;
        EXPECT_EQ(pieces(body), c.result);
        // In the rows that lower the upper piece by 5 it overlaps the other one; the body has to
        // stay valid even so.
        EXPECT_TRUE(bodyValid(body));
    }
}

// Stones apart, touching and overlapping in one body: each is divided by the plane alone, never by another, and its
// two pieces stand where it stood.
TEST_F(DivisionTest, EachStoneOfABodyIsDividedByThePlaneAloneInItsPlace)
{
    const int body = makeBody();
    const double xs[] = {0, 500, 600, 1000, 2000, 2050};  // 500 and 600 touch, 2000 and 2050 overlap
    for (double x : xs) {
        double centre[3] = {x, 0, 0};
        // Each block goes into the current body and reaches 50 to either side of its x. The blocks
        // at 500 and 600 meet at 550, and those at 2000 and 2050 share 2000 to 2050.
        gmGenBlock(centre, 100, 50, 30);
    }
    // Nine numbers: a point of the plane, its normal and its x direction, like the text in kAtTen.
    double plane[9] = {0, 0, 10, 0, 0, 1, 1, 0, 0};
    db_Free(gmDivBodyPlane(body, plane, 0));
    ASSERT_EQ(level(), 0);
    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 2 * std::size(xs));
    for (size_t i = 0; i < shells.size(); ++i) {
        SCOPED_TRACE(i);
        double centre[3] = {};
        raShCenter(body, shells[i], centre);
        // The two pieces of a stone follow each other in the list, so shells 0 and 1 belong to x =
        // 0 and shells 10 and 11 to x = 2050.
        EXPECT_NEAR(centre[0], xs[i / 2], 1e-6);
        double volume[4] = {};   // the volume and the centre of gravity
        raShVolume(body, shells[i], 0, nullptr, volume);
        // The lower piece has its centre at z = 5 and the upper one at z = 20, so the height of
        // the cut tells them apart.
        EXPECT_NEAR(volume[0], centre[2] < 10 ? 50000 : 100000, 1e-6);
    }
    EXPECT_TRUE(bodyValid(body));
}

TEST_F(DivisionTest, DividingByAFaceSetPutsTheShellsInFrontOfItNear)
{
    int sheetBody = 0;
    const int face = planeSheet(10, sheetBody);
    const int body = blockB();
    // The sheet faces up, so the upper piece is in front of it, is near and moves from 10 to 15.
    ASSERT_EQ(run(bodyText(body) + loop(sheetBody, face) + "$L2fs #v{Coord[0,0,5]} #m{0} $divbd4;"), 0) << code;
    EXPECT_EQ(pieces(body), (std::vector<std::pair<double, double>>{{50000, 0}, {100000, 15}}));
    // The sheet now lies at the top of the lower piece and under the raised one. It crosses
    // neither, and the word still succeeds with the two shells as they were.
    ASSERT_EQ(run(bodyText(body) + loop(sheetBody, face) + "$L2fs #v{Coord[0,0,0]} #m{2} $divbd2;"), 0) << code;
    EXPECT_EQ(shellsOf(body).size(), 2u) << "nothing more to divide";
}

TEST_F(DivisionTest, APieceWhoseCentreLiesInTheToolIsSortedByItsMaterial)
{
    // A cylinder through the middle of block B: the block left round the hole has its centre in the hole, yet it
    // lies in front of the cylinder's faces and is near, while the core behind them stays.
    const int tool = makeBody();
    // The cylinder runs from z = -10 to 40, past both the bottom and the top of the block, so it
    // cuts out a full core.
    ASSERT_EQ(run("#c{Coord[0,0,-10]} #r{10} #l{50} #j{4} $Cylind;"), 0) << code;
    const int body = blockB();
    ASSERT_EQ(run(bodyText(body) + shell(tool, shellsOf(tool)[0]) + "$S2fs #v{Coord[0,0,100]} #m{0} $divbd4;"), 0)
        << code;
    const auto sorted = pieces(body);
    ASSERT_EQ(sorted.size(), 2u);
    // The core is pi * 10 * 10 * 30, about 9424.8, and the block round it keeps about 140575.2.
    // The move of 100 makes the lowest z show which one went.
    const double core = M_PI * 100 * 30;
    EXPECT_NEAR(sorted[0].first, core, 1e-5);
    EXPECT_EQ(sorted[0].second, 0) << "the core stays";
    EXPECT_NEAR(sorted[1].first, 150000 - core, 1e-5);
    EXPECT_EQ(sorted[1].second, 100) << "the block round the hole is moved";
}

TEST_F(DivisionTest, DivisionsAndCutsOfTheInterface)
{
    double plane[9] = {0, 0, 10, 0, 0, 1, 1, 0, 0};
    const int body = blockB();
    int* list = gmDivBodyPlane(body, plane, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0], body);
    // The list is the body, its two shells and a closing 0. It belongs to the caller.
    EXPECT_EQ(list[3], 0) << "two shells";
    db_Free(list);

    // Mode 1 moves the normal side into the current frame's body.
    const int source = blockB();
    // Made after source so that its frame is the current one when the division runs; in the other
    // order source would be current.
    const int target = makeBody();
    list = gmDivBodyPlane(source, plane, 1);
    db_Free(list);
    EXPECT_EQ(level(), 0);
    EXPECT_NEAR(bodyVolume(source), 50000, 1e-6);
    EXPECT_NEAR(bodyVolume(target), 100000, 1e-6);

    const int cut = blockB();
    gmCutBodyPlane(cut, plane);
    // Cutting keeps the part behind the plane and drops the side its normal points to.
    EXPECT_NEAR(bodyVolume(cut), 50000, 1e-6);

    double above[9] = {0, 0, 100, 0, 0, 1, 1, 0, 0};
    // The plane at z = 100 passes above the block. Nothing is divided, so there is no list to free
    // and the error number says why.
    EXPECT_EQ(gmDivBodyPlane(blockB(), above, 0), nullptr);
    EXPECT_EQ(number(), kErrDivideNoCrossing);
    // Cleared so that the level checked after gmCutBodyFcset speaks of that call alone.
    dbErrCode = 0;

    int sheetBody = 0;
    int face = planeSheet(10, sheetBody);
    const int kept = blockB();
    FaceSet set{sheetBody, 1, &face};
    gmCutBodyFcset(kept, &set, 0);
    EXPECT_EQ(level(), 0);
    EXPECT_NEAR(bodyVolume(kept), 50000, 1e-6) << "what lies behind the face";
}

TEST_F(DivisionTest, ShellsDivideOneAnother)
{
    const int body = makeBox(10, 10, 10);
    double beside[3] = {5, 0, 5};
    gmGenBlock(beside, 10, 10, 10);
    const std::vector<int> two = shellsOf(body);
    int nA = 0, nB = 0;
    int *a = nullptr, *b = nullptr;
    EXPECT_EQ(nsDivShell(body, two[0], body, two[1], &nA, &a, &nB, &b), 1);
    // Each box falls into the part inside the other and the part outside it, so both lists have
    // two pieces.
    EXPECT_EQ(nA, 2);
    EXPECT_EQ(nB, 2);
    db_Free(a);
    db_Free(b);
    EXPECT_EQ(shellsOf(body).size(), 4u);
    // The common part is still there twice, once from each box, so the sum stays 1000 + 1000:
    // dividing neither joins nor removes material.
    EXPECT_NEAR(bodyVolume(body), 2000, 1e-6);

    // Apart, nothing divides.
    const int apart = makeBox(10, 10, 10);
    double far[3] = {50, 0, 0};
    gmGenBlock(far, 10, 10, 10);
    const std::vector<int> shells = shellsOf(apart);
    EXPECT_EQ(nsDivShell(apart, shells[0], apart, shells[1], &nA, &a, &nB, &b), 0);
    // The lists are released after a return of 0 as well, and the pointers aren't used again.
    db_Free(a);
    db_Free(b);
    EXPECT_EQ(shellsOf(apart).size(), 2u);
}

TEST_F(DivisionTest, FaceSetsDivideFaceSetsAndBodiesCombine)
{
    const int body = blockB();
    int top = faceFacing(body, 0, 0, 1);
    const int cutter = makeBody();
    // An upright sheet in the plane x = 0, wider than the block and reaching from z = 0 to 100, so
    // it crosses the whole top face at z = 30.
    const int wire = polygonWire(cutter, {gp_Pnt(0, -100, 0), gp_Pnt(0, 100, 0), gp_Pnt(0, 100, 100), gp_Pnt(0, -100, 100)});
    ASSERT_EQ(run(shell(cutter, wire) + "$LaminaX1;"), 0) << code;
    int cutterFace = newestFace(cutter);
    FaceSet a{body, 1, &top}, b{cutter, 1, &cutterFace};
    gmDivFcsetFcset(&a, &b);
    EXPECT_EQ(level(), 0);
    // A block has six faces. Only the top was named in the set, so it alone is split and the sides
    // the sheet also passes through stay whole.
    EXPECT_EQ(loopsOf(body, shellsOf(body)[0]).size(), 7u) << "the top face in two";
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
    EXPECT_TRUE(bodyValid(body));

    const int first = makeBox(10, 10, 10);
    const int second = makeBox(10, 10, 20);
    nsBodyBoolean(second, first, 2, 1);
    EXPECT_EQ(level(), 0);
    // The result is left in the first body named: second had 10 * 10 * 20 = 2000 and keeps 1000.
    EXPECT_NEAR(bodyVolume(second), 1000, 1e-6);
}

}  // namespace
