// The element commands on blocks of their own bodies: the deletion text of each element kind and what the kernel
// then has, the shell kinds the deletion page lets a pick take, and simplifications of several bodies in one step.
#include "framework/CommandManager.h"
#include "DialogResponder.h"
#include "panels/DlgCutVolume.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "ElementCommands.h"
#include "shell/ElementProperty.h"
#include "GlueCommand.h"
#include "KitCore.h"
#include "shell/ModelerView.h"
#include "RenameCommand.h"
#include "StoneQuantityCommand.h"
#include "VisibilityCommands.h"
#include "framework/SheetParam.h"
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
        // The filter is static and outlives the command that set it; without this, the next test's
        // deletion would start with it.
        CDeleteElementsCommand::s_nDeleteFilter = 0;
        SolidFixture::TearDown();
    }

    // Sets the pick mode before the start event, so that the command starts under it. The tests
    // use 1 for bodies, 2 for shells, 4 for faces and 8 for edges.
    void Start(CModelCommand& command, int mode)
    {
        m_app->SetPickMode(127, mode);
        m_app->SetPickModeBits(mode);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }

    CModelerApp* m_app = nullptr;
};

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
        CString pick;
        // The pick's text is read before the step completes, because the command then goes back to
        // step 0 for the next pick.
        command.GetArgument(0)->GetItemText(0, pick);
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.sent.size(), 1u) << c.word;
        const std::string text = command.sent[0];
        EXPECT_NE(text.find(std::string(pick)), std::string::npos) << text;
        // Compares the last characters of the text, as many as the word has, so the word must end
        // it.
        EXPECT_EQ(text.substr(text.size() - std::string(c.word).size()), c.word) << text;
        EXPECT_EQ(command.GetStep(), 0);
    }
    EXPECT_EQ(ShellCount(), 0) << "the shell is gone";

    ListRecording<CDeleteElementsCommand> bodies(31018);
    Start(bodies, 1);
    // The entity is 0 because a body is named by the body number of its id, not by an entity
    // number.
    PickElements(*bodies.GetArgument(0), kKindBody, {0});
    bodies.NextStep(kEventLButtonUp);
    ASSERT_EQ(bodies.sent.size(), 1u);
    EXPECT_EQ(bodies.HasFailed(), 0) << bodies.sent[0];
    EXPECT_NE(rbBInStatus(body), 1);
}

TEST_F(ElementCommandTest, TheDeletionPageChoosesTheShellKindsAPickTakes)
{
    const struct {
        // Each group of four bits holds one state, and the lowest group gives the highest filter
        // bit: 0x1 becomes 8 and 0x10 becomes 4. The upper two groups, 0x1100, give 3 together,
        // and all four give 15.
        int checks;   // the page's four states, a group of four bits each
        int filter;
    } cases[] = {{0, 0}, {0x1, 8}, {0x10, 4}, {0x1100, 3}, {0x1111, 15}};
    for (const auto& c : cases) {
        CDeleteElementsCommand command(31018);
        Start(command, 2);
        command.GetSheet()->SetPageValues(18, c.checks);
        // Setting the page's values is not enough; this event makes the command read them. The
        // result must reach both the static filter and the argument of the pick under way.
        command.HandleEvent(m_view, kEventParamInput, 18, 0, 0);
        EXPECT_EQ(CDeleteElementsCommand::s_nDeleteFilter, c.filter) << std::hex << c.checks;
        EXPECT_EQ(command.GetArgument(0)->m_nShapeClassMask, c.filter) << std::hex << c.checks;
    }
}

