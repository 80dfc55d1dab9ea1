/*
 * Fixes the memory layout and the stored layout of a plane: origin, normal and X direction, three
 * doubles each, with the world XY plane as default.
 */
#include "Lib/Plane.h"

#include "StoredBytes.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Plane, NineDoublesBackToBackInLiteralOrder)
{
    const CPlane plane;
    EXPECT_EQ(plane.normal, plane.origin + 3);
    EXPECT_EQ(plane.xDir, plane.origin + 6);
    const double worldXy[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
    double nine[9];
    // Reading past origin works only while the three arrays stay adjacent, so reordering or
    // inserting members breaks this.
    std::memcpy(nine, plane.origin, sizeof nine);  // the nine doubles the kit reads from the origin on
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(nine[i], worldXy[i]) << i;
}

TEST(Plane, StoredAsOriginNormalXAxis)
{
    CPlane world;
    const Bytes worldBytes = Doubles({0, 0, 0, 0, 0, 1, 1, 0, 0});
    ASSERT_EQ(worldBytes.size(), 72u);
    EXPECT_EQ(Stored([&](CArchive& ar) { world.Serialize(ar); }), worldBytes);

    // Differs from the default in all three parts, so a skipped or swapped part would show.
    const Bytes tilted = Doubles({1, 2, 3, 0, -1, 0, 0, 0, 1});
    CPlane loaded;
    Load(tilted, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.origin[2], 3.0);
    EXPECT_EQ(loaded.normal[1], -1.0);
    EXPECT_EQ(loaded.xDir[2], 1.0);

    CPlane copy;
    copy.Assign(loaded);
    EXPECT_EQ(Stored([&](CArchive& ar) { copy.Serialize(ar); }), tilted);
}
