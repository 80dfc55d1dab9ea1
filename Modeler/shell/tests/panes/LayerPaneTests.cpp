// The colour pane: rows that follow the layer list, the two toggles of a row's state image, the current
// layer following the focused row, a dragged row's layer dropped on a stone.
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "DocumentFixture.h"
#include "Lib/Element.h"
#include "Lib/GLViewport.h"
#include "shell/HistoryView.h"
#include "shell/LayerView.h"
#include "KitModel.h"
#include "OleDataSource.h"

#include <functional>

namespace {

// Checks the colour pane against the document's layer list, which both the tests and the pane read
// and change. Each row carries its layer's number as item data, so comparing RowNumbers with
// LayerNumbers checks the rows and their order at once. A layer changed directly in the list
// reaches the rows with the next UpdateAllViews or an explicit FillRows. In the other direction,
// clicks, focus and drags on the rows act on the layers and, by way of a drop in the 3D view, on a
// stone.
class LayerPaneTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Goes through the document's views until one is a CLayerView; the test on m_pane ends the
        // loop there.
        for (POSITION position = m_document->GetFirstViewPosition(); position && !m_pane;)
            m_pane = dynamic_cast<CLayerView*>(m_document->GetNextView(position));
        ASSERT_NE(m_pane, nullptr);
    }

    CLayerList& Layers() { return m_document->GetDisplayList()->layers; }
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
    // The rows agree with the list before anything is added, so the later match is due to the
    // update.
    EXPECT_EQ(RowNumbers(), LayerNumbers());
    CLayer added;
    added.number = 77;
    added.name = "赤";
    added.attribute.material.color = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    ASSERT_TRUE(Layers().AddCopy(added));
    m_document->UpdateAllViews(nullptr, 0, nullptr);
    EXPECT_EQ(RowNumbers(), LayerNumbers());
    CListCtrl& list = m_pane->GetListCtrl();
    // The new layer comes last in the list, hence in the last row.
    const int row = list.GetItemCount() - 1;
    EXPECT_EQ(list.GetItemText(row, 2), "赤");
    // The colour is shown as eight hex digits with red in the lowest byte, so full red reads
    // 000000ff.
    EXPECT_EQ(list.GetItemText(row, 1), "000000ff");
}