TEST_F(ElementCommandTest, SimplifyingSeveralBodiesIsOneStep)
{
    std::vector<int> bodies;
    for (double x : {0.0, 200.0, 400.0}) bodies.push_back(AddStone(x, 100, 50, 30));
    // The kernel's history node before the command. If the node afterwards has this one as its
    // parent, the three texts made a single step; a step for each would put two more nodes in
    // between.
    void* before = trGetCurrentNode();
    Recording<CBodyWordCommand> command(31024);
    Start(command, 1);
    CPickArgument& argument = *command.GetArgument(0);
    for (int body : bodies) {
        // The picks lie in three different bodies, so each id carries its own body number. The
        // pick type is taken from the argument.
        CElementRef pick(CId(kKindBody, rbMCurrent(), body, 0, 0), m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
    }
    // Marks the input as finished by a click before NextStep takes the picks.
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
    // Takes the first three edges that have an element in the display list; an edge number alone
    // does not promise one. The assert below stops the test if the body has fewer.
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
    // The elements are looked up by id again, so no pointer is kept across the command.
    for (int edge : edges) EXPECT_EQ(list->FindElementById(CId(kKindEdge, rbMCurrent(), body, edge, 0))->visible, 0);
    EXPECT_EQ(hide.GetStep(), 0);

    // This one runs through the command manager and finishes within Execute, so it must not be the
    // current command afterwards.
    ASSERT_EQ(CCommandManager::Execute(36912), 1);
    for (int edge : edges) EXPECT_EQ(list->FindElementById(CId(kKindEdge, rbMCurrent(), body, edge, 0))->visible, 1);
    EXPECT_NE(CCommandManager::GetCurrentId(), 36912u) << "no command stays";
}

TEST_F(ElementCommandTest, ARenamedRoleKeepsItsNameAsOneLiteral)
{
    AddStone(0, 100, 50, 30);
    ClearBody();
    MakeShell("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block;");
    const int body = rbBCurrent();
    // The rows below rename role 1, so the block must have brought at least one.
    ASSERT_GE(rbBRoleNumber(body), 1);
    const struct {
        const char* typed;
        const char* literal;
        // What the kernel then holds. Brackets, dollar and semicolon have a meaning in command
        // text but must arrive as plain characters; the double quote, which would end the literal,
        // is dropped, so d\"e is stored as de. %s and %d must not be taken as formats, and an
        // empty name is stored as empty.
        const char* stored;
    } cases[] = {
        {"奥行", "#U{\"奥行\"} $SetRName", "奥行"},
        {"a}b$c;d\"e", "$SetRName", "a}b$c;de"},
        {"back\\slash %s %d", "$SetRName", "back\\slash %s %d"},
        {"", "#U{\"\"} $SetRName", ""},
    };
    for (const auto& c : cases) {
        Recording<CRenameCommand> rename(31027);
        rename.HandleEvent(m_view, kEventStart, 0, 0, 0);
        EXPECT_EQ(m_view->GetDisplaySwitch(7), 1) << "roles shown while the command runs";
        PickElements(*rename.GetArgument(0), ELEM_ROLE, {1});
        CDialogResponder responder;
        // Queued before NextStep, since completing the pick is what opens the panel.
        responder.Then(1512, [&](CDialogDriver& d) {
            d.Type(4101, c.typed);
            d.Click(IDOK);
        });
        rename.NextStep(kEventLButtonUp);
        ASSERT_EQ(rename.sent.size(), 1u) << c.typed;
        const std::string text = rename.sent[0];
        EXPECT_NE(text.find("#R{RID["), std::string::npos) << text;
        EXPECT_NE(text.find(c.literal), std::string::npos) << text;
        // The first and the last occurrence are the same, so the typed text did not add a second
        // word.
        EXPECT_EQ(text.find("$SetRName"), text.rfind("$SetRName")) << "one word: " << text;
        char stored[256] = {};
        atGet(body, 1, ELEM_ROLE, "RTNAME", int(sizeof stored), stored);
        EXPECT_STREQ(stored, c.stored) << text;
        EXPECT_EQ(rename.GetStep(), 0);
        // Completing a rename leaves the command waiting at step 0 with the roles still shown;
        // cancelling it switches them off again and leaves the next row a clean start.
        rename.OnCancel();
        EXPECT_EQ(m_view->GetDisplaySwitch(7), 0) << "switch back after the command";
    }
}

TEST_F(ElementCommandTest, ACancelledRenameSendsNothing)
{
    AddStone(0, 100, 50, 30);
    ClearBody();
    MakeShell("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block;");
    Recording<CRenameCommand> rename(31027);
    rename.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*rename.GetArgument(0), ELEM_ROLE, {1});
    CDialogResponder responder;
    responder.Then(1512, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    rename.NextStep(kEventLButtonUp);
    EXPECT_TRUE(rename.sent.empty());
    // Shows that the panel did open and was cancelled; otherwise an empty list of texts would
    // prove nothing.
    EXPECT_EQ(responder.Pending(), 0);
}

TEST_F(ElementCommandTest, ThePickedElementOpensItsPropertySheet)
{
    AddStone(0, 100, 50, 30);
    CCommand36919 properties(36919);
    Start(properties, 1);
    PickElements(*properties.GetArgument(0), kKindBody, {0});
    CString caption;
    CDialogResponder responder;
    responder.Then(36919, [&](CDialogDriver& d) {
        // Copied while the sheet is open, because the caption is checked after the sheet has
        // closed.
        caption = d.Caption();
        d.Click(IDCANCEL);
    });
    properties.NextStep(kEventLButtonUp);
    EXPECT_EQ(responder.Pending(), 0) << "the sheet ran";
    EXPECT_FALSE(caption.empty());
    EXPECT_EQ(properties.GetStep(), 0) << "waits for the next pick";
}

TEST_F(ElementCommandTest, GlueSendsTheWordOfItsMannerAndPickForm)
{
    const struct {
        int option, mode, picks;
        const char* ends;
        // The shell kinds the pick accepts, and the shells left afterwards. Two picked shells
        // become one; one picked shell, or the whole body, still leaves two.
        int filter, shellsAfter;
    } cases[] = {
        {0, 2, 2, "$L2S1 $glushl2", 12, 1},
        {1, 2, 1, " $L2S1$glusf3", 4, 2},
        {2, 1, 1, "$glucv1", 0, 2},
    };
    for (const auto& c : cases) {
        ClearBody();
        AddStone(0, 100, 50, 30);
        // Stands on the first block's top at z = 30, so the two shells touch over a full face and
        // can be glued.
        MakeShell("#c{Coord[0,0,30]} #l{100} #l{50} #l{30} $Block;");
        ASSERT_EQ(ShellCount(), 2);
        int count = 0;
        int* numbers = rbBShell(rbBCurrent(), &count);
        // Copied so that the kernel's array can be freed at once; it is the caller's to free, with
        // db_Free.
        const std::vector<int> shells(numbers, numbers + count);
        db_Free(numbers);

        m_app->SetPickMode(127, c.mode);
        m_app->SetPickModeBits(c.mode);
        Recording<CGlueCommand> glue(31020);
        CDialogResponder responder;
        // The start event opens this panel, so its answer is queued before it. The radios follow
        // the option: 4401 for 0, 4402 for 1, 4403 for 2.
        responder.Then(1084, [&](CDialogDriver& d) {
            d.Click(4401 + c.option);
            d.Click(IDOK);
        });
        glue.HandleEvent(m_view, kEventStart, 0, 0, 0);
        ASSERT_EQ(glue.GetOption(), c.option);
        EXPECT_EQ(glue.GetArgument(0)->m_nShapeClassMask, c.filter);
        if (c.mode == 1)
            PickElements(*glue.GetArgument(0), kKindBody, {0});
        else
            PickElements(*glue.GetArgument(0), kKindShell, std::vector<int>(shells.begin(), shells.begin() + c.picks));
        glue.NextStep(kEventLButtonUp);
        ASSERT_EQ(glue.sent.size(), 1u);
        const std::string text = glue.sent[0];
        // The last occurrence begins exactly the length of the ending before the end, so nothing
        // follows it. This assumes a text at least as long as the ending.
        EXPECT_EQ(text.rfind(c.ends), text.size() - std::string(c.ends).size()) << text;
        if (c.picks == 1 && c.mode == 2) EXPECT_EQ(text.rfind("#L{LID[", 0), 0u) << text;
        EXPECT_EQ(ShellCount(), c.shellsAfter) << text;
        // Both blocks together: 100 x 50 x (30 + 30) = 300000.
        if (c.shellsAfter == 1) EXPECT_NEAR(LastShell()[0], 300000.0, 1e-6);
    }
}

TEST_F(ElementCommandTest, GlueKeepsItsMannerAcrossModesAndEndsWhenItsPanelIsCancelled)
{
    AddStone(0, 100, 50, 30);
    m_app->SetPickMode(127, 2);
    m_app->SetPickModeBits(2);
    CGlueCommand glue(31020);
    CDialogResponder responder;
    responder.Then(1084, [](CDialogDriver& d) {
        // Radio 4402 is option 1, whose mask is 4; the two changes below must leave it so.
        d.Click(4402);
        d.Click(IDOK);
    });
    glue.HandleEvent(m_view, kEventStart, 0, 0, 0);
    glue.OnDocumentChanged(1);
    glue.OnDocumentChanged(2);
    EXPECT_EQ(glue.GetArgument(0)->m_nShapeClassMask, 4);

    responder.Then(1084, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // Execute still returns 1 when the panel is cancelled, so the result does not tell; the
    // current command's id does.
    ASSERT_EQ(CCommandManager::Execute(31020), 1);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_NE(CCommandManager::GetCurrentId(), 31020u);
}

TEST_F(ElementCommandTest, TheQuantityReportCountsStonesBeforeTheCut)
{
    const struct {
        double side;
        const char* before;
    } cases[] = {
        {0, "0.000  [切]"},
        {303, "1.000  [切]"},
    };
    for (const auto& c : cases) {
        if (c.side > 0) AddStone(0, c.side, c.side, c.side);
        CString before, after;
        CDialogResponder responder;
        responder.Then(1534, [&](CDialogDriver& d) {
            auto& panel = static_cast<CDlgCutVolume&>(d.Dialog());
            // Read inside the answer, while the panel and its list exist.
            before = panel.m_list.GetItemText(0, 1);
            after = panel.m_list.GetItemText(1, 1);
            d.Click(IDOK);
        });
        ASSERT_EQ(CCommandManager::Execute(37325), 1);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(before, c.before);
        if (c.side == 0) EXPECT_EQ(after, c.before);
        EXPECT_NE(CCommandManager::GetCurrentId(), 37325u) << "ends in its start";
    }
}

}  // namespace
