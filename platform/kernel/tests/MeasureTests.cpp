// Areas of faces; boxes of bodies and loops and what a remembered box holds; the kinds of their surfaces.
#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Compound.hxx>
#include <malloc.h>

#include <array>
#include <set>

#include "BodyBoolean.h"
#include "Coordinates.h"
#include "FaceBoxes.h"
#include "KitErrors.h"
#include "KitFixture.h"
#include "Lookup.h"

namespace {

class MeasureTest : public KitTest {
protected:
    // A body in a turned frame holding a cylinder, a sphere beside it at x 50 and a block at x -50.
    int makeTurnedBody()
    {
        const double origin[3] = {5, 7, 1}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0};
        const int body = makeBody(origin, x, y);
        double centre[3] = {0, 0, 0};
        gmGenCyli(centre, 20, 4, 8);
        centre[0] = 50;
        gmGenSphere(centre, 6);
        centre[0] = -50;
        gmGenBlock(centre, 10, 20, 30);
        return body;
    }
};

TEST_F(MeasureTest, FaceAreasAddUpToTheSurface)
{
    const int body = makeBox(10, 20, 30);
    double area = 0.0, total = 0.0;
    for (int loop : loopsOf(body, shellsOf(body).front())) {
        raLSfarea(body, loop, 8, &area);
        total += area;
    }
    EXPECT_NEAR(total, 2 * (200 + 300 + 600), 1e-6);
    EXPECT_EQ(dbErrCode, 0);
    raLSfarea(body, 999, 8, &area);
    EXPECT_EQ(number(), kErrNoEntity);
}

TEST_F(MeasureTest, BodyAndShellAreasSumTheirFaces)
{
    const int body = makeBox(10, 20, 30);
    double centre[3] = {100, 0, 0};
    gmGenSphere(centre, 6);
    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 2u);
    const double box = 2 * (200 + 300 + 600), sphere = 4 * M_PI * 36;
    double area = 0.0;
    raShSfarea(body, shells[0], 5, &area);
    EXPECT_NEAR(area, box, 1e-6);
    raShSfarea(body, shells[1], 5, &area);
    EXPECT_NEAR(area, sphere, 1e-6);
    raBSfarea(body, 5, &area);
    EXPECT_NEAR(area, box + sphere, 1e-6);
    EXPECT_EQ(dbErrCode, 0);
    raShSfarea(body, 999, 5, &area);
    EXPECT_NE(dbErrCode, 0) << "no such shell";
}

// The kit keeps the boxes of faces and edges; every box it gives must still be the tight box of the shape as it is
// now, placed in the coordinates of the current mode. The block has a hole through it, whose inner loops are wires.
TEST_F(MeasureTest, BoxesAreTheTightBoxesOfTheShapesWhereTheyAreNow)
{
    const int body = makeTurnedBody();
    const int tool = makeBody();
    double base[3] = {-50, 3, -5};
    gmGenCyli(base, 2, 40, 8);
    ASSERT_TRUE(kit::bodyBoolean(body, tool, kit::kBodyDifference));
    ASSERT_EQ(dbErrCode, 0);
    bool innerLoops = false;
    for (int shell : shellsOf(body))
        for (int loop : loopsOf(body, shell))
            innerLoops = innerLoops || !kit::liveEntity(body, loop, &kit::Body::loops)->isFace();
    ASSERT_TRUE(innerLoops);

    auto tight = [](const TopoDS_Shape& shape) {
        Bnd_Box bounds;
        BRepBndLib::AddOptimal(kit::inOutputCoordinates(shape), bounds, Standard_False, Standard_False);
        std::array<double, 6> box{};
        bounds.Get(box[0], box[1], box[2], box[3], box[4], box[5]);
        return box;
    };
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int mode : {0, 1}) {
            SCOPED_TRACE(mode);
            const int previous = rbSetMcMode(mode);
            std::array<double, 6> box{};
            raBBoundBox(body, box.data());
            EXPECT_EQ(box, tight(kit::liveBody(body)->compound()));
            for (int shell : shellsOf(body))
                for (int loop : loopsOf(body, shell)) {
                    raLBoundBox(body, loop, box.data());
                    const kit::LoopEntry* entry = kit::liveEntity(body, loop, &kit::Body::loops);
                    EXPECT_EQ(box, tight(entry->isFace() ? TopoDS_Shape(entry->face) : TopoDS_Shape(entry->wire)))
                        << "loop " << loop;
                }
            rbSetMcMode(previous);
        }
        EXPECT_EQ(dbErrCode, 0);
    };
    check("made");
    double up[3] = {0, 0, 15};
    prMove(body, shellsOf(body).front(), up);
    ASSERT_EQ(dbErrCode, 0);
    check("the first shell moved");
    prMove(body, shellsOf(body).back(), up);
    ASSERT_EQ(dbErrCode, 0);
    check("the holed block moved");
}

// Every face and edge of a model keeps its remembered box while it lives: the memory holds a box of six doubles and
// its key in little more than a hundred bytes, whichever placement the box is in.
TEST_F(MeasureTest, ARememberedBoxTakesLittleMoreThanTheBox)
{
    if (mallinfo2().uordblks == 0)
        GTEST_SKIP() << "the allocator keeps no counts";
    constexpr int kBlocks = 500;
    BRep_Builder builder;
    TopoDS_Compound blocks;
    builder.MakeCompound(blocks);
    for (int i = 0; i < kBlocks; ++i)
        builder.Add(blocks, BRepPrimAPI_MakeBox(gp_Pnt(20.0 * i, 0, 0), 10, 10, 10).Shape());
    const double before = double(mallinfo2().uordblks);
    const Bnd_Box box = kit::outputBox(blocks);
    const double perFace = (double(mallinfo2().uordblks) - before) / (6 * kBlocks);
    ASSERT_FALSE(box.IsVoid());
    EXPECT_LE(perFace, 150.0);
}

// The kind of a face's surface is the kind of the record the kit makes of it, for faces placed by a moved shell
// in a turned body frame too.
TEST_F(MeasureTest, SurfaceKindsAreTheKindsOfTheRecords)
{
    const int body = makeTurnedBody();
    double centre[3] = {100, 0, 0};
    gmGenCone(centre, 8, 3, 10, 8);
    centre[0] = -100;
    gmGenTorus(centre, 10, 3, 8, 8);
    ASSERT_EQ(dbErrCode, 0);
    double up[3] = {0, 0, 15};
    prMove(body, shellsOf(body).front(), up);
    ASSERT_EQ(dbErrCode, 0);

    std::set<int> kinds;
    for (int shell : shellsOf(body))
        for (int loop : loopsOf(body, shell)) {
            if (rbLGCType(body, loop) < 3)
                continue;
            dbSurface record{};
            ASSERT_EQ(rbLSurface(body, loop, &record), 1) << "loop " << loop;
            EXPECT_EQ(rbLType(body, loop), record.kind) << "loop " << loop;
            kinds.insert(record.kind);
            sf_FreeSurf(&record);
        }
    EXPECT_EQ(dbErrCode, 0);
    for (int kind : {dbSurfacePlane, dbSurfaceSphere, dbSurfaceCylinder, dbSurfaceCone})
        EXPECT_TRUE(kinds.count(kind)) << "no face of kind " << kind;
    EXPECT_GT(kinds.size(), 4u) << "a kind beyond the elementary ones";
}

}  // namespace
