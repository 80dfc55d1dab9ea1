// The model pane: the tree of the document's model, its states, selection, commands and renames.
#include "DocumentFixture.h"
#include "Lib/IdArray.h"
#include "KitModel.h"
#include "Lib/MirrorBody.h"
#include "Lib/MirrorModel.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "ElementDragData.h"
#include "OleDataSource.h"
#include "OleDropTarget.h"
#include "Lib/Frame.h"
#include "Lib/Shell.h"
#include "shell/TopologyView.h"

#include <functional>
#include <map>

namespace {

// Finds the model pane among the document's views and gives the tests short ways to read its tree.
// Tests change the model through command texts, mirror objects or pane commands, then compare tree
// items with the model. Items are mostly looked up afresh by element id after a change, so that a
// handle from before a refresh is not relied on.
class TopologyPaneTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // GetNextView moves the position on, and the loop stops at the first view that is a model
        // pane. Without one, the ASSERT ends the set-up before any helper uses the null pointer.
        for (POSITION position = m_document->GetFirstViewPosition(); position && !m_pane;)
            m_pane = dynamic_cast<CTopologyView*>(m_document->GetNextView(position));
        ASSERT_NE(m_pane, nullptr);
    }

    CMultiTreeCtrl& Tree() { return m_pane->GetTreeCtrl(); }
    CModel* Model() { return m_document->GetDisplayList()->GetModel(); }

    int ImageOf(HTREEITEM item)
    {
        // Starting at −1 keeps an item whose image could not be read from passing for image 0.
        int image = -1, selected = -1;
        Tree().GetItemImage(item, image, selected);
        return image;
    }
    // The state image index sits in bits 12 to 15 of the item state, so 0x3000 reads as 3. Index 0
    // means that the item has no state image.
    int StateOf(HTREEITEM item) { return int(Tree().GetItemState(item, TVIS_STATEIMAGEMASK) >> 12); }
    // Lists direct children only, in the order the tree shows them; tests of sorting and of shell
    // order depend on that order.
    std::vector<HTREEITEM> Children(HTREEITEM parent)
    {
        std::vector<HTREEITEM> items;
        for (HTREEITEM child = Tree().GetChildItem(parent); child; child = Tree().GetNextSiblingItem(child))
            items.push_back(child);
        return items;
    }
    std::vector<CString> Texts(const std::vector<HTREEITEM>& items)
    {
        std::vector<CString> texts;
        for (HTREEITEM item : items) texts.push_back(Tree().GetItemText(item));
        return texts;
    }
    // The body's number goes third in the id. A shell's id keeps its body there and puts its own
    // number fourth, while the model's frame puts the frame number third.
    HTREEITEM BodyItem(int body) { return m_pane->FindItem(CId(ELEM_BODY, 0, body, 0, 0)); }
    HTREEITEM FirstShellItem(int body)
    {
        // A body's children include its work planes as well as its shells, so the image kind
        // decides, not the position.
        for (HTREEITEM item : Children(BodyItem(body)))
            if (ImageOf(item) == TOPO_SHELL) return item;
        return nullptr;
    }
    void Command(UINT id) { m_pane->SendMessage(WM_COMMAND, id, 0); }

    // Pixels of a window whose red clearly outweighs green and blue, within the rectangle.
    static int RedPixels(CWnd& window, const CRect& rect)
    {
        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(window.m_hWnd, &width, &height);
        int count = 0;
        // The rectangle is clipped to the grabbed picture, so a label reaching past the window's
        // edge cannot index outside the pixels.
        for (int y = std::max<int>(rect.top, 0); y < std::min<int>(rect.bottom, height); ++y)
            for (int x = std::max<int>(rect.left, 0); x < std::min<int>(rect.right, width); ++x) {
                const COLORREF c = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
                // The margins let softened text edges count as red: RGB(170, 80, 80) counts,
                // RGB(170, 100, 100) does not.
                if (GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90) ++count;
            }
        return count;
    }
    static std::vector<COLORREF> Grab(CWnd& view)
    {
        int width = 0, height = 0;
        return AfxGrabWindowPixels(view.m_hWnd, &width, &height);
    }
    static int Changed(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
    {
        int count = 0;
        // Only the length common to both grabs is compared, so a result of 0 does not prove that
        // the two pictures have the same size.
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i];
        return count;
    }

    CTopologyView* m_pane = nullptr;
};

TEST_F(TopologyPaneTest, TheRootFollowsTheDocumentsNameAfterASaveUnderAnotherUnlessTheModelWasRenamed)
{
    m_document->UpdateAllViews(nullptr);
    const CString first = m_document->GetTitle();
    ASSERT_EQ(Tree().GetItemText(Tree().GetRootItem()), first);
    ASSERT_TRUE(m_document->OnSaveDocument(PathOf("山田家.wjl").c_str()));
    // SetPathName changes the title, and no view update is requested before the root is read
    // below. The root has to follow the title by itself.
    m_document->SetPathName(PathOf("山田家.wjl").c_str(), FALSE);
    EXPECT_NE(m_document->GetTitle(), first);
    EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), m_document->GetTitle());

    // From here the model has a name of its own, which takes precedence over the title even when
    // the path changes and all views are updated.
    m_document->GetDisplayList()->GetModel()->SetName("山田家 墓所");
    m_document->SetPathName(PathOf("copy.wjl").c_str(), FALSE);
    m_document->UpdateAllViews(nullptr);
    EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), "山田家 墓所") << "a name the user gave stays";
}

