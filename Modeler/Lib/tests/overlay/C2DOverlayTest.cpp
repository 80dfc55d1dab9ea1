/*
 * Tests the drawing overlay from stored bytes to drawn pixels. Helpers at the top build elements,
 * store them through Serialize and read them back through the record stream, whose read mode and
 * buffer are shared state: a read sets the mode, allocates the buffer, loads and then frees it.
 * The file tests cover round trips, exact bytes, dropped elements and damaged input; those after
 * them cover numbering, layers, sheet sizes, vertex lists, curves, copies and text cells without
 * drawing. The last tests run on the PrimitiveTest fixture and read back pixels, GL feedback,
 * picks and GL state.
 */
#include "Lib/C2DDataBase.h"
#include "Lib/C2DGroup.h"
#include "Lib/C2DLayer.h"
#include "Lib/C2DPolyline.h"
#include "Lib/C2DShapes.h"
#include "Lib/C2DText.h"
#include "PrimitiveFixture.h"
#include "RecordStream.h"
#include "StoredBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double kPi = 3.141592653589793;

// A record stream read in either of its modes, over the shared buffer.
void ReadStream(const Bytes& bytes, int mode, const std::function<void(CArchive&)>& read)
{
    // The mode is kept outside the archive, so it is set for each read and not left as an earlier
    // test had it. The buffer must exist before the load starts and is given back after it.
    RecSetReadMode(mode);
    RecBufferAlloc();
    Load(bytes, read);
    RecBufferFree();
}

// The cause is held in a local so that the buffer can be freed before returning. The test of
// damaged blocks takes -1 to mean that the read went through.
int ReadFailure(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    RecSetReadMode(RecReadSeeking);
    RecBufferAlloc();
    const int cause = LoadFailure(bytes, read);
    RecBufferFree();
    return cause;
}

// The line comes back as a bare pointer from new, so each caller must place it: the tests put it
// in a database or a group's list, or wrap it in a unique_ptr.
C2DLine* NewLine(double x0, double y0, double x1, double y1, int layer = 1)
{
    auto* line = new C2DLine;
    line->m_start = C2DPoint(x0, y0);
    line->m_end = C2DPoint(x1, y1);
    line->SetLayer(layer);
    return line;
}

// The curve tests use type 0 for a straight polyline, 1 for a quadratic B-spline and 2 for a cubic
// spline. The points keep the order of the list, so its last point is where the curve must end.
C2DPolyline* NewPolyline(int curveType, std::initializer_list<C2DPoint> points)
{
    auto* polyline = new C2DPolyline;
    polyline->m_nCurveType = BYTE(curveType);
    for (const C2DPoint& p : points) polyline->m_points.Add(p);
    return polyline;
}

// Every kind of element with values of its own, a group holding two of them.
void FillEveryKind(C2DDataBase& db)
{
    // The order of the Add calls matters: the round-trip test finds each element by index, from 0
    // for the line to 8 for the group, and the numbers it expects follow from the same order.
    db.Add(NewLine(1, 2, 3, 4));
    auto* circle = new C2DCircle;
    circle->m_centre = C2DPoint(5, 6);
    circle->m_dRadius = 7;
    circle->Solid().m_nPattern = 1;
    db.Add(circle);
    auto* arc = new C2DArc;
    arc->m_centre = C2DPoint(0, 0);
    arc->m_start = C2DPoint(10, 0);
    arc->m_end = C2DPoint(0, 10);
    arc->m_dRadius = 10;
    db.Add(arc);
    auto* ellipse = new C2DEllipse;
    ellipse->m_dRadiusX = 8;
    ellipse->m_dRadiusY = 4;
    ellipse->m_rotation.SetRadians(0.5);
    db.Add(ellipse);
    auto* ellipseArc = new C2DEllipseArc;
    ellipseArc->m_dRadiusX = 8;
    ellipseArc->m_end.SetRadians(1.0);
    db.Add(ellipseArc);
    auto* text = new C2DText;
    text->m_strText = "墓石A";
    text->m_strFaceName = "ＭＳ ゴシック";
    text->m_bVerticalLayout = 1;
    db.Add(text);
    C2DPolyline* polyline = NewPolyline(2, {{0, 0}, {5, 5}, {10, 0}});
    polyline->m_endMark.m_nMarkType = 3;
    polyline->m_endMark.m_dParameter = 2.5;
    db.Add(polyline);
    auto* mark = new C2DMark;
    mark->m_centre = C2DPoint(9, 9);
    db.Add(mark);
    auto* group = new C2DGroup;
    group->m_strTitle = "正面図";
    group->m_extent = C2DRect(0, 10, 10, 0);
    // The two members go into the group's own list and not the database's, so the count read back
    // is 9 and not 11.
    group->m_elements.AddTail(NewLine(0, 0, 1, 1));
    group->m_elements.AddTail(NewLine(1, 1, 2, 0));
    db.Add(group);
}

