// The stone attribute command on real stones: the text that writes one shell's or body's attributes,
// quoting of typed names, the offered part number, several shells with the apply flags the differing values
// clear, and the template pick of the source button.
#include "CommandFixture.h"
#include "StoneCommandTesting.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Lib/InfModel.h"
#include "KitCore.h"
#include "KitModel.h"
#include "stone/ShellStoneAttributes.h"
#include "StoneAttributeEditCommand.h"

namespace {

using RecordingAttributeCommand = Recording<CStoneAttributeEditCommand>;

// Three equal stones, 600 × 300 × 200, stand at x 0, 1000 and 2000, so a test can pick one,
// several or a separate template. A test starts the command with a pick mode, queues the dialog
// answers and then picks, because the dialog opens while the pick is handled.
class StoneAttributeCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // Pick mode, number continuation and unit outlive a single test, so their values are kept
        // before anything is changed and TearDown puts them back.
        m_savedMode = m_app->GetPickMode();
        m_savedContinue = g_bContinuePartNumbers;
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        // The unit is fixed because the size text of the dialog, such as 600.00×300.00×200.00, is
        // compared literally.
        g_cSystemSettings.SetUnit(0);
        for (double x : {0.0, 1000.0, 2000.0}) m_bodies.push_back(AddStone(x, 600, 300, 200));
        for (int body : m_bodies) ASSERT_GT(body, 0);
    }
    void TearDown() override
    {
        m_app->SetPickModeBits(m_savedMode);
        g_bContinuePartNumbers = m_savedContinue;
        g_cSystemSettings.SetUnit(m_savedUnit);
        CommandFixture::TearDown();
    }

    // The first shell of the body, or 0 if it has none. The kernel's array is released after the
    // number has been copied out of it.
    static int ShellOf(int body)
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        const int shell = count > 0 ? shells[0] : 0;
        db_Free(shells);
        return shell;
    }
    // The ids carry the kernel's current model at the time of the call, so they have to be made
    // while the fixture's model is current. Kind 35 is used for a shell and kind 2 for a body.
    CId ShellId(int body) const { return CId(35, rbMCurrent(), body, ShellOf(body), 0); }
    CId BodyId(int body) const { return CId(2, rbMCurrent(), body, 0, 0); }
    // The layer comes from the displayed element, as the command's text ends with it. An element
    // that is not displayed gives -1.
    int LayerOf(const CId& id) const
    {
        const CElement* element = m_document->GetDisplayList()->FindElementById(id);
        return element ? element->GetLayer() : -1;
    }

    void Start(RecordingAttributeCommand& command, int mode)
    {
        // The mode has to be set before the start event. The tests pass 2 when they pick shells
        // and 1 when they pick bodies.
        m_app->SetPickModeBits(mode);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }
    // Picks the elements as one list and lets the command run.
    void Pick(RecordingAttributeCommand& command, const std::vector<CId>& ids, int argument = 0)
    {
        // Argument 0 takes the elements to be changed and argument 1 the template. Each pick gets
        // the argument's own pick type, and the clicked state with the button-up event then makes
        // the command take its next step, as a real click would.
        CPickArgument& target = *command.GetArgument(argument);
        for (const CId& id : ids) {
            CElementRef pick(id, m_document);
            pick.m_nPickType = target.GetPickType();
            target.AddPick(pick);
        }
        target.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
    }
    // Writes the shell's attributes straight through the document.
    void Tag(int body, const char* name, int number, const char* material)
    {
        const CString text = FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{%d} #U{\"%s\"} #U{\"\"} #U{\"\"} #U{\"\"} "
                                          "#K{0} $SetSStoneAtter;",
                                          body, ShellOf(body), name, number, material);
        ASSERT_TRUE(m_document->ExecuteCommand(text, 1, 0));
    }

    std::vector<int> m_bodies;
    CDialogResponder m_responder;
    int m_savedMode = 0;
    int m_savedContinue = 0;
    int m_savedUnit = 0;
};

