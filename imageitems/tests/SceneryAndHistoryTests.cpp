// Scenery items drawn plainly and with their transparent colour, read back from a memory DC's
// pixels; their aspect-keeping resize in the item list; and the undo history's steps over text frames
// and scenery items.
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "ImageItemList.h"
#include "MessageService.h"
#include "RenderScrollHistory.h"
#include "SceneryBitmap.h"
#include "TextFrame.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <system_error>

#include <unistd.h>

namespace {

// The folder of this process's test pictures.
std::filesystem::path PictureFolder()
{
    // The process id keeps test processes running at the same time out of each other's folder,
    // which TearDown deletes whole.
    return std::filesystem::temp_directory_path() / ("scenery-" + std::to_string(::getpid()));
}

// A BMP picture whose pixel colour is given by a function of x and y (y from the top).
std::string WritePicture(const char* name, int width, int height, const std::function<COLORREF(int, int)>& colour)
{
    // The vector starts zeroed, so the bytes that pad a row to its stride are zero as well.
    std::vector<BYTE> bits(DibStride(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The rows of the bitmap are stored from the bottom up: with a height of 6, y = 0 goes
            // to row 5 of the buffer and y = 5 to row 0.
            BYTE* pixel = bits.data() + size_t(height - 1 - y) * DibStride(width) + size_t(x) * 3;
            const COLORREF c = colour(x, y);
            // A 24-bit pixel is stored as blue, green, red.
            pixel[0] = GetBValue(c);
            pixel[1] = GetGValue(c);
            pixel[2] = GetRValue(c);
        }
    CImageBitmap picture;
    picture.SetDib(width, height, std::move(bits));
    const auto folder = PictureFolder();
    // An existing folder is no error here, so a test can write several pictures.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string();
    picture.SaveBmp(path.c_str());
    return path;
}

// The ground is neither white, black nor red, so a pixel read back tells a copied white, a
// blackened picture point and an untouched ground apart.
constexpr COLORREF kGround = RGB(10, 200, 10);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(200, 0, 0);

// Each test starts with a 60 × 40 DC filled with the ground and an item loaded for both ways of
// drawing, placed at (10, 10).
class SceneryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        ASSERT_TRUE(dc.CreateMemoryDC(60, 40));
        dc.FillSolidRect(0, 0, 60, 40, kGround);
        // A red square on white, 8 × 6.
        path = WritePicture("square.bmp", 8, 6, [](int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 5 ? kRed : kWhite; });
        item.SetPath(path.c_str());
        ASSERT_TRUE(item.Load(FALSE));
        // The two loads fill different bitmaps: plain drawing uses the first one's, transparent
        // drawing the second one's.
        ASSERT_TRUE(item.LoadWithMask(nullptr));
        // This is 8 × 6, the picture's own size, so the item is copied and not stretched until a
        // test changes the rectangle.
        item.m_rect = {10, 10, 18, 16};
    }
    void TearDown() override
    {
        // With an error code passed in, a failed deletion does not throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(PictureFolder(), ignored);
    }

    CDC dc;
    std::string path;
    CSceneryBitmap item;
};

TEST_F(SceneryTest, ANewItemIsTransparentOverWhiteAndKeepsItsAspect)
{
    CSceneryBitmap fresh;
    EXPECT_TRUE(fresh.m_bTransparent);
    EXPECT_EQ(fresh.m_crTransparent, kWhite);
    EXPECT_TRUE(fresh.m_bKeepAspect);
    EXPECT_FALSE(fresh.m_bValid);
    EXPECT_EQ(item.m_bm.bmWidth, 8);
    EXPECT_EQ(item.m_bm.bmHeight, 6);
}

