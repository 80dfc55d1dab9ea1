// The multi-selection tree on a dialog template: clicks with Ctrl and Shift, a click on a selected item that
// keeps the selection until the button comes up, drags of the selection, the arrows with their keys, closing a
// branch, the parent's refusals and the notices it hears.
#include "DataExchange.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "widgets/multitree/MultiTreeCtrl.h"
#include "Resources.h"
#include "WinMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kTemplate = 60251;
// The template, DDX_Control and the message map must all use this id, or the notices do not reach
// the dialog's handlers.
constexpr int kTreeId = 4651;
const AfxDialogControl kControls[] = {
    {kTreeId, "SysTreeView32", "", WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 5, 5,
     150, 120},
    {1, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 130, 40, 14},
};
// Holds a pointer to kControls, so that array has to live as long as the template.
const AfxDialogTemplate kDialog = {kTemplate, "Tree", WS_POPUP | WS_CAPTION, 0, 0, 160, 150, nullptr, 9, kControls};
const AfxResourceRegistration s_dialog("KORVEN", kDialog);

constexpr UINT kUp = 0x26;
constexpr UINT kDown = 0x28;

// A dialog with five rows, in shown order a, a1, a2, b, c, where a is open and a1 and a2 are its
// children. It records clicks and drags in log and can refuse the selection of one item.
class TreeDialog : public CDialog {
public:
    TreeDialog() : CDialog(kTemplate) {}

    CMultiTreeCtrl tree;
    HTREEITEM a = nullptr, a1 = nullptr, a2 = nullptr, b = nullptr, c = nullptr;
    std::vector<std::string> log;
    // The item OnChanging refuses; null refuses nothing.
    HTREEITEM refused = nullptr;

    BOOL OnInitDialog() override
    {
        // The base call runs DoDataExchange, which attaches tree to its window, so it has to come
        // before the first item is inserted.
        CDialog::OnInitDialog();
        // The control comes from the template and not from CMultiTreeCtrl::Create, so the mode is
        // applied here.
        tree.SetMultiSelect(TRUE);
        a = tree.InsertItem("a");
        a1 = tree.InsertItem("a1", a);
        a2 = tree.InsertItem("a2", a);
        b = tree.InsertItem("b");
        c = tree.InsertItem("c");
        tree.Expand(a, TVE_EXPAND);
        // Drops whatever the setup may have logged, so a test starts with an empty log.
        log.clear();
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kTreeId, tree); }

    std::string Selected() const
    {
        std::string text;
        // The list runs from top to bottom, so expected texts follow the rows and not the order of
        // the clicks. Hidden items do not appear in it.
        for (HTREEITEM item : tree.GetSelectedList()) text += std::string(text.empty() ? "" : " ") + tree.GetItemText(item);
        return text;
    }
    std::string Caret() const { return tree.GetCaretItem() ? std::string(tree.GetItemText(tree.GetCaretItem())) : "-"; }
    std::string Name(const NMTREEVIEW* record) const
    {
        // SendNotify fills either itemNew or itemOld; a click beside the items has no item and
        // gives "-".
        const HTREEITEM item = record->itemNew.hItem ? record->itemNew.hItem : record->itemOld.hItem;
        return item ? std::string(tree.GetItemText(item)) : "-";
    }
    void OnChanging(NMHDR* header, LRESULT* result)
    {
        // Looks at itemNew alone, so it can refuse selecting the item but not deselecting it,
        // which arrives in itemOld.
        const auto* record = reinterpret_cast<NMTREEVIEW*>(header);
        *result = record->itemNew.hItem && record->itemNew.hItem == refused;
    }
    void OnDrag(NMHDR* header, LRESULT*) { log.push_back("drag " + Name(reinterpret_cast<NMTREEVIEW*>(header))); }
    void OnRightDrag(NMHDR* header, LRESULT*) { log.push_back("rdrag " + Name(reinterpret_cast<NMTREEVIEW*>(header))); }
    void OnClick(NMHDR* header, LRESULT*) { log.push_back("click " + Name(reinterpret_cast<NMTREEVIEW*>(header))); }
    void OnRightClick(NMHDR* header, LRESULT*) { log.push_back("rclick " + Name(reinterpret_cast<NMTREEVIEW*>(header))); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeDialog, CDialog)
    ON_NOTIFY(TVN_SELCHANGING, kTreeId, OnChanging)
    ON_NOTIFY(TVN_BEGINDRAG, kTreeId, OnDrag)
    ON_NOTIFY(TVN_BEGINRDRAG, kTreeId, OnRightDrag)
    ON_NOTIFY(NM_CLICK, kTreeId, OnClick)
    ON_NOTIFY(NM_RCLICK, kTreeId, OnRightClick)
