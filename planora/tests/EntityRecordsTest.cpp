// Entity records and the entity list body: bytes by hand, round trips of every entity record,
// the reader's rules (skips, early ends, guide layers, conversions) and what it refuses.
#include "ArcData.h"
#include "BalloonData.h"
#include "CADDB.h"
#include "CircleData.h"
#include "DimensionData.h"
#include "EllipseData.h"
#include "EntityFixtures.h"
#include "EntityRecords.h"
#include "GroupData.h"
#include "LineData.h"
#include "ListData.h"
#include "MarkData.h"
#include "OleItemDummyData.h"
#include "PickupData.h"
#include "PolyLineData.h"
#include "PrimitiveList.h"
#include "RasterFixtures.h"
#include "RecordLayer.h"
#include "RecordLayerFixture.h"
#include "RegionData.h"
#include "TextData.h"

#include "testing/RecordBytes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace recbytes;

namespace {

// Adds nothing to RecordLayerTest; the subclass gives these tests a suite name of their own.
class EntityRecords : public RecordLayerTest {};

// Sixteen bytes, x before y, which the size sums and slices below count on.
Bytes Point(double x, double y) { return Cat({LeDouble(x), LeDouble(y)}); }

Bytes ListBytes(CObList& list)
{
    // Gives the entity count and the records, without the next serial that the body of a CCADDB
    // has after them.
    return Stored([&](CArchive& ar) { WritePrimitiveList(ar, &list); });
}

Bytes RecordOf(CPrimitive& entity)
{
    // The entity writes its body inside the callback, so the record header around it can carry the
    // body's length.
    return Stored([&](CArchive& ar) { WriteRecordWith(ar, RecordIdOf(entity), [&] { entity.Serialize(ar); }); });
}

Bytes BodyOf(CPrimitive& entity)
{
    const Bytes record = RecordOf(entity);
    // A record header takes six bytes, the id and the length; what follows is the body.
    return Bytes(record.begin() + 6, record.end());
}

// The entities of a list read from the bytes.
std::vector<std::unique_ptr<CPrimitive>> ReadList(const Bytes& bytes, bool* complete = nullptr)
{
    // RemoveHead takes each pointer out of the list before a unique_ptr gets it, so the list is
    // empty when it goes out of scope and each entity has one owner. The flag may be left null by
    // callers that do not ask whether the list was read to its full count.
    CListData list;
    Load(bytes, [&](CArchive& ar) { ReadPrimitiveList(ar, &list, complete); });
    std::vector<std::unique_ptr<CPrimitive>> entities;
    while (!list.IsEmpty()) entities.emplace_back(static_cast<CPrimitive*>(list.RemoveHead()));
    return entities;
}

// Returned by value, so that callers can copy it into a heap object or put the address of a local
// in a list that does not own it.
CLineData Line(double x1, double y1, double x2, double y2, LONG layer = 1)
{
    CLineData line(CDPoint(x1, y1), CDPoint(x2, y2));
    line.SetLayer(layer);
    return line;
}

// One entity of every stored class, each with data of its own.
std::vector<std::unique_ptr<CPrimitive>> OneOfEach()
{
    // The order matters: the round trip test takes the raster by index 13 and the region by index
    // 14. New entities belong at the end, or those indexes must move along.
    std::vector<std::unique_ptr<CPrimitive>> all;
    all.push_back(std::make_unique<CLineData>(Line(0, 0, 10, 5)));
    auto circle = std::make_unique<CCircleData>();
    circle->Center() = CDPoint(3, 4);
    circle->Radius() = 5;
    circle->SetSolidPattern(2);
    circle->SetSolidPitchX(1.5);
    all.push_back(std::move(circle));
    all.push_back(std::make_unique<CArcData>(CDPoint(0, 0), 10, CDPoint(10, 0), CDPoint(0, 10)));
    auto ellipse = std::make_unique<CEllipseData>();
    ellipse->xRadius() = 4;
    ellipse->yRadius() = 2;
    ellipse->Angle() = CDAngle(0.25);
    all.push_back(std::move(ellipse));
    auto ellipseArc = std::make_unique<CEllipseArcData>();
    ellipseArc->xRadius() = 4;
    ellipseArc->StartT() = CDAngle(0.5);
    ellipseArc->EndT() = CDAngle(2.0);
    all.push_back(std::move(ellipseArc));
    auto text = std::make_unique<CTextData>("寸法 12");
    text->FaceName() = "ＭＳ ゴシック";
    text->bBold() = 1;
    text->PitchV() = 1.25;
    text->SetBasePoint(4, CDPoint(7, 8));
    all.push_back(std::move(text));
    auto polyline = std::make_unique<CPolyLineData>();
    polyline->Type() = 2;
    polyline->Points() = CDPoint(1, 1);
    polyline->Points() = CDPoint(2, 3);
    polyline->StartMark().Type() = 5;
    polyline->EndMark().Parameter() = 7;
    all.push_back(std::move(polyline));
    auto dimension = std::make_unique<CDimensionData>();
    dimension->TopDistance() = 2;
    dimension->SetSize(3);
    for (int i = 0; i < 3; ++i) dimension->SetPointsFromSnapPoint(i, CDPoint(10.0 * i, -10));
    all.push_back(std::move(dimension));
    auto balloon = std::make_unique<CBalloonData>();
    balloon->Type() = 2;
    balloon->Region(2) = CDPoint(4, 4);
    balloon->String().String() = "7";
    balloon->Mark().Type() = 2;
    all.push_back(std::move(balloon));
    auto mark = std::make_unique<CMarkData>();
    mark->Type() = 0x83;
    mark->Direction() = CDAngle(1.0);
    all.push_back(std::move(mark));
    CCADOption options;
    auto group = std::make_unique<CGroupData>();
    group->Title() = "塀";
    group->Extra() = 3;
    group->AddTail(new CLineData(Line(1, 1, 2, 2)), options);
    // A group within the group makes the record nest, so the round trip goes through the list
    // reader again from inside a member.
    auto inner = new CGroupData;
    auto* member = new CCircleData;
    member->Center() = CDPoint(5, 5);
    member->Radius() = 1;
    inner->AddTail(member, options);
    group->AddTail(inner, options);
    all.push_back(std::move(group));
    auto pickup = std::make_unique<CPickupData>();
    pickup->PolyLine().Points() = CDPoint(0, 0);
    pickup->String().String() = "A";
    all.push_back(std::move(pickup));
    auto placeholder = std::make_unique<COleItemDummyData>();
    placeholder->Width() = 30;
    all.push_back(std::move(placeholder));
    // The rows hold palette indexes: 0 is red and 1 is blue, in two rows of three pixels.
    auto raster = std::make_unique<CColorMatrix>(MakeRaster(4, {RGB(255, 0, 0), RGB(0, 0, 255)}, {{0, 1, 1}, {1, 0, 1}}));
    raster->Origin() = CDPoint(2, 3);
    raster->Angle() = CDAngle(0.5);
    all.push_back(std::move(raster));
    auto region = std::make_unique<CRegionData>();
    region->Region() = CDRgnElement(CDPoint(0, 0));
    region->Region() = CDRgnElementCCW(CDPoint(10, 0), CDPoint(5, 0), 5);
    region->FillKind() = 2;
    region->TileOrigin() = CDPoint(1, 2);
    // The region takes over a raster of its own, which has to come back with it from the region's
    // record.
    region->SetRaster(std::make_unique<CColorMatrix>(MakeRaster(8, {RGB(1, 2, 3)}, {{0, 0}})));
    all.push_back(std::move(region));
    return all;
}

}  // namespace

