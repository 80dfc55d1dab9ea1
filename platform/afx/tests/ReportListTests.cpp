// A report list's rows: a row pressed with the left button and moved the drag distance tells the parent once,
// and that move selects nothing more; row states set on one row or, with row -1, on every row, each change told
// to the parent; an owner-drawn list's owner asked for the rows in view; a selected row drawn readably under grid
// lines; a column of no width not shown.
#include "Controls.h"
#include "DialogResponder.h"
#include "FrameWnd.h"
#include "WindowWidget.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class NoticeParent : public CFrameWnd {
public:
    std::vector<NMLISTVIEW> notices;   // drags begun
    std::vector<NMLISTVIEW> changes;   // states changed

protected:
    void OnBeginDrag(NMHDR* header, LRESULT* result)
    {
        notices.push_back(*reinterpret_cast<const NMLISTVIEW*>(header));
        *result = 0;
    }
    void OnItemChanged(NMHDR* header, LRESULT* result)
    {
        changes.push_back(*reinterpret_cast<const NMLISTVIEW*>(header));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NoticeParent, CFrameWnd)
    ON_NOTIFY(LVN_BEGINDRAG, 4601, OnBeginDrag)
    ON_NOTIFY(LVN_ITEMCHANGED, 4601, OnItemChanged)
END_MESSAGE_MAP()

// A shown window whose report list (4601) holds the rows, each "石".
NoticeParent* MakeListWindow(CListCtrl& list, int rows)
{
    auto* parent = new NoticeParent;
    if (!parent->CreateEx(0, nullptr, "rows", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0)) return nullptr;
    parent->ShowWindow(SW_SHOW);
    if (!AfxCreateControl(list, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 280, 150}, parent,
                          4601))
        return nullptr;
    list.InsertColumn(0, "名称", LVCFMT_LEFT, 200);
    for (int row = 0; row < rows; ++row) list.InsertItem(row, "石");
    return parent;
}

}  // namespace

