// The profile sweep: a rectangle swept up and down a straight path, the scale law it sends and the solid the kit
// makes.
#include "ElementRef.h"
#include "SolidFixture.h"
#include "SweepProfileCommand.h"

namespace {

// Sweeps a 100 × 50 rectangle along a straight path and checks the one text sent and the volume of
// the solid. The command takes its picks in order, profile then path, and NextStep has to accept
// the first before the second is given. Both directions run in one test, so the body is cleared
// before each.
class SweepProfileTest : public SolidFixture {
protected:
    SweepProfileTest() : SolidFixture(2) {}
};

TEST_F(SweepProfileTest, ARectangleSweptAlongAStraightPath)
{
    const struct {
        const char* what;
        const char* path;
        bool reversed;
    } cases[] = {
        {"up", "[ #c{Coord[50,25,0]} #c{Coord[50,25,100]} ] #m{0} $polyln $pop;", true},
        {"down", "[ #c{Coord[50,25,0]} #c{Coord[50,25,-100]} ] #m{0} $polyln $pop;", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBody();
        const int profile =
            MakeShell("[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;");
        const int path = MakeShell(c.path);
        Recording<CSweepProfileCommand> command(32303);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindShell, {profile});
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.GetStep(), 1);
        PickElements(*command.GetArgument(1), kKindShell, {path});
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.sent.size(), 1u);
        const std::string text = command.sent[0].c_str();
        EXPECT_NE(text.find("[ #W{0} #W{1} ] [ #W{1.000000} #W{1.000000} ] $WW2g #m{2} $swpfa2"), std::string::npos);
        // Comparing the two truth values checks both directions: the upward text must contain the
        // reversal and the downward one must not.
        EXPECT_EQ(text.find(" $L2S1 $revshl") != std::string::npos, c.reversed) << text;
        EXPECT_EQ(command.HasFailed(), 0) << text;
        // The volume is 100 × 50 × 100 = 500000 either way. Dividing by it makes the tolerance
        // relative, so 1e-6 allows 0.5.
        EXPECT_NEAR(LastShell()[0] / 500000.0 - 1.0, 0.0, 1e-6) << text;
    }
}

}  // namespace