TEST_F(EntityRecords, ALineRecordByHand)
{
    CLineData line = Line(0, 0, 10, 5);
    line.SetPenColor(0x0000FF);
    // The length 0x31 is 49: one byte, the attribute record of 6 + 10 bytes, and two points of 16
    // bytes each. The pen colour set above is the Le32(0xFF).
    const Bytes expected = Cat({Header(257, 0x31), B({1}), Record(513, Cat({Le32(1), Le32(0xFF), B({0, 0})})),
                                Point(0, 0), Point(10, 5)});
    EXPECT_EQ(RecordOf(line), expected);
}

TEST_F(EntityRecords, BodySizesOfCircleTextAndEmptyList)
{
    CCircleData filled;
    const Bytes circle = BodyOf(filled);
    // The 76 bytes are 1 + 16 as in a line, a fill record of 6 + 29, then 16 for the centre and 8
    // for the radius.
    EXPECT_EQ(circle.size(), 76u);
    // The fill record starts at offset 17, behind the single byte and the 16 bytes of the
    // attribute record; its header runs to offset 23.
    EXPECT_EQ(Bytes(circle.begin() + 17, circle.begin() + 23), Header(514, 29));
    // A circle without fill attribute writes a default fill record all the same.
    CCircleData hollow(CDPoint(1, 1), 2);
    // Adding a zero offset makes a new circle in the same place, and its body must have the same
    // bytes as the one it came from.
    EXPECT_EQ(BodyOf(hollow), BodyOf(*std::make_unique<CCircleData>(CCircleData(hollow) + CDOffset())));
    EXPECT_EQ(BodyOf(hollow).size(), 76u);

    CTextData text("AB");
    text.FaceName() = "ＭＳ 明朝";
    text.SetBasePoint(6, CDPoint(0, 0));
    EXPECT_EQ(BodyOf(text).size(), 248u);

    CCADDB empty;
    // An empty list still writes eight bytes: a count of 0 and a next serial of 0.
    EXPECT_EQ(Stored([&](CArchive& ar) { empty.Serialize(ar); }), Cat({Le32(0), Le32(0)}));
}

