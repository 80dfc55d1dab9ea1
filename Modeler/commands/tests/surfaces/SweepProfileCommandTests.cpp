// The profile sweep: the solids a rectangle makes along a straight path with and without a scale law, flat or
// upright, the path leaving it in front of or behind its face (then the solid is turned), and an open profile
// refused.
#include "DialogResponder.h"
#include "Registry.h"
#include "SolidFixture.h"
#include "SweepProfileCommand.h"

namespace {

// Drawn anticlockwise seen from above, so it faces up. Its area is 100 × 50 = 5000, and #m{1}
// closes the outline.
constexpr const char* kRectangle =
    "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;";

// Upright in the XZ plane, drawn round so that it faces -y.
constexpr const char* kUpright =
    "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,0,50]} #c{Coord[0,0,50]} ] #m{1} $polyln $pop;";

// Flat, drawn clockwise: it faces down.
constexpr const char* kClockwise =
    "[ #c{Coord[0,0,0]} #c{Coord[0,50,0]} #c{Coord[100,50,0]} #c{Coord[100,0,0]} ] #m{1} $polyln $pop;";

class SweepProfileTest : public SolidFixture {
protected:
    SweepProfileTest() : SolidFixture(2) {}

    void TearDown() override
    {
        // The last test leaves mode 0 and the scales 0.5 and 3 in the settings. Writing the usual
        // values back keeps the volumes of the other tests independent of the order they run in.
        CSweepProfileCommand defaults(32303);
        defaults.m_nMode = 2;
        defaults.m_dStartScale = 1.0;
        defaults.m_dEndScale = 1.0;
        defaults.SaveSettings();
        SolidFixture::TearDown();
    }

    // The volume of the one solid shell of the current body; 0 without one.
    static double SolidVolume()
    {
        int count = 0;
        int* shells = rbBShell(rbBCurrent(), &count);
        double volume = 0;
        for (int i = 0; i < count; ++i) {
            // Shells of any type but 3, such as the open path, are passed over. Should there be
            // more than one solid, the last one's volume is returned.
            if (rbShType(rbBCurrent(), shells[i]) != 3) continue;
            std::array<double, 4> measure {};
            raShVolume(rbBCurrent(), shells[i], 5, nullptr, measure.data());
            volume = measure[0];
        }
        db_Free(shells);
        return volume;
    }

    void Run(CSweepProfileCommand& command, int profile, int path)
    {
        // No panel is answered on this way, so a test sets the scales on the command before
        // calling Run.
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindShell, {profile});
        command.NextStep(kEventLButtonUp);
        // A failure here returns from Run alone. The caller notices it by its own ASSERT on the
        // number of texts sent.
        ASSERT_EQ(command.GetStep(), 1);
        PickElements(*command.GetArgument(1), kKindShell, {path});
        command.NextStep(kEventLButtonUp);
    }
};

