// The primitive stone solids after the block: typed panel values to the kernel words each member sends and
// the solid the kernel makes; the values picked points give and the checks that refuse them.
#include "commands/BlockCommand.h"
#include "Registry.h"
#include "SolidFixture.h"
#include "commands/SolidMembers.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Drives the primitive solid commands in two ways, by typing into scripted panels and by handing
// them picked points, and checks the kernel text they send. Where a solid should result, its
// volume and often its centre height are read back from the last shell, so a well-spelled text
// that builds the wrong shape still fails. Options that a test does not type come from the
// registry and are written before the command is made. A refused pick shows as a step that does
// not advance.
constexpr double kPi = std::numbers::pi;

// Panels in millimetres with six decimals.
class SolidMemberTest : public SolidFixture {
public:
    SolidMemberTest() : SolidFixture(6) {}

    // Starts the command, types the fields into its panel and ends it with OK; the texts it sent.
    template <class Member>
    std::vector<CString> Typed(int id, UINT panel, const std::vector<std::pair<int, const char*>>& fields)
    {
        Recording<Member> command(id);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        // The answer is queued before the toggle event, because that event opens the panel and the
        // responder must already know what to type. The lambda may capture by reference, since it
        // runs before this method returns.
        responder.Then(panel, [&](CDialogDriver& d) {
            for (const auto& [field, text] : fields) d.Type(field, text);
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0);
        EXPECT_EQ(command.GetStep(), 0);
        return command.sent;
    }
};

const char* const kOrigin = "#c{Coord[0.000000,0.000000,0.000000]} ";

TEST_F(SolidMemberTest, TypedValuesSendTheMembersWordsAndMakeTheirSolids)
{
    using Fields = std::vector<std::pair<int, const char*>>;
    // A negative height is sent as a positive length followed by a half turn about the x axis at
    // the centre: -20 gives #l{20.000000} and the turn words, and the centre of volume lands at
    // -10 instead of 10.
    const struct {
        const char* what;
        std::function<std::vector<CString>(SolidMemberTest&)> run;
        std::string words;   // after the placement, before "$pop;"
        double volume;
        double centreZ;
    } cases[] = {
        {"sphere", [](SolidMemberTest& t) { return t.Typed<CSphereCommand>(32503, 1052, Fields{{4104, "10"}}); },
         "#r{10.000000} $Sphere ", 4.0 / 3.0 * kPi * 1000, 0},
        {"cylinder",
         [](SolidMemberTest& t) { return t.Typed<CCylinderCommand>(32504, 1053, Fields{{4104, "10"}, {4105, "20"}}); },
         "#r{10.000000} #l{20.000000} #j{4} $Cylind ", kPi * 100 * 20, 10},
        {"cylinder below the centre",
         [](SolidMemberTest& t) { return t.Typed<CCylinderCommand>(32504, 1053, Fields{{4104, "10"}, {4105, "-20"}}); },
         std::string("#r{10.000000} #l{20.000000} #j{4} $Cylind ") + kOrigin +
             " #u{Coord[1,0,0]} $cu2d #a{180} #m{0} $rotshl ",
         kPi * 100 * 20, -10},
        {"tube",
         [](SolidMemberTest& t) {
             return t.Typed<CTubeCommand>(32510, 1059, Fields{{4104, "10"}, {4105, "5"}, {4106, "10"}});
         },
         "#r{10.000000} #r{5.000000} #l{10.000000} #j{4} $Tube ", kPi * 75 * 10, 5},
        {"torus",
         [](SolidMemberTest& t) { return t.Typed<CTorusCommand>(32511, 1060, Fields{{4104, "20"}, {4105, "5"}}); },
         "#r{20.000000} #r{5.000000} #j{4} #j{4} $Torus ", 2 * kPi * kPi * 20 * 25, 0},
        {"truncated cone",
         [](SolidMemberTest& t) {
             // A frustum holds pi * h / 3 * (R² + R r + r²), the bracket being 175 here. Its
             // centre lies at h / 4 * (R² + 2 R r + 3 r²) / 175 = 30 / 4 * 275 / 175 = 30 * 11 /
             // 28, about 11.79.
             return t.Typed<CConeCommand>(32507, 1056, Fields{{4104, "10"}, {4105, "5"}, {4106, "30"}});
         },
         "#r{10.000000} #r{5.000000} #l{30.000000} #j{4} $Cone3 ", kPi * 30 / 3 * (100 + 50 + 25), 30 * 11.0 / 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CString> sent = c.run(*this);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(std::string(sent[0]), std::string(kOrigin) + c.words + "$pop;");
        const auto shell = LastShell();
        // A ratio lets one tolerance suit solids of different size; the centre height needs a
        // difference, because 0 is an expected value there.
        EXPECT_NEAR(shell[0] / c.volume - 1, 0, 1e-6);
        EXPECT_NEAR(shell[3], c.centreZ, 1e-6);
    }
}

TEST_F(SolidMemberTest, ConesAndPyramidsSendOnlyTheirFirstRadius)
{
    // The key ends in the command id in hex, 0x7efa being 32506 and 0x7efc 32508. The stored
    // second radius must not leak into the words: the exact comparisons below would fail on a
    // second #r{7.000000}.
    CRegistry().WriteDouble("Tools\\Command-7efa", "Radius2", 7.0);
    CRegistry().WriteDouble("Tools\\Command-7efc", "Radius2", 7.0);
    using Fields = std::vector<std::pair<int, const char*>>;
    // The same class serves this id and 32507; here field 4105 is the height, while in the
    // truncated cone it is the second radius.
    const auto cone = Typed<CConeCommand>(32506, 1055, Fields{{4104, "10"}, {4105, "30"}});
    ASSERT_EQ(cone.size(), 1u);
    EXPECT_EQ(std::string(cone[0]), std::string(kOrigin) + "#r{10.000000} #l{30.000000} #j{4} $Cone1 $pop;");
    const auto pyramid = Typed<CPyramidCommand>(32508, 1057, Fields{{4104, "10"}, {4105, "30"}});
    ASSERT_EQ(pyramid.size(), 1u);
    EXPECT_EQ(std::string(pyramid[0]), std::string(kOrigin) + "#r{10.000000} #l{30.000000} #j{3} $Pyram1 $pop;");
}

TEST_F(SolidMemberTest, ThePolyhedronsInsideFlagChoosesItsWord)
{
    using Fields = std::vector<std::pair<int, const char*>>;
    for (const int inside : {1, 0}) {
        CRegistry().WriteInt("Tools\\Command-7f00", "Inside", inside);
        const auto sent = Typed<CPolyhedronCommand>(32512, 1061, Fields{{4104, "10"}});
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].find(inside ? "#m{3} $Polyhd2 " : "#m{3} $Polyhd3 "), std::string::npos) << sent[0];
        EXPECT_GT(LastShell()[0], 0.0);
    }
}

