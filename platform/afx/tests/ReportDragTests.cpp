// A report list's row pressed with the left button and moved the drag distance tells the parent once.
#include "Controls.h"
#include "DialogResponder.h"
#include "FrameWnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DragParent : public CFrameWnd {
public:
    std::vector<NMLISTVIEW> notices;

protected:
    void OnBeginDrag(NMHDR* header, LRESULT* result)
    {
        // Copied, since the notice's structure is only good while the handler runs.
        notices.push_back(*reinterpret_cast<const NMLISTVIEW*>(header));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DragParent, CFrameWnd)
    ON_NOTIFY(LVN_BEGINDRAG, 4601, OnBeginDrag)
END_MESSAGE_MAP()

}  // namespace

TEST(ReportList, APressedRowMovedTheDragDistanceTellsTheParentOnce)
{
    ASSERT_TRUE(AfxWinInit());
    // Made with new because a frame window deletes itself once destroyed; DestroyWindow at the end
    // releases it, and the pointer is dead after that.
    auto* parent = new DragParent;
    ASSERT_TRUE(parent->CreateEx(0, nullptr, "drag", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    parent->ShowWindow(SW_SHOW);
    CListCtrl list;
    ASSERT_TRUE(AfxCreateControl(list, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 280, 150},
                                 parent, 4601));
    list.InsertColumn(0, "名称", LVCFMT_LEFT, 200);
    for (int row = 0; row < 3; ++row) list.InsertItem(row, "石");
    CRect rect;
    ASSERT_TRUE(list.GetItemRect(1, &rect, LVIR_LABEL));
    // The middle of row 1's label, so that a sideways move stays on the same row.
    const POINT press{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    struct Case {
        const char* name;
        int moved;   // pixels to the right while the button is down
        size_t notices;
    };
    for (const Case& c : {Case{"a short move", 2, 0}, Case{"past the drag distance", 40, 1}}) {
        parent->notices.clear();
        AfxUserMouseOnRows(list, WM_LBUTTONDOWN, press);
        // Each press is followed by two moves, to 1 and 2 pixels or to 20 and 40, and the whole
        // press may give one notice at most.
        for (int step = 1; step <= 2; ++step)
            AfxUserMouseOnRows(list, WM_MOUSEMOVE, POINT{press.x + c.moved * step / 2, press.y});
        AfxUserMouseOnRows(list, WM_LBUTTONUP, POINT{press.x + c.moved, press.y});
        // Must stop the test on a mismatch, because the checks below index the first notice.
        ASSERT_EQ(parent->notices.size(), c.notices) << c.name;
        if (c.notices) {
            EXPECT_EQ(parent->notices[0].iItem, 1) << c.name;
            // The notice carries the point where the button went down, not the one the pointer had
            // reached when the drag began.
            EXPECT_EQ(parent->notices[0].ptAction.x, press.x) << c.name;
        }
    }
    // A move after the release starts nothing.
    parent->notices.clear();
    AfxUserMouseOnRows(list, WM_MOUSEMOVE, POINT{press.x + 60, press.y});
    EXPECT_TRUE(parent->notices.empty());
    parent->DestroyWindow();
}
