/*
 * Builds an outline of four elements and checks that copying, assigning, transforming and storing
 * it keep each element's class and geometry. A region owns its elements through pointers, so
 * several tests destroy a region and then use what was copied or removed from it. The storage
 * tests write a region to bytes, read it back, and then feed in altered bytes to see how much of a
 * region survives.
 */
#include "DRegion.h"
#include "Ratio.h"
#include "RecordLayer.h"

#include "testing/RecordBytes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace recbytes;

namespace {

// An outline from (0,0): a line to (10,0), a counter-clockwise quarter to (20,10) about (10,10),
// a spline back through (10,20) to (0,0).
CDRegion SampleRegion()
{
    // Assigning an element appends it, so the order of these statements is the order of the
    // outline; CDPoints collects its points in the same way. The spline is added by pointer, and
    // the region takes it over.
    CDRegion region;
    region = CDRgnElement(CDPoint(0, 0));
    region = CDRgnElementLine(CDPoint(10, 0));
    region = CDRgnElementCCW(CDPoint(20, 10), CDPoint(10, 10), 10);
    CDPoints through;
    through = CDPoint(10, 20);
    through = CDPoint(0, 0);
    region.AddTail(new CDRgnElementSpline(through, 2));
    return region;
}

}  // namespace

TEST(Regions, CopiesAreDistinctElementsOfTheSameClasses)
{
    auto source = std::make_unique<CDRegion>(SampleRegion());
    const CDRegion copy(*source);
    ASSERT_EQ(copy.GetCount(), 4);
    POSITION a = source->GetHeadPosition(), b = copy.GetHeadPosition();
    while (a && b) {
        CDRgnElement* original = source->GetNext(a);
        CDRgnElement* copied = copy.GetNext(b);
        EXPECT_NE(original, copied);
        EXPECT_EQ(original->GetRuntimeClass(), copied->GetRuntimeClass());
        EXPECT_TRUE(original->EndPoint() == copied->EndPoint());
    }
    // The copy's elements must outlive the source they were made from.
    source.reset();
    EXPECT_TRUE(copy.GetTail()->EndPoint() == CDPoint(0, 0));
}

TEST(Regions, AssigningAnElementAppendsAndARegionReplaces)
{
    CDRegion region = SampleRegion();
    region = CDRgnElementLine(CDPoint(5, 5));
    EXPECT_EQ(region.GetCount(), 5);
    region = SampleRegion();
    EXPECT_EQ(region.GetCount(), 4);
    std::unique_ptr<CDRgnElement> tail;
    {
        CDRegion shortLived = SampleRegion();
        // RemoveTail hands the element over to the caller, so it stays valid when shortLived is
        // destroyed.
        tail.reset(shortLived.RemoveTail());
    }
    EXPECT_EQ(tail->OWNID(), 4);
    EXPECT_TRUE(tail->EndPoint() == CDPoint(0, 0));
}

TEST(Regions, OperatorsMoveTurnAndScaleEveryElement)
{
    const CDRegion region = SampleRegion();
    const CDRegion moved = region + CDOffset(1, 2);
    EXPECT_TRUE(region.GetHead()->EndPoint() == CDPoint(0, 0));
    POSITION position = moved.GetHeadPosition();
    EXPECT_TRUE(moved.GetNext(position)->EndPoint() == CDPoint(1, 2));
    EXPECT_TRUE(moved.GetNext(position)->EndPoint() == CDPoint(11, 2));
    // The third element was made as a CDRgnElementCCW, so this cast relies on that class deriving
    // from CDRgnElementCW. The centre moves with the end point, from (10, 10) to (11, 12).
    auto* arc = static_cast<CDRgnElementCW*>(moved.GetNext(position));
    EXPECT_TRUE(arc->CenterPoint() == CDPoint(11, 12));

    CDRgnElementCW cw(CDPoint(1, 2), CDPoint(3, 4), 5);
    const CDRgnElementCW doubled = cw * 2.0;
    EXPECT_DOUBLE_EQ(const_cast<CDRgnElementCW&>(doubled).Radius(), 10);
    EXPECT_TRUE(const_cast<CDRgnElementCW&>(doubled).CenterPoint() == CDPoint(6, 8));
    // This starts from the original values, as the product above was a new element. The expected x
    // values and the radius double while y grows fourfold: the centre goes from (3, 4) to (6, 16).
    cw *= CRatio(2, 1);
    EXPECT_DOUBLE_EQ(cw.Radius(), 10);
    EXPECT_TRUE(cw.EndPoint() == CDPoint(2, 8));
    EXPECT_TRUE(cw.CenterPoint() == CDPoint(6, 16));

    CDPoints points;
    points = CDPoint(1, 0);
    points = CDPoint(2, 0);
    CDRgnElementSpline spline(points, 1);
    spline += CDAngle(3.14159265358979);
    EXPECT_TRUE(spline.EndPoint() == CDPoint(-2, 0));
    const CDRgnElementSpline shifted = spline + CDOffset(1, 1);
    EXPECT_TRUE(const_cast<CDRgnElementSpline&>(shifted).EndPoint() == CDPoint(-1, 1));
    EXPECT_TRUE(CDRgnElementSpline().EndPoint() == CDPoint(0, 0));
}

TEST(Regions, StoredFormReadsBackAndAnUnknownKindEndsTheElements)
{
    const CDRegion region = SampleRegion();
    const Bytes stored = Stored([&](CArchive& ar) { const_cast<CDRegion&>(region).Serialize(ar); });
    // The count takes 4 bytes. A point or line is a kind byte and two doubles, 17; the arc adds
    // its centre and radius, 24 more, making 41. The spline has 6 bytes ahead of its two points of
    // 16 each. The total is 117.
    EXPECT_EQ(stored.size(), 4u + 17 + 17 + 41 + (1 + 1 + 4 + 32));
    CDRegion read;
    Load(stored, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(read.GetCount(), 4);
    EXPECT_EQ(read.GetTail()->OWNID(), 4);
    EXPECT_EQ(static_cast<CDRgnElementSpline*>(read.GetTail())->Type(), 2);
    EXPECT_DOUBLE_EQ(static_cast<CDRgnElementCW*>(read.GetAt(read.FindIndex(2)))->Radius(), 10);

    // Three elements are announced, but the second has kind 9. Reading stops there without an
    // exception and keeps the first.
    const Bytes unknownKind = Cat({Le32(3), B({1}), LeDouble(1), LeDouble(2), B({9}), B({0, 0, 0, 0, 0, 0, 0, 0})});
    CDRegion partial;
    Load(unknownKind, [&](CArchive& ar) { partial.Serialize(ar); });
    EXPECT_EQ(partial.GetCount(), 1);
}

TEST(Regions, ABodyCutShortLeavesTheRegionAsItWas)
{
    const Bytes stored = Stored([](CArchive& ar) { SampleRegion().Serialize(ar); });
    const Bytes cut(stored.begin(), stored.end() - 5);
    CDRegion region;
    region = CDRgnElement(CDPoint(7, 7));
    // The cut falls inside the spline's last coordinate, after three whole elements. None of them
    // may reach the region, which keeps its own single element.
    EXPECT_EQ(LoadFailure(cut, [&](CArchive& ar) { region.Serialize(ar); }), CArchiveException::endOfFile);
    EXPECT_EQ(region.GetCount(), 1);
    // A count of a million with one byte behind it must also end as an end of file.
    EXPECT_EQ(LoadFailure(Cat({Le32(1000000), B({0})}), [&](CArchive& ar) { region.Serialize(ar); }),
              CArchiveException::endOfFile);
}
