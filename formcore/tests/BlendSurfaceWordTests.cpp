#include "SurfaceWordSession.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

class BlendSurfaceWordTest : public SurfaceWordSession {
protected:
    // A 200 x 200 sheet round the origin with a round hole of radius 50 at its centre; the hole's boundary loop.
    int SheetWithRoundHole()
    {
        Do("[ " + Free(-100, -100) + Free(100, -100) + Free(100, 100) + Free(-100, 100) + "] #m{1} $polylnX $pop;");
        const int outline = Shells(body).back();
        Do(Free(0, 0) + "#r{50} #m{0} $circX1 $pop $pop;");
        Taken(ShellId(body, outline) + " $LaminaX1");
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop)
            if (rbLStatus(body, loop) == 1 && rbLNGType(body, loop) == 1 && rbLEdgeNum(body, loop) == 1)
                return loop;
        return 0;
    }

    // The lowest and highest z of the face's box.
    static std::pair<double, double> Heights(int body, int face)
    {
        double box[6] = {};
        raLBoundBox(body, face, box);
        return {box[2], box[5]};
    }

    bool HasVertexAt(int body, int face, double x, double y, double z) const
    {
        for (const int edge : LoopEdgesOnce(body, face)) {
            double start[3], end[3];
            raEVertexPosition(body, edge, start, end);
            for (const double* p : {start, end})
                if (std::fabs(p[0] - x) < 1e-6 && std::fabs(p[1] - y) < 1e-6 && std::fabs(p[2] - z) < 1e-6)
                    return true;
        }
        return false;
    }
};

TEST_F(BlendSurfaceWordTest, ARoundHoleIsClosedByASurfaceToTheApex)
{
    const double cone = 50 * kPi * std::sqrt(12500.0);
    for (const double height : {100.0, -100.0}) {
        SCOPED_TRACE(height > 0 ? "apex above" : "apex below");
        body = BodyOnFrame();
        const int hole = SheetWithRoundHole();
        ASSERT_GT(hole, 0);
        const std::vector<int> before = Faces(body);
        const dbElemId face = Taken(LoopId(body, hole) + " " + Coord(0, 0, height) + " #m{0} $ExBlendSf2");
        ASSERT_GT(face.entity, 0);
        EXPECT_EQ(Faces(face.body).size(), before.size() + (face.body == body ? 1 : 0));
        EXPECT_TRUE(HasVertexAt(face.body, face.entity, 0, 0, height)) << "a vertex at the apex";
        const double area = Area(face.body, face.entity);
        EXPECT_GE(area, 0.90 * cone);
        EXPECT_LE(area, 1.01 * cone);
        const auto [low, high] = Heights(face.body, face.entity);
        if (height > 0)
            EXPECT_GT(low, -1e-6);
        else
            EXPECT_LT(high, 1e-6) << "the face lies below the sheet";
    }
}

TEST_F(BlendSurfaceWordTest, PickedEdgesAreClosedToTheApexAndGluedToTheirFaces)
{
    const int hole = SheetWithRoundHole();
    const std::vector<int> edges = LoopEdgesOnce(body, hole);
    const dbElemId face =
        Taken("[ " + EdgeId(edges[0]) + "] " + Coord(0, 0, 100) + " #m{1} $ExBlendSf1");
    ASSERT_GT(face.entity, 0);
    EXPECT_EQ(Shells(body).size(), 1u) << "the blend meets the sheet along the hole and is glued to it";
    EXPECT_EQ(Faces(body).size(), 2u);

    Fails("[ ] " + Coord(0, 0, 100) + " #m{1} $ExBlendSf1;", 3849);
}

TEST_F(BlendSurfaceWordTest, TheBoundaryOfASolidIsRefused)
{
    const int block = BlockBody();
    dbElemId face{3, rbMCurrent(), block, Loops(block, Shells(block).front()).front(), 0};
    double apex[3] = {0, 0, 2000};
    int mode = 1;
    dbErrCode = 0;
    EXPECT_EQ(CallWord("$ExBlendSf2", {Record(&face), Record(apex), Record(&mode)}), 0);
    EXPECT_EQ((dbErrCode >> 10) & 0xfff, 3878);
    dbErrCode = 0;
}

TEST_F(BlendSurfaceWordTest, AnOpenBoxIsCappedInPlace)
{
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode ? "the cap" : "the faces round the apex peeled off");
        const int box = BlockBody();
        int top = 0;
        for (const int loop : Loops(box, Shells(box).front())) {
            double normal[3] = {};
            rbLNormal(box, loop, normal);
            if (normal[2] > 0.5)
                top = loop;
        }
        ASSERT_GT(top, 0);
        gmDelFace(box, top);
        ASSERT_EQ(dbErrCode, 0);
        const int shell = Shells(box).front();
        const dbElemId cap = Taken(ShellId(box, shell) + " " + Coord(0, 0, 1100) + " #m{" + std::to_string(mode) +
                                   "} $ExBlendSf3");
        ASSERT_GT(cap.entity, 0);
        if (mode) {
            EXPECT_EQ(cap.body, box);
            EXPECT_EQ(Shells(box).size(), 1u) << "the cap joins the box";
            EXPECT_GT(Area(box, cap.entity), 0);
        } else {
            EXPECT_EQ(Shells(box).size(), 2u) << "the faces round the apex peeled into a sheet of their own";
        }
    }
}

}  // namespace
