// Undo fences, transactions and the design-history tree.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HistoryEdits.h"
#include "KitFixture.h"
#include "Model.h"

namespace {

// Everything the mirror reads of a body's topology and attributes, to compare states.
struct BodyState {
    std::vector<int> shells;
    // Each status list gets one entry per number from 1 to the body's count, so two states also
    // differ when a loop, edge or vertex number was added or given back.
    std::vector<int> loopStatus, edgeStatus, vertexStatus;
    // Holds positions of the vertices whose status is 1, so it can be shorter than vertexStatus.
    std::vector<std::vector<double>> vertices;
    std::string name;
    // Memberwise and without tolerance: a restored coordinate has to be the same double, not
    // merely a close one.
    bool operator==(const BodyState&) const = default;
};

// Reads a body through the public query calls into a value that later edits can't touch. It resets
// dbErrCode at the end, so check the code before calling this, as the first undo test does.
BodyState stateOf(int body)
{
    BodyState s;
    s.shells = shellsOf(body);
    for (int i = 1; i <= rbBLoopNumber(body); ++i)
        s.loopStatus.push_back(rbLStatus(body, i));
    for (int i = 1; i <= rbBEdgeNumber(body); ++i)
        s.edgeStatus.push_back(rbEStatus(body, i));
    for (int i = 1; i <= rbBVertexNumber(body); ++i) {
        s.vertexStatus.push_back(rbVStatus(body, i));
        // A vertex in another state adds its status but no position, so losing one changes both
        // lists.
        if (rbVStatus(body, i) == 1) {
            double p[3];
            rbVPosition(body, i, p);
            s.vertices.push_back({p[0], p[1], p[2]});
        }
    }
    // The zero fill leaves the text terminated as long as fewer than 256 bytes are written. When
    // atGet returns 0 or less, the name stays empty.
    char buffer[256] = {};
    if (atGet(body, 0, 2, "BDNAME", sizeof buffer, buffer) > 0)
        s.name = buffer;
    // Drops whatever error the reads raised, so that a test's next check sees the calls it makes
    // afterwards.
    dbErrCode = 0;
    return s;
}

class HistoryTest : public KitTest {
protected:
    int body = 0;
    int box = 0;

    void SetUp() override
    {
        KitTest::SetUp();
        body = makeBox();
        // The length 7 counts the six letters and the terminating zero.
        atSet(body, 0, 2, "BDNAME", 7, "before");
        // Kept now, while the box is the first shell in the list; changeEverything adds a second
        // one and needs to tell them apart.
        box = shellsOf(body)[0];
    }

    // One history node per name, each written inside a transaction.
    std::vector<void*> makeNodes(std::initializer_list<const char*> names)
    {
        std::vector<void*> nodes;
        for (const char* name : names) {
            // Each name gets a transaction of its own, so the current node after trClose is the
            // one for that name. The write matters: an empty transaction makes no node.
            trOpen();
            // Length 2 fits a one-letter name and its terminating zero, so pass one-letter names.
            atSet(body, 0, 2, "BDNAME", 2, name);
            trClose();
            nodes.push_back(trGetCurrentNode());
        }
        return nodes;
    }

    // Goes back to a node as the interpreter's history words do.
    static void makeCurrent(void* node)
    {
        // The tr calls hand nodes out as void*, hence the cast. A model must be current, since its
        // pointer is dereferenced unchecked.
        kit::goToNode(*kit::currentModel(), static_cast<kit::HistoryNode*>(node));
    }

    // Cuts a cylinder out of the box and renames the body.
    void changeEverything()
    {
        double base[3] = {0, 0, -5};
        gmGenCyli(base, 2, 20, 1);
        int* result = nullptr;
        int count = 0;
        // Relies on the cylinder having become the body's second shell, index 1, beside the box
        // saved in SetUp.
        nsShellBoolean(body, box, body, shellsOf(body)[1], 2, 1, &result, &count);
        // The result list belongs to the caller. The tests need just the changed body, so it is
        // freed unread.
        db_Free(result);
        atSet(body, 0, 2, "BDNAME", 6, "after");
    }
};

}  // namespace