TEST_F(SolidMemberTest, PickedPointsGiveRadiiAndHeightsOrAreRefused)
{
    // With nTangent set, the picked distance is taken to the middle of a side, not to a corner.
    // For six sides the radius sent is 10 / cos(30°) = 10 / 0.866025 = 11.547005.
    CRegistry().WriteInt("Tools\\Command-7ef9", "Divide Number", 6);
    CRegistry().WriteInt("Tools\\Command-7ef9", "nTangent", 1);
    Recording<CPrismCommand> prism(32505);
    prism.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // Acts as a click: Reset drops the point of an earlier refused pick, the clicked state marks
    // the argument as answered, and NextStep lets the command check it and either advance or stay.
    // Taking the base class lets all three commands share it.
    const auto pick = [&](CSolidCommand& command, int i, CCoord point) {
        CPickArgument& argument = *command.GetArgument(i);
        argument.Reset();
        argument.AddPoint(point);
        argument.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
    };
    pick(prism, 0, CCoord(0, 0, 0));
    pick(prism, 1, CCoord(0, 10, 0));
    EXPECT_EQ(prism.GetStep(), 2);
    pick(prism, 2, CCoord(0, 0, 0));
    EXPECT_EQ(prism.GetStep(), 2) << "a height point at the centre's height";
    pick(prism, 2, CCoord(3, 3, 30));
    ASSERT_EQ(prism.sent.size(), 1u);
    EXPECT_NE(prism.sent[0].find("#r{11.547005} #l{30.000000} #j{6} $Prism "), std::string::npos) << prism.sent[0];

    // The torus's tube radius is the distance's difference from the ring radius and must stay inside it.
    Recording<CTorusCommand> torus(32511);
    torus.HandleEvent(m_view, kEventStart, 0, 0, 0);
    pick(torus, 0, CCoord(0, 0, 0));
    pick(torus, 1, CCoord(20, 0, 0));
    // Distance 45 gives a tube radius of 45 - 20 = 25, more than the ring's 20, so the step stays
    // at 2. The next point, at 16, gives 20 - 16 = 4 and completes the torus.
    pick(torus, 2, CCoord(45, 0, 0));
    EXPECT_EQ(torus.GetStep(), 2) << "a tube radius larger than the ring";
    pick(torus, 2, CCoord(16, 0, 0));
    ASSERT_EQ(torus.sent.size(), 1u);
    EXPECT_NE(torus.sent[0].find("#r{20.000000} #r{4.000000}"), std::string::npos) << torus.sent[0];

    // The tube's inner radius must be smaller than the outer one.
    Recording<CTubeCommand> tube(32510);
    tube.HandleEvent(m_view, kEventStart, 0, 0, 0);
    pick(tube, 0, CCoord(0, 0, 0));
    pick(tube, 1, CCoord(10, 0, 0));
    pick(tube, 2, CCoord(12, 0, 0));
    EXPECT_EQ(tube.GetStep(), 2);
    EXPECT_TRUE(tube.sent.empty());
}

