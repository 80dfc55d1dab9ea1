// Faces peeled off their shells, surfaces taken off faces, and control points of a face's surface moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "KitEdits.h"
#include "KitErrors.h"
#include "KitFixture.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

class FacePeelAndPoleTest : public KitTest {
protected:
    // The live face whose centre lies at the point, else 0.
    static int faceAt(int body, double x, double y, double z)
    {
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) < 3)
                continue;
            double c[3];
            raLCenter(body, loop, c);
            if (std::hypot(c[0] - x, c[1] - y, c[2] - z) < 1e-6)
                return loop;
        }
        return 0;
    }
    static double area(int body, int loop)
    {
        double a = 0.0;
        raLSfarea(body, loop, 0, &a);
        return a;
    }
    static std::vector<int> untilZero(int* list)
    {
        std::vector<int> values;
        for (int i = 0; list && list[i]; ++i)
            values.push_back(list[i]);
        db_Free(list);
        return values;
    }
};

TEST_F(FacePeelAndPoleTest, PeeledFacesLeaveTheirSolidAsASheetOfTheirOwn)
{
    const int body = makeBox(10, 10, 10);
    const int top = faceAt(body, 0, 0, 10), side = faceAt(body, 5, 0, 5);
    ASSERT_NE(top, 0);
    ASSERT_NE(side, 0);
    int faces[2] = {top, side};
    FaceSet set{body, 2, faces};
    int *peeled = nullptr, *kept = nullptr, count = 0;
    moPeelFcset(body, &set, &peeled, &kept, &count);
    ASSERT_EQ(dbErrCode & 3, 0);
    EXPECT_EQ(count, 2);
    const std::vector<int> peeledLoops = untilZero(peeled), keptLoops = untilZero(kept);
    EXPECT_EQ(peeledLoops.size(), 2u);
    EXPECT_EQ(keptLoops.size(), 4u);
    ASSERT_EQ(shellsOf(body).size(), 2u);
    for (int shell : shellsOf(body))
        EXPECT_EQ(rbShType(body, shell), 2) << "both parts are open sheets";
    const int peeledTop = faceAt(body, 0, 0, 10);
    ASSERT_NE(peeledTop, 0);
    EXPECT_EQ(std::count(peeledLoops.begin(), peeledLoops.end(), peeledTop), 1);
    EXPECT_NEAR(area(body, peeledTop), 100.0, 1e-9);

    const struct {
        int loop;
        int kitError;
    } refused[] = {{999, kErrNoEntity}};
    for (const auto& c : refused) {
        int bad[1] = {c.loop};
        FaceSet badSet{body, 1, bad};
        moPeelFcset(body, &badSet, &peeled, &kept, &count);
        EXPECT_EQ((dbErrCode >> 10) & 0xFFF, c.kitError);
        EXPECT_EQ(peeled, nullptr);
        EXPECT_EQ(count, 0);
        dbErrCode = 0;
    }
}

TEST_F(FacePeelAndPoleTest, TakingTheSurfaceOffAFaceLeavesAnOutlineOfClassThree)
{
    const int body = makeBox(10, 10, 10);
    const int top = faceAt(body, 0, 0, 10);
    dbSurface surface{};
    ASSERT_EQ(prKsf(body, top, &surface), 1);
    EXPECT_EQ(surface.kind, dbSurfacePlane);
    EXPECT_EQ(rbLGCType(body, top), 3);
    sf_FreeSurf(&surface);
    EXPECT_EQ(prKsf(body, top, &surface), 0) << "a face without a surface of its own";
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kErrWrongKind);
    dbErrCode = 0;
}

