// The face thickening: by a typed length, up to the plane of another face outward, a target the faces cannot reach
// (in their plane, or parallel to their normal), faces whose normals cancel out, and an inward thickness whose
// second text fails and leaves the model as it was.
#include "framework/ElementRef.h"
#include "MessageService.h"
#include "korven/ModelerApp.h"
#include "Registry.h"
#include "SolidFixture.h"
#include "ThickenFaceCommand.h"

#include <cmath>

namespace {

// A thickening whose text number fail_at is replaced by one the kit refuses.
class FailingThicken : public Recording<CThickenFaceCommand> {
public:
    // The count starts at 1, so the default of 0 matches no text and the command then behaves like
    // a plain recording one.
    explicit FailingThicken(int failAt = 0) : Recording(33203), m_failAt(failAt) {}
    int SendCommandText(const CString& text, int update) override
    {
        if (int(sent.size()) + 1 == m_failAt) {
            // The text the command meant to send is noted by hand, since the call below goes past
            // Recording straight to the base command. sent thus holds the real texts, including
            // the one that was replaced.
            sent.push_back(text);
            return CModelCommand::SendCommandText("$noSuchWord", update);
        }
        return Recording::SendCommandText(text, update);
    }

private:
    int m_failAt;
};

class ThickenFaceTest : public SolidFixture {
protected:
    ThickenFaceTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        // The block stands centred on the origin from z = 0 to 30, with a volume of 150000. The
        // tests find its top at (0, 0, 30) and its bottom at (0, 0, 0).
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
    }
    void TearDown() override
    {
        // The pick mode belongs to the application and the other values to the registry. Both
        // outlive the test and would otherwise shape the next one.
        if (CModelerApp* app = GetModelerApp()) app->SetPickMode(127, 1);
        CRegistry().WriteDouble("Tools\\Command-80f3", "Length", 0.0);
        CRegistry().WriteInt("Tools\\Command-80f3", "Thick method", 0);
        CRegistry().WriteInt("Tools\\Command-80f3", "Vector method", 0);
        SolidFixture::TearDown();
    }

    void Start(CThickenFaceCommand& command, int faceSet)
    {
        int set = 0, edgeSeq = 0, loopAuto = 0, edgeAuto = 0, navigator = 0;
        // The present pick state is read first so that only the first value changes and the other
        // four go back as they were.
        command.GetPickState(set, edgeSeq, loopAuto, edgeAuto, navigator);
        command.SetPickMode(faceSet, edgeSeq, loopAuto, edgeAuto, navigator);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }

    // Thickens the top face up to the plane of the given face.
    void ToFacePlane(CThickenFaceCommand& command, int target)
    {
        Start(command, 0);
        PickElements(*command.GetArgument(0), kKindLoop, {FaceAt(0, 0, 30, 2, 1)});
        // Both panels are queued, in the order they open, before the step that brings them up.
        // Clicking 4402 chooses the target way of giving the thickness instead of a typed length.
        responder.Then(1525, [](CDialogDriver& d) {
            d.Click(4402);
            d.Click(4403);
            d.Click(IDOK);
        });
        responder.Then(1024, [](CDialogDriver& d) {
            d.Click(5210);
            d.Click(IDOK);
        });
        command.NextStep(kEventLButtonUp);
        // The target can be picked only at step 1. A failure here leaves just this helper, so the
        // tests check the texts sent themselves.
        ASSERT_EQ(command.GetStep(), 1);
        PickElements(*command.GetArgument(1), kKindLoop, {target});
        command.NextStep(kEventLButtonUp);
    }

    static double BodyVolume()
    {
        double v[4] = {};
        raBVolume(rbBCurrent(), 5, nullptr, v);
        return v[0];
    }

    static int LiveCount(int (*status)(int), int highest)
    {
        int count = 0;
        // Numbers are tried one by one from 1 up to and including highest; anything numbered above
        // that is not counted.
        for (int n = 1; n <= highest; ++n) count += status(n) == 1 ? 1 : 0;
        return count;
    }

    CMessageRecorder messages;
};

TEST_F(ThickenFaceTest, ATypedLengthThickensTheFaceAtOnce)
{
    Recording<CThickenFaceCommand> command(33203);
    Start(command, 0);
    const int top = FaceAt(0, 0, 30, 2, 1);
    PickElements(*command.GetArgument(0), kKindLoop, {top});
    responder.Then(1525, [](CDialogDriver& d) {
        d.Type(4101, "30");
        d.Click(IDOK);
    });
    command.NextStep(kEventLButtonUp);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(std::string(command.sent[0]),
              FormatString("#L{LID[%d,%d,%d]}  #l{30.000000} $liffa1", rbMCurrent(), rbBCurrent(), top).c_str());
    // The block has grown from 30 to 60 high: 100 × 50 × 60 = 300000.
    EXPECT_NEAR(LastShell()[0] / 300000.0 - 1.0, 0.0, 1e-6);
}

