// The further primitives: shape, size and placement of each solid, the helix wire, and the sizes they refuse; the
// cylinder of several side faces built face by face against Open CASCADE's divider.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Surface.hxx>
#include <ShapeUpgrade_ShapeDivideClosed.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "DividedCylinder.h"
#include "KitError.h"
#include "KitFixture.h"
#include "Model.h"

namespace {

// Builds solids and wires by number through the gmGen calls, then measures the resulting shapes
// with Open CASCADE against closed formulas. The fixture's helpers bridge the two sides:
// newestShell finds what a call has just made, shapeOf turns that number into the stored shape,
// and the volume, area and count helpers read it. Tests therefore ask for the newest shell right
// after a generating call, before another one adds to the body. The divided cylinder is tested
// apart from the numbered bodies, by comparing text dumps of two shapes.
class SolidPrimitiveTest : public KitTest {
protected:
    // The body's newest shell (the one with the highest number).
    static int newestShell(int body)
    {
        const std::vector<int> shells = shellsOf(body);
        // 0 means that the body has no shell; real numbers start at 1.
        return shells.empty() ? 0 : shells.back();
    }

    static const TopoDS_Shape& shapeOf(int body, int shell)
    {
        // A shell's number is a loop number, so shellOfLoop is needed to find its place in the
        // shells array. What is returned is a reference into the live body, not a copy.
        const kit::Body* b = kit::liveBody(body);
        return b->shells[b->shellOfLoop(shell)].shape;
    }

    static double volumeOf(const TopoDS_Shape& shape)
    {
        GProp_GProps props;
        BRepGProp::VolumeProperties(shape, props);
        // With no density set, the mass is the volume. It is signed by the orientation of the
        // faces, so a solid turned inside out would come out negative and fail the comparison.
        return props.Mass();
    }

    static double areaOf(const TopoDS_Shape& shape)
    {
        GProp_GProps props;
        BRepGProp::SurfaceProperties(shape, props);
        return props.Mass();
    }

    static int faceCount(int body, int shell)
    {
        int faces = 0;
        // Only type 4 counts, so a face with a hole, such as the end of a tube, still counts once.
        for (int loop : loopsOf(body, shell))
            faces += rbLGCType(body, loop) == 4;
        return faces;
    }

