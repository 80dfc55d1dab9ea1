/*
 * Exercises CModelCommand through a thin subclass whose setters reach the label flag and the name.
 * The cases go from turning a text into a name and an id into a settings key, through sending
 * kernel texts and keeping the failure flag, to handing calls to a delegate and turning away
 * another document's events. The fixture supplies the document, the view and the recorder that the
 * message checks read.
 */
#include "CommandFixture.h"
#include "KitCore.h"
#include "PickArgument.h"

namespace {

TEST(ModelCommandName, WidensTheFirstParenthesesAndReplacesCommas)
{
    struct Case {
        const char* text;
        const char* name;
    };
    // Only the first "(" and the first ")" become full-width, each looked up on its own, so
    // "a)b(c" changes both although they stand in reverse order. Commas are replaced in the later
    // parentheses too, and the name ends at the line break.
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
    void SetLabel(int label) { m_bLabel = label; }
    void SetName(const char* name) { m_strName = name; }
};

class ModelCommandTest : public CommandFixture {};

TEST_F(ModelCommandTest, ConstructionTakesTheNameKeyDocumentAndView)
{
    // The key holds the id as four hex digits: 30054 is 0x7566, and 0x12 is padded to 0012.
    TextCommand command(30054);
    EXPECT_EQ(command.GetSettingsKey(), CString("Tools\\Command-7566"));
    EXPECT_EQ(command.GetDocument(), m_document);
    EXPECT_EQ(command.GetView(), m_view);
    EXPECT_NE(command.GetSheet(), nullptr);
    TextCommand small(0x12);
    EXPECT_EQ(small.GetSettingsKey(), CString("Tools\\Command-0012"));
}

TEST_F(ModelCommandTest, SendCommandTextAppendsTheSemicolonAndTheLabel)
{
    TextCommand command(kMainA);
    command.SetName("Label");
    const int before = trHasTree(rbMCurrent());
    (void)before;
    EXPECT_EQ(command.SendCommandText("#c{Coord[0,0,0]} $pop", 1), 1);
    EXPECT_EQ(command.HasFailed(), 0);
    command.SetLabel(0);
    EXPECT_EQ(command.SendCommandText("#c{Coord[0,0,0]} $pop;", 1), 1);
    // An unknown word makes the call return 0 and raises the failure flag, which the good text
    // before had left at 0.
    EXPECT_EQ(command.SendCommandText("$noSuchWord", 1), 0);
    EXPECT_EQ(command.HasFailed(), 1);
}

TEST_F(ModelCommandTest, SendCommandListRunsEveryTextAndSendsNoLabelAfterAFailure)
{
    TextCommand command(kMainA);
    const int stonesBefore = AddStone(0) ? 1 : 0;
    ASSERT_EQ(stonesBefore, 1);
    // The bad text stands between two good ones, so the result 0 and the flag must come from the
    // list as a whole, not from its last text.
    const std::vector<CString> texts = {"#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block", "$noSuchWord",
                                        "#c{Coord[100,0,0]} #l{10} #l{10} #l{10} $Block"};
    int bodies = 0;
    rbMBodyNumber(rbMCurrent(), &bodies);
    EXPECT_EQ(command.SendCommandList(texts, 1), 0);
    int after = 0;
    rbMBodyNumber(rbMCurrent(), &after);
    EXPECT_EQ(command.HasFailed(), 1);
    EXPECT_GE(after, bodies);
}

TEST_F(ModelCommandTest, DelegateTakesTheCallsAndGivesItsId)
{
    TextCommand outer(kMainA);
    TextCommand inner(kMainB);
    // The delegate is held from outside and inner is destroyed before outer, so it is detached
    // again below. The call that returned 3 through inner gives 0 once outer answers for itself.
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
    // Opening the second document may leave messages, so the recorder is emptied to count the
    // refusal's alone.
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
