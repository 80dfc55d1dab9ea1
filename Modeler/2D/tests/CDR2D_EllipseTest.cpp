// Ellipses and elliptic arcs: their pieces, end points, the eccentric angles of record 261, changes of their
// ends, turns and transformations, and the native form.
#include "2D/CDR2D_Ellipse.h"

#include "EntityTesting.h"
#include "2D/Geo2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace entitytest;

namespace {

constexpr double kPi = std::numbers::pi;

// Angles are in radians and measured from the ellipse's own x axis, so rotation is added on top: a
// rotation of kPi / 2 with start 0 begins at (0, 10). They are polar directions, not eccentric
// angles. On the 10 by 5 ellipse, start kPi / 4 gives the point where x equals y, (4.472, 4.472),
// and not (10 cos 45°, 5 sin 45°).
struct EllipseDef {
    int arc;
    double rotation, axisX, axisY, start, end;
};

struct TestEllipse : CDR2D_Ellipse {
    explicit TestEllipse(const EllipseDef& def, Geo2dPoint centre = P(0, 0), CDR2D_Layer* pLayer = nullptr)
        : CDR2D_Ellipse(pLayer)
    {
        // The closing 0 and 1 are the curve attribute and the pen width, which RecordBodies
        // expects back in its prefix. The result of Set is not looked at here, so a definition
        // that Set refuses would show up only in the checks of the test that uses it.
        Set(def.arc, &centre, def.rotation, def.axisX, def.axisY, def.start, def.end, 0, 1);
    }
};

const EllipseDef kFull {0, 0, 10, 5, 0, 2 * kPi};

TEST(CDR2D_Ellipse, PiecesByQuadrant)
{
    // Pieces are cut where the arc crosses an axis, so the count depends on where the arc lies as
    // well as on its length. From kPi / 4 to 3 * kPi / 4 it crosses kPi / 2 and gives two pieces.
    // The almost whole turn crosses four axis directions and comes back into its first quadrant,
    // which makes five, one more than the full ellipse.
    const struct {
        const char* what;
        EllipseDef def;
        int pieces;
        Geo2dPoint start, end;
    } cases[] = {
        {"full", kFull, 4, P(10, 0), P(10, 0)},
        {"the first quadrant", {1, 0, 10, 5, 0, kPi / 2}, 1, P(10, 0), P(0, 5)},
        {"cut in two quadrants", {1, 0, 10, 5, kPi / 4, 3 * kPi / 4}, 2, P(10 * 5 / std::sqrt(125.0), 10 * 5 / std::sqrt(125.0)),
         P(-10 * 5 / std::sqrt(125.0), 10 * 5 / std::sqrt(125.0))},
        {"almost a whole turn", {1, 0, 10, 5, kPi / 4, kPi / 4 + 2 * kPi - 0.1}, 5, P(4.472135955, 4.472135955), P(0, 0)},
        {"full, turned a quarter", {0, kPi / 2, 10, 5, 0, 2 * kPi}, 4, P(0, 10), P(0, 10)},
    };
    for (const auto& c : cases) {
        const TestEllipse ellipse(c.def);
        EXPECT_EQ(ellipse.GetPieceCount(), c.pieces) << c.what;
        for (int i = 0; i < ellipse.GetPieceCount(); ++i)
            EXPECT_EQ(ellipse.GetPartAt(i)->kind, dbCurveRationalBezier) << c.what;
        ExpectPoint(StartOf(ellipse), c.start.x, c.start.y, c.what, 1e-6);
        // The five-piece case carries P(0, 0) as a filler for its end, so its end point is left
        // out of the comparison.
        if (c.pieces != 5) ExpectPoint(EndOf(ellipse), c.end.x, c.end.y, c.what, 1e-6);
    }
}

TEST(CDR2D_Ellipse, PiecesRunOnTheEllipse)
{
    const TestEllipse ellipse({0, kPi / 6, 10, 5, 0, 2 * kPi}, P(3, 4));
    for (int i = 0; i < ellipse.GetPieceCount(); ++i) {
        // Both ends of the parameter range are included, so the joints between neighbouring pieces
        // are checked along with inner points.
        for (double t : {0.0, 0.3, 0.7, 1.0}) {
            Geo2dPoint point;
            ASSERT_TRUE(Geo2dCurvePosition(ellipse.GetPartAt(i), t, &point));
            // Back into the ellipse's own frame.
            const double dx = point.x - 3, dy = point.y - 4;
            // Taking off the centre and turning by -kPi / 6 allows the plain equation x²/100 +
            // y²/25 = 1 to be used. A wrong weight in a rational piece would still hit the end
            // points but miss this curve at 0.3 and 0.7.
            const double x = dx * std::cos(kPi / 6) + dy * std::sin(kPi / 6);
            const double y = -dx * std::sin(kPi / 6) + dy * std::cos(kPi / 6);
            EXPECT_NEAR(x * x / 100 + y * y / 25, 1.0, 1e-9) << "piece " << i << " at " << t;
        }
    }
    // Length does not depend on rotation or centre, so the turned and shifted ellipse must give
    // the same perimeter as one at the origin.
    EXPECT_NEAR(ellipse.GetLength(), 48.44224110273838, 1e-6) << "the perimeter of the 10 by 5 ellipse";
}

TEST(CDR2D_Ellipse, AngleNormalisation)
{
    // The stored start must not lie beyond the stored end, and the two are at most a turn apart.
    // An end of 0.5 + 2 * kPi + 1 loses one turn and becomes 1.5. A start of 2 with end 1 drops to
    // about -4.283, which leaves a sweep of 5.283. A pair of negative angles is raised together,
    // so -2 and -1 become about 4.283 and 5.283 with the sweep still 1.
    const struct {
        const char* what;
        double start, end;
        double storedStart, storedEnd;
    } cases[] = {
        {"more than a turn apart", 0.5, 0.5 + 2 * kPi + 1, 0.5, 1.5},
        {"start beyond a positive end", 2, 1, 2 - 2 * kPi, 1},
        {"both negative", -2, -1, -2 + 2 * kPi, -1 + 2 * kPi},
    };
    for (const auto& c : cases) {
        const TestEllipse ellipse({1, 0, 10, 5, c.start, c.end});
        EXPECT_NEAR(ellipse.GetStartAngle(), c.storedStart, 1e-12) << c.what;
        EXPECT_NEAR(ellipse.GetEndAngle(), c.storedEnd, 1e-12) << c.what;
    }
}

TEST(CDR2D_Ellipse, RecordBodies)
{
    Store store;
    TestEllipse full(kFull, P(1, 2), store.pLayer3);
    const Bytes fullBody = RecordBody(full, &store.kernel);
    EXPECT_EQ(fullBody, Cat({Prefix(1, 3, 0x00FF00, 1, 0), CurveHeader(0), Doubles({1, 2, 0, 10, 5})}))
        << "no angles";

    TestEllipse arc({1, 0, 10, 5, kPi / 4, kPi / 2}, P(1, 2), store.pLayer3);
    const Bytes arcBody = RecordBody(arc, &store.kernel);
    // The record holds eccentric angles while the object holds polar ones, related by
    // tan(eccentric) = (10 / 5) * tan(polar). A polar angle of kPi / 4 is therefore written as
    // atan2(10, 5), about 1.107, and 10 cos 1.107 and 5 sin 1.107 both give 4.472, the same point.
    // The bodies are compared byte for byte, without a tolerance.
    EXPECT_EQ(arcBody, Cat({Prefix(1, 3, 0x00FF00, 1, 0), CurveHeader(0),
                            Doubles({1, 2, 0, 10, 5, std::atan2(10.0, 5.0), std::atan2(10.0, 5 * std::cos(kPi / 2))})}))
        << "eccentric angles";

    CDR2D_Ellipse readArc;
    ReadRecord(261, arcBody, readArc, &store.kernel);
    EXPECT_EQ(readArc.IsArc(), 1);
    EXPECT_NEAR(readArc.GetStartAngle(), kPi / 4, 1e-12) << "back to the polar angle";
    EXPECT_NEAR(readArc.GetEndAngle(), kPi / 2, 1e-12);
    CDR2D_Ellipse readFull;
    // The full ellipse is read through ReadEllipseQdw and the arc through SerializeQdw. The full
    // body ends after the second axis, so the two readers cannot be exchanged.
    ReadRecordWith(260, fullBody, [&](CArchive& ar) { readFull.ReadEllipseQdw(ar, &store.kernel); });
    EXPECT_EQ(readFull.IsArc(), 0);
    EXPECT_EQ(readFull.GetPieceCount(), 4);
    EXPECT_DOUBLE_EQ(readFull.GetAxisX(), 10.0);
}

TEST(CDR2D_Ellipse, RecordsWithAxesBeyondReachAreDamaged)
{
    Store store;
    // The first case has one axis out of reach and the second has both. The arc's body also needs
    // the two angles at its end, because a body that stops short could fail for another reason
    // than its axes.
    const struct {
        const char* what;
        WORD type;
        Bytes body;
    } cases[] = {
        {"a full ellipse", 260, Cat({Prefix(1, 3, 0, 1, 0), CurveHeader(0), Doubles({5, 5, 0.5, 4e92, 2})})},
        {"an arc", 261, Cat({Prefix(1, 3, 0, 1, 0), CurveHeader(0), Doubles({5, 5, 0, 8e92, 3e151, 1, 2})})},
    };
    for (const auto& c : cases) {
        CDR2D_Ellipse read;
        // LoadFailure answers -1 when the load succeeds, so starting from -1 keeps a lambda that
        // never ran from passing as a refusal.
        int cause = -1;
        WithReadBuffer([&] {
            cause = LoadFailure(Record(c.type, c.body), [&](CArchive& ar) {
                RecReadFrame frame;
                RecBeginRead(ar, frame);
                if (c.type == 260) read.ReadEllipseQdw(ar, &store.kernel);
                else read.SerializeQdw(ar, &store.kernel);
            });
        });
        EXPECT_EQ(cause, CArchiveException::badIndex) << c.what;
    }
    CDR2D_Ellipse typed;
    const Geo2dPoint centre {0, 0, 0};
    // Set applies the limit to typed values as well and answers 0 instead of throwing. One axis
    // out of reach is enough, as the other is an ordinary 5.
    EXPECT_EQ(typed.Set(0, &centre, 0, 1e93, 5, 0, 2 * kPi, 0, 1), 0) << "no pieces beyond reach";
}

TEST(CDR2D_Ellipse, RecordWithAnglesAcrossTheHalfTurn)
{
    Store store;
    CDR2D_Ellipse read;
    ReadRecord(261, Cat({Prefix(1, 3, 0, 1, 0), CurveHeader(0), Doubles({0, 0, 0, 10, 5, 3, -3})}), read,
               &store.kernel);
    // The eccentric angle 3 becomes the polar angle p, about 3.070, and -3 becomes -p. The start
    // then lies beyond the end and drops a turn to about -3.213. Now both are negative, so both
    // rise a turn, to 3.070 and 3.213. What remains is a short arc of about 0.142 across the
    // negative x axis, not the long way round.
    const double polar = std::atan2(std::sin(3.0) / 10, std::cos(3.0) / 5);   // about 3.07
    EXPECT_NEAR(read.GetStartAngle(), polar, 1e-12) << "lowered by a turn, then both raised by one";
    EXPECT_NEAR(read.GetEndAngle(), 2 * kPi - polar, 1e-12);
}

TEST(CDR2D_Ellipse, EndsByPointAndAngle)
{
    TestEllipse arc({1, 0, 10, 5, 0, kPi / 2});
    const Geo2dPoint atEnd = P(0, 5);
    // The point (0, 5) lies in the direction kPi / 2, where the arc already ends. A sweep of zero
    // is taken as a whole turn, so the arc flag goes and the angles become -2 * kPi and 0.
    arc.SetStartPoint(&atEnd, 0);
    EXPECT_EQ(arc.IsArc(), 0) << "a start at the end makes the ellipse full";
    EXPECT_DOUBLE_EQ(arc.GetStartAngle(), -2 * kPi);
    EXPECT_DOUBLE_EQ(arc.GetEndAngle(), 0.0);
    EXPECT_EQ(arc.GetPieceCount(), 4);

    TestEllipse turned({1, kPi / 2, 10, 5, 0, kPi / 2});
    ASSERT_TRUE(turned.SetEndAngle(kPi));
    EXPECT_NEAR(turned.GetEndAngle(), kPi / 2, 1e-12) << "an absolute direction, less the rotation";
    // Less the rotation, the new start is kPi / 2 + 0.5, which is beyond the end at kPi / 2 and so
    // goes back to about -4.212. On its way to 1.571 the arc crosses -kPi, -kPi / 2 and 0, which
    // gives the four pieces checked below.
    ASSERT_TRUE(turned.SetStartAngle(kPi + 0.5));
    EXPECT_NEAR(turned.GetStartAngle(), kPi / 2 + 0.5 - 2 * kPi, 1e-12) << "a start beyond the end goes a turn back";
    EXPECT_EQ(turned.GetPieceCount(), 4) << "from within the second quadrant round to the end of the first";
}

TEST(CDR2D_Ellipse, TurnsAndTransformations)
{
    const Geo2dPoint origin = P(0, 0);
    const Geo2dVector zAxis {0, 0, 1};
    TestEllipse ellipse({0, 7 * kPi / 4, 10, 5, 0, 2 * kPi});
    // 7 * kPi / 4 plus kPi / 2 is 9 * kPi / 4, stored as kPi / 4. The start point is checked too,
    // because the stored rotation and the pieces could otherwise disagree.
    ellipse.Rotate(&origin, &zAxis, kPi / 2);
    EXPECT_NEAR(ellipse.GetRotation(), kPi / 4, 1e-12) << "a sum above a turn is lowered by one";
    ExpectPoint(StartOf(ellipse), 10 / std::sqrt(2.0), 10 / std::sqrt(2.0), "the pieces turned too", 1e-9);

    TestEllipse moved(kFull);
    Geo2dMatrix translation;
    // The translation sits in elements 12 and 13, and the matrix has to start as the identity for
    // the axes to keep their size.
    translation.m[12] = 3;
    translation.m[13] = -4;
    moved.Transform(translation);
    Geo2dPoint centre;
    ExpectPoint(*moved.GetCenter(&centre), 3, -4, "a translation moves the centre");
    EXPECT_NEAR(moved.GetAxisX(), 10, 1e-12);
    EXPECT_NEAR(moved.GetRotation(), 0, 1e-12);

    TestEllipse scaled(kFull);
    Geo2dMatrix doubling;
    doubling.m[0] = doubling.m[5] = doubling.m[10] = 2;
    scaled.Transform(doubling);
    EXPECT_NEAR(scaled.GetAxisX(), 20, 1e-12);
    EXPECT_NEAR(scaled.GetAxisY(), 10, 1e-12);

    TestEllipse arc({1, 0, 10, 5, 0, kPi / 2});
    const Geo2dVector xAxis {1, 0, 0};
    // Half a turn about the x axis maps (x, y) to (x, -y), which would reverse the sense of the
    // arc. To keep it running counter-clockwise the ends are exchanged: the old end (0, 5) becomes
    // the start (0, -5), and the old start (10, 0) becomes the end.
    arc.Rotate(&origin, &xAxis, kPi);
    ExpectPoint(StartOf(arc), 0, -5, "turned over, it runs from the turned end", 1e-9);
    ExpectPoint(EndOf(arc), 10, 0, "to the turned start", 1e-9);
}

TEST(CDR2D_Ellipse, NearestPointAndInside)
{
    const TestEllipse ellipse(kFull);
    double x = 0, y = 0;
    EXPECT_NEAR(ellipse.GetDistance(0, 9, &x, &y), 4, 1e-6);
    ExpectPoint(P(x, y), 0, 5, "the top", 1e-6);
    EXPECT_EQ(ellipse.IsOnInnerSide(P(9, 0)), 1);
    EXPECT_EQ(ellipse.IsOnInnerSide(P(11, 0)), 0);
    const Geo2dVector side {0, 0, 1};
    TestEllipse kept(kFull);
    // Offset answers 1 although nothing changes, so its result does not tell a caller that the
    // size is different.
    EXPECT_EQ(kept.Offset(&side, 1), 1) << "an ellipse keeps its size";
    EXPECT_DOUBLE_EQ(kept.GetAxisX(), 10.0);
}

TEST(CDR2D_Ellipse, NativeForm)
{
    Store store;
    TestEllipse arc({1, 0.5, 10, 5, 1, 2}, P(1, 2), store.pLayer3);
    const Bytes bytes = NativeForm(arc, &store.kernel);
    // The native form keeps the polar angles 1 and 2 just as they are held, unlike record 261 with
    // its eccentric angles.
    EXPECT_EQ(bytes, Cat({Le32(256), Le32(0), Doubles({1, 2, 0.5, 10, 5, 1, 2}), Le32(1), NativeBase(3, 1, 1)}));
    CDR2D_Ellipse read;
    // The first four bytes are the type code 256, which a reader takes before it picks the class,
    // so they are cut off here.
    ReadNative(Bytes(bytes.begin() + 4, bytes.end()), read, &store.kernel);
    EXPECT_EQ(read.GetPieceCount(), arc.GetPieceCount());
    EXPECT_NEAR(read.GetLength(), arc.GetLength(), 1e-9);
    EXPECT_EQ(read.GetLayer(), store.pLayer3);
}

}  // namespace
