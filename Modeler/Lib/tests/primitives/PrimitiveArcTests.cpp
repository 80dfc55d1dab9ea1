/*
 * Checks how arcs and arrows become strokes, on both the OpenGL path and the GDI path. Draw runs
 * in feedback mode and its lines are read in window coordinates, where a world point (x, y)
 * appears at (x + 100, y + 100); DrawGdi paints into a memory DC whose pixels are then probed. The
 * number of chords depends on the static division settings of CPolyline, so tests that count
 * chords set them before drawing. The last test changes the camera to check how arrowheads get
 * their length from the visible width.
 */
#include "PrimitiveFixture.h"

#include "Lib/PrimitiveArc.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// A circle of radius 50 round the origin in the x-y plane, from angle `from` to angle `to`.
CArcPrimitive ArcOf(double from, double to, int fullCircle = 0)
{
    // For a full circle the flag decides, not the angles: the callers pass equal start and end
    // points, which alone would not describe a circle.
    CArcPrimitive arc(fullCircle);
    arc.SetRadius(50);
    arc.SetStartXYZ(50 * std::cos(from), 50 * std::sin(from), 0);
    arc.SetEndXYZ(50 * std::cos(to), 50 * std::sin(to), 0);
    return arc;
}

double Angle(double x, double y) { return std::atan2(y, x); }

}  // namespace

TEST_F(PrimitiveTest, AFullCircleIsItsDividedQuarterTurnedThreeTimes)
{
    CPolyline::divisionMethod = 1;
    for (int n : {2, 5, 10}) {
        CPolyline::divisionCount = n;
        // Built inside the loop because drawing a full circle rewrites its stored end point; a
        // reused one would not start from the same data.
        CArcPrimitive circle = ArcOf(0, 0, 1);
        const auto lines = Lines(Feedback([&] { circle.Draw(&view); }));
        // With division method 1 the count is the number of points for a quarter. Neighbouring
        // quarters share a point, so n = 5 gives 17 points and 16 chords.
        ASSERT_EQ(int(lines.size()), 4 * n - 4) << n;   // a strip of 4n - 3 points
        EXPECT_NEAR(lines.front().vertices[0].x, 150, 1e-3) << n;
        EXPECT_NEAR(lines.back().vertices[1].x, 150, 1e-3) << n;
        EXPECT_NEAR(lines.back().vertices[1].y, 100, 1e-3) << n;
        // A quarter has n - 1 chords, which makes n - 2 the index of its last one.
        EXPECT_NEAR(lines[n - 2].vertices[1].y, 150, 1e-3) << n;   // the first quarter ends at the top
        // The stored end became the start turned a quarter.
        EXPECT_NEAR(circle.ArcData().end[0], 0, 1e-9);
        EXPECT_NEAR(circle.ArcData().end[1], 50, 1e-9);
    }

    CPolyline::divisionCount = 10;
    // For an arc that is not a full circle the 10 points span the whole half turn, giving 9
    // chords, and the stored end stays at (-50, 0).
    CArcPrimitive open = ArcOf(0, kPi);
    const auto lines = Lines(Feedback([&] { open.Draw(&view); }));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_NEAR(lines.back().vertices[1].x, 50, 1e-3);
    EXPECT_NEAR(open.ArcData().end[0], -50, 1e-9);
}

TEST_F(PrimitiveTest, ArcsProjectInPiecesOfAtMostAQuarterTurn)
{
    // Dividing every piece into its two end points shows where the pieces meet.
    CPolyline::divisionMethod = 1;
    CPolyline::divisionCount = 2;
    struct Case {
        const char* what;
        double sweep;
        int full;
        std::vector<double> joints;   // angles at which pieces meet, the ends included
    } cases[] = {
        {"a quarter is one piece", kPi / 2, 0, {0, kPi / 2}},
        {"three eighths are a quarter and an eighth", 3 * kPi / 4, 0, {0, kPi / 2, 3 * kPi / 4}},
        {"a full circle is four quarters", 0, 1, {0, kPi / 2, kPi, 3 * kPi / 2, 2 * kPi}},
    };
    for (const Case& c : cases) {
        // Each case paints into its own DC, so strokes of an earlier case cannot satisfy the
        // probes of a later one.
        CDC pieces;
        ASSERT_TRUE(pieces.CreateMemoryDC(kSize, kSize));
        CArcPrimitive arc = ArcOf(0, c.sweep, c.full);
        CFrameTransform frame;
        arc.DrawGdi(&frame, &pieces, &view);
        int inked = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                inked += pieces.GetPixel(x, y) != kWhite;
        for (size_t j = 0; j + 1 < c.joints.size(); ++j) {
            const double a = c.joints[j], b = c.joints[j + 1];
            // The middle of a chord is half the sum of its end points, hence 25 for a radius of
            // 50. For the first quarter it is (25, 25), well inside the circle, where only a chord
            // between these two joints would leave ink.
            const CPoint mid = Pixel(25 * (std::cos(a) + std::cos(b)), 25 * (std::sin(a) + std::sin(b)));
            EXPECT_NE(pieces.GetPixel(mid.x, mid.y), kWhite) << c.what << ": chord " << j;
        }
        if (c.joints.size() == 3) {   // not one chord from start to end
            // For the sweep of 135 degrees a single chord would pass through about (7.3, 17.7);
            // that pixel must stay white.
            const double b = c.joints.back();
            const CPoint mid = Pixel(25 * (1 + std::cos(b)), 25 * std::sin(b));
            EXPECT_EQ(pieces.GetPixel(mid.x, mid.y), kWhite) << c.what;
        }
        EXPECT_GT(inked, 0) << c.what;
    }
}