TEST_F(TopologyPaneTest, TheTreeListsTheModelItsFrameAndBothBodiesWithTheirShells)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    // AddStone returns the number of the new body, and 0 stands for failure.
    ASSERT_TRUE(first && second);
    HTREEITEM root = Tree().GetRootItem();
    ASSERT_NE(root, nullptr);
    // The model has no name: it shows the document's title.
    EXPECT_EQ(Tree().GetItemText(root), m_document->GetTitle());
    EXPECT_EQ(ImageOf(root), TOPO_MODEL);
    HTREEITEM frame = m_pane->FindItem(CId(ELEM_FRAME, 0, 1, 0, 0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Tree().GetParentItem(frame), root);
    EXPECT_EQ(Tree().GetItemText(frame), Model()->FindFrame(1)->GetName());
    for (int body : {first, second}) {
        HTREEITEM item = BodyItem(body);
        ASSERT_NE(item, nullptr) << body;
        EXPECT_EQ(Tree().GetParentItem(item), root);
        EXPECT_EQ(Tree().GetItemText(item), Model()->FindBody(body)->GetName());
        HTREEITEM shell = FirstShellItem(body);
        ASSERT_NE(shell, nullptr) << body;
        EXPECT_EQ(m_pane->GetItemId(shell).kind, ELEM_SHELL);
        EXPECT_EQ(m_pane->GetItemId(shell).body, body);
        // Checks the round trip: the id read from an item must lead FindItem back to that same
        // item.
        EXPECT_EQ(m_pane->FindItem(m_pane->GetItemId(shell)), shell);
        EXPECT_EQ(StateOf(shell), 1);
    }
    // The current body is drawn bold.
    EXPECT_TRUE(Tree().GetItemState(BodyItem(second), TVIS_BOLD));
    EXPECT_FALSE(Tree().GetItemState(BodyItem(first), TVIS_BOLD));
}

// A work plane of a body, deleted by a text, leaves the body's items; the other stays.
TEST_F(TopologyPaneTest, ADeletedWorkPlaneOfABodyLeavesTheTree)
{
    const int body = AddStone(0);
    ASSERT_NE(body, 0);
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,100],[0,0,1],[1,0,0]]} $deffrm2 $selfrm $pop;", 1, 0));
    // Read straight after the text that makes the work plane, before another text can change which
    // frame is current.
    const int added = rbFCurrent();
    const auto frameItems = [&] {
        std::vector<int> frames;
        // For a frame item the item data is the frame's number, which can be compared with the
        // numbers the model uses.
        for (HTREEITEM item : Children(BodyItem(body)))
            if (ImageOf(item) == TOPO_FRAME) frames.push_back(int(Tree().GetItemData(item)));
        return frames;
    };
    const std::vector<int> before = frameItems();
    ASSERT_EQ(before.size(), 2u);
    // Takes whichever of the two frames is not the added one, so the order of the items does not
    // matter.
    const int kept = before[0] == added ? before[1] : before[0];
    // The text names the frame that stays. After it runs, the added frame is the one gone from the
    // model, and the tree must list only the kept one.
    ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#F{FID[%d]} $selfrm $delfrm;", kept), 1, 0));
    ASSERT_EQ(Model()->FindFrame(added), nullptr);
    EXPECT_EQ(frameItems(), std::vector<int>{kept});
}

// The pane of a document opened from a file lists what the file holds, not only the model's frame.
TEST_F(TopologyPaneTest, ADocumentOpenedFromItsFileListsItsBodies)
{
    const int body = AddStone(0);
    ASSERT_TRUE(body);
    const std::string path = PathOf("two-bodies.wjl");
    ASSERT_TRUE(m_document->OnSaveDocument(path.c_str()));
    auto* reopened = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(path.c_str()));
    ASSERT_NE(reopened, nullptr);
    // m_pane belongs to the fixture's document, so the reopened document's own pane has to be
    // searched for in its views.
    CTopologyView* pane = nullptr;
    for (POSITION position = reopened->GetFirstViewPosition(); position && !pane;)
        pane = dynamic_cast<CTopologyView*>(reopened->GetNextView(position));
    ASSERT_NE(pane, nullptr);
    CModel* model = reopened->GetDisplayList()->GetModel();
    // Without at least one body the loop below would check nothing and still pass.
    ASSERT_GE(model->bodies.GetCount(), 1);
    for (CElement* element : model->bodies.Elements()) {
        HTREEITEM item = pane->FindItem(CId(ELEM_BODY, 0, element->number, 0, 0));
        ASSERT_NE(item, nullptr) << element->GetName();
        EXPECT_EQ(pane->GetTreeCtrl().GetItemText(item), element->GetName());
        EXPECT_NE(pane->GetTreeCtrl().GetChildItem(item), nullptr) << "its shells";
    }
    EXPECT_NE(pane->FindItem(CId(ELEM_FRAME, 0, 1, 0, 0)), nullptr);
}

