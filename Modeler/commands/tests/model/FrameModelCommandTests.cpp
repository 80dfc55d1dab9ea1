// The work-frame and model commands, the type conversion of an edge or a face of a stone and the divisions of
// bodies and shells: their texts as the kit receives them and what the kit then has.
#include "DivideShellsCommand.h"
#include "FrameCommands.h"
#include "KitCore.h"
#include "shell/PanelSupport.h"
#include "PropertySheet.h"
#include "Registry.h"
#include "ModelCommands.h"
#include "SolidFixture.h"
#include "TypeConversionCommand.h"

#include <string>

namespace {

// A recording member that also keeps the last prompt it showed.
template <class Member>
class Prompted : public Recording<Member> {
public:
    explicit Prompted(int id) : Recording<Member>(id) {}
    // The number is noted before the call goes on to the base, so the recording still happens.
    // Just the last number is kept, which is why the tests read prompt straight after the step
    // they are checking.
    void ShowPrompt(int id) override
    {
        prompt = id;
        Recording<Member>::ShowPrompt(id);
    }
    int prompt = 0;
};

// The tests here start a command with Start, put picks into its arguments by hand and move it on
// with NextStep or HandleEvent. What it sent is then read from the recording, and what that did to
// the model is read from the kit itself.
class FrameModelCommandTest : public SolidFixture {
protected:
    FrameModelCommandTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        m_app = GetModelerApp();
        ASSERT_NE(m_app, nullptr);
    }

    // The pick mode is set on the application before the start event, so a command that reads it
    // while starting finds the mode the test wants. A panel that opens during the start needs its
    // answer queued with responder.Then before this call.
    void Start(CModelCommand& command, int mode)
    {
        m_app->SetPickMode(127, mode);
        m_app->SetPickModeBits(mode);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }

    // The volumes of the live shells of the body.
    static std::vector<double> ShellVolumes(int body)
    {
        // rbBShell hands over an array that has to be given back with db_Free, so it is released
        // after the loop and the numbers are not used again. raShVolume fills four doubles, and
        // the volume is the first of them.
        int count = 0;
        int* shells = rbBShell(body, &count);
        std::vector<double> volumes;
        for (int i = 0; i < count; ++i) {
            double result[4] = {};
            raShVolume(body, shells[i], 5, nullptr, result);
            volumes.push_back(result[0]);
        }
        db_Free(shells);
        return volumes;
    }