Bytes StoredDataBase(C2DDataBase& db)
{
    return Stored([&](CArchive& ar) { db.Serialize(ar); });
}

// The cast to a reference throws std::bad_cast if the element is of another class, so a wrong kind
// fails the test instead of being misread. The index must lie within the list.
template <class T> T& ElementAt(CObList& list, int index)
{
    POSITION pos = list.FindIndex(index);
    return dynamic_cast<T&>(*static_cast<CObject*>(list.GetAt(pos)));
}

}  // namespace

TEST(C2DOverlayFiles, EveryKindComesBackInEitherReadMode)
{
    C2DDataBase written;
    FillEveryKind(written);
    const Bytes bytes = StoredDataBase(written);
    // One set of bytes is read twice, each time into a new database, so both modes must give the
    // same elements from the same input.
    for (int mode : {RecReadBuffered, RecReadSeeking}) {
        C2DDataBase read;
        ReadStream(bytes, mode, [&](CArchive& ar) { read.Serialize(ar); });
        ASSERT_EQ(read.GetCount(), 9) << mode;
        EXPECT_EQ(ElementAt<C2DLine>(read, 0).m_end.y, 4) << mode;
        EXPECT_EQ(ElementAt<C2DCircle>(read, 1).m_dRadius, 7);
        EXPECT_EQ(ElementAt<C2DCircle>(read, 1).Solid().m_nPattern, 1);
        EXPECT_EQ(ElementAt<C2DArc>(read, 2).m_end.y, 10);
        EXPECT_EQ(ElementAt<C2DEllipse>(read, 3).m_rotation.GetRadians(), 0.5);
        EXPECT_EQ(ElementAt<C2DEllipseArc>(read, 4).m_end.GetRadians(), 1.0);
        EXPECT_EQ(ElementAt<C2DText>(read, 5).m_strText, "墓石A");
        EXPECT_EQ(ElementAt<C2DText>(read, 5).m_strFaceName, "ＭＳ ゴシック");
        EXPECT_EQ(ElementAt<C2DText>(read, 5).m_bVerticalLayout, 1);
        EXPECT_EQ(ElementAt<C2DPolyline>(read, 6).m_points.GetSize(), 3);
        EXPECT_EQ(ElementAt<C2DPolyline>(read, 6).m_endMark.m_dParameter, 2.5);
        EXPECT_EQ(ElementAt<C2DMark>(read, 7).m_centre.x, 9);
        C2DGroup& group = ElementAt<C2DGroup>(read, 8);
        EXPECT_EQ(group.m_strTitle, "正面図");
        EXPECT_EQ(group.m_extent.top, 10);
        EXPECT_EQ(group.m_elements.GetCount(), 2);
        // Numbered afresh in pre-order: the group 9, its members 10 and 11; the next element added gets 12.
        EXPECT_EQ(group.GetNumber(), 9u);
        EXPECT_EQ(ElementAt<C2DLine>(group.m_elements, 1).GetNumber(), 11u);
        // Numbering has to go on from 11, the highest inside the group. Going by the database's
        // own 9 elements would give 10, which a member of the group already has.
        read.Add(NewLine(0, 0, 1, 1));
        EXPECT_EQ(static_cast<C2DPrimitive*>(read.GetTail())->GetNumber(), 12u) << "no number given twice";
    }
}

