// The history pane: the labelled steps of the model's history, going to a step, ticking and retracting steps.
#include "Lib/DisplayList.h"
#include "DocumentFixture.h"
#include "Formcore.h"
#include "KitCore.h"
#include "shell/HistoryView.h"
#include "Lib/MirrorBody.h"
#include "Lib/MirrorModel.h"

#include <functional>
#include <string>
#include <utility>

namespace {

// Runs the history pane against a document and compares its tree with the kernel's history. Each
// test starts from three labelled block steps made through ExecuteCommand, then changes the
// history by command, through the pane's own methods or by direct kernel calls. The outcome is
// read from the tree items, whose data holds the kernel's step pointer, from the pane's fill count
// and from the number of shells in the display list. The pane hears of a change through a document
// update, so an edit made straight in the kernel needs UpdateAllViews before the tree is read.
class HistoryPaneTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The pane is brought to the front before the blocks are made, since behind another tab it
        // would not list them as they come.
        m_pane = ShownHistoryPane();
        ASSERT_NE(m_pane, nullptr);
        // The blocks start at x = 0, 300 and 600 with lengths of 100, so they stay apart and each
        // adds a shell of its own.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_document->ExecuteCommand(
                FormatString("#c{Coord[%d,0,0]} #l{100} #l{100} #l{100} $Block;ブロック%d", 300 * i, i + 1), 1, 0));
    }

    CMultiTreeCtrl& Tree() { return m_pane->GetTreeCtrl(); }
    // The step items whose label starts with "ブロック", in order.
    std::vector<HTREEITEM> BlockSteps()
    {
        std::vector<HTREEITEM> items;
        // Walks the direct children of the root item; rfind with position 0 is a "starts with"
        // test, so steps with other labels are passed over.
        for (HTREEITEM item = Tree().GetChildItem(Tree().GetRootItem()); item; item = Tree().GetNextSiblingItem(item))
            if (Tree().GetItemText(item).rfind("ブロック", 0) == 0) items.push_back(item);
        return items;
    }
    // Counts shells over all bodies, so the result does not depend on how the blocks are shared
    // out among bodies.
    int Shells()
    {
        int count = 0;
        for (CElement* body : m_document->GetDisplayList()->GetModel()->bodies.Elements())
            count += static_cast<CBody*>(body)->shells.GetCount();
        return count;
    }

    CHistoryView* m_pane = nullptr;
};

// Behind the model tab the pane leaves the kernel's history alone; choosing its tab lists what came meanwhile.
TEST_F(HistoryPaneTest, BehindAnotherTabThePaneFillsWhenItsTabIsChosen)
{
    auto* bar = dynamic_cast<CSizingTabBar*>(m_pane->GetParent());
    ASSERT_NE(bar, nullptr);
    bar->ChooseTab(0);
    // Counted after the tab change, so that whatever the change itself did to the pane stays out
    // of the comparison.
    const int fills = m_pane->GetFillCount();
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[900,0,0]} #l{100} #l{100} #l{100} $Block;ブロック4", 1, 0));
    EXPECT_EQ(m_pane->GetFillCount(), fills);
    // The tree still shows the old three steps although the history already has the fourth.
    EXPECT_EQ(BlockSteps().size(), 3u);
    ShownHistoryPane();
    // One fill brings the pane up to date, however long it was hidden.
    EXPECT_EQ(m_pane->GetFillCount(), fills + 1);
    EXPECT_EQ(BlockSteps().size(), 4u);
}

TEST_F(HistoryPaneTest, TheStepsAreListedUnderTheDocumentWithTheCurrentOneSelected)
{
    EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), m_document->GetTitle());
    const std::vector<HTREEITEM> steps = BlockSteps();
    ASSERT_EQ(steps.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tree().GetItemText(steps[std::size_t(i)]), FormatString("ブロック%d", i + 1));
        EXPECT_FALSE(CHistoryView::IsTicked(Tree(), steps[std::size_t(i)]));
    }
    EXPECT_TRUE(Tree().GetItemState(steps.back(), TVIS_SELECTED));
}