    // The body as a click gives it, the argument closed.
    void PickBody(CPickArgument& argument, int body)
    {
        // A body is named by kind, model and body alone, so the entity stays 0. The pick takes the
        // type the argument asks for, and the clicked state closes the argument. The command does
        // not move by itself: the caller still has to send NextStep.
        CElementRef pick(CId(kKindBody, rbMCurrent(), body, 0, 0), m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
        argument.SetInputState(kInputClicked);
    }

    CModelerApp* m_app = nullptr;
};

bool EndsWith(const std::string& text, const std::string& end)
{
    // The length is compared first because the subtraction is unsigned. For the text "ab" and the
    // end "abc", 2 - 3 would wrap to a huge position and compare would throw; with the test in
    // front the answer is simply false.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(FrameModelCommandTest, AFrameOnABasePlaneIsDefinedAtOnceAndTurnedOverByPosition)
{
    const struct {
        int radio, reverse;
        const char* plane;
        bool turned;
    } cases[] = {
        {5208, 0, "#F{FID[1]} #m{0} $F2h ", false},
        {5209, 0, "#F{FID[1]} #m{1} $F2h ", true},   // the third plane is turned unless Reverse is on
        {5209, 1, "#F{FID[1]} #m{1} $F2h ", false},
        {5207, 1, "#F{FID[1]} #m{2} $F2h ", true},
    };
    for (const auto& c : cases) {
        // The trace number carries both inputs of the case: 5209 with Reverse on shows as 52091,
        // so the last digit is the Reverse setting.
        SCOPED_TRACE(c.radio * 10 + c.reverse);
        // All cases run on the same model and each one adds a frame, so the count is taken anew
        // here and the check at the end is relative to it.
        const int frames = rbMFrameNumber(rbMCurrent());
        // The expected definition depends on whether a body is current, and that has to be asked
        // before the command runs, since the command itself may change what is current.
        const char* definition = rbBCurrent() > 0 ? "$deffrm2 $selfrm $delfrm" : "$deffrm1 $selfrm $delfrm";
        Recording<CFrameDefineCommand> command(36108);
        responder.Then(1024, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(5220), CString("原点(&B)"));
            d.Click(c.radio);
            // A click toggles a check box, so it is clicked only when its state differs from the
            // case. The result is then the same whatever state the panel opens in; the origin box
            // on the next line is cleared in the same way.
            if (d.Check(5219) != c.reverse) d.Click(5219);
            if (d.Check(5220)) d.Click(5220);
            d.Click(IDOK);
        });
        Start(command, 2);
        ASSERT_EQ(command.sent.size(), 1u) << "nothing to pick";
        std::string expected = std::string(c.plane) + definition;
        // The turn is two more words at the end of the same text, not a second text. With a
        // current body, radio 5207 and Reverse on give "#F{FID[1]} #m{2} $F2h $deffrm2 $selfrm
        // $delfrm $getfrm2 $rfnfrm3".
        if (c.turned) expected += " $getfrm2 $rfnfrm3";
        EXPECT_EQ(std::string(command.sent[0]), expected);
        EXPECT_EQ(command.HasFailed(), 0) << command.sent[0];
        EXPECT_EQ(rbMFrameNumber(rbMCurrent()), frames + 1) << "a new work frame";
    }
}

TEST_F(FrameModelCommandTest, AFrameThroughThreePointsWaitsForTheThird)
{
    Prompted<CFrameDefineCommand> command(36108);
    const int before = rbFCurrent();
    responder.Then(1024, [](CDialogDriver& d) {
        d.Click(5212);
        d.Click(IDOK);
    });
    Start(command, 2);
    CPickArgument& points = *command.GetArgument(0);
    EXPECT_EQ(points.GetSubKind(), 6);
    // The points form a right angle at height 100. They must not lie on one line, or they would
    // fix no plane for the frame.
    const CCoord picks[] = {{0, 0, 100}, {100, 0, 100}, {0, 100, 100}};
    for (int i = 0; i < 3; ++i) {
        points.AddPoint(picks[i]);
        // The first two points are each followed by a button-down step, which sends nothing and
        // asks for the next point: prompt 20779 after the first, 20780 after the second. The third
        // is left open here, because the closing button-up step below completes it.
        if (i < 2) {
            command.NextStep(kEventLButtonDown);
            EXPECT_TRUE(command.sent.empty());
            EXPECT_EQ(command.prompt, i == 0 ? 20779 : 20780);
        }
    }
    points.SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(command.HasFailed(), 0) << command.sent[0];
    EXPECT_NE(rbFCurrent(), before) << "the new frame is current";
}

