/*
 * Checks face primitives and face sets on a box generated by the kernel. A face loads the surfaces
 * of one loop with SetLoop and keeps a centre and a normal beside them, which Move and Transform
 * treat differently. Drawing shows the boundary only, with as many chords per side as the static
 * division settings of CPolyline give. Expected kit failures are cleared from the global
 * dbErrCode, so they do not reach later checks.
 */
#include "PrimitiveFixture.h"

#include "Lib/PrimitiveFace.h"

#include <algorithm>

namespace {

// A 20 × 20 × 10 box standing on the origin in a new body; returns the body.
int MakeBox()
{
    const int body = MakeBodyOnOriginFrame();
    double zero[3] = {0, 0, 0};
    gmGenBlock(zero, 20, 20, 10);
    return body;
}

// The loop whose surface centre lies highest: the top face.
int TopLoop(int body)
{
    int count = 0, best = 0;
    // Both this start value and the preset z of each query are -1e9. A loop number whose query
    // writes nothing therefore never passes the strict comparison, and the result is 0 if none
    // does. Of several loops at the same height the first is kept.
    double bestZ = -1e9;
    const int last = rbBLoopNumber(body, &count);
    for (int loop = 1; loop <= std::max(last, count); ++loop) {
        double c[3] = {0, 0, -1e9};
        raLSfCenter(body, loop, c);
        dbErrCode = 0;
        if (c[2] > bestZ) {
            bestZ = c[2];
            best = loop;
        }
    }
    return best;
}

CCoord FirstBoundaryStart(const CFacePrimitive& face)
{
    // Needs a loaded face whose first surface has a boundary, as neither is checked here.
    double p[3];
    cvStartPoint(&face.Surfaces().surfaces[0].bound->curves[0], p);
    return FromTriple(p);
}

}  // namespace

TEST_F(PrimitiveTest, FacesLoadTheirLoopAndDrawItsBoundary)
{
    const int body = MakeBox();
    const int loop = TopLoop(body);
    ASSERT_NE(loop, 0);
    CFacePrimitive face;
    ASSERT_EQ(face.SetLoop(body, loop), 1);
    EXPECT_EQ(face.GetBody(), body);
    EXPECT_EQ(face.GetLoop(), loop);
    ASSERT_EQ(face.Surfaces().count, 1);
    ASSERT_NE(face.Surfaces().surfaces[0].bound, nullptr);
    EXPECT_FALSE(face.GetCentre().IsDifferent(CCoord(0, 0, 10)));
    EXPECT_FALSE(face.GetNormal().IsDifferent(CCoord(0, 0, 1)));

    CPolyline::divisionMethod = 1;
    CPolyline::divisionCount = 3;
    const auto lines = Lines(Feedback([&] { face.Draw(&view); }));
    // Three points on each side make two chords, times four sides.
    EXPECT_EQ(lines.size(), 8u);   // four sides of two chords each
    // Without a frame the face is drawn at its own coordinates. The probes hit the middle of two
    // sides, and the empty centre shows that the face is not filled.
    face.DrawGdi(nullptr, &dc, &view);
    EXPECT_TRUE(Inked(Pixel(10, 0)));
    EXPECT_TRUE(Inked(Pixel(0, -10)));
    EXPECT_FALSE(Inked(Pixel(0, 0)));

    CFacePrimitive unknown;
    // A loop that does not exist gives 0 and leaves an error in the kit, which is cleared before
    // going on.
    EXPECT_EQ(unknown.SetLoop(body, 999), 0);
    dbErrCode = 0;
    CFacePrimitive empty;
    EXPECT_TRUE(Feedback([&] { empty.Draw(&view); }).empty());
}