TEST_F(TopologyPaneTest, TheCurrentBodysLabelIsDrawnRedAndAHiddenBodyLeavesTheView)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    // Gives the pane a known size, so that both labels are laid out in view before their pixels
    // are counted.
    m_pane->MoveWindow(0, 0, 300, 300);
    CRect current, other;
    // TRUE asks for the rectangle of the label alone, so the red count leaves out the icons to its
    // left.
    ASSERT_TRUE(Tree().GetItemRect(BodyItem(second), &current, TRUE));
    ASSERT_TRUE(Tree().GetItemRect(BodyItem(first), &other, TRUE));
    EXPECT_GT(RedPixels(Tree(), current), 10);
    EXPECT_EQ(RedPixels(Tree(), other), 0);

    m_view->FitToModel();
    m_view->Redraw();
    const std::vector<COLORREF> shown = Grab(*m_view);
    CRect label;
    ASSERT_TRUE(Tree().GetItemRect(BodyItem(first), &label, TRUE));
    // 45 pixels left of the label and at half its height lies the image that switches visibility.
    // The lock image is nearer to the label.
    const CPoint visibility(label.left - 45, (label.top + label.bottom) / 2);
    // With a selection that includes the clicked item, a state click would act on every selected
    // element. Clearing it limits the click to the first body.
    Tree().SelectAll(FALSE);
    ASSERT_TRUE(m_pane->OnStateClick(BodyItem(first), visibility));
    m_view->Redraw();
    EXPECT_GT(Changed(shown, Grab(*m_view)), 1000);
    // Shown again, the picture comes back.
    ASSERT_TRUE(m_pane->OnStateClick(BodyItem(first), visibility));
    m_view->Redraw();
    // The second click undoes the first. A few differing pixels are tolerated, since two drawings
    // of the same scene need not match exactly.
    EXPECT_LT(Changed(shown, Grab(*m_view)), 50);
}

TEST_F(TopologyPaneTest, TopologyShownPutsTheLoopsEdgesAndVerticesOfABlockUnderItsShell)
{
    const int body = AddStone(0);
    // The command is a switch: sending it once shows the topology, and sending it again below
    // hides it.
    Command(36930);
    std::map<int, int> counts;
    for (HTREEITEM item : Children(FirstShellItem(body))) ++counts[ImageOf(item)];
    // A block has six faces with one loop each, twelve edges and eight vertices. A kind that is
    // absent reads as 0 from the map, so it fails the check plainly.
    EXPECT_EQ(counts[TOPO_LOOP], 6);
    EXPECT_EQ(counts[TOPO_EDGE], 12);
    EXPECT_EQ(counts[TOPO_VERTEX], 8);
    // Off again, they go.
    Command(36930);
    EXPECT_TRUE(Children(FirstShellItem(body)).empty());
}

TEST_F(TopologyPaneTest, StateIconsFollowVisibilityAndLockOfTheElementAndItsParent)
{
    const int body = AddStone(0);
    CBody* mirror = Model()->FindBody(body);
    auto* shell = static_cast<CShell*>(mirror->shells.Elements().front());
    struct Case {
        int bodyVisible, shellVisible, shellLock, bodyIcon, shellIcon;
    };
    // A visible shell shows 1, a hidden one 3, and a shell whose body is hidden 5; a lock adds 1
    // to each. So {0, 1, 1} gives 3 for the body and 5 + 1 = 6 for the shell, although the shell
    // itself is set visible.
    const Case cases[] = {
        {1, 1, 0, 1, 1}, {1, 1, 1, 1, 2}, {1, 0, 0, 1, 3}, {1, 0, 1, 1, 4}, {0, 1, 0, 3, 5}, {0, 1, 1, 3, 6},
    };
    for (const Case& c : cases) {
        mirror->SetVisible(c.bodyVisible, 0);
        shell->SetVisible(c.shellVisible, 0);
        shell->SetLock(c.shellLock);
        // The flags were set directly on the mirror objects, so the pane is told to read them
        // again before the icons are compared.
        m_pane->RefreshStates();
        EXPECT_EQ(StateOf(BodyItem(body)), c.bodyIcon) << c.bodyVisible << c.shellVisible << c.shellLock;
        EXPECT_EQ(StateOf(FirstShellItem(body)), c.shellIcon) << c.bodyVisible << c.shellVisible << c.shellLock;
    }
}