TEST_F(FrameModelCommandTest, TheFrameTurnsByThePanelsAxisAndAngleAndGoesBackToTheBase)
{
    {
        // A stored angle of 45 is planted so that the check inside the panel means something: the
        // panel must open with 0.0 in spite of it.
        CRegistry().WriteDouble("Tools\\Command-8d08", "Rotate Angle", 45.0);
        Recording<CFrameRotateCommand> rotate(36104);
        responder.Then(1003, [](CDialogDriver& d) {
            EXPECT_EQ(d.Check(5071), 1) << "opens about Z";
            EXPECT_EQ(ReadDouble(d.Text(4101)), 0.0) << "with no angle";
            // The axis is changed from the one the panel opens with, so the text proves that the
            // choice was taken. This radio button gives "#m{0}", and the typed 90 is written with
            // six decimals as "#a{90.000000}".
            d.Click(5069);
            d.Type(4101, "90");
            d.Click(IDOK);
        });
        Start(rotate, 2);
        rotate.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        ASSERT_EQ(rotate.sent.size(), 1u);
        EXPECT_EQ(std::string(rotate.sent[0]), "#m{0} #a{90.000000} #m{0} $rotfrm2");
        EXPECT_EQ(rotate.HasFailed(), 0);

        // A fresh command is used because the first one already holds a sent text. It gets the
        // same two events, so the only difference is the Cancel in the panel, and the empty list
        // can be put down to that.
        Recording<CFrameRotateCommand> cancelled(36104);
        responder.Then(1003, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        Start(cancelled, 2);
        cancelled.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        EXPECT_TRUE(cancelled.sent.empty());
    }
    Recording<CFramePlaceCommand> place(36107);
    Start(place, 2);
    ASSERT_EQ(place.sent.size(), 1u);
    EXPECT_EQ(place.HasFailed(), 0) << place.sent[0];
}

TEST_F(FrameModelCommandTest, ModelsAreMadeSelectedAndJoinedByPicks)
{
    const int first = rbMCurrent();
    Recording<CModelDefineCommand> define(36200);
    Start(define, 2);
    ASSERT_EQ(define.sent.size(), 1u);
    EXPECT_EQ(std::string(define.sent[0]), "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;");
    EXPECT_EQ(define.HasFailed(), 0);
    const int second = rbMCurrent();
    EXPECT_NE(second, first) << "the new model is current";

    Prompted<CModelSelectCommand> select(36201);
    Start(select, 2);
    CPickArgument& model = *select.GetArgument(0);
    // A model is picked with kind 0, its number in the second place, and no body or entity.
    CElementRef pick(CId(0, first, 0, 0, 0), m_document);
    pick.m_nPickType = model.GetPickType();
    model.AddPick(pick);
    model.SetInputState(kInputClicked);
    select.NextStep(kEventLButtonUp);
    ASSERT_EQ(select.sent.size(), 1u);
    EXPECT_TRUE(EndsWith(std::string(select.sent[0]), "$selrmdl $pop;")) << select.sent[0];
    // Selecting the first model again also prepares the join below, which takes the current model
    // first and the newly made one second.
    EXPECT_EQ(rbMCurrent(), first);
    EXPECT_EQ(select.GetStep(), 0) << "the next model may be picked";
    EXPECT_EQ(select.prompt, 20783);

    Recording<CModelIntCommand> join(36203);
    Start(join, 2);
    for (int i = 0; i < 2; ++i) {
        CPickArgument& argument = *join.GetArgument(i);
        CElementRef item(CId(0, i == 0 ? first : second, 0, 0, 0), m_document);
        item.m_nPickType = argument.GetPickType();
        argument.AddPick(item);
        argument.SetInputState(kInputClicked);
        join.NextStep(kEventLButtonUp);
        // The loop index doubles as the number of texts expected so far: 0 after the first model,
        // 1 after the second. A command that sent too early would fail in the first round.
        EXPECT_EQ(join.sent.size(), std::size_t(i)) << "sent after the second model only";
    }
    ASSERT_EQ(join.sent.size(), 1u);
    EXPECT_TRUE(EndsWith(std::string(join.sent[0]), "#C{CTS[2,0,0]} $intmdl;")) << join.sent[0];
    EXPECT_EQ(join.GetStep(), 0);
}

TEST_F(FrameModelCommandTest, AnEdgeAndAFaceTakeTheFormChosenOnTheirPanels)
{
    const int body = AddStone(0, 100, 50, 30);
    int edge = 0;
    // Edges are numbered from 1, so 0 can mean that none was found. The loop ends at the first
    // live straight edge, because a line is what the panel below is expected to propose.
    for (int e = 1; e <= rbBEdgeNumber(body) && !edge; ++e)
        if (rbEStatus(body, e) == 1 && rbEType(body, e) == 16) edge = e;
    ASSERT_GT(edge, 0);
    Prompted<CCommand31036> command(31036);
    Start(command, 8);
    responder.Then(1128, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5700), 1) << "a line proposes a line";
        EXPECT_FALSE(d.IsEnabled(5701)) << "no arc from a line";
        d.Click(5704);
        d.Click(IDOK);
    });
    PickElements(*command.GetArgument(0), kKindEdge, {edge});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_TRUE(EndsWith(std::string(command.sent[0]), " #m{5} $tcv4 ")) << command.sent[0];
    EXPECT_EQ(command.HasFailed(), 0) << command.sent[0];
    EXPECT_EQ(rbEType(body, edge), 80) << "a B-spline now";
    EXPECT_EQ(command.prompt, 20788) << "the next edge";

    const int top = FaceAt(0, 0, 30, 2, 1);
    ASSERT_GT(top, 0);
    // The running command is switched from edges to faces by an event, without a new start. Its
    // recording therefore goes on, and the text for the face is the second one, sent[1].
    command.HandleEvent(m_view, kEventDocumentChanged, 4, 0, 0);
    responder.Then(1129, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5707), 1);
        EXPECT_EQ(d.Text(5720), CString("平面"));
        EXPECT_FALSE(d.IsEnabled(5708));
        d.Click(5716);
        d.Click(IDOK);
    });
    PickElements(*command.GetArgument(0), kKindLoop, {top});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 2u);
    EXPECT_TRUE(EndsWith(std::string(command.sent[1]), " #m{11} $tsf4 ")) << command.sent[1];
    EXPECT_EQ(rbLType(body, top), 176) << "a B-spline surface now";
    const std::vector<double> volumes = ShellVolumes(body);
    ASSERT_EQ(volumes.size(), 1u);
    // The volume is 100 x 50 x 30 = 150000. Both conversions have been made by now, so a changed
    // shape of the edge or the face would show here.
    EXPECT_NEAR(volumes[0], 150000, 1e-3) << "the stone keeps its shape";

    // Cancelled: nothing is sent and the command waits for a face again.
    responder.Then(1129, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // The bottom face is picked because the top one has already been converted. The count of texts
    // has to stay at the 2 sent before.
    PickElements(*command.GetArgument(0), kKindLoop, {FaceAt(0, 0, 0, 2, -1)});
    command.NextStep(kEventLButtonUp);
    EXPECT_EQ(command.sent.size(), 2u);
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(FrameModelCommandTest, ALoopWithoutASurfaceKindIsRefusedAndTheFacePickedAgain)
{
    const int wire = MakeShell("[ #t{XY[[0,0]]} #t{XY[[10,0]]} #t{XY[[10,10]]} ] #m{1} $polylnX $pop;");
    const int loop = FirstLoop(wire);
    // These two checks are the precondition of the test: the loop of the open line is live but has
    // surface kind 0. If the kit gave it a kind, the refusal below would not be what is tested.
    ASSERT_EQ(rbLStatus(rbBCurrent(), loop), 1);
    ASSERT_EQ(rbLType(rbBCurrent(), loop), 0);
    Prompted<CCommand31036> command(31036);
    Start(command, 4);
    PickElements(*command.GetArgument(0), kKindLoop, {loop});
    command.NextStep(kEventLButtonUp);
    EXPECT_TRUE(command.sent.empty());
    bool told = false;
    // The whole record is searched, so the test does not depend on other messages or on their
    // order. The text says that this kind of face cannot be converted.
    for (const RecordedMessage& m : m_messages.Messages()) told = told || m.text == CString("この面の種類は変換できません。");
    EXPECT_TRUE(told) << "no panel for a kind that cannot be converted";
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_EQ(command.prompt, 20787) << "a face again";
    // The refused pick must be dropped from the argument, otherwise the next face would be added
    // to the refused one.
    EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 0);
}

