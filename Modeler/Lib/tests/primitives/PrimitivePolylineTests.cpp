/*
 * Exercises polylines, lines and polyline arrays: storage growth, copying, the stored form,
 * division of kit curves into points, drawing and frame transforms. Count and capacity are tracked
 * apart, and several tests depend on the difference. Curve division reads static settings and the
 * kit's global error word, so the order of assignments and calls matters there. Drawing is checked
 * by GL feedback and by probing pixels, with the model origin at the centre of the window. GDI
 * drawing projects through the frame without touching the stored points, while Transform
 * overwrites them.
 */
#include "PrimitiveFixture.h"

#include "Lib/GLRender.h"

#include <GL/glu.h>

namespace {

// Adds the points one by one, so up to ten of them leave a capacity of 10, which the access, copy
// and load tests count on.
CPolyline Through(std::initializer_list<CCoord> points)
{
    CPolyline polyline;
    for (const CCoord& p : points)
        polyline.AddPoint(p);
    return polyline;
}

// A kit arc record over local data.
dbCurve ArcCurve(dbCvArc& data) { return dbCurve{dbCurveArc, &data, 1, {0, 0}}; }

}  // namespace

TEST_F(PrimitiveTest, PolylineGrowsByItsStepAndReturnsTheNewIndex)
{
    CPolyline polyline;
    EXPECT_EQ(polyline.GetCapacity(), 0);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(polyline.AddPoint(CCoord(i, 0, 0)), i);
        // The first point allocates ten slots; the eleventh, at i = 10, adds another ten.
        EXPECT_EQ(polyline.GetCapacity(), i < 10 ? 10 : 20) << "after point " << i;
    }
    EXPECT_EQ(polyline.GetCount(), 11);
    EXPECT_EQ(polyline.GetPoint(10).x, 10.0);

    struct Case {
        // SetSize allocates exactly n slots, and a positive step replaces the default grow step of
        // 10; 0 and -1 both leave it at 10.
        int n, step, count, capacity, growStep;
    } cases[] = {
        {5, 0, 5, 5, 10},   // a step of 0 keeps the grow step
        {5, 3, 5, 5, 3},
        {0, -1, 0, 0, 10},
    };
    for (const Case& c : cases) {
        CPolyline sized;
        sized.SetSize(c.n, c.step);
        EXPECT_EQ(sized.GetCount(), c.count) << c.n << "/" << c.step;
        EXPECT_EQ(sized.GetCapacity(), c.capacity) << c.n << "/" << c.step;
        EXPECT_EQ(sized.GetGrowStep(), c.growStep) << c.n << "/" << c.step;
    }
    CPolyline stepped;
    stepped.SetSize(5, 3);
    stepped.AddPoint(CCoord());
    // The sixth point does not fit in 5 slots, so the capacity grows by the step just set: 5 + 3 =
    // 8.
    EXPECT_EQ(stepped.GetCapacity(), 8);
}

TEST_F(PrimitiveTest, PolylinePointAccessIsRangeChecked)
{
    CPolyline polyline = Through({{1, 2, 3}, {4, 5, 6}});   // capacity 10
    struct Case {
        int index;
        // Reads are checked against the count, not the capacity: index 2 is an allocated slot but
        // past the two points, so it answers the zero point just as -1 and 10 do.
        double x;
    } reads[] = {{0, 1}, {1, 4}, {2, 0}, {-1, 0}, {10, 0}};
    for (const Case& c : reads)
        EXPECT_EQ(polyline.GetPoint(c.index).x, c.x) << c.index;

    polyline.SetPoint(9, CCoord(7, 7, 7));    // inside the capacity: written, count unchanged
    polyline.SetPoint(10, CCoord(8, 8, 8));   // outside: ignored
    polyline.SetPoint(-1, CCoord(8, 8, 8));
    EXPECT_EQ(polyline.GetCount(), 2);
    // PointAt reaches the slot written past the count, while GetPoint still answers zero for it.
    EXPECT_EQ(polyline.PointAt(9)[0], 7.0);
    EXPECT_EQ(polyline.GetPoint(9).x, 0.0);

    polyline.FreePoints();
    EXPECT_EQ(polyline.Points(), nullptr);
    EXPECT_EQ(polyline.GetCount(), 0);
    EXPECT_EQ(polyline.GetCapacity(), 0);
}

