// The edit and transform commands on a box of 100 x 50 x 30 standing at (10, 20, 0): the move and repeated copy
// with typed points and vectors, with and without a rotation, and their preview built by a trial that leaves the
// model, its history and the automatic save as they were; rotations, mirrors, arrays and the scale, each checked
// where the kernel then has the box.
#include "ArrayCommands.h"
#include "BoxPreviewCheck.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplaySettings.h"
#include "Lib/FrameTransform.h"
#include "Lib/GLViewport.h"
#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "commands/MoveCommands.h"
#include "MirrorCommands.h"
#include "RotateCommands.h"
#include "ScaleCommand.h"
#include "ShellMirrorCommands.h"
#include "ShellMoveCommands.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "SolidFixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace {

// A recording member that also notes whether the automatic save was on for each text.
template <class Member>
class Observed : public Recording<Member> {
public:
    // Notes the automatic save setting as it stands when a text goes out, before the text is run.
    // A look at the setting after the command would miss a change that is undone again.
    explicit Observed(int id) : Recording<Member>(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        autosave.push_back(g_cSystemSettings.m_nAutosaveValid);
        return Recording<Member>::SendCommandText(text, update);
    }
    std::vector<int> autosave;
};

// The live frames of the current model.
int LiveFrames()
{
    int frames = 0;
    // Frames are numbered from 1, and the upper number is included. A number can belong to a frame
    // that is no longer live, so the status is asked for each; rbMFrameNumber alone would count
    // too many.
    for (int frame = 1; frame <= rbMFrameNumber(rbMCurrent()); ++frame) frames += rbFInStatus(frame) == 1 ? 1 : 0;
    return frames;
}

template <class Member>
std::string PickTextOf(Recording<Member>& command)
{
    // The reference text of the first picked element as the command itself writes it. Tests use it
    // as the expected beginning of a sent text, so they need not know the format.
    CString text;
    command.GetArgument(0)->GetItemText(0, text);
    return std::string(text);
}

// Every test starts from one box in a fresh first frame. The block's point is the middle of its
// underside, so the box spans x -40 to 60, y -5 to 45 and z 0 to 30, and its volume is 150,000;
// the expected boxes below all come from these numbers. Global settings and stored panel values
// that the tests change are put back in TearDown.
class EditCommandTest : public SolidFixture {
protected:
    EditCommandTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        m_app = GetModelerApp();
        ASSERT_NE(m_app, nullptr);
        // The settings are global and outlive the test, so the values found here are kept for
        // TearDown.
        m_simulation = g_cSystemSettings.m_bSimulation;
        m_orgGroup = g_cSystemSettings.m_bShellOrgGroup;
        m_autosave = g_cSystemSettings.m_nAutosaveValid;
        // The frame is made and selected first, since the block's point is given in the current
        // frame. The body it starts is the one the block then goes into.
        ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[10,20,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        // Read after the block is made: both calls report the newest state, and later blocks would
        // change the answers.
        m_body = rbBCurrent();
        m_shell = LastShellNumber();
    }
    void TearDown() override
    {
        g_cSystemSettings.m_bSimulation = m_simulation;
        g_cSystemSettings.m_bShellOrgGroup = m_orgGroup;
        g_cSystemSettings.m_nAutosaveValid = m_autosave;
        CRegistry registry;
        // The keys end in the command ids in hexadecimal: 7922 is 31010, 7925 is 31013, 7923 is
        // 31011. A panel keeps what was last confirmed, so without this reset one test's angle or
        // position would be the next one's starting value.
        for (const char* key : {"Tools\\Command-7922", "Tools\\Command-7925", "Tools\\Command-7923",
                                "Tools\\Command-7926", "Tools\\Command-7924", "Tools\\Command-7927"}) {
            registry.WriteDouble(key, "Angle", 0);
            registry.WriteInt(key, "Position", 0);
            registry.WriteInt(key, "Reverse", 0);
            registry.WriteInt(key, "Select Frame", 0);
            registry.WriteInt(key, "Shell Property page", 1);
        }
        registry.WriteInt("Tools\\Command-7932", "Mode", 0);
        // The ratios go back to 1 and not to 0, since 1 is the value that leaves a shell's size
        // alone.
        registry.WriteDouble("Tools\\Command-7936", "Scale ratio", 1.0);
        registry.WriteDouble("Tools\\Command-7936", "Rotate angle", 0.0);
        for (const char* axis : {"Scale X", "Scale Y", "Scale Z"}) registry.WriteDouble("Tools\\Command-7932", axis, 1.0);
        // The base fixture is taken down last, after the settings and registry values have been
        // restored.
        SolidFixture::TearDown();
    }

    // The model's first frame becomes current: the box's own frame turns with the box, and the displacement read
    // after a turn would be read in the turned frame.
    void FirstFrameCurrent() { ASSERT_TRUE(m_document->ExecuteCommand("#F{FID[1]} $selfrm;", 1, 0)); }

    // Shells picked and values typed absolute, in millimetres, while it lives; the value window closed after it.
    struct TypedInMillimetres {
        // The entry mode is saved in the initialiser, before the body sets it to 0. The order
        // matters: saved inside the body after the change, the old mode would be lost.
        explicit TypedInMillimetres(EditCommandTest& test) : test(test), entryMode(g_cSystemSettings.m_nEntryMode)
        {
            g_cSystemSettings.m_nEntryMode = 0;
            g_cSystemSettings.SetUnit(0);
            test.m_app->SetPickMode(127, 2);
            test.m_app->SetPickModeBits(2);
        }
        ~TypedInMillimetres()
        {
            g_wndValueInput.SetPrompt(0);
            g_cSystemSettings.m_nEntryMode = entryMode;
            // The unit comes from the settings the fixture saved, not from a copy made here.
            g_cSystemSettings.SetUnit(test.m_settings.unit);
        }
        EditCommandTest& test;
        int entryMode;
    };

