// Free curves: the native form of every kind of curve block (with the kinds that store no control points kept
// as rational B-splines), damaged native forms, stretching, offsets into segmented curves, and ends moved
// through the polyline.
#include "2D/CDR2D_Curve.h"

#include "EntityTesting.h"
#include "2D/Geo2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using namespace entitytest;

namespace {

// An order-4 B-spline through six control points with clamped uniform knots.
void MakeBSpline(dbCurve& curve, bool bRational)
{
    // The caller passes a bare struct, so it is initialised before the allocator fills it.
    Geo2dInitCurve(&curve);
    const int kind = bRational ? dbCurveRationalBSpline : dbCurveBSpline;
    // Order 4 with six points calls for 4 + 6 = 10 knots. A failed assertion leaves just this
    // helper, and the calling test goes on.
    ASSERT_TRUE(Geo2dAllocSplineCurve(&curve, kind, 4, 6));
    // Four equal knots at either end make the curve start at the first control point and finish at
    // the last; the two inner ones split it into three equal spans.
    const double knots[10] = {0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        // A zigzag (0, 0), (1, 1), (2, 0) and so on, with weights rising from 1.0 to 1.5. As the
        // weights differ, one lost or misplaced changes the bytes.
        const double point[4] = {double(i), double(i % 2), 0, 1.0 + i / 10.0};
        // Rational points are four doubles wide and plain ones three, so each kind needs its own
        // cast and copy length.
        if (bRational) {
            auto* d = static_cast<dbCvRBSpline*>(curve.data);
            std::copy(point, point + 4, d->points[i]);
        } else {
            auto* d = static_cast<dbCvBSpline*>(curve.data);
            std::copy(point, point + 3, d->points[i]);
        }
    }
    double* target = bRational ? static_cast<dbCvRBSpline*>(curve.data)->knots : static_cast<dbCvBSpline*>(curve.data)->knots;
    std::copy(knots, knots + 10, target);
}

Bytes KnotBytes()
{
    return Doubles({0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1});
}

// Loads a native form whose type code has been taken.
int LoadCurve(const Bytes& bytes, CDR2D_Curve& curve, CDR2D_Kernel* pKernel)
{
    // Gives -1 when loading throws nothing, otherwise the cause of the archive exception.
    return LoadFailure(bytes, [&](CArchive& ar) { curve.SerializeArchive(ar, pKernel); });
}

TEST(CDR2D_Curve, NativeFormOfBSplines)
{
    Store store;
    for (const bool bRational : {false, true}) {
        SCOPED_TRACE(bRational ? "rational" : "polynomial");
        dbCurve spline;
        MakeBSpline(spline, bRational);
        CDR2D_Curve curve(store.pLayer3);
        ASSERT_TRUE(curve.Set(&spline, 2, 1));
        // The curve is used after this, so Set has to have taken its own copy.
        Geo2dFreeCurve(&spline);

        Bytes points;
        for (int i = 0; i < 6; ++i) {
            points = Cat({points, Doubles({double(i), double(i % 2)})});
            if (bRational) points = Cat({points, LeDouble(1.0 + i / 10.0)});
        }
        const Bytes bytes = NativeForm(curve, &store.kernel);
        // Type code, attribute, block kind, order, point count, points, knots, then the common
        // base. Points are stored as x and y, with the weight third in the rational form; z is
        // left out.
        EXPECT_EQ(bytes, Cat({Le32(8), Le32(2), Le32(bRational ? 96 : 80), Le32(4), Le32(6), points, KnotBytes(),
                              NativeBase(3, 1, 1)}));

        CDR2D_Curve read;
        ASSERT_EQ(LoadCurve(Bytes(bytes.begin() + 4, bytes.end()), read, &store.kernel), -1);
        EXPECT_EQ(read.GetCurve()->kind, bRational ? dbCurveRationalBSpline : dbCurveBSpline);
        EXPECT_EQ(read.GetCurveAttribute(), 2);
        EXPECT_EQ(read.GetLayer(), store.pLayer3);
        CDR2D_DisplayPointArray controls;
        ASSERT_EQ(read.GetFeaturePoints(&controls), 1);
        // The same positions are expected for both kinds, so the weights must not be multiplied
        // into the control points.
        ExpectXYs(controls, {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}}, "the control points");
        // Weights do not show in the control points, but a change in them would alter the length.
        EXPECT_NEAR(read.GetLength(), curve.GetLength(), 1e-9);
    }
}

