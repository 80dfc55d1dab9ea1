#include "KitEdits.h"
#include "RadialSheet.h"
#include "SurfaceWordSession.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

class BlendSurfaceWordTest : public SurfaceWordSession {
protected:
    // A 200 x 200 sheet round the origin with a hole where the text draws a wire inside it; the hole's boundary loop
    // (shorter than the sheet's outline of 800).
    int SheetAroundHole(const std::string& hole)
    {
        Do("[ " + Free(-100, -100) + Free(100, -100) + Free(100, 100) + Free(-100, 100) + "] #m{1} $polylnX $pop;");
        const int outline = Shells(body).back();
        Do(hole);
        Taken(ShellId(body, outline) + " $LaminaX1");
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop)
            if (rbLStatus(body, loop) == 1 && rbLNGType(body, loop) == 1 && LoopLength(body, loop) < 500)
                return loop;
        return 0;
    }

    // The sheet with a round hole of radius 50 at its centre.
    int SheetWithRoundHole() { return SheetAroundHole(Free(0, 0) + "#r{50} #m{0} $circX1 $pop $pop;"); }

    using Polygon = std::vector<std::pair<double, double>>;

    // The 100 x 100 square round the origin.
    static Polygon Square() { return {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}; }

    // A regular polygon of n corners on the circle of radius 50 round the origin.
    static Polygon Regular(int n)
    {
        Polygon corners;
        for (int k = 0; k < n; ++k)
            corners.emplace_back(50 * std::cos(2 * kPi * k / n), 50 * std::sin(2 * kPi * k / n));
        return corners;
    }

    // The sheet with a hole of the polygon's shape.
    int SheetWithHole(const Polygon& hole)
    {
        std::string corners;
        for (const auto& [x, y] : hole)
            corners += Free(x, y);
        return SheetAroundHole("[ " + corners + "] #m{1} $polylnX $pop;");
    }

    // The faces closing the polygon to the apex the height above the origin: they meet the apex, stay over the
    // polygon's box and hold more than the straight pyramid (they leave the polygon upright) but not half as much again
    // (a filling that lost its way bulges far past it).
    void ExpectCap(const dbElemId& face, const Polygon& hole, double height = 100) const
    {
        EXPECT_TRUE(HasVertexAt(face.body, face.entity, 0, 0, height)) << "a vertex at the apex";
        double pyramid = 0, low[2] = {1e9, 1e9}, high[2] = {-1e9, -1e9};
        for (std::size_t k = 0; k < hole.size(); ++k) {
            const auto [ax, ay] = hole[k];
            const auto [bx, by] = hole[(k + 1) % hole.size()];
            // Half the cross product of the side and the way from its start to the apex.
            const double side[3] = {bx - ax, by - ay, 0}, up[3] = {-ax, -ay, height};
            const double cross[3] = {side[1] * up[2] - side[2] * up[1], side[2] * up[0] - side[0] * up[2],
                                     side[0] * up[1] - side[1] * up[0]};
            pyramid += 0.5 * std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
            low[0] = std::min(low[0], ax), low[1] = std::min(low[1], ay);
            high[0] = std::max(high[0], ax), high[1] = std::max(high[1], ay);
        }
        double area = 0;
        for (const int f : Faces(face.body)) {
            if (f != face.entity && !HasVertexAt(face.body, f, 0, 0, height))
                continue;
            double box[6];
            raLBoundBox(face.body, f, box);
            EXPECT_GT(box[0], low[0] - 1e-6);
            EXPECT_GT(box[1], low[1] - 1e-6);
            EXPECT_GT(box[2], -1e-6);
            EXPECT_LT(box[3], high[0] + 1e-6);
            EXPECT_LT(box[4], high[1] + 1e-6);
            area += Area(face.body, f);
        }
        EXPECT_GT(area, pyramid);
        EXPECT_LT(area, 1.5 * pyramid);
    }

    // The sheet's vertex at (x, y); 0 when none.
    int VertexAt(double x, double y) const
    {
        for (int vertex = 1; vertex <= rbBVertexNumber(body); ++vertex) {
            double p[3];
            if (rbVStatus(body, vertex) != 1)
                continue;
            rbVPosition(body, vertex, p);
            if (std::hypot(p[0] - x, p[1] - y) < 1e-6)
                return vertex;
        }
        return 0;
    }

    static std::vector<int> EdgeVertices(int in, int edge)
    {
        int first = 0, second = 0;
        rbEVertex(in, edge, &first, &second);
        return {first, second};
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

TEST_F(BlendSurfaceWordTest, APolygonalBoundaryIsCopiedAndClosedToTheApex)
{
    // Straight edges make one face each to the apex; each edge to the apex is bent upright at its corner and the
    // faces beside it filled anew in turn.
    const struct {
        const char* name;
        Polygon polygon;
        bool hole;  // the picked edges of a sheet's hole, else a closed wire
        int mode;
        std::size_t shells;
        double height = 100;
    } cases[] = {
        {"picked edges of a square hole, a sheet of their own", Square(), true, 0, 2},
        {"picked edges of a square hole, glued to the sheet", Square(), true, 1, 1},
        {"picked edges of a square hole, a low apex", Square(), true, 1, 1, 20},
        {"picked edges of a triangular hole, glued to the sheet", Regular(3), true, 1, 1},
        {"picked edges of a hexagonal hole, a sheet of their own", Regular(6), true, 0, 2},
        {"a square wire, mode 0", Square(), false, 0, 1},
        {"a square wire, mode 1", Square(), false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        body = BodyOnFrame();
        const std::string mode = " " + Coord(0, 0, c.height) + " #m{" + std::to_string(c.mode) + "} ";
        dbElemId face{};
        if (c.hole) {
            const int hole = SheetWithHole(c.polygon);
            ASSERT_GT(hole, 0);
            std::string picks;
            for (const int edge : LoopEdgesOnce(body, hole))
                picks += EdgeId(edge) + " ";
            face = Taken("[ " + picks + "]" + mode + "$ExBlendSf1");
        } else {
            std::string corners;
            for (const auto& [x, y] : c.polygon)
                corners += Free(x, y);
            Do("[ " + corners + "] #m{1} $polylnX $pop;");
            face = Taken(ShellId(body, Shells(body).back()) + mode + "$ExBlendSf3");
        }
        ASSERT_GT(face.entity, 0);
        EXPECT_EQ(face.body, body);
        EXPECT_EQ(Shells(body).size(), c.shells);
        ExpectCap(face, c.polygon, c.height);
    }
}

TEST_F(BlendSurfaceWordTest, ABoundaryVertexWithFourEdgesFallsBackToCopying)
{
    // Worked on in place, the edges from the hole's corners to the apex continue the edges round them, here the
    // hole's own, in the sheet's plane; copied, they leave the corners upright and the sheet keeps its faces. Two
    // cuts from one corner of the hole to the outline give that corner four edges.
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "a corner of four edges: copied" : "corners of two edges: in place");
        body = BodyOnFrame();
        const int hole = SheetWithHole(Square());
        ASSERT_GT(hole, 0);
        if (cut) {
            const int corner = VertexAt(50, 50);
            for (const int to : {VertexAt(100, 100), VertexAt(100, -100)}) {
                int face = 0;
                for (const int f : Faces(body))
                    for (const int edge : LoopEdgesOnce(body, f))
                        for (const int v : EdgeVertices(body, edge))
                            face = v == to ? f : face;
                gmDivFace2Vert(body, face, corner, to);
                ASSERT_EQ(dbErrCode, 0);
            }
            ASSERT_EQ(EdgesAt(body, corner).size(), 4u);
        }
        const std::vector<int> sheetFaces = Faces(body);
        double sheetArea = 0;
        for (const int f : sheetFaces)
            sheetArea += Area(body, f);
        const dbElemId face = Taken(LoopId(body, hole) + " " + Coord(0, 0, 100) + " #m{0} $ExBlendSf2");
        ASSERT_GT(face.entity, 0);
        EXPECT_EQ(Shells(body).size(), 2u) << "the cap a sheet of its own beside the sheet";
        int apexEdges = 0;
        for (const int f : Faces(face.body)) {
            if (!HasVertexAt(face.body, f, 0, 0, 100))
                continue;
            for (const int edge : LoopEdgesOnce(face.body, f)) {
                const std::vector<int> ends = EdgeVertices(face.body, edge);
                double p[3];
                rbVPosition(face.body, ends[0], p);
                const bool apexFirst = std::fabs(p[2] - 100) < 1e-6;
                rbVPosition(face.body, ends[1], p);
                if (!apexFirst && std::fabs(p[2] - 100) > 1e-6)
                    continue;
                ++apexEdges;
                double d[3];
                raEParamDeriv(face.body, edge, apexFirst ? 1.0 : 0.0, d);
                const double upright = std::fabs(d[2]) / std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                EXPECT_NEAR(upright, cut ? 1.0 : 0.0, 1e-6);
            }
        }
        EXPECT_EQ(apexEdges, 8) << "each edge to the apex once from each face beside it";
        if (!cut)
            continue;
        double after = 0;
        for (const int f : sheetFaces)
            after += Area(body, f);
        EXPECT_NEAR(after, sheetArea, 1e-6 * sheetArea) << "the sheet keeps its faces";
        ExpectCap(face, Square());
    }
}

}  // namespace
