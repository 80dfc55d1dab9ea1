// Rubber frames: moves and resizes by handle, hit tests, the XOR outline; face names by writing.
#include "FaceNameCheck.h"
#include "Gdi.h"
#include "ImageItemList.h"
#include "TextFrame.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// A rectangle as comparable and printable values.
std::tuple<LONG, LONG, LONG, LONG> Tie(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

TEST(ImageItemTest, ResizesFollowTheHandle)
{
    // The base is 200 × 100, a ratio of 2 : 1, so every width and height expected with keepAspect
    // 1 can be checked by halving or doubling.
    const RECT base{100, 100, 300, 200};   // 200 × 100
    // With the aspect kept, one moved edge sets the other size. A bottom edge dragged by 50 makes
    // the height 150 and so the width 300: from a corner the extra width goes to the dragged side,
    // giving 100 to 400, and from the middle of an edge it is shared about the centre at 200,
    // giving 50 to 350.
    const struct {
        int handle;
        int keepAspect;
        POINT by;
        RECT rubber;
    } cases[] = {
        {hitBottomRight, 0, {20, 10}, {100, 100, 320, 210}},
        {hitCentre, 0, {20, 10}, {100, 100, 300, 200}},
        {hitCentre, 1, {20, 10}, {100, 100, 300, 200}},
        {hitTopLeft, 0, {20, 10}, {120, 110, 300, 200}},
        {hitTopLeft, 0, {250, 150}, {300, 200, 350, 250}},   // past the opposite edges, normalised
        {hitTop, 0, {20, -10}, {100, 90, 300, 200}},
        {hitLeft, 0, {-30, 40}, {70, 100, 300, 200}},
        {hitBottomRight, 1, {0, 50}, {100, 100, 400, 250}},
        {hitBottom, 1, {0, 50}, {50, 100, 350, 250}},
        {hitRight, 1, {100, 0}, {100, 75, 400, 225}},
        {hitTopLeft, 1, {0, -50}, {0, 50, 300, 200}},
    };
    for (const auto& c : cases) {
        CImageItem item;
        item.m_rcBase = base;
        item.m_bKeepAspect = c.keepAspect;
        item.m_nHandle = c.handle;
        item.Resize(c.by.x, c.by.y);
        EXPECT_EQ(Tie(item.m_rcRubber), Tie(c.rubber)) << c.handle << " aspect " << c.keepAspect;
        // A resize writes the rubber rectangle and leaves the base as it was, so a further call
        // with a new offset starts from the same rectangle and offsets do not add up.
        EXPECT_EQ(Tie(item.m_rcBase), Tie(base));
    }
}

// Two overlapping frames for the list tests: the first spans (100, 100) to (300, 200), the second
// (150, 150) to (200, 200) and so lies within the first.
class ImageItemListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        first.SetFrameRect(100, 100, 200, 100);
        second.SetFrameRect(150, 150, 50, 50);
        // The order of adding matters: GetAt(0) is the first frame, and hit tests go through the
        // handles in this order.
        list.AddFrame(&first);
        list.AddFrame(&second);
    }

    CTextFrame first;
    CTextFrame second;
    // The list holds pointers to the two frames above; declared after them, it is destroyed before
    // them.
    CImageItemList list;
};

TEST_F(ImageItemListTest, HandlesWinInListOrderThenInsideThenNothing)
{
    // The points around (100, 100) fix the extent of a handle: 95 still hits and 105 no longer
    // does, so the square starts 5 before the corner and ends just short of 5 after it. A point is
    // multiplied by the scale before it is compared: (125, 75) at scale 2 stands for (250, 150).
    const struct {
        POINT at;
        double scale;
        int code;
    } cases[] = {
        {{100, 100}, 1.0, hitTopLeft},
        {{95, 95}, 1.0, hitTopLeft},
        {{105, 105}, 1.0, hitInside},   // right and bottom of a square excluded
        {{200, 150}, 1.0, hitCentre},   // the first item's centre beats the second's top-left
        {{175, 175}, 1.0, hitCentre},   // the second item's centre
        {{300, 200}, 1.0, hitBottomRight},
        {{299, 150}, 1.0, hitRight},
        {{250, 180}, 1.0, hitInside},
        {{310, 210}, 1.0, hitNone},
        {{150, 100}, 2.0, hitBottomRight},   // shown at half size: (300, 200) is at (150, 100)
        {{125, 75}, 2.0, hitInside},
    };
    for (const auto& c : cases) EXPECT_EQ(list.HitTest(c.at, c.scale), c.code) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(CImageItemList().HitTest({100, 100}, 1.0), hitNone);
}