    // Starts the command in body (1) or shell (2) mode with the box picked and the rotation panel answered.
    void StartOnBox(CDragCommand& command, int mode, bool rotate, double angle = 0, int position = 0)
    {
        // The pick mode is set before the start event. The steps of a move or copy are: 0 the
        // elements, 1 the rotation axis, 2 the base point, 3 the target.
        m_app->SetPickMode(127, mode);
        m_app->SetPickModeBits(mode);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickTheBox(command, mode, rotate, angle, position);
        // The finish event is sent by hand in place of the posted one, which ends the axis step
        // without an axis. The step is then 2, ready for the base point.
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        // A failing ASSERT returns from this helper only. A caller that must not go on after that
        // has to ask HasFatalFailure, as the tests with two documents do.
        ASSERT_EQ(command.GetStep(), 2);
    }
    // The box picked in the started command and the rotation panel answered: the axis step, whose end the command
    // posts when no axis is to be picked.
    void PickTheBox(CDragCommand& command, int mode, bool rotate, double angle = 0, int position = 0)
    {
        CPickArgument& elements = *command.GetArgument(0);
        // A body is named by model and body alone; for a shell the fourth number is the shell
        // within that body.
        const CId id = mode == 1 ? CId(kKindBody, rbMCurrent(), m_body, 0, 0)
                                 : CId(kKindShell, rbMCurrent(), m_body, m_shell, 0);
        CElementRef pick(id, m_document);
        pick.m_nPickType = elements.GetPickType();
        // The pick is put into the argument directly and the argument marked as clicked, which
        // stands for a mouse pick. NextStep then finds a finished input and opens the panel.
        elements.AddPick(pick);
        elements.SetInputState(kInputClicked);
        responder.Then(mode == 1 ? 1025 : 1372, [=](CDialogDriver& d) {
            // A click toggles the box, so it is sent only when the state differs from the wanted
            // one. The panel may come up with the state of an earlier run, and a blind click would
            // then turn the rotation off.
            if (d.Check(4301) != (rotate ? 1 : 0)) d.Click(4301);
            if (rotate) {
                d.Type(4102, FormatString("%g", angle).c_str());
                // Positions 0, 1 and 2 map to the buttons 5213, 5214 and 5215. They are touched
                // only with the rotation on.
                d.Click(position == 0 ? 5213 : position == 1 ? 5214 : 5215);
            }
            d.Click(IDOK);
        });
        // The panel opens inside this call, so its answer has to be queued above. Afterwards the
        // command stands at the axis step.
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.GetStep(), 1);
    }

    // Glues the shell's mirror in the frame's YZ plane on, answering the panel.
    void GlueMirrorInTheYZPlane(CGlueMirrorCommand& glue, int shell)
    {
        glue.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*glue.GetArgument(0), kKindShell, {shell});
        responder.Then(1371, [](CDialogDriver& d) {
            d.Click(5208);
            // Clicked only when it is off, so that the option ends up on whatever the panel
            // remembers.
            if (!d.Check(4301)) d.Click(4301);
            d.Click(IDOK);
        });
        glue.NextStep(kEventLButtonUp);
        ASSERT_EQ(glue.GetStep(), 1);
        // This ends step 1 and lets the command send its texts; the caller checks them afterwards.
        glue.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    }

    void TypePoint(CModelCommand& command, double x, double y, double z)
    {
        // The value goes into the sheet first and the event then names the field, 257 for a point.
        // The event carries no coordinates, so the other order would deliver the value typed
        // before.
        command.GetSheet()->SetCoordinate(257, x, y, z);
        command.HandleEvent(m_view, kEventParamInput, 257, 0, 0);
    }
    void TypeVector(CModelCommand& command, double x, double y, double z)
    {
        // The same way in as for a point, but through field 259. A vector replaces the base and
        // the target in one input.
        command.GetSheet()->SetCoordinate(259, x, y, z);
        command.HandleEvent(m_view, kEventParamInput, 259, 0, 0);
    }

    // The box of the body's faces: minimum x, y, z, maximum x, y, z.
    std::array<double, 6> BoxOf(int body) const
    {
        // Starts as zeros, so a failed query is reported here and still hands back defined numbers
        // for the comparison that follows.
        std::array<double, 6> box{};
        EXPECT_TRUE(m_document->QueryModelGeometry(CId(kKindBody, rbMCurrent(), body, 0, 0), box.data(), 1));
        return box;
    }

    static void ExpectBox(const std::array<double, 6>& box, const std::array<double, 6>& expected, const char* what)
    {
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(box[i], expected[i], 1e-6) << what << " " << i;
    }

    // A parallel view from above the front onto the box and the places right of it the previews go to: the
    // box's edges stay straight lines of the picture.
    static void LookAtTheBoxAndRightOfIt(CModelerView* view)
    {
        // The camera is a copy: nothing shows in the view until it is set back at the end. The eye
        // is worked out again before that, because the target and the orbit have changed.
        CCamera camera = view->GetCamera();
        // The target has the y and z of the box's centre (10, 20, 15) but lies 150 to its right,
        // which leaves room in the picture for a preview 300 away.
        camera.SetTarget(CCoord(160, 20, 15));
        camera.SetOrbit(-60, 30, camera.GetDistance());
        camera.projection = 0;
        camera.viewSize = 600;
        camera.UpdateEye();
        view->SetCamera(camera);
    }

    // A second document holding a copy of the box, and its view.
    std::pair<CModelerDoc*, CModelerView*> OpenSecondDocument()
    {
        const std::string path = PathOf("second.wjl");
        EXPECT_TRUE(m_document->DoSave(path.c_str(), TRUE));
        // The first document now belongs to second.wjl. Opening a copy under another name gives a
        // document of its own, where opening the same path would lead back to the one already
        // open.
        std::filesystem::copy_file(path, PathOf("third.wjl"));
        auto* second = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(PathOf("third.wjl").c_str()));
        // A failed opening gives two null pointers, which the callers test through the view before
        // they use either.
        if (!second) return {nullptr, nullptr};
        POSITION position = second->GetFirstViewPosition();
        return {second, dynamic_cast<CModelerView*>(second->GetNextView(position))};
    }
    // Starts the command on the box in body (1) or shell (2) mode, its base at the origin, and types the target
    // (500, 0, 0) in the second document's view.
    void DropIntoSecond(CDragCommand& command, int mode, CModelerDoc* second, CModelerView* secondView)
    {
        StartOnBox(command, mode, false);
        // With the base at the origin the typed target is itself the displacement, here 500 along
        // X.
        TypePoint(command, 0, 0, 0);
        ASSERT_EQ(command.GetStep(), 3);
        // The documents are switched between the base and the target: the command began in the
        // first document and gets its last input from the second one's view.
        m_app->SetActiveModelerView(secondView);
        m_app->SetActiveModelerDoc(second);
        command.GetSheet()->SetCoordinate(257, 500, 0, 0);
        command.HandleEvent(secondView, kEventParamInput, 257, 0, 0);
    }
    void MakeActive(CModelerView* view)
    {
        // The view, the document and the kernel's current model are switched together. Left out,
        // the last one would keep kernel calls working on the other document's model.
        m_app->SetActiveModelerView(view);
        m_app->SetActiveModelerDoc(view->GetDocument());
        view->GetDocument()->SelectModel(0);
    }

    CModelerApp* m_app = nullptr;
    int m_body = 0;
    int m_shell = 0;
    int m_simulation = 0;
    int m_orgGroup = 0;
    int m_autosave = 0;
};

TEST_F(EditCommandTest, TypedPointsMoveTheBoxAndTurnItAboutTheBase)
{
    const struct {
        const char* what;
        bool rotate;
        double base[3], target[3];
        // The first box is the start moved by 500: -40 + 500 = 460. In the second the corner (-40,
        // -5) is the base: the 100 along X turn to Y and the 50 along Y to -X, giving x -90 to -40
        // and y -5 to 95, and the move adds 500 to x.
        std::array<double, 6> box;
    } cases[] = {
        {"no rotation", false, {0, 0, 0}, {500, 0, 0}, {460, -5, 0, 560, 45, 30}},
        {"a quarter turn about Z", true, {-40, -5, 0}, {460, -5, 0}, {410, -5, 0, 460, 95, 30}},
    };
    FirstFrameCurrent();
    for (const auto& c : cases) {
        void* before = trGetCurrentNode();
        Recording<CMoveCommand> command(31010);
        // The angle is passed in both cases but typed only when the rotation is on.
        StartOnBox(command, 1, c.rotate, 90, 2);
        TypePoint(command, c.base[0], c.base[1], c.base[2]);
        ASSERT_EQ(command.GetStep(), 3) << c.what;
        TypePoint(command, c.target[0], c.target[1], c.target[2]);
        ASSERT_EQ(command.sent.size(), 1u) << c.what;
        const std::string text = command.sent[0];
        // The text is expected to hold the difference of target and base, not the target: from
        // (-40, -5, 0) to (460, -5, 0) it is (500, 0, 0).
        const std::string vector = FormatString(" #v{Coord[%f,%f,%f]} ", c.target[0] - c.base[0],
                                                c.target[1] - c.base[1], c.target[2] - c.base[2]).c_str();
        // A find from the end limited to position 0 asks whether the text begins with the pick's
        // reference.
        EXPECT_EQ(text.rfind(PickTextOf(command), 0), 0u) << text;
        EXPECT_NE(text.find(vector + " $dup #K{3} #K{1} $roll $mvbd $MovBMatrix"), std::string::npos) << text;
        EXPECT_EQ(text.find("$rotbd") != std::string::npos, c.rotate) << text;
        EXPECT_EQ(text.find("$RotBMatrix") != std::string::npos, c.rotate) << text;
        EXPECT_EQ(command.HasFailed(), 0) << text;
        EXPECT_EQ(command.GetStep(), 0) << c.what;
        ExpectBox(BoxOf(m_body), c.box, c.what);
        // The node before the command must be the direct parent of the present one; a second step
        // in between would leave the user with two undos for one move.
        EXPECT_EQ(trGetParentNode(trGetCurrentNode()), before) << c.what << ": one history step";
        const char* label = trGetLabel(trGetCurrentNode());
        EXPECT_EQ(CString(label ? label : ""), command.GetName()) << c.what;
        // Takes the box back to its start, from which the next case's numbers are reckoned.
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    }
}

TEST_F(EditCommandTest, AVectorCompletesBothPointsAndTurnsAboutTheJoinedBoxesCentre)
{
    FirstFrameCurrent();
    Recording<CMoveCommand> command(31010);
    StartOnBox(command, 1, true, 90, 2);
    // One vector fills both the base and the target step, so the command sends its text at once
    // and is back at step 0.
    TypeVector(command, 10, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0];
    EXPECT_NE(text.find("#c{Coord[10.000000,20.000000,15.000000]}"), std::string::npos) << text;
    EXPECT_NE(text.find(" #v{Coord[10.000000,0.000000,0.000000]} $dup"), std::string::npos) << text;
    EXPECT_EQ(command.GetStep(), 0);
    // A quarter turn about the centre, then 10 along X.
    ExpectBox(BoxOf(m_body), {-5, -30, 0, 45, 70, 30}, "turned and moved");
}

TEST_F(EditCommandTest, CombinedShellsCarryTheCombineWords)
{
    const struct {
        int orgGroup;
        bool combined;
    } cases[] = {{0, true}, {1, false}};
    // The setting works the other way round from the expected words: 0 combines the shells and
    // adds $cmbshl, 1 keeps them in their group and leaves it out. The execute check follows the
    // setting.
    for (const auto& c : cases) {
        g_cSystemSettings.m_bShellOrgGroup = c.orgGroup;
        Recording<CMoveCommand> command(31010);
        StartOnBox(command, 2, false);
        EXPECT_EQ(command.GetExecuteCheck(), c.combined ? 0 : 1);
        TypePoint(command, 0, 0, 0);
        TypePoint(command, 0, 100, 0);
        ASSERT_EQ(command.sent.size(), 1u);
        const std::string text = command.sent[0];
        EXPECT_EQ(text.find(" #v{Coord[0,0,0]} $cmbshl ") != std::string::npos, c.combined) << text;
        EXPECT_NE(text.find("$mvshl #m{1} $MovSMatrix1"), std::string::npos) << text;
        EXPECT_EQ(command.HasFailed(), 0) << text;
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    }
}