TEST_F(TopologyPaneTest, ClearingAnEmptySelectionLeavesTheTreeAlone)
{
    // No stone is added first: the test counts on the fixture's document already holding a body,
    // as front() needs a list that is not empty.
    const CId body(ELEM_BODY, 0, Model()->bodies.Elements().front()->number, 0, 0);
    const struct {
        const char* what;
        bool selectFirst;
        int refreshes;
    } cases[] = {{"nothing selected", false, 0}, {"a stone selected", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.selectFirst) m_document->SelectElement(body);
        // Counted after the selection is made, so a refresh caused by selecting is left out and
        // only the one from deselecting is measured.
        const int before = m_pane->GetStateRefreshCount();
        m_document->DeselectElements();
        EXPECT_EQ(m_pane->GetStateRefreshCount() - before, c.refreshes);
        EXPECT_FALSE(Tree().GetItemState(BodyItem(body.body), TVIS_SELECTED));
    }
}

TEST_F(TopologyPaneTest, AnUpdateRefreshesTheTreeOnlyWhenWhatItShowsChanged)
{
    CBody* body = Model()->FindBody(AddStone(0));
    ASSERT_NE(body, nullptr);
    // The cases run in order on the same body and build on each other. The row after the rename,
    // for instance, only reads the new name, and must cause no further refresh.
    const struct {
        const char* what;
        std::function<void()> change;
        int refreshes;
    } cases[] = {
        {"an update with nothing changed", [] {}, 0},
        {"round data on an edge",
         [&] {
             int start = 0, end = 0;
             // Fetches the vertex at the start of edge 1, because the round command below
             // identifies its place by a vertex number.
             rbEVertex(body->number, 1, &start, &end);
             EXPECT_TRUE(m_document->ExecuteCommand(
                 FormatString("#J{JID[%d,%d,1,%d]} #m{2} #r{5.000000} $spedrd6;", rbMCurrent(), body->number, start), 0,
                 0));
         },
         0},
        {"the body renamed", [&] { body->SetName("竿石"); }, 1},
        {"the rename shown", [&] { EXPECT_EQ(Tree().GetItemText(BodyItem(body->number)), "竿石"); }, 0},
        {"the body hidden", [&] { body->visible = 0; }, 1},
        {"a shell of the body locked", [&] { body->shells.Elements().front()->SetLock(1); }, 1},
        {"a shell of the body renamed", [&] { body->shells.Elements().front()->SetName("台石"); }, 1},
        {"a stone made", [&] { m_document->ExecuteCommand("#c{Coord[0,0,500]} #l{10} #l{10} #l{10} $Block;", 0, 0); },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The change comes before the counter is read, so only the refresh made by UpdateMirror
        // counts. The stone case therefore also shows that its command text leaves the tree's
        // refresh to that call.
        c.change();
        const int before = m_pane->GetStateRefreshCount();
        m_document->UpdateMirror(0);
        EXPECT_EQ(m_pane->GetStateRefreshCount() - before, c.refreshes);
    }
}

// A copy command syncs the model once for its copy and once more when it has tidied the history, all in one
// event: the tree lists the copied shell although the last sync found nothing changed.
TEST_F(TopologyPaneTest, AShellMadeEarlyInAnEventIsListedAfterLaterSyncsOfTheSameEvent)
{
    const int body = AddStone(0);
    ASSERT_EQ(Children(BodyItem(body)).size(), 2u) << "its frame and its shell";
    {
        // The fold's scope stands for one event. The tree is examined only after the scope closes,
        // when the held-back refresh has taken place.
        const CRepaintFold event;
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,500,0]} #l{100} #l{100} #l{100} $Block;", 0, 0));
        // The first sync may take in the new shell, and the next then finds nothing changed. That
        // later result must not cancel the refresh which the earlier one called for.
        m_document->UpdateMirror(0);
        m_document->UpdateMirror(0);
    }
    ASSERT_EQ(Model()->FindBody(body)->shells.GetCount(), 2);
    int listed = 0;
    for (CElement* shell : Model()->FindBody(body)->shells.Elements())
        listed += m_pane->FindItem(CId(ELEM_SHELL, 0, body, shell->number, 0)) != nullptr;
    EXPECT_EQ(listed, 2);
}