TEST_F(SweepProfileTest, TheRectangleSweptAlongALineMakesAPrismOrAFrustumUpOrDown)
{
    // Reversed is true when the path leaves against the side the profile faces. The same upward
    // path gives false for the anticlockwise rectangle and true for the clockwise one. The plain
    // volume is 5000 × 100 = 500000, the growing one about 1166667. The paths start at the middle
    // of the rectangle.
    const struct {
        const char* what;
        const char* profile;
        const char* path;
        double endScale;
        bool reversed;
        double volume;
    } cases[] = {
        {"flat, up", kRectangle, "[ #c{Coord[50,25,0]} #c{Coord[50,25,100]} ] #m{0} $polyln $pop;", 1.0, false,
         500000},
        {"flat, down", kRectangle, "[ #c{Coord[50,25,0]} #c{Coord[50,25,-100]} ] #m{0} $polyln $pop;", 1.0, true,
         500000},
        // The side grows linearly to twice its size: the area by (1 + t)^2, the mean of which over 0..1 is 7/3.
        {"flat, up, growing", kRectangle, "[ #c{Coord[50,25,0]} #c{Coord[50,25,100]} ] #m{0} $polyln $pop;", 2.0,
         false, 500000 * 7.0 / 3.0},
        {"flat, down, growing", kRectangle, "[ #c{Coord[50,25,0]} #c{Coord[50,25,-100]} ] #m{0} $polyln $pop;",
         2.0, true, 500000 * 7.0 / 3.0},
        {"upright, towards -y", kUpright, "[ #c{Coord[50,0,25]} #c{Coord[50,-100,25]} ] #m{0} $polyln $pop;", 1.0,
         false, 500000},
        {"upright, towards +y", kUpright, "[ #c{Coord[50,0,25]} #c{Coord[50,100,25]} ] #m{0} $polyln $pop;", 1.0,
         true, 500000},
        {"flat and drawn clockwise, up", kClockwise, "[ #c{Coord[50,25,0]} #c{Coord[50,25,100]} ] #m{0} $polyln $pop;",
         1.0, true, 500000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBody();
        const int profile = MakeShell(c.profile);
        const int path = MakeShell(c.path);
        Recording<CSweepProfileCommand> command(32303);
        command.m_dEndScale = c.endScale;
        Run(command, profile, path);
        ASSERT_EQ(command.sent.size(), 1u);
        const std::string text = command.sent[0].c_str();
        // The scale law is part of the text even when both scales are 1, unlike the swept surface,
        // which then uses a shorter form.
        EXPECT_NE(text.find(FormatString("[ #W{0} #W{1} ] [ #W{1.000000} #W{%f} ] $WW2g #m{2} $swpfa2", c.endScale)
                                .c_str()),
                  std::string::npos)
            << text;
        // Comparing the two truth values checks both ways: $revshl must be there when the solid is
        // to be turned and absent when it is not.
        EXPECT_EQ(text.find(" $L2S1 $revshl") != std::string::npos, c.reversed) << text;
        EXPECT_EQ(command.HasFailed(), 0) << text;
        // The ratio must be near +1, so a volume of the right size but the opposite sign fails
        // too.
        EXPECT_NEAR(SolidVolume() / c.volume, 1.0, 1e-4) << text;
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(SweepProfileTest, AnOpenProfileIsRefusedAndThePickAskedAgain)
{
    // Three corners with #m{0} leave the outline open.
    const int profile = MakeShell("[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} ] #m{0} $polyln $pop;");
    Recording<CSweepProfileCommand> command(32303);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*command.GetArgument(0), kKindShell, {profile});
    command.NextStep(kEventLButtonUp);
    EXPECT_EQ(command.GetStep(), 0);
    // The refused pick is dropped as well, so the step starts again with nothing selected.
    EXPECT_FALSE(command.GetArgument(0)->HasPicks());
    EXPECT_TRUE(command.sent.empty());
    // An ASSERT because back() on an empty list is undefined.
    ASSERT_FALSE(m_messages.Messages().empty());
    EXPECT_EQ(m_messages.Messages().back().text, CString("指定した断面は閉じていません。"));
}

TEST_F(SweepProfileTest, TheModeAndScalesAreKeptBetweenRuns)
{
    {
        // Nothing here calls SaveSettings: the values are stored when this object is destroyed at
        // the end of the block. The second command must therefore be built after the block, not
        // inside it.
        CSweepProfileCommand stored(32303);
        stored.m_nMode = 0;
        stored.m_dStartScale = 0.5;
        stored.m_dEndScale = 3.0;
    }
    const CSweepProfileCommand again(32303);
    // None of the three values is one TearDown writes, so a command that ignored the stored
    // settings would not pass.
    EXPECT_EQ(again.m_nMode, 0);
    EXPECT_DOUBLE_EQ(again.m_dStartScale, 0.5);
    EXPECT_DOUBLE_EQ(again.m_dEndScale, 3.0);
}

}  // namespace