TEST_F(HistoryPaneTest, ANewStepAddsItsItemAndKeepsTheListedOnesUntickedAndUnselected)
{
    const std::vector<HTREEITEM> before = BlockSteps();
    ASSERT_EQ(before.size(), 3u);
    // Selection and tick are put where a new step should not leave them: the first step selected,
    // the second ticked. The update must clear both, otherwise the checks below would pass on an
    // untouched tree.
    Tree().SelectAll(FALSE);
    Tree().SetItemState(before[0], TVIS_SELECTED, TVIS_SELECTED);
    CHistoryView::SetTicked(Tree(), before[1], true);
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[900,0,0]} #l{100} #l{100} #l{100} $Block;ブロック4", 1, 0));
    const std::vector<HTREEITEM> after = BlockSteps();
    ASSERT_EQ(after.size(), 4u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Equal handles show that the items were kept, not deleted and inserted again with the
        // same text.
        EXPECT_EQ(after[i], before[i]) << "step " << i + 1 << " keeps its item";
        EXPECT_FALSE(CHistoryView::IsTicked(Tree(), after[i])) << "step " << i + 1;
    }
    EXPECT_EQ(Tree().GetItemText(after[3]), "ブロック4");
    EXPECT_FALSE(Tree().GetItemState(before[0], TVIS_SELECTED)) << "only the current step is selected";
    EXPECT_TRUE(Tree().GetItemState(after[3], TVIS_SELECTED));

    // Going back to the second step and pruning the third drops the items of the steps pruned.
    Tree().SelectAll(FALSE);
    Tree().SetItemState(after[1], TVIS_SELECTED | TVIS_FOCUSED, TVIS_SELECTED | TVIS_FOCUSED);
    m_pane->GoToStep();
    // The item's data is the kernel's step pointer. It is read before the prune, which removes
    // both the step and its item.
    void* third = reinterpret_cast<void*>(Tree().GetItemData(after[2]));
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#N{NID[%d,%d]} #m{0} $prune;", trGetStage(third), trGetStep(third)), 1, 0));
    std::vector<HTREEITEM> left = BlockSteps();
    // Pruning the third step takes the fourth with it, as that one was built on top of it.
    EXPECT_EQ(left, (std::vector<HTREEITEM>{after[0], after[1]}));
    EXPECT_TRUE(Tree().GetItemState(after[1], TVIS_SELECTED)) << "the current step";
}

TEST_F(HistoryPaneTest, AStepMadeAfterAnUndoIsListedInPlaceOfTheUndoneOne)
{
    ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[900,0,0]} #l{100} #l{100} #l{100} $Block;ブロック4", 1, 0));
    std::vector<CString> labels;
    for (HTREEITEM item : BlockSteps()) labels.push_back(Tree().GetItemText(item));
    // The undone third step has left the main line, so its label is gone though it was listed
    // before.
    EXPECT_EQ(labels, (std::vector<CString>{"ブロック1", "ブロック2", "ブロック4"}));
    ASSERT_FALSE(BlockSteps().empty());
    EXPECT_TRUE(Tree().GetItemState(BlockSteps().back(), TVIS_SELECTED)) << "the new step is the current one";
}