    static std::vector<int> verticesOf(int body, int shell)
    {
        return listOf([&](int* count) { return rbShVertex(body, shell, count); });
    }
};

// One solid to make and what it must measure; make receives the point the solid is placed at.
struct SolidCase {
    const char* name;
    std::function<void(double*)> make;
    // A regular polygon of n corners at radius r has area n/2 x r² x sin(2 pi/n), which for 6
    // corners at 10 is 1.5 x sqrt(3) x 100. A frustum has h/3 x (A1 + A2 + sqrt(A1 x A2)): the
    // truncated pyramid, with base areas 200 and 50 and height 9, gives 3 x (200 + 50 + 100) =
    // 1050.
    double volume;
    // Lowest x, y, z, then highest x, y, z. The first corner of a polygon lies on the x axis, so
    // the triangle reaches from -5 to 10 in x but from -5 x sqrt(3) to 5 x sqrt(3) in y.
    std::array<double, 6> box;
    // Side faces plus ends: the cone to its apex has 4 + 1 = 5, the tube has 4 outside, 4 inside
    // and 2 ends = 10. A torus has no ends, so 4 x 3 gives 12.
    int faces;
};

TEST_F(SolidPrimitiveTest, EachSolidHasItsSizeShapeAndFaces)
{
    const double s3 = std::sqrt(3.0);
    // A top radius of dbEps / 2 must count as an apex: the case expects 2 faces, the side and the
    // base, with no tiny top face. The torus cases vary how the two directions are divided while
    // volume and box stay the same.
    const std::vector<SolidCase> cases = {
        {"hexagonal prism", [](double* c) { gmGenPrism(c, 10, 20, 6); }, 1.5 * s3 * 100 * 20,
         {-10, -5 * s3, 0, 10, 5 * s3, 20}, 8},
        {"triangular prism", [](double* c) { gmGenPrism(c, 10, 4, 3); }, 0.75 * s3 * 100 * 4,
         {-5, -5 * s3, 0, 10, 5 * s3, 4}, 5},
        {"cone to its apex", [](double* c) { gmGenCone(c, 10, 0, 30, 4); }, M_PI * 100 * 30 / 3,
         {-10, -10, 0, 10, 10, 30}, 5},
        {"top radius within tolerance", [](double* c) { gmGenCone(c, 10, dbEps / 2, 30, 1); },
         M_PI * 100 * 30 / 3, {-10, -10, 0, 10, 10, 30}, 2},
        {"truncated cone", [](double* c) { gmGenCone(c, 10, 5, 12, 1); }, M_PI * 4 * (100 + 50 + 25),
         {-10, -10, 0, 10, 10, 12}, 3},
        {"widening cone", [](double* c) { gmGenCone(c, 5, 10, 12, 4); }, M_PI * 4 * (100 + 50 + 25),
         {-10, -10, 0, 10, 10, 12}, 6},
        {"square pyramid", [](double* c) { gmGenPyramid(c, 10, 0, 15, 4); }, 200.0 * 15 / 3,
         {-10, -10, 0, 10, 10, 15}, 5},
        {"truncated pyramid", [](double* c) { gmGenPyramid(c, 10, 5, 9, 4); }, 3.0 * (200 + 50 + 100),
         {-10, -10, 0, 10, 10, 9}, 6},
        {"tube", [](double* c) { gmGenTube(c, 10, 6, 5, 4); }, M_PI * 64 * 5, {-10, -10, 0, 10, 10, 5}, 10},
        {"tube in one piece", [](double* c) { gmGenTube(c, 10, 6, 5, 1); }, M_PI * 64 * 5,
         {-10, -10, 0, 10, 10, 5}, 4},
        {"torus", [](double* c) { gmGenTorus(c, 20, 5, 1, 1); }, 2 * M_PI * M_PI * 20 * 25,
         {-25, -25, -5, 25, 25, 5}, 1},
        {"torus of 4 x 3 faces", [](double* c) { gmGenTorus(c, 20, 5, 4, 3); }, 2 * M_PI * M_PI * 20 * 25,
         {-25, -25, -5, 25, 25, 5}, 12},
        {"torus of 1 x 2 faces", [](double* c) { gmGenTorus(c, 20, 5, 1, 2); }, 2 * M_PI * M_PI * 20 * 25,
         {-25, -25, -5, 25, 25, 5}, 2},
        {"torus of 3 x 1 faces", [](double* c) { gmGenTorus(c, 20, 5, 3, 1); }, 2 * M_PI * M_PI * 20 * 25,
         {-25, -25, -5, 25, 25, 5}, 3},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A body of its own for each case, since raBBoundBox measures the whole body.
        const int body = makeBody();
        double centre[3] = {0, 0, 0};
        c.make(centre);
        ASSERT_EQ(dbErrCode, 0);
        const int shell = newestShell(body);
        ASSERT_NE(shell, 0);
        // Type 3 is a closed solid.
        EXPECT_EQ(rbShType(body, shell), 3);
        EXPECT_TRUE(BRepCheck_Analyzer(shapeOf(body, shell)).IsValid());
        // The tolerance is relative, as the volumes range from hundreds to thousands.
        EXPECT_NEAR(volumeOf(shapeOf(body, shell)), c.volume, 1e-6 * c.volume);
        double box[6];
        raBBoundBox(body, box);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(box[i], c.box[i], 1e-6) << "box " << i;
        EXPECT_EQ(faceCount(body, shell), c.faces);
    }
}

struct PolyhedronCase {
    const char* name;
    int faces;
    double volumeOnSphere;  // per cubed radius, corners on the sphere
};

TEST_F(SolidPrimitiveTest, RegularPolyhedraHaveTheirCornersOrFacesOnTheSphere)
{
    // The order matters: the index into this table is the kind passed to gmGenPolyhd.
    const PolyhedronCase cases[] = {
        {"tetrahedron", 4, 8 / (9 * std::sqrt(3.0))},
        {"hexahedron", 6, 8 / (3 * std::sqrt(3.0))},
        {"octahedron", 8, 4.0 / 3},
        {"dodecahedron", 12, 2.785163863},
        {"icosahedron", 20, 2.536150710},
    };
    const double r = 10;
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(cases[kind].name);
        const int body = makeBody();
        double centre[3] = {0, 0, 0};
        // The last argument chooses what meets the sphere: 0 puts the corners on it, 1 makes the
        // faces touch it. Both solids go into the same body, so each number is fetched before the
        // next call.
        gmGenPolyhd(centre, r, kind, 0);
        ASSERT_EQ(dbErrCode, 0);
        const int corners = newestShell(body);
        gmGenPolyhd(centre, r, kind, 1);
        ASSERT_EQ(dbErrCode, 0);
        const int faces = newestShell(body);

        EXPECT_EQ(faceCount(body, corners), cases[kind].faces);
        EXPECT_TRUE(BRepCheck_Analyzer(shapeOf(body, corners)).IsValid());
        EXPECT_NEAR(volumeOf(shapeOf(body, corners)), cases[kind].volumeOnSphere * r * r * r, 1e-6 * r * r * r);
        // Volume alone would not show a shifted solid; the distance of each corner from the centre
        // does.
        for (int v : verticesOf(body, corners)) {
            double p[3];
            rbVPosition(body, v, p);
            EXPECT_NEAR(std::hypot(p[0], p[1], p[2]), r, 1e-9);
        }
        // A solid whose faces all touch the sphere has volume = area x radius / 3.
        EXPECT_EQ(faceCount(body, faces), cases[kind].faces);
        EXPECT_TRUE(BRepCheck_Analyzer(shapeOf(body, faces)).IsValid());
        // Joined to the centre, each face becomes a pyramid of height r. For the cube around r =
        // 10 the edge is 20, the area 2400 and the volume 2400 x 10 / 3 = 8000.
        EXPECT_NEAR(volumeOf(shapeOf(body, faces)), areaOf(shapeOf(body, faces)) * r / 3, 1e-6 * r * r * r);
        // The solid around the sphere is larger than the one inside it: 8000 against about 1540
        // for the cube. If the last argument had no effect, the two would be equal.
        EXPECT_GT(volumeOf(shapeOf(body, faces)), volumeOf(shapeOf(body, corners)));
    }
}

