// The intersection curves between two overlapping blocks and between a block and a work-frame plane: the choice
// panel handing over to its sub-command, the texts, the wires the kernel makes, the same element on both sides
// refused, and the interference display drawing the crossings until Esc.
#include "IntersectionCurveCommand.h"
#include "KitCore.h"
#include "KitCurves.h"
#include "KitModel.h"
#include "MessageService.h"
#include "ResourceIds.h"
#include "SolidFixture.h"

#include <cmath>

namespace {

// The kind of a whole body in a pick's id. It is not the pick mode: bodies are picked in mode 1
// but carry kind 2, and shells in mode 2 carry kind 3.
constexpr int kKindBodyPick = 2;

// Two overlapping blocks in separate bodies serve all the tests. Results are read from the
// recorded texts, the messages and the growth in edge length of block B's body, which is current
// and so receives the new wires.
class IntersectionCurveTest : public SolidFixture {
protected:
    IntersectionCurveTest() : SolidFixture(2) {}

    // Block A (x -50..50, y -25..25, z 0..30) in the first body, block B (x 0..100, y -15..35, z 10..40) in a body
    // of its own, which stays current.
    void SetUp() override
    {
        SolidFixture::SetUp();
        m_app = GetModelerApp();
        ASSERT_NE(m_app, nullptr);
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_a = rbBCurrent();
        // Defines a frame and a new body bound to it before the second block is made. Without this
        // both blocks would share one body and there would be no pair to intersect.
        ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;",
                                               1, 0));
        // The point is the middle of the block's base: 50 ± 50 in x, 10 ± 25 in y, and from 10 up
        // to 40 in z.
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[50,10,10]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_b = rbBCurrent();
        ASSERT_NE(m_a, m_b);
        SetMode(1);
    }

    void SetMode(int mode)
    {
        m_app->SetPickMode(127, mode);
        m_app->SetPickModeBits(mode);
    }

    // Imitates a finished click: the pick takes the type the argument expects, and the input state
    // is set to clicked. The command does not move on by itself, so the caller follows with
    // NextStep.
    void PickBody(CPickArgument& argument, int body)
    {
        CElementRef pick(CId(kKindBodyPick, rbMCurrent(), body, 0, 0), m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
        argument.SetInputState(kInputClicked);
    }

    // The total length of the live edges of the body.
    static double EdgeLength(int body)
    {
        double sum = 0;
        // Dead numbers are skipped. The tests take this sum before and after a command, and the
        // difference is the length of the wires it made.
        for (int e = 1; e <= rbBEdgeNumber(body); ++e)
            if (rbEStatus(body, e) == 1) sum += raELength(body, e);
        return sum;
    }

    // The live face of the body whose centre lies at the point.
    static int FaceOf(int body, double x, double y, double z)
    {
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            double c[3] = {};
            // Passes over dead loops and those whose type is not 4, before their centre is asked
            // for.
            if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) != 4) continue;
            raLSfCenter(body, loop, c);
            if (std::fabs(c[0] - x) + std::fabs(c[1] - y) + std::fabs(c[2] - z) < 1e-6) return loop;
        }
        return 0;
    }

    CModelerApp* m_app = nullptr;
    int m_a = 0;
    int m_b = 0;
};

// The text that names a body of the current model, as the commands are expected to write it.
std::string B(int body)
{
    return FormatString("#B{BID[%d,%d]}", rbMCurrent(), body).c_str();
}

TEST_F(IntersectionCurveTest, TheChoiceHandsOverAndTheBodiesCrossInAWire)
{
    Recording<CIntersectionCurveCommand> command(33118);
    responder.Then(IDD_INTERSECTION_CURVE, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4401), CString("形状要素間の干渉線生成"));
        EXPECT_EQ(d.Text(4402), CString("形状と平面の干渉線生成"));
        d.Click(4401);
        d.Click(IDOK);
    });
    ASSERT_NE(command.HandleEvent(m_view, kEventStart, 0, 0, 0), 0);
    // The choice command does no intersecting itself: OK in its panel creates a sub-command, which
    // it holds as its delegate.
    auto* elements = dynamic_cast<CIntersectionCurveElementsCommand*>(command.GetDelegate());
    ASSERT_NE(elements, nullptr);
    EXPECT_EQ(elements->GetArgument(0)->GetKind(), 0x10000003);
    // The blocks overlap in x 0..50, y -15..25 and z 10..30, a box of 50 × 40 × 20. Its edges
    // between a face of A and a face of B are the crossing curves.
    const double before = EdgeLength(m_b);
    // The delegate does not record what it sends, so a recording command of the same class is run
    // directly for the rest of the test.
    Recording<CIntersectionCurveElementsCommand> recording(33118);
    recording.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickBody(*recording.GetArgument(0), m_a);
    recording.NextStep(kEventLButtonUp);
    ASSERT_EQ(recording.GetStep(), 1);
    EXPECT_EQ(recording.GetContextMenuRow(), 5);
    PickBody(*recording.GetArgument(1), m_b);
    recording.NextStep(kEventLButtonUp);
    ASSERT_EQ(recording.sent.size(), 1u);
    EXPECT_EQ(std::string(recording.sent[0]), " " + B(m_a) + " " + B(m_b) + " $IntCurve1;");
    EXPECT_EQ(recording.HasFailed(), 0);
    // The overlap's six edges that lie on a face of each block: 20 + 40 + 20 + 40 + 50 + 50.
    EXPECT_NEAR(EdgeLength(m_b) - before, 220, 1e-6);
    // After sending, the command is back at its first step, ready for another pair.
    EXPECT_EQ(recording.GetStep(), 0);
}