TEST_F(StoneAttributeCommandTest, OneShellGetsAllItsAttributesInOneTextAndReadsThemBack)
{
    // The second name holds a closing brace, a dollar sign and a semicolon, which stay, and a
    // double quote, which is dropped because it would end the literal: a}b$c;d"e is stored as
    // a}b$c;de.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"竿石", "竿石"}, {"a}b$c;d\"e", "a}b$c;de"}};
    for (const auto& c : cases) {
        RecordingAttributeCommand command(37300);
        Start(command, 2);
        m_responder.Then(1518, [&](CDialogDriver& d) {
            d.Type(4501, c.typed);
            d.Type(4101, "1");
            d.Type(4502, "白御影");
            d.Type(4503, "本磨き");
            d.Click(IDOK);
        });
        const int body = m_bodies[0];
        Pick(command, {ShellId(body)});
        const int layer = LayerOf(ShellId(body));
        // One text must carry all the values; the check also stops the test before sent[0] is read
        // from an empty list.
        ASSERT_EQ(command.sent.size(), 1u) << c.typed;
        EXPECT_EQ(command.sent[0], FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{1} #U{\"白御影\"} #U{\"本磨き\"} #U{\"\"} "
                                                "#U{\"\"} #K{%d}$SetSStoneAtter",
                                                body, ShellOf(body), c.stored, layer));
        // The values are read back from the kernel, so this checks what was stored and not just
        // what was sent. A result of 1 means that the shell has attributes.
        CStoneAttr read;
        EXPECT_EQ(GetShellStoneAttributes(body, ShellOf(body), read), 1);
        EXPECT_EQ(read.m_strName, CString(c.stored));
        EXPECT_EQ(read.m_strMaterial, CString("白御影"));
        EXPECT_EQ(read.m_strFinish, CString("本磨き"));
        EXPECT_EQ(read.m_nNumber, 1);
        EXPECT_EQ(command.GetStep(), 0) << "ready for the next shell";
    }
}

TEST_F(StoneAttributeCommandTest, AnUnnumberedShellIsOfferedTheNextPartNumber)
{
    // With continuation off, 0 is offered. With it on, the last number of the model plus one is
    // offered, so 7 gives 8.
    const struct {
        int continued;
        int last;
        const char* offered;
    } cases[] = {{0, 0, "0"}, {1, 7, "8"}};
    for (const auto& c : cases) {
        g_bContinuePartNumbers = c.continued;
        if (c.continued) m_document->GetInfModel()->SetLastPartNumber(c.last);
        RecordingAttributeCommand command(37300);
        Start(command, 2);
        m_responder.Then(1518, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4101), c.offered);
            d.Click(IDCANCEL);
        });
        Pick(command, {ShellId(m_bodies[1])});
        EXPECT_TRUE(command.sent.empty()) << "cancel sends nothing";
    }
}