TEST_F(SolidMemberTest, TheBlockByTwoPointsStandsOnTheCornersMidpoint)
{
    const std::string turn = " #u{Coord[1,0,0]} $cu2d #a{180} #m{0} $rotshl ";
    Recording<CBlockTwoPointsCommand> block(32502);
    block.HandleEvent(m_view, kEventStart, 0, 0, 0);
    const auto pick = [&](int i, CCoord point) {
        CPickArgument& argument = *block.GetArgument(i);
        argument.Reset();
        argument.AddPoint(point);
        argument.SetInputState(kInputClicked);
        block.NextStep(kEventLButtonUp);
    };
    pick(0, CCoord(10, 20, 5));
    pick(1, CCoord(10, 50, 5));
    EXPECT_EQ(block.GetStep(), 1) << "a second corner level with the first in X";
    // The corners now differ by 100 in x and 50 in y, in opposite directions; the sizes are sent
    // positive and the midpoint is ((10 + 110) / 2, (20 - 30) / 2, 5) = (60, -5, 5).
    pick(1, CCoord(110, -30, 5));
    EXPECT_EQ(block.GetStep(), 2);
    pick(2, CCoord(0, 0, 5));
    EXPECT_EQ(block.GetStep(), 2) << "a height point at the first corner's height";
    // A height of -45 - 5 = -50 is sent as length 50 plus the turn, so the centre of volume is at
    // 5 - 25 = -20.
    pick(2, CCoord(0, 0, -45));
    const std::string corner = "#c{Coord[60.000000,-5.000000,5.000000]} ";
    ASSERT_EQ(block.sent.size(), 1u);
    // The corner text appears twice: first it places the block, then it gives the turn its centre.
    EXPECT_EQ(std::string(block.sent[0]),
              corner + " #l{100.000000} #l{50.000000} #l{50.000000} $Block " + corner + turn + "$pop;");
    auto shell = LastShell();
    EXPECT_NEAR(shell[0] / (100.0 * 50 * 50) - 1, 0, 1e-6);
    EXPECT_NEAR(shell[1], 60, 1e-6);
    EXPECT_NEAR(shell[3], -20, 1e-6);

    const std::vector<CString> typed = Typed<CBlockTwoPointsCommand>(
        32502, 1144, {{4101, "0"}, {4102, "0"}, {4103, "0"}, {4104, "40"}, {4105, "30"}, {4107, "20"}});
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(std::string(typed[0]),
              "#c{Coord[20.000000,15.000000,0.000000]}  #l{40.000000} #l{30.000000} #l{20.000000} $Block $pop;");
    shell = LastShell();
    EXPECT_NEAR(shell[0] / (40.0 * 30 * 20) - 1, 0, 1e-6);
    EXPECT_NEAR(shell[3], 10, 1e-6);
}

