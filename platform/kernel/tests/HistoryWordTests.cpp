// Moves along the design history and edits of its tree, the history words and display suspension spans.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "DrawSuspension.h"
#include "HistoryEdits.h"
#include "KitError.h"
#include "KitFixture.h"
#include "Model.h"
#include "WordTextFixture.h"
#include "language/Interpreter.h"

namespace {

class HistoryEditTest : public KitTest {
protected:
    int body = 0;

    void SetUp() override
    {
        KitTest::SetUp();
        body = makeBox();
        trOpen();
        trClose();
    }

    static kit::Model& model() { return *kit::currentModel(); }
    static kit::HistoryTree& tree() { return model().history; }

    // A step that writes the name, as one history node.
    kit::HistoryNode* step(const char* name)
    {
        trOpen();
        atSet(body, 0, 2, "BDNAME", static_cast<int>(strlen(name)) + 1, name);
        trClose();
        return tree().current;
    }

};

TEST_F(HistoryEditTest, PruneDeletesTheSubtreeAndForgetsItsMark)
{
    kit::HistoryNode* a = step("a");
    kit::HistoryNode* b = step("b");
    step("c");
    trSetMark(b);
    kit::goToNode(model(), a);
    const size_t before = tree().nodes().size();

    ASSERT_TRUE(kit::pruneNode(model(), b));
    EXPECT_EQ(tree().nodes().size(), before - 2);
    EXPECT_TRUE(a->children.empty());
    EXPECT_EQ(tree().marked, nullptr);
    EXPECT_EQ(level(), 0);
}

TEST_F(HistoryEditTest, PruneRefusesTheRootAndTheCurrentLine)
{
    kit::HistoryNode* a = step("a");
    step("b");
    const struct {
        kit::HistoryNode* node;
        int error;
    } cases[] = {
        {tree().root, 2010},
        {a, 3771},  // the current node lies below it
        {tree().current, 3771},
    };
    const size_t before = tree().nodes().size();
    for (const auto& c : cases) {
        dbErrCode = 0;
        EXPECT_FALSE(kit::pruneNode(model(), c.node));
        EXPECT_EQ(number(), c.error);
    }
    EXPECT_EQ(tree().nodes().size(), before);
}

TEST_F(HistoryEditTest, TrimKeepsTheLineThroughTheCurrentNode)
{
    // root - first - a - b - c, and a line a - d - e made after going back to a.
    kit::HistoryNode* a = step("a");
    kit::HistoryNode* b = step("b");
    kit::HistoryNode* c = step("c");
    kit::goToNode(model(), a);
    kit::HistoryNode* d = step("d");
    kit::HistoryNode* e = step("e");
    kit::goToNode(model(), a);  // both lines lie below the current node: the main line, made last, stays

    kit::trimTree(model());
    EXPECT_EQ(a->children, std::vector<kit::HistoryNode*>{d});
    EXPECT_EQ(d->children, std::vector<kit::HistoryNode*>{e});
    for (const auto& node : tree().nodes())
        EXPECT_TRUE(node.get() != b && node.get() != c);

    // From a side line, the side line is what stays.
    kit::goToNode(model(), d);
    kit::HistoryNode* g = step("g");
    kit::goToNode(model(), e);
    kit::trimTree(model());
    EXPECT_EQ(d->children, std::vector<kit::HistoryNode*>{e});
    for (const auto& node : tree().nodes())
        EXPECT_NE(node.get(), g);
}

// ---- Through command text -------------------------------------------------------------------------------------------

// What a roll-back must give back: the model's content, the current and marked nodes and the tree's nodes.
struct TreeState {
    std::uint64_t revision = 0;
    kit::HistoryNode* current = nullptr;
    kit::HistoryNode* marked = nullptr;
    std::vector<std::pair<int, int>> nodes;
    bool operator==(const TreeState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TreeState& s)
{
    out << "revision " << s.revision << " current " << s.current << " marked " << s.marked << " nodes";
    for (const auto& [stage, step] : s.nodes)
        out << " " << stage << "," << step;
    return out;
}

class HistoryTextTest : public WordTextTest {
protected:
    void SetUp() override
    {
        WordTextTest::SetUp();
        ASSERT_EQ(bodyOnFrame(), 1);
        ASSERT_EQ(run("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block $pop;"), 0) << code;
    }

    static TreeState treeState()
    {
        const kit::Model& model = *kit::currentModel();
        TreeState s{model.content.revision, model.history.current, model.history.marked, {}};
        for (const auto& node : model.history.nodes())
            s.nodes.emplace_back(node->stage, node->step);
        return s;
    }

    // A trial step: a block added to body 1.
    void trialStep(double x)
    {
        ASSERT_EQ(run("#c{Coord[" + std::to_string(x) + ",0,0]} #l{1} #l{1} #l{1} $Block $pop;"), 0) << code;
    }

