// Solids and dots: nearest points, rectangle tests, stretching and their native forms; neither has a record
// body.
#include "CDR2D_Dot.h"
#include "CDR2D_Solid.h"

#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <limits>

using namespace entitytest;

namespace {

// Runs solids and dots through picking, rectangle tests, stretching and storage, using this fixed
// right triangle wherever the outline's exact shape matters. Both kinds yield an empty record
// body, so only the native form carries them. NativeForm writes that form with a leading four-byte
// type, which the tests cut off before ReadNative fills a fresh object from the rest.
struct Triangle : CDR2D_Solid {
    explicit Triangle(CDR2D_Layer* pLayer = nullptr) : CDR2D_Solid(pLayer) { SetTriangle(P(0, 0), P(10, 0), P(0, 10)); }
};

TEST(CDR2D_Solid, NearestPointOnTheEdges)
{
    const Triangle triangle;
    // The edge from the last vertex (0, 10) back to (0, 0) is implied by the outline, and the
    // second query, 3 to its left, depends on it.
    const struct {
        const char* what;
        Geo2dPoint query;
        double distance;
        Geo2dPoint nearest;
    } cases[] = {
        {"on the hypotenuse", P(5, 5), 0, P(5, 5)},
        {"beside the closing edge", P(-3, 5), 3, P(0, 5)},
        {"below the first edge", P(4, -2), 2, P(4, 0)},
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        EXPECT_NEAR(triangle.GetDistance(c.query.x, c.query.y, &x, &y), c.distance, 1e-9) << c.what;
        ExpectPoint(P(x, y), c.nearest.x, c.nearest.y, c.what);
    }
    CDR2D_Solid single;
    CDR2D_PointArray one;
    one.Add(P(1, 1));
    single.SetPoints(&one);
    // A single vertex has no edge to measure to. The value 7 is neither the vertex nor a default,
    // so an output written in spite of the failure would show.
    double x = 7, y = 7;
    EXPECT_EQ(single.GetDistance(1, 1, &x, &y), DR2D_NO_DISTANCE);
    EXPECT_EQ(x, 7.0) << "the outputs are untouched";
}

TEST(CDR2D_Solid, RectangleTest)
{
    const Triangle triangle;
    // The answers are 1 for enclosed, -1 for crossed and 0 for apart. In the last case every point
    // of the rectangle has x + y of at least 14, beyond the hypotenuse at x + y = 10, so comparing
    // bounding boxes alone would answer wrongly.
    const struct {
        const char* what;
        Geo2dPoint lowerLeft, upperRight;
        int answer;
    } cases[] = {
        {"across the top side only", P(-5, -5), P(15, 8), -1},
        {"all around", P(-1, -1), P(11, 11), 1},
        {"far off", P(20, 20), P(30, 30), 0},
        {"inside the box but off the triangle", P(7, 7), P(9, 9), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(triangle.TestRect(c.lowerLeft, c.upperRight, 0), c.answer) << c.what;
}

TEST(CDR2D_Solid, StretchMovesEveryVertexAtThePick)
{
    CDR2D_Solid solid;
    CDR2D_PointArray points;
    // The outline repeats its first point at the end, and both copies must follow the pick or the
    // outline would open.
    for (const Geo2dPoint& point : {P(0, 0), P(4, 0), P(4, 4), P(0, 0)}) points.Add(point);
    solid.SetPoints(&points);
    const Geo2dPoint from = P(0, 0), to = P(1, 1);
    EXPECT_EQ(solid.Stretch(&from, &to), 1);
    ExpectPoint(solid.GetVertices()[0], 1, 1, "the first vertex");
    ExpectPoint(solid.GetVertices()[3], 1, 1, "the fourth vertex");
    ExpectPoint(solid.GetVertices()[1], 4, 0, "the others stay");
}

TEST(CDR2D_Solid, NativeFormAndNoRecord)
{
    Store store;
    Triangle triangle(store.pLayer3);
    EXPECT_TRUE(RecordBody(triangle, &store.kernel).empty());
    const Bytes bytes = NativeForm(triangle, &store.kernel);
    // Each vertex is stored with three doubles, z included, behind a 32-bit count.
    EXPECT_EQ(bytes, Cat({Le32(32), Le32(3), Doubles({0, 0, 0, 10, 0, 0, 0, 10, 0}), NativeBase(3, 1, 1)}));
    CDR2D_Solid read;
    ReadNative(Bytes(bytes.begin() + 4, bytes.end()), read, &store.kernel);
    ASSERT_EQ(read.GetVertices().GetSize(), 3);
    ExpectPoint(read.GetVertices()[2], 0, 10, "the last vertex");

    // The count claims 1000 vertices while data for one follows, and loading must throw badIndex
    // instead of trusting the count.
    const Bytes tooMany = Cat({Le32(1000), Doubles({0, 0, 0}), NativeBase(3, 1, 1)});
    CDR2D_Solid damaged;
    EXPECT_EQ(LoadFailure(tooMany, [&](CArchive& ar) { damaged.SerializeArchive(ar, &store.kernel); }),
              CArchiveException::badIndex)
        << "more vertices than the archive holds";
}

TEST(CDR2D_Dot, NearestPointIsTheCentre)
{
    CDR2D_Dot dot;
    const Geo2dPoint centre = P(0, 0);
    dot.Set(&centre, 2);
    // The distance is the smaller of those to the rim and to the centre. With radius 2, x = 5
    // gives 5 - 2 = 3, x = 1.5 gives 2 - 1.5 = 0.5 to the rim, and x = 0.5 gives 0.5 to the
    // centre. The point returned is the centre even when the rim was nearer.
    const struct {
        const char* what;
        double x, distance;
    } cases[] = {
        {"outside", 5, 3},
        {"in the outer half", 1.5, 0.5},
        {"in the inner half", 0.5, 0.5},
    };
    for (const auto& c : cases) {
        double x = 9, y = 9;
        EXPECT_NEAR(dot.GetDistance(c.x, 0, &x, &y), c.distance, 1e-12) << c.what;
        ExpectPoint(P(x, y), 0, 0, c.what);
    }
}

TEST(CDR2D_Dot, RectangleTestStretchAndNativeForm)
{
    Store store;
    CDR2D_Dot dot(store.pLayer0);
    const Geo2dPoint centre = P(10, 10);
    dot.Set(&centre, 2);
    // The dot reaches from x = 8 to x = 12, so the side at x = 11 cuts it.
    EXPECT_EQ(dot.TestRect(P(0, 0), P(11, 20), 0), -1) << "a side crosses the dot";
    EXPECT_EQ(dot.TestRect(P(0, 0), P(20, 20), 0), 1);
    // The pick is far from the dot, yet the dot moves by the difference (1, -1), unlike a solid,
    // which moves only the vertices at the pick.
    const Geo2dPoint from = P(100, 100), to = P(101, 99);
    EXPECT_EQ(dot.Stretch(&from, &to), 1);
    Geo2dPoint moved;
    ExpectPoint(*dot.GetCenter(&moved), 11, 9, "moved wherever the pick was");

    EXPECT_TRUE(RecordBody(dot, &store.kernel).empty());
    const Bytes bytes = NativeForm(dot, &store.kernel);
    // The centre (11, 9) is followed twice by the rim point to its right, (11 + 2, 9), and then by
    // the radius.
    EXPECT_EQ(bytes, Cat({Le32(64), Doubles({11, 9, 13, 9, 13, 9, 2}), NativeBase(0, 1, 1)}));
    CDR2D_Dot read;
    ReadNative(Bytes(bytes.begin() + 4, bytes.end()), read, &store.kernel);
    EXPECT_DOUBLE_EQ(read.GetRadius(), 2.0);
}

}  // namespace
