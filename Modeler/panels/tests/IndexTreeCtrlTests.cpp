// The tree addressed by positions among its visible items: each operation over shown, hidden and
// missing positions, with a collapsed branch in the middle.
#include "IndexTreeCtrl.h"
#include "ControlFixture.h"

namespace {

// Checks the tree's positions against a small fixed outline that Fill rebuilds for each test. Its
// calls mix the position based ones (GetText, SetCurSel, SelectString) with the handle based ones
// of the tree, so each answer can be compared with the item behind it. A position counts shown
// items from the top, so expanding or collapsing a branch renumbers what follows it, while
// GetCount also includes hidden items.
class IndexTreeCtrlTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        ASSERT_TRUE(AfxCreateControl(tree, "SysTreeView32", "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS,
                                     RECT{0, 0, 280, 280}, parent, 4701));
    }
    // Visible: 石材 (0), 台石 (1), 台石の子 (2), 竿石 (3); 竿石の子 is under the collapsed 竿石.
    void Fill()
    {
        ASSERT_EQ(tree.AddString("石材"), 0);
        ASSERT_EQ(tree.AddString("台石"), 1);
        // The answer is 2 because 台石 has no child yet. Once 台石の子 is inserted and shown, the same
        // item stands at position 3.
        ASSERT_EQ(tree.AddString("竿石"), 2);
        HTREEITEM base = tree.GetNextSiblingItem(tree.GetRootItem());
        HTREEITEM top = tree.GetNextSiblingItem(base);
        tree.InsertItem("台石の子", base);
        tree.InsertItem("竿石の子", top);
        tree.Expand(base, TVE_EXPAND);
        // The collapse leaves five items of which four are visible, the difference that the
        // position tests rely on.
        tree.Expand(top, TVE_COLLAPSE);
    }

    CIndexTreeCtrl tree;
};

}  // namespace

TEST_F(IndexTreeCtrlTest, AddStringGivesTopItemsTheListImagesAndCountsEveryItem)
{
    Fill();
    EXPECT_EQ(tree.GetCount(), 5) << "hidden items count too";
    HTREEITEM first = tree.GetRootItem();
    int image = -1, selected = -1;
    ASSERT_TRUE(tree.GetItemImage(first, image, selected));
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(tree.GetParentItem(tree.GetNextSiblingItem(first)), nullptr);
    tree.ResetContent();
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetCurSel(), -1);
    // A tree whose window was never created answers -1, which tells it apart from an empty one
    // that answers 0.
    CIndexTreeCtrl unmade;
    EXPECT_EQ(unmade.GetCount(), -1);
}

TEST_F(IndexTreeCtrlTest, PositionsCountTheVisibleItemsAndAnswerMinusOneBeyondThem)
{
    Fill();
    struct Case {
        int n;
        const char* text;   // null: no such visible item
    };
    const Case kCases[] = {{0, "石材"}, {1, "台石"}, {2, "台石の子"}, {3, "竿石"}, {4, nullptr}, {5, nullptr}, {-1, nullptr}};
    for (const Case& c : kCases) {
        CString text = "unchanged";
        tree.GetText(c.n, text);
        EXPECT_EQ(text, c.text ? c.text : "unchanged") << c.n;
        // The stored value depends on the position, so an item that received another position's
        // data would show. For position 2 it is 102; a missing position must refuse the store.
        EXPECT_EQ(tree.SetItemData(c.n, DWORD_PTR(100 + c.n)) == -1, c.text == nullptr) << c.n;
        EXPECT_EQ(tree.GetItemData(c.n), c.text ? DWORD_PTR(100 + c.n) : DWORD_PTR(-1)) << c.n;
        const int selected = tree.SetCurSel(c.n);
        if (c.text) {
            EXPECT_NE(selected, -1) << c.n;
            // Success is neither -1 nor 0, even for position 0, so the result must not be read as
            // the selected position.
            EXPECT_NE(selected, 0) << c.n;
            EXPECT_EQ(tree.GetCurSel(), c.n) << c.n;
            EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), c.text) << c.n;
        } else {
            EXPECT_EQ(selected, -1) << c.n;
        }
    }
    // GetCount is 5 here but the last visible position is 3, so the count cannot serve as a bound
    // for positions.
    EXPECT_EQ(tree.SetCurSel(tree.GetCount()), -1) << "the count itself is beyond the items";
}

TEST_F(IndexTreeCtrlTest, SelectStringFindsTheFirstVisibleItemAndKeepsTheCaretWhenNoneMatches)
{
    Fill();
    // The duplicate goes to the end, at position 4, so a search that took the last match would
    // answer 4 instead of 0.
    tree.AddString("石材");
    struct Case {
        const char* text;
        int answer;
        int caretAfter;
    };
    // The cases run in order on one tree: the caret of 3 in the two failing cases is what
    // selecting 竿石 left behind.
    const Case kCases[] = {
        {"石材", 0, 0},          // the first of two items with the text
        {"竿石", 3, 3},
        {"無い", -1, 3},         // no item has it: the caret stays
        {"竿石の子", -1, 3},     // under a collapsed item
        {"台石の子", 2, 2},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(tree.SelectString(c.text), c.answer) << c.text;
        EXPECT_EQ(tree.GetCurSel(), c.caretAfter) << c.text;
    }
}

TEST_F(IndexTreeCtrlTest, ASelectedItemHiddenByItsParentClosingHasNoPosition)
{
    Fill();
    ASSERT_EQ(tree.SelectString("台石の子"), 2);
    HTREEITEM child = tree.GetSelectedItem();
    HTREEITEM base = tree.GetParentItem(child);
    tree.Expand(base, TVE_COLLAPSE);
    ASSERT_EQ(tree.GetSelectedItem(), child) << "the selection stays on the hidden item";
    EXPECT_EQ(tree.GetCurSel(), -1);
    tree.Expand(base, TVE_EXPAND);
    CString text;
    // With the child shown again 竿石 is back at position 3; while 台石 was closed it stood at 2.
    tree.GetText(3, text);
    EXPECT_EQ(text, "竿石");
}