TEST_F(IntersectionCurveTest, ACancelledChoiceEndsTheCommandAndTheSheetKeyChoosesAgain)
{
    {
        Recording<CIntersectionCurveCommand> command(33118);
        responder.Then(IDD_INTERSECTION_CURVE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        // A return of 0 with no delegate is how the choice reports that the command is over.
        EXPECT_EQ(command.HandleEvent(m_view, kEventStart, 0, 0, 0), 0);
        EXPECT_EQ(command.GetDelegate(), nullptr);
    }
    Recording<CIntersectionCurveCommand> command(33118);
    // OK without touching a radio accepts the mode already set, which leads to the elements
    // command.
    responder.Then(IDD_INTERSECTION_CURVE, [](CDialogDriver& d) { d.Click(IDOK); });
    ASSERT_NE(command.HandleEvent(m_view, kEventStart, 0, 0, 0), 0);
    EXPECT_NE(dynamic_cast<CIntersectionCurveElementsCommand*>(command.GetDelegate()), nullptr);
    responder.Then(IDD_INTERSECTION_CURVE, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4401), 1) << "the mode chosen before";
        d.Click(4402);
        d.Click(IDOK);
    });
    // The sheet key opens the same panel while a sub-command is running. Choosing the other radio
    // replaces the delegate, so it must be fetched again instead of kept from before.
    command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(command.m_nMode, 1);
    auto* plane = dynamic_cast<CIntersectionCurvePlaneCommand*>(command.GetDelegate());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetArgument(1)->GetKind(), 2);
}