TEST_F(SolidMemberTest, TheSpringBuildsItsHelixSectionAndSweepInOneText)
{
    using Fields = std::vector<std::pair<int, const char*>>;
    const char* const key = "Tools\\Command-7f01";
    for (const int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        CRegistry().WriteInt(key, "Rotate Direction", direction);
        const int shellsBefore = ShellCount();
        const auto sent = Typed<CSpringCommand>(32513, 1062, Fields{{4104, "30"}, {4105, "100"}});
        ASSERT_EQ(sent.size(), 1u);
        const std::string text(sent[0]);
        // The helix climbs 90, not the typed 100, because the section of radius 5 adds 5 at either
        // end: 100 - 2 * 5.
        EXPECT_NE(text.find("#r{30.000000} #l{90.000000} #j{3} #j{4} #m{" + std::to_string(direction) + "} $hlxcv"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(" #t{XY[[30.000000,0.000000]]} #r{5.000000} #m{0} $circX1 $pop $E2S2"), std::string::npos);
        EXPECT_EQ(text.find(" $revshl") != std::string::npos, direction == 0);
        // One solid coil above the centre, of the volume the section sweeps turning about the axis.
        EXPECT_EQ(ShellCount(), shellsBefore + 1);
        const auto shell = LastShell();
        // Three turns of a circle of area pi * 25 at distance 30 from the axis: 188.496 * 78.540 *
        // 3, about 44413.
        EXPECT_NEAR(shell[0] / (2 * kPi * 30 * kPi * 25 * 3), 1, 1e-3);
        EXPECT_NEAR(shell[3], 50, 0.5);
    }
    // A square section starts on the side towards the axis and turns counter-clockwise.
    CRegistry().WriteInt(key, "Circle", 0);
    CRegistry().WriteInt(key, "Vertex Number", 4);
    const auto sent = Typed<CSpringCommand>(32513, 1062, Fields{{4104, "30"}, {4105, "-100"}});
    ASSERT_EQ(sent.size(), 1u);
    const std::string text(sent[0]);
    // Four corners at radius 5 around x = 30, starting at 30 - 5 = 25. The text is compared
    // literally, so the -0.000000 matters: a tiny negative rounding rest prints with its sign at
    // six decimals.
    EXPECT_NE(text.find(" [  #c{Coord[25.000000,0.000000,0]} #c{Coord[30.000000,-5.000000,0]} "
                        "#c{Coord[35.000000,-0.000000,0]} #c{Coord[30.000000,5.000000,0]} ] #m{1} $polyln $E2S2"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("#l{90.000000}"), std::string::npos) << "the height made positive";
    EXPECT_NE(text.find("#u{Coord[1,0,0]} $cu2d #a{180} #m{0} $rotshl $pop;"), std::string::npos) << text;
    // The square of circumradius 5 has the area 50; the coil hangs below the centre.
    const auto shell = LastShell();
    EXPECT_NEAR(shell[0] / (2 * kPi * 30 * 50 * 3), 1, 1e-3);
    EXPECT_NEAR(shell[3], -50, 0.5);
}

TEST_F(SolidMemberTest, APickedSpringOfAPolygonWithoutCornersIsRefusedByTheKernel)
{
    const char* const key = "Tools\\Command-7f01";
    CRegistry().WriteInt(key, "Circle", 0);
    // With no vertices the polyline's list comes out empty, which the command still sends; the
    // refusal is left to the kernel.
    CRegistry().WriteInt(key, "Vertex Number", 0);
    Recording<CSpringCommand> spring(32513);
    spring.HandleEvent(m_view, kEventStart, 0, 0, 0);
    const int shellsBefore = ShellCount();
    const CCoord points[] = {CCoord(0, 0, 0), CCoord(30, 0, 0), CCoord(0, 0, 100)};
    for (int i = 0; i < 3; ++i) {
        CPickArgument& argument = *spring.GetArgument(i);
        argument.Reset();
        argument.AddPoint(points[i]);
        argument.SetInputState(kInputClicked);
        spring.NextStep(kEventLButtonUp);
    }
    ASSERT_EQ(spring.sent.size(), 1u);
    EXPECT_NE(spring.sent[0].find(" [  ] #m{1} $polyln $E2S2"), std::string::npos) << spring.sent[0];
    EXPECT_EQ(spring.HasFailed(), 1);
    EXPECT_EQ(ShellCount(), shellsBefore) << "the whole text is undone";
    EXPECT_EQ(spring.GetStep(), 0);
}

TEST_F(SolidMemberTest, EveryPrimitiveIdHasItsClass)
{
    // Both ends belong to the range. EXPECT lets the loop go on, so one run names all ids that
    // lack a class.
    for (int id = 32501; id <= 32513; ++id) EXPECT_NE(FindCommandClass(id), nullptr) << id;
}

}  // namespace