TEST_F(EntityRecords, EveryEntityRecordReadsBackToAnEqualDump)
{
    // The records must read back alike with file seeking on and off. With seeking off, the file
    // buffer has to be made first, and the test stops there if that fails.
    for (int seekMode : {1, 0}) {
        Reset();
        SetUseFileSeek(seekMode);
        if (seekMode == 0) {
            ASSERT_EQ(MakeFileBuffer(), 1);
        }
        std::vector<std::unique_ptr<CPrimitive>> written = OneOfEach();
        // The list borrows the pointers from the vector. RemoveAll empties it after writing
        // without deleting the entities, which are compared again further down.
        CObList list;
        for (auto& entity : written) list.AddTail(entity.get());
        const Bytes bytes = ListBytes(list);
        list.RemoveAll();
        bool complete = false;
        std::vector<std::unique_ptr<CPrimitive>> read = ReadList(bytes, &complete);
        EXPECT_TRUE(complete);
        ASSERT_EQ(read.size(), written.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            // Three checks for each entity: the class type, the dump, whose text shows which field
            // differs, and the bytes written again, which also catch stored data that the dump
            // leaves out.
            EXPECT_EQ(read[i]->GetClassDataType(), written[i]->GetClassDataType());
            EXPECT_EQ(DumpOf(*read[i]), DumpOf(*written[i])) << i;
            EXPECT_EQ(BodyOf(*read[i]), BodyOf(*written[i])) << i;
        }
        auto& raster = static_cast<CColorMatrix&>(*read[13]);
        // Arguments are column, then row: row 0 is {0, 1, 1}, so column 1 is blue, and row 1 is
        // {1, 0, 1}, so column 1 is red.
        EXPECT_EQ(raster.GetPixelX(1, 0), RGB(0, 0, 255));
        EXPECT_EQ(raster.GetPixelX(1, 1), RGB(255, 0, 0));
        auto& region = static_cast<CRegionData&>(*read[14]);
        ASSERT_NE(region.Raster(), nullptr);
        EXPECT_EQ(region.Raster()->GetPixelX(1, 0), RGB(1, 2, 3));
    }
}