// A command that sends several texts in one event gets one refresh of the tree, after its last text: the
// shells its earlier texts merged or dropped must not stay listed.
TEST_F(TopologyPaneTest, ShellsMergedByAnEarlierTextOfOneEventLeaveTheTree)
{
    const struct {
        const char* what;
        double x, z, width, depth, height;   // the second block, on the first one's body
        size_t shells;
    } cases[] = {
        {"face on face", 0, 300, 600, 200, 300, 1},
        {"face on part of a face", 0, 300, 300, 100, 600, 1},
        {"side by side", 600, 0, 600, 200, 300, 1},
        {"overlapping", 200, 200, 300, 100, 600, 1},
        {"apart", 0, 400, 300, 100, 600, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int body = AddStone(0, 600, 200, 300);
        ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#c{Coord[%f,0,%f]} #l{%f} #l{%f} #l{%f} $Block;", c.x, c.z,
                                                            c.width, c.depth, c.height),
                                               1, 0));
        // Both shells have to be listed before the merge; otherwise a tree that missed the second
        // one would pass the check afterwards.
        ASSERT_EQ(Children(BodyItem(body)).size(), 3u) << "its frame and both shells";
        {
            CRepaintFold fold;
            ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} $rmself2 $compact $pop;", body), 1, 0));
            // The frame number is asked for after the first text has run, so it is the body's
            // first frame as the merge left it.
            ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#F{FID[%d]} $selfrm;", rbBFirstFrame(body)), 1, 0));
        }
        std::vector<int> listed, mirrored;
        for (HTREEITEM item : Children(BodyItem(body)))
            if (ImageOf(item) != TOPO_FRAME) listed.push_back(int(Tree().GetItemData(item)));
        for (CElement* shell : Model()->FindBody(body)->shells.Elements()) mirrored.push_back(shell->number);
        EXPECT_EQ(mirrored.size(), c.shells);
        // Comparing the vectors checks the order as well as the numbers: the tree must list the
        // shells as the mirror does.
        EXPECT_EQ(listed, mirrored);
        // Removes the body so that the next case can put its first block in the same place without
        // meeting this one.
        m_document->ExecuteCommand(FormatString("#B{BID[%d]} #m{0} $delbd;", body), 1, 0);
    }
}

TEST_F(TopologyPaneTest, AClickOnTheStateImageSwitchesEverySelectedElementOrTheClickedOneAlone)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    HTREEITEM a = BodyItem(first);
    HTREEITEM b = BodyItem(second);
    HTREEITEM frame = Children(Tree().GetRootItem()).front();
    struct Case {
        const char* name;
        std::vector<HTREEITEM> selected;
        HTREEITEM clicked;
        int offset;   // left of the label
        int firstVisible, secondVisible, firstLock;
    };
    // 40 pixels left of the label falls in the visibility band, 20 in the lock band. In the second
    // case the frame is selected but the first body is clicked, so only that body is hidden and
    // the selection is ignored.
    const Case cases[] = {
        {"visibility band of one of two selected", {a, b}, a, 40, 0, 0, 0},
        {"visibility band of an unselected item", {frame}, a, 40, 0, 1, 0},
        {"lock band", {}, a, 20, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // The cases share both bodies, so visibility and locks are reset first. RefreshStates then
        // brings the icons back in line before the click.
        for (int body : {first, second}) {
            Model()->FindBody(body)->SetVisible(1, 0);
            Model()->FindBody(body)->SetLock(0);
        }
        m_pane->RefreshStates();
        Tree().SelectAll(FALSE);
        for (HTREEITEM item : c.selected) Tree().SetItemState(item, TVIS_SELECTED, TVIS_SELECTED);
        CRect rect;
        ASSERT_TRUE(Tree().GetItemRect(c.clicked, &rect, TRUE));
        EXPECT_TRUE(m_pane->OnStateClick(c.clicked, CPoint(rect.left - c.offset, (rect.top + rect.bottom) / 2))) << c.name;
        EXPECT_EQ(Model()->FindBody(first)->visible, c.firstVisible) << c.name;
        EXPECT_EQ(Model()->FindBody(second)->visible, c.secondVisible) << c.name;
        EXPECT_EQ(Model()->FindBody(first)->GetLock(), c.firstLock) << c.name;
    }
}

TEST_F(TopologyPaneTest, SortingOrdersTheBodiesByName)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    // The stone added first gets the later name, so the order in which they were made differs from
    // the order by name.
    ASSERT_TRUE(m_document->RenameElement(CId(ELEM_BODY, 0, first, 0, 0), "b"));
    ASSERT_TRUE(m_document->RenameElement(CId(ELEM_BODY, 0, second, 0, 0), "a"));
    const auto bodyNames = [this] {
        std::vector<CString> names;
        for (HTREEITEM item : Children(Tree().GetRootItem()))
            if (ImageOf(item) == TOPO_BODY) names.push_back(Tree().GetItemText(item));
        return names;
    };
    std::vector<CString> ascending = bodyNames();
    std::sort(ascending.begin(), ascending.end());
    // If the names were already in order, the first sort command could do nothing and still pass.
    ASSERT_NE(bodyNames(), ascending);
    // The sort works from the pane's current item, and the bodies are children of the root.
    m_pane->m_hCurrentItem = Tree().GetRootItem();
    Command(36944);
    EXPECT_EQ(bodyNames(), ascending);
    Command(36945);
    EXPECT_EQ(bodyNames(), std::vector<CString>(ascending.rbegin(), ascending.rend()));
}