END_MESSAGE_MAP()

CPoint On(const CMultiTreeCtrl& tree, HTREEITEM item)
{
    CRect label;
    EXPECT_TRUE(tree.GetItemRect(item, &label, TRUE));
    // Four pixels into the label at half its height, so the hit test finds the item and not its
    // button or the space beside it.
    return CPoint(label.left + 4, (label.top + label.bottom) / 2);
}

// A press and release of the button on the item with the keys.
void Click(TreeDialog& d, HTREEITEM item, UINT keys, bool right = false)
{
    const CPoint at = On(d.tree, item);
    // Calls the handler directly, without window messages. The keys need no button flag, because
    // OnTreeMouse reads only Shift and Ctrl from them.
    d.tree.OnTreeMouse(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, keys, at);
    d.tree.OnTreeMouse(right ? WM_RBUTTONUP : WM_LBUTTONUP, keys, at);
}

class MultiTreeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }
    void Run(const std::function<void(TreeDialog&, CDialogDriver&)>& answer)
    {
        TreeDialog dialog;
        // The answer is registered before DoModal, which blocks until the dialog closes. The click
        // on OK after the test's steps ends it, so the references captured here stay valid
        // throughout.
        responder.Then(kTemplate, [&](CDialogDriver& d) {
            answer(dialog, d);
            d.Click(IDOK);
        });
        dialog.DoModal();
    }
    CDialogResponder responder;
};

// The steps share one dialog and build on each other, so a row added or moved changes what the
// later ones expect. The first Shift click finds no anchor, since the Ctrl click before it cleared
// it, and takes the caret a1; the next two keep a1 as their anchor.
TEST_F(MultiTreeTest, ClicksWithControlAndShift)
{
    Run([](TreeDialog& t, CDialogDriver&) {
        const struct {
            HTREEITEM TreeDialog::*item;
            UINT keys;
            const char* selected;
            const char* caret;
        } steps[] = {
            {&TreeDialog::a1, 0, "a1", "a1"},
            {&TreeDialog::b, MK_CONTROL, "a1 b", "b"},
            {&TreeDialog::a1, MK_CONTROL, "b", "a1"},                 // Ctrl-click on a selected item drops it
            {&TreeDialog::c, MK_SHIFT, "a1 a2 b c", "c"},             // no anchor: from the caret
            {&TreeDialog::a2, MK_SHIFT, "a1 a2", "a2"},                // the same anchor, others cleared
            {&TreeDialog::c, MK_SHIFT | MK_CONTROL, "a1 a2 b c", "c"}, // with Ctrl the others stay
            {&TreeDialog::b, 0, "b", "b"},
        };
        for (const auto& step : steps) {
            Click(t, t.*step.item, step.keys);
            EXPECT_EQ(t.Selected(), step.selected) << t.tree.GetItemText(t.*step.item);
            EXPECT_EQ(t.Caret(), step.caret) << t.tree.GetItemText(t.*step.item);
            // The click notice is the last thing ClickUp sends, so it is at the end of the log.
            EXPECT_EQ(t.log.back(), "click " + std::string(t.tree.GetItemText(t.*step.item)));
        }
        // Reads both bits in one call: b is selected through the base state and focused because it
        // is the caret. c has lost the caret.
        EXPECT_EQ(t.tree.GetItemState(t.b, TVIS_FOCUSED | TVIS_SELECTED), TVIS_FOCUSED | TVIS_SELECTED);
        EXPECT_EQ(t.tree.GetItemState(t.c, TVIS_FOCUSED), 0u);
    });
}