TEST_F(EntityRecords, RecordsOfLengthZeroCountAndTheEndMarkOr269EndTheListEarly)
{
    CLineData a = Line(0, 0, 1, 1), b = Line(2, 2, 3, 3);
    const Bytes first = RecordOf(a), second = RecordOf(b);
    struct Case {
        Bytes bytes;
        std::size_t entities;
        bool complete;
    };
    // In the first case the record of length 0 uses up one of the two counted places but gives no
    // entity, so the list is complete with one. In the others reading stops after the first line
    // and the second is not reached. In the last, had record 300 been passed over and counted, the
    // count of 2 would have been met and the list reported complete.
    const Case cases[] = {
        {Cat({Le32(2), Header(257, 0), first}), 1, true},
        {Cat({Le32(3), first, Record(269, B({1, 2, 3})), second}), 1, false},
        {Cat({Le32(3), first, Header(0xFFFF, 0), second}), 1, false},
        {Cat({Le32(2), first, Record(300, B({1})), second}), 1, false},
    };
    for (const Case& c : cases) {
        // Preset to the opposite of the expected value, so a reader that leaves the flag untouched
        // fails the check.
        bool complete = !c.complete;
        EXPECT_EQ(ReadList(c.bytes, &complete).size(), c.entities);
        EXPECT_EQ(complete, c.complete);
    }
    // The list's next serial is then its entity count.
    CCADDB list;
    // After the early end the reader must not take the following bytes as the next serial: they
    // are the start of the second line's record and would give a number far from 1.
    Load(Cat({Le32(3), first, Record(269, B({1})), second}), [&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetNextSerial(), 1);
}

TEST_F(EntityRecords, GuideLayerEntitiesComeFirstInReverseFileOrder)
{
    CObList list;
    // The x of each start point serves as the line's name in the order checked below.
    CLineData n1 = Line(1, 0, 0, 0), g1 = Line(2, 0, 0, 0, LONG(0x80000001)), n2 = Line(3, 0, 0, 0),
              g2 = Line(4, 0, 0, 0, LONG(0x80000002));
    for (CLineData* line : {&n1, &g1, &n2, &g2}) list.AddTail(line);
    // The trailing 4 is the next serial, which makes the list bytes a complete CCADDB body.
    const Bytes bytes = Cat({ListBytes(list), Le32(4)});
    list.RemoveAll();
    CCADDB db;
    CCADOption options;
    // A line already in the list shows on which side the loaded entities arrive.
    db.InsertList(options, new CLineData(Line(9, 0, 0, 0)));
    Load(bytes, [&](CArchive& ar) { db.Serialize(ar); });
    std::vector<double> order;
    for (POSITION position = db.GetHeadPosition(); position;)
        order.push_back(static_cast<CLineData*>(db.GetNext(position))->cStart().x);
    EXPECT_EQ(order, (std::vector<double>{4, 2, 9, 1, 3}));
    EXPECT_EQ(db.GetCount2(), 5);
    // The value comes from the file and replaces the list's own count of insertions, although five
    // entities are now present.
    EXPECT_EQ(db.GetNextSerial(), 4);
    EXPECT_EQ(db.GetMinMax(), CDRect(0, 0, 9, 0));   // guide-layer lines left out
}

TEST_F(EntityRecords, ReadingMendsMarkKindsArcsAndVerticalFaces)
{
    // The second value is the first plus 0x80. Both come back as plain 3, so the high bit does not
    // survive the change either.
    for (BYTE type : {16, 144}) {
        CMarkData mark;
        mark.Type() = type;
        CObList list;
        list.AddTail(&mark);
        const std::vector<std::unique_ptr<CPrimitive>> read = ReadList(ListBytes(list));
        list.RemoveAll();
        EXPECT_EQ(static_cast<CMarkData&>(*read[0]).cType(), 3) << int(type);
    }

    CArcData arc(CDPoint(0, 0), 10, CDPoint(12, 0), CDPoint(0, 10));   // 20 % off its circle
    const Bytes body = BodyOf(arc);
    // The body ends with the start point and the end point, 16 bytes each. The start given at (12,
    // 0) is already pulled onto the circle of radius 10 in the bytes written.
    EXPECT_EQ(Bytes(body.end() - 32, body.end() - 16), Point(10, 0));

    // Puts a fixed family list in place of the machine's, so the outcome does not depend on the
    // fonts installed.
    AfxFontFamilyListOverride families({{"IPAMincho", TRUE, TRUE, FALSE}});
    CTextData text("A");
    // A leading @ asks for the vertical form of a font on Windows. Reading with this family list
    // drops the sign and keeps the rest of the name.
    text.FaceName() = "@ＭＳ 明朝";
    CObList list;
    list.AddTail(&text);
    const std::vector<std::unique_ptr<CPrimitive>> read = ReadList(ListBytes(list));
    list.RemoveAll();
    EXPECT_EQ(static_cast<CTextData&>(*read[0]).cFaceName(), "ＭＳ 明朝");
}

TEST_F(EntityRecords, AListCutAnywhereIsAnErrorAndLeavesTheListAsItWas)
{
    std::vector<std::unique_ptr<CPrimitive>> written = OneOfEach();
    CCADDB source;
    CCADOption options;
    // The list takes over each entity here, and the vector is left with null pointers.
    for (auto& entity : written) source.InsertList(options, entity.release());
    const Bytes whole = Stored([&](CArchive& ar) { source.Serialize(ar); });
    for (int seekMode : {1, 0}) {
        Reset();
        SetUseFileSeek(seekMode);
        if (seekMode == 0) {
            ASSERT_EQ(MakeFileBuffer(), 1);
        }
        // Every length from 0 to one byte short of the whole is tried, so the cut falls inside
        // counts, headers, nested records, pixel data and the final serial.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            CCADDB target;
            // The target holds one line beforehand. Entities read before the cut must not show up
            // in it, so loaded entities may join the list only once the whole body has been read.
            target.InsertList(options, new CLineData(Line(5, 5, 6, 6)));
            const int cause = LoadFailure(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(length)),
                                          [&](CArchive& ar) { target.Serialize(ar); });
            // ASSERT ends the test at the first wrong length and prints it; with EXPECT one
            // mistake could repeat for thousands of lengths.
            ASSERT_EQ(cause, CArchiveException::endOfFile) << length;
            ASSERT_EQ(target.GetCount(), 1) << length;
            ASSERT_EQ(target.GetCount2(), 1) << length;
        }
        // The uncut bytes must load, which shows that the failures above come from the cut and not
        // from the data.
        CCADDB target;
        Load(whole, [&](CArchive& ar) { target.Serialize(ar); });
        EXPECT_EQ(target.GetCount(), source.GetCount());
    }
}

