// The copy along a path: where the copies go for each arrangement of the panel, and the stone copied up a
// vertical path and along the ground as one history step; coincident ends are asked for again; a path in another
// document's model takes the copies of a body or a shell there, whole or not at all.
#include "CopyAlongPathCommand.h"
#include "KitCore.h"
#include "shell/ModelerView.h"
#include "framework/SheetParam.h"
#include "SolidFixture.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

int LiveFrames()
{
    // Frames are numbered from 1, and a number up to the highest may belong to a frame that is no
    // longer live, so the status decides what is counted.
    int frames = 0;
    for (int frame = 1; frame <= rbMFrameNumber(rbMCurrent()); ++frame) frames += rbFInStatus(frame) == 1 ? 1 : 0;
    return frames;
}

class CopyAlongPathTest : public SolidFixture {
protected:
    CopyAlongPathTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        m_app = GetModelerApp();
        ASSERT_NE(m_app, nullptr);
        m_app->SetPickMode(127, 1);
        // Bit 1 goes with the body picks used here; the shell tests set 2 before they start their
        // command.
        m_app->SetPickModeBits(1);
    }

    // The body picked, then the two ends clicked.
    void PickPath(CCopyAlongPathCommand& command, int body, const CCoord& p0, const CCoord& p1)
    {
        // Argument 0 holds the element and arguments 1 and 2 the ends. An argument is filled and
        // marked as clicked before NextStep, which then moves the command on or, for a refused
        // end, keeps it where it is.
        CPickArgument& element = *command.GetArgument(0);
        CElementRef pick(CId(kKindBody, rbMCurrent(), body, 0, 0), m_document);
        pick.m_nPickType = element.GetPickType();
        element.AddPick(pick);
        element.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
        for (int i : {1, 2}) {
            CPickArgument& point = *command.GetArgument(i);
            point.AddPoint(i == 1 ? p0 : p1);
            point.SetInputState(kInputClicked);
            command.NextStep(kEventLButtonUp);
        }
    }

    CModelerApp* m_app = nullptr;
};

TEST_F(CopyAlongPathTest, CopiesLieByTheArrangement)
{
    // min and max are the element's extent along the path, measured from its base point: -5 to 5
    // is a 10 mm stone based at its middle, 0 to 30 a stone based at its bottom.
    struct Case {
        int number, bothEnds, inside, outside;
        double offsetS;
        CCoord end;
        double min, max;
        std::vector<double> at;   // the copies' base points along the path
        const char* what;
    };
    // First row: 100 less three stones of 10 leaves 70, or four gaps of 17.5, so the first base
    // point is at 17.5 + 5 = 22.5 and the next 27.5 further. Last row: 300 - 90 = 210 gives gaps
    // of 52.5; the base is the stone's bottom, so the first copy is at 52.5 itself and the step is
    // 82.5.
    const Case cases[] = {
        {3, 0, 0, 0, 0, {100, 0, 0}, -5, 5, {22.5, 50, 77.5}, "gaps of 17.5 about 10 mm stones"},
        {3, 1, 0, 0, 0, {100, 0, 0}, -5, 5, {0, 50, 100}, "base points on the ends"},
        {3, 1, 1, 0, 0, {100, 0, 0}, -5, 5, {5, 50, 95}, "inside the ends"},
        {3, 1, 0, 1, 0, {100, 0, 0}, -5, 5, {-5, 50, 105}, "outside the ends"},
        {3, 1, 0, 0, 5, {100, 0, 0}, -5, 5, {5, 52.5, 100}, "the start 5 mm in"},
        {3, 0, 0, 0, 0, {0, 0, 300}, 0, 30, {52.5, 135, 217.5}, "stacked upwards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCopyAlongPathCommand command;
        command.m_nDivideNum = c.number;
        command.m_bBothEnds = c.bothEnds;
        command.m_bFitInSide = c.inside;
        command.m_bFitOutSide = c.outside;
        command.m_dOffsetS = c.offsetS;
        command.m_dOffsetE = 0;
        const std::vector<CCoord> moves = command.CopyMoves({0, 0, 0}, c.end, {0, 0, 0}, c.min, c.max);
        ASSERT_EQ(moves.size(), c.at.size());
        const double length = std::sqrt(c.end.x * c.end.x + c.end.y * c.end.y + c.end.z * c.end.z);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // The dot product with the path, divided by its length, turns a move into a distance
            // from the start, so one list of numbers serves horizontal and vertical paths.
            const double along = (moves[i].x * c.end.x + moves[i].y * c.end.y + moves[i].z * c.end.z) / length;
            EXPECT_NEAR(along, c.at[i], 1e-9) << i;
        }
    }
    // A path parallel to z is the degenerate case for a frame: a cross product with z would have
    // zero length, and normalising it would put nan in the text.
    const std::string frame = CCopyAlongPathCommand::PathFrameText({0, 0, 0}, {0, 0, 300});
    EXPECT_EQ(frame.find("nan"), std::string::npos) << frame;
}

