// Stone joints: a block divided with joint widths recorded on the new faces, and recorded joints cut back.
#include "CustomWordSession.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "KitErrors.h"

namespace {

// Helpers that divide the standard block and read back the piece lengths and recorded joint widths
// as sorted lists, so the tests need not know the order in which pieces and faces are numbered.
class JointWordTest : public CustomWordSession {
protected:
    // The 600 x 150 x 900 block divided along x; its body.
    static int DividedBlock(const std::string& values)
    {
        const int body = BlockBody();
        Do(ShellId(body, Shells(body).front()) + " #v{Coord[1,0,0]} " + values + " $StoneShellJoint;");
        return body;
    }

    // The order is that of the word's arguments. In mode 0 the count sets the number of pieces and
    // the pitch may be 0; in mode 1 the pitch sets their length.
    static std::string Values(int mode, int count, double pitch, double width, int ends, int halves)
    {
        return "#m{" + std::to_string(mode) + "} #K{" + std::to_string(count) + "} #W{" + std::to_string(pitch) +
               "} #W{" + std::to_string(width) + "} #m{" + std::to_string(ends) + "} #m{" + std::to_string(halves) +
               "}";
    }

    // Only the first of the four results, the volume, is used.
    static double ShellVolume(int body, int shell)
    {
        double result[4] = {};
        raShVolume(body, shell, 8, nullptr, result);
        return result[0];
    }

    // The shells' lengths along x, sorted.
    static std::vector<double> Lengths(int body)
    {
        std::vector<double> lengths;
        // A piece keeps the full 150 x 900 section, so its length is volume / 135000: 27000000
        // gives 200. Rounding to a thousandth allows the exact comparison with the expected lists.
        for (int shell : Shells(body)) lengths.push_back(std::round(ShellVolume(body, shell) / (150.0 * 900.0) * 1e3) / 1e3);
        std::sort(lengths.begin(), lengths.end());
        return lengths;
    }

    // The joint widths the body's faces carry, sorted.
    static std::vector<double> Joints(int body)
    {
        std::vector<double> widths;
        // Loop numbers of deleted faces are still within the range and must be passed over.
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop)
            if (rbLStatus(body, loop) == 1)
                if (const auto w = ReadDouble(body, loop, 3, "JOINT")) widths.push_back(*w);
        std::sort(widths.begin(), widths.end());
        return widths;
    }

    static int NamedBody(const char* name)
    {
        // Searches from the highest number down, so the latest body of that name wins; 0 means
        // there is none.
        for (int body = rbMBodyNumber(rbMCurrent()); body >= 1; --body)
            if (rbBInStatus(body) == 1 && ReadText(body, 0, 2, "BDNAME") == std::optional<std::string>(name))
                return body;
        return 0;
    }
};