TEST_F(EntityRecords, StoringDropsDisabledEntitiesButGroupsKeepTheirMembers)
{
    CCADDB db;
    CCADOption options;
    auto* kept = new CLineData(Line(0, 0, 1, 1));
    auto* deleted = new CLineData(Line(2, 2, 3, 3));
    db.InsertList(options, kept);
    db.InsertList(options, deleted);
    auto* group = new CGroupData;
    auto* disabledMember = new CLineData(Line(4, 4, 5, 5));
    // Disabled before it joins the group, to show that a group writes such a member where the list
    // itself would leave the entity out.
    disabledMember->Enable(0);
    group->AddTail(disabledMember, options);
    db.InsertList(options, group);
    deleted->Enable(0);
    auto* empty = new CGroupData;
    db.InsertList(options, empty);   // neither counted nor written
    const Bytes bytes = Stored([&](CArchive& ar) { db.Serialize(ar); });
    // Four entities were inserted; the kept line, the disabled line and the filled group remain.
    // Storing does not remove the disabled line from the list in memory.
    EXPECT_EQ(db.GetCount(), 3);
    // The leading count must match the records that follow, so it covers the kept line and the
    // group but not the disabled line.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Le32(2));
    CCADDB read;
    Load(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetCount(), 2);
    // The serial is stored as it stood after four insertions, so it is larger than the number of
    // entities read.
    EXPECT_EQ(read.GetNextSerial(), 4);
    auto* readGroup = static_cast<CGroupData*>(read.GetTail());
    ASSERT_EQ(readGroup->ListData().GetCount(), 1);
    // The member comes back still disabled, and the group's rectangle below includes it
    // nevertheless.
    EXPECT_EQ(static_cast<CPrimitive*>(readGroup->ListData().GetHead())->IsEnable(), 0);
    EXPECT_EQ(readGroup->cMinMax(), CDRect(4, 4, 5, 5));
}