TEST_F(EditCommandTest, TheCopyWaitsForMoreTargetsWithTheSameBase)
{
    const std::vector<int> before = LiveBodies();
    Recording<CRepeatCopyCommand> command(31013);
    StartOnBox(command, 1, false);
    TypePoint(command, 0, 0, 0);
    // The targets are all measured from the one base at the origin, so the copies stand 200, 400
    // and 600 from the original and not from one another.
    for (double x : {200.0, 400.0, 600.0}) {
        ASSERT_EQ(command.GetStep(), 3);
        TypePoint(command, x, 0, 0);
        EXPECT_EQ(command.HasFailed(), 0) << command.sent.back();
    }
    EXPECT_EQ(command.GetStep(), 3);
    ASSERT_EQ(command.sent.size(), 3u);
    EXPECT_EQ(std::string(command.sent[0]).rfind("$PUNEWCURBD " + PickTextOf(command) + " $CPYBD $getbd3", 0),
              0u)
        << command.sent[0];
    const std::vector<int> made = BodiesMadeSince(before);
    ASSERT_EQ(made.size(), 3u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        // The bodies are compared in the order they were made. For the first copy x is 200, and
        // its box runs from 160 to 260.
        const double x = 200.0 * double(i + 1);
        ExpectBox(BoxOf(made[i]), {x - 40, -5, 0, x + 60, 45, 30}, "copy");
        EXPECT_NEAR(VolumeAndCentre(made[i])[0], 150000, 1e-6);
    }
    ExpectBox(BoxOf(m_body), {-40, -5, 0, 60, 45, 30}, "the original stays");

    // Finishing returns to the elements; a typed vector returns to the base point.
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_FALSE(command.GetArgument(0)->HasPicks());

    // The menu's finish item (39300) reaches the command as Enter with a first word of 1.
    Recording<CRepeatCopyCommand> menu(31013);
    StartOnBox(menu, 1, false);
    TypePoint(menu, 0, 0, 0);
    TypePoint(menu, 800, 0, 0);
    ASSERT_EQ(menu.GetStep(), 3);
    menu.HandleEvent(m_view, kEventEnter, 1, 0, 0);
    EXPECT_EQ(menu.GetStep(), 0);
    EXPECT_FALSE(menu.GetArgument(0)->HasPicks());

    Recording<CRepeatCopyCommand> typed(31013);
    StartOnBox(typed, 1, false);
    // Here the base is not kept: after a vector the command stands at step 2, where a typed target
    // would have left it at 3.
    TypeVector(typed, 0, 300, 0);
    EXPECT_EQ(typed.GetStep(), 2);
    EXPECT_EQ(typed.HasFailed(), 0);
    // Three copies from the first command, one from the second at 800 and one from the vector
    // along Y make five since the start.
    EXPECT_EQ(BodiesMadeSince(before).size(), 5u);
}

TEST_F(EditCommandTest, ThePreviewTrialLeavesTheModelAndItsHistory)
{
    const struct {
        int simulation;
        bool move;
        bool lists;
    } cases[] = {{2, true, true}, {2, false, true}, {1, true, false}, {1, false, false}};
    for (const auto& c : cases) {
        g_cSystemSettings.m_bSimulation = c.simulation;
        g_cSystemSettings.m_nAutosaveValid = 1;
        std::unique_ptr<CDragCommand> command;
        // The recorded lists belong to the derived commands and cannot be reached through the base
        // pointer. Their addresses are taken before the ownership moves on and stay good, since
        // moving a unique_ptr leaves the object where it is.
        std::vector<int>* autosave = nullptr;
        std::vector<CString>* sent = nullptr;
        if (c.move) {
            auto move = std::make_unique<Observed<CMoveCommand>>(31010);
            autosave = &move->autosave;
            sent = &move->sent;
            command = std::move(move);
        } else {
            auto copy = std::make_unique<Observed<CRepeatCopyCommand>>(31013);
            autosave = &copy->autosave;
            sent = &copy->sent;
            command = std::move(copy);
        }
        StartOnBox(*command, 1, false);
        TypePoint(*command, 0, 0, 0);
        ASSERT_EQ(command->GetStep(), 3);
        // The node, its label, the bodies and the box are noted just before the trial. The trial
        // really runs its texts in the kernel, so these are the things it has to bring back.
        void* node = trGetCurrentNode();
        const std::string label = trGetLabel(node) ? trGetLabel(node) : "";
        const std::vector<int> bodies = LiveBodies();

        const int corners = command->BuildDragPreview(m_view);
        const std::string what = std::to_string(c.simulation) + (c.move ? " move" : " copy");
        CDisplayList* list = m_document->GetDisplayList();
        EXPECT_EQ(list->m_nDragLists > 0, c.lists) << what;
        EXPECT_EQ(corners != 0, !c.lists) << what;
        EXPECT_EQ(trGetCurrentNode(), node) << what << ": the user's last step stays";
        EXPECT_EQ(trGetLabel(node) ? std::string(trGetLabel(node)) : std::string(), label) << what;
        EXPECT_EQ(LiveBodies(), bodies) << what;
        ExpectBox(BoxOf(m_body), {-40, -5, 0, 60, 45, 30}, what.c_str());
        // Without this the next check could pass on an empty list: no texts would mean 0 zeros out
        // of 0.
        ASSERT_FALSE(sent->empty()) << what;
        // The count of zeros equals the number of texts when the setting was off for each one. The
        // check after it makes sure that the setting is back at 1.
        EXPECT_EQ(std::count(autosave->begin(), autosave->end(), 0), std::ptrdiff_t(autosave->size()))
            << what << ": the trial's texts run without the automatic save";
        EXPECT_EQ(g_cSystemSettings.m_nAutosaveValid, 1) << what;
        command->RemovePreview(m_document);
        // Removing the preview also resets the number of lists to 0, the state in which a new
        // build may be tried.
        EXPECT_EQ(list->m_nDragLists, 0) << what;
    }
}

TEST_F(EditCommandTest, CursorMovesShiftTheBuiltPreviewWithoutKernelWork)
{
    const struct {
        int simulation;
        int stateBefore;
        bool lists;
        std::size_t texts;
    } cases[] = {
        {0, 0, false, 0},    // no trial at all
        {2, 0, true, 1},     // one trial, then only the offset follows the cursor
        {2, -1, false, 0},   // a failed build is not tried again in the same target step
    };
    for (const auto& c : cases) {
        g_cSystemSettings.m_bSimulation = c.simulation;
        Recording<CMoveCommand> command(31010);
        StartOnBox(command, 1, false);
        TypePoint(command, 0, 0, 0);
        ASSERT_EQ(command.GetStep(), 3);
        CDisplayList* list = m_document->GetDisplayList();
        // The number of lists doubles as the state of the build: 0 is not yet tried, above 0 is
        // built, and -1 marks a build that failed. Seeding -1 plays a failure without needing one.
        list->m_nDragLists = c.stateBefore;
        // Three rounds of erase and draw stand for three cursor moves. A trial for each would send
        // three texts, while at most one is expected.
        for (int move = 0; move < 3; ++move) {
            command.DrawFeedback(m_view, 0);
            command.DrawFeedback(m_view, 1);
        }
        EXPECT_EQ(command.sent.size(), c.texts) << c.simulation;
        EXPECT_EQ(list->m_nDragLists > 0, c.lists) << c.simulation;
        ExpectBox(BoxOf(m_body), {-40, -5, 0, 60, 45, 30}, "the box stays");
        command.RemovePreview(m_document);
    }
}

// A move or copy whose cursor is set by the test: the old feedback erased in the view that showed it, the
// cursor moved in a view whose document the command then works for, the new drawn, as the command manager does
// on a mouse move.
template <class Member>
class CursorMove : public Recording<Member> {
public:
    explicit CursorMove(int id = 31010) : Recording<Member>(id) {}
    // The order is the point of this helper. The old feedback is erased while the command still
    // belongs to the old view and document; only then are both switched and the cursor set, so
    // that the new drawing finds them. On the first call nothing has been shown, and nothing is
    // erased.
    void MoveTo(CModelerView* view, const CCoord& point)
    {
        if (shown) this->DrawFeedback(shown, 0);
        this->m_pView = view;
        this->m_pDoc = view->GetDocument();
        this->m_ptLast = point;
        this->DrawFeedback(view, 1);
        // Remembered for the next move, which may come from a different view and must erase here.
        shown = view;
    }
    CModelerView* shown = nullptr;
};

