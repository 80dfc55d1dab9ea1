// The stored forms of dimensions: record 264 spelled out for a linear dimension, the kinds the reader tells apart
// by their marks, leg angles, chains, records too short for their kind; the native body with its child roles.
#include "2D/CDR2D_Dimension.h"

#include "AnnotationTesting.h"
#include "2D/CDR2D_Line.h"
#include "DimensionRecord.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

using namespace entitytest;
using namespace annotationtest;

namespace {

// The name is spelled as bytes so that the expected record does not depend on the encoding in
// which this source is compiled.
const std::string kMincho = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";   // ＭＳ 明朝

Bytes PointList(std::initializer_list<std::pair<double, double>> points)
{
    // A list is a four-byte count followed by x and y of each point as doubles. Two points take 4
    // + 32 bytes, and an empty list is the count alone.
    Bytes bytes = Le32(std::uint32_t(points.size()));
    for (const auto& [x, y] : points) bytes = Cat({bytes, Doubles({x, y})});
    return bytes;
}

Bytes Mark(const Bytes& prefix, int kind, std::initializer_list<double> values)
{
    // A mark is a record of its own inside the dimension's record. The values after the kind byte
    // are x, y, the angle and the size, in that order.
    return Record(266, Cat({prefix, B({kind}), Doubles(values)}));
}

// A dimension read from the record body, as the drawing reader reads it.
OwnedTree<CDR2D_Dimension> ReadDimension(const Bytes& body, CDR2D_Kernel& kernel)
{
    auto dimension = MakeTree<CDR2D_Dimension>();
    ReadRecord(264, body, *dimension, &kernel);
    return dimension;
}

int ReadFailure(const Bytes& body, CDR2D_Kernel& kernel)
{
    // A result of -1 stands for a load that raised no exception; the rows of valid records below
    // expect it.
    int cause = -1;
    WithReadBuffer([&] {
        auto dimension = MakeTree<CDR2D_Dimension>();
        cause = LoadFailure(Record(264, body), [&](CArchive& ar) {
            RecReadFrame frame;
            // The frame takes up the record header that Record puts before the body, so
            // SerializeQdw starts reading at the body.
            RecBeginRead(ar, frame);
            dimension->SerializeQdw(ar, &kernel);
        });
    });
    return cause;
}

// The linear dimension of the golden record, its fields set as the linear builder sets them for (0, 0) to
// (30, 0) with the line through (10, 10), a gap of 1 at the object and an overshoot of 3 (exact values, where the
// builder's turns would leave rounding in the last bits).
OwnedTree<CDR2D_Dimension> GoldenLinear(CDR2D_Layer* pLayer)
{
    auto dimension = MakeTree<CDR2D_Dimension>(pLayer);
    dimension->SetDimKind(CDR2D_Dimension::kLinear);
    dimension->SetInnerCount(2);
    dimension->SetSecondAngle(kPi / 2);
    dimension->SetLegDirection(kPi / 2);
    dimension->SetMarkPlace(1);
    // The count covers the two measured points and the line point. The fourth point set below is
    // the text's anchor, which the record does not list among its snap points.
    dimension->SetDefPointCount(3);
    const Geo2dPoint defs[4] = {P(0, 0), P(30, 0), P(10, 10), P(15, 10)};
    for (int i = 0; i < 4; ++i) dimension->SetPointAt(i, defs[i]);
    for (int i = 0; i < 2; ++i) {
        // The first pass handles x = 0 and the second x = 30. The top points lie 3 above the line
        // at 10, and the leg points 1 above the objects at 0. Mark angles 0 and pi turn the bodies
        // of the two arrows towards each other.
        const double x = 30.0 * i;
        dimension->SetArrowPoint(i, P(x, 10));
        dimension->SetLineEnd(i, P(x, 10));
        dimension->SetTopPoint(i, P(x, 13));
        dimension->SetLegPoint(i, P(x, 1));
        dimension->SetMarkAngle(i, kPi * i);
    }
    // The marks are built from the arrow points and mark angles, so this has to come after the
    // loop.
    dimension->CreateMarks();
    auto* pText = new CDR2D_Text(pLayer);
    // The text is 2 wide and is inserted at its left end, so starting at x = 14 puts its centre
    // over the anchor at 15.
    const Geo2dPoint insertion = P(14, 10);
    pText->Set("30", 4, 2, 0, 0, 0, 0, 1, &insertion, "ＭＳ 明朝");
    // The child list and the text role are separate: adding the text makes it part of the tree,
    // and SetTextEntity makes it the one that the dimension finds as its text.
    dimension->AddChild(pText);
    dimension->SetTextEntity(pText);
    dimension->CreateDimLine();
    dimension->CreateStartLeg();
    dimension->CreateEndLeg();
    return dimension;
}

TEST(DimensionRecord, LinearDimensionSpelledOut)
{
    AnnotationHost host;
    // GoldenLinear sets no attributes itself, so these distances reach the record through the
    // settings. They differ on purpose of the check: with equal values an exchange of the two
    // would go unseen.
    host.m_dimension.TopDistance = 1.0;
    host.m_dimension.LegDistance = 3.0;
    Store store;
    const auto dimension = GoldenLinear(store.pLayer3);
    const Bytes body = RecordBody(*dimension, &store.kernel);

    const Bytes prefix = Prefix(1, 3, 0x00FF00, 1, 0);
    Bytes references;
    // The nine points form a grid over the text's box, from x = 14 to 16 and y = 10 to 14. The
    // rows run upwards, and within a row x changes first: (14, 10), (15, 10), (16, 10), then (14,
    // 12).
    for (double y : {10.0, 12.0, 14.0})
        for (double x : {14.0, 15.0, 16.0}) references = Cat({references, Doubles({x, y})});
    // The text record is placed at the bottom centre of the text, (15, 10), and not at the
    // insertion point (14, 10) which the entity holds.
    const Bytes text = Cat({prefix, Doubles({15, 10}), Le32(9), references, LeDouble(0), B({0}), Doubles({4, 1}),
                            Str(kMincho), Str("30"), B({0, 1, 0}), Doubles({1, 1}), B({0, 0})});
    const Bytes emptyMark = Mark(prefix, 0, {0, 0, 0, 50});
    // The text is not stored directly in the dimension. It sits in a leader item, next to a leader
    // that has two empty marks and no points.
    const Bytes leaderItem = Record(
        268, Cat({prefix, Record(263, Cat({prefix, CurveHeader(0x00FF00), B({0}), emptyMark, emptyMark, Le32(0)})),
                  Record(262, text)}));
    // The distances cross over on the way out: the dimension holds 1 as TopDistance and 3 as
    // LegDistance, and the record gives 3 first and then 1. In the lists the entry at x = 0 comes
    // before the one at x = 30, the same order as the indexes 0 and 1 of the dimension's points.
    const Bytes expected = Cat({
        prefix, B({8}),
        Doubles({0, 3, 1, 8, 8}),   // radius; the overshoot as TopDistance, the gap as LegDistance; tails
        Le32(2), Doubles({0, 0}), Doubles({0, kPi / 2}),
        PointList({{0, 13}, {30, 13}}),            // top points
        PointList({{0, 10}, {30, 10}}),            // arrow points
        PointList({{0, 1}, {30, 1}}),              // leg points
        PointList({{0, 0}, {30, 0}, {10, 10}}),    // snap points
        PointList({{0, 10}, {30, 10}}),            // edge points
        Le32(2), Mark(prefix, 5, {0, 10, 0, 4}), Mark(prefix, 5, {30, 10, kPi, 4}),
        Le32(1), leaderItem,
    });
    EXPECT_EQ(body, expected);
    // The reference points are worked out for the record alone. Storing them in the entity while
    // writing would alter the drawing that is being saved.
    EXPECT_TRUE(dimension->GetTextEntity()->GetReferencePoints().IsEmpty()) << "the text itself is untouched";

    const auto read = ReadDimension(body, store.kernel);
    EXPECT_EQ(read->GetDimKind(), CDR2D_Dimension::kLinear);
    EXPECT_EQ(read->GetLayer(), store.pLayer3);
    EXPECT_EQ(read->GetAttributeBlock().TopDistance, 1.0) << "crossed back";
    EXPECT_EQ(read->GetAttributeBlock().LegDistance, 3.0);
    EXPECT_EQ(read->GetMarkPlace(), 1);
    EXPECT_EQ(read->GetDefPointCount(), 3);
    for (int i = 0; i < 2; ++i) {
        ExpectPoint(read->GetTopPoint(i), 30.0 * i, 13, "top point");
        ExpectPoint(read->GetLegPoint(i), 30.0 * i, 1, "leg point");
    }
    // The record lists three snap points, so the fourth point has to be found again from the text
    // that was read.
    ExpectPoint(read->GetPointAt(3), 15, 10, "the anchor at the text's projection");
    const CDR2D_Text* pText = read->GetTextEntity();
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(*pText->GetString(), "30");
    EXPECT_EQ(pText->IsItalic(), 1);
    // The record's place at the bottom centre is turned back into the left insertion point: 15
    // less half the width of 2 gives 14.
    ExpectPoint(*pText->GetOrigin(), 14, 10, "the text where it was");
    EXPECT_TRUE(pText->GetReferencePoints().IsEmpty());
    // The record holds no entities for the dimension line or the legs. The reader has to build
    // them again from the points to arrive at the same number of children.
    EXPECT_EQ(read->GetChildren().size(), dimension->GetChildren().size());
    EXPECT_EQ(CountOfType(*read, DR2D_TYPE_SOLID), 2);
}

TEST(DimensionRecord, RoundAndChamferAreToldApartByTheirMark)
{
    AnnotationHost host;
    Store store;
    // The bodies share kind byte 7 and leave the top, arrow, leg and snap lists empty. What
    // differs is the base point, the two edge points and the centre of the mark, so the reader can
    // tell the kinds apart by these alone.
    const auto record = [&](Geo2dPoint base, Geo2dPoint edge0, Geo2dPoint edge1, Geo2dPoint mark) {
        const Bytes prefix = Prefix(1, 0, 0, 1, 0);
        return Cat({prefix, B({7}), Doubles({10, 0, 0, 0, 0}), Le32(1), Doubles({base.x, base.y}), Doubles({0, kPi / 2}),
                    Le32(0), Le32(0), Le32(0), Le32(0), PointList({{edge0.x, edge0.y}, {edge1.x, edge1.y}}), Le32(1),
                    Mark(prefix, 5, {mark.x, mark.y, kPi, 4}), Le32(0)});
    };
    // A mark on the first edge point gives a chamfer when that point is the base, as in the second
    // row, but a round when the base is the other edge point, as in the fourth. In the third and
    // fifth rows the mark is on neither edge point: with the base on the first edge point this is
    // a round, with the base off the line it falls back to a radius.
    const struct {
        const char* what;
        Bytes body;
        BYTE kind;
    } cases[] = {
        {"mark on the second edge point", record(P(0, 0), P(0, 0), P(10, 0), P(10, 0)), CDR2D_Dimension::kRadius},
        {"mark on the first, which is the base", record(P(0, 0), P(0, 0), P(10, 0), P(0, 0)), CDR2D_Dimension::kChamfer},
        {"mark on neither", record(P(0, 0), P(0, 0), P(20, 0), P(10, 0)), CDR2D_Dimension::kRound},
        {"line from the arc to the centre", record(P(0, 0), P(10, 0), P(0, 0), P(10, 0)), CDR2D_Dimension::kRound},
        {"base elsewhere", record(P(5, 5), P(0, 0), P(10, 0), P(3, 0)), CDR2D_Dimension::kRadius},
    };
    for (const auto& c : cases) {
        const auto read = ReadDimension(c.body, store.kernel);
        EXPECT_EQ(read->GetDimKind(), c.kind) << c.what;
        EXPECT_FALSE(read->GetChildren().empty()) << c.what;
    }
    const auto round = ReadDimension(cases[2].body, store.kernel);
    // The snap list is empty, so the arc point cannot come from there. It is taken from the mark
    // at (10, 0), not from the edge point at (20, 0).
    ExpectPoint(round->GetPointAt(1), 10, 0, "a round dimension's arc point is its mark's centre");
}

TEST(DimensionRecord, KindsWrittenAsTheReaderExpects)
{
    AnnotationHost host;
    Store store;
    const auto round = MakeTree<CDR2D_Dimension>(store.pLayer0);
    ASSERT_EQ(round->CreateRound(P(0, 0), P(10, 0), P(20, 0), {}, "R10", 0.0, 0, 5, 0), 1);
    const Bytes body = RecordBody(*round, &store.kernel);
    // The kind byte follows the prefix directly, so the prefix's length is its offset. A radius
    // uses the same value 7, which is why the kind has to survive the read below through its
    // geometry.
    EXPECT_EQ(body[Prefix(1, 0, 0, 1, 0).size()], 7) << "round written as 7";
    EXPECT_EQ(ReadDimension(body, store.kernel)->GetDimKind(), CDR2D_Dimension::kRound);

    const auto angular = MakeTree<CDR2D_Dimension>(store.pLayer0);
    ASSERT_EQ(angular->CreateAngular(P(0, 0), P(10, 0), P(0, 10), P(20, 20), {}, "90", 0, 0, 5, 5, 1, 1, 0), 1);
    const auto readAngular = ReadDimension(RecordBody(*angular, &store.kernel), store.kernel);
    // The legs run from the centre to (10, 0) and (0, 10), which gives the angles 0 and pi/2.
    EXPECT_NEAR(readAngular->GetSecondAngle(), 0.0, 1e-12) << "the legs from the definition points";
    EXPECT_NEAR(readAngular->GetLegDirection(), kPi / 2, 1e-12);
    EXPECT_EQ(readAngular->GetTextMode(), 1);
    ASSERT_NE(readAngular->GetDimLine(), nullptr);
    EXPECT_EQ(readAngular->GetDimLine()->GetType(), DR2D_TYPE_ARC);

    // A leg angle of -pi/2 reads as 3pi/2.
    const Bytes prefix = Prefix(1, 0, 0, 1, 0);
    // This is a linear dimension whose line lies below its objects: the line at -10, the top
    // points 2 further down at -12 and the leg points at -2. The negative angle gains a full turn
    // when read, since -pi/2 + 2 pi = 3 pi/2.
    const Bytes down = Cat({prefix, B({8}), Doubles({0, 2, 2, 0, 0}), Le32(2), Doubles({0, 0}), Doubles({0, -kPi / 2}),
                            PointList({{0, -12}, {30, -12}}), PointList({{0, -10}, {30, -10}}),
                            PointList({{0, -2}, {30, -2}}), PointList({{0, 0}, {30, 0}, {0, -10}}),
                            PointList({{0, -10}, {30, -10}}), Le32(2), Mark(prefix, 5, {0, -10, 0, 4}),
                            Mark(prefix, 5, {30, -10, kPi, 4}), Le32(0)});
    const auto read = ReadDimension(down, store.kernel);
    EXPECT_NEAR(read->GetSecondAngle(), 3 * kPi / 2, 1e-12);
    EXPECT_EQ(read->GetTextEntity(), nullptr) << "no leader item, no text";
    // The dimension line is built from the points, so it must appear even where there is no text.
    EXPECT_NE(read->GetDimLine(), nullptr);
}

TEST(DimensionRecord, ContinuousChainIsOneRecord)
{
    AnnotationHost host;
    Store store;
    CDR2D_PointArray points;
    // Four points bound three members of lengths 10, 20 and 30, and the texts below are given one
    // to a member in the same order.
    for (double x : {0.0, 10.0, 30.0, 60.0}) points.Add(P(x, 0));
    CDR2D_PtrArray texts;
    for (const char* text : {"10", "20", "30"}) texts.Add(text);
    const auto chain = MakeTree<CDR2D_Dimension>(store.pLayer0);
    ASSERT_EQ(chain->CreateContinuous(&points, P(0, 10), &texts, 0.0, kPi / 2, 1, 3, 6, 1, 1, 1), 1);

    CDR2D_DimensionRecord record;
    ASSERT_EQ(chain->PrepareRecord(&record), 1);
    // The count is that of the points, not of the members: three members share four points and so
    // need four marks.
    EXPECT_EQ(chain->GetInnerCount(), 4);
    EXPECT_EQ(record.RecMarks.size(), 4u);
    std::vector<int> kinds;
    for (const auto& mark : record.RecMarks) kinds.push_back(mark.kind);
    // The first and last points take the start and end kinds, and the two points between them take
    // the inner kind 6.
    EXPECT_EQ(kinds, (std::vector<int> {1, 6, 6, 3}));
    // The list holds one point more than the four that are measured.
    EXPECT_EQ(record.RecSnapPoints.size(), 5u);
    // There is one leader item for the text of each of the three members.
    EXPECT_EQ(record.RecPickUpCount, 3);

    const auto read = ReadDimension(RecordBody(*chain, &store.kernel), store.kernel);
    EXPECT_EQ(read->GetDimKind(), CDR2D_Dimension::kContinuous);
    // Reading turns the single record back into a chain whose children are dimensions themselves.
    ASSERT_EQ(read->GetChildren().size(), 3u);
    CDR2D_PtrArray readTexts;
    read->GetTexts(&readTexts);
    EXPECT_EQ(readTexts.GetAt(2), "30");
    const auto* pLast = static_cast<const CDR2D_Dimension*>(read->GetChildren()[2]);
    EXPECT_EQ(pLast->GetDimKind(), CDR2D_Dimension::kLinear);
    // The last member begins at an inner point, so its start mark is the inner kind 6, while its
    // end mark is the chain's own end kind 3.
    EXPECT_EQ(pLast->GetAttributeBlock().StartMarkType, 6);
    EXPECT_EQ(pLast->GetAttributeBlock().EndMarkType, 3);
    ExpectPoint(pLast->GetArrowPoint(1), 60, 10, "the last member's end");
}

TEST(DimensionRecord, ArraysTooShortForTheKindRefuseTheFile)
{
    AnnotationHost host;
    Store store;
    const Bytes prefix = Prefix(1, 0, 0, 1, 0);
    // The count, the five lists and the number of marks are given independently, so a body can
    // claim more than it holds. The lists come in the order top, arrow, leg, snap and edge points.
    const auto body = [&](int kind, int count, const Bytes& arrays, int marks) {
        Bytes markRecords = Le32(std::uint32_t(marks));
        for (int i = 0; i < marks; ++i) markRecords = Cat({markRecords, Mark(prefix, 5, {0, 0, 0, 4})});
        return Cat({prefix, B({kind}), Doubles({10, 2, 2, 0, 0}), Le32(std::uint32_t(count)), Doubles({0, 0}),
                    Doubles({0, kPi / 2}), arrays, markRecords, Le32(0)});
    };
    const Bytes two = PointList({{0, 0}, {1, 0}});
    const Bytes one = PointList({{0, 0}});
    const Bytes none = Le32(0);
    const Bytes five = PointList({{1, 0}, {1, 1}, {1, 1}, {1, 1}, {0, 1}});
    // A list has to be long enough for the kind that uses it, and not beyond that: the angular row
    // loads with an empty edge list, while the radius row fails for want of one. In the chain row
    // a count of 4 meets three snap points. With INT_MIN as the count, taking one away would
    // overflow a signed int, so the bounds must hold without such a step.
    const struct {
        const char* what;
        Bytes body;
        int cause;
    } cases[] = {
        {"linear with one top point", body(8, 2, Cat({one, two, two, two, two}), 2), CArchiveException::badIndex},
        {"linear with one mark", body(8, 2, Cat({two, two, two, two, two}), 1), CArchiveException::badIndex},
        {"angular with two snap points", body(3, 2, Cat({two, two, two, two, none}), 2), CArchiveException::badIndex},
        {"radius without edge points", body(7, 1, Cat({none, none, none, none, none}), 1),
         CArchiveException::badIndex},
        {"continuous counting more members than points", body(0, 4, Cat({two, two, two, Cat({Le32(3), Doubles({0, 0, 1, 0, 2, 0})}), two}), 3),
         CArchiveException::badIndex},
        {"parallel with a mark short", body(2, 3, Cat({PointList({{0, 1}, {1, 1}, {2, 1}}), none,
                                                       PointList({{0, 0}, {1, 0}, {2, 0}}),
                                                       PointList({{0, 0}, {1, 0}, {2, 0}}), none}), 3),
         CArchiveException::badIndex},
        {"a point count past the record's end", Cat({prefix, B({8}), Doubles({10, 2, 2, 0, 0}), Le32(2),
                                                     Doubles({0, 0, 0, 0}), Le32(1000)}),
         CArchiveException::badIndex},
        {"linear with every array", body(8, 2, Cat({two, two, two, two, two}), 2), -1},
        {"angular with five snap points", body(3, 2, Cat({two, two, two, five, none}), 2), -1},
        {"a kind no dimension has", body(5, 2, Cat({none, none, none, none, none}), 0), -1},
        {"continuous counting the fewest members an int holds", body(0, INT_MIN, Cat({two, two, two, two, two}), 2),
         -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadFailure(c.body, store.kernel), c.cause) << c.what;

    Bytes tooManyMarks = body(8, 2, Cat({two, two, two, two, two}), 0);
    // With no marks the body ends in two four-byte counts, the marks and the leader items. Cutting
    // eight bytes removes both, and they are put back with a mark count that the record has no
    // bytes for.
    tooManyMarks.resize(tooManyMarks.size() - 8);
    tooManyMarks = Cat({tooManyMarks, Le32(100000), Le32(0)});
    EXPECT_EQ(ReadFailure(tooManyMarks, store.kernel), CArchiveException::badIndex) << "marks past the record's end";

    // An unknown kind is no load failure. It yields a dimension without children, so that the rest
    // of a drawing can still be read.
    const auto unknown = ReadDimension(body(5, 2, Cat({none, none, none, none, none}), 0), store.kernel);
    EXPECT_EQ(unknown->GetDimKind(), CDR2D_Dimension::kUnbuilt);
    EXPECT_TRUE(unknown->GetChildren().empty()) << "which the reader drops";

    const Bytes seven = PointList({{0, 0}, {30, 0}, {10, 10}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    const auto many = ReadDimension(body(8, 2, Cat({two, two, two, seven, two}), 2), store.kernel);
    // Seven points are read but five are kept, so index 4 is the last one filled and holds (2, 2).
    // The two after it must not be written past the end.
    EXPECT_EQ(many->GetDefPointCount(), 5) << "snap points past five are ignored";
    ExpectPoint(many->GetPointAt(4), 2, 2, "the fifth");
}

TEST(DimensionRecord, ChainsItCannotCarryAreNotWritten)
{
    AnnotationHost host;
    Store store;
    const auto chain = MakeTree<CDR2D_Dimension>(store.pLayer0);
    chain->SetDimKind(CDR2D_Dimension::kContinuous);
    // A chain's record is put together from its members, so an empty chain has nothing to give.
    // The body must then be wholly empty, not a record begun and left off.
    EXPECT_EQ(chain->IsRecordReadable(), 0) << "no members";
    EXPECT_TRUE(RecordBody(*chain, &store.kernel).empty());
    // The line is a valid child in the tree but has no points, marks or text of a dimension to add
    // to the chain's record.
    auto* pLine = new CDR2D_Line(store.pLayer0);
    chain->AddChild(pLine);
    EXPECT_EQ(chain->IsRecordReadable(), 0) << "a member that is no dimension";
    EXPECT_TRUE(RecordBody(*chain, &store.kernel).empty());

    const auto textless = MakeTree<CDR2D_Dimension>(store.pLayer0);
    ASSERT_EQ(textless->CreateLinear(P(0, 0), P(30, 0), P(0, 10), {}, "30", 0.0, kPi / 2, 0, 5, 5, 1, 1, 0), 1);
    CDR2D_Entity* pText = textless->GetTextEntity();
    // The text has to be taken out of the tree before it is deleted, as the dimension owns its
    // children. Removal must also clear the text role, because PrepareRecord runs afterwards, when
    // the entity is gone.
    textless->RemoveChild(pText);
    delete pText;
    EXPECT_EQ(textless->IsRecordReadable(), 1);
    CDR2D_DimensionRecord record;
    ASSERT_EQ(textless->PrepareRecord(&record), 1);
    EXPECT_EQ(record.RecPickUpCount, 0) << "a dimension without text carries no leader item";
}

TEST(DimensionRecord, NativeBodyWithChildRoles)
{
    AnnotationHost host;
    Store store;
    const auto dimension = MakeTree<CDR2D_Dimension>(store.pLayer3);
    auto* pLine = new CDR2D_Line(store.pLayer3);
    const Geo2dPoint start = P(1, 2), end = P(3, 4);
    pLine->Set(&start, &end, 0, 1);
    dimension->AddChild(pLine);
    // The same line is given two roles, although the native form keeps one role code for a child.
    dimension->SetStartLeg(pLine);
    dimension->SetStartMarks({pLine});

    // The type code 512 comes first, followed by the attributes, the geometry and the base. Much
    // of the geometry is zero, since no builder has run. After the child count comes the child's
    // whole form and then its role, here 5 for a start mark.
    const Bytes expected = Cat({
        Le32(512), Doubles({4, 2, 0, 0}), Le32(0), Le32(0), Le32(1), Le32(2), Le32(1), Le32(5), Le32(5), Le32(5),
        Doubles({0.3, 4, 4, 1.414214}), Le32(1), Le32(1), Le32(1), Doubles({2, 2, 8, 8, 10}), Le32(0), Le32(1),
        B({255}), LeDouble(0), Le32(0),
        Doubles({0, 0}), Doubles({0, 0, 0}), Le32(0),   // origin, angles, mark place
        Doubles({0, 0, 0, 0, 0, 0}),                    // arrow points, mark angles
        Doubles({0, 0, 0, 0, 0, 0, 0, 0}), Le32(0),     // top and leg points, definition point count
        Doubles({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Le32(0),   // definition points, line ends, text mode
        NativeBase(3, 1, 1), Le32(1), NativeForm(*pLine, &store.kernel), Le32(5),
    });
    const Bytes bytes = NativeForm(*dimension, &store.kernel);
    EXPECT_EQ(bytes, expected) << "the leg that is also a start mark is stored as a start mark";

    // The font is changed after the bytes were written, so finding it in the dimension read back
    // shows that it came from the settings in force at reading.
    host.m_dimension.Font = "IPA明朝";
    const auto read = MakeTree<CDR2D_Dimension>();
    // The first four bytes are the type code, which is left out here because ReadNative is handed
    // an object that already exists.
    ReadNative(Bytes(bytes.begin() + 4, bytes.end()), *read, &store.kernel);
    ASSERT_EQ(read->GetChildren().size(), 1u);
    EXPECT_EQ(read->GetStartMarks(), read->GetChildren());
    // The start mark role was the one stored, so the leg role is lost on the way through the file.
    EXPECT_EQ(read->GetStartLeg(), nullptr);
    EXPECT_EQ(read->GetLayer(), store.pLayer3);
    EXPECT_EQ(read->GetAttributeBlock().Font, "IPA明朝") << "the font is not stored: the settings' comes";

    Bytes ellipseChild(bytes.begin() + 4, bytes.end());
    // Counting back from the end, the child's form is followed by its four-byte role. The second 4
    // is for the dimension's own type code, which expected contains and ellipseChild does not.
    const std::size_t childAt = expected.size() - NativeForm(*pLine, &store.kernel).size() - 4 - 4;
    // The code is stored low byte first, so the bytes 0 and 1 make 0 + 1 * 256.
    ellipseChild[childAt] = 0;
    ellipseChild[childAt + 1] = 1;   // type code 256, an ellipse
    const auto refused = MakeTree<CDR2D_Dimension>();
    EXPECT_EQ(LoadFailure(ellipseChild, [&](CArchive& ar) { refused->SerializeArchive(ar, &store.kernel); }),
              CArchiveException::badIndex);
    // The refused child must not stay behind in the dimension when the exception leaves the read.
    EXPECT_TRUE(refused->GetChildren().empty());
}

}  // namespace
