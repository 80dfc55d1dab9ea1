// The guides of the render editors and the shapes they stand on: what Rebuild makes of the parameters,
// which piece a pick names, and how dragging each handle changes the parameters.
#include "PrimitiveFixture.h"

#include "Lib/BoxPrimitive.h"
#include "Lib/SolidPreviews.h"
#include "Lib/CylinderMappingGuide.h"
#include "Lib/DisplayTables.h"
#include "Lib/IdArray.h"
#include "Lib/LightGuides.h"
#include "Lib/PlaneMappingGuides.h"
#include "Lib/SphereMappingGuide.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Passed as the flags of Drag. In the picture resizing cases it makes both edges move instead of
// one.
constexpr UINT kControl = 0x0008;

using GuideTest = PrimitiveTest;

// The tolerance of 0.01 lets expected values be written to two decimals, such as 40.45 for 50 cos
// 36 = 40.4508.
void ExpectAt(const CCoord& point, double x, double y, double z, const std::string& what)
{
    EXPECT_NEAR(point.x, x, 1e-2) << what;
    EXPECT_NEAR(point.y, y, 1e-2) << what;
    EXPECT_NEAR(point.z, z, 1e-2) << what;
}

CCoord Start(const CArcPrimitive& arc) { return FromTriple(arc.ArcData().start); }
CCoord Centre(const CArcPrimitive& arc) { return FromTriple(arc.ArcData().centre); }

// The hits keep the order of the names, and only their entity is set. The array starts empty, so
// the loop relies on ElementAt growing it when asked for the next index.
CIdArray Hits(std::initializer_list<int> names)
{
    CIdArray hits;
    int i = 0;
    for (int name : names)
        hits.ElementAt(i++).entity = name;
    return hits;
}

// A pick ray that meets the point first, coming from outside along the direction to it.
CLine RayTo(const CCoord& point, const CCoord& direction)
{
    // The direction must have unit length for the start to lie 500 units before the point. That is
    // well outside the guides here, whose radii go up to 100, so the near wall is met before the
    // far one.
    return CLine(point.Minus(direction.Times(500.0)), point.Plus(direction.Times(500.0)));
}

// The point of a cylinder about +Z through the origin, and the ray from outside to it.
CCoord OnCylinder(double radius, double angle, double z)
{
    // The angle is in degrees, counted from +X towards +Y, and z passes through unchanged.
    return CCoord(radius * std::cos(angle * kPi / 180), radius * std::sin(angle * kPi / 180), z);
}

CLine RayToCylinder(double radius, double angle, double z)
{
    const CCoord point = OnCylinder(radius, angle, z);
    // Dividing by the radius gives a unit vector pointing level from the wall to the axis, so the
    // radius must not be 0. At angle 0 and radius 50 the ray runs from x = 550 to x = -450 and
    // meets the wall first at x = 50.
    return RayTo(point, CCoord(-point.x / radius, -point.y / radius, 0));
}

TEST_F(GuideTest, BoxesAndTreesBuildTheirOutlines)
{
    CBoxPrimitive box;
    box.size = CCoord(10, 20, 30);
    box.Rebuild();
    // The second call shows that Rebuild replaces the outline: had it appended, the count below
    // would exceed 6.
    box.Rebuild();
    ASSERT_EQ(box.outline.GetSize(), 6);
    // The box stands on its base and is centred in X and Y only: size 10, 20, 30 spans -5 to 5,
    // -10 to 10 and 0 to 30.
    ExpectAt(box.outline[0].GetPoint(0), -5, -10, 0, "bottom corner");
    ExpectAt(box.outline[1].GetPoint(2), 5, 10, 30, "top corner");
    ExpectAt(box.outline[5].GetPoint(1), -5, 10, 30, "edge P4 P8");
    // Without height a single polyline is left of the six, so code that indexes the outline has to
    // check its size first.
    box.size.z = 0;
    box.Rebuild();
    EXPECT_EQ(box.outline.GetSize(), 1);
    CBoxPrimitive copy(box);
    EXPECT_EQ(copy.outline.GetSize(), 0) << "a copy draws nothing until it is rebuilt";

    CTreeGuide tree;
    tree.location = CCoord(10, 20, 0);
    tree.size = CCoord(2, 4, 3);
    tree.Rebuild();
    ASSERT_EQ(tree.polylines.GetSize(), 3);
    // The plane is centred on the location: a width of 2 about x = 10 runs from 9 to 11, and it
    // rises from z 0 to the height 3.
    ExpectAt(tree.polylines[0].GetPoint(0), 9, 20, 0, "first plane");
    ExpectAt(tree.polylines[0].GetPoint(2), 11, 20, 3, "first plane's top");
    // The turn is in radians, unlike the azimuths and elevations of the mapping guides. A quarter
    // turn carries the half width of 1 from X to Y, so point 1 lands at (10, 20 + 1).
    tree.turn = kPi / 2;
    tree.Rebuild();
    ExpectAt(tree.polylines[0].GetPoint(1), 10, 21, 0, "turned: the first plane runs along Y");
    // A tree without height keeps two of its three polylines, where the flat box above keeps one
    // of six.
    tree.size.z = 0;
    tree.Rebuild();
    EXPECT_EQ(tree.polylines.GetSize(), 2);
    EXPECT_EQ(tree.GetType(), 0xB00);
}