TEST_F(SceneryTest, PlainAndTransparentDrawingAtTheOwnSizeAndStretched)
{
    // At this size picture point (x, y) lands at (10 + x, 10 + y): the red starts at picture point
    // (2, 1), hence at (12, 11).
    item.Draw(&dc);
    EXPECT_EQ(dc.GetPixel(10, 10), kWhite) << "copied: white corner";
    EXPECT_EQ(dc.GetPixel(12, 11), kRed);
    EXPECT_EQ(dc.GetPixel(18, 10), kGround) << "right edge outside";

    dc.FillSolidRect(0, 0, 60, 40, kGround);
    item.DrawTransparent(&dc);
    EXPECT_EQ(dc.GetPixel(10, 10), kGround) << "the white shows the ground";
    EXPECT_EQ(dc.GetPixel(12, 11), kRed);

    // One pixel wider (and twice as high): stretched over the rectangle.
    dc.FillSolidRect(0, 0, 60, 40, kGround);
    // The rectangle is now 16 × 12, so each picture point covers 2 × 2 pixels. The red runs from
    // (14, 12) to (21, 19), and (24, 20) and (25, 21) both fall on the white corner point (7, 5).
    item.m_rect = {10, 10, 26, 22};
    item.DrawTransparent(&dc);
    EXPECT_EQ(dc.GetPixel(14, 12), kRed) << "the square at twice the size";
    EXPECT_EQ(dc.GetPixel(24, 20), kGround);
    EXPECT_EQ(dc.GetPixel(25, 21), kGround);

    // A copy loaded again draws the same.
    CSceneryBitmap copy;
    // The copy takes over rectangle, colour and path but no bitmaps, so it has to load both ways
    // before it can draw.
    copy.CopyFrom(item);
    ASSERT_TRUE(copy.Load(FALSE));
    ASSERT_TRUE(copy.LoadWithMask(nullptr));
    CDC other;
    ASSERT_TRUE(other.CreateMemoryDC(60, 40));
    other.FillSolidRect(0, 0, 60, 40, kGround);
    copy.DrawTransparent(&other);
    // The compared area reaches two pixels beyond the rectangle on each side, so drawing outside
    // it would show too.
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 28; ++x) ASSERT_EQ(other.GetPixel(x, y), dc.GetPixel(x, y)) << x << "," << y;
}

TEST_F(SceneryTest, APictureAllOfTheTransparentColourDrawsNothing)
{
    const std::string white = WritePicture("white.bmp", 8, 6, [](int, int) { return kWhite; });
    CSceneryBitmap blank;
    blank.SetPath(white.c_str());
    ASSERT_TRUE(blank.LoadWithMask(nullptr));
    // Here the mask is all white and the blackened picture all black: ANDing with white and ORing
    // with black both leave the target as it is. Stretching over the whole DC lets the loop check
    // every pixel.
    blank.m_rect = {0, 0, 60, 40};
    blank.DrawTransparent(&dc);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(dc.GetPixel(x, y), kGround) << x << "," << y;
}

TEST_F(SceneryTest, HitsLeaveTheFarEdgesOutAndUnreadableFilesFail)
{
    EXPECT_TRUE(item.HitTest({10, 10}));
    // (17, 15) is the last point inside a rectangle that ends at 18 and 16.
    EXPECT_TRUE(item.HitTest({17, 15}));
    EXPECT_FALSE(item.HitTest({18, 12}));
    EXPECT_FALSE(item.HitTest({12, 16}));
    item.MoveTo(30, 5);
    EXPECT_EQ(item.m_rect.left, 30);
    // The height of 6 is kept, so a top of 5 gives a bottom of 11.
    EXPECT_EQ(item.m_rect.bottom, 11);

    CSceneryBitmap missing;
    missing.SetPath((path + ".none").c_str());
    // The recorder has to exist before the loads whose messages it collects.
    CMessageRecorder messages;
    EXPECT_FALSE(missing.LoadWithMask(nullptr));
    EXPECT_TRUE(messages.Texts().empty()) << "no message for the mask";
    EXPECT_FALSE(missing.Load(TRUE));
    ASSERT_EQ(messages.Texts().size(), 1u);
    // The message carries the path on a second line.
    EXPECT_EQ(messages.Texts()[0], CString("ﾌｧｲﾙの読み込みに失敗しました。\n") + path.c_str() + ".none");
}

