/*
 * Exercises CModelCommand against a live document: how it builds its name and settings key, sends
 * texts to the kit, and treats the kit's history. The history tests share one pattern: MarkHistory
 * notes the current node, texts add nodes after it, and then CompactHistory folds them into one
 * labelled step or RollBackToMark prunes them. Results are read back from the kit's node tree and
 * current body, not just from return values. The last tests cover handing calls to a delegate and
 * refusing events from another document.
 */
#include "CommandFixture.h"
#include "KitCore.h"
#include "framework/PickArgument.h"

namespace {

// The name ends at the line break. The first opening and the first closing parenthesis are looked
// for separately, so "a)b(c" has both widened though they form no pair. In "Box(a,b) and (c,d)"
// the second pair stays narrow, while both commas turn into underscores.
TEST(ModelCommandName, WidensTheFirstParenthesesAndReplacesCommas)
{
    struct Case {
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {"Box(a,b) and (c,d)\ntooltip", "Box（a_b） and (c_d)"},
        {"Plain\nsecond (line)", "Plain"},
        {"", ""},
        {"a)b(c", "a）b（c"},
    };
    for (const Case& c : cases) EXPECT_EQ(CModelCommand::NameFromString(c.text), CString(c.name)) << c.text;
}

// A command that records the texts its document runs.
class TextCommand : public CModelCommand {
public:
    explicit TextCommand(int id) : CModelCommand(id) {}
    // With 0, a sent text leaves its node without the command's name, so a label seen later must
    // have come from another call.
    void SetLabel(int label) { m_bLabel = label; }
    void SetName(const char* name) { m_strName = name; }
};

class ModelCommandTest : public CommandFixture {};

TEST_F(ModelCommandTest, ConstructionTakesTheNameKeyDocumentAndView)
{
    // The key is the id in hexadecimal, padded to four digits: 30054 is 0x7566, and 0x12 becomes
    // 0012.
    TextCommand command(30054);
    EXPECT_EQ(command.GetSettingsKey(), CString("Tools\\Command-7566"));
    EXPECT_EQ(command.GetDocument(), m_document);
    EXPECT_EQ(command.GetView(), m_view);
    EXPECT_NE(command.GetSheet(), nullptr);
    TextCommand small(0x12);
    EXPECT_EQ(small.GetSettingsKey(), CString("Tools\\Command-0012"));
}

// The label of the kit's current history node.
CString CurrentLabel()
{
    // A node without a label gives a null pointer, turned into an empty string here so that the
    // comparisons hold.
    const char* label = trGetLabel(trGetCurrentNode());
    return label ? CString(label) : CString();
}

TEST_F(ModelCommandTest, SendCommandTextAppendsTheSemicolonAndTheLabel)
{
    ASSERT_TRUE(AddStone(0));
    TextCommand command(kMainA);
    command.SetName("Label");
    EXPECT_EQ(command.SendCommandText("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block", 1), 1);
    EXPECT_EQ(command.HasFailed(), 0);
    EXPECT_EQ(CurrentLabel(), CString("Label"));
    command.SetLabel(0);
    // This text brings its own semicolon and must run as well as the one above, which left it to
    // the command.
    EXPECT_EQ(command.SendCommandText("#c{Coord[50,0,0]} #l{10} #l{10} #l{10} $Block;", 1), 1);
    EXPECT_NE(CurrentLabel(), CString("Label"));
    EXPECT_EQ(command.SendCommandText("$noSuchWord", 1), 0);
    EXPECT_EQ(command.HasFailed(), 1);
}

TEST_F(ModelCommandTest, SendCommandListRunsEveryTextAndSendsNoLabelAfterAFailure)
{
    ASSERT_TRUE(AddStone(0));
    TextCommand command(kMainA);
    command.SetName("Listed");
    const std::vector<CString> good = {"#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block",
                                       "#c{Coord[100,0,0]} #l{10} #l{10} #l{10} $Block"};
    EXPECT_EQ(command.SendCommandList(good, 1), 1);
    EXPECT_EQ(CurrentLabel(), CString("Listed"));

    command.SetName("Failed");
    const std::vector<CString> texts = {"#c{Coord[200,0,0]} #l{10} #l{10} #l{10} $Block", "$noSuchWord",
                                        "#c{Coord[300,0,0]} #l{10} #l{10} #l{10} $Block"};
    // Taken before the list runs, to show that the failure didn't put the history back where it
    // was.
    void* before = trGetCurrentNode();
    EXPECT_EQ(command.SendCommandList(texts, 1), 0);
    EXPECT_EQ(command.HasFailed(), 1);
    // The third text ran after the failed second one, and no label closed the list.
    EXPECT_NE(trGetCurrentNode(), before);
    EXPECT_NE(CurrentLabel(), CString("Failed"));
}

TEST_F(ModelCommandTest, CompactHistoryFoldsTheNodesSinceTheMark)
{
    ASSERT_TRUE(AddStone(0));
    TextCommand command(kMainA);
    command.SetName("Folded");
    // Labels are off while the texts run, so "Folded" at the end can come only from
    // CompactHistory.
    command.SetLabel(0);
    command.MarkHistory();
    void* mark = trGetMarkedNode();
    ASSERT_NE(mark, nullptr);
    command.SendCommandText("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block", 1);
    // The mark's child is the current node: nothing to fold.
    void* single = trGetCurrentNode();
    command.CompactHistory();
    EXPECT_EQ(trGetCurrentNode(), single);
    // Now the chain is mark, first block, second block. Folding must leave a single node, so the
    // mark's child and the current node become the same.
    command.SendCommandText("#c{Coord[100,0,0]} #l{10} #l{10} #l{10} $Block", 1);
    command.CompactHistory();
    EXPECT_EQ(trGetChildNode(mark), trGetCurrentNode());
    EXPECT_EQ(CurrentLabel(), CString("Folded"));
}

TEST_F(ModelCommandTest, RollBackToMarkTakesTheModelBackAndPrunesWhatFollowed)
{
    ASSERT_TRUE(AddStone(0));
    TextCommand command(kMainA);
    command.SetLabel(0);
    command.MarkHistory();
    void* mark = trGetMarkedNode();
    // Read before the steps, since the second text below makes a new body current. The roll-back
    // must bring this one back, and the new body is looked for under the next number, body + 1.
    const int body = rbBCurrent();
    ASSERT_TRUE(command.SendCommandText("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm", 1));
    ASSERT_TRUE(command.SendCommandText("#c{Coord[500,0,0]} #l{10} #l{10} #l{10} $Block", 1));
    EXPECT_EQ(command.RollBackToMark(), 0);
    EXPECT_EQ(trGetCurrentNode(), mark);
    EXPECT_EQ(trGetChildNode(mark), nullptr) << "the steps after the mark are pruned";
    EXPECT_EQ(rbBCurrent(), body);
    EXPECT_NE(rbBInStatus(body + 1), 1) << "the new body went with the roll-back";
}

TEST_F(ModelCommandTest, AfterAnUndoTheFoldAndTheRollBackTakeTheNewStepsAndKeepTheUndoneOne)
{
    ASSERT_TRUE(AddStone(0));
    TextCommand command(kMainA);
    command.SetName("Folded");
    void* before = trGetCurrentNode();
    ASSERT_TRUE(command.SendCommandText("#c{Coord[500,0,0]} #l{10} #l{10} #l{10} $Block", 1));
    void* undone = trGetCurrentNode();
    // Goes through the document, not the command, as a user's undo would, and addresses the node
    // by its stage and step. The ASSERT macros return from the enclosing function, so these
    // lambdas must return void, and a failure inside leaves just the lambda.
    const auto undo = [&] {
        ASSERT_TRUE(m_document->ExecuteCommand(
            FormatString("#N{NID[%d,%d]} $goto;", trGetStage(before), trGetStep(before)), 1, 0));
        ASSERT_EQ(trGetCurrentNode(), before);
    };
    // The user's undo leaves the block to be redone; a command of several texts then runs from there.
    const auto runSeveral = [&] {
        undo();
        command.SetLabel(0);
        // Marked after the undo, so the mark sits on a node that already has a child. Fold and
        // roll-back must follow the new branch and not simply take the mark's first child.
        command.MarkHistory();
        ASSERT_TRUE(command.SendCommandText("#c{Coord[0,100,0]} #l{10} #l{10} #l{10} $Block", 1));
        ASSERT_TRUE(command.SendCommandText("#c{Coord[0,200,0]} #l{10} #l{10} #l{10} $Block", 1));
    };

    runSeveral();
    command.CompactHistory();
    EXPECT_EQ(CurrentLabel(), CString("Folded")) << "one step that undo offers";
    void* folded = trGetCurrentNode();
    EXPECT_EQ(trGetParentNode(folded), before);
    // The two children are the undone block and the folded step.
    EXPECT_EQ(trGetDegree(before), 2);
    EXPECT_EQ(trGetParentNode(undone), before) << "the undone block is kept";

    // A third branch grows from the same node and is rolled back, so the degree must return to 2
    // with both earlier children still attached.
    runSeveral();
    EXPECT_EQ(command.RollBackToMark(), 0);
    EXPECT_EQ(trGetCurrentNode(), before);
    EXPECT_EQ(trGetDegree(before), 2) << "the failed steps pruned";
    EXPECT_EQ(trGetParentNode(undone), before) << "the undone block is kept";
    EXPECT_EQ(trGetParentNode(folded), before);
}

TEST_F(ModelCommandTest, DelegateTakesTheCallsAndGivesItsId)
{
    TextCommand outer(kMainA);
    TextCommand inner(kMainB);
    // From here the outer command answers with the inner one's id, and the argument count of 3 is
    // accepted through it. Without a delegate the same call gives 0. The pointer is cleared while
    // inner still exists; inner is destroyed before outer.
    outer.SetDelegate(&inner);
    EXPECT_EQ(outer.GetCommandId(), kMainB);
    EXPECT_EQ(outer.SetArgumentCount(3), 3);
    outer.SetDelegate(nullptr);
    EXPECT_EQ(outer.SetArgumentCount(2), 0);
}

TEST_F(ModelCommandTest, EventsOfAnotherDocumentAreRefusedWhileActive)
{
    TextCommand command(kMainA);
    command.Activate();
    CModelerDoc* other = nullptr;
    m_app->NewModelDocument();
    CModelerView* otherView = m_app->GetActiveModelerView();
    ASSERT_NE(otherView, m_view);
    other = otherView->GetDocument();
    ASSERT_NE(other, m_document);
    // Cleared after the second document is opened, so the single beep expected below belongs to
    // the refused click.
    m_messages.Clear();
    EXPECT_EQ(command.HandleEvent(otherView, kEventLButtonDown, 0, 1, 1), 0);
    EXPECT_EQ(command.GetDocument(), m_document);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_TRUE(m_messages.Messages()[0].beep);
    // Cancel still reaches the command, without switching documents.
    command.HandleEvent(otherView, kEventCancel, 0, 0, 0);
    EXPECT_EQ(command.GetSheet(), nullptr);
    EXPECT_EQ(command.GetDocument(), m_document);
}

}  // namespace