TEST(C2DOverlayFiles, StoredFormsOfTheAttributesAndALine)
{
    C2DLine line;
    line.SetLayer(5);
    line.Attribute().m_penColor = 0x0000FF;
    line.SetPenWidth(2);
    line.SetPenStyle(1);
    line.m_end = C2DPoint(1, 0);
    // After the first byte comes the attribute record: type 0x0201 with its low byte first, then a
    // length of 10, made up of layer and colour at 4 bytes each and pen width and style at 1 each.
    // The start and end points follow as four doubles that this length does not cover.
    const Bytes expected = Cat({B({1, 0x01, 0x02, 10, 0, 0, 0}), Ints({5, 0xFF}), B({2, 1}), Doubles({0, 0, 1, 0})});
    EXPECT_EQ(Stored([&](CArchive& ar) { line.Serialize(ar); }), expected);
}

TEST(C2DOverlayFiles, WritingAndReadingDropWhatTheOverlayDoesNotKeep)
{
    struct Case {
        const char* name;
        std::function<void(C2DDataBase&)> fill;
        int written;   // elements in the stored count
        // Kept apart from the written count because the writer and the reader drop different
        // things: a line on a guide layer or an empty group is stored and counted as 1, then left
        // out when read, giving 0.
        int read;
    };
    const Case cases[] = {
        {"disabled elements are dropped on writing",
         [](C2DDataBase& db) {
             db.Add(NewLine(0, 0, 1, 1));
             db.Add(NewLine(0, 0, 1, 1));
             // Two lines go in and the first is switched off. The stored count must then be 1, as
             // a count of 2 would announce a record that was not written.
             static_cast<C2DPrimitive*>(db.GetHead())->Enable(0);
         },
         1, 1},
        {"a bare primitive is neither counted nor written", [](C2DDataBase& db) { db.Add(new C2DPrimitive); }, 0, 0},
        {"elements on guide layers are dropped on reading",
         [](C2DDataBase& db) { db.Add(NewLine(0, 0, 1, 1, int(0x80000003u))); }, 1, 0},
        {"an empty group is dropped on reading", [](C2DDataBase& db) { db.Add(new C2DGroup); }, 1, 0},
    };
    for (const Case& c : cases) {
        C2DDataBase db;
        c.fill(db);
        const Bytes bytes = StoredDataBase(db);
        // The count is a 4 byte integer with its low byte first, so for the small counts used here
        // the first byte is the whole number.
        EXPECT_EQ(bytes[0], c.written) << c.name;
        C2DDataBase read;
        ReadStream(bytes, RecReadSeeking, [&](CArchive& ar) { read.Serialize(ar); });
        EXPECT_EQ(read.GetCount(), c.read) << c.name;
    }
}

TEST(C2DOverlayFiles, DamagedBlocksLeaveTheListAsItWas)
{
    C2DDataBase good;
    good.Add(NewLine(1, 1, 2, 2));
    const Bytes line = StoredDataBase(good);
    // Groups nested past the deepest level the stream accepts.
    std::unique_ptr<C2DGroup> deep(new C2DGroup);
    deep->m_elements.AddTail(NewLine(0, 0, 1, 1));
    // Each turn puts the group built so far inside a new one. release comes first, so that reset
    // does not delete the group the outer one now lists. The first group and 70 wrappers make 71
    // levels.
    for (int i = 0; i < 70; ++i) {
        auto* outer = new C2DGroup;
        outer->m_elements.AddTail(deep.release());
        deep.reset(outer);
    }
    C2DDataBase nested;
    nested.Add(deep.release());
    const Bytes tooDeep = StoredDataBase(nested);
    Bytes notFinite = line;
    const Bytes nan = Doubles({std::nan("")});
    // Counted from the back: 4 bytes follow the last double, so the 8 before them are overwritten.
    // The block keeps its length, which leaves the value as the one reason for the read to fail.
    std::copy(nan.begin(), nan.end(), notFinite.end() - 4 - 8);   // the end point's y

    // The first case keeps the line's bytes but announces 100000 elements in place of 1. The last
    // one cuts off 10 bytes: the 4 that follow the end point and 6 of the 8 that hold its y.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"count beyond the bytes", Cat({Ints({100000}), Bytes(line.begin() + 4, line.end())})},
        {"groups nested too deep", tooDeep},
        {"a coordinate that is not finite", notFinite},
        {"a record running past the end", Bytes(line.begin(), line.end() - 10)},
    };
    for (const auto& c : cases) {
        C2DDataBase db;
        // With a line already in the list, the checks notice both a list cleared before the block
        // proved good and one that kept part of a damaged block.
        db.Add(NewLine(7, 7, 8, 8));
        EXPECT_NE(ReadFailure(c.bytes, [&](CArchive& ar) { db.Serialize(ar); }), -1) << c.name;
        ASSERT_EQ(db.GetCount(), 1) << c.name;
        EXPECT_EQ(ElementAt<C2DLine>(db, 0).m_start.x, 7) << c.name;
    }
}

