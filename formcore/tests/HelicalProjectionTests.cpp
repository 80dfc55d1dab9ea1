#include "CustomWordSession.h"

#include "KitGeometry.h"

#include <chrono>
#include <cmath>
#include <string>
#include <utility>

namespace {

class HelicalProjectionTest : public CustomWordSession {
protected:
    // A cylinder of the radius (10 unless told) and height 100 on the z axis; its side face.
    static int CylinderFace(int& body, double radius = 10)
    {
        body = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #r{" + std::to_string(radius) + "} #l{100} #j{1} $Cylind $pop;");
        for (const int shell : Shells(body))
            for (const int loop : Loops(body, shell))
                if (raLType(body, loop) == dbSurfaceCylinder) return loop;
        return 0;
    }

    // The lowest and highest y of the wire's vertices, each of which lies on the cylinder of the radius (within
    // the tolerance) at the pattern's height 50.
    static std::pair<double, double> SpanOnCylinder(int body, int wire, double radius, double tolerance)
    {
        int count = 0;
        int* pairs = rbLEdgeVertex(body, wire, &count);
        EXPECT_GT(count, 0);
        const int previous = rbSetMcMode(1);
        double lowest = 1e9, highest = -1e9;
        for (int i = 0; i < count; ++i) {
            int ends[2] = {};
            rbEVertex(body, pairs[2 * i], &ends[0], &ends[1]);
            for (const int vertex : ends) {
                double v[3];
                rbVPosition(body, vertex, v);
                EXPECT_NEAR(std::hypot(v[0], v[1]), radius, tolerance);
                EXPECT_NEAR(v[2], 50, 1e-6);
                lowest = std::min(lowest, v[1]);
                highest = std::max(highest, v[1]);
            }
        }
        rbSetMcMode(previous);
        db_Free(pairs);
        return {lowest, highest};
    }

    // A wire of one straight edge in a body of its own: the body, the edge and its first vertex.
    struct Pattern {
        int body = 0, edge = 0, vertex = 0;
    };
    static Pattern Line(const double from[3], const double to[3])
    {
        Pattern p;
        p.body = BodyOnFrame();
        dbCurve curve{};
        cv_MallocCurve(&curve, dbCurveLine);
        auto* line = static_cast<dbCvLine*>(curve.data);
        for (int i = 0; i < 3; ++i) {
            line->start[i] = from[i];
            line->end[i] = to[i];
        }
        curve.bound = 1;
        int v2 = 0, loop = 0;
        prMevvl(p.body, &p.edge, &p.vertex, &v2, &loop, &curve);
        cv_FreeCurve(&curve);
        return p;
    }

    static std::string Text(const Pattern& p, int body, int face)
    {
        return "[ " + Id("J", "JID", {p.body, p.edge, p.vertex}) + " ] #m{2} $J2es " + LoopId(body, face) +
               " $ProjHelical;";
    }
};

TEST_F(HelicalProjectionTest, ALineTangentToTheCylinderWrapsHalfWayRound)
{
    int cylinder = 0;
    const int face = CylinderFace(cylinder);
    ASSERT_NE(face, 0);
    const double from[3] = {10, -15.70796, 50}, to[3] = {10, 15.70796, 50};
    const Pattern p = Line(from, to);
    const std::size_t before = Shells(p.body).size();
    Do(Text(p, cylinder, face));
    const std::vector<int> shells = Shells(p.body);
    ASSERT_EQ(shells.size(), before + 1) << "the wrapped wire joins the pattern's body";
    const int wire = shells.back();
    // Every vertex lies on the cylinder at the line's height; the ends half a turn apart.
    const auto [lowest, highest] = SpanOnCylinder(p.body, wire, 10, 1e-3);
    EXPECT_NEAR(lowest, -10, 0.05);
    EXPECT_NEAR(highest, 10, 0.05);
    const int previous = rbSetMcMode(1);
    double centre[3];
    raShCenter(p.body, wire, centre);
    rbSetMcMode(previous);
    EXPECT_GT(centre[0], 5) << "the arc runs round the side the line touched";
}

// The walk's steps follow the turn round the axis, not the units of length: half a turn round a column of radius
// 1000 was walked in 3142 steps, each an edge glued to the whole wire so far, and took over half a minute (a
// mason's column kept the program busy for minutes). The wire still lies on the column and ends half a turn on.
TEST_F(HelicalProjectionTest, HalfATurnRoundAWideColumnIsQuickAndOnTheColumn)
{
    for (const double radius : {300.0, 1000.0}) {
        SCOPED_TRACE("radius " + std::to_string(radius));
        int cylinder = 0;
        const int face = CylinderFace(cylinder, radius);
        ASSERT_NE(face, 0);
        const double half = 3.141592653589793 * radius / 2;
        const double from[3] = {radius, -half, 50}, to[3] = {radius, half, 50};
        const Pattern p = Line(from, to);
        const auto started = std::chrono::steady_clock::now();
        Do(Text(p, cylinder, face));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        const auto [lowest, highest] = SpanOnCylinder(p.body, Shells(p.body).back(), radius, 1e-4 * radius);
        EXPECT_NEAR(lowest, -radius, 0.005 * radius);
        EXPECT_NEAR(highest, radius, 0.005 * radius);
    }
}

TEST_F(HelicalProjectionTest, PatternsAndFacesItCannotWrapAreRefused)
{
    int cylinder = 0;
    const int face = CylinderFace(cylinder);
    int planar = 0;
    for (const int loop : Loops(cylinder, Shells(cylinder).back()))
        if (raLType(cylinder, loop) == 16) planar = loop;
    ASSERT_NE(planar, 0);
    const double from[3] = {10, -5, 50}, to[3] = {10, 5, 50};
    Fails(Text(Line(from, to), cylinder, planar), 3868);
    const double bottom[3] = {10, 0, 20}, top[3] = {10, 0, 60};
    Fails(Text(Line(bottom, top), cylinder, face), 3903);
}

}  // namespace