TEST_F(PrimitiveTest, ArrowBarbsRunBackFromTheTipAt165Degrees)
{
    CArrowLinePrimitive arrow;
    arrow.start = CCoord(-40, -10, 0);
    arrow.end = CCoord(20, 30, 0);
    const auto lines = Lines(Feedback([&] { arrow.Draw(&view); }));
    ASSERT_EQ(lines.size(), 3u);
    const double shaft = Angle(60, 40);
    std::vector<double> turns;
    for (int i = 1; i <= 2; ++i) {
        const GLVertex& tip = lines[i].vertices[0];
        const GLVertex& barb = lines[i].vertices[1];
        EXPECT_NEAR(tip.x, 120, 1e-3);
        EXPECT_NEAR(tip.y, 130, 1e-3);
        EXPECT_NEAR(std::hypot(barb.x - tip.x, barb.y - tip.y), 5.0, 1e-3);   // 0.05 of the half width
        double turn = Angle(barb.x - tip.x, barb.y - tip.y) - shaft;
        // The difference of two atan2 results can leave the range of half a turn either way. One
        // barb reads as -161.3 degrees against a shaft at 33.7, giving -195, which this folds back
        // to 165.
        turn = std::remainder(turn, 2 * kPi);
        turns.push_back(turn * 180 / kPi);
    }
    // Sorted because the order in which the barbs are drawn does not matter.
    std::sort(turns.begin(), turns.end());
    EXPECT_NEAR(turns[0], -165, 1e-3);   // feedback coordinates are floats
    EXPECT_NEAR(turns[1], 165, 1e-3);

    // The GDI projection draws the same three lines.
    CFrameTransform frame;
    arrow.DrawGdi(&frame, &dc, &view);
    EXPECT_TRUE(Inked(Pixel(-10, 10)));
    // Seen from the tip, the way back along the shaft is half a turn on, so barbs at 165 degrees
    // lie 15 degrees (π/12) to either side of it.
    const double back = shaft + kPi;
    for (double turn : {kPi / 12, -kPi / 12})
        EXPECT_TRUE(InkedNear(Pixel(20 + 4 * std::cos(back + turn), 30 + 4 * std::sin(back + turn)))) << turn;
}

TEST_F(PrimitiveTest, ArrowArcsCarryTheHeadAtTheStartInGLAndAtTheEndInGdi)
{
    CPolyline::divisionMethod = 1;
    CPolyline::divisionCount = 10;
    CArrowArcPrimitive arc;
    arc.SetRadius(50);
    arc.SetStartXYZ(50, 0, 0);
    arc.SetEndXYZ(0, 50, 0);
    const auto lines = Lines(Feedback([&] { arc.Draw(&view); }));
    ASSERT_EQ(lines.size(), 11u);   // nine chords and two barbs
    // In GL the barbs start from the second point of the strip, 10 degrees along the arc, and not
    // from the start point itself.
    const GLVertex second = lines[0].vertices[1];
    EXPECT_NEAR(lines[9].vertices[0].x, second.x, 1e-3);
    EXPECT_NEAR(lines[9].vertices[0].y, second.y, 1e-3);
    EXPECT_NEAR(lines[10].vertices[0].y, second.y, 1e-3);

    CFrameTransform frame;
    arc.DrawGdi(&frame, &dc, &view);
    // Barbs at the end (0, 50), 15 degrees off the way back along the last chord, from the point at
    // 80 degrees.
    const double back = Angle(50 * std::cos(kPi * 4 / 9), 50 * std::sin(kPi * 4 / 9) - 50);
    for (double turn : {kPi / 12, -kPi / 12})
        EXPECT_TRUE(InkedNear(Pixel(3.5 * std::cos(back + turn), 50 + 3.5 * std::sin(back + turn)))) << turn;
    // A probe at a right angle to that chord must find nothing, which rules out a blot round the
    // end passing for barbs.
    EXPECT_FALSE(InkedNear(Pixel(3.5 * std::cos(back + kPi / 2), 50 + 3.5 * std::sin(back + kPi / 2))));
}