// A typed name loses only its double quotes, as every typed name does, and runs no words.
TEST_F(TopologyPaneTest, ANameTypedIntoTheTreeArrivesLessItsQuotesAndRunsNoWords)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    const std::size_t bodies = LiveBodies().size();
    HTREEITEM shell = FirstShellItem(second);
    // The quote would end a quoted name, and the words after it would delete body 1 if they were
    // run as a command.
    const CString hostile = "a\"} #B{BID[1]} #m{0} $delbd;";
    NMTVDISPINFO info;
    info.hdr.code = TVN_ENDLABELEDIT;
    info.hdr.idFrom = CMultiTreeView::kTreeId;
    info.hdr.hwndFrom = Tree().m_hWnd;
    info.item.hItem = shell;
    CString typed = hostile;
    info.item.pszText = typed.data();
    // Sends the notification that the tree gives at the end of a label edit. The call returns only
    // after it is handled, so the pointer into typed stays valid throughout.
    m_pane->SendMessage(WM_NOTIFY, CMultiTreeView::kTreeId, LPARAM(&info.hdr));
    const CId id = m_pane->GetItemId(FirstShellItem(second));
    const CString stored = "a} #B{BID[1]} #m{0} $delbd;";
    EXPECT_EQ(Model()->FindShell(id.body, id.entity)->GetName(), stored);
    EXPECT_EQ(Tree().GetItemText(FirstShellItem(second)), stored);
    // An unchanged number of bodies, together with the first body still being found, shows that
    // the words were stored as text and not run.
    EXPECT_EQ(LiveBodies().size(), bodies);
    EXPECT_NE(Model()->FindBody(first), nullptr);
}

TEST_F(TopologyPaneTest, DeletingTheCurrentBodyAsksAndMakesTheNextBodyCurrent)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    // The second stone became current when it was added, so the first is made current here. The
    // question is asked about the current body.
    ASSERT_TRUE(m_document->SelectFrame(CId(ELEM_BODY, 0, first, 0, 0)));
    ASSERT_EQ(Model()->GetCurrentBody()->number, first);
    struct Case {
        int answer;
        bool deleted;
    };
    // The refusal runs first because it must leave the body in place for the second pass, which
    // deletes it.
    for (const Case& c : {Case{IDNO, false}, Case{IDYES, true}}) {
        m_messages.Clear();
        // The answer must be waiting before the command is sent, as the message box opens and
        // closes inside that call.
        m_messages.QueueAnswer(c.answer);
        Tree().SelectAll(FALSE);
        Tree().SetItemState(BodyItem(first), TVIS_SELECTED, TVIS_SELECTED);
        Command(36901);
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"アクティブグループを削除してもよろしいですか？"});
        EXPECT_EQ(Model()->FindBody(first) == nullptr, c.deleted);
    }
    ASSERT_NE(Model()->GetCurrentBody(), nullptr);
    EXPECT_EQ(Model()->GetCurrentBody()->number, second);
    EXPECT_EQ(BodyItem(first), nullptr);
}

TEST_F(TopologyPaneTest, TheLayerChosenInTheDialogReachesEverySelectedElement)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    CLayerList& layers = m_document->GetDisplayList()->layers;
    CLayer layer;
    layer.number = 6;
    layer.name = "六";
    ASSERT_TRUE(layers.AddCopy(layer));
    const int current = layers.current;
    // Only the first body starts on layer 6. The dialog is closed with OK and no choice made, so
    // finding the second body on 6 shows that the layer goes to the whole selection.
    ASSERT_TRUE(m_document->SetElementLayer(CId(ELEM_BODY, 0, first, 0, 0), 6));
    Tree().SelectAll(FALSE);
    for (int body : {first, second}) Tree().SetItemState(BodyItem(body), TVIS_SELECTED, TVIS_SELECTED);
    m_pane->m_hCurrentItem = BodyItem(first);
    CDialogResponder responder;
    // The handler is registered before the command, because the command returns only once the
    // dialog has closed.
    responder.Then(1132, [](CDialogDriver& d) { d.Click(IDOK); });   // opens on the first body's layer, 6
    Command(36905);
    EXPECT_EQ(responder.Runs().size(), 1u);
    EXPECT_EQ(Model()->FindBody(first)->GetLayer(), 6);
    EXPECT_EQ(Model()->FindBody(second)->GetLayer(), 6);
    // Giving elements a layer must not change which layer is current in the list.
    EXPECT_EQ(layers.current, current);
}

TEST(ElementDragDataTest, RecordsAreReadBackAndBytesThatDoNotFitAreRefused)
{
    const std::vector<CId> ids = {CId(35, 1, 2, 3, 4), CId(2, 1, 5, 0, 0)};
    std::vector<BYTE> bytes = WriteElementIds(ids);
    // A two-byte count followed by 28 bytes for each record: 2 + 2 × 28 = 58.
    ASSERT_EQ(bytes.size(), 2u + 2u * 28u);
    std::vector<CId> read;
    ASSERT_TRUE(ReadElementIds(bytes.data(), bytes.size(), read));
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(read[i].IsEqual(ids[i])) << i;
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
    };
    std::vector<BYTE> shortRecord = bytes;
    shortRecord.pop_back();
    // 0x10, 0x00 announces 16 records with one byte left to hold them. 0xFF, 0xFF says that a
    // longer count follows, but again only one byte remains.
    const Case refused[] = {
        {"empty", {}},
        {"a record cut short", shortRecord},
        {"a count beyond the bytes", {0x10, 0x00, 0x00}},
        {"a long count without its word", {0xFF, 0xFF, 0x01}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(ReadElementIds(c.bytes.data(), c.bytes.size(), read)) << c.name;
        // The vector still holds the two ids from the successful read when the first refusal
        // comes, so a refusal has to empty it.
        EXPECT_TRUE(read.empty()) << c.name;
    }
}