TEST_F(LayerPaneTest, AnUpdateMakesTheRowsAgainOnlyWhenWhatTheyShowChanged)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{100} #l{100} $Block;", 1, 0));
    // The last case makes the second layer current, which needs at least two layers.
    ASSERT_GE(LayerNumbers().size(), 2u);
    // The pointer is kept through all the cases, which change this layer in place and leave the
    // list's members alone.
    CLayer* first = Layers().FindByNumber(LayerNumbers().front());
    ASSERT_NE(first, nullptr);
    const int body = rbBCurrent();
    int start = 0, end = 0;
    // Fetches the end vertices of the body's first edge; the start vertex goes into the id of the
    // edge to be rounded.
    rbEVertex(body, 1, &start, &end);
    // The first two cases touch nothing a row shows and expect no fill. The others write one shown
    // value each, name, visibility, colour or current layer, and expect exactly one.
    const struct {
        const char* what;
        std::function<void()> change;
        int fills;
    } cases[] = {
        {"a stone's edge given round data",
         [&] {
             EXPECT_TRUE(m_document->ExecuteCommand(
                 FormatString("#J{JID[%d,%d,1,%d]} #m{2} #r{5.000000} $spedrd6;", rbMCurrent(), body, start), 1, 0));
         },
         0},
        {"an update with nothing changed", [&] { m_document->UpdateAllViews(nullptr, 0, nullptr); }, 0},
        {"a layer renamed", [&] { first->name = "石"; }, 1},
        {"a layer hidden", [&] { first->visible = 0; }, 1},
        {"a layer recoloured", [&] { first->attribute.material.color = CColor(0.0f, 1.0f, 0.0f, 1.0f); }, 1},
        {"another layer current", [&] { Layers().current = LayerNumbers()[1]; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = m_pane->GetFillCount();
        c.change();
        // The direct writes to a layer notify nobody, so this update is what lets the pane notice
        // them. For the command and the bare update it is a further update, which must not fill
        // either.
        m_document->UpdateAllViews(nullptr, 0, nullptr);
        EXPECT_EQ(m_pane->GetFillCount() - before, c.fills);
        EXPECT_EQ(RowNumbers(), LayerNumbers());
    }
    // The name given in the third case has lasted through the later ones.
    EXPECT_EQ(m_pane->GetListCtrl().GetItemText(0, 2), "石");
}

TEST_F(LayerPaneTest, AClickLeftOfTheIconSwitchesTheShownOrTheLockedFlag)
{
    CListCtrl& list = m_pane->GetListCtrl();
    ASSERT_GT(list.GetItemCount(), 0);
    CLayer* layer = Layers().FindByNumber(int(list.GetItemData(0)));
    ASSERT_NE(layer, nullptr);
    // One click position with the flags and state image it should lead to, both flags starting
    // from shown and unlocked.
    struct Case {
        int left;   // pixels left of the icon
        int visible, locked, state;
    };
    // With the icon's left edge at x = 40, the clicks land at x = 20 and x = 30. The first clears
    // visible and gives state 3; the second sets locked and gives state 2, leaving visible at 1.
    for (const Case& c : {Case{20, 0, 0, 3}, Case{10, 1, 1, 2}}) {
        // Both flags are put back for each case and the rows filled again, so the second click
        // does not start from the result of the first.
        layer->visible = 1;
        layer->locked = 0;
        m_pane->FillRows();
        CRect icon;
        ASSERT_TRUE(list.GetItemRect(0, &icon, LVIR_ICON));
        EXPECT_TRUE(m_pane->ToggleAt(0, CPoint(icon.left - c.left, (icon.top + icon.bottom) / 2))) << c.left;
        EXPECT_EQ(layer->visible, c.visible) << c.left;
        EXPECT_EQ(layer->locked, c.locked) << c.left;
        // A list view keeps the state image's index in bits 12 to 15 of the item state, hence the
        // shift.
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
    // Focusing the row is enough: the list's change notice makes its layer current, with no update
    // in between.
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(Layers().current, 9);
}

}  // namespace

namespace {

TEST_F(LayerPaneTest, AnAddedLayerIsNumberedAboveTheLargestAndShowsItsRow)
{
    Layers().DeleteAll();
    // The gap between 1 and 5 tells the numbering rules apart: largest plus one gives 6, while the
    // first free number would be 2 and the count 3.
    for (int number : {0, 1, 5}) {
        CLayer layer;
        layer.number = number;
        ASSERT_TRUE(Layers().AddCopy(layer));
    }
    m_pane->FillRows();
    CDialogResponder responder;
    // The answer is queued before AddLayer is called, because the call does not return until its
    // dialog is closed.
    responder.Then(0, [](CDialogDriver& d) { d.Click(IDOK); });
    const int row = m_pane->AddLayer();
    ASSERT_GE(row, 0);
    EXPECT_EQ(int(m_pane->GetListCtrl().GetItemData(row)), 6);
    EXPECT_EQ(RowNumbers(), LayerNumbers());
    // Cancelled, nothing is added.
    responder.Then(0, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // A cancelled dialog gives -1 instead of a row, and the count stays at 4: the three layers put
    // in and the one added.
    EXPECT_EQ(m_pane->AddLayer(), -1);
    EXPECT_EQ(Layers().GetCount(), 4);
}

}  // namespace

namespace {

TEST_F(LayerPaneTest, ADraggedRowCarriesTheCurrentLayerAndPutsTheStoneDroppedOnOnIt)
{
    const int stone = AddStone(0);
    ASSERT_GT(stone, 0);
    for (int number : {6, 7}) {
        CLayer layer;
        layer.number = number;
        ASSERT_TRUE(Layers().AddCopy(layer));
    }
    m_document->UpdateAllViews(nullptr, 0, nullptr);
    CListCtrl& list = m_pane->GetListCtrl();
    // Layers 6 and 7 were added last, so 6 sits in the second row from the end and 7 in the row
    // after it.
    const int sixth = list.GetItemCount() - 2;
    ASSERT_EQ(int(list.GetItemData(sixth)), 6);

    std::vector<std::vector<BYTE>> caught;
    // The catcher stands in for the drag loop: it records the data offered and returns a copy
    // effect as if a target had taken it, so no mouse is needed.
    AfxSetDragCatcher([&](const COleDataObject& data, DROPEFFECT allowed) {
        EXPECT_EQ(allowed, DROPEFFECT_COPY);
        std::vector<BYTE> bytes;
        EXPECT_TRUE(data.GetData(LayerFormat(), bytes));
        caught.push_back(bytes);
        return DROPEFFECT_COPY;
    });
    struct Case {
        const char* name;
        std::vector<int> selected;   // rows selected besides the sixth layer's, which has the focus
    };
    const Case cases[] = {{"one row", {}}, {"three rows", {0, sixth + 1}}};
    const CLayer& sixLayer = *Layers().FindByNumber(6);
    const auto deselectAll = [&] {
        for (int row = 0; row < list.GetItemCount(); ++row) list.SetItemState(row, 0, LVIS_SELECTED);
    };
    for (const Case& c : cases) {
        caught.clear();
        deselectAll();
        // Focus makes layer 6 current, and the current layer is the one a drag carries.
        list.SetItemState(sixth, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // The mask covers selection alone, so the focus and with it the current layer stay on the
        // sixth layer's row.
        for (int row : c.selected) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        ASSERT_EQ(Layers().current, 6) << c.name;
        EXPECT_EQ(m_pane->StartDrag(), DROPEFFECT_COPY) << c.name;
        ASSERT_EQ(caught.size(), 1u) << c.name;
        // The data holds the current layer and the number of rows selected, here 1 and then 2 + 1
        // = 3.
        EXPECT_EQ(caught[0], LayerBytes(sixLayer, int(c.selected.size()) + 1)) << c.name;
    }
    deselectAll();
    caught.clear();
    // The focus is still on a row, but without a selection no drag starts and the catcher is not
    // called.
    EXPECT_EQ(m_pane->StartDrag(), DROPEFFECT_NONE) << "no row selected";
    EXPECT_TRUE(caught.empty());

    // The list's begin-drag notice of the sixth layer's row starts the drag.
    list.SetItemState(sixth, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NMLISTVIEW notice;
    notice.iItem = sixth;
    notice.hdr.hwndFrom = list.GetSafeHwnd();
    notice.hdr.idFrom = CListView::kListId;
    notice.hdr.code = LVN_BEGINDRAG;
    m_pane->SendMessage(WM_NOTIFY, WPARAM(CListView::kListId), reinterpret_cast<LPARAM>(&notice));
    // The catcher refers to locals of this test, so it is taken out once the last drag is done.
    AfxSetDragCatcher(nullptr);
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught[0], LayerBytes(sixLayer, 1));

    // Dropped on the stone in the 3D view, the stone goes onto the layer in a step of its own.
    m_view->FitToModel();
    m_view->Redraw();
    const CPoint centre = m_view->GetViewport()->ModelToScreen(CCoord(0, 0, 450));
    // The pick mode belongs to the application, not the view; it is saved here and put back after
    // the drop.
    const int mode = m_app->GetPickMode();
    m_app->SetPickModeBits(1);   // stones
    COleDataObject dropped;
    // Drops the very bytes the drag produced, so both ends have to agree on the format.
    dropped.SetData(LayerFormat(), caught[0]);
    EXPECT_NE(m_view->OnDragEnter(&dropped, 0, centre), DROPEFFECT_NONE);
    EXPECT_NE(m_view->OnDragOver(&dropped, 0, centre), DROPEFFECT_NONE);
    EXPECT_TRUE(m_view->OnDrop(&dropped, DROPEFFECT_COPY, centre));
    const CElement* body = m_document->GetDisplayList()->FindElementById(CId(ELEM_BODY, 0, stone, 0, 0));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetLayer(), 6);
    m_app->SetPickModeBits(mode);
    CHistoryView* history = ShownHistoryPane();
    ASSERT_NE(history, nullptr);
    CMultiTreeCtrl& steps = history->GetTreeCtrl();
    HTREEITEM last = nullptr;
    // Leaves last at the final step under the document, the one the drop has just made.
    for (HTREEITEM item = steps.GetChildItem(steps.GetRootItem()); item; item = steps.GetNextSiblingItem(item))
        last = item;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(steps.GetItemText(last), "色設定");
}

}  // namespace
