/*
 * Runs the $FilletSf word on pairs of square sheets, each pair gathered in one body. SheetOn
 * builds a sheet and moves every later one into the first sheet's body, and Fillet or EdgeAt then
 * picks a boundary edge to stand for each face. Pairs that do not cross must be refused with their
 * areas unchanged; a crossing pair must be cut along the crossing and joined.
 */
#include "SurfaceWordSession.h"

#include <cmath>

namespace {

class FilletSurfaceWordTest : public SurfaceWordSession {
protected:
    // A 100 x 100 sheet on a frame in the plane, moved into the first sheet's body when there is one; its face.
    int SheetOn(const std::string& plane, double x0)
    {
        const int own = BodyOnFrame(plane);
        body = own;
        const int face = Sheet({{x0, 0}, {x0 + 100, 0}, {x0 + 100, 100}, {x0, 100}});
        // The first sheet stays where it was made, and its body becomes the target for the next
        // ones.
        if (!m_first) {
            m_first = own;
            return face;
        }
        // Both shells are named while they are still in separate bodies; after the move the sheet
        // is found as the last face of the first body.
        Do(ShellId(m_first, Shells(m_first).front()) + " " + ShellId(own, Shells(own).front()) +
           " #m{1} $Bmvl1 $pop $pop;");
        body = m_first;
        return Faces(m_first).back();
    }

    // The face's boundary edge whose middle is the point (model coordinates).
    int EdgeAt(int face, double x, double y, double z) const
    {
        for (const int edge : LoopEdgesOnce(body, face)) {
            double start[3], end[3];
            // Mode 1 makes the kit give positions in model coordinates, which differ from the
            // frame's own on a tilted plane such as the wall's. The former mode is put back at
            // once.
            const int mode = rbSetMcMode(1);
            raEVertexPosition(body, edge, start, end);
            rbSetMcMode(mode);
            const double middle[3] = {(start[0] + end[0]) / 2, (start[1] + end[1]) / 2, (start[2] + end[2]) / 2};
            if (std::fabs(middle[0] - x) < 1e-6 && std::fabs(middle[1] - y) < 1e-6 && std::fabs(middle[2] - z) < 1e-6)
                return edge;
        }
        ADD_FAILURE() << "no edge of face " << face << " at " << x << ", " << y << ", " << z;
        // The failure above does not stop the test, so the caller goes on with edge 0.
        return 0;
    }

    // A boundary edge of the face.
    int EdgeOf(int face) const { return LoopEdgesOnce(body, face).front(); }

    // The command is left without its end, so the caller adds ";" or further words.
    std::string Fillet(int faceA, int faceB, double radius) const
    {
        return EdgeId(EdgeOf(faceA)) + EdgeId(EdgeOf(faceB)) + "#r{" + Num(radius) + "} $FilletSf";
    }

    int m_first = 0;
};

TEST_F(FilletSurfaceWordTest, SurfacesOnOnePlaneOrApartAreRefused)
{
    const struct {
        const char* name;
        std::string secondPlane;
        double x0;
        int number;
    } cases[] = {
        {"two sheets on one plane", "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]}", 300, 3870},
        {"two parallel sheets", "#h{Plane[[0,0,50],[0,0,1],[1,0,0]]}", 0, 3871},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgetting the earlier body makes each case start a new pair instead of adding a third
        // sheet.
        m_first = 0;
        const int a = SheetOn("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]}", 0);
        const int b = SheetOn(c.secondPlane, c.x0);
        ASSERT_EQ(Faces(body).size(), 2u);
        const double before = Area(body, a) + Area(body, b);
        // The refusal must not depend on the radius, so a small and a large one are tried on the
        // same pair.
        for (const double radius : {5.0, 50.0})
            Fails(Fillet(a, b, radius) + ";", c.number);
        EXPECT_NEAR(Area(body, a) + Area(body, b), before, 1e-9);
    }
}

TEST_F(FilletSurfaceWordTest, CrossingSurfacesAreCutAndJoined)
{
    const int floor = SheetOn("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]}", 0);
    // The wall stands at x = 50 and spans y from 0 to 100 and z from -50 to 50, so it crosses the
    // floor along the middle of both sheets.
    const int wall = SheetOn("#h{Plane[[50,0,-50],[1,0,0],[0,1,0]]}", 0);
    ASSERT_EQ(Faces(body).size(), 2u);
    // The floor's edge at x = 100 and the wall's at z = -50 lie beyond the crossing: their halves go.
    Do(EdgeId(EdgeAt(floor, 100, 50, 0)) + EdgeId(EdgeAt(wall, 50, 50, -50)) + "#r{10} $FilletSf $pop;");
    EXPECT_EQ(Shells(body).size(), 1u) << "joined along the crossing";
    double area = 0;
    for (const int face : Faces(body))
        area += Area(body, face);
    // Each sheet of 100 x 100 keeps 50 x 100; the radius of 10 adds or removes nothing in this
    // sum.
    EXPECT_NEAR(area, 5000 + 5000, 1e-6) << "a half of each is left";
}

}  // namespace