TEST_F(CopyAlongPathTest, TheStoneIsCopiedUpAVerticalPathInOneStep)
{
    // The work plane the stone stands on, at the model's origin or raised: the path is clicked in its coordinates.
    for (const double height : {0.0, 200.0}) {
        SCOPED_TRACE(height);
        // The new work plane is defined from frame 1, so the second round's height counts from the
        // model's origin and not from the plane left by the round before.
        ASSERT_TRUE(m_document->ExecuteCommand(
            FormatString("#F{FID[1]} $selfrm $pop #h{Plane[[0,0,%f],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop;", height),
            1, 0));
        const int body = AddStone(0, 100, 50, 30);
        const std::vector<int> before = LiveBodies();
        // Taken after the stone is added, so that the history check below counts the copy alone.
        void* node = trGetCurrentNode();
        Recording<CCopyAlongPathCommand> command(32724);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        // Queued before the picks, since the panel opens once the second end is accepted. A click
        // toggles 4301, so it is clicked only when it is on; the expected places are those for
        // copies fitted between the ends.
        responder.Then(1552, [](CDialogDriver& d) {
            d.Type(4101, "3");
            if (d.Check(4301)) d.Click(4301);
            EXPECT_TRUE(d.IsEnabled(IDOK));
            d.Click(IDOK);
        });
        PickPath(command, body, {0, 0, 0}, {0, 0, 300});
        ASSERT_EQ(command.GetStep(), 3);
        // The panel's OK alone does not finish the command, which still stands at step 3; this
        // event carries out the copy.
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        EXPECT_EQ(command.HasFailed(), 0) << (command.sent.empty() ? "" : command.sent.back());
        std::vector<double> bottoms;
        for (int b : LiveBodies()) {
            // Bodies that were there before the command, the picked stone among them, are left
            // out, so what remains are the copies.
            if (std::find(before.begin(), before.end(), b) != before.end()) continue;
            double box[6] = {};
            ASSERT_TRUE(m_document->QueryModelGeometry(CId(kKindBody, rbMCurrent(), b, 0, 0), box, 1));
            bottoms.push_back(box[2]);
            EXPECT_NEAR(box[0], -50, 1e-6);
        }
        // The order of body numbers need not follow the path, so the heights are sorted before
        // they are compared.
        std::sort(bottoms.begin(), bottoms.end());
        ASSERT_EQ(bottoms.size(), 3u);
        const double expected[] = {52.5, 135, 217.5};
        // The gaps are those of the table's vertical case; the raised plane shifts them all, so at
        // height 200 the lowest copy stands at 252.5.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(bottoms[std::size_t(i)], height + expected[i], 1e-6);
        // The old node must be the direct parent of the new one; a second step would put another
        // node between them.
        EXPECT_EQ(trGetParentNode(trGetCurrentNode()), node) << "one history step";
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(CopyAlongPathTest, ShellCopiesLeaveNoFrameBehind)
{
    for (int separate : {0, 1}) {
        SCOPED_TRACE(separate);
        AddStone(0, 100, 50, 30);
        const int body = rbBCurrent();
        const int shell = LastShellNumber();
        // Both are noted after the stone is added, so that a frame made by AddStone itself is not
        // charged to the command.
        const int current = rbFCurrent();
        const int frames = LiveFrames();
        m_app->SetPickModeBits(2);
        Recording<CCopyAlongPathCommand> command(32724);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        command.m_bSeparate = separate;
        responder.Then(1552, [](CDialogDriver& d) {
            d.Type(4101, "2");
            d.Click(IDOK);
        });
        // PickPath builds a body reference, so the same sequence is written out here with a
        // shell's.
        CPickArgument& element = *command.GetArgument(0);
        CElementRef pick(CId(kKindShell, rbMCurrent(), body, shell, 0), m_document);
        pick.m_nPickType = element.GetPickType();
        element.AddPick(pick);
        element.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
        for (int i : {1, 2}) {
            CPickArgument& point = *command.GetArgument(i);
            point.AddPoint(i == 1 ? CCoord(0, 100, 0) : CCoord(600, 100, 0));
            point.SetInputState(kInputClicked);
            command.NextStep(kEventLButtonUp);
        }
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        EXPECT_EQ(command.HasFailed(), 0) << (command.sent.empty() ? "" : command.sent.back());
        EXPECT_EQ(ShellCount(), 3);
        // A frame set up for the path has to be gone again, and the frame that was current before
        // must be current afterwards, whether or not the copies are separate.
        EXPECT_EQ(LiveFrames(), frames);
        EXPECT_EQ(rbFCurrent(), current);
    }
}

TEST_F(CopyAlongPathTest, EndsOnOnePointAreAskedForAgain)
{
    const int body = AddStone(0, 100, 50, 30);
    Recording<CCopyAlongPathCommand> command(32724);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickPath(command, body, {10, 10, 0}, {10, 10, 0});
    // The refused end is cleared and the command waits at its argument, while the start point
    // stays accepted. No panel answer is queued, because the panel must not open.
    EXPECT_EQ(command.GetStep(), 2) << "the end point again";
    EXPECT_GE(Beeps(), 1u);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_FALSE(command.GetArgument(2)->HasPicks());
}

// Two documents of one stone each: the element in the first, the path typed in the second's view.
class CopyAcrossTest : public CopyAlongPathTest {
protected:
    using State = std::pair<std::vector<int>, void*>;

    void SetUp() override
    {
        CopyAlongPathTest::SetUp();
        m_body = AddStone(0, 100, 50, 30);
        ASSERT_TRUE(m_document->DoSave(PathOf("first.wjl").c_str(), TRUE));
        // The second document is a copy of the first one's file, so both hold the same stone, and
        // a difference found later comes from the command.
        std::filesystem::copy_file(PathOf("first.wjl"), PathOf("second.wjl"));
        m_second = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(PathOf("second.wjl").c_str()));
        ASSERT_NE(m_second, nullptr);
        ASSERT_NE(m_second, m_document);
        POSITION position = m_second->GetFirstViewPosition();
        m_secondView = dynamic_cast<CModelerView*>(m_second->GetNextView(position));
        ASSERT_NE(m_secondView, nullptr);
        m_source = m_document->GetKernelModel();
        m_target = m_second->GetKernelModel();
        // The tests tell the documents apart by kernel model, so two equal numbers would make the
        // checks on source and target meaningless.
        ASSERT_NE(m_source, m_target);
    }
    void TearDown() override
    {
        // A test ends with the second document active, so the first is made active again before
        // the base class cleans up.
        Activate(m_document, m_view);
        CopyAlongPathTest::TearDown();
    }

    void Activate(CModelerDoc* document, CModelerView* view)
    {
        // View, document and kernel model are switched together; otherwise kernel calls could read
        // one model while the application shows the other.
        m_app->SetActiveModelerView(view);
        m_app->SetActiveModelerDoc(document);
        document->SelectModel(0);
    }

    // The live bodies and the current history node of a model.
    static State StateOf(int model)
    {
        // Pushing the model lets either document be read without changing which one is current for
        // the running test.
        prPushModel(model);
        const State state{LiveBodies(), trGetCurrentNode()};
        prPopModel();
        return state;
    }

    // The element picked in the first document, then three copies fitted between two ends typed in the second's
    // view; the command at its panel's step, answered.
    void CopyAcross(CCopyAlongPathCommand& command, const CId& element)
    {
        // The order matters: the command starts and takes its element in the first document, and
        // the second becomes active only after step 1 is reached, so the ends belong to the other
        // model.
        Activate(m_document, m_view);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        responder.Then(1552, [](CDialogDriver& d) {
            d.Type(4101, "3");
            if (d.Check(4301)) d.Click(4301);
            d.Click(IDOK);
        });
        CPickArgument& argument = *command.GetArgument(0);
        CElementRef pick(element, m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
        argument.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.GetStep(), 1);
        Activate(m_second, m_secondView);
        for (double x : {0.0, 600.0}) {
            // The ends are (0,200,0) and (600,200,0), entered through the sheet and reported with
            // the second view, which ties them to its document.
            command.GetSheet()->SetCoordinate(257, x, 200, 0);
            command.HandleEvent(m_secondView, kEventParamInput, 257, 0, 0);
        }
        ASSERT_EQ(command.GetStep(), 3) << "the panel was answered";
        command.HandleEvent(m_secondView, kEventFinishList, 0, 0, 0);
    }

    int m_body = 0;
    CModelerDoc* m_second = nullptr;
    CModelerView* m_secondView = nullptr;
    int m_source = 0;
    int m_target = 0;
};

TEST_F(CopyAcrossTest, ABodyIsCopiedThereAndLeavesNoCarriedBody)
{
    // The refused import comes first; as it must change neither model, the successful run starts
    // from the same state.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "import refused" : "import taken");
        const State sourceBefore = StateOf(m_source);
        const State targetBefore = StateOf(m_target);
        RefusingImport<CCopyAlongPathCommand> command(32724);
        command.refuseImport = refused;
        CopyAcross(command, CId(kKindBody, m_source, m_body, 0, 0));
        EXPECT_EQ(StateOf(m_source), sourceBefore) << "the stone stays in its own document, its history untouched";
        if (refused) {
            EXPECT_EQ(command.HasFailed(), 1);
            EXPECT_EQ(StateOf(m_target), targetBefore) << "nothing left in the path's document";
            // With the import refused, no body has arrived in the target, so a text that deletes
            // one must not be sent.
            for (const CString& text : command.sent)
                EXPECT_EQ(std::string(text).find("$delbd"), std::string::npos) << text;
            continue;
        }
        EXPECT_EQ(command.HasFailed(), 0) << (command.sent.empty() ? "" : command.sent.back());
        EXPECT_EQ(command.GetStep(), 0);
        // The body queries below work on the current model, so the target is pushed for them and
        // popped after the history check.
        prPushModel(m_target);
        std::vector<double> starts;
        for (int made : BodiesMadeSince(targetBefore.first)) {
            // The volume is that of the whole stone, 100 x 50 x 30 = 150000.
            EXPECT_NEAR(VolumeAndCentre(made)[0], 150000, 1e-6);
            double box[6] = {};
            ASSERT_TRUE(m_second->QueryModelGeometry(CId(kKindBody, m_target, made, 0, 0), box, 1));
            // The stone is 50 deep and centred on the path at y = 200, so its near side lies at
            // 175.
            EXPECT_NEAR(box[1], 175, 1e-6);
            EXPECT_NEAR(box[2], 0, 1e-6);
            starts.push_back(box[0]);
        }
        EXPECT_EQ(trGetParentNode(trGetCurrentNode()), targetBefore.second) << "one step in the path's document";
        prPopModel();
        std::sort(starts.begin(), starts.end());
        ASSERT_EQ(starts.size(), 3u) << "three copies and no carried body";
        // Three stones of 100 on a path of 600 leave 300, or four gaps of 75. The low sides are
        // therefore at 75, then 175 further at 250, and at 425.
        const double expected[] = {75, 250, 425};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(starts[std::size_t(i)], expected[i], 1e-6);
    }
}