    std::string current() { return node(trGetCurrentNode()); }
};

TEST_F(HistoryTextTest, RollBacksLeaveModelAndHistoryAsBeforeTheTrial)
{
    const TreeState before = treeState();
    const std::string start = current();

    // A preview: the remembered node is the trial's first step; going there, one step back and pruning it.
    trialStep(20);
    const std::string first = current();
    trialStep(30);
    ASSERT_EQ(run(first + " $goto $undo " + first + " #m{0} $prune"), 0) << code;
    run(";!");
    EXPECT_EQ(treeState(), before);

    // A measurement: one step, undone and pruned.
    trialStep(20);
    ASSERT_EQ(run("$undo " + current() + " #m{0} $prune"), 0) << code;
    run(";!");
    EXPECT_EQ(treeState(), before);

    // The same with the node taken from the tree.
    trialStep(20);
    ASSERT_EQ(run("#m{1} $getnod $undo #m{0} $prune"), 0) << code;
    run(";!");
    EXPECT_EQ(treeState(), before);

    // The failure roll-back of a marked run: back to the marked node, its child pruned.
    ASSERT_EQ(run("#m{1} $getnod $mark;"), 0) << code;
    const TreeState marked = treeState();
    trialStep(20);
    const std::string child = current();
    trialStep(30);
    ASSERT_EQ(run("#m{2} $getnod $goto; " + child + " #m{0} $prune;"), 0) << code;
    EXPECT_EQ(treeState(), marked);
    EXPECT_EQ(current(), start);
}

TEST_F(HistoryTextTest, APrunedStepGivesItsNumbersBackUnlessAKeptVersionHoldsThem)
{
    const int frames = rbMFrameNumber(rbMCurrent());
    const int made = frames + 1;
    const std::string define = "#h{Plane[[0,0,5],[0,0,1],[1,0,0]]} $deffrm1;";

    // Measurements in a frame of their own, repeated, leave the frame table as it was.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(run(define), 0) << code;
        ASSERT_EQ(rbFInStatus(made), 1) << i;
        ASSERT_EQ(run("$undo " + current() + " #m{0} $prune;"), 0) << code;
        EXPECT_EQ(rbMFrameNumber(rbMCurrent()), frames) << i;
    }

    // An undone step can be redone: its number stays taken meanwhile.
    ASSERT_EQ(run(define + " $undo;"), 0) << code;
    EXPECT_EQ(rbMFrameNumber(rbMCurrent()), made);
    EXPECT_EQ(rbFInStatus(made), 0);
    ASSERT_EQ(run("$redo;"), 0) << code;
    EXPECT_EQ(rbFInStatus(made), 1);

    // A fence that saw the frame keeps its number after the step is pruned, so going back to it finds it free.
    const int fence = trMarkFence();
    ASSERT_EQ(run("$undo " + current() + " #m{0} $prune;"), 0) << code;
    EXPECT_EQ(rbMFrameNumber(rbMCurrent()), made);
    ASSERT_EQ(run(define), 0) << code;
    EXPECT_EQ(rbFInStatus(made + 1), 1) << "the fence's number is not given out again";
    trUdGotoFence(fence);
    EXPECT_EQ(rbFInStatus(made), 1);
    trDeleteFence(fence);
}

TEST_F(HistoryTextTest, UndoRedoGotoAndCancel)
{
    const std::string start = current();
    void* startNode = trGetCurrentNode();
    const std::uint64_t atStart = treeState().revision;
    trialStep(20);
    void* firstNode = trGetCurrentNode();
    const std::uint64_t atFirst = treeState().revision;
    trialStep(30);
    void* secondNode = trGetCurrentNode();
    const std::uint64_t atSecond = treeState().revision;
    const size_t nodes = treeState().nodes.size();

    const struct {
        std::string text;
        void* node;
        std::uint64_t revision;
    } moves[] = {
        {"$undo; $undo;", startNode, atStart},
        {"$redo;", firstNode, atFirst},
        {start + " $goto;", startNode, atStart},
        {"$redo $redo;", secondNode, atSecond},
        {"#m{1} $getnod #m{0} $N2N $goto;", firstNode, atFirst},
        {node(firstNode) + " #m{0} $N2N $dup $goto;", startNode, atStart},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.text);
        ASSERT_EQ(run(m.text), 0) << code;
        EXPECT_EQ(trGetCurrentNode(), m.node);
        EXPECT_EQ(treeState().revision, m.revision);
        EXPECT_EQ(treeState().nodes.size(), nodes) << "moves add no node";
    }

    ASSERT_EQ(run("$redo $redo;"), 0) << code;
    ASSERT_EQ(run("$cancel;"), 0) << code;
    EXPECT_EQ(trGetCurrentNode(), firstNode);
    EXPECT_EQ(treeState().revision, atFirst);
    EXPECT_EQ(treeState().nodes.size(), nodes - 1) << "the cancelled step has no node";
    EXPECT_EQ(run("$redo"), 2) << "nothing left to redo";
    EXPECT_EQ((code >> 10) & 0xFFF, kit::kErrRedoAtLeaf);
}

