// The projection of a polyline above a block onto its top face: the text along a frame axis and what the kernel
// makes of it, the direction and vector panels' Cancels, two coincident direction points, and the messages of the
// kernel's errors.
#include "ProjectCurveCommand.h"
#include "KitModel.h"
#include "MessageService.h"
#include "ResourceIds.h"
#include "SolidFixture.h"

namespace {

// The index is the value the command keeps in m_nDirection: taking the panel with the radio at
// index 2 leaves 2 there. In these tests 0 and 2 project along X and Z, 3 asks for two points and
// 4 opens the vector panel.
constexpr int kProjectRadios[5] = {5544, 5545, 5546, 5547, 5548};
constexpr int kSelectFrame = 5549;

// Each test starts with a block and a polyline 50 above its top. The face, edge and vertex numbers
// are read from the kernel in SetUp, so no test relies on fixed numbers.
class ProjectCurveTest : public SolidFixture {
protected:
    ProjectCurveTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_top = FaceAt(0, 0, 30, 2, 1);
        ASSERT_NE(m_top, 0);
        ASSERT_TRUE(m_document->ExecuteCommand(
            "[ #c{Coord[-10,-10,80]} #c{Coord[10,-10,80]} #c{Coord[10,10,80]} ] #m{0} $polyln $pop;", 1, 0));
        // The edge count serves as the number of the newest edge, here the polyline's last one, so
        // it has to be read before anything else is added to the body.
        m_edge = rbBEdgeNumber(rbBCurrent());
        int v2 = 0;
        rbEVertex(rbBCurrent(), m_edge, &m_vertex, &v2);
    }

    // Starts the command with the face-set and chain options off and the face and the edge picked; the direction
    // panel answers next.
    void PickFaceAndEdge(CModelCommand& command)
    {
        // The state is read first so that the last three options go back unchanged; only the first
        // two are forced to 0.
        int set = 0, seq = 0, loopAuto = 0, edgeAuto = 0, navigator = 0;
        command.GetPickState(set, seq, loopAuto, edgeAuto, navigator);
        command.SetPickMode(0, 0, loopAuto, edgeAuto, navigator);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindLoop, {m_top});
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.GetStep(), 1);
        PickElements(*command.GetArgument(1), kKindEdge, {m_edge}, m_vertex);
        command.NextStep(kEventLButtonUp);
    }

    // Counts the shells of type 1 in the current body. The kernel hands over an array that the
    // caller has to release with db_Free.
    static int WireShells()
    {
        int count = 0, wires = 0;
        int* shells = rbBShell(rbBCurrent(), &count);
        for (int i = 0; i < count; ++i) wires += rbShType(rbBCurrent(), shells[i]) == 1;
        db_Free(shells);
        return wires;
    }

    int m_top = 0;
    int m_edge = 0;
    int m_vertex = 0;
};

TEST_F(ProjectCurveTest, AFrameAxisGoesStraightOnAndTheWireLiesOnTheFace)
{
    Recording<CProjectCurveCommand> command(33117);
    // Starts away from the expected 2, so the check at the end proves that the value came from the
    // panel.
    command.m_nDirection = 0;
    command.m_bSelectFrame = 0;
    // Queued before the picks because the panel opens inside the NextStep that takes the edge. A
    // click toggles the check box, so it is clicked only when it is set.
    responder.Then(IDD_PROJECT_CURVE, [](CDialogDriver& d) {
        d.Click(kProjectRadios[2]);
        if (d.Check(kSelectFrame)) d.Click(kSelectFrame);
        d.Click(IDOK);
    });
    PickFaceAndEdge(command);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(command.sent.empty()) << "the axis completes through the finish list";
    // Counted once the polyline exists and before the finish event, so the difference is the
    // projected wire alone.
    const int wires = WireShells();
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text(command.sent[0]);
    // rfind with position 0 matches only at the very start, which makes this a "begins with"
    // check.
    EXPECT_EQ(text.rfind(" [ ", 0), 0u) << text;
    EXPECT_NE(text.find(" ] #m{2} $J2es [ "), std::string::npos) << "the curve before the faces: " << text;
    EXPECT_NE(text.find(" ] $L2fs #u{Coord[0.000000,0.000000,1.000000]} $prjcv2"), std::string::npos) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    EXPECT_EQ(WireShells(), wires + 1);
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_EQ(command.m_nDirection, 2);
}

TEST_F(ProjectCurveTest, CancelledPanelsGoBackOneStep)
{
    Recording<CProjectCurveCommand> command(33117);
    // Radio 4 is clicked below and then abandoned; were it taken too early, m_nDirection would
    // read 4 instead of 2.
    command.m_nDirection = 2;
    // The vector panel's Cancel shows the direction panel again; its Cancel goes back to the curves.
    responder.Then(IDD_PROJECT_CURVE, [](CDialogDriver& d) {
        d.Click(kProjectRadios[4]);
        d.Click(IDOK);
    });
    responder.Then(IDD_DIRECTION_VECTOR, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    responder.Then(IDD_PROJECT_CURVE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    PickFaceAndEdge(command);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(command.GetStep(), 1);
    EXPECT_FALSE(command.GetArgument(1)->HasPicks());
    EXPECT_TRUE(command.GetArgument(0)->HasPicks()) << "the face stays";
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(command.m_nDirection, 2) << "nothing taken from a cancelled panel";

    // Two coincident direction points: the second is asked again.
    responder.Then(IDD_PROJECT_CURVE, [](CDialogDriver& d) {
        d.Click(kProjectRadios[3]);
        d.Click(IDOK);
    });
    // Going back emptied the curve argument, so the edge has to be picked again before the
    // direction panel can open.
    PickElements(*command.GetArgument(1), kKindEdge, {m_edge}, m_vertex);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 2);
    CPickArgument& points = *command.GetArgument(2);
    points.AddPoint(CCoord(0, 0, 0));
    points.AddPoint(CCoord(0, 0, 0));
    // The points were put into the argument directly, so the state a click would leave is set by
    // hand before NextStep looks at it.
    points.SetInputState(kInputClicked);
    m_messages.Clear();
    command.NextStep(kEventLButtonUp);
    EXPECT_EQ(command.GetStep(), 2);
    // Only the second of the two equal points is dropped; the first stays as the start of the
    // direction.
    EXPECT_EQ(points.GetPickCount(), 1);
    ASSERT_FALSE(m_messages.Messages().empty());
    EXPECT_TRUE(m_messages.Messages()[0].beep);
    EXPECT_TRUE(command.sent.empty());
}

TEST_F(ProjectCurveTest, AProjectionThatMissesTheFaceIsToldByItsMessage)
{
    Recording<CProjectCurveCommand> command(33117);
    responder.Then(IDD_PROJECT_CURVE, [](CDialogDriver& d) {
        d.Click(kProjectRadios[0]);
        if (d.Check(kSelectFrame)) d.Click(kSelectFrame);
        d.Click(IDOK);
    });
    PickFaceAndEdge(command);
    const int wires = WireShells();
    m_messages.Clear();
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    // The text did go out, so the failure below is the kernel's answer and not a refusal by the
    // command.
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_NE(command.HasFailed(), 0);
    // The expected text is read from the resources, which keeps the check independent of its
    // wording.
    CString expected;
    AfxLoadString(22602, expected);
    ASSERT_FALSE(m_messages.Messages().empty());
    EXPECT_EQ(m_messages.Messages().back().text, expected) << "along X the curve never meets the top";
    EXPECT_EQ(WireShells(), wires);
}

}  // namespace
