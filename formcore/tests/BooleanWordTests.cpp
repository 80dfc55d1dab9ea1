/*
 * Drives the shell booleans in two ways, through interpreter words such as "$Union4" and by
 * calling the Sc helpers directly, and judges results mainly by measured volume or area. A word
 * leaves its shell list on the interpreter's stack, where "$BxTake" picks it up and appends it to
 * the globals g_taken and g_takenBody. These globals outlive a single word, so a test that runs
 * several cases has to clear the list between them. Results are expected in the body of the first
 * operand, which is why the checks look there first.
 */
#include "CustomWordSession.h"
#include "ShellBooleans.h"

#include "KitErrors.h"

#include <algorithm>
#include <cmath>

namespace {

// "$BxTake <shell*>" keeps the shell list a word left on the stack.
std::vector<int> g_taken;
int g_takenBody = 0;

// Reads the one argument as an array of pointers to dbElemId and appends the entities to g_taken.
// An empty list leaves both globals as they were, so an empty g_taken proves an empty result only
// if it was empty beforehand. With several ids g_takenBody ends up holding the body of the last
// one.
int TakeShells(int, void* args)
{
    const auto& record = static_cast<const ArgRecord*>(args)[0];
    for (int i = 0; i < record.count; ++i) {
        const auto* id = static_cast<const dbElemId*>(static_cast<void**>(record.value)[i]);
        g_taken.push_back(id->entity);
        g_takenBody = id->body;
    }
    return 0;
}

class BooleanWordTest : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        ioDefineCommand("$BxTake <shell*>", TakeShells);
        // The globals carry over from one test to the next in the same process, so they are reset
        // here rather than relied on to be empty.
        g_taken.clear();
        g_takenBody = 0;
    }

    // A body holding a cube of the size, its bottom centred at the point; the body and its shell.
    static std::pair<int, int> CubeBody(double x, double y, double z, double size = 10)
    {
        const int body = BodyOnFrame();
        const std::string s = std::to_string(size);
        Do(Coord(x, y, z) + " #l{" + s + "} #l{" + s + "} #l{" + s + "} $Block $pop;");
        // The shell just made is taken as the last in the list.
        return {body, Shells(body).back()};
    }

    static std::string Operands(std::pair<int, int> a, std::pair<int, int> b)
    {
        return ShellId(a.first, a.second) + " " + ShellId(b.first, b.second);
    }
};

