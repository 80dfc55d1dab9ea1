// The report list of the layer dialogs: a press on a row's state image tells the parent with 0x1911 and leaves
// the selection; a press on the row's label selects it and tells nothing. Its cells and the list helpers
// insert a row at sub-item 0 and change it at the others.
#include "widgets/ListCtrlEx.h"
#include "widgets/ListFunctions.h"
#include "PanelFixture.h"

#include "DialogResponder.h"
#include "FrameWnd.h"
#include "Gdi.h"
#include "ImageList.h"
#include "ResourceIds.h"
#include "WinApp.h"

#include <algorithm>
#include <vector>

namespace {

// Runs the report list inside a real frame that records each click message, and checks what
// reaches the frame and what the list holds afterwards. Mouse input goes to the list, the list
// tells its parent, and OnListClick stores the row and point for the test to compare. The drawing
// test reads the window's pixels instead, and the last test compares the free list helpers with
// the list's own cell methods. Each test creates its frame with new and ends with DestroyWindow,
// since a frame window deletes itself when its window goes.
class ClickParent : public CFrameWnd {
public:
    struct Click {
        int row;
        CPoint point;
    };
    std::vector<Click> clicks;

protected:
    LRESULT OnListClick(WPARAM wParam, LPARAM lParam)
    {
        // The low word of wParam is the row; the cast to short keeps a row of -1 negative instead
        // of turning it into 65535. lParam packs the point, which the press test finds equal to
        // the list coordinates it pressed at.
        clicks.push_back({short(LOWORD(wParam)), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickParent, CFrameWnd)
    ON_MESSAGE(WM_LISTCTRL_CLICK, OnListClick)
END_MESSAGE_MAP()

class ListCtrlExTest : public PanelTest {};

}  // namespace

TEST_F(ListCtrlExTest, AStateImagePressTellsTheParentAndSelectsNothing)
{
    auto* parent = new ClickParent;
    ASSERT_TRUE(parent->CreateEx(0, nullptr, "list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    parent->ShowWindow(SW_SHOW);
    CListCtrlEx list;
    ASSERT_TRUE(AfxCreateControl(list, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 280, 150},
                                 parent, 4601));
    CImageList states;
    ASSERT_TRUE(states.Create(IDB_LAYER_STATES, 36, 1, RGB(255, 0, 0)));
    list.SetImageList(&states, LVSIL_STATE);
    list.InsertColumn(0, "状態", LVCFMT_LEFT, 38);
    list.InsertColumn(1, "名称", LVCFMT_LEFT, 200);
    for (int row = 0; row < 2; ++row) {
        list.InsertItem(row, "");
        list.SetItemText(row, 1, row == 0 ? "一" : "二");
        // State images are numbered from 1, and index 0 means none, so each row needs this before
        // it has an image to press.
        list.SetItemState(row, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
    }
    CRect icon;
    ASSERT_TRUE(list.GetItemRect(1, &icon, LVIR_ICON));
    ASSERT_GT(icon.left, 10) << "the state image lies left of the icon";
    // Both presses use the middle height of row 1, so only x decides between state image and
    // label.
    const int middle = (icon.top + icon.bottom) / 2;

    struct Case {
        const char* name;
        int x;
        bool told;
        bool selected;
    };
    for (const Case& c : {Case{"on the state image", int(icon.left) - 10, true, false},
                          Case{"on the label", int(icon.right) + 20, false, true}}) {
        parent->clicks.clear();
        // Row -1 addresses all the rows, so no selection is carried from one case into the next.
        list.SetItemState(-1, 0, LVIS_SELECTED);
        AfxUserMouseOnRows(list, WM_LBUTTONDOWN, POINT{c.x, middle});
        AfxUserMouseOnRows(list, WM_LBUTTONUP, POINT{c.x, middle});
        // Posted messages are delivered before the count is read, so a click told by a posted
        // message is counted too.
        AfxDeliverPostedMessages();
        ASSERT_EQ(parent->clicks.size(), c.told ? 1u : 0u) << c.name;
        if (c.told) {
            EXPECT_EQ(parent->clicks[0].row, 1) << c.name;
            EXPECT_EQ(parent->clicks[0].point, CPoint(c.x, middle)) << c.name;
        }
        // The first case also proves that the press on the state image left row 1 unselected after
        // the button came up.
        EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED) != 0, c.selected) << c.name;
    }
    parent->DestroyWindow();
}

TEST_F(ListCtrlExTest, AnOwnerDrawnListFillsItsColourColumnWithTheColourItsTextNames)
{
    auto* parent = new ClickParent;
    ASSERT_TRUE(parent->CreateEx(0, nullptr, "list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    parent->ShowWindow(SW_SHOW);
    CListCtrlEx list;
    ASSERT_TRUE(AfxCreateControl(list, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
                                 RECT{0, 0, 280, 150}, parent, 4601));
    list.InsertColumn(0, "状態", LVCFMT_LEFT, 38);
    list.InsertColumn(1, "色", LVCFMT_CENTER, 40);
    list.InsertColumn(2, "名称", LVCFMT_LEFT, 200);
    // The text is a hexadecimal COLORREF, whose lowest byte is red: 000000ff gives RGB(255, 0, 0)
    // and 00ff0000 gives RGB(0, 0, 255).
    const struct {
        const char* colour;
        COLORREF shown;
    } rows[] = {{"000000ff", RGB(255, 0, 0)}, {"00ff0000", RGB(0, 0, 255)}};
    for (int row = 0; row < 2; ++row) {
        list.InsertItem(row, "");
        list.SetItemText(row, 1, rows[row].colour);
        list.SetItemText(row, 2, "石材");
    }
    AfxDeliverPostedMessages();
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(list.m_hWnd, &width, &height);
    for (int row = 0; row < 2; ++row) {
        CRect cell;
        ASSERT_TRUE(list.GetItemRect(row, &cell, LVIR_BOUNDS));
        // The cells of column 1 span x 38 to 78 of the rows, which lie inside the list's frame below its header.
        int found = 0;
        // The scan reaches 8 pixels beyond the column on both sides and covers the full window
        // height. It needs no row limits because each row has a colour of its own.
        for (int y = 0; y < height; ++y)
            for (int x = cell.left + 30; x < cell.left + 86; ++x)
                found += pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] == rows[row].shown ? 1 : 0;
        // The column is 40 pixels wide, and two pixel lines of each row may be left unfilled: a
        // row 18 high needs at least 40 * 16 = 640 pixels.
        EXPECT_GE(found, 40 * (cell.Height() - 2)) << rows[row].colour;
        // The count over the whole window equals the count near the column, so the colour was
        // painted nowhere else.
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), rows[row].shown), found) << "only in the colour column";
    }
    parent->DestroyWindow();
}

TEST_F(ListCtrlExTest, CellsInsertARowAtSubItemZeroAndChangeItElsewhere)
{
    auto* parent = new ClickParent;
    ASSERT_TRUE(parent->CreateEx(0, nullptr, "list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CListCtrlEx list;
    ASSERT_TRUE(AfxCreateControl(list, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 280, 150},
                                 parent, 4601));
    ASSERT_EQ(ListInsertColumn(list, 0, "視点名"), 0);
    ListInsertColumn(list, 1, "数値");
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    // The heading is measured in the list's own font; another font would give another width. The
    // previous font goes back before the device context is destroyed.
    CFont* previous = measure.SelectObject(list.GetFont());
    EXPECT_EQ(list.GetColumnWidth(0), 2 * measure.GetTextExtent("視点名").cx) << "twice the heading's width";
    measure.SelectObject(previous);

    EXPECT_EQ(ListSetItem(list, 0, 0, "一"), 0);
    // 二 takes row 0 and pushes 一 down to row 1, which is why the next call writes its 10 beside 一.
    EXPECT_EQ(ListSetItem(list, 0, 0, "二"), 0) << "sub-item 0 inserts before the row that was there";
    // At sub-item 0 the result is the new row's index, which may be 0; at the other sub-items it
    // only tells success.
    EXPECT_TRUE(ListSetItem(list, 1, 1, "10"));
    EXPECT_EQ(list.GetItemCount(), 2) << "another sub-item inserts nothing";
    EXPECT_EQ(list.GetItemText(0, 0), "二");
    EXPECT_EQ(list.GetItemText(1, 0), "一");
    EXPECT_EQ(list.GetItemText(1, 1), "10");
    EXPECT_FALSE(ListSetItem(list, 5, 1, "x")) << "no such row";

    // Row 2 is one past the last row, so the insertion appends.
    EXPECT_EQ(list.SetCell(2, 0, "三"), 2);
    EXPECT_TRUE(list.SetCell(2, 1, "30"));
    EXPECT_TRUE(list.SetCellText(0, 1, "20"));
    EXPECT_EQ(list.GetItemText(2, 1), "30");
    EXPECT_EQ(list.GetItemText(0, 1), "20");
    EXPECT_EQ(list.GetItemState(2, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1)) << "a set cell shows state image 1";
    parent->DestroyWindow();
}