TEST_F(HistoryPaneTest, AnUpdateChangesTheItemsOnlyWhenTheStepsChanged)
{
    // The cases run in this order on one document, each starting from what the last one left: 3
    // blocks, then 4, then still 4 after going back, since going back removes no later step.
    const struct {
        const char* what;
        std::function<void()> change;
        int fills;
        std::size_t blocks;
    } cases[] = {
        {"an update with no new step", [&] { m_document->UpdateAllViews(nullptr, 0, nullptr); }, 0, 3},
        {"a labelled step",
         [&] { m_document->ExecuteCommand("#c{Coord[900,0,0]} #l{100} #l{100} #l{100} $Block;ブロック4", 1, 0); }, 1, 4},
        {"the pane's own step back", [&] {
             Tree().SelectAll(FALSE);
             Tree().SetItemState(BlockSteps()[1], TVIS_SELECTED | TVIS_FOCUSED, TVIS_SELECTED | TVIS_FOCUSED);
             m_pane->GoToStep();
             // Going back changes the current step but not the list of steps, so even this extra
             // update must not cause a fill.
             m_document->UpdateAllViews(nullptr, 0, nullptr);
         }, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<HTREEITEM> before = BlockSteps();
        const int fills = m_pane->GetFillCount();
        c.change();
        EXPECT_EQ(m_pane->GetFillCount() - fills, c.fills);
        const std::vector<HTREEITEM> after = BlockSteps();
        ASSERT_EQ(after.size(), c.blocks);
        // Indexing after by the size of before is in range because no case here shortens the list:
        // 3 to 3, 3 to 4, 4 to 4.
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << "step " << i + 1;
    }
    EXPECT_TRUE(Tree().GetItemState(BlockSteps()[1], TVIS_SELECTED)) << "the step gone to is the current one";
    EXPECT_FALSE(Tree().GetItemState(BlockSteps()[3], TVIS_SELECTED));
}

// The pane keeps the main line it read and checks it against the kernel's: after every kind of edit of the
// history it lists what a walk of the kernel's main line from the root lists, and selects the current step.
TEST_F(HistoryPaneTest, AfterEachEditOfTheHistoryThePaneListsTheKernelsMainLine)
{
    const int model = m_document->GetDisplayList()->GetModel()->number;
    using Steps = std::vector<std::pair<void*, std::string>>;
    // Set by kernelSteps as a side effect, so it is as fresh as the last walk.
    void* current = nullptr;
    // The labelled steps of the main line, walked from the root.
    const auto kernelSteps = [&] {
        Steps steps;
        // The tr calls work on the kernel's current model, so this document's model is pushed for
        // the walk and popped afterwards to restore the one before.
        g_pcFormcore->prPushModel(model);
        current = trGetCurrentNode();
        // Starts at the root's child, so the root itself is not listed, and skips steps without a
        // label.
        for (void* node = trGetChildNode(trGetRootNode()); node; node = trGetChildNode(node))
            if (const char* label = trGetLabel(node)) steps.emplace_back(node, label);
        g_pcFormcore->prPopModel();
        return steps;
    };
    // Finds a step by its label on the main line alone and gives null for one that is not there;
    // the first match wins.
    const auto node = [&](const char* label) {
        for (const auto& [step, text] : kernelSteps())
            if (text == label) return step;
        return static_cast<void*>(nullptr);
    };
    const auto id = [&](const char* label) {
        // The push here covers trGetStage and trGetStep; node pushes and pops the model once more
        // inside it, which nests.
        g_pcFormcore->prPushModel(model);
        void* step = node(label);
        const CString text = step ? FormatString("#N{NID[%d,%d]}", trGetStage(step), trGetStep(step)) : CString();
        g_pcFormcore->prPopModel();
        return text;
    };
    const auto run = [&](const CString& text) { EXPECT_TRUE(m_document->ExecuteCommand(text, 1, 0)) << text; };
    const auto block = [&](const char* label) {
        run(FormatString("#c{Coord[900,0,0]} #l{100} #l{100} #l{100} $Block;%s", label));
    };
    // Folds the steps from one label to another into a single step with a new label. With the same
    // label at both ends it merely relabels that step.
    const auto compact = [&](const char* from, const char* to, const char* label) {
        void* a = node(from);
        void* b = node(to);
        g_pcFormcore->prPushModel(model);
        EXPECT_EQ(trCompact(a, b, label), 1);
        g_pcFormcore->prPopModel();
        // trCompact was called on the kernel directly, not through a document command, so the
        // views are told by hand.
        m_document->UpdateAllViews(nullptr, 0, nullptr);
    };
    // The edits build on each other and refer to labels made earlier, so their order matters. The
    // main line goes from three blocks to ひとつ, ブロック3, then ひとつ, みっつ, then ひとつ, みっつ, ブロック4, and so
    // on.
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"two steps folded into one", [&] { compact("ブロック1", "ブロック2", "ひとつ"); }},
        {"a step relabelled in place", [&] { compact("ブロック3", "ブロック3", "みっつ"); }},
        {"a new step", [&] { block("ブロック4"); }},
        {"an undo", [&] { run("$undo;"); }},
        {"a redo", [&] { run("$redo;"); }},
        {"a new step in place of an undone one", [&] {
             run("$undo;");
             block("ブロック5");
         }},
        {"a new step after going back to the first", [&] {
             // The new block follows the first step directly, so the main line turns off before
             // みっつ and becomes ひとつ, ブロック6.
             run(id("ひとつ") + " $goto;");
             block("ブロック6");
         }},
        {"the main line's step after the first pruned", [&] {
             // Steps back first so that the step pruned is not the current one; its id can still
             // be found because going back leaves it on the main line.
             run(id("ひとつ") + " $goto;");
             run(id("ブロック6") + " #m{0} $prune;");
         }},
        {"an update with nothing changed", [&] { m_document->UpdateAllViews(nullptr, 0, nullptr); }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.edit();
        // Has to run before the loop below, which compares the items with the current step this
        // walk sets.
        const Steps expected = kernelSteps();
        Steps shown;
        HTREEITEM top = Tree().GetRootItem();
        bool currentShown = false;
        for (HTREEITEM item = Tree().GetChildItem(top); item; item = Tree().GetNextSiblingItem(item)) {
            void* step = reinterpret_cast<void*>(Tree().GetItemData(item));
            // Pointer and text are compared together, so an item with the right label but a stale
            // step pointer fails too.
            shown.emplace_back(step, std::string(Tree().GetItemText(item)));
            currentShown = currentShown || step == current;
            EXPECT_EQ(bool(Tree().GetItemState(item, TVIS_SELECTED)), step == current) << shown.back().second;
        }
        EXPECT_EQ(shown, expected);
        // When the current step has no item, for instance because it carries no label, the
        // document's item at the top is selected in its place.
        EXPECT_EQ(bool(Tree().GetItemState(top, TVIS_SELECTED)), !currentShown);
    }
}

