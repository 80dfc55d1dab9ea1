// The control-point move on a free-form curve through four points: the control point it chooses (never an end), a
// typed vector executing at once, two points carrying the control point to the second, and the control points shown
// from the pick to the move.
#include "ControlPointCommands.h"
#include "KitCore.h"
#include "KitModel.h"
#include "framework/SheetParam.h"
#include "SolidFixture.h"

#include <cmath>

namespace {

// Runs the two control-point commands on a real curve edge and judges both the text they send and
// the geometry the body holds afterwards. SetUp makes the curve and keeps its edge number and
// control point count, which the helpers and the expected values share. PickEdge starts a command
// and hands it that edge without a view pick, so it has to come before any later point or vector
// is given. Pole then reads a control point back from the body, before and after the move.
class ControlPointTest : public SolidFixture {
protected:
    ControlPointTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        ASSERT_TRUE(m_document->ExecuteCommand("[ #c{Coord[0,0,100]} #c{Coord[50,50,100]} #c{Coord[100,0,100]} "
                                               "#c{Coord[150,50,100]} #c{Coord[200,0,100]} ] #m{0} $curve1 $pop;",
                                               1, 0));
        m_edge = rbBEdgeNumber(rbBCurrent());
        ASSERT_TRUE(m_curve.SetEdge(rbBCurrent(), m_edge));
        m_count = cvCpNumber(&m_curve.Curve());
        ASSERT_GE(m_count, 4);
    }

    // Loads the edge into a fresh primitive on each call, so a value read after a move comes from
    // the body as it then is and not from m_curve, which was filled in SetUp.
    CCoord Pole(int index)
    {
        CCurvePrimitive curve;
        curve.SetEdge(rbBCurrent(), m_edge);
        double p[4] = {};
        cvFNPoint(&curve.Curve(), index, p);
        return CCoord(p[0], p[1], p[2]);
    }

    // Does by hand what a click on the edge would do: the pick goes into argument 0 with the pick
    // type that argument asks for, the argument is marked as clicked, and NextStep lets the
    // command act on it.
    void PickEdge(CModelCommand& command, const CCoord& at)
    {
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        CPickArgument& edge = *command.GetArgument(0);
        CElementRef pick(CId(kKindEdge, rbMCurrent(), rbBCurrent(), m_edge, 0), m_document);
        pick.m_nPickType = edge.GetPickType();
        pick.m_position = at;
        edge.AddPick(pick);
        edge.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
    }

    int m_edge = 0;
    int m_count = 0;
    CCurvePrimitive m_curve;
};

TEST_F(ControlPointTest, TheEndsAreNeverChosen)
{
    // A negative index counts back from the number of control points: with 6 of them, -2 means 4,
    // the one before the last. The third point lies far beyond the start and still gives 1, not
    // the end 0.
    const struct {
        CCoord near;
        int index;
    } cases[] = {{CCoord(0, 0, 100), 1}, {CCoord(200, 0, 100), -2}, {CCoord(-500, 0, 100), 1}};
    for (const auto& c : cases) {
        CMoveControlPointCommand command(33116);
        PickEdge(command, CCoord(0, 0, 100));
        ASSERT_TRUE(command.ChooseControlPoint(c.near));
        EXPECT_EQ(command.m_nIndex, c.index > 0 ? c.index : m_count + c.index);
    }
}