TEST(C2DOverlayFiles, AnUnknownRecordEndsTheListWithWhatCameBefore)
{
    C2DDataBase db;
    db.Add(NewLine(1, 1, 2, 2));
    // Stored whole to borrow the line's record: the count in front and the last 4 bytes are cut
    // off below, and a count of 2 and the bytes 0x22, 0x01, which read 0x0122 = 290, are put
    // around it.
    const Bytes bytes = StoredDataBase(db);
    // Two elements announced: the line's record, then a record of type 290.
    const Bytes stream = Cat({Ints({2}), Bytes(bytes.begin() + 4, bytes.end() - 4), B({0x22, 0x01, 0, 0, 0, 0})});
    C2DList list;
    // The count promises 2 elements, yet a list of 1 is the expected result: an unknown type ends
    // the reading and keeps the line, unlike the damaged blocks above, which add nothing.
    ReadStream(stream, RecReadSeeking, [&](CArchive& ar) { ReadElementList(ar, list); });
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(C2DOverlayNumbers, AddGivesNumbersAfterTheHighestAcrossClearings)
{
    C2DDataBase db;
    db.Add(NewLine(0, 0, 1, 1));
    db.Add(NewLine(0, 0, 1, 1));
    EXPECT_EQ(static_cast<C2DPrimitive*>(db.GetTail())->GetNumber(), 2u);
    // RemoveAll empties the list but not the memory of the highest number given, so the third line
    // gets 3 and not 1.
    db.RemoveAll();
    EXPECT_EQ(db.GetElementCount(), 0);
    db.Add(NewLine(0, 0, 1, 1));
    EXPECT_EQ(static_cast<C2DPrimitive*>(db.GetHead())->GetNumber(), 3u);
}

TEST(C2DOverlayLayers, DefaultLayersSheetsAndReplacedLayers)
{
    C2DLayerDataBase layers;
    layers.EnsureDefaultLayers(0);
    // CountLayers takes a kind: 0 for draw layers, 1 for guide layers, whose number has the top
    // bit set. The test stops here on a wrong count because the layers found below are
    // dereferenced at once.
    ASSERT_EQ(layers.CountLayers(0), 21);
    EXPECT_EQ(layers.FindLayer(1)->m_strName, "レイヤ_1");
    EXPECT_EQ(layers.FindLayer(21)->m_strName, "レイヤ21");
    EXPECT_EQ(layers.FindLayer(17)->m_color, 0x000000u);
    // Colours hold red in the low byte, so 0x0000FF is red; the GDI drawing test relies on layer
    // 12 having this colour.
    EXPECT_EQ(layers.FindLayer(12)->m_color, 0x0000FFu);
    layers.EnsureDefaultLayers(0);
    EXPECT_EQ(layers.GetCount(), 21) << "a table with draw layers keeps them";

    // A stored layer replaces the one of its number; the table stays in order within each kind.
    C2DLayerDataBase stored;
    C2DLayer layer;
    layer.m_nNumber = 5;
    layer.m_strName = "寸法";
    layer.m_color = 0x123456;
    stored.AddLayer(layer);
    layer.m_nNumber = int(0x80000002u);
    stored.AddLayer(layer);
    layer.m_nNumber = 30;
    stored.AddLayer(layer);
    const Bytes bytes = Stored([&](CArchive& ar) { stored.Serialize(ar); });
    ReadStream(bytes, RecReadBuffered, [&](CArchive& ar) { layers.Serialize(ar); });
    // Reading merges into the table: 21 default layers, with 5 replaced and not added, plus draw
    // layer 30 and one guide layer make 23.
    EXPECT_EQ(layers.GetCount(), 23);
    EXPECT_EQ(layers.FindLayer(5)->m_strName, "寸法");
    EXPECT_EQ(layers.CountLayers(1), 1);
    int previous = -1;
    for (POSITION pos = layers.GetHeadPosition(); pos;) {
        const C2DLayer* pLayer = static_cast<C2DLayer*>(layers.GetNext(pos));
        // Guide layers are passed over because their top bit makes the number negative as an int,
        // which would break the rising order. The strict comparison also rules out two draw layers
        // of the same number.
        if (pLayer->GetKind() != 0) continue;
        EXPECT_GT(pLayer->m_nNumber, previous);
        previous = pLayer->m_nNumber;
    }

    // The size 111 × 222 is set before the call, so a code that gives no size shows by leaving it
    // alone, as 32, 40 and 6 do. Orientation 1 gives an upright sheet, 728 × 1028, and 0 a wide
    // one.
    const struct {
        int code, orientation;
        double width, height;
    } sheets[] = {{3, 0, 420, 297}, {17, 1, 728, 1028}, {0, 0, 1189, 841}, {21, 0, 257, 182},
                  {32, 0, 111, 222}, {40, 0, 111, 222}, {6, 0, 111, 222}};
    for (const auto& s : sheets) {
        CDrawInfo info;
        info.m_dSheetWidth = 111;
        info.m_dSheetHeight = 222;
        info.m_nPaperCode = s.code;
        info.m_nOrientation = s.orientation;
        info.SetSheetSize();
        EXPECT_EQ(info.m_dSheetWidth, s.width) << s.code;
        EXPECT_EQ(info.m_dSheetHeight, s.height) << s.code;
    }
}

TEST(C2DOverlayShapes, VertexCounts)
{
    C2DArc quarterTurnBack;   // from straight above the centre to straight right: round the long way
    quarterTurnBack.m_start = C2DPoint(0, 5);
    quarterTurnBack.m_end = C2DPoint(5, 0);
    quarterTurnBack.m_dRadius = 5;
    C2DArc small;
    small.m_start = C2DPoint(std::cos(-10 * kPi / 180), std::sin(-10 * kPi / 180));
    small.m_end = C2DPoint(std::cos(10 * kPi / 180), std::sin(10 * kPi / 180));
    small.m_dRadius = 1;
    C2DArc none;
    none.m_start = none.m_end = C2DPoint(3, 3);
    C2DEllipseArc ellipseArc;
    // 7.0 is more than a full turn and comes down to 7.0 - 2π = 0.7168. In steps of π/16 = 0.1963
    // the vertices lie at 0.7168, 0.9132 and the end, 1.0, so there are 3.
    ellipseArc.m_start = C2DAngle(7.0);
    ellipseArc.m_end = C2DAngle(1.0);
    ellipseArc.m_dRadiusX = ellipseArc.m_dRadiusY = 1;
    C2DCircle circle;
    circle.m_dRadius = 1;
    C2DEllipse ellipse;

    // The cases hold references, so the shapes above must outlive the table. The first two arcs
    // have two vertices more than their sweep in degrees, 270 + 2 and 20 + 2. Circle and ellipse
    // have 32 for GL, which closes the loop itself, and one more for GDI.
    const struct {
        const char* name;
        const C2DVertexShape& shape;
        std::size_t gl, gdi;
    } cases[] = {
        {"arc round the long way", quarterTurnBack, 272, 272},
        {"arc across angle 0", small, 22, 22},
        {"arc of one direction", none, 1, 1},
        {"elliptic arc from 7.0 to 1.0", ellipseArc, 3, 3},
        {"circle", circle, 32, 33},
        {"ellipse", ellipse, 32, 33},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shape.VerticesGL().size(), c.gl) << c.name;
        EXPECT_EQ(c.shape.VerticesGdi().size(), c.gdi) << c.name;
    }
    EXPECT_EQ(quarterTurnBack.VerticesGL().front().x, 5) << "GL sends the end point first";
    EXPECT_NEAR(ellipseArc.VerticesGdi()[1].x, std::cos(0.7168146928204138 + kPi / 16), 1e-12);
}