TEST_F(ThickenFaceTest, UnreachableTargetsShowTheZeroThicknessMessageAndSendNothing)
{
    // A second block: its top at z = 30 (the face's own plane), its side at x = 300 (parallel to the normal).
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[250,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
    // In the first case the distance to the plane is 0. In the second the plane x = 300 runs along
    // the upward normal, so moving the face never brings it there.
    const struct {
        const char* what;
        double x, y, z;
        int axis;
    } cases[] = {
        {"in the face's plane", 250, 0, 30, 2},
        {"along the normal", 300, 0, 15, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int target = FaceAt(c.x, c.y, c.z, c.axis, 1);
        // Without this a face that was not found would be picked as number 0, and the case would
        // not test what it says.
        ASSERT_NE(target, 0);
        Recording<CThickenFaceCommand> command(33203);
        messages.Clear();
        ToFacePlane(command, target);
        EXPECT_TRUE(command.sent.empty());
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], CString("厚みが 0 になります。目標の位置を確認してください。"));
        EXPECT_TRUE(messages.Messages()[0].beep);
    }
}

TEST_F(ThickenFaceTest, UpToTheHigherPlaneOfAnotherFaceTheFaceGrowsToIt)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[250,0,0]} #l{100} #l{50} #l{50} $Block $pop;", 1, 0));
    const int target = FaceAt(250, 0, 50, 2, 1);
    // Taken with the second block already in the body, so the difference is the growth alone.
    const double before = BodyVolume();
    Recording<CThickenFaceCommand> command(33203);
    ToFacePlane(command, target);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(command.HasFailed(), 0) << command.sent[0];
    EXPECT_NEAR((BodyVolume() - before) / 100000.0 - 1.0, 0.0, 1e-6) << "the block grows by 100 × 50 × 20";
}

TEST_F(ThickenFaceTest, FacesFacingBothWaysOfferNoTarget)
{
    Recording<CThickenFaceCommand> command(33203);
    // The face set is switched on here, since two faces are picked together; the other tests pass
    // 0 for a single face.
    Start(command, 1);
    // The top faces up and the bottom down. The two normals add up to zero, so there is no mean
    // direction to measure a target along.
    PickElements(*command.GetArgument(0), kKindLoop, {FaceAt(0, 0, 30, 2, 1), FaceAt(0, 0, 0, 2, -1)});
    EXPECT_FALSE(command.ComputeMean());
    // The target method is asked for beforehand, so the panel has to fall back to 4401 by itself,
    // with 4402 disabled.
    command.m_nThickMethod = 1;
    responder.Then(1525, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(4402));
        EXPECT_EQ(d.Check(4401), 1);
        d.Click(IDCANCEL);
    });
    command.NextStep(kEventLButtonUp);
    EXPECT_TRUE(command.sent.empty());
}

TEST_F(ThickenFaceTest, AFailingInwardStepLeavesModelFramesAndHistoryAsBefore)
{
    // This block is just 10 high, so its top lies 20 below the face being thickened and the
    // thickness points inward.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[250,0,0]} #l{100} #l{50} #l{10} $Block $pop;", 1, 0));
    const int target = FaceAt(250, 0, 10, 2, 1);
    // The failure is put at each of the first three texts in turn. The target is looked up once
    // before the loop, so later passes rely on the earlier ones having left the model as it was.
    for (int failAt : {1, 2, 3}) {
        SCOPED_TRACE(failAt);
        // Everything compared below is recorded before the command exists: the volume, the numbers
        // of bodies and frames, the current frame and the history node. Helper bodies or frames
        // left behind would show in the counts even if the volume were right.
        const double volume = BodyVolume();
        const int bodies = LiveCount(rbBInStatus, 200);
        const int frames = LiveCount(rbFInStatus, 200);
        const int frame = rbFCurrent();
        void* node = trGetCurrentNode();
        FailingThicken command(failAt);
        ToFacePlane(command, target);
        // sent includes the failing text, so a size equal to failAt means the command stopped
        // there.
        ASSERT_EQ(int(command.sent.size()), failAt) << "nothing sent after the failure";
        EXPECT_NEAR(BodyVolume(), volume, 1e-6);
        EXPECT_EQ(LiveCount(rbBInStatus, 200), bodies);
        EXPECT_EQ(LiveCount(rbFInStatus, 200), frames);
        EXPECT_EQ(rbFCurrent(), frame);
        EXPECT_EQ(trGetCurrentNode(), node);
    }
}

}  // namespace