TEST_F(EditCommandTest, TheBoxPreviewDrawsTheTwelveEdgesAtTheOffset)
{
    g_cSystemSettings.m_bSimulation = 1;
    LookAtTheBoxAndRightOfIt(m_view);
    int width = 0, height = 0;
    const auto grab = [&] { return Grab(m_view, width, height); };

    CursorMove<CMoveCommand> command;
    StartOnBox(command, 1, false);
    TypePoint(command, 0, 0, 0);
    ASSERT_EQ(command.GetStep(), 3);
    // Taken at the target step before the first cursor move, so it differs from later pictures by
    // the preview alone.
    const std::vector<COLORREF> plain = grab();
    ASSERT_GT(width * height, 0);

    // Looks for changed pixels at five places along the edges, from a tenth to nine tenths of
    // their length. The ends are left out, where edges meet.
    const auto expectEdges = [&](const std::vector<COLORREF>& shown, const CCoord& offset, const char* what) {
        ExpectBoxEdgesDrawn(m_view->GetViewport(), plain, shown, width, height, {-40, -5, 0, 60, 45, 30}, offset,
                            {0.1, 0.3, 0.5, 0.7, 0.9}, what);
    };

    const CCoord first(300, 0, 0), second(250, 150, 0);
    command.MoveTo(m_view, first);
    const std::vector<COLORREF> atFirst = grab();
    expectEdges(atFirst, first, "first place");
    command.MoveTo(m_view, second);
    expectEdges(grab(), second, "second place");
    command.MoveTo(m_view, first);
    // The pictures are compared whole: anything left from the second place, or an offset that adds
    // up from move to move, would show.
    EXPECT_EQ(grab(), atFirst) << "moving back gives the first picture again";
    command.DrawFeedback(m_view, 0);
    // Erasing must bring the plain picture back exactly, not merely remove most of the lines.
    EXPECT_EQ(grab(), plain) << "erased, the plain view";
    EXPECT_EQ(command.sent.size(), 1u) << "one trial for the whole target step";
    ExpectBox(BoxOf(m_body), {-40, -5, 0, 60, 45, 30}, "the box stays");
    command.RemovePreview(m_document);
}

// On a work plane upright on the box's front face, the move driven by the mouse in the view: the preview follows
// the cursor's point on the plane, and the click that ends the move puts the box where the preview showed it.
TEST_F(EditCommandTest, OnAnUprightWorkPlaneThePreviewShowsWhereTheClickPutsTheBox)
{
    g_cSystemSettings.m_bSimulation = 1;
    // The plane passes through (10, -5, 15) and faces -Y. The normal crossed with the x direction
    // gives (0, 0, 1), so a height in the model is the y of this frame.
    LookAtTheBoxAndRightOfIt(m_view);
    // Its origin at the face's centre, its x along the model's X and its y along the model's Z.
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[10,-5,15],[0,-1,0],[1,0,0]]} $deffrm2 $selfrm $pop;", 1, 0));
    CFrameTransform frame;
    // Read after the new frame has been selected, because the cursor's points are given in the
    // current frame.
    rbFMatrix(rbFCurrent(), frame.frameToWorld, frame.worldToFrame);

    m_app->SetPickMode(127, 1);
    m_app->SetPickModeBits(1);
    // The command is started through the manager, since the window messages sent below reach
    // commands that way.
    CCommandManager::Execute(31010);
    auto* command = dynamic_cast<CDragCommand*>(CCommandManager::GetCommand(0));
    ASSERT_NE(command, nullptr);
    PickTheBox(*command, 1, false);
    // With no axis to pick, the end of the axis step is a posted message; until it is delivered
    // the command stays at step 1.
    AfxDeliverPostedMessages();
    ASSERT_EQ(command->GetStep(), 2);
    // The cursor moved to a window point right of the box; the model point on the plane under it.
    CGLViewport* viewport = m_view->GetViewport();
    // Sends a real mouse move and gives back both the pixel and the model point the view found for
    // it. A pixel is a whole number, so that point can differ a little from the one asked for, and
    // the tests go on with the point found.
    const auto moveTo = [&](const CCoord& near) {
        const CPoint at = viewport->ModelToScreen(near);
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        return std::pair{at, frame.TransformPoint(m_view->GetCursorPoint())};
    };
    const auto click = [&](const CPoint& at) {
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    };
    const auto [basePixel, base] = moveTo(CCoord(200, -5, 60));
    EXPECT_NEAR(base.y, -5, 1e-6) << "the cursor's point lies on the plane";
    click(basePixel);
    ASSERT_EQ(command->GetStep(), 3);
    const auto [targetPixel, target] = moveTo(CCoord(320, -5, 150));
    // About (120, 0, 90) by the points asked for, but taken from the two points found, so that
    // rounding to pixels does not count as an error.
    const CCoord moved = target.Minus(base);
    int width = 0, height = 0;
    const std::vector<COLORREF> shown = Grab(m_view, width, height);
    // The picture with the preview is taken first, then the feedback is erased for the plain one
    // and drawn again, which leaves the command as it was before the click.
    command->DrawFeedback(m_view, 0);
    const std::vector<COLORREF> plain = Grab(m_view, width, height);
    command->DrawFeedback(m_view, 1);
    ExpectBoxEdgesDrawn(m_view->GetViewport(), plain, shown, width, height, {-40, -5, 0, 60, 45, 30}, moved,
                        {0.1, 0.3, 0.5, 0.7, 0.9}, "the preview at the cursor");
    click(targetPixel);
    EXPECT_EQ(command->GetStep(), 0) << "the move is done";
    // The y of the displacement is near 0, as both points lie on the upright plane; x and z carry
    // the move.
    ExpectBox(BoxOf(m_body), {-40 + moved.x, -5 + moved.y, moved.z, 60 + moved.x, 45 + moved.y, 30 + moved.z},
              "the box where the preview showed it");
    // The command belongs to the manager, which has to let go of it before the fixture is taken
    // down.
    CCommandManager::DeleteAll();
}

TEST_F(EditCommandTest, RotationsTurnTheElementsOrCopiesAboutAFrameAxis)
{
    const struct {
        int id;
        double angle;
        const char* tail;
        std::size_t bodiesMade;
        // A quarter turn about Z at the frame's origin takes (x, y) to (-y, x): y -5 to 45 becomes
        // x -45 to 5, and x -40 to 60 becomes y. The copy turns and the original stays, so its box
        // is unchanged.
        std::array<double, 6> box;   // of the box itself afterwards
    } cases[] = {
        {31011, 90, "$getfrm2 #m{2} $F2d #m{0} #a{90.000000} $rotbd", 0, {-45, -40, 0, 5, 60, 30}},
        {31014, 90, " $CPYBD  $getfrm2 #m{2} $F2d $getbd2 #m{0} #a{90.000000} $rotbd $pop $POCURBD", 1,
         {-40, -5, 0, 60, 45, 30}},
        {31011, 0, "#m{0} #a{0.000000} $rotbd", 0, {-40, -5, 0, 60, 45, 30}},   // an angle of 0 still sends
    };
    // The expected starting angles, kept for each command apart. The third case starts the
    // rotation again and must find the 90 of the first, not a 0.
    std::map<int, double> lastAngle{{31011, 0.0}, {31014, 0.0}};
    for (const auto& c : cases) {
        // Stores a position other than 0 on purpose: the command has to ignore it, while it does
        // take up the stored angle.
        CRegistry().WriteInt(FormatString("Tools\\Command-%04x", c.id).c_str(), "Position", 4);
        const std::vector<int> before = LiveBodies();
        std::unique_ptr<CRotateCommand> command;
        // Points into the command made below, whose recorded texts are not reachable through the
        // base class.
        std::vector<CString>* texts = nullptr;
        if (c.id == 31011) {
            auto rotate = std::make_unique<ListRecording<CRotateCommand>>(c.id);
            texts = &rotate->sent;
            command = std::move(rotate);
        } else {
            auto copy = std::make_unique<ListRecording<CRotateCopyCommand>>(c.id);
            texts = &copy->sent;
            command = std::move(copy);
        }
        const std::vector<CString>& sent = *texts;
        m_app->SetPickMode(127, 1);
        m_app->SetPickModeBits(1);
        command->HandleEvent(m_view, kEventStart, 0, 0, 0);
        EXPECT_EQ(command->m_nPosition, 0) << "a new command starts at position 0";
        EXPECT_EQ(command->m_dAngle, lastAngle[c.id]) << "with the angle last confirmed";
        lastAngle[c.id] = c.angle;
        CPickArgument& elements = *command->GetArgument(0);
        CElementRef pick(CId(kKindBody, rbMCurrent(), m_body, 0, 0), m_document);
        pick.m_nPickType = elements.GetPickType();
        elements.AddPick(pick);
        elements.SetInputState(kInputClicked);
        responder.Then(1025, [&](CDialogDriver& d) {
            d.Type(4102, FormatString("%g", c.angle).c_str());
            d.Click(5215);
            d.Click(IDOK);
        });
        command->NextStep(kEventLButtonUp);
        ASSERT_EQ(command->GetStep(), 1);
        command->HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        EXPECT_EQ(command->GetStep(), 0);
        ASSERT_EQ(sent.size(), 1u) << c.id;
        const std::string text = sent[0];
        EXPECT_NE(text.find(c.tail), std::string::npos) << text;
        EXPECT_EQ(command->HasFailed(), 0) << text;
        EXPECT_EQ(BodiesMadeSince(before).size(), c.bodiesMade) << text;
        ExpectBox(BoxOf(m_body), c.box, text.c_str());
        // A turn by 0 leaves the box where it was, so there is no need to take anything back.
        if (c.angle != 0) {
            ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
        }
    }
}