// The shell's copies join the path document's current body, or stay in the carried body alone when separate.
TEST_F(CopyAcrossTest, AShellIsCopiedThereAndLeavesNoCarriedBody)
{
    const int shell = LastShellNumber();
    m_app->SetPickModeBits(2);
    // Separate or joined matters only once the import succeeds, so the refusal is tried with one
    // setting.
    for (const auto& [refused, separate] : {std::pair{true, 0}, std::pair{false, 0}, std::pair{false, 1}}) {
        SCOPED_TRACE(refused ? "import refused" : separate ? "separate" : "joined");
        const State sourceBefore = StateOf(m_source);
        const State targetBefore = StateOf(m_target);
        prPushModel(m_target);
        const int current = rbBCurrent();
        const int currentFrame = rbFCurrent();
        int shellsBefore = 0;
        // Only the count is wanted, but the returned list belongs to the caller and is freed at
        // once.
        db_Free(rbBShell(current, &shellsBefore));
        prPopModel();
        RefusingImport<CCopyAlongPathCommand> command(32724);
        command.refuseImport = refused;
        command.m_bSeparate = separate;
        CopyAcross(command, CId(kKindShell, m_source, m_body, shell, 0));
        EXPECT_EQ(StateOf(m_source), sourceBefore) << "the shell stays in its own document, its history untouched";
        if (refused) {
            EXPECT_EQ(command.HasFailed(), 1);
            EXPECT_EQ(StateOf(m_target), targetBefore) << "nothing left in the path's document";
            continue;
        }
        EXPECT_EQ(command.HasFailed(), 0) << (command.sent.empty() ? "" : command.sent.back());
        EXPECT_EQ(command.GetStep(), 0);
        prPushModel(m_target);
        const std::vector<int> made = BodiesMadeSince(targetBefore.first);
        // Joined copies go into a body that already existed, so no new one may remain; separate
        // copies leave exactly the one that holds them.
        ASSERT_EQ(made.size(), separate ? 1u : 0u) << "no carried body";
        const int holder = separate ? made.front() : current;
        int count = 0;
        int* shells = rbBShell(holder, &count);
        std::vector<double> starts;
        // In the joined case the body's own shells come first in the list, so the check starts
        // behind them; a separate body holds nothing but copies and is read from 0.
        for (int i = separate ? 0 : shellsBefore; i < count; ++i) {
            std::array<double, 4> volume{};
            // The call fills several doubles, of which the first is the volume, so it is given an
            // array and not a single variable.
            raShVolume(holder, shells[i], 5, nullptr, volume.data());
            EXPECT_NEAR(volume[0], 150000, 1e-6);
            double box[6] = {};
            ASSERT_TRUE(m_second->QueryModelGeometry(CId(kKindShell, m_target, holder, shells[i], 0), box, 1));
            EXPECT_NEAR(box[1], 175, 1e-6);
            EXPECT_NEAR(box[2], 0, 1e-6);
            starts.push_back(box[0]);
        }
        // The list is read up to the last pass of the loop and is freed only here.
        db_Free(shells);
        EXPECT_EQ(rbFCurrent(), currentFrame) << "the path document's frame stays current";
        EXPECT_EQ(trGetParentNode(trGetCurrentNode()), targetBefore.second) << "one step in the path's document";
        prPopModel();
        std::sort(starts.begin(), starts.end());
        ASSERT_EQ(starts.size(), 3u) << "three copies";
        // Same path and stone size as for the body, so the gaps of 75 and the places are the same.
        const double expected[] = {75, 250, 425};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(starts[std::size_t(i)], expected[i], 1e-6);
    }
}

}  // namespace
