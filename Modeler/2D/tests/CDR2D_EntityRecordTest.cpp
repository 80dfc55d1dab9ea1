/*
 * Lines and points are written to bytes and read back in two forms, the record body and the native
 * form, and the bytes are compared with ones put together by hand. In the record body a shared
 * prefix carries colour, layer, layer colour, pen width and curve attribute, and the class's own
 * fields follow it. Reading resolves the layer number against the kernel of a Store, so the layers
 * have to be in the store before an entity is read. The native form has its own order of fields
 * and a type code in front, which the caller must take off before the entity reads the rest.
 */
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"
#include "RecordStream.h"

#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <limits>

using namespace entitytest;

namespace {

Bytes LineFields(double x0, double y0, double x1, double y1)
{
    // Coordinates are stored as x and y without z, which is why a line read back has z of 0 at
    // both ends.
    return Cat({LeDouble(x0), LeDouble(y0), LeDouble(x1), LeDouble(y1)});
}

TEST(EntityRecord, LineBodyIsThePrefixAndFourDoubles)
{
    Store store;
    CDR2D_Line line(store.pLayer3);
    const Geo2dPoint start = P(1.5, -2.0);
    const Geo2dPoint end = P(30.25, 4.0);
    line.Set(&start, &end, 4, 2);
    line.SetColor(7);
    const Bytes body = Stored([&](CArchive& ar) { line.SerializeQdw(ar, &store.kernel); });
    // Prefix takes colour 7, layer number 3, the layer's own colour, pen width 2 and curve
    // attribute 4. Set takes the last two the other way round, attribute first, so the 4, 2 above
    // turns into 2, 4 here.
    EXPECT_EQ(body, Cat({Prefix(7, 3, 0x00FF00, 2, 4), LineFields(1.5, -2.0, 30.25, 4.0)}));

    CDR2D_Line copy;
    ReadRecord(257, body, copy, &store.kernel);
    Geo2dPoint readStart;
    Geo2dPoint readEnd;
    copy.GetStartPoint(&readStart);
    copy.GetEndPoint(&readEnd);
    EXPECT_EQ(copy.GetLayer(), store.pLayer3);
    EXPECT_EQ(copy.GetColor(), 7);
    EXPECT_EQ(copy.GetPenWidth(), 2);
    EXPECT_EQ(copy.GetCurveAttribute(), 4);
    EXPECT_DOUBLE_EQ(readStart.x, 1.5);
    EXPECT_DOUBLE_EQ(readStart.y, -2.0);
    EXPECT_DOUBLE_EQ(readEnd.x, 30.25);
    EXPECT_DOUBLE_EQ(readEnd.y, 4.0);
    EXPECT_EQ(readStart.z, 0.0);
    EXPECT_EQ(readEnd.z, 0.0);
}

TEST(EntityRecord, PointBodyIsThePrefixOnly)
{
    Store store;
    CDR2D_Point point(store.pGuide);
    point.SetPenWidth(5);
    point.SetColor(2);
    const Geo2dPoint at = P(8.0, 9.0);
    point.SetPoint(&at);
    const Bytes body = Stored([&](CArchive& ar) { point.SerializeQdw(ar, &store.kernel); });
    // The position (8, 9) leaves no trace in the bytes, so a point that goes through this form
    // loses its coordinates. Layer, pen width and colour do survive and are checked below.
    EXPECT_EQ(body, Prefix(2, kGuide1, 0xFF0000, 5, 0));

    CDR2D_Point copy;
    ReadRecord(257, body, copy, &store.kernel);
    EXPECT_EQ(copy.GetLayer(), store.pGuide);
    EXPECT_EQ(copy.GetPenWidth(), 5);
    EXPECT_EQ(copy.GetColor(), 2);
}

TEST(EntityRecord, PenWidthOutsideOneToFiveReadsAsOne)
{
    // A width out of range falls back to 1 instead of being clamped to the nearest limit: 6 reads
    // as 1, not as 5.
    const struct {
        int stored;
        int read;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}, {5, 5}, {6, 1}, {255, 1}};
    for (const auto& c : cases) {
        Store store;
        CDR2D_Line line;
        ReadRecord(257, Cat({Prefix(1, 0, 0, c.stored, 0), LineFields(0, 0, 1, 1)}), line, &store.kernel);
        EXPECT_EQ(line.GetPenWidth(), c.read) << "stored " << c.stored;
    }
}

TEST(EntityRecord, CurveAttributeIsTakenByLinesOnly)
{
    Store store;
    CDR2D_Line line;
    CDR2D_Point point;
    // Both prefixes store the attribute 9, so the difference comes from the class that reads it.
    // The point skips the value and keeps 0.
    ReadRecord(257, Cat({Prefix(1, 0, 0, 1, 9), LineFields(0, 0, 1, 1)}), line, &store.kernel);
    ReadRecord(257, Prefix(1, 0, 0, 1, 9), point, &store.kernel);
    EXPECT_EQ(line.GetCurveAttribute(), 9);
    EXPECT_EQ(point.GetCurveAttribute(), 0);
}

TEST(EntityRecord, LayerOfTheRecord)
{
    const struct {
        const char* what;
        int stored;
        bool insertMode;
        // Each case builds a fresh Store, so the table cannot hold layer pointers. It names a
        // member of Store, which is looked up in the case's own store at the check.
        CDR2D_Layer* Store::* expected;   // null member: no layer
    } cases[] = {
        {"draw layer", 3, false, &Store::pLayer3},
        {"guide layer", kGuide1, false, &Store::pGuide},
        {"unknown layer", 7, false, nullptr},
        {"inserted draw layer", 7, true, &Store::pLayer0},
        {"inserted guide layer", kGuide1, true, nullptr},
    };
    for (const auto& c : cases) {
        Store store;
        // Insert mode changes how a layer number is resolved. Number 7 names no layer of the store
        // and gives none in normal reading, but layer 0 when inserting. A guide layer number that
        // is found in normal reading gives no layer when inserting.
        store.kernel.SetInsertMode(c.insertMode);
        CDR2D_Line line;
        ReadRecord(257, Cat({Prefix(1, c.stored, 0, 1, 0), LineFields(0, 0, 1, 1)}), line, &store.kernel);
        EXPECT_EQ(line.GetLayer(), c.expected ? store.*c.expected : nullptr) << c.what;
    }
}