TEST_F(SolidPrimitiveTest, SolidsStandOnTheCurrentFrame)
{
    // Frame at (100, 0, 0) turned a quarter about z: its x axis is the model's y axis.
    const double origin[3] = {100, 0, 0}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0};
    const int body = makeBody(origin, x, y);
    double base[3] = {0, 0, 5};
    gmGenPyramid(base, 10, 0, 6, 3);
    ASSERT_EQ(dbErrCode, 0);
    double box[6];
    raBBoundBox(body, box);
    // The triangle has corners at (10, 0) and (-5, ±5 x sqrt(3)), and the pyramid stands from z =
    // 5 to 5 + 6 = 11.
    const double expectedFrame[6] = {-5, -5 * std::sqrt(3.0), 5, 10, 5 * std::sqrt(3.0), 11};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], expectedFrame[i], 1e-6) << "frame box " << i;
    // Mode 1 makes the same call answer in model coordinates. The previous mode is put back at
    // once so that later calls read frame coordinates again.
    const int previous = rbSetMcMode(1);
    raBBoundBox(body, box);
    rbSetMcMode(previous);
    // A frame point (x, y) lies at (100 - y, x) in the model. The corner (10, 0) goes to (100,
    // 10), so the frame's y range becomes the model's x range around 100.
    const double expectedModel[6] = {100 - 5 * std::sqrt(3.0), -5, 5, 100 + 5 * std::sqrt(3.0), 10, 11};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], expectedModel[i], 1e-6) << "model box " << i;
}

