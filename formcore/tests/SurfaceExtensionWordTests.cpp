#include "SurfaceWordSession.h"

#include <cmath>

namespace {

class SurfaceExtensionWordTest : public SurfaceWordSession {
protected:
    // The edge of the face running along x = at, with its start vertex, as an edge sequence.
    std::string SideAt(int face, double at) const
    {
        for (const int edge : LoopEdgesOnce(body, face)) {
            double start[3], end[3];
            raEVertexPosition(body, edge, start, end);
            if (std::fabs(start[0] - at) < 1e-9 && std::fabs(end[0] - at) < 1e-9) {
                int first = 0, second = 0;
                rbEVertex(body, edge, &first, &second);
                return "[ " + Id("J", "JID", {body, edge, first}) + " ] #m{2} $J2es ";
            }
        }
        ADD_FAILURE() << "no side at x = " << at;
        return "";
    }

    double SheetArea() const
    {
        double area = 0;
        for (const int face : Faces(body))
            area += Area(body, face);
        return area;
    }
};

TEST_F(SurfaceExtensionWordTest, AFreeEdgeIsExtendedByTheLengthAndThePlaneStaysAPlane)
{
    const int face = Sheet({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    ASSERT_GT(face, 0);
    Do(SideAt(face, 100) + "#l{20} $ExtSf6;");
    EXPECT_NEAR(SheetArea(), 12000, 12000 * 1e-6);
    EXPECT_EQ(rbLType(body, face), 16) << "a plane again";
    for (const int made : Faces(body))
        EXPECT_EQ(rbLType(body, made), 16);
}

TEST_F(SurfaceExtensionWordTest, AFreeEdgeIsExtendedUpToAPlane)
{
    const int face = Sheet({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    ASSERT_GT(face, 0);
    Do(SideAt(face, 100) + "#h{Plane[[130,0,0],[1,0,0],[0,1,0]]} #m{0} $ExtSf5 $pop;");
    EXPECT_NEAR(SheetArea(), 13000, 13000 * 1e-6);
    double box[6] = {};
    raBBoundBox(body, box);
    EXPECT_NEAR(box[3], 130, 1e-6);
}

TEST_F(SurfaceExtensionWordTest, AnEdgeThatTrimsItsSurfaceIsRefusedBeforeAnythingChanges)
{
    Do("[ " + Free(-100, -100) + Free(100, -100) + Free(100, 100) + Free(-100, 100) + "] #m{1} $polylnX $pop;");
    const int outline = Shells(body).back();
    Do(Free(0, 0) + "#r{50} #m{0} $circX1 $pop $pop;");
    Do(ShellId(body, outline) + " $LaminaX1 $pop;");
    int hole = 0;
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
        if (rbEStatus(body, edge) == 1 && rbETrim(body, edge) == 1) {
            int a = 0, b = 0;
            rbELoop(body, edge, &a, &b);
            if (rbLGCType(body, a) == 1 || rbLGCType(body, b) == 1)
                hole = edge;
        }
    ASSERT_GT(hole, 0);
    const double before = SheetArea();
    int first = 0, second = 0;
    rbEVertex(body, hole, &first, &second);
    Fails("[ " + Id("J", "JID", {body, hole, first}) + " ] #m{2} $J2es #l{20} $ExtSf6;", 3724);
    EXPECT_NEAR(SheetArea(), before, 1e-9);
}

TEST_F(SurfaceExtensionWordTest, AnOutlineGrowsByTheLengthWithItsCornersClosedByTheMode)
{
    const struct {
        const char* name;
        bool wholeShell;
        int mode;
        double area;
    } cases[] = {
        {"a face, ruled corners", false, 3, 140 * 140 - 4 * 200},
        {"a face, extended corners", false, 0, 140 * 140},
        {"a shell, ruled corners", true, 3, 140 * 140 - 4 * 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        body = BodyOnFrame();
        const int face = Sheet({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        ASSERT_GT(face, 0);
        const std::string target = c.wholeShell ? ShellId(body, Shells(body).front()) : LoopId(body, face);
        Do(target + " #l{20} #m{" + std::to_string(c.mode) + "} " + (c.wholeShell ? "$ExtSf8;" : "$ExtSf7;"));
        EXPECT_NEAR(SheetArea(), c.area, c.area * 1e-6);
        EXPECT_EQ(Shells(body).size(), 1u) << "one surface";
        double box[6] = {};
        raBBoundBox(body, box);
        EXPECT_NEAR(box[0], -20, 1e-6);
        EXPECT_NEAR(box[4], 120, 1e-6);
    }
}

}  // namespace