TEST_F(EditCommandTest, MirrorsInAFramePlaneAndGlueMirrorsLeaveTheFrames)
{
    // The plane needs a frame of its own while the command runs. The number of live frames and the
    // current one are noted to see that none is left over.
    const int frames = LiveFrames();
    const int frame = rbFCurrent();
    ListRecording<CMirrorCommand> mirror(31012);
    m_app->SetPickMode(127, 1);
    m_app->SetPickModeBits(1);
    mirror.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*mirror.GetArgument(0), kKindBody, {0});   // the body of the box
    responder.Then(1024, [](CDialogDriver& d) {
        d.Click(5208);
        d.Click(IDOK);
    });
    mirror.NextStep(kEventLButtonUp);
    ASSERT_EQ(mirror.GetStep(), 1);
    mirror.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(mirror.sent.size(), 1u);
    EXPECT_EQ(mirror.HasFailed(), 0) << mirror.sent[0];
    // The mirror turns x into -x, so -40 to 60 becomes -60 to 40; y and z stay.
    ExpectBox(BoxOf(m_body), {-60, -5, 0, 40, 45, 30}, "mirrored in the YZ plane");

    ListRecording<CGlueMirrorCommand> glue(31015);
    m_app->SetPickMode(127, 2);
    m_app->SetPickModeBits(2);
    GlueMirrorInTheYZPlane(glue, m_shell);
    // The join is looked for in the second text, so at least that many must exist before it is
    // read.
    ASSERT_GE(glue.sent.size(), 3u);
    EXPECT_NE(std::string(glue.sent[1]).find("$cmbbd"), std::string::npos) << glue.sent[1];
    EXPECT_EQ(glue.HasFailed(), 0) << glue.sent[1];
    EXPECT_EQ(rbFCurrent(), frame);
    EXPECT_EQ(LiveFrames(), frames) << "the plane frame is gone";
}

TEST_F(EditCommandTest, GlueMirrorJoinsTheStoneBesideTheGroupsOtherShells)
{
    struct Case {
        const char* what;
        const char* other;  // another shell of the stone's group, made before the mirror
        int shells;         // the group's shells afterwards
        // The largest x tells whether the other shell is still there: the mirrored stone reaches
        // 100, the second stone 500 + 50 = 550, and the line ends at 400.
        double maxX;        // the group's largest x afterwards
    };
    const Case cases[] = {
        {"the stone alone", nullptr, 1, 100},
        {"beside a second stone", "#c{Coord[500,20,0]} #l{100} #l{50} #l{30} $Block $pop;", 2, 550},
        {"beside a line", "#t{XY[[300.000000,0.000000]]} #t{XY[[400.000000,0.000000]]} #m{0} $lineX1 $pop;", 2, 400},
    };
    // Half a stone standing on the mirror plane.
    ClearBody();
    // The block's middle lies at x = 50, so it spans 0 to 100 and touches the mirror plane with
    // one face. Its mirror fills -100 to 0, and the two halves can become one shell.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[50,20,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
    // Taken before a case adds its other shell, which would then be the last one.
    const int half = LastShellNumber();
    m_app->SetPickMode(127, 2);
    m_app->SetPickModeBits(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks where the case begins. The case adds a varying number of steps, so it is rolled
        // back to this node and not by a fixed number of undos.
        void* start = trGetCurrentNode();
        if (c.other) {
            ASSERT_TRUE(m_document->ExecuteCommand(c.other, 1, 0));
        }
        ListRecording<CGlueMirrorCommand> glue(31015);
        GlueMirrorInTheYZPlane(glue, half);
        ASSERT_GE(glue.sent.size(), 2u);
        EXPECT_EQ(glue.HasFailed(), 0) << glue.sent[1];
        // The stone and its mirror count as one shell after the join, so only the other shell can
        // bring the number to 2.
        EXPECT_EQ(ShellCount(), c.shells);
        const std::array<double, 6> box = BoxOf(m_body);
        EXPECT_NEAR(box[0], -100, 1e-6) << "the mirrored half";
        EXPECT_NEAR(box[3], c.maxX, 1e-6);
        CCommandManager::DeleteAll();
        RollBackAfter(m_document, start);
    }
}

TEST_F(EditCommandTest, ArraysLayCopiesOfTheShellInTheirOrder)
{
    g_cSystemSettings.m_bShellOrgGroup = 0;
    m_app->SetPickMode(127, 2);
    m_app->SetPickModeBits(2);
    // The middle of a shell's bounding box, which is enough to tell where a block was laid.
    const auto centreOf = [&](int shell) {
        double box[6] = {};
        EXPECT_TRUE(m_document->QueryModelGeometry(CId(kKindShell, rbMCurrent(), m_body, shell, 0), box, 1));
        return CCoord((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2);
    };
    Recording<CRectArrayCommand> rect(31016);
    rect.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*rect.GetArgument(0), kKindShell, {m_shell});
    responder.Then(1369, [](CDialogDriver& d) {
        // Three along X at 200 and two along Y at 100 make six places. One is the original, so the
        // text holds five offsets.
        d.Type(4101, "3");
        d.Type(4102, "2");
        d.Type(4105, "200");
        d.Type(4106, "100");
        d.Click(4401);
        d.Click(IDOK);
    });
    rect.NextStep(kEventLButtonUp);
    ASSERT_EQ(rect.sent.size(), 1u);
    EXPECT_EQ(rect.HasFailed(), 0) << rect.sent[0];
    const std::string text = rect.sent[0];
    std::size_t at = 0;
    for (const char* offset : {"0.000000,100.000000", "200.000000,0.000000", "200.000000,100.000000",
                               "400.000000,0.000000", "400.000000,100.000000"}) {
        // Each search starts where the last one ended, so the offsets must come in this order,
        // with Y running faster than X. Once one is missing, the searches after it fail as well.
        at = text.find(std::string("#v{Coord[") + offset + ",0]}", at);
        EXPECT_NE(at, std::string::npos) << offset << " in order: " << text;
    }
    ASSERT_EQ(ShellCount(), 6);
    int count = 0;
    // The kernel allocates this array. It is copied into a vector and given back with db_Free
    // before any check can leave the test.
    int* shells = rbBShell(m_body, &count);
    const std::vector<int> all(shells, shells + count);
    db_Free(shells);
    // The last shell is the furthest one: 10 + 2 x 200 = 410 and 20 + 100 = 120.
    const CCoord last = centreOf(all.back());
    EXPECT_NEAR(last.x, 410, 1e-6);
    EXPECT_NEAR(last.y, 120, 1e-6);
    EXPECT_EQ(rect.GetStep(), 0);

    ClearBody();
    // The block stands 100 from the centre typed later, so four quarter steps put its middles on
    // the axes at that distance, listed below in turning order.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[100,0,0]} #l{20} #l{20} #l{20} $Block $pop;", 1, 0));
    const int block = LastShellNumber();
    Recording<CRotArrayCommand> round(31025);
    round.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*round.GetArgument(0), kKindShell, {block});
    responder.Then(1370, [](CDialogDriver& d) {
        d.Type(4101, "4");
        d.Type(4102, "90");
        d.Click(5071);
        d.Click(4401);
        d.Click(IDOK);
    });
    round.NextStep(kEventLButtonUp);
    // The array about a point has one step more than the rectangular one, which is done after its
    // panel.
    ASSERT_EQ(round.GetStep(), 1);
    round.GetSheet()->SetCoordinate(257, 0, 0, 0);
    round.HandleEvent(m_view, kEventParamInput, 257, 0, 0);
    ASSERT_EQ(round.sent.size(), 1u);
    EXPECT_EQ(round.HasFailed(), 0) << round.sent[0];
    shells = rbBShell(m_body, &count);
    const std::vector<int> turned(shells, shells + count);
    db_Free(shells);
    ASSERT_EQ(turned.size(), 4u);
    const double expected[4][2] = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}};
    for (std::size_t i = 0; i < 4; ++i) {
        const CCoord c = centreOf(turned[i]);
        EXPECT_NEAR(c.x, expected[i][0], 1e-6) << i;
        EXPECT_NEAR(c.y, expected[i][1], 1e-6) << i;
    }
}