TEST_F(ImageItemListTest, ItemsMoveAndResizeTogetherWithoutTouchingTheirFrames)
{
    // Only the distance from the starting point counts: from (10, 10) to (30, 15) both items move
    // by (20, 5).
    list.BeginMove({10, 10});
    list.DragMove({30, 15});
    EXPECT_EQ(Tie(list.GetAt(0)->m_rcRubber), Tie((RECT{120, 105, 320, 205})));
    EXPECT_EQ(Tie(list.GetAt(1)->m_rcRubber), Tie((RECT{170, 155, 220, 205})));
    EXPECT_EQ(first.GetFramePos(), CPoint(100, 100));

    // A new drag starts again from the frames' own rectangles, not from the rubber rectangles the
    // move left. Both items then grow by the same (20, 10), so the 50 × 50 frame becomes 70 × 60
    // and its proportions are not kept.
    list.BeginResize({0, 0}, hitBottomRight);
    list.DragResize({20, 10});
    EXPECT_EQ(Tie(list.GetAt(0)->m_rcRubber), Tie((RECT{100, 100, 320, 210})));
    EXPECT_EQ(Tie(list.GetAt(1)->m_rcRubber), Tie((RECT{150, 150, 220, 210})));

    EXPECT_EQ(list.CountFrames(), 2);
    EXPECT_TRUE(list.ContainsFrame(&second));
    // An index past the end or below zero gives a null pointer.
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(second.GetFrameSize(), CSize(50, 50)) << "Clear leaves the frames";

    // ClearWithObjects deletes the objects it lists, so it gets a list of its own with a frame
    // made by new; the fixture's frames are members and must not be deleted.
    CImageItemList placement;
    placement.AddFrame(new CTextFrame);
    placement.ClearWithObjects();   // the sanitizer build sees a leak otherwise
    EXPECT_TRUE(placement.IsEmpty());
}

TEST_F(ImageItemListTest, RubberOutlinesAreXorDrawnAndHandlesSolid)
{
    ASSERT_TRUE(AfxWinInit());
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(400, 300));
    dc.FillSolidRect(0, 0, 400, 300, RGB(10, 200, 10));
    list.DrawRubber(&dc, 1.0);
    // Counting changed pixels, with one being enough, leaves the line pattern of the outline open.
    int changed = 0;
    for (int x = 100; x < 300; ++x) changed += dc.GetPixel(x, 100) != RGB(10, 200, 10);
    EXPECT_GT(changed, 0) << "the top edge is drawn";
    EXPECT_EQ(dc.GetPixel(200, 130), RGB(10, 200, 10)) << "the inside is left";
    // The same outline drawn a second time XORs the same pixels back, which is how a drag can
    // remove it without repainting the picture.
    list.DrawRubber(&dc, 1.0);
    for (int x = 100; x < 300; ++x) ASSERT_EQ(dc.GetPixel(x, 100), RGB(10, 200, 10)) << "restored at " << x;

    list.DrawHandles(&dc, 1.0);
    EXPECT_EQ(dc.GetPixel(100, 100), RGB(255, 255, 255)) << "a handle's white inside";
    EXPECT_EQ(dc.GetPixel(96, 96), RGB(0, 0, 0)) << "its black border";
}

TEST(FaceNameCheckTest, FaceNamesFollowTheWritingAndFallBackWhenMissing)
{
    ASSERT_TRUE(AfxWinInit());
    // A leading @ selects the face whose glyphs are turned for vertical writing. The sign follows
    // the writing and not the name passed in, and an unknown or empty name falls back to one
    // Mincho face before the sign is settled.
    const struct {
        const char* face;
        int writing;
        const char* checked;
    } cases[] = {
        {"ＭＳ 明朝", 1, "@ＭＳ 明朝"},
        {"@ＭＳ 明朝", 0, "ＭＳ 明朝"},
        {"No Such Family", 0, "ＭＳ 明朝"},
        {"@No Such Family", 1, "@ＭＳ 明朝"},
        {"", 0, "ＭＳ 明朝"},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckFaceName(c.face, c.writing), c.checked) << c.face;
}

TEST(FaceNameCheckTest, TheCharacterCellFollowsTheWriting)
{
    // Vertical writing: height twice the width, width half the height truncated toward zero.
    const struct {
        // The odd heights tell truncation from flooring: 31 / 2 gives 15, and -49 / 2 gives -24
        // where flooring would give -25. Horizontal writing takes height and width over unchanged.
        int width, height, writing;
        LONG lfHeight, lfWidth;
    } cases[] = {
        {20, 30, 1, 40, 15},
        {20, 31, 1, 40, 15},
        {-24, -49, 1, -48, -24},
        {20, 30, 0, 30, 20},
    };
    for (const auto& c : cases) {
        tagFontSetup font;
        font.HorzWidth = c.width;
        font.HorzHeight = c.height;
        DeriveCharacterCell(font, c.writing);
        EXPECT_EQ(font.lf.lfHeight, c.lfHeight) << c.width << " x " << c.height << " writing " << c.writing;
        EXPECT_EQ(font.lf.lfWidth, c.lfWidth) << c.width << " x " << c.height << " writing " << c.writing;
    }
}

}  // namespace