TEST_F(HistoryPaneTest, GoingToTheFirstStepLeavesOneBlock)
{
    const int before = Shells();
    Tree().SelectAll(FALSE);
    // GoToStep takes its target from the tree, so the item is both selected and focused first.
    Tree().SetItemState(BlockSteps().front(), TVIS_SELECTED | TVIS_FOCUSED, TVIS_SELECTED | TVIS_FOCUSED);
    m_pane->GoToStep();
    // Of the three blocks just the first remains, two shells fewer.
    EXPECT_EQ(Shells(), before - 2);
    // The pane keeps its tree while its own step runs.
    EXPECT_EQ(BlockSteps().size(), 3u);
}

TEST_F(HistoryPaneTest, RetractingTheTickedStepsSendsOneTextAndKeepsTheOthers)
{
    // With nothing ticked there is nothing to send.
    EXPECT_TRUE(m_pane->RetractText().empty());
    const int before = Shells();
    const std::vector<HTREEITEM> steps = BlockSteps();
    // Ticked through the selection, as the menu does.
    Tree().SelectAll(FALSE);
    Tree().SetItemState(steps[1], TVIS_SELECTED, TVIS_SELECTED);
    Tree().SetItemState(steps[2], TVIS_SELECTED, TVIS_SELECTED);
    // The menu command that ticks the selected steps, sent as the menu would send it.
    m_pane->SendMessage(WM_COMMAND, 36950, 0);
    EXPECT_FALSE(CHistoryView::IsTicked(Tree(), steps[0]));
    EXPECT_TRUE(CHistoryView::IsTicked(Tree(), steps[1]));
    const CString text = m_pane->RetractText();
    // Each command in the text starts with '$', so this counts commands: 4 + 4 + 2 = 10 for two
    // ticked steps.
    EXPECT_EQ(std::count(text.begin(), text.end(), '$'), 2 * 2 + 4 + 2) << text;
    EXPECT_NE(text.find("$N2N $dup $goto"), CString::npos) << text;
    // The expected ending is 17 characters long: twice "$expose " at 8 each, and the semicolon.
    EXPECT_EQ(text.substr(text.size() - 17), "$expose $expose ;") << text;
    // Sends the retraction for the ticked steps. The unticked first block survives, so two shells
    // go.
    m_pane->SendMessage(WM_COMMAND, 36951, 0);
    EXPECT_EQ(Shells(), before - 2);
}

}  // namespace