TEST_F(HistoryTextTest, AStepAfterAnUndoBecomesTheMainLineThatTrimmingKeeps)
{
    const std::string start = current();
    trialStep(20);
    const std::string abandoned = current();
    ASSERT_EQ(run("$undo;"), 0) << code;
    trialStep(30);
    void* latest = trGetCurrentNode();
    EXPECT_EQ(trGetDegree(trGetParentNode(latest)), 2);
    EXPECT_EQ(trGetChildNode(trGetParentNode(latest)), latest) << "the main line runs through the step made last";
    ASSERT_EQ(run("$undo; $redo;"), 0) << code;
    EXPECT_EQ(trGetCurrentNode(), latest) << "redo takes the step made last";
    ASSERT_EQ(run("$trimtr;"), 0) << code;
    EXPECT_EQ(run(abandoned + " $goto"), 2) << "the side branch is gone";
    run(";!");
    EXPECT_EQ(trGetDegree(trGetParentNode(trGetCurrentNode())), 1);
    EXPECT_EQ(node(trGetParentNode(trGetCurrentNode())), start);
}

TEST_F(HistoryTextTest, MarksAndRetraction)
{
    trialStep(20);
    const std::string step = current();
    void* handle = trGetCurrentNode();
    ASSERT_EQ(run(step + " $dup $retract $mark;"), 0) << code;
    EXPECT_EQ(trGetMarkedNode(), handle);
    EXPECT_TRUE(trIsOnNodeBit(handle, 2));
    EXPECT_FALSE(trIsOnNodeBit(handle, 1)) << "the highlight bit is the pane's";
    ASSERT_EQ(run(step + " $expose;"), 0) << code;
    EXPECT_FALSE(trIsOnNodeBit(handle, 2));
}

TEST_F(HistoryTextTest, RefusalsChangeNothing)
{
    trialStep(20);
    const TreeState before = treeState();
    const struct {
        std::string text;
        int status, code;
    } cases[] = {
        {"#N{NID[9,9]} $goto;", 2, 2010},
        {"#N{NID[0,0]} #m{0} $prune;", 2, 2010},
        {current() + " #m{0} $prune;", 2, 3771},
        {current() + " #m{1} $prune;", 3, -4},
        {"#m{0} $getnod;", 3, -4},
        {"#N{NID[0,0]} #m{0} $N2N;", 2, 2010},
        {"#m{2} $getnod;", 2, 2010},
        {"$undo #N{NID[9,9]} $goto;", 2, 2010},
        {"#N{NID[0,0]} $goto $undo;", 2, kit::kErrUndoAtRoot},
        {"#N{NID[0,0]} $goto $cancel;", 2, kit::kErrUndoAtRoot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        trSetMark(nullptr);
        ASSERT_EQ(run(c.text), c.status);
        EXPECT_EQ(c.status == 2 ? (code >> 10) & 0xFFF : code, c.code);
        run(";!");
        if (c.text.rfind("$undo", 0) == 0) {
            ASSERT_EQ(run("$redo;"), 0) << "a history move stays done when a later word fails";
        }
        if (c.text.find("$goto $") != std::string::npos) {
            ASSERT_EQ(run(node(before.current) + " $goto;"), 0) << "the move to the root stays done";
        }
        EXPECT_EQ(treeState(), before);
    }
}

TEST_F(HistoryTextTest, AModelWithoutTreeAndPartPrograms)
{
    const int model = kit::state().current;
    kit::state().current = 99;  // no live current model: no design tree to open
    EXPECT_EQ(run("$undo"), 3);
    EXPECT_EQ(code, -6);
    kit::state().current = model;
    run(";!");

    for (const char* text : {"$undo", "$goto", "$prune", "$redo", "$trimtr", "$cancel"})
        EXPECT_EQ(kit::lang::interpreter().runProgram(text), kit::lang::Outcome::ArgumentError) << text;
}

int drawn = 0;
int countDraw(int, int, int, const int*)
{
    return ++drawn, 0;
}

TEST_F(HistoryTextTest, DisplaySpansSuspendTheDrawingHooks)
{
    dr_Draw = countDraw;
    ASSERT_EQ(run("$strdis $strdis"), 0) << code;
    EXPECT_EQ(dr_Draw, nullptr);
    ASSERT_EQ(run("$enddis"), 0) << code;
    EXPECT_EQ(dr_Draw, nullptr) << "the outer span is still open";
    ASSERT_EQ(run("$enddis $enddis;"), 0) << code;
    EXPECT_EQ(dr_Draw, countDraw);

    // A command that fails inside a span, and a cleared stack, leave no span open.
    EXPECT_NE(run("$strdis #K{1} $goto;"), 0);
    EXPECT_EQ(dr_Draw, countDraw);
    ASSERT_EQ(run("$strdis"), 0) << code;
    run(";!");
    EXPECT_EQ(dr_Draw, countDraw);
    dr_Draw = nullptr;
}

}  // namespace
