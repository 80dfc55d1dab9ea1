// The rib and boss commands on a block of 200 x 200 x 30: a circle lying 70 above its top raised down onto it as a
// boss and as a face rib, the text of a straight line grown into a wall as an edge rib, the wrong shell, the
// profile off its plane and the class the selection mode makes.
#include "BossCommand.h"
#include "framework/CommandFactory.h"
#include "FeatureFixture.h"
#include "RibCommand.h"

#include <memory>

namespace {

template <class Member>
class Under : public QueuedPicks<Member> {
public:
    explicit Under(int id) : QueuedPicks<Member>(id) { this->SetPickMode(0, 0, 0, 0, 0); }
};

class RibBossCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        ASSERT_TRUE(Run("#c{Coord[0.000000,0.000000,0.000000]}  #l{200.000000} #l{200.000000} #l{30.000000} $Block $pop;"));
        m_block = Volume();
        ASSERT_NEAR(m_block, 1.2e6, 1e-6);
    }

    // Starts the command, picks the block's shell and the profile; the panel runs on the second pick, then the
    // axis is taken.
    template <class Command>
    void Raise(Command& command, const CElementRef& profile)
    {
        command.picks.push_back(Loop(1, 1));
        command.picks.push_back(profile);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 20, 20);
        if (command.GetStep() == 2) command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    }

    double m_block = 0;
};

// What a boss and a face rib of the circle share: the copy grown down from just inside the circle's centre and the
// stone divided there, the block and the boss left, the profile gone.
void ExpectGrownCircle(const std::string& text, const char* draftWord)
{
    EXPECT_EQ(text.rfind("$PUNEWCURBD #L{LID[", 0), 0u) << text;
    EXPECT_NE(text.find("#v{Coord[0.000000,0.000000,-1.000000]} $GtLpFc $intpol2 $pop "), std::string::npos) << text;
    EXPECT_NE(text.find(draftWord), std::string::npos) << text;
    EXPECT_NE(text.find("#c{Coord[0.000000,0.000000,99.990000]} $Divbdp  $getbd2 $exch $count #K{1} $roll $selfrm "
                        "$pop #v{Coord[0,0,0]} $cmbshl $pop  #m{0} $delbd "),
              std::string::npos)
        << text;
}

// A cylinder of radius 50 from 70 above the block's top down to it.
constexpr double kBoss = 549778.714378;

TEST_F(RibBossCommandTest, ACircleAboveTheBlockGrowsDownOntoIt)
{
    {
        SCOPED_TRACE("boss");
        const int circle = AddCircle(0, 0, 100, 50);
        Under<CBossCommand> boss(32902);
        boss.m_nDraftMode = 0;
        boss.m_dAngle = 5;
        boss.m_nHoleMode = 0;
        boss.m_nDirection = 2;
        boss.m_bMinus = 1;
        boss.m_bSelectFrame = 0;
        boss.m_nTipMode = 0;
        responder.Then(1089, [](CDialogDriver& d) { d.Click(IDOK); });
        Raise(boss, Loop(1, circle));
        ASSERT_EQ(boss.sent.size(), 1u);
        const std::string text = boss.sent[0];
        ExpectGrownCircle(text, " $cu2h $draft1 $intpol2 ");
        EXPECT_NE(text.find("{ #m{1} #a{0.000000} $spang1} $map2 $pop $dup "), std::string::npos)
            << "no draft sends the angle 0: " << text;
        EXPECT_EQ(boss.m_dAngle, 0.0) << "and keeps it";
        EXPECT_EQ(text.find("$ScBoss"), std::string::npos) << text;
        EXPECT_EQ(boss.HasFailed(), 0);
        EXPECT_NEAR(Volume() / (m_block + kBoss) - 1, 0, 1e-6);
        EXPECT_NEAR(LastShell()[0] / kBoss - 1, 0, 1e-6) << "the boss a shell of its own";
        EXPECT_EQ(ShellCount(), 2) << "the block and the boss; the profile is gone";
        EXPECT_EQ(boss.GetStep(), 0);
    }
}

TEST_F(RibBossCommandTest, ACircleAboveTheBlockGrowsDownOntoItAsAFaceRib)
{
    {
        SCOPED_TRACE("face rib");
        const int circle = AddCircle(0, 0, 100, 50);
        Under<CFaceRibCommand> rib(32901);
        rib.m_dAngle = 0;
        rib.m_nDirection = 2;
        rib.m_bMinus = 1;
        rib.m_bSelectFrame = 0;
        rib.m_nTipMode = 0;
        responder.Then(1088, [](CDialogDriver& d) {
            EXPECT_FALSE(d.IsEnabled(5385)) << "no thickness for a face rib";
            d.Click(IDOK);
        });
        Raise(rib, Loop(1, circle));
        ASSERT_EQ(rib.sent.size(), 1u);
        const std::string text = rib.sent[0];
        ExpectGrownCircle(text, " $cu2h $draft3 $intpol2 ");
        EXPECT_EQ(text.find("$spang1"), std::string::npos) << "an angle of 0 leaves the angle piece out: " << text;
        EXPECT_EQ(rib.HasFailed(), 0);
        EXPECT_NEAR(Volume() / (m_block + kBoss) - 1, 0, 1e-6);
        EXPECT_EQ(ShellCount(), 2);
    }
}

