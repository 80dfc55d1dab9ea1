#include "Lib/Id.h"

#include "StoredBytes.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Id, EqualityComparesTheFiveNumbersOnly)
{
    CId withHit(4, 1, 7, 12, 0);
    withHit.SetHitPoint(CCoord(1, 2, 3));
    CId otherHit(4, 1, 7, 12, 0);
    otherHit.SetHitPoint(CCoord(9, 9, 9));
    const CId noHit(4, 1, 7, 12, 0);

    struct Case {
        const char* name;
        const CId& a;
        CId b;
        BOOL equal;
    } cases[] = {
        {"different hit points", withHit, otherHit, 1},
        {"hit point and none", withHit, noHit, 1},
        {"kind", noHit, CId(5, 1, 7, 12, 0), 0},
        {"model", noHit, CId(4, 0, 7, 12, 0), 0},
        {"body", noHit, CId(4, 1, 8, 12, 0), 0},
        {"entity", noHit, CId(4, 1, 7, 13, 0), 0},
        {"sub", noHit, CId(4, 1, 7, 12, 1), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.IsEqual(c.b), c.equal) << c.name;
        EXPECT_EQ(c.a.IsDifferent(c.b), !c.equal) << c.name;
    }
}

TEST(Id, WordsInFieldOrder)
{
    const int words[5] = {2, 3, 5, 7, 11};
    const CId id(words);
    EXPECT_TRUE(id.IsEqual(CId(2, 3, 5, 7, 11)));
    EXPECT_EQ(id.hit, nullptr);
    int out[5] = {};
    id.GetWords(out);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(out[i], words[i]) << i;
}

TEST(Id, CopiesOwnASeparateHitPoint)
{
    auto original = std::make_unique<CId>(4, 0, 7, 12, 0);
    original->SetHitPoint(CCoord(1, 2, 3));

    const CId copied(*original);
    CId assigned;
    assigned.Assign(*original);
    ASSERT_NE(copied.hit, nullptr);
    ASSERT_NE(assigned.hit, nullptr);
    EXPECT_NE(copied.hit.get(), original->hit.get());
    EXPECT_NE(assigned.hit.get(), original->hit.get());

    original.reset();
    EXPECT_TRUE(copied.hit->IsEqual(CCoord(1, 2, 3)));
    EXPECT_TRUE(assigned.hit->IsEqual(CCoord(1, 2, 3)));

    assigned.Assign(CId(5, 0, 1, 2, 0));
    EXPECT_EQ(assigned.hit, nullptr);
}

TEST(Id, AssignedToItselfStaysUnchanged)
{
    CId id(4, 0, 7, 12, 3);
    id.SetHitPoint(CCoord(1, 2, 3));
    CId& same = id;
    id.Assign(same);
    EXPECT_TRUE(id.IsEqual(CId(4, 0, 7, 12, 3)));
    ASSERT_NE(id.hit, nullptr);
    EXPECT_TRUE(id.hit->IsEqual(CCoord(1, 2, 3)));
}

TEST(Id, StoredAsFiveIntegersWithoutTheHitPoint)
{
    CId id(35, 1, -2, 300000, 9);
    id.SetHitPoint(CCoord(1, 2, 3));
    const Bytes expected = Ints({35, 1, -2, 300000, 9});
    ASSERT_EQ(expected.size(), 20u);
    EXPECT_EQ(Stored([&](CArchive& ar) { id.Serialize(ar); }), expected);

    CId fresh;
    Load(expected, [&](CArchive& ar) { fresh.Serialize(ar); });
    EXPECT_TRUE(fresh.IsEqual(id));
    EXPECT_EQ(fresh.hit, nullptr);

    CId withHit;
    withHit.SetHitPoint(CCoord(4, 5, 6));
    Load(expected, [&](CArchive& ar) { withHit.Serialize(ar); });
    ASSERT_NE(withHit.hit, nullptr);
    EXPECT_TRUE(withHit.hit->IsEqual(CCoord(4, 5, 6)));
}
