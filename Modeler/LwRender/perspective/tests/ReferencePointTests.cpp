// The reference points marked on a site photo: the image they are marked on, the prompt and OK, and
// clicks and scrolling in the dialog.
#include "DialogResponder.h"
#include "Gdi.h"
#include "ImageBitmap.h"
#include "LwRender/perspective/DlgReferencePoints.h"
#include "ImageFiles.h"
#include "MessageService.h"
#include "Resources.h"
#include "ScrollBar.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// The height is the larger photo side and the width is that height times the aspect, with the
// fraction cut off: 1200 × 2105 / 1488 is about 1697.58 and gives 1697. Which side is larger makes
// no difference, so 3000 × 2000 and 2000 × 3000 give the same size.
TEST(ReferencePointMarks, ThePhotosLargerSideBecomesTheHeightAtTheRenderedAspect)
{
    const struct {
        int photoWidth, photoHeight;
        double aspect;
        BOOL made;
        int width, height;
    } cases[] = {
        {3000, 2000, 1.5, TRUE, 4500, 3000},
        {2000, 3000, 1.5, TRUE, 4500, 3000},
        {1200, 900, 2105.0 / 1488.0, TRUE, 1697, 1200},
        {0, 900, 1.5, FALSE, -1, -1},
        {1200, 900, 0.0, FALSE, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.photoWidth << "x" << c.photoHeight << " at " << c.aspect);
        // Starting at -1 shows that a refused size leaves both outputs untouched; a zero written
        // on failure would be caught.
        int width = -1;
        int height = -1;
        EXPECT_EQ(CReferencePointMarks::MarkedImageSize(c.photoWidth, c.photoHeight, c.aspect, width, height), c.made);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

// The prompt names the next point to mark, one more than the count, until the fifth point switches
// it to the closing text.
TEST(ReferencePointMarks, FivePointsCompleteTheMarksAndASixthMarksNothing)
{
    CReferencePointMarks marks;
    // Removing from an empty set reports FALSE and changes nothing.
    EXPECT_FALSE(marks.RemoveLast());
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(marks.Add(POINT{i * 10, i * 20}));
    EXPECT_EQ(marks.Prompt(), CString("下の画像上で、5 つ目の基準点を指示してください。"));
    EXPECT_FALSE(marks.IsComplete());
    ASSERT_TRUE(marks.Add(POINT{40, 80}));
    EXPECT_TRUE(marks.IsComplete());
    EXPECT_EQ(marks.Prompt(), CString("基準点の指定を終了しました。よろしければ [OK] ボタンを押してください。"));
    // The refused sixth point must not overwrite the fifth, so x of point 4 is still 40
    // afterwards.
    EXPECT_FALSE(marks.Add(POINT{1, 1}));
    EXPECT_EQ(marks.Point(4).x, 40);
    // Removing the last point frees its slot, so the next Add lands at index 4 again.
    ASSERT_TRUE(marks.RemoveLast());
    ASSERT_TRUE(marks.Add(POINT{7, 9}));
    EXPECT_EQ(marks.Point(4).y, 9) << "the last point replaced";
}

// Gives each test its own temporary folder for photos and a recorder that holds the messages shown
// while it runs.
class ReferencePointDialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        // mkdtemp writes the folder's final name over the X's, so the pattern has to be a writable
        // array and not a string literal.
        char pattern[] = "/tmp/kiravel-marks-XXXXXX";
        m_folder = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string WritePhoto(const char* name, int width, int height)
    {
        // Each row takes DibStride(width) bytes, which can be more than the pixels need. Filling
        // all of them with 90 gives one even dark grey.
        std::vector<BYTE> bits(DibStride(width) * height, 90);
        CImageBitmap photo;
        photo.SetDib(width, height, std::move(bits));
        const std::string path = (m_folder / name).string();
        EXPECT_TRUE(photo.SaveJpeg(path.c_str(), 90, TRUE));
        return path;
    }

    std::filesystem::path m_folder;
    CMessageRecorder m_messages;
};

TEST_F(ReferencePointDialog, ClicksOnThePictureMarkFivePointsAndEnableOk)
{
    CDlgReferencePoints dialog;
    dialog.photoPath = WritePhoto("site.JPG", 300, 200).c_str();
    dialog.aspect = 1.5;
    CDialogResponder responder;
    // The script is only stored here. It runs inside DoModal below, while dialog 1576 is open,
    // which is why it can look at the dialog's members through the captured reference.
    responder.Then(1576, [&](CDialogDriver& d) {
        // The 300 × 200 photo at aspect 1.5 becomes 450 × 300: the larger side 300 is the height,
        // and 300 × 1.5 is the width.
        EXPECT_EQ(dialog.imageWidth, 450);
        EXPECT_EQ(dialog.imageHeight, 300);
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_EQ(d.Check(4401), 1) << "fit at the start";
        // Clicks at zoom 1: a point of the picture area less its 2-pixel border is an image pixel.
        d.Click(4405);
        CWnd* frame = dialog.GetDlgItem(6085);
        ASSERT_NE(frame, nullptr);
        RECT place{};
        frame->GetWindowRect(&place);
        // Screen coordinates become the dialog's client coordinates, the system in which the
        // clicks below are given.
        dialog.ScreenToClient(&place);
        // Offsets from the frame's corner, border included: (12, 22) less 2 on each axis marks
        // image pixel (10, 20). The sixth entry is the one that must be ignored.
        const POINT clicks[] = {{12, 22}, {52, 32}, {102, 82}, {32, 92}, {72, 62}, {90, 90}};
        for (int i = 0; i < 6; ++i) {
            const POINT at{place.left + clicks[i].x, place.top + clicks[i].y};
            d.Mouse(WM_LBUTTONDOWN, at);
            d.Mouse(WM_LBUTTONUP, at);
            if (i == 0) EXPECT_EQ(d.Text(6099), CString("下の画像上で、2 つ目の基準点を指示してください。"));
            // After four points OK is still disabled; only the fifth enables it.
            if (i == 3) EXPECT_FALSE(d.IsEnabled(IDOK));
        }
        EXPECT_EQ(dialog.marks.Count(), 5) << "a sixth click marks nothing";
        EXPECT_EQ(d.Text(6099), CString("基準点の指定を終了しました。よろしければ [OK] ボタンを押してください。"));
        EXPECT_TRUE(d.IsEnabled(IDOK));
        // Takes back the fifth point, so the marks are incomplete and OK is disabled again until
        // the next click.
        d.Click(8106);
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // Replaces the fifth point at the same place: (72, 62) less the border is (70, 60), the y
        // checked after the dialog closes.
        const POINT again{place.left + 72, place.top + 62};
        d.Mouse(WM_LBUTTONDOWN, again);
        d.Mouse(WM_LBUTTONUP, again);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The marks live in the dialog object, so they can still be read after its window has closed.
    ASSERT_EQ(dialog.marks.Count(), 5);
    EXPECT_EQ(dialog.marks.Point(0).x, 10);
    EXPECT_EQ(dialog.marks.Point(0).y, 20);
    EXPECT_EQ(dialog.marks.Point(2).x, 100);
    EXPECT_EQ(dialog.marks.Point(4).y, 60);
}

// Each marked point is drawn with its number beside it: light ink to its right, a different figure for each.
TEST_F(ReferencePointDialog, EachMarkedPointIsDrawnWithItsNumber)
{
    // The dialog is not opened here; DrawPicture works from the image and marks members alone and
    // draws into a memory bitmap.
    CDlgReferencePoints dialog;
    dialog.image.SetDib(200, 200, std::vector<BYTE>(DibStride(200) * 200, 90));
    // The points lie far enough apart that the 40 by 30 areas searched beside them neither overlap
    // nor reach another mark.
    const POINT points[] = {{20, 30}, {120, 30}, {20, 130}, {120, 130}, {70, 80}};
    for (const POINT& point : points) ASSERT_TRUE(dialog.marks.Add(point));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap picture;
    // 204 is the 200-pixel image plus the 2-pixel border on both sides.
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&dc, 204, 204));
    CBitmap* old = dc.SelectObject(&picture);
    dialog.DrawPicture(&dc, RECT{0, 0, 204, 204});
    // The light pixels right of each point, as a pattern, within 40 by 30 pixels.
    std::vector<std::vector<bool>> inks;
    for (const POINT& point : points) {
        // The picture lies inside a 2-pixel border.
        const int cx = point.x + 2, cy = point.y + 2;
        EXPECT_EQ(dc.GetPixel(cx, cy), RGB(255, 0, 0)) << "the mark itself";
        std::vector<bool> ink;
        int count = 0;
        for (int y = cy - 15; y < cy + 15; ++y)
            for (int x = cx + 5; x < cx + 45; ++x) {
                const COLORREF colour = dc.GetPixel(x, y);
                // Green above 160 counts as ink. The photo's grey of 90 and the red mark, whose
                // green is 0, both fall below it, so only the light figure is counted.
                ink.push_back(GetGValue(colour) > 160);
                count += ink.back() ? 1 : 0;
            }
        EXPECT_GT(count, 4) << "a number beside the point at " << point.x << ", " << point.y;
        inks.push_back(ink);
    }
    // The bitmap must be deselected before it is destroyed, and picture, declared after dc, is
    // destroyed first.
    dc.SelectObject(old);
    // The patterns are all taken in the same row order and size, so comparing two of them compares
    // the figures pixel by pixel.
    for (std::size_t i = 0; i < inks.size(); ++i)
        for (std::size_t j = i + 1; j < inks.size(); ++j) EXPECT_NE(inks[i], inks[j]) << i + 1 << " and " << j + 1;
}

TEST_F(ReferencePointDialog, TheBarsScrollTheZoomedPhotoByPixelsAndPagesOfTwo)
{
    CDlgReferencePoints dialog;
    dialog.photoPath = WritePhoto("site.jpg", 300, 200).c_str();
    dialog.aspect = 1.5;
    CDialogResponder responder;
    responder.Then(1576, [&](CDialogDriver& d) {
        d.Click(4402);
        // The zoom chosen by 4402 is 3, so the 450 × 300 image scrolls over 1350 × 900.
        ASSERT_EQ(dialog.hMax, 1350);
        ASSERT_EQ(dialog.vMax, 900);
        // The cast gives null both for an absent control and for one that is not a scroll bar, so
        // the checks below cover both.
        auto* horizontal = dynamic_cast<CScrollBar*>(dialog.GetDlgItem(6083));
        auto* vertical = dynamic_cast<CScrollBar*>(dialog.GetDlgItem(6084));
        ASSERT_NE(horizontal, nullptr);
        ASSERT_NE(vertical, nullptr);
        CWnd* picture = dialog.GetDlgItem(6086);
        ASSERT_NE(picture, nullptr);
        RECT client{};
        picture->GetClientRect(&client);
        SCROLLINFO info;
        vertical->GetScrollInfo(&info, SIF_RANGE | SIF_PAGE);
        EXPECT_EQ(info.nMax, 900);
        EXPECT_EQ(info.nPage, UINT(client.bottom));
        horizontal->GetScrollInfo(&info, SIF_RANGE | SIF_PAGE);
        EXPECT_EQ(info.nMax, 1350);
        EXPECT_EQ(info.nPage, UINT(client.right));

        struct Step {
            UINT code;
            UINT thumb;
            int expected;
        };
        const Step steps[] = {
            {SB_PAGEDOWN, 0, 2}, {SB_LINEDOWN, 0, 3},     {SB_PAGEUP, 0, 1},     {SB_PAGEUP, 0, 0},
            {SB_LINEUP, 0, 0},   {SB_THUMBTRACK, 500, 500}, {SB_BOTTOM, 0, 899}, {SB_LINEDOWN, 0, 899},
            {SB_PAGEDOWN, 0, 899}, {SB_ENDSCROLL, 0, 899}, {SB_TOP, 0, 0},
        };
        for (const Step& step : steps) {
            // The low word carries the scroll code, the high word the thumb position, and LPARAM
            // the handle of the bar.
            dialog.SendMessage(WM_VSCROLL, MAKEWPARAM(int(step.code), int(step.thumb)),
                               reinterpret_cast<LPARAM>(vertical->m_hWnd));
            EXPECT_EQ(dialog.vPos, step.expected) << step.code;
        }
        dialog.SendMessage(WM_HSCROLL, MAKEWPARAM(int(SB_THUMBPOSITION), 30),
                           reinterpret_cast<LPARAM>(horizontal->m_hWnd));
        dialog.SendMessage(WM_VSCROLL, MAKEWPARAM(int(SB_THUMBPOSITION), 60),
                           reinterpret_cast<LPARAM>(vertical->m_hWnd));
        EXPECT_EQ(horizontal->GetScrollPos(), 30);
        EXPECT_EQ(vertical->GetScrollPos(), 60);

        // A click marks the photo's pixel under it at the scrolled place.
        RECT place{};
        picture->GetWindowRect(&place);
        dialog.ScreenToClient(&place);
        const POINT at{place.left + 32, place.top + 62};
        d.Mouse(WM_LBUTTONDOWN, at);
        d.Mouse(WM_LBUTTONUP, at);
        ASSERT_EQ(dialog.marks.Count(), 1);
        // The offset in the view plus the scroll position less the border is a zoomed pixel, and
        // dividing by the zoom gives the photo's: 60 / 3 = 20 across and 120 / 3 = 40 down.
        EXPECT_EQ(dialog.marks.Point(0).x, (30 + 32 - 2) / 3);
        EXPECT_EQ(dialog.marks.Point(0).y, (60 + 62 - 2) / 3);

        // Another zoom starts again at the origin.
        d.Click(4405);
        EXPECT_EQ(dialog.hPos, 0);
        EXPECT_EQ(vertical->GetScrollPos(), 0);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ReferencePointDialog, APhotoThatCannotBeReadEndsTheDialogAsCancelled)
{
    CDlgReferencePoints dialog;
    const std::string broken = (m_folder / "broken.jpg").string();
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the dialog tries to read it.
    std::ofstream(broken) << "not a picture";
    dialog.photoPath = broken.c_str();
    m_messages.Clear();
    // No script is queued, so the dialog has to end by itself.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(), CString(broken.c_str()) + " の読込に失敗しました。");
}

}  // namespace