TEST_F(FrameModelCommandTest, ARefusedConversionTellsWhyAndClearsTheStack)
{
    const int body = AddStone(0, 100, 50, 30);
    int edge = 0;
    for (int e = 1; e <= rbBEdgeNumber(body) && !edge; ++e)
        if (rbEStatus(body, e) == 1) edge = e;
    Recording<CCommand31036> command(31036);
    Start(command, 8);
    PickElements(*command.GetArgument(0), kKindEdge, {edge});
    // The code is written into the command and Execute is called directly, going round the panel,
    // which offers only forms of its own. This is how a text that the kit refuses gets sent.
    command.m_nCode = 99;   // no form of the kit
    command.Execute();
    ASSERT_EQ(command.HasFailed(), 1) << command.sent[0];
    EXPECT_GE(Beeps(), 1u);
    bool told = false;
    // Any of the three reasons will do, since which one appears depends on the error the kit
    // reports: no such form, not enough accuracy, or a general failure.
    for (const RecordedMessage& m : m_messages.Messages())
        told = told || m.text == CString("この形状には変換できません。") ||
               m.text == CString("変換の精度が得られないため、変換できません。") ||
               m.text == CString("処理を実行できませんでした。");
    EXPECT_TRUE(told);
    EXPECT_TRUE(m_document->ExecuteCommand("$getfrm2 $pop;", 0, 0)) << "the interpreter takes texts again";
}