TEST(C2DOverlayShapes, CurvePointsOfPolylines)
{
    const struct {
        const char* name;
        int curveType;
        std::initializer_list<C2DPoint> points;
        int count;
    } cases[] = {
        {"quadratic B-spline of three points", 1, {{0, 0}, {10, 10}, {20, 0}}, 13},
        {"cubic spline of three points", 2, {{0, 0}, {10, 10}, {20, 0}}, 39},
        {"spline of two points is the segment", 2, {{0, 0}, {10, 10}}, 2},
        {"straight polyline", 0, {{0, 0}, {10, 10}, {20, 0}}, 3},
        {"no points", 2, {}, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<C2DPolyline> polyline(NewPolyline(c.curveType, c.points));
        C2DPoints out;
        EXPECT_EQ(polyline->GetCurvePoints(out), c.count ? 1 : 0) << c.name;
        EXPECT_EQ(out.GetSize(), c.count) << c.name;
        // Without points there is no last one to compare, and the index would be -1.
        if (c.count) {
            EXPECT_NEAR(out.GetPoint(out.GetSize() - 1).x, polyline->m_points.GetPoint(polyline->m_points.GetSize() - 1).x, 1e-9) << c.name;
        }
    }
    // The cubic spline passes through its control points: the middle one ends the first segment.
    std::unique_ptr<C2DPolyline> cubic(NewPolyline(2, {{0, 0}, {10, 10}, {20, 0}}));
    C2DPoints out;
    cubic->GetCurvePoints(out);
    // Indices 0 to 19 are the first segment's 20 points. The second adds 19, as the shared point
    // is not repeated, which gives the 39 counted above.
    EXPECT_NEAR(out.GetPoint(19).x, 10, 1e-9);
    EXPECT_NEAR(out.GetPoint(19).y, 10, 1e-9);
}

TEST(C2DOverlayShapes, CopiesMovesAndTextCells)
{
    C2DGroup group;
    group.m_extent = C2DRect(0, 1, 1, 0);
    group.m_elements.AddTail(NewLine(0, 0, 1, 1));
    std::unique_ptr<C2DPrimitive> copy(group.Duplicate());
    group.Translate(C2DPoint(10, 0));
    // Refers to the copy, made before the group was translated: its line must still start at x 0
    // while the group's own line starts at 10.
    auto& moved = static_cast<C2DGroup&>(*copy);
    EXPECT_EQ(moved.m_elements.GetCount(), 1);
    EXPECT_EQ(ElementAt<C2DLine>(moved.m_elements, 0).m_start.x, 0) << "a deep copy";
    EXPECT_EQ(ElementAt<C2DLine>(group.m_elements, 0).m_start.x, 10);
    EXPECT_EQ(group.m_extent.right, 11);

    C2DCircle circle;
    circle.m_dRadius = 3;
    circle.SetLayer(4);
    std::unique_ptr<C2DPrimitive> circleCopy(circle.Duplicate());
    EXPECT_EQ(circleCopy->GetType(), 2);
    EXPECT_EQ(static_cast<C2DCircle&>(*circleCopy).m_dRadius, 3);
    EXPECT_EQ(circleCopy->GetLayer(), 4);
    // The source is a temporary that is gone after this statement, so the copy must stand on its
    // own in the two checks that follow.
    std::unique_ptr<C2DPrimitive> bare(C2DPrimitive().Duplicate());
    EXPECT_EQ(bare->GetType(), 0);
    EXPECT_EQ(bare->IsEnable(), 1);
    EXPECT_EQ(std::unique_ptr<C2DLine>(NewLine(0, 0, 0, 0, int(0x80000001u)))->CheckGuide(), 1);

    C2DText text;
    text.m_position = C2DPoint(5, 5);
    text.Translate(C2DPoint(1, 2));
    EXPECT_EQ(text.m_position.y, 7);
    text.m_position = C2DPoint(0, 0);
    // With the position at the origin, cell 1 shows the step itself: 80 to the right in a
    // horizontal layout, 160 down in a vertical one, negative because y points up.
    EXPECT_NEAR(text.CellOrigin(1).x, 80, 1e-9);
    text.m_bVerticalLayout = 1;
    EXPECT_NEAR(text.CellOrigin(1).y, -160, 1e-9);
    EXPECT_NEAR(text.CellOrigin(1).x, 0, 1e-9);
    text.m_bVerticalLayout = 0;
    text.m_bVerticalGlyphs = 1;
    double charPitch, linePitch, charSpace, lineSpace;
    text.GetPitchSpace(charPitch, linePitch, charSpace, lineSpace);
    EXPECT_EQ(charPitch, 80);
}

using C2DOverlayDrawing = PrimitiveTest;

TEST_F(C2DOverlayDrawing, GdiDrawsInTheLayerColour)
{
    C2DLayerDataBase layers;
    layers.EnsureDefaultLayers(0);
    std::unique_ptr<C2DLine> line(NewLine(10, 20, 50, 20, 12));   // layer 12: red
    C2DDeviceMap map;
    map.device = RECT{0, 0, 100, 100};
    map.scale = 2;
    line->SetPenWidth(1);
    // Both lines draw into the same dc, so each selects its own pen first and restores the former
    // objects afterwards; the red pen must not be left for the second line.
    line->SelectGdiObjects(&dc, &layers);
    EXPECT_EQ(line->DrawGdi(&dc, map), 1);
    line->RestoreGdiObjects(&dc);
    // Drawing units to device: x 2·x, y 100 - 2·y.
    EXPECT_EQ(dc.GetPixel(40, 60), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(40, 61), kWhite);
    // Without a layer table the pen is black.
    std::unique_ptr<C2DLine> other(NewLine(10, 10, 50, 10));
    other->SelectGdiObjects(&dc, nullptr);
    other->DrawGdi(&dc, map);
    other->RestoreGdiObjects(&dc);
    EXPECT_EQ(dc.GetPixel(40, 80), RGB(0, 0, 0));
}

TEST_F(C2DOverlayDrawing, GlLinesAndPicks)
{
    // If the 50, 50 counted, the circle's first vertex would land near (190, 150). The checks
    // expect (140, 100), the point (100, 100) plus the radius of 40.
    const dbMatrix identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 50, 50, 0, 1};   // translation left out
    C2DCircle circle;
    circle.m_dRadius = 40;
    const std::vector<GLItem> lines = Lines(Feedback([&] { circle.DrawGL(&view, identity); }));
    EXPECT_EQ(lines.size(), 32u) << "a loop of 32 vertices";
    EXPECT_NEAR(lines[0].vertices[0].x, 140, 0.5);
    EXPECT_NEAR(lines[0].vertices[0].y, 100, 0.5);

    C2DGroup group;
    // The numbers are set by hand because nothing here passes through a database's Add. They
    // differ so that the hit tells whether the group or its member answered.
    group.SetNumber(7);
    C2DLine* member = NewLine(-30, 0, 30, 0);
    member->SetNumber(8);
    group.m_elements.AddTail(member);
    const auto hits = Pick(100, 100, [&] { group.DrawGLPick(&view, identity); });
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], (std::vector<unsigned>{7, 130})) << "the group answers, not its member";
    EXPECT_EQ(C2DGroup().DrawGL(&view, identity), 0);
    std::unique_ptr<C2DPolyline> empty(NewPolyline(0, {}));
    EXPECT_EQ(empty->DrawGL(&view, identity), 0);
}