TEST_F(IntersectionCurveTest, TheSameElementOnBothSidesOrAWireShellSendsNothing)
{
    // The side of block A at y = -25. Its centre is at x 0 and halfway up the height of 30, so z
    // is 15.
    const int front = FaceOf(m_a, 0, -25, 15);
    ASSERT_NE(front, 0);
    // Adds a single line to block B's body, giving that body a wire shell beside its solid one.
    ASSERT_TRUE(m_document->ExecuteCommand("[ #t{XY[[0,0]]} #t{XY[[10,0]]} ] #m{0} $polylnX $pop;", 1, 0));
    int count = 0;
    int* shells = rbBShell(m_b, &count);
    // The solid was made first and the line last, so they are the first and last in the list. Both
    // numbers are read before the list is freed.
    const int wire = shells[count - 1], solid = shells[0];
    db_Free(shells);
    // Each of the first three rows puts one element on both sides and expects its own message. The
    // last row pairs two different shells, but one is only a wire, so it is refused with a beep
    // alone.
    const struct {
        int mode;
        CId first, second;
        int message;   // 0: a beep only
        const char* what;
    } cases[] = {
        {1, CId(kKindBodyPick, rbMCurrent(), m_a, 0, 0), CId(kKindBodyPick, rbMCurrent(), m_a, 0, 0), 21036, "bodies"},
        {2, CId(3, rbMCurrent(), m_b, solid, 0), CId(3, rbMCurrent(), m_b, solid, 0), 21037, "shells"},
        {4, CId(4, rbMCurrent(), m_a, front, 0), CId(4, rbMCurrent(), m_a, front, 0), 21038, "faces"},
        {2, CId(3, rbMCurrent(), m_b, solid, 0), CId(3, rbMCurrent(), m_b, wire, 0), 0, "a wire shell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the command starts, so that the pick mode agrees with the kind of the
        // elements given to it.
        SetMode(c.mode);
        m_messages.Clear();
        Recording<CIntersectionCurveElementsCommand> command(33118);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        for (int i : {0, 1}) {
            CPickArgument& argument = *command.GetArgument(i);
            CElementRef pick(i == 0 ? c.first : c.second, m_document);
            pick.m_nPickType = argument.GetPickType();
            argument.AddPick(pick);
            argument.SetInputState(kInputClicked);
        }
        EXPECT_FALSE(command.CommandText().has_value());
        ASSERT_FALSE(m_messages.Messages().empty());
        // The beep comes first and the explanation second, so a refusal without a message number
        // leaves exactly one entry.
        EXPECT_TRUE(m_messages.Messages()[0].beep);
        if (c.message) {
            ASSERT_EQ(m_messages.Messages().size(), 2u);
            CString expected;
            // The expected text is loaded from the resources by its number, so the test does not
            // depend on its wording.
            AfxLoadString(UINT(c.message), expected);
            EXPECT_EQ(m_messages.Messages()[1].text, expected);
        } else {
            EXPECT_EQ(m_messages.Messages().size(), 1u);
        }
    }
}

TEST_F(IntersectionCurveTest, BodiesAgainstAWorkFramePlaneSendOneTextEach)
{
    ListRecording<CIntersectionCurvePlaneCommand> command(33118);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    CPickArgument& bodies = *command.GetArgument(0);
    bodies.m_bWindowSelection = 1;
    PickBody(bodies, m_a);
    PickBody(bodies, m_b);
    // Cancelled, the panel asks for the elements again.
    responder.Then(IDD_FRAME_SELECT, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    command.NextStep(kEventLButtonUp);
    // Cancelling drops both bodies and returns to the first step, which is why they are picked
    // again below.
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_FALSE(command.GetArgument(0)->HasPicks());
    PickBody(*command.GetArgument(0), m_a);
    PickBody(*command.GetArgument(0), m_b);
    responder.Then(IDD_FRAME_SELECT, [](CDialogDriver& d) {
        d.Click(5209);
        // The box is cleared only if it is ticked, since a click toggles it. The test then runs
        // the same way whatever state the panel opens in.
        if (d.Check(5220)) d.Click(5220);
        d.Click(IDOK);
    });
    command.NextStep(kEventLButtonUp);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(command.m_nAxisPosition, 2);
    EXPECT_TRUE(command.sent.empty()) << "the plane of the work frame completes through the finish list";
    // Both cuts are measured here, as the wires of A and B both go into the current body.
    const double before = EdgeLength(m_b);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const std::string text(command.sent[i]);
        // rfind with a start of 0 can match only at the front, so 0 means that the text begins
        // with the body. The texts must follow the order of the picks, A and then B.
        EXPECT_EQ(text.rfind(B(i == 0 ? m_a : m_b), 0), 0u) << text;
        // "$IntCurve4" has 10 characters, so this compares the very end of the text.
        EXPECT_EQ(text.substr(text.size() - 10), "$IntCurve4") << text;
    }
    EXPECT_EQ(command.HasFailed(), 0);
    // The work frame's ZX plane cuts each block in a 100 × 30 rectangle.
    EXPECT_GE(EdgeLength(m_b) - before, 2 * 260 - 1e-6);
}

std::vector<int> g_curves;   // the drawing group of each crossing drawn
int g_erasedGroup = 0;

// Takes the place of the drawing function and draws nothing. Calls without curves are not
// recorded, so an empty g_curves means that no crossing was drawn.
int RecordCurve(int mode, int count, const dbCurve*, const int*, int, int, int)
{
    if (count > 0) g_curves.push_back(mode);
    return 1;
}

int RecordErase(int mode, int, int, int)
{
    g_erasedGroup = mode;
    return 1;
}

TEST_F(IntersectionCurveTest, TheInterferenceDisplayDrawsTheCrossingsUntilEsc)
{
    // Both drawing functions are reached through global pointers, so the real ones are kept here
    // and put back after the last case.
    const auto curve = dr_Curve;
    const auto erase = dr_Erase;
    dr_Curve = RecordCurve;
    dr_Erase = RecordErase;
    const struct {
        double bx;
        int message;
    } cases[] = {{0, 21039}, {500, 21040}};
    // With bx 0 the second body is block B from the setup, which overlaps A. With 500 another
    // block is made in a body of its own at x 450..550, far from A, which ends at x 50.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.bx != 0) {
            ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;",
                                                   1, 0));
            ASSERT_TRUE(m_document->ExecuteCommand(
                FormatString("#c{Coord[%f,0,0]} #l{100} #l{50} #l{30} $Block $pop;", c.bx).c_str(), 1, 0));
        }
        // Taken after the extra block is made, so any change in the count would come from the
        // display command, which must leave the model as it was.
        const int shells = ShellCount();
        g_curves.clear();
        // Reset for each case, so that the 768 checked at the end must come from this command's
        // own erase.
        g_erasedGroup = 0;
        m_messages.Clear();
        Recording<CInterferenceDisplayCommand> command(34012);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickBody(*command.GetArgument(0), m_a);
        command.NextStep(kEventLButtonUp);
        // The current body is block B in the first case and the distant block in the second.
        PickBody(*command.GetArgument(1), rbBCurrent());
        command.NextStep(kEventLButtonUp);
        EXPECT_TRUE(command.sent.empty()) << "nothing goes to the kernel";
        EXPECT_EQ(ShellCount(), shells);
        CString expected;
        AfxLoadString(UINT(c.message), expected);
        ASSERT_FALSE(m_messages.Messages().empty());
        EXPECT_EQ(m_messages.Messages().back().text, expected);
        // Curves must be recorded in the overlapping case and none in the distant one, in
        // agreement with the message shown.
        EXPECT_EQ(g_curves.empty(), c.message == 21040);
        for (int group : g_curves) EXPECT_EQ(group, 768);
        command.OnCancel();
        // Holds in both cases: the erase is expected on Esc even when there was no crossing to
        // draw.
        EXPECT_EQ(g_erasedGroup, 768) << "Esc erases the crossings";
    }
    dr_Curve = curve;
    dr_Erase = erase;
}

}  // namespace