TEST_F(FrameModelCommandTest, AStoneIsDividedByTheWorkFramesPlaneWithoutAPick)
{
    const int body = AddStone(0);
    Recording<CDivideShellsCommand> command(31022);
    Start(command, 1);
    PickBody(*command.GetArgument(0), body);
    // The wizard is answered on two pages: the kind of division on the first, the plane of the
    // work frame on the second. The answer is queued before NextStep because closing the body pick
    // is what opens the wizard.
    responder.Then(31022, [](CDialogDriver& d) {
        d.Click(4401);
        d.Click(ID_WIZNEXT);
        d.Click(5209);
        d.Click(ID_WIZFINISH);
    });
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 1);
    // The command now stands at its second step, and the finish event takes the place of a pick
    // there, because the plane is already known from the wizard.
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(command.HasFailed(), 0) << command.sent[0];
    std::vector<double> volumes;
    // The shells of all live bodies are gathered, so the test holds whether the two halves stay in
    // one body or end in two. Equal halves of 54000000 show that the plane went through the
    // middle.
    for (int b : LiveBodies())
        for (double v : ShellVolumes(b)) volumes.push_back(v);
    ASSERT_EQ(volumes.size(), 2u) << command.sent[0];
    for (double v : volumes) EXPECT_NEAR(v, 54000000, 1);
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(FrameModelCommandTest, AFaceSetOnTheElementBeingDividedIsRefused)
{
    const int body = AddStone(0, 100, 50, 30);
    const int shell = LastShellNumber();
    const struct {
        int mode, kind, entity;
        const char* message;
    } cases[] = {
        {2, kKindShell, shell, "面集合が分割するシェルに属しているため、分割することができません。"},
        {1, kKindBody, 0, "面集合が分割するグループ内に属しているため、分割することができません。"},
    };
    for (const auto& c : cases) {
        // The record is cleared for each case because the check below wants exactly one message.
        // The stone can serve both cases, since a refused division leaves it whole.
        m_messages.Clear();
        Recording<CDivideShellsCommand> command(31022);
        Start(command, c.mode);
        if (c.kind == kKindBody) PickBody(*command.GetArgument(0), body);
        else PickElements(*command.GetArgument(0), c.kind, {c.entity});
        responder.Then(31022, [](CDialogDriver& d) {
            d.Click(4402);
            d.Click(ID_WIZFINISH);
        });
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.GetArgument(1)->GetKind(), 0x1000000b);
        // The face set is given the top face of the very stone picked for division. Enter closes
        // the set, and the refusal comes then, before any text is sent. The body case reports the
        // group, the shell case the shell.
        PickElements(*command.GetArgument(1), kKindLoop, {FaceAt(0, 0, 30, 2, 1)});
        command.NextStep(kEventEnter);
        EXPECT_TRUE(command.sent.empty()) << c.message;
        ASSERT_EQ(m_messages.Messages().size(), 1u);
        EXPECT_EQ(m_messages.Messages()[0].text, CString(c.message));
    }
}

}  // namespace
