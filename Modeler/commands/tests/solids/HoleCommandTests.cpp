// The hole command: its four texts and the hole they cut, a second hole beside the first, the refusals
// before anything is sent, a failing text or an outline off the face taking the model back, and the panels' Cancel.
#include "FeatureFixture.h"
#include "HoleCommand.h"
#include "KitCore.h"
#include "MessageService.h"
#include "Resources.h"

#include <cmath>

namespace {

class HoleUnderTest : public QueuedPicks<CHoleCommand> {
public:
    HoleUnderTest() : QueuedPicks(32900) {}
    // The text of the given number (1 to 4) is replaced by one that fails.
    int SendCommandText(const CString& text, int update) override
    {
        sent.push_back(text);
        const bool fail = int(sent.size()) == failAt;
        return CHoleCommand::SendCommandText(fail ? CString("#L{LID[1,999,999]} $L2S1") : text, update);
    }
    int failAt = 0;
};

class HoleCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        AddStone();
    }

    // The hole panel answered with the depth and direction, OK.
    void AnswerHole(double depth, int direction = 2)
    {
        responder.Then(1090, [=](CDialogDriver& d) {
            d.Type(5421, FormatString("%g", depth).c_str());
            d.Click(5422 + direction - 2);
            d.Click(IDOK);
        });
    }

    // Starts the command and picks the face and the profile; the panels run on the second pick.
    void PickFaceAndProfile(HoleUnderTest& command, int face, int profile)
    {
        command.picks.push_back(Loop(1, face));
        command.picks.push_back(Loop(1, profile));
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 20, 20);
    }

    // A vertical hole of the depth through the face (the base's top face).
    void Drill(HoleUnderTest& command, int profile, double depth, int face = 6)
    {
        AnswerHole(depth);
        PickFaceAndProfile(command, face, profile);
        ASSERT_EQ(command.GetStep(), 2);
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    }

    static int HistoryDepth()
    {
        int depth = 0;
        for (void* node = trGetCurrentNode(); node; node = trGetParentNode(node)) ++depth;
        return depth;
    }
};

TEST_F(HoleCommandTest, AVerticalHoleSendsFourTextsAsOneHistoryNode)
{
    const int circle = AddCircle(375, 0, 200, 40);
    ASSERT_EQ(circle, 13);
    const int history = HistoryDepth();
    const std::string model = std::to_string(rbMCurrent()), frame = std::to_string(rbFCurrent());
    HoleUnderTest command;
    Drill(command, circle, 150);
    ASSERT_EQ(command.sent.size(), 4u);
    EXPECT_EQ(std::string(command.sent[0]),
              "$PUNEWCURBD #L{LID[" + model + ",1,6]}  $L2S1 #v{Coord[0,0,0]} $cmbshl $S2B $compact");
    EXPECT_EQ(std::string(command.sent[1]), "#L{LID[" + model + ",1,13]} $L2S1 #v{Coord[0,0,0]} $cmbshl $S2B $compact");
    const std::string cut = command.sent[2];
    const std::string start = "#L{LID[" + model + ",2,6]}  $L2S1 $S2B#L{LID[" + model +
                              ",2,7]}  $L2S1 #m{1} $laminaX $pop #v{Coord[0.000000,0.000000,150.000000]} $v2v $v2u";
    EXPECT_EQ(cut.substr(0, start.size()), start);
    EXPECT_EQ(cut.substr(cut.size() - 27), " $differ2 $B2F $unlist $pop");
    EXPECT_EQ(cut.find("$revshl"), std::string::npos) << "a hole downwards from a top face is not turned";
    EXPECT_EQ(std::string(command.sent[3]), "$getbd2 $dup $B2S #F{FID[" + frame +
                                                "]} $selfrm $pop {#v{Coord[0,0,0]} $cmbshl $pop} $map #m{0} $delbd");
    EXPECT_EQ(HistoryDepth(), history + 1) << "one node for the four texts";
    EXPECT_NEAR(Volume() / (1e8 - M_PI * 1600 * 150 + 500.0 * 250 * 700) - 1, 0, 1e-6);
    EXPECT_EQ(FaceCount(), 8 + 6) << "the base gains the hole's wall and bottom";
    EXPECT_EQ(command.GetStep(), 0) << "ready for the next hole";
}

TEST_F(HoleCommandTest, ASecondHoleBesideTheFirstIsCutToo)
{
    const int first = AddCircle(375, 0, 200, 40);
    const int second = AddCircle(-375, 0, 200, 40);
    HoleUnderTest one, two;
    Drill(one, first, 150);
    Drill(two, second, 150, PlaneFaceAt(200, 1));
    const double die = 500.0 * 250 * 700;
    EXPECT_NEAR((Volume() - die) / 98492035.526276 - 1, 0, 1e-6);
}

TEST_F(HoleCommandTest, AFailingTextStopsTheRunAndLeavesTheModelAsBefore)
{
    const int circle = AddCircle(375, 0, 200, 40);
    const double volume = Volume();
    const int history = HistoryDepth();
    for (int failAt : {1, 2, 3}) {
        SCOPED_TRACE(failAt);
        HoleUnderTest command;
        command.failAt = failAt;
        Drill(command, circle, 150);
        EXPECT_EQ(int(command.sent.size()), failAt) << "nothing is sent after the failure";
        EXPECT_EQ(rbBCurrent(), 1);
        EXPECT_NEAR(Volume(), volume, 1e-6);
        EXPECT_EQ(HistoryDepth(), history);
    }
}

