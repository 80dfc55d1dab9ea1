// The multi-hole command: the hole table at the start, the text of one typed point and of a list of points and
// the holes the kernel drills, the work plane on the face while points are picked, and the kind of the face.
#include "FeatureFixture.h"
#include "Lib/GLViewport.h"
#include "shell/ModelerView.h"
#include "MultiHoleCommand.h"
#include "framework/SheetParam.h"

namespace {

// Drills holes into the top face of the stone's base and checks the text sent, the volume left,
// the work plane and the step. The start event opens the hole table, a face pick moves the command
// to its point step, and typed points go through the parameter sheet. A single point sends its
// hole at once, while in list mode the points are gathered until Enter. Cancelling the table ends
// the start with nothing sent.
class MultiHoleUnderTest : public QueuedPicks<CMultiHoleCommand> {
public:
    // One face a pick.
    MultiHoleUnderTest() : QueuedPicks(32905) { SetPickMode(0, 0, 0, 0, 0); }
    // Opens the command's own sheet to the tests, which need it to set a coordinate before
    // reporting the input.
    CSheetParam* Sheet() { return m_pSheet; }
};

class MultiHoleCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        AddStone();
    }

    // The hole table answered with the plain hole's diameter and depth, through or not.
    void AnswerTable(double size, double depth, int bore)
    {
        responder.Then(1373, [=](CDialogDriver& d) {
            d.Choose(5255, 0);
            d.Type(5253, FormatString("%g", size).c_str());
            d.Type(5254, FormatString("%g", depth).c_str());
            // A click turns the check over, so it is made only when the state differs from the one
            // wanted.
            if (d.Check(5251) != bore) d.Click(5251);
            d.Click(IDOK);
        });
    }

    void PickTop(MultiHoleUnderTest& command)
    {
        command.picks.push_back(Loop(1, 6));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        // A failure here ends only this helper; the calling test carries on.
        ASSERT_EQ(command.GetStep(), 1);
    }

    void TypePoint(MultiHoleUnderTest& command, double x, double y, double z)
    {
        // The sheet must hold the point before the event is sent, since the event names just the
        // field 257 and not its values.
        command.Sheet()->SetCoordinate(257, x, y, z);
        command.HandleEvent(m_view, kEventParamInput, 257, 0, 0);
    }

    std::vector<double> GridPlane() const
    {
        double plane[9];
        m_view->GetViewport()->GetGridPlane(plane);
        return std::vector<double>(plane, plane + 9);
    }
};

TEST_F(MultiHoleCommandTest, ATypedPointDrillsAThroughHole)
{
    // Read before the start, so that the plane can be compared exactly once the command has put it
    // back.
    const std::vector<double> plane = GridPlane();
    MultiHoleUnderTest command;
    AnswerTable(10, 0, 1);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickTop(command);
    EXPECT_NE(GridPlane(), plane) << "the work plane lies on the face";
    EXPECT_NEAR(GridPlane()[2], 200, 1e-9);
    TypePoint(command, 300, 150, 200);
    ASSERT_EQ(command.sent.size(), 1u);
    // The table takes a diameter and the text a radius: 10 becomes 5. The depth of 0 typed for the
    // through hole goes out as a length of 1.
    EXPECT_EQ(std::string(command.sent[0]),
              "#L{LID[" + std::to_string(rbMCurrent()) +
                  ",1,6]} #c{Coord[300.000000,150.000000,200.000000]} #r{5.000000} #l{1.000000} #W{0.000000} "
                  "#W{0.000000} [ #m{0} #m{1} #m{0} #m{1} ] $Hole2");
    EXPECT_EQ(command.HasFailed(), 0);
    // Taking off the die, 500 * 250 * 700, leaves the base alone: 100,000,000 less pi * 25 * 200,
    // about 15,708.
    EXPECT_NEAR((Volume() - 500.0 * 250 * 700) / 99984292.036732 - 1, 0, 1e-6);
    EXPECT_EQ(GridPlane(), plane) << "and is back after";
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(MultiHoleCommandTest, AListOfPointsDrillsOneHoleAtEach)
{
    MultiHoleUnderTest command;
    AnswerTable(40, 100, 0);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // List mode is switched on before the face is picked, so the first typed point does not drill
    // by itself.
    command.HandleEvent(m_view, kEventItem1, 0, 0, 0);
    EXPECT_EQ(command.GetItem1Check(), 1);
    PickTop(command);
    TypePoint(command, 300, 150, 200);
    TypePoint(command, -300, 150, 200);
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0];
    EXPECT_NE(text.find("[ #c{Coord[300.000000,150.000000,200.000000]} #c{Coord[-300.000000,150.000000,200.000000]} ] "
                        "#r{20.000000} #l{100.000000}"),
              std::string::npos)
        << text;
    // Two blind holes of radius 20 and depth 100 remove 2 * pi * 400 * 100, about 251,327.
    EXPECT_NEAR((Volume() - 500.0 * 250 * 700) / (1e8 - 2 * M_PI * 400 * 100) - 1, 0, 1e-6);
}

TEST_F(MultiHoleCommandTest, CancellingTheHoleTableAtTheStartSendsNothing)
{
    MultiHoleUnderTest command;
    // Set before the start, so that the 30 typed into the cancelled table has a different value to
    // be told from.
    command.m_rows[0].size = 12;
    responder.Then(1373, [](CDialogDriver& d) {
        d.Type(5253, "30");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(command.HandleEvent(m_view, kEventStart, 0, 0, 0), 0);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(command.m_rows[0].size, 12) << "the table keeps its values";
}

}  // namespace
