// The face lift: the texts it sends for a face of a block by a typed length or vector or two points, and the
// solid the kit makes of them.
#include "framework/ElementRef.h"
#include "LiftFaceCommand.h"
#include "korven/ModelerApp.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "SolidFixture.h"

#include <cmath>

namespace {

// Starts from a block of 100 by 50 by 30 with the loop number of its top face in m_top. The pick
// mode and the command's registry values outlive a test, so TearDown puts them back.
class LiftFaceTest : public SolidFixture {
protected:
    LiftFaceTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        // The block stands on z = 0 with its base centred on the origin, which puts the centre of
        // the top at (0, 0, 30), the point FaceAt is given next.
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_top = FaceAt(0, 0, 30, 2, 1);
    }
    void TearDown() override
    {
        if (CModelerApp* app = GetModelerApp()) app->SetPickMode(127, 1);
        CRegistry().WriteInt("Tools\\Command-80f0", "Property page", 0);
        CRegistry().WriteDouble("Tools\\Command-80f0", "Length", 0.0);
        SolidFixture::TearDown();
    }

    // Leaves the command at the step after the face. The loop is put straight into the argument,
    // so no click has to hit it in the view.
    void PickTop(Recording<CLiftFaceCommand>& command)
    {
        int faceSet = 0, edgeSeq = 0, loopAuto = 0, edgeAuto = 0, navigator = 0;
        command.GetPickState(faceSet, edgeSeq, loopAuto, edgeAuto, navigator);
        // Writes back the options just read with the first one set to 0; the other four keep their
        // values.
        command.SetPickMode(0, edgeSeq, loopAuto, edgeAuto, navigator);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindLoop, {m_top});
        command.NextStep(kEventLButtonUp);
    }

    int m_top = 0;
};

TEST_F(LiftFaceTest, ATypedValueLiftsTheFace)
{
    // The top measures 100 × 50 = 5000, so a lift of 30 gives 5000 × 60 = 300000 and one of -10
    // gives 5000 × 20 = 100000. The negative length is sent as a positive 10 with extra words
    // before it and $liffa2 in place of $liffa1.
    const struct {
        const char* what;
        int page;
        double value[3];
        const char* tail;
        double volume;
    } cases[] = {
        {"length", 6, {30, 0, 0}, " #l{30.000000} $liffa1", 300000},
        {"negative length", 6, {-10, 0, 0}, " $dup $L2u $u2u #l{10.000000} $liffa2", 100000},
        {"zero length", 6, {0, 0, 0}, " #l{0.000000} $liffa1", 150000},
        {"vector", 259, {0, 0, 20},
         " #v{Coord[0.000000,0.000000,20.000000]} $v2u #v{Coord[0.000000,0.000000,20.000000]} $v2l $liffa2", 250000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recording<CLiftFaceCommand> command(33200);
        PickTop(command);
        ASSERT_EQ(command.GetStep(), 1);
        CSheetParam* sheet = command.GetSheet();
        ASSERT_NE(sheet, nullptr);
        // The page number is also the number of the sheet's field: 6 takes the first value alone,
        // 259 takes all three.
        if (c.page == 6) sheet->SetLength(6, c.value[0]);
        else sheet->SetCoordinate(259, c.value[0], c.value[1], c.value[2]);
        command.HandleEvent(m_view, kEventParamInput, c.page, 0, 0);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(std::string(command.sent[0]),
                  FormatString("#L{LID[%d,%d,%d]} ", rbMCurrent(), rbBCurrent(), m_top).c_str() + std::string(c.tail));
        // 150000 is the volume of the untouched block, so it marks the zero length, the one case
        // where the command has to fail.
        EXPECT_EQ(command.HasFailed(), c.volume == 150000 ? 1 : 0) << "the kit lifts by no zero length";
        EXPECT_NEAR(LastShell()[0] / c.volume - 1.0, 0.0, 1e-6);
        // Back to the block for the next case.
        ClearBody();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        // The new block need not get the old loop number, so the face is looked up again.
        m_top = FaceAt(0, 0, 30, 2, 1);
    }
}

TEST_F(LiftFaceTest, TwoPointsGiveTheDirectionAndTheLength)
{
    Recording<CLiftFaceCommand> command(33200);
    PickTop(command);
    CPickArgument& points = *command.GetArgument(1);
    // The points lie 15 apart along z, which makes the solid 5000 × (30 + 15) = 225000. Neither
    // point is on the face: just their difference counts.
    points.AddPoint(CCoord(0, 0, 0));
    points.AddPoint(CCoord(0, 0, 15));
    points.SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    EXPECT_NE(text.find(" $cc2v $v2u "), std::string::npos) << text;
    EXPECT_NE(text.find(" $cc2l $liffa2"), std::string::npos) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    EXPECT_NEAR(LastShell()[0] / 225000.0 - 1.0, 0.0, 1e-6);
}

TEST_F(LiftFaceTest, TheSelectionModeChoosesTheKindOfTheFacesArgument)
{
    // In mode 4 the face set option changes the kind, from 0x10000005 to 0x1000000B.
    const struct {
        int mode, faceSet, kind;
    } cases[] = {{2, 0, 0x10000004}, {4, 0, 0x10000005}, {4, 1, 0x1000000B}};
    for (const auto& c : cases) {
        CPickArgument faces;
        SetFaceArgumentKind(faces, c.mode, c.faceSet);
        EXPECT_EQ(faces.GetKind(), c.kind) << c.mode << " " << c.faceSet;
    }
}

}  // namespace