TEST_F(BooleanWordTest, BothFamiliesCombineShellsOfTwoBodiesIntoTheFirst)
{
    // Cubes [-5,5]x[-5,5]x[0,10] and [0,10]x[0,10]x[5,15] share a 5 x 5 x 5 cube.
    const struct {
        // Each cube holds 1000 and the shared part 125, so the union is 1000 + 1000 - 125 = 1875
        // and the difference 1000 - 125 = 875.
        const char* word;
        double volume;
    } cases[] = {
        {"$Union4", 1875}, {"$Differ4", 875}, {"$Inter4", 125},
        {"$Union7", 1875}, {"$Differ7", 875}, {"$Inter7", 125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        g_taken.clear();
        const auto a = CubeBody(0, 0, 0);
        const auto b = CubeBody(5, 5, 5);
        Do(Operands(a, b) + " " + c.word + " $BxTake;");
        ASSERT_EQ(g_taken.size(), 1u);
        EXPECT_EQ(g_takenBody, a.first);
        EXPECT_EQ(rbLStatus(a.first, g_taken[0]), 1);
        // Measures the whole first body, not just the returned shell, so an operand left behind
        // there would show up as extra volume.
        EXPECT_NEAR(Volume(a.first), c.volume, 1e-6);
    }
}

// The cubes span x from -5 to 5 and from 95 to 105, so they share nothing. The word still has to
// leave a list for "$BxTake", an empty one, and the first operand's shell must be gone from its
// body.
TEST_F(BooleanWordTest, AnIntersectionThatLeavesNothingIsAnEmptyResult)
{
    for (const char* word : {"$Inter4", "$Inter7"}) {
        SCOPED_TRACE(word);
        const auto a = CubeBody(0, 0, 0);
        const auto b = CubeBody(100, 0, 0);
        Do(Operands(a, b) + " " + word + " $BxTake;");
        EXPECT_TRUE(g_taken.empty());
        EXPECT_EQ(Shells(a.first).size(), 0u);
    }
}

// The words keep the kit's own number for one shell given twice, whereas the helpers in the next
// test turn it into 3892. One cube serves both words because a refused boolean must leave it at
// 1000.
TEST_F(BooleanWordTest, AFirstFailureOtherThanTheRetryStaysAsTheKitSetIt)
{
    const auto a = CubeBody(0, 0, 0);
    for (const char* word : {"$Union4", "$Differ7"}) {
        SCOPED_TRACE(word);
        Fails(Operands(a, a) + " " + word + ";", kErrBooleanSame);
        EXPECT_NEAR(Volume(a.first), 1000, 1e-6) << "the operand is left alone";
    }
}

TEST_F(BooleanWordTest, HelpersTranslateFailuresAndPassOverDeadOperands)
{
    const auto a = CubeBody(0, 0, 0);
    const auto b = CubeBody(5, 5, 5);
    using Helper = int (*)(int, int, int, int, int**, int*);
    for (const Helper helper : {Helper(ScShellUnion), Helper(ScShellIntersect), Helper(ScShellDiffer)}) {
        int* shells = nullptr;
        int count = 0;
        // Both failing calls return 0, so the error word alone tells them apart. It is zeroed
        // before each call so that what is read belongs to that call.
        dbErrCode = 0;
        EXPECT_EQ(helper(a.first, a.second, a.first, a.second, &shells, &count), 0);
        EXPECT_EQ((dbErrCode >> 10) & 0xfff, 3892) << "the same shell twice";
        dbErrCode = 0;
        // Adding 1000 gives a shell number that is not alive in the body.
        EXPECT_EQ(helper(a.first, a.second, b.first, b.second + 1000, &shells, &count), 0);
        EXPECT_EQ(dbErrCode, 0) << "an operand that is not alive sets no error";
        EXPECT_EQ(count, 0);
    }
    int* shells = nullptr;
    int count = 0;
    // Works on the cubes the loop has used, so 875 at the end also shows that the failing calls
    // did not change them.
    ASSERT_EQ(ScShellDiffer(a.first, a.second, b.first, b.second, &shells, &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(rbLStatus(a.first, shells[0]), 1) << "the result lies in the first body";
    // The helper hands over the shell array, and the caller has to free it.
    db_Free(shells);
    EXPECT_NEAR(Volume(a.first), 875, 1e-6);
}

TEST_F(BooleanWordTest, KitBooleanErrorsBecomeTheSystemsMessages)
{
    // Pairs of the kit's number and the one expected afterwards. Several kit numbers may share a
    // message, as 3494 and 3495 both become 3890, while 3502 and 2004 have no translation and pass
    // through unchanged.
    const std::pair<int, int> cases[] = {
        {2050, 2050}, {3499, 2050}, {3494, 3890}, {3495, 3890}, {3496, 3893}, {3497, 3893},
        {3498, 3892}, {3500, 3895}, {3501, 3894}, {3503, 3891}, {3502, 3502}, {2004, 2004},
    };
    for (const auto& [kit, system] : cases) {
        SCOPED_TRACE(kit);
        dbErrCode = (kit << 10) | (1 << 2) | 2;
        ScTranslateBooleanError();
        EXPECT_EQ((dbErrCode >> 10) & 0xfff, system);
        EXPECT_EQ(dbErrCode & 3, 2);
        // A translated error must match the complete word CustomErrorWord builds; for an unchanged
        // number just the number and the level in the low two bits are checked.
        if (kit != system) {
            EXPECT_EQ(dbErrCode, CustomErrorWord(system));
        }
    }
    dbErrCode = 0;
}

TEST_F(BooleanWordTest, MovedShellsTakeNewNumbersInTheFirstBody)
{
    const auto a = CubeBody(0, 0, 0);
    const auto b = CubeBody(50, 0, 0);
    // The array is both input and output: the call overwrites the old shell numbers with those
    // valid in the target body, so b.second must not be used for the moved shell afterwards.
    int shells[] = {b.second};
    ASSERT_EQ(ScMoveShellsToBody(a.first, b.first, shells, 1), 1);
    EXPECT_EQ(rbLStatus(a.first, shells[0]), 1);
    EXPECT_EQ(Shells(a.first).size(), 2u);
    EXPECT_NEAR(Volume(a.first), 2000, 1e-6);
    int same[] = {a.second};
    ASSERT_EQ(ScMoveShellsToBody(a.first, a.first, same, 1), 1);
    EXPECT_EQ(same[0], a.second) << "nothing moves within one body";
}

TEST_F(BooleanWordTest, UnionOfTwoSheetsReturnsTheUnionAndKeepsTheirPiecesApart)
{
    // The two frames stand at right angles through the same origin, so the 20 x 20 sheets cross
    // along a line in their middle. How many pieces come back is left open; there must be at least
    // one, and those returned must be alive in the first body.
    const auto sheet = [](const std::string& plane) {
        const int body = BodyOnFrame(plane);
        Do("[ " + Coord(-10, -10, 0) + " " + Coord(10, -10, 0) + " " + Coord(10, 10, 0) + " " + Coord(-10, 10, 0) +
           " ] $sfPlane $pop $pop;");
        return std::pair<int, int>{body, Shells(body).back()};
    };
    const auto a = sheet("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]}");
    const auto b = sheet("#h{Plane[[0,0,0],[1,0,0],[0,1,0]]}");
    ASSERT_EQ(rbShType(a.first, a.second), 2);
    Do(Operands(a, b) + " $Union7 $BxTake;");
    ASSERT_FALSE(g_taken.empty());
    EXPECT_EQ(g_takenBody, a.first);
    for (const int shell : g_taken)
        EXPECT_EQ(rbLStatus(a.first, shell), 1);
}

// Volume of a solid shell, area of a sheet.
double Measure(int body, int shell)
{
    // Type 3 is measured as a solid. For other shells the areas of loops with geometry type 4 are
    // summed, and the remaining loops add nothing.
    if (rbShType(body, shell) == 3) {
        double result[4] = {};
        raShVolume(body, shell, 5, nullptr, result);
        return result[0];
    }
    double area = 0;
    int count = 0;
    int* loops = rbShLoop(body, shell, &count);
    for (int i = 0; i < count; ++i) {
        double a = 0;
        if (rbLGCType(body, loops[i]) == 4)
            raLSfarea(body, loops[i], 5, &a);
        area += a;
    }
    // The loop array comes from the kit and is released here once the sum is done.
    db_Free(loops);
    return area;
}

std::vector<double> Measures(int body, const std::vector<int>& shells)
{
    std::vector<double> values;
    // Rounding to whole numbers lets the lists be compared with plain equality. The order of the
    // shells is kept, and volumes and areas stand side by side in one list.
    for (const int shell : shells)
        values.push_back(std::round(Measure(body, shell)));
    return values;
}

std::vector<double> Sorted(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

TEST_F(BooleanWordTest, SecondFamilyOnASolidAndASheetKeepsWhatThePlainBooleanDrops)
{
    // The 40 cube [-20,20]x[-20,20]x[0,40] and a 100 x 70 sheet in the plane x = 5 through it: the cube divides into
    // 40000 and 24000, the sheet into the 1600 square inside and 5400 around it. Beside the returned shells each word
    // keeps, unreported, what its case makes of the operands' copies (the first copy of a twice-copied operand
    // stays as it was).
    const struct {
        const char* word;
        bool solidFirst;
        // The cut at x = 5 leaves slabs 25 and 15 wide, so 25 x 40 x 40 = 40000 and 15 x 40 x 40 =
        // 24000. The sheet's 7000 less the 40 x 40 inside gives 5400. An entry of 64000 is
        // therefore the undivided cube and 7000 the uncut sheet.
        std::vector<double> returned, bodyA, bodyB;
    } cases[] = {
        {"$Union7", true, {64000, 5400}, {1600, 5400, 64000}, {}},
        {"$Union7", false, {5400, 64000}, {5400, 64000}, {1600}},
        {"$Differ7", true, {40000, 24000}, {1600, 24000, 40000}, {7000}},
        {"$Differ7", false, {5400}, {5400}, {24000, 40000}},
        {"$Inter7", true, {1600}, {1600, 24000, 40000}, {7000}},
        {"$Inter7", false, {1600}, {1600, 7000}, {24000, 40000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.solidFirst ? " solid first" : " sheet first"));
        const auto cube = CubeBody(0, 0, 0, 40);
        const int sheetBody = BodyOnFrame();
        Do("[ " + Coord(5, -50, -10) + " " + Coord(5, 50, -10) + " " + Coord(5, 50, 60) + " " + Coord(5, -50, 60) +
           " ] $sfPlane $pop $pop;");
        const std::pair<int, int> sheet{sheetBody, Shells(sheetBody).back()};
        // Swapping the operands also swaps the body that receives the result, so bodyA and bodyB
        // follow the order of the operands and not the kind of shell.
        const auto a = c.solidFirst ? cube : sheet;
        const auto b = c.solidFirst ? sheet : cube;
        g_taken.clear();
        Do(Operands(a, b) + " " + c.word + " $BxTake;");
        EXPECT_EQ(g_takenBody, a.first);
        EXPECT_EQ(Measures(a.first, g_taken), c.returned);
        // The returned list is compared in its own order, but the contents of a body are sorted
        // first, so the order in which shells are stored does not matter.
        EXPECT_EQ(Sorted(Measures(a.first, Shells(a.first))), c.bodyA);
        EXPECT_EQ(Sorted(Measures(b.first, Shells(b.first))), c.bodyB);
    }
}

}  // namespace
