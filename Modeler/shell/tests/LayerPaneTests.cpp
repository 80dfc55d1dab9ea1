// The colour pane: rows that follow the layer list, the two toggles of a row's state image, the current
// layer following the focused row.
#include "DialogResponder.h"
#include "DisplayList.h"
#include "DocumentFixture.h"
#include "LayerView.h"

namespace {

// Checks that the pane's rows and the document's layer list stay in step in both directions.
// Changes to the list reach the rows through UpdateAllViews or FillRows, while toggling, focusing
// a row and AddLayer act on the list from the pane. SetUp picks the pane out of the started
// document's views, and the tests work on that document's own layers.
class LayerPaneTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // GetNextView moves the position on, and the cast gives null for views of other kinds, so
        // the loop ends at the first layer pane or after the last view.
        for (POSITION position = m_document->GetFirstViewPosition(); position && !m_pane;)
            m_pane = dynamic_cast<CLayerView*>(m_document->GetNextView(position));
        ASSERT_NE(m_pane, nullptr);
    }

    CLayerList& Layers() { return m_document->GetDisplayList()->layers; }
    // Each row carries its layer's number as item data. Comparing this with LayerNumbers therefore
    // checks the order as well as the contents.
    std::vector<int> RowNumbers()
    {
        std::vector<int> numbers;
        CListCtrl& list = m_pane->GetListCtrl();
        for (int i = 0; i < list.GetItemCount(); ++i) numbers.push_back(int(list.GetItemData(i)));
        return numbers;
    }
    std::vector<int> LayerNumbers()
    {
        std::vector<int> numbers;
        for (CLayerList::POSITION position = Layers().GetHeadPosition(); position;)
            numbers.push_back(Layers().GetNext(position)->number);
        return numbers;
    }

    CLayerView* m_pane = nullptr;
};

TEST_F(LayerPaneTest, ALayerAddedToTheListShowsAfterTheNextUpdate)
{
    EXPECT_EQ(RowNumbers(), LayerNumbers());
    CLayer added;
    added.number = 77;
    added.name = "赤";
    added.attribute.material.color = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    ASSERT_TRUE(Layers().AddCopy(added));
    // A null sender leaves no view out of the update, so the pane hears of it too.
    m_document->UpdateAllViews(nullptr, 0, nullptr);
    EXPECT_EQ(RowNumbers(), LayerNumbers());
    CListCtrl& list = m_pane->GetListCtrl();
    const int row = list.GetItemCount() - 1;
    EXPECT_EQ(list.GetItemText(row, 2), "赤");
    // Red fills the lowest byte, as in a COLORREF, so full red reads 000000ff; the alpha of 1 does
    // not show.
    EXPECT_EQ(list.GetItemText(row, 1), "000000ff");
}

TEST_F(LayerPaneTest, AClickLeftOfTheIconSwitchesTheShownOrTheLockedFlag)
{
    CListCtrl& list = m_pane->GetListCtrl();
    ASSERT_GT(list.GetItemCount(), 0);
    CLayer* layer = Layers().FindByNumber(int(list.GetItemData(0)));
    ASSERT_NE(layer, nullptr);
    struct Case {
        int left;   // pixels left of the icon
        int visible, locked, state;
    };
    // Starting from shown and unlocked, 20 pixels left of the icon hides the layer (state image
    // 3), and 10 pixels left locks it (state image 2).
    for (const Case& c : {Case{20, 0, 0, 3}, Case{10, 1, 1, 2}}) {
        // Both flags are reset for each case, otherwise the second would start with the layer
        // still hidden by the first.
        layer->visible = 1;
        layer->locked = 0;
        m_pane->FillRows();
        CRect icon;
        ASSERT_TRUE(list.GetItemRect(0, &icon, LVIR_ICON));
        EXPECT_TRUE(m_pane->ToggleAt(0, CPoint(icon.left - c.left, (icon.top + icon.bottom) / 2))) << c.left;
        EXPECT_EQ(layer->visible, c.visible) << c.left;
        EXPECT_EQ(layer->locked, c.locked) << c.left;
        // The state image index sits in bits 12 to 15 of the item state, so 0x3000 shifted down
        // gives 3.
        EXPECT_EQ(int(list.GetItemState(0, LVIS_STATEIMAGEMASK) >> 12), c.state) << c.left;
    }
}

TEST_F(LayerPaneTest, TheFocusedRowBecomesTheCurrentLayer)
{
    CLayer added;
    added.number = 9;
    ASSERT_TRUE(Layers().AddCopy(added));
    m_pane->FillRows();
    CListCtrl& list = m_pane->GetListCtrl();
    const int row = list.GetItemCount() - 1;
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The current layer is held by number, not by row index.
    EXPECT_EQ(Layers().current, 9);
}

}  // namespace

namespace {

TEST_F(LayerPaneTest, AnAddedLayerIsNumberedAboveTheLargestAndShowsItsRow)
{
    // Emptied so that the largest number is known: after 0, 1 and 5 the new layer must get 6, not
    // the free 2 or the count 3.
    Layers().DeleteAll();
    for (int number : {0, 1, 5}) {
        CLayer layer;
        layer.number = number;
        ASSERT_TRUE(Layers().AddCopy(layer));
    }
    m_pane->FillRows();
    CDialogResponder responder;
    // The answer is queued before AddLayer is called, because the dialog opens and closes within
    // that call.
    responder.Then(0, [](CDialogDriver& d) { d.Click(IDOK); });
    const int row = m_pane->AddLayer();
    ASSERT_GE(row, 0);
    EXPECT_EQ(int(m_pane->GetListCtrl().GetItemData(row)), 6);
    EXPECT_EQ(RowNumbers(), LayerNumbers());
    // Cancelled, nothing is added.
    responder.Then(0, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(m_pane->AddLayer(), -1);
    // Three layers put in by hand and the one confirmed with OK.
    EXPECT_EQ(Layers().GetCount(), 4);
}

}  // namespace