TEST_F(MultiTreeTest, APressKeepsTheSelectionForADragAndTheReleaseReducesIt)
{
    Run([](TreeDialog& t, CDialogDriver&) {
        t.tree.SelectRange(t.a, t.b);
        ASSERT_EQ(t.Selected(), "a a1 a2 b");
        const CPoint at = On(t.tree, t.a2);
        t.tree.OnTreeMouse(WM_LBUTTONDOWN, 0, at);
        EXPECT_EQ(t.Selected(), "a a1 a2 b") << "while the button is down";
        t.tree.OnTreeMouse(WM_LBUTTONUP, 0, at);
        EXPECT_EQ(t.Selected(), "a2");

        // The click above left only a2 selected, so the range is made again before the drag.
        t.tree.SelectRange(t.a, t.b);
        t.log.clear();
        t.tree.OnTreeMouse(WM_LBUTTONDOWN, MK_LBUTTON, at);
        // Two pixels on each axis stay below the limit of 4, so the press is still waiting.
        t.tree.OnTreeMouse(WM_MOUSEMOVE, MK_LBUTTON, CPoint(at.x + 2, at.y + 2));
        EXPECT_TRUE(t.log.empty()) << "within the drag distance";
        t.tree.OnTreeMouse(WM_MOUSEMOVE, MK_LBUTTON, CPoint(at.x + 20, at.y));
        EXPECT_EQ(t.log, (std::vector<std::string>{"drag a2"}));
        EXPECT_EQ(t.Selected(), "a a1 a2 b") << "the drag takes the whole selection";
        // The press was used up by the drag, so this release does not reach ClickUp, which would
        // have reduced the selection to a2.
        t.tree.OnTreeMouse(WM_LBUTTONUP, 0, CPoint(at.x + 20, at.y));
        EXPECT_EQ(t.Selected(), "a a1 a2 b") << "no click after a drag";

        // A Ctrl drag starting on an item not selected selects it and drags.
        t.log.clear();
        const CPoint onC = On(t.tree, t.c);
        // A right press with Ctrl only sets the anchor. c is selected when the move of 30 pixels
        // starts the drag, and the other four rows stay selected.
        t.tree.OnTreeMouse(WM_RBUTTONDOWN, MK_CONTROL, onC);
        t.tree.OnTreeMouse(WM_MOUSEMOVE, MK_RBUTTON, CPoint(onC.x, onC.y + 30));
        EXPECT_EQ(t.log, (std::vector<std::string>{"rdrag c"}));
        EXPECT_EQ(t.Selected(), "a a1 a2 b c");
    });
}

// The click leaves no anchor, so the first Shift arrow takes the caret a1 and the next two keep
// it: down to a2, down to b, then up to a2, which drops b again. The plain arrow then starts from
// b, where Ctrl moved the caret, and lands on c.
TEST_F(MultiTreeTest, ArrowsMoveTheCaretAndExtendTheRange)
{
    Run([](TreeDialog& t, CDialogDriver&) {
        Click(t, t.a1, 0);
        const struct {
            UINT key;
            UINT keys;
            const char* selected;
            const char* caret;
        } steps[] = {
            {kDown, MK_SHIFT, "a1 a2", "a2"},
            {kDown, MK_SHIFT, "a1 a2 b", "b"},
            {kUp, MK_SHIFT, "a1 a2", "a2"},
            {kDown, MK_CONTROL, "a1 a2", "b"},   // the caret alone moves
            {kDown, 0, "c", "c"},
            {kUp, 0, "b", "b"},
        };
        for (const auto& step : steps) {
            EXPECT_TRUE(t.tree.OnTreeKey(step.key, step.keys));
            EXPECT_EQ(t.Selected(), step.selected);
            EXPECT_EQ(t.Caret(), step.caret);
        }
        // FALSE tells the caller that the key was not used here.
        EXPECT_FALSE(t.tree.OnTreeKey('A', 0)) << "other keys keep the tree's own handling";
    });
}

TEST_F(MultiTreeTest, ClosingABranchDeselectsWhatItHides)
{
    Run([](TreeDialog& t, CDialogDriver&) {
        Click(t, t.a2, 0);
        // Ctrl adds b and then a1, so a1, a2 and b are selected with the caret on a1. Closing a
        // hides two of them and the caret, and a itself is not selected, so the caret is cleared.
        Click(t, t.b, MK_CONTROL);
        Click(t, t.a1, MK_CONTROL);
        ASSERT_EQ(t.Caret(), "a1");
        t.tree.Expand(t.a, TVE_COLLAPSE);
        EXPECT_EQ(t.Selected(), "b");
        EXPECT_EQ(t.Caret(), "-") << "the caret was hidden";
        // Asked of the item directly, because Selected() skips hidden rows and would not show a
        // selection left on a1.
        EXPECT_EQ(t.tree.GetItemState(t.a1, TVIS_SELECTED), 0u);
    });
}

