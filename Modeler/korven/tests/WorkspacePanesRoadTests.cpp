// The workspace's panes in the running program: two blocks typed into the block panel, the model pane's tree of
// them and a click on a body's visibility band, the history pane's steps and a double-click going back to the
// first, a red layer added through the colour pane's menu and its row dragged onto the block, a viewpoint kept
// and recalled in the viewpoint pane, and the shell's report opened from the tree's context menu; each through
// the panes' rows, the tab bar and the context menus, with what the view's picture shows. The drag is let go
// over the block as the window system lets it go there.
#include "shell/ChildFrame.h"
#include "CommandIds.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Lib/Frame.h"
#include "Lib/MirrorModel.h"
#include "ListView.h"
#include "widgets/multitree/MultiTreeCtrl.h"
#include "OleDataSource.h"
#include "widgets/tabbars/SizingTabCtrlBar.h"
#include "StoneRoad.h"
#include "TabCtrl.h"
#include "shell/TopologyView.h"

#include <cstdlib>

namespace {

constexpr int kModelTab = 0;
constexpr int kHistoryTab = 1;
constexpr int kColourTab = 2;
constexpr int kViewpointTab = 3;
constexpr UINT kAddLayer = 36920;
constexpr UINT kEditModeBar = 39207;
constexpr UINT kKeepViewpoint = 37200;
constexpr UINT kLayerSheet = 0;   // the sheet's run carries no template id
constexpr UINT kMaterialName = 4102;
constexpr UINT kMaterialColour = 5574;
constexpr UINT kReport = 4101;

class WorkspacePanesRoad : public StoneRoad {
protected:
    CSizingTabCtrlBar& Workspace()
    {
        auto* child = dynamic_cast<CChildFrame*>(m_frame->MDIGetActive());
        EXPECT_NE(child, nullptr);
        return child->m_wndWorkspace;
    }
    CWnd* Pane(int tab) { return Workspace().GetView(tab); }
    CMultiTreeCtrl& TreeOf(int tab) { return static_cast<CMultiTreeView*>(Pane(tab))->GetTreeCtrl(); }
    CListCtrl& ListOf(int tab) { return static_cast<CListView*>(Pane(tab))->GetListCtrl(); }

    // A click on the tab's label in the tab bar; while the tab does not fit in the bar, clicks on the bar's
    // scroll arrow towards it first.
    void ClickTab(int tab)
    {
        CTabCtrl& tabs = Workspace().GetTabControl();
        CRect place;
        for (int click = 0; click < tabs.GetItemCount() && !tabs.GetItemRect(tab, &place); ++click) {
            CRect client, shown;
            tabs.GetClientRect(&client);
            ASSERT_TRUE(tabs.GetItemRect(Workspace().GetActiveTab(), &shown));
            const int towards = tab > Workspace().GetActiveTab() ? 8 : 24;   // the right arrow, or the left one
            const POINT arrow{client.right - towards, (shown.top + shown.bottom) / 2};
            AfxUserMouse(tabs, WM_LBUTTONDOWN, arrow);
            AfxUserMouse(tabs, WM_LBUTTONUP, arrow);
        }
        ASSERT_TRUE(tabs.GetItemRect(tab, &place)) << "the tab is shown";
        const POINT at{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        AfxUserMouse(tabs, WM_LBUTTONDOWN, at);
        AfxUserMouse(tabs, WM_LBUTTONUP, at);
        Pump();
        ASSERT_EQ(Workspace().GetActiveTab(), tab);
        ASSERT_TRUE(Pane(tab)->IsWindowVisible());
    }

    // A left click on a point of a pane's rows.
    static void ClickRows(CWnd& rows, POINT at)
    {
        AfxUserMouseOnRows(rows, WM_LBUTTONDOWN, at);
        AfxUserMouseOnRows(rows, WM_LBUTTONUP, at);
        Pump();
    }
    // A right click on a point of a pane's rows, whose context menu's item the chooser takes.
    static void ChooseFromRowsMenu(CWnd& rows, POINT at, UINT item)
    {
        CPopupMenuChooser chooser;
        chooser.Then(item);
        AfxUserMouseOnRows(rows, WM_RBUTTONDOWN, at);
        AfxUserMouseOnRows(rows, WM_RBUTTONUP, at);
        EXPECT_EQ(chooser.Pending(), 0) << "the context menu opened";
        EXPECT_TRUE(chooser.Missed().empty()) << "the item was offered enabled";
        Pump();
    }
    static POINT MiddleOf(const CRect& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
    CRect RowRect(CListCtrl& list, int row)
    {
        CRect rect;
        EXPECT_TRUE(list.GetItemRect(row, &rect, LVIR_LABEL));
        return rect;
    }

    std::vector<HTREEITEM> Children(CMultiTreeCtrl& tree, HTREEITEM parent)
    {
        std::vector<HTREEITEM> items;
        for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child))
            items.push_back(child);
        return items;
    }

