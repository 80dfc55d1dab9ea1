// The model checks and the removal of self-intersections: the texts they send, the question and its answers.
#include "CommandFixture.h"
#include "KitModel.h"
#include "MessageService.h"
#include "ModelCheckCommands.h"

namespace {

// Shared by both recorders below and kept for the whole run, so each round clears it before
// reading it. A text goes in before the base class handles it, so it is stored exactly as the
// command passed it, with a closing semicolon only where the command wrote one itself.
std::vector<std::string> g_sent;

class RecordingCheck : public CModelCheckCommand {
public:
    explicit RecordingCheck(int id) : CModelCheckCommand(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        g_sent.push_back(text);
        return CModelCheckCommand::SendCommandText(text, update);
    }
};

template <class Command>
class RecordingPick : public Command {
public:
    explicit RecordingPick(int id) : Command(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        g_sent.push_back(text);
        return Command::SendCommandText(text, update);
    }
};

class ModelCheckTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // CCommandManager::Execute takes only an id, so the recorder has to get in through the
        // registry. RegisterCommandClass hands back the creator it replaces; TearDown registers
        // that again, or later tests would still get recorders.
        for (int id : {36350, 36351}) m_saved[id] = RegisterCommandClass(id, &CreateCommandOf<RecordingCheck>);
        g_sent.clear();
    }
    void TearDown() override
    {
        for (const auto& [id, creator] : m_saved) RegisterCommandClass(id, creator);
        CommandFixture::TearDown();
    }
    std::map<int, CommandCreator> m_saved;
};

TEST_F(ModelCheckTest, ChecksAskWithNoPreselectedAndRepairOnlyOnYes)
{
    AddStone(0);
    const std::string model = "#M{MID[" + std::to_string(rbMCurrent()) + "]} $M2B ";
    const struct {
        int id;
        bool yes;
        std::vector<std::string> texts;
        const char* question;
    } cases[] = {
        {36350, false, {model + "{ #C{CTS[3,0,0]} $chktopl } $map"}, "位相、幾何情報の整合性の補正を行いますか？"},
        {36350, true, {model + "{ #C{CTS[3,0,0]} $chktopl } $map", model + "{ $rfntopl } $map"},
         "位相、幾何情報の整合性の補正を行いますか？"},
        {36351, false, {model + "{ #q{0.000001} #C{CTS[5,0,0]} $chkgeom } $map"}, "立体に含まれる誤差の補正を行いますか？"},
        {36351, true,
         {model + "{ #q{0.000001} #C{CTS[5,0,0]} $chkgeom } $map", model + "{ #q{0.000001} $rfngeom } $map"},
         "立体に含まれる誤差の補正を行いますか？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.yes);
        g_sent.clear();
        m_messages.Clear();
        // With no answer queued, the question must count as not answered with yes: the check text
        // goes out alone. Only the yes rows expect a second text, the repair.
        if (c.yes) m_messages.QueueAnswer(IDYES);
        ASSERT_EQ(CCommandManager::Execute(UINT(c.id)), 1);
        EXPECT_EQ(g_sent, c.texts);
        // Boxes are filtered by the question's text, so other messages don't disturb the count,
        // while asking twice would fail it.
        std::vector<RecordedMessage> boxes;
        for (const RecordedMessage& m : m_messages.Messages())
            if (!m.beep && m.text == CString(c.question)) boxes.push_back(m);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "the check ends whatever the answer";
    }
}

TEST_F(ModelCheckTest, PickedBodiesAreSentToTheirCommandsOneRoundAtATime)
{
    // Plays one pick without the mouse. The start event goes first, then a pick made by hand takes
    // the argument's own pick type, is added and marked as clicked, and NextStep acts on it. The
    // returned list is a copy, so the next round's clear leaves it alone.
    const auto run = [&](CBodyPickCommand& command, int body) {
        g_sent.clear();
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        CPickArgument& argument = *command.GetArgument(0);
        CElementRef pick(CId(2, rbMCurrent(), body, 0, 0), m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
        argument.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
        EXPECT_FALSE(argument.IsDecided()) << "ready for the next body";
        return g_sent;
    };
    const std::string model = std::to_string(rbMCurrent());
    int body = AddStone(0);
    RecordingPick<CRemoveSelfIntersectionCommand> removal(32603);
    EXPECT_EQ(run(removal, body),
              std::vector<std::string>{"#B{BID[" + model + "," + std::to_string(body) + "]} $rmself2;"});
    EXPECT_EQ(removal.GetContextMenuRow(), 4);

    RecordingPick<CBodySelectCommand> select(36301);
    // The body is picked but its first frame is sent, so the number is read from the kit
    // beforehand. The later rbFCurrent check shows that the text also took effect there.
    const int frame = rbBFirstFrame(body);
    ASSERT_GT(frame, 0);
    EXPECT_EQ(run(select, body),
              std::vector<std::string>{"#F{FID[" + model + "," + std::to_string(frame) + "]} $selfrm $pop"});
    EXPECT_EQ(rbFCurrent(), frame);

    // Deletion comes last because the two rounds before it need the body.
    RecordingPick<CBodyDeleteCommand> deletion(36302);
    EXPECT_EQ(run(deletion, body),
              std::vector<std::string>{"#B{BID[" + model + "," + std::to_string(body) + "]} #m{0} $delbd;"});
    EXPECT_NE(rbBInStatus(body), 1) << "the body is gone";
}

}  // namespace