TEST_F(EditCommandTest, TheScaleTakesSizesOrRatiosAlongTheStoneFrame)
{
    const struct {
        // Mode 0 takes sizes, 1 a ratio for each axis and 2 one ratio for all. Equal ratios of 2
        // give 8 x 150,000 = 1,200,000 and the single $sclshl1; unequal ones are written axis by
        // axis, even where a ratio is 1. A size of 0 leaves its axis alone: 2 x 2 x 1 gives
        // 600,000.
        int mode;
        const char *x, *y, *z;
        double volume;
        const char* expected;
        int unit = 0;   // the display unit the sizes are shown in
    } cases[] = {
        {2, "2", "", "", 1200000, " #c{Coord[0,0,0]} #k{2.000000} $sclshl1#v{Coord[2.000000,2.000000,2.000000]}"},
        // Shown in 寸 the sizes are rounded (3.30, 1.65, 0.99): the two left as shown keep their lengths.
        {0, "6.60", "", "", 299970, "#v{Coord[1.999800,1.000000,1.000000]}", 1},
        {0, "200", "100", "60", 1200000, "$sclshl1"},
        {0, "200", "100", "0", 600000, "#v{Coord[2.000000,2.000000,1.000000]} #m{0} #m{1} $SetSScale1"},
        {1, "2", "1", "1", 300000,
         " #c{Coord[0,0,0]} #u{Coord[1,0,0]} #k{2.000000} $sclshl2 #c{Coord[0,0,0]} #u{Coord[0,1,0]} #k{1.000000} "
         "$sclshl2 #c{Coord[0,0,0]} #u{Coord[0,0,1]} #k{1.000000} $sclshl2#v{Coord[2.000000,1.000000,1.000000]} #m{0} "
         "#m{1} $SetSScale1"},
    };
    m_app->SetPickMode(127, 2);
    m_app->SetPickModeBits(2);
    for (const auto& c : cases) {
        // The node, the current frame and the number of frames are noted, as the command works
        // with a measuring frame that has to be gone at the end.
        void* node = trGetCurrentNode();
        const int frame = rbFCurrent();
        const int frames = LiveFrames();
        // Set before the command starts, so that the panel shows its sizes in this unit, and put
        // back to 0 before the checks.
        g_cSystemSettings.SetUnit(c.unit);
        Recording<CScaleCommand> scale(31026);
        scale.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*scale.GetArgument(0), kKindShell, {m_shell});
        scale.NextStep(kEventLButtonUp);
        ASSERT_EQ(scale.GetStep(), 1);
        responder.Then(1114, [&](CDialogDriver& d) {
            d.Click(4401 + c.mode);
            if (c.mode == 0 && c.unit == 0) {
                EXPECT_EQ(d.Text(4001), "Ｘ軸方向[100.00](&X)") << "the present size in the label";
            }
            d.Type(5562, c.x);
            // A field is typed into only when the row has a text for it; otherwise it keeps what
            // the panel shows.
            if (*c.y) d.Type(5563, c.y);
            if (*c.z) d.Type(5564, c.z);
            d.Click(IDOK);
        });
        scale.GetSheet()->SetCoordinate(257, 10, 20, 0);
        scale.HandleEvent(m_view, kEventParamInput, 257, 0, 0);
        g_cSystemSettings.SetUnit(0);
        // The scaling goes out as the third of four texts. All four together must still make one
        // history step, as checked below.
        ASSERT_EQ(scale.sent.size(), 4u) << c.mode << " " << c.x;
        const std::string text = scale.sent[2];
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        EXPECT_EQ(scale.HasFailed(), 0) << text;
        EXPECT_NEAR(LastShell()[0], c.volume, 1e-3) << text;
        EXPECT_EQ(rbFCurrent(), frame);
        EXPECT_EQ(LiveFrames(), frames);
        EXPECT_EQ(trGetParentNode(trGetCurrentNode()), node) << "one history step, the measuring frame gone";
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
        EXPECT_NEAR(LastShell()[0], 150000, 1e-3);
    }
}

TEST_F(EditCommandTest, AMoveOrCopyIntoAnotherDocumentPassesTheBodyWholeOrNotAtAll)
{
    const auto [second, secondView] = OpenSecondDocument();
    ASSERT_NE(secondView, nullptr);
    const int source = m_document->GetKernelModel();
    const int target = second->GetKernelModel();
    ASSERT_NE(second, m_document);
    ASSERT_NE(source, target) << rbMCurrent();
    // The live bodies and the current history node of a model.
    const auto stateOf = [](int model) {
        prPushModel(model);
        const std::pair<std::vector<int>, void*> state{LiveBodies(), trGetCurrentNode()};
        prPopModel();
        return state;
    };

    // The copy first, while A still has the box to copy.
    const struct {
        int id;
        bool refused;
    } cases[] = {{31010, true}, {31013, false}, {31010, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.refused ? " refused" : ""));
        // The case before left the second document active, so the first is made active again
        // before the states are taken.
        m_app->SetActiveModelerView(m_view);
        m_app->SetActiveModelerDoc(m_document);
        m_document->SelectModel(0);
        const auto sourceBefore = stateOf(source);
        const auto targetBefore = stateOf(target);
        RefusingImport<CMoveCommand> move(31010);
        RefusingImport<CRepeatCopyCommand> copy(31013);
        // Both commands exist, and the case's id decides which one runs. The cast gives the two
        // branches the base class as their common type.
        CDragCommand& command = c.id == 31010 ? static_cast<CDragCommand&>(move) : copy;
        const std::vector<CString>& sent = c.id == 31010 ? move.sent : copy.sent;
        move.refuseImport = copy.refuseImport = c.refused;
        DropIntoSecond(command, 1, second, secondView);
        // An ASSERT in the helper ends the helper only; this line passes the failure on.
        ASSERT_FALSE(HasFatalFailure());
        const auto sourceAfter = stateOf(source);
        const auto targetAfter = stateOf(target);
        if (c.refused) {
            EXPECT_EQ(command.HasFailed(), 1);
            EXPECT_EQ(command.GetStep(), 3) << "the target is asked again";
            EXPECT_EQ(sourceAfter, sourceBefore) << "nothing deleted in the source";
            EXPECT_EQ(targetAfter, targetBefore) << "nothing left in the target";
            // The deletion may be sent only after the other document has taken the body. A refused
            // import must therefore leave no $delbd among the texts, not even one undone later.
            for (const CString& text : sent) EXPECT_EQ(std::string(text).find("$delbd"), std::string::npos) << text;
            continue;
        }
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(command.HasFailed(), 0) << sent[0];
        if (c.id == 31010) {
            EXPECT_EQ(command.GetStep(), 0);
            EXPECT_EQ(std::count(sourceAfter.first.begin(), sourceAfter.first.end(), m_body), 0) << "the box left A";
            prPushModel(source);
            // The current node depends on the current model, so the source is pushed before it is
            // asked for.
            EXPECT_EQ(trGetParentNode(trGetCurrentNode()), sourceBefore.second) << "one step in A";
            prPopModel();
        } else {
            EXPECT_EQ(sourceAfter, sourceBefore) << "the copy leaves A's box and history";
        }
        prPushModel(target);
        // Counted against the state before this case, since the copy of an earlier case is still
        // in the target.
        const std::vector<int> made = BodiesMadeSince(targetBefore.first);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_NEAR(VolumeAndCentre(made[0])[0], 150000, 1e-6);
        EXPECT_EQ(trGetParentNode(trGetCurrentNode()), targetBefore.second) << "one step in B";
        prPopModel();
    }
    // The fixture's teardown works on the first document, so it is made active again.
    m_app->SetActiveModelerView(m_view);
    m_app->SetActiveModelerDoc(m_document);
    m_document->SelectModel(0);
}

TEST_F(EditCommandTest, ShellsMovedOrCopiedIntoAnotherDocumentPassWholeOrNotAtAll)
{
    const auto [second, secondView] = OpenSecondDocument();
    ASSERT_NE(secondView, nullptr);
    const int source = m_document->GetKernelModel();
    const int target = second->GetKernelModel();
    ASSERT_NE(source, target);
    // The volumes of the shells of every live body, sorted, and the current history node of a model.
    const auto stateOf = [](int model) {
        prPushModel(model);
        std::pair<std::vector<double>, void*> state{{}, trGetCurrentNode()};
        for (int body : LiveBodies()) {
            int count = 0;
            int* shells = rbBShell(body, &count);
            for (int i = 0; i < count; ++i) {
                std::array<double, 4> volume{};
                raShVolume(body, shells[i], 5, nullptr, volume.data());
                state.first.push_back(std::round(volume[0]));
            }
            db_Free(shells);
        }
        std::sort(state.first.begin(), state.first.end());
        prPopModel();
        return state;
    };

    // The shell group setting 1 keeps the shells in their group (the group transfer), 0 passes them one by one.
    const struct {
        int id;
        int orgGroup;
        bool refused;
    } cases[] = {{31010, 0, true}, {31010, 1, true}, {31013, 0, false}, {31013, 1, false},
                 {31010, 0, false}, {31010, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " group " << c.orgGroup << (c.refused ? " refused" : ""));
        g_cSystemSettings.m_bShellOrgGroup = c.orgGroup;
        MakeActive(m_view);
        const auto sourceBefore = stateOf(source);
        const auto targetBefore = stateOf(target);
        prPushModel(target);
        // The number of bodies tells the two kinds of transfer apart, which the volumes alone
        // cannot do.
        const std::size_t bodiesInB = LiveBodies().size();
        prPopModel();
        RefusingImport<CMoveCommand> move(31010);
        RefusingImport<CRepeatCopyCommand> copy(31013);
        CDragCommand& command = c.id == 31010 ? static_cast<CDragCommand&>(move) : copy;
        const std::vector<CString>& sent = c.id == 31010 ? move.sent : copy.sent;
        move.refuseImport = copy.refuseImport = c.refused;
        DropIntoSecond(command, 2, second, secondView);
        ASSERT_FALSE(HasFatalFailure());
        const auto sourceAfter = stateOf(source);
        const auto targetAfter = stateOf(target);
        ASSERT_FALSE(sent.empty());
        if (c.refused) {
            EXPECT_EQ(command.HasFailed(), 1);
            EXPECT_EQ(command.GetStep(), 3) << "the target is asked again";
            EXPECT_EQ(sourceAfter, sourceBefore) << "nothing deleted in the source";
            EXPECT_EQ(targetAfter, targetBefore) << "nothing left in the target";
            for (const CString& text : sent) EXPECT_EQ(std::string(text).find("] #m{0} $delshl"), std::string::npos) << text;
            continue;
        }
        EXPECT_EQ(command.HasFailed(), 0) << sent[0];
        // The expected list is the old one with one 150,000 added and sorted again, in the form
        // stateOf gives.
        std::vector<double> gained = targetBefore.first;
        gained.push_back(150000);
        std::sort(gained.begin(), gained.end());
        EXPECT_EQ(targetAfter.first, gained) << "B gains the shell with its volume";
        prPushModel(target);
        // With the group setting at 1 the shell arrives in a new body of its own; at 0 it joins a
        // body the target already has, and the count stays.
        EXPECT_EQ(LiveBodies().size(), bodiesInB + (c.orgGroup ? 1 : 0)) << "a group keeps its own body";
        EXPECT_EQ(trGetParentNode(trGetCurrentNode()), targetBefore.second) << "one step in B";
        prPopModel();
        if (c.id == 31013) {
            EXPECT_EQ(sourceAfter, sourceBefore) << "the copy leaves A's shell and history";
            continue;
        }
        EXPECT_EQ(command.GetStep(), 0);
        std::vector<double> left = sourceBefore.first;
        // Takes one entry of 150,000 out, not all of them. One must be there, as erasing at the
        // end of the list is not defined; the undo below sees to that for the next move.
        left.erase(std::find(left.begin(), left.end(), 150000.0));
        EXPECT_EQ(sourceAfter.first, left) << "the shell left A";
        prPushModel(source);
        EXPECT_EQ(trGetParentNode(trGetCurrentNode()), sourceBefore.second) << "one step in A";
        prPopModel();
        // The box comes back to A for the next case.
        MakeActive(m_view);
        // The undo runs with the first document active, so it brings back the source's shell and
        // leaves the target's gain in place.
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    }
    MakeActive(m_view);
}