TEST(SceneryItemListTest, AnAspectKeepingItemResizesInProportion)
{
    // No picture is loaded, as resizing needs just the rectangle and the aspect flag, which is on
    // by default.
    CSceneryBitmap item;
    item.m_rect = {0, 0, 200, 100};
    CImageItemList list;
    list.AddScenery(&item);
    EXPECT_EQ(list.CountScenery(), 1);
    EXPECT_EQ(list.CountFrames(), 0);
    EXPECT_TRUE(list.ContainsScenery(&item));
    list.BeginResize({200, 100}, hitBottomRight);
    // The pointer moves 50 down and not sideways: the height becomes 150, and the 2 : 1 ratio
    // makes the width 300.
    list.DragResize({200, 150});
    const RECT& rubber = list.GetAt(0)->m_rcRubber;
    EXPECT_EQ(rubber.left, 0);
    EXPECT_EQ(rubber.top, 0);
    EXPECT_EQ(rubber.right, 300);
    EXPECT_EQ(rubber.bottom, 150);
    EXPECT_EQ(item.m_rect.right, 200) << "the list leaves the item alone";

    CImageItemList placement;
    // The item must come from new, since ClearWithObjects deletes scenery items as it does frames.
    placement.AddScenery(new CSceneryBitmap);
    placement.ClearWithObjects();
    EXPECT_TRUE(placement.IsEmpty());
}

TEST(RenderScrollHistoryTest, StepsShowAndHideTheirObjects)
{
    CRenderScrollHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());

    // An edit: the old frame hidden, its copy shown.
    CTextFrame old;
    old.Validate();
    CTextFrame copy;
    // The actions between BeginStep and EndStep form one step and are undone and redone together.
    // The caller sets the shown flags itself while editing; the history changes them on undo and
    // redo.
    history.BeginStep();
    copy.Validate();
    history.AddAction(&copy, nullptr, CRenderScrollHistory::actionCopy);
    old.Invalidate();
    history.AddAction(&old, nullptr, CRenderScrollHistory::actionRemove);
    history.AddAction(nullptr, nullptr, CRenderScrollHistory::actionAdd);   // names nothing: not kept
    history.EndStep();
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());

    // One undo reverses both actions: the removed frame is shown again and the copy hidden.
    history.Undo();
    EXPECT_TRUE(old.IsValidate());
    EXPECT_FALSE(copy.IsValidate());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());

    history.Redo();
    EXPECT_FALSE(old.IsValidate());
    EXPECT_TRUE(copy.IsValidate());
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());

    // Undone, then a new operation: the copy only the discarded step could show is marked for
    // deletion; the old frame, shown again, is not.
    history.Undo();
    CSceneryBitmap added;
    // Recording a new step after an undo drops the steps that could still be redone.
    history.BeginStep();
    added.m_bValid = 1;
    history.AddAction(nullptr, &added, CRenderScrollHistory::actionAdd);
    history.EndStep();
    EXPECT_TRUE(copy.IsErase());
    EXPECT_FALSE(old.IsErase());
    EXPECT_FALSE(history.CanRedo());

    history.Undo();
    EXPECT_FALSE(added.m_bValid);
    EXPECT_FALSE(history.CanUndo()) << "the discarded step is gone";
    history.Redo();
    EXPECT_TRUE(added.m_bValid);

    // Outside a step nothing is recorded.
    history.AddAction(&old, nullptr, CRenderScrollHistory::actionRemove);
    history.EndStep();
    history.Undo();
    EXPECT_FALSE(added.m_bValid);
    EXPECT_FALSE(history.CanUndo());
}

}  // namespace