TEST_F(FacePeelAndPoleTest, MovingAPoleOfAFaceBendsItAndTheNeighboursFollow)
{
    const int body = makeBox(10, 10, 10);
    const int top = faceAt(body, 0, 0, 10);
    int flag = 0;
    moConvPlane(body, top, 80, &flag);
    ASSERT_EQ(flag, 1);
    // A plane over its face is one bilinear span: its four poles are the corners.
    MoveRec up{{0, 0, 2}, 4};
    moMovePoint(body, top, 3, 0, &up);
    ASSERT_EQ(dbErrCode & 3, 0) << ((dbErrCode >> 10) & 0xFFF);
    EXPECT_EQ(rbLType(body, top), 80);
    ASSERT_EQ(shellsOf(body).size(), 1u);
    EXPECT_EQ(rbShType(body, shellsOf(body)[0]), 3) << "still a closed solid";
    int raised = 0;
    for (int v = 1; v <= rbBVertexNumber(body); ++v) {
        double p[3];
        if (rbVStatus(body, v) != 1)
            continue;
        rbVPosition(body, v, p);
        if (std::abs(p[2] - 14) < 1e-6)
            ++raised;
    }
    EXPECT_EQ(raised, 1) << "one corner rose by the distance along the unit direction";
    double centre[3], normal[3];
    raLCenter(body, top, centre);
    raLPntNormal(body, top, centre, normal);
    EXPECT_GT(std::abs(normal[0]) + std::abs(normal[1]), 1e-3) << "the face is no longer flat";

    const struct {
        int kind, cp;
        int kitError;
    } refused[] = {{3, 4, kErrOutOfRange}, {3, -1, kErrOutOfRange}};
    for (const auto& c : refused) {
        moMovePoint(body, top, c.kind, c.cp, &up);
        EXPECT_EQ((dbErrCode >> 10) & 0xFFF, c.kitError);
        dbErrCode = 0;
    }
    const int bottom = faceAt(body, 0, 0, 0);
    moMovePoint(body, bottom, 3, 0, &up);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kErrWrongKind) << "a plane is converted first";
    dbErrCode = 0;
}

TEST_F(FacePeelAndPoleTest, TheNaturalBoundaryRunsAsTheFaceOuterLoopRuns)
{
    const int body = makeBox(10, 10, 10);
    const std::array<double, 3> centres[] = {{0, 0, 10}, {0, 0, 0}, {5, 0, 5}};
    for (const auto& centre : centres) {
        const int face = faceAt(body, centre[0], centre[1], centre[2]);
        int flag = 0;
        moConvPlane(body, face, 176, &flag);
        ASSERT_EQ(flag, 1);
        dbSurface surface{};
        ASSERT_EQ(rbLSurface(body, face, &surface), 1);
        CurveSeq chain{};
        ASSERT_EQ(sfApprGenBound(&surface, dbEps, &chain), 1);
        int count = 0;
        int* pairs = rbLEdgeVertex(body, face, &count);
        ASSERT_EQ(count, chain.count);
        // The chain's starts are the loop's entry vertices in the same cyclic order.
        std::vector<std::array<double, 3>> entries;
        for (int i = 0; i < count; ++i) {
            std::array<double, 3> p{};
            rbVPosition(body, pairs[2 * i + 1], p.data());
            entries.push_back(p);
        }
        db_Free(pairs);
        int shift = -1;
        for (int k = 0; k < count && shift < 0; ++k) {
            bool all = true;
            for (int i = 0; i < count; ++i) {
                double start[3], end[3];
                cvStartPoint(&chain.curves[i], start);
                cvEndPoint(&chain.curves[(i + count - 1) % count], end);
                const auto& e = entries[static_cast<size_t>((i + k) % count)];
                all = all && std::hypot(start[0] - e[0], start[1] - e[1], start[2] - e[2]) < 1e-9 &&
                      std::hypot(start[0] - end[0], start[1] - end[1], start[2] - end[2]) < 1e-9;
            }
            if (all)
                shift = k;
        }
        EXPECT_GE(shift, 0) << "a closed chain in the loop's order, face at z " << centre[2];
        cv_FreeCvseq(&chain);
        sf_FreeSurf(&surface);
    }
}

}  // namespace