TEST_F(TopologyPaneTest, DroppedShellsMoveIntoTheBodyUnderTheCursorAndADroppedBodyIsCopied)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    // The second stone's body is current, so the new block becomes another shell of that body, as
    // the count below confirms.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,500,0]} #l{100} #l{100} #l{100} $Block;", 1, 0));
    const auto shellsOf = [this](int body) { return Model()->FindBody(body)->shells.GetCount(); };
    ASSERT_EQ(shellsOf(second), 2);
    std::vector<CId> shells;
    for (CElement* shell : Model()->FindBody(second)->shells.Elements())
        shells.push_back(CId(ELEM_SHELL, 0, second, shell->number, 0));
    CRect target;
    ASSERT_TRUE(Tree().GetItemRect(BodyItem(first), &target, TRUE));
    const CPoint onFirst(target.left + 2, (target.top + target.bottom) / 2);
    COleDataObject data;
    data.SetData(ElementIdFormat(), WriteElementIds(shells));
    // Without a key the drag offers a move; with Ctrl held it offers a copy.
    EXPECT_EQ(m_pane->OnDragOver(&data, 0, onFirst), DROPEFFECT_MOVE);
    EXPECT_EQ(m_pane->OnDragOver(&data, MK_CONTROL, onFirst), DROPEFFECT_COPY);
    EXPECT_TRUE(m_pane->OnDrop(&data, DROPEFFECT_MOVE, onFirst));
    // The first body had one shell and receives two.
    EXPECT_EQ(shellsOf(first), 3);
    // A body that has lost all its shells may be gone from the model, so it is looked up before
    // its shells are counted.
    EXPECT_EQ(Model()->FindBody(second) ? shellsOf(second) : 0, 0);

    const std::size_t bodies = LiveBodies().size();
    COleDataObject body;
    body.SetData(ElementIdFormat(), WriteElementIds({CId(ELEM_BODY, 0, first, 0, 0)}));
    // A dropped body is copied even though the effect passed in says move: one more body exists
    // afterwards.
    EXPECT_TRUE(m_pane->OnDrop(&body, DROPEFFECT_MOVE, CPoint(5, 5)));
    EXPECT_EQ(LiveBodies().size(), bodies + 1);
    // Bytes that are no element list are not taken.
    COleDataObject garbled;
    garbled.SetData(ElementIdFormat(), {0xFF, 0xFF});
    EXPECT_FALSE(m_pane->OnDrop(&garbled, DROPEFFECT_MOVE, onFirst));
}

TEST_F(TopologyPaneTest, DragsOfOneKindCarryTheElementListAndOtherDragsAreRefused)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    std::vector<std::vector<CId>> caught;
    // The catcher receives what StartDrag would hand to the system, so no real mouse drag is
    // needed. The effect it returns plays the part of the drop target's answer.
    AfxSetDragCatcher([&](const COleDataObject& data, DROPEFFECT allowed) {
        EXPECT_EQ(allowed, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
        std::vector<BYTE> bytes;
        std::vector<CId> ids;
        EXPECT_TRUE(data.GetData(ElementIdFormat(), bytes));
        EXPECT_TRUE(ReadElementIds(bytes.data(), bytes.size(), ids));
        caught.push_back(ids);
        return DROPEFFECT_MOVE;
    });
    // Only shown items count as selected.
    for (int body : {first, second}) Tree().Expand(BodyItem(body), TVE_EXPAND);
    struct Case {
        const char* name;
        std::vector<HTREEITEM> items;
        const char* message;   // null: dragged
    };
    const Case cases[] = {
        {"two shells", {FirstShellItem(first), FirstShellItem(second)}, nullptr},
        {"a body and a shell", {BodyItem(first), FirstShellItem(second)}, "異なる種類をドラッグ対象にできません。"},
        {"the model", {Tree().GetRootItem()}, "モデルはドラッグ対象にできません。"},
    };
    // The catch list and the messages are emptied for each case. A refused drag must give its
    // message, catch nothing and return DROPEFFECT_NONE; an accepted one must give no message and
    // be caught exactly once.
    for (const Case& c : cases) {
        caught.clear();
        m_messages.Clear();
        Tree().SelectAll(FALSE);
        for (HTREEITEM item : c.items) Tree().SetItemState(item, TVIS_SELECTED, TVIS_SELECTED);
        const DROPEFFECT effect = m_pane->StartDrag();
        if (c.message) {
            EXPECT_EQ(m_messages.Texts(), std::vector<CString>{c.message}) << c.name;
            EXPECT_TRUE(caught.empty()) << c.name;
            EXPECT_EQ(effect, DROPEFFECT_NONE) << c.name;
        } else {
            EXPECT_TRUE(m_messages.Texts().empty()) << c.name;
            ASSERT_EQ(caught.size(), 1u) << c.name;
            EXPECT_EQ(caught[0].size(), c.items.size()) << c.name;
            EXPECT_EQ(caught[0][0].kind, ELEM_SHELL) << c.name;
        }
    }
    // Takes the catcher out again, since it refers to a local vector that ends with this test.
    AfxSetDragCatcher({});
}