TEST_F(EditCommandTest, MovingIntoAnotherDocumentsViewTakesThePreviewThereAndLeavesBothModels)
{
    g_cSystemSettings.m_bSimulation = 2;
    // Sets the solid style while it lives and restores it on any way out of the test. The member's
    // initialiser saves the old value before the constructor's body changes it.
    const struct SolidPreview {
        int saved = g_displaySettings.dragPreviewStyle;
        SolidPreview() { g_displaySettings.dragPreviewStyle = 2; }
        ~SolidPreview() { g_displaySettings.dragPreviewStyle = saved; }
    } solidPreview;
    const auto [second, secondView] = OpenSecondDocument();
    ASSERT_NE(secondView, nullptr);
    const int source = m_document->GetKernelModel();
    const int target = second->GetKernelModel();
    ASSERT_NE(source, target);
    for (CModelerView* view : {m_view, secondView}) LookAtTheBoxAndRightOfIt(view);
    int width = 0, height = 0;
    const auto grab = [&](CModelerView* view) { return Grab(view, width, height); };
    // A model's bodies with their volumes, the number of its history nodes and its current node.
    struct ModelState {
        std::vector<int> bodies;
        std::vector<double> volumes;
        int nodes = 0;
        void* current = nullptr;
        bool operator==(const ModelState&) const = default;
    };
    const auto stateOf = [](int model) {
        prPushModel(model);
        ModelState state{LiveBodies(), LiveBodyVolumes(), 0, trGetCurrentNode()};
        int columns = 0, rows = 0, unused[2] = {};
        void* markers[4] = {};
        void** grid = trTreeLayout(&columns, &rows, &unused[0], &unused[1], &markers[0], &markers[1], &markers[2],
                                   &markers[3]);
        // The layout is a grid of columns x rows pointers. Empty places are null and the four
        // markers are not nodes, so both are skipped.
        for (int i = 0; grid && i < columns * rows; ++i)
            if (grid[i] && std::find(std::begin(markers), std::end(markers), grid[i]) == std::end(markers))
                ++state.nodes;
        if (grid) db_Free(grid);
        prPopModel();
        return state;
    };

    const CCoord place(300, 0, 0);
    for (int id : {31010, 31013}) {
        SCOPED_TRACE(id);
        // The plain views as they look while B is active (the preview's place) and A is not.
        MakeActive(secondView);
        const std::vector<COLORREF> plainA = grab(m_view);
        const std::vector<COLORREF> plainB = grab(secondView);
        MakeActive(m_view);
        const std::vector<COLORREF> plainActiveA = grab(m_view);
        const ModelState sourceBefore = stateOf(source);
        const ModelState targetBefore = stateOf(target);
        CursorMove<CMoveCommand> move;
        CursorMove<CRepeatCopyCommand> copy(31013);
        CDragCommand& command = id == 31010 ? static_cast<CDragCommand&>(move) : copy;
        const auto moveTo = [&](CModelerView* view) { id == 31010 ? move.MoveTo(view, place) : copy.MoveTo(view, place); };
        StartOnBox(command, 1, false);
        TypePoint(command, 0, 0, 0);
        ASSERT_EQ(command.GetStep(), 3);

        moveTo(m_view);
        EXPECT_GT(m_document->GetDisplayList()->m_nDragLists, 0);
        EXPECT_NE(grab(m_view), plainActiveA) << "A shows the preview";

        // The second document is made active before the cursor moves there, as happens when a user
        // enters its view. The move then erases in the old view and builds in the new one.
        MakeActive(secondView);
        moveTo(secondView);
        EXPECT_EQ(m_document->GetDisplayList()->m_nDragLists, 0) << "A's preview is removed";
        EXPECT_GT(second->GetDisplayList()->m_nDragLists, 0) << "B's is built";
        EXPECT_EQ(grab(m_view), plainA) << "A's view no longer shows the preview";
        const std::vector<COLORREF> shownB = grab(secondView);
        // The sizes are compared first, because the pixels of both pictures are read below with
        // the same index.
        ASSERT_EQ(shownB.size(), plainB.size());
        // The box passed into B stands at the cursor: its pixels change, nothing changes outside its outline.
        CGLViewport* viewport = secondView->GetViewport();
        // Starts with the limits turned inside out, so that the first corner sets all four. The
        // eight corners of the box, moved to the place, then give its outline's rectangle in
        // pixels.
        int left = width, top = height, right = -1, bottom = -1;
        for (double x : {-40.0, 60.0})
            for (double y : {-5.0, 45.0})
                for (double z : {0.0, 30.0}) {
                    const CPoint p = viewport->ModelToScreen(CCoord(x, y, z).Plus(place));
                    left = std::min(left, int(p.x));
                    right = std::max(right, int(p.x));
                    top = std::min(top, int(p.y));
                    bottom = std::max(bottom, int(p.y));
                }
        // The outline has to lie fully inside the picture; otherwise the index of the centre pixel
        // could fall outside the data.
        ASSERT_TRUE(left > 0 && top > 0 && right < width && bottom < height) << "the place is in B's view";
        const CPoint centre = viewport->ModelToScreen(CCoord(10, 20, 15).Plus(place));
        const std::size_t at = std::size_t(centre.y * width + centre.x);
        // With the solid style the middle of the stone is filled. A preview of edges alone might
        // leave this pixel as it was.
        EXPECT_NE(shownB[at], plainB[at]) << "B shows the stone at the cursor";
        int outside = 0;
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px) {
                const std::size_t i = std::size_t(py * width + px);
                // Two pixels of margin allow for the width of drawn edges. A changed pixel further
                // out would be a preview at a wrong place or a leftover.
                if (shownB[i] != plainB[i] && (px < left - 2 || px > right + 2 || py < top - 2 || py > bottom + 2))
                    ++outside;
            }
        EXPECT_EQ(outside, 0) << "changed pixels outside the stone's outline in B";
        // Both models are checked while the preview still stands, so its trial must have been
        // undone already and not merely be undone on removal.
        EXPECT_EQ(stateOf(source), sourceBefore) << "A's model as before";
        EXPECT_EQ(stateOf(target), targetBefore) << "B's model as before";

        command.DrawFeedback(secondView, 0);
        command.RemovePreview(second);
    }
    MakeActive(m_view);
}

