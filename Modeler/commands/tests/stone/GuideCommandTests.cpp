// The guide axis and guide delete commands: the horizontal line from an axis line at y = 0 and the line that
// exists already, the angle line straight below its base and by a typed angle, the delete texts, and the
// delete panel under the restricted flag.
#include "CommandFixture.h"
#include "StoneCommandTesting.h"
#include "DialogResponder.h"
#include "panels/DlgGuideDelete.h"
#include "GuideCommands.h"
#include "GuideDeleteCommand.h"
#include "KitModel.h"
#include "WireFixture.h"

namespace {

class GuideCommandTest : public CommandFixture {
protected:
    CDialogResponder m_responder;
};

TEST_F(GuideCommandTest, HorizontalLinesAreOffsetFromTheAxisLineAndNotRepeated)
{
    Recording<CGuideLine32000Command> command(32000);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    GivePoint(command, 0, CCoord(0, 0, 0));
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_NE(command.sent[0].find(" #m{0} $axlnX3"), std::string::npos) << "no line yet: the plain form";
    int seams = 0;
    rbBSeamNumber(rbBCurrent(), &seams);
    ASSERT_EQ(seams, 1) << "the axis line";

    GivePoint(command, 0, CCoord(100, 250, 0));
    ASSERT_EQ(command.sent.size(), 2u);
    EXPECT_EQ(command.sent[1], FormatString("#t{XY[[0.000000,0.000000],T,SID[%d,%d,%d]]} #l{250.000000} "
                                            "#t{XY[[100.000000,250.000000]]} #m{0} $axlnX5;",
                                            rbMCurrent(), rbBCurrent(), seams));
    GivePoint(command, 0, CCoord(40, 0, 0));
    EXPECT_EQ(command.sent.size(), 2u) << "a line at y = 0 exists";
}

TEST_F(GuideCommandTest, AnAngleLineStraightBelowItsBaseIsNinetyDegreesTheOtherWay)
{
    const struct {
        CCoord to;
        const char* tail;
    } cases[] = {{CCoord(10, -50, 0), "#a{90.000000} #m{1} #m{0} $axlnX2"},
                 {CCoord(10, 50, 0), "#a{90.000000} #m{0} #m{0} $axlnX2"},
                 {CCoord(60, 0, 0), "#a{0.000000} #m{0} #m{0} $axlnX2"}};
    for (const auto& c : cases) {
        Recording<CGuideLine32003Command> command(32003);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        GivePoint(command, 0, CCoord(10, 0, 0));
        GivePoint(command, 1, c.to);
        ASSERT_EQ(command.sent.size(), 1u) << c.tail;
        const std::string tail = c.tail;
        EXPECT_EQ(command.sent[0].substr(command.sent[0].size() - tail.size()), tail) << command.sent[0];
    }
}

// A typed angle is degrees whatever the length unit: with lengths in 寸, 45 gives a line at 45 degrees.
using GuideEntryTest = WireFixture;

TEST_F(GuideEntryTest, ATypedAngleIsDegreesInAnyLengthUnit)
{
    g_cSystemSettings.SetUnit(1);
    const struct {
        const char* typed;
        const char* tail;
    } cases[] = {{"45", "#a{45.000000} #m{0} #m{0} $axlnX2"}, {"-30", "#a{30.000000} #m{1} #m{0} $axlnX2"},
                 {"270", "#a{90.000000} #m{1} #m{0} $axlnX2"}};
    for (const auto& c : cases) {
        CModelCommand& command = Run<CGuideLine32003Command>(32003);
        GivePoint(command, 0, CCoord(10, 0, 0));
        Type(command, c.typed);
        const std::vector<std::string>& sent = Record(command).sent;
        ASSERT_EQ(sent.size(), 1u) << c.typed;
        const std::string tail = c.tail;
        EXPECT_EQ(sent[0].substr(sent[0].size() - tail.size()), tail) << sent[0];
        CCommandManager::DeleteAll();
    }
}

// The guide curve asks for its first point, then for the next ones, and for a first point again when it starts over.
TEST_F(GuideCommandTest, AGuideCurveAsksForTheNextPointOnceItHasOne)
{
    class Prompted : public Recording<CGuideCurveCommand> {
    public:
        Prompted() : Recording<CGuideCurveCommand>(32012) {}
        void ShowPrompt(int id) override
        {
            prompt = id;
            Recording<CGuideCurveCommand>::ShowPrompt(id);
        }
        int prompt = 0;
    } command;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(command.prompt, 20604);
    // Each click adds a point to the open list.
    CPickArgument& points = *command.GetArgument(0);
    for (const CCoord& point : {CCoord(0, 0, 0), CCoord(100, 50, 0), CCoord(200, 0, 0)}) {
        points.AddPoint(point);
        command.NextStep(kEventLButtonDown);
        EXPECT_EQ(command.prompt, 20608);
    }
    command.ResetArguments();
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(command.prompt, 20604);
}

TEST_F(GuideCommandTest, DeleteTextsByModeAndView)
{
    const struct {
        int id;
        int plane;
        int activeBody;
        int mode;
        std::string text;
    } cases[] = {
        {32020, 1, 0, 5, " [ ] #m{1} $delaxX1"},
        {32021, 1, 0, 5, " [ ] #m{1} $delaxX2"},
        {32020, 1, 0, 3, ""},
        {32020, 0, 1, 3, " [ ] #m{1} $delaxX1"},
    };
    for (const auto& c : cases) {
        CGuideDeleteCommand command(c.id);
        command.m_bPlane = c.plane;
        command.m_bActiveBody = c.activeBody;
        command.m_nMode = c.mode;
        EXPECT_EQ(command.CommandText(), CString(c.text)) << c.id << " mode " << c.mode;
    }
}

TEST_F(GuideCommandTest, RestrictedFlagDisablesThePlaneAndSpaceModesAndTheBodyOption)
{
    CDlgGuideSeamDelete panel;
    panel.m_nMode = 3;
    panel.m_bRestricted = 1;
    m_responder.Then(1111, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5553), 1);
        EXPECT_FALSE(d.IsEnabled(5553));
        EXPECT_FALSE(d.IsEnabled(5554));
        EXPECT_FALSE(d.IsEnabled(5556));
        EXPECT_TRUE(d.IsEnabled(5555));
        d.Click(5555);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_nMode, 5);
}

}  // namespace

namespace {

TEST_F(GuideCommandTest, AGuideCurveThroughItsPointsIsMadeOnEnter)
{
    Recording<CGuideCurveCommand> command(32012);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    CPickArgument& points = *command.GetArgument(0);
    for (const CCoord& point : {CCoord(0, 0, 0), CCoord(100, 50, 0), CCoord(200, 0, 0)}) points.AddPoint(point);
    EXPECT_EQ(command.GetContextMenuRow(), 20);
    command.DrawFeedback(m_view, 1);   // the rubber curve through the points and the cursor
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_NE(command.sent[0].find("$axcvX1"), std::string::npos) << command.sent[0];
    EXPECT_FALSE(command.HasFailed());
    int seams = 0;
    rbBSeamNumber(rbBCurrent(), &seams);
    EXPECT_EQ(seams, 1);
}

}  // namespace