    // Pixels passing the test in the square of the given half side around the model point.
    template <class Test>
    int CountAround(const Picture& picture, const CCoord& point, Test test, int half = 20) const
    {
        const CPoint at = m_view->GetViewport()->ModelToScreen(point);
        int count = 0;
        for (int y = at.y - half; y <= at.y + half; ++y)
            for (int x = at.x - half; x <= at.x + half; ++x)
                if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) count += test(picture.At(x, y)) ? 1 : 0;
        return count;
    }
    int GreyAround(const Picture& picture, const CCoord& point, COLORREF background) const
    {
        return CountAround(picture, point, [&](COLORREF c) { return IsStoneGrey(c, background); });
    }

    // The largest difference of a colour part between two pictures of one size.
    static int LargestDifference(const Picture& a, const Picture& b)
    {
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
            const COLORREF p = a.pixels[i], q = b.pixels[i];
            largest = std::max({largest, std::abs(int(GetRValue(p)) - int(GetRValue(q))),
                                std::abs(int(GetGValue(p)) - int(GetGValue(q))),
                                std::abs(int(GetBValue(p)) - int(GetBValue(q)))});
        }
        return largest;
    }
};

TEST_F(WorkspacePanesRoad, TheFourPanesShowHideGoBackColourKeepViewpointsAndReportTheModel)
{
    const CCoord firstCentre{0, 0, 150};
    const CCoord secondCentre{1000, 0, 150};
    TypeBlockIntoPanel({0, 0, 0}, {300, 300, 300}, [](CDialogDriver& d) { d.Click(IDOK); });
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    {
        // A new group for the second block, defined on the work plane.
        CDialogResponder group;
        group.Then(ID_GROUP_DEFINE, [](CDialogDriver& d) { d.Click(IDOK); });
        Command(ID_GROUP_DEFINE);
        EXPECT_EQ(group.Pending(), 0);
    }
    TypeBlockIntoPanel({1000, 0, 0}, {300, 300, 300}, [](CDialogDriver& d) { d.Click(IDOK); });
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    const std::vector<int> bodies = LiveBodies();
    ASSERT_EQ(bodies.size(), 2u) << "each block is a body of its own";
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    const Picture both = Grab(m_view);
    const COLORREF background = both.At(both.width - 3, 3);
    ASSERT_GT(GreyAround(both, firstCentre, background), 800);
    ASSERT_GT(GreyAround(both, secondCentre, background), 800);

    // The model pane: the document's title, the work plane and the two bodies.
    ASSERT_EQ(Workspace().GetActiveTab(), kModelTab);
    CMultiTreeCtrl& tree = TreeOf(kModelTab);
    auto* topology = dynamic_cast<CTopologyView*>(Pane(kModelTab));
    ASSERT_NE(topology, nullptr);
    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root), m_document->GetTitle());
    const std::vector<HTREEITEM> top = Children(tree, root);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(topology->GetItemId(top[0]).kind, ELEM_FRAME);
    EXPECT_EQ(tree.GetItemText(top[0]), m_document->GetDisplayList()->GetModel()->FindFrame(1)->GetName());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(topology->GetItemId(top[std::size_t(i) + 1]).body, bodies[std::size_t(i)]);

    // A click on the second body's visibility band: its pixels leave the picture, the first body's stay.
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(top[2], &label, TRUE));
    ClickRows(tree, POINT{label.left - 40, (label.top + label.bottom) / 2});
    const Picture hidden = Grab(m_view);
    EXPECT_LT(GreyAround(hidden, secondCentre, background), GreyAround(both, secondCentre, background) / 10)
        << "the second block is hidden, the grid's lines left";
    EXPECT_EQ(GreyAround(hidden, firstCentre, background), GreyAround(both, firstCentre, background));

    // The history pane: the steps of the two blocks among those of their groups; a double-click on the first
    // block's step goes back to it, leaving that block alone.
    ClickTab(kHistoryTab);
    CMultiTreeCtrl& steps = TreeOf(kHistoryTab);
    std::vector<HTREEITEM> blocks;
    for (HTREEITEM item = steps.GetRootItem(); item; item = steps.GetNextVisibleItem(item))
        if (steps.GetItemText(item) == "直方体") blocks.push_back(item);
    ASSERT_EQ(blocks.size(), 2u);
    CRect firstStep;
    ASSERT_TRUE(steps.GetItemRect(blocks[0], &firstStep, TRUE));
    AfxUserMouseOnRows(steps, WM_LBUTTONDBLCLK, MiddleOf(firstStep));
    Pump();
    EXPECT_EQ(LiveBodies(), std::vector<int>{bodies[0]});
    const Picture back = Grab(m_view);
    EXPECT_GT(GreyAround(back, firstCentre, background), 800);
    EXPECT_LT(GreyAround(back, secondCentre, background), GreyAround(both, secondCentre, background) / 10);

    // The colour pane: a layer added from its menu, named and coloured red on the sheet.
    ClickTab(kColourTab);
    CListCtrl& layers = ListOf(kColourTab);
    const int layerRows = layers.GetItemCount();
    ASSERT_GT(layerRows, 0);
    CDialogResponder responder;
    responder.Then(kLayerSheet, [](CDialogDriver& d) {
        d.Type(kMaterialName, "赤");
        d.Click(kMaterialColour);
        d.Click(IDOK);
    });
    responder.Then(IDD_CHOOSE_COLOR, [](CDialogDriver& d) { ChooseColour(d, RGB(255, 0, 0)); });
    ChooseFromRowsMenu(layers, MiddleOf(RowRect(layers, 0)), kAddLayer);
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_EQ(layers.GetItemCount(), layerRows + 1);
    EXPECT_EQ(layers.GetItemText(layerRows, 2), "赤");
    const CLayer* red = m_document->GetDisplayList()->layers.FindByNumber(int(layers.GetItemData(layerRows)));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->attribute.material.color.ToColorRef(), RGB(255, 0, 0));

    // Its row dragged onto the block with body picking on: the block turns red.
    ClickToolbarButton(kEditModeBar, ID_PICK_BODY);
    const CPoint onBlock = m_view->GetViewport()->ModelToScreen(CCoord(0, -150, 150));   // the front face
    AfxSetDragRelease(m_view, POINT{onBlock.x, onBlock.y});
    const POINT row = MiddleOf(RowRect(layers, layerRows));
    AfxUserMouseOnRows(layers, WM_LBUTTONDOWN, row);
    for (int step = 1; step <= 3; ++step) AfxUserMouseOnRows(layers, WM_MOUSEMOVE, POINT{row.x + 10 * step, row.y});
    AfxUserMouseOnRows(layers, WM_LBUTTONUP, POINT{row.x + 30, row.y});
    AfxSetDragRelease(nullptr, POINT{});
    Pump();
    EXPECT_EQ(m_document->GetDisplayList()->FindElementById(CId(ELEM_BODY, 0, bodies[0], 0, 0))->GetLayer(),
              red->number);
    const Picture redBlock = Grab(m_view);
    const auto redDominant = [](COLORREF c) { return GetRValue(c) > 2 * std::max(GetGValue(c), GetBValue(c)) + 20; };
    EXPECT_GT(CountAround(redBlock, firstCentre, redDominant), 800) << "the block is red";
    EXPECT_EQ(CountAround(back, firstCentre, redDominant), 0) << "it was grey";

    // The viewpoint pane: the view kept as a viewpoint, the view turned by a right drag, and a click on the
    // kept viewpoint's row bringing the picture back.
    ClickTab(kViewpointTab);
    CListCtrl& viewpoints = ListOf(kViewpointTab);
    const int viewpointRows = viewpoints.GetItemCount();
    ASSERT_GT(viewpointRows, 0);
    const Picture kept = Grab(m_view);
    ChooseFromRowsMenu(viewpoints, MiddleOf(RowRect(viewpoints, 0)), kKeepViewpoint);
    ASSERT_EQ(viewpoints.GetItemCount(), viewpointRows + 1);
    EXPECT_EQ(LargestDifference(kept, Grab(m_view)), 0) << "keeping the viewpoint leaves the view";
    CRect client;
    m_view->GetClientRect(&client);
    const CPoint middle((client.left + client.right) / 2, (client.top + client.bottom) / 2);
    m_view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(middle.x, middle.y));
    for (int step = 1; step <= 4; ++step)
        m_view->SendMessage(WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(middle.x + 30 * step, middle.y + 10 * step));
    m_view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(middle.x + 120, middle.y + 40));
    const Picture turned = Grab(m_view);
    ASSERT_EQ(turned.width, kept.width);
    EXPECT_GT(LargestDifference(kept, turned), 2) << "the drag turned the view";
    ClickRows(viewpoints, MiddleOf(RowRect(viewpoints, viewpointRows)));
    EXPECT_LE(LargestDifference(kept, Grab(m_view)), 2) << "the kept viewpoint's picture is back";

    // The model pane again: the shell's properties from its context menu report its volume.
    ClickTab(kModelTab);
    HTREEITEM body = topology->FindItem(CId(ELEM_BODY, 0, LiveBodies().front(), 0, 0));
    ASSERT_NE(body, nullptr);
    tree.Expand(body, TVE_EXPAND);
    HTREEITEM shell = nullptr;
    for (HTREEITEM item : Children(tree, body))
        if (!shell && topology->GetItemId(item).kind == ELEM_SHELL) shell = item;
    ASSERT_NE(shell, nullptr);
    CRect shellLabel;
    ASSERT_TRUE(tree.GetItemRect(shell, &shellLabel, TRUE));
    CString report;
    responder.Then(ID_PROPERTIES, [&](CDialogDriver& d) {
        report = d.Text(kReport);
        d.Click(IDOK);
    });
    ChooseFromRowsMenu(tree, MiddleOf(shellLabel), ID_PROPERTIES);
    EXPECT_EQ(responder.Pending(), 0);
    const std::size_t volume = report.find("\r\n体積");
    ASSERT_NE(volume, CString::npos) << report;
    EXPECT_NE(report.substr(volume, report.find("\r\n", volume + 2) - volume).find("27000000.00"), CString::npos)
        << report;
}

}  // namespace