// Dividing only records the joint: the lengths still add up to 600. Three pieces have two cuts
// with two sides each, so four records. Two pieces with the ends included have two cut sides and
// two end faces, again four. A pitch of 250 leaves 600 - 2 x 250 = 100 for the last piece.
TEST_F(JointWordTest, DivisionRecordsTheJointOnEachSideOfEachCut)
{
    const struct {
        const char* name;
        std::string values;
        std::vector<double> lengths;
        std::vector<double> joints;
    } cases[] = {
        {"three pieces", Values(0, 3, 0, 10, 0, 0), {200, 200, 200}, {10, 10, 10, 10}},
        {"half widths", Values(0, 3, 0, 10, 0, 1), {200, 200, 200}, {5, 5, 5, 5}},
        {"ends too", Values(0, 2, 0, 10, 1, 0), {300, 300}, {10, 10, 10, 10}},
        {"pitch longer than the stone", Values(1, 5, 1000, 10, 0, 0), {600}, {}},
        {"pitch 250: three pieces", Values(1, 9, 250, 10, 0, 0), {100, 250, 250}, {10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int body = DividedBlock(c.values);
        EXPECT_EQ(Lengths(body), c.lengths);
        EXPECT_EQ(Joints(body), c.joints);
    }
}

// A count of 0 in mode 0 and a pitch of 0 in mode 1 give 2007. A vertical direction gives 2509 in
// both modes, whichever way it points. The stone must remain one shell.
TEST_F(JointWordTest, BadCountsPitchesAndDirectionsDivideNothing)
{
    const struct {
        const char* direction;
        std::string values;
        int error;
    } cases[] = {
        {"Coord[1,0,0]", Values(0, 0, 0, 10, 0, 0), 2007},
        {"Coord[1,0,0]", Values(1, 3, 0, 10, 0, 0), 2007},
        {"Coord[0,0,1]", Values(0, 2, 0, 10, 0, 0), 2509},
        {"Coord[0,0,-5]", Values(1, 3, 100, 10, 0, 0), 2509},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + c.values);
        const int body = BlockBody();
        Fails(ShellId(body, Shells(body).front()) + " #v{" + c.direction + "} " + c.values + " $StoneShellJoint;",
              c.error);
        EXPECT_EQ(Shells(body).size(), 1u);
    }
}

TEST_F(JointWordTest, ModelJointsCutTheRecordedWidthsBack)
{
    const struct {
        const char* name;
        const char* word;
        bool jointBody;
    } cases[] = {
        {"slabs kept", "#K{1} $StoneModelJoint2", true},
        {"slabs dropped", "#K{0} $StoneModelJoint2", false},
        {"no integer", "$StoneModelJoint", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int body = DividedBlock(Values(0, 3, 0, 10, 0, 0));
        Do(std::string(c.word) + ";");
        // The pieces of 200 lose 10 at each recorded face: the middle one has two and becomes 180,
        // the outer ones have one each and become 190.
        EXPECT_EQ(Lengths(body), (std::vector<double>{180, 190, 190}));
        const int joints = NamedBody("目地");
        if (!c.jointBody) {
            EXPECT_EQ(joints, 0);
            continue;
        }
        ASSERT_NE(joints, 0);
        const std::vector<int> slabs = Shells(joints);
        // One slab for each recorded face, measuring 10 x 150 x 900 = 1350000.
        ASSERT_EQ(slabs.size(), 4u);
        for (int slab : slabs) EXPECT_NEAR(ShellVolume(joints, slab), 1350000, 1e-3);
        EXPECT_TRUE(Joints(joints).empty());
        // Takes the joint body away again, because the cases that follow expect to find none of
        // that name in the model.
        Run("$undo;");
    }
}

TEST_F(JointWordTest, StonesWithoutJointsStayAsTheyAre)
{
    const int body = BlockBody();
    const int shell = Shells(body).front();
    Do(ShellId(body, shell) + " $StoneShellJoint2;");
    // The same shell number is expected, not just the same shape: a stone without joints is not
    // replaced by a copy.
    EXPECT_EQ(Shells(body), std::vector<int>{shell});
    EXPECT_NEAR(ShellVolume(body, shell), 600.0 * 150 * 900, 1e-3);
}

TEST_F(JointWordTest, RoundStonesShrinkByTheirJoint)
{
    const int body = BodyOnFrame();
    Do("#c{Coord[0,0,0]} #r{100} #l{200} #j{4} $Cylind;");
    const int shell = Shells(body).front();
    std::string sides = "[ ";
    // Type 48 picks the round side faces; the flat ends get no joint, so the height stays at 200.
    for (int loop : Loops(body, shell))
        if (rbLType(body, loop) == 48) sides += LoopId(body, loop) + " ";
    Do(sides + "] #W{10} $SetLJoint;");
    Do(ShellId(body, shell) + " $StoneShellJoint2;");
    const std::vector<int> stones = Shells(body);
    ASSERT_EQ(stones.size(), 1u);
    // The radius shrinks from 100 to 90, and 90 x 90 x 200 = 1620000, times pi. The tolerance is a
    // thousandth of the volume.
    EXPECT_NEAR(ShellVolume(body, stones.front()), 1620000 * std::numbers::pi, 1620000 * std::numbers::pi * 1e-3);
    EXPECT_TRUE(Joints(body).empty()) << "the joint faces are cut away";
}

TEST_F(JointWordTest, HolesGrowByTheirJoint)
{
    const int body = BlockWithHole();
    const int shell = Shells(body).front();
    std::string sides = "[ ";
    for (int loop : Loops(body, shell))
        if (rbLType(body, loop) == 48) sides += LoopId(body, loop) + " ";
    Do(sides + "] #W{10} $SetLJoint;");
    Do("#K{1} $StoneModelJoint2;");
    double total = 0;
    // Summed over all shells, so the check holds whether the stone comes back in one piece or
    // several.
    for (int stone : Shells(body)) total += ShellVolume(body, stone);
    // The hole grows from radius 50 to 60, which leaves 81000000 less about 10178760.
    const double expected = 600.0 * 150 * 900 - std::numbers::pi * 60 * 60 * 900;
    EXPECT_NEAR(total, expected, expected * 1e-3);
    const int joints = NamedBody("目地");
    ASSERT_NE(joints, 0);
    double slabs = 0;
    for (int slab : Shells(joints)) slabs += ShellVolume(joints, slab);
    // The removed material is the ring between the two radii: 3600 - 2500 = 1100, times pi and the
    // height of 900.
    EXPECT_NEAR(slabs, std::numbers::pi * (60 * 60 - 50 * 50) * 900, 1e-3 * std::numbers::pi * 1100 * 900);
}

}  // namespace
