/*
 * Checks the arithmetic and exact comparison of CGmPoint, and how CGmPointArray grows and is
 * stored. The archive tests build the expected bytes by hand with FloatBytes and Append and
 * compare or load them through Serialize. In that layout a count comes first, then for each point
 * a four-byte word and three floats.
 */
#include "GmPoint.h"
#include "GmPointArray.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testing/ArchiveBytes.h"

namespace {

Bytes FloatBytes(float value)
{
    // The bytes are copied in the machine's own order, so the expected data matches an archive
    // that writes floats as they lie in memory.
    Bytes bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

void Append(Bytes& to, const Bytes& bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

}  // namespace

TEST(GmPointTest, HoldsTheDoublesAsFloatsAndComparesExactly)
{
    const CGmPoint a(0.1, 0.2, 0.3), b(0.1, 0.2, 0.3);
    EXPECT_EQ(a.x, 0.1f);
    EXPECT_EQ(a.y, 0.2f);
    EXPECT_EQ(a.z, 0.3f);
    EXPECT_EQ(a == b, 1);
    EXPECT_EQ(a != b, 0);
    // Floats near 0.3 are about 3e-8 apart, so a difference of 1e-7 survives the rounding and the
    // exact comparison sees it.
    const CGmPoint c(0.1, 0.2, 0.3000001);
    EXPECT_EQ(a == c, 0);
    EXPECT_EQ(a != c, 1);
    EXPECT_EQ(CGmPoint() == CGmPoint(0, 0, 0), 1);
}

TEST(GmPointTest, Arithmetic)
{
    const CGmPoint difference = CGmPoint(1, 2, 3) - CGmPoint(1, 1, 1);
    EXPECT_EQ(difference == CGmPoint(0, 1, 2), 1);
    EXPECT_EQ((CGmPoint(1, 2, 3) + CGmPoint(1, 1, 1)) == CGmPoint(2, 3, 4), 1);

    CGmPoint p(1, 2, 3);
    // Binding the result to a reference lets the next line check that the operator returns the
    // point itself and no copy.
    CGmPoint& added = (p += CGmPoint(1, 1, 1));
    EXPECT_EQ(&added, &p);
    EXPECT_EQ(p == CGmPoint(2, 3, 4), 1);
    CGmPoint& subtracted = (p -= CGmPoint(2, 2, 2));
    EXPECT_EQ(&subtracted, &p);
    EXPECT_EQ(p == CGmPoint(0, 1, 2), 1);

    CGmPoint q;
    EXPECT_EQ(&(q = p), &q);
    EXPECT_EQ(q == p, 1);
}

TEST(GmPointArrayTest, GrowthSteps)
{
    // With no step set, 100 points grow by 100 / 8 = 12 to 112; 8 / 8 = 1 is raised to 4, giving
    // 12; 10000 / 8 = 1250 is cut to 1024, giving 11024.
    struct Case {
        int count;      // points held, storage exactly full
        int growBy;
        int expected;   // storage after adding one more
    } cases[] = {
        {100, 0, 112},     // an eighth of the count
        {8, 0, 12},        // at least 4
        {10000, 0, 11024}, // at most 1024
        {100, 5, 105},     // the step set
    };
    for (const Case& c : cases) {
        CGmPointArray points;
        points.SetSize(c.count, c.growBy);
        ASSERT_EQ(points.GetAllocatedCount(), c.count);
        points.Add(CGmPoint(1, 2, 3));
        EXPECT_EQ(points.GetSize(), c.count + 1);
        EXPECT_EQ(points.GetAllocatedCount(), c.expected) << c.count << " points, step " << c.growBy;
    }

    CGmPointArray points;
    points.SetSize(4);
    // The automatic step from 4 points is 4, which would reach only 8, so the storage takes the
    // requested 40 directly.
    points.SetSize(40);
    EXPECT_EQ(points.GetAllocatedCount(), 40) << "a step below the requested size grows to the size";
    EXPECT_EQ(points[39] == CGmPoint(), 1);
    points.RemoveAll();
    EXPECT_EQ(points.GetSize(), 0);
    EXPECT_EQ(points.GetAllocatedCount(), 0);
}

TEST(GmPointArrayTest, StoresCountAndSixteenBytesPerPoint)
{
    CGmPointArray points;
    points.Add(CGmPoint(1, 2, 3));
    points.Add(CGmPoint(-0.5, 0, 4));

    // A small count takes two bytes, low byte first; with two points of 16 bytes the whole is 34
    // bytes long.
    Bytes expected = {2, 0};
    for (const CGmPoint& p : {CGmPoint(1, 2, 3), CGmPoint(-0.5, 0, 4)}) {
        Append(expected, {0, 0, 0, 0});
        Append(expected, FloatBytes(p.x));
        Append(expected, FloatBytes(p.y));
        Append(expected, FloatBytes(p.z));
    }
    EXPECT_EQ(Stored([&](CArchive& ar) { points.Serialize(ar); }), expected);
}

TEST(GmPointArrayTest, LoadingKeepsTheArraysOwnPointsAndSkipsTheFirstWord)
{
    Bytes bytes = {2, 0};
    for (float v : {1.f, 2.f, 3.f, 4.f, 5.f, 6.f}) {
        // The word before each point is filled with a pattern other than zero, so a loader that
        // took it for a coordinate would fail the comparison.
        if (v == 1.f || v == 4.f) Append(bytes, {0xAA, 0xBB, 0xCC, 0xDD});
        Append(bytes, FloatBytes(v));
    }
    CGmPointArray points;
    // Three points are held before two are loaded, so the storage suffices and the address taken
    // below must stay the same.
    points.SetSize(3);
    const CGmPoint* first = &points[0];
    Load(bytes, [&](CArchive& ar) { points.Serialize(ar); });
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(&points[0], first);
    EXPECT_EQ(points[0] == CGmPoint(1, 2, 3), 1);
    EXPECT_EQ(points[1] == CGmPoint(4, 5, 6), 1);
}

TEST(GmPointArrayTest, ADamagedCountEndsAtTheEndOfTheDataAndLeavesTheArray)
{
    // The first two bytes, 0xFFFF, announce that a four-byte count follows, here 0x7FFFFFFF. Only
    // 16 bytes come after it, enough for a single point, so reading the second runs into the end.
    Bytes bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};   // about two thousand million points announced
    Append(bytes, Bytes(16, 0));
    CGmPointArray points;
    points.Add(CGmPoint(7, 8, 9));
    int cause = CArchiveException::none;
    try {
        Load(bytes, [&](CArchive& ar) { points.Serialize(ar); });
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        // MFC throws its exceptions as pointers, and whoever catches one has to release it through
        // Delete.
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);
    // The point read before the end must not show either: the array still holds just its old one.
    ASSERT_EQ(points.GetSize(), 1);
    EXPECT_EQ(points[0] == CGmPoint(7, 8, 9), 1);
}
