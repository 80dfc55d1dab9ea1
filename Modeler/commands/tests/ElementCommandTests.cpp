// The element commands on blocks of their own bodies: the deletion text of each element kind and what the kernel
// then has, the shell kinds the deletion page lets a pick take, and simplifications of several bodies in one step.
#include "CommandManager.h"
#include "DisplayList.h"
#include "Element.h"
#include "ElementCommands.h"
#include "VisibilityCommands.h"
#include "SheetParam.h"
#include "SolidFixture.h"

#include <string>

namespace {

class ElementCommandTest : public SolidFixture {
protected:
    ElementCommandTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        m_app = GetModelerApp();
        ASSERT_NE(m_app, nullptr);
    }
    void TearDown() override
    {
        // The filter is static and outlives the command objects, so without this the next test
        // would start with the last value set here.
        CDeleteElementsCommand::s_nDeleteFilter = 0;
        SolidFixture::TearDown();
    }

    // Sets the pick mode before the start event, so that the command starts under it. The tests
    // pass 1 for bodies, 2 for shells, 4 for loops and 8 for edges.
    void Start(CModelCommand& command, int mode)
    {
        m_app->SetPickMode(127, mode);
        m_app->SetPickModeBits(mode);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }

    CModelerApp* m_app = nullptr;
};

// Goes from the smallest element to the largest, top face, shell, then body, because each deletion
// works on what the one before left of the same stone.
TEST_F(ElementCommandTest, EachKindIsDeletedByItsOwnWord)
{
    const int body = AddStone(0, 100, 50, 30);
    const int shell = LastShellNumber();
    const int top = FaceAt(0, 0, 30, 2, 1);
    const struct {
        int mode, kind, entity;
        const char* word;
    } cases[] = {
        {4, kKindLoop, top, "$ng1"},
        {2, kKindShell, shell, " ]#m{0} $delshl"},
    };
    for (const auto& c : cases) {
        ListRecording<CDeleteElementsCommand> command(31018);
        Start(command, c.mode);
        PickElements(*command.GetArgument(0), c.kind, {c.entity});
        // Taken before NextStep deletes the element, while the pick can still be described; the
        // text sent must contain it.
        CString pick;
        command.GetArgument(0)->GetItemText(0, pick);
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.sent.size(), 1u) << c.word;
        const std::string text = command.sent[0];
        EXPECT_NE(text.find(std::string(pick)), std::string::npos) << text;
        // Compares only the tail, as long as the word: for "$ng1" the last four characters. The
        // word has to end the text, not merely occur in it.
        EXPECT_EQ(text.substr(text.size() - std::string(c.word).size()), c.word) << text;
        EXPECT_EQ(command.GetStep(), 0);
    }
    EXPECT_EQ(ShellCount(), 0) << "the shell is gone";

    ListRecording<CDeleteElementsCommand> bodies(31018);
    Start(bodies, 1);
    // A body is identified by its body number alone, so the entity is 0.
    PickElements(*bodies.GetArgument(0), kKindBody, {0});
    bodies.NextStep(kEventLButtonUp);
    ASSERT_EQ(bodies.sent.size(), 1u);
    EXPECT_EQ(bodies.HasFailed(), 0) << bodies.sent[0];
    EXPECT_NE(rbBInStatus(body), 1);
}

TEST_F(ElementCommandTest, TheDeletionPageChoosesTheShellKindsAPickTakes)
{
    const struct {
        int checks;   // the page's four states, a group of four bits each
        // The lowest group of checks gives 8, the next 4 and the upper two together 3, so 0x1111
        // gives 8 + 4 + 3 = 15.
        int filter;
    } cases[] = {{0, 0}, {0x1, 8}, {0x10, 4}, {0x1100, 3}, {0x1111, 15}};
    for (const auto& c : cases) {
        CDeleteElementsCommand command(31018);
        Start(command, 2);
        // The states go into the page first, because the event that follows carries only the page
        // number, 18.
        command.GetSheet()->SetPageValues(18, c.checks);
        command.HandleEvent(m_view, kEventParamInput, 18, 0, 0);
        // The choice has to arrive in two places: the static filter, which outlasts this command,
        // and the mask of the argument that is taking picks now.
        EXPECT_EQ(CDeleteElementsCommand::s_nDeleteFilter, c.filter) << std::hex << c.checks;
        EXPECT_EQ(command.GetArgument(0)->m_nShapeClassMask, c.filter) << std::hex << c.checks;
    }
}

TEST_F(ElementCommandTest, SimplifyingSeveralBodiesIsOneStep)
{
    std::vector<int> bodies;
    for (double x : {0.0, 200.0, 400.0}) bodies.push_back(AddStone(x, 100, 50, 30));
    // The kernel's node before the command. Three texts are sent, one for each body, yet the new
    // current node must be a direct child of this one, which makes them one step.
    void* before = trGetCurrentNode();
    Recording<CBodyWordCommand> command(31024);
    Start(command, 1);
    CPickArgument& argument = *command.GetArgument(0);
    for (int body : bodies) {
        CElementRef pick(CId(kKindBody, rbMCurrent(), body, 0, 0), m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
    }
    // The picks were added directly and no click took place, so the input state is set by hand
    // before NextStep.
    argument.SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 3u);
    for (const CString& text : command.sent) EXPECT_NE(std::string(text).find("$smplfy"), std::string::npos) << text;
    EXPECT_EQ(command.HasFailed(), 0);
    EXPECT_EQ(trGetParentNode(trGetCurrentNode()), before);
}

TEST_F(ElementCommandTest, HiddenEdgesComeBackWithShowAll)
{
    AddStone(0, 100, 50, 30);
    const int body = rbBCurrent();
    CDisplayList* list = m_document->GetDisplayList();
    CCommand36911 hide(36911);
    Start(hide, 8);
    std::vector<int> edges;
    // Edge numbers start at 1, and a number without an element in the display list is skipped,
    // since its visibility could not be read below. The search ends at three edges.
    for (int edge = 1; edges.size() < 3 && edge <= rbBEdgeNumber(body); ++edge)
        if (list->FindElementById(CId(kKindEdge, rbMCurrent(), body, edge, 0))) edges.push_back(edge);
    ASSERT_EQ(edges.size(), 3u);
    CPickArgument& argument = *hide.GetArgument(0);
    for (int edge : edges) {
        CElementRef pick(CId(kKindEdge, rbMCurrent(), body, edge, 0), m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
    }
    argument.SetInputState(kInputClicked);
    hide.NextStep(kEventLButtonUp);
    for (int edge : edges) EXPECT_EQ(list->FindElementById(CId(kKindEdge, rbMCurrent(), body, edge, 0))->visible, 0);
    EXPECT_EQ(hide.GetStep(), 0);

    // Run through the command manager, unlike the hiding above, because the last check asks which
    // command the manager holds afterwards.
    ASSERT_EQ(CCommandManager::Execute(36912), 1);
    for (int edge : edges) EXPECT_EQ(list->FindElementById(CId(kKindEdge, rbMCurrent(), body, edge, 0))->visible, 1);
    EXPECT_NE(CCommandManager::GetCurrentId(), 36912u) << "no command stays";
}

}  // namespace