TEST_F(ControlPointTest, ATypedVectorMovesTheNearestControlPointAtOnce)
{
    Recording<CMoveControlPointCommand> command(33116);
    // Starts on page 0, so the page 1 expected at the end can only come from the command.
    command.m_nPropertyPage = 0;
    PickEdge(command, CCoord(200, 0, 100));
    ASSERT_EQ(command.GetStep(), 1);
    // The edge is picked at its end (200,0,100), so the nearest control point that may move is the
    // last but one.
    const int index = m_count - 2;
    // Read before the event, because the parameter input below already moves the control point.
    const CCoord before = Pole(index);
    command.GetSheet()->SetCoordinate(259, 0, 0, 10);
    command.HandleEvent(m_view, kEventParamInput, 259, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(std::string(command.sent[0]),
              FormatString("#E{EID[%d,%d,%d]}  #v{Coord[0.000000,0.000000,10.000000]} #K{%d} #W{10.000000} $MvCpcv",
                           rbMCurrent(), rbBCurrent(), m_edge, index)
                  .c_str());
    EXPECT_EQ(command.HasFailed(), 0);
    EXPECT_NEAR(Pole(index).z, before.z + 10, 1e-6);
    EXPECT_EQ(command.m_nPropertyPage, 1) << "the vector page shows next time";
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(ControlPointTest, TwoPointsCarryTheControlPointToTheSecond)
{
    Recording<CMoveControlPointCommand> command(33116);
    PickEdge(command, CCoord(0, 0, 100));
    // The first point only chooses the control point, so the step stays at 1 and nothing is sent
    // yet. The second point goes into the same argument and sets off the move.
    command.GetArgument(1)->AddPoint(CCoord(5, 5, 100));
    command.NextStep(kEventLButtonDown);
    ASSERT_EQ(command.GetStep(), 1);
    EXPECT_EQ(command.m_nIndex, 1);
    command.GetArgument(1)->AddPoint(CCoord(40, 80, 120));
    command.NextStep(kEventLButtonDown);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text(command.sent[0]);
    EXPECT_NE(text.find(" $cc2v #K{1} #W{"), std::string::npos) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    const CCoord moved = Pole(1);
    // The control point lands on the second point itself. The difference between the two clicks,
    // (35,75,20), is not what is added to it.
    EXPECT_NEAR(moved.x, 40, 1e-6);
    EXPECT_NEAR(moved.y, 80, 1e-6);
    EXPECT_NEAR(moved.z, 120, 1e-6);
}

}  // namespace

namespace {

TEST_F(ControlPointTest, ADraggedControlPointGoesByTheTypedOffsetFromItsGuidePoint)
{
    Recording<CModifyControlPointsCommand> command(33115);
    PickEdge(command, CCoord(0, 0, 100));
    // The edge pick alone sends a first text, before any control point is chosen; the guide point
    // looked for below is expected in the body after it.
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(std::string(command.sent[0]),
              FormatString("#E{EID[%d,%d,%d]} #m{2} $cvcpnt1", rbMCurrent(), rbBCurrent(), m_edge).c_str());
    ASSERT_EQ(command.HasFailed(), 0);
    // The guide point of control point 1.
    const CCoord pole = Pole(1);
    int guide = 0;
    // Point numbers start at 1, so 0 can stand for not found, and the loop ends at the first
    // match. Points whose status is not 1 are passed over before their position is read.
    for (int p = 1; p <= rbBPointNumber(rbBCurrent()) && !guide; ++p) {
        double at[3] = {};
        if (rbPStatus(rbBCurrent(), p) != 1) continue;
        rbPPosition(rbBCurrent(), p, at);
        if (std::fabs(at[0] - pole.x) + std::fabs(at[1] - pole.y) + std::fabs(at[2] - pole.z) < 1e-6) guide = p;
    }
    ASSERT_NE(guide, 0);
    CPickArgument& point = *command.GetArgument(1);
    CElementRef pick(CId(kKindGuidePoint, rbMCurrent(), rbBCurrent(), guide, 0), m_document);
    pick.m_nPickType = point.GetPickType();
    pick.m_position = pole;
    point.AddPick(pick);
    point.SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 2);
    EXPECT_EQ(command.m_bDragging, 1);
    CPickArgument& end = *command.GetArgument(2);
    // Marked as typed, the point counts as an offset: (0,0,10) raises the control point by 10 from
    // where it was and does not carry it to height 10.
    end.AddPoint(CCoord(0, 0, 10));
    end.SetInputState(kInputTyped);
    command.NextStep(0x1401);
    ASSERT_EQ(command.sent.size(), 2u);
    const std::string text(command.sent[1]);
    EXPECT_NE(text.find("#v{Coord[0.000000,0.000000,10.000000]} #m{1} $mdfcv3 $delax3"), std::string::npos) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    EXPECT_NEAR(Pole(1).z, pole.z + 10, 1e-6);
    EXPECT_EQ(command.m_bDragging, 0);
    EXPECT_EQ(command.GetStep(), 0);
}

}  // namespace
