// The shelling command: the text it sends for picked faces and the wall the kernel makes of it, the outward
// mode, face sets collected and taken back one by one, and the thin-wall errors shown by their own texts.
#include "CustomCommand.h"
#include "FeatureFixture.h"
#include "KitLanguage.h"
#include "MessageService.h"
#include "Resources.h"
#include "ShellingCommand.h"

namespace {

class ShellingUnderTest : public QueuedPicks<CShellingCommand> {
public:
    ShellingUnderTest() : QueuedPicks(32903) {}

};

// Has the signature ioDefineCommand takes, so the kernel can run it as a command that does nothing
// but fail with 3234.
int FailWith3234(int, void*)
{
    return FailWith(3234);
}

class ShellingCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        ASSERT_TRUE(Run("#c{Coord[0,0,0]}  #l{100} #l{50} #l{30} $Block $pop;"));
    }

    // Queues the answer only; the panel runs later, on Enter. The lambda therefore copies its
    // values, as the parameters are gone by then.
    void AnswerPanel(double thin, int outside)
    {
        responder.Then(1080, [=](CDialogDriver& d) {
            d.Type(5379, FormatString("%g", thin).c_str());
            d.Click(5383);
            // A click flips the box, so its state is read first and the result does not depend on
            // how the panel opened.
            if (d.Check(4301) != outside) d.Click(4301);
            d.Click(IDOK);
        });
    }

    // The block again, on a body of its own; the body's number.
    int NewBlock()
    {
        if (!Run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;") ||
            !Run("#c{Coord[0,0,0]}  #l{100} #l{50} #l{30} $Block $pop;"))
            return 0;
        // A body number on success, 0 if either the new body or its block could not be made.
        return rbBCurrent();
    }

    // The pick mode has to be set before the start event. A faceSets of 1 makes the command
    // collect several sets of faces, 0 takes a single one.
    void PickTop(ShellingUnderTest& command, int faceSets, int body = 1)
    {
        command.SetPickMode(faceSets, 0, 0, 0, 0);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        command.picks.push_back(Loop(body, 6));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }

    // The command text's name for the face PickTop picks; both use loop 6, so they must change
    // together.
    static std::string Top(int body)
    {
        return "#L{LID[" + std::to_string(rbMCurrent()) + "," + std::to_string(body) + ",6]}";
    }
};

// The top is open, so the wall of 2 counts twice in length and width but once in height. Inside,
// the hollow is 96 x 46 x 28 and 26352 of the block is left; outside, the shell grows to 104 x 54
// x 32 round the old block, leaving 29712.
TEST_F(ShellingCommandTest, PickedFacesBecomeTheOpeningsOfAWallInsideOrOutside)
{
    const struct {
        int outside;
        const char* mode;
        double volume;
    } cases[] = {
        {0, "#m{2}", 100.0 * 50 * 30 - 96.0 * 46 * 28},
        {1, "#m{8}", 104.0 * 54 * 32 - 100.0 * 50 * 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A body for each case keeps the first wall out of the second one's volume and face count.
        const int body = NewBlock();
        ShellingUnderTest command;
        PickTop(command, 0, body);
        EXPECT_EQ(command.GetContextMenuRow(), 6);
        AnswerPanel(2, c.outside);
        command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(std::string(command.sent[0]), "[ " + Top(body) + " ]$deldup #l{2.000000} #l{0.010000} #l{0.100000} " +
                                                    c.mode + " #m{1} $twall3 $pop");
        EXPECT_NEAR(Volume(body) / c.volume - 1, 0, 1e-6);
        // Five outer faces, five inner ones and the rim round the opening.
        EXPECT_EQ(FaceCount(body), 11);
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(ShellingCommandTest, BackspaceDropsTheLastCollectedFaceSetOnly)
{
    ShellingUnderTest command;
    for (int set = 0; set < 2; ++set) {
        if (set == 0) PickTop(command, 1);
        else {
            command.picks.push_back(Loop(1, 1));
            command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        }
        // Enter asks whether to go on, and the answer must be waiting before the event. Yes stores
        // the set and leaves the command open for another.
        m_messages.QueueAnswer(IDYES);
        command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    }
    ASSERT_EQ(command.Sets().size(), 2u);
    // A copy, since the list it comes from is changed by the step back.
    const CString first = command.Sets()[0];
    command.HandleEvent(m_view, kEventStepBack, 0, 0, 0);
    ASSERT_EQ(command.Sets().size(), 1u);
    EXPECT_EQ(command.Sets()[0], first);
    EXPECT_EQ(m_messages.Texts().size(), 2u) << "the two questions, and the marks taken off without an error";
    EXPECT_EQ(command.GetContextMenuRow(), 6) << "a set is still collected";
    // No ends the collecting and leads to the panel, so the panel's answer is queued along with
    // it.
    m_messages.QueueAnswer(IDNO);
    AnswerPanel(2, 0);
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(std::string(command.sent[0]),
              " [ " + std::string(first) + " ] #l{2.000000} #l{0.010000} #l{0.100000} #m{2} #m{1} $twall4 $pop");
    // The volume of a wall open at the top only. Had the dropped set with loop 1 still been sent,
    // the floor would be missing too and just 17520 would be left.
    EXPECT_NEAR(Volume() / (100.0 * 50 * 30 - 96.0 * 46 * 28) - 1, 0, 1e-6);
    EXPECT_TRUE(command.Sets().empty());
}

TEST_F(ShellingCommandTest, ThinWallErrorsAreShownByTheirOwnTexts)
{
    ASSERT_EQ(ioDefineCommand("$shellingFails", FailWith3234), 0);
    ShellingUnderTest command;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    m_document->SetErrorEnable(1);
    command.SendCommandText("$shellingFails", 1);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0], CShellingCommand::MessageFor(3234));
    // The comparison above would hold for whatever MessageFor returns; the word looked for here
    // ties 3234 to its own text.
    EXPECT_NE(m_messages.Texts()[0].find("自己干渉"), std::string::npos);
    CString failed;
    AfxLoadString(22800, failed);
    // A number without a text of its own falls back to the general failure string.
    EXPECT_EQ(CShellingCommand::MessageFor(1), failed);
}

}  // namespace
