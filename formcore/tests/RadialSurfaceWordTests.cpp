/*
 * Sweeps chains of wire edges into surfaces with $RadialSf and judges the result mainly by its
 * area, since each way of closing a corner adds or removes a known amount. Radial only builds the
 * text; Taken or Fails then runs it. Edges are named through the fixture's current body, so that
 * must be set before the edges are drawn and the text is built.
 */
#include "SurfaceWordSession.h"

#include <cmath>

namespace {

class RadialSurfaceWordTest : public SurfaceWordSession {
protected:
    // Names the edge together with its first vertex, so that the chain enters it at its start. The
    // trailing space separates the items of the list.
    std::string EdgeStart(int edge) const
    {
        int first = 0, second = 0;
        rbEVertex(body, edge, &first, &second);
        return Id("J", "JID", {body, edge, first}) + " ";
    }

    static std::string Vector(double x, double y, double z)
    {
        return "#v{Coord[" + Num(x) + "," + Num(y) + "," + Num(z) + "]} ";
    }

    // $RadialSf of the edges (each from its start) with their directions; the text up to and with the word.
    std::string Radial(const std::vector<int>& edges, const std::vector<std::array<double, 3>>& directions,
                       double length, int method, int placement = 0) const
    {
        // The directions pair with the edges by position, so both lists need the same length. The
        // text ends without a semicolon, which the refusal test adds itself.
        std::string text = "[ ";
        for (const int edge : edges)
            text += EdgeStart(edge);
        text += "] [ ";
        for (const auto& d : directions)
            text += Vector(d[0], d[1], d[2]);
        return text + "] #l{" + Num(length) + "} #m{" + std::to_string(method) + "} #m{" + std::to_string(placement) +
               "} $RadialSf";
    }

    // Three sides of the 100 square, running round it.
    std::vector<int> ThreeSides() { return {Line(0, 0, 100, 0), Line(100, 0, 100, 100), Line(100, 100, 0, 100)}; }
};

TEST_F(RadialSurfaceWordTest, OneEdgeSweepsIntoABand)
{
    const int edge = Line(0, 0, 100, 0);
    const dbElemId band = Taken(Radial({edge}, {{0, 1, 0}}, 20, 3));
    ASSERT_GT(band.entity, 0);
    EXPECT_NEAR(Area(band.body, band.entity), 2000, 2000 * 1e-6);
    EXPECT_EQ(rbEStatus(body, edge), 0) << "the picked wire edge goes";
}

TEST_F(RadialSurfaceWordTest, CornersAreClosedByTheJointMethod)
{
    using Directions = std::vector<std::array<double, 3>>;
    const Directions outward = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}}, inward = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    // Three bands of 100 * 20 make 6000. Outward, each of the two corners leaves a gap: a triangle
    // adds 20 * 20 / 2 = 200, giving 6400, and a full square adds 400, giving 6800. Inward, the
    // bands overlap in a 400 square at each corner, which may count only once: 6000 - 2 * 400 =
    // 5200.
    const struct {
        const char* name;
        Directions directions;
        int method;
        double least, most;
    } cases[] = {
        {"ruled triangles", outward, 3, 6400, 6400},
        {"extensions meeting square", outward, 0, 6800, 6800},
        {"extensions made tangent", outward, 1, 6800, 6800},
        {"blend curves, between the triangle and the square", outward, 2, 6400, 6800},
        {"overlapping bands trimmed along the mitre", inward, 3, 5200, 5200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case draws its sides afresh in a new body, because the word consumes the edges it
        // sweeps.
        body = BodyOnFrame();
        const dbElemId face = Taken(Radial(ThreeSides(), c.directions, 20, c.method));
        ASSERT_GT(face.entity, 0);
        EXPECT_EQ(Faces(face.body), std::vector<int>{face.entity}) << "one face";
        const double area = Area(face.body, face.entity);
        EXPECT_GE(area, c.least * (1 - 1e-6));
        EXPECT_LE(area, c.most * (1 + 1e-6));
        EXPECT_EQ(rbLType(face.body, face.entity), 16) << "the surface is a plane";
    }
}

TEST_F(RadialSurfaceWordTest, AClosedChainAlsoClosesItsLastJoint)
{
    std::vector<int> square = ThreeSides();
    square.push_back(Line(0, 100, 0, 0));
    // Four bands give 8000 and four corner triangles 4 * 200. Without the joint between the last
    // and the first edge the area would be 200 short.
    const dbElemId face = Taken(Radial(square, {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, 20, 3));
    ASSERT_GT(face.entity, 0);
    // A ring round the square: one sheet (the kit keeps one edge across it, as a face cannot close on itself).
    double area = 0;
    for (const int f : Faces(face.body))
        area += Area(face.body, f);
    EXPECT_NEAR(area, 8000 + 4 * 200, 1e-3);
    EXPECT_EQ(Shells(face.body).size(), 1u);
    EXPECT_LE(Faces(face.body).size(), 2u);
}

TEST_F(RadialSurfaceWordTest, InItsOwnBodyTheSurfaceIsGluedToTheFaceBesideThePick)
{
    const int sheet = Sheet({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    int side = 0;
    // Finds the sheet's edge on y = 0 by its end points, so the test does not depend on how the
    // kit numbers the edges.
    for (const int edge : LoopEdgesOnce(body, sheet)) {
        double start[3], end[3];
        raEVertexPosition(body, edge, start, end);
        if (std::fabs(start[1]) < 1e-9 && std::fabs(end[1]) < 1e-9)
            side = edge;
    }
    ASSERT_GT(side, 0);
    // Placement 1 keeps the result in the picked edge's body. The direction leads away from the
    // sheet, so the areas add up: 100 * 100 + 100 * 20 = 12000.
    const dbElemId face = Taken(Radial({side}, {{0, -1, 0}}, 20, 3, 1));
    EXPECT_EQ(face.body, body);
    EXPECT_EQ(Faces(body), std::vector<int>{face.entity}) << "the band and the sheet are one face";
    EXPECT_NEAR(Area(body, face.entity), 12000, 12000 * 1e-6);
}

TEST_F(RadialSurfaceWordTest, AZeroDirectionOrLengthIsRefused)
{
    const int edge = Line(0, 0, 100, 0);
    Fails(Radial({edge}, {{0, 0, 0}}, 20, 3) + ";", 3850);
    Fails(Radial({edge}, {{0, 1, 0}}, 0, 3) + ";", 3851);
    EXPECT_TRUE(Faces(body).empty());
    // The status stays 1 where a successful sweep leaves 0, so a refused word has not used up its
    // edge.
    EXPECT_EQ(rbEStatus(body, edge), 1);
}

}  // namespace