TEST_F(MultiTreeTest, TheParentMayRefuseASelection)
{
    Run([](TreeDialog& t, CDialogDriver&) {
        // Starts from an empty selection, so the texts below show only what this test selects.
        t.tree.SelectAll(FALSE);
        t.refused = t.b;
        // OnChanging answers 1 for b, so SetItemState stops before changing it and returns FALSE.
        EXPECT_FALSE(t.tree.SetItemState(t.b, TVIS_SELECTED, TVIS_SELECTED));
        EXPECT_TRUE(t.tree.SetItemState(t.c, TVIS_SELECTED, TVIS_SELECTED));
        EXPECT_EQ(t.Selected(), "c");
        // A refusal concerns one item only: the walk passes b and goes on to c, which gives four
        // of the five rows.
        t.tree.SelectAll();
        EXPECT_EQ(t.Selected(), "a a1 a2 c");
        EXPECT_EQ(t.tree.GetSelectedCount(), 4u);
        t.tree.SelectAllExcept(FALSE, t.a1);
        EXPECT_EQ(t.Selected(), "a1");
    });
}

TEST_F(MultiTreeTest, TheUsersPressReachesTheTree)
{
    Run([](TreeDialog& t, CDialogDriver& d) {
        Click(t, t.c, 0);
        Click(t, t.a, MK_CONTROL);
        ASSERT_EQ(t.Selected(), "a c");
        // A press and release on b's label in the dialog, as the window system delivers them.
        CRect label;
        ASSERT_TRUE(t.tree.GetItemRect(t.b, &label, TRUE));
        CPoint at(label.left + 4, (label.top + label.bottom) / 2);
        // The label is in the tree's client coordinates and the driver is given the dialog's, so
        // the point goes through screen coordinates.
        t.tree.ClientToScreen(&at);
        t.ScreenToClient(&at);
        d.Mouse(WM_LBUTTONDOWN, at);
        d.Mouse(WM_LBUTTONUP, at);
        EXPECT_EQ(t.Selected(), "b");
        EXPECT_EQ(t.log.back(), "click b");
    });
}

// A point beside the item's label, towards the tree's right edge, less the offset.
CPoint Beside(const CMultiTreeCtrl& tree, HTREEITEM item, int offset = 0)
{
    CRect client, row;
    tree.GetClientRect(&client);
    EXPECT_TRUE(tree.GetItemRect(item, &row, FALSE));
    // Near the right edge the point lies past the short labels, so a press there starts a
    // rectangle. The offset moves the second point left, which gives the rectangle a width.
    return CPoint(client.right - 8 - offset, (row.top + row.bottom) / 2);
}