TEST(CDR2D_Curve, KindsWithoutControlPointsAreStoredAsRationalBSplines)
{
    Store store;
    dbCvLine lineData {{1, 2, 0}, {7, 10, 0}};
    // The block points at lineData on the stack and owns nothing, so there is no Geo2dFreeCurve
    // for it.
    const dbCurve line = Geo2dCurveOver(dbCurveLine, &lineData);
    CDR2D_Curve curve(store.pLayer3);
    ASSERT_TRUE(curve.Set(&line, 0, 1));
    const Bytes bytes = NativeForm(curve, &store.kernel);
    // Kind 96 is the one written for the rational spline above, though the curve was set from a
    // line.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), Cat({Le32(8), Le32(0), Le32(96)}));
    CDR2D_Curve read;
    ASSERT_EQ(LoadCurve(Bytes(bytes.begin() + 4, bytes.end()), read, &store.kernel), -1);
    // The ends are evaluated on the converted spline, hence the tolerance.
    ExpectPoint(StartOf(read), 1, 2, "start", 1e-9);
    ExpectPoint(EndOf(read), 7, 10, "end", 1e-9);
}

TEST(CDR2D_Curve, OffsetOfThreeSegmentsIsOneSegmentedCurveThatSurvivesTheArchive)
{
    Store store;
    // A slot's outline: a line, a half circle and a line back.
    dbCvLine a {{0, 0, 0}, {10, 0, 0}}, c {{10, 10, 0}, {0, 10, 0}};
    // Centre (10, 5), radius 5 and normal +z: counter-clockwise from (10, 0) through (15, 5) to
    // (10, 10).
    dbCvArc b {5, {10, 5, 0}, {0, 0, 1}, {10, 0, 0}, {10, 10, 0}};
    // The order matters: each piece starts where the one before it ends.
    dbCurve pieces[3] = {Geo2dCurveOver(dbCurveLine, &a), Geo2dCurveOver(dbCurveArc, &b),
                         Geo2dCurveOver(dbCurveLine, &c)};
    const CurveSeq chain {3, pieces};
    dbCurve joined;
    Geo2dInitCurve(&joined);
    ASSERT_TRUE(Geo2dSeqToSegmentedCurve(&chain, &joined));
    CDR2D_Curve curve(store.pLayer3);
    ASSERT_TRUE(curve.Set(&joined, 0, 1));
    Geo2dFreeCurve(&joined);

    const Geo2dVector left {0, 0, 1};
    // An offset of 1 to the left of travel goes into the slot: the first line rises to y = 1, the
    // half circle shrinks to radius 4, and the returning line drops to y = 9. The pieces still
    // meet, so three remain.
    ASSERT_EQ(curve.Offset(&left, 1), 1);
    EXPECT_EQ(curve.GetCurve()->kind, dbCurveComposite);
    EXPECT_EQ(static_cast<CurveSeq*>(curve.GetCurve()->data)->count, 3);
    const Geo2dPoint start = StartOf(curve);
    const Geo2dPoint end = EndOf(curve);
    ExpectPoint(start, 0, 1, "the offset start", 1e-6);
    ExpectPoint(end, 0, 9, "the offset end", 1e-6);
    const Geo2dPoint from = P(0, 1), to = P(5, 5);
    // The pick is right on the start of the curve, so the 0 comes from the kind of curve and not
    // from a miss.
    EXPECT_EQ(curve.Stretch(&from, &to), 0) << "a segmented curve is not stretched";

    CDR2D_Curve read;
    const Bytes bytes = NativeForm(curve, &store.kernel);
    ASSERT_EQ(LoadCurve(Bytes(bytes.begin() + 4, bytes.end()), read, &store.kernel), -1);
    ExpectPoint(StartOf(read), start.x, start.y, "read start", 1e-6);
    ExpectPoint(EndOf(read), end.x, end.y, "read end", 1e-6);
    EXPECT_NEAR(read.GetLength(), curve.GetLength(), 1e-6);
}