TEST(ReportList, APressedRowMovedTheDragDistanceTellsTheParentOnce)
{
    ASSERT_TRUE(AfxWinInit());
    CListCtrl list;
    NoticeParent* parent = MakeListWindow(list, 3);
    ASSERT_NE(parent, nullptr);
    CRect rect;
    ASSERT_TRUE(list.GetItemRect(1, &rect, LVIR_LABEL));
    const POINT press{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    struct Case {
        const char* name;
        int moved;   // pixels to the right while the button is down
        size_t notices;
    };
    for (const Case& c : {Case{"a short move", 2, 0}, Case{"past the drag distance", 40, 1}}) {
        parent->notices.clear();
        AfxUserMouseOnRows(list, WM_LBUTTONDOWN, press);
        for (int step = 1; step <= 2; ++step)
            AfxUserMouseOnRows(list, WM_MOUSEMOVE, POINT{press.x + c.moved * step / 2, press.y});
        AfxUserMouseOnRows(list, WM_LBUTTONUP, POINT{press.x + c.moved, press.y});
        ASSERT_EQ(parent->notices.size(), c.notices) << c.name;
        if (c.notices) {
            EXPECT_EQ(parent->notices[0].iItem, 1) << c.name;
            EXPECT_EQ(parent->notices[0].ptAction.x, press.x) << c.name;
        }
    }
    // A move after the release starts nothing.
    parent->notices.clear();
    AfxUserMouseOnRows(list, WM_MOUSEMOVE, POINT{press.x + 60, press.y});
    EXPECT_TRUE(parent->notices.empty());
    parent->DestroyWindow();
}

// The move that starts a drag of rows belongs to the drag: the rows it passes over stay unselected.
TEST(ReportList, TheMoveThatStartsADragSelectsNoRowsItPasses)
{
    ASSERT_TRUE(AfxWinInit());
    CListCtrl list;
    NoticeParent* parent = MakeListWindow(list, 5);
    ASSERT_NE(parent, nullptr);
    CRect first, third;
    ASSERT_TRUE(list.GetItemRect(1, &first, LVIR_LABEL));
    ASSERT_TRUE(list.GetItemRect(3, &third, LVIR_LABEL));
    const POINT press{(first.left + first.right) / 2, (first.top + first.bottom) / 2};
    const POINT over{press.x, (third.top + third.bottom) / 2};
    AfxUserMouseOnRows(list, WM_LBUTTONDOWN, press);
    AfxUserMouseOnRows(list, WM_MOUSEMOVE, over);
    ASSERT_EQ(parent->notices.size(), 1u) << "the drag began";
    std::vector<int> selected;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        selected.push_back(row);
    EXPECT_EQ(selected, std::vector<int>{1});
    parent->DestroyWindow();
}

TEST(ReportList, StatesGoOnTheRowOrOnEveryRowForRowMinusOne)
{
    ASSERT_TRUE(AfxWinInit());
    CListCtrl list;
    NoticeParent* parent = MakeListWindow(list, 3);
    ASSERT_NE(parent, nullptr);
    const auto states = [&](UINT mask) {
        std::vector<UINT> each;
        for (int row = 0; row < list.GetItemCount(); ++row) each.push_back(list.GetItemState(row, mask));
        return each;
    };
    struct Case {
        const char* name;
        int row;
        UINT state, mask;
        BOOL result;
        std::vector<UINT> selected;   // each row's LVIS_SELECTED afterwards
        std::vector<UINT> images;     // each row's LVIS_STATEIMAGEMASK afterwards
        std::size_t notices;
    };
    const UINT s = LVIS_SELECTED;
    const UINT two = INDEXTOSTATEIMAGEMASK(2);
    const Case cases[] = {
        {"one row selected", 1, s, s, TRUE, {0, s, 0}, {0, 0, 0}, 1},
        {"every row selected", -1, s, s, TRUE, {s, s, s}, {0, 0, 0}, 2},
        {"every row's state image", -1, two, LVIS_STATEIMAGEMASK, TRUE, {s, s, s}, {two, two, two}, 3},
        {"every row deselected", -1, 0, s, TRUE, {0, 0, 0}, {two, two, two}, 3},
        {"a row below -1", -2, s, s, FALSE, {0, 0, 0}, {two, two, two}, 0},
        {"a row past the last", 3, s, s, FALSE, {0, 0, 0}, {two, two, two}, 0},
    };
    for (const Case& c : cases) {
        parent->changes.clear();
        EXPECT_EQ(list.SetItemState(c.row, c.state, c.mask), c.result) << c.name;
        EXPECT_EQ(states(LVIS_SELECTED), c.selected) << c.name;
        EXPECT_EQ(states(LVIS_STATEIMAGEMASK), c.images) << c.name;
        EXPECT_EQ(parent->changes.size(), c.notices) << c.name;
    }
    parent->DestroyWindow();
}

// An owner-drawn list asks its owner for the rows its viewport shows, at the top and scrolled to the last row.
TEST(ReportList, AnOwnerDrawnListDrawsTheRowsInView)
{
    class CountingList : public CListCtrl {
    public:
        std::vector<int> drawn;
        void DrawItem(LPDRAWITEMSTRUCT draw) override { drawn.push_back(int(draw->itemID)); }
    };
    ASSERT_TRUE(AfxWinInit());
    auto* parent = new NoticeParent;
    ASSERT_TRUE(parent->CreateEx(0, nullptr, "rows", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    parent->ShowWindow(SW_SHOW);
    CountingList list;
    ASSERT_TRUE(AfxCreateControl(list, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
                                 RECT{0, 0, 280, 150}, parent, 4601));
    list.InsertColumn(0, "名称", LVCFMT_LEFT, 200);
    constexpr int kRows = 200;
    for (int row = 0; row < kRows; ++row) list.InsertItem(row, "石");
    const struct {
        const char* name;
        int shown;   // the row made visible first
        int row;     // a row drawn
    } cases[] = {{"at the top", 0, 0}, {"scrolled to the end", kRows - 1, kRows - 1}};
    for (const auto& c : cases) {
        list.EnsureVisible(c.shown, FALSE);
        list.drawn.clear();
        int width = 0, height = 0;
        AfxGrabWindowPixels(list.m_hWnd, &width, &height);
        EXPECT_NE(std::find(list.drawn.begin(), list.drawn.end(), c.row), list.drawn.end()) << c.name;
        EXPECT_LT(list.drawn.size(), 20u) << c.name << ": only the rows in view";
    }
    parent->DestroyWindow();
}

// A list with grid lines shows its selected row in the selection's colours, its text readable on them.
TEST(ReportList, ASelectedRowWithGridLinesKeepsItsTextReadable)
{
    ASSERT_TRUE(AfxWinInit());
    CListCtrl list;
    NoticeParent* parent = MakeListWindow(list, 3);
    ASSERT_NE(parent, nullptr);
    list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    list.SetItemText(1, 0, "棹石棹石棹石");
    ASSERT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    auto* tree = qobject_cast<QTreeWidget*>(AfxWidgetOf(list.m_hWnd));
    if (!tree) tree = AfxWidgetOf(list.m_hWnd)->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    const QRect row = tree->visualItemRect(tree->topLevelItem(1));
    const QImage image = tree->viewport()->grab(row).toImage();
    const QColor highlight = tree->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor behind = image.pixelColor(image.width() - 3, image.height() / 2);
    EXPECT_EQ(behind.rgb(), highlight.rgb()) << "the row is drawn in the selection's colour";
    int contrast = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            contrast = std::max(contrast, std::abs(c.red() - behind.red()) + std::abs(c.green() - behind.green()) +
                                              std::abs(c.blue() - behind.blue()));
        }
    EXPECT_GT(contrast, 200) << "the row's text stands out from its background";
    parent->DestroyWindow();
}

// A column's heading is read into the caller's buffer with its format, cut on a character boundary when the buffer
// is short.
TEST(ReportList, AColumnsHeadingIsReadIntoTheBuffer)
{
    ASSERT_TRUE(AfxWinInit());
    CListCtrl list;
    NoticeParent* parent = MakeListWindow(list, 1);
    ASSERT_NE(parent, nullptr);
    list.InsertColumn(1, "切数", LVCFMT_RIGHT, 60);
    const struct {
        int column;
        int bytes;
        const char* heading;
    } cases[] = {{0, 32, "名称"}, {1, 32, "切数"}, {1, 6, "切"}, {1, 4, "切"}, {1, 3, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        char heading[32];
        std::memset(heading, 'x', sizeof heading);
        LVCOLUMN format;
        format.mask = LVCF_TEXT | LVCF_FMT;
        format.pszText = heading;
        format.cchTextMax = c.bytes;
        ASSERT_TRUE(list.GetColumn(c.column, &format));
        EXPECT_EQ(CString(heading), CString(c.heading));
        EXPECT_EQ(format.fmt, c.column == 1 ? LVCFMT_RIGHT : LVCFMT_LEFT);
    }
    LVCOLUMN none;
    none.mask = LVCF_TEXT;
    EXPECT_FALSE(list.GetColumn(2, &none));
    parent->DestroyWindow();
}

// A column inserted or set to no width takes no room; the others keep theirs.
TEST(ReportList, AColumnOfNoWidthTakesNoRoom)
{
    ASSERT_TRUE(AfxWinInit());
    CListCtrl list;
    NoticeParent* parent = MakeListWindow(list, 1);
    ASSERT_NE(parent, nullptr);
    list.InsertColumn(1, "磨き・仕上げ", LVCFMT_LEFT, 0);
    list.InsertColumn(2, "切数寸法", LVCFMT_LEFT, 120);
    list.InsertColumn(3, "切数", LVCFMT_RIGHT, 60);
    EXPECT_EQ(list.GetColumnWidth(1), 0) << "inserted with no width";
    EXPECT_TRUE(list.SetColumnWidth(2, 0));
    EXPECT_EQ(list.GetColumnWidth(2), 0) << "set to no width";
    EXPECT_EQ(list.GetColumnWidth(0), 200);
    RECT finish {};
    ASSERT_TRUE(list.GetCellRect(0, 1, &finish));
    EXPECT_EQ(finish.right - finish.left, 0);
    parent->DestroyWindow();
}