TEST_F(SolidPrimitiveTest, AHelixIsAWireOfTurnsTimesDivisionsPiecesOnItsCylinder)
{
    struct Case {
        int direction;
        double quarterY;  // y of the point a quarter turn up
    };
    // Direction 0 climbs counterclockwise seen from above and reaches y = 10 after a quarter turn;
    // direction 1 climbs clockwise and reaches y = -10.
    for (const Case c : {Case{0, 10}, Case{1, -10}}) {
        SCOPED_TRACE(c.direction);
        const int body = makeBody();
        double centre[3] = {0, 0, 0};
        gmGenHelix(centre, 10, 30, 3, 4, c.direction);
        ASSERT_EQ(dbErrCode, 0);
        const int shell = newestShell(body);
        EXPECT_EQ(rbShType(body, shell), 1);
        int pairs = 0;
        // The count is in pairs, not ints: 3 turns x 4 pieces = 12 edges, each run twice, give 24
        // pairs and 48 ints.
        int* steps = rbLEdgeVertex(body, shell, &pairs);
        ASSERT_EQ(pairs, 24) << "twelve pieces, run along and back";
        double start[3], quarter[3];
        rbVPosition(body, steps[1], start);
        // steps[3] is where the second piece is entered, one piece up: a quarter turn at height 30
        // / 12 = 2.5.
        rbVPosition(body, steps[3], quarter);
        db_Free(steps);
        EXPECT_NEAR(start[0], 10, 1e-9);
        EXPECT_NEAR(start[1], 0, 1e-9);
        EXPECT_NEAR(start[2], 0, 1e-9);
        EXPECT_NEAR(quarter[0], 0, 1e-9);
        EXPECT_NEAR(quarter[1], c.quarterY, 1e-9);
        EXPECT_NEAR(quarter[2], 2.5, 1e-9);
        double box[6];
        raBBoundBox(body, box);
        EXPECT_NEAR(box[2], 0, 1e-6);
        EXPECT_NEAR(box[5], 30, 1e-6);

        // Every piece keeps to the helix: radius 10, height rising 30 / (3 turns) per turn.
        const kit::Body* b = kit::liveBody(body);
        for (int e = 1; e <= b->edges.highest(); ++e) {
            double first = 0, last = 0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(b->edges.at(e).edge, first, last);
            // Eleven points per piece, both ends included, because correct corners say nothing
            // about the curve between them.
            for (int i = 0; i <= 10; ++i) {
                const gp_Pnt p = curve->Value(first + (last - first) * i / 10);
                EXPECT_NEAR(std::hypot(p.X(), p.Y()), 10, 1e-5);
                // Mirroring y for direction 1 lets both windings be compared with the same rising
                // angle.
                double turn = std::atan2(c.direction ? -p.Y() : p.Y(), p.X());
                const double expectedTurn = p.Z() / 10 * 2 * M_PI;
                // atan2 only knows the angle within one turn, so whole turns are added to come
                // nearest to the expected one. At z = 12.5 the expected angle is 7.854 and atan2
                // gives 1.571; the difference is one turn, and adding it gives 7.854. An error
                // smaller than half a turn survives and is still caught.
                turn += 2 * M_PI * std::round((expectedTurn - turn) / (2 * M_PI));
                EXPECT_NEAR(turn, expectedTurn, 1e-5);
            }
        }
    }
}