// The tree as the screen shows it.
struct Picture {
    std::vector<COLORREF> pixels;
    int width = 0;
    int height = 0;
    // Pixels are stored row by row: with a width of 150, the point (3, 2) is at 2 * 150 + 3 = 303.
    // The coordinates are not checked.
    COLORREF At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

Picture Grab(const CMultiTreeCtrl& tree)
{
    Picture picture;
    picture.pixels = AfxGrabWindowPixels(tree.m_hWnd, &picture.width, &picture.height);
    return picture;
}

// The pixels of the column x from top to bottom that differ between the two pictures.
int Differing(const Picture& a, const Picture& b, int x, int top, int bottom)
{
    int count = 0;
    // Both ends are counted, so top 10 and bottom 12 compare three pixels.
    for (int y = top; y <= bottom; ++y) count += a.At(x, y) != b.At(x, y) ? 1 : 0;
    return count;
}

// Each case drags from the row a1 down to the row of end. With Ctrl and a2 and c selected before,
// the rectangle meets a1, a2 and b: a1 and b are selected, a2 is dropped, and c, outside, stays.
// Without keys the first move drops c.
TEST_F(MultiTreeTest, ARectangleBesideTheItemsSelectsTheItemsItMeets)
{
    Run([](TreeDialog& t, CDialogDriver&) {
        const struct {
            UINT keys;
            std::vector<HTREEITEM TreeDialog::*> before;   // selected before the press
            HTREEITEM TreeDialog::*end;
            const char* selected;
        } cases[] = {
            {0, {&TreeDialog::c}, &TreeDialog::b, "a1 a2 b"},
            {MK_CONTROL, {&TreeDialog::a2, &TreeDialog::c}, &TreeDialog::b, "a1 b c"},   // Ctrl toggles those inside
            {MK_SHIFT, {&TreeDialog::c}, &TreeDialog::a2, "a1 a2 c"},                    // Shift keeps them
        };
        for (const auto& c : cases) {
            t.tree.SelectAll(FALSE);
            for (HTREEITEM TreeDialog::*item : c.before) t.tree.SetItemState(t.*item, TVIS_SELECTED, TVIS_SELECTED);
            t.log.clear();
            t.tree.OnTreeMouse(WM_LBUTTONDOWN, c.keys, Beside(t.tree, t.a1));
            // True from the press on, before any move has drawn the rectangle.
            EXPECT_TRUE(t.tree.IsInSelectionRectangle());
            t.tree.OnTreeMouse(WM_MOUSEMOVE, c.keys | MK_LBUTTON, Beside(t.tree, t.*c.end, 20));
            EXPECT_EQ(t.Selected(), c.selected) << c.keys;
            t.tree.OnTreeMouse(WM_LBUTTONUP, c.keys, Beside(t.tree, t.*c.end, 20));
            EXPECT_FALSE(t.tree.IsInSelectionRectangle());
            EXPECT_EQ(t.Selected(), c.selected) << "the release keeps it";
            // A single entry: the rectangle ends in a click without an item and starts no drag.
            EXPECT_EQ(t.log, (std::vector<std::string>{"click -"}));
        }

        // A press beside the items that does not move deselects everything.
        t.tree.OnTreeMouse(WM_LBUTTONDOWN, 0, Beside(t.tree, t.b));
        // The last case left a1, a2 and c selected, so the empty result comes from this release.
        t.tree.OnTreeMouse(WM_LBUTTONUP, 0, Beside(t.tree, t.b));
        EXPECT_EQ(t.Selected(), "");
    });
}

TEST_F(MultiTreeTest, TheRectangleIsDrawnWhileDraggedAndEscapeDeselectsAll)
{
    Run([](TreeDialog& t, CDialogDriver& d) {
        t.tree.SetItemState(t.c, TVIS_SELECTED, TVIS_SELECTED);
        t.tree.OnTreeMouse(WM_LBUTTONDOWN, MK_SHIFT, Beside(t.tree, t.a1));
        // The end lies 40 pixels left of the start, so the start column becomes the frame's right
        // edge.
        t.tree.OnTreeMouse(WM_MOUSEMOVE, MK_SHIFT | MK_LBUTTON, Beside(t.tree, t.b, 40));
        d.Pump();
        const Picture before = Grab(t.tree);
        const CRect frame = t.tree.GetSelectionRectangle();
        ASSERT_GT(frame.Height(), 0);
        // The frame's right edge runs down the column where the drag started.
        t.tree.ShowSelectionFrame(nullptr);
        d.Pump();
        const Picture without = Grab(t.tree);
        // The right edge is exclusive, hence the column right - 1. Two rows at each end are left
        // out, and more than half the frame's height must differ.
        EXPECT_GT(Differing(before, without, frame.right - 1, frame.top + 2, frame.bottom - 2), frame.Height() / 2)
            << "the frame is drawn";
        // Puts the frame back, so the comparison after Esc shows that Esc removed it.
        t.tree.ShowSelectionFrame(&frame);

        t.tree.OnTreeKey(0x1B, 0);
        EXPECT_FALSE(t.tree.IsInSelectionRectangle());
        EXPECT_EQ(t.Selected(), "") << "Esc deselects everything, the kept selection too";
        d.Pump();
        // Compares the same column with the picture taken without the frame; not one pixel may
        // differ.
        EXPECT_EQ(Differing(Grab(t.tree), without, frame.right - 1, frame.top + 2, frame.bottom - 2), 0)
            << "and takes the frame away";
    });
}

}  // namespace

