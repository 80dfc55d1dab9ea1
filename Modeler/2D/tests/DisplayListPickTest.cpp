// Object snap and picking on the display list: end points, middles, crossings, grid points, the origin and the
// nearest entity, each with the kind of what was found.
#include "2D/CDR2D_DisplayList.h"

#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Line.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <memory>

using namespace entitytest;

namespace {

// A 100 × 100 view at one pixel a drawing unit, the origin in the lower-left corner; the aperture of 8
// pixels is 8 units.
struct PickScene {
    PickScene()
    {
        list.SetViewportSize(100, 100);
        Add(P(10, 10), P(60, 10));    // a short line
        Add(P(0, 50), P(100, 50));    // a long line
        Add(P(20, 80), P(70, 80));    // two lines crossing at (40, 80)
        Add(P(40, 60), P(40, 95));
    }
    CDR2D_Line* Add(Geo2dPoint a, Geo2dPoint b)
    {
        lines.push_back(std::make_unique<CDR2D_Line>(store.pLayer0));
        lines.back()->Set(&a, &b, 0, 1);
        lines.back()->AddToDisplayList(&list);
        return lines.back().get();
    }
    Store store;
    CDR2D_DisplayList list;
    std::vector<std::unique_ptr<CDR2D_Line>> lines;
};

TEST(DisplayListPick, SnapsByMode)
{
    PickScene scene;
    const struct {
        const char* what;
        int mode;
        double x, y;   // the click in drawing units
        int snapped;
        double sx, sy;
        int kind;
    } cases[] = {
        {"an end point", 0x005, 12, 11, 1, 10, 10, 33},
        {"the middle of a long line, far from the click", 0x011, 20, 52, 1, 50, 50, 31},
        {"a crossing", 0x101, 42, 82, 1, 40, 80, 32},
        {"near one line only: no crossing", 0x101, 60, 81, 0, 0, 0, 0},
        {"a point on a line", 0x201, 25, 53, 1, 25, 50, 36},
        {"the grid point of the nearer lines", 0x003, 14, 26, 1, 10, 30, 34},
        {"the origin", 0x200, 3, 2, 1, 0, 0, 34},
        {"nothing within reach", 0x005, 85, 25, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CDR2D_DisplayPoint point;
        CDR2D_Entity* pEntity = nullptr;
        int kind = 0;
        const int snapped = scene.list.SnapPoint(int(c.x), 100 - int(c.y), c.mode, &point, 297, 210, &pEntity, &kind);
        EXPECT_EQ(snapped, c.snapped) << c.what;
        if (!c.snapped) continue;
        EXPECT_NEAR(point.GetX(), c.sx, 1e-9) << c.what;
        EXPECT_NEAR(point.GetY(), c.sy, 1e-9) << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
    }
}

TEST(DisplayListPick, GridPointsFarBeyondTheRangeOfInt)
{
    // 1e11 / 10 grid steps lie beyond int: the steps are counted in double.
    CDR2D_DisplayList list;
    list.SetViewportSize(100, 100);
    list.SetVisibleSize(100, 100);
    list.SetCenter(1e11 + 3, 2e11 - 4);
    list.UpdateTransform();
    CDR2D_DisplayPoint point;
    CDR2D_Entity* pEntity = nullptr;
    ASSERT_EQ(list.SnapPoint(50, 50, 0x003, &point, 297, 210, &pEntity), 1);
    EXPECT_DOUBLE_EQ(point.GetX(), 1e11);
    EXPECT_DOUBLE_EQ(point.GetY(), 2e11);
}

TEST(DisplayListPick, TheSnappedEntityIsTheOneOnADrawLayer)
{
    PickScene scene;
    CDR2D_DisplayPoint point;
    CDR2D_Entity* pEntity = nullptr;
    ASSERT_EQ(scene.list.SnapPoint(12, 89, 0x005, &point, 297, 210, &pEntity), 1);
    EXPECT_EQ(pEntity, scene.lines[0].get());
    ASSERT_EQ(scene.list.SnapPoint(3, 98, 0x200, &point, 297, 210, &pEntity), 1);
    EXPECT_EQ(pEntity, nullptr) << "the origin belongs to no entity";
}

TEST(DisplayListPick, TheNearestEntityWithinTheAperture)
{
    PickScene scene;
    CDR2D_Line* pGuide = scene.Add(P(0, 30), P(100, 30));
    pGuide->SetLayer(scene.store.pGuide);
    pGuide->RebuildDisplayPrim();
    const struct {
        const char* what;
        double x, y;
        int layerKind;
        CDR2D_Entity* expected;
    } cases[] = {
        {"the long line", 30, 53, 0, scene.lines[1].get()},
        {"too far from any", 85, 20, 0, nullptr},
        {"the guide line, any layer", 50, 32, 0, pGuide},
        {"the guide line, draw layers only", 50, 32, 1, nullptr},
        {"the guide line, guide layers only", 50, 32, 2, pGuide},
    };
    for (const auto& c : cases) {
        CDR2D_DisplayPoint point;
        EXPECT_EQ(scene.list.PickNearestEntity(int(c.x), 100 - int(c.y), &point, c.layerKind), c.expected) << c.what;
    }
}

TEST(DisplayListPick, RectangleSelectionInsideOrCrossing)
{
    PickScene scene;
    // The rectangle (5, 5)-(65, 85) holds the short line wholly; the long line and the crossing pair cross it.
    const CDR2D_DisplayPoint a(5, 5), b(65, 85);
    const struct {
        int testMode;
        size_t count;
    } cases[] = {{1, 1}, {-1, 4}};
    for (const auto& c : cases) {
        std::vector<CDR2D_Entity*> found;
        EXPECT_EQ(scene.list.CollectInRectangle(a, b, 0, c.testMode, found, 0), 1);
        EXPECT_EQ(found.size(), c.count) << c.testMode;
        if (c.testMode == 1 && !found.empty()) {
            EXPECT_EQ(found[0], scene.lines[0].get());
        }
    }
    std::vector<CDR2D_Entity*> none;
    EXPECT_EQ(CDR2D_DisplayList().CollectInRectangle(a, b, 0, -1, none, 0), 0) << "an empty list";
}

}  // namespace