TEST_F(EntityRecords, GroupsNestedTooDeepAreRefused)
{
    SetUseFileSeek(1);
    CCADOption options;
    // The depth counts the groups themselves: the innermost holds a line, and each turn of the
    // loop wraps one more around it, starting from 1 because the first group already exists.
    auto build = [&](int depth) {
        auto group = std::make_unique<CGroupData>();
        group->AddTail(new CLineData(Line(0, 0, 1, 1)), options);
        for (int i = 1; i < depth; ++i) {
            auto outer = std::make_unique<CGroupData>();
            // The outer group takes over the inner one, so the unique_ptr has to let go of it
            // before it is given the outer group.
            outer->AddTail(group.release(), options);
            group = std::move(outer);
        }
        CObList list;
        list.AddTail(group.get());
        Bytes bytes = ListBytes(list);
        list.RemoveAll();
        return bytes;
    };
    // The size is 1 because the outermost group is the single entry of the list; the other 19 are
    // inside it.
    EXPECT_EQ(ReadList(build(20)).size(), 1u);
    // LoadFailure gives -1 when nothing was thrown, so any exception passes here. The two depths
    // leave the exact limit open between 20 and 70.
    EXPECT_NE(LoadFailure(build(70), [](CArchive& ar) {
                  CListData list;
                  ReadPrimitiveList(ar, &list);
              }),
              -1);
}

TEST_F(EntityRecords, RasterBlocksMustAgreeWithTheirSizesBeforeTheyCostMemory)
{
    CColorMatrix good = MakeRaster(8, {RGB(1, 2, 3), RGB(4, 5, 6)}, {{0, 1, 0}, {1, 1, 0}});
    const Bytes body = BodyOf(good);
    // size, pixels H, pixels V, bytes H; then 8 + 8 + 8 + 16 bytes of placement, depth, count, flag.
    auto with = [&](std::size_t at, const Bytes& value) {
        // Overwrites bytes in place and wraps the body as a list of one record. The length stays
        // the same, so the record is intact from outside and the changed field is the one thing
        // that disagrees.
        Bytes changed = body;
        std::copy(value.begin(), value.end(), changed.begin() + std::ptrdiff_t(at));
        return Cat({Le32(1), Record(271, changed)});
    };
    // Four sizes of 4 bytes make 16 and the placement takes 40, so the depth byte is at 56 and the
    // colour count starts at 57. A change in the stored layout has to be followed here.
    const std::size_t depthAt = 16 + 40, countAt = depthAt + 1;
    // The sound raster is 3 pixels wide and 2 high, with 2 colours at depth 8. Each entry breaks
    // one field: a width of 4 against 3, for instance, or 300 colours, more than the 256 an 8-bit
    // index can name. The last, 0xFFFFFFFF, is -1 when read as signed.
    const Bytes bad[] = {
        with(0, Le32(0x7FFFFFFF)),            // more than the record holds
        with(4, Le32(4)),                     // pixels H against the header
        with(12, Le32(8)),                    // row bytes
        with(depthAt, B({16})),               // depth
        with(countAt, Le32(3)),               // colour count against the header
        with(countAt, Le32(300)),
        with(8, Le32(0xFFFFFFFF)),            // a negative height
    };
    // The cause must be badIndex each time. An end-of-file or memory error would mean that the
    // sizes were used before they had been checked.
    for (const Bytes& bytes : bad)
        EXPECT_EQ(LoadFailure(bytes, [](CArchive& ar) {
                      CListData list;
                      ReadPrimitiveList(ar, &list);
                  }),
                  CArchiveException::badIndex);
    // The unchanged body goes through the same wrapping and reads well, so the refusals above are
    // due to the altered fields.
    EXPECT_EQ(ReadList(Cat({Le32(1), Record(271, body)})).size(), 1u);
}