TEST(EntityRecord, EmptyAttributeRecordKeepsLayerPenWidthAndAttribute)
{
    Store store;
    CDR2D_Line line(store.pLayer3);
    const Geo2dPoint origin = P(0, 0);
    line.Set(&origin, &origin, 6, 4);
    // The single byte 5 is the colour, and the attribute record after it has length 0, so nothing
    // in it replaces the layer, pen width 4 or attribute 6 set above. The four coordinates follow
    // directly and must still be read from the right place.
    ReadRecord(257, Cat({B({5}), Header(513, 0), LineFields(1, 2, 3, 4)}), line, &store.kernel);
    EXPECT_EQ(line.GetColor(), 5);
    EXPECT_EQ(line.GetLayer(), store.pLayer3);
    EXPECT_EQ(line.GetPenWidth(), 4);
    EXPECT_EQ(line.GetCurveAttribute(), 6);
    Geo2dPoint end;
    line.GetEndPoint(&end);
    EXPECT_DOUBLE_EQ(end.x, 3.0);
    EXPECT_DOUBLE_EQ(end.y, 4.0);
}

TEST(EntityRecord, NativeFormsRoundTrip)
{
    Store store;
    CDR2D_Line line(store.pLayer3);
    const Geo2dPoint start = P(1, 2);
    const Geo2dPoint end = P(3, 4);
    line.Set(&start, &end, 3, 1);
    line.SetColor(6);
    line.SetLive(0);
    const Bytes lineBytes = Stored([&](CArchive& ar) { line.SerializeArchive(ar, &store.kernel); });
    // The order is type code 2, curve attribute 3, the coordinates, then layer 3, colour 6 and the
    // live flag 0. The pen width is not among them.
    EXPECT_EQ(lineBytes, Cat({Le32(2), Le32(3), LineFields(1, 2, 3, 4), Le32(3), Le32(6), Le32(0)}));

    CDR2D_Point point;   // no layer
    const Geo2dPoint at = P(-5, 0.5);
    point.SetPoint(&at);
    const Bytes pointBytes = Stored([&](CArchive& ar) { point.SerializeArchive(ar, &store.kernel); });
    // A point without a layer writes layer number 0, so it comes back on the store's layer 0 and
    // not without one. Its type code is 1, and no curve attribute follows.
    EXPECT_EQ(pointBytes, Cat({Le32(1), LeDouble(-5), LeDouble(0.5), Le32(0), Le32(1), Le32(1)}));

    // The reader takes the type code before it chooses the class.
    CDR2D_Line lineCopy;
    Load(lineBytes, [&](CArchive& ar) {
        int nType = 0;
        ar >> nType;
        lineCopy.SerializeArchive(ar, &store.kernel);
    });
    Geo2dPoint readEnd;
    lineCopy.GetEndPoint(&readEnd);
    EXPECT_EQ(lineCopy.GetLayer(), store.pLayer3);
    EXPECT_EQ(lineCopy.GetCurveAttribute(), 3);
    EXPECT_EQ(lineCopy.GetColor(), 6);
    EXPECT_EQ(lineCopy.IsLive(), 0);
    EXPECT_DOUBLE_EQ(readEnd.x, 3.0);
    EXPECT_DOUBLE_EQ(readEnd.y, 4.0);

    CDR2D_Point pointCopy;
    Load(pointBytes, [&](CArchive& ar) {
        int nType = 0;
        ar >> nType;
        pointCopy.SerializeArchive(ar, &store.kernel);
    });
    EXPECT_EQ(pointCopy.GetLayer(), store.pLayer0) << "layer number 0";
    EXPECT_DOUBLE_EQ(pointCopy.GetPoint().x, -5.0);
    EXPECT_DOUBLE_EQ(pointCopy.GetPoint().y, 0.5);
}

TEST(EntityRecord, NativeLayerNumbers)
{
    // Guide layer numbers have the top bit set and so are negative as an int. A negative number is
    // accepted when the store holds that guide layer. -1 and 0x80000002 match none and are refused
    // as damage, whereas the record form above reads an unknown layer as no layer.
    const struct {
        const char* what;
        int stored;
        double x;
        int cause;   // -1: loads
    } cases[] = {
        {"a guide layer of the store", kGuide1, 1.0, -1},
        {"a negative number naming no layer", -1, 1.0, CArchiveException::badIndex},
        {"a guide layer the store lacks", int(0x80000002u), 1.0, CArchiveException::badIndex},
        {"a coordinate that is no number", 0, std::numeric_limits<double>::quiet_NaN(), CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        Store store;
        // These bytes start at the coordinates, without a type code, because SerializeArchive
        // expects it to have been taken already when loading.
        const Bytes bytes = Cat({LeDouble(c.x), LeDouble(2), NativeBase(c.stored, 1, 1)});
        CDR2D_Point point;
        EXPECT_EQ(LoadFailure(bytes, [&](CArchive& ar) { point.SerializeArchive(ar, &store.kernel); }), c.cause)
            << c.what;
        if (c.cause == -1) { EXPECT_EQ(point.GetLayer(), store.pGuide) << c.what; }
    }
}

}  // namespace