TEST_F(PrimitiveTest, ArcTransformMapsPointsAndAxisButKeepsTheRadius)
{
    CFrameTransform frame;
    // The frame doubles lengths, shifts by 10 along x and turns y into z. The start (50,0,0) goes
    // to 10 + 2 × 50 = 110 in x, and the end (0,50,0) to 100 in z.
    const double o[3] = {10, 0, 0}, x[3] = {2, 0, 0}, y[3] = {0, 0, 2}, z[3] = {0, -2, 0};
    clMakeMatrix(o, x, y, z, frame.frameToWorld, frame.worldToFrame);
    CArcPrimitive arc = ArcOf(0, kPi / 2);
    arc.Transform(&frame);
    const dbCvArc& data = arc.ArcData();
    // The radius is left as it was, although the start now lies 100 from the centre.
    EXPECT_EQ(data.radius, 50.0);
    EXPECT_NEAR(data.centre[0], 10, 1e-9);
    EXPECT_NEAR(data.start[0], 110, 1e-9);
    EXPECT_NEAR(data.end[2], 100, 1e-9);
    EXPECT_NEAR(data.normal[1], -2, 1e-9);   // a direction: no translation
    EXPECT_NEAR(data.normal[0], 0, 1e-9);
}

TEST_F(PrimitiveTest, AnArcFromKitDataDrawsOpenFromStartToEnd)
{
    CPolyline::divisionMethod = 1;
    CPolyline::divisionCount = 6;
    // The members are radius, centre, normal, start and end: a quarter round (10, 10) from its top
    // to its left.
    const dbCvArc data{30, {10, 10, 0}, {0, 0, 1}, {10, 40, 0}, {-20, 10, 0}};
    CArcPrimitive arc(data);
    EXPECT_EQ(arc.IsFullCircle(), 0);
    const auto lines = Lines(Feedback([&] { arc.Draw(&view); }));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NEAR(lines.front().vertices[0].x, 110, 1e-3);
    EXPECT_NEAR(lines.front().vertices[0].y, 140, 1e-3);
    EXPECT_NEAR(lines.back().vertices[1].x, 80, 1e-3);
    EXPECT_NEAR(lines.back().vertices[1].y, 110, 1e-3);

    CArcPrimitive centred;
    // The centre has to be set first, since the radius is the distance from it: (1,1) to (4,5)
    // gives 3, 4, 5.
    centred.SetCentreXYZ(1, 1, 0);
    centred.SetRadiusFromPoint(CCoord(4, 5, 0));
    EXPECT_DOUBLE_EQ(centred.ArcData().radius, 5.0);
}

TEST_F(PrimitiveTest, ArrowheadsMeasureTheScreenOnThePlaneThroughTheTarget)
{
    // The length is the extent times half the visible width at the target. In parallel projection
    // that half width follows the zoom, 100 at 0.5 and 200 at 0.25, and ignores the eye distance;
    // in perspective it grows with the distance.
    struct Case {
        const char* what;
        int projection;
        double eyeDistance, zoom, extent, length;
    } cases[] = {
        {"parallel", 0, 100, 0.5, 0.05, 5},
        {"parallel, zoomed out", 0, 100, 0.25, 0.05, 10},
        {"parallel, half the width", 0, 300, 0.5, 0.5, 50},
        {"perspective", 1, 100, 0.5, 0.05, 5},      // 90 degrees: the half width equals the distance
        {"perspective, farther", 1, 200, 0.5, 0.05, 10},
    };
    for (const Case& c : cases) {
        // The camera is changed between frames: the open frame is ended first, and the BeginFrame
        // below starts one with the new projection.
        view.EndFrame();
        CCamera camera = view.GetCamera();
        camera.projection = c.projection;
        camera.fieldOfView = 90;
        camera.eye = CCoord(0, 0, c.eyeDistance);
        camera.zoom = c.zoom;
        view.SetCamera(camera);
        ASSERT_TRUE(view.BeginFrame());
        EXPECT_NEAR(ScreenExtentOnTargetPlane(&view, c.extent), c.length, 1e-4) << c.what;   // GL keeps floats
    }
    EXPECT_FALSE(ViewDirectionInFrame(&view).IsDifferent(CCoord(0, 0, -1)));
}