TEST_F(EntityRecords, TheStoredClassesAreRegisteredByName)
{
    struct Class {
        const char* name;
        const char* base;
    };
    // Each row names the direct base, not the root: CDRgnElementCCW stands under CDRgnElementCW,
    // which stands under CDRgnElementLine.
    const Class classes[] = {
        {"CDAngle", "CObject"}, {"CDOffset", "CObject"}, {"CDPoint", "CObject"}, {"CDRect", "CObject"},
        {"CLayerData", "CObject"}, {"CPrimitive", "CObject"}, {"CStanderdAttribute", "CObject"},
        {"CSolidAttribute", "CObject"}, {"CDrawPattern", "CObject"}, {"CDrawInfo", "CObject"},
        {"CDRgnElement", "CObject"}, {"CDPoints", "CObArray"}, {"CMarks", "CObArray"}, {"CPickups", "CObArray"},
        {"CCADDB", "CObList"}, {"CLayerDataBase", "CObList"}, {"CDRegion", "CObList"},
        {"CDrawPatternList", "CObList"}, {"CLineData", "CPrimitive"}, {"CCircleData", "CPrimitive"},
        {"CArcData", "CPrimitive"}, {"CEllipseData", "CPrimitive"}, {"CEllipseArcData", "CPrimitive"},
        {"CTextData", "CPrimitive"}, {"CPolyLineData", "CPrimitive"}, {"CDimensionData", "CPrimitive"},
        {"CBalloonData", "CPrimitive"}, {"CMarkData", "CPrimitive"}, {"CGroupData", "CPrimitive"},
        {"CPickupData", "CPrimitive"}, {"COleItemDummyData", "CPrimitive"}, {"CColorMatrix", "CPrimitive"},
        {"CRegionData", "CPrimitive"}, {"CDRgnElementLine", "CDRgnElement"}, {"CDRgnElementSpline", "CDRgnElement"},
        {"CDRgnElementCW", "CDRgnElementLine"}, {"CDRgnElementCCW", "CDRgnElementCW"},
    };
    // Guards the table itself, so that a row lost in an edit does not quietly shorten the loop
    // below.
    EXPECT_EQ(std::size(classes), 37u);
    for (const Class& c : classes) {
        const CRuntimeClass* runtime = CRuntimeClass::FromName(c.name);
        // Stops here on null, since the lines below read through the pointer.
        ASSERT_NE(runtime, nullptr) << c.name;
        EXPECT_EQ(runtime->m_wSchema, 0u) << c.name;
        EXPECT_STREQ(runtime->m_pBaseClass->m_lpszClassName, c.base) << c.name;
        std::unique_ptr<CObject> made(runtime->CreateObject());
        ASSERT_NE(made, nullptr) << c.name;
        // A class without runtime information of its own would report that of its base, so the
        // created object must lead back to the very entry found by name.
        EXPECT_EQ(made->GetRuntimeClass(), runtime) << c.name;
    }
}