// The edge rib's text: the line from its picked end offset towards the side picked on the reference edge and closed
// by the lines to the chain's ends, the wall drafted down to the block and cut by it.
TEST_F(RibBossCommandTest, AStraightLineIsSentAsAWallFromItsPickedEnd)
{
    // The work plane 80 up, 50 above the block's top; coordinates in the text are the work plane's.
    ASSERT_TRUE(Run("#c{Coord[0,0,80]} $mvfrm1;"));
    ASSERT_TRUE(Run("#c{Coord[-50,0,80]} #c{Coord[50,0,80]} $c2t $c2t #m{0} $lineX1 $pop;"));
    const int line = rbBEdgeNumber(1);
    ASSERT_TRUE(Run("#c{Coord[-50,20,80]} #c{Coord[50,20,80]} $c2t $c2t #m{0} $lineX1 $pop;"));
    const int side = rbBEdgeNumber(1);
    Under<CRibCommand> command(32901);
    command.m_dThin = 5;
    command.m_dAngle1 = command.m_dAngle2 = 0;
    command.m_nDirection = 2;
    command.m_bMinus = 1;
    command.m_bSelectFrame = 0;
    command.m_nTipMode = 0;
    responder.Then(1088, [](CDialogDriver& d) { d.Click(IDOK); });
    command.picks.push_back(Loop(1, 1));
    int start = 0, end = 0;
    rbEVertex(1, line, &start, &end);
    command.picks.push_back(CElementRef(CId(4, rbMCurrent(), 1, line, start), m_document));
    CElementRef sidePick(CId(4, rbMCurrent(), 1, side, 0), m_document);
    sidePick.m_position = CCoord(0, 20, 0);
    command.picks.push_back(sidePick);
    if (CModelerApp* app = GetModelerApp()) app->SetPickMode(12, 8);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    for (int i = 0; i < 3; ++i) command.HandleEvent(m_view, kEventLButtonDown, 0, 10 + i, 10);
    ASSERT_EQ(command.GetStep(), 3);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0];
    EXPECT_EQ(text.rfind("$PUNEWCURBD [", 0), 0u) << "one edge wrapped into a chain: " << text;
    EXPECT_NE(text.find(" ] #m{2} $J2es#v{Coord[0,0,0]} $cpycv2 $dup $dup #l{5.000000} #t{XY[[0.000000,20.000000]]} "
                        "#m{0} $offcvX2 "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("#m{0} $es2c $c2t #c{Coord[50.000000,0.000000,0.000000]} $c2t #m{0} $lineX1 $exch #m{1} $es2c "
                        "$c2t #c{Coord[-50.000000,0.000000,0.000000]} $c2t #m{0} $lineX1 "),
              std::string::npos)
        << "the picked end first: " << text;
    EXPECT_NE(text.find(" $cu2h $draft3 $intpol2 $pop $getbd2 #L{LID["), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("$es2J { $J2E } $map2 #m{0} $deledX")) << text;
    // The wall 100 long, 5 thick and 50 high stands on the block as a shell of its own; the line is gone, the side
    // edge is left.
    EXPECT_EQ(command.HasFailed(), 0);
    EXPECT_NEAR(Volume() / 1225000 - 1, 0, 1e-6);
    EXPECT_NEAR(LastShell()[0] / 25000 - 1, 0, 1e-6);
    EXPECT_EQ(ShellCount(), 3);
}

TEST_F(RibBossCommandTest, WrongShellsAndProfilesAreAskedForAgain)
{
    // A wire shell where the stone is wanted.
    const int circle = AddCircle(0, 0, 100, 50);
    Under<CBossCommand> wire(32902);
    wire.picks.push_back(Loop(1, circle));
    wire.HandleEvent(m_view, kEventStart, 0, 0, 0);
    wire.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    EXPECT_EQ(wire.GetStep(), 0);
    ASSERT_FALSE(m_messages.Messages().empty());
    EXPECT_EQ(m_messages.Messages().back().text, "指示したシェルはサーフェスシェルまたはソリッドシェルではありません。");

    // A closed wire that does not lie in one plane.
    ASSERT_TRUE(Run("[ #c{Coord[0,0,50]} #c{Coord[100,0,50]} #c{Coord[100,100,80]} #c{Coord[0,100,50]} ] #m{1} $polyln $pop;"));
    const int bent = rbBLoopNumber(1);
    Under<CBossCommand> boss(32902);
    boss.picks.push_back(Loop(1, 1));
    boss.picks.push_back(Loop(1, bent));
    boss.HandleEvent(m_view, kEventStart, 0, 0, 0);
    boss.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    boss.HandleEvent(m_view, kEventLButtonDown, 0, 20, 20);
    EXPECT_EQ(boss.GetStep(), 1) << "back to the profile, without the panel";
    EXPECT_EQ(m_messages.Messages().back().text, "指示したワイヤーシェルは任意の平面上にありません。");
    EXPECT_TRUE(boss.sent.empty());
}

TEST_F(RibBossCommandTest, TheSelectionModeChoosesTheRibsClass)
{
    CModelerApp* app = GetModelerApp();
    ASSERT_NE(app, nullptr);
    // Mode 0: the start-up mode, none chosen yet.
    for (const auto& [mode, face] :
         {std::pair{4, true}, std::pair{8, false}, std::pair{2, false}, std::pair{0, false}}) {
        app->SetPickMode(0x7F, mode);
        app->SetPickModeBits(mode);
        const CommandCreator creator = FindCommandClass(32901);
        ASSERT_NE(creator, nullptr);
        std::unique_ptr<CModelCommand> command(creator(32901));
        ASSERT_NE(command, nullptr) << mode;
        EXPECT_EQ(dynamic_cast<CFaceRibCommand*>(command.get()) != nullptr, face) << mode;
        EXPECT_EQ(dynamic_cast<CRibCommand*>(command.get()) != nullptr, !face) << mode;
    }
}

}  // namespace
