// The sash feature command: the band cut round the four sides of a stone, the position standing twice without
// steps, a second point on the position refused, and the faces kept when the panel is cancelled.
#include "FeatureFixture.h"
#include "SashFeatureCommand.h"
#include "framework/SheetParam.h"

namespace {

// Takes its clicks from the queued picks and opens up the input sheet, so that a test can type a
// point into the running command.
class SashUnderTest : public QueuedPicks<CSashFeatureCommand> {
public:
    SashUnderTest() : QueuedPicks(32907) {}
    CSheetParam* Sheet() { return m_pSheet; }
};

class SashFeatureCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        ASSERT_TRUE(Run("#c{Coord[0,0,0]}  #l{600} #l{150} #l{900} $Block $pop;"));
    }

    // The side faces of the block (loops 2-5).
    void PickSides(SashUnderTest& command)
    {
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        for (int loop = 1; loop <= 6; ++loop) {
            // Faces are told apart by their normals: the top and bottom have a z part of 1 or -1
            // and are passed over, a side has 0. Each pick is queued before the click that takes
            // it.
            double n[3];
            rbLPrNormal(1, loop, n);
            if (std::fabs(n[2]) > 0.5) continue;
            command.picks.push_back(Loop(1, loop));
            command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        }
        // Enter closes the face list and brings up the panel, so a test has to queue its panel
        // answer before calling PickSides.
        command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    }

    void TypePoint(SashUnderTest& command, double x, double y, double z)
    {
        // The value goes into the sheet first; the event carries only the field's number, 257.
        command.Sheet()->SetCoordinate(257, x, y, z);
        command.HandleEvent(m_view, kEventParamInput, 257, 0, 0);
    }
};

// The block is 600 x 150 x 900, or 81000000. A bead 20 wide and 5 high adds (610 x 160 - 600 x
// 150) x 20 = 152000, which gives the 81152000 expected.
TEST_F(SashFeatureCommandTest, ABeadIsRaisedRoundTheFourSides)
{
    SashUnderTest command;
    responder.Then(1587, [](CDialogDriver& d) {
        d.Click(4402);
        d.Click(4406);
        d.Click(4410);
        d.Click(4408);
        d.Type(4101, "20");
        d.Type(4102, "5");
        d.Click(IDOK);
    });
    PickSides(command);
    ASSERT_EQ(command.GetStep(), 1);
    TypePoint(command, 0, 0, 450);
    ASSERT_EQ(command.GetStep(), 2);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0];
    const std::string values = " #K{1} #K{0} #K{1} #K{0} #K{1} #W{20.000000} #W{5.000000} #K{0} #W{0.000000}";
    const std::size_t at = text.find(values);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string position = "#c{Coord[0.000000,0.000000,450.000000]} ";
    EXPECT_EQ(text.substr(at - position.size(), position.size()), position);
    // The rest of the text is compared whole, so anything sent after $FeaSash3 fails as well.
    EXPECT_EQ(text.substr(at + values.size()), position + "$FeaSash3") << "the position stands twice";
    EXPECT_EQ(command.HasFailed(), 0);
    EXPECT_NEAR(Volume() / 81152000 - 1, 0, 1e-6);
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(SashFeatureCommandTest, ASecondPointOnThePositionIsRefused)
{
    SashUnderTest command;
    // With steps switched on the command wants a further point after the position, and that is the
    // one refused here.
    command.m_bIncrement = 1;
    command.m_dIncrement = 50;
    responder.Then(1587, [](CDialogDriver& d) { d.Click(IDOK); });
    PickSides(command);
    TypePoint(command, 0, 0, 450);
    TypePoint(command, 0, 0, 450);
    EXPECT_EQ(command.GetStep(), 2);
    // The refused point must not stay in the argument, or the step would count as answered.
    EXPECT_FALSE(command.GetArgument(2)->HasPicks());
    EXPECT_TRUE(command.sent.empty());
    EXPECT_FALSE(m_messages.Messages().empty());
    EXPECT_TRUE(m_messages.Messages().back().beep);
}

TEST_F(SashFeatureCommandTest, CancellingThePanelKeepsTheFacesOpenForMore)
{
    SashUnderTest command;
    responder.Then(1587, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    PickSides(command);
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 4);
    EXPECT_EQ(command.GetContextMenuRow(), 6);
    // Loop 6 is not one of the four sides, so the count can only reach 5 if the earlier picks were
    // kept and the step still takes clicks.
    command.picks.push_back(Loop(1, 6));
    command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 5);
}

}  // namespace
