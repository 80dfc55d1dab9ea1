// The face hole command: a circle lying above the base projected onto its top and lifted by the depth, the place
// found inside a profile of one edge, and a profile that lies over no picked face.
#include "FaceHoleCommand.h"
#include "FeatureFixture.h"

namespace {

class FaceHoleUnderTest : public QueuedPicks<CFaceHoleCommand> {
public:
    // One face a pick.
    FaceHoleUnderTest() : QueuedPicks(32904) { SetPickMode(0, 0, 0, 0, 0); }
};

class FaceHoleCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        AddStone();
    }

    void Drill(FaceHoleUnderTest& command, int profile, double depth)
    {
        responder.Then(1094, [=](CDialogDriver& d) {
            d.Type(5440, FormatString("%g", depth).c_str());
            d.Click(5445);
            d.Click(IDOK);
        });
        PickTopAndProfile(command, profile);
        ASSERT_EQ(command.GetStep(), 2);
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    }

    // Starts the command and picks the base's top and the profile; the panel runs on the second pick.
    void PickTopAndProfile(FaceHoleUnderTest& command, int profile)
    {
        command.picks.push_back(Loop(1, 6));
        command.picks.push_back(Loop(1, profile));
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 20, 20);
    }
};

TEST_F(FaceHoleCommandTest, ACircleAboveTheTopIsDrilledIntoIt)
{
    const int circle = AddCircle(375, 0, 300, 40);
    FaceHoleUnderTest command;
    Drill(command, circle, 150);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0];
    EXPECT_NE(text.find(" $divfa10  #v{Coord[0.000000,0.000000,-1.000000]} #c{Coord[375.000000,0.000000,300.000000]} "
                        "#K{3} #K{1} $roll $PrjPntSf #u{Coord[0.000000,0.000000,-1.000000]} #l{150.000000} $liffa4 $pop"),
              std::string::npos)
        << "the circle's centre, the direction turned into the material: " << text;
    EXPECT_EQ(command.HasFailed(), 0);
    EXPECT_NEAR((Volume() - 500.0 * 250 * 700) / 99246017.763138 - 1, 0, 1e-6);
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(FaceHoleCommandTest, AProfileOverNoPickedFaceSendsNothing)
{
    const int circle = AddCircle(2000, 0, 300, 40);
    FaceHoleUnderTest command;
    Drill(command, circle, 150);
    EXPECT_TRUE(command.sent.empty());
    ASSERT_FALSE(m_messages.Messages().empty());
    EXPECT_TRUE(m_messages.Messages().back().beep);
    EXPECT_NEAR(Volume(), 1e8 + 500.0 * 250 * 700, 1e-3);
}

}  // namespace

namespace {

// Through the base: beside the die, and under its middle, where the base left round the hole has its centre in the
// hole's tool. The tool is gone afterwards and the die is whole.
TEST_F(FaceHoleCommandTest, AThroughHoleGoesThroughTheFacesStone)
{
    for (const double x : {375.0, 0.0}) {
        SCOPED_TRACE(x);
        const int mark = trMarkFence();
        const int circle = AddCircle(x, 0, 300, 40);
        FaceHoleUnderTest command;
        responder.Then(1094, [](CDialogDriver& d) {
            if (!d.Check(5441)) d.Click(5441);   // the panel keeps the last hole's choice
            d.Click(5445);
            d.Click(IDOK);
        });
        PickTopAndProfile(command, circle);
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        EXPECT_EQ(command.HasFailed(), 0);
        EXPECT_NEAR((Volume() - 500.0 * 250 * 700) / (1e8 - M_PI * 1600 * 200) - 1, 0, 1e-9);
        int shells = 0;
        db_Free(rbBShell(1, &shells));
        EXPECT_EQ(shells, 2) << "the base and the die, no piece of the tool";
        trUdGotoFence(mark);
        trDeleteFence(mark);
    }
}

}  // namespace