TEST_F(GuideTest, SolidPreviewsBuildTheirCirclesAndLines)
{
    const auto centreOf = [](const CArcPrimitive& arc) {
        const dbCvArc& a = arc.ArcData();
        return CCoord(a.centre[0], a.centre[1], a.centre[2]);
    };
    CTubePreview tube;
    tube.centre = CCoord(1, 2, 3);
    tube.radius1 = 10;
    tube.radius2 = 5;
    tube.height = 20;
    tube.Rebuild();
    // The four circles are the two radii at the two ends. Index 1 is the outer one at the top, z =
    // 3 + 20 = 23, and index 2 is already an inner one.
    ASSERT_EQ(tube.pieces.arcs.size(), 4u);
    ASSERT_EQ(tube.pieces.lines.size(), 8u);
    EXPECT_EQ(tube.pieces.arcs[1].ArcData().radius, 10.0);
    EXPECT_TRUE(centreOf(tube.pieces.arcs[1]).IsEqual(CCoord(1, 2, 23))) << "the outer top circle";
    EXPECT_EQ(tube.pieces.arcs[2].ArcData().radius, 5.0);
    // The inner wall at -X stands at x = 1 - 5 = -4 and runs up from z 3 to 23.
    EXPECT_TRUE(tube.pieces.lines[6].start.IsEqual(CCoord(-4, 2, 3))) << "the inner line at -X";
    EXPECT_TRUE(tube.pieces.lines[6].end.IsEqual(CCoord(-4, 2, 23)));

    CTorusPreview torus;
    torus.radius1 = 20;
    torus.radius2 = 5;
    torus.Rebuild();
    ASSERT_EQ(torus.pieces.arcs.size(), 8u);
    // The first two circles are the inner and outer equators, 20 - 5 = 15 and 20 + 5 = 25. The
    // cross-sections have their centres on the circle of radius 20, hence (0, -20, 0) for the last
    // one.
    EXPECT_EQ(torus.pieces.arcs[0].ArcData().radius, 15.0);
    EXPECT_EQ(torus.pieces.arcs[1].ArcData().radius, 25.0);
    EXPECT_TRUE(centreOf(torus.pieces.arcs[2]).IsEqual(CCoord(0, 0, -5)));
    EXPECT_TRUE(centreOf(torus.pieces.arcs[7]).IsEqual(CCoord(0, -20, 0))) << "the section at -Y";
    EXPECT_EQ(torus.pieces.arcs[7].ArcData().normal[0], 1.0);
    // Without a tube radius the equators and sections would coincide or shrink to points, so one
    // circle of the main radius 20 stands for them.
    torus.radius2 = 0;
    torus.Rebuild();
    ASSERT_EQ(torus.pieces.arcs.size(), 1u) << "the centre line alone";
    EXPECT_EQ(torus.pieces.arcs[0].ArcData().radius, 20.0);

    CSpringPreview spring;
    spring.radius = 30;
    // A flat spring is one circle without lines. A negative height is valid and puts the second
    // circle below the centre, at z = -100.
    spring.height = 0;
    spring.Rebuild();
    EXPECT_EQ(spring.pieces.arcs.size(), 1u);
    EXPECT_TRUE(spring.pieces.lines.empty());
    spring.height = -100;
    spring.Rebuild();
    ASSERT_EQ(spring.pieces.arcs.size(), 2u);
    EXPECT_EQ(spring.pieces.lines.size(), 4u);
    EXPECT_TRUE(centreOf(spring.pieces.arcs[1]).IsEqual(CCoord(0, 0, -100)));

    CPolyhedronPreview polyhedron;
    polyhedron.centre = CCoord(0, 0, 10);
    polyhedron.radius = 7;
    polyhedron.Rebuild();
    ASSERT_EQ(polyhedron.pieces.arcs.size(), 3u);
    // The three circles face Z, Y and X, in that order. The normals are compared exactly, so they
    // have to be stored as plain 0 and 1, not worked out with rounding.
    const double normals[3][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(polyhedron.pieces.arcs[std::size_t(i)].ArcData().normal[k], normals[i][k]);
    CPolyhedronPreview copy(polyhedron);
    EXPECT_TRUE(copy.pieces.arcs.empty()) << "a copy has no pieces until rebuilt";
}

TEST_F(GuideTest, PrismsAndPyramidsBuildTheirPolygonsAndSideEdges)
{
    // The expected count is the sides plus 2, for the base, the top polygon and one edge a side: 3
    // sides give 5, 7 give 9. The exceptions are a flat prism, whose base alone remains, and zero
    // sides, which give nothing. A pyramid keeps its full count when it is flat or pointed.
    const struct {
        const char* what;
        bool prism;
        double rb, rt, h;
        int sides;
        int polylines;
    } cases[] = {
        {"triangular prism", true, 10, 10, 20, 3, 5},
        {"flat prism: the base alone", true, 10, 10, 0, 6, 1},
        {"pointed pyramid", false, 40, 0, 30, 4, 6},
        {"flat pyramid keeps its edges", false, 40, 20, 0, 4, 6},
        {"one side", true, 10, 10, 5, 1, 3},
        {"seven sides", false, 30, 15, -10, 7, 9},
        {"no side", true, 10, 10, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPrismPreview prism;
        CPyramidPreview pyramid;
        prism.radius = pyramid.radius1 = c.rb;
        pyramid.radius2 = c.rt;
        prism.height = pyramid.height = c.h;
        prism.divideNumber = pyramid.divideNumber = c.sides;
        prism.centre = pyramid.centre = CCoord(1, 2, 3);
        // Both shapes are filled in but only the chosen one is rebuilt. The cast gives the two
        // branches a common type, since the prism and the pyramid are different classes.
        CPolylineShape& shape = c.prism ? static_cast<CPolylineShape&>(prism) : pyramid;
        shape.Rebuild();
        shape.Rebuild();
        ASSERT_EQ(shape.polylines.GetSize(), c.polylines);
        // With no sides there is no base to read, and the step below would divide by 0.
        if (!c.polylines) continue;
        const CPolyline& base = shape.polylines[0];
        // The polygon is closed by repeating vertex 0 at the end, so it has one point more than
        // sides.
        ASSERT_EQ(base.GetCount(), c.sides + 1);
        ExpectAt(base.GetPoint(0), 1 + c.rb, 2, 3, "vertex 0 on +X");
        EXPECT_TRUE(base.GetPoint(c.sides).IsEqual(base.GetPoint(0))) << "closed";
        // Vertices follow at equal angles from +X towards +Y. With 4 sides the step is 90 degrees,
        // and vertex 1 of the pyramid of radius 40 is at (1, 2 + 40, 3).
        const double step = 2 * kPi / c.sides;
        for (int i = 1; i < c.sides; ++i)
            ExpectAt(base.GetPoint(i), 1 + c.rb * std::cos(i * step), 2 + c.rb * std::sin(i * step), 3, "turned");
        if (c.polylines == 1) continue;
        // A prism has one radius for both ends; the rt of its cases is not used.
        const double rt = c.prism ? c.rb : c.rt;
        for (int k = 0; k < c.sides; ++k) {
            // The side edges come after the base at index 0 and the top polygon at index 1, and
            // edge k starts at base vertex k.
            const CPolyline& edge = shape.polylines[k + 2];
            ASSERT_EQ(edge.GetCount(), 2);
            EXPECT_TRUE(edge.GetPoint(0).IsEqual(base.GetPoint(k)));
            // The height is signed: for the case of -10 the edges end at z = 3 - 10 = -7.
            ExpectAt(edge.GetPoint(1), 1 + rt * std::cos(k * step), 2 + rt * std::sin(k * step), 3 + c.h, "side edge");
        }
    }
    CPrismPreview built;
    built.radius = 10;
    built.height = 10;
    built.Rebuild();
    CPrismPreview copy(built);
    EXPECT_EQ(copy.polylines.GetSize(), 0) << "a copy draws nothing until it is rebuilt";
    EXPECT_EQ(copy.GetType(), 0x500);
}

TEST_F(GuideTest, APointedPyramidIsDrawnWithItsSideEdgesMeetingAtTheApex)
{
    // radius2 is left as constructed; the test relies on it being 0, which makes the top an apex.
    CPyramidPreview pyramid;
    pyramid.radius1 = 40;
    pyramid.height = 30;
    pyramid.divideNumber = 4;
    pyramid.Rebuild();
    // The top polygon has shrunk to the apex, yet its 4 segments of no length are still drawn and
    // counted, so the total is 12.
    EXPECT_EQ(Lines(Feedback([&] { pyramid.Draw(&view); })).size(), 4u + 4u + 4u) << "base, apex segments, edges";
    CFrameTransform frame;
    pyramid.DrawGdi(&frame, &dc, &view);
    // The base corners are (40, 0), (0, 40), (-40, 0) and (0, -40), so (20, 20) is the middle of a
    // base edge. Seen from above, the side edges lie along the X and Y axes, through (20, 0) and
    // (0, -20).
    EXPECT_TRUE(InkedNear(Pixel(20, 20))) << "a base edge";
    EXPECT_TRUE(InkedNear(Pixel(20, 0))) << "a side edge seen from above";
    EXPECT_TRUE(InkedNear(Pixel(0, -20)));
    // This point is 10 units from the nearest side edge and about 14 from the base edge, clear of
    // what InkedNear might find beside them.
    EXPECT_FALSE(InkedNear(Pixel(10, 10))) << "inside a face";
}

TEST_F(GuideTest, ACylinderGuideShowsTheRimsAndOneTile)
{
    CCylinderMappingGuide guide;
    guide.radius = 50;
    guide.height = 100;
    guide.Rebuild();
    ASSERT_EQ(guide.pieces.arcs.size(), 8u);
    ASSERT_EQ(guide.pieces.lines.size(), 9u);
    ExpectAt(Start(guide.pieces.arcs[0]), 50, 0, 0, "bottom rim");
    ExpectAt(guide.pieces.lines[1].start, 0, 50, 0, "generator at 90");
    // The tile hangs from the top of the cylinder. Its constructed height of 10 puts the lower
    // edge at 100 - 10 = 90 and the middle arc halfway, at 95.
    ExpectAt(Centre(guide.pieces.arcs[2]), 0, 0, 100, "upper edge");
    ExpectAt(Centre(guide.pieces.arcs[4]), 0, 0, 90, "lower edge");
    ExpectAt(Centre(guide.pieces.arcs[6]), 0, 0, 95, "middle arc");
    // The tile spans 0.2 of a turn, 72 degrees, and the first arc of its upper edge ends halfway:
    // 50 cos 36 = 40.45, 50 sin 36 = 29.39.
    ExpectAt(FromTriple(guide.pieces.arcs[2].ArcData().end), 40.45, 29.39, 100, "36 degrees");
    ExpectAt(guide.pieces.lines[5].start, 15.45, 47.55, 100, "the tile's edge at 72");
    ExpectAt(guide.pieces.lines[8].start, 0, 0, 100, "the axis from the top");
    guide.topOffset = 30;
    guide.Rebuild();
    ExpectAt(Centre(guide.pieces.arcs[2]), 0, 0, 70, "the tile moves down by the offset");
    // Without height there is no wall to carry a tile, so the bottom rim alone is left.
    guide.height = 0;
    guide.Rebuild();
    EXPECT_EQ(guide.pieces.arcs.size(), 1u);
    EXPECT_TRUE(guide.pieces.lines.empty());
    // The order of the hits does not decide here: 13 wins although 9 was hit first, while 9 wins
    // over 7.
    EXPECT_EQ(guide.HandleFromHit(Hits({9, 13})), 13);
    EXPECT_EQ(guide.HandleFromHit(Hits({9, 7})), 9);
}

TEST_F(GuideTest, DraggingTheCylinderGuidesHandles)
{
    const auto fresh = [] {
        CCylinderMappingGuide guide;
        guide.radius = 50;
        guide.height = 100;
        guide.Rebuild();
        return guide;
    };
    // Handle 4 is the tile's starting edge. Its far edge stays at 72 degrees, so moving the start
    // to 20 leaves a width of 72 - 20 = 52.
    CCylinderMappingGuide edge = fresh();
    edge.BeginDrag(Hits({4}), RayToCylinder(50, 0, 95), CCoord());
    edge.Drag(0, RayToCylinder(50, 20, 95), CCoord());
    EXPECT_NEAR(edge.referenceAzimuth, 20, 1e-6);
    EXPECT_NEAR(edge.turnsPerTile * 360.0f, 52.0f, 1e-4);

    // Handle 5 is the far edge, and the width comes out in whole degrees. The fraction is cut off,
    // not rounded: 249.99 becomes 249.
    for (const auto& [angle, whole] : {std::pair{100.0, 100}, std::pair{249.99, 249}}) {
        CCylinderMappingGuide end = fresh();
        end.BeginDrag(Hits({5}), RayToCylinder(50, 72, 95), CCoord());
        end.EndDrag(0, RayToCylinder(50, angle, 95), CCoord());
        EXPECT_NEAR(end.turnsPerTile * 360.0f, float(whole), 1e-3) << angle;
    }

    // Handle 6 moves the whole tile by the difference between grab and drop: 50 - 36 = 14 degrees
    // round, and 95 - 80 = 15 down, which adds to the top offset.
    CCylinderMappingGuide tile = fresh();
    tile.BeginDrag(Hits({6}), RayToCylinder(50, 36, 95), CCoord());
    tile.Drag(0, RayToCylinder(50, 50, 80), CCoord());
    EXPECT_NEAR(tile.referenceAzimuth, 14, 1e-3);
    EXPECT_NEAR(tile.topOffset, 15, 1e-3);

    // The upper edge moves while the lower one stays at 90. Dragged past it to 80, the offset is
    // 20 and the tile height 10 - 20 = -10: it turns negative and is not clamped.
    CCylinderMappingGuide upper = fresh();
    upper.BeginDrag(Hits({11}), RayToCylinder(50, 18, 100), CCoord());
    upper.Drag(0, RayToCylinder(50, 18, 80), CCoord());
    EXPECT_NEAR(upper.topOffset, 20, 1e-3);
    EXPECT_NEAR(upper.tileHeight, -10, 1e-3);

    // The lower edge changes the height alone: the top stays at 100, so 100 - 60 = 40.
    CCylinderMappingGuide lower = fresh();
    lower.BeginDrag(Hits({13}), RayToCylinder(50, 18, 90), CCoord());
    lower.Drag(0, RayToCylinder(50, 18, 60), CCoord());
    EXPECT_NEAR(lower.tileHeight, 40, 1e-3);
    EXPECT_EQ(lower.topOffset, 0);

    CCylinderMappingGuide axis = fresh();
    axis.BeginDrag(Hits({8}), RayTo(CCoord(0, 0, 50), CCoord(0, 1, 0)), CCoord());
    axis.Drag(0, RayTo(CCoord(30, 0, 50), CCoord(0, 1, 0)), CCoord());
    EXPECT_NEAR(axis.axisAzimuth, 0, 1e-6);
    // Elevations count negative upwards here. The axis now points to (30, 0, 50), which is atan(50
    // / 30) = 59.04 degrees up. The reference turns along to 90 - 59.04 = 30.96 so that the two
    // stay square.
    EXPECT_NEAR(axis.axisElevation, -59.04, 1e-2) << "not wrapped";
    EXPECT_NEAR(axis.referenceElevation, 30.96, 1e-2);

    // Moving works from the two points, not from the rays, which are left empty: the centre shifts
    // by their difference (10, 10, 0).
    CCylinderMappingGuide moved = fresh();
    moved.BeginDrag(Hits({0}), CLine(), CCoord(50, 0, 50));
    moved.Drag(0, CLine(), CCoord(60, 10, 50));
    ExpectAt(moved.centre, 10, 10, 0, "a generator moves the whole cylinder");

    CCylinderMappingGuide missed = fresh();
    missed.BeginDrag(Hits({5}), RayToCylinder(50, 72, 95), CCoord());
    // This ray runs parallel to the axis, about 707 units from it, so it cannot meet a cylinder of
    // radius 50.
    missed.Drag(0, CLine(CCoord(500, 500, 0), CCoord(500, 500, 1)), CCoord());
    EXPECT_EQ(missed.turnsPerTile, 0.2f) << "a ray that misses changes nothing";
}

TEST_F(GuideTest, ThePlaneGuidesBuildTheirLinesAndPoints)
{
    CPlaneMappingGuide guide;
    // An elevation of 270 is the same direction as -90, straight up, which puts the guide in the
    // XY plane with its normal along +Z.
    guide.normalElevation = 270;
    guide.scale = 100;
    guide.width = 10;
    guide.height = 10;
    guide.Rebuild();
    ASSERT_EQ(guide.lines.size(), 10u);
    ExpectAt(guide.lines[0].start, 100, -100, 0, "square");
    ExpectAt(guide.lines[4].start, 5, -5, 0, "picture: its up along the reference +X, its right -Y");
    ExpectAt(guide.lines[8].start, 100, 0, 0, "reference axis");
    ExpectAt(guide.lines[9].start, 0, 0, 100, "normal");
    // The picture's edge 6 wins over the normal 9, and the normal wins over 2, whatever the order
    // of the hits. In the rectangle guide below, 8 wins over 0.
    EXPECT_EQ(guide.HandleFromHit(Hits({1, 9, 6})), 6);
    EXPECT_EQ(guide.HandleFromHit(Hits({9, 2})), 9);
    EXPECT_EQ(guide.GetType(), 1);

    CPlaneRectangleGuide rectangle;
    rectangle.normalElevation = 270;
    rectangle.width = 10;
    rectangle.height = 10;
    rectangle.Rebuild();
    ASSERT_EQ(rectangle.lines.size(), 6u);
    ASSERT_EQ(rectangle.points.size(), 4u);
    ExpectAt(rectangle.lines[0].end, -5, 5, 0, "diagonal");
    ExpectAt(rectangle.points[1].point, 5, 5, 0, "corner 7");
    EXPECT_EQ(rectangle.HandleFromHit(Hits({0, 8})), 8);
}

TEST_F(GuideTest, ResizingThePictureMovesOneEdgeOrBoth)
{
    // The edge is dragged 10 units outwards. Alone, it widens 10 to 20 and shifts the centre by 5;
    // with the control flag the opposite edge mirrors it, giving 30 about a fixed centre. Kept
    // proportions scale the height by the same ratio, 10 * 20 / 10 = 20, and a height of 0 stays
    // 0.
    const struct {
        UINT flags;
        int keep;
        float height;
        double width, centre, newHeight;
    } cases[] = {{0, 0, 10, 20, 5, 10}, {kControl, 0, 10, 30, 0, 10}, {0, 1, 10, 20, 5, 20},
                 {kControl, 1, 10, 30, 0, 30}, {0, 1, 0, 20, 5, 0}};
    for (const auto& c : cases) {
        CPlaneMappingGuide guide;
        guide.normalElevation = 270;
        guide.width = 10;
        guide.height = c.height;
        guide.keepProportions = c.keep;
        // The right edge lies along -Y, across the reference +X.
        guide.BeginDrag(Hits({7}), RayTo(CCoord(0, -5, 0), CCoord(0, 0, -1)), CCoord());
        guide.Drag(c.flags, RayTo(CCoord(0, -15, 0), CCoord(0, 0, -1)), CCoord());
        EXPECT_NEAR(guide.width, c.width, 1e-4) << c.flags << c.keep;
        // The picture's right is -Y, so the centre moves to negative y and the sign is turned for
        // the comparison.
        EXPECT_NEAR(-guide.centre.y, c.centre, 1e-4) << c.flags << c.keep;
        EXPECT_NEAR(guide.height, c.newHeight, 1e-4) << c.flags << c.keep;
    }
}

TEST_F(GuideTest, TurningAPlaneGuideKeepsNormalAndReferenceSquare)
{
    CPlaneMappingGuide up;
    up.normalElevation = 270;
    up.scale = 100;
    up.BeginDrag(Hits({9}), RayTo(CCoord(0, 0, 100), CCoord(0, 1, 0)), CCoord());
    // The drop lies on the normal itself, only nearer, so its direction and the reference must not
    // change.
    up.Drag(0, RayTo(CCoord(0, 0, 80), CCoord(0, 1, 0)), CCoord());
    // Angles compare as turns: 360 less a rounding step is 0.
    EXPECT_NEAR(std::remainder(up.normalElevation - 270, 360.0), 0, 1e-6);
    EXPECT_NEAR(std::remainder(up.referenceAzimuth, 360.0), 0, 1e-6);
    EXPECT_NEAR(std::remainder(up.referenceElevation, 360.0), 0, 1e-6);

    CPlaneMappingGuide tilted;
    tilted.normalElevation = 270;
    tilted.BeginDrag(Hits({9}), RayTo(CCoord(0, 0, 100), CCoord(0, 1, 0)), CCoord());
    // The point (50, 0, 50) is 45 degrees up towards +X, hence -45. The reference goes to +45,
    // keeping the 90 degrees between them.
    tilted.Drag(0, RayTo(CCoord(50, 0, 50), CCoord(0, 1, 0)), CCoord());
    EXPECT_NEAR(tilted.normalAzimuth, 0, 1e-6);
    EXPECT_NEAR(tilted.normalElevation, -45, 1e-4);
    EXPECT_NEAR(tilted.referenceElevation, 45, 1e-4);

    CPlaneRectangleGuide corner;
    corner.normalElevation = 270;
    corner.width = 20;
    corner.height = 10;
    // The upper right corner lies 63.43 degrees clockwise of the reference; dragged onto +Y it turns the
    // reference that much beyond +Y.
    corner.BeginDrag(Hits({6}), RayTo(CCoord(5, -10, 0), CCoord(0, 0, -1)), CCoord());
    corner.Drag(0, RayTo(CCoord(0, 30, 0), CCoord(0, 0, -1)), CCoord());
    EXPECT_NEAR(corner.referenceAzimuth, 90 + 63.43495, 1e-3);
}

TEST_F(GuideTest, TheSphereGuideOutlinesItsRegion)
{
    CSphereMappingGuide guide;
    guide.centre = CCoord(10, 20, 30);
    guide.radius = 100;
    guide.longitudeScale = 0.5f;
    guide.latitudeScale = 0.75f;
    guide.Rebuild();
    ASSERT_EQ(guide.arcs.size(), 12u);
    ASSERT_EQ(guide.lines.size(), 2u);
    // The region starts at the bottom pole and covers 0.75 * 180 = 135 degrees, up to 45 above the
    // equator: 30 + 100 sin 45 = 100.71, with a circle of radius 100 cos 45 = 70.71.
    ExpectAt(Centre(guide.arcs[3]), 10, 20, 100.71, "top boundary");
    EXPECT_NEAR(guide.arcs[3].ArcData().radius, 70.71, 1e-2);
    // Halfway is 67.5 degrees from the bottom pole, 22.5 below the equator: 30 - 38.27 = -8.27.
    ExpectAt(Centre(guide.arcs[5]), 10, 20, -8.27, "middle latitude");
    ExpectAt(FromTriple(guide.arcs[9].ArcData().end), 10, 20, -70, "a meridian ends at the bottom pole");
    EXPECT_EQ(guide.HandleFromHit(Hits({13, 1, 10})), 10);
    EXPECT_EQ(guide.HandleFromHit(Hits({13, 0})), 13);
    // A copied guide has to be rebuilt before its lines can be relied on, even though its arcs are
    // there.
    CSphereMappingGuide copy(guide);
    EXPECT_EQ(copy.arcs.size(), 12u);
    EXPECT_TRUE(copy.lines.empty()) << "the copy takes the arcs but not the lines";
}

TEST_F(GuideTest, DraggingTheSphereGuidesHandles)
{
    const auto fresh = [](float u) {
        CSphereMappingGuide guide;
        guide.radius = 100;
        guide.longitudeScale = u;
        guide.latitudeScale = 1.0f;
        return guide;
    };
    // Turns +X to the longitude and elevation and looks inwards from there. Negative elevations
    // lie above the equator.
    const auto sphereRay = [](double longitude, double elevation) {
        CCoord direction(1, 0, 0);
        direction.Rotate(longitude, elevation);
        return RayTo(direction.Times(100.0), direction.Times(-1.0));
    };
    // The span counts from the bottom pole, so 30 above the equator is 90 + 30 = 120 degrees. The
    // drag at 30.6 must give 120 as well, as spans are cut to whole degrees.
    for (double elevation : {-30.0, -30.6}) {
        CSphereMappingGuide top = fresh(1.0f);
        top.BeginDrag(Hits({3}), sphereRay(10, -80), CCoord());
        top.Drag(0, sphereRay(10, elevation), CCoord());
        EXPECT_NEAR(top.latitudeScale * 180.0f, 120.0f, 1e-3) << elevation;
    }
    CSphereMappingGuide end = fresh(1.0f);
    end.BeginDrag(Hits({11}), sphereRay(0, 0), CCoord());
    end.Drag(0, sphereRay(45.7, 0), CCoord());
    // The region starts at longitude 0, so the drop at 45.7 spans 45 whole degrees, and 45 / 360 =
    // 0.125.
    EXPECT_NEAR(end.longitudeScale, 0.125f, 1e-6);

    // Half a turn is 180 degrees. Moving the start to 30 leaves the end where it was, so 150
    // remain and the reference follows to 30.
    CSphereMappingGuide start = fresh(0.5f);
    start.BeginDrag(Hits({9}), sphereRay(0, 10), CCoord());
    start.Drag(0, sphereRay(30, 10), CCoord());
    EXPECT_NEAR(start.longitudeScale * 360.0f, 150.0f, 1e-3);
    EXPECT_NEAR(start.referenceAzimuth, 30, 1e-3);

    CSphereMappingGuide moved = fresh(1.0f);
    moved.BeginDrag(Hits({1}), CLine(), CCoord(0, 0, 100));
    moved.Drag(0, CLine(), CCoord(5, 0, 100));
    ExpectAt(moved.centre, 5, 0, 0, "a great circle moves the sphere");
    ExpectAt(moved.dragPoint, 5, 0, 100, "and the drag point follows");

    CSphereMappingGuide reference = fresh(1.0f);
    reference.BeginDrag(Hits({12}), RayTo(CCoord(50, 0, 0), CCoord(0, 0, -1)), CCoord());
    // The point (25, 43.301) lies at 60 degrees from +X. Turning the reference within its plane
    // leaves the axis alone.
    reference.Drag(0, RayTo(CCoord(25, 43.301, 0), CCoord(0, 0, -1)), CCoord());
    EXPECT_NEAR(reference.referenceAzimuth, 60, 1e-3);
    EXPECT_NEAR(reference.axisElevation, 270, 1e-6);

    CSphereMappingGuide axis = fresh(1.0f);
    axis.BeginDrag(Hits({13}), RayTo(CCoord(0, 0, 50), CCoord(0, 1, 0)), CCoord());
    // The drop is 60 degrees up, and twice as far out as the grab, which does not matter. The
    // reference tilts along to 90 - 60 = 30.
    axis.Drag(0, RayTo(CCoord(50, 0, 86.603), CCoord(0, 1, 0)), CCoord());
    EXPECT_NEAR(axis.axisElevation, -60, 1e-3);
    EXPECT_NEAR(axis.referenceElevation, 30, 1e-3);

    CSphereMappingGuide middle = fresh(1.0f);
    middle.latitudeScale = 0.5f;
    middle.BeginDrag(Hits({5}), sphereRay(10, 0), CCoord());
    middle.Drag(0, sphereRay(40, 0), CCoord());
    EXPECT_EQ(middle.latitudeScale, 0.5f) << "the middle latitude is not dragged";
}

TEST_F(GuideTest, TheLightGuidesPartsHaveTheirCounts)
{
    CLightCylinderGuide beam;
    beam.radius = 50;
    beam.height = 100;
    beam.Rebuild();
    EXPECT_EQ(beam.pieces.arcs.size(), 12u);
    ASSERT_EQ(beam.pieces.lines.size(), 10u);
    // Ten lines stand 36 degrees apart, so the second starts at 50 cos 36, 50 sin 36.
    ExpectAt(beam.pieces.lines[1].start, 40.45, 29.39, 0, "the line at 36 degrees");
    beam.ringCount = 3;
    beam.Rebuild();
    ExpectAt(Centre(beam.pieces.arcs[2]), 0, 0, 33.33, "rings at thirds");

    CLightSphereGuide globe;
    globe.radius = 100;
    globe.Rebuild();
    ASSERT_EQ(globe.pieces.arcs.size(), 9u);
    // The latitudes are 45 degrees apart and begin at the bottom pole, so the second is at 100
    // sin(-45) = -70.71.
    ExpectAt(Centre(globe.pieces.arcs[1]), 0, 0, -70.71, "the second latitude");
    ExpectAt(FromTriple(globe.pieces.arcs[6].ArcData().end), 0, 100, 0, "the meridian at 90");
    globe.meridianCount = 8;
    globe.latitudeDivisions = 8;
    globe.Rebuild();
    // 17 matches 8 + 1 latitudes, the poles counted, plus 8 meridians.
    EXPECT_EQ(globe.pieces.arcs.size(), 17u);

    CLightConeGuide cone;
    cone.radius1 = 40;
    cone.height = 100;
    cone.ringCount = 8;
    cone.divideNumber = 8;
    cone.Rebuild();
    EXPECT_EQ(cone.pieces.arcs.size(), 9u);
    ASSERT_EQ(cone.pieces.lines.size(), 8u);
    ExpectAt(cone.pieces.lines[0].start, 40, 0, 0, "from the first ring");
    ExpectAt(cone.pieces.lines[3].end, 0, 0, 100, "to the apex");
}

TEST_F(GuideTest, LightGuidesPointTheirPartsAlongTheLight)
{
    CDistantLightGuide distant;
    distant.position = CCoord(0, 0, 100);
    distant.size = 10;
    distant.Rebuild();
    // The beam's axis points from the origin towards the light, here straight up, and its base is
    // 10 short of the light, at 90. Radius, height and target sphere are 4, 10 and 2 times the
    // size of 10.
    EXPECT_NEAR(distant.beam.axisElevation, -90, 1e-6);
    EXPECT_NEAR(distant.beam.axisAzimuth, 0, 1e-6);
    EXPECT_NEAR(distant.beam.referenceAzimuth, 90, 1e-6);
    EXPECT_NEAR(distant.beam.referenceElevation, 0, 1e-6);
    ExpectAt(distant.beam.centre, 0, 0, 90, "beam base");
    EXPECT_EQ(distant.beam.radius, 40);
    EXPECT_EQ(distant.beam.height, 100);
    EXPECT_EQ(distant.targetSphere.radius, 20);
    ASSERT_EQ(distant.lines.size(), 4u);
    EXPECT_EQ(distant.lines[0].attribute.customWidth, 2.0f);
    EXPECT_EQ(distant.lines[3].attribute.customPattern, 0xCCCC);

    CDistantLightGuide below;
    below.position = CCoord(0, 0, -100);
    below.Rebuild();
    // With the light below, the axis turns straight down and the reference to the opposite side,
    // 270 instead of 90.
    EXPECT_NEAR(below.beam.axisElevation, 90, 1e-6);
    EXPECT_NEAR(below.beam.referenceAzimuth, 270, 1e-6);

    CSpotLightGuide spot;
    spot.position = CCoord(100, 0, 100);
    spot.size = 10;
    spot.Rebuild();
    EXPECT_NEAR(spot.cone.radius1, 57.735, 1e-3);
    EXPECT_NEAR(spot.cone.axisAzimuth, 0, 1e-6);
    EXPECT_NEAR(spot.cone.axisElevation, -45, 1e-6);

    CSpotLightGuide flat;
    flat.position = CCoord(100, 0, 0);
    flat.Rebuild();
    EXPECT_EQ(flat.lines.size(), 3u) << "both on the work plane: no shadow line";

    // Declared before the guide that is given its address, so it is destroyed after it.
    CDisplayTables tables;
    CPointLightGuide point;
    point.displayList = &tables;
    point.position = CCoord(3, 4, 0);
    point.Rebuild();
    ASSERT_EQ(point.lines.size(), 1u);
    EXPECT_TRUE(point.lines[0].start.IsEqual(point.lines[0].end));
    EXPECT_EQ(point.sphere.radius, 5);
    EXPECT_EQ(point.GetType(), 0x300);
}

TEST_F(GuideTest, APickNamesTheGuidesPiece)
{
    CCylinderMappingGuide guide;
    guide.radius = 50;
    guide.height = 0;
    guide.number = 3;
    guide.kind = 9;
    guide.Rebuild();
    // With no height the rim is the one piece to hit, and (50, 0) lies on it. The name stack reads
    // number, kind, piece.
    const auto stacks = Pick(Pixel(50, 0).x, Pixel(50, 0).y, [&] { guide.DrawForPick(&view); });
    ASSERT_FALSE(stacks.empty());
    EXPECT_EQ(stacks[0], (std::vector<unsigned>{3, 9, 0})) << "the bottom rim alone is piece 0";
}

}  // namespace