TEST_F(SolidPrimitiveTest, InvalidSizesRaiseAndMakeNothing)
{
    struct Case {
        const char* name;
        std::function<void(double*)> make;
        int number;
    };
    // Sizes that are zero, negative or NaN are expected as degenerate, while counts, kinds and
    // sizes that do not fit together are out of range. NaN has its own cases because each ordered
    // comparison with it is false, so a test such as "size <= 0" would let it pass.
    const Case cases[] = {
        {"prism of zero radius", [](double* c) { gmGenPrism(c, 0, 10, 6); }, kit::kErrDegenerate},
        {"prism of negative height", [](double* c) { gmGenPrism(c, 5, -1, 6); }, kit::kErrDegenerate},
        {"prism of two sides", [](double* c) { gmGenPrism(c, 5, 10, 2); }, kit::kErrOutOfRange},
        {"cone of zero height", [](double* c) { gmGenCone(c, 5, 0, 0, 4); }, kit::kErrDegenerate},
        {"cone of negative top", [](double* c) { gmGenCone(c, 5, -1, 3, 4); }, kit::kErrDegenerate},
        {"cone of no faces", [](double* c) { gmGenCone(c, 5, 2, 3, 0); }, kit::kErrOutOfRange},
        {"cone of equal radii", [](double* c) { gmGenCone(c, 10, 10, 20, 4); }, kit::kErrOutOfRange},
        {"pyramid of zero base", [](double* c) { gmGenPyramid(c, 0, 0, 3, 4); }, kit::kErrDegenerate},
        {"pyramid of two sides", [](double* c) { gmGenPyramid(c, 5, 2, 3, 2); }, kit::kErrOutOfRange},
        {"tube with equal radii", [](double* c) { gmGenTube(c, 5, 5, 3, 4); }, kit::kErrOutOfRange},
        {"tube inside out", [](double* c) { gmGenTube(c, 4, 5, 3, 4); }, kit::kErrOutOfRange},
        {"tube of zero inner radius", [](double* c) { gmGenTube(c, 5, 0, 3, 4); }, kit::kErrDegenerate},
        {"torus of zero tube", [](double* c) { gmGenTorus(c, 5, 0, 4, 4); }, kit::kErrDegenerate},
        {"torus through its axis", [](double* c) { gmGenTorus(c, 5, 5, 4, 4); }, kit::kErrOutOfRange},
        {"polyhedron kind 5", [](double* c) { gmGenPolyhd(c, 5, 5, 0); }, kit::kErrOutOfRange},
        {"polyhedron kind -1", [](double* c) { gmGenPolyhd(c, 5, -1, 0); }, kit::kErrOutOfRange},
        {"polyhedron of zero radius", [](double* c) { gmGenPolyhd(c, 0, 1, 0); }, kit::kErrDegenerate},
        {"helix of zero height", [](double* c) { gmGenHelix(c, 5, 0, 1, 4, 0); }, kit::kErrDegenerate},
        {"helix of no turns", [](double* c) { gmGenHelix(c, 5, 10, 0, 4, 0); }, kit::kErrOutOfRange},
        {"helix direction 2", [](double* c) { gmGenHelix(c, 5, 10, 1, 4, 2); }, kit::kErrOutOfRange},
        {"no point", [](double*) { gmGenPrism(nullptr, 5, 10, 6); }, kit::kErrNullArgument},
        {"block of NaN width", [](double* c) { gmGenBlock(c, std::nan(""), 10, 10); }, kit::kErrDegenerate},
        {"cylinder of NaN radius", [](double* c) { gmGenCyli(c, std::nan(""), 10, 4); }, kit::kErrDegenerate},
        {"sphere of NaN radius", [](double* c) { gmGenSphere(c, std::nan("")); }, kit::kErrDegenerate},
    };
    // One body serves all cases: since none may add anything, it must still be empty after each.
    const int body = makeBody();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The code of the previous case would otherwise still stand and could hide a call that
        // raises nothing.
        dbErrCode = 0;
        double centre[3] = {0, 0, 0};
        c.make(centre);
        EXPECT_EQ(level(), 2);
        EXPECT_EQ(number(), c.number);
        EXPECT_EQ(rbBLoopNumber(body), 0);
    }

    // Without a current body (the base frame is current) nothing is made either.
    int frame = 1, previous = 0;
    prChgFrame(&frame, &previous);
    dbErrCode = 0;
    double centre[3] = {0, 0, 0};
    // These sizes are valid, so the missing body is the only reason left to refuse.
    gmGenTorus(centre, 10, 2, 4, 4);
    EXPECT_EQ(number(), kit::kErrNoBody);
}