TEST_F(EditCommandTest, TheCopyArrayHandsTheKitTheCountsOfAdditionalCopies)
{
    m_app->SetPickMode(127, 2);
    m_app->SetPickModeBits(2);
    Recording<CCopyArrayCommand> command(31034);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*command.GetArgument(0), kKindShell, {m_shell});
    responder.Then(1021, [](CDialogDriver& d) {
        d.Type(4101, "1");
        d.Type(4102, "1");
        // OK is checked while both counts are 1, before the 3 that makes the array valid is typed.
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "one by one makes no copy";
        d.Type(4101, "3");
        d.Type(4105, "150");
        d.Click(IDOK);
    });
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0];
    // The panel counts include the original and the text's do not: 3 is sent as 2 and 1 as 0. Two
    // added copies then make the three shells.
    EXPECT_NE(text.find(" #K{2} #K{0} #K{0} #W{150.000000} #W{0.000000} #W{0} $arCpyShl2"), std::string::npos) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    EXPECT_EQ(ShellCount(), 3);
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(EditCommandTest, ShellMovesScaleAndTurnOnlyByRatiosAndAnglesThatAct)
{
    const struct {
        const char *ratio, *angle;
        bool scaled, turned;
        // A ratio acts in all three directions: 2 gives 8 x 150,000 and 0.5 gives 150,000 / 8 =
        // 18,750. A ratio of 1 and a full turn of 360 are left out of the text, as they change
        // nothing.
        double volume;
    } cases[] = {
        {"2", "0", true, false, 1200000},
        {"1", "360", false, false, 150000},
        {"0.5", "-90", true, true, 18750},
        {"0", "0", false, false, 150000},
        {"-1", "0", false, false, 150000},
    };
    m_app->SetPickMode(127, 2);
    m_app->SetPickModeBits(2);
    for (const auto& c : cases) {
        ListRecording<CMoveShellsCommand> command(31030);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindShell, {m_shell});
        responder.Then(1023, [&](CDialogDriver& d) {
            d.Type(4101, c.ratio);
            d.Type(4102, c.angle);
            // The panel refuses a ratio of 0 or less by disabling OK. It is then cancelled, since
            // an answer that closes nothing would leave it open.
            if (d.IsEnabled(IDOK)) d.Click(IDOK);
            else d.Click(IDCANCEL);
        });
        command.NextStep(kEventLButtonUp);
        // After the cancelled panel the command is back at step 0 with nothing sent. There is no
        // history step to undo, so the loop goes straight on.
        if (atof(c.ratio) <= 0) {
            EXPECT_EQ(command.GetStep(), 0) << "a ratio of " << c.ratio << " is not taken";
            EXPECT_TRUE(command.sent.empty()) << c.ratio;
            EXPECT_NEAR(LastShell()[0], c.volume, 1e-3) << c.ratio;
            continue;
        }
        ASSERT_EQ(command.GetStep(), 1);
        // In this command the vector has the field 515. It moves the shell 100 upwards, which does
        // not affect the volume that is checked.
        command.GetSheet()->SetCoordinate(515, 0, 0, 100);
        command.HandleEvent(m_view, kEventParamInput, 515, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u) << c.ratio;
        const std::string text = command.sent[0];
        EXPECT_EQ(text.find("$sclshl1") != std::string::npos, c.scaled) << text;
        EXPECT_EQ(text.find("$rotshl") != std::string::npos, c.turned) << text;
        if (c.scaled) {
            EXPECT_NE(text.find(" $dup $S2c #k{"), std::string::npos) << "about the shell's own centre: " << text;
        }
        EXPECT_NE(text.find(" #v{Coord[0.000000,0.000000,100.000000]}$mvshlX $pop"), std::string::npos) << text;
        EXPECT_EQ(command.HasFailed(), 0) << text;
        EXPECT_NEAR(LastShell()[0], c.volume, 1e-3) << text;
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    }
}

}  // namespace

namespace {

// The two points typed in the keyboard value window, as the first typed character in the view opens it.
TEST_F(EditCommandTest, AShellMirrorTakesItsPointsTypedInTheValueWindow)
{
    double before[6] = {};
    raBBoundBox(m_body, before);
    // Lives to the end of the test, so it closes the value window and restores the entry mode
    // after the last case.
    const TypedInMillimetres typing(*this);
    const struct {
        std::vector<std::string> typed;
        int step;           // where the command stands after them
        bool mirrored;
    } cases[] = {
        {{"0,0", "0,10"}, 0, true},
        {{"0,0"}, 1, false},
        {{"40,15,0"}, 1, false},   // three numbers are no point of the work plane
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.front());
        // Started through the manager, as typed characters have to find the running command.
        CCommandManager::Execute(31032);
        CModelCommand* command = CCommandManager::GetCommand(0);
        ASSERT_NE(command, nullptr);
        PickElements(*command->GetArgument(0), kKindShell, {m_shell});
        command->NextStep(kEventLButtonUp);
        ASSERT_EQ(command->GetStep(), 1);
        for (const std::string& text : c.typed) TypeInValueWindow(*command, text);
        EXPECT_EQ(command->GetStep(), c.step);
        double after[6] = {};
        raBBoundBox(m_body, after);
        // Mirrored in the plane x = 0, the smallest x is the old largest one with its sign
        // changed, -60; otherwise it stays at -40.
        EXPECT_NEAR(after[0], c.mirrored ? -before[3] : before[0], 1e-6);
        CCommandManager::DeleteAll();
        // The window outlives the command. It is destroyed so that the next case opens it anew
        // with its first character.
        if (g_wndValueInput.m_hWnd) g_wndValueInput.DestroyWindow();
        if (c.mirrored) {
            ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
        }
    }
}

// The two points of the vector typed in the keyboard value window: on the work plane, or with a height above it.
TEST_F(EditCommandTest, AShellMoveTakesTheVectorsPointsTypedInTheValueWindow)
{
    const std::array<double, 6> before = BoxOf(m_body);
    const TypedInMillimetres typing(*this);
    const struct {
        std::vector<std::string> typed;
        int step;   // where the command stands after them
        CCoord moved;
    } cases[] = {
        {{"0,0,0", "0,0,200"}, 0, {0, 0, 200}},
        {{"10,20", "110,20"}, 0, {100, 0, 0}},
        {{"0,0,200"}, 1, {0, 0, 0}},   // the vector's first point only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.back());
        CCommandManager::Execute(31030);
        CModelCommand* command = CCommandManager::GetCommand(0);
        ASSERT_NE(command, nullptr);
        PickElements(*command->GetArgument(0), kKindShell, {m_shell});
        // A ratio of 1 and an angle of 0 leave size and direction alone, so the box shows the
        // typed vector and nothing else.
        responder.Then(1023, [](CDialogDriver& d) {
            d.Type(4101, "1");
            d.Type(4102, "0");
            d.Click(IDOK);
        });
        command->NextStep(kEventLButtonUp);
        ASSERT_EQ(command->GetStep(), 1);
        for (const std::string& text : c.typed) TypeInValueWindow(*command, text);
        EXPECT_EQ(command->GetStep(), c.step);
        const CCoord& m = c.moved;
        // Both ends of the box must move by the same amount. Where one point was typed the vector
        // is 0, so the same check proves that nothing moved.
        ExpectBox(BoxOf(m_body), {before[0] + m.x, before[1] + m.y, before[2] + m.z, before[3] + m.x,
                                  before[4] + m.y, before[5] + m.z}, "moved by the typed vector");
        CCommandManager::DeleteAll();
        if (g_wndValueInput.m_hWnd) g_wndValueInput.DestroyWindow();
        // Back at step 0 means that the move was made. An undo after the unfinished case would
        // take back the step before it, the making of the box.
        if (c.step == 0) {
            ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
        }
    }
}

TEST_F(EditCommandTest, ShellMirrorsTurnTheShellsOrCopiesOfThemAboutTheUprightPlaneThroughTwoPoints)
{
    double before[6] = {};
    raBBoundBox(m_body, before);
    const struct {
        int id;
        int shells;
        double xMin, xMax;
    } cases[] = {
        {31032, 1, -before[3], -before[0]},
        {31033, 2, -before[3], before[3]},
    };
    m_app->SetPickMode(127, 2);
    m_app->SetPickModeBits(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Recording<CMirrorShellsCommand> mirror(31032);
        Recording<CCopyMirror2Command> copy(31033);
        CShellMirrorCommand& run = c.id == 31032 ? static_cast<CShellMirrorCommand&>(mirror) : copy;
        run.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*run.GetArgument(0), kKindShell, {m_shell});
        run.NextStep(kEventLButtonUp);
        ASSERT_EQ(run.GetStep(), 1);
        EXPECT_EQ(run.GetContextMenuRow(), 18);
        // Argument 1 holds the direction. Both points have x = 0, and the upright plane through
        // them is the frame's YZ plane.
        CPickArgument& direction = *run.GetArgument(1);
        direction.AddPoint(CCoord(0, 0, 0));
        direction.AddPoint(CCoord(0, 10, 0));
        direction.SetInputState(kInputClicked);
        run.NextStep(kEventLButtonUp);
        const std::vector<CString>& sent = c.id == 31032 ? mirror.sent : copy.sent;
        ASSERT_EQ(sent.size(), 1u);
        const std::string text = sent[0].c_str();
        const char* tail = c.id == 31032 ? " $cc2d $mirshlX;" : " $cc2d $mirshlX";
        // Compares the end of the text: the mirror closes its text with a semicolon and the copy
        // does not. Taking the tail's length from the string keeps the check right for both.
        EXPECT_EQ(text.substr(text.size() - std::strlen(tail)), tail) << text;
        EXPECT_EQ(text.find("$cpyshl") != std::string::npos, c.id == 31033) << text;
        EXPECT_EQ(run.HasFailed(), 0) << text;
        EXPECT_EQ(ShellCount(), c.shells);
        double after[6] = {};
        raBBoundBox(m_body, after);
        EXPECT_NEAR(after[0], c.xMin, 1e-6);
        EXPECT_NEAR(after[3], c.xMax, 1e-6);
        EXPECT_NEAR(after[1], before[1], 1e-6) << "the plane is upright through the Y axis";
        EXPECT_EQ(run.GetStep(), 0);
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    }
}

}  // namespace