TEST_F(TopologyPaneTest, PropertiesOfTheCurrentItemOpenTheSheetOfItsElement)
{
    const int body = AddStone(0);
    // The command acts on the pane's current item; nothing is selected in the tree for it.
    m_pane->m_hCurrentItem = FirstShellItem(body);
    CDialogResponder responder;
    CString caption;
    responder.Then(36919, [&](CDialogDriver& d) {
        // The caption is read while the sheet is open, before the click on OK closes it.
        caption = d.Caption();
        d.Click(IDOK);
    });
    Command(36919);
    EXPECT_EQ(responder.Runs().size(), 1u);
    EXPECT_EQ(caption, "プロパティ －　シェル");
}

TEST_F(TopologyPaneTest, PicksInTheViewReachTheTreeOnlyWhileTheSyncIsOn)
{
    const int body = AddStone(0);
    for (const BOOL sync : {TRUE, FALSE}) {
        // Both the document and the tree are cleared in each pass. Otherwise the body marked while
        // the sync was on would still be selected in the pass with it off.
        m_document->DeselectElements();
        Tree().SelectAll(FALSE);
        m_pane->m_bSyncSelection = sync;
        m_document->SelectElement(CId(ELEM_BODY, 0, body, 0, 0));
        EXPECT_EQ(Tree().GetItemState(BodyItem(body), TVIS_SELECTED) != 0, sync != FALSE) << sync;
    }
}

TEST_F(TopologyPaneTest, SelectingAnItemMakesItsElementCurrent)
{
    const int body = AddStone(0);
    HTREEITEM shell = FirstShellItem(body);
    Tree().SelectAll(FALSE);
    // Setting the state from code is enough: the change of selection alone must update both the
    // document's current element and the pane's current item.
    Tree().SetItemState(shell, TVIS_SELECTED, TVIS_SELECTED);
    const CId current = m_document->GetCurrentElement();
    EXPECT_EQ(current.kind, ELEM_SHELL);
    EXPECT_EQ(current.body, body);
    EXPECT_EQ(m_pane->m_hCurrentItem, shell);
}

TEST_F(TopologyPaneTest, AClickOnOneShellOfAGroupMarksThatShellAloneInTheView)
{
    const int body = AddStone(0);
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[1000,0,0]} #l{600} #l{200} #l{900} $Block;", 1, 0));
    // Brings the tree up to date with the second shell before any item rectangle is asked for.
    m_pane->RefreshTree();
    const auto clickItem = [&](HTREEITEM item) {
        CRect rect;
        ASSERT_TRUE(Tree().GetItemRect(item, &rect, TRUE));
        const CPoint at(rect.left + 4, (rect.top + rect.bottom) / 2);
        // A click needs both messages at the same point; they go straight to the tree's mouse
        // handler, 4 pixels inside the label.
        Tree().OnTreeMouse(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Tree().OnTreeMouse(WM_LBUTTONUP, 0, at);
    };
    // Gathers both lists of marked hits, so a mark left over in either one would raise the count
    // above one.
    const auto marked = [&] {
        std::vector<CId> ids;
        for (const CPickHit& hit : m_document->GetDisplayList()->ExtraHits()) ids.push_back(hit.m_id);
        for (const CPickHit& hit : m_document->GetDisplayList()->SelectionHits()) ids.push_back(hit.m_id);
        return ids;
    };
    // The group picked in the view first, as a new user does before turning to the tree.
    m_document->SelectElement(CId(ELEM_BODY, 0, body, 0, 0));
    clickItem(BodyItem(body));
    // The shell has to be shown before it can be clicked: the helper needs the label's rectangle.
    Tree().Expand(BodyItem(body), TVE_EXPAND);
    HTREEITEM shell = FirstShellItem(body);
    ASSERT_NE(shell, nullptr);
    clickItem(shell);
    const std::vector<CId> ids = marked();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].kind, ELEM_SHELL);
    EXPECT_EQ(ids[0].entity, m_pane->GetItemId(shell).entity);
    const CElement* group = Model()->FindBody(body);
    // The hit lists alone would not show a body still flagged as marked, so its state bits are
    // checked as well.
    EXPECT_EQ(group->state & (STATE_TARGET | STATE_REFERENCE), 0) << "the group is no longer marked";
}

}  // namespace