TEST_F(StoneAttributeCommandTest, SeveralShellsClearTheFlagsOfDifferingValuesAndKeepTheirOwn)
{
    // The names agree, while the numbers and one material differ. In the dialog the name flag
    // therefore stays set and the flags of number and material are cleared.
    Tag(m_bodies[0], "竿石", 3, "白御影");
    Tag(m_bodies[1], "竿石", 4, "黒御影");
    Tag(m_bodies[2], "竿石", 5, "白御影");
    RecordingAttributeCommand command(37300);
    Start(command, 2);
    m_responder.Then(1596, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4501), "竿石");
        EXPECT_EQ(d.Text(4502), "白御影");
        EXPECT_EQ(d.Text(4102), "600.00×300.00×200.00");
        EXPECT_EQ(d.Check(4301), 1);
        EXPECT_EQ(d.Check(4302), 0) << "the numbers differ";
        EXPECT_EQ(d.Check(4303), 0) << "the materials differ";
        // Only the name is flagged, so 上台 goes to the three shells, while numbers 3, 4 and 5 and
        // the materials stay as each shell had them.
        d.Type(4501, "上台");
        d.Click(IDOK);
    });
    Pick(command, {ShellId(m_bodies[0]), ShellId(m_bodies[1]), ShellId(m_bodies[2])});
    // Each shell gets a text of its own, because the values kept differ from shell to shell.
    ASSERT_EQ(command.sent.size(), 3u);
    const struct {
        int number;
        const char* material;
    } kept[] = {{3, "白御影"}, {4, "黒御影"}, {5, "白御影"}};
    for (int i = 0; i < 3; ++i) {
        CStoneAttr read;
        EXPECT_EQ(GetShellStoneAttributes(m_bodies[i], ShellOf(m_bodies[i]), read), 1);
        EXPECT_EQ(read.m_strName, CString("上台")) << i;
        EXPECT_EQ(read.m_nNumber, kept[i].number) << i;
        EXPECT_EQ(read.m_strMaterial, CString(kept[i].material)) << i;
        EXPECT_NE(command.sent[i].find(" $SetSStoneAtter"), std::string::npos) << command.sent[i];
    }
}

TEST_F(StoneAttributeCommandTest, TheSourceButtonTakesTheTemplatesValues)
{
    Tag(m_bodies[2], "上台", 9, "黒御影");
    RecordingAttributeCommand command(37300);
    Start(command, 2);
    // The source button leaves the dialog without sending anything and the command waits at step
    // 1. The second answer is queued only afterwards, for the dialog that opens again once the
    // template has been picked.
    m_responder.Then(1518, [](CDialogDriver& d) { d.Click(4202); });
    Pick(command, {ShellId(m_bodies[0])});
    EXPECT_EQ(command.GetStep(), 1) << "waiting for the template";
    EXPECT_EQ(command.GetContextMenuRow(), 4);
    m_responder.Then(1518, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4501), "上台");
        EXPECT_EQ(d.Text(4502), "黒御影");
        d.Click(IDOK);
    });
    // The pick goes to argument 1, so the third stone is read as the template and the first stays
    // the target. Its number 9 is taken over as it is, not counted on.
    Pick(command, {ShellId(m_bodies[2])}, 1);
    CStoneAttr read;
    EXPECT_EQ(GetShellStoneAttributes(m_bodies[0], ShellOf(m_bodies[0]), read), 1);
    EXPECT_EQ(read.m_strName, CString("上台"));
    EXPECT_EQ(read.m_nNumber, 9);
    EXPECT_EQ(GetShellStoneAttributes(m_bodies[2], ShellOf(m_bodies[2]), read), 1) << "the template stays";
}

TEST_F(StoneAttributeCommandTest, BodiesGetTheirAttributesWithTheBodyWord)
{
    RecordingAttributeCommand command(37300);
    Start(command, 1);
    m_responder.Then(1517, [](CDialogDriver& d) {
        d.Type(4501, "和型");
        d.Type(4502, "白御影");
        d.Click(IDOK);
    });
    const int body = m_bodies[1];
    Pick(command, {BodyId(body)});
    ASSERT_EQ(command.sent.size(), 1u);
    // A body's text has no part number and no finish: name, material, two user texts and the layer
    // follow the body id, and the closing word is a different one from that for shells.
    EXPECT_EQ(command.sent[0], FormatString("#B{BID[%d]} #U{\"和型\"} #U{\"白御影\"} #U{\"\"} #U{\"\"} #K{%d}$SetBStoneAtter",
                                            body, LayerOf(BodyId(body))));
    CString name, material, user1, user2;
    EXPECT_EQ(GetBodyStoneAttributes(body, name, material, user1, user2), 1);
    EXPECT_EQ(name, CString("和型"));
    EXPECT_EQ(material, CString("白御影"));
}

}  // namespace