// What numbering reads of a shape, in the order it reads it: each face's orientation, surface and bounds, its
// wires, their edges (by first appearance) with their orientations, ranges and curves on the face, and each
// edge's vertices (by first appearance) in the order the edge stores them, with their places.
std::string numberingOrder(const TopoDS_Shape& shape)
{
    // Indices follow first appearance and ignore orientation, so an edge shared by two faces has
    // the same index in both. This shows sharing as well as order.
    TopTools_IndexedMapOfShape edges, vertices;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
    std::string out;
    char line[256];
    // Rounded to a millionth, with no negative zero: the divider places its last corners a turn on.
    const auto round = [](double x) {
        x = std::round(x * 1e6) / 1e6;
        // -0.0 equals 0.0, so this also replaces negative zero: -3e-9 rounds to -0.0 and would
        // otherwise print as -0.000000, a false difference in the text.
        return x == 0.0 ? 0.0 : x;
    };
    // A plane reports enormous bounds. Clamping keeps the printed line within the buffer, and
    // finite bounds below a billion pass through unchanged.
    const auto bound = [](double x) { return std::clamp(x, -1e9, 1e9); };
    const auto add = [&](auto... values) {
        std::snprintf(line, sizeof line, values...);
        out += line;
    };
    for (TopExp_Explorer shell(shape, TopAbs_SHELL); shell.More(); shell.Next())
        for (TopoDS_Iterator f(shell.Current(), Standard_False, Standard_False); f.More(); f.Next()) {
            const TopoDS_Face face = TopoDS::Face(f.Value());
            TopLoc_Location place;
            const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, place);
            double u1 = 0, u2 = 0, v1 = 0, v2 = 0;
            surface->Bounds(u1, u2, v1, v2);
            add("face %d %s %.6f %.6f %.6f %.6f\n", int(face.Orientation()), surface->DynamicType()->Name(), bound(u1),
                bound(u2), bound(v1), bound(v2));
            for (TopoDS_Iterator w(face, Standard_False, Standard_False); w.More(); w.Next()) {
                add(" wire %d %d\n", int(w.Value().Orientation()), int(w.Value().Closed()));
                for (TopoDS_Iterator e(w.Value(), Standard_False, Standard_False); e.More(); e.Next()) {
                    const TopoDS_Edge edge = TopoDS::Edge(e.Value());
                    double first = 0, last = 0, onFirst = 0, onLast = 0;
                    BRep_Tool::Range(edge, first, last);
                    // The range on the face is printed beside the range of the edge itself, so a
                    // curve on the face with different parameters shows up even when the edge in
                    // space is the same.
                    const Handle(Geom2d_Curve) onFace = BRep_Tool::CurveOnSurface(edge, face, onFirst, onLast);
                    add("  edge %d %d %.6f %.6f on %s %.6f %.6f closed %d:", edges.FindIndex(edge),
                        int(edge.Orientation()), first, last, onFace.IsNull() ? "-" : onFace->DynamicType()->Name(),
                        onFirst, onLast, int(BRep_Tool::IsClosed(edge, face)));
                    for (TopoDS_Iterator v(edge, Standard_False, Standard_False); v.More(); v.Next()) {
                        const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(v.Value()));
                        add(" %d/%d (%.6f %.6f %.6f)", vertices.FindIndex(v.Value()), int(v.Value().Orientation()),
                            round(p.X()), round(p.Y()), round(p.Z()));
                    }
                    out += "\n";
                }
            }
        }
    return out;
}

// No fixture is needed, as both cylinders are plain Open CASCADE shapes outside any body.
TEST(DividedCylinderTest, NumbersAsTheDividedOneSidedCylinderAndIsAValidSolid)
{
    struct Case {
        int sides;
        gp_Ax2 axes;
        double radius, height;
    };
    // Besides the number of sides, the cases vary origin, tilt and proportions, from a flat disc
    // to a cylinder 500 times as high as its radius.
    const Case cases[] = {
        {2, gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 10, 40},
        {3, gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 1, 1},
        {4, gp_Ax2(gp_Pnt(-5, 7, 2), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0)), 4, 2000},
        {7, gp_Ax2(gp_Pnt(0, 0, -10), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), 2.5, 0.5},
        {36, gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 100, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sides " + std::to_string(c.sides));
        ShapeUpgrade_ShapeDivideClosed divider(BRepPrimAPI_MakeCylinder(c.axes, c.radius, c.height).Solid());
        // The seam of the one-sided cylinder is already one boundary, so 4 sides need only 3 more
        // cuts.
        divider.SetNbSplitPoints(c.sides - 1);
        divider.Perform();
        const TopoDS_Solid built = kit::dividedCylinder(c.axes, c.radius, c.height, c.sides);
        // The text must match exactly, since a different order of faces, wires or edges would
        // change the numbers they are given. The divider serves as the reference.
        EXPECT_EQ(numberingOrder(built), numberingOrder(divider.Result()));
        EXPECT_TRUE(BRepCheck_Analyzer(built).IsValid());
        GProp_GProps props;
        BRepGProp::VolumeProperties(built, props);
        // Checked against the formula as well, independently of the divider.
        EXPECT_NEAR(props.Mass(), M_PI * c.radius * c.radius * c.height, 1e-9 * props.Mass());
        // The splits are straight.
        for (TopExp_Explorer e(built, TopAbs_EDGE); e.More(); e.Next()) {
            double first = 0, last = 0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(e.Current()), first, last);
            // The edges along the side must be true lines and the rims true circles; a general
            // curve of the same shape would fail.
            EXPECT_TRUE(curve->IsKind(STANDARD_TYPE(Geom_Line)) || curve->IsKind(STANDARD_TYPE(Geom_Circle)));
        }
    }
}

}  // namespace