TEST(CDR2D_Curve, DamagedNativeFormsAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A valid ending, shared by the cases, so that the curve data is what gets them refused.
    const Bytes base = NativeBase(0, 1, 1);
    // The bytes start at the attribute, without a type code. The cases for order 1 and for too few
    // points carry all the knots their counts call for, order plus points, so their length gives
    // nothing away. In the two with huge counts the number has to be tested before it is used to
    // size or read anything.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"order 1", Cat({Le32(0), Le32(80), Le32(1), Le32(2), Doubles({0, 0, 1, 1, 0, 0, 1}), base})},
        {"fewer points than the order", Cat({Le32(0), Le32(80), Le32(4), Le32(3), Doubles({0, 0, 1, 1, 2, 0}),
                                             Doubles({0, 0, 0, 0, 1, 1, 1}), base})},
        {"more points than the archive holds", Cat({Le32(0), Le32(80), Le32(4), Le32(100000), Doubles({0, 0}), base})},
        {"a count past any drawing", Cat({Le32(0), Le32(96), Le32(2), Le32(0x7FFFFFFF), base})},
        {"degree 0", Cat({Le32(0), Le32(48), Le32(0), Doubles({0, 0}), base})},
        {"a point that is no number", Cat({Le32(0), Le32(48), Le32(1), Doubles({0, nan, 1, 1}), base})},
        {"knots that fall", Cat({Le32(0), Le32(80), Le32(2), Le32(2), Doubles({0, 0, 1, 1}), Doubles({1, 1, 0, 0}),
                                 base})},
    };
    for (const auto& c : cases) {
        Store store;
        CDR2D_Curve curve;
        // The cause is the same for all, even where the data simply runs out, so a caller has one
        // answer to look for.
        EXPECT_EQ(LoadCurve(c.bytes, curve, &store.kernel), CArchiveException::badIndex) << c.what;
    }
}

TEST(CDR2D_Curve, StretchMovesTheControlPointPicked)
{
    dbCurve segment;
    Geo2dInitCurve(&segment);
    // Degree 2, hence three control points.
    ASSERT_TRUE(Geo2dAllocCurveN(&segment, dbCurveBezier, 2));
    auto* d = static_cast<dbCvBezier*>(segment.data);
    const double points[3][3] = {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
    // Copies nine doubles in one run, which relies on the points being stored as adjoining rows of
    // three.
    std::copy(&points[0][0], &points[0][0] + 9, &d->points[0][0]);
    CDR2D_Curve curve;
    ASSERT_TRUE(curve.Set(&segment, 0, 1));
    Geo2dFreeCurve(&segment);

    const Geo2dPoint nowhere = P(3, 3), to = P(4, 4), corner = P(5, 5), raised = P(5, 8);
    // A miss still answers 1, unlike the 0 of a segmented curve, so the return value does not tell
    // whether a point moved.
    EXPECT_EQ(curve.Stretch(&nowhere, &to), 1);
    CDR2D_DisplayPointArray controls;
    curve.GetFeaturePoints(&controls);
    ExpectXYs(controls, {{0, 0}, {5, 5}, {10, 0}}, "nothing picked, nothing moves");
    EXPECT_EQ(curve.Stretch(&corner, &raised), 1);
    // Emptied so that the second reading is compared by itself.
    controls.RemoveAll();
    curve.GetFeaturePoints(&controls);
    ExpectXYs(controls, {{0, 0}, {5, 8}, {10, 0}}, "the middle control point moved");
}

TEST(CDR2D_Curve, MovingAnEndRemakesTheSplineThroughItsPoints)
{
    CDR2D_Curve curve;
    dbCvLine lineData {{0, 0, 0}, {8, 0, 0}};
    const dbCurve line = Geo2dCurveOver(dbCurveLine, &lineData);
    ASSERT_TRUE(curve.Set(&line, 0, 1));
    // The points are added beside the curve, which remains a straight line for now: (4, 1) is not
    // on it. They come into play when an end is moved.
    for (double x : {0.0, 2.0, 4.0, 6.0, 8.0}) curve.GetDefiningPoints().Add(P(x, x == 4 ? 1 : 0));
    const Geo2dPoint newStart = P(-2, 3);
    // Replaces the first defining point and makes a new spline through all five, which turns the
    // line into a B-spline.
    curve.SetStartPoint(&newStart, 0);
    EXPECT_EQ(curve.GetCurve()->kind, dbCurveBSpline);
    // Still five: the old start is replaced, not kept beside the new one.
    ASSERT_EQ(curve.GetDefiningPoints().GetSize(), 5);
    ExpectPoint(curve.GetDefiningPoints()[0], -2, 3, "the new first point");
    for (int i = 0; i < 5; ++i) {
        // Starting the distance at 1 makes the check below fail if the call leaves it unwritten.
        double t = 0, distance = 1;
        const Geo2dPoint point = curve.GetDefiningPoints()[i];
        ASSERT_TRUE(Geo2dCurveDistance(curve.GetCurve(), &point, &t, &distance));
        EXPECT_NEAR(distance, 0, 1e-6) << "the spline passes through point " << i;
    }
}

}  // namespace
