// Skinning: two circles a hundred apart skinned into a tube's surface with the pair form; the end panel opening
// on free ends whatever was stored.
#include "Registry.h"
#include "SkinningCommand.h"
#include "SolidFixture.h"

#include <algorithm>
#include <numbers>

namespace {

class SkinningTest : public SolidFixture {
protected:
    SkinningTest() : SolidFixture(2) {}
    void TearDown() override
    {
        // The key ends in 7e95, the hex form of the command id 32405 used below. Both modes return
        // to 0 so that no stored value reaches a later test.
        CRegistry().WriteInt("Tools\\Command-7e95", "Start Mode", 0);
        CRegistry().WriteInt("Tools\\Command-7e95", "End Mode", 0);
        SolidFixture::TearDown();
    }
};

TEST_F(SkinningTest, TwoCirclesGiveATubesSurface)
{
    const int body = rbBCurrent();
    const int lower = MakeShell("#t{XY[[0,0]]} #r{50} #m{0} $circX1 $pop;");
    // The second circle on a frame of the same body 100 above.
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#B{BID[%d]} #h{Plane[[0,0,100],[0,0,1],[1,0,0]]} $deffrm3 $selfrm $pop;", body), 1, 0));
    const int upper = MakeShell("#t{XY[[0,0]]} #r{50} #m{0} $circX1 $pop;");
    // MakeShell returns the newest shell, so equal numbers would mean that the second circle was
    // never created.
    ASSERT_NE(lower, upper);
    Recording<CSkinningCommand> command(32405);
    // Both modes are set to 2 before the start event, yet the panel must open with 4401 and 4404
    // checked.
    command.m_nStartMode = 2;
    command.m_nEndMode = 2;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // The answer is queued before NextStep, since the panel opens within that call.
    responder.Then(1005, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4401), 1);
        EXPECT_EQ(d.Check(4404), 1);
        d.Click(IDOK);
    });
    // The pick order decides the order of the two wires in the expected text: lower, then upper.
    PickElements(*command.GetArgument(0), kKindShell, {lower, upper});
    command.NextStep(kEventEnter);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(std::string(command.sent[0]),
              FormatString("#L{LID[%d,%d,%d]} $L2S1 #L{LID[%d,%d,%d]} $L2S1 #m{0} $Bmvl1#m{0} #m{0} #m{2} $skning1",
                           rbMCurrent(), body, lower, rbMCurrent(), body, upper)
                  .c_str());
    EXPECT_EQ(command.HasFailed(), 0);
    const int skin = LastShellNumber();
    int loops = 0;
    int* faces = rbShLoop(rbBCurrent(), skin, &loops);
    double skinArea = 0;
    for (int i = 0; i < loops; ++i) {
        double a = 0;
        if (rbLGCType(rbBCurrent(), faces[i]) == 4) raLSfarea(rbBCurrent(), faces[i], 5, &a);
        // Only the largest face counts, so end discs of about 7854 each could not disturb the side
        // face of about 31416.
        skinArea = std::max(skinArea, a);
    }
    db_Free(faces);
    // The area is compared as a ratio to 2π·50·100, which makes the tolerance relative: one
    // millionth, about 0.03 in area.
    EXPECT_NEAR(skinArea / (2 * std::numbers::pi * 50 * 100) - 1.0, 0.0, 1e-6) << "the skin face between the circles";
}

}  // namespace
