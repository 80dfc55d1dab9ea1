// The report list of the panes: texts shortened with "..." to their column, and the rows it draws
// itself -- a shortened text keeps to the left whatever its column's alignment.
#include "AppFixture.h"
#include "FrameWnd.h"
#include "Gdi.h"
#include "shell/ListViewEx.h"

namespace {

// Draws rows of the report list into a memory bitmap and reads the pixels back, so alignment and
// highlight are checked without looking at the screen. SetUp puts the list in a frame window with
// a left aligned column of 80 pixels and a right aligned one of 90. The tests fill in rows, pump
// messages so the list can lay them out, and call DrawRow, then look at single pixels or at the
// extent Ink finds. Shortening itself is tested separately on MakeShortString, which needs just a
// device context.
class ListViewExTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_frame = new CFrameWnd;
        ASSERT_TRUE(m_frame->CreateEx(0, nullptr, "list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        m_view = new CListViewEx;
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS,
                                   CRect(0, 0, 380, 250), m_frame, AFX_IDW_PANE_FIRST));
        m_frame->ShowWindow(SW_SHOW);
        CListCtrl& list = m_view->GetListCtrl();
        list.InsertColumn(0, "名前", LVCFMT_LEFT, 80);
        list.InsertColumn(1, "数", LVCFMT_RIGHT, 90);
    }
    void TearDown() override
    {
        // The view is a child of the frame and goes with its window, before the application is
        // torn down.
        m_frame->DestroyWindow();
        AppFixture::TearDown();
    }
    // The leftmost and rightmost inked columns of the rectangle after the row was drawn.
    std::pair<int, int> Ink(CDC& dc, const CRect& rect)
    {
        int left = -1, right = -1;
        for (int x = int(rect.left); x < int(rect.right); ++x)
            for (int y = int(rect.top); y < int(rect.bottom); ++y)
                if (GetRValue(dc.GetPixel(x, y)) < 100) {
                    if (left < 0) left = x;
                    right = x;
                    break;
                }
        return {left, right};
    }
    // Calls DrawItem directly with the row's own bounds, so the row lands at the same coordinates
    // in the bitmap as in the list.
    void DrawRow(CDC& dc, int row)
    {
        CRect bounds;
        m_view->GetListCtrl().GetItemRect(row, &bounds, LVIR_BOUNDS);
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_LISTVIEW;
        draw.itemID = UINT(row);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.hDC = dc.GetSafeHdc();
        draw.rcItem = bounds;
        m_view->DrawItem(&draw);
    }

    CFrameWnd* m_frame = nullptr;
    CListViewEx* m_view = nullptr;
};

TEST(ListViewExText, ATextThatDoesNotFitIsShortenedWithDots)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(10, 10));
    // Widths are measured, not written as numbers, so the cases hold for whatever font the context
    // has.
    const int full = int(dc.GetTextExtent("ABCDEFGH").cx);
    const int dots = int(dc.GetTextExtent("...").cx);
    const int four = int(dc.GetTextExtent("ABCD").cx);
    const int seven = int(dc.GetTextExtent("ABCDEFG").cx);
    struct Case {
        const char* text;
        int width;
        int offset;
        const char* shown;
    };
    // A text fits when its width plus the offset does not exceed the column. If "ABCD" took 40
    // pixels and the dots 12, a width of 56 with offset 4 would just hold "ABCD...", and 55 drops
    // the D. The second case depends on whether the last letter is wider than the dots. A
    // multibyte character is kept whole.
    const Case cases[] = {
        {"ABCDEFGH", full + 4, 4, "ABCDEFGH"},      // fits with its offset
        {"ABCDEFGH", seven + dots + 4, 4, full + 4 > seven + dots + 4 ? "ABCDEFG..." : "ABCDEFGH"},
        {"ABCDEFGH", four + dots + 4, 4, "ABCD..."},
        {"ABCDEFGH", four + dots + 3, 4, "ABC..."},   // one pixel short
        {"ABCDEFGH", 1, 4, "A..."},                 // never shorter than one character
        {"", 1, 4, ""},
        {"日本語の名前", 1, 0, "日..."},
    };
    for (const Case& c : cases) EXPECT_EQ(CListViewEx::MakeShortString(&dc, c.text, c.width, c.offset), c.shown) << c.text;
}

TEST_F(ListViewExTest, AShortenedTextLosesItsColumnsRightAlignment)
{
    CListCtrl& list = m_view->GetListCtrl();
    list.InsertItem(0, "短い");
    list.SetItemText(0, 1, "12");
    list.InsertItem(1, "長い");
    list.SetItemText(1, 1, "123456789012345678901234567890");
    for (int i = 0; i < 3; ++i) AfxPumpMessage();   // the list lays its rows out
    // Row 0 is deselected because a highlighted background could be taken for ink.
    list.SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
    CRect bounds;
    list.GetItemRect(1, &bounds, LVIR_BOUNDS);
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(int(bounds.right) + 10, int(bounds.bottom) + 10));
    for (int row = 0; row < 2; ++row) {
        DrawRow(dc, row);
        CRect cell;
        list.GetItemRect(row, &cell, LVIR_BOUNDS);
        // Narrows the row to the second column, which starts after the first one's 80 pixels and
        // is 90 wide.
        cell.left += 80;
        cell.right = cell.left + 90;
        const auto [left, right] = Ink(dc, cell);
        ASSERT_GE(left, 0) << row;
        if (row == 0) {
            // The short number starts past 40 of the 90 pixels and ends within 8 of the right
            // edge: a margin of 6 and a tolerance of 2.
            EXPECT_GT(left, int(cell.left) + 40);          // right aligned
            EXPECT_GE(right, int(cell.right) - 6 - 2);
        } else {
            EXPECT_LE(left, int(cell.left) + 6 + 2);       // shortened: from the left
            EXPECT_LT(right, int(cell.right) - 6);
        }
    }
}

TEST_F(ListViewExTest, ASelectedRowIsHighlightedToTheClientWidthFromItsLabel)
{
    CListCtrl& list = m_view->GetListCtrl();
    list.InsertItem(0, "一");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    for (int i = 0; i < 3; ++i) AfxPumpMessage();
    CRect client, bounds, label;
    m_view->GetClientRect(&client);
    list.GetItemRect(0, &bounds, LVIR_BOUNDS);
    list.GetItemRect(0, &label, LVIR_LABEL);
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(int(client.right) + 10, int(bounds.bottom) + 10));
    DrawRow(dc, 0);
    // One pixel below the row's top, where background is expected rather than strokes of the text.
    const int y = int(bounds.top) + 1;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // The list shows its selection always, focus or not.
    EXPECT_EQ(dc.GetPixel(int(label.left) + 1, y), highlight);
    EXPECT_EQ(dc.GetPixel(int(client.right) - 2, y), highlight);   // past the last column
    EXPECT_NE(dc.GetPixel(int(label.left) - 1, y), highlight);     // not under the images
    // A row no longer selected is not highlighted.
    list.SetItemState(0, 0, LVIS_SELECTED);
    // Drawn over the same bitmap, so the row has to paint its plain background over the earlier
    // highlight.
    DrawRow(dc, 0);
    EXPECT_NE(dc.GetPixel(int(label.left) + 1, y), highlight);
}

}  // namespace