TEST_F(HoleCommandTest, AnOutlineOffTheFaceCutsNothingAndSaysSo)
{
    const int circle = AddCircle(3000, 0, 200, 40);
    const double volume = Volume();
    const int history = HistoryDepth();
    HoleUnderTest command;
    Drill(command, circle, 150);
    EXPECT_EQ(command.HasFailed(), 1);
    CString failed;
    AfxLoadString(22800, failed);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{failed});
    EXPECT_NEAR(Volume(), volume, 1e-6);
    EXPECT_EQ(HistoryDepth(), history) << "the texts' steps are taken back";
    EXPECT_EQ(command.GetStep(), 0) << "ready for the next hole";
}

TEST_F(HoleCommandTest, AHorizontalDirectionIsRefusedBeforeAnythingIsSent)
{
    const int circle = AddCircle(375, 0, 200, 40);
    HoleUnderTest command;
    command.m_dVector[0] = 1;
    command.m_dVector[1] = command.m_dVector[2] = 0;
    AnswerHole(150, 4);
    responder.Then(1096, [](CDialogDriver& d) { d.Click(IDOK); });
    responder.Then(1090, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    PickFaceAndProfile(command, 6, circle);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    EXPECT_TRUE(command.sent.empty());
    CString failed;
    AfxLoadString(22800, failed);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{failed});
    EXPECT_EQ(command.GetStep(), 1) << "the panel cancelled after the refusal returns to the profile";
    EXPECT_TRUE(command.GetArgument(0)->HasPicks()) << "the face is kept";
}

TEST_F(HoleCommandTest, CancelOfEitherPanelNeverTrapsTheUser)
{
    const int circle = AddCircle(375, 0, 200, 40);
    const struct {
        const char* what;
        int direction;
        std::vector<UINT> runs;   // the panels run, each cancelled but the first of two
    } cases[] = {
        {"hole panel", 2, {1090}},
        {"hole panel with a stored vector", 4, {1090}},
        {"vector panel, then hole panel", 4, {1090, 1096, 1090}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HoleUnderTest command;
        command.m_nDirection = c.direction;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            const bool ok = c.runs.size() > 1 && i == 0;
            responder.Then(c.runs[i], [ok](CDialogDriver& d) { d.Click(ok ? IDOK : IDCANCEL); });
        }
        PickFaceAndProfile(command, 6, circle);
        EXPECT_EQ(command.GetStep(), 1) << "back to the profile";
        EXPECT_EQ(command.Current(), command.GetArgument(1));
        EXPECT_TRUE(command.sent.empty());
    }
}

}  // namespace

namespace {

// The base's bottom front edge rounded first: the last face of the base, which the working body's highest loop
// names, then looks down and forwards, while the picked top face looks up.
TEST_F(HoleCommandTest, TheHoleFollowsThePickedFaceNotTheStonesLastFace)
{
    const int bottom = EdgeAt(0, -250, 0);
    ASSERT_NE(bottom, 0);
    int v1 = 0, v2 = 0;
    rbEVertex(1, bottom, &v1, &v2);
    ASSERT_TRUE(Run(FormatString("#J{JID[%d,1,%d,%d]} #m{2} #r{20} $spedrd6;", rbMCurrent(), bottom, v1)));
    ASSERT_TRUE(Run("$strdrg $getrmdl2 $M2B $enddrg { #m{0} $lFillet2 } $map;"));
    const int circle = AddCircle(375, 0, 200, 40);
    const double before = Volume();
    HoleUnderTest command;
    Drill(command, circle, 150, PlaneFaceAt(200, 1));
    ASSERT_EQ(command.sent.size(), 4u);
    EXPECT_EQ(command.HasFailed(), 0);
    EXPECT_NEAR((before - Volume()) / (M_PI * 1600 * 150) - 1, 0, 1e-6) << "the hole goes down into the base";
}

}  // namespace

namespace {

// A step on the base: a block fused on its top face beside the die, so that stone stands above the face where the
// hole's circle half lies under it. The hole tool reaches the upper depth above the face, or through, the base and
// the step.
TEST_F(HoleCommandTest, AnUpperDepthOrAThroughHoleCutsAboveTheFaceToo)
{
    ASSERT_TRUE(Run("$PUNEWCURBD #c{Coord[250,0,150]} #l{100} #l{100} #l{100} $Block $pop;"));
    ASSERT_TRUE(Run("#B{BID[1]} #B{BID[2]} $union2 $pop $POCURBD;"));
    const double circle = M_PI * 1600, stepAboveFace = 50;
    const struct {
        const char* what;
        bool through;
        double removed;
    } cases[] = {
        {"150 deep, 100 above", false, circle * 150 + circle / 2 * stepAboveFace},
        {"through", true, circle * 200 + circle / 2 * stepAboveFace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int mark = trMarkFence();
        const int profile = AddCircle(300, 0, 200, 40);
        const double before = Volume();
        HoleUnderTest command;
        responder.Then(1090, [&](CDialogDriver& d) {
            if (c.through) {
                d.Click(5425);
            } else {
                d.Type(5421, "150");
                d.Type(5430, "100");
            }
            d.Click(IDOK);
        });
        PickFaceAndProfile(command, PlaneFaceAt(200, 1), profile);
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        EXPECT_EQ(command.HasFailed(), 0);
        EXPECT_NEAR((before - Volume()) / c.removed - 1, 0, 1e-6);
        trUdGotoFence(mark);
        trDeleteFence(mark);
    }
}

}  // namespace
