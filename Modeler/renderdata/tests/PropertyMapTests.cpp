// The id maps that hold render properties: sharing of equal entries, the ids handed out, the default
// entry's fallback, use counts and purging, and the stored form.
#include "RenderDataFixture.h"

#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderPropertyMap.h"
#include "testing/ArchiveBytes.h"

namespace {

using ColorMap = CRenderTypedMap<CRenderMaterialPropertyColor>;

// Colours made here differ in their red part alone, so equal arguments give equal properties.
CRenderMaterialPropertyColor Plain(float red)
{
    CRenderMaterialPropertyColor colour;
    colour.colour = CColor(red, 0.0f, 0.0f, 1.0f);
    return colour;
}

class PropertyMapTest : public RenderDataTest {};

TEST_F(PropertyMapTest, EqualPropertiesShareAnEntryUnlessAlwaysNew)
{
    ColorMap map;
    // Reset starts the ids at -1, so the first property added becomes the default entry.
    map.Reset();
    CRenderMaterialPropertyColor a = Plain(0.5f), b = Plain(0.5f), c = Plain(0.5f);
    EXPECT_EQ(map.Add(a), -1) << "the first entry after Reset is the default";
    EXPECT_EQ(map.Add(b), -1);
    EXPECT_EQ(b.id, -1) << "the shared id is written into the argument";
    EXPECT_EQ(map.GetCount(), 1);
    // The 1 skips the search for an equal entry: c matches the default and still gets its own id
    // 0.
    EXPECT_EQ(map.Add(c, 1), 0);
    EXPECT_EQ(map.GetCount(), 2);
    CRenderMaterialPropertyColor other = Plain(0.25f);
    EXPECT_EQ(map.Add(other), 1);
}

TEST_F(PropertyMapTest, LookupsFallBackToTheDefaultOnlyForIdsFromZero)
{
    ColorMap map;
    map.Reset();
    CRenderMaterialPropertyColor fallback = Plain(0.1f), held = Plain(0.9f);
    map.Add(fallback);
    map.Add(held);
    EXPECT_EQ(map.Find(0)->id, 0);
    EXPECT_EQ(map.Find(7)->id, -1);
    // Ids below -1 do not fall back, even while a default exists, so callers must expect null for
    // them.
    EXPECT_EQ(map.Find(-2), nullptr);
    map.Remove(-1);
    EXPECT_EQ(map.Find(7), nullptr) << "without a default an unknown id finds nothing";
}

TEST_F(PropertyMapTest, SetAtAndLoadingMoveTheNextIdPastTheirIds)
{
    ColorMap map;
    map.Reset();
    for (int i = 0; i < 5; ++i) {
        CRenderMaterialPropertyColor colour = Plain(float(i));
        map.Add(colour);
    }
    // Five different colours take ids -1 to 3, which leaves 4 as the next.
    ASSERT_EQ(map.GetNextId(), 4);
    CRenderMaterialPropertyColor placed = Plain(7.0f);
    EXPECT_EQ(map.SetAt(10, placed), 10);
    EXPECT_EQ(placed.id, 10);
    EXPECT_EQ(map.GetNextId(), 11);

    // Both orders must give 5, one past the highest id. Counting on from the last id read would
    // give 4 for the order 4, 3 and collide with a held entry.
    for (const std::vector<int>& order : {std::vector<int>{3, 4}, std::vector<int>{4, 3}}) {
        ColorMap stored;
        for (int id : order) {
            CRenderMaterialPropertyColor colour = Plain(float(id));
            stored.SetAt(id, colour);
        }
        ColorMap loaded;
        Load(Stored([&](CArchive& ar) { stored.Serialize(ar); }), [&](CArchive& ar) { loaded.Serialize(ar); });
        CRenderMaterialPropertyColor next = Plain(0.3f);
        EXPECT_EQ(loaded.Add(next), 5) << order[0];
    }
}

TEST_F(PropertyMapTest, RemoveUnusedKeepsCountedEntriesAndTheDefault)
{
    ColorMap map;
    map.Reset();
    // The three entries get ids -1, 0 and 1. Only 1 is counted below, and the default stays
    // without a count.
    for (int i = 0; i < 3; ++i) {
        CRenderMaterialPropertyColor colour = Plain(float(i));
        map.Add(colour);
    }
    EXPECT_EQ(map.AddRef(1), 1);
    EXPECT_EQ(map.AddRef(-2), 1) << "a negative id counts nothing";
    map.RemoveUnused();
    EXPECT_NE(map.Find(-1), nullptr);
    EXPECT_EQ(map.Find(1)->id, 1);
    EXPECT_EQ(map.Find(0)->id, -1) << "0 went, its lookup falls back";
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.Release(1), 1);
    // The second release finds the count already at 0 and still returns 1, so the result is not
    // the remaining count.
    EXPECT_EQ(map.Release(1), 1);
    EXPECT_EQ(map.Find(1)->useCount, 0) << "a count never goes below 0";
}

TEST_F(PropertyMapTest, ACountBeyondTheBytesLeftIsRefused)
{
    // The stored count is 10000, low byte first, but only six bytes follow, so it has to be
    // refused as impossible.
    const Bytes bytes = Cat({B({0x10, 0x27, 0, 0}), B({5, 'C', 'O', 'L', 'O', 'R'})});
    ColorMap map;
    EXPECT_EQ(LoadFailure(bytes, [&](CArchive& ar) { map.Serialize(ar); }), CArchiveException::badIndex);
    // All bits set reads as -1 or as a huge unsigned count; either way loading must fail with
    // badIndex.
    EXPECT_EQ(LoadFailure(B({0xFF, 0xFF, 0xFF, 0xFF}), [&](CArchive& ar) { map.Serialize(ar); }),
              CArchiveException::badIndex);
}

}  // namespace
