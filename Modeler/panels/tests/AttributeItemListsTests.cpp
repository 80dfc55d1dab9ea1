// The attribute item lists: the tree of group and part items over a working copy of the attribute format,
// the shared material list, choices added by a row edit (the added row alone selected, its buttons ready), user
// items named or refused, and the buttons each kind of item allows.
#include "panels/DlgAttributeItemLists.h"
#include "PanelFixture.h"

namespace {

// The tree's items in order: the group root and its four, then the part root and its five.
std::vector<HTREEITEM> Items(CTreeCtrl& tree)
{
    // Goes two levels deep. The tests rely on the resulting indexes: 0 is the group root, 1 to 4
    // its items, 5 the part root and 6 to 10 its items.
    std::vector<HTREEITEM> items;
    for (HTREEITEM root = tree.GetRootItem(); root; root = tree.GetNextSiblingItem(root)) {
        items.push_back(root);
        for (HTREEITEM child = tree.GetChildItem(root); child; child = tree.GetNextSiblingItem(child))
            items.push_back(child);
    }
    return items;
}

// Names the first user item of the part and leaves the second without a caption, so that items 9
// and 10 show a named and an unnamed one.
CAttributeFormat Format()
{
    CAttributeFormat format;
    format.m_bodyNames = {"和型", "洋型"};
    format.m_materials = {"白御影"};
    format.m_partUser1 = {"A"};
    format.m_strPartUser1Caption = "等級";
    return format;
}

TEST_F(PanelTest, AttributeItemTreeShowsTheListsAndTheButtonsEachItemAllows)
{
    CDlgAttributeItemLists panel;
    panel.m_format = Format();
    // The steps run inside DoModal below, while the panel's controls exist.
    responder.Then(1519, [&](CDialogDriver& d) {
        const std::vector<HTREEITEM> items = Items(panel.m_tree);
        ASSERT_EQ(items.size(), 11u);
        EXPECT_EQ(panel.m_tree.GetItemText(items[8]), "磨き・仕上げ（作業）");
        EXPECT_EQ(panel.m_tree.GetItemText(items[9]), "等級");
        EXPECT_EQ(panel.m_tree.GetItemText(items[10]), "ユーザー設定");
        // The panel opens on the first item under the group root, so the list already holds the
        // two body names.
        EXPECT_EQ(panel.m_tree.GetSelectedItem(), items[1]);
        EXPECT_EQ(panel.m_list.GetItemCount(), 2);
        EXPECT_EQ(panel.m_list.GetItemText(1, 0), "洋型");
        struct Expect {
            int item;
            bool rename, clear, add;
        };
        // A root allows nothing, a built-in list takes new choices only, a named user item allows
        // all three, and an unnamed one can only be named.
        const Expect expected[] = {{0, false, false, false}, {1, false, false, true}, {9, true, true, true},
                                   {10, true, false, false}};
        for (const Expect& e : expected) {
            panel.m_tree.SelectItem(items[std::size_t(e.item)]);
            EXPECT_EQ(d.IsEnabled(4201) != 0, e.rename) << e.item;
            EXPECT_EQ(d.IsEnabled(4202) != 0, e.clear) << e.item;
            EXPECT_EQ(d.IsEnabled(4203) != 0, e.add) << e.item;
        }
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(panel.DoModal(), IDCANCEL);
}

TEST_F(PanelTest, AChoiceAddedUnderThePartRootsMaterialsIsTheGroupsToo)
{
    CDlgAttributeItemLists panel;
    panel.m_format = Format();
    responder.Then(1519, [&](CDialogDriver& d) {
        const std::vector<HTREEITEM> items = Items(panel.m_tree);
        // Item 7 is the part root's material list and item 2, selected further down, is the
        // group's. Both work on m_materials.
        panel.m_tree.SelectItem(items[7]);
        // Row 0 is selected beforehand so that the check below can show the add taking that
        // selection away.
        panel.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        d.Click(4203);
        CEdit* edit = panel.m_list.GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetWindowText("黒御影");
        // Return ends the row's edit and not the panel, so the steps after it still find the panel
        // open.
        d.Key(VK_RETURN);
        EXPECT_EQ(panel.m_list.GetItemCount(), 2);
        EXPECT_FALSE(panel.m_list.GetItemState(0, LVIS_SELECTED)) << "the added row alone is selected";
        EXPECT_TRUE(panel.m_list.GetItemState(1, LVIS_SELECTED));
        for (int id : {4204, 4205, 4206, 4207}) EXPECT_TRUE(d.IsEnabled(id)) << id << " acts on the added row";
        d.Click(4203);
        ASSERT_NE(panel.m_list.GetEditControl(), nullptr);
        // Blanks alone count as no text: the third row that the click added is taken out again and
        // the count falls back to 2.
        panel.m_list.GetEditControl()->SetWindowText("  ");
        d.Key(VK_RETURN);
        EXPECT_EQ(panel.m_list.GetItemCount(), 2) << "a blank row goes";
        EXPECT_FALSE(d.IsEnabled(4205)) << "no row is left selected";
        panel.m_tree.SelectItem(items[2]);
        EXPECT_EQ(panel.m_list.GetItemText(1, 0), "黒御影");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    // OK hands the working copy back, with the added material once and no trace of the blank row.
    EXPECT_EQ(panel.m_format.m_materials, (std::vector<CString>{"白御影", "黒御影"}));
}

TEST_F(PanelTest, AUserItemIsNamedButNotAsTheUnnamedOneAndTakesChoicesOnlyWithAName)
{
    CDlgAttributeItemLists panel;
    panel.m_format = Format();
    responder.Then(1519, [&](CDialogDriver& d) {
        const std::vector<HTREEITEM> items = Items(panel.m_tree);
        panel.m_tree.SelectItem(items[10]);
        EXPECT_FALSE(d.IsEnabled(4203)) << "no choices for an unnamed item";
        const struct {
            const char* typed;
            const char* name;
        } names[] = {{"  産地", "産地"}, {"ユーザー設定", "産地"}, {"", "産地"}};
        for (const auto& n : names) {
            d.Click(4201);
            ASSERT_NE(panel.m_tree.GetEditControl(), nullptr);
            panel.m_tree.GetEditControl()->SetWindowText(n.typed);
            d.Key(VK_RETURN);
            EXPECT_EQ(panel.m_tree.GetItemText(items[10]), n.name) << n.typed;
        }
        // The button that was disabled for the unnamed item is enabled now that it has a name.
        EXPECT_TRUE(d.IsEnabled(4203));
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_format.m_strPartUser2Caption, CString("産地"));
}

}  // namespace