TEST_F(C2DOverlayDrawing, GlColourComplementsTheBackground)
{
    // A pen equal to the background is complemented: white on white loses its red, black on black
    // gains it. Red on white differs from its background and keeps a red of 1, where a complement
    // would give 0.
    const struct {
        COLORREF pen, background;
        float red;
    } cases[] = {{0xFFFFFF, 0xFFFFFF, 0.0f}, {0x0000FF, 0xFFFFFF, 1.0f}, {0x000000, 0x000000, 1.0f}};
    for (const auto& c : cases) {
        C2DStanderdAttribute attribute;
        attribute.m_penColor = c.pen;
        attribute.SetGLColor(c.background);
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_NEAR(colour[0], c.red, 1e-6) << c.pen;
    }
    // Widths 1, 2 and 5 follow 2·w - 1, giving 1, 3 and 9, while 0 and 6 fall back to 1.
    const struct {
        int width;
        float line;
    } widths[] = {{0, 1}, {1, 1}, {2, 3}, {5, 9}, {6, 1}};
    for (const auto& w : widths) {
        C2DStanderdAttribute attribute;
        attribute.m_nPenWidth = BYTE(w.width);
        attribute.SetGLColor(0);
        GLfloat line = 0;
        glGetFloatv(GL_LINE_WIDTH, &line);
        EXPECT_EQ(line, w.line) << w.width;
    }
}