TEST_F(PrimitiveTest, PolylineCopiesOwnTheirPoints)
{
    CPolyline source = Through({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    source.number = 6;
    source.SetLineWidth(2);
    CPolyline copy(source);
    EXPECT_EQ(copy.GetCount(), 3);
    // The copy takes over the capacity of 10 instead of trimming it to the 3 points.
    EXPECT_EQ(copy.GetCapacity(), 10);
    EXPECT_EQ(copy.number, 6);
    EXPECT_EQ(copy.GetLineWidth(), 2);
    EXPECT_NE(copy.Points(), source.Points());
    // Changing the source after the copy would show through if the two shared one buffer.
    source.SetPoint(0, CCoord(9, 9, 9));
    EXPECT_EQ(copy.GetPoint(0).x, 1.0);

    CPolyline assigned = Through({{5, 5, 5}});
    assigned = copy;
    EXPECT_EQ(assigned.GetCount(), 3);
    EXPECT_EQ(assigned.GetPoint(2).x, 3.0);
}

TEST_F(PrimitiveTest, PolylineStoredFormAppendsCountAndPointsAndLoadingReplacesThePoints)
{
    CPolyline polyline = Through({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    polyline.kind = 3;
    polyline.number = 2;
    // After the base fields come the count as an integer and three doubles a point, with no
    // capacity or grow step among them.
    const Bytes expected = PrimitiveBytes(3, 2, 1, 1, 0) + Ints({3}) + Doubles({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(Stored([&](CArchive& ar) { polyline.Serialize(ar); }), expected);

    // Five points beforehand, more than the three stored, so appending (8) or leaving old ones
    // behind (5) would show in the count.
    CPolyline loaded = Through({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetCount(), 3);
    EXPECT_EQ(loaded.GetCapacity(), 10);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(loaded.GetPoint(i).IsDifferent(polyline.GetPoint(i))) << i;

    // A line stores only the base fields.
    CLine line(CCoord(1, 1, 1), CCoord(2, 2, 2));
    line.kind = 2;
    EXPECT_EQ(Stored([&](CArchive& ar) { line.Serialize(ar); }), PrimitiveBytes(2, 0, 1, 1, 0));
}

TEST_F(PrimitiveTest, CurveDivisionFollowsTheSettingsAndLeavesNoKitError)
{
    dbCvArc quarter{10, {0, 0, 0}, {0, 0, 1}, {10, 0, 0}, {0, 10, 0}};
    const dbCurve arc = ArcCurve(quarter);

    // The settings are static and read when the curve is divided, so they are set just before the
    // calls they govern. Method 1 divides by count.
    CPolyline::divisionMethod = 1;
    CPolyline::divisionCount = 10;
    CPolyline fixed;
    EXPECT_EQ(fixed.SetFromCurve(&arc), 1);
    ASSERT_EQ(fixed.GetCount(), 10);
    EXPECT_EQ(fixed.GetCapacity(), 10);
    int n = 10;
    // The kit is called directly with the same count as a reference. It returns a flat block of x,
    // y, z triples that the caller releases with db_Free.
    double* kit = cvPolyline(&arc, &n, 0, 1);
    for (int i = 0; i < n; ++i)
        EXPECT_FALSE(fixed.GetPoint(i).IsDifferent(CCoord(kit[3 * i], kit[3 * i + 1], kit[3 * i + 2]))) << i;
    db_Free(kit);

    // Method 2 divides by tolerance, so tightening it from 1.0 to 0.01 must give more points on
    // the same arc.
    CPolyline::divisionMethod = 2;
    CPolyline coarse, fine;
    CPolyline::divisionTolerance = 1.0;
    coarse.SetFromCurve(&arc);
    CPolyline::divisionTolerance = 0.01;
    fine.SetFromCurve(&arc);
    EXPECT_GT(coarse.GetCount(), 1);
    EXPECT_GT(fine.GetCount(), coarse.GetCount());

    // The explicit arguments win over the settings.
    int count = 4;
    // Method 2 is still set here, yet the count of 4 is honoured. The returned block belongs to
    // the caller.
    double* four = CPolyline::CurveToPoints(&arc, count, 0.0, 1);
    EXPECT_EQ(count, 4);
    db_Free(four);

    // A failed division leaves the polyline empty and the error word as it was before.
    dbErrCode = 0x1234 << 2 | 1;
    const int before = dbErrCode;
    dbCurve none{};
    // Starts with one point to show that failure empties the polyline instead of keeping the old
    // contents.
    CPolyline failed = Through({{1, 1, 1}});
    EXPECT_EQ(failed.SetFromCurve(&none), 0);
    EXPECT_EQ(failed.GetCount(), 0);
    EXPECT_EQ(dbErrCode, before);
    // The error word is global, so the planted value is removed before anything else reads it.
    dbErrCode = 0;
}

TEST_F(PrimitiveTest, PolylineDrawsOneStripWithOrWithoutVertexArrays)
{
    CPolyline polyline = Through({{-50, 0, 0}, {0, 20, 0}, {50, 0, 0}});
    // Both settings must give the same output: three points make two joined lines, with x from -50
    // to 50 arriving as 50 to 150.
    for (int vertexArray : {1, 0}) {
        SetGLSetting(2, vertexArray);
        const auto lines = Lines(Feedback([&] { polyline.Draw(&view); }));
        ASSERT_EQ(lines.size(), 2u) << vertexArray;
        EXPECT_NEAR(lines[0].vertices[0].x, 50, 0.01);
        EXPECT_NEAR(lines[0].vertices[1].y, 120, 0.01);
        EXPECT_NEAR(lines[1].vertices[1].x, 150, 0.01);
    }
    SetGLSetting(2, 1);
    CPolyline empty;
    EXPECT_TRUE(Feedback([&] { empty.Draw(&view); }).empty());
}

TEST_F(PrimitiveTest, GdiProjectionGoesThroughTheFrameAndLeavesThePointsAlone)
{
    CFrameTransform frame;
    PlaceFrame(frame, CCoord(20, 10, 0));
    CPolyline polyline = Through({{0, 0, 0}, {30, 0, 0}, {30, 30, 0}});
    // If DrawGdi wrote projected points back, the second pass would start from moved points and
    // the check on point 1 would fail.
    for (int pass = 0; pass < 2; ++pass)
        polyline.DrawGdi(&frame, &dc, &view);
    EXPECT_TRUE(Inked(Pixel(35, 10)));    // (15, 0) moved by the frame
    EXPECT_TRUE(Inked(Pixel(50, 25)));
    EXPECT_FALSE(Inked(Pixel(15, 0)));
    EXPECT_FALSE(polyline.GetPoint(1).IsDifferent(CCoord(30, 0, 0)));

    // In model-coordinate mode the frame is left out.
    CDC plain;
    ASSERT_TRUE(plain.CreateMemoryDC(kSize, kSize));
    // The mode is global and the call returns the old one. It is put back at once because the line
    // drawn further down has to go through the frame again.
    const int previous = rbSetMcMode(1);
    polyline.DrawGdi(&frame, &plain, &view);
    rbSetMcMode(previous);
    EXPECT_NE(plain.GetPixel(Pixel(15, 0).x, Pixel(15, 0).y), kWhite);

    CPolyline empty;
    empty.DrawGdi(&frame, &dc, &view);
    CLine line(CCoord(-40, -40, 0), CCoord(-40, -10, 0));
    line.DrawGdi(&frame, &dc, &view);
    // The line at x = -40 moves by (20, 10) to x = -20, from y = -30 to 0, so -15 lies on it.
    EXPECT_TRUE(Inked(Pixel(-20, -15)));
    EXPECT_EQ(line.start.x, -40.0);
}

TEST_F(PrimitiveTest, NormalizedDrawingReadsXAndYAsDeviceCoordinates)
{
    // Device coordinates from -1 to 1 span the 200 pixels: x = -0.5 gives 50, and y = -0.5 gives
    // 150 because GDI counts downwards. The z of 7 plays no part.
    CPolyline polyline = Through({{-0.5, -0.5, 7}, {0.5, -0.5, 7}, {0.5, 0.5, 7}});
    polyline.DrawGdiNormalized(&dc, &view);
    EXPECT_TRUE(Inked(CPoint(100, 150)));   // on (50, 150) - (150, 150)
    EXPECT_TRUE(Inked(CPoint(150, 100)));   // on (150, 150) - (150, 50)
    // This pixel is the middle of the diagonal from (150, 50) back to (50, 150), where a closing
    // edge would run.
    EXPECT_FALSE(Inked(CPoint(100, 100)));  // the strip is not closed

    // The loop emits pixel positions, so the projection maps one unit to one pixel. With y upwards
    // here, -0.5 becomes 50 instead of 150.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, kSize, 0, kSize);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const auto lines = Lines(Feedback([&] { polyline.DrawNormalizedLoop(&view); }));
    ASSERT_EQ(lines.size(), 3u);   // closed
    EXPECT_EQ(lines[0].vertices[0].x, 50);
    EXPECT_EQ(lines[0].vertices[0].y, 50);
    EXPECT_EQ(lines[2].vertices[0].x, 150);
    EXPECT_EQ(lines[2].vertices[0].y, 150);
    EXPECT_EQ(lines[2].vertices[1].x, 50);
}

TEST_F(PrimitiveTest, TransformMapsEveryPointThroughTheFrame)
{
    CFrameTransform frame;
    PlaceFrame(frame, CCoord(1, 2, 3), 0.0, 1.0);   // X axis along model Y
    CPolyline polyline = Through({{1, 0, 0}, {0, 1, 0}});
    polyline.Transform(&frame);
    // Local x adds 1 to model y, giving (1, 2 + 1, 3). Local y points along negative model x, so
    // the second point becomes (1 - 1, 2, 3).
    EXPECT_FALSE(polyline.GetPoint(0).IsDifferent(CCoord(1, 3, 3)));
    EXPECT_FALSE(polyline.GetPoint(1).IsDifferent(CCoord(0, 2, 3)));
    CLine line(CCoord(1, 0, 0), CCoord(0, 1, 0));
    line.Transform(&frame);
    EXPECT_FALSE(line.start.IsDifferent(CCoord(1, 3, 3)));
    EXPECT_FALSE(line.end.IsDifferent(CCoord(0, 2, 3)));
}

TEST_F(PrimitiveTest, LineMeasuresIntersectsAndDropsFeet)
{
    const CLine xAxis(CCoord(-10, 0, 0), CCoord(10, 0, 0));
    EXPECT_DOUBLE_EQ(xAxis.Length(), 20.0);

    struct Case {
        const char* what;
        CCoord point;
        // The foot is taken on the endless line, not the segment: x = 15 lies past the end at 10
        // and is still found. The lifted point drops both its y and its z.
        int found;
        CCoord foot;
    } feet[] = {
        {"above", {0, 5, 0}, 1, {0, 0, 0}},
        {"beside the end", {15, -3, 0}, 1, {15, 0, 0}},
        {"lifted", {4, 2, 6}, 1, {4, 0, 0}},
    };
    for (const Case& c : feet) {
        CCoord foot;
        EXPECT_EQ(xAxis.PerpendicularFoot(c.point.x, c.point.y, c.point.z, foot), c.found) << c.what;
        EXPECT_FALSE(foot.IsDifferent(c.foot)) << c.what;
    }

    CCoord crossing;
    EXPECT_EQ(xAxis.Intersect(CLine(CCoord(3, -1, 0), CCoord(3, 1, 0)), crossing), 1);
    EXPECT_FALSE(crossing.IsDifferent(CCoord(3, 0, 0)));
    // Parallel lines answer with code 7 instead of the 1 for a crossing.
    EXPECT_EQ(xAxis.Intersect(CLine(CCoord(0, 1, 0), CCoord(5, 1, 0)), crossing), 7);

    const auto lines = Lines(Feedback([&] { CLine(xAxis).Draw(&view); }));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].vertices[0].x, 90, 0.01);
    EXPECT_NEAR(lines[0].vertices[1].x, 110, 0.01);
}

TEST_F(PrimitiveTest, PolylineArrayMakesDestroysAndCopiesPolylines)
{
    CPolylineArray array;
    array.SetSize(3);
    EXPECT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array[2].GetCount(), 0);
    array[1].AddPoint(CCoord(1, 1, 1));
    const CPolyline extra = Through({{2, 2, 2}, {3, 3, 3}});
    EXPECT_EQ(array.Add(extra), 3);
    EXPECT_EQ(array.ElementAt(3).GetCount(), 2);
    // SetSize left room for exactly three, so the fourth element forces growth: 3 + 4 = 7.
    EXPECT_EQ(array.GetAllocatedCount(), 7);   // grown by the least step, 4
    // Shrinking drops elements from the end; element 1 keeps the point added to it earlier.
    array.SetSize(2);
    EXPECT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array[1].GetCount(), 1);
    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);
}
