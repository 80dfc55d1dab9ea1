// The tabulated surface: a rectangle moved along a typed vector and the surface the kit makes of it.
#include "framework/ElementRef.h"
#include "framework/SheetParam.h"
#include "SolidFixture.h"
#include "TabulatedSurfaceCommand.h"

namespace {

class TabulatedSurfaceTest : public SolidFixture {
protected:
    TabulatedSurfaceTest() : SolidFixture(2) {}
};

TEST_F(TabulatedSurfaceTest, ATypedVectorMovesTheProfileIntoASurface)
{
    const int shell =
        MakeShell("[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;");
    Recording<CTabulatedSurfaceCommand> command(32400);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    CPickArgument& profile = *command.GetArgument(0);
    PickElements(profile, kKindShell, {shell});
    command.NextStep(kEventLButtonUp);
    // With the profile taken the command waits for the vector at step 1, which is where the typed
    // coordinate below belongs.
    ASSERT_EQ(command.GetStep(), 1);
    // The value goes into the sheet first; the event then names the same field, 259, to tell the
    // command it has been typed.
    command.GetSheet()->SetCoordinate(259, 0, 0, 100);
    command.HandleEvent(m_view, kEventParamInput, 259, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    CString reference;
    profile.GetCommandText(reference);
    const std::string text = command.sent[0].c_str();
    // The vector appears twice, once for the direction through $v2u and once for the length
    // through $v2l.
    const std::string tail = " #v{Coord[0.000000,0.000000,100.000000]} $v2u #v{Coord[0.000000,0.000000,100.000000]} $v2l $tabsf";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(command.HasFailed(), 0) << text;
    const int surface = LastShellNumber();
    // Type 2, where the profile sweep's tests look for type 3 to find a solid.
    EXPECT_EQ(rbShType(rbBCurrent(), surface), 2);
    int faceCount = 0;
    const double area = ShellFaceArea(surface, &faceCount);
    // One face for each side of the rectangle and none across its ends: (100 + 50 + 100 + 50) ×
    // 100 = 30000.
    EXPECT_EQ(faceCount, 4);
    EXPECT_NEAR(area / 30000.0 - 1.0, 0.0, 1e-6);
}

}  // namespace