TEST_F(HistoryTest, UndoToAFenceRestoresTopologyAndAttributes)
{
    const BodyState before = stateOf(body);
    const int fence = trMarkFence();
    changeEverything();
    ASSERT_EQ(dbErrCode, 0);
    // Without a visible change, the comparison after going back would pass even if nothing were
    // restored.
    ASSERT_FALSE(stateOf(body) == before);
    // Clears the codes left by the edits, so the 5 read below comes from going back to the fence.
    rbClrAccess(0, 0, 0);

    trUdGotoFence(fence);
    EXPECT_EQ(stateOf(body), before);
    EXPECT_EQ(rbBExtAccess(body), 5) << "the mirror rebuilds a restored body";
    trDeleteFence(fence);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(HistoryTest, DroppingAFenceKeepsTheModelAndItCanStillBeGoneTo)
{
    const BodyState before = stateOf(body);
    const int fence = trMarkFence();
    changeEverything();
    const BodyState after = stateOf(body);

    // Deleting leaves the fence number usable by trUdGotoFence, unlike trUdDropFence, after which
    // going there raises an error.
    trDeleteFence(fence);
    EXPECT_EQ(stateOf(body), after);
    trUdGotoFence(fence);
    EXPECT_EQ(stateOf(body), before);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(HistoryTest, RestoringFlagsNewAndVanishedBodies)
{
    const int fence = trMarkFence();
    int extra = 0;
    // One body is made and another deleted after the fence, so going back has one to remove and
    // one to bring back.
    prCreBody(&extra, 0);
    gmDelBody(body, 1);
    rbClrAccess(0, 0, 0);

    trUdGotoFence(fence);
    EXPECT_EQ(rbBInStatus(body), 1);
    // Code 1 reports a body that is there again after being deleted, 2 one that vanished; the
    // first test's 5 is for a body that existed throughout.
    EXPECT_EQ(rbBExtAccess(body), 1);
    EXPECT_EQ(rbLAccess(body, 1), 1);
    EXPECT_EQ(rbBInStatus(extra), 0);
    EXPECT_EQ(rbBExtAccess(extra), 2);
    EXPECT_EQ(rbBCurrent(), body) << "the current frame comes back with the model";
}

namespace {

// Every number up to count that the noted list leaves out reports what it reported before (2 for one made since).
void expectLeftOutAsBefore(const std::vector<int>& listed, const std::vector<int>& before, int count,
                           int (*access)(int))
{
    // The binary search below gives meaningless answers on an unsorted list, so the order is
    // checked first.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    // Numbers start at 1 and the vector at 0. With two earlier codes and a count of 3, numbers 1
    // and 2 are compared with before[0] and before[1], and an unlisted 3 has to report 2.
    for (int n = 1; n <= count; ++n)
        if (!std::binary_search(listed.begin(), listed.end(), n))
            EXPECT_EQ(access(n), n <= static_cast<int>(before.size()) ? before[n - 1] : 2) << "left out: " << n;
}

// The code of number n lands at index n - 1. The query is passed in, so the same loop serves
// bodies and frames.
std::vector<int> codesUpTo(int count, int (*access)(int))
{
    std::vector<int> codes;
    for (int n = 1; n <= count; ++n)
        codes.push_back(access(n));
    return codes;
}

}  // namespace

TEST_F(HistoryTest, TheNotedListsHoldEveryBodyAndFrameAStepChanged)
{
    const int fence = trMarkFence();
    int other = 0;
    // The order matters: the deletion of a body uses the one made by the first step, the deletion
    // of a frame takes the highest number, and the return to the fence reverts what came before
    // it.
    const struct {
        const char* name;
        std::function<void()> step;
    } steps[] = {
        {"a body made", [&] { other = makeBox(5, 5, 5); }},
        {"an attribute written", [&] { atSet(body, 0, 2, "BDNAME", 4, "next"); }},
        {"a frame made",
         [] {
             int frame = 0;
             double origin[3] = {0, 0, 9}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
             prCreFrame(&frame, 0, origin, x, y);
         }},
        {"a body deleted", [&] { gmDelBody(other, 1); }},
        {"a frame deleted", [] { prDelFrame(rbMFrameNumber(rbMCurrent())); }},
        {"back to the fence", [&] { trUdGotoFence(fence); }},
        {"nothing", [] {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        // Clearing before the codes are read empties the noted lists too, so whatever they hold
        // after the step was put there by that step.
        rbClrAccess(0, 0, 0);
        const std::vector<int> bodiesBefore = codesUpTo(rbMBodyNumber(rbMCurrent()), rbBExtAccess);
        const std::vector<int> framesBefore = codesUpTo(rbMFrameNumber(rbMCurrent()), rbFAccess);
        s.step();
        ASSERT_EQ(dbErrCode, 0);
        // The count is read again after the step, so numbers the step has just made are checked as
        // well.
        expectLeftOutAsBefore(listOf(rbMNotedBodies), bodiesBefore, rbMBodyNumber(rbMCurrent()), rbBExtAccess);
        expectLeftOutAsBefore(listOf(rbMNotedFrames), framesBefore, rbMFrameNumber(rbMCurrent()), rbFAccess);
    }
    rbClrAccess(0, 0, 0);
    EXPECT_TRUE(listOf(rbMNotedBodies).empty());
    EXPECT_TRUE(listOf(rbMNotedFrames).empty());
}

TEST_F(HistoryTest, NumbersMadeAfterAFenceStayCountedAndUnused)
{
    const int model = rbMCurrent();
    const int fence = trMarkFence();
    int extra = 0, frame = 0;
    prCreBody(&extra, 0);
    double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    prCreFrame(&frame, 0, origin, x, y);
    // Taken after both creations, so these counts include the numbers that are about to vanish.
    const int bodies = rbMBodyNumber(model), frames = rbMFrameNumber(model);
    rbClrAccess(0, 0, 0);

    trUdGotoFence(fence);
    // The mirror walks 1..count: a vanished body or frame above the restored count would never be removed.
    EXPECT_EQ(rbMBodyNumber(model), bodies);
    EXPECT_EQ(rbMFrameNumber(model), frames);
    EXPECT_EQ(rbBExtAccess(extra), 2);
    EXPECT_EQ(rbFAccess(frame), 2);
    int next = 0, nextFrame = 0;
    prCreBody(&next, 0);
    prCreFrame(&nextFrame, 0, origin, x, y);
    EXPECT_GT(next, extra) << "no body number is reused";
    EXPECT_GT(nextFrame, frame) << "no frame number is reused";
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(HistoryTest, DroppingAFenceGivesBackOnlyTheNumbersNoStepHolds)
{
    const int model = rbMCurrent();
    double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    const int bodies = rbMBodyNumber(model), frames = rbMFrameNumber(model);
    const BodyState before = stateOf(body);
    const int current = rbFCurrent();
    void* node = trGetCurrentNode();

    int fence = trMarkFence();
    int extra = 0, frame = 0;
    prCreBody(&extra, 0);
    prCreFrame(&frame, 0, origin, x, y);
    // The return value is the frame that was current until now. Switching to the new frame means
    // the drop has to move the current frame back as well as remove the new one.
    ASSERT_EQ(gmChgFrame(frame), current);
    // Restores the model as trUdGotoFence does, but also gives back numbers that no history node
    // holds, and uses up the fence.
    trUdDropFence(fence);
    EXPECT_EQ(rbMBodyNumber(model), bodies);
    EXPECT_EQ(rbMFrameNumber(model), frames);
    EXPECT_EQ(rbFCurrent(), current);
    EXPECT_EQ(stateOf(body), before);
    EXPECT_EQ(trGetCurrentNode(), node) << "the history is left alone";
    trUdGotoFence(fence);
    EXPECT_NE(dbErrCode, 0) << "the fence is gone";
    dbErrCode = 0;

    // Numbers a step took after the fence stay taken.
    fence = trMarkFence();
    // This time the frame is made in a closed transaction, so a node holds it. The drop takes the
    // frame out of the model, status 0, yet the count stays at frames + 1.
    trOpen();
    prCreFrame(&frame, 0, origin, x, y);
    trClose();
    ASSERT_NE(trGetCurrentNode(), node);
    trUdDropFence(fence);
    EXPECT_EQ(rbMFrameNumber(model), frames + 1);
    EXPECT_EQ(rbFInStatus(frame), 0);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(HistoryTest, TransactionsMakeLabelledNodesAndCancelGoesBack)
{
    void* root = trGetRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(trGetCurrentNode(), root);
    EXPECT_EQ(trIsClose(), 1);

    trOpen();
    EXPECT_EQ(trIsClose(), 0);
    atSet(body, 0, 2, "BDNAME", 4, "one");
    trClose();
    trPutLabel("Translate color");
    void* first = trGetCurrentNode();
    ASSERT_NE(first, root);
    EXPECT_EQ(trGetParentNode(first), root);
    EXPECT_EQ(trGetChildNode(root), first);
    EXPECT_STREQ(trGetLabel(first), "Translate color");
    EXPECT_EQ(trGetStage(first), 1);
    EXPECT_EQ(trGetStep(first), 1);
    EXPECT_EQ(trGetNode(1, 1), first);

    trOpen();
    trClose();
    EXPECT_EQ(trGetCurrentNode(), first) << "a transaction that changed nothing makes no node";

    const BodyState kept = stateOf(body);
    // No trOpen comes before this write, yet trCancel has to take it back and leave the name at
    // "one".
    atSet(body, 0, 2, "BDNAME", 4, "two");
    trCancel();
    EXPECT_EQ(stateOf(body), kept);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(HistoryTest, CompactFoldsARunOfNodes)
{
    const std::vector<void*> nodes = makeNodes({"a", "b", "c"});
    trSetMark(nodes[0]);
    EXPECT_EQ(trGetMarkedNode(), nodes[0]);

    int count = 0;
    // The path includes both ends, so a to c gives 3 entries. The caller frees the array.
    void** path = trGetPath(nodes[0], nodes[2], &count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(path[1], nodes[1]);
    db_Free(path);

    // Node b survives under its old handle with the new label, and c is folded into it. As c was
    // current, b becomes current.
    EXPECT_EQ(trCompact(nodes[1], nodes[2], "both"), 1);
    void* folded = trGetCurrentNode();
    EXPECT_EQ(folded, nodes[1]);
    EXPECT_STREQ(trGetLabel(folded), "both");
    EXPECT_EQ(trGetChildNode(folded), nullptr);
    EXPECT_EQ(trGetParentNode(folded), nodes[0]);
    EXPECT_EQ(dbErrCode, 0);
}

// A walk down the main line reaches each node through its parent; a node folded away right after the walk reached
// it is no node of the history any more.
TEST_F(HistoryTest, AWalkReachesEveryNodeAndAFoldedOneIsRefusedAfterIt)
{
    const std::vector<void*> nodes = makeNodes({"a", "b", "c"});
    std::vector<void*> walked;
    for (void* node = trGetChildNode(trGetRootNode()); node; node = trGetChildNode(node)) {
        EXPECT_EQ(trGetLabel(node), nullptr);   // nodes made without a label
        walked.push_back(node);
    }
    // The history may hold nodes from before these three, so the last three are compared. The
    // assertion keeps end() - 3 inside the vector.
    ASSERT_GE(walked.size(), nodes.size());
    EXPECT_EQ(std::vector<void*>(walked.end() - 3, walked.end()), nodes);
    EXPECT_EQ(dbErrCode, 0);

    ASSERT_EQ(trGetChildNode(nodes[1]), nodes[2]);
    ASSERT_EQ(trCompact(nodes[1], nodes[2], "both"), 1);
    // A null label proves nothing by itself, since unlabelled nodes return null too; the error
    // code is what shows the refusal.
    EXPECT_EQ(trGetLabel(nodes[2]), nullptr);
    EXPECT_NE(dbErrCode, 0);
    dbErrCode = 0;
    EXPECT_EQ(trGetChildNode(nodes[2]), nullptr);
    EXPECT_NE(dbErrCode, 0);
    dbErrCode = 0;
    EXPECT_STREQ(trGetLabel(nodes[1]), "both");
}

TEST_F(HistoryTest, CompactRefusesTheCurrentNodeOrABranchInside)
{
    // Two lines: root - a - b - c, with the current node moved back inside, or a second child of a.
    struct Case {
        const char* what;
        int currentAt;   // index of the node made current before folding, -1 to keep c
        bool branchAtA;  // give a a second child first
        // Expected error number; 0 means the fold is accepted and trCompact returns 1.
        int number;
    };
    const Case cases[] = {
        {"current node inside", 1, false, 3771},
        {"branch inside", -1, true, 3793},
        {"plain run", -1, false, 0},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh tree. Tearing down first keeps the calls paired with the
        // framework's own SetUp and TearDown around the test.
        TearDown();
        SetUp();
        // The branch d is made before b, so the line made last, a - b - c, is the main line.
        std::vector<void*> nodes = makeNodes({"a"});
        if (c.branchAtA) {
            makeNodes({"d"});
            makeCurrent(nodes[0]);
        }
        for (void* node : makeNodes({"b", "c"}))
            nodes.push_back(node);
        if (c.currentAt >= 0)
            makeCurrent(nodes[c.currentAt]);
        // Building the tree may leave a code behind; number() has to report on trCompact alone.
        dbErrCode = 0;
        EXPECT_EQ(trCompact(nodes[0], nodes[2], "x"), c.number == 0 ? 1 : 0) << c.what;
        EXPECT_EQ(number(), c.number) << c.what;
        // Node a stays the root's single child whether the run was folded or refused.
        EXPECT_EQ(trGetDegree(trGetRootNode()), 1) << c.what;
    }
}

TEST_F(HistoryTest, TreeLayoutPutsBranchesToTheRight)
{
    const std::vector<void*> line = makeNodes({"a", "b"});
    // Going back to a before writing c gives a two children, b and c.
    makeCurrent(line[0]);
    void* c = makeNodes({"c"}).front();
    EXPECT_EQ(trGetStage(line[1]), 1);
    EXPECT_EQ(trGetStep(line[1]), 2);
    EXPECT_EQ(trGetStage(c), 2) << "a branch opens a stage";
    EXPECT_EQ(trGetStep(c), 2);
    EXPECT_EQ(trGetNode(2, 2), c);

    int cols = 0, rows = 0, u1 = -1, u2 = -1;
    void* m[4] = {};
    void** grid = trTreeLayout(&cols, &rows, &u1, &u2, &m[0], &m[1], &m[2], &m[3]);
    ASSERT_EQ(cols, 2);
    ASSERT_EQ(rows, 3);
    // The grid is stored row by row, here 3 rows of 2 cells. It is copied before being freed.
    const std::vector<void*> cells(grid, grid + cols * rows);
    db_Free(grid);
    const std::vector<void*> expected = {
        trGetRootNode(), nullptr,  //
        line[0], m[1],             // the line made last goes straight down, the earlier one leaves a to the right
        c, line[1],
    };
    EXPECT_EQ(cells, expected);
    // The four markers start out null. If they stayed equal, the m[1] expected beside a could not
    // be told from another marker or an empty cell.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(m[i], m[j]);
}

TEST_F(HistoryTest, NodeBitsAndMarks)
{
    void* root = trGetRootNode();
    trOnNodeBit(root, 1);
    EXPECT_EQ(trIsOnNodeBit(root, 1), 1);
    trOffNodeBit(root, 1);
    EXPECT_EQ(trIsOnNodeBit(root, 1), 0);
    EXPECT_EQ(trGetMarkedNode(), nullptr);
    EXPECT_EQ(trHasTree(rbMCurrent()), 1);
    // The address of a plain int stands for a foreign handle: the query has to return 0 and raise
    // an error.
    int bogus = 0;
    EXPECT_EQ(trGetStage(&bogus), 0);
    EXPECT_EQ(level(), 2) << "a handle that is no node of the model";
}
