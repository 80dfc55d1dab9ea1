#include "Lib/IdArray.h"

#include <gtest/gtest.h>

TEST(IdArray, ElementAtGrowsWithDefaultIds)
{
    CIdArray ids;
    ids.ElementAt(5) = CId(4, 0, 7, 12, 0);
    ASSERT_EQ(ids.GetSize(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(ids.GetAt(i).IsEqual(CId())) << i;
    EXPECT_TRUE(ids.GetAt(5).IsEqual(CId(4, 0, 7, 12, 0)));
}

TEST(IdArray, NegativeIndexEmptiesTheArrayWithoutTouchingMemoryOutside)
{
    CIdArray ids;
    ids.ElementAt(2) = CId(4, 0, 7, 12, 0);
    CId& scratch = ids.ElementAt(-1);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_TRUE(scratch.IsEqual(CId()));
    scratch = CId(2, 0, 1, 0, 0);   // writing it changes no element
    EXPECT_EQ(ids.GetSize(), 0);
}

TEST(IdArray, AllocationGrowsInSteps)
{
    struct Case {
        int count, allocated;
    } oneAtATime[] = {{1, 1}, {2, 5}, {5, 5}, {6, 9}, {10, 13}};
    CIdArray ids;
    for (const Case& c : oneAtATime) {
        ids.SetSize(c.count);
        EXPECT_EQ(ids.GetAllocatedCount(), c.allocated) << c.count;
    }

    struct FullCase {
        int full, allocated;
    } fromFull[] = {{80, 90}, {8, 12}, {9000, 10024}};
    for (const FullCase& c : fromFull) {
        CIdArray full;
        full.SetSize(c.full);
        full.SetSize(c.full + 1);
        EXPECT_EQ(full.GetAllocatedCount(), c.allocated) << c.full;
    }

    CIdArray stepped;
    stepped.SetSize(1, 3);
    stepped.SetSize(2);
    EXPECT_EQ(stepped.GetAllocatedCount(), 4);
    stepped.SetSize(20);
    EXPECT_EQ(stepped.GetAllocatedCount(), 20);   // a jump past the step takes the count asked for
}

TEST(IdArray, ShrinkingKeepsTheAllocationAndZeroFreesIt)
{
    CIdArray ids;
    ids.SetSize(10);
    ids.SetSize(3);
    EXPECT_EQ(ids.GetSize(), 3);
    EXPECT_EQ(ids.GetAllocatedCount(), 10);
    ids.SetSize(0);
    EXPECT_EQ(ids.GetAllocatedCount(), 0);
}

TEST(IdArray, GrowingKeepsElementsAndTheirHitPoints)
{
    CIdArray ids;
    ids.ElementAt(0) = CId(2, 0, 1, 0, 0);
    ids.ElementAt(0).SetHitPoint(CCoord(1, 2, 3));
    ids.SetSize(100);
    EXPECT_TRUE(ids.GetAt(0).IsEqual(CId(2, 0, 1, 0, 0)));
    ASSERT_NE(ids.GetAt(0).hit, nullptr);
    EXPECT_TRUE(ids.GetAt(0).hit->IsEqual(CCoord(1, 2, 3)));
}

TEST(IdArray, CopiesAreDeep)
{
    CIdArray source;
    source.ElementAt(1) = CId(4, 0, 7, 12, 0);
    source.ElementAt(1).SetHitPoint(CCoord(1, 2, 3));

    CIdArray copy;
    copy.SetSize(7);
    copy = source;
    ASSERT_EQ(copy.GetSize(), 2);
    EXPECT_TRUE(copy.GetAt(1).IsEqual(CId(4, 0, 7, 12, 0)));
    EXPECT_NE(copy.ElementAt(1).hit.get(), source.ElementAt(1).hit.get());

    source.ElementAt(1).SetHitPoint(CCoord(9, 9, 9));
    EXPECT_TRUE(copy.GetAt(1).hit->IsEqual(CCoord(1, 2, 3)));

    const CIdArray constructed(copy);
    EXPECT_TRUE(constructed.GetAt(1).hit->IsEqual(CCoord(1, 2, 3)));
}