TEST_F(PrimitiveTest, MovingAFaceMovesSurfacesAndCentreButTransformKeepsCentreAndNormal)
{
    const int body = MakeBox();
    CFacePrimitive face;
    ASSERT_EQ(face.SetLoop(body, TopLoop(body)), 1);
    const CCoord start = FirstBoundaryStart(face);

    // A shift reaches the surfaces and the stored centre, which goes from z 10 to 13; the normal
    // is a direction and stays.
    face.Move(CCoord(1, 2, 3));
    EXPECT_FALSE(FirstBoundaryStart(face).IsDifferent(start.Plus(CCoord(1, 2, 3))));
    EXPECT_FALSE(face.GetCentre().IsDifferent(CCoord(1, 2, 13)));
    EXPECT_FALSE(face.GetNormal().IsDifferent(CCoord(0, 0, 1)));

    CFrameTransform frame;
    PlaceFrame(frame, CCoord(0, 0, 100));
    // The surfaces go up by a further 100, to 103 above their first position, but the stored
    // centre stays at z 13. Code that needs the centre after Transform cannot take it from the
    // face.
    face.Transform(&frame);
    EXPECT_FALSE(FirstBoundaryStart(face).IsDifferent(start.Plus(CCoord(1, 2, 103))));
    EXPECT_FALSE(face.GetCentre().IsDifferent(CCoord(1, 2, 13)));
    EXPECT_FALSE(face.GetNormal().IsDifferent(CCoord(0, 0, 1)));
}

TEST_F(PrimitiveTest, FaceSetCopiesKeepOrderAttributesCentresAndNormals)
{
    const int body = MakeBox();
    CFaceSetPrimitive set;
    int count = 0;
    const int last = rbBLoopNumber(body, &count);
    // Collects the first three loops that load. Numbers without a loop are skipped, so the index
    // in the set can differ from the loop number.
    for (int loop = 1; loop <= std::max(last, count) && set.GetCount() < 3; ++loop) {
        CFacePrimitive face;
        if (!face.SetLoop(body, loop)) {
            dbErrCode = 0;
            continue;
        }
        const int index = set.GetCount();
        // The widths 2, 3 and 4 mark each member by its position, so the copy's order and its
        // members' own attributes can both be checked.
        face.SetLineWidth(2 + index);
        EXPECT_EQ(set.Add(face), index);
    }
    ASSERT_EQ(set.GetCount(), 3);
    set.SetOrigin(4, 5, 6);
    set.SetLineStyle(3);

    CFaceSetPrimitive copy(set);
    CCoord origin;
    copy.GetOrigin(origin);
    // The origin (4,5,6) is not copied, while the line style of the set is.
    EXPECT_FALSE(origin.IsDifferent(CCoord()));
    EXPECT_EQ(copy.GetLineStyle(), 3);
    ASSERT_EQ(copy.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.ItemAt(i).GetLoop(), set.ItemAt(i).GetLoop()) << i;
        EXPECT_EQ(copy.ItemAt(i).GetLineWidth(), 2 + i) << i;
        EXPECT_FALSE(copy.ItemAt(i).GetCentre().IsDifferent(set.ItemAt(i).GetCentre())) << i;
        EXPECT_FALSE(copy.ItemAt(i).GetNormal().IsDifferent(set.ItemAt(i).GetNormal())) << i;
        // Different surface arrays mean that each copied face owns its data, so removing or moving
        // one leaves the other intact.
        EXPECT_NE(copy.ItemAt(i).Surfaces().surfaces, set.ItemAt(i).Surfaces().surfaces) << i;
    }

    copy.MoveAll(CCoord(0, 0, 1));
    copy.GetOrigin(origin);
    EXPECT_FALSE(origin.IsDifferent(CCoord()));
    // Measured against the source set, which must not have moved along with its copy.
    EXPECT_FALSE(copy.ItemAt(0).GetCentre().IsDifferent(set.ItemAt(0).GetCentre().Plus(CCoord(0, 0, 1))));
    copy.RemoveAll();
    EXPECT_EQ(copy.GetCount(), 0);
}
